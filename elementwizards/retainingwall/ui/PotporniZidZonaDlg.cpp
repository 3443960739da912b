/*
 * Runs the two footing reinforcement pages with one dialog class, each described by a constant
 * table of texts, ids and accessors. The chosen kind of reinforcement decides whether the bar
 * controls, the mesh combo or both can be used. Entries are stored through the table's setters,
 * and a full refresh after a change of kind or mesh brings the controls back in line with the
 * data. The dialog holds its table by reference, which works because the tables are static locals
 * that outlive it.
 */
#include "elementwizards/retainingwall/ui/PotporniZidZonaDlg.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"

#include <cmath>

namespace
{
using W = CWizardPotporniZid;
using Z = CPotporniZidZonaDlg;
} // namespace

// clang-format off
const Z::SZona& CPotporniZid2Dlg::Zona()
{
    // The initialisers follow the field order of SZona, so both tables change together with it.
    // Steel and diameter have separate setters here, and the last lambda of the bar group joins
    // them so that the group is stored with one call.
    static const SZona zona = {
    2, ZA_PREVOD(L"Potporni zid - armatura u gornjoj zoni stope"),
    &W::DajVrstaArmGornjeZone, &W::PostaviVrstaArmGornjeZone,
    &W::DajRazmakGornjeZone, &W::PostaviRazmakGornjeZone,
    {{kH1, 26252, 5, ZA_PREVOD(L"Visina"), L"$$(H1)", &W::DajH1, &W::PostaviH1},
     {kH2, 26253, 6, ZA_PREVOD(L"Visina"), L"$$(H2)", &W::DajH2, &W::PostaviH2}},
    [](const W& w) { return w.DajMrezaGornjeZone(); },
    [](W& w, const CString& m) { w.PostaviMrezaGornjeZone(m); },
    {Z::kCelik, Z::kPrecnik, Z::kKraj1, Z::kKraj2,
     [](const W& w) { return w.DajCelikGornjeZone(); }, [](const W& w) { return w.DajOblArmGornjeZone(); },
     &W::DajKraj1GornjeZone, &W::DajKraj2GornjeZone, &W::PostaviKraj1GornjeZone, &W::PostaviKraj2GornjeZone,
     [](W& w, const CString& c, const CString& o) { w.PostaviCelikGornjeZone(c); w.PostaviOblArmGornjeZone(o); }},
    true,
    };
    return zona;
}

const Z::SZona& CPotporniZid3Dlg::Zona()
{
    // The last value leaves out the cover field, which only the page for the upper zone shows. The
    // pick codes are local to a page: 5 means D2 here and H1 there.
    static const SZona zona = {
    3, ZA_PREVOD(L"Potporni zid - armatura u donjoj zoni stope"),
    &W::DajVrstaArmDonjeZone, &W::PostaviVrstaArmDonjeZone,
    &W::DajRazmakDonjeZone, &W::PostaviRazmakDonjeZone,
    {{kD1, 26257, 4, ZA_PREVOD(L"Duzina"), L"$$(D1)", &W::DajD1, &W::PostaviD1},
     {kD2, 26258, 5, ZA_PREVOD(L"Duzina"), L"$$(D2)", &W::DajD2, &W::PostaviD2}},
    [](const W& w) { return w.DajMrezaDonjeZone(); },
    [](W& w, const CString& m) { w.PostaviMrezaDonjeZone(m); },
    {Z::kCelik, Z::kPrecnik, Z::kKraj1, Z::kKraj2,
     [](const W& w) { return w.DajCelikDonjeZone(); }, [](const W& w) { return w.DajOblArmDonjeZone(); },
     &W::DajKraj1DonjeZone, &W::DajKraj2DonjeZone, &W::PostaviKraj1DonjeZone, &W::PostaviKraj2DonjeZone,
     [](W& w, const CString& c, const CString& o) { w.PostaviCelikDonjeZone(c); w.PostaviOblArmDonjeZone(o); }},
    false,
    };
    return zona;
}
// clang-format on

