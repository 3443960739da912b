/*
 * Checks circular arcs in space: construction from three points or a host arc, comparison,
 * parameters, extents, tangents and conversion to host entities. Most expectations come from two
 * shapes, the default unit half circle in the XY plane and a tilted quarter circle whose geometry
 * is known before it is moved. Parameters run from 0 at the start to 1 at the end, in proportion
 * to the swept angle. Inputs that define no arc set err to 1 and leave the default arc.
 */
#include "geometryzvx/Duz.h"
#include "geometryzvx/Gabarit.h"
#include "geometryzvx/Luk.h"
#include "geometryzvx/Prava.h"
#include "geometryzvx/Ravan.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Transform.h"
#include "geometryzvx/Vektor.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using std::numbers::pi;

namespace
{
CToler const& kTol = CToler::gDefltTol;
// Compares results almost exactly, while kTol is the working tolerance under which small
// deviations are meant to be accepted.
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);
const double kH = std::sqrt(0.5);

// A macro so that the text of the first expression can be printed when the points differ.
#define EXPECT_TACKA(p, q) ExpectTacka((p), (q), #p)
void ExpectTacka(CTacka const& p, CTacka const& q, const char* sta)
{
    EXPECT_TRUE(p.IsEqual(q, kFina)) << sta << ": (" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ()
                                     << ") != (" << q.GetX() << ", " << q.GetY() << ", " << q.GetZ() << ")";
}

// Insists on a successful construction, so a test built on a rejected arc reports it here and does
// not quietly go on with the default one.
CLuk Luk(CTacka const& S, CTacka const& M, CTacka const& E)
{
    int err = 0;
    CLuk l(S, M, E, err);
    EXPECT_EQ(err, 0);
    return l;
}

// A quarter circle of radius 2 about (1, 1, 1), tilted out of every coordinate plane.
CLuk Nagnut()
{
    // Starts as a quarter circle about the origin. Rotating about the origin leaves that centre in
    // place, and the translation alone then carries it to (1, 1, 1).
    CLuk l = Luk(CTacka(2, 0, 0), CTacka(std::sqrt(2.0), std::sqrt(2.0), 0), CTacka(0, 2, 0));
    CTransform t;
    t.Rotiraj(CTacka(), CVektor(1, -2, 0.5), 0.7);
    t.Transliraj(CVektor(1, 1, 1));
    l.Transformisi(t);
    return l;
}

