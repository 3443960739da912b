/*
 * Runs the settings page for the cutting-plan schedule of bars. Its three switches are fields of
 * the report settings, whereas the description template belongs to a single column and exists just
 * for columns whose content has a description. KolonaSaOpisom makes that test for both directions:
 * OnColumnShown uses it to fill or disable the edit, and OnEditNKillFocus uses it to find where to
 * store the text. Changes are reported through MyAttributeChanged.
 */
#include "report/ui/DlgFhSpecPlanaSecenja.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

namespace
{
ui::DialogItem StavkaSpecPlana(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r};
}
} // namespace

// The edit is given the id of the button placed beside it in the template.
CDlgFhSpecPlanaSecenja::CDlgFhSpecPlanaSecenja()
    : CDlgFhBaseIzvestaj(eSpecPlanaSecenja), m_edOpis(this, kOpisDugme)
{
}

void CDlgFhSpecPlanaSecenja::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(32787);
    const DWORD prekidac = WS_TABSTOP | BS_AUTOCHECKBOX;
    t.items.push_back(
        StavkaSpecPlana(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, prekidac, {250, 5, 160, 10}));
    t.items.push_back(StavkaSpecPlana(L"Button", ZA_PREVOD(L"Razdvojeno praznim redom"), kRazdvojeno,
                                      prekidac, {250, 19, 160, 10}));
    t.items.push_back(StavkaSpecPlana(L"Button", ZA_PREVOD(L"Nova strana za svaku oplatu"), kNovaStrana,
                                      prekidac, {250, 33, 160, 10}));
    t.items.push_back(StavkaSpecPlana(L"Static", ZA_PREVOD(L"Opis"), kOpisOznaka, 0, {250, 60, 60, 9}));
    t.items.push_back(
        StavkaSpecPlana(L"Edit", L"", kOpis, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {250, 71, 142, 12}));
    t.items.push_back(
        StavkaSpecPlana(L"Button", L"$$...", kOpisDugme, WS_TABSTOP | BS_PUSHBUTTON, {394, 70, 16, 14}));
    RegistrujSablon(module, t);
}

void CDlgFhSpecPlanaSecenja::DoDataExchange(CDataExchange* dx)
{
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kOpis, m_edOpis);
}

int CDlgFhSpecPlanaSecenja::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    PrikaziPrekidace();
    return 1;
}

// The mark is 1 when the schedule goes into the report and -1 when it does not.
int CDlgFhSpecPlanaSecenja::GetSelectedMark(int& mark) const
{
    mark = gpFormatHartijeDlg->m_ReportSettings.m_bUlaziSpecPlanaSecenja ? 1 : -1;
    return 1;
}

void CDlgFhSpecPlanaSecenja::PrikaziPrekidace()
{
    const CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    CheckDlgButton(kUlazi, s.m_bUlaziSpecPlanaSecenja ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRazdvojeno, s.m_bSpecPlanaSecenjaRazdvojeno ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kNovaStrana, s.m_bNovaStranaSpecPlanaSecenja ? BST_CHECKED : BST_UNCHECKED);
}

// Gives null for -1, for an index past the end and for a column without a description, so callers
// need one test. A column in range must have its m_pSadrzaj set, since it is followed without a
// check.
CFormatKolone* CDlgFhSpecPlanaSecenja::KolonaSaOpisom(int index) const
{
    CFormatTabele& format = Format();
    if (index < 0 || index >= format.m_Kolone.GetSize()) return nullptr;
    CFormatKolone& k = format.m_Kolone[index];
    return k.m_pSadrzaj->ImaPoljeSaOpisom() ? &k : nullptr;
}

void CDlgFhSpecPlanaSecenja::OnColumnShown(int index)
{
    const CFormatKolone* k = KolonaSaOpisom(index);
    // Without a described column the edit is emptied as well as disabled, so the text of the
    // column shown before does not linger.
    m_edOpis.SetValue(k ? k->m_strSablonOpisa : CString(), true);
    m_edOpis.EnableWindow(k != nullptr);
    GetDlgItem(kOpisOznaka)->EnableWindow(k != nullptr);
    PrikaziPrekidace();
}

BOOL CDlgFhSpecPlanaSecenja::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED) return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
    CReportSettings& s = gpFormatHartijeDlg->m_ReportSettings;
    // Each case picks the address of one setting and the store after the switch is shared. An
    // unknown id returns from the default case, so the pointer is set whenever it is written
    // through.
    int* zastavica = nullptr;
    switch (id)
    {
    case kUlazi:
        zastavica = &s.m_bUlaziSpecPlanaSecenja;
        break;
    case kRazdvojeno:
        zastavica = &s.m_bSpecPlanaSecenjaRazdvojeno;
        break;
    case kNovaStrana:
        zastavica = &s.m_bNovaStranaSpecPlanaSecenja;
        break;
    default:
        return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
    }
    *zastavica = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    MyAttributeChanged();
    return TRUE;
}

void CDlgFhSpecPlanaSecenja::OnEditNKillFocus(int id)
{
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    if (id != kOpis) return;
    CFormatKolone* k = KolonaSaOpisom(m_FormatKolone.GetSelectedColumn());
    // With no selection the index is -1, which KolonaSaOpisom turns into null. Equal text returns
    // as well, so passing through the edit reports nothing.
    if (!k || m_edOpis.GetValue() == k->m_strSablonOpisa) return;
    k->m_strSablonOpisa = m_edOpis.GetValue();
    // The description is not part of the sample.
    MyAttributeChanged();
}
