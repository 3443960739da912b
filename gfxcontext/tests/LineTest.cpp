// Dash patterns and the dash-by-dash walk of the dashed-line drawer.
#include "gfxcontext/Line.h"

#include <gtest/gtest.h>

#include <vector>

namespace LineTests
{
namespace
{
std::vector<int> Pattern(int style, double k, double f)
{
    int pattern[CLine::kMaxPattern];
    for (int& p : pattern)
        p = -7;
    int count = CLine::CalcPattern(pattern, style, k, f);
    return std::vector<int>(pattern, pattern + count);
}

TEST(LinePattern, ElementsPerStyle)
{
    struct Case
    {
        int style;
        double k, f;
        std::vector<int> pattern;
    } cases[] = {
        {CLine::DL_SOLID, 1, 1, {}},
        // A unit of 1: L 3, G 1 (2 for the wide gaps), S 1 (a half raised to one step).
        {CLine::DL_DASH, 1, 1, {3, 1}},
        {CLine::DL_DOT, 1, 1, {1, 1}},
        {CLine::DL_DASHDOT, 1, 1, {3, 1, 1, 1}},
        {CLine::DL_DASHDOTDOT, 1, 1, {3, 1, 1, 1, 1, 1}},
        {CLine::DL_DASHDOTDOTDOT, 1, 1, {3, 1, 1, 1, 1, 1, 1, 1}},
        {CLine::DL_DASH_GAP, 1, 1, {3, 2}},
        {CLine::DL_DOT_GAP, 1, 1, {1, 2}},
        {CLine::DL_DASHDOTDOTDOT_GAP, 1, 1, {3, 2, 1, 2, 1, 2, 1, 2}},
        {CLine::DL_DASHDOT, 2, 2, {12, 4, 2, 4}},
        {CLine::DL_DASHDOT_GAP, 0.001, 4000, {12, 8, 2, 8}},
        // Tiny units still give whole steps; conversions truncate.
        {CLine::DL_DASHDOT, 0.001, 0.1, {3, 1, 1, 1}},
        {CLine::DL_DASHDOTDOT_GAP, 1, 2.9, {8, 4, 1, 4, 1, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pattern(c.style, c.k, c.f), c.pattern)
            << "style " << c.style << " k " << c.k << " f " << c.f;
}

TEST(LinePatternDeathTest, StyleAboveTheWideGapsEnds)
{
    EXPECT_DEATH(Pattern(11, 1, 1), "style <= DL_DASHDOTDOTDOT_GAP");
}

class LineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dc.Attach(gfx::CreateSurfaceDC(100, 100)));
        gfx::LogOutputCalls(m_dc, TRUE);
    }

    // The lines drawn, as (x1, y1, x2, y2).
    std::vector<std::vector<int>> Lines()
    {
        std::vector<std::vector<int>> lines;
        for (const gfx::SOutputCall& call : gfx::OutputCalls(m_dc))
            if (call.name == "LineTo")
                lines.push_back({call.points[0].x, call.points[0].y, call.points[1].x, call.points[1].y});
        return lines;
    }

    CDC m_dc;
};

TEST_F(LineTest, HorizontalWalkDrawsTheDashes)
{
    const int pattern[] = {3, 1};
    CLine line(pattern, 2);
    line.SetDC(&m_dc);
    line.MoveTo(20, 5);
    line.LineTo(30, 5);
    EXPECT_EQ(Lines(), (std::vector<std::vector<int>>{{20, 5, 23, 5}, {24, 5, 27, 5}, {28, 5, 30, 5}}));
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(30, 5));
}

TEST_F(LineTest, WalkGoesBackwardsAndAlongTheMajorAxis)
{
    const int pattern[] = {2, 2};
    CLine line(pattern, 2);
    line.SetDC(&m_dc);
    // |dx| = |dy|: x is the major axis, every step moves y too.
    line.MoveTo(10, 10);
    line.LineTo(4, 4);
    // Mostly vertical: y is the major axis; x moves once, on the last step.
    line.MoveTo(50, 50);
    line.LineTo(51, 42);
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(51, 42));
    EXPECT_EQ(Lines(), (std::vector<std::vector<int>>{
                           {10, 10, 8, 8}, {6, 6, 4, 4}, {50, 50, 50, 48}, {50, 46, 50, 44}}));
}

TEST_F(LineTest, PatternRunsOnAroundCornersAndRestartsAtMoveTo)
{
    const int pattern[] = {4, 2};
    CLine line(pattern, 2);
    line.SetDC(&m_dc);
    line.MoveTo(0, 0);
    line.LineTo(3, 0);  // 3 of the first dash
    line.LineTo(3, 5);  // its last step, a gap of 2, then 2 of the next dash
    line.LineTo(3, 5);  // zero length inside a dash: a zero-length line
    line.MoveTo(60, 0); // a fresh dash of 4
    line.LineTo(66, 0);
    EXPECT_EQ(Lines(), (std::vector<std::vector<int>>{
                           {0, 0, 3, 0}, {3, 0, 3, 1}, {3, 3, 3, 5}, {3, 5, 3, 5}, {60, 0, 64, 0}}));
}

TEST_F(LineTest, SolidDrawerDrawsPlainLines)
{
    CLine line(nullptr, 0);
    line.SetDC(&m_dc);
    line.MoveTo(1, 2);
    line.LineTo(40, 2);
    line.LineTo(40, 30);
    EXPECT_EQ(Lines(), (std::vector<std::vector<int>>{{1, 2, 40, 2}, {40, 2, 40, 30}}));
}

TEST_F(LineTest, PolylineReturnsToWhereItWas)
{
    const int pattern[] = {3, 1};
    CLine line(pattern, 2);
    line.SetDC(&m_dc);
    line.MoveTo(7, 9);
    const CPoint points[] = {{10, 10}, {20, 10}, {20, 20}};
    line.Polyline(points, 3);
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(7, 9));
    EXPECT_EQ(Lines().front(), (std::vector<int>{10, 10, 13, 10}));
    // The pattern starts afresh after the polyline.
    line.LineTo(17, 9);
    EXPECT_EQ(Lines().back(), (std::vector<int>{15, 9, 17, 9}));
    size_t count = Lines().size();
    line.Polyline(points, 0);
    EXPECT_EQ(Lines().size(), count);
}
} // namespace

} // namespace LineTests
