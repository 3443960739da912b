#include "directgfx/DirectGfx.h"
#include "directgfx/VideoDC.h"
#include "directgfx/VideoDC9GDI.h"
#include "gfxcontext/MemoryDC.h"
#include "coresvc/RegistryNames.h"
#include "testkit/TempFolderTest.h"
#include "tvdll/TvDllInterface.h"
#include "gfx/Gdi.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace VideoDC9GDITests
{
extern "C" TvDllInterface* TvGetDllInterface();

namespace
{
const CString kGeneral = gstrProductKey + L"\\Funkcionalnost\\Generalno";

// Puts the stand-in's switches back after a test.
class ShimTest : public CTempFolderTest
{
protected:
    void TearDown() override
    {
        auto& shim = d3d9shim::Test();
        shim.noDirect3D = shim.onlyR5G6B5 = shim.refuseHardwareVertexProcessing = false;
        shim.refuseCreateDevice = shim.refuseReset = shim.refuseTexture = false;
        CBufferedDC::s_fnFactoryVideoDC = nullptr;
        CTempFolderTest::TearDown();
    }
    static uint32_t TargetPixel(const CVideoDC9GDI& dc, UINT x, UINT y)
    {
        IDirect3DSurface9* surface = dc.RenderTarget()->m_level0;
        return surface->pixels[(size_t)y * surface->width + x];
    }
};

TEST_F(ShimTest, SetupChoosesTheDeviceByTheStoredSetting)
{
    TvDllInterface* module = TvGetDllInterface();
    ASSERT_EQ(module, TvGetDllInterface());
    EXPECT_EQ(module->GetCommandRegistry(), nullptr);
    EXPECT_EQ(module->GetClassRegistry(), nullptr);

    // An empty store: Direct3D 9, and the default is written for the user.
    EXPECT_EQ(module->Setup(nullptr), 1);
    std::vector<BYTE> stored;
    ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, kGeneral, L"DX9", stored));
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(*(const int*)stored.data(), 1);
    std::unique_ptr<CBufferedDC> video(CBufferedDC::Create(CBufferedDC::VideoDC, CBufferedDC::None));
    EXPECT_NE(dynamic_cast<CVideoDC9GDI*>(video.get()), nullptr);

    // "DX9" = 0: the DirectDraw device; the memory device stands in when DirectDraw is refused.
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kGeneral, L"DX9", 0));
    EXPECT_EQ(module->Setup(nullptr), 1);
    std::unique_ptr<CBufferedDC> direct(CBufferedDC::Create(CBufferedDC::VideoDC, CBufferedDC::None));
    EXPECT_NE(dynamic_cast<CVideoDC*>(direct.get()), nullptr);
    for (bool ddrawshim::Switches::*refusal :
         {&ddrawshim::Switches::refuseDirectDraw, &ddrawshim::Switches::refusePrimary})
    {
        ddrawshim::Test().*refusal = true;
        std::unique_ptr<CBufferedDC> refused(CBufferedDC::Create(CBufferedDC::VideoDC, CBufferedDC::None));
        EXPECT_NE(dynamic_cast<CMemoryDC*>(refused.get()), nullptr);
        ddrawshim::ResetSwitches();
    }

    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kGeneral, L"DX9", 1));
    EXPECT_EQ(module->Setup(nullptr), 1);
    module->Cleanup(nullptr);
    EXPECT_EQ(CBufferedDC::s_fnFactoryVideoDC, nullptr);
    std::unique_ptr<CBufferedDC> after(CBufferedDC::Create(CBufferedDC::VideoDC, CBufferedDC::None));
    EXPECT_NE(dynamic_cast<CMemoryDC*>(after.get()), nullptr);
}

