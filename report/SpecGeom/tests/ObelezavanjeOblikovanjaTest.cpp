// Bend-diameter marks: the arc, the outline of the text box and where the text goes on a device.
#include "report/SpecGeom/ObelezavanjeOblikovanja.h"
#include "report/SpecGeom/tests/SegmentFixture.h"

#include <cmath>
#include <numbers>

namespace ObelezavanjeOblikovanjaTests
{
namespace
{
const double kPi = std::numbers::pi;

// One layout unit per pixel, y up: device (x, 1000 - y).
CSketchMapping Mapping()
{
    return CSketchMapping(CRect(0, 0, 1000, 1000), AcGeLineSeg3d(P(0, 0), P(1000, 1000)));
}

CObelezavanjeOblikovanja Mark(AcGeVector3d direction, double width, double height)
{
    CObelezavanjeOblikovanja mark(P(500, 500), direction, L"48", CObelezavanjeOblikovanja::kindCorner);
    mark.SetTextSize(AcGePoint3d(width, height, 0));
    return mark;
}

struct SPlacement
{
    int x = 0, y = 0, angle = 0;
    CString text;
};

SPlacement Place(const CObelezavanjeOblikovanja& mark, int outward)
{
    TLabelText texts[1] = {};
    SPlacement p;
    mark.GetDevicePlacement(texts, &p.x, &p.y, &p.angle, Mapping(), outward);
    p.text = texts[0];
    return p;
}
} // namespace

TEST(ObelezavanjeOblikovanja, DefaultAndValues)
{
    const CObelezavanjeOblikovanja empty;
    EXPECT_EQ(CObelezavanjeOblikovanja::kindBothEqual, empty.GetKind());
    EXPECT_TRUE(empty.GetText().IsEmpty());
    EXPECT_EQ(0, empty.m_textWidth);
    EXPECT_EQ(0, empty.m_textHeight);

    CObelezavanjeOblikovanja mark(P(1, 2), AcGeVector3d(0, 3, 0), L"6.",
                                  CObelezavanjeOblikovanja::kindHookBend);
    mark.SetTextSize(AcGePoint3d(7, 4, 99));
    CObelezavanjeOblikovanja copy;
    copy = mark;
    EXPECT_EQ(CObelezavanjeOblikovanja::kindHookBend, copy.GetKind());
    EXPECT_EQ(CString(L"6."), copy.GetText());
    EXPECT_EQ(7, copy.m_textWidth);
    EXPECT_EQ(4, copy.m_textHeight);
    EXPECT_NEAR_POINT(copy.m_point, P(1, 2));
    copy.SetKind(CObelezavanjeOblikovanja::kindCorner);
    EXPECT_EQ(CObelezavanjeOblikovanja::kindCorner, copy.GetKind());
}

TEST(ObelezavanjeOblikovanja, ArcIsAHalfCircleOfFourFifthsTheDirection)
{
    for (const AcGeVector3d& d : {AcGeVector3d(0, 2, 0), AcGeVector3d(-2, 0, 0), AcGeVector3d(3, 4, 0)})
    {
        const CObelezavanjeOblikovanja mark(P(10, 20), d, L"", 0);
        AcGePoint3dArray points;
        points.append(P(0, 0));
        mark.MakeArcPoints(points);
        ASSERT_EQ(3, points.length());
        const AcGeCircArc3d arc(points[0], points[1], points[2]);
        EXPECT_NEAR(0.8 * d.length(), arc.radius(), 1e-12);
        EXPECT_NEAR_POINT(arc.center(), P(10, 20));
        // It bulges along the direction.
        EXPECT_NEAR_POINT(points[1], P(10, 20) + 0.8 * d);
        EXPECT_NEAR(kPi, std::abs(arc.endAng() - arc.startAng()), 1e-12);
    }
}

TEST(ObelezavanjeOblikovanja, BoxIsAClosedChainBehindTheChord)
{
    const CObelezavanjeOblikovanja mark = Mark(AcGeVector3d(0, 10, 0), 30, 6);
    AcGePoint3dArray points;
    mark.MakeBoxPoints(points);
    ASSERT_EQ(7, points.length());
    // A, T, B, E, E, D, A: the chord ends across the direction, the tip, a box 6 deep below.
    EXPECT_NEAR_POINT(points[0], P(508, 500));
    EXPECT_NEAR_POINT(points[1], P(500, 508));
    EXPECT_NEAR_POINT(points[2], P(492, 500));
    EXPECT_NEAR_POINT(points[3], P(492, 494));
    EXPECT_NEAR_POINT(points[4], P(492, 494));
    EXPECT_NEAR_POINT(points[5], P(508, 494));
    EXPECT_NEAR_POINT(points[6], points[0]);
}

TEST(ObelezavanjeOblikovanja, TextUpAboveDownBelowTheAnchor)
{
    // H = 120: a third is 40, a fifth 24, an eighth 15; W = 60.
    struct SCase
    {
        AcGeVector3d direction;
        int outward;
        double topLeftY; // world y of the text's top-left corner
    };
    const SCase cases[] = {
        // Up: the base line 40 + 24 above the anchor, the text above it reads from left to right.
        {AcGeVector3d(0, 10, 0), 0, 500 + 64},
        {AcGeVector3d(0, 10, 0), 1, 500 + 79},
        // Down: the base line 40 below, the text standing on it reaches 80 above the anchor.
        {AcGeVector3d(0, -10, 0), 0, 500 - 40 + 120},
        {AcGeVector3d(0, -10, 0), 1, 500 - 55 + 120},
    };
    for (const SCase& c : cases)
    {
        const SPlacement p = Place(Mark(c.direction, 60, 120), c.outward);
        EXPECT_EQ(CString(L"48"), p.text);
        EXPECT_EQ(470, p.x) << c.direction.y << " " << c.outward;
        EXPECT_EQ(static_cast<int>(1000 - c.topLeftY), p.y) << c.direction.y << " " << c.outward;
        EXPECT_EQ(0, p.angle);
    }
}

TEST(ObelezavanjeOblikovanja, TheFifthMoreWhereTheTextRunsRight)
{
    // n is the direction turned a quarter clockwise; its angle a decides whether the text goes a
    // fifth of its height further out. Each row is compared with the placement of the frame at
    // either distance, and the two differ.
    struct SCase
    {
        double a;
        bool more;
    };
    const SCase cases[] = {
        {0, true},
        {kPi / 2 - 0.0002, true},
        {kPi / 2, false},
        {kPi, false},
        {3 * kPi / 2 - 0.1502, false},
        {3 * kPi / 2 - 0.1498, true},
        {2 * kPi - 0.01, true},
    };
    const double H = 600, W = 100;
    const CSketchMapping mapping = Mapping();
    for (const SCase& c : cases)
    {
        const AcGeVector3d n(std::cos(c.a), std::sin(c.a), 0);
        const AcGeVector3d d = AcGeVector3d(n).rotateBy(kPi / 2, AcGeVector3d(0, 0, 1));
        const CObelezavanjeOblikovanja mark = Mark(5 * d, W, H);
        SPlacement at[2];
        for (int more : {0, 1})
        {
            AcGePoint3d bl = mark.m_point + (H / 3 + more * H / 5) * d - (W / 2) * n;
            AcGePoint3d br = bl + W * n;
            AcGePoint3d tl = bl - H * d;
            CPoint origin;
            TextPlacement(mapping.ToDevice(bl), mapping.ToDevice(br), mapping.ToDevice(tl), origin,
                          at[more].angle);
            at[more].x = origin.x;
            at[more].y = origin.y;
        }
        ASSERT_TRUE(at[0].x != at[1].x || at[0].y != at[1].y) << c.a;
        const SPlacement got = Place(mark, 0);
        const SPlacement& want = at[c.more ? 1 : 0];
        EXPECT_EQ(want.x, got.x) << c.a;
        EXPECT_EQ(want.y, got.y) << c.a;
        EXPECT_EQ(want.angle, got.angle) << c.a;
    }
}
} // namespace ObelezavanjeOblikovanjaTests