TEST(Luk, ConstructionThroughThreePoints)
{
    const CLuk d;
    EXPECT_TACKA(d.GetTeme1(), CTacka(1, 0, 0));
    EXPECT_TACKA(d.SrednjaTacka(), CTacka(0, 1, 0));
    EXPECT_TACKA(d.GetTeme2(), CTacka(-1, 0, 0));
    EXPECT_TACKA(d.GetCentar(), CTacka(0, 0, 0));
    EXPECT_DOUBLE_EQ(d.GetRadius(), 1);
    // The sweep is negative for an arc running counter-clockwise about +Z, and the bulge is
    // tan(sweep / 4) with the same sign: tan(-pi / 4) = -1. The length stays positive.
    EXPECT_NEAR(d.UgaonaDuzina(), -pi, 1e-12);
    EXPECT_NEAR(d.Duzina(), pi, 1e-12);
    EXPECT_NEAR(d.GetBulge(), -1, 1e-12);
    EXPECT_TRUE(d.Normala(kTol).IsEqual(CVektor(0, 0, 1), kFina));

    // Each triple fixes no circle or leaves the arc without a sweep. In the second one the middle
    // is 5e-5 off the chord, which the default tolerance still counts as straight.
    struct
    {
        const char* name;
        CTacka S, M, E;
    } const losi[] = {
        {"collinear", CTacka(0, 0, 0), CTacka(1, 1, 1), CTacka(3, 3, 3)},
        {"collinear within the tolerance", CTacka(0, 0, 0), CTacka(1, 5e-5, 0), CTacka(2, 0, 0)},
        {"start and end coincide", CTacka(0, 0, 0), CTacka(1, 1, 0), CTacka(0, 0, 0)},
        {"middle on the start", CTacka(0, 0, 0), CTacka(0, 0, 0), CTacka(2, 0, 0)},
    };
    for (auto const& c : losi)
    {
        SCOPED_TRACE(c.name);
        int err = 0;
        const CLuk l(c.S, c.M, c.E, err);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(l.IsEqual(CLuk(), kFina));
        // Starts from a valid arc, so a failing Init has to replace its state with the default arc
        // and not leave the old one.
        CLuk i = Nagnut();
        i.Init(c.S, c.M, c.E, err, kTol);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(i.IsEqual(CLuk(), kFina));
    }

    // A middle point away from the arc's middle is replaced by the true one; one within the
    // tolerance of it is kept as given.
    CLuk l = Luk(CTacka(1, 0, 0), CTacka(0.6, 0.8, 0), CTacka(-1, 0, 0));
    // (0.6, 0.8, 0) lies on the unit circle but not halfway, so the stored middle moves to (0, 1,
    // 0).
    EXPECT_TACKA(l.SrednjaTacka(), CTacka(0, 1, 0));
    l = Luk(CTacka(1, 0, 0), CTacka(0, 1.00005, 0), CTacka(-1, 0, 0));
    // Compared exactly: a recomputed middle would have y = 1, not the given 1.00005.
    EXPECT_EQ(l.SrednjaTacka().GetY(), 1.00005);
    // The longer way round, clockwise seen from +Z.
    l = Luk(CTacka(1, 0, 0), CTacka(0, -1, 0), CTacka(0, 1, 0));
    EXPECT_NEAR(l.Duzina(), 1.5 * pi, 1e-12);
    EXPECT_TACKA(l.SrednjaTacka(), CTacka(-kH, -kH, 0));
    EXPECT_TRUE(l.Normala(kTol).IsEqual(CVektor(0, 0, -1), kFina));
    // The sweep is 270 degrees clockwise, so the bulge is positive: tan(67.5 degrees), about
    // 2.414.
    EXPECT_NEAR(l.GetBulge(), std::tan(1.5 * pi / 4), 1e-12);
}

TEST(Luk, ConstructionFromAHostArc)
{
    int err = 9;
    // Angles count from the reference vector, here +y, counter-clockwise about +z. A start of pi /
    // 2 points to -x, giving (-1, 1, 0), and an end of pi points to -y, giving (1, -1, 0).
    const CLuk l(
        AcGeCircArc3d(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), 2, pi / 2, pi),
        err);
    EXPECT_EQ(err, 0);
    EXPECT_TACKA(l.GetTeme1(), CTacka(-1, 1, 0));
    EXPECT_TACKA(l.SrednjaTacka(), CTacka(1 - 2 * kH, 1 - 2 * kH, 0));
    EXPECT_TACKA(l.GetTeme2(), CTacka(1, -1, 0));
    EXPECT_NEAR(l.UgaonaDuzina(), -pi / 2, 1e-12);
    double t = 0;
    // The point lies 67.5 degrees past the start of a 90 degree sweep, hence the parameter 0.75.
    EXPECT_TRUE(l.ParamTacke(CTacka(1 - 2 * std::sin(pi / 8), 1 - 2 * std::cos(pi / 8), 0), t, kTol));
    EXPECT_NEAR(t, 0.75, 1e-12);

    // A zero radius has no usable points, and the full circle below has its start on its end; both
    // are refused like the three-point cases.
    const CLuk tacka(
        AcGeCircArc3d(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 0, 0, 1), err);
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(tacka.IsEqual(CLuk(), kFina));
    const CLuk krug(AcGeCircArc3d(AcGePoint3d(), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 1, 0, 2 * pi),
                    err);
    EXPECT_EQ(err, 1);
}

