#include "directgfx/PylomarDXUtils.h"
#include "directgfx/VideoDC.h"
#include "directgfx/VideoDC9GDI.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MemoryDC.h"
#include "coresvc/Assert.h"
#include "testkit/TempFolderTest.h"
#include "gfx/Gdi.h"
#include "os/MessageBox.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

namespace VideoDCTests
{
namespace
{
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

// A visible preview window away from the screen's origin, its device context and a style.
class VideoDCTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 70, 50, 40, 30, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        paint = ::GetDC(window);
    }
    void TearDown() override
    {
        ddrawshim::ResetSwitches();
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
        ::ReleaseDC(window, paint);
        ::DestroyWindow(window);
        CTempFolderTest::TearDown();
    }
    std::unique_ptr<CVideoDC> MakeDevice(long margin = 10, CRect exclude = CRect())
    {
        auto device = std::make_unique<CVideoDC>();
        device->Attach(&style);
        EXPECT_EQ(device->InitializeDC(CDC::FromHandle(paint), 40, 30, margin, exclude, 0), 1);
        return device;
    }
    void PaintWindow(COLORREF colour)
    {
        RECT all{0, 0, 40, 30};
        HBRUSH brush = ::CreateSolidBrush(colour);
        ::FillRect(paint, &all, brush);
        ::DeleteObject(brush);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(paint, x, y); }

    HWND window = nullptr;
    HDC paint = nullptr;
    CGraphicStyle style;
};

TEST_F(VideoDCTest, TheSurfaceLivesWhileSizeAndMarginStay)
{
    const int made = ddrawshim::Test().offscreensMade;
    CVideoDC device;
    device.Attach(&style);
    ASSERT_TRUE(device.IsUsable());
    EXPECT_EQ(device.InitializeDC(CDC::FromHandle(paint), 205, 99, 10, CRect(), 0), 1);
    EXPECT_EQ(device.GetBufferSize(), CSize(245, 117));
    EXPECT_EQ(device.Window(), window);
    EXPECT_EQ(device.PrimaryClipper()->m_window, window);
    EXPECT_EQ(device.PrimarySurface()->m_clipper, device.PrimaryClipper());
    IDirectDrawSurface7* surface = device.OffscreenSurface();
    EXPECT_EQ(surface->m_width, 245);
    EXPECT_EQ(surface->m_height, 117);
    // Awake: the buffer draws on the surface's own device context.
    EXPECT_EQ(device.LockDC()->m_hDC, surface->m_image);
    device.UnlockDC();
    device.DeinitializeDC();
    EXPECT_FALSE(surface->m_dcLent);
    EXPECT_EQ(device.LockDC(), nullptr);
    device.UnlockDC();

    EXPECT_EQ(device.InitializeDC(CDC::FromHandle(paint), 205, 99, 10, CRect(), 0), 0);
    EXPECT_EQ(device.OffscreenSurface(), surface);
    // A pass left without its end gives the device context back first.
    EXPECT_EQ(device.InitializeDC(CDC::FromHandle(paint), 205, 99, 10, CRect(), 0), 0);
    EXPECT_EQ(device.InitializeDC(CDC::FromHandle(paint), 205, 99, 20, CRect(), 0), 1);
    EXPECT_EQ(device.GetBufferSize(), CSize(205 + 2 * 41, 99 + 2 * 19));
    EXPECT_EQ(ddrawshim::Test().offscreensMade, made + 2);
    EXPECT_TRUE(device.Diagnostics().empty());
}

