#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/contours/ApproxSegGeom.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <memory>
#include <utility>

namespace CoordMappingTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

testing::AssertionResult Blizu3(CTacka const& p, double x, double y, double z)
{
    if (std::fabs(p.GetX() - x) <= 1e-9 && std::fabs(p.GetY() - y) <= 1e-9 && std::fabs(p.GetZ() - z) <= 1e-9)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ()
                                       << ") is not (" << x << ", " << y << ", " << z << ")";
}

testing::AssertionResult Blizu3(CVektor const& v, double x, double y, double z)
{
    return Blizu3(CTacka(v.GetX(), v.GetY(), v.GetZ()), x, y, z);
}

// The plane's axes follow from its normal: x horizontal, y up the plane where it can be.
TEST(CoordMapping, AxesFromTheNormal)
{
    const double k = std::sqrt(0.5);
    const struct
    {
        const char* ime;
        CVektor n;
        double x[3], y[3];
    } slucajevi[] = {
        {"up", CVektor(0, 0, 1), {1, 0, 0}, {0, 1, 0}},
        {"down", CVektor(0, 0, -2), {-1, 0, 0}, {0, 1, 0}},
        {"along x", CVektor(1, 0, 0), {0, 1, 0}, {0, 0, 1}},
        {"along -y", CVektor(0, -3, 0), {1, 0, 0}, {0, 0, 1}},
        {"tilted", CVektor(1, 0, 1), {0, 1, 0}, {-k, 0, k}},
    };
    const CTacka p(1, 2, 3);
    for (auto const& s : slucajevi)
    {
        int err = 7;
        const CCoordMapping m(p, s.n, err, tol);
        EXPECT_EQ(err, 0) << s.ime;
        const CVektor z = s.n.Normal(tol);
        EXPECT_TRUE(Blizu3(m.GetNormal(), z.GetX(), z.GetY(), z.GetZ())) << s.ime;
        EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(0, 0)), 1, 2, 3)) << s.ime;
        EXPECT_TRUE(Blizu3(m.To3d(CVektor2d(1, 0)), s.x[0], s.x[1], s.x[2])) << s.ime;
        EXPECT_TRUE(Blizu3(m.To3d(CVektor2d(0, 1)), s.y[0], s.y[1], s.y[2])) << s.ime;
        // Right-handed: x cross y is the normal.
        EXPECT_TRUE(Blizu3(m.To3d(CVektor2d(1, 0)) * m.To3d(CVektor2d(0, 1)), z.GetX(), z.GetY(), z.GetZ()))
            << s.ime;
        // A point off the plane projects along the normal.
        EXPECT_TRUE(Blizu(m.To2d(m.To3d(CTacka2d(3, -4)) + z * 5), 3, -4)) << s.ime;
        EXPECT_TRUE(Blizu(m.To2d(CVektor(s.x[0], s.x[1], s.x[2]) * 2 + z), 2, 0)) << s.ime;
    }
}

TEST(CoordMapping, PointsOfTheWorkedExamples)
{
    int err = 0;
    const CTacka o(0, 0, 0);
    const CCoordMapping gore(o, CVektor(0, 0, 1), err, tol);
    EXPECT_TRUE(Blizu(gore.To2d(CTacka(3, 4, 5)), 3, 4));
    EXPECT_TRUE(Blizu3(gore.To3d(CTacka2d(3, 4)), 3, 4, 0));
    EXPECT_TRUE(Blizu(CCoordMapping(o, CVektor(0, 0, -1), err, tol).To2d(CTacka(3, 4, 0)), -3, 4));
    EXPECT_TRUE(Blizu(CCoordMapping(o, CVektor(1, 0, 0), err, tol).To2d(CTacka(0, 2, 7)), 2, 7));
    // Vectors ignore where the plane lies.
    EXPECT_TRUE(
        Blizu(CCoordMapping(CTacka(5, 5, 5), CVektor(1, 0, 0), err, tol).To2d(CVektor(0, 2, 7)), 2, 7));
}

// Failed constructions leave the world XY plane at the origin.
TEST(CoordMapping, DegenerateInputGivesTheIdentity)
{
    const CTacka p(1, 2, 3);
    int err = 0;
    const CCoordMapping nula(p, CVektor(0, 0, 0.00001), err, tol);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(Blizu(nula.To2d(CTacka(3, 4, 5)), 3, 4));
    EXPECT_TRUE(Blizu3(nula.GetNormal(), 0, 0, 1));

    const struct
    {
        CVektor x, v;
    } slucajevi[] = {
        {CVektor(0, 0, 0), CVektor(0, 1, 0)},
        {CVektor(1, 0, 0), CVektor(0, 0, 0)},
        {CVektor(1, 0, 0), CVektor(-3, 0, 0)},
    };
    for (auto const& s : slucajevi)
    {
        err = 0;
        const CCoordMapping m(p, s.x, s.v, err, tol);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(3, 4)), 3, 4, 0));
    }
}

