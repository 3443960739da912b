// The typical bar dialog's shape matrix, its paging and keys, the value field of the large
// preview, the offsets with their anchorage, the segment kinds and the mirroring.
#include "command/splicing/KomandaSidrenje.h"
#include "command/typical/DlgTipska.h"
#include "command/typical/MatricaOblika.h"
#include "command/typical/PoljeZaUnosOplate.h"

#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <utility>

void CDlgTipska::PromenaSelektovanog(int celija)
{
    CEditWithCmndGCTipskaGeometrija& nova = m_celije[celija];
    if (celija == m_idxActive && nova.m_bAktivna && ::GetFocus() == nova.m_hWnd) return;
    CEditWithCmndGCTipskaGeometrija& stara = m_celije[m_idxActive];
    stara.m_bAktivna = 0;
    nova.m_bAktivna = 1;
    m_idxActive = celija;
    nova.SetFocus();
    stara.RequestRedraw();
    nova.RequestRedraw();
}

void CDlgTipska::GCNotify_OnLeftMouseButton(int celija)
{
    if (celija < 0 || celija >= kBrojCelija) gfnAssertFailed("celija >= 0", __FILE__, __LINE__);
    PromenaSelektovanog(celija);
    UpdateButtons();
}

void CDlgTipska::GCNotify_OnSetFocus(int)
{
    CEditWithCmndGCTipskaGeometrija& c = m_celije[m_idxActive];
    if (::GetFocus() != c.m_hWnd) c.SetFocus();
    c.RequestRedraw();
}

void CDlgTipska::GCNotify_OnLButtonDblClk(int)
{
    const int i = m_nPocetakStrane + m_idxActive;
    if (i >= m_arr.GetSize()) return;
    m_bInitSimX = m_bInitSimY = 0;
    m_chkSimX.SetCheck(BST_UNCHECKED);
    m_chkSimY.SetCheck(BST_UNCHECKED);
    PostaviLinEnt(m_arr[i]);
    SetComboKuka();
    UpdateNazivKote();
    m_pregled.SetZoomAllGabarit(1);
}

void CDlgTipska::GCNotify_OnKeyPressed(int, unsigned long long key)
{
    const int p = m_nPocetakStrane, s = m_idxActive;
    int strana = p, celija = s;
    SMatricaOblika{nMatrixCols, kBrojCelija}.Kljuc(key, m_arr.GetSize(), p, s, strana, celija);
    if (strana != p)
    {
        m_nPocetakStrane = strana;
        InitGCMatrix();
    }
    if (celija != s) PromenaSelektovanog(celija);
    UpdateButtons();
}

void CDlgTipska::OnStrana(int pomak)
{
    GCNotify_OnKeyPressed(m_idxActive, pomak < 0 ? VK_PRIOR : VK_NEXT);
    m_celije[m_idxActive].SetFocus();
}

CDlgTipska::EOdabrano CDlgTipska::Odabrano(int& segment) const
{
    const SOdabranoMesto m = UnosTipskogOblika::Odabrano(m_pregled.GetTipskiLinEnt(), m_nSelPoli,
                                                         m_nSelSegment, m_nSelLabela, true);
    segment = m.segment;
    switch (m.vrsta)
    {
    case SOdabranoMesto::eoSegment:
        return eoSegment;
    case SOdabranoMesto::eoPocetnaVisina:
        return eoPocetnaVisina;
    case SOdabranoMesto::eoKrajnjaVisina:
        return eoKrajnjaVisina;
    default:
        return eoNista;
    }
}

void CDlgTipska::InitPoljeZaUnos()
{
    m_nSelPoli = m_pregled.m_nSelPoli;
    m_nSelSegment = m_pregled.m_nSelSegment;
    m_nSelLabela = m_pregled.m_nSelLabela;
    if (m_nSelPoli == -1 && m_nSelLabela == -1)
    {
        UkloniPoljeZaUnos();
        return;
    }
    CString labela, vrednost;
    UnosTipskogOblika::Tekstovi(m_pregled.GetTipskiLinEnt(),
                                UnosTipskogOblika::Odabrano(m_pregled.GetTipskiLinEnt(), m_nSelPoli,
                                                            m_nSelSegment, m_nSelLabela, true),
                                labela, vrednost);
    PrikaziPoljeZaUnos(m_stLabelaUnosa, m_edUnos, labela, vrednost);
    PopuniPodatkeLukaOdsecka();
}

