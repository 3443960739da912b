#include "report/ui/ReportStatusBar.h"
#include "coresvc/Translator.h"

IMPLEMENT_DYNCREATE(CReportStatusBar, CStatusBar)

namespace
{
const UINT kIndicators[] = {101, 102, 103};
constexpr int kPagesWidth = 170;
constexpr int kNoticeWidth = 120;
} // namespace

BOOL CReportStatusBar::Create(CWnd* parent)
{
    if (!CStatusBar::Create(parent, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return FALSE;
    SetIndicators(kIndicators, 3);
    SetPaneInfo(0, kIndicators[0], SBPS_STRETCH, 0);
    SetPaneText(0, L"");
    SetPaneInfo(1, kIndicators[1], SBPS_NORMAL, kPagesWidth);
    SetPaneText(1, L"");
    SetPaneInfo(2, kIndicators[2], SBPS_NORMAL, kNoticeWidth);
    SetPaneText(2, L"(c) Torvanex");
    return TRUE;
}

CString CReportStatusBar::PagesText(int count, int first, int last)
{
    CString text = gPyLang.Do(L"Strana");
    text += L": ";
    CString numbers;
    if (last == -1 || last == first)
        numbers.Format(L"%d", first);
    else
        numbers.Format(L"%d - %d", first, last);
    text += numbers;
    numbers.Format(L" / %d", count);
    return text + numbers;
}

void CReportStatusBar::SetPages(int count, int first, int last)
{
    SetPaneText(1, PagesText(count, first, last));
}
