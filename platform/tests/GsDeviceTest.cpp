// The graphics device's picture: shown on its window from the window's corner, copied into an
// image from an offset as far as both reach; and the host's bitmap image, drawn stretched.
#include "host/AcGs.h"
#include "host/AcTcImage.h"
#include "host/ColorSettings.h"
#include "host/Atil.h"
#include "gfx/Gdi.h"
#include "ui/Paint.h"
#include "ui/Window.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GsDeviceTests
{
namespace
{
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBlue = RGB(10, 20, 250);

struct SWindow
{
    SWindow(int w, int h)
        : hwnd(CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                               nullptr, nullptr))
    {
        ui::PumpMessages();
    }
    ~SWindow() { DestroyWindow(hwnd); }
    HWND hwnd;
};
} // namespace

// The device draws its views on its own surface; present puts that surface on the window
// pixel for pixel, its corner on the window's corner.
TEST(GsDeviceTest, PresentCopiesTheSurfaceOntoTheWindowAtItsCorner)
{
    SWindow window(8, 6);
    ASSERT_TRUE(window.hwnd);
    AcGsDevice device(window.hwnd);
    EXPECT_EQ(8, device.width());
    EXPECT_EQ(6, device.height());
    HDC surface = device.surface();
    ASSERT_TRUE(surface);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            SetPixel(surface, x, y, kBlue);
    SetPixel(surface, 0, 0, kRed);
    SetPixel(surface, 7, 5, kGreen);
    device.present();
    EXPECT_EQ(kRed, ui::test::GetPixel(window.hwnd, 0, 0));
    EXPECT_EQ(kBlue, ui::test::GetPixel(window.hwnd, 1, 1));
    EXPECT_EQ(kBlue, ui::test::GetPixel(window.hwnd, 6, 4));
    EXPECT_EQ(kGreen, ui::test::GetPixel(window.hwnd, 7, 5));
}

// A snapshot takes the surface from the offset into the image's rows bottom up (blue, green,
// red, and a full alpha for four bytes a pixel); what lies past the surface stays as filled; a
// depth other than three or four bytes a pixel is left alone.
TEST(GsDeviceTest, ASnapshotCopiesFromTheOffsetAsFarAsBothReach)
{
    // The view outlives the device, which lets go of it.
    std::unique_ptr<AcGsView> view(acgsGetGsManager()->getGSClassFactory()->createView());
    SWindow window(4, 3);
    ASSERT_TRUE(window.hwnd);
    AcGsDevice device(window.hwnd);
    ASSERT_TRUE(device.add(view.get()));
    view->update();
    HDC surface = device.surface();
    ASSERT_TRUE(surface);
    // Each pixel's colour tells where it is.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(surface, x, y, RGB(10 + x, 20 + y, 30));

    // A fill is a packed value, its lowest byte first in each pixel, to the image's last pixel.
    const struct
    {
        int bits;
        bool copied;
        unsigned fill;
    } slucajevi[] = {{24, true, 0}, {32, true, 0},         {16, false, 0},
                     {8, false, 0}, {24, true, 0x405060u}, {32, true, 0x80405060u}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.bits << " fill " << c.fill);
        const Atil::RgbModel model(c.bits);
        Atil::Image image(Atil::Size(4, 3), &model, Atil::ImagePixel(c.fill));
        view->getSnapShot(&image, AcGsDCPoint{1, 1});
        std::unique_ptr<Atil::ImageContext> context(
            image.createContext(Atil::ImageContext::kRead, image.size(), Atil::Offset(0, 0)));
        const int bytes = c.bits / 8;
        for (int y = 0; y < 3; ++y)
        {
            const Atil::Data8* row = context->getRow(2 - y);
            ASSERT_TRUE(row);
            for (int x = 0; x < 4; ++x)
            {
                SCOPED_TRACE(testing::Message() << "x " << x << " y " << y);
                // Three columns and two rows of the surface lie from the offset (1, 1).
                const bool inside = c.copied && x < 3 && y < 2;
                std::vector<int> expected(bytes, 0);
                for (int b = 0; b < bytes; ++b)
                    expected[b] = (int)((c.fill >> (8 * b)) & 0xff);
                if (inside)
                {
                    expected[0] = 30;
                    expected[1] = 20 + 1 + y;
                    expected[2] = 10 + 1 + x;
                    if (bytes == 4) expected[3] = 255;
                }
                std::vector<int> got(row + x * bytes, row + (x + 1) * bytes);
                EXPECT_EQ(expected, got);
            }
        }
    }
    EXPECT_TRUE(device.erase(view.get()));
}

