/*
 * Queries a set of polylines and single points for the nearest point, a point in given directions,
 * membership, tangents and crossings. The tests fill an instance through Instanca and compare the
 * answers by coordinates. Where nothing can be found, the queries for a point fall back on the
 * nearest point, or on the asked point itself if the instance is empty, while the others answer
 * false.
 */
#include "geometryzvx/bars/GeometrijaInstance.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

namespace GeometrijaInstanceTests
{
namespace
{
CGeometrijaInstance Instanca(std::vector<CPoliLinija3d> const& poli, std::vector<CTacka> const& tacke)
{
    CGeometrijaInstance g;
    for (auto const& p : poli)
        g.m_NizPoliLinija.Add(p);
    for (auto const& t : tacke)
        g.m_NizTacaka.Add(t);
    return g;
}

// The two shared lines cross at (8, 0, 0): this one lies on the x axis, the next one stands
// upright at x = 8.
const CPoliLinija3d osnovna = Linije({CTacka(0, 0, 0), CTacka(10, 0, 0)});
const CPoliLinija3d uspravna = Linije({CTacka(8, 0, 0), CTacka(8, 10, 0)});

TEST(GeometrijaInstance, EmptyInstanceAnswersThePointItself)
{
    const CGeometrijaInstance g;
    const CTacka P(3, 4, 5);
    EXPECT_TRUE(Blizu3d(g.NajblizaTacka(P), 3, 4, 5));
    EXPECT_TRUE(Blizu3d(g.OrtoTacka(P, CVektor(0, 1, 0), CVektor(1, 0, 0)), 3, 4, 5));
    EXPECT_TRUE(Blizu3d(g.OrtoTacka(P, CVektor(0, 1, 0)), 3, 4, 5));
    EXPECT_FALSE(g.PripadaTacka(P));
    CVektor v;
    EXPECT_FALSE(g.TangentaUTacki(P, v));
    OCArray<CTacka> preseci;
    EXPECT_FALSE(g.PresecaDuz(CDuz(CTacka(0, 0, 0), CTacka(10, 10, 10)), &preseci));
    EXPECT_FALSE(g.PresecaDuz(CDuz(CTacka(0, 0, 0), CTacka(10, 10, 10))));
}

TEST(GeometrijaInstance, OrtoPointPrefersTheLineAcrossTheFirstDirection)
{
    // From P the line along u meets osnovna at (3, 0, 0), 4 away, and the line along w meets
    // uspravna at (8, 4, 0), 5 away. The hit along w is expected even so, and also for the single
    // point 8 away.
    const CTacka P(3, 4, 0);
    const CVektor u(0, 1, 0), w(1, 0, 0);
    const struct
    {
        char const* opis;
        CGeometrijaInstance g;
        CVektor u, w;
        CTacka ocekivana;
    } slucajevi[] = {
        {"along u only", Instanca({osnovna}, {}), u, w, CTacka(3, 0, 0)},
        {"across u wins though farther", Instanca({osnovna, uspravna}, {}), u, w, CTacka(8, 4, 0)},
        {"single point across u", Instanca({osnovna}, {CTacka(-5, 4, 0)}), u, w, CTacka(-5, 4, 0)},
        {"parallel and off both lines", Instanca({Linije({CTacka(5, 7, 2), CTacka(9, 7, 2)})}, {}), u, w,
         CTacka(5, 7, 2)},
        // No frame from parallel directions: the nearest point.
        {"parallel directions", Instanca({osnovna, uspravna}, {}), u, u * 3, CTacka(3, 0, 0)},
        {"null direction", Instanca({osnovna, uspravna}, {}), CVektor(0, 0, 0), w, CTacka(3, 0, 0)},
    };
    for (auto const& s : slucajevi)
    {
        const CTacka t = s.g.OrtoTacka(P, s.u, s.w);
        EXPECT_TRUE(Blizu3d(t, s.ocekivana.GetX(), s.ocekivana.GetY(), s.ocekivana.GetZ())) << s.opis;
    }
    // The overload with one direction also falls back on the nearest point when that direction is
    // null.
    EXPECT_TRUE(Blizu3d(Instanca({osnovna}, {}).OrtoTacka(P, CVektor(0, 0, 0)), 3, 0, 0));
}

TEST(GeometrijaInstance, NearestPointAndMembership)
{
    // Two polylines at equal distance from P: the first one's point.
    const CGeometrijaInstance g =
        Instanca({Linije({CTacka(0, 2, 0), CTacka(10, 2, 0)}), Linije({CTacka(0, -2, 0), CTacka(10, -2, 0)})},
                 {CTacka(20, 0, 0)});
    EXPECT_TRUE(Blizu3d(g.NajblizaTacka(CTacka(5, 0, 0)), 5, 2, 0));
    // The single point is 1 away, the ends of the lines more than 9.
    EXPECT_TRUE(Blizu3d(g.NajblizaTacka(CTacka(19, 0, 0)), 20, 0, 0));
    EXPECT_TRUE(g.PripadaTacka(CTacka(4, -2, 0)));
    EXPECT_TRUE(g.PripadaTacka(CTacka(20, 0, 0)));
    EXPECT_FALSE(g.PripadaTacka(CTacka(4, 0, 0)));

    CVektor v;
    ASSERT_TRUE(g.TangentaUTacki(CTacka(4, 2, 0), v));
    EXPECT_TRUE(Blizu3d(v, 1, 0, 0));
    // The tangent found above equals the one expected next, so v is cleared to keep an old value
    // from passing as the new answer.
    v = CVektor(0, 0, 0);
    ASSERT_TRUE(g.TangentaUTacki(CTacka(20, 0, 0), v)); // a single point
    EXPECT_TRUE(Blizu3d(v, 1, 0, 0));
    EXPECT_FALSE(g.TangentaUTacki(CTacka(30, 0, 0), v));
}

TEST(GeometrijaInstance, CrossingsListPolylinesThenPoints)
{
    // The segment d crosses osnovna, runs along the whole of uspravna and passes through (8, -3,
    // 0), but misses (50, 50, 0).
    const CGeometrijaInstance g = Instanca({osnovna, uspravna}, {CTacka(8, -3, 0), CTacka(50, 50, 0)});
    const CDuz d(CTacka(8, -5, 0), CTacka(8, 20, 0));
    OCArray<CTacka> preseci;
    // This leftover has to be gone after the query, since the first entry is checked to be (8, 0,
    // 0).
    preseci.Add(CTacka(-1, -1, -1));
    ASSERT_TRUE(g.PresecaDuz(d, &preseci));
    // Only a lower bound is checked, as the overlap with uspravna may add points of its own. The
    // single point comes last, although d reaches it first.
    ASSERT_GE(preseci.GetSize(), 2);
    EXPECT_TRUE(Blizu3d(preseci[0], 8, 0, 0));
    EXPECT_TRUE(Blizu3d(preseci[preseci.GetSize() - 1], 8, -3, 0));
    EXPECT_TRUE(g.PresecaDuz(d));
    EXPECT_TRUE(Instanca({}, {CTacka(8, 1, 0)}).PresecaDuz(d));
    // A query without a crossing empties the list too.
    EXPECT_FALSE(Instanca({osnovna}, {}).PresecaDuz(CDuz(CTacka(0, 5, 0), CTacka(10, 5, 0)), &preseci));
    EXPECT_EQ(0, preseci.GetSize());

    CGeometrijaInstance kopija;
    kopija = g;
    EXPECT_EQ(2, kopija.m_NizPoliLinija.GetSize());
    EXPECT_EQ(2, CGeometrijaInstance(g).m_NizTacaka.GetSize());
}
} // namespace

} // namespace GeometrijaInstanceTests
