// Labels of plain and marked pieces in an off-screen context, one pixel a world unit, read
// back from the text outputs and polylines of its buffer.
#include "gfxcontext/NizOznacenihTekstova.h"
#include "gfxcontext/GfxContext.h"
#include "WorldShapes.h"
#include "geometryzvx/primitives/Tacka2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <memory>
#include <vector>

namespace NizOznacenihTekstovaTests
{
namespace
{
using ETip = STipSimbolaTekstaKote::ETipSimbola;
// The mark colour differs from the background and is given to the pen, which lets MarkPoints pick
// the mark outlines out of the logged calls by colour.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kMark = RGB(0, 0, 255);
// The same numbers as the world extents of the fixture, -50..150 by -50..50, which gives the scale
// of one pixel a unit.
constexpr int W = 200, H = 100;

// The height counts as pixels only because the flag is set with it. The fixed-metrics face makes
// text widths predictable, so tests can compute the positions they expect.
pgTekstSaImenomFonta Font(double pixels)
{
    pgTekst text;
    text.m_dVisina = pixels;
    text.m_bVisinaUPikselima = 1;
    return pgTekstSaImenomFonta(text, gfx::kFixedMetricsFace);
}

// Each pair is a text and whether it is marked; the pieces keep the order given.
CNizOznacenihTekstova Niz(std::vector<std::pair<const wchar_t*, bool>> const& komadi)
{
    CNizOznacenihTekstova niz;
    for (auto const& [tekst, oznacen] : komadi)
        niz.Add(COznaceniTekst(tekst, oznacen));
    return niz;
}

// Width of a text output of the fixed-metrics face.
int Extent(gfx::STextOut const& t)
{
    // A GDI font height may be negative, so only its size is used. With no explicit width a
    // character is half the height: "12" at height 10 takes 2 * 5 = 10 pixels.
    const int height = std::abs(t.font.lfHeight);
    return int(t.text.size()) * (t.font.lfWidth ? std::abs(t.font.lfWidth) : height / 2);
}

// A test calls Start first, then draws or measures, then reads the log of the buffer through Texts
// and MarkPoints. Until Start has run there is no buffer to read, since m_pDC is null.
class NizOznacenihTekstovaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_window.Attach(gfx::CreateSurfaceDC(W, H));
        m_gc = std::make_unique<CGfxContext>(CGabarit2d(CTacka2d(-50, -50), CTacka2d(150, 50)),
                                             CGfxContext::OffScreen, CGraphicDevice(CRect(0, 0, W, H)), 0);
        m_gc->SetBackgroundColor(kWhite);
        m_pen.m_crBoja = kMark;
    }
    void TearDown() override
    {
        // Only a pass that is still open is closed, so a test may also end its pass itself.
        if (m_gc->IsRegenerationInProgress()) m_gc->DeinitializeDC();
    }
    // A nonzero argument opens a simulated pass, in which extents are gathered and no text is put
    // out.
    void Start(int simulate = 0)
    {
        m_gc->InitializePaintDC2(&m_window, 1.0, simulate);
        m_pDC = m_gc->GetSafeDC();
        m_gc->ReleaseSafeDC();
        // Logging is switched on last, so calls made while the pass is being set up do not appear
        // among those the tests count.
        gfx::LogOutputCalls(m_pDC->m_hDC, TRUE);
    }
    // The outputs come in drawing order and pile up over several Draw calls, so a second sequence
    // is found after the pieces of the first.
    std::vector<gfx::STextOut> Texts() { return gfx::TextOutCalls(m_pDC->m_hDC); }
    // The points of the mark outlines drawn so far.
    std::vector<POINT> MarkPoints()
    {
        std::vector<POINT> points;
        for (gfx::SOutputCall const& call : gfx::OutputCalls(m_pDC->m_hDC))
            if (call.name == "Polyline" && call.pen.lopnColor == kMark)
                points.insert(points.end(), call.points.begin(), call.points.end());
        return points;
    }
    // Expected positions go through the context's own mapping, so they hold the rounding to whole
    // pixels that the drawing has.
    CPoint Device(double x, double y) { return m_gc->ToDevice(CTacka2d(x, y)); }
    void Draw(CNizOznacenihTekstova const& niz, CTacka2d const& at, CVektor2d const& dir, double width,
              CNizOznacenihTekstova::ERavnanje ravnanje, ETip tip, double d, double e, int f, double g)
    {
        niz.Crtaj(m_gc.get(), at, dir, width, ravnanje, m_plain, m_marked, m_pen, tip, d, e, f, g);
    }
    // Uses the same fonts as Draw, so with equal numbers the result can be compared with what was
    // drawn.
    double Length(CNizOznacenihTekstova const& niz, CVektor2d const& dir, double d, double e, int f, double g)
    {
        return niz.Duzina(m_gc.get(), dir, CNizOznacenihTekstova::eIznad, m_plain, m_marked, d, e, f, g);
    }

