// The pages of a frame as a one-column grid, one row a page with the mark its dialog reports;
// the user's choice goes to the select-page clients.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "ui/CImageList.h"
#include "uicontrols/DlgPage/AddPageNotificationClient.h"
#include "uicontrols/DlgPage/CurrentPageProvider.h"
#include "uicontrols/DlgPage/SelectPageNotificationClient.h"
#include "uicontrols/grid/GridCtrl.h"

// The bitmap of the three 16 x 16 selection marks, in the order page dialogs report them.
constexpr UINT kPageMarksBitmapId = 25004;

class UICONTROLS_API CPageGridCtrl : public CGridCtrl,
                                     public AAddPageNotificationClient,
                                     public ACurrentPageProvider
{
public:
    CPageGridCtrl() = default;

    // Before the pages are added: a plain list without fixed cells or editing, with the marks.
    void Init();
    // Column 0 as wide as the client area.
    void InitLayout();
    // Rebuilds the rows with each page's mark and focuses the current page's row.
    void FillGrid();
    // The mark of every page, -1 for none.
    void GetCurrentSelectedMarks(CArray<int, int const&>& marks) const;

    // true appends the client, false removes it.
    void RegisterSelectPageNotification(ASelectPageNotificationClient* client, bool add);
    // Focuses the page's row; nothing for null or a page without a row.
    void SetCurrentPage(CPage* page);
    CPage* GetCurrentPage() const override;
    void PageAdded(CPage* page, CPage* parent) override;
    void SelchangeNotification(int nRow, int nCol) override;

private:
    // Makes the row's cell a new page cell with the page's name.
    void MakePageCell(int row);
    int FindRow(const CPage* page) const;

    CArray<CPage*, CPage* const&> m_aPages;
    OCArray<ASelectPageNotificationClient*> m_aSelectClients;
    CPage* m_pCurrentPage = nullptr;
    CImageList m_imageList;
};