TEST(CoordMapping, PlaneFromTwoDirections)
{
    int err = 7;
    // x along world y, the second direction to its right seen from above: the normal points down.
    const CCoordMapping m(CTacka(1, 1, 1), CVektor(0, 2, 0), CVektor(1, 1, 0), err, tol);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(Blizu3(m.GetNormal(), 0, 0, -1));
    EXPECT_TRUE(Blizu(m.To2d(CTacka(1, 3, 1)), 2, 0));
    EXPECT_TRUE(Blizu(m.To2d(CTacka(2, 1, 7)), 0, 1));
}

TEST(CoordMapping, TransformationsKeepTheirInverses)
{
    int err = 0;
    CCoordMapping m(CTacka(1, 2, 3), CVektor(1, 0, 1), err, tol);
    CTransform2d rotacija;
    rotacija.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    m.DodajTransform2d(rotacija);
    const CCoordMapping bez(CTacka(1, 2, 3), CVektor(1, 0, 1), err, tol);
    // The 2D picture is turned before lifting, so projecting turns it back; points of the plane
    // come back where they were.
    for (CTacka2d const& p : {CTacka2d(0, 0), CTacka2d(1, 0), CTacka2d(-2.5, 4)})
    {
        const CTacka u = bez.To3d(p);
        EXPECT_TRUE(Blizu(m.To2d(u), p.GetY(), -p.GetX()));
        const CTacka natrag = m.To3d(m.To2d(u));
        EXPECT_TRUE(Blizu3(natrag, u.GetX(), u.GetY(), u.GetZ()));
    }
    EXPECT_TRUE(Blizu(m.To2d(bez.To3d(CVektor2d(1, 0))), 0, -1));
    const CTacka x1 = bez.To3d(CTacka2d(1, 0));
    EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(0, -1)), x1.GetX(), x1.GetY(), x1.GetZ()));

    // The plane moves with the model; copies carry all of it.
    CTransform pomak;
    pomak.Transliraj(CVektor(0, 0, 10));
    m.Transformisi(pomak);
    CCoordMapping kopija(bez);
    kopija = m;
    const CCoordMapping kopija2(m);
    for (CCoordMapping const* k : {&std::as_const(m), &std::as_const(kopija), &kopija2})
    {
        EXPECT_TRUE(Blizu3(k->To3d(CTacka2d(0, 0)), 1, 2, 13));
        EXPECT_TRUE(Blizu(k->To2d(bez.To3d(CTacka2d(1, 0)) + CVektor(0, 0, 10)), 0, -1));
        EXPECT_TRUE(Blizu3(k->GetNormal(), std::sqrt(0.5), 0, std::sqrt(0.5)));
    }
}

TEST(CoordMapping, FromATransformation)
{
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), std::numbers::pi / 2);
    t.Transliraj(CVektor(1, 2, 3));
    const CCoordMapping m(t);
    EXPECT_TRUE(Blizu3(m.To3d(CTacka2d(1, 0)), 1, 3, 3));
    EXPECT_TRUE(Blizu(m.To2d(CTacka(1, 3, 3)), 1, 0));
    EXPECT_TRUE(Blizu3(m.GetNormal(), 0, 0, 1));
}
// Lines and arcs are lifted into the plane; an arc of collinear points gives nothing.
TEST(CoordMapping, LiftingSegments)
{
    int err = 1;
    const CCoordMapping m(CTacka(1, 0, 0), CVektor(1, 0, 0), err, tol);
    ASSERT_EQ(err, 0);
    const std::unique_ptr<ASegment3d> duz(
        m.To3d(std::make_unique<CDuz2d>(CTacka2d(0, 0), CTacka2d(2, 7)).get()));
    ASSERT_TRUE(duz);
    ASSERT_EQ(duz->tip(), ASegment3d::SG_DUZ3D);
    EXPECT_TRUE(Blizu3(duz->GetTeme1(), 1, 0, 0));
    EXPECT_TRUE(Blizu3(duz->GetTeme2(), 1, 2, 7));
    const CLuk2d luk2d(CTacka2d(1, 0), CTacka2d(0, 1), CTacka2d(-1, 0), err);
    const std::unique_ptr<ASegment3d> luk(m.To3d(&luk2d));
    ASSERT_TRUE(luk);
    ASSERT_EQ(luk->tip(), ASegment3d::SG_LUK3D);
    EXPECT_TRUE(Blizu3(luk->GetTeme1(), 1, 1, 0));
    EXPECT_TRUE(Blizu3(luk->SrednjaTacka(), 1, 0, 1));
    EXPECT_TRUE(Blizu3(luk->GetTeme2(), 1, -1, 0));
    EXPECT_TRUE(Blizu3(static_cast<CLuk const&>(*luk).GetCentar(), 1, 0, 0));
}

