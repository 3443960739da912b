// The typical bar dialog's shape matrix, its paging and keys, the value field of the large
// preview, the offsets with their anchorage, the segment kinds and the mirroring.
#include "command/KomandaSidrenje.h"
#include "command/typical/DlgTipska.h"

#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int kNajduziUnos = 32;
constexpr int kNajviseCifara = 15;
constexpr double kPi = 3.14159265358979323846;
} // namespace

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
    const int n = m_arr.GetSize(), p = m_nPocetakStrane, s = m_idxActive;
    int strana = p, celija = s;
    switch (key)
    {
    case VK_PRIOR:
        if (p > 0) strana = p - kBrojCelija;
        break;
    case VK_NEXT:
        if (p + kBrojCelija < n) strana = p + kBrojCelija;
        break;
    case VK_END:
        if (n > 0) strana = kBrojCelija * ((n - 1) / kBrojCelija);
        break;
    case VK_HOME:
        if (s != 0 || p != 0) strana = 0, celija = 0;
        break;
    case VK_LEFT:
        if (s > 0)
            celija = s - 1;
        else if (p > 0)
            strana = p - kBrojCelija, celija = kBrojCelija - 1;
        break;
    case VK_UP:
        if (s >= nMatrixCols)
            celija = s - nMatrixCols;
        else if (p > 0)
            strana = p - kBrojCelija, celija = s + nMatrixCols;
        break;
    case VK_RIGHT:
        if (s < kBrojCelija - 1)
            celija = s + 1;
        else if (p + kBrojCelija < n)
            strana = p + kBrojCelija, celija = 0;
        break;
    case VK_DOWN:
        if (s < nMatrixCols)
            celija = s + nMatrixCols;
        else if (p + kBrojCelija < n)
            strana = p + kBrojCelija, celija = s % nMatrixCols;
        break;
    default:
        break;
    }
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
    segment = -1;
    const CTipskiLinEnt& t = m_pregled.GetTipskiLinEnt();
    if (m_nSelLabela >= 0 || m_nSelPoli < 0 || m_nSelSegment < 0 || m_nSelPoli >= t.DajBrojPoliLinija())
        return eoNista;
    const int n = t.DajBrojSegmenataPoliLinije(m_nSelPoli);
    // A special shape's height has its own leg only when it is not 0.
    const bool pocetak = t.GetSpecijalna() && t.GetPocZ() != 0, kraj = t.GetSpecijalna() && t.GetKrajZ() != 0;
    if (pocetak && m_nSelSegment == 0) return eoPocetnaVisina;
    const int j = pocetak ? m_nSelSegment - 1 : m_nSelSegment;
    if (kraj && j == n) return eoKrajnjaVisina;
    if (j >= n) return eoNista;
    segment = j;
    return eoSegment;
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
    const CTipskiLinEnt& t = m_pregled.GetTipskiLinEnt();
    CString labela, vrednost;
    if (m_nSelLabela >= 0)
    {
        const int nX = t.GetNizVrednostiProjX().GetSize();
        const int nY = t.GetNizVrednostiProjY().GetSize();
        if (m_nSelLabela < nX + nY)
        {
            const CVrednostProjekcije& p = m_nSelLabela < nX ? t.GetNizVrednostiProjX()[m_nSelLabela]
                                                             : t.GetNizVrednostiProjY()[m_nSelLabela - nX];
            labela = p.GetStringZaLabelu();
            vrednost = p.GetStringZaEdit();
        }
    }
    else
    {
        int j = -1;
        switch (Odabrano(j))
        {
        case eoPocetnaVisina:
        case eoKrajnjaVisina:
            labela = L"Z";
            vrednost.Format(L"%lg", Odabrano(j) == eoPocetnaVisina ? t.GetPocZ() : t.GetKrajZ());
            break;
        case eoSegment:
        {
            const CSegmentTLE& s = t.GetSegmentTLE(m_nSelPoli, j);
            const bool duzina = s.GetTip() == 0 || s.GetTip() == 1;
            labela = gPyLang.Do(duzina ? ZA_PREVOD(L"Duzina") : ZA_PREVOD(L"Ugao"));
            vrednost = s.GetStringZaEdit();
            break;
        }
        case eoNista:
            break;
        }
    }
    if (!labela.IsEmpty()) labela += L" =";
    m_stLabelaUnosa.SetWindowText(labela);
    m_edUnos.SetWindowText(vrednost);
    m_edUnos.SetSel(0, -1);
    m_edUnos.EnableWindow(TRUE);
    m_edUnos.SetFocus();
    PopuniPodatkeLukaOdsecka();
}