SUnosVrednosti CDlgTipska::ProcitajUnos(CString const& tekst, bool minus)
{
    return UnosTipskogOblika::Procitaj(tekst, minus);
}

void CDlgTipska::OnEditUnosKillFocus()
{
    CString tekst;
    m_edUnos.GetWindowText(tekst);
    if (tekst.IsEmpty()) return;
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    const SOdabranoMesto m = UnosTipskogOblika::Odabrano(t, m_nSelPoli, m_nSelSegment, m_nSelLabela, true);
    const bool visina =
        m.vrsta == SOdabranoMesto::eoPocetnaVisina || m.vrsta == SOdabranoMesto::eoKrajnjaVisina;
    const SUnosVrednosti u = ProcitajUnos(tekst, visina);
    if (!u.vazi)
        ;
    else if (visina)
    {
        if (std::fabs(u.vrednost) > CToler::gDefltTol.GetTackaToler())
        {
            m.vrsta == SOdabranoMesto::eoPocetnaVisina ? t.SetPocZ(u.vrednost) : t.SetKrajZ(u.vrednost);
            OsveziPregled();
        }
        else
            InitPoljeZaUnos();
    }
    else if (UnosTipskogOblika::Primeni(t, m, u))
    {
        m_pregled.SetZoomAllGabarit(1);
        // An accepted projection ends the input; a segment keeps it open.
        if (m.vrsta == SOdabranoMesto::eoProjekcija) UkloniPoljeZaUnos();
    }
    ProveriDozvoljenostOK();
}

void CDlgTipska::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kIdUnos:
        OnEditUnosKillFocus();
        break;
    case kIdA:
    {
        if (m_edA.IsEmpty()) break;
        const double a = m_edA.GetValue();
        if (CToler::Jednaki(a, m_dA, CToler::gDefltTol)) break;
        m_dA = a;
        for (CEditDoubleWithRange* e : {&m_edAGore, &m_edADole, &m_edALevo, &m_edADesno})
            e->SetValue(a, true);
        CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
        t.SetOfsetDesno(a);
        t.SetOfsetLevo(a);
        t.SetOfsetGore(a);
        t.SetOfsetDole(a);
        m_pregled.m_nMarkerPodMisemX = m_pregled.m_nMarkerPodMisemY = -2;
        m_pregled.SetZoomAllGabarit(1);
        break;
    }
    case kIdAGore:
    case kIdALevo:
    case kIdADesno:
    case kIdADole:
    {
        UpdateEditA();
        CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
        t.SetOfsetDesno(m_edADesno.GetValue());
        t.SetOfsetLevo(m_edALevo.GetValue());
        t.SetOfsetGore(m_edAGore.GetValue());
        t.SetOfsetDole(m_edADole.GetValue());
        m_pregled.m_nMarkerPodMisemX = m_pregled.m_nMarkerPodMisemY = -2;
        m_pregled.SetZoomAllGabarit(1);
        break;
    }
    case kIdLuk:
    {
        int j = -1;
        if (Odabrano(j) != eoSegment || m_edLuk.IsEmpty()) break;
        m_pregled.m_tipskiLinEnt.GetSegmentTLE_W(m_nSelPoli, j).PostaviPodatakLuka(m_edLuk.GetValue());
        OsveziPregled();
        break;
    }
    case kIdKolicina:
        m_nKolicina = m_edKolicina.GetValue();
        m_btnFavorit.EnableWindow(m_nKolicina != m_nFavoritKolicina);
        UpdateNazivKote();
        break;
    case kIdDodatnaOznaka:
    {
        CString oznaka;
        m_edDodatnaOznaka.GetWindowText(oznaka);
        if (oznaka.GetLength() > APozicijaSipke::gm_cnNajvDuzinaDodatneOznake)
            m_edDodatnaOznaka.SetWindowText(oznaka.Left(APozicijaSipke::gm_cnNajvDuzinaDodatneOznake));
        break;
    }
    default:
        break;
    }
}

