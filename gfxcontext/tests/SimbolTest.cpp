// Drawing symbols in a plan preview: arrow heads in device pixels, labelled and circular arrows,
// the coordinate system and the labelled point.
#include "gfxcontext/Simbol.h"
#include "gfxcontext/tests/DimensionPreview.h"
#include "geometryzvx/primitives/Gabarit2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace SimbolTests
{
using namespace dimension_preview;

const COLORREF kRed = RGB(255, 0, 0);

std::vector<gfx::SOutputCall> Named(std::vector<gfx::SOutputCall> const& calls, std::string const& name)
{
    std::vector<gfx::SOutputCall> out;
    for (gfx::SOutputCall const& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

class SimbolTest : public DimensionPreviewTest
{
protected:
    SimbolTest() { m_pen.m_crBoja = kRed; }
    std::vector<gfx::SOutputCall> Device(std::function<void()> const& draw)
    {
        return OutputCallsOfPass(*preview, draw);
    }
    pgLinija m_pen;
    pgTekst m_font;
};

TEST_F(SimbolTest, ArrowHeadSizesAndTheShortArrowRule)
{
    struct Case
    {
        BSimbol::EVelicina kind;
        double size;
        CSimbolVrhStrelice::EPolje fill;
        double length; // world = pixels
        int L, W;      // the expected head, 0 for none
    } cases[] = {
        {BSimbol::EV_DEVICE, 1, CSimbolVrhStrelice::EP_PUNO, 40, 6, 3},
        {BSimbol::EV_DEVICE, 25, CSimbolVrhStrelice::EP_PUNO, 40, 6, 3},
        {BSimbol::EV_DEVICE, 0, CSimbolVrhStrelice::EP_PUNO, 40, 5, 2},
        {BSimbol::EV_WORLD, 10, CSimbolVrhStrelice::EP_PUNO, 40, 10, 5},
        // Exactly as long as the head: a filled head is left out, an open one drawn.
        {BSimbol::EV_DEVICE, 1, CSimbolVrhStrelice::EP_PUNO, 6, 0, 0},
        {BSimbol::EV_DEVICE, 1, CSimbolVrhStrelice::EP_PRAZNO, 6, 6, 3},
        // A negative world size on an arrow of no length: nothing, no division by zero.
        {BSimbol::EV_WORLD, -10, CSimbolVrhStrelice::EP_PUNO, 0, 0, 0},
    };
    int row = 0;
    for (Case const& c : cases)
    {
        CSimbolVrhStrelice vrh(Gc(), kRed, c.fill);
        vrh.SetVelicina(c.kind, c.size);
        CPoint T;
        auto calls = Device(
            [&]
            {
                T = Gc()->ToDevice(CTacka2d(60 + c.length, 50));
                vrh.Crtaj(CTacka2d(60, 50), CTacka2d(60 + c.length, 50));
            });
        auto polygons = Named(calls, "Polygon");
        auto lines = Named(calls, "LineTo");
        if (c.L == 0)
        {
            EXPECT_TRUE(polygons.empty() && lines.empty()) << "case " << row;
        }
        else if (c.fill == CSimbolVrhStrelice::EP_PUNO)
        {
            ASSERT_EQ(polygons.size(), 1u) << "case " << row;
            std::vector<POINT> const& p = polygons[0].points;
            ASSERT_EQ(p.size(), 3u);
            EXPECT_EQ(polygons[0].brush.lbColor, kRed);
            EXPECT_EQ(CPoint(p[0]), T) << "case " << row;
            EXPECT_EQ(CPoint(p[1]), CPoint(T.x - c.L, T.y + c.W)) << "case " << row;
            EXPECT_EQ(CPoint(p[2]), CPoint(T.x - c.L, T.y - c.W)) << "case " << row;
        }
        else
        {
            ASSERT_EQ(lines.size(), 2u) << "case " << row;
            EXPECT_EQ(CPoint(lines[0].points.back()), CPoint(T.x - c.L, T.y + c.W));
            EXPECT_EQ(CPoint(lines[1].points.back()), CPoint(T.x - c.L, T.y - c.W));
        }
        ++row;
    }
}

TEST_F(SimbolTest, FilledHeadPixels)
{
    preview->window.draw = [&](CCmndGfxContext& gc)
    {
        CSimbolVrhStrelice vrh(&gc, kRed, CSimbolVrhStrelice::EP_PUNO);
        vrh.SetVelicina(BSimbol::EV_WORLD, 20);
        vrh.Crtaj(CTacka2d(20, 50), CTacka2d(100, 50));
    };
    Gc()->Invalidate(1);
    preview->Paint();
    const CPoint T = Gc()->ToDevice(CTacka2d(100, 50));
    EXPECT_EQ(preview->Pixel(T.x - 10, T.y), kRed);       // inside the head
    EXPECT_EQ(preview->Pixel(T.x - 10, T.y + 8), kPaper); // beside it
    EXPECT_EQ(preview->Pixel(T.x - 25, T.y), kPaper);     // behind it
}

TEST_F(SimbolTest, LabelledArrowPlacesItsTextAwayFromTheTip)
{
    const CTacka2d a(100, 50);
    struct Case
    {
        CTacka2d b;
        unsigned align;
    } cases[] = {
        {{100, 90}, TA_TOP | TA_CENTER}, // pointing straight up: the label below a
        {{100, 10}, TA_BOTTOM | TA_CENTER}, {{150, 80}, TA_TOP | TA_RIGHT},
        {{50, 20}, TA_BOTTOM | TA_LEFT},    {{150, 50}, TA_BOTTOM | TA_RIGHT},
    };
    int row = 0;
    for (Case const& c : cases)
    {
        CSimbolNatpisSaStrelicom s(Gc(), m_pen, CSimbolVrhStrelice::EP_PUNO, m_font, L"Arial");
        auto calls = Pass([&] { s.Crtaj(a, c.b, L"P1"); });
        auto texts = Texts(calls);
        ASSERT_EQ(texts.size(), 1u) << "case " << row;
        EXPECT_EQ(texts[0].text.align & (TA_CENTER | TA_BOTTOM), c.align) << "case " << row;
        EXPECT_LE(Distance(texts[0].points.back(), a), 1.5) << "case " << row;
        ++row;
    }
}

TEST_F(SimbolTest, LabelledArrowDirections)
{
    const CTacka2d a(100, 50), b(100, 10);
    CSimbolNatpisSaStrelicom s(Gc(), m_pen, CSimbolVrhStrelice::EP_PUNO, m_font, L"Arial");
    s.SetSmerTeksta(CSimbolNatpisSaStrelicom::EST_DUZ_STRELICE);
    s.SetSmerStrelice(CSimbolNatpisSaStrelicom::ESS_KA_NATPISU);
    CPoint A;
    auto calls = OutputCallsOfPass(*preview,
                                   [&]
                                   {
                                       A = Gc()->ToDevice(a);
                                       s.Crtaj(a, b, L"P1");
                                   });
    // Written along a - b, straight up.
    auto texts = Named(calls, "TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.font.lfEscapement, 900);
    // The head points at a.
    auto polygons = Named(calls, "Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(CPoint(polygons[0].points[0]), A);

    s.SetSmerStrelice((CSimbolNatpisSaStrelicom::ESmerStrelice)5);
    s.SetSmerTeksta((CSimbolNatpisSaStrelicom::ESmerTeksta)5);
    EXPECT_TRUE(Pass([&] { s.Crtaj(a, b, L"P1"); }).empty());
}

TEST_F(SimbolTest, CircularArrowTakesTheShorterWay)
{
    const CTacka2d o(100, 50);
    const double r = 40;
    struct Case
    {
        CVektor2d from, to;
        double middleDeg; // where the middle point lies
        double lo, hi;    // the arc's angles stay in this range
    } cases[] = {
        {{1, 0}, {0, 1}, 45, 0, 90},
        {{0, 1}, {1, -1}, 22.5, -45, 90}, // clockwise above the x axis
        {{1, -1}, {0, -1}, -67.5, -90, -45},
        {{-1, -1}, {1, -1}, -90, -135, -45}, // counter-clockwise below it
    };
    int row = 0;
    for (Case const& c : cases)
    {
        CSimbolKruznaStrelica s(Gc(), m_pen, CSimbolVrhStrelice::EP_PUNO);
        s.SetVelicina(BSimbol::EV_DEVICE, 0);
        CTacka2d M;
        auto calls = Pass([&] { M = s.Crtaj(o, r, c.from, c.to); });
        const double a = c.middleDeg * std::numbers::pi / 180;
        EXPECT_NEAR(M.GetX(), o.GetX() + r * std::cos(a), 1e-6) << "case " << row;
        EXPECT_NEAR(M.GetY(), o.GetY() + r * std::sin(a), 1e-6) << "case " << row;
        int points = 0;
        for (SWorldCall const& call : calls)
        {
            if (call.name != "Polyline") continue;
            for (CTacka2d const& p : call.points)
            {
                const double deg =
                    std::atan2(p.GetY() - o.GetY(), p.GetX() - o.GetX()) * 180 / std::numbers::pi;
                EXPECT_GE(deg, c.lo - 3) << "case " << row;
                EXPECT_LE(deg, c.hi + 3) << "case " << row;
                ++points;
            }
        }
        EXPECT_GT(points, 2) << "case " << row;
        ++row;
    }
}

TEST_F(SimbolTest, CircularArrowResultPointAndDegenerateCases)
{
    const CTacka2d o(100, 50);
    CSimbolKruznaStrelica s(Gc(), m_pen, CSimbolVrhStrelice::EP_PUNO);
    s.SetVelicina(BSimbol::EV_WORLD, 4);
    CTacka2d P;
    auto calls = Pass([&] { P = s.Crtaj(o, 40, CVektor2d(1, 0), CVektor2d(0, 1)); });
    const double c = std::cos(std::numbers::pi / 4);
    EXPECT_NEAR(P.GetX(), 100 + 40 * c + c * 4, 1e-6);
    EXPECT_NEAR(P.GetY(), 50 + 40 * c + 2 * 4, 1e-6);
    // The head's tip at the end point (140, 50 + 40).
    ASSERT_FALSE(Texts(calls).size());
    bool tip = false;
    for (SWorldCall const& call : calls)
        if (call.name == "Polygon") tip = Distance(call.points[0], CTacka2d(100, 90)) <= 1.5;
    EXPECT_TRUE(tip);

    // Equal directions: nothing, the start point back.
    calls = Pass([&] { P = s.Crtaj(o, 40, CVektor2d(0, 2), CVektor2d(0, 1)); });
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(P, CTacka2d(100, 90));
    // Opposite directions: the middle a quarter turn on from the start.
    calls = Pass([&] { P = s.Crtaj(o, 40, CVektor2d(1, 0), CVektor2d(-1, 0)); });
    EXPECT_NEAR(P.GetX(), 100, 1e-6);
    EXPECT_NEAR(P.GetY(), 90, 1e-6);
}

TEST_F(SimbolTest, CoordinateSystemReachesTheOrigin)
{
    Gc()->SetWorldWindow(CGabarit2d(CTacka2d(-20, -20), CTacka2d(180, 80)));
    preview->Paint();
    CSimbolKoordinatniSistem2d s(Gc(), m_pen, m_font, L"Arial");
    const CGabarit2d extents(CTacka2d(20, 10), CTacka2d(150, 70));
    auto calls = Pass([&] { s.Crtaj(extents, L"x", L"y"); });
    ExpectSegments(LineSegments(calls), {{{0, 0}, {150, 0}}, {{0, 0}, {0, 70}}}, 0);
    std::vector<CTacka2d> tips;
    for (SWorldCall const& c : calls)
        if (c.name == "Polygon") tips.push_back(c.points[0]);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_LE(Distance(tips[0], CTacka2d(150, 0)), 1.5);
    EXPECT_LE(Distance(tips[1], CTacka2d(0, 70)), 1.5);
    auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text.text, L"x");
    EXPECT_EQ(texts[0].text.align & TA_CENTER, (unsigned)TA_RIGHT);
    EXPECT_LE(Distance(texts[0].points.back(), CTacka2d(150, -1)), 1.5);
    EXPECT_EQ(texts[1].text.text, L"y");
    EXPECT_EQ(texts[1].text.align & TA_CENTER, (unsigned)TA_LEFT);
    EXPECT_LE(Distance(texts[1].points.back(), CTacka2d(5, 70)), 1.5);

    // A simulated pass draws nothing.
    CClientDC dc(&preview->window);
    Gc()->InitializePaintDC2(&dc, 1.0, 1);
    CDC* pDC = Gc()->GetSafeDC();
    Gc()->ReleaseSafeDC();
    const size_t before = gfx::OutputCalls(pDC->m_hDC).size();
    gfx::LogOutputCalls(pDC->m_hDC, TRUE);
    s.Crtaj(extents, L"x", L"y");
    EXPECT_EQ(gfx::OutputCalls(pDC->m_hDC).size(), before);
    gfx::LogOutputCalls(pDC->m_hDC, FALSE);
    Gc()->DeinitializeDC();
}

TEST_F(SimbolTest, CoordinateSystemMovedToAnOrigin)
{
    Gc()->SetWorldWindow(CGabarit2d(CTacka2d(-20, -20), CTacka2d(180, 80)));
    preview->Paint();
    CSimbolKoordinatniSistem2d s(Gc(), m_pen, m_font, L"Arial");
    s.SetVelicina(BSimbol::EV_WORLD, 0.1); // 10 of the extents' 100
    const CGabarit2d extents(CTacka2d(20, 10), CTacka2d(120, 60));
    auto calls = Pass([&] { s.CrtajPomeren(extents, L"x", L"y", CVektor2d(40, 30)); });
    ExpectSegments(LineSegments(calls), {{{20, 30}, {120, 30}}, {{40, 10}, {40, 60}}}, 0);
    std::vector<CTacka2d> tips;
    for (SWorldCall const& c : calls)
        if (c.name == "Polygon") tips.push_back(c.points[0]);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_LE(Distance(tips[0], CTacka2d(120, 30)), 1.5);
    EXPECT_LE(Distance(tips[1], CTacka2d(40, 60)), 1.5);
    auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_LE(Distance(texts[0].points.back(), CTacka2d(110, 30)), 1.5);
    EXPECT_LE(Distance(texts[1].points.back(), CTacka2d(46, 60)), 1.5);
}

TEST_F(SimbolTest, LabelledPointDots)
{
    struct Case
    {
        double height;
        int pixels; // absolute height
        long radius;
    } cases[] = {
        {0.002, 0, 1}, // a world size far under a pixel: the 2 x 2 dot
        {40, 0, 10},   // a quarter of the text height in world units
        {12, 1, 3},    // an absolute height: a radius in pixels
    };
    int row = 0;
    for (Case const& c : cases)
    {
        pgTekst font;
        font.m_dVisina = c.height;
        font.m_bVisinaUPikselima = c.pixels;
        CTackaSaOznakom s(Gc(), font, L"Arial");
        EXPECT_EQ(s.GetTipVelicine(), c.pixels ? BSimbol::EV_DEVICE : BSimbol::EV_WORLD);
        CPoint P;
        auto calls = OutputCallsOfPass(*preview,
                                       [&]
                                       {
                                           P = Gc()->ToDevice(CTacka2d(100, 50));
                                           s.Crtaj(CTacka2d(100, 50), L"T");
                                       });
        auto ellipses = Named(calls, "Ellipse");
        ASSERT_EQ(ellipses.size(), 1u) << "case " << row;
        ASSERT_EQ(ellipses[0].points.size(), 2u);
        EXPECT_EQ(CPoint(ellipses[0].points[0]), CPoint(P.x - c.radius, P.y - c.radius)) << "case " << row;
        EXPECT_EQ(CPoint(ellipses[0].points[1]), CPoint(P.x + c.radius, P.y + c.radius)) << "case " << row;
        EXPECT_EQ(ellipses[0].pen.lopnStyle, (UINT)PS_NULL);
        EXPECT_EQ(Named(calls, "TextOut").size(), 1u);
        ++row;
    }
}

TEST_F(SimbolTest, LabelledPointLabelSides)
{
    // The label is written as a text in a direction with a vertical alignment.
    using V = CGfxContext::EVerticalAlignment;
    struct Case
    {
        CTackaSaOznakom::EHorRavnanje hor;
        CTackaSaOznakom::EVertRavnanje vert;
        CVektor2d direction;
        V vertical;
    } cases[] = {
        {CTackaSaOznakom::EHR_DESNO, CTackaSaOznakom::EVR_GORE, {1, 0}, CGfxContext::VerticalBottom},
        {CTackaSaOznakom::EHR_DESNO, CTackaSaOznakom::EVR_DOLE, {1, 0}, CGfxContext::VerticalCentre},
        {CTackaSaOznakom::EHR_PODRAZUMEVANO,
         CTackaSaOznakom::EVR_PODRAZUMEVANO,
         {1, 0},
         CGfxContext::VerticalTop},
        {CTackaSaOznakom::EHR_LEVO, CTackaSaOznakom::EVR_GORE, {-1, 0}, CGfxContext::VerticalTop},
        {CTackaSaOznakom::EHR_LEVO, CTackaSaOznakom::EVR_PODRAZUMEVANO, {-1, 0}, CGfxContext::VerticalBottom},
        {CTackaSaOznakom::EHR_LEVO, CTackaSaOznakom::EVR_DOLE, {-1, 0}, CGfxContext::VerticalCentre},
    };
    pgTekst font;
    font.m_dVisina = 10;
    font.m_bVisinaUPikselima = 1;
    const CTacka2d P(100, 50);
    int row = 0;
    for (Case const& c : cases)
    {
        CTackaSaOznakom s(Gc(), font, gfx::kFixedMetricsFace);
        s.SetHorRavnanje(c.hor);
        s.SetVertRavnanje(c.vert);
        auto drawn = Texts(Pass([&] { s.Crtaj(P, L"ABCD"); }));
        auto expected = Texts(Pass(
            [&]
            {
                Gc()->SelectFont(font, gfx::kFixedMetricsFace, 0.0, 0.0);
                Gc()->TextInDirection(L"ABCD", P, c.direction, c.vertical);
            }));
        ASSERT_EQ(drawn.size(), 1u);
        ASSERT_EQ(expected.size(), 1u);
        EXPECT_EQ(drawn[0].text.x, expected[0].text.x) << "case " << row;
        EXPECT_EQ(drawn[0].text.y, expected[0].text.y) << "case " << row;
        EXPECT_EQ(drawn[0].text.align, expected[0].text.align) << "case " << row;
        EXPECT_EQ(drawn[0].text.font.lfEscapement, expected[0].text.font.lfEscapement) << "case " << row;
        ++row;
    }
}
} // namespace SimbolTests
