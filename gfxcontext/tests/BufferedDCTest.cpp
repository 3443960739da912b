// The buffered devices: creation, the binding slot order, the memory device's buffer and its
// copies to the window, and the unbuffered device.
#include "gfxcontext/MemoryDC.h"
#include "gfxcontext/UnbufferedDC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace BufferedDCTests
{
namespace
{
// A window's device context of the size, filled with one colour.
std::unique_ptr<CDC> Window(int cx, int cy, COLORREF colour)
{
    auto dc = std::make_unique<CDC>();
    dc->Attach(gfx::CreateSurfaceDC(cx, cy));
    dc->FillSolidRect(0, 0, cx, cy, colour);
    return dc;
}

// The red and green steps, 7 and 5, are odd, so within 256 columns and rows no two pixels share
// both bytes, although RGB cuts the sums to 8 bits. In the widest buffer here, 360 pixels, x and x
// + 256 share red, but the third byte then differs by 256 - 251 = 5. A wrong pixel is thus also a
// misplaced one that can be told apart. Pixel (0, 0) gives RGB(3, 1, 0), which differs from a
// black window.
COLORREF Boja(int x, int y)
{
    return RGB(x * 7 + 3, y * 5 + 1, (x + y) % 251);
}

// Paints every pixel of the buffer of a device in its own colour.
void Paint(CBufferedDC& device)
{
    // The buffer's size includes the margin, so the hidden border gets its colours too. Tests that
    // pan, zoom or look outside the visible part rely on that.
    CSize size = device.GetBufferSize();
    CDC* dc = device.LockDC();
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            dc->SetPixelV(x, y, Boja(x, y));
    device.UnlockDC();
}

// Adds nothing to its base. It exists so that dynamic_cast can tell a device made by the factory
// from a CMemoryDC that Create made by itself.
class FactoryDC : public CMemoryDC
{
public:
    // None is passed because the base constructor ends the program for render capability 1, as the
    // death test at the end shows.
    FactoryDC() : CMemoryDC(None) {}
};

// Takes no arguments, so the capability given to Create cannot reach the device. The caller owns
// the object and hands it to Destroy.
CBufferedDC* Factory()
{
    return new FactoryDC;
}

TEST(BufferedDC, CreateMakesTheDeviceOfTheTarget)
{
    struct Case
    {
        // Kept as int so that 7 and -1, which select no device, can be put in the table and cast
        // on use.
        int target;
        // A null kind means that Create must return a null pointer.
        const char* kind;
    } cases[] = {{0, "memory"}, {1, "memory"}, {3, "unbuffered"}, {7, nullptr}, {-1, nullptr}};
    for (const Case& c : cases)
    {
        CBufferedDC* device = CBufferedDC::Create((CBufferedDC::Target)c.target, CBufferedDC::None);
        if (!c.kind)
            EXPECT_EQ(device, nullptr) << c.target;
        else if (std::strcmp(c.kind, "memory") == 0)
            EXPECT_NE(dynamic_cast<CMemoryDC*>(device), nullptr) << c.target;
        else
            EXPECT_NE(dynamic_cast<CUnbufferedDC*>(device), nullptr) << c.target;
        // Also called with the null pointers from targets 7 and -1, so Destroy has to accept null.
        CBufferedDC::Destroy(device);
    }
    // An installed factory makes the video device, whatever capability is asked for.
    CBufferedDC::s_fnFactoryVideoDC = &Factory;
    // With capability 1 a CMemoryDC would end the program in its constructor. The device comes
    // back normally because the factory runs instead and passes None.
    CBufferedDC* video = CBufferedDC::Create(CBufferedDC::VideoDC, (CBufferedDC::RenderCapability)1);
    EXPECT_NE(dynamic_cast<FactoryDC*>(video), nullptr);
    CBufferedDC::Destroy(video);
    // The pointer is static and would stay set for later tests in the same process, which would
    // then get a FactoryDC for the video target.
    CBufferedDC::s_fnFactoryVideoDC = nullptr;
}

// The slot of a virtual operation in the table of the class (the destructor takes two).
template <class F> ptrdiff_t Slot(F f)
{
    // Mirrors a pointer to member function in the Itanium C++ ABI, where a virtual function is
    // stored as its byte offset in the table plus 1. With 8-byte pointers a stored 17 gives (17 -
    // 1) / 8 = slot 2.
    struct
    {
        uintptr_t ptr;
        ptrdiff_t adj;
    } mp;
    // Guards the copy below: on a platform with another layout size the test fails to compile
    // instead of reading wrong bytes.
    static_assert(sizeof f == sizeof mp);
    std::memcpy(&mp, &f, sizeof mp);
    return (ptrdiff_t)((mp.ptr - 1) / sizeof(void*));
}

TEST(BufferedDC, VirtualOperationsKeepTheirBindingOrder)
{
    typedef CBufferedDC B;
    // The order of this list is the expected order in the class. An operation inserted or moved in
    // CBufferedDC shifts the slots after it, and code bound to the old table would then call the
    // wrong function.
    const ptrdiff_t slots[] = {
        Slot(&B::Flush),
        Slot(&B::InitializeDC),
        Slot(&B::InitializeVirtualScreen),
        Slot(&B::DeinitializeDC),
        Slot(&B::EraseBackground),
        Slot(&B::SetInterruptSource),
        Slot(&B::FlushPanned),
        Slot(&B::FlushZoomed),
        Slot(&B::LockDC),
        Slot(&B::UnlockDC),
        Slot(&B::GetBufferSize),
        Slot(&B::FlushRegionTo),
        Slot(&B::FlushRegionFrom),
        Slot(&B::Attach),
        Slot(&B::SetIsometricView),
        Slot(&B::SetCameraView),
        Slot(&B::GetCameraView),
        Slot(&B::IsCameraView),
        Slot(&B::To2d),
        Slot(&B::GetRender),
        Slot(&B::ReleaseRender),
        Slot(&B::GetGeneralizedMetaFile),
        Slot(&B::GetTextMetaFile),
        Slot(&B::ReleaseTextMetaFile),
    };
    // The first entry, Flush, must be in slot 2, right after the two destructor slots. The message
    // counts operations from 1, so a failure at i = 0 names operation 1.
    for (ptrdiff_t i = 0; i < (ptrdiff_t)std::size(slots); ++i)
        EXPECT_EQ(slots[i], i + 2) << "operation " << i + 1;
}

TEST(MemoryDC, BufferHasTheMarginAndSurvivesPassesOfTheSameSize)
{
    auto window = Window(300, 200, 0);
    CMemoryDC device(CBufferedDC::None);
    // The result 1 says that a new buffer was made and its picture has to be drawn. The fifth
    // argument is an empty exclusion rectangle, so Flush copies the whole visible part.
    EXPECT_EQ(device.InitializeDC(window.get(), 300, 200, 10, CRect(), 0), 1);
    // The margin is a percentage added on both sides: 10 % of 300 is 30, so 300 + 2 * 30 = 360,
    // and 200 + 2 * 20 = 240.
    EXPECT_EQ(device.GetBufferSize(), CSize(360, 240));
    Paint(device);
    device.DeinitializeDC();

    // Same size and margin as the finished pass, so the result is 0 and the old buffer is used
    // again. Nothing is painted before the Flush below, so the colours it copies can only come
    // from the first pass.
    EXPECT_EQ(device.InitializeDC(window.get(), 300, 200, 10, CRect(), 0), 0);
    device.Flush(window.get());
    // The visible part starts at the margin (30, 20).
    for (CPoint p : {CPoint(0, 0), CPoint(299, 199), CPoint(150, 77)})
        EXPECT_EQ(window->GetPixel(p), Boja(p.x + 30, p.y + 20)) << p.x << "," << p.y;
    device.DeinitializeDC();

    // Another size or margin makes a new buffer.
    EXPECT_EQ(device.InitializeDC(window.get(), 300, 200, 5, CRect(), 0), 1);
    // 5 % of 300 is 15 and of 200 is 10, giving 330 x 220.
    EXPECT_EQ(device.GetBufferSize(), CSize(330, 220));
    // Only the width changes, and the previous pass has not been closed with DeinitializeDC. The
    // device must still replace its buffer.
    EXPECT_EQ(device.InitializeDC(window.get(), 100, 200, 5, CRect(), 0), 1);
    EXPECT_EQ(device.GetBufferSize(), CSize(110, 220));
    device.DeinitializeDC();
}

TEST(MemoryDC, EraseTilesCoverTheBufferAndStopWhenInterrupted)
{
    auto window = Window(100, 50, 0);
    CMemoryDC device(CBufferedDC::None);
    // Without a margin the buffer is exactly 100 x 50, so the loops below visit all of it.
    device.InitializeDC(window.get(), 100, 50, 0, CRect(), 0);
    int interrupt = 0;
    // The device keeps the address and reads the variable while erasing. Setting the variable
    // later is enough to stop the second erase, with no new call here.
    device.SetInterruptSource(&interrupt);
    const COLORREF red = RGB(255, 0, 0);
    // Gives each pixel a colour other than red, so a tile that the erase leaves out shows up. Red
    // would need x = 36 and y = 51, and the buffer ends at y = 49.
    Paint(device);
    device.EraseBackground(red, 0);
    CDC* dc = device.LockDC();
    // Mismatches are summed and checked once, so a broken erase reports one failure instead of up
    // to 5000.
    int wrong = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            wrong += dc->GetPixel(x, y) != red;
    device.UnlockDC();
    EXPECT_EQ(wrong, 0);

    Paint(device);
    interrupt = 1;
    device.EraseBackground(red, 0);
    dc = device.LockDC();
    // The first and last pixels keep their painted colours, so the erase gave up without reaching
    // either end of the buffer.
    EXPECT_EQ(dc->GetPixel(0, 0), Boja(0, 0));
    EXPECT_EQ(dc->GetPixel(99, 49), Boja(99, 49));
    device.UnlockDC();
    device.DeinitializeDC();
}

TEST(MemoryDC, FastEraseFillsOnlyTheVisiblePart)
{
    auto window = Window(100, 50, 0);
    CMemoryDC device(CBufferedDC::None);
    device.InitializeDC(window.get(), 100, 50, 10, CRect(), 0);
    Paint(device);
    // The last argument 1 asks for the fast erase. With margins of 10 and 5 the visible part is x
    // 10..109 and y 5..54 of a 120 x 60 buffer, and the four probes below lie just inside and just
    // outside two opposite corners.
    device.EraseBackground(RGB(0, 0, 255), 1);
    CDC* dc = device.LockDC();
    EXPECT_EQ(dc->GetPixel(9, 4), Boja(9, 4));
    EXPECT_EQ(dc->GetPixel(10, 5), RGB(0, 0, 255));
    EXPECT_EQ(dc->GetPixel(109, 54), RGB(0, 0, 255));
    EXPECT_EQ(dc->GetPixel(110, 55), Boja(110, 55));
    device.UnlockDC();
    device.DeinitializeDC();
}

TEST(MemoryDC, FlushLeavesTheExclusionRectangleAlone)
{
    const COLORREF blue = RGB(0, 0, 255);
    auto window = Window(60, 40, blue);
    CMemoryDC device(CBufferedDC::None);
    // In window coordinates, with the right and bottom edges outside as usual for CRect: pixel
    // (34, 29) is left alone, pixel (35, 30) is copied.
    const CRect exclude(10, 5, 35, 30);
    device.InitializeDC(window.get(), 60, 40, 10, exclude, 0);
    Paint(device);
    device.Flush(window.get());
    int wrong = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
        {
            // Blue cannot be mistaken for a painted pixel, since the third byte of Boja is at most
            // 250. The offsets 6 and 4 are 10 % of 60 and 40.
            COLORREF expected = exclude.PtInRect(CPoint(x, y)) ? blue : Boja(x + 6, y + 4);
            wrong += window->GetPixel(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
    device.DeinitializeDC();
}

TEST(MemoryDC, PannedAndZoomedCopies)
{
    auto flushed = Window(60, 40, 0), panned = Window(60, 40, 0), moved = Window(60, 40, 0);
    CMemoryDC device(CBufferedDC::None);
    device.InitializeDC(flushed.get(), 60, 40, 10, CRect(), 0);
    Paint(device);
    device.Flush(flushed.get());
    device.FlushPanned(panned.get(), CPoint(0, 0));
    // A positive offset moves the picture right and down, so window pixel (x, y) shows buffer
    // pixel (x + 6 - 5, y + 4 - 5).
    device.FlushPanned(moved.get(), CPoint(5, 5));
    int differ = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
        {
            differ += panned->GetPixel(x, y) != flushed->GetPixel(x, y);
            // The picture shows 5 pixels right and down.
            if (x >= 5 && y >= 5) differ += moved->GetPixel(x, y) != flushed->GetPixel(x - 5, y - 5);
        }
    EXPECT_EQ(differ, 0);
    // The margin shows in the uncovered band: (6, 4) is the visible origin.
    EXPECT_EQ(moved->GetPixel(0, 1), Boja(1, 0));

    // Zoomed out by the whole margin: the buffer's corners reach the window's corners.
    auto zoomed = Window(60, 40, 0);
    // This mode drops pixels instead of blending them, so the corner keeps an exact colour while
    // 72 x 48 is squeezed into 60 x 40.
    zoomed->SetStretchBltMode(COLORONCOLOR);
    device.FlushZoomed(zoomed.get(), CPoint(6, 4), RGB(255, 255, 255));
    EXPECT_EQ(zoomed->GetPixel(0, 0), Boja(0, 0));
    // The copy must leave the stretch mode of the caller's device as it found it.
    EXPECT_EQ(zoomed->GetStretchBltMode(), COLORONCOLOR);
    device.DeinitializeDC();
}

TEST(MemoryDC, RegionsCopyRelativeToTheVisibleOrigin)
{
    auto window = Window(60, 40, 0);
    CMemoryDC device(CBufferedDC::None);
    device.InitializeDC(window.get(), 60, 40, 10, CRect(), 0);
    Paint(device);
    auto out = Window(20, 20, 0);
    // The arguments are the target point, the size and the source point counted from the visible
    // origin. Source (10, 11) is buffer pixel (16, 15), and the last of the 5 x 5 pixels goes from
    // (20, 19) to (6, 7).
    device.FlushRegionTo(out.get(), CPoint(2, 3), CSize(5, 5), CPoint(10, 11));
    EXPECT_EQ(out->GetPixel(2, 3), Boja(16, 15));
    EXPECT_EQ(out->GetPixel(6, 7), Boja(20, 19));
    EXPECT_EQ(out->GetPixel(7, 8), 0u);

    out->SetPixelV(1, 1, RGB(9, 8, 7));
    // The opposite direction: here the first point is in the outside device and the last one is
    // counted from the visible origin, so (0, 0) lands on buffer pixel (6, 4).
    device.FlushRegionFrom(out.get(), CPoint(1, 1), CSize(1, 1), CPoint(0, 0));
    CDC* dc = device.LockDC();
    EXPECT_EQ(dc->GetPixel(6, 4), RGB(9, 8, 7));
    device.UnlockDC();
    device.DeinitializeDC();
}

TEST(UnbufferedDC, DrawsStraightIntoTheWindow)
{
    auto window = Window(50, 30, 0);
    CUnbufferedDC device(CBufferedDC::None);
    EXPECT_EQ(device.InitializeDC(window.get(), 50, 30, 10, CRect(), 0), 1);
    // A second pass of the same size returns 1 again, unlike the memory device, because no buffer
    // keeps a picture between passes.
    EXPECT_EQ(device.InitializeDC(window.get(), 50, 30, 10, CRect(), 0), 1);
    // The 10 % margin is ignored, as the window itself is the drawing surface.
    EXPECT_EQ(device.GetBufferSize(), CSize(50, 30));
    device.EraseBackground(RGB(0, 255, 0), 0);
    EXPECT_EQ(window->GetPixel(49, 29), RGB(0, 255, 0));
    CDC* dc = device.LockDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetSafeHdc(), window->GetSafeHdc());
    dc->SetPixelV(3, 4, RGB(1, 2, 3));
    device.UnlockDC();
    EXPECT_EQ(window->GetPixel(3, 4), RGB(1, 2, 3));

    // The source device is not needed here: the pixel is copied inside the window, from (3, 4) to
    // (10, 10).
    device.FlushRegionFrom(nullptr, CPoint(3, 4), CSize(1, 1), CPoint(10, 10));
    EXPECT_EQ(window->GetPixel(10, 10), RGB(1, 2, 3));
    auto out = Window(5, 5, 0);
    device.FlushRegionTo(out.get(), CPoint(1, 1), CSize(1, 1), CPoint(10, 10));
    EXPECT_EQ(out->GetPixel(1, 1), RGB(1, 2, 3));
    device.Flush(window.get());
    // The panned and zoomed copies are accepted only with a zero offset; the death test below
    // shows that another one ends the program.
    device.FlushPanned(window.get(), CPoint(0, 0));
    device.FlushZoomed(window.get(), CPoint(0, 0), 0);
    EXPECT_EQ(device.InitializeVirtualScreen(window.get(), 50, 30, 0, CRect(), CRect(0, 0, 9, 9), 0), 1);
    device.DeinitializeDC();
}

TEST(BufferedDCDeathTest, RefusedOperationsEndTheProgram)
{
    // EXPECT_DEATH runs its statement in a child process, so this one device survives and serves
    // several checks.
    CMemoryDC memory(CBufferedDC::None);
    EXPECT_DEATH(memory.GetRender(), "Kod ovog tipa DC-ja nije moguce renderovanje!");
    EXPECT_DEATH(memory.ReleaseRender(), "Kod ovog tipa DC-ja nije moguce renderovanje!");
    EXPECT_DEATH(memory.InitializeVirtualScreen(nullptr, 1, 1, 0, CRect(), CRect(), 0),
                 "Kod ovog tipa DC-ja nije podrzan virtuelni ekran!");
    EXPECT_DEATH(memory.ReleaseTextMetaFile(), "Kod ovog tipa DC-ja nije moguce koristiti TextMetaFile!");
    EXPECT_DEATH(CMemoryDC((CBufferedDC::RenderCapability)1), "U GDI rezimu nije moguce renderovanje!!!");
    EXPECT_DEATH(CUnbufferedDC((CBufferedDC::RenderCapability)1),
                 "U direktnom rezimu nije moguce renderovanje!!!");
    CUnbufferedDC unbuffered(CBufferedDC::None);
    // The two checks each move one coordinate, so either one alone must be refused. The expected
    // text is a regular expression, in which the dots match any character.
    EXPECT_DEATH(unbuffered.FlushPanned(nullptr, CPoint(1, 0)), "offset.x==0 && offset.y==0");
    EXPECT_DEATH(unbuffered.FlushZoomed(nullptr, CPoint(0, 2), 0), "offset.x==0 && offset.y==0");
}
} // namespace

} // namespace BufferedDCTests
