/*
 * Shows the drawing switches and dimension styles of the wizard, using tables that the base page
 * is given: one pairs check boxes with bool members, the other pairs combos with the members that
 * hold style names. PopuniStilove supplies the choices, Omoguci greys out what the current flags
 * make pointless, and Kliknut adjusts that after a click. The four styles keep one order
 * throughout: formwork, series in plan, section, single bar.
 */
#include "elementwizards/footing/ui/DlgTemeljnaStopaPrikaz.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/KlasaStilaKotiranja.h"

#include <memory>

namespace
{
using D = CDlgTemeljnaStopaPrikaz;
using W = CWizardTemeljnaStopa;

// Each row ties a check box to the wizard flag it stands for through a member pointer, so the
// table holds no object and can be constant. A new switch needs a row here, a control in
// RegistrujResurse and, if it depends on another, a line in Omoguci.
constexpr SPrekidacTemelja<W> kPrekidaci[] = {
    {D::kPrikazi, &W::m_bPrikaziOplatu},
    {D::kKoteOplate, &W::m_bKoteOplate},
    {D::kArmatura, &W::m_bArmatura},
    {D::kKoteOsnove, &W::m_bKoteSerijeUOsnovi},
    {D::kReprezent, &W::m_bReprezent},
    {D::kPunPrikaz, &W::m_bPunPrikaz},
    {D::kHorizontalni, &W::m_bHorizontalniPresek},
    {D::kVertikalni, &W::m_bVertikalniPresek},
    {D::kKotePreseka, &W::m_bKoteSerijeUPreseku},
    {D::kKoteSipke, &W::m_bKotePoduzneSipke},
};
} // namespace

// The position of a row in the style list is its index in m_stilovi and m_cbStilovi, which
// PopuniStilove relies on; reordering the rows would put the wrong names in the combos.
CDlgTemeljnaStopaPrikaz::CDlgTemeljnaStopaPrikaz(CConfigSetTemeljnaStopa* skupovi, CWnd* parent)
    : CStranicaPrikazaTemelja(IDD, parent, false, skupovi, kPrekidaci,
                              {{kStilOplate, &W::m_strStilKoteOplate},
                               {kStilOsnove, &W::m_strStilKoteSerijeUOsnovi},
                               {kStilPreseka, &W::m_strStilKoteSerijeUPreseku},
                               {kStilSipke, &W::m_strStilKotePoduzneSipke}})
{
}

