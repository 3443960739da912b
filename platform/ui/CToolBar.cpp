/*
 * Arranges, paints and presses its buttons itself. Modules register button lists under their
 * handle and a resource id, and LoadToolBar joins such a list with the bitmap of the same id.
 * Layout then gives each button its rectangle, on which painting and hit-testing rely, so it runs
 * again after a change of style or size. A click starts in OnLButtonDown, which remembers the
 * button, and ends in OnLButtonUp, which posts the command; a drop-down press sends its
 * notification at once instead.
 */
#include "ui/CToolBar.h"
#include "ui/CFrameWnd.h"
#include "ui/CPaintDC.h"
#include "ui/CommonControls.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <algorithm>
#include <map>
#include <utility>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace
{
// One registered bar: the size of a single button image and the command ids in order, where 0
// stands for a separator.
struct SBar
{
    int width = 0, height = 0;
    std::vector<UINT> items;
};
// Kept to the end of the process, as the pictures are.
std::map<std::pair<HINSTANCE, UINT>, SBar>& Bars()
{
    // Made on first use, so static initialisers in other files can register bars whatever their
    // order; never destroyed, it can also still be used by destructors that run at exit.
    static auto* bars = new std::map<std::pair<HINSTANCE, UINT>, SBar>;
    return *bars;
}
} // namespace

int ui::RegisterToolBarResources(HINSTANCE module, const SToolBarResource* bars, int count)
{
    int taken = 0;
    for (int i = 0; bars && i < count; ++i)
    {
        const SToolBarResource& b = bars[i];
        // A malformed entry is skipped without stopping the rest, so a result below count tells
        // the caller that some were refused.
        if (b.width < 1 || b.height < 1 || b.width > 256 || b.height > 256 || b.count < 0 ||
            (b.count && !b.items))
            continue;
        // The ids are copied, so the caller's arrays need not stay alive. Registering the same
        // module and id again replaces the earlier entry.
        Bars()[{module, b.id}] = SBar{b.width, b.height, std::vector<UINT>(b.items, b.items + b.count)};
        ++taken;
    }
    return taken;
}

void ui::UnregisterToolBarResources(HINSTANCE module)
{
    // Drops the entries whose key has this module. Tool bars already loaded keep working, since
    // they hold their own copies of the buttons.
    std::erase_if(Bars(), [module](const auto& entry) { return entry.first.first == module; });
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id)
{
    if (!parent || m_hWnd) return FALSE;
    // Bar style and borders are set before the window is made, because creation can already bring
    // OnSize and so a Layout.
    SetBarStyle(style & CBRS_ALL);
    m_dwCtrlStyle = ctrlStyle;
    m_cxLeftBorder = borders.left;
    m_cyTopBorder = borders.top;
    m_cxRightBorder = borders.right;
    m_cyBottomBorder = borders.bottom;
    return CWnd::CreateEx(0, L"ToolbarWindow32", L"", (style & ~CBRS_ALL) | WS_CHILD, CRect(0, 0, 0, 0),
                          parent, id);
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    // The button list is looked up under the module that holds the bitmap, so both have to come
    // from the same one.
    HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(resourceId), RT_BITMAP);
    const auto found = Bars().find({module, resourceId});
    if (!module || found == Bars().end()) return FALSE;
    const SBar& bar = found->second;
    CBitmap images;
    if (!images.LoadBitmap(resourceId)) return FALSE;
    const int buttons =
        (int)std::count_if(bar.items.begin(), bar.items.end(), [](UINT id) { return id != 0; });
    // Separators have no picture, so only non-zero ids count: ids 101, 0, 102 at width 16 need a
    // bitmap at least 32 wide. All checks come before the first change, so a failed load leaves
    // the old buttons in place.
    if (images.GetBitmapDimension().cx < buttons * bar.width) return FALSE;
    m_images.DeleteObject();
    // Detach hands the bitmap over; otherwise the local object would delete it on return.
    m_images.Attach(images.Detach());
    m_image = CSize(bar.width, bar.height);
    m_buttons.clear();
    int image = 0;
    for (UINT item : bar.items)
    {
        SButton b;
        b.id = item;
        b.style = item ? TBSTYLE_BUTTON : TBSTYLE_SEP;
        // Numbers the pictures past the separators: ids 101, 0, 102 get images 0, -1 and 1.
        b.image = item ? image++ : -1;
        m_buttons.push_back(b);
    }
    Layout();
    return TRUE;
}

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[index].id : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    // The first match wins, so id 0 finds the first separator.
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[i].id == id) return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int index) const
{
    if (index < 0 || index >= GetCount()) return 0;
    // The style is in the low word and the state in the high word, with the enabled bit inverted:
    // an ordinary enabled button has a high word of 0, and the bit is set when it is disabled.
    return MAKELONG(m_buttons[index].style, m_buttons[index].state ^ TBSTATE_ENABLED);
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount()) return;
    m_buttons[index].style = LOWORD(style);
    // Inverts the bit back, so a value from GetButtonStyle can be written unchanged, and a bare
    // style with a high word of 0 enables the button.
    m_buttons[index].state = HIWORD(style) ^ TBSTATE_ENABLED;
    Layout();
}