CPotporniZidZonaDlg::CPotporniZidZonaDlg(const SZona& zona, CConfigSetPotporniZid* skup, CWnd* parent)
    : CStranicaPotpornogZida(zona.stranica, skup, parent), m_zona(zona)
{
}

CPotporniZidZonaDlg::~CPotporniZidZonaDlg() = default;

// All controls are created whatever kind is stored, as the kind can change while the page is open;
// OsveziKontrole enables the ones that apply. Only the texts, the two size rows at 162 and 181 and
// the optional cover depend on the table.
void CPotporniZidZonaDlg::RegistrujResurse(HINSTANCE module, const SZona& zona)
{
    CSablonStranicePotpornogZida s(zona.stranica, zona.naslov);
    s.DodajTekst(-1, ZA_PREVOD(L"Vrsta armature"), 14, 20, 115);
    s.DodajKombo(kVrstaArmature, 135, 18, 100);
    s.DodajGrupu(L"", 7, 5, 238, 34);
    s.DodajGrupuSipki(60, kCelik, kPrecnikTekst, kPrecnik, kRazmak, kKraj1, kKraj2);
    s.DodajGrupu(ZA_PREVOD(L"Sipka"), 7, 45, 238, 60);
    s.DodajTekst(-1, ZA_PREVOD(L"Tip mreze"), 14, 127, 115);
    s.DodajKombo(kMreza, 135, 125, 100);
    s.DodajGrupu(ZA_PREVOD(L"Mreza"), 7, 111, 238, 34);
    for (int i = 0; i < 2; ++i)
        s.DodajRed(zona.velicine[i].tekst, zona.velicine[i].slovo, -1, zona.velicine[i].id,
                   zona.velicine[i].dugme, 162 + 19 * i);
    s.DodajGrupu(L"", 7, 150, 238, 52);
    if (zona.zastitniSloj)
    {
        s.DodajTekst(-1, ZA_PREVOD(L"Zastitni sloj"), 260, 231, 115);
        s.DodajPolje(kZastitniSloj, 380, 229, 40);
    }
    s.Zavrsi(module);
}

void CPotporniZidZonaDlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaPotpornogZida::DoDataExchange(dx);
    DDX_Control(dx, kRazmak, m_edRazmak);
    for (int i = 0; i < 2; ++i)
        DDX_Control(dx, m_zona.velicine[i].id, *m_edVelicine[i]);
    // Bound only where the template has the field, because DDX_Control needs the control to exist.
    if (m_zona.zastitniSloj) DDX_Control(dx, kZastitniSloj, m_edZastitniSloj);
}

int CPotporniZidZonaDlg::KodIzbora(int id) const
{
    for (const auto& v : m_zona.velicine)
        if (v.dugme == id) return v.kod;
    // No row may have 0 as its code, since 0 tells the caller that the id is not a pick button of
    // this page.
    return 0;
}

void CPotporniZidZonaDlg::PrimeniIzbor(int kod, double vrednost)
{
    // Values that are not finite stop here. Others are scaled to the data's unit below: 45 with a
    // factor of 0.01 is stored as 0.45.
    if (!std::isfinite(vrednost)) return;
    for (const auto& v : m_zona.velicine)
        if (v.kod == kod) (m_pPodaci->*v.postavi)(vrednost * m_dMetaraPoJedinici);
}

void CPotporniZidZonaDlg::PodesiPolja()
{
    if (m_zona.zastitniSloj) PodesiPolje(m_edZastitniSloj, 0.001, 1000);
    PodesiPolje(m_edRazmak, 0.01, 10000);
    for (CEditDoubleWithRange* e : m_edVelicine)
        PodesiPolje(*e, 0, 10000);
}

void CPotporniZidZonaDlg::Popuni()
{
    CComboBox& vrste = Kombo(kVrstaArmature);
    // Emptied first, so that filling the page again does not double the entries. The order of
    // kVrsteArmature matters, because the position in the combo is itself the stored kind.
    vrste.ResetContent();
    for (const wchar_t* t : kVrsteArmature)
        vrste.AddString(gPyLang.Do(t));
    SetDlgItemText(kPrecnikTekst, L"Ø");
    // The mesh names have to be in the combo before OsveziKontrole looks for the stored one.
    PopuniMreze(kMreza);
    OsveziKontrole(false, false);
    PopuniPrecnike(m_zona.grupa, m_dPrecnik);
    UzmiKrajeve(m_zona.grupa);
}

