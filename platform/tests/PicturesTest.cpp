#include "testkit/GdiFixture.h"
#include "ui/CImageList.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace PicturesTests
{
namespace
{
HINSTANCE const kModule = (HINSTANCE)0x5400;
HINSTANCE const kOther = (HINSTANCE)0x5500;

std::vector<BYTE> Square(int size, BYTE r, BYTE g, BYTE b)
{
    std::vector<BYTE> rgba;
    for (int i = 0; i < size * size; ++i)
        rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
}

SIZE IconSize(HANDLE icon)
{
    SIZE size{};
    gfx::GetIconSize((HICON)icon, size);
    return size;
}

COLORREF IconPixel(HANDLE icon, int x, int y)
{
    HDC dc = gfx::CreateSurfaceDC(64, 64);
    DrawIconEx(dc, 0, 0, (HICON)icon, 0, 0, 0, nullptr, DI_NORMAL);
    COLORREF c = GetPixel(dc, x, y);
    DeleteDC(dc);
    return c;
}
} // namespace

class PicturesTest : public CGdiFixture
{
protected:
    // An 8 x 2 one-bit bitmap blitted with red text on a blue background: the pixels (0, 0),
    // (4, 0), (0, 1) and (4, 1).
    std::vector<COLORREF> MonochromeBlit(HBITMAP mono)
    {
        HDC source = CreateCompatibleDC(nullptr);
        SelectObject(source, mono);
        HDC dc = Colour(8, 2);
        SetTextColor(dc, RGB(255, 0, 0));
        SetBkColor(dc, RGB(0, 0, 255));
        BitBlt(dc, 0, 0, 8, 2, source, 0, 0, SRCCOPY);
        DeleteDC(source);
        return {GetPixel(dc, 0, 0), GetPixel(dc, 4, 0), GetPixel(dc, 0, 1), GetPixel(dc, 4, 1)};
    }
    void TearDown() override
    {
        ui::UnregisterPictureResources(kModule);
        ui::UnregisterPictureResources(kOther);
        ui::UnregisterDialogTemplates(kModule);
        CGdiFixture::TearDown();
    }
};

TEST_F(PicturesTest, IconGroupsGiveTheImageAskedFor)
{
    std::vector<BYTE> small = Square(16, 255, 0, 0), large = Square(32, 0, 0, 255);
    ui::SIconResource icons[] = {{15136, 16, small.data(), small.size()},
                                 {15136, 32, large.data(), large.size()}};
    ASSERT_EQ(2, ui::RegisterIconResources(kModule, icons, 2));
    ui::DialogTemplate dialog;
    dialog.id = 15136;
    ui::RegisterDialogTemplates(kModule, &dialog, 1);

    HRSRC icon = FindResourceW(kModule, MAKEINTRESOURCEW(15136), RT_GROUP_ICON);
    HRSRC templ = FindResourceW(kModule, MAKEINTRESOURCEW(15136), RT_DIALOG);
    EXPECT_NE(nullptr, icon);
    EXPECT_NE(nullptr, templ);
    EXPECT_NE((void*)icon, (void*)templ);
    EXPECT_EQ(nullptr, FindResourceW(kModule, MAKEINTRESOURCEW(15136), RT_BITMAP));

    HANDLE first = LoadImageW(kModule, MAKEINTRESOURCEW(15136), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
    EXPECT_EQ(16, IconSize(first).cx);
    EXPECT_EQ(RGB(255, 0, 0), IconPixel(first, 3, 3));
    HANDLE big = LoadImageW(kModule, MAKEINTRESOURCEW(15136), IMAGE_ICON, 32, 32, 0);
    EXPECT_EQ(RGB(0, 0, 255), IconPixel(big, 31, 31));
    HANDLE scaled = LoadImageW(kModule, MAKEINTRESOURCEW(15136), IMAGE_ICON, 20, 20, 0);
    EXPECT_EQ(20, IconSize(scaled).cx);
    EXPECT_NE(first, LoadImageW(kModule, MAKEINTRESOURCEW(15136), IMAGE_ICON, 0, 0, 0)) << "each load is new";

    HICON shared = LoadIconW(kModule, MAKEINTRESOURCEW(15136));
    EXPECT_EQ(shared, LoadIconW(kModule, MAKEINTRESOURCEW(15136)));
    EXPECT_EQ(32, IconSize(shared).cx);

    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(shared, &info));
    EXPECT_EQ(16u, info.xHotspot);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    for (HANDLE h : {first, big, scaled})
        EXPECT_TRUE(DestroyIcon((HICON)h));
}

TEST_F(PicturesTest, MissingOrMalformedResourcesGiveNull)
{
    std::vector<BYTE> data = Square(16, 1, 2, 3);
    ui::SIconResource icons[] = {
        {1, 16, data.data(), data.size() - 1}, // short data
        {2, 16, data.data(), data.size() + 4}, // long data
        {3, 0, data.data(), 0},                // no size
        {4, 300, data.data(), data.size()},    // too large
        {5, 16, nullptr, data.size()},         // no data
        {6, 16, data.data(), data.size()},     // good
    };
    EXPECT_EQ(1, ui::RegisterIconResources(kModule, icons, 6));
    ui::SBitmapResource bitmaps[] = {
        {10, 4, 2, 24, data.data(), 23},    // short
        {11, 9, 2, 1, data.data(), 2},      // rows are two bytes
        {12, 4, 2, 8, data.data(), 8},      // depth
        {13, -4, 2, 24, data.data(), 24},   // negative width
        {14, 5000, 1, 1, data.data(), 625}, // too wide
        {15, 9, 2, 1, data.data(), 4},      // good
    };
    EXPECT_EQ(1, ui::RegisterBitmapResources(kModule, bitmaps, 6));
    for (UINT id : {1u, 2u, 3u, 4u, 5u, 99u})
        EXPECT_EQ(nullptr, LoadImageW(kModule, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, 0)) << id;
    for (UINT id : {10u, 11u, 12u, 13u, 14u, 99u})
        EXPECT_EQ(nullptr, LoadBitmapW(kModule, MAKEINTRESOURCEW(id))) << id;
    EXPECT_NE(nullptr, Keep(LoadBitmapW(kModule, MAKEINTRESOURCEW(15))));
    EXPECT_EQ(nullptr, LoadIconW(kOther, MAKEINTRESOURCEW(6)));
    EXPECT_EQ(nullptr, LoadImageW(kModule, L"named", IMAGE_ICON, 0, 0, 0));
    EXPECT_EQ(nullptr, FindResourceW(kModule, MAKEINTRESOURCEW(99), RT_GROUP_ICON));
}

namespace
{
// Drawn bitmaps: how often each was drawn, and the bits each draw gives.
int gDrawn[4];
std::vector<BYTE> DrawBitmap(UINT id)
{
    ++gDrawn[id - 20];
    switch (id)
    {
    case 20:
        return {10, 20, 30, 200, 100, 0}; // 2 x 1 colours
    case 21:
        return {0xF0, 0x0F}; // 8 x 2 one bit
    case 22:
        return {1, 2, 3}; // too short for 2 x 1
    default:
        return {};
    }
}

// The first row of the bitmap of the id, found and loaded as a CBitmap.
std::vector<COLORREF> LoadedRow(UINT id, int width)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(id)) return {};
    HDC memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, bitmap.m_hObject);
    std::vector<COLORREF> row;
    for (int x = 0; x < width; ++x)
        row.push_back(GetPixel(memory, x, 0));
    DeleteDC(memory);
    return row;
}
} // namespace