TEST(Luk, ComparisonsAndEditsKeepTheHostArcInStep)
{
    const CLuk d;
    // The start is 5e-5 away from that of the default arc: equal under the default tolerance,
    // different under the fine one.
    CLuk blizu = Luk(CTacka(1, 5e-5, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0));
    EXPECT_TRUE(d == blizu);
    EXPECT_FALSE(d.IsEqual(blizu, kFina));
    EXPECT_TRUE(d.IsNotEqual(blizu, kFina));
    CLuk obrnut(d);
    obrnut.Obrni();
    EXPECT_TRUE(d != obrnut);
    // IsMathEqual compares the set of points and ignores direction, whereas == and Jednaki treat
    // the reversed arc as different.
    EXPECT_TRUE(d.IsMathEqual(obrnut, kTol));
    EXPECT_FALSE(d.IsNotMathEqual(obrnut, kTol));
    EXPECT_EQ(d.Jednaki(blizu, kTol), 1);
    EXPECT_EQ(d.Jednaki(obrnut, kTol), 0);
    EXPECT_EQ(d.Jednaki(CDuz(), kTol), 0);

    // Reversed, the arc runs the other way round the same circle.
    EXPECT_TACKA(obrnut.Linear(0.25), CTacka(-kH, kH, 0));
    EXPECT_NEAR(obrnut.GetBulge(), 1, 1e-12);
    EXPECT_TRUE(obrnut.Normala(kTol).IsEqual(CVektor(0, 0, -1), kFina));

    CLuk l = Nagnut();
    EXPECT_NEAR(l.GetRadius(), 2, 1e-12);
    EXPECT_NEAR(l.Duzina(), pi, 1e-12);
    // Repeats the middle point and the transformation used in Nagnut; the values must stay the
    // same in both places.
    CTacka srednja(std::sqrt(2.0), std::sqrt(2.0), 0);
    CTransform t;
    t.Rotiraj(CTacka(), CVektor(1, -2, 0.5), 0.7);
    t.Transliraj(CVektor(1, 1, 1));
    srednja.Transformisi(t);
    EXPECT_TACKA(l.SrednjaTacka(), srednja);
    // A parameter a rounding error away from 0.5 must still give the middle point.
    EXPECT_TACKA(l.Linear(0.5 + 1e-15), srednja);
    EXPECT_TACKA(l.GetCentar(), CTacka(1, 1, 1));
    // Past the end the parameter goes on round the circle.
    EXPECT_NEAR(CTacka::OdstojanjeTacaka(l.Linear(3), l.GetCentar()), 2, 1e-12);
    // One unit of parameter is a quarter turn on this arc, so 4 is a full turn and returns to the
    // start.
    EXPECT_TACKA(l.Linear(4), l.GetTeme1());
}

TEST(Luk, ParamTacke)
{
    const CLuk d;
    // A start 5e-5 away snaps to exactly 0 under the default tolerance. Under the fine one an
    // angle of 1e-6 is kept and gives 1e-6 / pi.
    struct
    {
        const char* name;
        CTacka p;
        CToler const& tol;
        bool ok;
        double t;
    } const cases[] = {
        {"start within the tolerance", CTacka(1, 5e-5, 0), kTol, true, 0},
        {"end", CTacka(-1, 0, 0), kTol, true, 1},
        {"a quarter", CTacka(kH, kH, 0), kTol, true, 0.25},
        {"the middle", CTacka(0, 1, 0), kTol, true, 0.5},
        {"near the start, with a fine tolerance", CTacka(std::cos(1e-6), std::sin(1e-6), 0), kFina, true,
         1e-6 / pi},
        {"off the circle", CTacka(0, 1.1, 0), kTol, false, 99},
        {"on the circle, off the arc", CTacka(0, -1, 0), kTol, false, 99},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Misses expect this value back, which shows that t is left untouched when the point is
        // not on the arc.
        double t = 99;
        EXPECT_EQ(d.ParamTacke(c.p, t, c.tol), c.ok);
        EXPECT_NEAR(t, c.t, 1e-12);
        EXPECT_EQ(d.PripadaTacka(c.p, c.tol), c.ok);
    }
    // Straight below the centre the circle has no arc, so the nearer end wins; the sign of x = 0.1
    // or -0.1 decides which.
    EXPECT_TACKA(d.NajblizaTacka(CTacka(0.1, -3, 0), kTol), CTacka(1, 0, 0));
    EXPECT_TACKA(d.NajblizaTacka(CTacka(-0.1, -3, 0), kTol), CTacka(-1, 0, 0));
    // The height 5 is dropped first, then (-2, 2) is pulled radially onto the circle.
    EXPECT_TACKA(d.NajblizaTacka(CTacka(-2, 2, 5), kTol), CTacka(-kH, kH, 0));
}

