// Offsets of lightweight polylines: lines move across, inner corners are trimmed, outer ones
// rounded, arcs change radius and vanish at 0.
#include "host/AcDbPolyline.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
struct V
{
    double x, y, bulge;
};

std::vector<V> Ofset(const std::vector<V>& ulaz, bool zatvorena, double d, Acad::ErrorStatus* es = nullptr)
{
    AcDbPolyline pl;
    for (unsigned i = 0; i < ulaz.size(); ++i)
        pl.addVertexAt(i, AcGePoint2d(ulaz[i].x, ulaz[i].y), ulaz[i].bulge);
    pl.setClosed(zatvorena);
    AcDbVoidPtrArray krive;
    const Acad::ErrorStatus rc = pl.getOffsetCurves(d, krive);
    if (es) *es = rc;
    std::vector<V> out;
    if (rc != Acad::eOk) return out;
    EXPECT_EQ(1, krive.length());
    std::unique_ptr<AcDbPolyline> k(static_cast<AcDbPolyline*>(krive[0]));
    EXPECT_EQ(zatvorena, k->isClosed());
    for (unsigned i = 0; i < k->numVerts(); ++i)
    {
        AcGePoint2d p;
        double b = 0;
        k->getPointAt(i, p);
        k->getBulgeAt(i, b);
        out.push_back({p.x, p.y, b});
    }
    return out;
}

void Isto(const std::vector<V>& ocekivano, const std::vector<V>& dobijeno)
{
    ASSERT_EQ(ocekivano.size(), dobijeno.size());
    for (size_t i = 0; i < ocekivano.size(); ++i)
    {
        EXPECT_NEAR(ocekivano[i].x, dobijeno[i].x, 1e-9) << i;
        EXPECT_NEAR(ocekivano[i].y, dobijeno[i].y, 1e-9) << i;
        EXPECT_NEAR(ocekivano[i].bulge, dobijeno[i].bulge, 1e-9) << i;
    }
}

const double kB90 = std::tan(3.14159265358979323846 / 8); // a quarter circle counter-clockwise
} // namespace