TEST_F(PicturesTest, DrawnBitmapsAreDrawnOnceAtTheirFirstUse)
{
    std::fill(std::begin(gDrawn), std::end(gDrawn), 0);
    const ui::SBitmapDrawer drawers[] = {
        {20, 2, 1, 24, DrawBitmap}, {21, 8, 2, 1, DrawBitmap},
        {22, 2, 1, 24, DrawBitmap}, {23, 2, 1, 8, DrawBitmap}, // depth
        {24, 0, 1, 24, DrawBitmap},                            // no width
        {25, 2, 1, 24, nullptr},                               // nothing to draw with
    };
    EXPECT_EQ(3, ui::RegisterBitmapDrawers(kModule, drawers, 6));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), std::vector<int>(std::begin(gDrawn), std::end(gDrawn)));

    // Finding the module of a bitmap draws it, as loading does; a second use draws nothing.
    EXPECT_EQ(kModule, AfxFindResourceHandle(MAKEINTRESOURCEW(20), RT_BITMAP));
    EXPECT_EQ(1, gDrawn[0]);
    EXPECT_EQ((std::vector<COLORREF>{RGB(10, 20, 30), RGB(200, 100, 0)}), LoadedRow(20, 2));
    EXPECT_EQ(1, gDrawn[0]);
    // A drawn one-bit bitmap blits as a stored one does: set bits in the background colour.
    EXPECT_EQ((std::vector<COLORREF>{RGB(0, 0, 255), RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255)}),
              MonochromeBlit(Keep(LoadBitmapW(kModule, MAKEINTRESOURCEW(21)))));
    EXPECT_EQ(1, gDrawn[1]);

    // Bits of the wrong length drop the bitmap, once drawn.
    EXPECT_EQ(nullptr, FindResourceW(kModule, MAKEINTRESOURCEW(22), RT_BITMAP));
    EXPECT_EQ(nullptr, LoadBitmapW(kModule, MAKEINTRESOURCEW(22)));
    EXPECT_EQ(1, gDrawn[2]);
    for (UINT id : {23u, 24u, 25u})
        EXPECT_EQ(nullptr, FindResourceW(kModule, MAKEINTRESOURCEW(id), RT_BITMAP)) << id;

    // A stored bitmap of the same id replaces a drawer that was never used.
    ASSERT_EQ(1, ui::RegisterBitmapDrawers(kModule, drawers, 1));
    const BYTE rgb[] = {1, 2, 3, 4, 5, 6};
    const ui::SBitmapResource stored{20, 2, 1, 24, rgb, 6};
    ASSERT_EQ(1, ui::RegisterBitmapResources(kModule, &stored, 1));
    EXPECT_EQ((std::vector<COLORREF>{RGB(1, 2, 3), RGB(4, 5, 6)}), LoadedRow(20, 2));
    EXPECT_EQ(1, gDrawn[0]);
}

