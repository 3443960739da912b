/*
 * Runs the settings page for the SNIP bar recapitulation, where a column can have diameter
 * sub-columns and a total sub-column with their own titles and alignment. OnColumnShown decides
 * which of these parts the shown column has, points the alignment pickers at its fields and fills
 * or disables the edits. OnEditNKillFocus writes titles and the total's width back into the
 * selected column. The inclusion switch is apart from the columns: it sits in the report settings
 * and is stored by OnCommand.
 */
#include "report/ui/DlgFhRekapitulacijaSipkeSNIP.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

#include <cmath>

namespace
{
const int kDuzina = 0;
const int kCentimetar = 1;
} // namespace

// Each alignment picker takes the ids of its three buttons. They must match the numbers given to
// the buttons in RegistrujResurse, 2048 to 2050 and 2051 to 2053.
CDlgFhRekapitulacijaSipkeSNIP::CDlgFhRekapitulacijaSipkeSNIP()
    : CDlgFhBaseIzvestaj(eRekapitulacijaSipkeSNIP), m_edNaslovPodkolona(this), m_edNaslovZbira(this),
      m_RavnanjePodkolona(2048, 2049, 2050, this), m_RavnanjeZbira(2051, 2052, 2053, this),
      m_edSirinaZbira(this, 0, kSpinSirine)
{
}

void CDlgFhRekapitulacijaSipkeSNIP::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(25008);
    auto stavka = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back(ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r});
    };
    const DWORD polje = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    // BS_PUSHLIKE makes the check boxes look like push buttons that stay down while checked.
    const DWORD ravnanje = WS_TABSTOP | BS_AUTOCHECKBOX | BS_PUSHLIKE;
    // The page's options take the area above the sample, moved down for them.
    SpustiPregled(t, 128);
    stavka(L"Button", ZA_PREVOD(L"Ulazi u izvestaj"), kUlazi, WS_TABSTOP | BS_AUTOCHECKBOX,
           {250, 5, 160, 10});
    stavka(L"Edit", L"", kNaslovPodkolona, polje, {186, 30, 160, 12});
    stavka(L"Button", L"", 2048, ravnanje, {350, 29, 16, 14});
    stavka(L"Button", L"", 2049, ravnanje, {367, 29, 16, 14});
    stavka(L"Button", L"", 2050, ravnanje, {384, 29, 16, 14});
    stavka(L"Edit", L"", kNaslovZbira, polje, {186, 62, 160, 12});
    stavka(L"Button", L"", 2051, ravnanje, {350, 61, 16, 14});
    stavka(L"Button", L"", 2052, ravnanje, {367, 61, 16, 14});
    stavka(L"Button", L"", 2053, ravnanje, {384, 61, 16, 14});
    stavka(L"Static", ZA_PREVOD(L"Sirina kolone \"Ukupno\""), -1, 0, {180, 94, 125, 9});
    stavka(L"Edit", L"", kSirinaZbira, polje, {307, 92, 45, 12});
    stavka(L"msctls_updown32", L"", kSpinSirine, UDS_ALIGNRIGHT | UDS_ARROWKEYS, {352, 92, 10, 12});
    stavka(L"Static", L"$$cm", -1, 0, {365, 94, 20, 9});
    // The totals options of the other recapitulations, never shown here: the table keeps them.
    for (int id : {25021, 25022, 25023, 25024, 25026, 25027, 25019})
        t.items.push_back(ui::DialogItem{id == 25023   ? L"Edit"
                                         : id == 25024 ? L"Static"
                                                       : L"Button",
                                         id == 25019 ? ZA_PREVOD(L"Nepoznata") : L"", id, WS_CHILD, 0,
                                         RECT{0, 0, 10, 10}});
    // The group boxes last, under the controls they frame.
    stavka(L"Button", ZA_PREVOD(L"Naziv kolone precnika"), -1, BS_GROUPBOX, {180, 19, 230, 28});
    stavka(L"Button", ZA_PREVOD(L"Naziv kolone \"Ukupno\""), -1, BS_GROUPBOX, {180, 51, 230, 28});
    // The base's column title edits moved down into their group.
    for (ui::DialogItem& stavka : t.items)
        if (stavka.id == 25001 || stavka.id == 25012 || stavka.id == 25009 || stavka.id == 25013)
            stavka.rect.top += stavka.id == 25001 || stavka.id == 25012 ? 4 : 1;
    // This caption is a starting value; OnColumnShown replaces it according to the column.
    stavka(L"Button", ZA_PREVOD(L"Naziv kolone"), kGrupaNaziva, BS_GROUPBOX, {2, 174, 176, 38});
    RegistrujSablon(module, t);
}

void CDlgFhRekapitulacijaSipkeSNIP::DoDataExchange(CDataExchange* dx)
{
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kUlazi, m_chkUlazi);
    DDX_Control(dx, kNaslovPodkolona, m_edNaslovPodkolona);
    DDX_Control(dx, kNaslovZbira, m_edNaslovZbira);
    // The pickers attach their own buttons, so no button id appears in this method.
    m_RavnanjePodkolona.DoDataExchange(dx);
    m_RavnanjeZbira.DoDataExchange(dx);
    DDX_Control(dx, kSirinaZbira, m_edSirinaZbira);
}

int CDlgFhRekapitulacijaSipkeSNIP::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    // The pickers have their own initialisation, run after the base has set up the page.
    m_RavnanjePodkolona.OnInitDialog();
    m_RavnanjeZbira.OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_chkUlazi.SetCheck(gpFormatHartijeDlg->m_ReportSettings.m_bUlaziRekapSipkeSNIP ? BST_CHECKED
                                                                                    : BST_UNCHECKED);
    m_edSirinaZbira.SetComplexUnit(CComplexUnit(CMeasurementUnit(kCentimetar, kDuzina)));
    m_edSirinaZbira.SetRange(0.001, 1);
    m_edSirinaZbira.SetSpinStep(0.1);
    return 1;
}

