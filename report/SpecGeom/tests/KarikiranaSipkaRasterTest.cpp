// Fitting a bar sketch's raster: the empty raster, the 3D view, the bound on stretching passes,
// suppressed duplicate labels and right angles of oblique segments brought back.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/KukaSegment.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "report/SpecGeom/tests/SegmentFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace KarikiranaSipkaRasterTests
{
namespace
{
const double kPi = std::numbers::pi;

ClGePolyline3d Line(const std::vector<AcGePoint3d>& points)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& q : points)
        p.AppendPoint(q);
    return p;
}

// A polyline of a type the sketch draws nothing for, or a ring whose builder failed.
struct CPraznaPoliLinija : ClGePolyline3d
{
    explicit CPraznaPoliLinija(int type) { m_type = type; }
};

double Last(const CArray<double, double>& lines)
{
    return lines[lines.GetUpperBound()];
}

class KarikiranaSipkaRaster : public CSegmentTest
{
protected:
    ClKarikiranaSipka m_sketch;
    KarikiranaSipkaUvid m_uvid{m_sketch};

    // A straight bar of n equal pieces along x, one probe segment per piece.
    std::vector<CProbniSegment*> Pieces(int n, int asks)
    {
        std::vector<AcGePoint3d> points;
        for (int i = 0; i <= n; ++i)
            points.push_back(P(100.0 * i, 0));
        m_sketch.SetPolyline(Line(points), 0, 0, 0, 0, 0, 0, 0, 1);
        m_uvid.Lines({}, {0, 50});
        for (int i = 0; i <= n; ++i)
            m_uvid.Raster().m_xs.Add(100.0 * i);
        std::vector<CProbniSegment*> slots;
        for (int i = 0; i < n; ++i)
        {
            auto* s = static_cast<CProbniSegment*>(m_uvid.Put(i, new CProbniSegment(i, 0, i + 1, 0), 0));
            s->m_asks = asks;
            slots.push_back(s);
        }
        m_uvid.Box(100.0 * n, 50, 2000, 10);
        return slots;
    }

    // max |cos| between the slots of neighbouring sides of a closed four-sided chain.
    double WorstCorner()
    {
        double worst = 0;
        for (int i = 0; i + 1 < 4; ++i)
        {
            const CSegmentBase* a = m_uvid.Slot(i);
            const CSegmentBase* b = m_uvid.Slot(i + 1);
            const CXYRaster& r = m_uvid.Raster();
            const AcGeVector3d da(r.m_xs[a->m_nEndX] - r.m_xs[a->m_nStartX],
                                  r.m_ys[a->m_nEndY] - r.m_ys[a->m_nStartY], 0);
            const AcGeVector3d db(r.m_xs[b->m_nEndX] - r.m_xs[b->m_nStartX],
                                  r.m_ys[b->m_nEndY] - r.m_ys[b->m_nStartY], 0);
            worst = std::max(worst, std::abs(da.normal().dotProduct(db.normal())));
        }
        return worst;
    }

    // A rectangle 100 by 60 turned by 30 degrees: each corner on x and y lines of its own.
    void RotatedRectangle()
    {
        const AcGeVector3d u(std::cos(kPi / 6), std::sin(kPi / 6), 0), v(-u.y, u.x, 0);
        const AcGePoint3d c[4] = {P(0, 0), P(0, 0) + 100 * u, P(0, 0) + 100 * u + 60 * v, P(0, 0) + 60 * v};
        m_sketch.SetPolyline(Line({c[0], c[1], c[2], c[3], c[0]}), 0, 0, 0, 0, 0, 0, 0, 1);
        std::vector<double> xs, ys;
        for (const AcGePoint3d& p : c)
            xs.push_back(p.x), ys.push_back(p.y);
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        m_uvid.Lines({}, {});
        for (int i = 0; i < 4; ++i)
        {
            m_uvid.Raster().m_xs.Add(xs[i]);
            m_uvid.Raster().m_ys.Add(ys[i]);
        }
        auto ix = [&](int k) { return int(std::find(xs.begin(), xs.end(), c[k % 4].x) - xs.begin()); };
        auto iy = [&](int k) { return int(std::find(ys.begin(), ys.end(), c[k % 4].y) - ys.begin()); };
        for (int k = 0; k < 4; ++k)
            m_uvid.Put(k, new CProbniSegment(ix(k), iy(k), ix(k + 1), iy(k + 1)), 0);
    }
};
} // namespace

