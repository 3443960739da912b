/*
 * Gives a tree view, which natively has one selected item, a selection of many. The selection
 * lives in the item states and not in a list; the native selected item serves as the caret. Mouse
 * and key handlers turn input into calls of ChangeItemState, which moves the caret, sets the
 * selection bits and notifies the parent. Walks over the selection see displayed items only, so a
 * collapse first deselects what it hides. The view class owns a companion control that works on
 * the view's own window and receives its input. Notifications and dispatched messages can destroy
 * the window, hence the IsWindow tests.
 */
#include "report/ui/MultiSelectTree.h"
#include "gfx/DragRect.h"
#include "ui/InputLoop.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMultiSelectTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTC, CMultiSelectTreeCtrl)
IMPLEMENT_DYNCREATE(CMultiSelectTreeView, CTreeView)

namespace
{
// A private flag that is masked off before item states are read or written; QueryItemState answers
// it by comparing with GetSelectedItem.
constexpr UINT kCaret = 0x1;
constexpr UINT kSelection = TVIS_SELECTED | TVIS_DROPHILITED;
constexpr UINT_PTR kBandTimer = 1;
// The timer repeats the band step, so scrolling goes on while the mouse rests outside the window.
constexpr UINT kBandTimerMs = 75;

bool Contains(const std::vector<HTREEITEM>& list, HTREEITEM item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Right and bottom edges are exclusive. A flat band at y 20 misses the row 0 to 20, since 20 < 20
// fails, and meets the row 20 to 40, since its bottom counts as 21. A flat band on a border thus
// takes one row, not two.
bool Overlaps(const CRect& row, const CRect& band)
{
    // A band of no width or height still covers the rows it crosses.
    return band.left < row.right && std::max(band.right, band.left + 1) > row.left && band.top < row.bottom &&
           std::max(band.bottom, band.top + 1) > row.top;
}
} // namespace

// The companion borrows a window that already exists: it takes over the handle and the native
// procedure, and PreSubclassWindow is called by hand because no subclassing takes place.
void CMultiSelectTreeCtrl::AttachCompanion(HWND window, WNDPROC native)
{
    m_hWnd = window;
    m_pfnSuper = native;
    PreSubclassWindow();
}

// Items in display order, including rows scrolled out of view but not those under a collapsed
// parent. The result is a snapshot, so callers can change states while they walk it.
std::vector<HTREEITEM> CMultiSelectTreeCtrl::Displayed() const
{
    std::vector<HTREEITEM> out;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        out.push_back(item);
    return out;
}

UINT CMultiSelectTreeCtrl::QueryItemState(HTREEITEM item, UINT mask) const
{
    UINT state = GetItemState(item, mask & ~kCaret);
    if ((mask & kCaret) && item && item == GetSelectedItem()) state |= kCaret;
    return state;
}

// Works like SetItemState but also understands kCaret. The caret moves first through SelectItem,
// which changes highlights by itself; s and m are then adjusted to hold what is still to be done
// by hand. FALSE means that the caret move or the selection change was refused.
BOOL CMultiSelectTreeCtrl::ChangeItemState(HTREEITEM item, UINT state, UINT mask)
{
    // These are read before the first SelectItem call, which would alter them.
    HTREEITEM caret = GetSelectedItem();
    const bool isCaret = item == caret;
    const bool caretSelected = caret && IsSelected(caret);
    const bool wasSelected = IsSelected(item);
    UINT s = state & ~kCaret, m = mask & ~kCaret;
    if ((mask & kCaret) && (state & kCaret))
    {
        // SelectItem takes the highlight off the item it leaves. Releasing the caret first and
        // setting the old item's bits again keeps it in the selection.
        if (!isCaret && caretSelected)
        {
            // The old caret item stays highlighted.
            SelectItem(nullptr);
            SetItemState(caret, kSelection, kSelection);
            UpdateWindow();
        }
        if (!SelectItem(item)) return FALSE;
        // A call with kCaret alone must not select. For an unselected item m becomes kSelection
        // with s empty, so the code below takes the highlight off again and the caret stays.
        if (!(mask & kSelection) && !wasSelected)
        {
            // The caret move selected it; it goes back.
            s &= ~kSelection;
            m |= kSelection;
        }
        else if ((mask & kSelection) && (state & kSelection) && (!isCaret || caretSelected))
        {
            // The caret move did the selecting.
            s &= ~kSelection;
            m &= ~kSelection;
        }
    }
    else if ((mask & kCaret) && isCaret)
    {
        SelectItem(nullptr);
        if (!(mask & kSelection))
        {
            if (wasSelected) SetItemState(item, kSelection, kSelection);
        }
        else if (state & kSelection)
        {
            if (wasSelected) SetItemState(item, kSelection, kSelection);
            s &= ~kSelection;
            m &= ~kSelection;
        }
    }
    if (m == 0) return TRUE;
    if (m & kSelection)
    {
        NMTREEVIEW change{};
        change.action = TVC_UNKNOWN;
        // The item goes into itemNew when it is being selected and into itemOld when deselected;
        // the other record stays zero, which tells a handler the direction.
        TVITEM& record = (s & kSelection) ? change.itemNew : change.itemOld;
        record.mask = TVIF_HANDLE | TVIF_PARAM;
        record.hItem = item;
        record.lParam = (LPARAM)GetItemData(item);
        change.hdr.code = TVN_SELCHANGING;
        // A nonzero answer to TVN_SELCHANGING forbids the change: the bits stay as they are,
        // though a caret move made above is not undone.
        if (NotifyParent(&change.hdr)) return FALSE;
        SetItemState(item, s, m);
        change.hdr.code = TVN_SELCHANGED;
        NotifyParent(&change.hdr);
        s &= ~kSelection;
        m &= ~kSelection;
        if (m == 0) return TRUE;
    }
    // Bits outside the selection are set without a notification.
    return SetItemState(item, s, m);
}

HTREEITEM CMultiSelectTreeCtrl::FirstSelected() const
{
    HTREEITEM root = GetRootItem();
    if (root && IsSelected(root)) return root;
    return root ? NextSelected(root) : nullptr;
}

// The search starts after the given item, which need not be selected itself, and null gives null.
HTREEITEM CMultiSelectTreeCtrl::NextSelected(HTREEITEM item) const
{
    for (HTREEITEM next = item ? GetNextVisibleItem(item) : nullptr; next; next = GetNextVisibleItem(next))
        if (IsSelected(next)) return next;
    return nullptr;
}

void CMultiSelectTreeCtrl::CollectSelected(CPtrList& list) const
{
    list.RemoveAll();
    for (HTREEITEM item = FirstSelected(); item; item = NextSelected(item))
        list.AddTail(item);
}

int CMultiSelectTreeCtrl::CountSelected() const
{
    int count = 0;
    for (HTREEITEM item = FirstSelected(); item; item = NextSelected(item))
        ++count;
    return count;
}

void CMultiSelectTreeCtrl::SetAllSelected(BOOL select)
{
    SetAllSelectedExcept(select, nullptr);
}

void CMultiSelectTreeCtrl::SetAllSelectedExcept(BOOL select, HTREEITEM except)
{
    for (HTREEITEM item : Displayed())
        if (item != except) ChangeItemState(item, select ? kSelection : 0, kSelection);
}

// The ends may come in either order and both are included. With rows A to E, first D, last B and
// exclusive set, A and E are cleared and B, C and D selected. Without exclusive, rows outside the
// range keep their state.
void CMultiSelectTreeCtrl::SelectBetween(HTREEITEM first, HTREEITEM last, BOOL exclusive)
{
    const std::vector<HTREEITEM> shown = Displayed();
    auto it = shown.begin();
    for (; it != shown.end() && *it != first && *it != last; ++it)
        if (exclusive) ChangeItemState(*it, 0, kSelection);
    // Neither end is displayed: nothing gets selected, and exclusive has cleared the rows already.
    if (it == shown.end()) return;
    const HTREEITEM other = *it == first ? last : first;
    ChangeItemState(*it, kSelection, kSelection);
    if (first != last)
        while (++it != shown.end())
        {
            ChangeItemState(*it, kSelection, kSelection);
            if (*it == other) break;
        }
    // The second end was not displayed and the range ran to the last row. Advancing past the end
    // is not allowed, so the walk stops here.
    if (it == shown.end()) return;
    while (++it != shown.end())
        if (exclusive) ChangeItemState(*it, 0, kSelection);
}

// Returns TRUE when the caret is on one of the items visited, which OnChildNotify needs to know.
// Recursion enters expanded children only.
BOOL CMultiSelectTreeCtrl::SetChildrenSelected(HTREEITEM parent, BOOL select, BOOL recurse)
{
    BOOL caretMet = FALSE;
    const UINT wanted = select ? kSelection : 0;
    for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child))
    {
        const UINT state = QueryItemState(child, kCaret | kSelection | TVIS_EXPANDED);
        // Items already in the wanted state are skipped, which spares the parent needless
        // notifications.
        if ((state & kSelection ? kSelection : 0) != wanted) ChangeItemState(child, wanted, kSelection);
        if (state & kCaret) caretMet = TRUE;
        if (recurse && (state & TVIS_EXPANDED) && SetChildrenSelected(child, select, TRUE)) caretMet = TRUE;
    }
    return caretMet;
}

