/*
 * Keeps a tree of items for each tree-view window and answers its messages: editing, navigation,
 * scrolling, hit testing and painting. Items live in one map by handle, while their order is held
 * in the root list and in each item's child list, so insertion and deletion have to keep map and
 * lists in step. Rows are positions in the flattened list that Displayed builds from the expanded
 * branches, counted from the top row; painting, hit testing and scrolling share that numbering.
 * Caret moves and expansion notify the parent window, whose handler may change the tree, so the
 * state and item are looked up again after a notification before they are used.
 */
#include "ui/TreeView.h"
#include "ui/CImageList.h"
#include "ui/ControlStates.h"
#include "ui/Paint.h"
#include "ui/System.h"
#include "ui/Window.h"
#include "gfx/Gdi.h"
#include "gfx/UserDraw.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <string>

namespace
{
// Links between items are handles looked up in the map, not pointers, so a handle whose item is
// gone is simply not found.
struct Item
{
    HTREEITEM parent = nullptr; // null at the root
    std::vector<HTREEITEM> children;
    std::wstring text;
    LPARAM param = 0;
    UINT state = 0;
    int image = 0;
    int selectedImage = 0;
    int childCount = -1; // -1: from the children
};

struct TreeState
{
    std::map<HTREEITEM, Item> items;
    std::vector<HTREEITEM> roots;
    HTREEITEM caret = nullptr;
    int top = 0; // the first visible row among the displayed items
    HIMAGELIST images = nullptr;
};

// The room of the image before the label; 0 without an image list.
int ImageRoom(const TreeState& t)
{
    int width = 0;
    return t.images && ImageList_GetIconSize(t.images, &width, nullptr) ? width + 3 : 0;
}
ui::ControlStates<TreeState> gTrees;
// Item handles are serial numbers, never reused.
uintptr_t gNextItem = 0x20000;

TreeState* Tree(HWND window)
{
    return gTrees.Find(window);
}

// The check for handles that come from outside: null or unknown gives null. Indexing the map with
// such a handle would instead create an empty item, so code that uses items[] relies on this check
// having been made.
Item* Find(TreeState& t, HTREEITEM item)
{
    auto it = item ? t.items.find(item) : t.items.end();
    return it == t.items.end() ? nullptr : &it->second;
}

// The parent must be null or a known item. The result is the live list, so a change to it changes
// the tree.
std::vector<HTREEITEM>& Siblings(TreeState& t, HTREEITEM parent)
{
    return parent ? t.items[parent].children : t.roots;
}

std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = (wchar_t)towlower(c);
    return s;
}

// Only the fields named in the mask are written and the rest keep their values, which lets
// insertion and TVM_SETITEMW share this.
void Store(Item& item, const TVITEMW& from)
{
    if (from.mask & TVIF_TEXT) item.text = from.pszText ? from.pszText : L"";
    if (from.mask & TVIF_PARAM) item.param = from.lParam;
    // Bits outside stateMask survive: state 0x22 with mask 0x20 and new state 0 becomes 0x02.
    if (from.mask & TVIF_STATE) item.state = (item.state & ~from.stateMask) | (from.state & from.stateMask);
    if (from.mask & TVIF_IMAGE) item.image = from.iImage;
    if (from.mask & TVIF_SELECTEDIMAGE) item.selectedImage = from.iSelectedImage;
    if (from.mask & TVIF_CHILDREN) item.childCount = from.cChildren;
}