// Gives 1 for a table included in the report and -1 for one left out, straight from the setting.
int CDlgFhRekapitulacijaSipkeSNIP::GetSelectedMark(int& mark) const
{
    mark = gpFormatHartijeDlg->m_ReportSettings.m_bUlaziRekapSipkeSNIP ? 1 : -1;
    return 1;
}

void CDlgFhRekapitulacijaSipkeSNIP::BindControlsToSources(bool show, CPage* page)
{
    // The base binds first; the pickers are then redrawn to match whatever it has bound.
    CDlgFhBaseIzvestaj::BindControlsToSources(show, page);
    m_RavnanjePodkolona.Refresh();
    m_RavnanjeZbira.Refresh();
}

// Column 0 has neither part, column 1 has both the diameter sub-columns and the total, and columns
// from 2 on have just the total. An index of -1 or past the end leaves kolona null, so both parts
// are null too and every column control is emptied and disabled.
void CDlgFhRekapitulacijaSipkeSNIP::OnColumnShown(int i)
{
    m_chkUlazi.SetCheck(gpFormatHartijeDlg->m_ReportSettings.m_bUlaziRekapSipkeSNIP ? BST_CHECKED
                                                                                    : BST_UNCHECKED);
    CFormatTabele& format = Format();
    CFormatKolone* kolona = i >= 0 && i < format.m_Kolone.GetSize() ? &format.m_Kolone[i] : nullptr;
    // Only the second column is divided by diameter; every column but the first has a total.
    CFormatKolone* podele = i == 1 ? kolona : nullptr;
    CFormatKolone* zbir = i != 0 ? kolona : nullptr;
    // The pickers receive pointers straight into an element of m_Kolone, or null when the column
    // lacks the part. Such a pointer holds only while the array keeps its elements in place, so it
    // has to be set again after columns are added or removed.
    m_RavnanjePodkolona.SetRavnanjeSource(podele ? &podele->m_nRavnanjePodkolona : nullptr);
    m_RavnanjeZbira.SetRavnanjeSource(zbir ? &zbir->m_nRavnanjeZbira : nullptr);
    m_RavnanjePodkolona.Refresh();
    m_RavnanjeZbira.Refresh();
    m_edNaslovPodkolona.SafeSetWindowText(podele ? podele->m_strNaslovPodkolona : CString());
    m_edNaslovPodkolona.EnableWindow(podele != nullptr);
    m_edNaslovZbira.SafeSetWindowText(zbir ? zbir->m_strNaslovZbira : CString());
    m_edNaslovZbira.EnableWindow(zbir != nullptr);
    // The total's width is kept in m_dSirinaPodkolone; no separate width for the diameter
    // sub-columns is edited here.
    if (zbir)
        m_edSirinaZbira.SetValue(zbir->m_dSirinaPodkolone, true);
    else
        m_edSirinaZbira.SetEmpty(true);
    m_edSirinaZbira.EnableWindow(zbir != nullptr);
    // The second column also has titles for its sub-columns, so its own title is labelled as that
    // of the whole column.
    SetDlgItemText(kGrupaNaziva,
                   gPyLang.Do(i == 1 ? ZA_PREVOD(L"Naziv cele kolone") : ZA_PREVOD(L"Naziv kolone")));
}

void CDlgFhRekapitulacijaSipkeSNIP::OnEditNKillFocus(int id)
{
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    // The base has already dealt with its own edits; just the three edits added by this page go
    // further.
    if (id != kNaslovPodkolona && id != kNaslovZbira && id != kSirinaZbira) return;
    const int i = m_FormatKolone.GetSelectedColumn();
    if (i == -1) return;
    CFormatKolone& kolona = Format().m_Kolone[i];
    // An empty width edit leaves the stored width as it is, and a difference under 1e-12 counts as
    // none. A width of 0.02 retyped as 0.02 is therefore not reported, while 0.025 is.
    if (id == kSirinaZbira)
    {
        // The focus passing through the edit is no change.
        if (m_edSirinaZbira.IsEmpty() ||
            std::fabs(m_edSirinaZbira.GetValue() - kolona.m_dSirinaPodkolone) < 1e-12)
            return;
        kolona.m_dSirinaPodkolone = m_edSirinaZbira.GetValue();
    }
    else
    {
        CString tekst;
        (id == kNaslovPodkolona ? m_edNaslovPodkolona : m_edNaslovZbira).GetWindowText(tekst);
        // The id selects both the edit read above and the field written here. The two choices must
        // stay in step, or one title would land in the other's field.
        CString& naslov = id == kNaslovPodkolona ? kolona.m_strNaslovPodkolona : kolona.m_strNaslovZbira;
        if (tekst == naslov) return;
        naslov = tekst;
    }
    MyAttributeChanged();
    // Titles and the width are followed by a redraw of the sample, which the inclusion switch in
    // OnCommand does not ask for.
    m_Pregled.Refresh();
}

BOOL CDlgFhRekapitulacijaSipkeSNIP::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kUlazi)
    {
        // The setting is written at once and does not depend on a selected column.
        gpFormatHartijeDlg->m_ReportSettings.m_bUlaziRekapSipkeSNIP =
            m_chkUlazi.GetCheck() == BST_CHECKED ? 1 : 0;
        MyAttributeChanged();
        return TRUE;
    }
    return CDlgFhBaseIzvestaj::OnCommand(wParam, lParam);
}
