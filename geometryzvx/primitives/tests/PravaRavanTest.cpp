/*
 * Checks the 3D line and plane: construction, equality, relative position, angles, distances,
 * projections, mirrors, and the line's record. Small helpers build lines and point arrays in one
 * expression, so that the tests can be tables of input and expected result. Output arguments start
 * with values that no correct answer has, which shows whether a refused call wrote to them. The
 * last test covers the collinearity of three points in space.
 */
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "testkit/Zapis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PravaRavanTests
{
using std::numbers::pi;

namespace
{
// Bound by reference, so using it does not depend on the order in which source files initialise
// their globals.
CToler const& kTol = CToler::gDefltTol;
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

TEST(Prava, ConstructionAndRelations)
{
    // A default line is the x axis; many tests below measure against it.
    const CPrava x;
    EXPECT_TRUE(x.PripadaTacka(CTacka(5, 0, 0), kTol));
    EXPECT_FALSE(x.PripadaTacka(CTacka(0, 1, 0), kTol));
    EXPECT_TRUE(x.GetVektor().IsEqual(CVektor(1, 0, 0), kFina));

    int err = 9;
    // The difference (0, 3, 4) has length 5, which gives the unit direction (0, 0.6, 0.8).
    const CPrava p(CTacka(1, 1, 1), CTacka(1, 4, 5), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(p.GetTacka().IsEqual(CTacka(1, 1, 1), kFina));
    EXPECT_TRUE(p.GetVektor().IsEqual(CVektor(0, 0.6, 0.8), kFina));
    // Neither the starting point nor the sense matters for equality: this is the same line from
    // (1, 7, 9), run backwards.
    EXPECT_TRUE(p.IsEqual(CPrava(CTacka(1, 7, 9), CTacka(1, -2, -3), err), kTol));
    // Both points are raised by 0.001, so the lines stay parallel, 0.001 * 0.6 = 6e-4 apart, which
    // is more than the tolerance.
    EXPECT_FALSE(p.IsEqual(CPrava(CTacka(1, 7, 9.001), CTacka(1, -2, -2.999), err), kTol));
    EXPECT_FALSE(p.IsEqual(x, kTol));

    // The points are 5e-5 apart and count as one under the default tolerance. The object stays
    // usable and takes a new line by assignment.
    CPrava q(CTacka(2, 2, 2), CTacka(2, 2, 2.00005), err);
    EXPECT_EQ(err, 1);
    q = p;
    EXPECT_TRUE(q.IsEqual(p, kFina));
    q.Set(CTacka(0, 0, 3), CVektor(0, 2, 0));
    EXPECT_TRUE(q.PripadaTacka(CTacka(0, -5, 3), kTol));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor(0, 1, 0), kFina));
}

TEST(Prava, OdnosSaPravom)
{
    const CPrava x;
    CPrava ista, paralelna, mimoilazna, y;
    // The same x axis, from another point and run backwards.
    ista.Set(CTacka(4, 0, 0), CVektor(-2, 0, 0));
    paralelna.Set(CTacka(0, 1, 0), CVektor(1, 0, 0));
    // Runs along y at height z = 1, so it passes above the x axis without meeting it: 2 stands for
    // skew.
    mimoilazna.Set(CTacka(0, 1, 1), CVektor(0, 1, 0));
    y.Set(CTacka(0, 3, 0), CVektor(0, 1, 0));
    struct Slucaj
    {
        // A reference to one of the lines above, which have to outlive the table.
        CPrava const& druga;
        int odnos;
    } const slucajevi[] = {{ista, 0}, {paralelna, 1}, {mimoilazna, 2}, {y, 3}};
    for (auto const& s : slucajevi)
    {
        CTacka t(9, 9, 9);
        EXPECT_EQ(x.OdnosSaPravom(s.druga, t, kTol), s.odnos);
        // The point is written only for lines that cross; for the other codes it keeps its 9s.
        EXPECT_TRUE(t.IsEqual(s.odnos == 3 ? CTacka(0, 0, 0) : CTacka(9, 9, 9), kFina));
    }
}

TEST(Prava, Filer)
{
    CPrava p;
    p.Set(CTacka(1, 2, 3), CVektor(0, 0, -2));
    // The direction is stored as a second point one unit along it: (1, 2, 3) + (0, 0, -1) = (1, 2,
    // 2).
    EXPECT_EQ(Slika([&](AFiler& f) { p.ToFiler(f); }), CZapis().I(1).D(1).D(2).D(3).D(1).D(2).D(2).Bajtovi());
    CUcitanFiler f(Slika([&](AFiler& f) { p.ToFiler2005(f); }));
    CPrava q;
    EXPECT_EQ(q.FromFiler(f), 1);
    EXPECT_TRUE(q.GetTacka().IsEqual(CTacka(1, 2, 3), kFina));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor(0, 0, -1), kFina));

    // Coinciding points, and a line so far out that its record could not be written again.
    for (std::string const& zapis : {CZapis().I(1).D(3).D(3).D(3).D(3).D(3).D(3).Bajtovi(),
                                     CZapis().I(1).D(0).D(-6e307).D(0).D(2e164).D(0).D(0).Bajtovi()})
    {
        // Each refused record is read over the good line in q, which must come through unchanged.
        CUcitanFiler los(zapis);
        EXPECT_EQ(q.FromFiler(los), 0);
        EXPECT_TRUE(q.GetTacka().IsEqual(CTacka(1, 2, 3), kFina));
        EXPECT_TRUE(q.GetVektor().IsEqual(CVektor(0, 0, -1), kFina));
    }
}

