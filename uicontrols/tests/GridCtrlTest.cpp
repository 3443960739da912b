#include "GridTestSupport.h"

#include "ui/Mouse.h"

namespace GridCtrlTests
{
using gridtest::Grid;
using gridtest::Owner;
namespace uit = ui::test;

namespace
{
// A cell that refuses the text "bad" and counts its right clicks.
class PickyCell : public CGridCell
{
    DECLARE_DYNCREATE(PickyCell)

public:
    BOOL ValidateEdit(LPCTSTR str) override { return CString(str) != L"bad"; }
    void OnRClick(CPoint point) override
    {
        ++rclicks;
        lastPoint = point;
    }
    int rclicks = 0;
    CPoint lastPoint;
};
IMPLEMENT_DYNCREATE(PickyCell, CGridCell)

// The highest row of the cell's rectangle that holds a pixel of the colour; -1 for none.
int TopOfColour(HWND window, const CRect& rect, COLORREF colour)
{
    gridtest::Surface pixel(window);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (pixel(x, y) == colour) return y;
    return -1;
}
} // namespace

TEST(GridCtrl, FocusNotifiesANewCellOnceThenCallsTheHook)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    grid.SetFocusCell(2, 1);
    grid.SetFocusCell(2, 1);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"100 selchanged 2,1", "hook 2,1"}));
    EXPECT_TRUE(grid.GetCell(2, 1)->IsFocused());

    // A cell outside the grid takes the focus away and tells nobody.
    owner.log.clear();
    grid.SetFocusCell(9, 9);
    EXPECT_TRUE(owner.log.empty());
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    EXPECT_FALSE(grid.GetCell(2, 1)->IsFocused());
}

TEST(GridCtrl, KeysMoveTheFocus)
{
    enum Setup
    {
        Plain,
        EnterIsTab,
        ReadOnly22,
        ZeroWidth2,
        NoTab
    };
    const struct
    {
        Setup setup;
        CCellID from;
        int key;
        bool shift;
        CCellID to;
    } cases[] = {
        {Plain, CCellID(1, 1), VK_TAB, false, CCellID(1, 2)},
        {Plain, CCellID(1, 2), VK_TAB, false, CCellID(2, 1)},
        {Plain, CCellID(3, 2), VK_TAB, false, CCellID(3, 2)},
        {Plain, CCellID(2, 1), VK_TAB, true, CCellID(1, 2)},
        {Plain, CCellID(1, 1), VK_TAB, true, CCellID(1, 1)},
        {Plain, CCellID(1, 1), VK_DOWN, false, CCellID(2, 1)},
        {Plain, CCellID(1, 1), VK_UP, false, CCellID(1, 1)},
        {Plain, CCellID(1, 2), VK_RIGHT, false, CCellID(1, 2)},
        {Plain, CCellID(1, 2), VK_LEFT, false, CCellID(1, 1)},
        // Enter moves as Tab over editable cells and wraps within the last row.
        {EnterIsTab, CCellID(1, 2), VK_RETURN, false, CCellID(2, 1)},
        {EnterIsTab, CCellID(3, 2), VK_RETURN, false, CCellID(3, 1)},
        {EnterIsTab, CCellID(3, 1), VK_RETURN, true, CCellID(2, 2)},
        {EnterIsTab, CCellID(1, 1), VK_RETURN, true, CCellID(1, 2)},
        {ReadOnly22, CCellID(2, 1), VK_RETURN, false, CCellID(3, 1)},
        {ZeroWidth2, CCellID(1, 1), VK_RETURN, false, CCellID(2, 1)},
        {ZeroWidth2, CCellID(3, 1), VK_RETURN, false, CCellID(3, 1)},
        // Tab left to the dialog moves no cell; the arrows still do.
        {NoTab, CCellID(1, 1), VK_TAB, false, CCellID(1, 1)},
        {NoTab, CCellID(1, 1), VK_DOWN, false, CCellID(2, 1)},
    };
    for (const auto& c : cases)
    {
        Owner owner;
        Grid grid(owner, 4, 3, 1, 1);
        grid.SetEnterIsTab(c.setup != Plain && c.setup != NoTab);
        grid.SetHandleTabKey(c.setup != NoTab);
        if (c.setup == ReadOnly22) grid.SetItemState(2, 2, GVIS_READONLY);
        if (c.setup == ZeroWidth2) grid.SetColumnWidth(2, 0);
        grid.SetFocusCell(c.from);
        uit::Focus(grid);
        uit::Key(c.key, c.shift);
        EXPECT_EQ(gridtest::Focus(grid), Owner::Cell(c.to.row, c.to.col))
            << "from " << Owner::Cell(c.from.row, c.from.col) << " key " << c.key << " shift " << c.shift
            << " setup " << c.setup;
        // No in-place editor opens from moving.
        EXPECT_FALSE(grid.GetCell(c.to.row, c.to.col)->IsEditing());
    }
}

