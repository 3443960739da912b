// Offsets of lightweight polylines: lines move across, inner corners are trimmed, outer ones
// rounded, arcs change radius and vanish at 0.
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
}
