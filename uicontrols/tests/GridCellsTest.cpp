#include "uicontrols/GridCellColorCombo.h"
#include "uicontrols/ImageGridCell.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/LimitedTextCell.h"
#include "uicontrols/MarkedTextCell.h"
#include "uicontrols/MixedFontGridCell.h"
#include "uicontrols/PatternBkgndGridCell.h"

#include "GridTestSupport.h"

#include "gfx/CBitmap.h"
#include "host/ColorIndex.h"
#include "ui/CImageList.h"
#include "ui/Mouse.h"

#include <climits>
#include <set>

namespace GridCellsTests
{
using gridtest::Grid;
using gridtest::Owner;
namespace uit = ui::test;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);

// The box of the pixels in the rectangle that are not of the background; empty for none.
CRect InkBox(HWND window, const CRect& rect, COLORREF background)
{
    gridtest::Surface pixel(window);
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (pixel(x, y) != background)
                box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box.left == INT_MAX ? CRect() : box;
}
} // namespace

TEST(GridCells, TypedNumbers)
{
    enum Kind
    {
        Double,
        Exponent,
        Question,
        Integer
    };
    const CRuntimeClass* classes[] = {
        RUNTIME_CLASS(CLimitedDoubleCell), RUNTIME_CLASS(CLimitedExponentDoubleCell),
        RUNTIME_CLASS(CLimitedQuestionMarkDoubleCell), RUNTIME_CLASS(CLimitedIntCell)};
    enum Limits
    {
        None,
        MinZeroExcluded,
        MaxTenIncluded
    };
    const struct
    {
        Kind kind;
        Limits limits;
        const wchar_t* typed;
        const wchar_t* shown; // null: refused, the old text stays
        double value;
    } cases[] = {
        {Double, MinZeroExcluded, L"0", nullptr, 0},
        {Double, MinZeroExcluded, L"-1", nullptr, 0},
        {Double, MinZeroExcluded, L"0.001", L"0.00", 0.001},
        {Double, None, L"+2", L"2.00", 2},
        {Double, None, L"1.5", L"1.50", 1.5},
        {Double, None, L"", nullptr, 0},
        {Double, None, L"1e3", nullptr, 0},
        {Exponent, None, L"1500", L"1.5000E+003", 1500},
        {Exponent, None, L"1.5e3", L"1.5000E+003", 1500},
        {Exponent, MaxTenIncluded, L"1E2", nullptr, 0},
        {Question, None, L"?", L"?", -1},
        {Question, None, L"0", L"?", 0},
        {Question, None, L"-5", L"?", -5},
        {Question, None, L"5", L"5.00", 5},
        {Question, MinZeroExcluded, L"-5", L"?", -5}, // no limits on typed input
        {Integer, None, L"2.5", nullptr, 0},
        {Integer, None, L"+2", L"2", 2},
        {Integer, MaxTenIncluded, L"10", L"10", 10},
        {Integer, MaxTenIncluded, L"11", nullptr, 0},
        {Integer, MinZeroExcluded, L"0", nullptr, 0},
        {Integer, None, L"2147483647", L"2147483647", 2147483647},
        {Integer, None, L"4294967297", nullptr, 0},
        {Integer, None, L"-2147483649", nullptr, 0},
    };
    Owner owner;
    Grid grid(owner, 3, 3, 1, 1);
    auto run = [&](Kind kind, Limits limits, const wchar_t* typed, const wchar_t* shown, double value)
    {
        std::string what = std::to_string(kind) + " " + os::WideToUtf8(typed);
        ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCell)));
        ASSERT_TRUE(grid.SetCellType(1, 1, classes[kind]));
        grid.SetItemText(1, 1, L"old");
        CGridCellBase* cell = grid.GetCell(1, 1);
        if (auto* d = dynamic_cast<CLimitedDoubleCell*>(cell))
        {
            if (limits == MinZeroExcluded) d->SetLocalMin(0, 0);
            if (limits == MaxTenIncluded) d->SetLocalMax(10, 1);
        }
        auto* i = dynamic_cast<CLimitedIntCell*>(cell);
        if (i && limits == MinZeroExcluded) i->SetMin(0, 0);
        if (i && limits == MaxTenIncluded) i->SetMax(10, 1);
        ASSERT_TRUE(uit::EditCell(grid, 1, 1, typed)) << what;
        EXPECT_EQ(os::WideToUtf8(grid.GetItemText(1, 1).GetString()), shown ? os::WideToUtf8(shown) : "old")
            << what;
        if (shown && i)
        {
            EXPECT_EQ(i->Get(), (int)value) << what;
        }
        else if (shown)
        {
            EXPECT_DOUBLE_EQ(static_cast<CLimitedDoubleCell*>(cell)->Get(1), value) << what;
        }
    };
    for (const auto& c : cases)
        run(c.kind, c.limits, c.typed, c.shown, c.value);
    // Every number cell refuses a decimal comma and a lone sign or point.
    for (Kind kind : {Double, Exponent, Question, Integer})
        for (const wchar_t* typed : {L"1,5", L"+", L"-", L"."})
            run(kind, None, typed, nullptr, 0);
}