TEST(GridCtrl, InPlaceEditEndsByItsKey)
{
    const struct
    {
        int key;
        const char* text; // the cell's text afterwards
        bool notified;
        CCellID focus;
        bool editingOn; // an editor is open in the new focus cell
    } cases[] = {
        {VK_RETURN, "new", true, CCellID(1, 1), false},
        {VK_ESCAPE, "old", false, CCellID(1, 1), false},
        {VK_TAB, "new", true, CCellID(1, 2), true},
        {VK_DOWN, "new", true, CCellID(2, 1), true},
    };
    for (const auto& c : cases)
    {
        Owner owner;
        Grid grid(owner, 4, 3, 1, 1);
        grid.SetItemText(1, 1, L"old");
        ASSERT_TRUE(uit::EditCell(grid, 1, 1, L"new", c.key));
        EXPECT_EQ(os::WideToUtf8(grid.GetItemText(1, 1).GetString()), c.text) << c.key;
        bool notified = std::count(owner.log.begin(), owner.log.end(), "100 endedit 1,1 new") == 1;
        EXPECT_EQ(notified, c.notified) << c.key;
        EXPECT_EQ(grid.GetFocusCell(), c.focus) << c.key;
        EXPECT_FALSE(grid.GetCell(1, 1)->IsEditing()) << c.key;
        CGridCellBase* focus = grid.GetCell(c.focus.row, c.focus.col);
        EXPECT_EQ(focus->IsEditing() != FALSE, c.editingOn) << c.key;
        if (c.editingOn)
        {
            // The new editor holds the new cell's text and has the keyboard.
            ASSERT_NE(focus->GetEditWnd(), nullptr);
            EXPECT_EQ(::GetFocus(), focus->GetEditWnd()->m_hWnd);
        }
    }
}

TEST(GridCtrl, RefusedTextGivesTheOldTextBack)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    grid.SetCellType(1, 1, RUNTIME_CLASS(PickyCell));
    grid.SetItemText(1, 1, L"old");

    // The cell refuses: nobody is told.
    ASSERT_TRUE(uit::EditCell(grid, 1, 1, L"bad"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"old"));
    EXPECT_TRUE(owner.log.empty() || owner.log.back().find("endedit") == std::string::npos);

    // The parent answers -1: told with the text, which then goes.
    owner.endEditAnswer = -1;
    ASSERT_TRUE(uit::EditCell(grid, 1, 1, L"good"));
    EXPECT_EQ(owner.log.back(), "100 endedit 1,1 good");
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"old"));

    owner.endEditAnswer = 0;
    ASSERT_TRUE(uit::EditCell(grid, 1, 1, L"good"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"good"));

    // Fixed, read-only and grids that are not editable open no editor.
    grid.SetItemState(2, 2, GVIS_READONLY);
    EXPECT_FALSE(uit::EditCell(grid, 0, 1, L"x"));
    EXPECT_FALSE(uit::EditCell(grid, 2, 2, L"x"));
    grid.SetEditable(FALSE);
    EXPECT_FALSE(uit::EditCell(grid, 1, 2, L"x"));
}

