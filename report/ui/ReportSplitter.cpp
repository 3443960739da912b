#include "report/ui/ReportSplitter.h"
#include "report/ui/ReportTree.h"
#include "report/ui/ReportView.h"
#include "coresvc/RegUtility.h"

IMPLEMENT_DYNCREATE(CReportSplitter, CSplitterWnd)

namespace
{
const wchar_t kOdeljak[] = L"View Settings";
} // namespace

BOOL CReportSplitter::CreatePanes(CWnd* frame, const CRect& client, CCreateContext* context,
                                  const CRuntimeClass* treeClass)
{
    int sirina = 0;
    CRegUtility().ReadInt(kOdeljak, L"SplitterCur", sirina, client.Width() / 4, 1);
    if (!CreateStatic(frame, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    MoveWindow(&client);
    if (!CreateView(0, 0, treeClass ? treeClass : RUNTIME_CLASS(CReportTree), CSize(sirina, client.Height()),
                    context) ||
        !CreateView(0, 1, RUNTIME_CLASS(CReportView), CSize(0, 0), context))
        return FALSE;
    m_pTree = dynamic_cast<CReportTree*>(GetPane(0, 0));
    m_pView = dynamic_cast<CReportView*>(GetPane(0, 1));
    return m_pTree && m_pView;
}

void CReportSplitter::StorePosition() const
{
    int sirina = 0, najmanja = 0;
    GetColumnInfo(0, sirina, najmanja);
    CRegUtility registar;
    registar.WriteInt(kOdeljak, L"SplitterCur", sirina, 2, 1);
    registar.WriteInt(kOdeljak, L"SplitterMin", najmanja, 2, 1);
}
