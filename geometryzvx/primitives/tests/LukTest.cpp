/*
 * Exercises the arc class with GoogleTest: building from three points or a host arc, comparing,
 * measuring, intersecting, extending, splitting and drawing. Many tests start from the default
 * arc, the upper unit half circle from (1, 0, 0) over (0, 1, 0) to (-1, 0, 0), where t is the
 * angle in degrees over 180; a tilted quarter circle covers positions outside the coordinate
 * planes. Small helpers build arcs and compare points, and tables whose rows carry a name for the
 * failure trace drive the repeated checks.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>
#include <numbers>

namespace LukTests
{
using std::numbers::pi;

namespace
{
CToler const& kTol = CToler::gDefltTol;
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);
const double kH = std::sqrt(0.5);

// The macro stringizes its first argument so that a failure names the checked expression next to
// both sets of coordinates.
#define EXPECT_TACKA(p, q) ExpectTacka((p), (q), #p)
void ExpectTacka(CTacka const& p, CTacka const& q, const char* sta)
{
    EXPECT_TRUE(p.IsEqual(q, kFina)) << sta << ": (" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ()
                                     << ") != (" << q.GetX() << ", " << q.GetY() << ", " << q.GetZ() << ")";
}

// Builds an arc from its start, a point on the way and its end. A build error is recorded as a
// non-fatal failure, so the caller still gets an arc and goes on.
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
    CLuk l = Luk(CTacka(2, 0, 0), CTacka(std::sqrt(2.0), std::sqrt(2.0), 0), CTacka(0, 2, 0));
    CTransform t;
    // The same rotation and translation are repeated in ComparisonsAndEditsKeepTheHostArcInStep to
    // work out the expected middle point; change both together. Rotation comes first so that the
    // centre ends at (1, 1, 1).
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
    // Sweep and bulge are negative for this arc, which turns counter-clockwise about +z; the bulge
    // is the tangent of a quarter of the sweep, tan(-45 degrees) = -1.
    EXPECT_NEAR(d.UgaonaDuzina(), -pi, 1e-12);
    EXPECT_NEAR(d.Duzina(), pi, 1e-12);
    EXPECT_NEAR(d.GetBulge(), -1, 1e-12);
    EXPECT_TRUE(d.Normala(kTol).IsEqual(CVektor(0, 0, 1), kFina));

    // Inputs through which no arc can be laid. Each must give error 1 and the default arc, from
    // the constructor as well as from Init.
    struct
    {
        const char* name;
        CTacka S, M, E;
        CToler const* tol; // of Init
    } const losi[] = {
        {"collinear", CTacka(0, 0, 0), CTacka(1, 1, 1), CTacka(3, 3, 3), &kTol},
        {"collinear within the tolerance", CTacka(0, 0, 0), CTacka(1, 5e-5, 0), CTacka(2, 0, 0), &kTol},
        // The plane of such an arc could not be built.
        {"collinear within the default tolerance, finer one asked", CTacka(0, 0, 0), CTacka(1, 5e-5, 0),
         CTacka(2, 0, 0), &kFina},
        {"start and end coincide", CTacka(0, 0, 0), CTacka(1, 1, 0), CTacka(0, 0, 0), &kTol},
        {"middle on the start", CTacka(0, 0, 0), CTacka(0, 0, 0), CTacka(2, 0, 0), &kTol},
    };
    for (auto const& c : losi)
    {
        SCOPED_TRACE(c.name);
        int err = 0;
        const CLuk l(c.S, c.M, c.E, err);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(l.IsEqual(CLuk(), kFina));
        // Starting from a non-default arc shows that a failed Init resets the object instead of
        // keeping its old shape.
        CLuk i = Nagnut();
        i.Init(c.S, c.M, c.E, err, *c.tol);
        EXPECT_EQ(err, 1);
        EXPECT_TRUE(i.IsEqual(CLuk(), kFina));
    }

    // A middle point away from the arc's middle is replaced by the true one; one within the
    // tolerance of it is kept as given.
    CLuk l = Luk(CTacka(1, 0, 0), CTacka(0.6, 0.8, 0), CTacka(-1, 0, 0));
    // (0.6, 0.8) lies on the unit circle at about 53 degrees, so it fixes the circle but is not
    // halfway.
    EXPECT_TACKA(l.SrednjaTacka(), CTacka(0, 1, 0));
    l = Luk(CTacka(1, 0, 0), CTacka(0, 1.00005, 0), CTacka(-1, 0, 0));
    EXPECT_EQ(l.SrednjaTacka().GetY(), 1.00005);
    // The longer way round, clockwise seen from +Z.
    l = Luk(CTacka(1, 0, 0), CTacka(0, -1, 0), CTacka(0, 1, 0));
    // From 0 degrees clockwise to 90 is a sweep of 270 degrees, with the middle at -135; the bulge
    // is now positive, tan(67.5 degrees), about 2.414.
    EXPECT_NEAR(l.Duzina(), 1.5 * pi, 1e-12);
    EXPECT_TACKA(l.SrednjaTacka(), CTacka(-kH, -kH, 0));
    EXPECT_TRUE(l.Normala(kTol).IsEqual(CVektor(0, 0, -1), kFina));
    EXPECT_NEAR(l.GetBulge(), std::tan(1.5 * pi / 4), 1e-12);
}

TEST(Luk, ConstructionFromAHostArc)
{
    int err = 9;
    // Host angles are measured from the reference vector, here +y, so pi/2 to pi about +z means
    // 180 to 270 degrees counted from +x.
    const CLuk l(
        AcGeCircArc3d(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), 2, pi / 2, pi),
        err);
    EXPECT_EQ(err, 0);
    EXPECT_TACKA(l.GetTeme1(), CTacka(-1, 1, 0));
    EXPECT_TACKA(l.SrednjaTacka(), CTacka(1 - 2 * kH, 1 - 2 * kH, 0));
    EXPECT_TACKA(l.GetTeme2(), CTacka(1, -1, 0));
    EXPECT_NEAR(l.UgaonaDuzina(), -pi / 2, 1e-12);
    double t = 0;
    // This point lies at 247.5 degrees, 67.5 of the 90 in the sweep, hence 0.75.
    EXPECT_TRUE(l.ParamTacke(CTacka(1 - 2 * std::sin(pi / 8), 1 - 2 * std::cos(pi / 8), 0), t, kTol));
    EXPECT_NEAR(t, 0.75, 1e-12);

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
    // The start is 5e-5 off, which the default tolerance accepts and the tight one does not.
    CLuk blizu = Luk(CTacka(1, 5e-5, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0));
    EXPECT_TRUE(d == blizu);
    EXPECT_FALSE(d.IsEqual(blizu, kFina));
    EXPECT_TRUE(d.IsNotEqual(blizu, kFina));
    CLuk obrnut(d);
    obrnut.Obrni();
    EXPECT_TRUE(d != obrnut);
    // The mathematical comparison ignores the direction of travel, whereas == and Jednaki tell the
    // reversed arc apart.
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
    // The expected middle is worked out separately, by taking the untilted middle through the same
    // transform as the arc.
    CTacka srednja(std::sqrt(2.0), std::sqrt(2.0), 0);
    CTransform t;
    t.Rotiraj(CTacka(), CVektor(1, -2, 0.5), 0.7);
    t.Transliraj(CVektor(1, 1, 1));
    srednja.Transformisi(t);
    EXPECT_TACKA(l.SrednjaTacka(), srednja);
    EXPECT_TACKA(l.Linear(0.5 + 1e-15), srednja);
    EXPECT_TACKA(l.GetCentar(), CTacka(1, 1, 1));
    // Past the end the parameter goes on round the circle.
    EXPECT_NEAR(CTacka::OdstojanjeTacaka(l.Linear(3), l.GetCentar()), 2, 1e-12);
    // t is scaled to the arc's own sweep, so for a quarter circle t = 3 is 270 degrees and t = 4
    // is back at the start.
    EXPECT_TACKA(l.Linear(4), l.GetTeme1());
}

TEST(Luk, ParamTacke)
{
    const CLuk d;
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
        // The value 99 shows that t stays untouched when the point is rejected.
        double t = 99;
        // A point within the tolerance of an end gets that end's parameter: for (1, 5e-5, 0) the
        // raw angle would give about 1.6e-5, yet 0 is expected to 1e-12. With the fine tolerance
        // an angle of 1e-6 is kept as 1e-6 / pi.
        EXPECT_EQ(d.ParamTacke(c.p, t, c.tol), c.ok);
        EXPECT_NEAR(t, c.t, 1e-12);
        EXPECT_EQ(d.PripadaTacka(c.p, c.tol), c.ok);
    }
    // Directions outside the sweep fall back to the nearer end; the sign of x decides which.
    EXPECT_TACKA(d.NajblizaTacka(CTacka(0.1, -3, 0), kTol), CTacka(1, 0, 0));
    EXPECT_TACKA(d.NajblizaTacka(CTacka(-0.1, -3, 0), kTol), CTacka(-1, 0, 0));
    EXPECT_TACKA(d.NajblizaTacka(CTacka(-2, 2, 5), kTol), CTacka(-kH, kH, 0));
}

TEST(Luk, Measures)
{
    const CLuk d;
    // The centroid is that of the curve, not of the area under it: R * sin(a) / a with a half
    // sweep of a = pi/2 gives 2 / pi.
    EXPECT_TACKA(d.Teziste(kTol), CTacka(0, 2 / pi, 0));
    // Half the sweep within the point tolerance: the middle point.
    const double R = 1e6, a = 5e-5;
    const CLuk plitak = Luk(CTacka(R * std::cos(a), -R * std::sin(a), 0), CTacka(R, 0, 0),
                            CTacka(R * std::cos(a), R * std::sin(a), 0));
    // The general formula R * sin(a) / a would lie R * a * a / 6, about 4e-4, short of the middle,
    // so a tolerance of 1e-6 tells the two apart.
    EXPECT_TRUE(plitak.Teziste(kTol).IsEqual(CTacka(R, 0, 0), CToler(1e-6, 1e-6, 1e-6, nullptr)));

    CGabarit g;
    d.GetGabarit(g);
    EXPECT_TACKA(g.GetMinTeme(), CTacka(-1, 0, 0));
    EXPECT_TACKA(g.GetMaxTeme(), CTacka(1, 1, 0));
    Luk(CTacka(1, 0, 0), CTacka(kH, -kH, 0), CTacka(0, -1, 0)).GetGabarit(g);
    // The box is overwritten, not enlarged: the earlier minimum x of -1 is gone.
    EXPECT_TACKA(g.GetMinTeme(), CTacka(0, -1, 0));
    EXPECT_TACKA(g.GetMaxTeme(), CTacka(1, 0, 0));
    EXPECT_TRUE(d.PripadaGabaritu(CGabarit(CTacka(-1, 0, 0), CTacka(1, 1.00005, 0)), kTol));
    EXPECT_FALSE(d.PripadaGabaritu(CGabarit(CTacka(-1, 0, 0), CTacka(1, 0.9, 0)), kTol));

    // The arc's extents in space reach past its end points where it bulges.
    const CLuk l = Nagnut();
    l.GetGabarit(g);
    // The step 1/64 is exact in binary, so the sum reaches 1 and the end point is tested too.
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
        // Normal times radius vector is the cross product, which points along the travel because
        // the arc turns counter-clockwise about its normal.
        EXPECT_TRUE(tangenta.IsEqual((n * (P - l.GetCentar())).Normal(kTol), kFina));
        // A chord symmetric about t is parallel to the tangent there. At t = 0 and t = 1 this
        // relies on Linear accepting parameters just outside the arc. The difference is about 6e-6
        // long, which the default tolerance would take for zero, so it is normalised with the
        // tight one.
        EXPECT_TRUE(tangenta.IsEqual((l.Linear(t + 1e-6) - l.Linear(t - 1e-6)).Normal(kFina), kFina));
        CPrava p;
        ASSERT_TRUE(l.Tangenta(P, p, kTol));
        EXPECT_TRUE(p.PripadaTacka(P, kFina));
        EXPECT_TRUE(p.GetVektor().Kolinearan(tangenta, kFina));
    }
    CPrava p;
    EXPECT_FALSE(l.Tangenta(l.GetCentar(), p, kTol));

    CRavan r;
    l.GetRavan(r);
    EXPECT_TRUE(r.GetNormal().Kolinearan(n, kFina));
    EXPECT_TRUE(r.PripadaTacka(l.GetCentar(), kFina));
}

TEST(Luk, HostEntityAndDrawing)
{
    for (CLuk const& l : {CLuk(), Nagnut(), Luk(CTacka(1, 0, 0), CTacka(0, 0, 1), CTacka(-1, 0, 0))})
    {
        std::unique_ptr<AcDbCurve> kriva(l.GetAcDbSegment());
        AcDbArc* luk = dynamic_cast<AcDbArc*>(kriva.get());
        ASSERT_NE(luk, nullptr);
        EXPECT_TACKA(CTacka(luk->center()), l.GetCentar());
        EXPECT_NEAR(luk->radius(), l.GetRadius(), 1e-12);
        // The host arc runs counter-clockwise about its normal, so the normal and both ends must
        // agree together; a flipped normal would make it run the other way between them.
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
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, AcGiWorldGeometry::Primitive::kCircularArc);
    EXPECT_EQ(p[0].arcType, kAcGiArcSimple);
    EXPECT_EQ(p[0].selectionMarker, 3);
    ASSERT_EQ(p[0].points.size(), 3u);
    EXPECT_TACKA(CTacka(p[0].points[0]), l.GetTeme1());
    EXPECT_TACKA(CTacka(p[0].points[1]), l.SrednjaTacka());
    EXPECT_TACKA(CTacka(p[0].points[2]), l.GetTeme2());
}

// The points found, in either order.
void ExpectTacke(int n, CTacka const& P1, CTacka const& P2, std::vector<CTacka> const& ocekivane)
{
    // A fatal assertion leaves this helper, not the calling test; it keeps a wrong count from
    // indexing past the expected points.
    ASSERT_EQ(n, (int)ocekivane.size());
    if (n == 1) EXPECT_TACKA(P1, ocekivane[0]);
    if (n == 2)
    {
        // The order is decided by P1; if it matches neither point, the comparison with the second
        // one fails and prints the coordinates.
        const bool redom = P1.IsEqual(ocekivane[0], kFina);
        EXPECT_TACKA(P1, ocekivane[redom ? 0 : 1]);
        EXPECT_TACKA(P2, ocekivane[redom ? 1 : 0]);
    }
}

TEST(Luk, IntersectionsWithLinesAndPlanes)
{
    const CLuk d;
    const double s = std::sqrt(0.75);
    struct
    {
        const char* name;
        CDuz duz;
        std::vector<CTacka> tacke;
    } const cases[] = {
        {"across", CDuz(CTacka(-2, 0.5, 0), CTacka(2, 0.5, 0)), {CTacka(-s, 0.5, 0), CTacka(s, 0.5, 0)}},
        {"from inside", CDuz(CTacka(0, 0.5, 0), CTacka(2, 0.5, 0)), {CTacka(s, 0.5, 0)}},
        {"tangent", CDuz(CTacka(-2, 1, 0), CTacka(2, 1, 0)), {CTacka(0, 1, 0)}},
        {"across the circle, off the arc", CDuz(CTacka(-2, -0.5, 0), CTacka(2, -0.5, 0)), {}},
        {"through the plane", CDuz(CTacka(0, 1, -1), CTacka(0, 1, 1)), {CTacka(0, 1, 0)}},
        {"through the plane, off the arc", CDuz(CTacka(0, 0.5, -1), CTacka(0, 0.5, 1)), {}},
        {"parallel to the plane", CDuz(CTacka(-2, 0.5, 1), CTacka(2, 0.5, 1)), {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka P1, P2;
        // P1 and P2 are passed on by reference, so ExpectTacke sees the values the call stored,
        // whichever argument is evaluated first.
        ExpectTacke(d.PreseciSaDuzi(c.duz, P1, P2, kTol), P1, P2, c.tacke);
    }

    int err = 0;
    CTacka P1, P2;
    // A line has no ends: the crossing is found although both defining points lie above the arc.
    // The circle's other crossing, at y = -s, is off the arc and is dropped.
    ExpectTacke(d.PreseciSaPravom(CPrava(CTacka(0.5, 7, 0), CTacka(0.5, 6, 0), err), P1, P2, kTol), P1, P2,
                {CTacka(0.5, s, 0)});
    ExpectTacke(d.PreseciSaPravom(CPrava(CTacka(0, -0.5, 0), CTacka(1, -0.5, 0), err), P1, P2, kTol), P1, P2,
                {});
    ExpectTacke(
        d.PreseciSaRavni(CRavan(CTacka(0.5, 0, 0), CTacka(0.5, 1, 0), CTacka(0.5, 0, 1), err), P1, P2, kTol),
        P1, P2, {CTacka(0.5, s, 0)});
    ExpectTacke(
        d.PreseciSaRavni(CRavan(CTacka(0, 0.5, 0), CTacka(1, 0.5, 0), CTacka(0, 0.5, 1), err), P1, P2, kTol),
        P1, P2, {CTacka(-s, 0.5, 0), CTacka(s, 0.5, 0)});
    // The plane of the arc itself, and a parallel one, give none.
    ExpectTacke(d.PreseciSaRavni(CRavan(), P1, P2, kTol), P1, P2, {});
    ExpectTacke(
        d.PreseciSaRavni(CRavan(CTacka(0, 0, 1), CTacka(1, 0, 1), CTacka(0, 1, 1), err), P1, P2, kTol), P1,
        P2, {});

    // Parameters: t on the arc, u on the segment.
    double t1 = 9, u1 = 9, t2 = 9, u2 = 9;
    const CDuz preko(CTacka(-2, 0.5, 0), CTacka(2, 0.5, 0));
    ASSERT_EQ(2, d.Presek(preko, P1, t1, u1, P2, t2, u2, kTol));
    // The order of the two points is left open, so the one with positive x is picked out first.
    const bool redom = P1.GetX() > 0;
    // (s, 0.5) lies at 30 degrees, and 30/180 = 1/6. On the segment from x = -2 to x = 2 the same
    // point has u = (s + 2) / 4, about 0.717.
    EXPECT_NEAR(redom ? t1 : t2, 1.0 / 6, 1e-12);
    EXPECT_NEAR(redom ? u1 : u2, (2 + s) / 4, 1e-12);
    EXPECT_NEAR(redom ? t2 : t1, 5.0 / 6, 1e-12);
    EXPECT_NEAR(redom ? u2 : u1, (2 - s) / 4, 1e-12);
}

// Arcs on one circle yield no points here, even if they coincide or share both ends; Preklapanje
// and PresekIpreklapanjeSaLukom deal with a shared circle.
TEST(Luk, IntersectionsOfArcs)
{
    const CLuk d;
    const double s = std::sqrt(0.75);
    struct
    {
        const char* name;
        CLuk other;
        std::vector<CTacka> tacke;
    } const cases[] = {
        {"one plane, crossing circles",
         Luk(CTacka(2, 0, 0), CTacka(1, 1, 0), CTacka(0, 0, 0)),
         {CTacka(0.5, s, 0)}},
        {"one plane, circles apart", Luk(CTacka(5, 0, 0), CTacka(4, 1, 0), CTacka(3, 0, 0)), {}},
        {"the same arc", CLuk(), {}},
        {"the rest of the circle", Luk(CTacka(-1, 0, 0), CTacka(0, -1, 0), CTacka(1, 0, 0)), {}},
        {"crossing planes, both ends shared",
         Luk(CTacka(1, 0, 0), CTacka(0, 0, 1), CTacka(-1, 0, 0)),
         {CTacka(1, 0, 0), CTacka(-1, 0, 0)}},
        {"crossing planes, one point",
         Luk(CTacka(0, 1, 0), CTacka(0, 2, 1), CTacka(0, 1, 2)),
         {CTacka(0, 1, 0)}},
        // The circles meet the common line at (1, 0, 0), (-1, 0, 0) and (3, 0, 0): one is shared.
        {"crossing planes, one of two",
         Luk(CTacka(3, 0, 0), CTacka(2, 0, 1), CTacka(1, 0, 0)),
         {CTacka(1, 0, 0)}},
        {"crossing planes, the other of two",
         Luk(CTacka(-1, 0, 0), CTacka(-2, 0, 1), CTacka(-3, 0, 0)),
         {CTacka(-1, 0, 0)}},
        {"crossing planes, no shared point", Luk(CTacka(0, -1, 0), CTacka(0, -2, 1), CTacka(0, -1, 2)), {}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka P1, P2;
        ExpectTacke(CLuk::PreseciLukova(d, c.other, P1, P2, kTol), P1, P2, c.tacke);
        double t1 = 9, u1 = 9, t2 = 9, u2 = 9;
        ASSERT_EQ(d.Presek(c.other, P1, t1, u1, P2, t2, u2, kTol), (int)c.tacke.size());
        if (c.tacke.empty()) continue;
        double t = 0, u = 0;
        ASSERT_TRUE(d.ParamTacke(P1, t, kTol));
        ASSERT_TRUE(c.other.ParamTacke(P1, u, kTol));
        // Exact equality: Presek must deliver the very parameters ParamTacke computes for the same
        // point, not merely close ones.
        EXPECT_EQ(t1, t);
        EXPECT_EQ(u1, u);
    }
}

// Expects a single point, the shared one with the smallest t on d, and counts overlap on a common
// circle as well. For the arc from 135 to 45 degrees that is the point at 45 degrees, t = 0.25,
// although the other arc ends there.
TEST(Luk, PresekIpreklapanjeSaLukom)
{
    const CLuk d;
    const double s = std::sqrt(0.75);
    struct
    {
        const char* name;
        CLuk other;
        bool ok;
        CTacka P;
        double t;
    } const cases[] = {
        {"crossing", Luk(CTacka(2, 0, 0), CTacka(1, 1, 0), CTacka(0, 0, 0)), true, CTacka(0.5, s, 0),
         1.0 / 3},
        {"two points: the one nearer the start", Luk(CTacka(-1, 0, 0), CTacka(0, 0, 1), CTacka(1, 0, 0)),
         true, CTacka(1, 0, 0), 0},
        {"one circle, overlapping", Luk(CTacka(0, 1, 0), CTacka(-kH, kH, 0), CTacka(-1, 0, 0)), true,
         CTacka(0, 1, 0), 0.5},
        {"one circle, inside", Luk(CTacka(-kH, kH, 0), CTacka(0, 1, 0), CTacka(kH, kH, 0)), true,
         CTacka(kH, kH, 0), 0.25},
        {"one circle, touching ends", Luk(CTacka(-1, 0, 0), CTacka(0, -1, 0), CTacka(1, 0, 0)), true,
         CTacka(1, 0, 0), 0},
        {"one circle, apart", Luk(CTacka(kH, -kH, 0), CTacka(0, -1, 0), CTacka(-kH, -kH, 0)), false, {}, 0},
        {"apart", Luk(CTacka(5, 0, 0), CTacka(4, 1, 0), CTacka(3, 0, 0)), false, {}, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka P;
        double t = 9;
        ASSERT_EQ(d.PresekIpreklapanjeSaLukom(c.other, P, t, kTol), c.ok);
        if (!c.ok) continue;
        EXPECT_TACKA(P, c.P);
        EXPECT_NEAR(t, c.t, 1e-12);
    }
}

TEST(Luk, Preklapanje)
{
    const CLuk d;
    CTacka P1, P2;
    double t1 = 9, u1 = 9, t2 = 9, u2 = 9;
    // The other arc runs from 135 back to 45 degrees and the results follow its direction: u goes
    // from 0 to 1 while t goes from 0.75 down to 0.25.
    ASSERT_EQ(1, d.Preklapanje(Luk(CTacka(-kH, kH, 0), CTacka(0, 1, 0), CTacka(kH, kH, 0)), P1, t1, u1, P2,
                               t2, u2, kTol));
    EXPECT_TACKA(P1, CTacka(-kH, kH, 0));
    EXPECT_TACKA(P2, CTacka(kH, kH, 0));
    EXPECT_NEAR(t1, 0.75, 1e-12);
    EXPECT_EQ(u1, 0);
    EXPECT_NEAR(t2, 0.25, 1e-12);
    EXPECT_EQ(u2, 1);
    // Touching at one end, another circle, another plane.
    EXPECT_EQ(0, d.Preklapanje(Luk(CTacka(-1, 0, 0), CTacka(-kH, -kH, 0), CTacka(0, -1, 0)), P1, t1, u1, P2,
                               t2, u2, kTol));
    // Ends and plane are the same, but this circle has radius 1.25 about (0, 0.75, 0); shared end
    // points alone are no overlap.
    EXPECT_EQ(0, d.Preklapanje(Luk(CTacka(1, 0, 0), CTacka(0, 2, 0), CTacka(-1, 0, 0)), P1, t1, u1, P2, t2,
                               u2, kTol));
    EXPECT_EQ(0, d.Preklapanje(Luk(CTacka(1, 0, 0), CTacka(0, 0, 1), CTacka(-1, 0, 0)), P1, t1, u1, P2, t2,
                               u2, kTol));
}

TEST(Luk, NearestPoints)
{
    const CLuk d;
    CTacka p1, p2;
    d.NajblizeTacke(CDuz(CTacka(-3, 2, 0), CTacka(3, 2, 0)), p1, p2, kTol);
    EXPECT_TACKA(p1, CTacka(0, 1, 0));
    EXPECT_TACKA(p2, CTacka(0, 2, 0));
    // The direct line from the centre to (2, -1, 0) leaves the circle below the arc, so the start
    // of the arc is nearest.
    d.NajblizeTacke(CDuz(CTacka(2, -1, 0), CTacka(2, -1, 5)), p1, p2, kTol);
    EXPECT_TACKA(p1, CTacka(1, 0, 0));
    EXPECT_TACKA(p2, CTacka(2, -1, 0));
    CLuk::NajblizeTacke(d, Luk(CTacka(3.5, 0, 0), CTacka(2.5, 0, 1), CTacka(1.5, 0, 0)), p1, p2, kTol);
    EXPECT_TACKA(p1, CTacka(1, 0, 0));
    EXPECT_TACKA(p2, CTacka(1.5, 0, 0));
}

TEST(Luk, ProduziSegment)
{
    // On radius 1 a length equals its angle, so q is a quarter circle.
    const double q = pi / 2;
    struct
    {
        const char* name;
        // A callable lets one table hold both overloads, by length and by target point. The second
        // argument of the call selects what moves: 0 the end, 1 the start.
        std::function<int(CLuk&)> produzi;
        // 1 on success, including a change by 0, and 0 on refusal, where the arc keeps its shape.
        // Extending the half circle by pi would close the circle, and shortening it by pi would
        // leave nothing.
        int result;
        CTacka S, M, E;
    } const cases[] = {
        {"by 0", [](CLuk& l) { return l.ProduziSegment(0.0, 0, kTol); }, 1, CTacka(1, 0, 0), CTacka(0, 1, 0),
         CTacka(-1, 0, 0)},
        {"lengthened at the end", [&](CLuk& l) { return l.ProduziSegment(q, 0, kTol); }, 1, CTacka(1, 0, 0),
         CTacka(-kH, kH, 0), CTacka(0, -1, 0)},
        {"lengthened at the start", [&](CLuk& l) { return l.ProduziSegment(q, 1, kTol); }, 1,
         CTacka(0, -1, 0), CTacka(kH, kH, 0), CTacka(-1, 0, 0)},
        {"shortened at the end", [&](CLuk& l) { return l.ProduziSegment(-q, 0, kTol); }, 1, CTacka(1, 0, 0),
         CTacka(kH, kH, 0), CTacka(0, 1, 0)},
        {"shortened at the start", [&](CLuk& l) { return l.ProduziSegment(-q, 1, kTol); }, 1, CTacka(0, 1, 0),
         CTacka(-kH, kH, 0), CTacka(-1, 0, 0)},
        {"by the rest of the circle", [](CLuk& l) { return l.ProduziSegment(pi, 0, kTol); }, 0,
         CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)},
        {"by minus the length", [](CLuk& l) { return l.ProduziSegment(-pi, 1, kTol); }, 0, CTacka(1, 0, 0),
         CTacka(0, 1, 0), CTacka(-1, 0, 0)},
        {"to a point past the end", [](CLuk& l) { return l.ProduziSegment(CTacka(0, -1, 0), 0, kTol); }, 1,
         CTacka(1, 0, 0), CTacka(-kH, kH, 0), CTacka(0, -1, 0)},
        {"the start to a point behind it",
         [](CLuk& l) { return l.ProduziSegment(CTacka(0, -1, 0), 1, kTol); }, 1, CTacka(0, -1, 0),
         CTacka(kH, kH, 0), CTacka(-1, 0, 0)},
        {"to a point on the arc", [](CLuk& l) { return l.ProduziSegment(CTacka(0, 1, 0), 0, kTol); }, 1,
         CTacka(1, 0, 0), CTacka(kH, kH, 0), CTacka(0, 1, 0)},
        {"the start to a point on the arc",
         [](CLuk& l) { return l.ProduziSegment(CTacka(0, 1, 0), 1, kTol); }, 1, CTacka(0, 1, 0),
         CTacka(-kH, kH, 0), CTacka(-1, 0, 0)},
        {"the end to the start", [](CLuk& l) { return l.ProduziSegment(CTacka(1, 0, 0), 0, kTol); }, 0,
         CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)},
        {"to a point off the circle", [](CLuk& l) { return l.ProduziSegment(CTacka(0, -2, 0), 0, kTol); }, 0,
         CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CLuk l;
        EXPECT_EQ(c.produzi(l), c.result);
        EXPECT_TACKA(l.GetTeme1(), c.S);
        EXPECT_TACKA(l.SrednjaTacka(), c.M);
        EXPECT_TACKA(l.GetTeme2(), c.E);
    }

    // Just short of the full circle; an arc already that long stays.
    CLuk l;
    l.ProduziSegmentDoBeskonacnosti(0, kTol);
    EXPECT_NEAR(l.Duzina(), 2 * pi - 100 * 1e-4, 1e-9);
    EXPECT_TACKA(l.GetTeme1(), CTacka(1, 0, 0));
    const CLuk dug(l);
    l.ProduziSegmentDoBeskonacnosti(1, kTol);
    // Zero tolerances demand that the second call change nothing at all.
    EXPECT_TRUE(l.IsEqual(dug, CToler(0, 0, 0, nullptr)));
}

TEST(Luk, RadiusChordSplitAndComplement)
{
    CLuk l;
    // A radius of 1e-4 is refused as too small for the default tolerance, and the arc stays as it
    // was.
    EXPECT_EQ(0, l.PostaviPoluprecnik(1e-4, kTol));
    EXPECT_TRUE(l.IsEqual(CLuk(), kFina));
    EXPECT_EQ(1, l.PostaviPoluprecnik(2, kTol));
    EXPECT_TRUE(l.IsEqual(Luk(CTacka(2, 0, 0), CTacka(0, 2, 0), CTacka(-2, 0, 0)), kFina));

    struct
    {
        const char* name;
        // The new chord, laid from the unchanged start; the arc is turned and scaled along with
        // it. For (0, 4, 0) the old chord (-2, 0, 0) turns by -90 degrees and doubles, which takes
        // the middle's offset from the start from (-1, 1, 0) to (2, 2, 0), hence the middle (3, 2,
        // 0).
        CVektor V;
        int result;
        CTacka M, E;
    } const tetive[] = {
        {"turned", CVektor(0, 2, 0), 1, CTacka(2, 1, 0), CTacka(1, 2, 0)},
        {"turned and longer", CVektor(0, 4, 0), 1, CTacka(3, 2, 0), CTacka(1, 4, 0)},
        {"turned out of the plane", CVektor(0, 0, -2), 1, CTacka(1, 1, -1), CTacka(1, 0, -2)},
        {"longer", CVektor(-4, 0, 0), 1, CTacka(-1, 2, 0), CTacka(-3, 0, 0)},
        {"turned back", CVektor(4, 0, 0), 1, CTacka(3, -2, 0), CTacka(5, 0, 0)},
        {"null", CVektor(0, 0, 0), 0, CTacka(0, 1, 0), CTacka(-1, 0, 0)},
    };
    for (auto const& c : tetive)
    {
        SCOPED_TRACE(c.name);
        CLuk t;
        EXPECT_EQ(t.PromeniTetivu(c.V, kTol), c.result);
        EXPECT_TACKA(t.GetTeme1(), CTacka(1, 0, 0));
        EXPECT_TACKA(t.SrednjaTacka(), c.M);
        EXPECT_TACKA(t.GetTeme2(), c.E);
    }

    const CLuk d;
    CLuk a, b;
    ASSERT_TRUE(d.Podela(CTacka(0, 1, 0), a, b));
    EXPECT_TRUE(a.IsEqual(Luk(CTacka(1, 0, 0), CTacka(kH, kH, 0), CTacka(0, 1, 0)), kFina));
    EXPECT_TRUE(b.IsEqual(Luk(CTacka(0, 1, 0), CTacka(-kH, kH, 0), CTacka(-1, 0, 0)), kFina));
    // A split at an end would leave an empty piece; a point off the arc is refused too.
    EXPECT_FALSE(d.Podela(CTacka(1, 0, 0), a, b));
    EXPECT_FALSE(d.Podela(CTacka(0, -1, 0), a, b));

    CLuk k;
    ASSERT_EQ(1, d.GetKomplementarniLuk(k, kTol));
    // The complement runs on from the end to the start in the same sense, so the two together
    // close the circle.
    EXPECT_TRUE(k.IsEqual(Luk(CTacka(-1, 0, 0), CTacka(0, -1, 0), CTacka(1, 0, 0)), kFina));
}
} // namespace

} // namespace LukTests