HTREEITEM Insert(TreeState& t, const TVINSERTSTRUCTW& is)
{
    HTREEITEM parent = is.hParent == TVI_ROOT ? nullptr : is.hParent;
    // An unknown parent is refused before a handle is used up.
    if (parent && !Find(t, parent)) return nullptr;
    // The counter is shared by all trees in the process, so two windows never hold the same
    // handle; the first one given is 0x20010.
    HTREEITEM handle = (HTREEITEM)(gNextItem += 0x10);
    Item item;
    item.parent = parent;
    Store(item, is.item);
    std::vector<HTREEITEM>& siblings = Siblings(t, parent);
    auto at = siblings.end();
    // TVI_SORT goes before the first sibling with a greater text, ignoring case, so equal texts
    // keep their order of insertion: "b" put into "a", "B", "c" lands between "B" and "c". This
    // counts on the siblings being sorted already.
    if (is.hInsertAfter == TVI_FIRST)
        at = siblings.begin();
    else if (is.hInsertAfter == TVI_SORT)
        at = std::find_if(siblings.begin(), siblings.end(),
                          [&](HTREEITEM s) { return Lower(t.items[s].text) > Lower(item.text); });
    else if (is.hInsertAfter != TVI_LAST)
    {
        // A sibling that is not found leaves the position at the end, so the item is appended.
        at = std::find(siblings.begin(), siblings.end(), is.hInsertAfter);
        if (at != siblings.end()) ++at;
    }
    siblings.insert(at, handle);
    // The item is moved away only here because the sorted search above still reads its text.
    t.items.emplace(handle, std::move(item));
    return handle;
}

// Removes the item and everything below it from the map. The entry in the parent's child list or
// the root list is left alone, so the caller has to take it out, or a handle without an item stays
// behind.
void Erase(TreeState& t, HTREEITEM handle)
{
    Item* item = Find(t, handle);
    if (!item) return;
    for (HTREEITEM child : std::vector<HTREEITEM>(item->children))
        Erase(t, child);
    // The caret is dropped without any notification to the parent window.
    if (t.caret == handle) t.caret = nullptr;
    t.items.erase(handle);
}

// Parents come before their children, and collapsed branches are included, unlike in Displayed.
void Walk(TreeState& t, const std::vector<HTREEITEM>& level, std::vector<HTREEITEM>& out)
{
    for (HTREEITEM h : level)
    {
        out.push_back(h);
        Walk(t, t.items[h].children, out);
    }
}

// The displayed items in display order: those whose ancestors are all expanded.
void Displayed(TreeState& t, const std::vector<HTREEITEM>& level, std::vector<HTREEITEM>& out)
{
    for (HTREEITEM h : level)
    {
        out.push_back(h);
        const Item& item = t.items[h];
        // A collapsed item hides all below it whatever their own state: with A collapsed and its
        // child B expanded, A is listed but neither B nor B's children are.
        if (item.state & TVIS_EXPANDED) Displayed(t, item.children, out);
    }
}

// Built afresh on each call, so it cannot go stale when items change. An item's index here is its
// row number before scrolling.
std::vector<HTREEITEM> Displayed(TreeState& t)
{
    std::vector<HTREEITEM> out;
    Displayed(t, t.roots, out);
    return out;
}

// Root items are at level 0. The item must exist.
int Level(TreeState& t, HTREEITEM item)
{
    int level = 0;
    for (HTREEITEM at = t.items[item].parent; at; at = t.items[at].parent)
        ++level;
    return level;
}

// An item does not count as its own descendant, and a null item gives false, so a tree without a
// caret needs no special case in Expand.
bool IsDescendant(TreeState& t, HTREEITEM item, HTREEITEM ancestor)
{
    for (HTREEITEM at = item ? t.items[item].parent : nullptr; at; at = t.items[at].parent)
        if (at == ancestor) return true;
    return false;
}

// Whole rows only: one cut off at the bottom is not counted. The floor of 1 keeps the scrolling
// sums meaningful in a window lower than a row.
int Rows(HWND window)
{
    RECT rc;
    GetClientRect(window, &rc);
    return std::max(1, (int)(rc.bottom - rc.top) / ui::kTreeItemHeight);
}

// Keeps the last page full: with 10 displayed items and room for 4, top stays within 0 to 6. When
// everything fits, top is 0.
void ClampTop(HWND window, TreeState& t)
{
    const int count = (int)Displayed(t).size();
    t.top = std::clamp(t.top, 0, std::max(0, count - Rows(window)));
}

