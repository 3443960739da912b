// Offsets of lightweight polylines: lines move across, inner corners are trimmed, outer ones
// rounded, arcs change radius and vanish at 0.
#include "host/AcDbPolyline.h"

#include <gtest/gtest.h>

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
