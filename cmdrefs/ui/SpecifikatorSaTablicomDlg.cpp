/*
 * Collects how a specifier looks in the dialog's members and applies it on OK. The two functions
 * at the end push the module's resources, load either one entity or the specifiers to edit, and
 * only then run the dialog. OnInitDialog copies the members into the controls; clicks, selections
 * and edits that lose focus write back to the members and refresh the preview. For several edited
 * specifiers an undecided value shows only in its control, while the member may still hold the
 * first specifier's value, so the control must be asked before a member is applied. OnOK then
 * either changes the edited specifiers or stores the values as defaults for the next new one.
 */
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"
#include "command/core/KomboOplataIStilova.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Instanca.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <cmath>

namespace
{
typedef CSpecifikatorSaTablicomDlg Dlg;

// OnInitDialog reads under these names and OnOK writes under them, so a changed name loses the
// values already stored.
const wchar_t kSekcija[] = L"Init";
const wchar_t kBezPratRed[] = L"Spec BezPratRed";
const wchar_t kShirTab[] = L"Spec ShirTab";

// One tolerance for the whole dialog, so the candidate match in PostaviZaIzmenu and the angle test
// in OnOK agree on what counts as equal.
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Any nonzero value gives BST_CHECKED, so a stored 2 cannot turn into BST_INDETERMINATE, which has
// that same number.
int Stanje(int vrednost)
{
    return vrednost ? BST_CHECKED : BST_UNCHECKED;
}

// The indeterminate state marks a value on which the edited specifiers differ; IzmeniSpecifikator
// skips such a value.
bool Neodredjen(const CButton& b)
{
    return b.GetCheck() == BST_INDETERMINATE;
}

// A click checks the box unless it was checked; the member follows.
void Preklopi(CButton& b, int& clan)
{
    // An indeterminate box becomes checked, and a further click only switches between checked and
    // unchecked, so one click decides the value for all edited specifiers.
    b.SetCheck(b.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    clan = b.GetCheck() == BST_CHECKED;
}

// Sets the value when it differs; true when it did.
template <class T, class D, class P> bool Promeni(CSpecifikator& s, D daj, P postavi, T vrednost)
{
    // The comparison is exact, also for the width, which is a double. The setter runs only on a
    // difference, and the answer tells the caller whether the layout may need rebuilding.
    if ((s.*daj)() == vrednost) return false;
    (s.*postavi)(vrednost);
    return true;
}
} // namespace

// Null until RegistrujResurse runs, which must happen before either opening function passes it to
// CResourceScope.
HINSTANCE Dlg::s_hModul = nullptr;
// Starting values for the first dialog. The constructor copies them and OK writes them back; in
// editing only the decided values are written back.
int Dlg::gm_bCrtajVodoravno = 1;
int Dlg::gm_nBrojRedova = 5;
int Dlg::gm_bGore = 1;
int Dlg::gm_bDole = 1;
int Dlg::gm_bLevo = 1;
int Dlg::gm_bDesno = 1;
EHorzRavnanjeUTablici Dlg::gm_eVodoravno = ehrLevo;
EUspravnoRavnanjeUTablici Dlg::gm_eUspravno = eurSredina;

// The smallest picture height is one row more than the rows left free above and below, rounded up.
// If those add up to 1.5, ceil gives 2 and the minimum is 3.
CSpecifikatorSaTablicomDlg::CSpecifikatorSaTablicomDlg(CWnd* parent)
    : CDialog(IDD, parent), m_bCrtajVodoravno(gm_bCrtajVodoravno), m_nBrojRedova(gm_nBrojRedova),
      m_nMinRedova((int)std::ceil(CSpecifikator::gm_cdBrojOstavljenoRedovaGore +
                                  CSpecifikator::gm_cdBrojOstavljenoRedovaDole) +
                   1),
      m_bGore(gm_bGore), m_bDole(gm_bDole), m_bLevo(gm_bLevo), m_bDesno(gm_bDesno),
      m_eVodoravno(gm_eVodoravno), m_eUspravno(gm_eUspravno), m_edRedova(this), m_edSirina(this)
{
    // The preview is a member of the dialog, so this back pointer stays valid for as long as the
    // preview exists.
    m_prikaz.m_pDlg = this;
}

// Keeps the module handle and builds the dialog template in code. The control numbers used here
// must match those in DoDataExchange, OnCommand and OnEditNKillFocus.
void CSpecifikatorSaTablicomDlg::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Specifikator sa tablicom"), 471, 323, 60);
    s.DodajKombo(21002, 10, 15, 230);
    s.DodajPotvrdu(21000, ZA_PREVOD(L"Vodoravna tablica"), 10, 38, 230);
    s.DodajPotvrdu(21007, ZA_PREVOD(L"Bez tablice"), 10, 52, 230);
    // Only a stand-by text: OnInitDialog replaces it with the translated caption and the lower
    // limit, and does the same for 21021 with its unit.
    s.DodajTekst(21022, L"$$Visina slike izrazena brojem redova teksta", 10, 80, 230);
    s.DodajPolje(21001, 10, 91, 60);
    s.DodajTekst(21021, ZA_PREVOD(L"Sirina slike"), 10, 108, 230);
    s.DodajPolje(21008, 10, 119, 60);
    s.DodajDugme(3, ZA_PREVOD(L"Promeni ugao"), 10, 138, 80);
    // OsveziOznakuUgla overwrites this caption before the dialog shows.
    s.DodajTekst(21006, ZA_PREVOD(L"Ugao 1/1"), 98, 141, 100);
    s.DodajTekst(21019, ZA_PREVOD(L"Vodoravno"), 10, 178, 150);
    s.DodajKombo(21004, 162, 176, 78);
    s.DodajTekst(21020, ZA_PREVOD(L"Uspravno"), 10, 196, 150);
    s.DodajKombo(21005, 162, 194, 78);
    const int okvir[] = {21024, 21025, 21026, 21027};
    const wchar_t* strane[] = {ZA_PREVOD(L"Gore"), ZA_PREVOD(L"Dole"), ZA_PREVOD(L"Levo"),
                               ZA_PREVOD(L"Desno")};
    // Boxes and captions pair by index. The step of 58 puts them at 10, 68, 126 and 184, and a
    // width of 56 leaves 2 between neighbours.
    for (int i = 0; i < 4; ++i)
        s.DodajPotvrdu(okvir[i], strane[i], 10 + i * 58, 234, 56);
    s.DodajPregled(21003, 252, 9, 214, 285);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 5, 4, 240, 28);
    s.DodajGrupu(ZA_PREVOD(L"Slika"), 5, 68, 240, 92);
    s.DodajGrupu(ZA_PREVOD(L"Ravnanje slike"), 5, 164, 240, 50);
    s.DodajGrupu(ZA_PREVOD(L"Okvir"), 5, 220, 240, 30);
    s.RegistrujSaOk(module, 351, 302);
}