TEST(GridCells, ValuesPassInAndOutInTheColumnsUnit)
{
    Owner owner;
    Grid grid(owner, 3, 3, 1, 1);
    CComplexUnit cm(CMeasurementUnit(1, 0));
    grid.SetColDescription(1, &cm, L"$$Duzina");
    grid.SetCellType(1, 1, RUNTIME_CLASS(CLimitedDoubleCell));
    grid.SetCellType(1, 2, RUNTIME_CLASS(CLimitedQuestionMarkDoubleCell));
    auto* cell = static_cast<CLimitedDoubleCell*>(grid.GetCell(1, 1));
    cell->Set(1, 0.125);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"12.50"));
    EXPECT_EQ(cell->Get(1), 0.125);
    // Limits are in the shown unit; the program may set what the user may not type.
    cell->SetLocalMax(20, 1);
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"25"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"12.50"));
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"15"));
    EXPECT_DOUBLE_EQ(cell->Get(1), 0.15);
    cell->Set(1, 0.5);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"50.00"));
    // Without a unit the value stands as it is; the question-mark cell shows "?" up to 0.
    auto* question = static_cast<CLimitedQuestionMarkDoubleCell*>(grid.GetCell(1, 2));
    question->Set(2, 0);
    EXPECT_EQ(grid.GetItemText(1, 2), CString(L"?"));
    question->Set(2, 0.126);
    EXPECT_EQ(grid.GetItemText(1, 2), CString(L"0.13"));
    // Decimals outside 0 to 15 are held to them.
    cell->SetBrojDecimala(-1);
    cell->Set(1, 0.126);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"13"));
    cell->SetBrojDecimala(40);
    cell->Set(1, 0.01);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"1.000000000000000"));
}

// An edit the parent refuses leaves the cell with the number it had, not only its text; one it
// takes keeps the typed number.
TEST(GridCells, AnEditRefusedByTheParentGivesBackTheNumber)
{
    Owner owner;
    Grid grid(owner, 3, 4, 1, 1);
    CComplexUnit cm(CMeasurementUnit(1, 0));
    grid.SetColDescription(1, &cm, L"$$Duzina");
    grid.SetCellType(1, 1, RUNTIME_CLASS(CLimitedDoubleCell));
    grid.SetCellType(1, 2, RUNTIME_CLASS(CLimitedQuestionMarkDoubleCell));
    grid.SetCellType(1, 3, RUNTIME_CLASS(CLimitedIntCell));
    auto* duzina = static_cast<CLimitedDoubleCell*>(grid.GetCell(1, 1));
    auto* upitnik = static_cast<CLimitedDoubleCell*>(grid.GetCell(1, 2));
    auto* broj = static_cast<CLimitedIntCell*>(grid.GetCell(1, 3));
    duzina->Set(1, 0.12345);
    upitnik->Set(2, 3);
    broj->Set(4);

    owner.endEditAnswer = -1;
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"20"));
    EXPECT_TRUE(uit::EditCell(grid, 1, 2, L"?"));
    EXPECT_TRUE(uit::EditCell(grid, 1, 3, L"7"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"12.35"));
    EXPECT_DOUBLE_EQ(duzina->Get(1), 0.12345);
    EXPECT_EQ(grid.GetItemText(1, 2), CString(L"3.00"));
    EXPECT_DOUBLE_EQ(upitnik->Get(2), 3);
    EXPECT_EQ(grid.GetItemText(1, 3), CString(L"4"));
    EXPECT_EQ(broj->Get(), 4);
    // The same text refused is no edit of the number.
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"12.35"));
    EXPECT_DOUBLE_EQ(duzina->Get(1), 0.12345);

    owner.endEditAnswer = 0;
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"20"));
    EXPECT_TRUE(uit::EditCell(grid, 1, 3, L"7"));
    EXPECT_DOUBLE_EQ(duzina->Get(1), 0.2);
    EXPECT_EQ(broj->Get(), 7);
    // A later refusal goes back to the number last taken.
    owner.endEditAnswer = -1;
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"30"));
    EXPECT_TRUE(uit::EditCell(grid, 1, 3, L"9"));
    EXPECT_DOUBLE_EQ(duzina->Get(1), 0.2);
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"20.00"));
    EXPECT_EQ(broj->Get(), 7);
}

