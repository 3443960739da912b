// The rotated coordinate system in a plan preview centred on the origin: the turned axes, the
// angle arc and label, the axes turned by 180 degrees and the report forms.
#include "gfxcontext/SimbolZarotiraniKoordinatniSistem2d.h"
#include "gfxcontext/tests/DimensionPreview.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace SimbolZarotiraniKoordinatniSistem2dTests
{
using namespace dimension_preview;

// Plain red from RGB, so OfPen and the check of the arc's pen can tell the symbol's own lines from
// those of other pens.
const COLORREF kRed = RGB(255, 0, 0);
// Half a side is 10, which makes the expected axis ends easy to work out: y = x ends in the
// corners, and y = -2x meets the top edge at x = -5.
const CGabarit2d kBox(CTacka2d(-10, -10), CTacka2d(10, 10));

// Each test draws through Pass, which hands back the calls made in that pass with their points in
// world units. The helpers below then pick calls out by name or by text.
class SimbolZarotiraniKoordinatniSistem2dTest : public DimensionPreviewTest
{
protected:
    // The base set-up comes first, since the lines after it use Gc() and preview. The world window
    // is set before the Paint, so that paint already runs with it.
    void SetUp() override
    {
        DimensionPreviewTest::SetUp();
        Gc()->SetWorldWindow(CGabarit2d(CTacka2d(-100, -50), CTacka2d(100, 50)));
        preview->Paint();
        m_pen.m_crBoja = kRed;
        m_font.m_dVisina = 10;
        m_font.m_bVisinaUPikselima = 1;
    }
    // Gives a new symbol by value from the current pen and font, so a size set through SetVelicina
    // in one test or case does not carry over to the next.
    CSimbolZarotiraniKoordinatniSistem2d Simbol()
    {
        return CSimbolZarotiraniKoordinatniSistem2d(Gc(), m_pen, m_font, gfx::kFixedMetricsFace);
    }
    // Matches the whole name and keeps the order of drawing, so index 0 is the call made first.
    // The tests rely on this when they take heads[0] for the x axis.
    static std::vector<SWorldCall> Named(std::vector<SWorldCall> const& calls, std::string const& name)
    {
        std::vector<SWorldCall> out;
        for (SWorldCall const& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }
    // The first match wins. A missing text is recorded as a failure without stopping the test, so
    // a call whose result is dropped is itself the check that the text was drawn.
    static SWorldCall TextOf(std::vector<SWorldCall> const& calls, std::wstring const& text)
    {
        for (SWorldCall const& c : Texts(calls))
            if (c.text.text == text) return c;
        ADD_FAILURE() << "no such text";
        return SWorldCall();
    }
    pgLinija m_pen;
    pgTekst m_font;
};

TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, SlopeZeroDrawsNothing)
{
    auto s = Simbol();
    EXPECT_TRUE(Pass([&] { s.Crtaj(kBox, L"x", L"y", 0.0, 0); }).empty());
}

TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, SlopeOne)
{
    auto s = Simbol();
    CPoint O;
    std::vector<gfx::SOutputCall> device;
    auto calls = Pass(
        [&]
        {
            O = Gc()->ToDevice(CTacka2d(0, 0));
            s.Crtaj(kBox, L"x", L"y", 1.0, 0);
        });
    auto lines = LineSegments(calls);
    ASSERT_EQ(lines.size(), 2u);
    // With slope 1 the x axis runs corner to corner, and its perpendicular, slope -1, runs from
    // (10, -10) to (-10, 10). Each segment is written from tail to positive end, where the label
    // is then looked for.
    ExpectSegments(lines, {{{-10, -10}, {10, 10}}, {{10, -10}, {-10, 10}}}, 0);
    SWorldCall x = TextOf(calls, L"x");
    EXPECT_LE(Distance(x.points.back(), CTacka2d(10, 10)), 1.5);
    // TA_CENTER holds the bit of TA_RIGHT, so this mask separates left (0), right (2) and centre
    // (6).
    EXPECT_EQ(x.text.align & TA_CENTER, (unsigned)TA_RIGHT);
    SWorldCall y = TextOf(calls, L"y");
    EXPECT_LE(Distance(y.points.back(), CTacka2d(-10, 10)), 1.5);
    // TA_BASELINE likewise covers TA_BOTTOM. Under the joint mask a plain TA_BOTTOM therefore also
    // says that the text is left-aligned.
    EXPECT_EQ(y.text.align & (TA_CENTER | TA_BASELINE), (unsigned)TA_BOTTOM);
    // The arc tangent of 1 is 45 degrees. With 0 as the last argument the label is this number,
    // and the next line requires a face other than Symbol for it.
    SWorldCall angle = TextOf(calls, L"45\u00B0");
    EXPECT_NE(std::wstring(angle.text.font.lfFaceName), L"Symbol");

    // The arc of radius 50 pixels about the origin, counter-clockwise from the x axis.
    auto arcs = Named(calls, "Arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].pen, kRed);
    // Grown point by point from the points of the Arc call. The result is the box of the whole
    // circle, 100 by 100 for a radius of 50, even though the arc itself covers only 45 degrees.
    CGabarit2d arc;
    for (CTacka2d const& p : arcs[0].points)
        arc.ProsiriZaTacku(p);
    EXPECT_NEAR(arc.GetDeltaX(), 100, 1.5);
    EXPECT_NEAR(arc.GetDeltaY(), 100, 1.5);
    EXPECT_NEAR(arc.GetCentar().GetX(), 0, 1.5);
    EXPECT_NEAR(arc.GetCentar().GetY(), 0, 1.5);

    // The last argument 1 replaces the number by the letter "a" in the Symbol face, which shows it
    // as alpha. The axis labels must keep their own face.
    calls = Pass([&] { s.Crtaj(kBox, L"x", L"y", 1.0, 1); });
    SWorldCall alpha = TextOf(calls, L"a");
    EXPECT_EQ(std::wstring(alpha.text.font.lfFaceName), L"Symbol");
    EXPECT_NE(std::wstring(TextOf(calls, L"x").text.font.lfFaceName), L"Symbol");
}

TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, SteepNegativeSlopeClipsAtTheBox)
{
    auto s = Simbol();
    auto calls = Pass([&] { s.Crtaj(kBox, L"x", L"y", -2.0, 0); });
    auto lines = LineSegments(calls);
    ASSERT_EQ(lines.size(), 2u);
    // y = -2x leaves the box through its top and bottom; the y axis y = x/2 through its sides.
    ExpectSegments(lines, {{{-5, 10}, {5, -10}}, {{-10, -5}, {10, 5}}}, 0);
    // The x axis ends at (5, -10), on the bottom edge. Bottom and right alignment put the text
    // above and to the left of its reference point.
    EXPECT_EQ(TextOf(calls, L"x").text.align & (TA_CENTER | TA_BASELINE), (unsigned)(TA_BOTTOM | TA_RIGHT));
    EXPECT_FALSE(Named(calls, "Arc").empty());
    // One text for each axis and one for the angle.
    EXPECT_EQ(Texts(calls).size(), 3u);
    // The arc tangent of 2 is 63.43 degrees: shown without the sign of the slope and with one
    // decimal, while 45 above has none.
    TextOf(calls, L"63.4\u00B0");
}

TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, AxesTurnedBy180)
{
    // Segments run from tail to head, so turning by 180 degrees swaps their ends: x goes from (10,
    // 0) to (-10, 0). The labels lie 0.2 in from the head's end and 0.2 beside the axis, as 9.8
    // and -0.2 show.
    struct Case
    {
        int turned;
        Segment x, y;
        CTacka2d xLabel, yLabel;
        unsigned xAlign, yAlign;
    } cases[] = {
        {0, {{-10, 0}, {10, 0}}, {{0, -10}, {0, 10}}, {9.8, -0.2}, {0.2, 9.8}, TA_RIGHT, TA_LEFT | TA_TOP},
        {1, {{10, 0}, {-10, 0}}, {{0, 10}, {0, -10}}, {-9.8, -0.2}, {0.2, -9.8}, TA_LEFT | TA_TOP, TA_BOTTOM},
    };
    // Counts the cases for the failure messages only.
    int row = 0;
    for (Case const& c : cases)
    {
        auto s = Simbol();
        auto calls = Pass([&] { s.Crtaj_0_180(kBox, L"x", L"y", c.turned); });
        ExpectSegments(LineSegments(calls), {c.x, c.y}, row);
        auto heads = Named(calls, "Polygon");
        ASSERT_EQ(heads.size(), 2u);
        // The first point of a head's polygon is its tip, which must lie on the second end of the
        // axis. The x axis draws its head first.
        EXPECT_LE(Distance(heads[0].points[0], c.x.second), 1.5) << "case " << row;
        EXPECT_LE(Distance(heads[1].points[0], c.y.second), 1.5) << "case " << row;
        SWorldCall x = TextOf(calls, L"x"), y = TextOf(calls, L"y");
        EXPECT_LE(Distance(x.points.back(), c.xLabel), 1.5) << "case " << row;
        EXPECT_LE(Distance(y.points.back(), c.yLabel), 1.5) << "case " << row;
        // TA_LEFT and TA_TOP are both 0, so under this mask a bare TA_RIGHT also demands top
        // alignment.
        EXPECT_EQ(x.text.align & (TA_CENTER | TA_BASELINE), c.xAlign) << "case " << row;
        EXPECT_EQ(y.text.align & (TA_CENTER | TA_BASELINE), c.yAlign) << "case " << row;
        ++row;
    }
}

TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, ReportAxisTooShortForItsHeadIsAPlainLine)
{
    auto s = Simbol();
    s.SetVelicina(BSimbol::EV_WORLD, 0.1); // a = 4 of the extents' 40
    const CGabarit2d box(CTacka2d(-20, -20), CTacka2d(20, 20));
    auto calls = Pass([&] { s.CrtajZaIzvestajIspod(box, CTacka2d(-18, 0), 0.0, L"u", L"w"); });
    // The x axis reaches only 2 behind the origin: a line without head or label.
    auto texts = Texts(calls);
    // The label of the y axis remains, and with it the single arrowhead counted below.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.text, L"w");
    EXPECT_EQ(Named(calls, "Polygon").size(), 1u);
    // Both axes still cross the whole box: x along y = 0 from -20 to 20, y along x = -18.
    ExpectSegments(LineSegments(calls), {{{-20, 0}, {20, 0}}, {{-18, -20}, {-18, 20}}}, 0);
}

TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, ReportArcFromTheYAxisWhenTheTurnedAxisMissesTheExtents)
{
    auto s = Simbol();
    // 0.02 of the extents' 80 is 1.6.
    s.SetVelicina(BSimbol::EV_WORLD, 0.02);
    const CGabarit2d box(CTacka2d(-40, -40), CTacka2d(40, 40));
    // A quarter turn in radians, pi / 2; the label shows it in degrees after the given name, as
    // b=90.
    const double half = std::acos(-1.0) / 2;
    // Turned by 90 degrees about (60, 0): the turned x axis x = 60 misses the box, its y axis
    // y = 0 crosses it; the arc goes from the y axis to that direction about 15 in from its end.
    auto calls = Pass(
        [&]
        {
            s.CrtajZaIzvestajIznad(box, CTacka2d(20, 20), CTacka2d(60, 0), half,
                                   CSimbolZarotiraniKoordinatniSistem2d::EJ_STRELICE, eLength_m, 0, L"b",
                                   L"t1", L"t2");
        });
    TextOf(calls, L"b=90\u00B0");
    // The arc is looked for as a polyline here, not as the Arc call that Crtaj makes.
    auto arcs = Named(calls, "Polyline");
    ASSERT_FALSE(arcs.empty());
    // This is (-28, 0), on the turned y axis and 12 in from the left edge of the box.
    const CTacka2d centre(-40 + 12, 0);
    for (CTacka2d const& p : arcs[0].points)
    {
        // Together the three bounds leave the upper left quarter of the circle of radius 8, from
        // about (-28, 8) to (-36, 0).
        EXPECT_NEAR(Distance(p, centre), 8, 1.5);
        EXPECT_LE(p.GetX(), centre.GetX() + 1.5);
        EXPECT_GE(p.GetY(), centre.GetY() - 1.5);
    }
}
TEST_F(SimbolZarotiraniKoordinatniSistem2dTest, ReportMarksOfThePoint)
{
    // Not turned: the point (20, 10) is marked along x from the y axis and along y from the x
    // axis, each tied to the point by a dotted line.
    const CGabarit2d box(CTacka2d(-40, -40), CTacka2d(40, 40));
    const CTacka2d p(20, 10);
    // The arrow kind shows the two texts passed in; the other kind ignores them and shows the
    // coordinates of p, 20 and 10.
    struct Case
    {
        CSimbolZarotiraniKoordinatniSistem2d::EJedinice kind;
        const wchar_t *first, *second;
    } cases[] = {
        {CSimbolZarotiraniKoordinatniSistem2d::EJ_STRELICE, L"t1", L"t2"},
        {CSimbolZarotiraniKoordinatniSistem2d::EJ_KOTE, L"20", L"10"}, // the measured lengths
    };
    int row = 0;
    for (Case const& c : cases)
    {
        auto s = Simbol();
        auto calls = Pass(
            [&] {
                s.CrtajZaIzvestajIznad(box, p, CTacka2d(0, 0), 0.0, c.kind, eLength_m, 0, L"b", L"t1", L"t2");
            });
        TextOf(calls, c.first);
        TextOf(calls, c.second);
        // Restricting the lines to the red pen leaves out what is drawn with others. More than two
        // may remain, so the loop searches them instead of relying on an order.
        auto lines = LineSegments(OfPen(calls, kRed));
        ASSERT_GE(lines.size(), 2u) << "case " << row;
        bool down = false, left = false;
        for (Segment const& l : lines)
        {
            // A tie must start at p and run on past the axis to the edge of the box: down to (20,
            // -40) and left to (-40, 10).
            down = down || (Distance(l.first, p) <= 1.5 && Distance(l.second, CTacka2d(20, -40)) <= 1.5);
            left = left || (Distance(l.first, p) <= 1.5 && Distance(l.second, CTacka2d(-40, 10)) <= 1.5);
        }
        EXPECT_TRUE(down && left) << "case " << row;
        ++row;
    }
}
} // namespace SimbolZarotiraniKoordinatniSistem2dTests