void CPotporniZidZonaDlg::OsveziKontrole(bool obavesti, bool samoPolja)
{
    const CWizardPotporniZid& p = *m_pPodaci;
    if (m_zona.zastitniSloj) m_edZastitniSloj.SetValue(p.DajZastitniSlojStope(), obavesti);
    m_edRazmak.SetValue((p.*m_zona.razmak)(), obavesti);
    for (int i = 0; i < 2; ++i)
        m_edVelicine[i]->SetValue((p.*m_zona.velicine[i].vrednost)(), obavesti);
    // With samoPolja set only the edit fields are renewed, and the combos and the enabled state
    // stay as they are.
    if (samoPolja) return;
    PopuniGrupu(m_zona.grupa, m_dPrecnik);
    const int vrsta = (p.*m_zona.vrsta)();
    Kombo(kVrstaArmature).SetCurSel(vrsta);
    // A name the typical meshes lack gives way to the first, as if chosen.
    if (IzaberiMrezu(kMreza, m_zona.mreza(p), m_zona.postaviMrezu)) return OsveziKontrole(obavesti, false);
    // Reached only when the mesh name needed no replacement; otherwise the repeated call has done
    // the rest. Kind 0 enables the bars, 1 the mesh and 2 both, and any other value disables both.
    // With kind 1, for example, the spacing, steel, diameter and ends are greyed out but keep
    // their values.
    const bool sipke = vrsta == 0 || vrsta == 2, mreza = vrsta == 1 || vrsta == 2;
    for (int id : {kRazmak, kCelik, kPrecnik, kKraj1, kKraj2})
        Omoguci(id, sipke);
    Omoguci(kMreza, mreza);
}

// Each branch stores one field through its setter and returns, so a call deals with at most one
// field. An id that matches none of them is ignored.
void CPotporniZidZonaDlg::OnEditNKillFocus(int id)
{
    CWizardPotporniZid& p = *m_pPodaci;
    if (id == kZastitniSloj && m_zona.zastitniSloj)
        return PosleUnosa(m_edZastitniSloj, p.PostaviZastitniSlojStope(m_edZastitniSloj.GetValue()) != 0,
                          p.DajZastitniSlojStope());
    if (id == kRazmak)
        return PosleUnosa(m_edRazmak, (p.*m_zona.postaviRazmak)(m_edRazmak.GetValue()) != 0,
                          (p.*m_zona.razmak)());
    for (int i = 0; i < 2; ++i)
        if (id == m_zona.velicine[i].id)
        {
            const auto& v = m_zona.velicine[i];
            return PosleUnosa(*m_edVelicine[i], (p.*v.postavi)(m_edVelicine[i]->GetValue()) != 0,
                              (p.*v.vrednost)());
        }
}

BOOL CPotporniZidZonaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod != CBN_SELCHANGE) return CStranicaPotpornogZida::OnCommand(wParam, lParam);
    // The bar combos are tried first; when PromenaGrupe takes the id, the refresh at the end is
    // not reached.
    if (PromenaGrupe(m_zona.grupa, m_dPrecnik, id)) return TRUE;
    if (id == kVrstaArmature)
    {
        // The index is stored as the kind without conversion, and -1, meaning no selection, is
        // kept out of the data.
        if (const int i = Kombo(kVrstaArmature).GetCurSel(); i >= 0) (m_pPodaci->*m_zona.postaviVrstu)(i);
    }
    else if (id == kMreza)
        m_zona.postaviMrezu(*m_pPodaci, IzabraniTekst(kMreza));
    else
        return CStranicaPotpornogZida::OnCommand(wParam, lParam);
    // Shared by the kind and the mesh. It must be the full refresh, since a new kind changes which
    // controls are enabled.
    OsveziKontrole(true, false);
    m_pregled.RequestRedraw();
    return TRUE;
}
