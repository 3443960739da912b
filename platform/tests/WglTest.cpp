// OpenGL on device contexts: pixel formats, contexts current per thread, the drawing copied into
// the bitmap with its rows turned over, and the device contexts that cannot take OpenGL.
#include "testkit/TempFolderTest.h"
#include "gfx/EnhMetaFile.h"
#include "gfx/PdfPrinter.h"
#include "gfx/gl/OffscreenGl.h"
#include "gfx/gl/Wgl.h"
#include "host/Arx.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace WglTests
{
// Width and height differ, so a mix-up of the two would put the checked pixels in the wrong place.
const int kWidth = 40, kHeight = 30;

// OpenGL support is always asked for; a test that needs a descriptor without it has to clear the
// flag afterwards.
PIXELFORMATDESCRIPTOR Descriptor(DWORD flags, BYTE colourBits)
{
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = flags | PFD_SUPPORT_OPENGL;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = colourBits;
    pfd.cDepthBits = 16;
    return pfd;
}

// Clears to red and fills OpenGL's upper half (y > 0) with green.
void DrawUpperHalfGreen()
{
    // No matrix is set, so the coordinates run from -1 to 1 across the whole surface. The quad
    // from y 0 to 1 covers the upper half, which in a bitmap 30 high is rows 0 to 14 counted from
    // the top.
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0, 1, 0);
    glBegin(GL_QUADS);
    glVertex2f(-1, 0);
    glVertex2f(1, 0);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
}

// Gives each test a memory device context with a 32-bit colour bitmap selected, on top of the
// temporary folder.
class WglTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateBitmap(kWidth, kHeight, 1, 32, nullptr);
        SelectObject(dc, bitmap);
    }
    void TearDown() override
    {
        // Comes first because a release copies the drawing into the bitmap, which must still exist
        // then. It also covers a test that stopped early with its context current.
        wglMakeCurrent(nullptr, nullptr);
        // The device context goes before the bitmap, as a bitmap cannot be deleted while it is
        // selected.
        DeleteDC(dc);
        DeleteObject(bitmap);
        CTempFolderTest::TearDown();
    }
    // Takes the three steps in the order they depend on each other: choose a format, set it,
    // create the context. The result is null if any of them fails, so callers check it before use.
    HGLRC BitmapContext(HDC target)
    {
        const PIXELFORMATDESCRIPTOR pfd = Descriptor(PFD_DRAW_TO_BITMAP, 32);
        const int format = ChoosePixelFormat(target, &pfd);
        if (format == 0 || !SetPixelFormat(target, format, &pfd)) return nullptr;
        return wglCreateContext(target);
    }

    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
};

TEST_F(WglTest, BitmapGetsTheDrawingTopDownWhenTheContextIsReleased)
{
    HGLRC rc = BitmapContext(dc);
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, rc));
    EXPECT_EQ(wglGetCurrentContext(), rc);
    EXPECT_EQ(wglGetCurrentDC(), dc);
    DrawUpperHalfGreen();
    // Nothing reaches the bitmap before the release.
    EXPECT_NE(GetPixel(dc, 5, 2), RGB(0, 255, 0));
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(GetPixel(dc, 5, 2), RGB(0, 255, 0));
    // Row 13, just above the middle, is green and row 17 just below it is red. An upside-down copy
    // would swap them.
    EXPECT_EQ(GetPixel(dc, kWidth - 5, kHeight / 2 - 2), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 5, kHeight - 3), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, kWidth - 5, kHeight / 2 + 2), RGB(255, 0, 0));
    EXPECT_TRUE(wglDeleteContext(rc));
    // The first call ended the handle, so a second one is refused.
    EXPECT_FALSE(wglDeleteContext(rc));
}

TEST_F(WglTest, DeviceContextsThatCannotHoldOpenGLAreRefused)
{
    HDC printer = gfx::CreatePdfPrinterDC((std::filesystem::path(m_dir) / "page.pdf").wstring(), 40, 30);
    HDC metafile = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    // A new memory device context holds only the default monochrome bitmap of one pixel until
    // another is selected.
    HDC bare = CreateCompatibleDC(nullptr);
    HDC mono = CreateCompatibleDC(nullptr);
    HBITMAP monoBitmap = CreateBitmap(kWidth, kHeight, 1, 1, nullptr);
    SelectObject(mono, monoBitmap);
    const PIXELFORMATDESCRIPTOR bitmapFormat = Descriptor(PFD_DRAW_TO_BITMAP, 32);
    PIXELFORMATDESCRIPTOR noOpenGL = bitmapFormat;
    noOpenGL.dwFlags &= ~PFD_SUPPORT_OPENGL;
    struct Case
    {
        const char* what;
        HDC dc;
        const PIXELFORMATDESCRIPTOR* pfd;
    } cases[] = {{"printer", printer, &bitmapFormat},         {"metafile", metafile, &bitmapFormat},
                 {"no bitmap selected", bare, &bitmapFormat}, {"monochrome bitmap", mono, &bitmapFormat},
                 {"no OpenGL asked", dc, &noOpenGL},          {"no descriptor", dc, nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.dc, nullptr);
        EXPECT_EQ(ChoosePixelFormat(c.dc, c.pfd), 0);
        // The format number 1 is passed directly, so the refusal does not come from the 0 that
        // ChoosePixelFormat returned.
        EXPECT_FALSE(SetPixelFormat(c.dc, 1, c.pfd));
        EXPECT_EQ(wglCreateContext(c.dc), nullptr);
    }
    // A context cannot be made current on a device context without a pixel format.
    HGLRC rc = BitmapContext(dc);
    ASSERT_NE(rc, nullptr);
    EXPECT_FALSE(wglMakeCurrent(bare, rc));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    wglDeleteContext(rc);
    DeleteDC(mono);
    DeleteObject(monoBitmap);
    DeleteDC(bare);
    // Closing ends the recording and uses up its device context; what remains to be deleted is the
    // metafile it returns.
    DeleteEnhMetaFile(CloseEnhMetaFile(metafile));
    DeleteDC(printer);
}