TEST(GridCells, TextCells)
{
    Owner owner;
    Grid grid(owner, 3, 3, 1, 1);
    grid.SetCellType(1, 1, RUNTIME_CLASS(CLimitedTextCell));
    auto* limited = static_cast<CLimitedTextCell*>(grid.GetCell(1, 1));
    EXPECT_EQ(limited->GetMax(), 100u);
    limited->SetMax(8);
    EXPECT_EQ(limited->GetMax(), 8u);
    EXPECT_TRUE(uit::EditCell(grid, 1, 1, L"1,5 x"));
    EXPECT_EQ(grid.GetItemText(1, 1), CString(L"1,5 x"));

    // The star is drawn, not stored.
    grid.SetCellType(1, 2, RUNTIME_CLASS(CMarkedTextCell));
    grid.SetItemText(1, 2, L"ab");
    auto* marked = static_cast<CMarkedTextCell*>(grid.GetCell(1, 2));
    uit::Paint(owner);
    CRect cell(160, 20, 239, 39);
    CRect plain = InkBox(grid, cell, kWhite);
    marked->Mark(true);
    EXPECT_GT(uit::Invalidations(grid), 0);
    uit::Paint(owner);
    CRect starred = InkBox(grid, cell, kWhite);
    EXPECT_EQ(marked->GetText(), CString(L"ab"));
    EXPECT_EQ(starred.left, plain.left);
    EXPECT_GT(starred.right, plain.right + 2);
}

TEST(GridCells, MixedFontTextIsPlacedByTheFormat)
{
    Owner owner;
    Grid grid(owner, 3, 3, 1, 1);
    grid.SetColumnWidth(1, 120);
    grid.SetCellType(1, 1, RUNTIME_CLASS(CMixedFontGridCell));
    grid.SetItemText(1, 1, L"a#gb#gc");
    CRect cell(80, 20, 199, 39);
    const struct
    {
        UINT format;
        int left, right; // where the ink may start and end
    } cases[] = {{DT_LEFT, 82, 110}, {DT_RIGHT, 170, 198}, {DT_CENTER, 120, 160}};
    for (const auto& c : cases)
    {
        grid.SetItemFormat(1, 1, c.format | DT_SINGLELINE);
        uit::Paint(owner);
        CRect ink = InkBox(grid, cell, kWhite);
        EXPECT_GE(ink.left, c.left) << c.format;
        EXPECT_LE(ink.right, c.right) << c.format;
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 29, 2) << c.format;
    }
}

