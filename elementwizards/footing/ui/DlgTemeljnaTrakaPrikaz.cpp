#include "elementwizards/footing/ui/DlgTemeljnaTrakaPrikaz.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "coresvc/ZaPrevod.h"
#include "settings/KlasaStilaKotiranja.h"

#include <vector>

namespace
{
using D = CDlgTemeljnaTrakaPrikaz;

// The check boxes and the flags they show.
struct SPrekidac
{
    int id;
    bool CWizardTemeljnaTraka::*polje;
};
constexpr SPrekidac kPrekidaci[] = {
    {D::kPrikazi, &CWizardTemeljnaTraka::m_bPrikaziOplatu},
    {D::kKoteOplate, &CWizardTemeljnaTraka::m_bKoteOplate},
    {D::kArmatura, &CWizardTemeljnaTraka::m_bPrikaziArmaturu},
    {D::kPoprecni, &CWizardTemeljnaTraka::m_bPrikaziPoprecniPresek},
    {D::kKotePoprecnog, &CWizardTemeljnaTraka::m_bKotePoprecnogPreseka},
    {D::kPoduzni, &CWizardTemeljnaTraka::m_bPrikaziPoduzniPresek},
    {D::kKotePoduznog, &CWizardTemeljnaTraka::m_bKotePoduznogPreseka},
};
} // namespace

CDlgTemeljnaTrakaPrikaz::CDlgTemeljnaTrakaPrikaz(CConfigSetTemeljnaTraka* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (4/4)", true, true, false), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this),
      m_stilovi{{kStilOplate, &CWizardTemeljnaTraka::m_strStilKoteOplate},
                {kStilSerijePP, &CWizardTemeljnaTraka::m_strStilSerijePP},
                {kStilSipkePP, &CWizardTemeljnaTraka::m_strStilSipkePP},
                {kStilPoprecnePodP, &CWizardTemeljnaTraka::m_strStilSerijePoprecnePodP},
                {kStilPoduznePodP, &CWizardTemeljnaTraka::m_strStilSerijePoduznePodP},
                {kStilSipkePodP, &CWizardTemeljnaTraka::m_strStilSipkePodP}}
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

void CDlgTemeljnaTrakaPrikaz::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_preview);
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, m_stilovi[i].id, m_cbStilovi[i]);
}

void CDlgTemeljnaTrakaPrikaz::PopuniStilove()
{
    m_stilovi[0].podrazumevani = PopuniStiloveHosta(m_cbStilovi[0], nullptr);
    // One list of a class fills every combo of that class.
    const struct
    {
        EKlasaStilaKotiranja klasa;
        int kombo[2];
    } klase[] = {{EKlasaStilaKotiranja::SerijaUPoprecnomPreseku, {1, 3}},
                 {EKlasaStilaKotiranja::Sipka, {2, 5}},
                 {EKlasaStilaKotiranja::SerijaUPoduznomPreseku, {4, -1}}};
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

BOOL CDlgTemeljnaTrakaPrikaz::OnInitDialog()
{
    PocniStranicu();
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    m_pWizard->UskladiSaPropisom();
    PopuniStilove();
    Prikazi();
    m_preview.m_nNacinPrikaza = 3;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaTrakaPrikaz::Prikazi()
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    for (const SPrekidac& p : kPrekidaci)
        CheckDlgButton(p.id, w.*p.polje ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < 6; ++i)
        IzaberiStil(m_cbStilovi[i], m_stilovi[i].podrazumevani, w.*m_stilovi[i].polje);
    Omoguci();
}

void CDlgTemeljnaTrakaPrikaz::Omoguci(bool preseci)
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    const auto omoguci = [&](int id, bool da)
    {
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(da);
    };
    const bool armatura = w.m_bPrikaziArmaturu;
    const bool poprecni = armatura && w.m_bPrikaziPoprecniPresek;
    const bool poduzni = armatura && w.m_bPrikaziPoduzniPresek;
    omoguci(kKoteOplate, w.m_bPrikaziOplatu);
    omoguci(kStilOplate, w.m_bPrikaziOplatu && w.m_bKoteOplate);
    if (preseci)
    {
        omoguci(kPoprecni, armatura);
        omoguci(kPoduzni, armatura);
    }
    omoguci(kKotePoprecnog, poprecni);
    for (int id : {(int)kStilSerijePP, (int)kStilSipkePP})
        omoguci(id, poprecni && w.m_bKotePoprecnogPreseka);
    omoguci(kKotePoduznog, poduzni);
    for (int id : {(int)kStilPoprecnePodP, (int)kStilPoduznePodP, (int)kStilSipkePodP})
        omoguci(id, poduzni && w.m_bKotePoduznogPreseka);
}

BOOL CDlgTemeljnaTrakaPrikaz::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardTemeljnaTraka& w = *m_pWizard;
    if (kod == CBN_SELCHANGE)
        for (int i = 0; i < 6; ++i)
            if (m_stilovi[i].id == id)
            {
                CComboBox& kombo = m_cbStilovi[i];
                if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), w.*m_stilovi[i].polje);
                if (id != kStilOplate) m_preview.RequestRedraw();
                return TRUE;
            }
    if (kod == BN_CLICKED)
        for (const SPrekidac& p : kPrekidaci)
            if (p.id == id)
            {
                w.*p.polje = IsDlgButtonChecked(id) == BST_CHECKED;
                // "Armatura" leaves the sections' own boxes as they are.
                Omoguci(id != kArmatura);
                m_preview.RequestRedraw();
                return TRUE;
            }
    return CStranicaTemelja::OnCommand(wParam, lParam);
}

void CDlgTemeljnaTrakaPrikaz::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    m_pWizard->UskladiSaPropisom();
    CWnd* kraj = GetDlgItem(kKraj);
    if (kraj) kraj->EnableWindow(TRUE);
    if (kraj && !DodeliPozicijeTrake(*m_pWizard)) kraj->EnableWindow(FALSE);
    m_pWizard->IzracunajSerije(false);
    Prikazi();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}

bool CDlgTemeljnaTrakaPrikaz::MozeNapred()
{
    m_preview.UpdateWindow();
    return true;
}