DWORD CToolBar::SetExtendedStyle(DWORD exStyle)
{
    const DWORD old = m_dwExStyle;
    m_dwExStyle = exStyle;
    // Showing or dropping the arrows changes the length of drop-down buttons, so all later ones
    // move.
    Layout();
    return old;
}

void CToolBar::Layout()
{
    // Buttons one after the other from the inside corner, across a horizontal bar or down a
    // vertical one.
    CRect inside(0, 0, 32767, 32767);
    // Takes the borders off a rectangle of nominal size; only its left and top are used below, as
    // the buttons run on in one line without wrapping.
    CalcInsideRect(inside, Horizontal());
    const int across = m_image.cy + kButtonExtra;
    int at = Horizontal() ? inside.left : inside.top;
    for (SButton& b : m_buttons)
    {
        if (b.state & TBSTATE_HIDDEN)
        {
            // A hidden button takes no room, and the next one moves up into its place.
            b.rect = CRect(0, 0, 0, 0);
            continue;
        }
        int length = m_image.cx + kButtonExtra;
        if (b.style & TBSTYLE_SEP)
            length = kSeparator;
        else if ((b.style & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS))
            length += kArrow;
        if (Horizontal())
            b.rect = CRect(at, inside.top, at + length, inside.top + across);
        else
            b.rect = CRect(inside.left, at, inside.left + std::max(across, m_image.cx + kButtonExtra),
                           at + (b.style & TBSTYLE_SEP ? kSeparator : across));
        // Buttons touch without a gap, so this end is the next one's start.
        at += Horizontal() ? b.rect.Width() : b.rect.Height();
    }
    if (m_hWnd) Invalidate();
}

void CToolBar::GetItemRect(int index, LPRECT rect) const
{
    *rect = index >= 0 && index < GetCount() ? (RECT)m_buttons[index].rect : RECT{0, 0, 0, 0};
}

int CToolBar::HitTest(CPoint point) const
{
    // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to the
    // later button. Separators are found too; the callers have to sort them out.
    for (int i = 0; i < GetCount(); ++i)
        if (!(m_buttons[i].state & TBSTATE_HIDDEN) && m_buttons[i].rect.PtInRect(point)) return i;
    return -1;
}

bool CToolBar::OnArrow(int index, CPoint point) const
{
    // The index is not checked here and has to come from a successful HitTest.
    const SButton& b = m_buttons[index];
    if (!(b.style & TBSTYLE_DROPDOWN)) return false;
    // Without drawn arrows the whole drop-down button counts as the arrow; with them only its last
    // kArrow pixels do.
    if (!(m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS)) return true;
    return Horizontal() ? point.x >= b.rect.right - kArrow : point.y >= b.rect.bottom - kArrow;
}

CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, horz);
    // Shrinking an empty rectangle by the borders makes its size negative, so subtracting it adds
    // them: borders of 2 above and below give a height of -4 and add 4. horz serves as a factor
    // here and has to be 0 or 1.
    const int across =
        (horz ? m_image.cy : m_image.cx) + kButtonExtra - inside.Width() * !horz - inside.Height() * horz;
    return horz ? CSize(stretch ? 32767 : 0, across) : CSize(across, stretch ? 32767 : 0);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL)
{
    if (!target) return;
    for (SButton& b : m_buttons)
    {
        // Separators have no command, so their state stays untouched.
        if (!b.id) continue;
        if (target->IsCommandEnabled(b.id))
            b.state |= TBSTATE_ENABLED;
        else
            b.state &= ~TBSTATE_ENABLED;
    }
}

BOOL CToolBar::OnEraseBkgnd(CDC*)
{
    // OnPaint fills the whole client area, so erasing it first would only cause flicker.
    return TRUE;
}

void CToolBar::OnSize(UINT, int, int)
{
    Layout();
}