OCArray<CTacka> Niz(std::initializer_list<CTacka> tacke)
{
    OCArray<CTacka> niz;
    for (CTacka const& t : tacke)
        niz.Add(t);
    return niz;
}

// Lets a line be written inside a table or a call, without the err argument of the constructors.
// The outcome of Set is not looked at, so v must not be null.
CPrava Prava(CTacka const& p, CVektor const& v)
{
    CPrava l;
    l.Set(p, v);
    return l;
}

// Like IsEqual, but a failure prints both points instead of a bare false. The bound e serves as
// point, vector and mat tolerance alike.
testing::AssertionResult Blizu(CTacka const& p, double x, double y, double z, double e = 1e-9)
{
    if (p.IsEqual(CTacka(x, y, z), CToler(e, e, e, nullptr))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ()
                                       << ") is not (" << x << ", " << y << ", " << z << ")";
}

TEST(Prava, PointAndDirection)
{
    int err = 9;
    const CPrava p(CTacka(1, 2, 3), CVektor(0, 0, -4), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(Blizu(p.GetTacka(), 1, 2, 3));
    EXPECT_TRUE(p.GetVektor().IsEqual(CVektor(0, 0, -1), kFina));
    // A direction 5e-5 long is null under the default tolerance of 1e-4.
    const CPrava nula(CTacka(1, 2, 3), CVektor(0, 5e-5, 0), err);
    EXPECT_EQ(err, 1);

    CPrava q;
    q.Set(CTacka(0, 0, 1), CTacka(2, 0, 1));
    EXPECT_TRUE(q == Prava(CTacka(7, 0, 1), CVektor(-1, 0, 0)));
    EXPECT_TRUE(q != CPrava::xOsa);
    EXPECT_TRUE(q.IsNotEqual(CPrava::xOsa, kTol));
    EXPECT_TRUE(q.PripadaVektor(CVektor(-3, 0, 0), kTol));
    // Off the line's direction by about 0.01 radian, a hundred times the tolerance.
    EXPECT_FALSE(q.PripadaVektor(CVektor(1, 0.01, 0), kTol));
    EXPECT_TRUE(q.PripadaDuz(CDuz(CTacka(5, 0, 1), CTacka(6, 0, 1)), kTol));
    // One end lies on the line and the other a unit above it; both have to be on it.
    EXPECT_FALSE(q.PripadaDuz(CDuz(CTacka(5, 0, 1), CTacka(6, 0, 2)), kTol));
}

TEST(Prava, Measures)
{
    const CPrava x;
    // Angles to the x axis. They run from 0 to pi / 2, as a line has no sense: (-1, 1, 0) is 135
    // degrees away and counts as 45.
    struct
    {
        CVektor v;
        double ugao;
    } const uglovi[] = {{CVektor(-1, 0, 0), 0},
                        {CVektor(1, 1, 0), pi / 4},
                        {CVektor(0, 0, 2), pi / 2},
                        {CVektor(-1, 1, 0), pi / 4},
                        {CVektor(-1, 0, 1), pi / 4}};
    for (auto const& u : uglovi)
    {
        // Five routes to one angle, from the line and from the vector. The lines and segments
        // through (3, 3, 3) need not meet the x axis, so the angle must come from directions
        // alone.
        EXPECT_NEAR(x.UgaoSaVektorom(u.v), u.ugao, 1e-12);
        EXPECT_NEAR(x.UgaoSaPravom(Prava(CTacka(3, 3, 3), u.v)), u.ugao, 1e-12);
        EXPECT_NEAR(x.UgaoSaDuzi(CDuz(CTacka(3, 3, 3), CTacka(3, 3, 3) + u.v)), u.ugao, 1e-12);
        EXPECT_NEAR(u.v.UgaoSaPravom(x), u.ugao, 1e-12);
        EXPECT_NEAR(u.v.UgaoSaDuzi(CDuz(CTacka(0, 0, 0), CTacka(2, 0, 0))), u.ugao, 1e-12);
    }
    // Only y and z count for a distance from the x axis: 3 and 4 give 5.
    EXPECT_NEAR(x.OdstojanjeDoTacke(CTacka(7, 3, 4), kTol), 5, 1e-12);
    EXPECT_NEAR(x.OdstojanjeDoPrave(Prava(CTacka(0, 1, 1), CVektor(0, 1, 0))), 1, 1e-12);
    // Parallel lines are a case of their own, because the cross product of their directions is
    // null and gives no common normal.
    EXPECT_NEAR(x.OdstojanjeDoPrave(Prava(CTacka(0, 2, 0), CVektor(-1, 0, 0))), 2, 1e-12);
    EXPECT_TRUE(CVektor(-2, 0, 0).PripadaPravi(x, kTol));
    EXPECT_FALSE(CVektor(1, 1, 0).PripadaPravi(x, kTol));
    EXPECT_TRUE(CVektor(0, 3, 0).PripadaDuzi(CDuz(CTacka(1, 1, 1), CTacka(1, 0, 1)), kTol));
}

TEST(Prava, PointsAndIntersections)
{
    const CPrava x;
    EXPECT_TRUE(Blizu(x.ProjekcijaTacke(CTacka(3, 4, 5), kTol), 3, 0, 0));
    EXPECT_TRUE(Blizu(x.SimetricnaTacka(CTacka(1, 2, 0), kTol), 1, -2, 0));
    const CPrava kosa = Prava(CTacka(0, 0, 0), CVektor(1, 1, 0));
    // The line is y = x in the plane z = 0, so the mirror swaps x and y.
    EXPECT_TRUE(Blizu(kosa.SimetricnaTacka(CTacka(2, 0, 0), kTol), 0, 2, 0));

    // tacka is meaningful only where ima is true; otherwise the output must keep what it held.
    struct
    {
        const char* name;
        CPrava druga;
        bool ima;
        CTacka tacka;
    } const preseci[] = {
        {"crossing", Prava(CTacka(2, -1, 0), CVektor(0, 1, 0)), true, CTacka(2, 0, 0)},
        {"skew", Prava(CTacka(2, -1, 1), CVektor(0, 1, 0)), false, CTacka()},
        {"parallel", Prava(CTacka(0, 1, 0), CVektor(1, 0, 0)), false, CTacka()},
        {"the same line", Prava(CTacka(3, 0, 0), CVektor(1, 0, 0)), false, CTacka()},
    };
    for (auto const& c : preseci)
    {
        SCOPED_TRACE(c.name);
        CTacka p(9, 9, 9);
        EXPECT_EQ(x.PresekSaPravom(c.druga, p, kTol), c.ima);
        EXPECT_TRUE(p.IsEqual(c.ima ? c.tacka : CTacka(9, 9, 9), kFina));
    }
    CTacka p;
    EXPECT_TRUE(x.PresekSaDuzi(CDuz(CTacka(4, -1, -1), CTacka(4, 1, 1)), p, kTol));
    EXPECT_TRUE(Blizu(p, 4, 0, 0));
    // The line of this segment would pass through (4, 0, 0), but the segment begins at (4, 1, 1)
    // and never gets there.
    EXPECT_FALSE(x.PresekSaDuzi(CDuz(CTacka(4, 1, 1), CTacka(4, 2, 2)), p, kTol));

    CDuz d;
    EXPECT_TRUE(x.ProjekcijaDuzi(CDuz(CTacka(1, 2, 3), CTacka(4, 2, 3)), d, kTol));
    EXPECT_TRUE(Blizu(d.GetTeme1(), 1, 0, 0));
    EXPECT_TRUE(Blizu(d.GetTeme2(), 4, 0, 0));
    // The segment accepted above is parallel to the line. Raising one end by 1 makes it skew, and
    // the answer is false.
    EXPECT_FALSE(x.ProjekcijaDuzi(CDuz(CTacka(1, 2, 3), CTacka(4, 2, 4)), d, kTol));
}

TEST(Prava, ProjekcijaNizaTacaka)
{
    const CPrava x;
    // The expected segment spans all the projections, from the lowest to the highest along the
    // line. For x values 3, -2, 3 it runs from -2 to 3; a single point gives two equal ends.
    struct
    {
        const char* name;
        OCArray<CTacka> tacke;
        CTacka od, dO;
    } const slucajevi[] = {
        {"unordered points off the line", Niz({CTacka(3, 1, 0), CTacka(-2, 5, 0), CTacka(3, 0, 1)}),
         CTacka(-2, 0, 0), CTacka(3, 0, 0)},
        {"one point", Niz({CTacka(2, 7, 7)}), CTacka(2, 0, 0), CTacka(2, 0, 0)},
        {"descending", Niz({CTacka(5, 0, 0), CTacka(1, 1, 1), CTacka(-4, 2, 2)}), CTacka(-4, 0, 0),
         CTacka(5, 0, 0)},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.name);
        const CDuz d = x.ProjekcijaNizaTacaka(c.tacke, kTol);
        EXPECT_TRUE(d.GetTeme1().IsEqual(c.od, kFina));
        EXPECT_TRUE(d.GetTeme2().IsEqual(c.dO, kFina));
        CDuz out;
        // The form with an output argument must agree with the one that returns the segment.
        EXPECT_TRUE(x.ProjekcijaNizaTacaka(c.tacke, out, kTol));
        EXPECT_TRUE(out.IsEqual(d, kFina));
    }
    // Along a line not through the origin, directed against x.
    const CDuz d = Prava(CTacka(0, 1, 0), CVektor(-1, 0, 0))
                       .ProjekcijaNizaTacaka(Niz({CTacka(3, 1, 0), CTacka(-2, 5, 0)}), kTol);
    // The ends follow the direction of the line. It points against x, so 3 comes before -2.
    EXPECT_TRUE(Blizu(d.GetTeme1(), 3, 1, 0));
    EXPECT_TRUE(Blizu(d.GetTeme2(), -2, 1, 0));

    // Mended: an empty array has no projection; it used to read an unset index.
    CDuz out(CTacka(7, 7, 7), CTacka(8, 8, 8));
    EXPECT_FALSE(x.ProjekcijaNizaTacaka(OCArray<CTacka>(), out, kTol));
    EXPECT_TRUE(out.IsEqual(CDuz(CTacka(7, 7, 7), CTacka(8, 8, 8)), kFina));
    // With no output argument to leave alone, the returning form answers with a default segment.
    EXPECT_TRUE(x.ProjekcijaNizaTacaka(OCArray<CTacka>(), kTol).IsEqual(CDuz(), kFina));
}

TEST(Prava, KosaProjekcijaNizaTacaka)
{
    const CPrava x;
    const OCArray<CTacka> tacke = Niz({CTacka(2, 1, 0), CTacka(2, 1, 5), CTacka(0, -3, 0), CTacka(4, 0, 0)});
    // Each point slides along (1, 1, 0) until y is 0: (2, 1, 0) goes back one step to (1, 0, 0),
    // and (0, -3, 0) forward three to (3, 0, 0). The slide cannot change z, so (2, 1, 5) ends at
    // (1, 0, 5), off the line.
    struct
    {
        CTacka ocekivana;
    } const rezultati[] = {{CTacka(1, 0, 0)}, {CTacka(1, 0, 5)}, {CTacka(3, 0, 0)}, {CTacka(4, 0, 0)}};
    OCArray<CTacka> out;
    ASSERT_TRUE(x.KosaProjekcijaNizaTacaka(tacke, CVektor(1, 1, 0), out, kTol));
    ASSERT_EQ(out.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(out[i].IsEqual(rezultati[i].ocekivana, kFina)) << i;

    // In place.
    OCArray<CTacka> isti = tacke;
    // Input and output are the same array, so a point must be read before its place is
    // overwritten. The direction is also reversed and doubled, which must not change the result.
    ASSERT_TRUE(x.KosaProjekcijaNizaTacaka(isti, CVektor(-2, -2, 0), isti, kTol));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isti[i].IsEqual(rezultati[i].ocekivana, kFina)) << i;

    // Refused, the output untouched: a null direction, a direction along the line.
    for (CVektor const& v : {CVektor(0, 0, 0), CVektor(-3, 0, 0)})
    {
        OCArray<CTacka> netaknut = Niz({CTacka(9, 9, 9)});
        EXPECT_FALSE(x.KosaProjekcijaNizaTacaka(tacke, v, netaknut, kTol));
        ASSERT_EQ(netaknut.GetSize(), 1);
        EXPECT_TRUE(netaknut[0].IsEqual(CTacka(9, 9, 9), kFina));
    }
}

TEST(Prava, ProjekcijaSegmenta)
{
    int err = 0;
    // Arcs of the unit circle, each given by its start, a point on it and its end.
    const CLuk cetvrtina(CTacka(1, 0, 0), CTacka(std::sqrt(0.5), std::sqrt(0.5), 0), CTacka(0, 1, 0), err);
    const CLuk polukrug(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(-1, 0, 0), err);
    const CDuz duz(CTacka(1, 2, 3), CTacka(-4, 0, 0));
    struct
    {
        const char* name;
        CPrava prava;
        // Refers to the arcs and the segment above, so both kinds go through the same base class
        // call.
        ASegment3d const& segment;
        CTacka od, dO;
    } const slucajevi[] = {
        {"quarter arc onto y = 5", Prava(CTacka(0, 5, 0), CVektor(1, 0, 0)), cetvrtina, CTacka(0, 5, 0),
         CTacka(1, 5, 0)},
        {"half circle onto the y axis", CPrava::yOsa, polukrug, CTacka(0, 0, 0), CTacka(0, 1, 0)},
        {"half circle onto a line above it", Prava(CTacka(0, 0, 2), CVektor(1, 0, 0)), polukrug,
         CTacka(-1, 0, 2), CTacka(1, 0, 2)},
        {"a segment", CPrava::xOsa, duz, CTacka(1, 0, 0), CTacka(-4, 0, 0)},
        // The arc's plane is perpendicular to the line: it all projects onto one point.
        {"arc across the line", Prava(CTacka(3, 3, 0), CVektor(0, 0, 1)), cetvrtina, CTacka(3, 3, 0),
         CTacka(3, 3, 0)},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.name);
        // Projecting the ends of an arc is not enough: those of the half circle both fall on y =
        // 0, while its top reaches y = 1. On the line above it the arc's result runs with the
        // line, from -1 to 1, though the arc itself runs from 1 to -1. The plain segment keeps its
        // own order, 1 to -4.
        const CDuz d = c.prava.ProjekcijaSegmenta(c.segment, kTol);
        EXPECT_TRUE(Blizu(d.GetTeme1(), c.od.GetX(), c.od.GetY(), c.od.GetZ(), 1e-9));
        EXPECT_TRUE(Blizu(d.GetTeme2(), c.dO.GetX(), c.dO.GetY(), c.dO.GetZ(), 1e-9));
    }
}

