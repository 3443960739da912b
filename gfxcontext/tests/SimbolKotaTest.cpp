// The dimension symbol in a plan preview: where its text and arrows go, ticks, zero lengths,
// calculated extents, the written length and the unit label.
#include "gfxcontext/SimbolKota.h"
#include "gfxcontext/tests/DimensionPreview.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SimbolKotaTests
{
using namespace dimension_preview;

const COLORREF kRed = RGB(255, 0, 0);

class SimbolKotaTest : public DimensionPreviewTest
{
protected:
    SimbolKotaTest()
    {
        m_pen.m_crBoja = kRed;
        // c = 10 world units (one unit a pixel)
        m_font.m_dVisina = 10;
        m_font.m_bVisinaUPikselima = 1;
    }
    // d of the given value in world units.
    CSimbolKota Kota(double d)
    {
        CSimbolKota k(Gc(), m_pen, m_font, gfx::kFixedMetricsFace);
        k.SetVelicina(BSimbol::EV_WORLD, d);
        k.SetWorldSize(CSimbolKota::EWS_SIZE);
        return k;
    }
    static std::vector<CTacka2d> Tips(std::vector<SWorldCall> const& calls)
    {
        std::vector<CTacka2d> out;
        for (SWorldCall const& c : calls)
            if (c.name == "Polygon") out.push_back(c.points[0]);
        return out;
    }
    static void ExpectBox(CGabarit2d const& g, CTacka2d const& min, CTacka2d const& max, int row = 0)
    {
        EXPECT_NEAR(g.GetMinTeme().GetX(), min.GetX(), 1e-9) << "case " << row;
        EXPECT_NEAR(g.GetMinTeme().GetY(), min.GetY(), 1e-9) << "case " << row;
        EXPECT_NEAR(g.GetMaxTeme().GetX(), max.GetX(), 1e-9) << "case " << row;
        EXPECT_NEAR(g.GetMaxTeme().GetY(), max.GetY(), 1e-9) << "case " << row;
    }
    pgLinija m_pen;
    pgTekst m_font;
};

TEST_F(SimbolKotaTest, TextStaysOnTheLineOnlyWhenItFits)
{
    // Four characters of height 10 fit when the length is over 30.
    struct Case
    {
        double g;
        bool onLine;
    } cases[] = {{31, true}, {30, false}, {12, false}};
    int row = 0;
    for (Case const& c : cases)
    {
        CSimbolKota k = Kota(2);
        auto texts = Texts(Pass(
            [&] {
                k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), {50, 40}, {50 + c.g, 40}, L"ABCD");
            }));
        ASSERT_EQ(texts.size(), 1u) << "case " << row;
        const double x = texts[0].points.back().GetX();
        if (c.onLine)
        {
            EXPECT_GT(x, 49) << "case " << row;
            EXPECT_LT(x, 51 + c.g) << "case " << row;
        }
        else
            EXPECT_GE(x, 50 + c.g + 2 - 1) << "case " << row; // after the second point, by d
        ++row;
    }
}

TEST_F(SimbolKotaTest, ArrowsGoOutsideWhenTheLengthIsAtMostTwiceTheSymbol)
{
    const double d = 5;
    struct Case
    {
        double g;
        bool outside;
    } cases[] = {{10, true}, {11, false}};
    int row = 0;
    for (Case const& c : cases)
    {
        CSimbolKota k = Kota(d);
        const CTacka2d q1(80, 50), q2(80 + c.g, 50);
        CGabarit2d box;
        auto calls = Pass([&] { box = k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), q1, q2, L"X"); });
        auto tips = Tips(calls);
        ASSERT_EQ(tips.size(), 2u) << "case " << row;
        auto segments = LineSegments(OfPen(calls, kRed));
        if (c.outside)
        {
            // Tips at q1 and q2 pointing inwards, the lines o1-q1 and o2-q2 at 1.2 d.
            EXPECT_LE(Distance(tips[0], q1), 1.5);
            EXPECT_LE(Distance(tips[1], q2), 1.5);
            ExpectSegments({segments[3], segments[4]}, {{{74, 50}, q1}, {{80 + c.g + 6, 50}, q2}}, row);
            ExpectBox(box, CTacka2d(74, 45), CTacka2d(80 + c.g + 6, 55), row);
        }
        else
        {
            EXPECT_LE(Distance(tips[0], q2), 1.5);
            EXPECT_LE(Distance(tips[1], q1), 1.5);
            EXPECT_EQ(segments.size(), 3u);
            ExpectBox(box, CTacka2d(80, 45), CTacka2d(80 + c.g, 55), row);
        }
        ++row;
    }
}

