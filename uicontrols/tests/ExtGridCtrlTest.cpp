/*
 * Checks two grids that mark the selection with background colours and report focus changes,
 * finished edits and right clicks to a handler instead of the parent. The first marks a whole row,
 * the second a cross of row and column. The first grid's tests also cover its hook on the parent's
 * window procedure: when it is installed, what it takes and what it lets through. The order of the
 * focus moves matters, because a report carries the old position as well as the new one and the
 * colours depend on both.
 */
#include "uicontrols/ExtGridCtrl.h"
#include "uicontrols/ExtGridCtrl2.h"

#include "GridTestSupport.h"

namespace ExtGridCtrlTests
{
using gridtest::Owner;
namespace uit = ui::test;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255), kGrey = RGB(192, 192, 192);
// Under the highlight red and green are 31 lower than in the colour beneath, and blue is
// unchanged: 255 becomes 224 and 192 becomes 161.
const COLORREF kHighlight = RGB(224, 224, 255), kCrossOnGrey = RGB(161, 161, 192);

std::string Cell(CCellID cell)
{
    return "(" + Owner::Cell(cell.row, cell.col) + ")";
}

// Serves both grids at once. The overloads differ in their parameters, plain row and column
// numbers for one grid and CCellID for the other, and all of them write to the same log.
struct Handler : AExtGridCtrlNotificationHandler, AExtGridCtrl2NotificationHandler
{
    void GridFocusChanged(int id, int newRow, int oldRow) override
    {
        log.push_back("focus " + std::to_string(id) + " " + std::to_string(newRow) + " " +
                      std::to_string(oldRow));
    }
    bool GridEndEdit(int id, int row, int col, CString text) override
    {
        log.push_back("endedit " + std::to_string(id) + " " + Owner::Cell(row, col) + " " +
                      os::WideToUtf8(text.GetString()));
        return accept;
    }
    void GridRClick(int id, int row) override
    {
        log.push_back("rclick " + std::to_string(id) + " " + std::to_string(row));
    }
    void GridFocusChanged(int id, CCellID newCell, CCellID oldCell) override
    {
        log.push_back("focus " + std::to_string(id) + " " + Cell(newCell) + " " + Cell(oldCell));
    }
    bool GridEndEdit(int id, CCellID cell, CString text) override
    {
        log.push_back("endedit " + std::to_string(id) + " " + Cell(cell) + " " +
                      os::WideToUtf8(text.GetString()));
        return accept;
    }
    void GridRClick(int id, CCellID cell) override
    {
        log.push_back("rclick " + std::to_string(id) + " " + Cell(cell));
    }
    std::vector<std::string> log;
    bool accept = true;
};

// The two header rows are the data rows 1 and 2 that the test colours grey. The fixed row 0 is not
// among them.
struct GreyHeaders : AExtGridCtrl2ExtraHeaderSupport
{
    COLORREF GetExtraHeaderColor() override { return kGrey; }
    int GetExtraHeaderRowCount() override { return 2; }
    COLORREF GetRowColor() override { return kWhite; }
};