TEST_F(ShimTest, RefusedDeviceFallsBackToTheMemoryDevice)
{
    ASSERT_EQ(TvGetDllInterface()->Setup(nullptr), 1);
    d3d9shim::Test().refuseCreateDevice = true;
    std::unique_ptr<CBufferedDC> device(CBufferedDC::Create(CBufferedDC::VideoDC, CBufferedDC::None));
    EXPECT_NE(dynamic_cast<CMemoryDC*>(device.get()), nullptr);
}

TEST_F(ShimTest, IdsGrowAndAreNeverReusedAndTheFormatIsKept)
{
    auto first = std::make_unique<CVideoDC9GDI>();
    auto second = std::make_unique<CVideoDC9GDI>();
    EXPECT_EQ(second->DeviceId(), first->DeviceId() + 1);
    EXPECT_EQ(DX9Format(), D3DFMT_X8R8G8B8);
    const unsigned firstId = first->DeviceId();
    first.reset();
    EXPECT_EQ(gDeviceManagerGDI.m_devices.at(firstId), nullptr);
    auto third = std::make_unique<CVideoDC9GDI>();
    EXPECT_EQ(third->DeviceId(), firstId + 2);
    // A freed id asked for again gets a new device.
    IDirect3DDevice9* again = gDeviceManagerGDI.GetDevice(firstId);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, second->Device());
    gDeviceManagerGDI.RequestReleaseDevice(firstId);
    // Once chosen the format stays.
    d3d9shim::Test().onlyR5G6B5 = true;
    CVideoDC9GDI fourth;
    EXPECT_EQ(DX9Format(), D3DFMT_X8R8G8B8);
    // A second start does nothing, not even make the device of its id.
    gDeviceManagerGDI.Initialize(1000, nullptr);
    EXPECT_EQ(gDeviceManagerGDI.m_devices.count(1000), 0u);
}