// The message is sent, not posted, so the header may live on the caller's stack and the parent's
// answer comes back as the result.
LRESULT CMultiSelectTreeCtrl::NotifyParent(NMHDR* header)
{
    header->hwndFrom = m_hWnd;
    header->idFrom = (UINT_PTR)GetDlgCtrlID();
    return ::SendMessageW(::GetParent(m_hWnd), WM_NOTIFY, header->idFrom, (LPARAM)header);
}

void CMultiSelectTreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    OnButtonDown(true, flags, point);
}

void CMultiSelectTreeCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    OnButtonDown(false, flags, point);
}

void CMultiSelectTreeCtrl::OnButtonDown(bool left, UINT flags, CPoint point)
{
    UINT hit = 0;
    HTREEITEM item = HitTest(point, &hit);
    // The expand button and, below, the check box keep their native handling and leave the
    // selection to it.
    if (item && (hit & TVHT_ONITEMBUTTON))
    {
        Default();
        return;
    }
    if (item && left && (hit & TVHT_ONITEMSTATEICON) && (GetStyle() & TVS_CHECKBOXES))
    {
        Default();
        return;
    }
    if (!item || !(hit & TVHT_ONITEM))
    {
        BandSelect(left, flags, point);
        return;
    }
    const bool ctrl = flags & MK_CONTROL, shift = flags & MK_SHIFT;
    if (left && shift)
    {
        // The anchor survives a row of Shift clicks: with the anchor at row 2, clicks on 5 and
        // then 3 select 2 to 5 and then 2 to 3. Ctrl in addition keeps what was selected outside
        // the range.
        if (!m_hSelectAnchor) m_hSelectAnchor = GetSelectedItem();
        SelectBetween(m_hSelectAnchor ? m_hSelectAnchor : item, item, !ctrl);
        ChangeItemState(item, kCaret, kCaret);
    }
    else if (left && ctrl)
    {
        // A Ctrl press does not toggle yet. TrackPress does so on release, so that a drag can
        // still start with the selection intact.
        if (IsSelected(item)) ChangeItemState(item, kCaret, kCaret);
        m_hSelectAnchor = nullptr;
    }
    else if (!left && ctrl && !shift)
        m_hSelectAnchor = item;
    else if (!shift)
    {
        // Pressing an item that is already selected leaves the others selected, so they can be
        // dragged together; a plain click reduces the selection to this item on release.
        if (!IsSelected(item)) SetAllSelectedExcept(FALSE, item);
        ChangeItemState(item, kCaret | kSelection, kCaret | kSelection);
        if (left) m_hSelectAnchor = nullptr;
    }
    TrackPress(left, flags, item, point);
}