// Row 0 and column 0 become fixed headers, so data cells start at 1. ASSERT_TRUE needs a void
// function and leaves only this helper when creation fails; the calling test runs on.
template <class Grid> void Make(Grid& grid, Owner& owner, int rows, int cols, UINT id = 100)
{
    grid.SetRowCount(rows);
    grid.SetColumnCount(cols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    ASSERT_TRUE(grid.Create(CRect(10, 10, 410, 210), &owner, id));
}

// The background colours of the row's (or column's) non-fixed cells.
std::vector<COLORREF> RowColours(const CGridCtrl& grid, int row)
{
    // Fixed columns are left out: a grid of three columns gives two colours, for columns 1 and 2.
    std::vector<COLORREF> colours;
    for (int c = grid.GetFixedColumnCount(); c < grid.GetColumnCount(); ++c)
        colours.push_back(grid.GetItemBkColour(row, c));
    return colours;
}
std::vector<COLORREF> ColumnColours(const CGridCtrl& grid, int col)
{
    std::vector<COLORREF> colours;
    for (int r = grid.GetFixedRowCount(); r < grid.GetRowCount(); ++r)
        colours.push_back(grid.GetItemBkColour(r, col));
    return colours;
}

// A grid whose window's default creation fails.
class FailingGrid : public CExtGridCtrl
{
public:
    using CExtGridCtrl::CExtGridCtrl;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Answering WM_CREATE with -1 makes Windows destroy the window and report failure, so
        // creation breaks off after the grid has begun to handle it.
        return message == WM_CREATE ? -1 : CExtGridCtrl::DefWindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST(ExtGridCtrl, SelectingARowNotifiesOnceAndHighlightsIt)
{
    Owner owner;
    Handler handler;
    CExtGridCtrl grid(&handler);
    Make(grid, owner, 5, 3);
    grid.SetFocusCell(2, 1);
    EXPECT_EQ(RowColours(grid, 2), (std::vector<COLORREF>{kHighlight, kHighlight}));
    // The highlight stops at the data cells; the row's header cell keeps its default colour.
    EXPECT_EQ(grid.GetItemBkColour(2, 0), CLR_DEFAULT);
    // The pixel proves that the highlight is also painted and not just stored in the cells.
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(grid, 200, 50), kHighlight);

    grid.SetFocusCell(2, 2); // the same row
    grid.SetFocusCell(3, 2);
    EXPECT_EQ(RowColours(grid, 2), (std::vector<COLORREF>{kWhite, kWhite}));
    EXPECT_EQ(RowColours(grid, 3), (std::vector<COLORREF>{kHighlight, kHighlight}));
    grid.SelectRowEx(3, 1); // silent: already selected
    grid.SelectRowEx(0, 1); // a header row selects the first data row
    grid.SelectRowEx(9, 1); // beyond the grid: ignored
    // Six calls give three reports, each with the new row and then the old one. -1 means that no
    // row was selected before, and the request for row 0 arrives as row 1.
    EXPECT_EQ(handler.log, (std::vector<std::string>{"focus 100 2 -1", "focus 100 3 2", "focus 100 1 3"}));
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    // The hook kept the grid's notifications from the dialog.
    EXPECT_TRUE(owner.log.empty());
}

TEST(ExtGridCtrl, EndOfEditingAndRightClickGoToTheHandler)
{
    for (bool accept : {true, false})
    {
        Owner owner;
        Handler handler;
        handler.accept = accept;
        CExtGridCtrl grid(&handler);
        Make(grid, owner, 5, 3);
        grid.SetItemText(2, 2, L"old");
        ASSERT_TRUE(uit::EditCell(grid, 2, 2, L"new"));
        EXPECT_EQ(handler.log.back(), "endedit 100 2,2 new");
        // The handler is told the typed text in both rounds, but its answer decides what the cell
        // keeps: "new" when accepted, "old" when refused.
        EXPECT_EQ(grid.GetItemText(2, 2), CString(accept ? L"new" : L"old"));
        ASSERT_TRUE(uit::RClickCell(grid, 3, 1));
        EXPECT_EQ(handler.log.back(), "rclick 100 3");
        EXPECT_TRUE(owner.log.empty());
    }
}

TEST(ExtGridCtrl, HookTakesOnlyItsOwnGridsNotifications)
{
    Owner owner;
    Handler handler;
    CExtGridCtrl grid(&handler);
    Make(grid, owner, 5, 3);
    grid.InstallMessageHook(); // already hooked at creation: no second hook
    // A plain grid under the same parent, without a handler, so its notifications must still reach
    // the parent.
    CGridCtrl other(5, 3, 1, 1);
    ASSERT_TRUE(other.Create(CRect(10, 220, 410, 390), &owner, 101));

    grid.SetFocusCell(2, 1);
    other.SetFocusCell(2, 1);
    // This comes from the hooked grid itself but is of a kind the handler has no method for, so
    // the hook has to pass it on to the parent.
    NM_GRIDVIEW click{{grid.m_hWnd, 100, NM_CLICK}, -1, -1};
    owner.SendMessage(WM_NOTIFY, 100, (LPARAM)&click);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"focus 100 2 -1"}));
    EXPECT_EQ(owner.log, (std::vector<std::string>{"101 selchanged 2,1", "100 other -1,-1"}));
}

