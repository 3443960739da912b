#include "ui/TreeView.h"
#include "ui/ControlStates.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <string>

namespace
{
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
};
ui::ControlStates<TreeState> gTrees;
// Item handles are serial numbers, never reused.
uintptr_t gNextItem = 0x20000;

TreeState* Tree(HWND window)
{
    return gTrees.Find(window);
}

Item* Find(TreeState& t, HTREEITEM item)
{
    auto it = item ? t.items.find(item) : t.items.end();
    return it == t.items.end() ? nullptr : &it->second;
}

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

void Store(Item& item, const TVITEMW& from)
{
    if (from.mask & TVIF_TEXT) item.text = from.pszText ? from.pszText : L"";
    if (from.mask & TVIF_PARAM) item.param = from.lParam;
    if (from.mask & TVIF_STATE) item.state = (item.state & ~from.stateMask) | (from.state & from.stateMask);
    if (from.mask & TVIF_IMAGE) item.image = from.iImage;
    if (from.mask & TVIF_SELECTEDIMAGE) item.selectedImage = from.iSelectedImage;
    if (from.mask & TVIF_CHILDREN) item.childCount = from.cChildren;
}

HTREEITEM Insert(TreeState& t, const TVINSERTSTRUCTW& is)
{
    HTREEITEM parent = is.hParent == TVI_ROOT ? nullptr : is.hParent;
    if (parent && !Find(t, parent)) return nullptr;
    HTREEITEM handle = (HTREEITEM)(gNextItem += 0x10);
    Item item;
    item.parent = parent;
    Store(item, is.item);
    std::vector<HTREEITEM>& siblings = Siblings(t, parent);
    auto at = siblings.end();
    if (is.hInsertAfter == TVI_FIRST)
        at = siblings.begin();
    else if (is.hInsertAfter == TVI_SORT)
        at = std::find_if(siblings.begin(), siblings.end(),
                          [&](HTREEITEM s) { return Lower(t.items[s].text) > Lower(item.text); });
    else if (is.hInsertAfter != TVI_LAST)
    {
        at = std::find(siblings.begin(), siblings.end(), is.hInsertAfter);
        if (at != siblings.end()) ++at;
    }
    siblings.insert(at, handle);
    t.items.emplace(handle, std::move(item));
    return handle;
}

void Erase(TreeState& t, HTREEITEM handle)
{
    Item* item = Find(t, handle);
    if (!item) return;
    for (HTREEITEM child : std::vector<HTREEITEM>(item->children))
        Erase(t, child);
    if (t.caret == handle) t.caret = nullptr;
    t.items.erase(handle);
}

void Walk(TreeState& t, const std::vector<HTREEITEM>& level, std::vector<HTREEITEM>& out)
{
    for (HTREEITEM h : level)
    {
        out.push_back(h);
        Walk(t, t.items[h].children, out);
    }
}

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
    case TVGN_FIRSTVISIBLE:
        return t.roots.empty() ? nullptr : t.roots.front();
    case TVGN_CARET:
        return t.caret;
    case TVGN_CHILD:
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
        for (HTREEITEM at = item; at; at = t.items[at].parent)
            if (HTREEITEM next = Neighbour(Siblings(t, t.items[at].parent), at, 1)) return next;
        return nullptr;
    case TVGN_PREVIOUSVISIBLE:
    {
        // The last shown descendant of the previous sibling, else the parent.
        if (!found) return nullptr;
        HTREEITEM at = Neighbour(Siblings(t, found->parent), item, -1);
        if (!at) return found->parent;
        for (Item* i = &t.items[at]; (i->state & TVIS_EXPANDED) && !i->children.empty(); i = &t.items[at])
            at = i->children.back();
        return at;
    }
    }
    return nullptr;
}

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
    if (!t || (item && !Find(*t, item))) return FALSE;
    if (item == t->caret) return TRUE;
    NMTREEVIEWW change{};
    change.action = action;
    change.itemOld = Describe(*t, t->caret);
    change.itemNew = Describe(*t, item);
    if (ui::SendNotify(window, TVN_SELCHANGINGW, &change.hdr)) return FALSE;
    // The parent's handler may have changed the tree.
    t = Tree(window);
    if (!t || (item && !Find(*t, item))) return FALSE;
    if (Item* old = Find(*t, t->caret)) old->state &= ~TVIS_SELECTED;
    if (Item* now = Find(*t, item)) now->state |= TVIS_SELECTED;
    HTREEITEM old = t->caret;
    t->caret = item;
    change.itemOld = Describe(*t, old);
    change.itemNew = Describe(*t, item);
    ui::SendNotify(window, TVN_SELCHANGEDW, &change.hdr);
    return TRUE;
}
} // namespace

LRESULT CALLBACK ui::TreeViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (gTrees.Track(window, message)) return 0;
    TreeState* t = Tree(window);
    if (!t) return DefWindowProcW(window, message, wParam, lParam);
    switch (message)
    {
    case TVM_INSERTITEMW:
        return lParam ? (LRESULT)Insert(*t, *(const TVINSERTSTRUCTW*)lParam) : 0;
    case TVM_DELETEITEM:
    {
        HTREEITEM item = (HTREEITEM)lParam;
        if (!item || item == TVI_ROOT)
        {
            t->items.clear();
            t->roots.clear();
            t->caret = nullptr;
            return TRUE;
        }
        Item* found = Find(*t, item);
        if (!found) return FALSE;
        auto& siblings = Siblings(*t, found->parent);
        siblings.erase(std::find(siblings.begin(), siblings.end(), item));
        Erase(*t, item);
        return TRUE;
    }
    case TVM_GETCOUNT:
        return (LRESULT)t->items.size();
    case TVM_EXPAND:
    {
        Item* found = Find(*t, (HTREEITEM)lParam);
        if (!found) return FALSE;
        UINT code = (UINT)wParam & 3;
        bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !(found->state & TVIS_EXPANDED));
        found->state = expand ? found->state | TVIS_EXPANDED : found->state & ~TVIS_EXPANDED;
        return TRUE;
    }
    case TVM_GETNEXTITEM:
        return (LRESULT)Next(*t, (UINT)wParam, (HTREEITEM)lParam);
    case TVM_SELECTITEM:
        if (wParam == TVGN_CARET) return Select(window, (HTREEITEM)lParam, TVC_UNKNOWN);
        return !lParam || Find(*t, (HTREEITEM)lParam) ? TRUE : FALSE;
    case TVM_USERSELECT:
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
            size_t n = std::min(found->text.size(), (size_t)out->cchTextMax - 1);
            std::copy(found->text.begin(), found->text.begin() + n, out->pszText);
            out->pszText[n] = 0;
        }
        if (out->mask & TVIF_PARAM) out->lParam = found->param;
        if (out->mask & TVIF_STATE) out->state = found->state & out->stateMask;
        if (out->mask & TVIF_IMAGE) out->iImage = found->image;
        if (out->mask & TVIF_SELECTEDIMAGE) out->iSelectedImage = found->selectedImage;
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

std::vector<HTREEITEM> ui::TreeItems(HWND tree)
{
    std::vector<HTREEITEM> out;
    if (TreeState* t = Tree(tree)) Walk(*t, t->roots, out);
    return out;
}