TEST(Luk, Measures)
{
    const CLuk d;
    // The centroid of a half circle arc of radius 1 lies 2 / pi, about 0.637, from the centre.
    EXPECT_TACKA(d.Teziste(kTol), CTacka(0, 2 / pi, 0));
    // Half the sweep within the point tolerance: the middle point.
    const double R = 1e6, a = 5e-5;
    const CLuk plitak = Luk(CTacka(R * std::cos(a), -R * std::sin(a), 0), CTacka(R, 0, 0),
                            CTacka(R * std::cos(a), R * std::sin(a), 0));
    // The exact centroid would lie R * a * a / 6, about 4.2e-4, nearer the centre. A tolerance of
    // 1e-6 tells it apart from the middle point.
    EXPECT_TRUE(plitak.Teziste(kTol).IsEqual(CTacka(R, 0, 0), CToler(1e-6, 1e-6, 1e-6, nullptr)));

    CGabarit g;
    d.GetGabarit(g);
    EXPECT_TACKA(g.GetMinTeme(), CTacka(-1, 0, 0));
    EXPECT_TACKA(g.GetMaxTeme(), CTacka(1, 1, 0));
    // The box is reused on purpose: its maximum y has to fall from 1 to 0, so GetGabarit replaces
    // the old extents and does not widen them.
    Luk(CTacka(1, 0, 0), CTacka(kH, -kH, 0), CTacka(0, -1, 0)).GetGabarit(g);
    EXPECT_TACKA(g.GetMinTeme(), CTacka(0, -1, 0));
    EXPECT_TACKA(g.GetMaxTeme(), CTacka(1, 0, 0));
    EXPECT_TRUE(d.PripadaGabaritu(CGabarit(CTacka(-1, 0, 0), CTacka(1, 1.00005, 0)), kTol));
    EXPECT_FALSE(d.PripadaGabaritu(CGabarit(CTacka(-1, 0, 0), CTacka(1, 0.9, 0)), kTol));

    // The arc's extents in space reach past its end points where it bulges.
    const CLuk l = Nagnut();
    l.GetGabarit(g);
    // A step of 1/64 is exact in binary, so the loop reaches t = 1 and tests the end point too.
    for (double t = 0; t <= 1; t += 1.0 / 64)
        EXPECT_TRUE(g.PripadaTacka(l.Linear(t), kFina));
    CGabarit tetiva;
    tetiva.ProsiriZaTacku(l.GetTeme1());
    tetiva.ProsiriZaTacku(l.GetTeme2());
    tetiva.ProsiriZaTacku(l.SrednjaTacka());
    EXPECT_TRUE(g.Podskup(tetiva, kFina));

    CDuz chord;
    CVektor v;
    l.Karikatura(chord, v);
    EXPECT_TRUE(chord.IsEqual(CDuz(l.GetTeme1(), l.GetTeme2()), kFina));
    // The vector points from the centre towards the middle with half the radius as its length, 1
    // here. It is not the height of the arc above its chord, which would be about 0.586.
    EXPECT_TRUE(v.IsEqual((l.SrednjaTacka() - l.GetCentar()) * 0.5, kFina));
    l.GetTetiva(chord);
    EXPECT_TRUE(chord.IsEqual(CDuz(l.GetTeme1(), l.GetTeme2()), kFina));
}