TEST_F(VideoDCTest, FlushShowsTheWindowButTheExcludedRectangle)
{
    {
        auto device = MakeDevice();
        PaintWindow(kBlue);
        device->EraseBackground(kRed, 0);
        const int copies = ddrawshim::Test().copies;
        device->Flush(nullptr);
        EXPECT_EQ(ddrawshim::Test().copies, copies + 1);
        for (POINT p : {POINT{0, 0}, POINT{39, 0}, POINT{0, 29}, POINT{39, 29}})
            EXPECT_EQ(At(p.x, p.y), kRed) << p.x << "," << p.y;
    }
    auto device = MakeDevice(10, CRect(5, 5, 20, 20));
    PaintWindow(kBlue);
    device->EraseBackground(kRed, 0);
    const int copies = ddrawshim::Test().copies;
    device->Flush(nullptr);
    EXPECT_EQ(ddrawshim::Test().copies, copies + 4);
    for (POINT p : {POINT{5, 5}, POINT{19, 5}, POINT{5, 19}, POINT{19, 19}, POINT{12, 12}})
        EXPECT_EQ(At(p.x, p.y), kBlue) << p.x << "," << p.y;
    for (POINT p : {POINT{4, 5}, POINT{5, 4}, POINT{20, 19}, POINT{19, 20}, POINT{4, 19}, POINT{20, 5},
                    POINT{0, 0}, POINT{39, 29}})
        EXPECT_EQ(At(p.x, p.y), kRed) << p.x << "," << p.y;
}

TEST_F(VideoDCTest, BitBltCutsToTheWindowHeightAndStretchCutsNothing)
{
    auto device = MakeDevice();
    device->DD_BitBlt(0, 0, 10, 50, 4, 3);
    const RECT& to = ddrawshim::Test().lastDestination;
    const RECT& from = ddrawshim::Test().lastSource;
    // The window stands at 70,50 on the screen.
    EXPECT_EQ(CRect(to), CRect(70, 50, 80, 80));
    EXPECT_EQ(CRect(from), CRect(4, 3, 14, 33));
    device->DD_StretchBlt(0, 0, 10, 50, 4, 3, 20, 60);
    EXPECT_EQ(CRect(to), CRect(70, 50, 80, 100));
    EXPECT_EQ(CRect(from), CRect(4, 3, 24, 63));
    // Empty sizes blit nothing.
    const int copies = ddrawshim::Test().copies;
    device->DD_BitBlt(0, 0, 0, 5, 0, 0);
    device->DD_StretchBlt(0, 0, 5, 5, 0, 0, 5, 0);
    EXPECT_EQ(ddrawshim::Test().copies, copies);
}

// The pan and zoom flushes put the same pixels in the window as the memory device does.
TEST_F(VideoDCTest, PanAndZoomMatchTheMemoryDevice)
{
    auto device = MakeDevice();
    HDC memorySurface = gfx::CreateSurfaceDC(8, 8);
    CMemoryDC memory(CBufferedDC::None);
    memory.Attach(&style);
    memory.InitializeDC(CDC::FromHandle(memorySurface), 40, 30, 10, CRect(), 0);
    HDC target = gfx::CreateSurfaceDC(40, 30);
    // Blocks of colour over the whole buffer, margin included.
    auto draw = [](CDC* dc)
    {
        for (int x = 0; x < 48; x += 6)
            for (int y = 0; y < 36; y += 6)
            {
                RECT block{x, y, x + 6, y + 6};
                HBRUSH brush = ::CreateSolidBrush(RGB(x * 5, y * 7, (x + y) * 3));
                ::FillRect(dc->m_hDC, &block, brush);
                ::DeleteObject(brush);
            }
    };
    draw(device->LockDC());
    device->UnlockDC();
    draw(memory.LockDC());
    memory.UnlockDC();
    const std::function<void(CBufferedDC&, CDC*)> flushes[] = {
        [](CBufferedDC& d, CDC* dc) { d.FlushPanned(dc, CPoint(3, -2)); },
        [](CBufferedDC& d, CDC* dc) { d.FlushPanned(dc, CPoint(-4, 3)); },
        [](CBufferedDC& d, CDC* dc) { d.FlushZoomed(dc, CPoint(-5, -4), RGB(255, 255, 255)); },
        [](CBufferedDC& d, CDC* dc) { d.FlushZoomed(dc, CPoint(2, 1), RGB(255, 255, 255)); },
    };
    for (size_t i = 0; i < std::size(flushes); ++i)
    {
        flushes[i](*device, nullptr);
        flushes[i](memory, CDC::FromHandle(target));
        int differing = 0;
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 30; ++y)
                differing += At(x, y) != ::GetPixel(target, x, y);
        EXPECT_EQ(differing, 0) << "flush " << i;
    }
    memory.DeinitializeDC();
    ::DeleteDC(target);
    ::DeleteDC(memorySurface);
}