void CMultiSelectTreeCtrl::TrackPress(bool left, UINT flags, HTREEITEM item, CPoint point)
{
    enum class End
    {
        Click,
        Drag,
        Cancel
    } end = End::Click;
    // The handle is copied because a dispatched message may destroy this object; after that only
    // the local copy may be used.
    const HWND window = m_hWnd;
    const int cxDrag = GetSystemMetrics(SM_CXDRAG), cyDrag = GetSystemMetrics(SM_CYDRAG);
    SetCapture();
    {
        ui::InputLoop loop;
        MSG msg;
        for (;;)
        {
            // Losing the capture to another window cancels the press: neither a click nor a drag
            // is reported.
            if (::GetCapture() != window)
            {
                end = End::Cancel;
                break;
            }
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                // No more input: the button is up.
                if (ui::FeedInput()) continue;
                break;
            }
            if (msg.message == WM_QUIT)
            {
                // The quit message is posted again, since this inner loop took it from the queue
                // and the outer loop has to see it.
                PostQuitMessage((int)msg.wParam);
                end = End::Cancel;
                break;
            }
            // The distance must exceed the system value: with SM_CXDRAG at 4, a move of 4 pixels
            // is still a click and 5 starts a drag.
            if (msg.hwnd == window && msg.message == WM_MOUSEMOVE &&
                (std::abs(GET_X_LPARAM(msg.lParam) - point.x) > cxDrag ||
                 std::abs(GET_Y_LPARAM(msg.lParam) - point.y) > cyDrag))
            {
                end = End::Drag;
                break;
            }
            if (msg.hwnd == window && (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP)) break;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            // The window may be gone with its objects.
            if (!::IsWindow(window)) return;
        }
    }
    if (!::IsWindow(window)) return;
    if (::GetCapture() == window) ReleaseCapture();
    if (end == End::Cancel) return;
    if (end == End::Drag)
    {
        // The dragged item joins the selection even if the press left it out, as a Ctrl press on
        // an unselected item does.
        ChangeItemState(item, kCaret | kSelection, kCaret | kSelection);
        if (GetStyle() & TVS_DISABLEDRAGDROP) return;
        NMTREEVIEW drag{};
        drag.hdr.code = left ? TVN_BEGINDRAG : TVN_BEGINRDRAG;
        drag.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
        drag.itemNew.hItem = item;
        drag.itemNew.lParam = (LPARAM)GetItemData(item);
        drag.ptDrag = point;
        NotifyParent(&drag.hdr);
        return;
    }
    if (left && !(flags & MK_SHIFT))
    {
        // Ctrl toggles: a selected item gets kCaret alone under the full mask, so it loses the
        // highlight but holds the caret.
        if (flags & MK_CONTROL)
            ChangeItemState(item, kCaret | (IsSelected(item) ? 0 : kSelection), kCaret | kSelection);
        else
        {
            SetAllSelectedExcept(FALSE, item);
            ChangeItemState(item, kCaret | kSelection, kCaret | kSelection);
        }
    }
    if (!::IsWindow(window)) return;
    if (::GetFocus() != window) SetFocus();
    NotifyClick(left, item);
}