TEST_F(SimbolKotaTest, TextBeforeTheFirstPointAndOutsideArrowsWithTheTextOutside)
{
    // Too short for its text: before q1 by d; outside arrows add the line from q1 - 2d to q2 + 2d.
    const double d = 4;
    CSimbolKota k = Kota(d);
    k.SetHorizTextAlign(CSimbolKota::EHT_BEFORE_FIRST);
    k.SetArrowPlacement(CSimbolKota::EAP_OUTSIDE);
    const CTacka2d q1(100, 50), q2(120, 50);
    auto calls = Pass([&] { k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), q1, q2, L"ABCD"); });
    auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LE(texts[0].points.back().GetX(), 100 - d + 1);
    auto segments = LineSegments(OfPen(calls, kRed));
    ASSERT_FALSE(segments.empty());
    ExpectSegments({segments.back()}, {{{100 - 2 * d, 50}, {120 + 2 * d, 50}}}, 0);

    // On the line when it fits, below it when asked.
    k.SetVertTextAlign(CSimbolKota::EVT_BELOW);
    texts = Texts(Pass([&] { k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), {40, 50}, {160, 50}, L"ABCD"); }));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_GT(texts[0].points.back().GetX(), 40);
    EXPECT_LT(texts[0].points.back().GetX(), 160);
    EXPECT_EQ(texts[0].text.align & TA_BASELINE, (unsigned)TA_TOP);
}

TEST_F(SimbolKotaTest, ReversedPointsDrawTheSame)
{
    CSimbolKota k = Kota(3);
    CGabarit2d a, b;
    auto forward = Pass([&] { a = k.Crtaj(CTacka2d(0, 60), CVektor2d(2, 1), {40, 20}, {150, 30}); });
    auto reverse = Pass([&] { b = k.Crtaj(CTacka2d(0, 60), CVektor2d(2, 1), {150, 30}, {40, 20}); });
    ASSERT_EQ(forward.size(), reverse.size());
    for (size_t i = 0; i < forward.size(); ++i)
    {
        EXPECT_EQ(forward[i].name, reverse[i].name);
        ASSERT_EQ(forward[i].points.size(), reverse[i].points.size());
        for (size_t j = 0; j < forward[i].points.size(); ++j)
            EXPECT_EQ(forward[i].points[j], reverse[i].points[j]) << i << " " << j;
    }
    EXPECT_TRUE(a.IsEqual(b, CToler::gDefltTol));
}

TEST_F(SimbolKotaTest, ZeroLengthWithTheSkipOption)
{
    const CTacka2d p(100, 50);
    CSimbolKota k = Kota(4);
    k.SetKotirajDuzinuNula(CSimbolKota::EKN_SKIP);
    CGabarit2d box;
    EXPECT_TRUE(Pass([&] { box = k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), p, p); }).empty());
    ExpectBox(box, CTacka2d(96, 50), CTacka2d(104, 50));

    k.SetVelicina(BSimbol::EV_DEVICE, 1);
    EXPECT_TRUE(Pass([&] { box = k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), p, p); }).empty());
    CGabarit2d eps;
    eps.NapraviEps(p);
    EXPECT_TRUE(box == eps);

    // Without the option a zero length is drawn and written "0".
    k.SetKotirajDuzinuNula(CSimbolKota::EKN_DRAW);
    auto texts = Texts(Pass([&] { k.Crtaj(CTacka2d(0, 50), CVektor2d(1, 0), p, p); }));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.text, L"0");
}

