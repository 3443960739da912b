// Rasters laid out by hand and straight segments on them, for the segment tests. The gap ratio
// is set for each test and put back afterwards.
#pragma once

#include "report/SpecGeom/OrtoSegment.h"

#include <gtest/gtest.h>

#include <initializer_list>

inline CXYRaster Raster(std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    CXYRaster raster;
    for (double x : xs)
        raster.m_xs.Add(x);
    for (double y : ys)
        raster.m_ys.Add(y);
    raster.m_metersPerUnit = 1;
    return raster;
}

class CSegmentTest : public ::testing::Test
{
protected:
    void SetUp() override { m_savedRatio = gLabelGapRatio.exchange(0.1, std::memory_order_relaxed); }
    void TearDown() override { gLabelGapRatio.store(m_savedRatio, std::memory_order_relaxed); }

    // A segment between two raster points with a label 40 wide and 10 high.
    COrtoSegment Segment(int xStart, int yStart, int xEnd, int yEnd, int flags = 0)
    {
        COrtoSegment segment(123.4, xStart, yStart, xEnd, yEnd, STextSize{40, 10});
        segment.m_pRaster = &m_raster;
        segment.m_nFlags = flags;
        return segment;
    }

    // x lines 0, 100, 400, y lines 0, 50, 300.
    CXYRaster m_raster = Raster({0, 100, 400}, {0, 50, 300});
    double m_savedRatio = 0;
};

#define EXPECT_NEAR_POINT(p, q)                                                                              \
    EXPECT_LE((p).distanceTo(q), 1e-9)                                                                       \
        << #p << ": (" << (p).x << ", " << (p).y << ") != (" << (q).x << ", " << (q).y << ")"

inline AcGePoint3d P(double x, double y)
{
    return AcGePoint3d(x, y, 0);
}

#define EXPECT_NEAR_XY(p, px, py, tol)                                                                       \
    EXPECT_LE((p).distanceTo(P(px, py)), tol) << #p << ": (" << (p).x << ", " << (p).y << ")"