// With an item the parent receives a full NMTREEVIEW; after a band it is a bare NMHDR, which has
// no itemNew to read.
void CMultiSelectTreeCtrl::NotifyClick(bool left, HTREEITEM item)
{
    if (item)
    {
        NMTREEVIEW click{};
        click.hdr.code = left ? NM_CLICK : NM_RCLICK;
        click.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
        click.itemNew.hItem = item;
        click.itemNew.lParam = (LPARAM)GetItemData(item);
        NotifyParent(&click.hdr);
        return;
    }
    NMHDR click{};
    click.code = left ? NM_CLICK : NM_RCLICK;
    NotifyParent(&click);
}

void CMultiSelectTreeCtrl::BandSelect(bool left, UINT flags, CPoint press)
{
    const HWND window = m_hWnd;
    const bool ctrl = flags & MK_CONTROL, shift = flags & MK_SHIFT;
    SetFocus();
    SetCapture();
    // The selection as it was before the band, remembered only under Ctrl or Shift; ApplyBand
    // works out each step against it.
    std::vector<HTREEITEM> kept;
    if (ctrl || shift)
        for (HTREEITEM item = FirstSelected(); item; item = NextSelected(item))
            kept.push_back(item);
    SetTimer(kBandTimer, kBandTimerMs, nullptr);
    CRect client;
    GetClientRect(&client);
    const CSize drag(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
    int itemHeight = 0;
    if (HTREEITEM root = GetRootItem())
    {
        CRect row;
        if (GetItemRect(root, &row, FALSE)) itemHeight = row.Height();
    }
    auto firstRow = [this]
    {
        const std::vector<HTREEITEM> shown = Displayed();
        auto it = std::find(shown.begin(), shown.end(), GetFirstVisibleItem());
        return it == shown.end() ? 0 : (int)(it - shown.begin());
    };
    // The fixed corner in scrolled coordinates; the stand-in scrolls by rows only.
    const CPoint corner(press.x, press.y + firstRow() * itemHeight);
    bool exists = false, drawn = false;
    CRect last;
    MSG msg{};
    bool ended = false; // by a message, which is dispatched after the loop
    {
        ui::InputLoop loop;
        while (::GetCapture() == window)
        {
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            {
                // No more input: the band ends as on a button up.
                if (ui::FeedInput()) continue;
                break;
            }
            if (msg.message == WM_QUIT)
            {
                PostQuitMessage((int)msg.wParam);
                break;
            }
            CPoint current;
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            {
                SetAllSelected(FALSE);
                ended = true;
                break;
            }
            // Inside the client area mouse moves drive the band and the tick is merely dispatched.
            // Outside, the tick goes on below as a step at the cursor position and so scrolls.
            if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == kBandTimer)
            {
                GetCursorPos(&current);
                ScreenToClient(&current);
                if (client.PtInRect(current))
                {
                    DispatchMessageW(&msg);
                    if (!::IsWindow(window)) return;
                    continue;
                }
            }
            else if (msg.message == WM_MOUSEMOVE && msg.hwnd == window)
                current = CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
            else if ((msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) && msg.hwnd == window)
            {
                ended = true;
                break;
            }
            else
            {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
                if (!::IsWindow(window)) return;
                continue;
            }
            if (!exists)
            {
                // Until the mouse leaves the drag distance there is no band and the selection
                // stays; the first step beyond it clears the selection once, unless Ctrl or Shift
                // is held.
                if (std::abs(current.x - press.x) <= drag.cx && std::abs(current.y - press.y) <= drag.cy)
                    continue;
                if (!ctrl && !shift) SetAllSelected(FALSE);
                UpdateWindow();
                exists = true;
                last = CRect(press, press);
            }
            CDC* dc = GetDC();
            // Drawing the same rectangle again removes it. That has to come before scrolling and
            // repainting, which would shift or overwrite parts of it and leave traces.
            if (drawn) gfx::DrawDragRect(*dc, &last, CSize(1, 1), nullptr, CSize(1, 1));
            if (current.y < client.top) SendMessage(WM_VSCROLL, SB_LINEUP);
            if (current.y >= client.bottom) SendMessage(WM_VSCROLL, SB_LINEDOWN);
            if (current.x < client.left) SendMessage(WM_HSCROLL, SB_LINEUP);
            if (current.x >= client.right) SendMessage(WM_HSCROLL, SB_LINEDOWN);
            // The pressed corner moves with the content. A press at y 100 with 3 rows above and a
            // height of 16 is stored as 148; with 5 rows above it lies at 148 - 80 = 68.
            const CPoint fixed(corner.x, corner.y - firstRow() * itemHeight);
            const CRect band(std::min(fixed.x, current.x), std::min(fixed.y, current.y),
                             std::max(fixed.x, current.x), std::max(fixed.y, current.y));
            ApplyBand(band, kept, ctrl, shift);
            gfx::DrawDragRect(*dc, &band, CSize(1, 1), nullptr, CSize(1, 1));
            ReleaseDC(dc);
            last = band;
            drawn = true;
        }
    }
    if (!::IsWindow(window)) return;
    KillTimer(kBandTimer);
    if (::GetCapture() == window) ReleaseCapture();
    // The last rectangle is taken off the screen. If none was drawn, this was a plain click on
    // empty space, which clears the selection.
    if (drawn)
    {
        CDC* dc = GetDC();
        gfx::DrawDragRect(*dc, &last, CSize(1, 1), nullptr, CSize(1, 1));
        ReleaseDC(dc);
    }
    else if (!ctrl && !shift)
        SetAllSelected(FALSE);
    NotifyClick(left, nullptr);
    // The message that ended the band is delivered only now, with timer, capture and rectangle
    // gone.
    if (ended && ::IsWindow(window)) DispatchMessageW(&msg);
}