// A line projects to a line, or to its foot point when it stands perpendicular to the plane;
// the record then holds that point alone.
TEST(CoordMapping, ProjectingLines)
{
    int err = 1;
    const CCoordMapping m(CTacka(0, 0, 0), CVektor(0, 0, -1), err, tol);
    SApproxSegGeom g;
    g.m_Tacke.Add(CTacka2d(9, 9));
    const CDuz kosa(CTacka(3, 4, 0), CTacka(1, 1, 5));
    std::unique_ptr<CSegment2d> s(m.To2d(&kosa, &g, tol));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->tip(), CSegment2d::SG_DUZ2D);
    EXPECT_TRUE(Blizu(s->GetTeme1(), -3, 4));
    EXPECT_TRUE(Blizu(s->GetTeme2(), -1, 1));
    EXPECT_EQ(1, g.m_Tacke.GetSize());
    const CDuz okomita(CTacka(3, 4, 2), CTacka(3, 4, -6));
    s.reset(m.To2d(&okomita, &g, tol));
    EXPECT_FALSE(s);
    ASSERT_EQ(1, g.m_Tacke.GetSize());
    EXPECT_TRUE(Blizu(g.m_Tacke[0], -3, 4));
    EXPECT_EQ(0, g.m_Poli.BrojCvorova());
    EXPECT_FALSE(m.To2d(&okomita, nullptr, tol));
}

// An arc parallel to the plane stays an arc; a tilted one gives its chords; one seen edge-on
// gives the diagonal of its extents.
TEST(CoordMapping, ProjectingArcs)
{
    int err = 1;
    const CCoordMapping m(CTacka(0, 0, 2), CVektor(0, 0, 1), err, tol);
    ASSERT_EQ(err, 0);
    // A quarter circle of radius 1 about the origin, turned about the x axis.
    const auto Luk = [](double nagib)
    {
        const double c = std::cos(nagib), s = std::sin(nagib), k = std::sqrt(0.5);
        int e = 1;
        CLuk l(CTacka(1, 0, 0), CTacka(k, k * c, k * s), CTacka(0, c, s), e);
        EXPECT_EQ(e, 0);
        return l;
    };
    SApproxSegGeom g;
    const CLuk paralelan = Luk(0);
    std::unique_ptr<CSegment2d> s(m.To2d(&paralelan, &g, tol));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->tip(), CSegment2d::SG_LUK2D);
    EXPECT_TRUE(Blizu(s->GetTeme1(), 1, 0));
    EXPECT_TRUE(Blizu(s->GetTeme2(), 0, 1));
    EXPECT_TRUE(Blizu(static_cast<CLuk2d const&>(*s).GetCentar(), 0, 0));

    const double nagib = std::numbers::pi / 6;
    const CLuk nagnut = Luk(nagib);
    s.reset(m.To2d(&nagnut, &g, tol));
    EXPECT_FALSE(s);
    EXPECT_EQ(0, g.m_Tacke.GetSize());
    ASSERT_EQ(19, g.m_Poli.BrojCvorova()); // 90 degrees in 5 degree steps
    EXPECT_TRUE(Blizu(g.m_Poli.GetCvor(0), 1, 0));
    EXPECT_TRUE(Blizu(g.m_Poli.GetCvor(18), 0, std::cos(nagib)));
    for (int i = 0; i < 19; i++)
    {
        // Every chord node lies on the ellipse x^2 + (y / cos)^2 = 1.
        const CTacka2d q = g.m_Poli.GetCvor(i);
        EXPECT_NEAR(1, q.GetX() * q.GetX() + std::pow(q.GetY() / std::cos(nagib), 2), 1e-9) << i;
    }

    const CLuk uspravan = Luk(std::numbers::pi / 2);
    s.reset(m.To2d(&uspravan, &g, tol));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->tip(), CSegment2d::SG_DUZ2D);
    EXPECT_TRUE(Blizu(s->GetTeme1(), 0, 0));
    EXPECT_TRUE(Blizu(s->GetTeme2(), 1, 0));
    EXPECT_EQ(19, g.m_Poli.BrojCvorova()); // the record is left alone
}

// A polyline goes into space through the transformation inside the plane, then the plane;
// lines project back to where they came from.
TEST(CoordMapping, PolylineRoundTrip)
{
    int err = 1;
    CCoordMapping m(CTacka(0, 0, 0), CVektor(1, 0, 0), err, tol);
    CTransform2d okret;
    okret.Rotiraj(CTacka2d(0, 0), std::numbers::pi / 2);
    m.DodajTransform2d(okret);
    CPoliLinija2d p2;
    p2.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(0, 0), CTacka2d(2, 0)), tol, false);
    p2.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(2, 0), CTacka2d(2, 3)), tol, false);
    CPoliLinija3d p3;
    m.To3d(p2, p3);
    ASSERT_EQ(3, p3.BrojCvorova());
    EXPECT_TRUE(Blizu3(p3.GetCvor(1), 0, 0, 2));
    EXPECT_TRUE(Blizu3(p3.GetCvor(2), 0, -3, 2));
    CDuz duz;
    CLuk luk;
    p3.GetSegment(1, duz, luk, tol);
    const std::unique_ptr<CSegment2d> nazad(m.To2d(&duz, nullptr, tol));
    ASSERT_TRUE(nazad);
    EXPECT_TRUE(Blizu(nazad->GetTeme1(), 2, 0));
    EXPECT_TRUE(Blizu(nazad->GetTeme2(), 2, 3));
}
} // namespace

} // namespace CoordMappingTests
