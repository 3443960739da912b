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
// The check boxes and the flags they show.
struct SPrekidac
{
    int id;
    bool CWizardTemeljnaStopa::*polje;
};
constexpr SPrekidac kPrekidaci[] = {
    {CDlgTemeljnaStopaPrikaz::kPrikazi, &CWizardTemeljnaStopa::m_bPrikaziOplatu},
    {CDlgTemeljnaStopaPrikaz::kKoteOplate, &CWizardTemeljnaStopa::m_bKoteOplate},
    {CDlgTemeljnaStopaPrikaz::kArmatura, &CWizardTemeljnaStopa::m_bArmatura},
    {CDlgTemeljnaStopaPrikaz::kKoteOsnove, &CWizardTemeljnaStopa::m_bKoteSerijeUOsnovi},
    {CDlgTemeljnaStopaPrikaz::kReprezent, &CWizardTemeljnaStopa::m_bReprezent},
    {CDlgTemeljnaStopaPrikaz::kPunPrikaz, &CWizardTemeljnaStopa::m_bPunPrikaz},
    {CDlgTemeljnaStopaPrikaz::kHorizontalni, &CWizardTemeljnaStopa::m_bHorizontalniPresek},
    {CDlgTemeljnaStopaPrikaz::kVertikalni, &CWizardTemeljnaStopa::m_bVertikalniPresek},
    {CDlgTemeljnaStopaPrikaz::kKotePreseka, &CWizardTemeljnaStopa::m_bKoteSerijeUPreseku},
    {CDlgTemeljnaStopaPrikaz::kKoteSipke, &CWizardTemeljnaStopa::m_bKotePoduzneSipke},
};
} // namespace

CDlgTemeljnaStopaPrikaz::CDlgTemeljnaStopaPrikaz(CConfigSetTemeljnaStopa* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (4/4)", false, true, false), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this),
      m_stilovi{{kStilOplate, &CWizardTemeljnaStopa::m_strStilKoteOplate},
                {kStilOsnove, &CWizardTemeljnaStopa::m_strStilKoteSerijeUOsnovi},
                {kStilPreseka, &CWizardTemeljnaStopa::m_strStilKoteSerijeUPreseku},
                {kStilSipke, &CWizardTemeljnaStopa::m_strStilKotePoduzneSipke}}
{
}

void CDlgTemeljnaStopaPrikaz::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temelj samac - Nacin prikaza"), 560, 250, 50);
    const DWORD kombo = CBS_DROPDOWNLIST | WS_VSCROLL;
    s.DodajPotvrdu(kPrikazi, ZA_PREVOD(L"Prikazi"), 12, 16, 60, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKoteOplate, ZA_PREVOD(L"Kote"), 80, 16, 40, BS_AUTOCHECKBOX);
    s.DodajKombo(kStilOplate, 124, 14, 120, kombo);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 4, 250, 30, 26120);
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

void CDlgTemeljnaStopaPrikaz::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_preview);
    for (SStil& s : m_stilovi)
        DDX_Control(dx, s.id, Kombo(s));
}

void CDlgTemeljnaStopaPrikaz::PopuniStiloveOplate()
{
    m_stilovi[0].podrazumevani = PopuniStiloveHosta(Kombo(m_stilovi[0]), &m_idoviStilova);
}

void CDlgTemeljnaStopaPrikaz::PopuniStilove(SStil& s, int klasa)
{
    std::vector<CString> imena;
    s.podrazumevani = StiloviKlase(klasa, imena);
    PopuniKombo(Kombo(s), imena);
}

BOOL CDlgTemeljnaStopaPrikaz::OnInitDialog()
{
    PocniStranicu();
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    PopuniStiloveOplate();
    PopuniStilove(m_stilovi[1], (int)EKlasaStilaKotiranja::SerijaUOsnovi);
    PopuniStilove(m_stilovi[2], (int)EKlasaStilaKotiranja::SerijaUPoprecnomPreseku);
    PopuniStilove(m_stilovi[3], (int)EKlasaStilaKotiranja::Sipka);
    Prikazi();
    m_preview.m_nNacinPrikaza = 3;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaStopaPrikaz::Prikazi()
{
    CWizardTemeljnaStopa& w = *m_pWizard;
    for (const SPrekidac& p : kPrekidaci)
        CheckDlgButton(p.id, w.*p.polje ? BST_CHECKED : BST_UNCHECKED);
    for (SStil& s : m_stilovi)
        IzaberiStil(Kombo(s), s.podrazumevani, w.*s.polje);
    Omoguci();
}

void CDlgTemeljnaStopaPrikaz::Omoguci()
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    const auto omoguci = [&](int id, bool da)
    {
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(da);
    };
    const bool presek = w.m_bHorizontalniPresek || w.m_bVertikalniPresek;
    omoguci(kKoteOplate, w.m_bPrikaziOplatu);
    omoguci(kStilOplate, w.m_bPrikaziOplatu && w.m_bKoteOplate);
    for (int id : {(int)kKoteOsnove, (int)kReprezent, (int)kPunPrikaz})
        omoguci(id, w.m_bArmatura);
    omoguci(kStilOsnove, w.m_bArmatura && w.m_bKoteSerijeUOsnovi);
    omoguci(kKotePreseka, presek);
    omoguci(kKoteSipke, presek);
    omoguci(kStilPreseka, presek && w.m_bKoteSerijeUPreseku);
    omoguci(kStilSipke, presek && w.m_bKotePoduzneSipke);
}

BOOL CDlgTemeljnaStopaPrikaz::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardTemeljnaStopa& w = *m_pWizard;
    if (kod == CBN_SELCHANGE)
        for (SStil& s : m_stilovi)
            if (s.id == id)
            {
                CComboBox* kombo = &Kombo(s);
                CString& ime = w.*s.polje;
                if (kombo->GetCurSel() >= 0) kombo->GetLBText(kombo->GetCurSel(), ime);
                if (id != kStilOplate) m_preview.RequestRedraw();
                return TRUE;
            }
    if (kod == BN_CLICKED)
        for (const SPrekidac& p : kPrekidaci)
            if (p.id == id)
            {
                w.*p.polje = IsDlgButtonChecked(id) == BST_CHECKED;
                Omoguci();
                // "Armatura" enables the section's and the bar's styles whatever their boxes say.
                if (id == kArmatura)
                {
                    for (int stil : {(int)kKotePreseka, (int)kKoteSipke, (int)kStilPreseka, (int)kStilSipke})
                        if (CWnd* c = GetDlgItem(stil)) c->EnableWindow(w.m_bArmatura);
                }
                m_preview.RequestRedraw();
                return TRUE;
            }
    return CStranicaTemelja::OnCommand(wParam, lParam);
}

void CDlgTemeljnaStopaPrikaz::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    if (CWnd* kraj = GetDlgItem(kKraj)) kraj->EnableWindow(DodeliPozicijeStope(*m_pWizard));
    m_pWizard->IzracunajSerije(false);
    Prikazi();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}

bool CDlgTemeljnaStopaPrikaz::MozeNapred()
{
    m_preview.UpdateWindow();
    return true;
}