// The position is the parent of the instance. It stays null when the entity is no AInstanca, and
// NapraviUglove then tries the entity as a mesh in section.
void CSpecifikatorSaTablicomDlg::PostaviZaNoviSpecifikator(const CId& entitet)
{
    m_idEntitet = entitet;
    // Cleared first, so that a second call does not keep the position of the earlier entity.
    m_idPozicija = CId();
    {
        // The block closes the entity and ends this manager before NapraviUglove starts its own.
        CBaseManager mgr;
        if (TOtvoreno<const AInstanca> i{mgr, entitet}) m_idPozicija = i->GetParent();
    }
    NapraviUglove();
}

// Rebuilds the orientation candidates: takes the polyline of the bar position or of the mesh,
// tests whether it is planar, lets InitNizUglova fill m_uglovi for the present placement and makes
// the index it reports current.
void CSpecifikatorSaTablicomDlg::NapraviUglove()
{
    m_uglovi.SetSize(0, -1);
    m_nUgao = -1;
    CPoliLinija3d poli;
    {
        CBaseManager mgr;
        if (TOtvoreno<const APozicijaSipke> p{mgr, m_idPozicija})
            p->DajKanonizovanuPolilinijuPozicije(poli);
        else if (TOtvoreno<const CMrezaUPreseku> m{mgr, m_idEntitet})
        {
            // The mesh is open for reading only, so a local geometry is turned into line segments
            // and moved to its canonical position. If neither object opens, poli stays empty.
            CGeometrijaSipke g = m->GetGeometriju();
            g.PoliLinearizuj();
            CTransform T;
            g.GetTransformacijuUkanonskiPolozaj(T, Tol());
            g.Transformisi(T);
            poli = g.GetPoliLinija3d();
        }
    }
    // Only the yes or no answer is kept. Both the angle button and its label depend on
    // m_bRavanska.
    CTransform ravan;
    m_bRavanska = poli.Ravanska(ravan, Tol()) ? 1 : 0;
    CTransform polozaj;
    // These only fill the parameter list; of this call's results just polozaj is passed on.
    int a = 0, b = 0, c = 0, d = 0;
    CSpecifikator::DajPodatkeZaSpecifikatora(m_idEntitet, CTacka(), polozaj, a, b, c, d, 0);
    // Stays -1 unless InitNizUglova sets it, and PostaviUgao takes -1 as no current candidate.
    int indeks = -1;
    APozicijaSipke::InitNizUglova(m_idPozicija, poli, 0.0, 0, OCArray<CId>(), OCArray<CTransform>(), m_uglovi,
                                  indeks, 1, Tol(), &polozaj, 0);
    PostaviUgao(indeks);
}