TEST(Luk, TangentsAndNormal)
{
    const CLuk l = Nagnut();
    const CVektor n = l.Normala(kTol);
    EXPECT_TRUE(n.IsUnit(kFina));
    // The direction of travel from the start towards the end, perpendicular to the radius.
    for (double t : {0.0, 0.3, 1.0})
    {
        const CTacka P = l.Linear(t);
        const CVektor tangenta = l.TangentaNaTacku(P, kTol);
        EXPECT_TRUE(tangenta.IsUnit(kFina));
        EXPECT_TRUE(tangenta.IsEqual((n * (P - l.GetCentar())).Normal(kTol), kFina));
        // A central difference checks the direction independently. At t = 0 and t = 1 it samples
        // slightly outside the arc, which works because Linear goes on round the circle. The
        // difference is only about 6.3e-6 long, so it is normalised with the fine tolerance.
        EXPECT_TRUE(tangenta.IsEqual((l.Linear(t + 1e-6) - l.Linear(t - 1e-6)).Normal(kFina), kFina));
        CPrava p;
        ASSERT_TRUE(l.Tangenta(P, p, kTol));
        EXPECT_TRUE(p.PripadaTacka(P, kFina));
        EXPECT_TRUE(p.GetVektor().Kolinearan(tangenta, kFina));
    }
    CPrava p;
    // The centre is not on the arc, so there is no tangent line to return.
    EXPECT_FALSE(l.Tangenta(l.GetCentar(), p, kTol));

    CRavan r;
    l.GetRavan(r);
    EXPECT_TRUE(r.GetNormal().Kolinearan(n, kFina));
    EXPECT_TRUE(r.PripadaTacka(l.GetCentar(), kFina));
}

TEST(Luk, HostEntityAndDrawing)
{
    // The third arc stands upright in the XZ plane with the normal (0, -1, 0), covering a plane
    // other than the XY one without any transformation.
    for (CLuk const& l : {CLuk(), Nagnut(), Luk(CTacka(1, 0, 0), CTacka(0, 0, 1), CTacka(-1, 0, 0))})
    {
        // The caller owns the returned entity, and the pointer frees it on each pass, even when an
        // assertion leaves the test early.
        std::unique_ptr<AcDbCurve> kriva(l.GetAcDbSegment());
        AcDbArc* luk = dynamic_cast<AcDbArc*>(kriva.get());
        ASSERT_NE(luk, nullptr);
        EXPECT_TACKA(CTacka(luk->center()), l.GetCentar());
        EXPECT_NEAR(luk->radius(), l.GetRadius(), 1e-12);
        // A host arc runs counter-clockwise about its normal, so the normal has to agree for the
        // start and end checked below to keep their order.
        EXPECT_TRUE(CVektor(luk->normal()).IsEqual(l.Normala(kTol), kFina));
        AcGePoint3d p;
        luk->getStartPoint(p);
        EXPECT_TACKA(CTacka(p), l.GetTeme1());
        luk->getEndPoint(p);
        EXPECT_TACKA(CTacka(p), l.GetTeme2());
    }

    const CLuk l = Nagnut();
    AcGiWorldDraw draw;
    EXPECT_EQ(1, l.worldDraw(&draw, 3));
    auto const& p = draw.geometry().primitives();
    // Stops the test when nothing was drawn, since the lines below index the first primitive.
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, AcGiWorldGeometry::Primitive::kCircularArc);
    EXPECT_EQ(p[0].arcType, kAcGiArcSimple);
    EXPECT_EQ(p[0].selectionMarker, 3);
    ASSERT_EQ(p[0].points.size(), 3u);
    EXPECT_TACKA(CTacka(p[0].points[0]), l.GetTeme1());
    EXPECT_TACKA(CTacka(p[0].points[1]), l.SrednjaTacka());
    EXPECT_TACKA(CTacka(p[0].points[2]), l.GetTeme2());
}
} // namespace
