/*
 * Checks the cursor calls of the platform layer: system cursors, cursors a module registers from
 * raw masks, and records that must be turned away. A module cursor goes from an SCursorResource
 * through RegisterCursorResources to LoadCursor, which finds it by module and id, and is then
 * checked by its hot spot and by drawing it. Registrations outlast a test's locals, so the tests
 * that register under kModule also unregister it.
 */
#include "gfx/Gdi.h"
#include "ui/Cursor.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace CursorTests
{
namespace
{
HINSTANCE const kModule = (HINSTANCE)0x5150;

// Masks of a cursor: (1, 1) black, (2, 1) white, (3, 1) inverting (black), the rest transparent.
struct Masks
{
    // Starts from AND bits 1 and XOR bits 0, which leave the background as it is. A row takes 4
    // bytes, so byte 4 begins row 1, and the highest bit is x 0: 0x40 is x 1, 0x20 is x 2 and 0x10
    // is x 3. AND 0 with XOR 0 draws black, AND 0 with XOR 1 white, and both at 1 invert.
    Masks()
    {
        andMask.assign(ui::kCursorMaskBytes, 0xFF);
        xorMask.assign(ui::kCursorMaskBytes, 0x00);
        andMask[4] = (BYTE) ~(0x40 | 0x20); // row 1: x 1 and 2 drawn
        xorMask[4] = 0x20 | 0x10;           // x 2 white, x 3 inverting
    }
    std::vector<BYTE> andMask, xorMask;
};
} // namespace

TEST(CursorTest, SystemCursorsAreDistinctSharedHandles)
{
    std::set<HCURSOR> handles;
    for (LPCWSTR id : {IDC_ARROW, IDC_SIZEALL, IDC_SIZEWE, IDC_SIZENS, IDC_SIZENESW, IDC_SIZENWSE})
    {
        HCURSOR cursor = LoadCursor(nullptr, id);
        ASSERT_NE(nullptr, cursor);
        EXPECT_EQ(cursor, LoadCursor(nullptr, id));
        handles.insert(cursor);
    }
    EXPECT_EQ(6u, handles.size());
    EXPECT_EQ(nullptr, LoadCursor(nullptr, MAKEINTRESOURCEW(12001)));
    EXPECT_EQ(nullptr, LoadCursor(nullptr, L"named"));

    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    SetCursor(nullptr);
    // SetCursor returns the cursor it replaces, so clearing it first makes this result known.
    EXPECT_EQ(nullptr, SetCursor(arrow));
    EXPECT_EQ(arrow, SetCursor(LoadCursor(nullptr, IDC_SIZEWE)));
    EXPECT_EQ(LoadCursor(nullptr, IDC_SIZEWE), GetCursor());
    EXPECT_EQ(0, SetClassLongPtrW(nullptr, GCL_HCURSOR, 0));
}

TEST(CursorTest, AModuleCursorLoadsWithItsHotSpotAndMasks)
{
    Masks m;
    ui::SCursorResource record{12001, 5, 7, m.andMask.data(), m.xorMask.data(), m.andMask.size()};
    ASSERT_EQ(1, ui::RegisterCursorResources(kModule, &record, 1));
    HCURSOR cursor = LoadCursor(kModule, MAKEINTRESOURCEW(12001));
    ASSERT_NE(nullptr, cursor);
    EXPECT_EQ(cursor, LoadCursor(kModule, MAKEINTRESOURCEW(12001)));
    EXPECT_EQ(nullptr, LoadCursor(kModule, MAKEINTRESOURCEW(12002)));
    EXPECT_EQ(nullptr, LoadCursor((HINSTANCE)0x5151, MAKEINTRESOURCEW(12001)));

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(5u, info.xHotspot);
    EXPECT_EQ(7u, info.yHotspot);
    // GetIconInfo hands out bitmaps that belong to the caller, so they are deleted after each
    // successful call.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    HDC dc = gfx::CreateSurfaceDC(32, 32);
    RECT all{0, 0, 32, 32};
    // A red ground tells the outcomes apart: transparent pixels stay red, while the inverting one
    // is expected black, not the cyan a true inversion of red would give.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, red);
    DeleteObject(red);
    ASSERT_TRUE(DrawIconEx(dc, 0, 0, cursor, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 1, 1));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 2, 1));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 3, 1));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 4, 1));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 1, 0));
    DeleteDC(dc);

    ui::UnregisterCursorResources(kModule);
    EXPECT_EQ(nullptr, LoadCursor(kModule, MAKEINTRESOURCEW(12001)));
    EXPECT_TRUE(GetIconInfo(cursor, &info)) << "a loaded cursor stays";
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST(CursorTest, MalformedCursorRecordsAreRefused)
{
    Masks m;
    const BYTE* a = m.andMask.data();
    const BYTE* x = m.xorMask.data();
    const size_t n = ui::kCursorMaskBytes;
    // Records 1 to 5 each break one rule: a mask size one byte short, a hot spot at 32, a hot spot
    // at -1, no AND mask, no XOR mask. Record 6 has its hot spot on the last pixel, 31, and is the
    // one accepted, so a bad record does not stop those after it.
    ui::SCursorResource records[] = {
        {1, 0, 0, a, x, n - 1},   {2, 32, 0, a, x, n},      {3, 0, -1, a, x, n},
        {4, 0, 0, nullptr, x, n}, {5, 0, 0, a, nullptr, n}, {6, 31, 31, a, x, n},
    };
    EXPECT_EQ(1, ui::RegisterCursorResources(kModule, records, 6));
    for (UINT id = 1; id <= 5; ++id)
        EXPECT_EQ(nullptr, LoadCursor(kModule, MAKEINTRESOURCEW(id))) << id;
    EXPECT_NE(nullptr, LoadCursor(kModule, MAKEINTRESOURCEW(6)));
    EXPECT_EQ(0, ui::RegisterCursorResources(kModule, nullptr, 3));
    ui::UnregisterCursorResources(kModule);
}

} // namespace CursorTests