// Makes a candidate current and copies its angle and flip into the members that OnOK applies. An
// index out of range clears only m_nUgao; the angle and flip keep their values.
void CSpecifikatorSaTablicomDlg::PostaviUgao(int indeks)
{
    // No candidates (a planar bar without any, a mesh in section): no current one.
    if (indeks < 0 || indeks >= m_uglovi.GetSize())
    {
        m_nUgao = -1;
        return;
    }
    m_nUgao = indeks;
    m_dUgao = m_uglovi[indeks].m_dUgao;
    m_bObrtY = m_uglovi[indeks].m_bOkrenut ? 1 : 0;
}

const CUgaoSimY* CSpecifikatorSaTablicomDlg::TekuciUgao() const
{
    // The pointer goes into m_uglovi, so it must not be kept across a call that refills the array.
    return m_nUgao >= 0 && m_nUgao < m_uglovi.GetSize() ? &m_uglovi[m_nUgao] : nullptr;
}

// Call it before DoModal, because OnInitDialog looks at m_bIzmena. Only a single specifier gets
// orientation candidates; for several, the list stays empty and their angles are left alone.
void CSpecifikatorSaTablicomDlg::PostaviZaIzmenu(const OCArray<CId>& ids)
{
    m_bIzmena = 1;
    m_ids.SetSize(0, -1);
    for (int i = 0; i < ids.GetSize(); ++i)
        m_ids.Add(ids[i]);
    m_uglovi.SetSize(0, -1);
    m_nUgao = -1;
    if (ids.GetSize() != 1) return;
    CId entitet;
    double ugao = 0;
    int obrt = 0;
    {
        // The values are copied to locals and the specifier is closed before
        // PostaviZaNoviSpecifikator opens the entity.
        CBaseManager mgr;
        TOtvoreno<const CSpecifikator> s{mgr, ids[0]};
        if (!s) return;
        entitet = s->GetEntity();
        ugao = s->DajUgaoObrtanjaSpec();
        obrt = s->DajObrtY();
    }
    PostaviZaNoviSpecifikator(entitet);
    // The first candidate is the fallback when none matches. Angles compare within the tolerance
    // and flips as yes or no: with candidates (0, plain) and (0, flipped), a flipped specifier at
    // angle 0 gets index 1.
    int indeks = m_uglovi.GetSize() > 0 ? 0 : -1;
    for (int i = 0; i < m_uglovi.GetSize(); ++i)
        if (CToler::Jednaki(m_uglovi[i].m_dUgao, ugao, Tol()) && (m_uglovi[i].m_bOkrenut != 0) == (obrt != 0))
        {
            indeks = i;
            break;
        }
    PostaviUgao(indeks);
}

// Falls back to 0.01 without a document or with a value that is not positive, so the result can be
// used as a divisor.
double CSpecifikatorSaTablicomDlg::Metara() const
{
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    const double m = d && d->GetKolikoJeMetaraACADUnit() > 0 ? d->GetKolikoJeMetaraACADUnit() : 0.01;
    mgr.closeobj(d);
    return m;
}

CString CSpecifikatorSaTablicomDlg::IzabraniStil() const
{
    return CKomboOplataIStilova::Tekst(m_cbStil, m_cbStil.GetCurSel());
}

// This override only binds controls. Values move between members and controls in OnInitDialog,
// OnCommand and OnEditNKillFocus.
void CSpecifikatorSaTablicomDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 21003, m_prikaz);
    DDX_Control(dx, 21002, m_cbStil);
    DDX_Control(dx, 21004, m_cbVodoravno);
    DDX_Control(dx, 21005, m_cbUspravno);
    DDX_Control(dx, 21000, m_chkVodoravno);
    DDX_Control(dx, 21007, m_chkBezTablice);
    DDX_Control(dx, 21024, m_chkGore);
    DDX_Control(dx, 21025, m_chkDole);
    DDX_Control(dx, 21026, m_chkLevo);
    DDX_Control(dx, 21027, m_chkDesno);
    DDX_Control(dx, 21001, m_edRedova);
    DDX_Control(dx, 21008, m_edSirina);
}