TEST(GridCtrl, EnterIsTabEditsOnInTheNextCell)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    grid.SetEnterIsTab(TRUE);
    ASSERT_TRUE(uit::EditCell(grid, 1, 2, L"a"));
    EXPECT_EQ(gridtest::Focus(grid), "2,1");
    ASSERT_TRUE(grid.GetCell(2, 1)->IsEditing());
    // The open editor takes the next text.
    ASSERT_TRUE(uit::EditCell(grid, 2, 1, L"b"));
    EXPECT_EQ(grid.GetItemText(1, 2), CString(L"a"));
    EXPECT_EQ(grid.GetItemText(2, 1), CString(L"b"));
    EXPECT_EQ(gridtest::Focus(grid), "2,2");
    EXPECT_TRUE(grid.GetCell(2, 2)->IsEditing());
    // The grid goes with an editor open.
}

TEST(GridCtrl, NewCellTypeTakesTheOldContents)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    grid.SetItemText(0, 1, L"head");
    grid.SetItemText(2, 1, L"text");
    grid.SetItemBkColour(2, 1, RGB(1, 2, 3));
    grid.SetItemData(2, 1, 77);
    grid.GetCell(2, 1)->SetTopOffset(4);
    ASSERT_TRUE(grid.SetCellType(2, 1, RUNTIME_CLASS(PickyCell)));
    ASSERT_TRUE(grid.SetCellType(0, 1, RUNTIME_CLASS(PickyCell)));
    CGridCellBase* cell = grid.GetCell(2, 1);
    EXPECT_TRUE(cell->IsKindOf(RUNTIME_CLASS(PickyCell)));
    EXPECT_EQ(CString(cell->GetText()), CString(L"text"));
    EXPECT_EQ(cell->GetBackClr(), RGB(1, 2, 3));
    EXPECT_EQ(cell->GetData(), 77);
    EXPECT_EQ(cell->GetTopOffset(), 4);
    EXPECT_EQ(cell->GetGrid(), &grid);
    EXPECT_TRUE(grid.GetCell(0, 1)->IsFixedRow());
    EXPECT_EQ(grid.GetItemText(0, 1), CString(L"head"));

    // A class that is no cell changes nothing.
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCtrl)));
    EXPECT_FALSE(grid.SetCellType(9, 1, RUNTIME_CLASS(PickyCell)));
    EXPECT_FALSE(grid.GetCell(1, 1)->IsKindOf(RUNTIME_CLASS(PickyCell)));

    // Cells made after a new default type are of that type.
    EXPECT_FALSE(grid.SetDefaultCellType(RUNTIME_CLASS(CGridCtrl)));
    ASSERT_TRUE(grid.SetDefaultCellType(RUNTIME_CLASS(PickyCell)));
    grid.SetRowCount(5);
    EXPECT_TRUE(grid.GetCell(4, 2)->IsKindOf(RUNTIME_CLASS(PickyCell)));
    EXPECT_FALSE(grid.GetCell(3, 2)->IsKindOf(RUNTIME_CLASS(PickyCell)));
}