// The row of the item and its label, in client coordinates; false for an item not displayed.
bool ItemRect(HWND window, TreeState& t, HTREEITEM item, bool labelOnly, RECT& out)
{
    const std::vector<HTREEITEM> shown = Displayed(t);
    auto it = std::find(shown.begin(), shown.end(), item);
    if (it == shown.end()) return false;
    RECT rc;
    GetClientRect(window, &rc);
    // Relative to the top row, so it may be negative or beyond the bottom: index 3 with top 5
    // gives -2. Such an item still has a rectangle, outside the client area.
    const int row = (int)(it - shown.begin()) - t.top;
    out = RECT{0, row * ui::kTreeItemHeight, rc.right, (row + 1) * ui::kTreeItemHeight};
    if (labelOnly)
    {
        const bool atRoot = GetWindowLongPtrW(window, GWL_STYLE) & TVS_LINESATROOT;
        // One indent per level, one more with TVS_LINESATROOT, then the image: a level 2 item with
        // that style and no image list starts at three indents.
        out.left = (Level(t, item) + (atRoot ? 1 : 0)) * ui::kTreeIndent + ImageRoom(t);
        // The width is reckoned from the number of characters, with no device context or font
        // involved.
        out.right = out.left + (int)t.items[item].text.size() * ui::kTreeCharWidth + 4;
    }
    return true;
}

// A count set through TVIF_CHILDREN wins over the real list: 1 gives a button to an item whose
// children are not inserted yet, and 0 takes it from one that has some.
bool HasChildren(const Item& item)
{
    return item.childCount >= 0 ? item.childCount > 0 : !item.children.empty();
}

HTREEITEM HitTest(HWND window, TreeState& t, TVHITTESTINFO& info)
{
    RECT rc;
    GetClientRect(window, &rc);
    const POINT p = info.pt;
    info.flags = 0;
    info.hItem = nullptr;
    if (p.x < rc.left) info.flags |= TVHT_TOLEFT;
    if (p.x >= rc.right) info.flags |= TVHT_TORIGHT;
    if (p.y < rc.top) info.flags |= TVHT_ABOVE;
    if (p.y >= rc.bottom) info.flags |= TVHT_BELOW;
    // Outside the client area the flags can combine, such as above and to the left at a corner,
    // and no item is reported.
    if (info.flags) return nullptr;
    const std::vector<HTREEITEM> shown = Displayed(t);
    // With top 5, a point two and a half rows down falls on row 7.
    const int row = t.top + p.y / ui::kTreeItemHeight;
    if (p.y < 0 || row >= (int)shown.size())
    {
        info.flags = TVHT_NOWHERE;
        return nullptr;
    }
    HTREEITEM item = shown[row];
    RECT label;
    // The item was just taken from the displayed list, so ItemRect finds it and fills the label.
    ItemRect(window, t, item, true, label);
    info.hItem = item;
    const bool buttons = GetWindowLongPtrW(window, GWL_STYLE) & TVS_HASBUTTONS;
    // The zones are tested from right to left, each test relying on the ones before it to have
    // ruled out everything further right. The order is label, image, button, indent; the button
    // zone is one indent wide and counts as plain indent when the style or the children are
    // lacking.
    if (p.x >= label.right)
        info.flags = TVHT_ONITEMRIGHT;
    else if (p.x >= label.left)
        info.flags = TVHT_ONITEMLABEL;
    else if (p.x >= label.left - ImageRoom(t))
        info.flags = TVHT_ONITEMICON;
    else if (buttons && HasChildren(t.items[item]) && p.x >= label.left - ui::kTreeIndent)
        info.flags = TVHT_ONITEMBUTTON;
    else
        info.flags = TVHT_ONITEMINDENT;
    return item;
}

// The custom-draw notification of the stage; the parent's answer.
LRESULT CustomDraw(HWND window, NMTVCUSTOMDRAW& cd, DWORD stage)
{
    // The stage is changed in the caller's structure, so one structure serves both the stage
    // before and the stage after, and colours the parent writes into it remain for the drawing.
    cd.nmcd.dwDrawStage = stage;
    return ui::SendNotify(window, NM_CUSTOMDRAW, &cd.nmcd.hdr);
}