    // Declared before the context, and so destroyed after it: the window surface outlives the
    // context that was started on it.
    CDC m_window;
    std::unique_ptr<CGfxContext> m_gc;
    CDC* m_pDC = nullptr;
    // The two heights differ so that the height of a logged font tells whether a piece was drawn
    // as plain or marked.
    pgTekstSaImenomFonta m_plain = Font(10);
    pgTekstSaImenomFonta m_marked = Font(16);
    pgLinija m_pen;
};

TEST(NizOznacenihTekstova, TextualDescriptionBracketsMarkedPiecesByMarkKind)
{
    const CNizOznacenihTekstova niz = Niz({{L"12", false}, {L"5", true}, {L"R10", false}});
    // Kinds 5 to 9 bracket exactly as 0 to 4 do, so the bracket depends on the kind modulo five.
    // Kinds 4 and 9 have none, and the pieces run together as 125R10.
    struct
    {
        int tip;
        const wchar_t* opis;
    } cases[] = {{0, L"12(5)R10"}, {1, L"12[5]R10"}, {2, L"12<5>R10"}, {3, L"12{5}R10"}, {4, L"125R10"},
                 {5, L"12(5)R10"}, {6, L"12[5]R10"}, {7, L"12<5>R10"}, {8, L"12{5}R10"}, {9, L"125R10"}};
    for (auto const& c : cases)
        EXPECT_EQ(niz.TekstualniOpis(ETip(c.tip)), CString(c.opis)) << c.tip;

    // Copies keep the pieces and their marks.
    CNizOznacenihTekstova kopija(niz);
    // Added to the copy only; if the two shared their pieces, the original would show [x] as well.
    kopija.Add(COznaceniTekst(L"x", true));
    EXPECT_EQ(niz.TekstualniOpis(ETip::etsPravougaonik), CString(L"12[5]R10"));
    EXPECT_EQ(kopija.TekstualniOpis(ETip::etsPravougaonik), CString(L"12[5]R10[x]"));
    // Assignment replaces the four pieces of the copy with the three of the source and does not
    // append to them.
    kopija = niz;
    EXPECT_EQ(kopija.GetSize(), 3);
    EXPECT_TRUE(kopija[1].m_bOznacen);
    EXPECT_FALSE(kopija[2].m_bOznacen);
    EXPECT_TRUE(kopija[2].SadrziSlova());
    EXPECT_FALSE(kopija[1].SadrziSlova());
}

TEST_F(NizOznacenihTekstovaTest, AnEmptySequenceMeasuresNothingAndDrawsNothing)
{
    Start();
    const CNizOznacenihTekstova prazan;
    EXPECT_EQ(Length(prazan, CVektor2d(1, 0), 1.2, 1, 0, 1), 0.0);
    EXPECT_EQ(prazan.DajVisinuPisanija(m_gc.get(), m_plain, m_marked), 0.0);
    EXPECT_EQ(prazan.VertikalniGabarit(m_gc.get(), CVektor2d(1, 0), CNizOznacenihTekstova::eIznad, m_plain,
                                       m_marked, 1.2),
              0.0);
    Draw(prazan, CTacka2d(0, 0), CVektor2d(1, 0), 50, CNizOznacenihTekstova::eIznad, ETip::etsKrug, 1.2, 1, 0,
         1);
    // The log also covers the three measurements above, so an empty sequence may not even select a
    // font.
    EXPECT_TRUE(gfx::OutputCalls(m_pDC->m_hDC).empty());
}