void CDlgTemeljnaStopaPrikaz::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temelj samac - Nacin prikaza"), 560, 250, 50);
    // A drop-down list takes no typed text, so only a listed style can be chosen.
    const DWORD kombo = CBS_DROPDOWNLIST | WS_VSCROLL;
    s.DodajPotvrdu(kPrikazi, ZA_PREVOD(L"Prikazi"), 12, 16, 60, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKoteOplate, ZA_PREVOD(L"Kote"), 80, 16, 40, BS_AUTOCHECKBOX);
    s.DodajKombo(kStilOplate, 124, 14, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 4, 250, 30, 26120);
    // This box stands between the frames, as do the two section boxes below, because each governs
    // controls in more than its own row.
    s.DodajPotvrdu(kArmatura, ZA_PREVOD(L"Armatura"), 12, 42, 80, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKoteOsnove, ZA_PREVOD(L"Kote"), 12, 70, 40, BS_AUTOCHECKBOX);
    s.DodajKombo(kStilOsnove, 56, 68, 120, kombo);
    s.DodajPotvrdu(kReprezent, ZA_PREVOD(L"Reprezent"), 12, 86, 70, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kPunPrikaz, ZA_PREVOD(L"Pun prikaz"), 90, 86, 70, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Serija u osnovi"), 5, 58, 250, 44, 26118);
    s.DodajPotvrdu(kHorizontalni, ZA_PREVOD(L"Horizontalni presek"), 12, 110, 112, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kVertikalni, ZA_PREVOD(L"Vertikalni presek"), 130, 110, 110, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKotePreseka, ZA_PREVOD(L"Kote"), 12, 136, 40, BS_AUTOCHECKBOX);
    s.DodajKombo(kStilPreseka, 56, 134, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Serija u poprecnom preseku"), 5, 124, 250, 30, 26121);
    s.DodajPotvrdu(kKoteSipke, ZA_PREVOD(L"Kote"), 12, 170, 40, BS_AUTOCHECKBOX);
    s.DodajKombo(kStilSipke, 56, 168, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Poduzna sipka"), 5, 158, 250, 30, 26126);
    s.DodajPregled(kPregled, 262, 8, 292, 206);
    s.Zavrsi(module, 226, true, true);
}

// Fills each combo and records the default style for its row. The formwork row takes the host's
// dimension styles and also keeps their ids in combo order, so a selected index leads to an id;
// the other three rows work with names alone.
void CDlgTemeljnaStopaPrikaz::PopuniStilove()
{
    m_stilovi[0].podrazumevani = PopuniStiloveHosta(m_cbStilovi[0], &m_idoviStilova);
    const EKlasaStilaKotiranja klase[] = {EKlasaStilaKotiranja::SerijaUOsnovi,
                                          EKlasaStilaKotiranja::SerijaUPoprecnomPreseku,
                                          EKlasaStilaKotiranja::Sipka};
    // Row 0 is done above, so the classes are shifted by one: combo 1 takes klase[0], combo 3
    // takes klase[2]. The name list is new in each pass, so no names carry over.
    for (int i = 1; i < 4; ++i)
    {
        std::vector<CString> imena;
        m_stilovi[i].podrazumevani = StiloviKlase((int)klase[i - 1], imena);
        PopuniKombo(m_cbStilovi[i], imena);
    }
}

// Works from the wizard's flags, not from the boxes, so they must be up to date before the call.
// The boxes for the formwork, the reinforcement and the two sections are left alone, which keeps
// them available to switch their dependants back on.
void CDlgTemeljnaStopaPrikaz::Omoguci()
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const bool presek = w.m_bHorizontalniPresek || w.m_bVertikalniPresek;
    OmoguciKontrolu(kKoteOplate, w.m_bPrikaziOplatu);
    OmoguciKontrolu(kStilOplate, w.m_bPrikaziOplatu && w.m_bKoteOplate);
    for (int id : {(int)kKoteOsnove, (int)kReprezent, (int)kPunPrikaz})
        OmoguciKontrolu(id, w.m_bArmatura);
    OmoguciKontrolu(kStilOsnove, w.m_bArmatura && w.m_bKoteSerijeUOsnovi);
    OmoguciKontrolu(kKotePreseka, presek);
    OmoguciKontrolu(kKoteSipke, presek);
    // A style needs both its section and its own dimension box. With only the vertical section on
    // and m_bKoteSerijeUPreseku off, kKotePreseka is enabled but kStilPreseka stays grey.
    OmoguciKontrolu(kStilPreseka, presek && w.m_bKoteSerijeUPreseku);
    OmoguciKontrolu(kStilSipke, presek && w.m_bKotePoduzneSipke);
}

void CDlgTemeljnaStopaPrikaz::Kliknut(int id)
{
    // Has to run first: it sets the same four controls from the section flags and would undo the
    // loop below.
    Omoguci();
    // "Armatura" enables the section's and the bar's styles whatever their boxes say.
    if (id == kArmatura)
        for (int stil : {(int)kKotePreseka, (int)kKoteSipke, (int)kStilPreseka, (int)kStilSipke})
            OmoguciKontrolu(stil, m_pWizard->m_bArmatura);
}

void CDlgTemeljnaStopaPrikaz::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    // The position assignment is passed as a callback, so the base page runs it at its own point
    // in the refresh after a set change.
    PosleSkupa([this] { return DodeliPozicijeStope(*m_pWizard); });
}