TEST_F(WglTest, AContextIsCurrentOnOneThreadAtATime)
{
    HGLRC rc = BitmapContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, rc));
    // The thread uses the test's locals by reference and must be joined before the test changes or
    // leaves them. Current context and device context are kept per thread, so this one starts with
    // neither, although the context is in use.
    std::thread other(
        [&]
        {
            EXPECT_EQ(wglGetCurrentContext(), nullptr);
            EXPECT_EQ(wglGetCurrentDC(), nullptr);
            EXPECT_FALSE(wglMakeCurrent(dc, rc));
            // A context that is current on another thread can be neither taken over nor deleted.
            EXPECT_FALSE(wglDeleteContext(rc));
            // Releasing on this thread leaves the other thread's context alone.
            EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
        });
    other.join();
    EXPECT_EQ(wglGetCurrentContext(), rc);
    // Only the thread that holds the context can free it, so this release has to come before the
    // next thread starts.
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    std::thread after(
        [&]
        {
            EXPECT_TRUE(wglMakeCurrent(dc, rc));
            DrawUpperHalfGreen();
            EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
        });
    after.join();
    // The release on the other thread brought the drawing into the bitmap that this thread reads.
    EXPECT_EQ(GetPixel(dc, 5, 2), RGB(0, 255, 0));
    EXPECT_TRUE(wglDeleteContext(rc));
}

TEST_F(WglTest, WindowFormatServesEveryDeviceContextOfTheWindowAndShowsAtTheSwap)
{
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, L"Canvas", L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr));
    ui::test::Paint(window.m_hWnd);
    HDC first = GetDC(window.m_hWnd);
    EXPECT_EQ(WindowFromDC(first), window.m_hWnd);
    EXPECT_EQ(WindowFromDC(dc), nullptr);
    const PIXELFORMATDESCRIPTOR pfd = Descriptor(PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 24);
    // The format is set through the first device context only. The second one below never sets
    // any, yet takes the context, because the format belongs to the window.
    ASSERT_TRUE(SetPixelFormat(first, ChoosePixelFormat(first, &pfd), &pfd));
    HGLRC rc = wglCreateContext(first);
    ASSERT_NE(rc, nullptr);
    ReleaseDC(window.m_hWnd, first);

    HDC second = GetDC(window.m_hWnd);
    ASSERT_TRUE(wglMakeCurrent(second, rc));
    DrawUpperHalfGreen();
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    // Double-buffered: a release without the swap shows nothing.
    EXPECT_NE(ui::test::GetPixel(window.m_hWnd, 5, 2), RGB(0, 255, 0));
    ASSERT_TRUE(wglMakeCurrent(second, rc));
    DrawUpperHalfGreen();
    // The swap shows the picture while the context is still current; no release is needed.
    EXPECT_TRUE(SwapBuffers(second));
    EXPECT_EQ(ui::test::GetPixel(window.m_hWnd, 5, 2), RGB(0, 255, 0));
    EXPECT_EQ(ui::test::GetPixel(window.m_hWnd, 5, kHeight - 3), RGB(255, 0, 0));
    wglDeleteContext(rc);
    ReleaseDC(window.m_hWnd, second);
    window.DestroyWindow();
}

// The renderer's library is loaded by the first context, not with the platform; without it no
// context is made, the command line says why, and OpenGL calls do nothing. Each case runs in a
// fresh process, where no context was made yet.
TEST_F(WglTest, RendererIsLoadedByTheFirstContextAndItsAbsenceIsSaid)
{
    // This style starts the test program anew for each case and runs the test again up to the
    // statement, so a library loaded by an earlier test is not there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    auto loaded = [] { return dlopen("libOSMesa.so.8", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    EXPECT_EXIT(
        {
            const bool before = loaded();
            HGLRC rc = BitmapContext(dc);
            std::fprintf(stderr, "before %d context %d after %d", before, rc != nullptr, loaded());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "before 0 context 1 after 1");
    // The file name has to be replaced before the first context is made, since that is when the
    // library is loaded. Error 126 is ERROR_MOD_NOT_FOUND. The expected text is a regular
    // expression matched against stderr, hence the escaped bracket and the command line's output
    // being printed there.
    EXPECT_EXIT(
        {
            gfx::COffscreenGl::SetFile("libNoSuchRenderer.so.0");
            HGLRC rc = BitmapContext(dc);
            std::fprintf(stderr, "context %d error %d ", rc != nullptr, (int)GetLastError());
            DrawUpperHalfGreen();
            glFinish();
            std::fprintf(stderr, "%s", os::WideToUtf8(host::CommandLineOutput()).c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "context 0 error 126 \nThe OpenGL view cannot be drawn: the offscreen renderer "
        "libNoSuchRenderer.so.0 cannot be loaded \\(libNoSuchRenderer.so.0: cannot open");
}
} // namespace WglTests
