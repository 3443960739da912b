/*
 * Checks the 2D line: building it from points, directions and coefficients, its relations with
 * other lines, segments and circles, projections, mirrors and its record. Points and vectors are
 * also tested from their side, against a line or a segment. The calls under test mostly take the
 * default tolerance kTol, while results are compared with the much finer kFina or to within a
 * small number. The last test runs Nekolinearne over a grid of near-collinear triples and compares
 * it with a slower reference written out here.
 */
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "testkit/Zapis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

namespace Prava2dTests
{
using std::numbers::pi;

namespace
{
// A reference, so nothing is copied during static initialisation, when an object of another source
// file may not be constructed yet.
CToler const& kTol = CToler::gDefltTol;
// An error of 1e-6 would pass a tolerance of 1e-4 but fails this one.
const CToler kFina(1e-9, 1e-9, 1e-9, nullptr);

// The direction is tested separately, so the x axis run backwards is refused whatever line
// equality makes of it. Refused constructors are expected to leave exactly this line.
bool JesteXOsa(CPrava2d const& p)
{
    return p.IsEqual(CPrava2d(), kFina) && p.GetVektor().IsEqual(CVektor2d(1, 0), kFina);
}

TEST(Prava2d, Construction)
{
    // Starts at 9 so that a constructor which forgets to set it is noticed. Success gives 0; a
    // null direction, coinciding points or coefficients without a direction give 1.
    int err = 9;
    const CPrava2d pv(CTacka2d(1, 2), CVektor2d(0, 3), err, kTol);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(pv.PripadaTacka(CTacka2d(1, -7), kTol));
    EXPECT_TRUE(JesteXOsa(CPrava2d(CTacka2d(1, 2), CVektor2d(0, 0), err, kTol)));
    EXPECT_EQ(err, 1);
    EXPECT_TRUE(JesteXOsa(CPrava2d(CTacka2d(1, 2), CTacka2d(1, 2), err, kTol)));
    EXPECT_EQ(err, 1);
    // 2x - 4 = 0 is the vertical line x = 2, so a point with any y lies on it.
    const double k[3] = {2, 0, -4};
    EXPECT_TRUE(CPrava2d(k, err).PripadaTacka(CTacka2d(2, 9), kTol));
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(JesteXOsa(CPrava2d(0, 0, 1, err)));
    EXPECT_EQ(err, 1);
}

// A null direction is refused: the line stays as it was and its equation stays readable.
TEST(Prava2d, SetRefusesNullDirection)
{
    int err;
    CPrava2d p(CTacka2d(0, 1), CTacka2d(1, 2), err, kTol);
    EXPECT_FALSE(p.Set(CTacka2d(5, 5), CVektor2d(0, 0)));
    EXPECT_TRUE(p.IsEqual(CPrava2d(CTacka2d(0, 1), CTacka2d(1, 2), err, kTol), kFina));
    // The line y = x + 1 reads back as -x + y - 1 = 0, which gives a = -1. Had the refused
    // direction been stored, there would be no equation to read.
    double a, b, c;
    p.GetKoef(a, b, c);
    EXPECT_NEAR(a, -1, 1e-12);
    EXPECT_TRUE(p.Set(CTacka2d(5, 5), CVektor2d(0, 2)));
    EXPECT_TRUE(p.PripadaTacka(CTacka2d(5, -1), kTol));
}

TEST(Prava2d, Koeficijenti)
{
    // Each row is an equation ax + by + c = 0 with a point on it and its unit direction. For 2y -
    // 4 = 0 the line is y = 2 along (1, 0); for x - y + 1 = 0 it is y = x + 1 along (1, 1) made
    // unit.
    struct Slucaj
    {
        double a, b, c;
        CTacka2d naPravoj;
        CVektor2d smer;
    } const slucajevi[] = {
        {0, 2, -4, CTacka2d(7, 2), CVektor2d(1, 0)},
        {2, 0, -4, CTacka2d(2, -3), CVektor2d(0, 1)},
        {1, -1, 1, CTacka2d(1, 2), CVektor2d(1, 1).Normal(kFina)},
    };
    for (auto const& s : slucajevi)
    {
        CPrava2d p;
        EXPECT_TRUE(p.SetKoef(s.a, s.b, s.c));
        EXPECT_TRUE(p.PripadaTacka(s.naPravoj, kTol));
        EXPECT_TRUE(p.GetVektor().IsEqual(s.smer, kFina));
    }
    CPrava2d p;
    // With a and b both zero no line is described; the call answers false and p stays the default
    // line.
    EXPECT_FALSE(p.SetKoef(0, 0, 1));
    EXPECT_TRUE(JesteXOsa(p));

    int err;
    double k[3];
    CPrava2d(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol).GetKoef(k);
    EXPECT_NEAR(k[0], -1, 1e-12);
    EXPECT_NEAR(k[1], 1, 1e-12);
    EXPECT_NEAR(k[2], -1, 1e-12);
    // A vertical line cannot have b = 1 as the slanted one above does, so here a is 1: x - 3 = 0.
    // The downward direction does not turn the signs.
    CPrava2d(CTacka2d(3, 0), CVektor2d(0, -2), err, kTol).GetKoef(k);
    EXPECT_NEAR(k[0], 1, 1e-12);
    EXPECT_NEAR(k[1], 0, 1e-12);
    EXPECT_NEAR(k[2], -3, 1e-12);

    // The normal is the direction turned a quarter to the left.
    EXPECT_TRUE(CPrava2d().GetNormal().IsEqual(CVektor2d(0, 1), kFina));
    const CPrava2d kosa(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol);
    double y = 0, x = 0;
    EXPECT_TRUE(kosa.GetY(2, y, kTol));
    EXPECT_NEAR(y, 3, 1e-12);
    EXPECT_TRUE(kosa.GetX(3, x, kTol));
    EXPECT_NEAR(x, 2, 1e-12);
    // Along the x axis every x has y = 0, so there is no single answer to give.
    EXPECT_FALSE(CPrava2d().GetX(0, x, kTol));
}

TEST(Prava2d, OdnosPresekUgao)
{
    int err;
    // y1 is the line y = 1 run backwards, and yOsa starts at (0, 4), so the crossing at the origin
    // is not simply its starting point.
    const CPrava2d x, y1(CTacka2d(0, 1), CVektor2d(-3, 0), err, kTol),
        yOsa(CTacka2d(0, 4), CVektor2d(0, 1), err, kTol);
    CTacka2d t(9, 9);
    // The codes are 0 for the same line, 1 for parallel and 3 for crossing. Point t is written
    // only for a crossing, hence the (9, 9) it starts with.
    EXPECT_EQ(x.OdnosSaPravom(y1, t, kTol), 1);
    EXPECT_EQ(x.OdnosSaPravom(CPrava2d(CTacka2d(5, 0), CVektor2d(-1, 0), err, kTol), t, kTol), 0);
    EXPECT_TRUE(t.IsEqual(CTacka2d(9, 9), kFina));
    EXPECT_EQ(x.OdnosSaPravom(yOsa, t, kTol), 3);
    EXPECT_TRUE(t.IsEqual(CTacka2d(0, 0), kFina));
    EXPECT_FALSE(CPrava2d::PresekPrava(x, y1, t, kTol));
    EXPECT_NEAR(CPrava2d::OdstojanjeDvePrave(x, y1, kTol), 1, 1e-12);
    EXPECT_TRUE(x == CPrava2d(CTacka2d(-2, 0), CVektor2d(1, 0), err, kTol));
    EXPECT_TRUE(x != y1);

    // Angles between lines ignore direction and stay within pi / 2: (-1, 1) is 135 degrees from
    // the x axis, which counts as 45.
    EXPECT_NEAR(CPrava2d::UgaoDvePrave(x, CPrava2d(CTacka2d(), CVektor2d(-1, 1), err, kTol)), pi / 4, 1e-12);
    EXPECT_NEAR(x.UgaoSaVektorom(CVektor2d(-1, -1)), pi / 4, 1e-12);
    EXPECT_NEAR(x.UgaoSaDuzi(CDuz2d(CTacka2d(0, 0), CTacka2d(-1, 3))), std::atan(3.0), 1e-12);
    EXPECT_TRUE(x.PripadaVektor(CVektor2d(-2, 0), kTol));
    EXPECT_TRUE(x.PripadaDuz(CDuz2d(CTacka2d(4, 0), CTacka2d(1, 0)), kTol));
    EXPECT_FALSE(x.PripadaDuz(CDuz2d(CTacka2d(4, 0), CTacka2d(1, 1)), kTol));

    EXPECT_TRUE(x.PresekSaDuzi(CDuz2d(CTacka2d(2, -1), CTacka2d(2, 3)), t, kTol));
    EXPECT_TRUE(t.IsEqual(CTacka2d(2, 0), kFina));
    // The segment lies on x = 2 between y = 1 and 3; only its extension would meet the line.
    EXPECT_FALSE(x.PresekSaDuzi(CDuz2d(CTacka2d(2, 1), CTacka2d(2, 3)), t, kTol));

    CTacka2d p1, p2;
    // On y = 0 the circle gives x * x + 1 = 4, so x is plus or minus the root of 3. The order of
    // the two points is left open, hence the absolute value and the opposite signs.
    const CKrug2d k(CTacka2d(0, 1), 2);
    EXPECT_EQ(x.PresekSaKrugom(k, p1, p2, kTol), 2u);
    EXPECT_NEAR(std::fabs(p1.GetX()), std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(p1.GetX(), -p2.GetX(), 1e-9);
    EXPECT_EQ(CPrava2d(CTacka2d(0, 5), CVektor2d(1, 0), err, kTol).PresekSaKrugom(k, p1, p2, kTol), 0u);
}

TEST(Prava2d, ProjekcijeISimetrija)
{
    int err;
    const CPrava2d kosa(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol);
    // The foot of (2, 1) on y = x + 1 is (1, 2), and the mirror image lies as far beyond it: 2 *
    // (1, 2) - (2, 1) = (0, 3).
    EXPECT_TRUE(kosa.ProjekcijaTacke(CTacka2d(2, 1), kTol).IsEqual(CTacka2d(1, 2), kFina));
    EXPECT_TRUE(kosa.SimetricnaTacka(CTacka2d(2, 1), kTol).IsEqual(CTacka2d(0, 3), kFina));
    CDuz2d d;
    // The projected segment keeps the order of its ends.
    CPrava2d().ProjekcijaDuzi(CDuz2d(CTacka2d(3, 4), CTacka2d(-1, 2)), d);
    EXPECT_TRUE(d.GetTeme1().IsEqual(CTacka2d(3, 0), kFina));
    EXPECT_TRUE(d.GetTeme2().IsEqual(CTacka2d(-1, 0), kFina));

    CTransform2d m;
    m.Simetrija(CPrava2d());
    CTacka2d t(3, 4);
    t.Transformisi(m);
    EXPECT_TRUE(t.IsEqual(CTacka2d(3, -4), kFina));
    CTransform2d k;
    k.Simetrija(kosa);
    CTacka2d u(2, 1);
    // The matrix must give the same image as SimetricnaTacka gave above.
    u.Transformisi(k);
    EXPECT_TRUE(u.IsEqual(CTacka2d(0, 3), kFina));

    CPrava2d p = CPrava2d();
    // This mirror takes (x, y) to (y - 1, x + 1), so the points (x, 0) of the axis land on the
    // vertical x = -1.
    p.Transformisi(k);
    EXPECT_TRUE(p.IsEqual(CPrava2d(CTacka2d(-1, 0), CVektor2d(0, 1), err, kTol), kFina));
}

TEST(Prava2d, Filer)
{
    int err;
    const CPrava2d p(CTacka2d(1, 2), CVektor2d(0, -2), err, kTol);
    // The record holds two points, the second one unit along the direction: (1, 2) and (1, 2) +
    // (0, -1) = (1, 1). The length 2 of the given vector is lost.
    EXPECT_EQ(Slika([&](AFiler& f) { p.ToFiler(f); }), CZapis().I(1).D(1).D(2).D(1).D(1).Bajtovi());
    CUcitanFiler f(Slika([&](AFiler& f) { p.ToFiler2005(f); }));
    CPrava2d q;
    EXPECT_EQ(q.FromFiler(f), 1);
    EXPECT_TRUE(q.GetTacka().IsEqual(CTacka2d(1, 2), kFina));
    EXPECT_TRUE(q.GetVektor().IsEqual(CVektor2d(0, -1), kFina));

    // Coinciding points, and a line so far out that its record could not be written again.
    for (std::string const& zapis :
         {CZapis().I(1).D(3).D(3).D(3).D(3).Bajtovi(), CZapis().I(1).D(0).D(-6e307).D(2e164).D(0).Bajtovi()})
    {
        // q still holds the line read above, and a refused record must leave it there.
        CUcitanFiler los(zapis);
        EXPECT_EQ(q.FromFiler(los), 0);
        EXPECT_TRUE(q.GetTacka().IsEqual(CTacka2d(1, 2), kFina));
        EXPECT_TRUE(q.GetVektor().IsEqual(CVektor2d(0, -1), kFina));
    }
}
} // namespace

namespace
{
TEST(Prava2d, TackaIVektorPremaPravoj)
{
    int err;
    const CPrava2d kosa(CTacka2d(0, 1), CVektor2d(1, 1), err, kTol);
    const CDuz2d d(CTacka2d(0, 0), CTacka2d(4, 0));
    EXPECT_NEAR(CTacka2d(2, 1).OdstojanjeOdPrave(kosa), std::sqrt(2.0), 1e-12);
    // The foot of (7, 4) falls beyond the segment, so the distance is taken to the end (4, 0):
    // sides 3 and 4 give 5.
    EXPECT_NEAR(CTacka2d(7, 4).OdstojanjeOdDuzi(d), 5, 1e-12);
    CTacka2d t;
    CTacka2d(2, 1).ProjekcijaNaPravu(kosa, t);
    EXPECT_TRUE(t.IsEqual(CTacka2d(1, 2), kFina));
    // The answer tells whether the foot lies within the segment: x = 3 does, x = 5 below does not.
    EXPECT_TRUE(CTacka2d(3, 5).ProjekcijaNaDuz(d, t));
    EXPECT_TRUE(t.IsEqual(CTacka2d(3, 0), kFina));
    EXPECT_FALSE(CTacka2d(5, 5).ProjekcijaNaDuz(d, t));
    EXPECT_TRUE(CTacka2d(-3, -2).PripadaPravi(kosa, kTol));
    EXPECT_FALSE(CTacka2d(5, 0).PripadaDuzi(d, kTol));
    EXPECT_TRUE(CTacka2d(4, 0).PripadaDuzi(d, kTol));

    EXPECT_NEAR(CVektor2d(0, 1).UgaoSaPravom(kosa), pi / 4, 1e-12);
    EXPECT_NEAR(CVektor2d(-1, 1).UgaoSaDuzi(d), pi / 4, 1e-12);
    // For a vector, belonging to a line means being parallel to it; position and sense play no
    // part.
    EXPECT_TRUE(CVektor2d(-2, -2).PripadaPravi(kosa, kTol));
    EXPECT_TRUE(CVektor2d(-3, 0).PripadaDuzi(d, kTol));
    EXPECT_FALSE(CVektor2d(1, 1).PripadaDuzi(d, kTol));

    const CTacka2d tri[3] = {CTacka2d(0, 0), CTacka2d(1, 0), CTacka2d(2, 1e-9)};
    EXPECT_FALSE(CTacka2d::Nekolinearne(tri, kTol));
    const CTacka2d trougao[3] = {CTacka2d(0, 0), CTacka2d(1, 0), CTacka2d(0, 1)};
    EXPECT_TRUE(CTacka2d::Nekolinearne(trougao, kTol));
    // Near the tolerance of a side's length and of a direction.
    const struct
    {
        // With a at the origin and a tolerance of 1e-4, a side of 1.5e-4 still counts and one of
        // 5e-5 does not. With c = (2, 1.5e-4), b lies about 7.5e-5 from the line ac and passes as
        // collinear; with 3e-4 it lies 1.5e-4 away and does not.
        CTacka2d b, c;
        bool nekolinearne;
    } blizu[] = {
        {CTacka2d(1.5e-4, 0), CTacka2d(0, 1), true},
        {CTacka2d(5e-5, 0), CTacka2d(0, 1), false},
        {CTacka2d(1, 0), CTacka2d(2, 1.5e-4), false},
        {CTacka2d(1, 0), CTacka2d(2, 3e-4), true},
    };
    for (auto const& k : blizu)
        EXPECT_EQ(k.nekolinearne, CTacka2d::Nekolinearne(CTacka2d(0, 0), k.b, k.c, kTol))
            << k.b.GetX() << " " << k.c.GetY();
}
} // namespace

} // namespace Prava2dTests

namespace Prava2dTests
{
namespace
{
// The tolerant meaning: a side within the vector tolerance, or two directions parallel within
// the angle tolerance with the third point on the line of the two farthest apart.
bool NekolinearnePoTolerancijama(CTacka2d const& a, CTacka2d const& b, CTacka2d const& c, CToler const& tol)
{
    const AcGeTol& t = tol.GetAcGeTol();
    // Mind the order: u is the side ac, v is ab and w is bc.
    const AcGeVector2d u = c.GetAcGePoint() - a.GetAcGePoint(), v = b.GetAcGePoint() - a.GetAcGePoint(),
                       w = c.GetAcGePoint() - b.GetAcGePoint();
    if (u.isZeroLength(t) || v.isZeroLength(t) || w.isZeroLength(t)) return false;
    if (!u.isParallelTo(v, t) && !u.isParallelTo(w, t) && !v.isParallelTo(w, t)) return true;
    const double ab = v.length(), ac = u.length(), bc = w.length();
    int err = 0;
    // The longest side carries the line, since over a short one a small error of direction grows
    // at the far point. err needs no look, because sides of zero length have already returned.
    if (ab >= ac && ab >= bc) return !CPrava2d(a, b, err, tol).PripadaTacka(c, tol);
    if (ac >= ab && ac >= bc) return !CPrava2d(a, c, err, tol).PripadaTacka(b, tol);
    return !CPrava2d(b, c, err, tol).PripadaTacka(a, tol);
}

// Triples about both tolerances, far from and near the origin, turned: the quick answers agree
// with the tolerant ones.
TEST(Prava2d, NekolinearnePremaTolerancijama)
{
    int razlicitih = 0, kolinearnih = 0, slucajeva = 0;
    for (double pomak : {0.0, 1e3})
        for (double okret : {0.0, 0.3, 2.0})
            for (double duzina : {5e-4, 1e-2, 1.0, 50.0})
                for (double deo : {0.5, 0.9, 1.5})
                    for (double h :
                         {0.0, 2e-5, 4.9e-5, 5e-5, 9.9e-5, 1e-4, 1.01e-4, 2e-4, 2.1e-4, 3e-4, 1e-3})
                    {
                        const CVektor2d e(std::cos(okret), std::sin(okret)), n(-e.GetY(), e.GetX());
                        // c stands h off the line ab, at the fraction deo of its length. With
                        // length 1, deo 0.5 and h 1e-4, unturned, it is (0.5, 1e-4); deo 1.5 puts
                        // it past b and makes ac the longest side.
                        const CTacka2d a(pomak, pomak / 2), b = a + e * duzina,
                                                            c = a + e * (deo * duzina) + n * h;
                        // The same triple in three orders, so the answer may not depend on which
                        // point comes first.
                        for (auto const& [p, q, r] :
                             {std::tuple{a, b, c}, std::tuple{c, a, b}, std::tuple{b, c, a}})
                        {
                            const bool ocekivano = NekolinearnePoTolerancijama(p, q, r, kTol);
                            razlicitih += CTacka2d::Nekolinearne(p, q, r, kTol) != ocekivano;
                            kolinearnih += !ocekivano;
                            slucajeva++;
                        }
                    }
    EXPECT_EQ(0, razlicitih);
    // Both answers occur.
    EXPECT_GT(kolinearnih, 0);
    // Without both answers in the sweep, a function that returns a constant could agree
    // everywhere.
    EXPECT_LT(kolinearnih, slucajeva);
}
} // namespace
} // namespace Prava2dTests