// Compares each row with the band as it is now, so a shrinking band undoes its own work. Under
// Ctrl a kept row is deselected while covered and selected again once left. Under Shift a covered
// row is struck from kept, so it is deselected when the band leaves it.
void CMultiSelectTreeCtrl::ApplyBand(const CRect& band, std::vector<HTREEITEM>& kept, bool ctrl, bool shift)
{
    for (HTREEITEM item : Displayed())
    {
        CRect row;
        GetItemRect(item, &row, FALSE);
        const bool selected = IsSelected(item), wasKept = Contains(kept, item);
        if (Overlaps(row, band))
        {
            if (!selected && !wasKept)
                ChangeItemState(item, kSelection, kSelection);
            else if (ctrl && wasKept)
                ChangeItemState(item, 0, kSelection);
            else if (shift && wasKept)
                // It stays selected and now belongs to the band.
                kept.erase(std::find(kept.begin(), kept.end(), item));
        }
        else if (selected && !wasKept)
            ChangeItemState(item, 0, kSelection);
        else if (!selected && wasKept)
            ChangeItemState(item, kSelection, kSelection);
    }
    // Changed rows are painted before the caller draws the new rectangle; a later paint would wipe
    // out part of it.
    UpdateWindow();
}

void CMultiSelectTreeCtrl::OnKeyDown(UINT ch, UINT, UINT)
{
    if (ch != VK_UP && ch != VK_DOWN)
    {
        Default();
        return;
    }
    const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    const HWND window = m_hWnd;
    // Read before Default, which may move the caret; the target row below is counted from this
    // item.
    HTREEITEM caret = GetSelectedItem();
    if (!m_hSelectAnchor) m_hSelectAnchor = caret;
    if (!ctrl && !shift)
    {
        // A plain arrow clears the selection first and then lets the native handling move the
        // caret and select.
        m_hSelectAnchor = nullptr;
        SetAllSelected(FALSE);
    }
    Default();
    if (!::IsWindow(window) || !caret || (!ctrl && !shift)) return;
    HTREEITEM to = ch == VK_UP ? GetPrevVisibleItem(caret) : GetNextVisibleItem(caret);
    // At the first or last row the target is the caret itself.
    if (!to) to = caret;
    if (shift)
        SelectBetween(m_hSelectAnchor, to, TRUE);
    else
        ChangeItemState(to, kCaret, kCaret);
}