TEST_F(ShimTest, FormatAndVertexProcessingFollowTheAdapter)
{
    struct
    {
        bool onlyR5G6B5, refuseHardware;
        int format;
        DWORD behaviour;
    } const cases[] = {
        {false, false, D3DFMT_X8R8G8B8, 0x46},
        {true, false, D3DFMT_R5G6B5, 0x46},
        {false, true, D3DFMT_X8R8G8B8, 0x26},
    };
    // The child runs the test anew, so the module's format is not chosen there yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (auto const& c : cases)
        EXPECT_EXIT(
            {
                ASSERT_EQ(g_DX9Format, 0);
                d3d9shim::Test().onlyR5G6B5 = c.onlyR5G6B5;
                d3d9shim::Test().refuseHardwareVertexProcessing = c.refuseHardware;
                DeviceManagerGDI manager;
                bool ok = DX9Format() == 0;
                manager.Initialize(7, nullptr);
                IDirect3DDevice9* device = manager.GetDevice(7);
                ok = ok && device && DX9Format() == c.format && device->m_behaviour == c.behaviour &&
                     device->m_parameters.BackBufferWidth == 1 &&
                     (int)device->m_parameters.BackBufferFormat == c.format;
                std::_Exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
}

TEST_F(ShimTest, WithoutDirect3DNoDeviceAndNoWorker)
{
    d3d9shim::Test().noDirect3D = true;
    DeviceManagerGDI manager;
    EXPECT_EQ(manager.GetDevice(0), nullptr);
    EXPECT_FALSE(manager.m_worker_thread.joinable());
    EXPECT_EQ(manager.RequestResetDevice(0, nullptr), E_FAIL);
}

TEST_F(ShimTest, DestroyingARunningManagerJoinsItsWorkerAndReleasesItsDevices)
{
    const int live = d3d9shim::Test().liveDevices;
    {
        DeviceManagerGDI manager;
        manager.Initialize(0, nullptr);
        manager.GetDevice(1);
        EXPECT_EQ(d3d9shim::Test().liveDevices, live + 2);
    }
    EXPECT_EQ(d3d9shim::Test().liveDevices, live);
}

TEST_F(ShimTest, SizingResetsTheDeviceOnlyWhenSizeOrMarginChange)
{
    HDC paint = gfx::CreateSurfaceDC(8, 8);
    CDC* dc = CDC::FromHandle(paint);
    CVideoDC9GDI video;
    EXPECT_EQ(video.InitializeDC(dc, 205, 99, 10, CRect(), 0), 1);
    EXPECT_EQ(video.GetBufferSize(), CSize(245, 117));
    EXPECT_EQ(video.Device()->m_parameters.BackBufferWidth, 205u);
    EXPECT_EQ(video.Device()->m_parameters.BackBufferHeight, 99u);
    EXPECT_EQ(video.Device()->m_parameters.hDeviceWindow, video.HiddenWindow());
    ASSERT_NE(video.RenderTarget(), nullptr);
    IDirect3DTexture9* target = video.RenderTarget();
    CDC* memory = video.LockDC();
    EXPECT_EQ(video.InitializeDC(dc, 205, 99, 10, CRect(), 0), 0);
    EXPECT_EQ(video.RenderTarget(), target);
    EXPECT_NE(video.LockDC(), nullptr);
    (void)memory;
    EXPECT_EQ(video.InitializeDC(dc, 205, 99, 20, CRect(), 0), 1);
    EXPECT_EQ(video.GetBufferSize(), CSize(205 + 2 * 41, 99 + 2 * 19));
    ::DeleteDC(paint);
}

TEST_F(ShimTest, EraseClearsTheRenderTargetAndFillsTheBuffer)
{
    HDC paint = gfx::CreateSurfaceDC(8, 8);
    CDC* dc = CDC::FromHandle(paint);
    CVideoDC9GDI video;
    ASSERT_EQ(video.InitializeDC(dc, 205, 99, 10, CRect(), 0), 1);
    const COLORREF red = 0x000000FF, blue = RGB(0, 0, 255);
    video.EraseBackground(blue, 0);
    EXPECT_EQ(TargetPixel(video, 0, 0), 0x000000FFu);
    video.EraseBackground(red, 1);
    EXPECT_EQ(TargetPixel(video, 204, 98), 0x00FF0000u);
    HDC buffer = video.LockDC()->m_hDC;
    // Fast: only the window, inside the margins.
    EXPECT_EQ(::GetPixel(buffer, 20, 9), red);
    EXPECT_EQ(::GetPixel(buffer, 224, 107), red);
    EXPECT_EQ(::GetPixel(buffer, 19, 9), blue);
    EXPECT_EQ(::GetPixel(buffer, 225, 116), blue);
    // Interrupted from the start: the render target is cleared, the buffer is left.
    int interrupt = 1;
    video.SetInterruptSource(&interrupt);
    video.EraseBackground(RGB(0, 255, 0), 0);
    EXPECT_EQ(TargetPixel(video, 0, 0), 0x0000FF00u);
    EXPECT_EQ(::GetPixel(buffer, 0, 0), blue);
    interrupt = 0;
    video.EraseBackground(RGB(0, 255, 0), 0);
    EXPECT_EQ(::GetPixel(buffer, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(::GetPixel(buffer, 244, 116), RGB(0, 255, 0));
    ::DeleteDC(paint);
}

// A refused reset or render target: GDI still erases, and the next pass tries again.
TEST_F(ShimTest, RefusedResetOrTargetSkipsTheClearAndIsTriedAgain)
{
    for (bool d3d9shim::Switches::*refusal :
         {&d3d9shim::Switches::refuseReset, &d3d9shim::Switches::refuseTexture})
    {
        HDC paint = gfx::CreateSurfaceDC(8, 8);
        CDC* dc = CDC::FromHandle(paint);
        CVideoDC9GDI video;
        d3d9shim::Test().*refusal = true;
        EXPECT_EQ(video.InitializeDC(dc, 50, 40, 0, CRect(), 0), 1);
        EXPECT_EQ(video.RenderTarget(), nullptr);
        video.EraseBackground(RGB(1, 2, 3), 0);
        EXPECT_EQ(::GetPixel(video.LockDC()->m_hDC, 10, 10), RGB(1, 2, 3));
        d3d9shim::Test().*refusal = false;
        EXPECT_EQ(video.InitializeDC(dc, 50, 40, 0, CRect(), 0), 0);
        ASSERT_NE(video.RenderTarget(), nullptr);
        EXPECT_EQ(TargetPixel(video, 0, 0), 0x00010203u);
        ::DeleteDC(paint);
    }
}

TEST_F(ShimTest, CapabilitiesAreAskedOnce)
{
    EXPECT_EQ(GetDirectX9MultiSampleType(), 0u);
    EXPECT_EQ(GetDirectX9MultiSampleQuality(), 0u);
    EXPECT_EQ(GetDirectX9TextureAnisotropyQuality(), 1u);
    const int multisample = d3d9shim::Test().multisampleQueries, caps = d3d9shim::Test().capsQueries;
    EXPECT_EQ(GetDirectX9MultiSampleType(), 0u);
    EXPECT_EQ(GetDirectX9MultiSampleQuality(), 0u);
    EXPECT_EQ(GetDirectX9TextureAnisotropyQuality(), 1u);
    EXPECT_EQ(d3d9shim::Test().multisampleQueries, multisample);
    EXPECT_EQ(d3d9shim::Test().capsQueries, caps);
}

// Two threads make, size and destroy devices at once: each keeps its own device.
TEST_F(ShimTest, TwoThreadsNeitherHangNorMixDevices)
{
    std::atomic<int> mixed = 0;
    auto cycles = [&mixed](int seed)
    {
        HDC paint = gfx::CreateSurfaceDC(4, 4);
        CDC* dc = CDC::FromHandle(paint);
        for (int i = 0; i < 1000; ++i)
        {
            CVideoDC9GDI video;
            video.Device()->m_owner = &video;
            video.InitializeDC(dc, 4 + (i + seed) % 7, 3 + i % 5, i % 3, CRect(), 0);
            video.EraseBackground(RGB(i % 256, seed, 0), 0);
            if (video.Device()->m_owner != &video || !video.RenderTarget() ||
                video.Device()->m_parameters.BackBufferWidth != (UINT)(4 + (i + seed) % 7))
                ++mixed;
        }
        ::DeleteDC(paint);
    };
    std::thread drawing(cycles, 1);
    cycles(2);
    drawing.join();
    EXPECT_EQ(mixed, 0);
}
// The flushes draw into the paint DC's window, the whole window whatever is excluded.
TEST_F(ShimTest, FlushShowsTheWholeWindowAndPansFromTheMargin)
{
    HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr,
                                    nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    HDC paint = ::GetDC(window);
    CVideoDC9GDI video;
    ASSERT_EQ(video.InitializeDC(CDC::FromHandle(paint), 40, 30, 10, CRect(5, 5, 20, 20), 0), 1);
    video.EraseBackground(RGB(0, 0, 255), 0);
    video.EraseBackground(RGB(255, 0, 0), 1);
    video.Flush(nullptr);
    for (POINT p : {POINT{0, 0}, POINT{10, 10}, POINT{39, 29}})
        EXPECT_EQ(::GetPixel(paint, p.x, p.y), RGB(255, 0, 0)) << p.x << "," << p.y;
    // Panned right by 2: two columns of the margin's blue show at the left edge.
    video.FlushPanned(nullptr, CPoint(2, 0));
    EXPECT_EQ(::GetPixel(paint, 1, 10), RGB(0, 0, 255));
    EXPECT_EQ(::GetPixel(paint, 2, 10), RGB(255, 0, 0));
    EXPECT_EQ(::GetPixel(paint, 39, 10), RGB(255, 0, 0));
    ::ReleaseDC(window, paint);
    ::DestroyWindow(window);
}
} // namespace
} // namespace VideoDC9GDITests
