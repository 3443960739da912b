/*
 * Runs the page of a specifier table, for bars or for meshes in section, from one shared template.
 * The sum text sits in the settings as a single string, m_strUkupno: the bars' page shows it again
 * at each column change and stores it when an edit loses focus. On the meshes' page the edit and
 * its frame are hidden and never written back.
 */
#include "report/ui/DlgFhTablicaSpecifikatora.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "settings/ReportSettings.h"

CDlgFhTablicaSpecifikatora::CDlgFhTablicaSpecifikatora(bool mrezeUPreseku)
    : CDlgFhBaseIzvestaj(mrezeUPreseku ? eTablicaSpecifMrezeUPopr : eTablicaSpecifikatora),
      m_bMrezeUPreseku(mrezeUPreseku), m_edTekstZbira(this)
{
}

void CDlgFhTablicaSpecifikatora::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t = SablonStrane(25009);
    // The edit spans x 256 to 404 and y 18 to 30, inside the frame's 250 to 410 and 5 to 37.
    // Moving one means moving the other.
    t.items.push_back(ui::DialogItem{L"Edit",
                                     L"",
                                     kTekstZbira,
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                                     0,
                                     {256, 18, 148, 12}});
    // The group box last, under the edit it frames.
    t.items.push_back(ui::DialogItem{L"Button",
                                     ZA_PREVOD(L"Tekst zbira"),
                                     kGrupaZbira,
                                     WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                                     0,
                                     {250, 5, 160, 32}});
    RegistrujSablon(module, t);
}

void CDlgFhTablicaSpecifikatora::DoDataExchange(CDataExchange* dx)
{
    CDlgFhBaseIzvestaj::DoDataExchange(dx);
    DDX_Control(dx, kTekstZbira, m_edTekstZbira);
}

int CDlgFhTablicaSpecifikatora::OnInitPageDialog()
{
    CDlgFhBaseIzvestaj::OnInitPageDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_edTekstZbira.SafeSetWindowText(gpFormatHartijeDlg->m_ReportSettings.m_strUkupno);
    // Both modes create the same controls, so the sum text is hidden here rather than left out of
    // the template.
    if (m_bMrezeUPreseku)
    {
        m_edTekstZbira.ShowWindow(SW_HIDE);
        GetDlgItem(kGrupaZbira)->ShowWindow(SW_HIDE);
    }
    // Specifier tables have no sample.
    m_Pregled.ShowWindow(SW_HIDE);
    return 1;
}

void CDlgFhTablicaSpecifikatora::OnColumnShown(int)
{
    // The column index is ignored because the text belongs to the whole table.
    if (!m_bMrezeUPreseku) m_edTekstZbira.SafeSetWindowText(gpFormatHartijeDlg->m_ReportSettings.m_strUkupno);
}

void CDlgFhTablicaSpecifikatora::OnEditNKillFocus(int id)
{
    CDlgFhBaseIzvestaj::OnEditNKillFocus(id);
    // The hidden edit of the meshes' page holds the text of its opening: it must not write it
    // back over a change made on the bars' page.
    if (m_bMrezeUPreseku) return;
    CString tekst;
    m_edTekstZbira.GetWindowText(tekst);
    CString& zbir = gpFormatHartijeDlg->m_ReportSettings.m_strUkupno;
    // The id is not tested, so this runs after any edit on the page loses focus; the comparison
    // keeps an unchanged text from being reported as a change.
    if (tekst == zbir) return;
    zbir = tekst;
    MyAttributeChanged();
}
