/*
 * Runs the settings page for the mesh recapitulation table; one class serves both the plain table
 * and the one by formworks. The switches are read from and written straight to the report settings
 * held by gpFormatHartijeDlg, while the sum text belongs to the table's own format. Column events
 * of the base page lead to OnColumnShown, which refills the controls. Clicks and loss of focus go
 * the other way: they store the new value and then report it through MyAttributeChanged.
 */
#include "report/ui/DlgFhRekapitulacijaMreze.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

namespace
{
ui::DialogItem StavkaRekapMreze(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r};
}
} // namespace

// Kind 0 gives the plain table; any other value, not just 1, gives the table by formworks.
CDlgFhRekapitulacijaMreze::CDlgFhRekapitulacijaMreze(int kind)
    : CDlgFhBaseIzvestaj(kind == 0 ? eRekapitulacijaMreze : eRekapitulacijaMrezePoOpl),
      m_bPoOplatama(kind != 0), m_edTekstZbira(this)
{
}

void CDlgFhRekapitulacijaMreze::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(6009);
    const DWORD prekidac = WS_TABSTOP | BS_AUTOCHECKBOX;
    t.items.push_back(
        StavkaRekapMreze(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, prekidac, {250, 5, 160, 10}));
    t.items.push_back(StavkaRekapMreze(L"Button", ZA_PREVOD(L"Nova strana za svaku oplatu"), kNovaStrana,
                                       prekidac, {256, 32, 150, 10}));
    t.items.push_back(StavkaRekapMreze(L"Button", ZA_PREVOD(L"Razdvojeno praznim redom"), kRazdvojeno,
                                       prekidac, {256, 45, 150, 10}));
    t.items.push_back(StavkaRekapMreze(L"Static", ZA_PREVOD(L"Tekst zbira"), -1, 0, {250, 74, 50, 9}));
    t.items.push_back(StavkaRekapMreze(L"Edit", L"", kTekstZbira, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                                       {250, 85, 160, 12}));
    // The group box last, under the controls it frames.
    t.items.push_back(
        StavkaRekapMreze(L"Button", ZA_PREVOD(L"Oplate"), kGrupaOplata, BS_GROUPBOX, {250, 20, 160, 40}));
    RegistrujSablon(module, t);
}

void CDlgFhRekapitulacijaMreze::DoDataExchange(CDataExchange* dx)
{
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kTekstZbira, m_edTekstZbira);
}

// Returns a reference so that one choice of setting serves both reading and assignment. The method
// can be const because the setting lives outside the page.
int& CDlgFhRekapitulacijaMreze::Ulazi() const
{
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    return m_bPoOplatama ? s.m_bUlaziRekapMrezePoOpl : s.m_bUlaziRekapMreze;
}

int CDlgFhRekapitulacijaMreze::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    // Both kinds share one template, so the formwork switches exist on the plain page too and are
    // hidden here.
    for (int id : {kNovaStrana, kGrupaOplata, kRazdvojeno})
        GetDlgItem(id)->ShowWindow(m_bPoOplatama ? SW_SHOW : SW_HIDE);
    PrikaziPrekidace();
    return 1;
}

// The mark is 1 for a table that goes into the report and -1 for one that does not. It comes from
// the setting and not from the check box, so no window is needed.
int CDlgFhRekapitulacijaMreze::GetSelectedMark(int& mark) const
{
    mark = Ulazi() ? 1 : -1;
    return 1;
}

void CDlgFhRekapitulacijaMreze::BindControlsToSources(bool show, CPage* page)
{
    CDlgFhBaseIzvestaj::BindControlsToSources(show, page);
    // A format without columns shows no column to the editor's handler.
    if (show && m_FormatKolone.GetSelectedColumn() == -1) OnColumnShown(-1);
}

void CDlgFhRekapitulacijaMreze::PrikaziPrekidace()
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    CheckDlgButton(kUlazi, Ulazi() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kNovaStrana, s.m_bNovaStranaRekapMrezePoOpl ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRazdvojeno, s.DajRekapMrezePoOplRazdvojeno() ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgFhRekapitulacijaMreze::OnColumnSelected(int index)
{
    // The last column went.
    if (index == -1) OnColumnShown(-1);
}

void CDlgFhRekapitulacijaMreze::OnColumnShown(int index)
{
    ShowSumText(index);
    PrikaziPrekidace();
}

void CDlgFhRekapitulacijaMreze::ShowSumText(int index)
{
    // The text is the same for every column; the index decides just whether it can be edited. With
    // three columns, 0 to 2 enable the edit, while -1 or 3 empties and disables it.
    const bool ima = index >= 0 && index < Format().m_Kolone.GetSize();
    m_edTekstZbira.SafeSetWindowText(ima ? Format().m_Rekapitulacija.m_strTekstZbira : CString());
    m_edTekstZbira.EnableWindow(ima);
}

BOOL CDlgFhRekapitulacijaMreze::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    // An automatic check box has already flipped when BN_CLICKED arrives, so this is the new
    // state.
    const int stanje = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    switch (id)
    {
    case kUlazi:
        Ulazi() = stanje;
        break;
    case kNovaStrana:
        s.m_bNovaStranaRekapMrezePoOpl = stanje;
        break;
    case kRazdvojeno:
        if (m_bPoOplatama) s.PostaviRekapMrezePoOplRazdvojeno(stanje);
        break;
    default:
        return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
    }
    MyAttributeChanged();
    return TRUE;
}

void CDlgFhRekapitulacijaMreze::OnEditNKillFocus(int id)
{
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    // Without a selected column ShowSumText has emptied the edit, and storing that would wipe the
    // table's sum text.
    if (id != kTekstZbira || m_FormatKolone.GetSelectedColumn() == -1) return;
    CString tekst;
    m_edTekstZbira.GetWindowText(tekst);
    CString& zbir = Format().m_Rekapitulacija.m_strTekstZbira;
    // Leaving the edit with its text untouched must not count as a change.
    if (tekst == zbir) return;
    zbir = tekst;
    MyAttributeChanged();
}
