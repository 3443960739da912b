/*
 * Chooses which parts of the strip footing are drawn and with which dimension styles. Tables of
 * control ids and member pointers tie the check boxes and style combos to the wizard's data, and
 * the base class receives them in the constructor. The class itself supplies the style lists, the
 * rules for enabling controls and the reaction to another set.
 */
#include "elementwizards/footing/ui/DlgTemeljnaTrakaPrikaz.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "coresvc/ZaPrevod.h"
#include "settings/KlasaStilaKotiranja.h"

#include <vector>

namespace
{
using D = CDlgTemeljnaTrakaPrikaz;
using W = CWizardTemeljnaTraka;

// A further check box needs a row here, a control in RegistrujResurse and, if it depends on
// another one, a line in OmoguciPreseke.
constexpr SPrekidacTemelja<W> kPrekidaci[] = {
    {D::kPrikazi, &W::m_bPrikaziOplatu},
    {D::kKoteOplate, &W::m_bKoteOplate},
    {D::kArmatura, &W::m_bPrikaziArmaturu},
    {D::kPoprecni, &W::m_bPrikaziPoprecniPresek},
    {D::kKotePoprecnog, &W::m_bKotePoprecnogPreseka},
    {D::kPoduzni, &W::m_bPrikaziPoduzniPresek},
    {D::kKotePoduznog, &W::m_bKotePoduznogPreseka},
};
} // namespace

// The order of the style rows counts: PopuniStilove addresses the combos by position, 0 for the
// formwork, 1 and 2 for the cross section, 3 to 5 for the longitudinal section.
CDlgTemeljnaTrakaPrikaz::CDlgTemeljnaTrakaPrikaz(CConfigSetTemeljnaTraka* skupovi, CWnd* parent)
    : CStranicaPrikazaTemelja(IDD, parent, true, skupovi, kPrekidaci,
                              {{kStilOplate, &W::m_strStilKoteOplate},
                               {kStilSerijePP, &W::m_strStilSerijePP},
                               {kStilSipkePP, &W::m_strStilSipkePP},
                               {kStilPoprecnePodP, &W::m_strStilSerijePoprecnePodP},
                               {kStilPoduznePodP, &W::m_strStilSerijePoduznePodP},
                               {kStilSipkePodP, &W::m_strStilSipkePodP}})
{
}

void CDlgTemeljnaTrakaPrikaz::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temeljna traka - Prikaz"), 560, 250, 50);
    const DWORD kombo = CBS_DROPDOWNLIST | WS_VSCROLL;
    s.DodajPotvrdu(kPrikazi, ZA_PREVOD(L"Prikazi"), 12, 16, 60, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKoteOplate, ZA_PREVOD(L"Kote"), 80, 16, 40, BS_AUTOCHECKBOX);
    s.DodajKombo(kStilOplate, 124, 14, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 4, 250, 30, -1);
    s.DodajPotvrdu(kArmatura, ZA_PREVOD(L"Armatura"), 12, 42, 80, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kPoprecni, ZA_PREVOD(L"Prikazi"), 12, 70, 60, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKotePoprecnog, ZA_PREVOD(L"Kote"), 80, 70, 40, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Poprecna"), 12, 88, 50);
    s.DodajKombo(kStilSerijePP, 66, 86, 120, kombo);
    s.DodajTekst(-1, ZA_PREVOD(L"Sipke"), 12, 104, 50);
    s.DodajKombo(kStilSipkePP, 66, 102, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Poprecni presek"), 5, 58, 250, 64, 26121);
    s.DodajPotvrdu(kPoduzni, ZA_PREVOD(L"Prikazi"), 12, 138, 60, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKotePoduznog, ZA_PREVOD(L"Kote"), 80, 138, 40, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Poprecna"), 12, 156, 50);
    s.DodajKombo(kStilPoprecnePodP, 66, 154, 120, kombo);
    s.DodajTekst(-1, ZA_PREVOD(L"Poduzna"), 12, 172, 50);
    s.DodajKombo(kStilPoduznePodP, 66, 170, 120, kombo);
    s.DodajTekst(-1, ZA_PREVOD(L"Sipke"), 12, 188, 50);
    s.DodajKombo(kStilSipkePodP, 66, 186, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Poduzni presek"), 5, 126, 250, 80, 26122);
    s.DodajPregled(kPregled, 262, 8, 292, 206);
    s.Zavrsi(module, 226, true, true);
}

void CDlgTemeljnaTrakaPrikaz::PopuniStilove()
{
    m_pWizard->UskladiSaPropisom();
    // The formwork combo is filled on its own, from the host's styles and not from a style class.
    m_stilovi[0].podrazumevani = PopuniStiloveHosta(m_cbStilovi[0], nullptr);
    // One list of a class fills every combo of that class.
    const struct
    {
        EKlasaStilaKotiranja klasa;
        int kombo[2];
    } klase[] = {{EKlasaStilaKotiranja::SerijaUPoprecnomPreseku, {1, 3}},
                 {EKlasaStilaKotiranja::Sipka, {2, 5}},
                 {EKlasaStilaKotiranja::SerijaUPoduznomPreseku, {4, -1}}};
    // The first class fills combos 1 and 3, the transverse series of both sections. The last one
    // has a single combo, 4, and its -1 marks the unused place that the inner test skips.
    for (const auto& k : klase)
    {
        std::vector<CString> imena;
        const int podrazumevani = StiloviKlase((int)k.klasa, imena);
        for (int i : k.kombo)
            if (i >= 0)
            {
                PopuniKombo(m_cbStilovi[i], imena);
                m_stilovi[i].podrazumevani = podrazumevani;
            }
    }
}

// Each level depends on the one above: reinforcement, section, dimensions, styles. With the
// reinforcement and the cross section on but its dimensions off, kKotePoprecnog is enabled and its
// two style combos are not. The flags themselves are only read, so a hidden choice is kept.
void CDlgTemeljnaTrakaPrikaz::OmoguciPreseke(bool preseci)
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const bool armatura = w.m_bPrikaziArmaturu;
    const bool poprecni = armatura && w.m_bPrikaziPoprecniPresek;
    const bool poduzni = armatura && w.m_bPrikaziPoduzniPresek;
    OmoguciKontrolu(kKoteOplate, w.m_bPrikaziOplatu);
    OmoguciKontrolu(kStilOplate, w.m_bPrikaziOplatu && w.m_bKoteOplate);
    // With preseci false the two section boxes keep their present state; the controls below them
    // are still updated.
    if (preseci)
    {
        OmoguciKontrolu(kPoprecni, armatura);
        OmoguciKontrolu(kPoduzni, armatura);
    }
    OmoguciKontrolu(kKotePoprecnog, poprecni);
    for (int id : {(int)kStilSerijePP, (int)kStilSipkePP})
        OmoguciKontrolu(id, poprecni && w.m_bKotePoprecnogPreseka);
    OmoguciKontrolu(kKotePoduznog, poduzni);
    for (int id : {(int)kStilPoprecnePodP, (int)kStilPoduznePodP, (int)kStilSipkePodP})
        OmoguciKontrolu(id, poduzni && w.m_bKotePoduznogPreseka);
}

void CDlgTemeljnaTrakaPrikaz::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    m_pWizard->UskladiSaPropisom();
    // Passes on the same mark assignment that the reinforcement page makes when it is left
    // forward, as a set changed here may bring other bars. It goes in as a callback, so PosleSkupa
    // decides when it runs.
    PosleSkupa([this] { return DodeliPozicijeTrake(*m_pWizard); });
}
