// The holder of OpenGL contexts for one drawing: which device contexts it takes, the bitmap
// context it makes and replaces, the context of the thread it gives back, the frame time.
#include "testkit/TempFolderTest.h"
#include "gfxcontext/WGL.h"
#include "gfx/CBitmap.h"
#include "gfx/CDC.h"
#include "gfx/CMetaFileDC.h"
#include "gfx/PdfPrinter.h"
#include "os/Clock.h"
#include "ui/CClientDC.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <memory>

namespace WGLTests
{
// Draws with OpenGL between Begin and End of a CWGL holder, then checks the pixels of the target
// and which context the thread is left with. The probe makes inherited members public so that the
// tests can read the holder's state, and BitmapDC supplies a colour bitmap as the usual target.
// Each successful Begin is matched by an End before pixels are read. The remaining tests cover
// refused targets, a change of target, the return of the thread's earlier context and the measured
// frame time.
class WGLProbe : public CWGL
{
public:
    using CWGL::m_hBitmapRC;
    using CWGL::m_nFrameTime;
    using CWGL::m_pBitmapDC;
};

// A memory device context holding a colour bitmap.
struct BitmapDC
{
    BitmapDC(int width = 16, int height = 12)
    {
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        // Asked for at 32 bits explicitly, since a new memory device context starts with a
        // monochrome bitmap of one pixel.
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
    }
    // The bitmap member is destroyed before the device context, and GDI does not delete a bitmap
    // that is still selected, so the old one goes back first.
    ~BitmapDC() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

class WGLTest : public CTempFolderTest
{
protected:
    void TearDown() override
    {
        // The fake clock is shared by the process, so it is switched off after each test, whether
        // or not the test used it.
        os::Clock::SetFake(false);
        CTempFolderTest::TearDown();
    }
};

TEST_F(WGLTest, ColourBitmapTakesTheDrawingAndTheContextGoesAtTheEnd)
{
    BitmapDC target;
    WGLProbe wgl;
    ASSERT_TRUE(wgl.Begin(&target.dc));
    EXPECT_EQ(wglGetCurrentContext(), wgl.m_hBitmapRC);
    EXPECT_EQ(wglGetCurrentDC(), target.dc.GetSafeHdc());
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    wgl.End(false);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // Read after End: the blue clear must have reached the bitmap itself.
    EXPECT_EQ(target.dc.GetPixel(3, 3), RGB(0, 0, 255));
}

TEST_F(WGLTest, DeviceContextsThatCannotTakeOpenGLAreRefused)
{
    CMetaFileDC metafile;
    ASSERT_TRUE(metafile.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
    CDC printer;
    ASSERT_TRUE(
        printer.Attach(gfx::CreatePdfPrinterDC((std::filesystem::path(m_dir) / "p.pdf").wstring(), 40, 30)));
    CClientDC screen(nullptr);
    CDC bare;
    // Nothing is selected into it, so it still has its default monochrome bitmap.
    bare.CreateCompatibleDC(&screen);
    CDC mono;
    mono.CreateCompatibleDC(&screen);
    CBitmap monoBitmap;
    monoBitmap.CreateBitmap(16, 12, 1, 1, nullptr);
    CBitmap* old = mono.SelectObject(&monoBitmap);
    struct Case
    {
        const char* what;
        CDC* dc;
    } cases[] = {{"metafile", &metafile}, {"printer", &printer}, {"no bitmap", &bare}, {"monochrome", &mono}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh holder for each case, so one refusal cannot influence the next; a refused Begin
        // must also leave no context current.
        WGLProbe wgl;
        EXPECT_FALSE(wgl.Begin(c.dc));
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
    }
    mono.SelectObject(old);
    ::DeleteEnhMetaFile(metafile.CloseEnhanced());
    ::DeleteDC(printer.Detach());
}

TEST_F(WGLTest, OneHolderServesOneWindow)
{
    CWnd first, second;
    ASSERT_TRUE(first.CreateEx(0, L"Canvas", L"", WS_POPUP | WS_VISIBLE, 0, 0, 30, 20, nullptr, nullptr));
    ASSERT_TRUE(second.CreateEx(0, L"Canvas", L"", WS_POPUP | WS_VISIBLE, 40, 0, 30, 20, nullptr, nullptr));
    {
        // The block ends the holder's life while both windows still exist.
        WGLProbe wgl;
        CClientDC dc(&first);
        ASSERT_TRUE(wgl.Begin(&dc));
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        wgl.End(false);
        EXPECT_EQ(ui::test::GetPixel(first.m_hWnd, 4, 4), RGB(0, 255, 0));
        // A different device context of the same window is accepted, so the holder is tied to the
        // window and not to the device context it first saw.
        CClientDC again(&first);
        EXPECT_TRUE(wgl.Begin(&again));
        wgl.End(true);
        CClientDC other(&second);
        EXPECT_FALSE(wgl.Begin(&other));
    }
    first.DestroyWindow();
    second.DestroyWindow();
}

TEST_F(WGLTest, BeginOnAnotherMemoryDCReplacesTheBitmapContext)
{
    BitmapDC one, two;
    WGLProbe wgl;
    ASSERT_TRUE(wgl.Begin(&one.dc));
    wgl.End(true);
    EXPECT_EQ(wgl.m_pBitmapDC, &one.dc);
    ASSERT_TRUE(wgl.Begin(&two.dc));
    EXPECT_EQ(wgl.m_pBitmapDC, &two.dc);
    EXPECT_EQ(wglGetCurrentDC(), two.dc.GetSafeHdc());
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    wgl.End(false);
    EXPECT_EQ(two.dc.GetPixel(1, 1), RGB(255, 0, 0));
    // The first bitmap must not turn red, which would mean that the drawing still went to the old
    // target.
    EXPECT_NE(one.dc.GetPixel(1, 1), RGB(255, 0, 0));
}

TEST_F(WGLTest, TheThreadsContextIsCurrentAgainAfterTheHolder)
{
    BitmapDC outer, inner;
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    HDC hdc = outer.dc.GetSafeHdc();
    // The pixel format has to be set before wglCreateContext, which takes it from the device
    // context.
    ASSERT_TRUE(SetPixelFormat(hdc, ChoosePixelFormat(hdc, &pfd), &pfd));
    HGLRC own = wglCreateContext(hdc);
    ASSERT_TRUE(wglMakeCurrent(hdc, own));
    {
        // Held by pointer in a block so that the holder is destroyed before the checks below,
        // which expect both the context and its device context back.
        auto wgl = std::make_unique<WGLProbe>();
        ASSERT_TRUE(wgl->Begin(&inner.dc));
        EXPECT_NE(wglGetCurrentContext(), own);
        wgl->End(false);
    }
    EXPECT_EQ(wglGetCurrentContext(), own);
    EXPECT_EQ(wglGetCurrentDC(), hdc);
    wglDeleteContext(own);
}

TEST_F(WGLTest, FrameTimeIsTheDrawingsMillisecondsAndTenForNone)
{
    // The clock moves only through Advance, so the time between Begin and End is exactly 0 or 25
    // ms.
    os::Clock::SetFake(true);
    BitmapDC target;
    for (int elapsed : {0, 25})
    {
        WGLProbe wgl;
        EXPECT_EQ(wgl.m_nFrameTime, 1);
        ASSERT_TRUE(wgl.Begin(&target.dc));
        os::Clock::Advance(elapsed);
        wgl.End(false);
        // An elapsed 25 is reported as 25, but 0 becomes 10, so the frame time is never zero after
        // a drawing.
        EXPECT_EQ(wgl.m_nFrameTime, elapsed == 0 ? 10 : elapsed);
    }
}
} // namespace WGLTests
