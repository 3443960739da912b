#include "report/ui/DlgFhPlanSecenjaMreze.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

CDlgFhPlanSecenjaMreze::CDlgFhPlanSecenjaMreze()
    : CPageDialog(IDD, nullptr), m_edNaslov(this), m_Ravnanje(kLevo, kCentar, kDesno, this),
      m_Kolone(kBrojKolona, kJedinica, kDecimale, this)
{
}

void CDlgFhPlanSecenjaMreze::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    auto stavka = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back(ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r});
    };
    const DWORD tab = WS_TABSTOP;
    const DWORD polje = tab | WS_BORDER | ES_AUTOHSCROLL;
    const DWORD ravnanje = tab | BS_AUTOCHECKBOX | BS_PUSHLIKE;
    const DWORD prekidac = tab | BS_AUTOCHECKBOX;
    stavka(L"Static", ZA_PREVOD(L"Naslov"), -1, 0, {5, 7, 30, 9});
    stavka(L"Edit", L"", kNaslov, polje, {38, 5, 150, 12});
    stavka(L"Button", L"", kLevo, ravnanje, {192, 4, 16, 14});
    stavka(L"Button", L"", kCentar, ravnanje, {209, 4, 16, 14});
    stavka(L"Button", L"", kDesno, ravnanje, {226, 4, 16, 14});
    stavka(L"Static", ZA_PREVOD(L"Broj kolona"), -1, 0, {15, 36, 60, 9});
    stavka(L"Edit", L"", kBrojKolona, polje, {80, 34, 40, 12});
    stavka(L"Static", ZA_PREVOD(L"Jedinica"), -1, 0, {15, 52, 60, 9});
    stavka(L"ComboBox", L"", kJedinica, tab | CBS_DROPDOWNLIST | WS_VSCROLL, {80, 50, 40, 12});
    stavka(L"Static", ZA_PREVOD(L"Decimale"), -1, 0, {15, 68, 60, 9});
    stavka(L"Edit", L"", kDecimale, polje, {80, 66, 40, 12});
    stavka(L"Button", L"$$L x B", kLxB, tab | WS_GROUP | BS_RADIOBUTTON, {15, 98, 60, 10});
    stavka(L"Button", L"$$B x L", kBxL, BS_RADIOBUTTON, {80, 98, 60, 10});
    stavka(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, prekidac | WS_GROUP, {250, 20, 160, 10});
    stavka(L"Button", ZA_PREVOD(L"Nova strana za svaku oplatu"), kNovaStrana, prekidac, {250, 34, 160, 10});
    stavka(L"Button", ZA_PREVOD(L"Razdvojeno praznim redom"), kRazdvojeno, prekidac, {250, 48, 160, 10});
    stavka(L"Edit", L"", kPregled, WS_BORDER, {5, 125, 405, 135});
    // The group boxes last, under the controls they frame.
    stavka(L"Button", ZA_PREVOD(L"Kolone"), -1, BS_GROUPBOX, {5, 22, 170, 62});
    stavka(L"Button", ZA_PREVOD(L"Naslov trake"), -1, BS_GROUPBOX, {5, 87, 170, 25});
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
}

void CDlgFhPlanSecenjaMreze::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, kNaslov, m_edNaslov);
    m_Ravnanje.DoDataExchange(dx);
    m_Kolone.DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_Pregled);
}

CFormatTabele& CDlgFhPlanSecenjaMreze::Format() const
{
    S4_ASSERT(gpFormatHartijeDlg);
    return gpFormatHartijeDlg->m_ReportSettings.FormatTabele(ePlanSecenjaMreze);
}

int CDlgFhPlanSecenjaMreze::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_Ravnanje.OnInitDialog();
    m_Kolone.OnInitDialog();
    CFormatTabele& format = Format();
    m_edNaslov.SafeSetWindowText(format.m_strNaslov);
    m_Ravnanje.SetRavnanjeSource(&format.m_nRavnanjeNaslova);
    m_Kolone.SetFormatSource(&format);
    PrikaziRedosled();
    m_Pregled.SetTable(&gpFormatHartijeDlg->m_ReportSettings, ePlanSecenjaMreze);
    m_Pregled.Rebuild(true);
    PrikaziPrekidace();
    return 1;
}