// The L turning left: on the left (negative) side the corner is trimmed, on the right it is
// rounded about the vertex.
TEST(PolylineOffset, CornersOfAnL)
{
    const std::vector<V> l{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    Isto({{0, 2, 0}, {98, 2, 0}, {98, 50, 0}}, Ofset(l, false, -2));
    Isto({{0, -2, 0}, {100, -2, kB90}, {102, 0, 0}, {102, 50, 0}}, Ofset(l, false, 2));
}

// A half circle counter-clockwise grows on the right and shrinks on the left; at its radius it
// is dropped and nothing is left. A closed square grows with rounded corners.
TEST(PolylineOffset, ArcsAndClosedOutlines)
{
    const std::vector<V> luk{{10, 0, 1}, {-10, 0, 0}};
    Isto({{12, 0, 1}, {-12, 0, 0}}, Ofset(luk, false, 2));
    Isto({{8, 0, 1}, {-8, 0, 0}}, Ofset(luk, false, -2));
    Acad::ErrorStatus es = Acad::eOk;
    EXPECT_TRUE(Ofset(luk, false, -10, &es).empty());
    EXPECT_EQ(Acad::eInvalidInput, es);
    EXPECT_TRUE(Ofset(luk, false, 0, &es).empty());
    EXPECT_EQ(Acad::eInvalidInput, es);

    // Clockwise square: the right side is inside.
    const std::vector<V> kvadrat{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    Isto({{1, 1, 0}, {1, 9, 0}, {9, 9, 0}, {9, 1, 0}}, Ofset(kvadrat, true, 1));
    const std::vector<V> van = Ofset(kvadrat, true, -1);
    ASSERT_EQ(8u, van.size());
    for (size_t i = 0; i < 8; i += 2)
        EXPECT_NEAR(-kB90, van[i + 1].bulge, 1e-9) << i;
}

namespace
{
// Every loop of a closed offset: its vertices and the extents.
struct SPetlja
{
    std::vector<V> v;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};

std::vector<SPetlja> Petlje(const std::vector<V>& ulaz, double d)
{
    AcDbPolyline pl;
    for (unsigned i = 0; i < ulaz.size(); ++i)
        pl.addVertexAt(i, AcGePoint2d(ulaz[i].x, ulaz[i].y), ulaz[i].bulge);
    pl.setClosed(true);
    AcDbVoidPtrArray krive;
    EXPECT_EQ(Acad::eOk, pl.getOffsetCurves(d, krive));
    std::vector<SPetlja> out;
    for (int i = 0; i < krive.length(); ++i)
    {
        std::unique_ptr<AcDbPolyline> k(static_cast<AcDbPolyline*>(krive[i]));
        EXPECT_TRUE(k->isClosed());
        SPetlja p;
        for (unsigned j = 0; j < k->numVerts(); ++j)
        {
            AcGePoint2d t;
            double b = 0;
            k->getPointAt(j, t);
            k->getBulgeAt(j, b);
            p.v.push_back({t.x, t.y, b});
            p.x0 = std::min(p.x0, t.x);
            p.y0 = std::min(p.y0, t.y);
            p.x1 = std::max(p.x1, t.x);
            p.y1 = std::max(p.y1, t.y);
        }
        out.push_back(p);
    }
    return out;
}
} // namespace

// A closed outline whose offset crosses itself keeps the loops that run its own way: a U whose
// bottom is thinner than twice the offset falls into its two arms, a notch narrower than twice
// the offset closes, and an offset past the middle leaves nothing.
TEST(PolylineOffset, ClosedOutlinesFallIntoTheirLoops)
{
    const std::vector<V> u = {{0, 0, 0},  {30, 0, 0}, {30, 40, 0}, {20, 40, 0},
                              {20, 4, 0}, {10, 4, 0}, {10, 40, 0}, {0, 40, 0}};
    std::vector<SPetlja> p = Petlje(u, -3);
    ASSERT_EQ(2u, p.size());
    std::sort(p.begin(), p.end(), [](const SPetlja& a, const SPetlja& b) { return a.x0 < b.x0; });
    EXPECT_NEAR(3, p[0].x0, 1e-9);
    // The rounding about the inner corner (10, 4) meets the bottom at x = 10 - sqrt 8.
    EXPECT_NEAR(10 - std::sqrt(8.0), p[0].x1, 1e-9);
    EXPECT_NEAR(37, p[0].y1, 1e-9);
    EXPECT_NEAR(20 + std::sqrt(8.0), p[1].x0, 1e-9);
    EXPECT_NEAR(27, p[1].x1, 1e-9);
    // Each arm whole, from where it meets the bottom: the rounding about its inner corner (a
    // clockwise arc of asin 1/3), up its inner side, across the top and back down.
    const double koren8 = std::sqrt(8.0), luk = -std::tan(std::asin(1.0 / 3) / 4);
    Isto({{10 - koren8, 3, luk}, {7, 4, 0}, {7, 37, 0}, {3, 37, 0}, {3, 3, 0}}, p[0].v);
    Isto({{20 + koren8, 3, 0}, {27, 3, 0}, {27, 37, 0}, {23, 37, 0}, {23, 4, luk}}, p[1].v);
    // With a thin offset the U stays whole.
    EXPECT_EQ(1u, Petlje(u, -1).size());
    // Outwards the gap of 10 between the arms closes over them.
    p = Petlje(u, 6);
    ASSERT_EQ(1u, p.size());
    EXPECT_NEAR(-6, p[0].x0, 1e-9);
    EXPECT_NEAR(46, p[0].y1, 1e-9);
    // A 30 x 50 rectangle: 36 x 56 outside with rounded corners, 24 x 44 inside, nothing past
    // its middle.
    const std::vector<V> r = {{0, 0, 0}, {30, 0, 0}, {30, 50, 0}, {0, 50, 0}};
    p = Petlje(r, 3);
    ASSERT_EQ(1u, p.size());
    EXPECT_EQ(8u, p[0].v.size());
    EXPECT_NEAR(-3, p[0].x0, 1e-9);
    EXPECT_NEAR(53, p[0].y1, 1e-9);
    p = Petlje(r, -3);
    ASSERT_EQ(1u, p.size());
    EXPECT_EQ(4u, p[0].v.size());
    EXPECT_NEAR(27, p[0].x1, 1e-9);
    EXPECT_NEAR(47, p[0].y1, 1e-9);
    EXPECT_TRUE(Petlje(r, -16).empty());
    // The same a hundred times smaller: the loops' turn does not depend on their size.
    const std::vector<V> mali = {{0, 0, 0}, {0.3, 0, 0}, {0.3, 0.5, 0}, {0, 0.5, 0}};
    p = Petlje(mali, -0.03);
    ASSERT_EQ(1u, p.size());
    EXPECT_NEAR(0.27, p[0].x1, 1e-9);
    EXPECT_NEAR(0.47, p[0].y1, 1e-9);
    EXPECT_TRUE(Petlje(mali, -0.16).empty());
    p = Petlje(mali, 0.03);
    ASSERT_EQ(1u, p.size());
    EXPECT_NEAR(-0.03, p[0].x0, 1e-9);
    std::vector<V> malo = u;
    for (V& v : malo)
        v.x /= 100, v.y /= 100;
    p = Petlje(malo, -0.03);
    ASSERT_EQ(2u, p.size());
}

// Run either way round and at any size the U falls into the same two arms: scaled down until
// each arm, and then the whole, encloses less than a unit square, the loops' turn is told by the
// sign of their area alone.
TEST(PolylineOffset, TheLoopsOfAnOutlineDoNotDependOnItsTurnOrSize)
{
    const std::vector<V> u = {{0, 0, 0},  {30, 0, 0}, {30, 40, 0}, {20, 40, 0},
                              {20, 4, 0}, {10, 4, 0}, {10, 40, 0}, {0, 40, 0}};
    // Each arm about 4 x 34: 136 at full size, 1.36 at a tenth, 0.77 and 0.34 below it.
    for (double s : {1.0, 0.1, 0.075, 0.05})
        for (bool clockwise : {false, true})
        {
            SCOPED_TRACE(testing::Message() << s << (clockwise ? " clockwise" : ""));
            std::vector<V> v;
            for (V t : u)
                v.push_back({t.x * s, t.y * s, 0});
            if (clockwise) std::reverse(v.begin(), v.end());
            // Inwards is to the right of a clockwise outline.
            std::vector<SPetlja> p = Petlje(v, (clockwise ? 3 : -3) * s);
            ASSERT_EQ(2u, p.size());
            std::sort(p.begin(), p.end(), [](const SPetlja& a, const SPetlja& b) { return a.x0 < b.x0; });
            EXPECT_NEAR(3 * s, p[0].x0, 1e-9);
            EXPECT_NEAR(3 * s, p[0].y0, 1e-9);
            EXPECT_NEAR(37 * s, p[0].y1, 1e-9);
            EXPECT_NEAR((10 - std::sqrt(8.0)) * s, p[0].x1, 1e-9);
            EXPECT_NEAR((20 + std::sqrt(8.0)) * s, p[1].x0, 1e-9);
            EXPECT_NEAR(27 * s, p[1].x1, 1e-9);
            EXPECT_EQ(5u, p[0].v.size());
            EXPECT_EQ(5u, p[1].v.size());
            // Outwards the whole stays one loop; past the middle of the arms nothing is left.
            p = Petlje(v, (clockwise ? -6 : 6) * s);
            ASSERT_EQ(1u, p.size());
            EXPECT_NEAR(-6 * s, p[0].x0, 1e-9);
            EXPECT_NEAR(46 * s, p[0].y1, 1e-9);
            EXPECT_TRUE(Petlje(v, (clockwise ? 6 : -6) * s).empty());
        }
}

// A reset without reuse empties the polyline whatever count it is given; with reuse it keeps
// that many vertices from the first, or all when it has no more.
TEST(Polyline, AResetEmptiesOrKeepsTheFirstVertices)
{
    const struct
    {
        bool reuse;
        unsigned count;
        unsigned left;
    } cases[] = {{false, 0, 0}, {false, 2, 0}, {false, 4, 0}, {true, 0, 0},
                 {true, 2, 2},  {true, 3, 3},  {true, 4, 4},  {true, 5, 4}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.reuse << " " << c.count);
        AcDbPolyline pl;
        for (unsigned i = 0; i < 4; ++i)
            pl.addVertexAt(i, AcGePoint2d(i, 2.0 * i), 0.1 * i);
        EXPECT_EQ(Acad::eOk, pl.reset(c.reuse, c.count));
        ASSERT_EQ(c.left, pl.numVerts());
        for (unsigned i = 0; i < c.left; ++i)
        {
            AcGePoint2d p;
            double b = 0;
            pl.getPointAt(i, p);
            pl.getBulgeAt(i, b);
            EXPECT_EQ((double)i, p.x);
            EXPECT_EQ(2.0 * i, p.y);
            EXPECT_DOUBLE_EQ(0.1 * i, b);
        }
    }
}

// A polyline moved, turned, scaled or mirrored as a whole: every vertex and the middle of every
// arc go where the map takes them, the widths scale and the plane follows; a map that is not a
// uniform scale is refused and changes nothing.
TEST(PolylineTransform, VerticesArcsWidthsAndPlaneFollowTheMap)
{
    auto shifted = [](double x, double y, double z)
    {
        AcGeMatrix3d m;
        m.entry[0][3] = x, m.entry[1][3] = y, m.entry[2][3] = z;
        return m;
    };
    AcGeMatrix3d stretch;
    stretch.entry[0][0] = 2;
    const struct
    {
        const char* what;
        AcGeMatrix3d map;
        double scale;
        bool taken;
    } cases[] = {
        {"moved", shifted(3, -2, 5), 1, true},
        {"turned about z", AcGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 1}, {1, 1, 0}), 1, true},
        {"turned over about x", AcGeMatrix3d::rotation(std::numbers::pi, {1, 0, 0}), 1, true},
        {"tilted", AcGeMatrix3d::rotation(0.3, {1, 1, 0}, {0, 0, 4}), 1, true},
        {"scaled", AcGeMatrix3d::scaling(2.5, {1, 2, 0}), 2.5, true},
        {"mirrored across x = 0", AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, {1, 0, 0})), 1, true},
        {"mirrored in its own plane", AcGeMatrix3d::mirroring(AcGePlane({0, 0, 2}, {0, 0, 1})), 1, true},
        {"stretched along x", stretch, 1, false},
    };
    struct SVertex
    {
        double x, y, bulge, start, end;
    } const vertices[] = {{0, 0, 0.5, 1, 2}, {10, 0, 0, 0.5, 0.5}, {10, 5, -1, 0, 0}, {2, 6, 0.25, 0, 3}};
    // The middle of segment i in the world: the chord's middle, off it across by the bulge.
    auto middle = [](const AcDbPolyline& p, unsigned i)
    {
        AcGePoint3d a, b;
        double bulge = 0;
        p.getPointAt(i, a);
        p.getPointAt((i + 1) % p.numVerts(), b);
        p.getBulgeAt(i, bulge);
        const AcGeVector3d chord = b - a, side = p.normal().crossProduct(chord).normal();
        return a + chord * 0.5 - side * (bulge * chord.length() / 2);
    };
    auto near = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        AcDbPolyline p;
        for (unsigned i = 0; i < std::size(vertices); ++i)
            p.addVertexAt(i, AcGePoint2d(vertices[i].x, vertices[i].y), vertices[i].bulge, vertices[i].start,
                          vertices[i].end);
        p.setClosed(true);
        p.setElevation(2);
        std::vector<AcGePoint3d> points, middles;
        for (unsigned i = 0; i < p.numVerts(); ++i)
        {
            AcGePoint3d q;
            p.getPointAt(i, q);
            points.push_back(q);
            middles.push_back(middle(p, i));
        }
        EXPECT_EQ(c.taken ? Acad::eOk : Acad::eInvalidInput, p.transformBy(c.map));
        AcGeVector3d normal(0, 0, 1);
        if (c.taken) normal.transformBy(c.map);
        normal.normalize();
        EXPECT_TRUE(p.normal().isEqualTo(normal))
            << p.normal().x << " " << p.normal().y << " " << p.normal().z;
        ASSERT_EQ(std::size(vertices), p.numVerts());
        EXPECT_TRUE(p.isClosed());
        for (unsigned i = 0; i < p.numVerts(); ++i)
        {
            SCOPED_TRACE(i);
            AcGePoint3d q;
            p.getPointAt(i, q);
            AcGePoint3d expected = points[i], expectedMiddle = middles[i];
            if (c.taken) expected.transformBy(c.map), expectedMiddle.transformBy(c.map);
            EXPECT_TRUE(near(expected, q)) << q.x << " " << q.y << " " << q.z;
            EXPECT_TRUE(near(expectedMiddle, middle(p, i)));
            double start = 0, end = 0;
            p.getWidthsAt(i, start, end);
            EXPECT_NEAR(vertices[i].start * c.scale, start, 1e-12);
            EXPECT_NEAR(vertices[i].end * c.scale, end, 1e-12);
        }
        // The elevation is the plane's distance from the origin along its normal.
        AcGePoint3d first;
        p.getPointAt(0u, first);
        EXPECT_NEAR((first - AcGePoint3d()).dotProduct(p.normal()), p.elevation(), 1e-9);
    }
}