TEST(Prava, TransformationAndMirror)
{
    CPrava p;
    CTransform t;
    // The order matters: the turn takes the x axis to the y axis, and the shift then moves that to
    // x = 1. Shifting first would slide the x axis along itself and end on the y axis.
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), pi / 2);
    t.Transliraj(CVektor(1, 0, 0));
    p.Transformisi(t);
    EXPECT_TRUE(p.IsEqual(Prava(CTacka(1, 0, 0), CVektor(0, 1, 0)), kTol));

    // A mirror about a line is the half-turn about it.
    CTransform s;
    s.Simetrija(Prava(CTacka(0, 0, 1), CVektor(1, 0, 0)));
    // The mirror line is y = 0, z = 1, so (x, y, z) goes to (x, -y, 2 - z) and points of the line
    // stay where they are.
    struct
    {
        CTacka p, slika;
    } const slike[] = {{CTacka(1, 2, 1), CTacka(1, -2, 1)},
                       {CTacka(0, 0, 0), CTacka(0, 0, 2)},
                       {CTacka(5, 0, 1), CTacka(5, 0, 1)}};
    for (auto const& c : slike)
    {
        CTacka q = c.p;
        q.Transformisi(s);
        EXPECT_TRUE(q.IsEqual(c.slika, kFina));
    }
    // A half-turn is a rotation and keeps orientation; a mirror in a plane would give -1.
    EXPECT_NEAR(s.Determinanta(), 1, 1e-12);
}