TEST_F(VideoDCTest, FillColourFollowsThePixelFormatAndIsKept)
{
    auto device = MakeDevice();
    const int queries = ddrawshim::Test().pixelFormatQueries;
    device->EraseBackground(kRed, 0);
    EXPECT_EQ(device->FillColour(), 0x00FF0000u);
    device->EraseBackground(kRed, 1);
    EXPECT_EQ(ddrawshim::Test().pixelFormatQueries, queries + 1);
    device->EraseBackground(kGreen, 0);
    EXPECT_EQ(device->FillColour(), 0x0000FF00u);
    EXPECT_EQ(ddrawshim::Test().pixelFormatQueries, queries + 2);

    // The display changes to 5-6-5: surfaces, clipper and buffer are made anew and the same
    // colour is converted again.
    device->DeinitializeDC();
    const int primaries = ddrawshim::Test().primariesMade, clippers = ddrawshim::Test().clippersMade,
              offscreens = ddrawshim::Test().offscreensMade;
    ddrawshim::Test().rgb565 = true;
    ddrawshim::Test().restorePrimary = DDERR_WRONGMODE;
    ddrawshim::LoseSurfaces();
    EXPECT_EQ(device->InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(), 0), 0);
    EXPECT_EQ(ddrawshim::Test().primariesMade, primaries + 1);
    EXPECT_EQ(ddrawshim::Test().clippersMade, clippers + 1);
    EXPECT_EQ(ddrawshim::Test().offscreensMade, offscreens + 1);
    EXPECT_EQ(device->PrimaryClipper()->m_window, window);
    EXPECT_EQ(device->OffscreenSurface()->IsLost(), DD_OK);
    device->EraseBackground(kGreen, 0);
    EXPECT_EQ(device->FillColour(), 0x07E0u);
    EXPECT_EQ(ddrawshim::Test().pixelFormatQueries, queries + 3);
    device->EraseBackground(kRed, 0);
    EXPECT_EQ(device->FillColour(), 0xF800u);
    PaintWindow(kBlue);
    device->Flush(nullptr);
    EXPECT_EQ(At(20, 15), RGB(0xF8, 0, 0));
}

TEST_F(VideoDCTest, LostSurfacesAreRestoredAndThePassGoesOn)
{
    auto device = MakeDevice();
    device->DeinitializeDC();
    ddrawshim::LoseSurfaces();
    const int restores = ddrawshim::Test().primaryRestores;
    EXPECT_EQ(device->InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(), 0), 0);
    EXPECT_EQ(ddrawshim::Test().primaryRestores, restores + 1);
    EXPECT_EQ(device->PrimarySurface()->IsLost(), DD_OK);
    EXPECT_EQ(device->OffscreenSurface()->IsLost(), DD_OK);
    device->EraseBackground(kGreen, 0);
    PaintWindow(kBlue);
    device->Flush(nullptr);
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

