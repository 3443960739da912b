/*
 * Screen and printer output meet in OnDraw: OnPaint calls it for the window, and OnPrint by
 * default for each page. One CPrintInfo carries the dialog, the page range and the current page
 * through a print job, which OnFilePrint drives from start to end.
 */
#include "ui/CView.h"
#include "gfx/PdfPrinter.h"
#include "os/MessageBox.h"
#include "ui/CPaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    // A printer ends after the dialog's last page.
    if (info && dc) info->m_bContinuePrinting = info->m_nCurPage <= info->GetToPage();
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* dc, CPrintInfo*)
{
    OnDraw(dc);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::DoPreparePrinting(CPrintInfo* info)
{
    CPrintDialog& dialog = *info->m_pPD;
    dialog.m_pd.hwndOwner = m_hWnd;
    // Keeps the range offered by the dialog from being empty or reversed: minimum 1 with maximum 0
    // becomes 1 to 1.
    if (dialog.m_pd.nMaxPage < dialog.m_pd.nMinPage) dialog.m_pd.nMaxPage = dialog.m_pd.nMinPage;
    if (dialog.DoModal() != IDOK) return FALSE;
    info->m_nCurPage = dialog.m_pd.nFromPage;
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info) || !info.m_pPD->m_pd.hDC) return;
    CDC dc;
    dc.Attach(info.m_pPD->m_pd.hDC);
    CString title;
    // The title of the frame the view stands in, also within a splitter.
    CWnd* frame = GetParent();
    // Child windows, such as splitter panes, are passed over until a window without WS_CHILD is
    // found.
    while (frame && (frame->GetStyle() & WS_CHILD))
        frame = frame->GetParent();
    if (frame) frame->GetWindowText(title);
    DOCINFOW doc{sizeof(DOCINFOW), title.GetString(), nullptr, nullptr, 0};
    // Runs before StartDocW, and OnEndPrinting follows even if that or a page fails, so what an
    // override allocates here can be released there.
    OnBeginPrinting(&dc, &info);
    bool failed = StartDocW(dc.m_hDC, &doc) == SP_ERROR;
    if (!failed)
    {
        for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= info.GetToPage(); ++info.m_nCurPage)
        {
            OnPrepareDC(&dc, &info);
            // Stopping here is no failure: the pages already printed are kept and the document
            // ends with EndDoc, not AbortDoc.
            if (!info.m_bContinuePrinting) break;
            if (StartPage(dc.m_hDC) == SP_ERROR)
            {
                failed = true;
                break;
            }
            OnPrint(&dc, &info);
            if (EndPage(dc.m_hDC) == SP_ERROR)
            {
                failed = true;
                break;
            }
        }
        if (failed)
            AbortDoc(dc.m_hDC);
        else
            failed = EndDoc(dc.m_hDC) == SP_ERROR;
    }
    OnEndPrinting(&dc, &info);
    // The print information deletes the device context.
    dc.Detach();
    if (failed)
        MessageBoxW(m_hWnd, L"The document could not be printed.", L"Print", MB_ICONEXCLAMATION | MB_OK);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // No print information is passed, which tells an override that it is preparing for the screen.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}