int CDlgFhPlanSecenjaMreze::GetSelectedMark(int& mark) const
{
    mark = gpFormatHartijeDlg && gpFormatHartijeDlg->m_ReportSettings.m_bUlaziPlanSecenjaMreze ? 1 : -1;
    return 1;
}

void CDlgFhPlanSecenjaMreze::BindControlsToSources(bool show, CPage*)
{
    if (!show) return;
    PrikaziRedosled();
    m_edNaslov.SafeSetWindowText(Format().m_strNaslov);
    m_Ravnanje.Refresh();
    m_Kolone.Refresh();
    PrikaziPrekidace();
    m_Pregled.Refresh();
}

void CDlgFhPlanSecenjaMreze::PrikaziRedosled()
{
    const CFormatTabele& format = Format();
    const bool lxb = format.m_Kolone.GetSize() > 0 && format.m_Kolone[0].m_bLxB == 1;
    const bool bxl = format.m_Kolone.GetSize() == 0 || format.m_Kolone[0].m_bLxB == 0;
    CheckDlgButton(kLxB, lxb ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kBxL, bxl ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgFhPlanSecenjaMreze::PrikaziPrekidace()
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    CheckDlgButton(kUlazi, s.m_bUlaziPlanSecenjaMreze ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kNovaStrana, s.m_bNovaStranaPlanSecenjaMreze ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRazdvojeno, s.DajPlanSecenjaMrezeRazdvojeno() ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgFhPlanSecenjaMreze::PostaviRedosled(int lxb)
{
    OCArray<CFormatKolone>& kolone = Format().m_Kolone;
    for (int i = 0; i < kolone.GetSize(); ++i)
        kolone[i].m_bLxB = lxb;
    PrikaziRedosled();
    MyAttributeChanged();
    m_Pregled.Refresh();
}

BOOL CDlgFhPlanSecenjaMreze::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CPageDialog::OnCommand(wParam, lParam);
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    const int stanje = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    switch (id)
    {
    case kLxB:
        PostaviRedosled(1);
        return TRUE;
    case kBxL:
        PostaviRedosled(0);
        return TRUE;
    case kUlazi:
        s.m_bUlaziPlanSecenjaMreze = stanje;
        break;
    case kNovaStrana:
        s.m_bNovaStranaPlanSecenjaMreze = stanje;
        break;
    case kRazdvojeno:
        s.PostaviPlanSecenjaMrezeRazdvojeno(stanje);
        break;
    default:
        return CPageDialog::OnCommand(wParam, lParam);
    }
    MyAttributeChanged();
    return TRUE;
}

void CDlgFhPlanSecenjaMreze::OnEditNKillFocus(int id)
{
    if (id != kNaslov) return;
    CString naslov;
    m_edNaslov.GetWindowText(naslov);
    // The focus passing through the edit is no change.
    if (naslov == Format().m_strNaslov) return;
    Format().m_strNaslov = naslov;
    MyAttributeChanged();
    m_Pregled.Refresh();
}

void CDlgFhPlanSecenjaMreze::Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli*, int)
{
    MyAttributeChanged();
    m_Pregled.Refresh();
}

void CDlgFhPlanSecenjaMreze::Obavestenje_PromenjenFormatPlanaSecenja(CFormatTabele*)
{
    MyAttributeChanged();
    const int komada = m_Pregled.GetSampleStripItemCount();
    m_Pregled.SetTable(&gpFormatHartijeDlg->m_ReportSettings, ePlanSecenjaMreze);
    // Another number of pieces makes another sample: it is zoomed anew.
    if (m_Pregled.GetSampleStripItemCount() == komada)
        m_Pregled.Refresh();
    else
        m_Pregled.Rebuild(true);
}
