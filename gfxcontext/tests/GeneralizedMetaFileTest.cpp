// The generalized metafile: content flags, what each drawing mode plays, its filer record, and
// a recording of a context played back at another size and read back from a filer.
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/tests/EmfRecords.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace GeneralizedMetaFileTests
{
namespace
{
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kGreen = RGB(0, 255, 0);

struct SSurface
{
    SSurface(int w, int h) : w(w), h(h)
    {
        dc.Attach(gfx::CreateSurfaceDC(w, h));
        dc.FillSolidRect(0, 0, w, h, kGrey);
    }
    // The box of pixels of the colour inside rows y0 to y1 (and columns x0 to x1).
    CRect Box(COLORREF colour, int y0, int y1, int x0 = 0, int x1 = -1) const
    {
        CRect box(w, h, -1, -1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < (x1 < 0 ? w : x1); ++x)
                if (dc.GetPixel(x, y) == colour)
                    box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                                std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
        return box;
    }
    int Count(COLORREF colour) const
    {
        return Count([&](COLORREF c) { return c == colour; });
    }
    template <class F> int Count(F f) const
    {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                n += f(dc.GetPixel(x, y)) ? 1 : 0;
        return n;
    }
    std::string Pixels() const
    {
        std::string all;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                all += std::to_string(dc.GetPixel(x, y)) + ",";
        return all;
    }
    int w, h;
    CDC dc;
};

// A type-2 recording over 100 x 100 world units and pixels, green background: a black
// polyline from (10, 50) to (90, 50) and a black text at (10, 10), about 10 pixels high.
struct SRecorded
{
    SRecorded()
    {
        CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 100)), CGfxContext::MetaFileWithTexts,
                       CGraphicDevice(CRect(0, 0, 100, 100)), 0);
        gc.SetBackgroundColor(kGreen);
        SSurface reference(100, 100);
        gc.InitializePaintDC(&reference.dc, 1.0);
        pgLinija line;
        line.m_crBoja = 0;
        gc.SelectPen(line);
        const CPoliLinija2d poly(CDuz2d(CTacka2d(10, 50), CTacka2d(90, 50)), CToler::gDefltTol);
        gc.Polyline(poly, CGfxContext::Plain);
        pgTekst font;
        font.m_dVisina = 8;
        gc.SelectFont(font, L"Arial", 0, 1);
        gc.Text(L"HH", CTacka2d(10, 10), TA_LEFT | TA_BOTTOM);
        gc.DeinitializeDC();
        gc.GetGeneralizedMetaFile(gmf, calls.GetTextVarArg());
    }
    void Play(SSurface& out, CRect const& target, CGeneralizedMetaFile::EDraw draw, double scale = 0.0,
              int landscape = 0) const
    {
        gmf.Play(&out.dc, target, target, CRect(0, 0, out.w, out.h), calls, nullptr, draw, scale, landscape);
    }
    CGeneralizedMetaFile gmf;
    CGmfVarArg calls;
};

template <class T> std::string Image(T const& value, bool form2005 = false)
{
    return Slika([&](AFiler& filer)
                 { EXPECT_TRUE(form2005 ? value.ToFiler2005(filer) : value.ToFiler(filer)); });
}

template <class T> int Read(T& value, std::string const& bytes)
{
    CUcitanFiler filer(bytes);
    return value.FromFiler(filer);
}

TEST(GeneralizedMetaFileTest, FreshMetafileClaimsContentUntilItIsComputed)
{
    CGeneralizedMetaFile gmf;
    EXPECT_EQ(1, gmf.HasGDI());
    EXPECT_EQ(1, gmf.HasText());
    EXPECT_EQ(0, gmf.HasRender());
    gmf.CalcContentFlags();
    EXPECT_EQ(0, gmf.HasGDI());
    EXPECT_EQ(0, gmf.HasText());

    const SRecorded rec;
    EXPECT_EQ(1, rec.gmf.HasGDI());
    EXPECT_EQ(1, rec.gmf.HasText());
    EXPECT_EQ("", emf_records::Find(emf_records::RecordsOf(rec.gmf.GetEnhMetaFileW()), EMR_EXTTEXTOUTW));
    const CGeneralizedMetaFile copy = rec.gmf;
    EXPECT_EQ(Image(rec.gmf), Image(copy));
}