TEST(GridCtrl, RightClick)
{
    {
        Owner owner;
        Grid grid(owner, 4, 3, 1, 1);
        grid.SetCellType(2, 1, RUNTIME_CLASS(PickyCell));
        ASSERT_TRUE(uit::RClickCell(grid, 2, 1));
        EXPECT_EQ(owner.log, (std::vector<std::string>{"100 selchanged 2,1", "hook 2,1", "100 rclick 2,1"}));
        EXPECT_EQ(static_cast<PickyCell*>(grid.GetCell(2, 1))->rclicks, 1);
        EXPECT_EQ(static_cast<PickyCell*>(grid.GetCell(2, 1))->lastPoint, CPoint(40, 10));

        // A fixed cell keeps the focus where it is; outside the cells (-1, -1).
        owner.log.clear();
        ASSERT_TRUE(uit::RClickCell(grid, 0, 2));
        uit::MouseClick(grid, POINT{300, 150}, uit::Button::Right);
        EXPECT_EQ(owner.log, (std::vector<std::string>{"100 rclick 0,2", "100 rclick -1,-1"}));
        EXPECT_EQ(gridtest::Focus(grid), "2,1");
    }
    {
        Owner owner;
        Grid grid(owner, 4, 3, 1, 1);
        grid.SetCellType(2, 1, RUNTIME_CLASS(PickyCell));
        grid.SetNeReagujNaDesniKlik(1);
        ASSERT_TRUE(uit::RClickCell(grid, 2, 1));
        uit::MouseClick(grid, POINT{300, 150}, uit::Button::Right);
        EXPECT_TRUE(owner.log.empty());
        EXPECT_FALSE(grid.GetFocusCell().IsValid());
        EXPECT_EQ(static_cast<PickyCell*>(grid.GetCell(2, 1))->rclicks, 0);
    }
}

TEST(GridCtrl, LeftClicksFocusThenEdit)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    uit::MouseClick(grid, POINT{100, 50});
    EXPECT_EQ(gridtest::Focus(grid), "2,1");
    EXPECT_FALSE(grid.GetCell(2, 1)->IsEditing());
    // A click on the focus cell opens its editor; a click on a header moves nothing.
    uit::MouseClick(grid, POINT{100, 50});
    EXPECT_TRUE(grid.GetCell(2, 1)->IsEditing());
    uit::MouseClick(grid, POINT{100, 5});
    EXPECT_EQ(gridtest::Focus(grid), "2,1");
    EXPECT_FALSE(grid.GetCell(2, 1)->IsEditing());
}

TEST(GridCtrl, DrawsBackgroundFocusFrameAndText)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    grid.SetItemBkColour(1, 1, RGB(0, 200, 0));
    grid.SetFocusCell(2, 1);
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(grid, 120, 30), RGB(0, 200, 0));
    EXPECT_EQ(uit::GetPixel(grid, 159, 30), RGB(192, 192, 192)); // the grid line
    EXPECT_EQ(uit::GetPixel(grid, 80, 40), black);               // the focus frame
    EXPECT_EQ(uit::GetPixel(grid, 120, 58), black);
    EXPECT_EQ(uit::GetPixel(grid, 120, 50), white);
    grid.GetCell(2, 1)->SetIgnoreFocus(1);
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(grid, 80, 40), white);
    EXPECT_EQ(uit::GetPixel(grid, 120, 58), white);

    // Text in the text colour, lowered by the top offset.
    grid.SetItemFormat(1, 2, DT_LEFT | DT_TOP | DT_SINGLELINE);
    grid.SetItemText(1, 2, L"Wg");
    grid.SetItemFgColour(1, 2, RGB(255, 0, 0));
    uit::Paint(owner);
    CRect cell(160, 20, 240, 40);
    int top = TopOfColour(grid, cell, RGB(255, 0, 0));
    ASSERT_GE(top, 20);
    grid.GetCell(1, 2)->SetTopOffset(5);
    uit::Paint(owner);
    EXPECT_EQ(TopOfColour(grid, cell, RGB(255, 0, 0)), top + 5);
}

