/*
 * Edits the longitudinal bars of five sides of the wall, each with steel, diameter, two ends and a
 * spacing. One index runs through kStrane, m_grupe, m_edRazmak, m_dPrecnik and the wall's own
 * per-side methods, so their orders must agree. Combo changes go from OnCommand to the base
 * class's group handling, which reaches the wall through the callbacks stored in the constructor.
 * Spacings take a separate path through OnEditNKillFocus.
 */
#include "elementwizards/retainingwall/ui/PotporniZid6Dlg.h"
#include "coresvc/ZaPrevod.h"

// clang-format off
const CPotporniZid6Dlg::SStrana CPotporniZid6Dlg::kStrane[kBrojStrana] = {
    {ZA_PREVOD(L"Prednja strana zida"), 26299, 26266, 26267, 26303, 26304, 26400},
    {ZA_PREVOD(L"Zadnja strana zida"), 26301, 26277, 26278, 26305, 26306, 26402},
    {ZA_PREVOD(L"Gornja strana stope"), 26263, 26269, 26270, 26295, 26296, 26404},
    {ZA_PREVOD(L"Donja strana stope"), 26264, 26272, 26273, 26297, 26298, 26405},
    {ZA_PREVOD(L"Tri bocne strane zida i stope"), 26265, 26275, 26276, 26307, 26308, 26408},
};
// clang-format on

CPotporniZid6Dlg::CPotporniZid6Dlg(CConfigSetPotporniZid* skup, CWnd* parent)
    : CStranicaPotpornogZida(6, skup, parent)
{
    using W = CWizardPotporniZid;
    // Both vectors grow by one entry per side, in table order, because later code indexes them
    // with the side's number.
    for (int i = 0; i < kBrojStrana; ++i)
    {
        const SStrana& s = kStrane[i];
        // The callbacks run long after this loop, so each captures its side i by value; a
        // reference would dangle. The wall comes in as an argument and is not held by them.
        m_grupe.push_back({s.idCelik, s.idPrecnik, s.idKraj1, s.idKraj2,
                           [i](const W& w) { return w.DajCelikPoduzne(i); },
                           [i](const W& w) { return w.DajOblArmPoduzne(i); },
                           [i](const W& w) { return w.DajKraj1Poduzne(i); },
                           [i](const W& w) { return w.DajKraj2Poduzne(i); },
                           [i](W& w, int k) { w.PostaviKraj1Poduzne(i, k); },
                           [i](W& w, int k) { w.PostaviKraj2Poduzne(i, k); },
                           [i](W& w, const CString& c, const CString& o)
                           {
                               w.PostaviCelikPoduzne(i, c);
                               w.PostaviOblArmPoduzne(i, o);
                           }});
        // Held by pointer, so the control's address stays the same when the vector grows. It has
        // to exist before DoDataExchange binds it.
        m_edRazmak.push_back(std::make_unique<CEditDoubleWithRange>(this, 11000));
    }
}

CPotporniZid6Dlg::~CPotporniZid6Dlg() = default;

void CPotporniZid6Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStranicePotpornogZida s(6, ZA_PREVOD(L"Potporni zid - poduzna armatura"));
    for (int i = 0; i < kBrojStrana; ++i)
    {
        const SStrana& f = kStrane[i];
        // Frames are 51 high at a step of 55, which leaves 4 between them; the last one starts at
        // 5 + 55 * 4 = 225 and ends at 276.
        const int y = 5 + 55 * i;
        s.DodajGrupuSipki(y + 12, f.idCelik, f.idPrecnikTekst, f.idPrecnik, f.idRazmak, f.idKraj1, f.idKraj2);
        s.DodajGrupu(f.naslov, 7, y, 238, 51);
    }
    s.Zavrsi(module);
}

void CPotporniZid6Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaPotpornogZida::DoDataExchange(dx);
    for (int i = 0; i < kBrojStrana; ++i)
        DDX_Control(dx, kStrane[i].idRazmak, *m_edRazmak[i]);
}

void CPotporniZid6Dlg::PodesiPolja()
{
    // One range for all the spacings. The page passes them between edit and wall without
    // conversion.
    for (auto& e : m_edRazmak)
        PodesiPolje(*e, 0, 10000);
    for (const SStrana& s : kStrane)
        SetDlgItemText(s.idPrecnikTekst, L"Ø");
}

void CPotporniZid6Dlg::Popuni()
{
    // The second false asks for the groups as well as the spacings, so every group is filled
    // before the loops below work on it.
    OsveziKontrole(false, false);
    for (int i = 0; i < kBrojStrana; ++i)
        PopuniPrecnike(m_grupe[i], m_dPrecnik[i]);
    // A loop of its own, so it starts only after all five diameter lists have been filled.
    for (const SGrupaSipki& g : m_grupe)
        UzmiKrajeve(g);
}

void CPotporniZid6Dlg::OsveziKontrole(bool obavesti, bool samoPolja)
{
    for (int i = 0; i < kBrojStrana; ++i)
        m_edRazmak[i]->SetValue(m_pPodaci->DajRazmakPoduzne(i), obavesti);
    // With samoPolja set only the spacing edits are refreshed and the combos keep their contents.
    if (samoPolja) return;
    for (int i = 0; i < kBrojStrana; ++i)
        PopuniGrupu(m_grupe[i], m_dPrecnik[i]);
}

// The loop matches spacing edits only; any other id falls through without effect.
void CPotporniZid6Dlg::OnEditNKillFocus(int id)
{
    for (int i = 0; i < kBrojStrana; ++i)
        if (kStrane[i].idRazmak == id)
            return PosleUnosa(*m_edRazmak[i],
                              m_pPodaci->PostaviRazmakPoduzne(i, m_edRazmak[i]->GetValue()) != 0,
                              m_pPodaci->DajRazmakPoduzne(i));
}

BOOL CPotporniZid6Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For a control's notification the high word holds the code and the low word the control's id.
    // The groups are asked in turn, and the first that recognises the id ends the search.
    if (HIWORD(wParam) == CBN_SELCHANGE)
        for (int i = 0; i < kBrojStrana; ++i)
            if (PromenaGrupe(m_grupe[i], m_dPrecnik[i], LOWORD(wParam))) return TRUE;
    // Whatever no group claimed, buttons and edits included, still has to reach the base class.
    return CStranicaPotpornogZida::OnCommand(wParam, lParam);
}