TEST_F(SimbolKotaTest, OrthoOfAnotherOrientationAndCalculatedExtents)
{
    CSimbolKota k = Kota(4);
    CGabarit2d box;
    EXPECT_TRUE(Pass([&] { box = k.CrtajOrto((CSimbolKota::EOrto)2, 10, {10, 10}, {50, 10}); }).empty());
    EXPECT_TRUE(box.IsEmptyPoX() && box.IsEmptyPoY());

    // Only the extents, with d the text height (10), ticks: the outer points of the ticks.
    k.SetCalcExtent(1);
    k.SetEndMarker(CSimbolKota::EM_TICKS);
    EXPECT_TRUE(Pass([&] { box = k.CrtajOrto(CSimbolKota::EO_VERTICAL, 100, {20, 10}, {30, 80}); }).empty());
    ExpectBox(box, CTacka2d(90, 0), CTacka2d(110, 90));
}

TEST_F(SimbolKotaTest, Ticks)
{
    Gc()->SetWorldWindow(CGabarit2d(CTacka2d(-20, -50), CTacka2d(180, 50)));
    preview->Paint();
    CSimbolKota k = Kota(1);
    k.SetEndMarker(CSimbolKota::EM_TICKS);
    CGabarit2d box;
    auto calls = Pass([&] { box = k.CrtajOrto(CSimbolKota::EO_HORIZONTAL, 0, {0, 0}, {10, 0}, L""); });
    auto segments = LineSegments(OfPen(calls, kRed));
    ASSERT_EQ(segments.size(), 7u);
    ExpectSegments({segments.begin() + 3, segments.end()},
                   {{{-1, -1}, {1, 1}}, {{9, -1}, {11, 1}}, {{-1, 0}, {0, 0}}, {{11, 0}, {10, 0}}}, 0);
    ExpectBox(box, CTacka2d(-1, -1), CTacka2d(11, 1));
}

TEST_F(SimbolKotaTest, MeasuredLengthIsWrittenWithTwoDecimalsAtMost)
{
    struct Case
    {
        double g;
        const wchar_t* text;
    } cases[] = {{1.234, L"1.23"}, {12.5, L"12.5"}, {40, L"40"}};
    int row = 0;
    for (Case const& c : cases)
    {
        CSimbolKota k = Kota(1);
        k.SetUnit(eLength_m);
        auto texts = Texts(Pass(
            [&] {
                k.CrtajOrto(CSimbolKota::EO_HORIZONTAL, 50, {100, 20}, {100 + c.g, 20});
            }));
        ASSERT_EQ(texts.size(), 1u) << "case " << row;
        EXPECT_EQ(texts[0].text.text, c.text) << "case " << row;
        ++row;
    }
    // In centimetres by default.
    CSimbolKota k = Kota(1);
    auto texts = Texts(Pass([&] { k.CrtajOrto(CSimbolKota::EO_HORIZONTAL, 50, {100, 20}, {100.5, 20}); }));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.text, L"50");
}

TEST_F(SimbolKotaTest, UnitLabelInTheLowerRightCorner)
{
    CSimbolKota k = Kota(1);
    CPoint corner;
    std::vector<gfx::SOutputCall> calls;
    CGabarit2d before, after;
    calls = OutputCallsOfPass(*preview,
                              [&]
                              {
                                  before = Gc()->GetZoomAllGabarit();
                                  corner = Gc()->ToDevice(
                                      CTacka2d(Gc()->GetVisibleWorldWindow().GetMaxTeme().GetX(),
                                               Gc()->GetVisibleWorldWindow().GetMinTeme().GetY()));
                                  k.IspisiJedinice();
                                  after = Gc()->GetZoomAllGabarit();
                              });
    std::erase_if(calls, [](gfx::SOutputCall const& c) { return c.name == "SelectObject"; });
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text.text, L"[cm]");
    EXPECT_EQ(calls[0].text.align, (UINT)(TA_BOTTOM | TA_RIGHT));
    EXPECT_EQ(calls[0].text.x, corner.x - 2);
    EXPECT_EQ(calls[0].text.y, corner.y - 1);
    EXPECT_TRUE(before == after);

    k.SetCalcExtent(1);
    EXPECT_TRUE(OutputCallsOfPass(*preview, [&] { k.IspisiJedinice(); }).empty());
}
} // namespace SimbolKotaTests