// A refused restore and what follows from it are only diagnosed; the next pass restores.
TEST_F(VideoDCTest, ARefusedOrThrowingRestoreLetsThePassGoOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto device = MakeDevice();
    device->DeinitializeDC();
    ddrawshim::Test().restorePrimary = DDERR_GENERIC;
    ddrawshim::LoseSurfaces();
    os::ClearMessageBoxLog();
    EXPECT_EQ(device->InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(), 0), 0);
    ASSERT_EQ(device->Diagnostics().size(), 2u);
    EXPECT_EQ(device->Diagnostics()[0], L"Restore primary : " + gfnDXErrorText(DDERR_GENERIC));
    // The buffer is still lost: its device context is refused too, and drawing goes nowhere.
    EXPECT_EQ(device->Diagnostics()[1], L"GetDC : " + gfnDXErrorText(DDERR_SURFACELOST));
    device->EraseBackground(kRed, 0);
    device->Flush(nullptr);
    EXPECT_TRUE(os::MessageBoxLog().empty());
    device->DeinitializeDC();

    ddrawshim::Test().restorePrimary = DD_OK;
    ddrawshim::Test().restoreThrows = true;
    os::PushMessageBoxAnswer(IDYES);
    device->InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(), 0);
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"INTERNAL WARNING");
    EXPECT_NE(os::MessageBoxLog()[0].text.find(L"\nFailed to restore DD surface.\n\nContinue anyway?"),
              std::wstring::npos);
    EXPECT_EQ(os::MessageBoxLog()[0].type & 0xF, (UINT)MB_YESNO);
    // Yes: the pass went on to take the buffer's device context.
    EXPECT_EQ(device->Diagnostics().back(), L"GetDC : " + gfnDXErrorText(DDERR_SURFACELOST));
    device->DeinitializeDC();

    EXPECT_EXIT(
        {
            os::PushMessageBoxAnswer(IDNO);
            device->InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(), 0);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "INTERNAL WARNING");

    ddrawshim::Test().restoreThrows = false;
    device->InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(), 0);
    EXPECT_EQ(device->LockDC()->m_hDC, device->OffscreenSurface()->m_image);
    device->UnlockDC();
    device->EraseBackground(kGreen, 0);
    PaintWindow(kBlue);
    device->Flush(nullptr);
    EXPECT_EQ(At(39, 29), kGreen);
}

// Fills and blits give the surface's device context back for their duration: the stand-in
// refuses both while it is lent.
TEST_F(VideoDCTest, EveryFillAndBlitGivesTheDeviceContextBack)
{
    auto device = MakeDevice();
    const int refused = ddrawshim::Test().refusedBlits, fills = ddrawshim::Test().colourFills,
              copies = ddrawshim::Test().copies;
    device->EraseBackground(kRed, 0);
    device->Flush(nullptr);
    device->FlushPanned(nullptr, CPoint(1, 1));
    device->FlushZoomed(nullptr, CPoint(1, 1), 0);
    EXPECT_EQ(ddrawshim::Test().refusedBlits, refused);
    EXPECT_EQ(ddrawshim::Test().colourFills, fills + 1);
    EXPECT_EQ(ddrawshim::Test().copies, copies + 3);
    EXPECT_TRUE(device->Diagnostics().empty());
    // After each the buffer draws on the surface again, with the style's objects back in it.
    CDC* buffer = device->LockDC();
    EXPECT_EQ(buffer->m_hDC, device->OffscreenSurface()->m_image);
    device->UnlockDC();

    // Without the bracket the stand-in refuses.
    DDBLTFX fx = {};
    fx.dwSize = sizeof(fx);
    EXPECT_EQ(device->OffscreenSurface()->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &fx),
              DDERR_SURFACEBUSY);
    RECT to{70, 50, 80, 60}, from{0, 0, 10, 10};
    EXPECT_EQ(device->PrimarySurface()->Blt(&to, device->OffscreenSurface(), &from, 0, nullptr),
              DDERR_SURFACEBUSY);
    EXPECT_EQ(ddrawshim::Test().refusedBlits, refused + 2);
}

// The drawing thread draws and flushes while the main thread flushes and pans.
TEST_F(VideoDCTest, TwoThreadsShareOneDevice)
{
    auto device = MakeDevice();
    const int refused = ddrawshim::Test().refusedBlits;
    std::thread drawing(
        [&]
        {
            for (int i = 0; i < 300; ++i)
            {
                device->EraseBackground(i % 2 ? kRed : kGreen, 1);
                CDC* dc = device->LockDC();
                RECT block{4, 4, 10 + i % 20, 12};
                HBRUSH brush = ::CreateSolidBrush(kBlue);
                ::FillRect(dc->m_hDC, &block, brush);
                ::DeleteObject(brush);
                device->UnlockDC();
                device->Flush(nullptr);
            }
        });
    for (int i = 0; i < 300; ++i)
    {
        device->ScreenLock().Lock();
        device->BufferLock().Lock();
        device->FlushPanned(nullptr, CPoint(i % 3, 0));
        device->BufferLock().Unlock();
        device->ScreenLock().Unlock();
        device->FlushZoomed(nullptr, CPoint(1, 1), 0);
    }
    drawing.join();
    EXPECT_EQ(ddrawshim::Test().refusedBlits, refused);
    EXPECT_TRUE(device->Diagnostics().empty());
}