void CToolBar::OnPaint()
{
    // Refreshes the enabled states just before drawing them. Under a parent that is not a frame
    // the cast gives null and the states stay as they were.
    OnUpdateCmdUI(dynamic_cast<CFrameWnd*>(GetParent()), FALSE);
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW);
    dc.FillSolidRect(&client, face);
    if (m_dwStyle & CBRS_BORDER_TOP) dc.FillSolidRect(0, 0, client.right, 1, shadow);
    if (m_dwStyle & CBRS_BORDER_BOTTOM) dc.FillSolidRect(0, client.bottom - 2, client.right, 1, shadow);
    if (m_dwStyle & CBRS_BORDER_LEFT) dc.FillSolidRect(0, 0, 1, client.bottom, shadow);
    if (m_dwStyle & CBRS_BORDER_RIGHT) dc.FillSolidRect(client.right - 2, 0, 1, client.bottom, shadow);
    CDC images;
    images.CreateCompatibleDC(&dc);
    CBitmap* old = images.SelectObject(&m_images);
    for (const SButton& b : m_buttons)
    {
        // Hidden buttons have an empty rectangle, so there is nothing to centre a picture in.
        if (b.state & TBSTATE_HIDDEN) continue;
        if (b.style & TBSTYLE_SEP)
        {
            if (Horizontal())
                dc.FillSolidRect(b.rect.CenterPoint().x - 1, b.rect.top + 2, 1, b.rect.Height() - 4, shadow);
            else
                dc.FillSolidRect(b.rect.left + 2, b.rect.CenterPoint().y - 1, b.rect.Width() - 4, 1, shadow);
            continue;
        }
        const bool arrow = (b.style & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS);
        // Centres the picture in the part of the button that the arrow leaves free.
        const int x = b.rect.left + (b.rect.Width() - (arrow ? kArrow : 0) - m_image.cx) / 2;
        const int y = b.rect.top + (b.rect.Height() - m_image.cy) / 2;
        // The images' light grey is the bar's face; a disabled button shows the rest in grey.
        const bool enabled = b.state & TBSTATE_ENABLED;
        // Copies pixel by pixel from the strip, where image 2 at width 16 starts at column 32, and
        // skips background pixels so that the face already painted shows through.
        for (int i = 0; i < m_image.cx; ++i)
            for (int j = 0; j < m_image.cy; ++j)
                if (const COLORREF c = images.GetPixel(b.image * m_image.cx + i, j); c != kImageBackground)
                    dc.SetPixel(x + i, y + j, enabled ? c : shadow);
        if (arrow)
        {
            const int ax = b.rect.right - kArrow + 3, ay = b.rect.CenterPoint().y - 1;
            // Three rows, 5, 3 and 1 pixels wide and each starting one further right, make a
            // triangle pointing down.
            for (int k = 0; k < 3; ++k)
                dc.FillSolidRect(ax + k, ay + k, 5 - 2 * k, 1, GetSysColor(COLOR_BTNTEXT));
        }
    }
    // Frees the bitmap from the memory context, so that a later LoadToolBar can delete it.
    images.SelectObject(old);
}

void CToolBar::OnLButtonDown(UINT, CPoint point)
{
    // Cleared first, so a press on empty space, a separator, a disabled button or an arrow leaves
    // nothing for OnLButtonUp to act on.
    m_nPressed = -1;
    const int index = HitTest(point);
    if (index < 0) return;
    SButton& b = m_buttons[index];
    // Asks again at the click, as the command may have been enabled or disabled since the last
    // paint.
    OnUpdateCmdUI(dynamic_cast<CFrameWnd*>(GetParent()), FALSE);
    if ((b.style & TBSTYLE_SEP) || !(b.state & TBSTATE_ENABLED)) return;
    if (OnArrow(index, point))
    {
        NMTOOLBARW notice{};
        notice.iItem = (int)b.id;
        // The rectangle is in the bar's client coordinates; a receiver that opens a menu below the
        // button has to convert it to the screen.
        notice.rcButton = b.rect;
        ui::SendNotify(m_hWnd, TBN_DROPDOWN, &notice.hdr);
        return;
    }
    m_nPressed = index;
}

void CToolBar::OnLButtonUp(UINT, CPoint point)
{
    const int pressed = m_nPressed;
    m_nPressed = -1;
    // The release counts only over the button that was pressed, so the user can cancel by sliding
    // off it.
    if (pressed < 0 || HitTest(point) != pressed) return;
    // Posted: a command may close the frame, and the bar with it.
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_COMMAND, m_buttons[pressed].id, (LPARAM)m_hWnd);
}