// Fills in a fixed order: captions, document or registry values, limits, controls, alignment
// lists, and last the common values of edited specifiers, which overwrite what was set before.
BOOL CSpecifikatorSaTablicomDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CString tekst;
    tekst.Format(L"%s (ACU)", gPyLang.Do(L"Sirina slike"));
    SetDlgItemText(21021, tekst);
    // Shows the limit as a strict one: a minimum of 3 rows reads (>2).
    tekst.Format(L"%s (>%d)", gPyLang.Do(L"Visina slike izrazena brojem redova teksta"), m_nMinRedova - 1);
    SetDlgItemText(21022, tekst);

    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            // In editing the style comes from the specifiers, through PrikaziZajednicke.
            if (!m_bIzmena) m_strStil = d->GetStilKoteR().DajDefaultNazivStila(Specifikator, 0);
            m_bBezTablice = d->DajTablicaBezPratecihRedova();
            m_dSirina = d->DajShirinuTabliceACU();
            mgr.closeobj(d);
        }
    }
    // A width of exactly 0 counts as not set in the document. The registry then supplies both
    // values, also replacing the flag just read from the document.
    if (m_dSirina == 0)
    {
        // Values that no specifier can take read as the defaults.
        CRegUtility reg;
        int bez = 0;
        double sirina = 0;
        reg.ReadInt(kSekcija, kBezPratRed, bez, 0, 1);
        reg.ReadDouble(kSekcija, kShirTab, sirina, 0.0, 1);
        // A stored 2 gives 0 here, and a stored width of -4 or one that is not a number gives 0.0
        // below.
        m_bBezTablice = bez == 1 ? 1 : 0;
        m_dSirina = std::isfinite(sirina) && sirina > 0 ? sirina : 0.0;
    }
    // The edit must accept 0, which is allowed beside the minimum. With a minimum of 3, a count of
    // 0 stays, 2 becomes 3 and 5 stays.
    m_edRedova.SetMinRange(0);
    if (m_nBrojRedova != 0 && m_nBrojRedova < m_nMinRedova) m_nBrojRedova = m_nMinRedova;

    const double metara = Metara();
    m_edSirina.SetComplexUnit(CComplexUnit(CMeasurementUnit(0, 7)));
    m_edSirina.SetFormat(CEditDoubleWithRange::Fixed, 2);
    // With Metara() at 0.01 the upper limit is 100 / 0.01 = 10000.
    m_edSirina.SetRange(0, 100 / metara);

    m_chkVodoravno.SetCheck(Stanje(m_bCrtajVodoravno));
    m_chkBezTablice.SetCheck(Stanje(m_bBezTablice));
    m_chkGore.SetCheck(Stanje(m_bGore));
    m_chkDole.SetCheck(Stanje(m_bDole));
    m_chkLevo.SetCheck(Stanje(m_bLevo));
    m_chkDesno.SetCheck(Stanje(m_bDesno));
    m_edRedova.SetValue(m_nBrojRedova);
    m_edSirina.SetValue(m_dSirina);
    // Without a candidate the button has nothing to step through.
    if (ViseSpecifikatora() || !m_bRavanska || !TekuciUgao())
        if (CWnd* b = GetDlgItem(3)) b->EnableWindow(FALSE);

    // Needs the m_chkVodoravno state set above, since that decides the list texts. Selections come
    // after it because the lists are refilled.
    PopuniRavnanja();
    m_cbVodoravno.SetCurSel(m_eVodoravno);
    m_cbUspravno.SetCurSel(m_eUspravno);
    CKomboOplataIStilova::PopuniStilove(m_cbStil, Specifikator, m_strStil);
    if (m_bIzmena) PrikaziZajednicke();

    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
    OsveziPrikaz();
    OsveziOznakuUgla();
    // Both tests are needed: for an undecided box the member still holds the first specifier's
    // value, which may be 1.
    m_edSirina.EnableWindow(m_bBezTablice && !Neodredjen(m_chkBezTablice));
    return TRUE;
}

