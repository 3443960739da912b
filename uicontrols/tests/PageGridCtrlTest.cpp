/*
 * Tests a one-column grid that serves as a page selector, with one row for each page. Selector
 * builds it in a fixed order: create, init, add the pages, lay out, and only then register the
 * clients. The clients write each selection they hear of to the shared gLog, and comparing the
 * whole log catches missing, repeated and misordered calls alike. Each page supplies its own mark,
 * but the rows show a default one until FillGrid reads them. The last test paints the grid and
 * counts colours.
 */
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageCell.h"
#include "uicontrols/DlgPage/PageGridCtrl.h"

#include "GridTestSupport.h"

#include <string>
#include <vector>

namespace PageGridCtrlTests
{
using gridtest::Owner;
using gridtest::Surface;
namespace uit = ui::test;

namespace
{
// Shared by all clients and tests; Selector empties it at the end of its constructor, so entries
// of an earlier test do not leak in.
std::vector<std::string> gLog;

// A page whose dialog would report the mark (and says whether it has one).
class Page : public CPage
{
public:
    Page(const wchar_t* name, int mark = -1) : CPage(name, nullptr), m_mark(mark) {}
    // The pages all have the same id, so the grid has to tell them apart by pointer.
    EPageID GetPageID() const override { return EPageID(0); }
    // The mark is written even when the result is 0. Page A gives -1 and 0; page B gives mark 0
    // and 1, because 0 is a real mark.
    int GetSelectedMark(int& mark) const override
    {
        mark = m_mark;
        return m_mark >= 0;
    }
    int m_mark;
};

std::string Name(const CPage* page)
{
    if (!page) return "-";
    const CString name = page->GetTreeItemName();
    // Each wide character is narrowed to a char, which is right for plain ASCII names only.
    return std::string(name.GetString(), name.GetString() + name.GetLength());
}

struct Client : ASelectPageNotificationClient
{
    explicit Client(std::string name) : name(std::move(name)) {}
    void PageSelected(CPage* newPage, CPage* oldPage) override
    {
        gLog.push_back(name + " " + Name(newPage) + " from " + Name(oldPage));
    }
    std::string name;
};

// A grid selector with pages A, B (marked 0) and C (marked 2), built in the frame's order.
struct Selector
{
    Selector()
    {
        grid.Create(CRect(10, 10, 210, 210), &owner, 100);
        grid.Init();
        // The order of adding is the order of the rows: A is row 0, B row 1, C row 2.
        for (Page* page : {&a, &b, &c})
            grid.PageAdded(page, nullptr);
        grid.InitLayout();
        grid.RegisterSelectPageNotification(&first, true);
        grid.RegisterSelectPageNotification(&second, true);
        gLog.clear();
    }
    void ClickRow(int row)
    {
        CRect cell;
        // A failed ASSERT leaves only this method; the calling test goes on, marked as failed.
        ASSERT_TRUE(grid.GetCellRect(row, 0, &cell));
        CPoint centre = cell.CenterPoint();
        grid.ClientToScreen(&centre);
        uit::ClickAt(centre, owner.m_hWnd);
    }

