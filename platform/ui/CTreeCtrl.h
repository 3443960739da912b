// Tree control of the class library (window class "SysTreeView32").
#pragma once

#include "ui/CImageList.h"
#include "ui/CWnd.h"
#include "ui/TreeView.h"

// Wraps a tree control by packing each call's arguments into one window message; the control keeps
// the items and the class adds no fields of its own. Insertions end in the TVINSERTSTRUCTW
// overload, and walking the tree ends in GetNextItem. Text, data, state and images mostly go
// through GetItem and SetItem with a TVITEMW whose mask names the fields that count. Item handles
// come from the control and are valid only until their item is deleted.
class CTreeCtrl : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"SysTreeView32", L"", style, rect, parent, id);
    }
    HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert)
    {
        return (HTREEITEM)SendMessage(TVM_INSERTITEMW, 0, (LPARAM)insert);
    }
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST)
    {
        // With TVIF_TEXT alone in the mask, the control takes only the text; the zeros for image,
        // state and param are placeholders.
        return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
    }
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM param, HTREEITEM parent, HTREEITEM after)
    {
        TVINSERTSTRUCTW insert{parent, after, {}};
        // The values follow the field order of TVITEMW, so a swapped pair would still compile. The
        // item handle is null because the control makes it, and the text length is 0 because it is
        // not used when text is set.
        insert.item = TVITEMW{mask, nullptr, state,         stateMask, const_cast<LPWSTR>(text),
                              0,    image,   selectedImage, 0,         param};
        return InsertItem(&insert);
    }
    BOOL DeleteItem(HTREEITEM item) { return (BOOL)SendMessage(TVM_DELETEITEM, 0, (LPARAM)item); }
    // TVI_ROOT stands for the whole tree, so deleting it removes every item.
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    UINT GetCount() const { return (UINT)SendMessage(TVM_GETCOUNT); }
    // The relation goes in wParam and the starting item in lParam. The root, caret and first
    // visible codes need no starting item, so their callers pass null.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const
    {
        return (HTREEITEM)SendMessage(TVM_GETNEXTITEM, code, (LPARAM)item);
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
    // The item's row, or its label only; FALSE for an item inside a collapsed one.
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
    {
        // The message takes the item handle in the first bytes of the rectangle and overwrites
        // them with the answer, so null is refused before that write. After FALSE the rectangle
        // may still hold the handle, not coordinates.
        if (!rect) return FALSE;
        *(HTREEITEM*)rect = item;
        return (BOOL)SendMessage(TVM_GETITEMRECT, textOnly, (LPARAM)rect);
    }
    HTREEITEM HitTest(POINT point, UINT* flags = nullptr) const
    {
        TVHITTESTINFO hit{point, 0, nullptr};
        HTREEITEM item = (HTREEITEM)SendMessage(TVM_HITTEST, 0, (LPARAM)&hit);
        // The flags are handed out even when no item was hit, since they also tell where the point
        // lies.
        if (flags) *flags = hit.flags;
        return item;
    }
    int GetItemHeight() const { return (int)SendMessage(TVM_GETITEMHEIGHT); }
    BOOL EnsureVisible(HTREEITEM item) { return (BOOL)SendMessage(TVM_ENSUREVISIBLE, 0, (LPARAM)item); }
    // Looks for a child that is really in the tree; an item whose cChildren field merely announces
    // children gives FALSE.
    BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
    // Moves the caret to the item (null: no caret), with the selection-change notifications.
    BOOL SelectItem(HTREEITEM item) { return (BOOL)SendMessage(TVM_SELECTITEM, TVGN_CARET, (LPARAM)item); }
    BOOL Expand(HTREEITEM item, UINT code) { return (BOOL)SendMessage(TVM_EXPAND, code, (LPARAM)item); }
    // The caller sets hItem and mask first, and for text also a buffer and its length.
    BOOL GetItem(TVITEMW* item) const { return (BOOL)SendMessage(TVM_GETITEMW, 0, (LPARAM)item); }
    BOOL SetItem(TVITEMW* item) { return (BOOL)SendMessage(TVM_SETITEMW, 0, (LPARAM)item); }
    CString GetItemText(HTREEITEM item) const
    {
        // The buffer starts empty so that a failed GetItem gives an empty string. It holds 1023
        // characters and the terminator, so longer text is cut.
        wchar_t text[1024] = L"";
        TVITEMW ti{TVIF_TEXT, item, 0, 0, text, 1024, 0, 0, 0, 0};
        GetItem(&ti);
        return CString(text);
    }
    BOOL SetItemText(HTREEITEM item, LPCTSTR text)
    {
        TVITEMW ti{TVIF_TEXT, item, 0, 0, const_cast<LPWSTR>(text), 0, 0, 0, 0, 0};
        return SetItem(&ti);
    }
    DWORD_PTR GetItemData(HTREEITEM item) const
    {
        // lParam starts at 0, so a failed read gives 0, just like an item whose data is 0.
        TVITEMW ti{TVIF_PARAM, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
        GetItem(&ti);
        return (DWORD_PTR)ti.lParam;
    }
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data)
    {
        TVITEMW ti{TVIF_PARAM, item, 0, 0, nullptr, 0, 0, 0, 0, (LPARAM)data};
        return SetItem(&ti);
    }
    UINT GetItemState(HTREEITEM item, UINT mask) const
    {
        return (UINT)SendMessage(TVM_GETITEMSTATE, (WPARAM)item, (LPARAM)mask);
    }
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask)
    {
        // Only the bits in the mask change: state 0 with mask TVIS_BOLD clears bold and leaves the
        // others, while state TVIS_BOLD with mask 0 changes nothing.
        TVITEMW ti{TVIF_STATE, item, state, mask, nullptr, 0, 0, 0, 0, 0};
        return SetItem(&ti);
    }
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
    {
        TVITEMW ti{TVIF_IMAGE | TVIF_SELECTEDIMAGE, item, 0, 0, nullptr, 0, 0, 0, 0, 0};
        // On failure both outputs keep the caller's values.
        if (!GetItem(&ti)) return FALSE;
        image = ti.iImage;
        selectedImage = ti.iSelectedImage;
        return TRUE;
    }
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage)
    {
        // Both images are written together; to change one, read the other with GetItemImage first
        // and pass it back.
        TVITEMW ti{TVIF_IMAGE | TVIF_SELECTEDIMAGE, item, 0, 0, nullptr, 0, image, selectedImage, 0, 0};
        return SetItem(&ti);
    }
    // The list stays the caller's; the one set before is answered.
    HIMAGELIST SetImageList(CImageList* list, int kind)
    {
        // A null list takes the images of that kind away from the control.
        return (HIMAGELIST)SendMessage(TVM_SETIMAGELIST, (WPARAM)kind,
                                       (LPARAM)(list ? list->GetSafeHandle() : nullptr));
    }
    HIMAGELIST GetImageList(int kind) const
    {
        return (HIMAGELIST)SendMessage(TVM_GETIMAGELIST, (WPARAM)kind);
    }
};
