// A tree control with a selection of many items, and the view that hands its window's messages to
// one. The selection lives in the items' states: an item is selected when it has TVIS_SELECTED or
// TVIS_DROPHILITED, always set and cleared together (0xA), so that every selected item is drawn
// highlighted. In the state operations bit 0x1 stands for the caret item (the native current
// item); it is never stored.
#pragma once

#include "classlib/CTypedPtrList.h"
#include "ui/CTreeCtrl.h"
#include "ui/CTreeView.h"

#include <memory>
#include <vector>

class CMultiSelectTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(CMultiSelectTreeCtrl)

public:
    CMultiSelectTreeCtrl() = default;
    ~CMultiSelectTreeCtrl() override = default;

    // Sets the item's state bits under the mask, moving the caret for bit 0x1, with
    // TVN_SELCHANGING (a non-zero answer cancels) and TVN_SELCHANGED for a selection change;
    // FALSE when vetoed or when the caret cannot move.
    BOOL ChangeItemState(HTREEITEM item, UINT state, UINT mask);
    // The native state bits under the mask, with 0x1 for the caret item when the mask asks.
    UINT QueryItemState(HTREEITEM item, UINT mask) const;
    bool IsSelected(HTREEITEM item) const { return QueryItemState(item, 0xA) != 0; }

    // The selected displayed items (those whose ancestors are all expanded), in display order.
    HTREEITEM FirstSelected() const;
    HTREEITEM NextSelected(HTREEITEM item) const;
    void CollectSelected(CPtrList& list) const;
    int CountSelected() const;

    // Selects or deselects every displayed item (but the one), each with its notifications.
    void SetAllSelected(BOOL select);
    void SetAllSelectedExcept(BOOL select, HTREEITEM except);
    // Selects the displayed items from one end to the other; the others are deselected when
    // exclusive.
    void SelectBetween(HTREEITEM first, HTREEITEM last, BOOL exclusive);
    // Gives the children (and with recurse those of expanded children) the selection; TRUE when
    // the caret item was among them.
    BOOL SetChildrenSelected(HTREEITEM parent, BOOL select, BOOL recurse);
    // WM_NOTIFY with the control's id to the parent of its window.
    LRESULT NotifyParent(NMHDR* header);

    // The anchor of Shift ranges; null when there is none.
    HTREEITEM GetSelectAnchor() const { return m_hSelectAnchor; }

    // The companion of a view takes the view's window without subclassing it: its default
    // handling is the native procedure.
    void AttachCompanion(HWND window, WNDPROC native);
    void DetachCompanion() { m_hWnd = nullptr; }

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    // The reflected TVN_ITEMEXPANDING of a collapse deselects what it hides; the parent sees the
    // notification as well.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    HTREEITEM m_hSelectAnchor = nullptr;

private:
    std::vector<HTREEITEM> Displayed() const;
    void OnButtonDown(bool left, UINT flags, CPoint point);
    void TrackPress(bool left, UINT flags, HTREEITEM item, CPoint point);
    void BandSelect(bool left, UINT flags, CPoint point);
    void ApplyBand(const CRect& band, std::vector<HTREEITEM>& kept, bool ctrl, bool shift);
    void NotifyClick(bool left, HTREEITEM item);
    void InvalidateSelected();
};

// The control that a multi-selection tree view creates.
class CTC : public CMultiSelectTreeCtrl
{
    DECLARE_DYNAMIC(CTC)
};

// A view over a tree-view window whose messages go first to the view and its derived classes,
// then to its companion multi-selection control.
class CMultiSelectTreeView : public CTreeView
{
    DECLARE_DYNCREATE(CMultiSelectTreeView)

public:
    CMultiSelectTreeView() = default;
    ~CMultiSelectTreeView() override;

    // The companion, from the window's creation on; null before.
    CMultiSelectTreeCtrl* GetMultiSelectTreeCtrl() const { return m_pTreeCtrl.get(); }

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;

    // Makes the companion; a derived view may make another class of control.
    virtual CMultiSelectTreeCtrl* CreateTreeCtrl();

protected:
    std::unique_ptr<CMultiSelectTreeCtrl> m_pTreeCtrl;
};