TEST_F(VideoDCTest, WithoutAWindowTheFirstFlushFailsItsCheck)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HDC surface = gfx::CreateSurfaceDC(8, 8);
    CVideoDC device;
    device.Attach(&style);
    device.InitializeDC(CDC::FromHandle(surface), 40, 30, 10, CRect(), 0);
    EXPECT_EQ(device.Window(), nullptr);
    EXPECT_EXIT(device.Flush(nullptr), ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(m_hWnd\\)");
    device.DeinitializeDC();
    ::DeleteDC(surface);
}

// The background fill of both video devices: the window only, the whole buffer, or tiles until
// the interrupt flag is set.
TEST_F(VideoDCTest, EraseFillsTheSameOnBothDevices)
{
    struct Device
    {
        const char* name;
        std::function<CBufferedDC*()> make;
    } const devices[] = {
        {"DirectDraw", [] { return new CVideoDC; }},
        {"Direct3D 9", [] { return new CVideoDC9GDI; }},
    };
    struct Case
    {
        const char* name;
        int fast;
        int interrupt; // -1: no interrupt source
        COLORREF inside, margin, farCorner;
    } const cases[] = {
        {"fast", 1, -1, kRed, kBlue, kBlue},
        {"whole", 0, -1, kRed, kRed, kRed},
        {"tiles", 0, 0, kRed, kRed, kRed},
        {"interrupted at once", 0, 1, kBlue, kBlue, kBlue},
    };
    for (const Device& d : devices)
        for (const Case& c : cases)
        {
            std::unique_ptr<CBufferedDC> device(d.make());
            device->Attach(&style);
            device->InitializeDC(CDC::FromHandle(paint), 205, 99, 10, CRect(), 0);
            device->SetInterruptSource(nullptr);
            device->EraseBackground(kBlue, 0);
            int interrupt = c.interrupt;
            if (c.interrupt >= 0) device->SetInterruptSource(&interrupt);
            device->EraseBackground(kRed, c.fast);
            HDC buffer = device->LockDC()->m_hDC;
            EXPECT_EQ(::GetPixel(buffer, 20, 9), c.inside) << d.name << ", " << c.name;
            EXPECT_EQ(::GetPixel(buffer, 224, 107), c.inside) << d.name << ", " << c.name;
            EXPECT_EQ(::GetPixel(buffer, 19, 9), c.margin) << d.name << ", " << c.name;
            EXPECT_EQ(::GetPixel(buffer, 244, 116), c.farCorner) << d.name << ", " << c.name;
            device->UnlockDC();
            device->DeinitializeDC();
        }
}

TEST_F(VideoDCTest, AnInterruptAfterTheThirdTileLeavesTheLeftColumn)
{
    auto device = std::make_unique<CVideoDC>();
    device->Attach(&style);
    device->InitializeDC(CDC::FromHandle(paint), 205, 99, 10, CRect(), 0);
    device->EraseBackground(kBlue, 0);
    int interrupt = 0, fills = 0;
    ddrawshim::Test().beforeColourFill = [&]
    {
        if (++fills == 3) interrupt = 1;
    };
    device->SetInterruptSource(&interrupt);
    device->EraseBackground(kRed, 0);
    EXPECT_EQ(fills, 3);
    HDC buffer = device->LockDC()->m_hDC;
    // Buffer 245 x 117: tiles of 82 x 39 down the left column first.
    EXPECT_EQ(::GetPixel(buffer, 0, 0), kRed);
    EXPECT_EQ(::GetPixel(buffer, 81, 116), kRed);
    EXPECT_EQ(::GetPixel(buffer, 82, 0), kBlue);
    EXPECT_EQ(::GetPixel(buffer, 244, 116), kBlue);
    device->UnlockDC();
}
} // namespace
} // namespace VideoDCTests