TEST(ExtGridCtrl, FailedCreationHooksNothing)
{
    Owner owner;
    Handler handler;
    // A hook replaces the parent's window procedure, so comparing the pointer before and after
    // shows whether the failed grid left one behind.
    LONG_PTR proc = GetWindowLongPtrW(owner.m_hWnd, GWLP_WNDPROC);
    FailingGrid grid(&handler);
    EXPECT_FALSE(grid.Create(CRect(10, 10, 410, 210), &owner, 100));
    EXPECT_EQ(GetWindowLongPtrW(owner.m_hWnd, GWLP_WNDPROC), proc);

    // A grid that a dialog subclasses hooks on request, once.
    CExtGridCtrl subclassed(&handler);
    HWND window = uitest::Control(owner.m_hWnd, GRIDCTRL_CLASSNAME, L"", 102, 0, RECT{10, 10, 410, 210});
    ASSERT_TRUE(subclassed.SubclassWindow(window));
    subclassed.SetRowCount(3);
    subclassed.SetColumnCount(3);
    // Attaching to an existing window installs no hook, so this move is not reported.
    subclassed.SetFocusCell(1, 1);
    EXPECT_TRUE(handler.log.empty());
    subclassed.InstallMessageHook();
    // The second call must change nothing, or the next move could be reported twice.
    subclassed.InstallMessageHook();
    subclassed.SetFocusCell(2, 1);
    // The old row is -1 although row 1 had the focus, because that move came before the hook.
    EXPECT_EQ(handler.log, (std::vector<std::string>{"focus 102 2 -1"}));
}

TEST(ExtGridCtrl2, CrossDarkensEachRowsColourAndMovingRestoresIt)
{
    Owner owner;
    Handler handler;
    GreyHeaders headers;
    CExtGridCtrl2 grid(&handler, &headers);
    Make(grid, owner, 6, 4);
    // Rows 1 and 2 are grey and the rest white, so the cross has to derive its colour from each
    // cell and cannot use a single one.
    for (int r = 1; r < 6; ++r)
        for (int c = 1; c < 4; ++c)
            grid.SetItemBkColour(r, c, r <= 2 ? kGrey : kWhite);

    grid.SetFocusCell(1, 2);
    EXPECT_EQ(RowColours(grid, 1), (std::vector<COLORREF>(3, kCrossOnGrey)));
    EXPECT_EQ(ColumnColours(grid, 2),
              (std::vector<COLORREF>{kCrossOnGrey, kCrossOnGrey, kHighlight, kHighlight, kHighlight}));
    // This cell is in neither row 1 nor column 2, so it keeps its plain grey.
    EXPECT_EQ(grid.GetItemBkColour(2, 1), kGrey);

    grid.SetFocusCell(4, 3);
    // The cross now lies on row 4 and column 3. Row 1 is grey again except in column 3, which the
    // new cross covers, and column 2 is highlighted only where it meets row 4.
    EXPECT_EQ(RowColours(grid, 1), (std::vector<COLORREF>{kGrey, kGrey, kCrossOnGrey}));
    EXPECT_EQ(ColumnColours(grid, 2), (std::vector<COLORREF>{kGrey, kGrey, kWhite, kHighlight, kWhite}));
    EXPECT_EQ(RowColours(grid, 4), (std::vector<COLORREF>(3, kHighlight)));
    // The same two colours are now read from the painted window: the restored grey, and the cross
    // on grey.
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(grid, 200, 30), kGrey);
    EXPECT_EQ(uit::GetPixel(grid, 260, 30), kCrossOnGrey);

    grid.SetFocusCell(4, 3); // the grid tells nothing for the same cell
    grid.SelectCellEx(4, 3); // this always tells
    // The report from SelectCellEx gives (-1,-1) as the old cell, not (4,3), although that cell
    // was already selected.
    EXPECT_EQ(handler.log, (std::vector<std::string>{"focus 100 (1,2) (-1,-1)", "focus 100 (4,3) (1,2)",
                                                     "focus 100 (4,3) (-1,-1)"}));
    ASSERT_TRUE(uit::RClickCell(grid, 2, 2));
    EXPECT_EQ(handler.log.back(), "rclick 100 (2,2)");
    EXPECT_TRUE(owner.log.empty());
}

} // namespace ExtGridCtrlTests
