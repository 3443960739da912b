/*
 * Runs a modeless progress dialog from the thread that does the work. The constructor creates it
 * and shows 0 per cent; the work then calls Update, which redraws the bar and, with Cancel,
 * dispatches waiting messages. If the dialog cannot be created, m_pDlg stays null and Update
 * returns true, so the work goes on without a window.
 */
#include "uicontrols/SingleThreadProgress.h"
#include "os/System.h"
#include "uicontrols/DlgSingleThreadProgress.h"
#include "uicontrols/ResourceScope.h"

#include <algorithm>

CSingleThreadProgress::CSingleThreadProgress(CString title, HWND parent, bool canCancel)
    : m_strTitle(title), m_bCanCancel(canCancel)
{
    CResourceScope scope(AfxGetInstanceHandle());
    m_pDlg = new CDlgSingleThreadProgress(m_strTitle, m_bCanCancel);
    if (!m_pDlg->Create(m_bCanCancel ? CDlgSingleThreadProgress::IDD_CANCEL
                                     : CDlgSingleThreadProgress::IDD_NO_CANCEL,
                        nullptr))
    {
        delete m_pDlg;
        m_pDlg = nullptr;
        return;
    }
    if (parent)
    {
        CRect around, own;
        ::GetWindowRect(parent, &around);
        m_pDlg->GetWindowRect(&own);
        const CPoint centre((around.left + around.right) / 2, (around.top + around.bottom) / 2);
        m_pDlg->MoveWindow(centre.x - own.Width() / 2, centre.y - own.Height() / 2, own.Width(), own.Height(),
                           FALSE);
    }
    m_pDlg->ShowWindow(SW_SHOW);
    CProgressCtrlEx& bar = m_pDlg->m_progress;
    bar.SetRange(0, 100);
    bar.SetBarColor(RGB(64, 64, 64));
    bar.SetPos(0);
    Update(0);
    if (m_pDlg) bar.UpdateWindow();
}

CSingleThreadProgress::~CSingleThreadProgress()
{
    if (!m_pDlg) return;
    CResourceScope scope(AfxGetInstanceHandle());
    m_pDlg->DestroyWindow();
}

void CSingleThreadProgress::SetStep(int step)
{
    // Update divides by the step, so 0 must not get in.
    m_nStep = std::max(step, 1);
}

void (*CSingleThreadProgress::s_pfnUpdateHook)(const CString&, int) = nullptr;

bool CSingleThreadProgress::Update(int percent)
{
    if (s_pfnUpdateHook) s_pfnUpdateHook(m_strTitle, percent);
    if (!m_pDlg) return true;
    // Compares whole steps, which saves redraws: with step 2, going from 4 to 5 changes nothing,
    // from 5 to 6 does. The initial -1000 makes the constructor's Update(0) draw.
    if (percent / m_nStep != m_nLastPercent / m_nStep)
    {
        CString text;
        text.Format(L"%d %%", percent);
        m_pDlg->m_progress.SetText(text);
        m_pDlg->m_progress.SetPos(percent);
    }
    m_nLastPercent = percent;
    return m_bCanCancel ? DispatchPendingWindowMessages() : true;
}

bool CSingleThreadProgress::DispatchPendingWindowMessages()
{
    if (!m_pDlg) return true;
    MSG msg;
    // Takes messages for the dialog and its children; those for other windows stay queued.
    while (!m_pDlg->IsCancelled() && ::PeekMessageW(&msg, m_pDlg->m_hWnd, 0, 0, PM_REMOVE))
    {
        // The dialog's keys first, so that Escape cancels as the button does.
        if (::IsDialogMessageW(m_pDlg->m_hWnd, &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return !m_pDlg->IsCancelled();
}