TEST_F(NizOznacenihTekstovaTest, UpperAndLowerSequencesSitOnOppositeSidesOfTheLine)
{
    Start();
    const CNizOznacenihTekstova gornji = Niz({{L"12", false}, {L"5", true}});
    const CNizOznacenihTekstova donji = Niz({{L"Ab", false}});
    Draw(gornji, CTacka2d(0, 0), CVektor2d(1, 0), 100, CNizOznacenihTekstova::eIznad, ETip::etsKrug, 1.2, 1,
         0, 1);
    Draw(donji, CTacka2d(0, 0), CVektor2d(1, 0), 100, CNizOznacenihTekstova::eIspod, ETip::etsKrug, 1.2, 1, 0,
         1);
    // Device y grows downwards, so above the line means a smaller y.
    const int line = Device(0, 0).y;
    auto texts = Texts();
    // Two texts of the upper sequence come first, then the one of the lower, hence the indices 0,
    // 1 and 2 below.
    ASSERT_EQ(texts.size(), 3u);
    // Above: bottom-aligned at or over the line; below: top-aligned at or under it.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(texts[i].align & TA_BOTTOM) << i;
        EXPECT_LE(texts[i].y, line) << i;
    }
    EXPECT_FALSE(texts[2].align & TA_BOTTOM);
    EXPECT_GE(texts[2].y, line);
    // Each centred on the width by its own length.
    EXPECT_NEAR(texts[0].x - Device(0, 0).x, (100 - Length(gornji, CVektor2d(1, 0), 1.2, 1, 0, 1)) / 2, 1);
    // "Ab" is 10 pixels wide in the plain font, so on a width of 100 it starts at (100 - 10) / 2 =
    // 45.
    EXPECT_NEAR(texts[2].x - Device(0, 0).x, (100 - Extent(texts[2])) / 2.0, 1);
    // The marked piece's mark is drawn, on the upper side.
    auto marks = MarkPoints();
    // Without a fatal check here the loop below would pass with no mark drawn at all.
    ASSERT_FALSE(marks.empty());
    for (POINT const& p : marks)
        EXPECT_LT(p.y, line);
}

TEST_F(NizOznacenihTekstovaTest, ALeftwardDirectionReadsLeftToRightCentredOnTheSameWidth)
{
    Start();
    const CNizOznacenihTekstova niz = Niz({{L"L=", false}, {L"7", true}, {L"m", false}});
    Draw(niz, CTacka2d(0, 0), CVektor2d(1, 0), 120, CNizOznacenihTekstova::eIznad, ETip::etsPravougaonik, 1.2,
         1, 0, 1);
    // Starts at the other end, 120, and runs back, so it covers the same stretch of the line as
    // the first call.
    Draw(niz, CTacka2d(120, 0), CVektor2d(-1, 0), 120, CNizOznacenihTekstova::eIznad, ETip::etsPravougaonik,
         1.2, 1, 0, 1);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    // Piece i of the second call is set against piece i of the first. An escapement of 0 shows
    // that the text was not turned upside down to follow the direction.
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(texts[i + 3].x, texts[i].x) << i;
        EXPECT_EQ(texts[i + 3].y, texts[i].y) << i;
        EXPECT_EQ(texts[i + 3].font.lfEscapement, 0) << i;
    }
    EXPECT_GT(texts[1].x, texts[0].x);
}

TEST_F(NizOznacenihTekstovaTest, ASmallMarkedPieceStartsAtThePositionCentredAcrossTheLine)
{
    Start();
    const CNizOznacenihTekstova niz = Niz({{L"5", true}});
    // The width is 0, and centring on it would move the piece left of the position; the scale of
    // 0.5 is what makes it start there.
    Draw(niz, CTacka2d(10, 0), CVektor2d(1, 0), 0, CNizOznacenihTekstova::eIznad, ETip::etsKrug, 0.5, 1, 1,
         1.2);
    const CPoint at = Device(10, 0);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    // The marked font of 16 scaled by 0.5.
    EXPECT_EQ(std::abs(texts[0].font.lfHeight), 8);
    EXPECT_EQ(texts[0].x, at.x);
    // Its 8-pixel cell from 4 above the line to 4 below it.
    EXPECT_EQ(texts[0].y, at.y + 4);
    auto marks = MarkPoints();
    ASSERT_FALSE(marks.empty());
    // The highest and lowest points of the outline; their middle has to lie on the line, as the
    // middle of the text does.
    auto [lo, hi] =
        std::minmax_element(marks.begin(), marks.end(), [](POINT a, POINT b) { return a.y < b.y; });
    EXPECT_NEAR((lo->y + hi->y) / 2.0, at.y, 1);
}