// The first specifier that opens gives the members their values; the later ones only clear the
// flags of values that differ. Members whose flag was cleared keep the first value, apart from the
// style, which is emptied.
void CSpecifikatorSaTablicomDlg::PrikaziZajednicke()
{
    CBaseManager mgr;
    bool prvi = true;
    // Per value: still common to all.
    bool vod = true, stil = true, redova = true, vr = true, ur = true, bez = true, sir = true;
    bool strane[4] = {true, true, true, true};
    int okvir[4] = {};
    for (int i = 0; i < m_ids.GetSize(); ++i)
    {
        TOtvoreno<const CSpecifikator> s{mgr, m_ids[i]};
        if (!s) continue;
        // The order top, bottom, left, right is repeated in okvir, in the member assignments and
        // in kutije below; all must change together.
        const int o[4] = {s->DajCrtanjeOkviraGore(), s->DajCrtanjeOkviraDole(), s->DajCrtanjeOkviraLevo(),
                          s->DajCrtanjeOkviraDesno()};
        if (prvi)
        {
            prvi = false;
            m_bCrtajVodoravno = s->DajCrtajVodoravno();
            m_strStil = s->GetStilKotiranja();
            m_nBrojRedova = s->DajBrojRedovaZaSliku();
            m_eVodoravno = s->DajVodoravnoRavnanjeSlike();
            m_eUspravno = s->DajUspravnoRavnanjeSlike();
            m_bBezTablice = s->DajTablicaBezPratecihRedova();
            m_dSirina = s->DajShirinuTabliceACU();
            for (int k = 0; k < 4; ++k)
                okvir[k] = o[k];
            continue;
        }
        // A cleared flag stays cleared: with row counts 5, 6, 5 the second specifier makes the
        // value undecided, although the third equals the first.
        vod = vod && m_bCrtajVodoravno == s->DajCrtajVodoravno();
        stil = stil && m_strStil == s->GetStilKotiranja();
        redova = redova && m_nBrojRedova == s->DajBrojRedovaZaSliku();
        vr = vr && m_eVodoravno == s->DajVodoravnoRavnanjeSlike();
        ur = ur && m_eUspravno == s->DajUspravnoRavnanjeSlike();
        bez = bez && m_bBezTablice == s->DajTablicaBezPratecihRedova();
        sir = sir && m_dSirina == s->DajShirinuTabliceACU();
        for (int k = 0; k < 4; ++k)
            strane[k] = strane[k] && okvir[k] == o[k];
    }
    // Not one specifier could be opened, so the controls keep what OnInitDialog gave them.
    if (prvi) return;
    m_bGore = okvir[0];
    m_bDole = okvir[1];
    m_bLevo = okvir[2];
    m_bDesno = okvir[3];
    CButton* kutije[4] = {&m_chkGore, &m_chkDole, &m_chkLevo, &m_chkDesno};
    for (int k = 0; k < 4; ++k)
        kutije[k]->SetCheck(strane[k] ? Stanje(okvir[k]) : BST_INDETERMINATE);
    m_chkVodoravno.SetCheck(vod ? Stanje(m_bCrtajVodoravno) : BST_INDETERMINATE);
    m_chkBezTablice.SetCheck(bez ? Stanje(m_bBezTablice) : BST_INDETERMINATE);
    // An empty style tells IzmeniSpecifikator to leave each specifier's own style.
    if (!stil) m_strStil.Empty();
    if (redova)
        m_edRedova.SetValue(m_nBrojRedova);
    else
        m_edRedova.SetEmpty();
    if (sir)
        m_edSirina.SetValue(m_dSirina);
    else
        m_edSirina.SetEmpty();
    // Repeated because the box for the table's direction may have changed just above; an
    // indeterminate box counts as horizontal.
    PopuniRavnanja();
    m_cbVodoravno.SetCurSel(vr ? m_eVodoravno : -1);
    m_cbUspravno.SetCurSel(ur ? m_eUspravno : -1);
    const int izabran = CKomboOplataIStilova::PopuniStilove(m_cbStil, Specifikator, m_strStil);
    // No selection is shown either for differing styles or for a style missing from the list.
    if (m_strStil.IsEmpty() || izabran < 0) m_cbStil.SetCurSel(-1);
}

// The two combos trade their texts with the table's direction while their indexes keep their
// meaning. Index 0 of the first combo reads Levo for a horizontal table and Dole for a vertical
// one, so the members need no conversion.
void CSpecifikatorSaTablicomDlg::PopuniRavnanja()
{
    // ResetContent drops the selections, so they are saved here and restored below; -1 comes back
    // as no selection.
    const int v = m_cbVodoravno.GetCurSel(), u = m_cbUspravno.GetCurSel();
    const bool vodoravna = m_chkVodoravno.GetCheck() != BST_UNCHECKED;
    const wchar_t* levoDesno[] = {ZA_PREVOD(L"Levo"), ZA_PREVOD(L"Sredina"), ZA_PREVOD(L"Desno")};
    const wchar_t* goreDole[] = {ZA_PREVOD(L"Gore"), ZA_PREVOD(L"Sredina"), ZA_PREVOD(L"Dole")};
    const wchar_t* doleGore[] = {ZA_PREVOD(L"Dole"), ZA_PREVOD(L"Sredina"), ZA_PREVOD(L"Gore")};
    m_cbVodoravno.ResetContent();
    m_cbUspravno.ResetContent();
    for (int i = 0; i < 3; ++i)
    {
        m_cbVodoravno.AddString(gPyLang.Do(vodoravna ? levoDesno[i] : doleGore[i]));
        m_cbUspravno.AddString(gPyLang.Do(vodoravna ? goreDole[i] : levoDesno[i]));
    }
    m_cbVodoravno.SetCurSel(v);
    m_cbUspravno.SetCurSel(u);
    const CString vod = gPyLang.Do(ZA_PREVOD(L"Vodoravno ravnanje slike"));
    const CString usp = gPyLang.Do(ZA_PREVOD(L"Uspravno ravnanje slike"));
    SetDlgItemText(21019, vodoravna ? vod : usp);
    SetDlgItemText(21020, vodoravna ? usp : vod);
}