// A view paints its device's surface once until something changes: a pixel set on it stays
// through another snapshot, while a new size (a fresh surface) or a new palette has the view
// paint the whole surface again in the background colour.
TEST(GsDeviceTest, ANewSizeOrPaletteHasTheViewPaintItsSurfaceAgain)
{
    AcColorSettings bio{};
    ASSERT_TRUE(acedGetCurrentColors(&bio));
    AcColorSettings boje = bio;
    boje.dwGfxModelBkColor = RGB(250, 240, 230);
    ASSERT_TRUE(acedSetCurrentColors(&boje));
    std::unique_ptr<AcGsView> view(acgsGetGsManager()->getGSClassFactory()->createView());
    SWindow window(4, 3);
    ASSERT_TRUE(window.hwnd);
    AcGsDevice device(window.hwnd);
    ASSERT_TRUE(device.add(view.get()));
    // How many pixels of a snapshot of the given size are the background, and whether (0, 0) is red.
    const auto snimak = [&](int w, int h, bool& crven)
    {
        const Atil::RgbModel model(24);
        Atil::Image image(Atil::Size(w, h), &model, Atil::ImagePixel(0));
        view->getSnapShot(&image, AcGsDCPoint{0, 0});
        std::unique_ptr<Atil::ImageContext> context(
            image.createContext(Atil::ImageContext::kRead, image.size(), Atil::Offset(0, 0)));
        int pozadina = 0;
        for (int y = 0; y < h; ++y)
        {
            const Atil::Data8* row = context->getRow(h - 1 - y);
            for (int x = 0; x < w; ++x)
            {
                const Atil::Data8* p = row + 3 * x;
                if (p[0] == 230 && p[1] == 240 && p[2] == 250) ++pozadina;
                if (x == 0 && y == 0) crven = p[0] == 0 && p[1] == 0 && p[2] == 255;
            }
        }
        return pozadina;
    };
    bool crven = false;
    EXPECT_EQ(12, snimak(4, 3, crven));
    SetPixel(device.surface(), 0, 0, kRed);
    EXPECT_EQ(11, snimak(4, 3, crven));
    EXPECT_TRUE(crven);

    device.onSize(6, 5);
    EXPECT_EQ(30, snimak(6, 5, crven));
    EXPECT_FALSE(crven);

    SetPixel(device.surface(), 0, 0, kRed);
    AcGsColor paleta[2] = {};
    device.setLogicalPalette(paleta, 2);
    EXPECT_EQ(30, snimak(6, 5, crven));
    EXPECT_FALSE(crven);

    EXPECT_TRUE(device.erase(view.get()));
    acedSetCurrentColors(&bio);
}

// The image keeps its own copy of the bitmap and stretches the whole of it onto the rectangle.
TEST(GsDeviceTest, TheHostImageDrawsItsCopyStretched)
{
    AcTcImage image;
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateBitmap(8, 8, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(target, canvas);
    EXPECT_FALSE(image.Render(target, POINT{0, 0}, SIZE{4, 4}, false, false));
    EXPECT_FALSE(image.Load(nullptr));

    // Two by two: red, green over blue, white (top row first).
    const unsigned char pixels[] = {0, 0, 255, 0, 0, 200, 0, 0, 250, 20, 10, 0, 255, 255, 255, 0};
    HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, pixels);
    ASSERT_TRUE(image.Load(bitmap));
    // The image does not need the bitmap any more.
    DeleteObject(bitmap);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            SetPixel(target, x, y, RGB(1, 2, 3));
    EXPECT_TRUE(image.Render(target, POINT{2, 1}, SIZE{4, 4}, false, false));
    const struct
    {
        int x, y;
        COLORREF colour;
    } tocke[] = {
        {2, 1, kRed},
        {3, 2, kRed},
        {4, 1, kGreen},
        {5, 2, kGreen},
        {2, 3, kBlue},
        {3, 4, kBlue},
        {4, 3, RGB(255, 255, 255)},
        {5, 4, RGB(255, 255, 255)},
        {1, 1, RGB(1, 2, 3)},
        {6, 1, RGB(1, 2, 3)},
        {2, 0, RGB(1, 2, 3)},
        {2, 5, RGB(1, 2, 3)},
    };
    for (const auto& t : tocke)
        EXPECT_EQ(t.colour, GetPixel(target, t.x, t.y)) << t.x << ", " << t.y;
    EXPECT_FALSE(image.Render(nullptr, POINT{0, 0}, SIZE{4, 4}, false, false));
    SelectObject(target, old);
    DeleteObject(canvas);
    DeleteDC(target);
}
} // namespace GsDeviceTests