void Paint(HWND window, TreeState& t)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (!dc) return;
    RECT rc;
    GetClientRect(window, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    // Kept so that each row starts from the same colour and the device context gets it back after
    // the row.
    const COLORREF text = GetTextColor(dc);
    NMTVCUSTOMDRAW whole{};
    whole.nmcd.hdc = dc;
    whole.nmcd.rc = rc;
    // This answer steers the whole pass: CDRF_SKIPDEFAULT draws no rows, CDRF_NOTIFYITEMDRAW asks
    // the parent about each row, and CDRF_NOTIFYPOSTPAINT sends one more notification at the end.
    const LRESULT paint = CustomDraw(window, whole, CDDS_PREPAINT);
    const bool buttons = GetWindowLongPtrW(window, GWL_STYLE) & TVS_HASBUTTONS;
    const std::vector<HTREEITEM> shown = Displayed(t);
    // Runs until a row would start at or below the bottom edge, so a row that is partly visible is
    // drawn too.
    for (int row = t.top; !(paint & CDRF_SKIPDEFAULT) && row < (int)shown.size() &&
                          (row - t.top) * ui::kTreeItemHeight < rc.bottom;
         ++row)
    {
        const HTREEITEM handle = shown[row];
        const Item& item = t.items[handle];
        RECT label;
        ItemRect(window, t, handle, true, label);
        // A drop target is drawn like a selected item.
        const bool selected = item.state & (TVIS_SELECTED | TVIS_DROPHILITED);
        NMTVCUSTOMDRAW cd{};
        cd.nmcd.hdc = dc;
        ItemRect(window, t, handle, false, cd.nmcd.rc);
        cd.nmcd.dwItemSpec = (DWORD_PTR)handle;
        cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (handle == t.caret ? CDIS_FOCUS : 0);
        cd.nmcd.lItemlParam = item.param;
        cd.clrText = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text;
        cd.clrTextBk = selected ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
        cd.iLevel = Level(t, handle);
        SetTextColor(dc, cd.clrText);
        LRESULT answer = CDRF_DODEFAULT;
        if (paint & CDRF_NOTIFYITEMDRAW)
        {
            // The colour is set again only if the parent changed the structure. A text colour that
            // its handler put straight into the device context is otherwise left in force for this
            // row.
            const COLORREF asked = cd.clrText;
            answer = CustomDraw(window, cd, CDDS_ITEMPREPAINT);
            if (cd.clrText != asked) SetTextColor(dc, cd.clrText);
        }
        // Skipping the default drawing of a row also skips its post-paint notification.
        if (!(answer & CDRF_SKIPDEFAULT))
        {
            if (buttons && HasChildren(item))
            {
                // A boxed plus or minus in the indent before the label.
                const int cx = label.left - ImageRoom(t) - ui::kTreeIndent / 2 - 1,
                          cy = (label.top + label.bottom) / 2;
                // Right and bottom lie outside a filled rectangle, so the four edges make a box
                // from cx - 4 to cx + 4, nine pixels each way.
                HBRUSH grey = GetSysColorBrush(COLOR_GRAYTEXT);
                for (RECT edge : {RECT{cx - 4, cy - 4, cx + 5, cy - 3}, RECT{cx - 4, cy + 4, cx + 5, cy + 5},
                                  RECT{cx - 4, cy - 4, cx - 3, cy + 5}, RECT{cx + 4, cy - 4, cx + 5, cy + 5}})
                    FillRect(dc, &edge, grey);
                RECT minus{cx - 2, cy, cx + 3, cy + 1};
                FillRect(dc, &minus, GetSysColorBrush(COLOR_WINDOWTEXT));
                // The upright bar turns the minus into a plus while the item is collapsed.
                if (!(item.state & TVIS_EXPANDED))
                {
                    RECT plus{cx, cy - 2, cx + 1, cy + 3};
                    FillRect(dc, &plus, GetSysColorBrush(COLOR_WINDOWTEXT));
                }
            }
            // The selected image goes with the caret, not with the highlight, so a drop target
            // keeps its ordinary image.
            if (t.images)
                ImageList_Draw(t.images, handle == t.caret ? item.selectedImage : item.image, dc,
                               label.left - ImageRoom(t), label.top, ILD_NORMAL);
            // The label as wide as its text is in the window's font.
            SIZE extent{};
            // The label only ever grows here; if measuring fails, the reckoned width stands.
            if (GetTextExtentPoint32W(dc, item.text.c_str(), (int)item.text.size(), &extent))
                label.right = std::max(label.right, label.left + extent.cx + 4);
            if (selected)
            {
                // The background colour comes from the structure, so a parent that changed
                // clrTextBk sees it used on highlighted rows.
                HBRUSH back = CreateSolidBrush(cd.clrTextBk);
                FillRect(dc, &label, back);
                DeleteObject(back);
            }
            RECT textRect{label.left + 2, label.top, label.right, label.bottom};
            DrawTextW(dc, item.text.c_str(), (int)item.text.size(), &textRect,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (answer & CDRF_NOTIFYPOSTPAINT) CustomDraw(window, cd, CDDS_ITEMPOSTPAINT);
        }
        SetTextColor(dc, text);
    }
    if (paint & CDRF_NOTIFYPOSTPAINT) CustomDraw(window, whole, CDDS_POSTPAINT);
    EndPaint(window, &ps);
}

// Only the sign of step matters. Null at either end of the list, or when the item is not in it.
HTREEITEM Neighbour(const std::vector<HTREEITEM>& list, HTREEITEM item, int step)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return nullptr;
    if (step < 0) return it == list.begin() ? nullptr : *(it - 1);
    return it + 1 == list.end() ? nullptr : *(it + 1);
}