// Index 1 among 4 candidates reads 2/4. In the other cases a single space blanks the label.
void CSpecifikatorSaTablicomDlg::OsveziOznakuUgla()
{
    CString tekst = L" ";
    if (!ViseSpecifikatora() && m_bRavanska && TekuciUgao())
        tekst.Format(L"%d/%d", m_nUgao + 1, (int)m_uglovi.GetSize());
    SetDlgItemText(21006, tekst);
}

void CSpecifikatorSaTablicomDlg::OsveziPrikaz()
{
    // The window test lets the call pass quietly while the preview control does not exist.
    if (m_prikaz.GetSafeHwnd()) m_prikaz.SetZoomAllGabarit(1);
}

// Handles the dialog's own selections and clicks and answers TRUE for them; the rest, OK and
// Cancel included, goes to the base class.
BOOL CSpecifikatorSaTablicomDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 21002:
            m_strStil = IzabraniStil();
            OsveziPrikaz();
            return TRUE;
        case 21004:
            // The index is used directly as the enum value, so list order and enum must agree.
            // Without a selection the member keeps its value, since -1 is no alignment.
            if (m_cbVodoravno.GetCurSel() >= 0)
                m_eVodoravno = (EHorzRavnanjeUTablici)m_cbVodoravno.GetCurSel();
            OsveziPrikaz();
            return TRUE;
        case 21005:
            if (m_cbUspravno.GetCurSel() >= 0)
                m_eUspravno = (EUspravnoRavnanjeUTablici)m_cbUspravno.GetCurSel();
            OsveziPrikaz();
            return TRUE;
        default:
            break;
        }
    }
    if (kod == BN_CLICKED)
    {
        switch (id)
        {
        case 21000:
            Preklopi(m_chkVodoravno, m_bCrtajVodoravno);
            // Reads the box, so it has to follow the toggle.
            PopuniRavnanja();
            OsveziPrikaz();
            return TRUE;
        case 21007:
            Preklopi(m_chkBezTablice, m_bBezTablice);
            // The click has just decided the box, so the member alone is enough here.
            m_edSirina.EnableWindow(m_bBezTablice);
            OsveziPrikaz();
            return TRUE;
        case 21024:
            Preklopi(m_chkGore, m_bGore);
            OsveziPrikaz();
            return TRUE;
        case 21025:
            Preklopi(m_chkDole, m_bDole);
            OsveziPrikaz();
            return TRUE;
        case 21026:
            Preklopi(m_chkLevo, m_bLevo);
            OsveziPrikaz();
            return TRUE;
        case 21027:
            Preklopi(m_chkDesno, m_bDesno);
            OsveziPrikaz();
            return TRUE;
        case 3:
            // Nothing to step through without candidates.
            if (m_uglovi.GetSize() > 0)
            {
                // Steps round in a circle: of 4 candidates, index 3 is followed by 0, and -1 also
                // leads to 0.
                PostaviUgao(m_nUgao + 1 < m_uglovi.GetSize() ? m_nUgao + 1 : 0);
                OsveziOznakuUgla();
                OsveziPrikaz();
                if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
            }
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Takes over an edit's value when it loses focus. An empty edit changes nothing, which keeps an
// undecided value undecided.
void CSpecifikatorSaTablicomDlg::OnEditNKillFocus(int id)
{
    if (id == 21001 && !m_edRedova.IsEmpty())
    {
        int v = m_edRedova.GetValue();
        if (v != 0 && v < m_nMinRedova)
        {
            // A count that is too small goes back to the last one held, or to the minimum if that
            // was too small itself. With a minimum of 3, typing 2 over 5 restores 5, and typing 1
            // over a stored 2 gives 3.
            v = m_nBrojRedova != 0 && m_nBrojRedova < m_nMinRedova ? m_nMinRedova : m_nBrojRedova;
            m_edRedova.SetValue(v);
        }
        if (v != m_nBrojRedova)
        {
            m_nBrojRedova = v;
            OsveziPrikaz();
        }
    }
    else if (id == 21008 && !m_edSirina.IsEmpty())
    {
        const double v = m_edSirina.GetValue();
        // A difference within the tolerance leaves the member and the preview alone.
        if (CToler::Razliciti(v, m_dSirina, Tol()))
        {
            m_dSirina = v;
            OsveziPrikaz();
        }
    }
}

void CSpecifikatorSaTablicomDlg::OnCancel()
{
    m_bOtkazan = 1;
    CDialog::OnCancel();
}

// Writes the decided values into one specifier and remembers most of them for the next dialog. The
// answer covers only direction, table, row count and width; style, alignment and frame changes are
// written without being reported.
bool CSpecifikatorSaTablicomDlg::IzmeniSpecifikator(CSpecifikator& s)
{
    bool tablica = false, redova = false, sirina = false;
    if (!Neodredjen(m_chkVodoravno))
    {
        // Promeni stands left of the || so that it runs whatever tablica holds.
        tablica = Promeni(s, &CSpecifikator::DajCrtajVodoravno, &CSpecifikator::PostaviCrtajVodoravno,
                          m_bCrtajVodoravno) ||
                  tablica;
        gm_bCrtajVodoravno = m_bCrtajVodoravno;
    }
    // Must come before the Promeni call further down, which writes this flag; afterwards the two
    // values would be equal.
    if (!Neodredjen(m_chkBezTablice) && s.DajTablicaBezPratecihRedova() != m_bBezTablice) tablica = true;
    if (!m_edRedova.IsEmpty())
    {
        redova = Promeni(s, &CSpecifikator::DajBrojRedovaZaSliku, &CSpecifikator::PostaviBrojRedovaZaSliku,
                         m_nBrojRedova);
        gm_nBrojRedova = m_nBrojRedova;
    }
    if (m_cbVodoravno.GetCurSel() >= 0)
    {
        Promeni(s, &CSpecifikator::DajVodoravnoRavnanjeSlike, &CSpecifikator::PostaviVodoravnoRavnanjeSlike,
                m_eVodoravno);
        gm_eVodoravno = m_eVodoravno;
    }
    if (m_cbUspravno.GetCurSel() >= 0)
    {
        Promeni(s, &CSpecifikator::DajUspravnoRavnanjeSlike, &CSpecifikator::PostaviUspravnoRavnanjeSlike,
                m_eUspravno);
        gm_eUspravno = m_eUspravno;
    }
    if (!m_strStil.IsEmpty() && s.GetStilKotiranja() != m_strStil) s.SetStilKotiranja(m_strStil);
    if (!Neodredjen(m_chkBezTablice))
        Promeni(s, &CSpecifikator::DajTablicaBezPratecihRedova,
                &CSpecifikator::PostaviTablicaBezPratecihRedova, m_bBezTablice);
    // Ties one frame side's box, value, accessors and remembered default together, so one loop
    // serves all four. zapamcen is a reference because the loop writes through it to the static
    // member.
    struct SStrana
    {
        CButton& kutija;
        int clan;
        int (CSpecifikator::*daj)() const;
        void (CSpecifikator::*postavi)(int);
        int& zapamcen;
    };
    SStrana strane[] = {
        {m_chkGore, m_bGore, &CSpecifikator::DajCrtanjeOkviraGore, &CSpecifikator::PostaviCrtanjeOkviraGore,
         gm_bGore},
        {m_chkDole, m_bDole, &CSpecifikator::DajCrtanjeOkviraDole, &CSpecifikator::PostaviCrtanjeOkviraDole,
         gm_bDole},
        {m_chkLevo, m_bLevo, &CSpecifikator::DajCrtanjeOkviraLevo, &CSpecifikator::PostaviCrtanjeOkviraLevo,
         gm_bLevo},
        {m_chkDesno, m_bDesno, &CSpecifikator::DajCrtanjeOkviraDesno,
         &CSpecifikator::PostaviCrtanjeOkviraDesno, gm_bDesno},
    };
    for (SStrana& st : strane)
        if (!Neodredjen(st.kutija))
        {
            Promeni(s, st.daj, st.postavi, st.clan);
            st.zapamcen = st.clan;
        }
    if (!m_edSirina.IsEmpty())
        sirina = Promeni(s, &CSpecifikator::DajShirinuTabliceACU, &CSpecifikator::PostaviShirinuTabliceACU,
                         m_dSirina);
    return tablica || redova || sirina;
}

// In editing, applies the values to each specifier that opens for writing. For a new one nothing
// is created here: the values become defaults and the caller reads the members.
void CSpecifikatorSaTablicomDlg::OnOK()
{
    UpdateData(TRUE);
    m_bOtkazan = 0;
    if (m_bIzmena)
    {
        CBaseManager mgr;
        for (int i = 0; i < m_ids.GetSize(); ++i)
        {
            // One that cannot be opened for writing is left out.
            TOtvoreno<CSpecifikator> s{mgr, m_ids[i], true};
            if (!s) continue;
            // Kept apart from the condition below, whose size test would skip the call when
            // several specifiers are edited.
            const bool promena = IzmeniSpecifikator(*s);
            if (m_ids.GetSize() == 1 && (CToler::Razliciti(m_dUgao, s->DajUgaoObrtanjaSpec(), Tol()) ||
                                         (m_bObrtY != 0) != (s->DajObrtY() != 0) || promena))
            {
                s->PostaviUgaoObrtanjaSpec(m_dUgao);
                s->PostaviObrtY(m_bObrtY);
                // Where the present transform puts the default point. It must be taken before
                // SetTransform replaces that transform.
                CTacka tacka;
                tacka.Transformisi(s->GetTransform());
                CSpecifikator* nov = nullptr;
                CTransform tr;
                int redovaNatpisa = 0;
                double razmera = 1;
                // A layout that cannot be built keeps the specifier's placement.
                if (CSpecifikator::NapraviSpecifikatora(
                        s->GetEntity(), CTacka(), 1, m_bCrtajVodoravno, m_dUgao, m_bLevo, m_bDesno, m_bGore,
                        m_bDole, m_bObrtY, m_nBrojRedova, s->GetStilKotiranja(), m_eVodoravno, m_eUspravno,
                        m_bBezTablice, m_dSirina, nov, tr, redovaNatpisa, razmera, 0))
                {
                    // Keeps the specifier in place after the rebuild: if the old transform puts
                    // the default point at (10, 5) and the new one at (2, 1), tr is shifted by (8,
                    // 4).
                    CTacka pocetak;
                    pocetak.Transformisi(tr);
                    tr.Transliraj(tacka - pocetak);
                    s->SetTransform(tr);
                }
                // The object was built only to get its transform; the edited specifier remains,
                // and deleting null is harmless.
                delete nov;
            }
            s->SetDefaultKote(nullptr);
        }
    }
    else
    {
        gm_bCrtajVodoravno = m_bCrtajVodoravno;
        gm_nBrojRedova = m_nBrojRedova;
        gm_eVodoravno = m_eVodoravno;
        gm_eUspravno = m_eUspravno;
        gm_bGore = m_bGore;
        gm_bDole = m_bDole;
        gm_bLevo = m_bLevo;
        gm_bDesno = m_bDesno;
        CDefaultStilKoteEntiteta::Objekat().Postavi(Specifikator, m_strStil, (EPodRazredStilaKotiranja)0);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            // Either difference writes both values, so flag and width stay a pair in the document.
            if (d &&
                (d->DajTablicaBezPratecihRedova() != m_bBezTablice || d->DajShirinuTabliceACU() != m_dSirina))
            {
                d->PostaviTablicaBezPratecihRedova(m_bBezTablice);
                d->PostaviShirinuTabliceACU(m_dSirina);
            }
            mgr.closeobj(d);
        }
        // These are the values OnInitDialog falls back to when the document's width is 0.
        CRegUtility reg;
        reg.WriteInt(kSekcija, kBezPratRed, m_bBezTablice, 3, 1);
        reg.WriteDouble(kSekcija, kShirTab, m_dSirina, 3, 1);
    }
    CDialog::OnOK();
}

bool gfnNoviSpecifikatorSaTablicom(const CId& entitet,
                                   const std::function<void(const CSpecifikatorSaTablicomDlg&)>& procitaj)
{
    // Declared before the dialog, so the module's resources stay pushed until the dialog has been
    // destroyed.
    CResourceScope resursi(Dlg::Modul());
    Dlg dlg;
    dlg.PostaviZaNoviSpecifikator(entitet);
    if (dlg.DoModal() != IDOK) return false;
    // The dialog ends with this function, so procitaj must copy what it needs. Without a reader,
    // OK still answers true.
    if (procitaj) procitaj(dlg);
    return true;
}

bool gfnIzmeniSpecifikatoreSaTablicom(const OCArray<CId>& ids)
{
    CResourceScope resursi(Dlg::Modul());
    Dlg dlg;
    dlg.PostaviZaIzmenu(ids);
    return dlg.DoModal() == IDOK;
}