TEST_F(KarikiranaSipkaRaster, AnEmptyRasterIsLeftAlone)
{
    // A loaded sketch without segments: no segments, an unknown type, a ring that failed.
    CPraznaPoliLinija unknown(5), ring(ClGePolyline3d::typeKrug), spiral(ClGePolyline3d::typeSpirala);
    const ClGePolyline3d* bars[] = {&unknown, &ring, &spiral};
    for (const ClGePolyline3d* bar : bars)
        for (bool oneList : {false, true})
        {
            m_sketch.SetPolyline(*bar, 0, 0, 0, 0, 0, 0, 0, 1);
            m_uvid.Lines({}, {});
            if (oneList) m_uvid.Raster().m_xs.Add(3);
            m_uvid.Box(200, 50, 2000, 10);
            EXPECT_EQ(1, m_sketch.FitRaster());
            EXPECT_EQ(200, m_uvid.BoxWidth());
            EXPECT_EQ(50, m_uvid.BoxHeight());
            EXPECT_EQ(0, m_uvid.Raster().m_ys.GetSize());
        }
    // Nor does a polyline without segments throw in the steps it calls.
    m_sketch.SetPolyline(ClGePolyline3d(), 0, 0, 0, 0, 0, 0, 0, 1);
    m_uvid.Lines({}, {});
    EXPECT_EQ(1, m_sketch.FitRaster());
    m_sketch.SuppressDuplicateLabels();
    m_sketch.RestoreRightAngles();
}

TEST_F(KarikiranaSipkaRaster, A3DViewIsOnlyKeptFromShrinking)
{
    // The layout is 2000 wide; a box below a fifth of it is fitted at 400 wide, in proportion.
    struct SCase
    {
        double width;
        double rasterWidth, rasterHeight;
    };
    const SCase cases[] = {{200, 400, 100}, {399, 400, 50 * 400 / 399.0}, {400, 400, 50}, {800, 800, 50}};
    for (const SCase& c : cases)
    {
        std::vector<CProbniSegment*> slots = Pieces(2, 100);
        m_uvid.Box(c.width, 50, 2000, 10);
        m_uvid.View3D() = 1;
        EXPECT_EQ(1, m_sketch.FitRaster());
        EXPECT_NEAR(c.rasterWidth, Last(m_uvid.Raster().m_xs), 1e-9) << c.width;
        EXPECT_NEAR(c.rasterHeight, Last(m_uvid.Raster().m_ys), 1e-9) << c.width;
        EXPECT_EQ(c.width, m_uvid.BoxWidth());
        EXPECT_EQ(50, m_uvid.BoxHeight());
        // No stretching passes.
        EXPECT_EQ(0, slots[0]->m_calls);
    }
}

TEST_F(KarikiranaSipkaRaster, StretchingPassesAreBounded)
{
    // Segments that always ask for room: max(6, slots) passes; one that stops asking ends the
    // passes at the first pass without a change.
    struct SCase
    {
        int pieces;
        int asks;
        int calls;
    };
    const SCase cases[] = {{1, 1000, 6},   {5, 1000, 6}, {6, 1000, 6}, {7, 1000, 7},
                           {12, 1000, 12}, {3, 2, 3},    {3, 0, 1}};
    for (const SCase& c : cases)
    {
        std::vector<CProbniSegment*> slots = Pieces(c.pieces, c.asks);
        EXPECT_EQ(1, m_sketch.FitRaster());
        for (const CProbniSegment* s : slots)
            EXPECT_EQ(c.calls, s->m_calls) << c.pieces << " " << c.asks;
        // The box stays within the layout width less 2.2 line heights.
        EXPECT_LE(m_uvid.BoxWidth(), 2000 - 22 + 1e-9);
    }
}

TEST_F(KarikiranaSipkaRaster, ABarBentBackKeepsTheLabelFartherOut)
{
    // Up and back down the same leg: (0, 0) - (100, 0) - (100, 50) - (100, 0). The two legs lie
    // on the x lines 100 and 110 of the raster (its centre at x 55) in the order given.
    struct SCase
    {
        int upLine, downLine;
        int upLetter, downLetter;
        int upSuppressed, downSuppressed;
    };
    const SCase cases[] = {
        {1, 2, -1, -1, 1, 0}, // the way up is nearer the centre
        {2, 1, -1, -1, 0, 1}, // the way down is
        {1, 1, -1, -1, 0, 1}, // equally near: the later one
        {1, 2, 0, 1, 0, 0},   // different letters say different things
        {1, 2, 2, 2, 1, 0},   // the same letter
    };
    for (const SCase& c : cases)
    {
        m_sketch.SetPolyline(Line({P(0, 0), P(100, 0), P(100, 50), P(100, 0)}), 0, 0, 0, 0, 0, 0, 0, 1);
        m_uvid.Lines({0, 100, 110}, {0, 50});
        m_uvid.Put(0, new CProbniSegment(0, 0, c.upLine, 0), CSegmentBase::sfFirst);
        CSegmentBase* up = m_uvid.Put(1, new CProbniSegment(c.upLine, 0, c.upLine, 1), 0);
        CSegmentBase* down =
            m_uvid.Put(2, new CProbniSegment(c.downLine, 1, c.downLine, 0), CSegmentBase::sfLast);
        up->m_nLetter = c.upLetter;
        down->m_nLetter = c.downLetter;
        m_sketch.SuppressDuplicateLabels();
        EXPECT_EQ(0, m_uvid.Slot(0)->m_bSuppressed);
        EXPECT_EQ(c.upSuppressed, up->m_bSuppressed) << c.upLine << c.downLine;
        EXPECT_EQ(c.downSuppressed, down->m_bSuppressed) << c.upLine << c.downLine;
    }

    // The fit does it too, on its scaled raster.
    m_sketch.SetPolyline(Line({P(0, 0), P(100, 0), P(100, 50), P(100, 0)}), 0, 0, 0, 0, 0, 0, 0, 1);
    m_uvid.Lines({0, 100, 110}, {0, 50});
    m_uvid.Put(0, new CProbniSegment(0, 0, 1, 0), CSegmentBase::sfFirst);
    CSegmentBase* up = m_uvid.Put(1, new CProbniSegment(1, 0, 1, 1), 0);
    CSegmentBase* down = m_uvid.Put(2, new CProbniSegment(2, 1, 2, 0), 0);
    m_uvid.Box(220, 100, 2000, 10);
    m_sketch.FitRaster();
    EXPECT_EQ(1, up->m_bSuppressed);
    EXPECT_EQ(0, down->m_bSuppressed);
}