TEST(GeneralizedMetaFileTest, DrawingModes)
{
    const SRecorded rec;
    const struct
    {
        const char* name;
        CGeneralizedMetaFile::EDraw draw;
        CRect target;
        int green, black;
    } cases[] = {
        {"content", CGeneralizedMetaFile::DrawContent, CRect(0, 0, 100, 100), 1, 1},
        {"background only", CGeneralizedMetaFile::DrawBackground, CRect(0, 0, 100, 100), 1, 0},
        {"nothing at all", CGeneralizedMetaFile::DrawNothing, CRect(0, 0, 100, 100), 0, 0},
        {"empty target", CGeneralizedMetaFile::DrawContent, CRect(10, 10, 10, 60), 0, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        SSurface out(100, 100);
        rec.Play(out, c.target, c.draw);
        EXPECT_EQ(c.green, out.Count(kGreen) > 0);
        EXPECT_EQ(c.black, out.Count(RGB(0, 0, 0)) > 0);
        if (!c.green)
        {
            EXPECT_EQ(100 * 100, out.Count(kGrey));
        }
    }
}

TEST(GeneralizedMetaFileTest, AStoredViewThatCannotBeShownDrawsNothing)
{
    const SRecorded rec;
    const struct
    {
        const char* name;
        CGabarit2d window;
    } cases[] = {
        {"a point", CGabarit2d(CTacka2d(5, 5), CTacka2d(5, 5))},
        {"a line", CGabarit2d(CTacka2d(0, 5), CTacka2d(100, 5))},
        {"beyond every number", CGabarit2d(CTacka2d(-1e308, -1e308), CTacka2d(1e308, 1e308))},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string view =
            CZapis().I(1).I(0).D(1.0).I(0).I(0).I(0).I(2).I(2).Bajtovi() + Image(c.window);
        CRMFViewInfo info;
        ASSERT_EQ(1, Read(info, view));
        CGeneralizedMetaFile gmf = rec.gmf;
        gmf.SetViewInfo(info);
        SSurface out(100, 100);
        gmf.Play(&out.dc, CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), rec.calls,
                 nullptr, CGeneralizedMetaFile::DrawContent, 0.0, 0);
        EXPECT_EQ(100 * 100, out.Count(kGrey));
    }
}

TEST(GeneralizedMetaFileTest, PlayedAtTwiceTheSizeTheTextStaysAText)
{
    const SRecorded rec;
    SSurface small(100, 100), large(200, 200);
    rec.Play(small, CRect(0, 0, 100, 100), CGeneralizedMetaFile::DrawContent);
    rec.Play(large, CRect(0, 0, 200, 200), CGeneralizedMetaFile::DrawContent);
    const COLORREF black = RGB(0, 0, 0);
    const CRect line1 = small.Box(black, 45, 55), line2 = large.Box(black, 90, 110);
    EXPECT_NEAR(80, line1.Width(), 2);
    EXPECT_NEAR(160, line2.Width(), 3);
    const CRect text1 = small.Box(black, 60, 100), text2 = large.Box(black, 120, 200);
    ASSERT_GT(text1.Height(), 3);
    EXPECT_NEAR(2.0 * text1.Height(), text2.Height(), 3);
    EXPECT_NEAR(2.0 * text1.Width(), text2.Width(), 4);
    EXPECT_NEAR(2 * text1.bottom, text2.bottom, 3);

    // The scale that the playback falls back to gives the same picture when it is passed.
    SSurface fallback(200, 200);
    rec.Play(fallback, CRect(0, 0, 200, 200), CGeneralizedMetaFile::DrawContent, 2.0);
    EXPECT_EQ(large.Pixels(), fallback.Pixels());

    // Read back from a filer, it plays the same pixels.
    CGeneralizedMetaFile back;
    CGmfVarArg calls;
    ASSERT_EQ(1, Read(back, Image(rec.gmf)));
    ASSERT_EQ(1, Read(calls, Image(rec.calls)));
    SSurface again(200, 200);
    back.Play(&again.dc, CRect(0, 0, 200, 200), CRect(0, 0, 200, 200), CRect(0, 0, 200, 200), calls, nullptr,
              CGeneralizedMetaFile::DrawContent, 0.0, 0);
    EXPECT_EQ(large.Pixels(), again.Pixels());
}