    // Declared before the grid, so the grid is destroyed while its parent still exists.
    Owner owner;
    CPageGridCtrl grid;
    Page a{L"A"}, b{L"B", 0}, c{L"C", 2};
    Client first{"first"}, second{"second"};
};

std::vector<int> Marks(const CPageGridCtrl& grid)
{
    CArray<int, int const&> marks;
    // A stale entry put in first: the result expected below, -1, 0, 2, has no 7, so the call must
    // empty the array before filling it.
    marks.Add(7);
    grid.GetCurrentSelectedMarks(marks);
    return std::vector<int>(marks.GetData(), marks.GetData() + marks.GetSize());
}
} // namespace

TEST(PageGridCtrl, RowsShowTheDefaultMarkUntilFilledWithEachPagesOwn)
{
    Selector s;
    ASSERT_NE(s.grid.GetImageList(), nullptr);
    // A mark is used directly as the image index, so marks 0 to 2 need three images.
    EXPECT_EQ(s.grid.GetImageList()->GetImageCount(), 3);
    EXPECT_EQ(s.grid.GetColumnCount(), 1);
    EXPECT_EQ(s.grid.GetFixedRowCount() + s.grid.GetFixedColumnCount(), 0);
    EXPECT_FALSE(s.grid.IsEditable());
    CRect client;
    s.grid.GetClientRect(&client);
    EXPECT_EQ(s.grid.GetColumnWidth(0), client.Width());

    struct Row
    {
        const wchar_t* text;
        int image;
        COLORREF back;
    };
    auto check = [&](const std::vector<Row>& rows, LONG fontHeight)
    {
        ASSERT_EQ(s.grid.GetRowCount(), (int)rows.size());
        for (int r = 0; r < (int)rows.size(); ++r)
        {
            SCOPED_TRACE(r);
            CGridCellBase* cell = s.grid.GetCell(r, 0);
            EXPECT_TRUE(cell->IsKindOf(RUNTIME_CLASS(CPageCell)));
            EXPECT_EQ(CString(cell->GetText()), CString(rows[r].text));
            // Only these two flags are compared; a cell may carry other format bits.
            EXPECT_EQ(cell->GetFormat() & (DT_CENTER | DT_SINGLELINE), DWORD(DT_CENTER | DT_SINGLELINE));
            EXPECT_EQ(cell->GetIgnoreFocus(), 1);
            EXPECT_EQ(cell->GetTopOffset(), 5);
            EXPECT_EQ(cell->GetFont()->lfHeight, fontHeight);
            EXPECT_EQ(cell->GetImage(), rows[r].image);
            EXPECT_EQ(cell->GetBackClr(), rows[r].back);
            EXPECT_EQ(s.grid.GetRowHeight(r), 32);
        }
    };
    // Before filling, all rows show image 1 on the default background, whatever mark their page
    // has.
    check({{L"A", 1, CLR_DEFAULT}, {L"B", 1, CLR_DEFAULT}, {L"C", 1, CLR_DEFAULT}}, -14);

    // The marks are asked from the pages, so they are right even while the cells still show the
    // default image.
    EXPECT_EQ(Marks(s.grid), (std::vector<int>{-1, 0, 2}));
    s.grid.FillGrid();
    const COLORREF marked = RGB(232, 232, 236), white = RGB(255, 255, 255);
    const LONG defaultHeight = s.grid.GetDefaultCell(FALSE, FALSE)->GetFont()->lfHeight;
    // Page A has no mark, so it gets image -1, meaning none, and white; B and C get their own
    // image and the grey background.
    check({{L"A", -1, white}, {L"B", 0, marked}, {L"C", 2, marked}}, defaultHeight);
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(s.grid.GetCell(r, 0)->IsDefaultFont());
    EXPECT_TRUE(gLog.empty());
}

TEST(PageGridCtrl, SelectionGoesToEveryClientOnceAndTheCurrentRowIsQuiet)
{
    Selector s;
    // Never added to the grid, so it has no row to select.
    Page stranger(L"X");
    EXPECT_EQ(s.grid.GetCurrentPage(), nullptr);
    s.grid.SetCurrentPage(&s.b);
    EXPECT_EQ(gLog, (std::vector<std::string>{"first B from -", "second B from -"}));
    EXPECT_EQ(s.grid.GetCurrentPage(), &s.b);
    EXPECT_EQ(::GetFocus(), s.grid.m_hWnd);

    gLog.clear();
    // Four requests that must change nothing: the current page again, a click on its row, no page,
    // and an unknown page. The last two must not clear the selection either.
    s.grid.SetCurrentPage(&s.b);
    s.ClickRow(1);
    s.grid.SetCurrentPage(nullptr);
    s.grid.SetCurrentPage(&stranger);
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(s.grid.GetCurrentPage(), &s.b);

    // With the first client gone, the click on row 2 must reach the second one only.
    s.grid.RegisterSelectPageNotification(&s.first, false);
    s.ClickRow(2);
    EXPECT_EQ(gLog, std::vector<std::string>{"second C from B"});
    EXPECT_EQ(s.grid.GetCurrentPage(), &s.c);

    // Refilling keeps the current page's row focused without telling anybody.
    gLog.clear();
    s.grid.FillGrid();
    EXPECT_EQ(s.grid.GetCurrentPage(), &s.c);
    EXPECT_EQ(gridtest::Focus(s.grid), "2,0");
    EXPECT_TRUE(gLog.empty());
}

TEST(PageGridCtrl, FocusedRowHasBandsAndMarksDrawWithoutTheirMaskColour)
{
    Selector s;
    s.grid.SetCurrentPage(&s.b);
    s.grid.FillGrid();
    uit::Paint(s.owner.m_hWnd);
    Surface px(s.grid.m_hWnd);
    const COLORREF band = RGB(128, 222, 255);
    CRect row;
    ASSERT_TRUE(s.grid.GetCellRect(1, 0, &row));
    // Rows 32..63: bands on 32, 33, 34 and on 62 (63 is the grid line).
    for (int y = row.top; y < row.bottom; ++y)
    {
        const bool inBand = y < row.top + 3 || y == row.bottom - 2;
        EXPECT_EQ(px(row.left + 20, y) == band, inBand) << y;
    }
    // Looks at the other rows within the three rows of 32 pixels; the first condition skips the
    // focused row, checked above.
    for (int y = 0; y < 3 * 32; ++y)
        EXPECT_TRUE((y >= row.top && y < row.bottom) || px(20, y) != band) << y;

    // The tick of row B and the cross of row C show; the mask colour (that of the grid lines too)
    // nowhere inside the cells.
    auto count = [&](COLORREF colour, int top, int bottom)
    {
        int n = 0;
        // Leaves out y 31, 63 and 95 and the last column, where the grid lines have the same
        // colour as the mask.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < row.right - 1; ++x)
                n += y % 32 != 31 && px(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(RGB(0, 150, 0), 32, 64), 0);
    EXPECT_GT(count(RGB(210, 0, 0), 64, 96), 0);
    // Row A has no mark after FillGrid, so neither mark colour may appear in it.
    EXPECT_EQ(count(RGB(0, 150, 0), 0, 32) + count(RGB(210, 0, 0), 0, 32), 0);
    EXPECT_EQ(count(RGB(192, 192, 192), 0, 96), 0);
}

} // namespace PageGridCtrlTests