void CDlgTipska::OnSidrenje(int strana)
{
    CPodaciZaDlgTipSidrenja podaci;
    podaci.m_nMod = CPodaciZaDlgTipSidrenja::kDuzina;
    podaci.m_strCelik = TekstStavke(m_cmbCelik, m_cmbCelik.GetCurSel());
    podaci.m_strOblArm = TekstStavke(m_cmbOblArm, m_cmbOblArm.GetCurSel());
    podaci.m_bUzengija = m_chkUzengija.GetCheck() == BST_CHECKED;
    if (!gfnStartDlgTipSidrenjaArmature(podaci)) return;
    const double a = -podaci.m_dDuzina;
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    // Upper, lower, left, right, in the order of the buttons.
    CEditDoubleWithRange* const edit[] = {&m_edAGore, &m_edADole, &m_edALevo, &m_edADesno};
    edit[strana]->SetValue(a, true);
    UpdateEditA();
    switch (strana)
    {
    case 0:
        t.SetOfsetGore(a);
        break;
    case 1:
        t.SetOfsetDole(a);
        break;
    case 2:
        t.SetOfsetLevo(a);
        break;
    default:
        t.SetOfsetDesno(a);
        break;
    }
    m_pregled.m_nMarkerPodMisemX = m_pregled.m_nMarkerPodMisemY = -2;
    m_pregled.SetZoomAllGabarit(1);
}

void CDlgTipska::PopuniPodatkeLukaOdsecka()
{
    auto Sakrij = [this]
    {
        m_edLuk.SetEmpty(true);
        m_edLuk.EnableWindow(FALSE);
        m_edLuk.ShowWindow(SW_HIDE);
        m_stLabelaLuka.ShowWindow(SW_HIDE);
    };
    if (m_nSelPoli < 0 && m_nSelSegment < 0)
    {
        Sakrij();
        m_cmbVrstaOdsecka.EnableWindow(FALSE);
        m_cmbVrstaOdsecka.SetCurSel(-1);
        return;
    }
    int j = -1;
    if (Odabrano(j) != eoSegment)
    {
        Sakrij();
        return;
    }
    const CSegmentTLE& s = m_pregled.GetTipskiLinEnt().GetSegmentTLE(m_nSelPoli, j);
    const int vrsta = s.DajVrstuSegmenta();
    m_cmbVrstaOdsecka.EnableWindow(TRUE);
    m_cmbVrstaOdsecka.SetCurSel(vrsta);
    if (vrsta == 1 || vrsta == 2)
    {
        CString labela;
        labela.Format(vrsta == 1 ? L"%s (f) =" : L"%s (r) =", gPyLang.Do(ZA_PREVOD(L"Luk")));
        m_stLabelaLuka.SetWindowText(labela);
        m_stLabelaLuka.ShowWindow(SW_SHOW);
        m_edLuk.ShowWindow(SW_SHOW);
        m_edLuk.EnableWindow(TRUE);
        m_edLuk.SetValue(s.DajPodatakLuka(), true);
    }
    else
        Sakrij();
}

void CDlgTipska::OnCbnSelchangeComboVrstaOdsecka()
{
    int j = -1;
    const int vrsta = m_cmbVrstaOdsecka.GetCurSel();
    if (Odabrano(j) != eoSegment || vrsta < 0) return;
    m_pregled.m_tipskiLinEnt.GetSegmentTLE_W(m_nSelPoli, j).PostaviVrstuSegmenta(vrsta);
    PopuniPodatkeLukaOdsecka();
    OsveziPregled();
}

void CDlgTipska::OsveziPregled()
{
    m_pregled.GetTipskiLinEnt().GetPoliesZaDialog(m_pregled.m_poliZaDijalog, CToler::gDefltTol);
    OsveziSavijenu();
}

void CDlgTipska::OnSimetrija(int x)
{
    m_pregled.m_nSelPoli = m_pregled.m_nSelSegment = m_pregled.m_nSelLabela = -1;
    m_nSelPoli = m_nSelSegment = m_nSelLabela = -1;
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    x ? t.ObrniPoY() : t.ObrniPoX();
    t.GetPoliesZaDialog(m_pregled.m_poliZaDijalog, CToler::gDefltTol);
    CEditDoubleWithRange& a = x ? m_edAGore : m_edADesno;
    CEditDoubleWithRange& b = x ? m_edADole : m_edALevo;
    const double va = a.GetValue(), vb = b.GetValue();
    a.SetValue(vb, true);
    b.SetValue(va, true);
    if (m_bInicijalizovan)
        OsveziSavijenu();
    else
        m_pregled.SetZoomAllGabarit(1);
    UkloniPoljeZaUnos();
}