HTREEITEM Next(TreeState& t, UINT code, HTREEITEM item)
{
    Item* found = Find(t, item);
    switch (code)
    {
    case TVGN_ROOT:
        return t.roots.empty() ? nullptr : t.roots.front();
    case TVGN_FIRSTVISIBLE:
    {
        const std::vector<HTREEITEM> shown = Displayed(t);
        return t.top < (int)shown.size() ? shown[t.top] : nullptr;
    }
    case TVGN_CARET:
        return t.caret;
    case TVGN_CHILD:
        // Null and TVI_ROOT both stand for the level above the roots, so asking for their child
        // gives the first root.
        if (!item || item == TVI_ROOT) return t.roots.empty() ? nullptr : t.roots.front();
        return found && !found->children.empty() ? found->children.front() : nullptr;
    case TVGN_PARENT:
        return found ? found->parent : nullptr;
    case TVGN_NEXT:
    case TVGN_PREVIOUS:
        return found ? Neighbour(Siblings(t, found->parent), item, code == TVGN_NEXT ? 1 : -1) : nullptr;
    case TVGN_NEXTVISIBLE:
        // The first child of an expanded item, else the next sibling of it or of an ancestor.
        if (!found) return nullptr;
        if ((found->state & TVIS_EXPANDED) && !found->children.empty()) return found->children.front();
        // Climbs until some level has a following sibling: from the last child of A, with B as the
        // next root, the child has none, A has B, and B is the answer.
        for (HTREEITEM at = item; at; at = t.items[at].parent)
            if (HTREEITEM next = Neighbour(Siblings(t, t.items[at].parent), at, 1)) return next;
        return nullptr;
    case TVGN_PREVIOUSVISIBLE:
    {
        // The last shown descendant of the previous sibling, else the parent.
        if (!found) return nullptr;
        HTREEITEM at = Neighbour(Siblings(t, found->parent), item, -1);
        if (!at) return found->parent;
        // Follows last children down as long as they are expanded: if the previous sibling is
        // expanded and its last child is collapsed, that child is the answer.
        for (Item* i = &t.items[at]; (i->state & TVIS_EXPANDED) && !i->children.empty(); i = &t.items[at])
            at = i->children.back();
        return at;
    }
    }
    return nullptr;
}

// Null or an unknown handle gives an all-zero record, which is how a missing old or new item
// appears in the notifications. The text is not included, as the mask shows.
TVITEMW Describe(TreeState& t, HTREEITEM handle)
{
    TVITEMW d{};
    if (Item* item = Find(t, handle))
    {
        d.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
        d.hItem = handle;
        d.state = item->state;
        d.stateMask = 0xFFFF;
        d.lParam = item->param;
    }
    return d;
}