SUnosVrednosti CDlgTipska::ProcitajUnos(CString const& tekst, bool minus)
{
    SUnosVrednosti u;
    const int n = tekst.GetLength();
    if (n == 0 || n > kNajduziUnos) return u;
    int i = 0;
    double znak = 1.0;
    if (tekst[0] == L'-')
    {
        if (!minus) return u;
        znak = -1.0;
        ++i;
    }
    auto Cifra = [&](int k) { return k < n && tekst[k] >= L'0' && tekst[k] <= L'9'; };
    if (Cifra(i) || (i < n && tekst[i] == L'.'))
    {
        // Digits past the fifteenth significant one keep only the magnitude.
        double ceo = 0.0, razlomak = 0.0, stepen = 1.0;
        int znacajnih = 0;
        for (; Cifra(i); ++i)
        {
            const int c = tekst[i] - L'0';
            if (znacajnih < kNajviseCifara)
            {
                ceo = ceo * 10.0 + c;
                if (ceo > 0) ++znacajnih;
            }
            else
                ceo *= 10.0;
        }
        if (i < n && tekst[i] == L'.')
            for (++i; Cifra(i); ++i)
            {
                stepen /= 10.0;
                const int c = tekst[i] - L'0';
                if (znacajnih < kNajviseCifara)
                {
                    razlomak += c * stepen;
                    if (c > 0 || ceo > 0 || razlomak > 0) ++znacajnih;
                }
            }
        u.broj = true;
        u.vrednost = znak * (ceo + razlomak);
        if (i < n && tekst[i] == L'*' && i < n - 1)
        {
            if (znak < 0) return u;
            ++i;
        }
    }
    if (i < n)
    {
        u.ime = true;
        u.slovo = CTipskiLinEnt::GetIndexOdSlova(tekst.Mid(i));
    }
    u.vazi = std::isfinite(u.vrednost);
    return u;
}

void CDlgTipska::OnEditUnosKillFocus()
{
    CString tekst;
    m_edUnos.GetWindowText(tekst);
    if (tekst.IsEmpty()) return;
    int j = -1;
    const EOdabrano odabrano = m_nSelLabela >= 0 ? eoNista : Odabrano(j);
    const bool visina = odabrano == eoPocetnaVisina || odabrano == eoKrajnjaVisina;
    const SUnosVrednosti u = ProcitajUnos(tekst, visina);
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    const double v = u.vrednost;
    const bool samoBroj = u.broj && !u.ime;
    if (!u.vazi)
        ;
    else if (m_nSelLabela >= 0)
    {
        const int i = m_nSelLabela;
        int prihvaceno = 0;
        if (samoBroj && v > CToler::gDefltTol.GetTackaToler())
            prihvaceno = t.DodeliProjekcijiKonstVrednost(i, v);
        else if (u.broj && u.slovo >= 0 && v >= 0.001)
            prihvaceno = t.DodeliProjekcijiPromenljivu(i, u.slovo, v);
        else if (u.broj && u.slovo == -2 && v >= 0.001)
            prihvaceno = t.DodeliProjekcijiProcL(i, v);
        else if (!u.broj && u.slovo >= 0)
            prihvaceno = t.DodeliProjekcijiPromenljivu(i, u.slovo, 1.0);
        if (prihvaceno)
        {
            m_pregled.SetZoomAllGabarit(1);
            UkloniPoljeZaUnos();
        }
    }
    else if (visina)
    {
        if (std::fabs(v) > CToler::gDefltTol.GetTackaToler())
        {
            odabrano == eoPocetnaVisina ? t.SetPocZ(v) : t.SetKrajZ(v);
            OsveziPregled();
        }
        else
            InitPoljeZaUnos();
    }
    else if (odabrano == eoSegment)
    {
        const int p = m_nSelPoli;
        const int tip = t.GetSegmentTLE(p, j).GetTip();
        int prihvaceno = 0;
        if (tip == 0 || tip == 1)
        {
            if (samoBroj)
                prihvaceno = t.DodeliSegmentuDuzinu(p, j, v);
            else if (u.broj && u.slovo == -2 && v >= 0.001)
                prihvaceno = t.DodeliSegmentuProcL(p, j, v);
            else if (!u.broj && u.slovo == -2)
                prihvaceno = t.DodeliSegmentuProcL(p, j, 1.0);
        }
        else if (samoBroj && v >= 1 && v <= 89)
            prihvaceno = t.DodeliSegmentuUgao(p, j, v * kPi / 180.0);
        if (prihvaceno) m_pregled.SetZoomAllGabarit(1);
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