TEST_F(NizOznacenihTekstovaTest, SmallMarkedPiecesMeasureAsTheyAreDrawn)
{
    // Each piece scaled once by d: two pieces at d = 0.5 measure their drawn length.
    Start();
    const CNizOznacenihTekstova niz = Niz({{L"12", true}, {L"345", true}});
    Draw(niz, CTacka2d(0, 0), CVektor2d(1, 0), 0, CNizOznacenihTekstova::eIznad, ETip::etsBezSimbola, 0.5, 1,
         1, 1.2);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // From the left edge of the first text to the right edge of the last, so any gap between the
    // pieces is included. Scaling twice would measure 4-pixel characters, 16 * 0.5 * 0.5, where
    // 8-pixel ones are drawn.
    const int drawn = texts[1].x + Extent(texts[1]) - texts[0].x;
    EXPECT_NEAR(Length(niz, CVektor2d(1, 0), 0.5, 1, 1, 1.2), drawn, 1);
    // Both on one line: the offset across it holds for each piece alone.
    EXPECT_EQ(texts[1].y, texts[0].y);
}

TEST_F(NizOznacenihTekstovaTest, TheGapAfterEachMarkedPieceIsTheGapFactorOfTheGapBefore)
{
    Start();
    // Marked and plain pieces alternate, so each marked piece has one after it and the gap on both
    // of its sides can be measured.
    const CNizOznacenihTekstova niz = Niz({{L"5", true}, {L"a", false}, {L"7", true}, {L"bc", false}});
    // 0 < d < 1: no centring, the sequence starts at the position.
    Draw(niz, CTacka2d(0, 0), CVektor2d(1, 0), 0, CNizOznacenihTekstova::eIznad, ETip::etsKrug, 0.9, 0.5, 0,
         1);
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    // The sequence starts at the position itself, so the space before its first text is the full
    // gap before a marked piece.
    const int gap = texts[0].x - Device(0, 0).x;
    // A gap below 2 would make its half round down to 0, and the checks could not tell a reduced
    // gap from none.
    ASSERT_GE(gap, 2);
    auto end = [&](int i) { return texts[i].x + Extent(texts[i]); };
    // The factor 0.5 is applied and the fraction cut off: a gap of 3 before the piece leaves 1
    // after it.
    EXPECT_EQ(texts[1].x - end(0), int(gap * 0.5));
    EXPECT_EQ(texts[2].x - end(1), gap);
    EXPECT_EQ(texts[3].x - end(2), int(gap * 0.5));
    // The measured length runs from the position, so it includes the gap before the first mark and
    // ends with the last text.
    EXPECT_NEAR(Length(niz, CVektor2d(1, 0), 0.9, 0.5, 0, 1), end(3) - Device(0, 0).x, 1);
    // Plain and marked pieces in their own fonts.
    EXPECT_EQ(std::abs(texts[0].font.lfHeight), 16);
    // The marked height checked just above stays 16 although 0.9 is passed, while the calls that
    // pass 0.5 with a 1 in place of the 0 draw it at 8.
    EXPECT_EQ(std::abs(texts[1].font.lfHeight), 10);
}