TEST(GridCtrl, EnsureVisibleScrollsRowsIn)
{
    Owner owner;
    Grid grid(owner, 30, 3, 1, 1);
    CRect rect;
    EXPECT_FALSE(grid.IsCellVisible(15, 1));
    grid.EnsureVisible(15, 1);
    ASSERT_TRUE(grid.GetCellRect(15, 1, &rect));
    EXPECT_LE(rect.bottom, 200);
    EXPECT_GT(rect.top, 20);
    // The header row stays; rows above the shown ones have no rectangle.
    EXPECT_TRUE(grid.GetCellRect(0, 1, &rect));
    EXPECT_FALSE(grid.GetCellRect(1, 1, &rect));
    EXPECT_EQ(grid.GetCellFromPt(CPoint(100, 5)), CCellID(0, 1));
    grid.EnsureVisible(1, 1);
    EXPECT_EQ(grid.GetCellFromPt(CPoint(100, 25)), CCellID(1, 1));
}

TEST(GridCtrl, ColumnDescriptionWithAndWithoutUnit)
{
    Owner owner;
    Grid grid(owner, 4, 3, 1, 1);
    CComplexUnit cm(CMeasurementUnit(1, 0));
    grid.SetColDescription(1, &cm, L"$$Text");
    EXPECT_EQ(grid.GetItemText(0, 1), CString(L"Text [cm]"));
    CComplexUnit unit;
    ASSERT_EQ(grid.GetColComplexUnit(1, unit), 1);
    EXPECT_EQ(unit, cm);
    grid.SetColDescription(1, nullptr, L"$$Text");
    EXPECT_EQ(grid.GetItemText(0, 1), CString(L"Text"));
    EXPECT_EQ(grid.GetColComplexUnit(1, unit), 0);
}

// List mode: a click selects the row's non-fixed cells and tells the parent after the focus
// moved; Ctrl adds or removes a row, Shift extends from the focus row, and single-row selection
// keeps one row.
TEST(GridCtrl, ListModeSelectsRows)
{
    Owner owner;
    Grid grid(owner, 5, 3, 1, 1);
    grid.SetListMode(TRUE);
    auto click = [&](int row, int key = 0)
    {
        CRect r;
        ASSERT_TRUE(grid.GetCellRect(row, 1, &r));
        CPoint p = r.CenterPoint();
        grid.ClientToScreen(&p);
        if (key) ui::SetKeyDown(key, true);
        uit::ClickAt(p, owner.m_hWnd);
        if (key) ui::SetKeyDown(key, false);
    };
    auto rows = [&]()
    {
        std::vector<int> out;
        for (int r = 1; r < grid.GetRowCount(); ++r)
            if (grid.IsCellSelected(r, 1) && grid.IsCellSelected(r, 2)) out.push_back(r);
        return out;
    };
    click(2);
    EXPECT_EQ(rows(), std::vector<int>{2});
    EXPECT_FALSE(grid.IsCellSelected(2, 0));
    EXPECT_EQ(owner.log, (std::vector<std::string>{"100 selchanged 2,1", "hook 2,1", "100 other 2,1"}));
    click(4, VK_CONTROL);
    EXPECT_EQ(rows(), (std::vector<int>{2, 4}));
    EXPECT_EQ(4, grid.GetSelectedCount());
    click(2, VK_CONTROL);
    EXPECT_EQ(rows(), std::vector<int>{4});
    click(1, VK_SHIFT);
    EXPECT_EQ(rows(), (std::vector<int>{1, 2}));
    click(3);
    EXPECT_EQ(rows(), std::vector<int>{3});
    grid.SetSingleRowSelection(TRUE);
    click(4, VK_CONTROL);
    EXPECT_EQ(rows(), std::vector<int>{4});
    grid.SetSelectedRange(1, 1, 4, 2);
    EXPECT_EQ(8, grid.GetSelectedCount());

    // Without selection a click only moves the focus.
    grid.EnableSelection(FALSE);
    EXPECT_EQ(0, grid.GetSelectedCount());
    click(2);
    EXPECT_EQ(0, grid.GetSelectedCount());
    EXPECT_EQ(2, grid.GetFocusCell().row);
}
} // namespace GridCtrlTests
