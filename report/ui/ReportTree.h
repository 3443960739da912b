// The report window's tree pane: a group "Sipke" and a group "Mreze" with a node per table,
// chapter or formwork of the report's bar and mesh tables. Selecting a node shows the page where
// its chapter begins, paging the view selects the node of the page, and the context menu shows or
// hides the chapters behind the selected nodes (hidden ones drawn pale, in grey text).
#pragma once

#include "report/ui/MultiSelectTree.h"
#include "coresvc/OCArray.h"
#include "settings/PodaciSpecifikacije.h"
#include "ui/CImageList.h"
#include "ui/CommonControls.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "classlib/CMap.h"

// What a node stands for.
struct STreeItemInfo
{
    static constexpr int32_t kGroup = -1;
    static constexpr int32_t kTable = -2;

    int32_t m_nTableType = -1;
    // Index among the report's tables of the type, and of the chapter in that table.
    int32_t m_nTable = 0;
    int32_t m_nChapter = 0;
    // kGroup or kTable.
    int32_t m_nNodeKind = 0;
};

using CNizIntova = OCArray<int32_t>;

// The nodes' infos, the report page each chapter begins on, and the nodes of each page.
class CMappingTreeItemToPage
{
public:
    CMappingTreeItemToPage();

    // Forgets the nodes and the pages.
    void Clear();
    // Forgets the pages only.
    void ClearPages();
    void SetItemInfo(HTREEITEM node, const STreeItemInfo& info);
    // False for a null node or one that is not mapped.
    bool GetItemInfo(HTREEITEM node, STreeItemInfo& info) const;
    // The page (-1: none) chapter k of table j of type t begins on.
    void SetChapterPage(int type, int table, int chapter, int page);
    // The nodes of each page from the chapter pages; nodes whose table or chapter has no stored
    // page are left out.
    void BuildPageIndex();
    bool IsPageIndexValid() const { return m_bPageIndexValid; }
    // -1 while the index is not valid, for an unmapped node or one without a stored page.
    int GetPageOfItem(HTREEITEM node) const;
    // The first node of the page; without one, the last of the nearest earlier page that has
    // nodes, else the first of the nearest later one. A page beyond the last counts as the last.
    HTREEITEM GetItemOfPage(int page) const;
    int GetPageCount() const { return (int)m_pageItems.size(); }

private:
    CMap<HTREEITEM, HTREEITEM, STreeItemInfo, const STreeItemInfo&> m_itemInfo;
    OCArray<CNizIntova> m_chapterReportPages[kBrojTipovaTabela];
    std::vector<std::vector<HTREEITEM>> m_pageItems;
    bool m_bPageIndexValid = false;
};

class CReportTree : public CMultiSelectTreeView
{
    DECLARE_DYNCREATE(CReportTree)

public:
    // The menu commands of the nodes.
    static constexpr UINT kPrikazi = 7000;
    static constexpr UINT kSakrij = 7001;
    // The strip of node images.
    static constexpr UINT kSlikeCvorova = 6020;

    CReportTree();
    ~CReportTree() override;

    // A full build when the report settings' set of tables changed, else a refresh of the images
    // when the report's shown chapters changed, else nothing.
    void RebuildTree();
    // Which page each chapter node begins on, after the view broke the pages.
    void MapPages();
    // The view's first shown page changed: a single selection follows it.
    void SelectItemOfPage(int page);

    // The shown state of the chapters behind a node; false when it has none (unmapped, a group
    // whose children differ or have none, a table whose chapters differ).
    bool GetItemShown(HTREEITEM node, bool& shown) const;
    void SetItemShown(HTREEITEM node, bool shown);
    // The nodes a command acts on: the caret node for fewer than two selected, else the selected
    // table nodes (groups into groups), or the groups when only groups are selected. Answers the
    // number of selected nodes.
    int CollectSelection(std::vector<HTREEITEM>& list, std::vector<HTREEITEM>* groups) const;
    bool GetSelectionShown(bool& shown) const;
    void RefreshItemImage(HTREEITEM node);
    void SelectOnly(HTREEITEM node);
    // Shows or hides the chapters behind the collected nodes, breaks the pages again and redraws.
    void ApplyShown(bool shown);

    CMappingTreeItemToPage& GetMapping() { return *m_pMapping; }
    const CMappingTreeItemToPage& GetMapping() const { return *m_pMapping; }
    CMultiSelectTreeCtrl& Ctrl() const { return *m_pTreeCtrl; }

    void OnInitialUpdate() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The node images as the module's bitmap.
    static void RegistrujResurse(HINSTANCE module);

private:
    void FullBuild();
    void Refresh();
    void OnSelChanged(const NMTREEVIEW& tree);
    void OnRightClick();
    LRESULT OnCustomDraw(NMTVCUSTOMDRAW& draw);
    HTREEITEM AddNode(HTREEITEM parent, const CString& text, bool shown, const STreeItemInfo& info);

    CImageList m_images;
    ULONG m_crcTableSet = 0;
    ULONG m_crcPageLayout = 0;
    ULONG m_crcShownFlags = 0;
    std::unique_ptr<CMappingTreeItemToPage> m_pMapping;
    bool m_bSelectingForView = false;
};