TEST_F(NizOznacenihTekstovaTest, FontsAreSelectedOnlyWhereTheMarkedFlagChanges)
{
    Start();
    auto selections = [&](std::vector<gfx::SOutputCall> const& calls) {
        return std::count_if(calls.begin(), calls.end(),
                             [](auto const& c) { return c.name == "SelectObject"; });
    };
    // Measuring: as many selections for six pieces as for two with the same one change.
    const CNizOznacenihTekstova sest =
        Niz({{L"1", false}, {L"2", false}, {L"3", false}, {L"4", true}, {L"5", true}, {L"6", true}});
    // The same six characters with the same single change from plain to marked, but in two pieces.
    const CNizOznacenihTekstova dva = Niz({{L"123", false}, {L"456", true}});
    Length(dva, CVektor2d(1, 0), 1.2, 1, 0, 1);
    const auto poDva = selections(gfx::OutputCalls(m_pDC->m_hDC));
    Length(sest, CVektor2d(1, 0), 1.2, 1, 0, 1);
    // The log is never cleared, so it holds both measurements; twice the first count means that
    // the second added exactly as many.
    EXPECT_EQ(selections(gfx::OutputCalls(m_pDC->m_hDC)), 2 * poDva);

    // Drawing: between the texts, one selection where plain turns marked and back.
    const CNizOznacenihTekstova niz =
        Niz({{L"1", false}, {L"2", false}, {L"3", true}, {L"4", true}, {L"5", false}, {L"6", false}});
    // Remembers where the drawing starts in the log, so that the selections made while measuring
    // can be cut off.
    const size_t before = gfx::OutputCalls(m_pDC->m_hDC).size();
    Draw(niz, CTacka2d(0, 0), CVektor2d(1, 0), 100, CNizOznacenihTekstova::eIznad, ETip::etsKrug, 1.2, 1, 0,
         1);
    auto calls = gfx::OutputCalls(m_pDC->m_hDC);
    calls.erase(calls.begin(), calls.begin() + before);
    auto first = std::find_if(calls.begin(), calls.end(), [](auto const& c) { return c.name == "TextOut"; });
    // Something must precede the first text, or the backward search below would have nothing to
    // look at.
    ASSERT_NE(first, calls.begin());
    // The last selection before the first text is the plain font.
    auto font = std::find_if(std::make_reverse_iterator(first), calls.rend(),
                             [](auto const& c) { return c.name == "SelectObject"; });
    ASSERT_NE(font, calls.rend());
    // The first piece is plain, so the selection nearest before it has to be the 10-pixel font.
    EXPECT_EQ(std::abs(font->text.font.lfHeight), 10);
    std::vector<int> heights;
    int texts = 0;
    // Collected from the first text to the end of the log, so a needless selection after the last
    // piece would show up as well.
    for (auto c = first; c != calls.end(); ++c)
        if (c->name == "SelectObject")
            heights.push_back(std::abs(c->text.font.lfHeight));
        else if (c->name == "TextOut")
            ++texts;
    EXPECT_EQ(texts, 6);
    // Six pieces change flag twice: to 16 before "3" and back to 10 before "5".
    EXPECT_EQ(heights, (std::vector<int>{16, 10}));
}

TEST_F(NizOznacenihTekstovaTest, ASimulatedPassWritesNothingAndWidensTheExtentsAlongTheLabel)
{
    Start(1);
    const CNizOznacenihTekstova niz = Niz({{L"12", false}, {L"5", true}});
    // Measured in the device's current font under each font's face: a fixed-metrics cell is
    // half as wide as it is tall.
    m_gc->SelectFont(Font(20), L"Arial", 0, 0);
    const double length = Length(niz, CVektor2d(1, 0), 1.2, 1, 0, 1);
    // Two plain characters of 5 and one marked character of 8 make 18, converted to world units.
    // The mark itself adds nothing to this length.
    EXPECT_DOUBLE_EQ(length, 2 * 0.5 * m_gc->MilimetersToMeters(10) + 0.5 * m_gc->MilimetersToMeters(16));
    // The taller of the two fonts decides the vertical extent, and the 1.2 does not enlarge it.
    EXPECT_DOUBLE_EQ(niz.VertikalniGabarit(m_gc.get(), CVektor2d(1, 0), CNizOznacenihTekstova::eIznad,
                                           m_plain, m_marked, 1.2),
                     m_gc->MilimetersToMeters(16));
    Draw(niz, CTacka2d(10, 5), CVektor2d(1, 0), 100, CNizOznacenihTekstova::eIznad, ETip::etsKrug, 1.2, 1, 0,
         1);
    // Fonts for measuring only.
    for (gfx::SOutputCall const& call : gfx::OutputCalls(m_pDC->m_hDC))
        EXPECT_EQ(call.name, "SelectObject");
    // The extents are read after the flush, which closes the drawing of the label.
    m_gc->Flush();
    CGabarit2d const& g = m_gc->GetZoomAllGabarit();
    // The label starts at x = 10 and is not centred on the width of 100, which would put its
    // middle at 60.
    EXPECT_NEAR(g.GetCentar().GetX(), 10 + length / 2, 1e-9);
    EXPECT_NEAR(g.GetCentar().GetY(), 5, 1e-9);
    // The collected extents are 5 percent longer than the label. They grow evenly about the
    // middle, so the centre checks above still hold.
    EXPECT_NEAR(g.GetDeltaX(), 1.05 * length, 1e-9);
}
} // namespace
} // namespace NizOznacenihTekstovaTests