// A focus change alters how selected rows look, but the native control knows of one selected item
// only, so the labels of the others are invalidated here.
void CMultiSelectTreeCtrl::InvalidateSelected()
{
    for (HTREEITEM item = FirstSelected(); item; item = NextSelected(item))
    {
        CRect label;
        if (GetItemRect(item, &label, TRUE)) InvalidateRect(&label, TRUE);
    }
}

void CMultiSelectTreeCtrl::OnSetFocus(CWnd*)
{
    Default();
    InvalidateSelected();
}

void CMultiSelectTreeCtrl::OnKillFocus(CWnd*)
{
    Default();
    InvalidateSelected();
}

BOOL CMultiSelectTreeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_NOTIFY || !lParam) return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    auto* expanding = (NMTREEVIEW*)lParam;
    if (expanding->hdr.code != TVN_ITEMEXPANDING ||
        (expanding->action != TVE_COLLAPSE && expanding->action != TVE_COLLAPSERESET))
        return FALSE;
    HTREEITEM item = expanding->itemNew.hItem;
    const bool selected = IsSelected(item);
    // Items about to be hidden are deselected, since walks over displayed items would no longer
    // reach them. If the caret was among them and the parent item is unselected, the caret is
    // released; the native collapse would otherwise move it to the parent item and select that.
    if (SetChildrenSelected(item, FALSE, TRUE) && !selected) SelectItem(nullptr);
    // The collapse goes on, and the parent sees it too.
    *result = 0;
    return FALSE;
}