TEST(GridCells, ImageIsPlacedByTheFormat)
{
    Owner owner;
    Grid grid(owner, 3, 3, 1, 1);
    CImageList images;
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR24, 1, 1));
    std::vector<uint32_t> red(64, 0x00FF0000u);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 32, red.data()));
    ASSERT_EQ(images.Add(&bitmap, CLR_NONE), 0);
    grid.SetImageList(&images);
    grid.SetRowHeight(1, 40);
    grid.SetCellType(1, 1, RUNTIME_CLASS(CImageGridCell));
    grid.SetItemImage(1, 1, 0);
    CRect cell(80, 20, 159, 59);
    const struct
    {
        UINT format;
        CPoint corner;
    } cases[] = {{DT_LEFT | DT_TOP, CPoint(82, 22)},
                 {DT_CENTER | DT_VCENTER, CPoint(115, 35)},
                 {DT_RIGHT | DT_BOTTOM, CPoint(149, 49)}};
    for (const auto& c : cases)
    {
        grid.SetItemFormat(1, 1, c.format);
        uit::Paint(owner);
        EXPECT_EQ(InkBox(grid, cell, kWhite), CRect(c.corner.x, c.corner.y, c.corner.x + 8, c.corner.y + 8))
            << c.format;
    }
    // An image that does not fit with its margins is left out.
    grid.SetRowHeight(1, 11);
    uit::Paint(owner);
    EXPECT_EQ(InkBox(grid, CRect(80, 20, 159, 30), kWhite), CRect());
}

TEST(GridCells, PatternHatchesTheCellsOwnBackground)
{
    Owner owner;
    Grid grid(owner, 3, 3, 1, 1);
    grid.SetCellType(1, 1, RUNTIME_CLASS(CPatternBkgndGridCell));
    auto* cell = static_cast<CPatternBkgndGridCell*>(grid.GetCell(1, 1));
    grid.SetItemBkColour(1, 1, RGB(200, 200, 200));
    cell->SetPatternColor(RGB(0, 0, 255));
    auto colours = [&]
    {
        uit::Paint(owner);
        std::set<COLORREF> seen;
        for (int y = 21; y < 38; ++y)
            for (int x = 81; x < 158; ++x)
                seen.insert(uit::GetPixel(grid, x, y));
        return seen;
    };
    EXPECT_EQ(colours(), (std::set<COLORREF>{RGB(200, 200, 200)})); // no style yet
    cell->SetPatternStyle(HS_CROSS);
    EXPECT_EQ(colours(), (std::set<COLORREF>{RGB(200, 200, 200), RGB(0, 0, 200)}));
    // A cell without a colour of its own keeps the plain background.
    grid.SetItemBkColour(1, 1, CLR_DEFAULT);
    EXPECT_EQ(colours(), (std::set<COLORREF>{kWhite}));
}

TEST(GridCells, ColourCellShowsAndPicksTheIndex)
{
    Owner owner;
    Grid grid(owner, 3, 4, 1, 1);
    grid.SetColumnWidth(2, 54);
    grid.SetColumnWidth(3, 53);
    for (int c = 1; c < 4; ++c)
        grid.SetCellType(1, c, RUNTIME_CLASS(CGridCellColorCombo));
    auto* cell = static_cast<CGridCellColorCombo*>(grid.GetCell(1, 1));
    EXPECT_EQ(cell->DajMastAci(), 252);
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(grid, 80 + 8, 20 + 4), (COLORREF)acedGetRGB(252));
    EXPECT_EQ(uit::GetPixel(grid, 80 + 7, 20 + 3), RGB(0, 0, 0));
    EXPECT_EQ(uit::GetPixel(grid, 80 + 59, 20 + 10), RGB(0, 0, 0)); // the arrow's tip
    EXPECT_EQ(uit::GetPixel(grid, 160 + 8, 20 + 4), (COLORREF)acedGetRGB(252));
    EXPECT_EQ(uit::GetPixel(grid, 214 + 8, 20 + 4), kWhite); // 53 wide: no swatch

    uit::Driver driver;
    driver.ExpectColorIndex(5);
    driver.ExpectColorIndex(std::nullopt);
    uit::MouseClick(grid, POINT{100, 30});
    EXPECT_EQ(cell->DajMastAci(), 5);
    uit::Pump();
    EXPECT_EQ(uit::GetPixel(grid, 80 + 8, 20 + 4), (COLORREF)acedGetRGB(5));
    uit::MouseClick(grid, POINT{100, 30});
    EXPECT_EQ(cell->DajMastAci(), 5);
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(driver.Failures().empty());
}

} // namespace GridCellsTests