TEST_F(PicturesTest, MonochromeBitmapsTakeTheTextAndBackgroundColours)
{
    const BYTE bits[] = {0xF0, 0x0F};
    const BYTE rgb[] = {10, 20, 30, 200, 100, 0};
    ui::SBitmapResource bitmaps[] = {{1, 8, 2, 1, bits, 2}, {2, 2, 1, 24, rgb, 6}};
    ASSERT_EQ(2, ui::RegisterBitmapResources(kModule, bitmaps, 2));

    HBITMAP mono = Keep(LoadBitmapW(kModule, MAKEINTRESOURCEW(1)));
    BITMAP bm{};
    GetObjectW(mono, sizeof bm, &bm);
    EXPECT_EQ(1, bm.bmBitsPixel);
    HDC source = CreateCompatibleDC(nullptr);
    SelectObject(source, mono);
    HDC dc = Colour(8, 2);
    SetTextColor(dc, RGB(255, 0, 0));
    SetBkColor(dc, RGB(0, 0, 255));
    BitBlt(dc, 0, 0, 8, 2, source, 0, 0, SRCCOPY);
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 0, 0)) << "set bits take the background colour";
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 4, 0)) << "clear bits the text colour";
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 1));
    DeleteDC(source);

    CBitmap colour;
    ASSERT_TRUE(colour.LoadBitmap(2));
    HDC memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, colour.m_hObject);
    EXPECT_EQ(RGB(10, 20, 30), GetPixel(memory, 0, 0));
    EXPECT_EQ(RGB(200, 100, 0), GetPixel(memory, 1, 0));
    DeleteDC(memory);
}

TEST_F(PicturesTest, ResourceHandlesFollowTheStackThenRegistrationOrder)
{
    std::vector<BYTE> data = Square(16, 0, 0, 0);
    ui::SIconResource icon{7, 16, data.data(), data.size()};
    ui::RegisterIconResources(kModule, &icon, 1);
    ui::RegisterIconResources(kOther, &icon, 1);
    EXPECT_EQ(kModule, AfxFindResourceHandle(MAKEINTRESOURCEW(7), RT_GROUP_ICON));
    ui::PushResourceModule(kOther);
    EXPECT_EQ(kOther, AfxFindResourceHandle(MAKEINTRESOURCEW(7), RT_GROUP_ICON));
    EXPECT_EQ(nullptr, AfxFindResourceHandle(MAKEINTRESOURCEW(8), RT_GROUP_ICON));
    ui::PopResourceModule();
    ui::DialogTemplate dialog;
    dialog.id = 7;
    ui::RegisterDialogTemplates(kModule, &dialog, 1);
    EXPECT_EQ(kModule, AfxFindResourceHandle(MAKEINTRESOURCEW(7), RT_DIALOG));
    EXPECT_EQ(nullptr, AfxFindResourceHandle(MAKEINTRESOURCEW(7), RT_BITMAP));
}

TEST_F(PicturesTest, ImageListsCutBitmapsAndLeaveOutTheMask)
{
    // Three 4 x 2 images: red, green, blue, each with a magenta first column.
    std::vector<BYTE> rgb;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 12; ++x)
            if (x % 4 == 0)
                rgb.insert(rgb.end(), {255, 0, 255});
            else
                rgb.insert(rgb.end(),
                           {BYTE(x < 4 ? 255 : 0), BYTE(x >= 4 && x < 8 ? 255 : 0), BYTE(x >= 8 ? 255 : 0)});
    ui::SBitmapResource strip{300, 12, 2, 24, rgb.data(), rgb.size()};
    ui::RegisterBitmapResources(kModule, &strip, 1);

    CImageList list;
    ASSERT_TRUE(list.Create(300, 4, 1, RGB(255, 0, 255)));
    EXPECT_EQ(3, list.GetImageCount());
    CDC dc;
    dc.Attach(Colour(10, 4));
    m_dcs.pop_back();
    EXPECT_TRUE(list.Draw(&dc, 1, CPoint(2, 1), ILD_NORMAL));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(2, 1)) << "the mask colour is transparent";
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(3, 1));
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(5, 2));
    EXPECT_EQ(RGB(255, 255, 255), dc.GetPixel(6, 1));
    EXPECT_FALSE(list.Draw(&dc, 3, CPoint(0, 0), ILD_NORMAL));

    CImageList missing;
    EXPECT_FALSE(missing.Create(301, 4, 1, RGB(255, 0, 255)));
    EXPECT_EQ(nullptr, missing.GetSafeHandle());
}

} // namespace PicturesTests