CMultiSelectTreeView::~CMultiSelectTreeView()
{
    // The companion forgets the window, which the view destroys.
    if (m_pTreeCtrl) m_pTreeCtrl->DetachCompanion();
    m_pTreeCtrl.reset();
}

BOOL CMultiSelectTreeView::PreCreateWindow(CREATESTRUCTW& cs)
{
    // TVS_SHOWSELALWAYS keeps the selection visible while another window has the focus.
    cs.style |= WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                TVS_SHOWSELALWAYS;
    return CTreeView::PreCreateWindow(cs);
}

int CMultiSelectTreeView::OnCreate(LPCREATESTRUCT cs)
{
    if (CTreeView::OnCreate(cs) == -1) return -1;
    // The companion can attach only once the base class has created the window and its native
    // procedure is known.
    CreateTreeCtrl()->AttachCompanion(m_hWnd, m_pfnSuper);
    return 0;
}

CMultiSelectTreeCtrl* CMultiSelectTreeView::CreateTreeCtrl()
{
    m_pTreeCtrl = std::make_unique<CTC>();
    return m_pTreeCtrl.get();
}

BOOL CMultiSelectTreeView::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The base class goes first; the companion sees only what it left unhandled.
    if (CTreeView::OnChildNotify(message, wParam, lParam, result)) return TRUE;
    return m_pTreeCtrl && m_pTreeCtrl->OnChildNotify(message, wParam, lParam, result);
}

BOOL CMultiSelectTreeView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CTreeView::OnCommand(wParam, lParam)) return TRUE;
    return m_pTreeCtrl && m_pTreeCtrl->OnCommand(wParam, lParam);
}

void CMultiSelectTreeView::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnLButtonDown(flags, point);
    else
        CTreeView::OnLButtonDown(flags, point);
}

void CMultiSelectTreeView::OnRButtonDown(UINT flags, CPoint point)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnRButtonDown(flags, point);
    else
        CTreeView::OnRButtonDown(flags, point);
}

void CMultiSelectTreeView::OnKeyDown(UINT ch, UINT repeat, UINT flags)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnKeyDown(ch, repeat, flags);
    else
        CTreeView::OnKeyDown(ch, repeat, flags);
}

// Either the companion or the base class handles the message, not both: the companion already
// calls Default, so a second call would run the native handling twice.
void CMultiSelectTreeView::OnSetFocus(CWnd* oldWnd)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnSetFocus(oldWnd);
    else
        CTreeView::OnSetFocus(oldWnd);
}

void CMultiSelectTreeView::OnKillFocus(CWnd* newWnd)
{
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnKillFocus(newWnd);
    else
        CTreeView::OnKillFocus(newWnd);
}
