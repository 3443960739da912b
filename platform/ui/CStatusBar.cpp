/*
 * Keeps the panes in its own list and paints them itself, although the window is of the status
 * control's class. The setters change the list and ask for a repaint. GetItemRect works out a
 * pane's place from the list and the present client width on each call, and OnPaint draws from
 * that, so a resize needs no separate layout step.
 */
#include "ui/CStatusBar.h"
#include "ui/CPaintDC.h"
#include "ui/System.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace
{
constexpr int kGap = 2; // between panes
constexpr int kHeight = 22;
} // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    SetBarStyle(style & CBRS_ALL);
    CRect rect(0, 0, 0, 0);
    if (parent) parent->GetClientRect(&rect);
    // Places the bar along the parent's bottom edge: a parent 600 high gives a top of 578. A
    // parent lower than the bar gives 0, not a negative top.
    rect.top = std::max(rect.top, rect.bottom - kHeight);
    // The CBRS bits were handed to the bar above and are removed here, because as window style
    // bits they would mean something else.
    return CWnd::CreateEx(0, STATUSCLASSNAMEW, L"", (style & ~CBRS_ALL) | WS_CHILD, rect, parent, id);
}

CSize CStatusBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return horz ? CSize(stretch ? 32767 : 0, kHeight) : CSize(kHeight, stretch ? 32767 : 0);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // Replaces every pane, so earlier styles, widths and texts are lost; a count of 0 or less
    // leaves the bar empty.
    m_panes.assign(std::max(count, 0), Pane{});
    // A null id array still makes the panes, each with id 0.
    for (int i = 0; i < count; ++i)
        m_panes[i].id = ids ? ids[i] : 0;
    if (m_hWnd) Invalidate();
    return TRUE;
}

UINT CStatusBar::GetItemID(int index) const
{
    // The 0 for a bad index is also the id of a separator pane, so it does not tell the two apart.
    return index >= 0 && index < GetCount() ? m_panes[index].id : 0;
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    id = style = 0;
    width = 0;
    if (index < 0 || index >= GetCount()) return;
    id = m_panes[index].id;
    style = m_panes[index].style;
    width = m_panes[index].width;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount()) return;
    m_panes[index].id = id;
    m_panes[index].style = style;
    m_panes[index].width = width;
    if (m_hWnd) Invalidate();
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount()) return FALSE;
    m_panes[index].text = text ? text : L"";
    // With update FALSE the text is stored but appears only at the next paint, which lets a caller
    // change several panes first.
    if (update && m_hWnd) Invalidate();
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].text : CString();
}

void CStatusBar::GetItemRect(int index, LPRECT rect) const
{
    CRect client(0, 0, 0, 0);
    if (m_hWnd) GetClientRect(&client);
    int fixed = 0;
    for (const Pane& p : m_panes)
        if (!(p.style & SBPS_STRETCH)) fixed += p.width;
    const int gaps = kGap * std::max(GetCount() - 1, 0);
    // In a bar 400 wide with a stretching pane and fixed ones of 60 and 80, the stretch is 400 -
    // 140 - 4 = 256, and the panes start at 0, 258 and 320. Every stretching pane gets this whole
    // amount, so the sum fits only with one.
    const int stretch = std::max(0, client.Width() - fixed - gaps);
    int x = client.left;
    for (int i = 0; i < GetCount(); ++i)
    {
        const int width = (m_panes[i].style & SBPS_STRETCH) ? stretch : m_panes[i].width;
        if (i == index)
        {
            *rect = RECT{x, client.top + 2, x + width, client.bottom};
            return;
        }
        x += width + kGap;
    }
    *rect = RECT{0, 0, 0, 0};
}

void CStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetCount(); ++i)
    {
        CRect pane;
        GetItemRect(i, &pane);
        // The border is just a dark line along the top and left, which makes the pane look sunken.
        if (!(m_panes[i].style & SBPS_NOBORDERS))
        {
            dc.FillSolidRect(pane.left, pane.top, pane.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(pane.left, pane.top, 1, pane.Height(), GetSysColor(COLOR_BTNSHADOW));
        }
        CRect text(pane.left + 3, pane.top, pane.right - 2, pane.bottom);
        // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
        dc.DrawText(m_panes[i].text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}
