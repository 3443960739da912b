/*
 * Exercises the 3D segment class by calling it on small, mostly axis-aligned inputs and comparing
 * the answers with values worked out by hand. The calls run at the default tolerance kTol, while
 * resulting points go through ExpectTacka and ExpectDuz at the much tighter kFina. Larger groups
 * are tables of named cases, looped under SCOPED_TRACE so that a failure reports its row. Output
 * arguments are often preloaded with odd values such as 9 or 99, which shows whether a call wrote
 * them or left them alone. The tests share only the two constant tolerances, so they can run in
 * any order.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace DuzTests
{
using std::numbers::pi;

namespace
{
// The cases are placed around this tolerance: an offset of 5e-5 must still count as equal, an
// offset of 1 must not.
CToler const& kTol = CToler::gDefltTol;
// Used to judge results, not to drive the calls: an answer merely within kTol of the expected
// point, say 5e-5 off, still fails.
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

void ExpectTacka(CTacka const& p, CTacka const& q)
{
    EXPECT_TRUE(p.IsEqual(q, kFina)) << "(" << p.GetX() << ", " << p.GetY() << ", " << p.GetZ() << ") != ("
                                     << q.GetX() << ", " << q.GetY() << ", " << q.GetZ() << ")";
}

// The vertices are compared in order, so a segment with the right ends but the wrong direction
// fails. The checks after Obrni depend on this.
void ExpectDuz(CDuz const& d, CTacka const& a, CTacka const& b)
{
    ExpectTacka(d.GetTeme1(), a);
    ExpectTacka(d.GetTeme2(), b);
}

// The host line stays in step with the vertices.
void ExpectUSkladu(CDuz const& d)
{
    // A quarter is used because the midpoint would hide a reversed line: for (0,0,0) to (0,0,8)
    // the right answer is z = 2, a reversed line would give 6.
    ExpectTacka(d.Linear(0.25), d.GetTeme1() + d.GetVektor() * 0.25);
}

TEST(Duz, ConstructionAndMutatorsKeepTheHostLineInStep)
{
    const CDuz d;
    ExpectDuz(d, CTacka(0, 0, 0), CTacka(1, 0, 0));
    // The vector is an offset from the first vertex, not a second point: (1,2,3) + (1,1,1) =
    // (2,3,4).
    ExpectDuz(CDuz(CTacka(1, 2, 3), CVektor(1, 1, 1)), CTacka(1, 2, 3), CTacka(2, 3, 4));
    ExpectDuz(CDuz(AcGeLineSeg3d(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 5, 0))), CTacka(1, 0, 0),
              CTacka(0, 5, 0));

    // One segment passes through each mutator in turn, so every expected value builds on the
    // previous step: it ends at z = 8, then starts at z = 4, is reversed to run 8 to 4, and is
    // finally moved by 1 on x. Reordering the steps changes the numbers.
    CDuz e(CTacka(0, 0, 0), CTacka(4, 0, 0));
    e.SetTeme2(CTacka(0, 0, 8));
    ExpectUSkladu(e);
    EXPECT_DOUBLE_EQ(e.Duzina(), 8);
    e.SetTeme(0, CTacka(0, 0, 4));
    ExpectUSkladu(e);
    e.Obrni();
    ExpectDuz(e, CTacka(0, 0, 8), CTacka(0, 0, 4));
    ExpectUSkladu(e);
    CTransform t;
    t.Transliraj(CVektor(1, 0, 0));
    e.Transformisi(t);
    ExpectDuz(e, CTacka(1, 0, 8), CTacka(1, 0, 4));
    ExpectUSkladu(e);
    // Emptying collapses the segment onto its first vertex and not onto the origin, so even
    // parameter 0.7 evaluates to (1,0,8).
    e.SetEmpty();
    EXPECT_TRUE(e.IsEmpty(kTol));
    ExpectTacka(e.Linear(0.7), CTacka(1, 0, 8));

    CGabarit g;
    // The corners mix coordinates of both vertices: the smallest x, 1, comes from the second one
    // and the smallest y, -1, from the first.
    CDuz(CTacka(3, -1, 2), CTacka(1, 4, 2)).GetGabarit(g);
    ExpectTacka(g.GetMinTeme(), CTacka(1, -1, 2));
    ExpectTacka(g.GetMaxTeme(), CTacka(3, 4, 2));
}

TEST(Duz, Comparisons)
{
    // Each vertex of blizu is 5e-5 away from its counterpart, which is inside the default
    // tolerance and outside 1e-6. The operators take no tolerance and must agree with the default
    // one.
    const CDuz d(CTacka(0, 0, 0), CTacka(1, 0, 0)), blizu(CTacka(0, 5e-5, 0), CTacka(1, 0, 5e-5));
    const CToler fina(1e-6, 1e-6, 1e-6, nullptr);
    EXPECT_TRUE(d == blizu);
    EXPECT_FALSE(d != blizu);
    EXPECT_TRUE(d.IsEqual(blizu, kTol));
    EXPECT_FALSE(d.IsEqual(blizu, fina));
    EXPECT_TRUE(d.IsNotEqual(blizu, fina));

    // IsEqual pairs first vertex with first vertex, while IsMathEqual accepts the same set of
    // points run in the opposite direction.
    CDuz obrnuta(d);
    obrnuta.Obrni();
    EXPECT_FALSE(d.IsEqual(obrnuta, kTol));
    EXPECT_TRUE(d.IsMathEqual(obrnuta, kTol));
    EXPECT_FALSE(d.IsNotMathEqual(obrnuta, kTol));
    // Jednaki depends on direction as IsEqual does, and answers 0 when given a curve of another
    // type.
    EXPECT_EQ(d.Jednaki(blizu, kTol), 1);
    EXPECT_EQ(d.Jednaki(obrnuta, kTol), 0);
    EXPECT_EQ(d.Jednaki(CLuk(), kTol), 0);
}

TEST(Duz, ParamTacke)
{
    const CDuz d(CTacka(0, 0, 0), CTacka(2, 0, 0)), prazna(CTacka(1, 1, 1), CTacka(1, 1, 1));
    struct
    {
        const char* name;
        // A reference is enough here because d and prazna outlive the table.
        CDuz const& duz;
        CTacka p;
        bool ok;
        // The parameter is expected even where the answer is false. It is that of the foot on the
        // line, not clamped: x = 3 on a length of 2 gives 1.5, and (1,1,0) gives 0.5. A
        // zero-length segment has no direction to measure along and reports 0.
        double t;
    } const cases[] = {
        {"start", d, CTacka(0, 0, 5e-5), true, 0},
        {"end", d, CTacka(2, 0, 0), true, 1},
        {"inside", d, CTacka(0.5, 0, 0), true, 0.25},
        {"beyond the end", d, CTacka(3, 0, 0), false, 1.5},
        {"behind the start", d, CTacka(-1, 0, 0), false, -0.5},
        {"off the line", d, CTacka(1, 1, 0), false, 0.5},
        {"empty segment", prazna, CTacka(2, 1, 1), false, 0},
        {"empty segment at its vertex", prazna, CTacka(1, 1, 1), true, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No row expects 99, so a call that returns without writing t is caught, also in the false
        // rows.
        double t = 99;
        EXPECT_EQ(c.duz.ParamTacke(c.p, t, kTol), c.ok);
        EXPECT_DOUBLE_EQ(t, c.t);
    }
}

TEST(Duz, Presek)
{
    const CDuz x(CTacka(0, 0, 0), CTacka(2, 0, 0));
    CTacka P1, P2;
    double t1 = 9, u1 = 9, t2 = 9, u2 = 9;
    // The t values belong to x and the u values to the argument. The crossing is 1 along a length
    // of 2, hence 0.5, and 1 along the other's length of 4, hence 0.25.
    EXPECT_EQ(1, x.Presek(CDuz(CTacka(1, -1, 0), CTacka(1, 3, 0)), P1, t1, u1, P2, t2, u2, kTol));
    ExpectTacka(P1, CTacka(1, 0, 0));
    EXPECT_DOUBLE_EQ(t1, 0.5);
    EXPECT_DOUBLE_EQ(u1, 0.25);
    // The lines cross at (1,0,0), but the other segment only starts at y = 1, so nothing is found.
    // The next pair is parallel, 1 apart.
    EXPECT_EQ(0, x.Presek(CDuz(CTacka(1, 1, 0), CTacka(1, 3, 0)), P1, t1, u1, P2, t2, u2, kTol));
    EXPECT_EQ(0, x.Presek(CDuz(CTacka(0, 1, 0), CTacka(2, 1, 0)), P1, t1, u1, P2, t2, u2, kTol));

    // The other segment ends just short of this one, within the tolerance of its line but not
    // of the point found: its parameter of that point is past 1 and is clamped.
    const CDuz kratka(CTacka(1, -1, 0.9e-4), CTacka(1, -0.9e-4, 0.9e-4));
    EXPECT_EQ(1, x.Presek(kratka, P1, t1, u1, P2, t2, u2, kTol));
    double u = 0;
    // The end of kratka is 0.9e-4 away in both y and z, about 1.27e-4 in all, so ParamTacke
    // rejects the very point that Presek accepted. Callers can't assume the two agree near an end.
    EXPECT_FALSE(kratka.ParamTacke(P1, u, kTol));
    EXPECT_GT(u, 1);
    EXPECT_EQ(u1, 1);
    EXPECT_DOUBLE_EQ(t1, 0.5);

    // With an arc the arc does the work, and the parameters come back in this segment's order.
    int err = 0;
    // The three points give the lower half of a circle of radius 1 around (1,1,0). It touches the
    // x axis at its lowest point, so there is one result, halfway along both curves.
    const CLuk luk(CTacka(0, 1, 0), CTacka(1, 0, 0), CTacka(2, 1, 0), err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(1, x.Presek(luk, P1, t1, u1, P2, t2, u2, kTol));
    ExpectTacka(P1, CTacka(1, 0, 0));
    EXPECT_DOUBLE_EQ(t1, 0.5);
    EXPECT_NEAR(u1, 0.5, 1e-9);
}

TEST(Duz, Preklapanje)
{
    const CDuz d(CTacka(0, 0, 0), CTacka(4, 0, 0));
    struct
    {
        const char* name;
        CDuz other;
        int result;
        // The points aren't sorted along d. In these rows vertices of d come first and those of
        // the other segment follow: "partly" reports d's end (4,0,0) and then the other's start
        // (2,0,0), so t falls from 1 to 0.5.
        CTacka P1, P2;
        // In "containing this one" the other runs from -2 to 6, length 8, so d's start lies at (0
        // + 2) / 8 = 0.25 and its end at (4 + 2) / 8 = 0.75.
        double t1, u1, t2, u2;
    } const cases[] = {
        {"touching at an end", CDuz(CTacka(4, 0, 0), CTacka(6, 0, 0)), 0, {}, {}, 0, 0, 0, 0},
        {"apart", CDuz(CTacka(5, 0, 0), CTacka(6, 0, 0)), 0, {}, {}, 0, 0, 0, 0},
        {"crossing", CDuz(CTacka(2, -1, 0), CTacka(2, 1, 0)), 0, {}, {}, 0, 0, 0, 0},
        {"containing this one", CDuz(CTacka(-2, 0, 0), CTacka(6, 0, 0)), 1, CTacka(0, 0, 0), CTacka(4, 0, 0),
         0, 0.25, 1, 0.75},
        {"inside this one, reversed", CDuz(CTacka(3, 0, 0), CTacka(1, 0, 0)), 1, CTacka(3, 0, 0),
         CTacka(1, 0, 0), 0.75, 0, 0.25, 1},
        {"partly", CDuz(CTacka(2, 0, 0), CTacka(6, 0, 0)), 1, CTacka(4, 0, 0), CTacka(2, 0, 0), 1, 0.5, 0.5,
         0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka P1, P2;
        double t1 = 9, u1 = 9, t2 = 9, u2 = 9;
        ASSERT_EQ(d.Preklapanje(c.other, P1, t1, u1, P2, t2, u2, kTol), c.result);
        // Rows without a common stretch hold only placeholders for points and parameters, and
        // touching at a single point counts as such a row.
        if (!c.result) continue;
        ExpectTacka(P1, c.P1);
        ExpectTacka(P2, c.P2);
        EXPECT_DOUBLE_EQ(t1, c.t1);
        EXPECT_DOUBLE_EQ(u1, c.u1);
        EXPECT_DOUBLE_EQ(t2, c.t2);
        EXPECT_DOUBLE_EQ(u2, c.u2);
    }
    CTacka P1, P2;
    double t1, u1, t2, u2;
    // An arc is accepted as an argument but never counts as overlapping a segment here.
    EXPECT_EQ(d.Preklapanje(CLuk(), P1, t1, u1, P2, t2, u2, kTol), 0);
}

TEST(Duz, PresekIpreklapanjeSaDuzi)
{
    // One call covers crossing and overlap but returns a single point. For an overlap it is the
    // end of the shared stretch with the smaller parameter on d: 6 to 1 shares 1 to 4 and gives x
    // = 1, t = 0.25. End-to-end contact succeeds here, although Preklapanje answers 0 for it.
    const CDuz d(CTacka(0, 0, 0), CTacka(4, 0, 0));
    struct
    {
        const char* name;
        CDuz other;
        bool ok;
        CTacka P;
        double t;
    } const cases[] = {
        {"crossing", CDuz(CTacka(3, -1, 0), CTacka(3, 1, 0)), true, CTacka(3, 0, 0), 0.75},
        {"overlapping", CDuz(CTacka(6, 0, 0), CTacka(1, 0, 0)), true, CTacka(1, 0, 0), 0.25},
        {"overlapping, running the same way", CDuz(CTacka(2, 0, 0), CTacka(3, 0, 0)), true, CTacka(2, 0, 0),
         0.5},
        {"touching end to end", CDuz(CTacka(4, 0, 0), CTacka(6, 0, 0)), true, CTacka(4, 0, 0), 1},
        {"collinear, apart", CDuz(CTacka(5, 0, 0), CTacka(6, 0, 0)), false, {}, 0},
        {"skew", CDuz(CTacka(2, -1, 1), CTacka(2, 1, 1)), false, {}, 0},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTacka P;
        double t = 9;
        ASSERT_EQ(d.PresekIpreklapanjeSaDuzi(c.other, P, t, kTol), c.ok);
        if (!c.ok) continue;
        ExpectTacka(P, c.P);
        EXPECT_DOUBLE_EQ(t, c.t);
    }
}

TEST(Duz, ProduziSegment)
{
    const CDuz d(CTacka(0, 0, 0), CTacka(4, 0, 0));
    struct
    {
        const char* name;
        // Lambdas without captures convert to plain function pointers, which lets one column hold
        // the length overload, the point overload and the unbounded call. kTol needs no capture
        // because it has namespace scope.
        int (*produzi)(CDuz&);
        // 1 means the segment was changed or already fitted, as with "by 0". The last row supplies
        // its own 1 through the comma operator, so only its vertices are really tested: the end
        // moves out by 1e6.
        int result;
        // The second argument picks the vertex that moves, 0 for the end and 1 for the start, and
        // a positive length always points outward: 2 at the start gives x = -2. A change that
        // would leave no length or flip the direction is refused with both vertices untouched, as
        // -4 on a length of 4 shows.
        CTacka a, b;
    } const cases[] = {
        {"by 0", [](CDuz& x) { return x.ProduziSegment(0.0, 0, kTol); }, 1, CTacka(0, 0, 0), CTacka(4, 0, 0)},
        {"by 2", [](CDuz& x) { return x.ProduziSegment(2.0, 0, kTol); }, 1, CTacka(0, 0, 0), CTacka(6, 0, 0)},
        {"by 2 at the start", [](CDuz& x) { return x.ProduziSegment(2.0, 1, kTol); }, 1, CTacka(-2, 0, 0),
         CTacka(4, 0, 0)},
        {"by -1", [](CDuz& x) { return x.ProduziSegment(-1.0, 0, kTol); }, 1, CTacka(0, 0, 0),
         CTacka(3, 0, 0)},
        {"by -1 at the start", [](CDuz& x) { return x.ProduziSegment(-1.0, 1, kTol); }, 1, CTacka(1, 0, 0),
         CTacka(4, 0, 0)},
        {"by minus the length", [](CDuz& x) { return x.ProduziSegment(-4.0, 0, kTol); }, 0, CTacka(0, 0, 0),
         CTacka(4, 0, 0)},
        {"by more than minus the length", [](CDuz& x) { return x.ProduziSegment(-5.0, 1, kTol); }, 0,
         CTacka(0, 0, 0), CTacka(4, 0, 0)},
        {"to a point beyond the end", [](CDuz& x) { return x.ProduziSegment(CTacka(7, 0, 0), 0, kTol); }, 1,
         CTacka(0, 0, 0), CTacka(7, 0, 0)},
        {"to a point inside", [](CDuz& x) { return x.ProduziSegment(CTacka(1, 0, 0), 0, kTol); }, 1,
         CTacka(0, 0, 0), CTacka(1, 0, 0)},
        {"to a point behind the start", [](CDuz& x) { return x.ProduziSegment(CTacka(-1, 0, 0), 0, kTol); },
         0, CTacka(0, 0, 0), CTacka(4, 0, 0)},
        {"to the start", [](CDuz& x) { return x.ProduziSegment(CTacka(0, 0, 0), 0, kTol); }, 0,
         CTacka(0, 0, 0), CTacka(4, 0, 0)},
        {"to a point off the line", [](CDuz& x) { return x.ProduziSegment(CTacka(7, 1, 0), 0, kTol); }, 0,
         CTacka(0, 0, 0), CTacka(4, 0, 0)},
        {"the start to a point behind it",
         [](CDuz& x) { return x.ProduziSegment(CTacka(-3, 0, 0), 1, kTol); }, 1, CTacka(-3, 0, 0),
         CTacka(4, 0, 0)},
        {"far", [](CDuz& x) { return (x.ProduziSegmentDoBeskonacnosti(0, kTol), 1); }, 1, CTacka(0, 0, 0),
         CTacka(4 + 1e6, 0, 0)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The calls modify their segment, so each row starts from a fresh copy of d.
        CDuz x(d);
        EXPECT_EQ(c.produzi(x), c.result);
        ExpectDuz(x, c.a, c.b);
        ExpectUSkladu(x);
    }
    // A zero-length segment has no direction to grow in, so even a positive length is refused.
    CDuz prazna(CTacka(1, 1, 1), CTacka(1, 1, 1));
    EXPECT_EQ(0, prazna.ProduziSegment(1.0, 0, kTol));
}

TEST(Duz, RelationsToPointsAndLines)
{
    const CDuz d(CTacka(0, 0, 0), CTacka(4, 0, 0));
    // The foot at x = 6 lies past the end, so the distance runs to the vertex (4,0,0): sqrt(2² +
    // 3²).
    EXPECT_DOUBLE_EQ(d.OdstojanjeDoTacke(CTacka(6, 3, 0)), std::sqrt(13.0));
    ExpectTacka(d.NajblizaTacka(CTacka(2, 5, 1), kTol), CTacka(2, 0, 0));
    ExpectTacka(d.SrednjaTacka(), CTacka(2, 0, 0));
    ExpectTacka(d.Teziste(kTol), CTacka(2, 0, 0));
    // The tangent is a unit vector and the same whichever point is given. Adding it to a point
    // lets ExpectTacka compare it.
    ExpectTacka(CTacka() + d.TangentaNaTacku(CTacka(9, 9, 9), kTol), CTacka(1, 0, 0));

    CTacka foot;
    EXPECT_TRUE(d.ProjekcijaTacke(CTacka(1, 5, -2), foot));
    ExpectTacka(foot, CTacka(1, 0, 0));
    // The preset shows that a foot outside the segment, here x = 5, is reported by the return
    // value alone and leaves the output as it was.
    foot.Set(7, 7, 7);
    EXPECT_FALSE(d.ProjekcijaTacke(CTacka(5, 1, 0), foot));
    ExpectTacka(foot, CTacka(7, 7, 7));

    // Angles between directions fold into 0 .. pi/2.
    EXPECT_NEAR(d.UgaoSaVektorom(CVektor(-1, 1, 0)), pi / 4, 1e-12);
    // Opposite directions are pi apart and therefore fold to 0.
    EXPECT_NEAR(d.UgaoSaDuzi(CDuz(CTacka(0, 0, 0), CTacka(-1, 0, 0))), 0, 1e-12);
    int err = 0;
    const CPrava y(CTacka(0, 0, 0), CTacka(0, -3, 0), err);
    EXPECT_NEAR(d.UgaoSaPravom(y), pi / 2, 1e-12);

    CTacka P;
    // The line is unbounded, so it reaches y = 0 from points at y = 5 and 4, but the segment isn't
    // extended: the same line at x = 5 misses.
    EXPECT_TRUE(d.PresekSaPravom(CPrava(CTacka(3, 5, 0), CTacka(3, 4, 0), err), P, kTol));
    ExpectTacka(P, CTacka(3, 0, 0));
    EXPECT_FALSE(d.PresekSaPravom(CPrava(CTacka(5, 5, 0), CTacka(5, 4, 0), err), P, kTol));
    EXPECT_TRUE(d.PripadaPravi(CPrava(CTacka(-7, 0, 0), CTacka(-8, 0, 0), err), kTol));
    EXPECT_FALSE(d.PripadaPravi(CPrava(CTacka(-7, 0, 1), CTacka(-8, 0, 1), err), kTol));
    const CPrava paralelna(CTacka(0, 3, 4), CTacka(1, 3, 4), err);
    EXPECT_TRUE(d.ParalelanSaPravom(paralelna, kTol));
    EXPECT_FALSE(d.ParalelanSaPravom(y, kTol));
    // The offset is 3 on y and 4 on z, giving 5. The next line runs along y at x = 6, z = 2, so
    // its nearest point to the end (4,0,0) is 2 away on both x and z.
    EXPECT_DOUBLE_EQ(d.OdstojanjeDoPrave(paralelna), 5);
    EXPECT_DOUBLE_EQ(d.OdstojanjeDoPrave(CPrava(CTacka(6, 1, 2), CTacka(6, 2, 2), err)), std::sqrt(8.0));

    CDuz out(CTacka(9, 9, 9), CTacka(9, 9, 9));
    // Projected onto a perpendicular line the segment would shrink to a point. That is refused and
    // out stays as it was.
    EXPECT_FALSE(d.ProjekcijaNaPravu(y, out, kTol));
    ExpectDuz(out, CTacka(9, 9, 9), CTacka(9, 9, 9));
    EXPECT_TRUE(d.ProjekcijaNaPravu(paralelna, out, kTol));
    ExpectDuz(out, CTacka(0, 3, 4), CTacka(4, 3, 4));

    CDuz a, b;
    // The first part runs from the start to the point and the second from there to the end.
    // Splitting at a vertex is refused, since one part would have no length.
    EXPECT_TRUE(d.Podela(CTacka(1, 0, 0), a, b, kTol));
    ExpectDuz(a, CTacka(0, 0, 0), CTacka(1, 0, 0));
    ExpectDuz(b, CTacka(1, 0, 0), CTacka(4, 0, 0));
    EXPECT_FALSE(d.Podela(CTacka(4, 0, 0), a, b, kTol));
    EXPECT_FALSE(d.Podela(CTacka(1, 1, 0), a, b, kTol));

    CTacka p1, p2;
    // The other segment passes z = 0 at its middle, while the nearest point on this one's line, x
    // = 6, is held back to the vertex (4,0,0).
    CDuz::NajblizeTacke(d, CDuz(CTacka(6, 1, 3), CTacka(6, 1, -3)), p1, p2, kTol);
    ExpectTacka(p1, CTacka(4, 0, 0));
    ExpectTacka(p2, CTacka(6, 1, 0));

    CDuz chord;
    // The vector starts non-zero so that the null check below proves the call cleared it.
    CVektor v(1, 1, 1);
    d.Karikatura(chord, v);
    EXPECT_TRUE(chord.IsEqual(d, kFina));
    EXPECT_TRUE(v.IsNull(kFina));
}

TEST(Duz, RelationsToPlanes)
{
    int err = 0;
    const CRavan z0(CTacka(0, 0, 0), CTacka(1, 0, 0), CTacka(0, 1, 0), err);
    ASSERT_EQ(err, 0);
    const CDuz kosa(CTacka(0, 0, 1), CTacka(2, 0, 3)), uRavni(CTacka(0, 0, 0), CTacka(1, 1, 0));
    CTacka P;
    // The whole segment lies above the plane. Only its extension would meet it, at x = -1, and
    // that doesn't count.
    EXPECT_FALSE(kosa.PresekSaRavni(z0, P, kTol));
    EXPECT_TRUE(CDuz(CTacka(1, 1, -1), CTacka(1, 1, 3)).PresekSaRavni(z0, P, kTol));
    ExpectTacka(P, CTacka(1, 1, 0));
    EXPECT_TRUE(uRavni.PripadaRavni(z0, kTol));
    EXPECT_FALSE(kosa.PripadaRavni(z0, kTol));
    EXPECT_NEAR(kosa.UgaoSaRavni(z0), pi / 4, 1e-12);
    EXPECT_TRUE(uRavni.ParalelanSaRavni(z0, kTol));
    EXPECT_FALSE(kosa.ParalelanSaRavni(z0, kTol));
    // The distance is taken from the nearer vertex, at z = 1, not from the middle.
    EXPECT_DOUBLE_EQ(kosa.OdstojanjeDoRavni(z0), 1);

    const CVektor koso(1, 0, 1), uRavan(0, 1, 0);
    struct
    {
        const char* name;
        // Null selects projection along the plane's normal.
        CVektor const* dir;
        // Here 0 means success and 1 failure, the reverse of most calls above. The slanted
        // direction runs parallel to kosa, so both vertices land on (-1,0,0): (0,0,1) - (1,0,1)
        // and (2,0,3) - 3 · (1,0,1). Collapsing to a point still succeeds, while a direction
        // within the plane can't reach it and leaves out untouched.
        int result;
        CTacka a, b;
    } const cases[] = {
        {"along the normal", nullptr, 0, CTacka(0, 0, 0), CTacka(2, 0, 0)},
        {"along a direction", &koso, 0, CTacka(-1, 0, 0), CTacka(-1, 0, 0)},
        {"along a direction in the plane", &uRavan, 1, CTacka(9, 9, 9), CTacka(9, 9, 9)},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDuz out(CTacka(9, 9, 9), CTacka(9, 9, 9));
        EXPECT_EQ(kosa.ProjekcijaNaRavan(z0, out, c.dir, kTol), c.result);
        ExpectDuz(out, c.a, c.b);
    }
}

TEST(Duz, HostEntityAndDrawing)
{
    const CDuz d(CTacka(1, 2, 3), CTacka(4, 5, 6));
    // The raw pointer is owned by the caller, so it is wrapped at once and freed even when an
    // assertion leaves the test early.
    std::unique_ptr<AcDbCurve> kriva(d.GetAcDbSegment());
    AcDbLine* linija = dynamic_cast<AcDbLine*>(kriva.get());
    ASSERT_NE(linija, nullptr);
    ExpectTacka(CTacka(linija->startPoint()), d.GetTeme1());
    ExpectTacka(CTacka(linija->endPoint()), d.GetTeme2());

    AcGiWorldDraw draw;
    // The second argument must come out as the selection marker of what is drawn. Both calls
    // append to the same draw object, so the list ends up with one entry per call, in call order.
    EXPECT_EQ(1, d.worldDraw(&draw, 0));
    EXPECT_EQ(1, d.worldDraw(&draw, 7));
    auto const& p = draw.geometry().primitives();
    // This has to stop the test on a mismatch, because p[0] and p[1] are indexed below.
    ASSERT_EQ(p.size(), 2u);
    for (auto const& prim : p)
    {
        EXPECT_EQ(prim.kind, AcGiWorldGeometry::Primitive::kPolyline);
        ASSERT_EQ(prim.points.size(), 2u);
        ExpectTacka(CTacka(prim.points[0]), d.GetTeme1());
        ExpectTacka(CTacka(prim.points[1]), d.GetTeme2());
        EXPECT_FALSE(prim.hasNormal);
        EXPECT_EQ(prim.baseSubEntMarker, -1);
    }
    EXPECT_EQ(p[0].selectionMarker, 0);
    EXPECT_EQ(p[1].selectionMarker, 7);
}
} // namespace

} // namespace DuzTests