TEST(GeneralizedMetaFileTest, PlayOnAWindowUsesAPassingChildWindow)
{
    const SRecorded rec;
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"Static", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    SSurface plain(100, 100), windowed(100, 100);
    rec.Play(plain, CRect(0, 0, 100, 100), CGeneralizedMetaFile::DrawContent);
    rec.gmf.Play(&windowed.dc, CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), CRect(0, 0, 100, 100), rec.calls,
                 parent.m_hWnd, CGeneralizedMetaFile::DrawContent, 0.0, 0);
    EXPECT_EQ(plain.Pixels(), windowed.Pixels());
    EXPECT_EQ(nullptr, ::GetDlgItem(parent.m_hWnd, 1234));
    parent.DestroyWindow();
}

TEST(GeneralizedMetaFileTest, LandscapeTurnsTheTexts)
{
    const SRecorded rec;
    SSurface portrait(100, 100), landscape(100, 100);
    rec.Play(portrait, CRect(0, 0, 100, 100), CGeneralizedMetaFile::DrawContent);
    rec.Play(landscape, CRect(0, 0, 100, 100), CGeneralizedMetaFile::DrawContent, 0.0, 1);
    const CRect along = portrait.Box(RGB(0, 0, 0), 60, 100),
                across = landscape.Box(RGB(0, 0, 0), 60, 100, 70, 100);
    ASSERT_GT(along.Width(), 0);
    ASSERT_GT(across.Width(), 0);
    EXPECT_GT(along.Width(), along.Height());
    EXPECT_GT(across.Height(), across.Width());
    EXPECT_NEAR(along.Width(), across.Height(), 2);
}

TEST(GeneralizedMetaFileTest, RecordLayout)
{
    const SRecorded rec;
    CGeneralizedMetaFile const& gmf = rec.gmf;
    const std::string parts =
        Image(gmf.GetEnhMetaFileW()) + Image(gmf.GetTextMetaFile()) + Image(gmf.GetViewInfo());
    EXPECT_EQ(CZapis().I(1).I(1).I(1).Bajtovi() + parts, Image(gmf));
    const std::string parts2005 = Image(gmf.GetEnhMetaFileW(), true) + Image(gmf.GetTextMetaFile(), true) +
                                  Image(gmf.GetViewInfo(), true);
    EXPECT_EQ(CZapis().I(1).I(1).I(1).Bajtovi() + parts2005, Image(gmf, true));
    {
        CPrebacivacFileraNaFormat2005 old;
        EXPECT_EQ(Image(gmf, true), Image(gmf));
    }
    EXPECT_EQ(CZapis().I(1).Bajtovi() + Image(rec.calls.GetTextVarArg()), Image(rec.calls));

    // Flags are stored as they stand; reading takes them back.
    CGeneralizedMetaFile empty;
    std::string bytes = Image(empty);
    CGeneralizedMetaFile back = gmf;
    ASSERT_EQ(1, Read(back, bytes));
    EXPECT_EQ(1, back.HasGDI());
    EXPECT_EQ(0, back.GetTextMetaFile().GetCommandCount());
}

TEST(GeneralizedMetaFileTest, RefusedRecordsKeepTheMetafile)
{
    const SRecorded rec;
    const std::string good = Image(rec.gmf);
    std::string version2 = good;
    version2[0] = 2;
    const struct
    {
        const char* name;
        std::string bytes;
        const wchar_t* message;
    } cases[] = {
        {"version 2", version2, L"Object version error! Version: 2"},
        {"cut in the flags", good.substr(0, 6), nullptr},
        {"cut in the graphics", good.substr(0, 40), nullptr},
        {"cut in the view", good.substr(0, good.size() - 4), nullptr},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        CGeneralizedMetaFile gmf;
        gmf.CalcContentFlags();
        const std::string before = Image(gmf);
        EXPECT_EQ(0, Read(gmf, c.bytes));
        EXPECT_EQ(before, Image(gmf));
        EXPECT_EQ(c.message ? 1u : 0u, os::MessageBoxLog().size());
        os::ClearMessageBoxAnswers();
    }
    os::ClearMessageBoxLog();
    os::PushMessageBoxAnswer(IDYES);
    CGmfVarArg calls = rec.calls;
    EXPECT_EQ(0, Read(calls, CZapis().I(3).Bajtovi()));
    EXPECT_EQ(Image(rec.calls), Image(calls));
    os::ClearMessageBoxAnswers();
    os::ClearMessageBoxLog();
}
} // namespace
} // namespace GeneralizedMetaFileTests
