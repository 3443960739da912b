#include "report/ui/ReportView.h"
#include "report/ui/ReportFrm.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReportView, CWnd)

void CReportView::GetShownPageRange(int& first, int& last) const
{
    first = m_nFirstPage;
    last = std::max(first, std::min(m_nPageCount, m_nFirstPage + m_nPagesPerScreen) - 1);
}

bool CReportView::FindPage(int page, int& tableType) const
{
    tableType = 0;
    return page >= 0 && page < m_nPageCount;
}

void CReportView::SetPagesPerScreen(int pages)
{
    m_nPagesPerScreen = std::max(1, pages);
    if (CReportFrm* okvir = GetReportFrame()) UpdateReportStatus(okvir);
    Invalidate();
}

void CReportView::PageUp()
{
    m_nFirstPage = std::max(0, m_nFirstPage - m_nPagesPerScreen);
    if (CReportFrm* okvir = GetReportFrame()) UpdateReportStatus(okvir);
}

void CReportView::PageDown()
{
    if (CanPageDown()) m_nFirstPage += m_nPagesPerScreen;
    if (CReportFrm* okvir = GetReportFrame()) UpdateReportStatus(okvir);
}