TEST_F(KarikiranaSipkaRaster, CrowdedHooksLoseTheLabelNearerTheCentre)
{
    // A short bar of two pieces with a hook at each end: the tails stand close together.
    m_sketch.SetPolyline(Line({P(0, 0), P(10, 0), P(20, 0)}), 1, 1, 0, 0, kPi, 30, 0, 1);
    m_uvid.Lines({0, 10, 20}, {0, 40});
    const STextSize text{20, 10};
    auto* start = static_cast<CKukaSegment*>(
        m_uvid.Put(0, new CKukaSegment(0, 0, 0, -1, -1, 1, 0, kPi, 30, 0, 1, 0, text), CSegmentBase::sfHook));
    auto* end = static_cast<CKukaSegment*>(
        m_uvid.Put(1, new CKukaSegment(0, 1, 0, -1, -1, 2, 0, kPi, 30, 0, 0, 0, text), CSegmentBase::sfHook));
    m_uvid.Put(2, new CProbniSegment(0, 0, 1, 0), CSegmentBase::sfFirst);
    m_uvid.Put(3, new CProbniSegment(1, 0, 2, 0), CSegmentBase::sfLast);
    const AcGePoint3d a = start->GetTailLine().midPoint(), b = end->GetTailLine().midPoint();
    const AcGePoint3d O = m_uvid.Raster().GetCenter();
    ASSERT_LT(a.distanceTo(b), 30);
    m_sketch.SuppressDuplicateLabels();
    const bool startNearer = a.distanceTo(O) < b.distanceTo(O);
    EXPECT_EQ(startNearer ? 1 : 0, start->m_bSuppressed);
    EXPECT_EQ(startNearer ? 0 : 1, end->m_bSuppressed);

    // Far apart, both keep their labels.
    m_uvid.Lines({0, 1000, 2000}, {0, 40});
    start->m_bSuppressed = end->m_bSuppressed = 0;
    m_sketch.SuppressDuplicateLabels();
    EXPECT_EQ(0, start->m_bSuppressed + end->m_bSuppressed);
}

TEST_F(KarikiranaSipkaRaster, ADistortedRotatedRectangleGetsItsRightAnglesBack)
{
    for (double stretch : {1.05, 1.3, 2.0})
    {
        RotatedRectangle();
        ASSERT_LT(WorstCorner(), 1e-9);
        for (double& x : m_uvid.Raster().m_xs)
            x *= stretch;
        const double before = WorstCorner();
        ASSERT_GT(before, 0.01);
        m_sketch.RestoreRightAngles();
        const double after = WorstCorner();
        if (stretch < 1.1)
            EXPECT_LT(after, 0.01) << stretch;
        else
            EXPECT_LT(after, before) << stretch;
    }

    // Axis-parallel sides are no candidates: nothing moves.
    m_sketch.SetPolyline(Line({P(0, 0), P(100, 0), P(100, 60), P(0, 60)}), 0, 0, 0, 0, 0, 0, 0, 1);
    m_uvid.Lines({0, 130}, {0, 60});
    m_uvid.Put(0, new CProbniSegment(0, 0, 1, 0), 0);
    m_uvid.Put(1, new CProbniSegment(1, 0, 1, 1), 0);
    m_uvid.Put(2, new CProbniSegment(1, 1, 0, 1), 0);
    m_sketch.RestoreRightAngles();
    EXPECT_EQ(130, Last(m_uvid.Raster().m_xs));
    EXPECT_EQ(60, Last(m_uvid.Raster().m_ys));
}
} // namespace KarikiranaSipkaRasterTests