TEST(Ravan, ConstructionAndRelations)
{
    // A default plane is z = 0.
    const CRavan xy;
    EXPECT_TRUE(xy.PripadaTacka(CTacka(3, -4, 0), kTol));
    EXPECT_FALSE(xy.PripadaTacka(CTacka(0, 0, 0.001), kTol));
    EXPECT_TRUE(xy.GetNormal().Kolinearan(CVektor(0, 0, 1), kFina));
    // The angle is measured to the plane and not to its normal, so the z axis gives a right angle
    // and the x axis zero.
    EXPECT_NEAR(xy.UgaoSaVektorom(CVektor(0, 0, 1)), pi / 2, 1e-12);
    EXPECT_NEAR(xy.UgaoSaVektorom(CVektor(1, 0, 0)), 0, 1e-12);
    EXPECT_NEAR(xy.UgaoSaVektorom(CVektor(1, 0, -1)), pi / 4, 1e-12);
    EXPECT_TRUE(xy.PripadaVektor(CVektor(1, 1, 0), kTol));
    EXPECT_FALSE(xy.PripadaVektor(CVektor(1, 1, 1), kTol));

    int err = 9;
    // The plane x + y + z = 1, whose distance from the origin is 1 over the root of 3.
    const CRavan r(CTacka(1, 0, 0), CTacka(0, 1, 0), CTacka(0, 0, 1), err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(r.GetNormal().IsUnit(kFina));
    EXPECT_TRUE(r.GetNormal().Kolinearan(CVektor(1, 1, 1), kFina));
    EXPECT_NEAR(r.OdstojanjeDoTacke(CTacka(0, 0, 0), kTol), 1 / std::sqrt(3.0), 1e-12);
    EXPECT_TRUE(r.PripadaTacka(r.GetTacka(), kFina));
    CRavan s;
    s = r;
    EXPECT_TRUE(s.PripadaTacka(CTacka(0.5, 0.5, 0), kFina));

    // The third point is 5e-5 above the line of the other two, within the tolerance, so the three
    // determine no plane.
    const CRavan los(CTacka(0, 0, 0), CTacka(1, 1, 1), CTacka(2, 2, 2.00005), err);
    EXPECT_EQ(err, 1);
}

// Three points: the first is the origin and the normal turns from the second towards the
// third, so an arc's plane has the normal about which the arc turns.
TEST(Ravan, ThreePointOrientation)
{
    EXPECT_TRUE(CVektor(CRavan().GetNormal()).IsEqual(CVektor(0, 0, 1), kFina));
    int err = 9;
    // The sides from the first point are (0, 2, 0) and (0, 0, 3). Their cross product points along
    // +x, which fixes the sign of the normal too.
    const CRavan r(CTacka(1, 1, 2), CTacka(1, 3, 2), CTacka(1, 1, 5), err);
    EXPECT_TRUE(r.GetTacka().IsEqual(CTacka(1, 1, 2), kFina));
    EXPECT_TRUE(r.GetNormal().IsEqual(CVektor(1, 0, 0), kFina));
    // Both arcs go from (1, 0, 0) to (-1, 0, 0), one over the top and one underneath, so they turn
    // opposite ways and their normals must be opposite.
    for (double smer : {1.0, -1.0})
    {
        const CLuk luk(CTacka(1, 0, 0), CTacka(0, smer, 0), CTacka(-1, 0, 0), err);
        CRavan ravan;
        luk.GetRavan(ravan);
        EXPECT_TRUE(ravan.GetNormal().IsEqual(luk.Normala(kFina), kFina)) << smer;
    }
}

TEST(Tacka, Nekolinearne)
{
    const CTacka a(0, 0, 0);
    // Point a is the origin in each row. The equilateral triangle has no single longest side, and
    // the rows near the tolerance put c 5e-5 or 2e-4 off the line, on either side of 1e-4.
    struct
    {
        const char* name;
        CTacka b, c;
        bool result;
    } const cases[] = {
        {"two equal points", CTacka(0, 0, 0), CTacka(1, 0, 0), false},
        {"the third on the start", CTacka(1, 0, 0), CTacka(0, 0, 0), false},
        {"a triangle", CTacka(1, 0, 0), CTacka(0, 1, 0), true},
        {"equal sides", CTacka(1, 0, 0), CTacka(0.5, std::sqrt(0.75), 0), true},
        {"collinear, a in the middle", CTacka(1, 1, 1), CTacka(-2, -2, -2), false},
        {"off the line within the tolerance", CTacka(2, 0, 0), CTacka(1, 5e-5, 0), false},
        {"off the line beyond the tolerance", CTacka(2, 0, 0), CTacka(1, 2e-4, 0), true},
        // Measured from the longest side: the short sides are nearly parallel to it.
        {"a flat triangle", CTacka(1000, 0, 0), CTacka(999, 5e-5, 0), false},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CTacka::Nekolinearne(a, c.b, c.c, kTol), c.result);
        // The array form must give the same answer as the one with three arguments.
        const CTacka p[3] = {a, c.b, c.c};
        EXPECT_EQ(CTacka::Nekolinearne(p, kTol), c.result);
    }
}
} // namespace

} // namespace PravaRavanTests