// Moves the caret: the notifications and the selected states; FALSE when the item is not in
// the tree or the parent refuses.
BOOL Select(HWND window, HTREEITEM item, UINT action)
{
    TreeState* t = Tree(window);
    // A null item is allowed and clears the caret.
    if (!t || (item && !Find(*t, item))) return FALSE;
    // Picking the present caret again succeeds without notifying the parent.
    if (item == t->caret) return TRUE;
    NMTREEVIEWW change{};
    change.action = action;
    change.itemOld = Describe(*t, t->caret);
    change.itemNew = Describe(*t, item);
    // Nothing has been changed yet, so a refusal needs no undoing.
    if (ui::SendNotify(window, TVN_SELCHANGINGW, &change.hdr)) return FALSE;
    // The parent's handler may have changed the tree.
    t = Tree(window);
    if (!t || (item && !Find(*t, item))) return FALSE;
    // The old caret is read from the fresh state, because the handler may have moved it or deleted
    // its item.
    if (Item* old = Find(*t, t->caret)) old->state &= ~TVIS_SELECTED;
    if (Item* now = Find(*t, item)) now->state |= TVIS_SELECTED;
    HTREEITEM old = t->caret;
    t->caret = item;
    // Both items are described again so that TVN_SELCHANGEDW carries the states after the change.
    change.itemOld = Describe(*t, old);
    change.itemNew = Describe(*t, item);
    ui::SendNotify(window, TVN_SELCHANGEDW, &change.hdr);
    return TRUE;
}
// TVN_ITEMEXPANDING (a non-zero answer keeps the item), the change, TVN_ITEMEXPANDED. A collapse
// with the caret inside moves the caret to the item; TVE_COLLAPSERESET also removes the children.
BOOL Expand(HWND window, HTREEITEM handle, UINT code)
{
    TreeState* t = Tree(window);
    Item* found = t ? Find(*t, handle) : nullptr;
    if (!found) return FALSE;
    // The low two bits choose the action, and TVE_COLLAPSERESET is a flag above them. A toggle
    // expands a collapsed item; anything that is neither an expand nor such a toggle collapses.
    const UINT action = code & 3;
    const bool expand = action == TVE_EXPAND || (action == TVE_TOGGLE && !(found->state & TVIS_EXPANDED));
    NMTREEVIEWW change{};
    change.action = expand ? TVE_EXPAND : code == TVE_COLLAPSERESET ? TVE_COLLAPSERESET : TVE_COLLAPSE;
    change.itemNew = Describe(*t, handle);
    if (ui::SendNotify(window, TVN_ITEMEXPANDINGW, &change.hdr)) return FALSE;
    // The handler may have deleted this item, so the earlier pointers are not used past this
    // point.
    t = Tree(window);
    found = t ? Find(*t, handle) : nullptr;
    if (!found) return FALSE;
    found->state = expand ? found->state | TVIS_EXPANDED : found->state & ~TVIS_EXPANDED;
    // The caret leaves the branch while its items still exist, so the parent can be told about the
    // old one. A refusal by the parent does not stop the collapse. Select notifies as well, hence
    // the new lookup after it.
    if (!expand && IsDescendant(*t, t->caret, handle)) Select(window, handle, TVC_UNKNOWN);
    t = Tree(window);
    found = t ? Find(*t, handle) : nullptr;
    if (!found) return FALSE;
    if (!expand && (code & TVE_COLLAPSERESET))
    {
        std::vector<HTREEITEM> children;
        // Emptying the child list first leaves no dead handles in the item, as Erase removes only
        // the map entries.
        children.swap(found->children);
        for (HTREEITEM child : children)
            Erase(*t, child);
    }
    // A collapse shortens the displayed list and could leave top beyond its last page.
    ClampTop(window, *t);
    change.itemNew = Describe(*t, handle);
    ui::SendNotify(window, TVN_ITEMEXPANDEDW, &change.hdr);
    InvalidateRect(window, nullptr, TRUE);
    return TRUE;
}
} // namespace

LRESULT CALLBACK ui::TreeViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (gTrees.Track(window, message)) return 0;
    TreeState* t = Tree(window);
    if (!t) return DefWindowProcW(window, message, wParam, lParam);
    // Invalidating before the change is enough: it only marks the window, and WM_PAINT comes later
    // and draws the new state.
    if (message == TVM_INSERTITEMW || message == TVM_DELETEITEM || message == TVM_SETITEMW ||
        message == TVM_SELECTITEM || message == WM_SETFOCUS || message == WM_KILLFOCUS)
        InvalidateRect(window, nullptr, TRUE);
    switch (message)
    {
    case TVM_INSERTITEMW:
        return lParam ? (LRESULT)Insert(*t, *(const TVINSERTSTRUCTW*)lParam) : 0;
    case TVM_DELETEITEM:
    {
        HTREEITEM item = (HTREEITEM)lParam;
        // Null or TVI_ROOT empties the whole tree, and the scroll position goes back to the start
        // with it.
        if (!item || item == TVI_ROOT)
        {
            t->items.clear();
            t->roots.clear();
            t->caret = nullptr;
            t->top = 0;
            return TRUE;
        }
        Item* found = Find(*t, item);
        if (!found) return FALSE;
        auto& siblings = Siblings(*t, found->parent);
        // The search finds the handle because Insert puts every item in its parent's list.
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
        Erase(*t, item);
        return TRUE;
    }
    case TVM_GETCOUNT:
        return (LRESULT)t->items.size();
    case TVM_GETIMAGELIST:
        return wParam == TVSIL_NORMAL ? (LRESULT)t->images : 0;
    case TVM_SETIMAGELIST:
    {
        if (wParam != TVSIL_NORMAL) return 0;
        const HIMAGELIST old = t->images;
        // The previous list goes back to the caller and is not destroyed here.
        t->images = (HIMAGELIST)lParam;
        InvalidateRect(window, nullptr, TRUE);
        return (LRESULT)old;
    }
    case TVM_EXPAND:
        return Expand(window, (HTREEITEM)lParam, (UINT)wParam);
    case TVM_GETITEMRECT:
    {
        auto* rect = (RECT*)lParam;
        if (!rect) return FALSE;
        // The caller passes the item handle in the first bytes of the rectangle, so it has to be
        // read before ItemRect writes over it.
        HTREEITEM item = *(HTREEITEM*)rect;
        return Find(*t, item) && ItemRect(window, *t, item, wParam != 0, *rect);
    }
    case TVM_HITTEST:
        return lParam ? (LRESULT)HitTest(window, *t, *(TVHITTESTINFO*)lParam) : 0;
    case TVM_GETITEMHEIGHT:
        return ui::kTreeItemHeight;
    case TVM_ENSUREVISIBLE:
    {
        const std::vector<HTREEITEM> shown = Displayed(*t);
        auto it = std::find(shown.begin(), shown.end(), (HTREEITEM)lParam);
        // An item below a collapsed ancestor has no row; this fails and does not expand the
        // ancestor.
        if (it == shown.end()) return FALSE;
        const int row = (int)(it - shown.begin());
        if (row < t->top) t->top = row;
        // Scrolls just far enough to make it the last whole row: row 6 with top 0 and 4 rows gives
        // top 3, showing 3 to 6.
        if (row >= t->top + Rows(window)) t->top = row - Rows(window) + 1;
        ClampTop(window, *t);
        InvalidateRect(window, nullptr, TRUE);
        return TRUE;
    }
    case WM_VSCROLL:
    {
        const int before = t->top;
        // Other scroll codes leave the position as it is.
        if (LOWORD(wParam) == SB_LINEUP) --t->top;
        if (LOWORD(wParam) == SB_LINEDOWN) ++t->top;
        ClampTop(window, *t);
        // At either end the clamp undoes the step, and nothing is repainted.
        if (t->top != before) InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case WM_KEYDOWN:
        // GetKeyState is negative while the key is held down.
        if ((wParam == VK_UP || wParam == VK_DOWN) && GetKeyState(VK_CONTROL) < 0)
            // With Ctrl the rows scroll and the caret stays.
            return SendMessageW(window, WM_VSCROLL, wParam == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0);
        if (wParam == VK_UP || wParam == VK_DOWN)
        {
            const std::vector<HTREEITEM> shown = Displayed(*t);
            auto it = std::find(shown.begin(), shown.end(), t->caret);
            HTREEITEM to = nullptr;
            // With no caret on display, either arrow starts at the first row. At the first or last
            // row the target stays null and the caret does not move.
            if (it == shown.end())
                to = shown.empty() ? nullptr : shown.front();
            else if (wParam == VK_UP)
                to = it == shown.begin() ? nullptr : *(it - 1);
            else
                to = it + 1 == shown.end() ? nullptr : *(it + 1);
            // The view follows only when the parent has let the caret move.
            if (to && Select(window, to, TVC_BYKEYBOARD))
                SendMessageW(window, TVM_ENSUREVISIBLE, 0, (LPARAM)to);
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    {
        // The expand button toggles; a press on the item picks it.
        SetFocus(window);
        TVHITTESTINFO hit{POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, 0, nullptr};
        HTREEITEM item = HitTest(window, *t, hit);
        // A press to the right of the label or in the plain indent matches neither test and leaves
        // the caret alone.
        if (hit.flags & TVHT_ONITEMBUTTON)
            Expand(window, item, TVE_TOGGLE);
        else if (item && (hit.flags & TVHT_ONITEM))
            Select(window, item, TVC_BYMOUSE);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    }
    case WM_PAINT:
        Paint(window, *t);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, since Paint fills the whole client area itself.
        return 1;
    case TVM_GETNEXTITEM:
        return (LRESULT)Next(*t, (UINT)wParam, (HTREEITEM)lParam);
    case TVM_SELECTITEM:
        if (wParam == TVGN_CARET) return Select(window, (HTREEITEM)lParam, TVC_UNKNOWN);
        return !lParam || Find(*t, (HTREEITEM)lParam) ? TRUE : FALSE;
    case TVM_USERSELECT:
        // A disabled window refuses, unlike with TVM_SELECTITEM, and the parent is told that the
        // mouse made the change.
        return IsWindowEnabled(window) && Select(window, (HTREEITEM)lParam, TVC_BYMOUSE);
    case TVM_GETITEMSTATE:
    {
        Item* found = Find(*t, (HTREEITEM)wParam);
        return found ? found->state & (UINT)lParam : 0;
    }
    case TVM_GETITEMW:
    {
        auto* out = (TVITEMW*)lParam;
        Item* found = out ? Find(*t, out->hItem) : nullptr;
        if (!found) return FALSE;
        if (out->mask & TVIF_TEXT && out->pszText && out->cchTextMax > 0)
        {
            // cchTextMax counts the terminator: 5 turns "Folder" into "Fold".
            size_t n = std::min(found->text.size(), (size_t)out->cchTextMax - 1);
            std::copy(found->text.begin(), found->text.begin() + n, out->pszText);
            out->pszText[n] = 0;
        }
        if (out->mask & TVIF_PARAM) out->lParam = found->param;
        if (out->mask & TVIF_STATE) out->state = found->state & out->stateMask;
        if (out->mask & TVIF_IMAGE) out->iImage = found->image;
        if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = found->selectedImage;
        // Without a set count the answer is just 1 or 0, not the number of children.
        if (out->mask & TVIF_CHILDREN)
            out->cChildren = found->childCount >= 0 ? found->childCount : !found->children.empty();
        return TRUE;
    }
    case TVM_SETITEMW:
    {
        auto* in = (const TVITEMW*)lParam;
        Item* found = in ? Find(*t, in->hItem) : nullptr;
        if (!found) return FALSE;
        Store(*found, *in);
        return TRUE;
    }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Collapsed branches are included, and a window without tree state gives an empty list.
std::vector<HTREEITEM> ui::TreeItems(HWND tree)
{
    std::vector<HTREEITEM> out;
    if (TreeState* t = Tree(tree)) Walk(*t, t->roots, out);
    return out;
}
