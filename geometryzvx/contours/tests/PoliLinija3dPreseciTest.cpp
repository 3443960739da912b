/*
 * Tests how 3D polylines meet: common points of two polylines, containment, cuts with a plane, the
 * nearest segment in plan, connection of a list, and whether an end runs on beside another
 * polyline. Most tests are tables of small shapes whose results can be worked out by hand, with
 * the case name or index printed on failure. Arcs are taken from one unit circle, so angles turn
 * directly into normalised parameters. Output arrays are reused between calls, which also checks
 * that old content is dropped.
 */
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/contours/tests/PoliLinija3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace PoliLinija3dPreseciTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

CTacka NaKrugu(double ugao)
{
    return CTacka(std::cos(ugao), std::sin(ugao), 0);
}

// The arc of the unit circle about the origin from angle a to angle b.
CPoliLinija3d Luk(double a, double b)
{
    // The middle angle picks which of the two arcs between the ends is meant. Parameter t on the
    // result stands at angle a + t (b - a).
    CPoliLinija3d p;
    EXPECT_EQ(1, p.DodajSegment(Luk3(NaKrugu(a), NaKrugu((a + b) / 2), NaKrugu(b)), TPL_KRAJ, 0, tol));
    return p;
}

// A wrong count leaves only this helper, before an index could run past the array; the caller goes
// on with its next case.
void OcekujParametre(CArray<double, double> const& a, std::vector<double> const& ocekivani, const char* ime)
{
    ASSERT_EQ(ocekivani.size(), (size_t)a.GetSize()) << ime;
    for (size_t k = 0; k < ocekivani.size(); k++)
        EXPECT_NEAR(ocekivani[k], a[(int)k], 1e-6) << ime << " " << k;
}
} // namespace

// Common points as normalised parameters on both polylines, ordered along the first.
TEST(PoliLinija3dPreseci, Preseci)
{
    const struct
    {
        const char* ime;
        CPoliLinija3d a, b;
        int istiKrug;
        // pB[k] is the same point as pA[k], so pB need not ascend. In the overlap case x = 2 and x
        // = 6 give 0.2 and 0.6 on the first line; on the second, of length 4 + 3 = 7, they lie at
        // 4/7 and 0. In the ordered case the second has length 2 + 6 + 2 = 10 and reaches x = 2
        // after 9, hence 0.9 before 0.1.
        std::vector<double> pA, pB;
    } slucajevi[] = {
        {"crossing lines", Linije({{0, 0, 0}, {10, 0, 0}}), Linije({{5, -5, 0}, {5, 5, 0}}), 0, {0.5}, {0.5}},
        {"meeting at a joint node once",
         Linije({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}),
         Linije({{5, -5, 0}, {5, 5, 0}}),
         0,
         {0.5},
         {0.5}},
        {"overlapping stretch",
         Linije({{0, 0, 0}, {10, 0, 0}}),
         Linije({{6, 0, 0}, {2, 0, 0}, {2, 3, 0}}),
         0,
         {0.2, 0.6},
         {0.4 / 0.7, 0}},
        {"ordered along the first",
         Linije({{0, 0, 0}, {10, 0, 0}}),
         Linije({{8, -1, 0}, {8, 1, 0}, {2, 1, 0}, {2, -1, 0}}),
         0,
         {0.2, 0.8},
         {0.9, 0.1}},
        {"arcs of one circle touching", Luk(0, pi / 2), Luk(pi / 2, pi), 1, {1}, {0}},
        {"no common point", Linije({{0, 0, 0}, {1, 0, 0}}), Linije({{0, 1, 0}, {1, 1, 0}}), 0, {}, {}},
        {"no segment", CPoliLinija3d(), Linije({{0, 0, 0}, {1, 0, 0}}), 0, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        CArray<double, double> pA, pB;
        // A stale value that has to be gone afterwards, also in the cases that expect no common
        // point.
        pA.Add(7);
        CPoliLinija3d::Preseci(s.a, s.b, pA, pB, tol, s.istiKrug);
        OcekujParametre(pA, s.pA, s.ime);
        OcekujParametre(pB, s.pB, s.ime);
    }
    // Overlapping arcs of one circle: only the ends inside the other count with istiKrug.
    CArray<double, double> pA, pB;
    // The arcs share the angles from pi/4 to pi/2. On the first, 0 to pi/2, that is 0.5 to 1; on
    // the second, pi/4 to 3 pi/4, it is 0 to 0.5.
    CPoliLinija3d::Preseci(Luk(0, pi / 2), Luk(pi / 4, 3 * pi / 4), pA, pB, tol, 1);
    OcekujParametre(pA, {0.5, 1}, "same circle");
    OcekujParametre(pB, {0, 0.5}, "same circle");
    CPoliLinija3d::Preseci(Luk(0, pi / 2), Luk(pi / 4, 3 * pi / 4), pA, pB, tol, 0);
    OcekujParametre(pA, {0.5, 1}, "overlap");
}

// Lying wholly on a polyline: nodes on it are not enough.
TEST(PoliLinija3dPreseci, Podskup)
{
    const CPoliLinija3d p = Linije({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}});
    const struct
    {
        const char* ime;
        CPoliLinija3d druga;
        int rezultat;
    } slucajevi[] = {
        {"nodes on it, chord off it", Linije({{0, 0, 0}, {4, 6, 0}}), 0},
        {"a stretch of it", Linije({{1, 0, 0}, {4, 0, 0}, {4, 2, 0}}), 1},
        {"the same", p, 1},
        {"reaching beyond", Linije({{1, 0, 0}, {5, 0, 0}}), 0},
    };
    // p is the polyline that must contain the other one; the argument is the one tested for lying
    // on it.
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.rezultat, p.Podskup(s.druga, tol)) << s.ime;
}

// The plane x = 2 cuts the first leg and runs parallel to the second, so one point is left. The
// plane z = 3 misses the polyline and must empty the array filled before.
TEST(PoliLinija3dPreseci, PreseciSaRavni)
{
    const CPoliLinija3d p = Linije({{0, 0, 0}, {4, 0, 0}, {4, 6, 0}});
    OCArray<CTacka> tacke;
    int err = 1;
    p.PreseciSaRavni(CRavan(CTacka(2, 0, 0), CVektor(1, 0, 0), err), tacke, tol);
    ASSERT_EQ(1, tacke.GetSize());
    EXPECT_TRUE(tacke[0].IsEqual(CTacka(2, 0, 0), tol));
    p.PreseciSaRavni(CRavan(CTacka(0, 0, 3), CVektor(0, 0, 1), err), tacke, tol);
    EXPECT_EQ(0, tacke.GetSize());
    // An arc crossed twice.
    Luk(0, pi).PreseciSaRavni(CRavan(CTacka(0, 0.5, 0), CVektor(0, 1, 0), err), tacke, tol);
    // The half circle reaches y = 0.5 at 30 and 150 degrees. Only y is compared, so the order of
    // the two points does not matter.
    ASSERT_EQ(2, tacke.GetSize());
    EXPECT_NEAR(0.5, tacke[0].GetY(), 1e-9);
    EXPECT_NEAR(0.5, tacke[1].GetY(), 1e-9);
}

// Vertical segments are ignored; equal distances keep the earlier segment.
TEST(PoliLinija3dPreseci, NajbliziSegmentNaProjekciji)
{
    const CPoliLinija3d p = Linije({{0, 0, 0}, {0, 0, 5}, {3, 0, 5}});
    double d = 0;
    // In plan segment 0 shrinks to the point (0, 0), at distance 0 from the query just like
    // segment 1; the answer 1 shows that it was passed over.
    EXPECT_EQ(1, p.NajbliziSegmentNaProjekciji(CTacka2d(0, 0), d, tol));
    EXPECT_NEAR(0, d, 1e-9);
    const CPoliLinija3d q = Linije({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    // The point is 1 away from both segment 0 and segment 2, and the lower index wins.
    EXPECT_EQ(0, q.NajbliziSegmentNaProjekciji(CTacka2d(2, 1), d, tol));
    EXPECT_NEAR(1, d, 1e-9);
    EXPECT_EQ(1, q.NajbliziSegmentNaProjekciji(CTacka2d(5, 1), d, tol));
    EXPECT_NEAR(1, d, 1e-9);
    // Index 0 is also a valid answer, so for an empty polyline only the distance, left at 1e40,
    // tells that nothing was found.
    EXPECT_EQ(0, CPoliLinija3d().NajbliziSegmentNaProjekciji(CTacka2d(0, 0), d, tol));
    EXPECT_EQ(1e40, d);
}

// Connection through common points, whatever the order of the list.
TEST(PoliLinija3dPreseci, PovezanNiz)
{
    const CPoliLinija3d a = Linije({{0, 0, 0}, {2, 0, 0}}), b = Linije({{5, 5, 0}, {6, 5, 0}}),
                        c = Linije({{2, 0, 0}, {2, 2, 0}}), d = Linije({{2, 2, 0}, {5, 5, 0}});
    // The chain is a, c, d, b by shared end points. Without d, b touches neither a nor c, so {a,
    // b, c} fails; {b, a, d, c} holds although its first two do not touch. A single polyline and
    // an empty list count as connected.
    const struct
    {
        std::vector<CPoliLinija3d> niz;
        int rezultat;
    } slucajevi[] = {
        {{a, b, c}, 0}, {{a, c}, 1}, {{c, a}, 1}, {{b, a, d, c}, 1}, {{d, b, c, a}, 1}, {{a}, 1}, {{}, 1},
    };
    for (size_t i = 0; i < std::size(slucajevi); i++)
    {
        OCArray<CPoliLinija3d> niz;
        for (auto const& p : slucajevi[i].niz)
            niz.Add(p);
        EXPECT_EQ(slucajevi[i].rezultat, CPoliLinija3d::PovezanNiz(niz, tol)) << i;
    }
}

// The end of a runs on along a parallel line or a concentric arc of b.
TEST(PoliLinija3dPreseci, TrebaPokazivac)
{
    const CPoliLinija3d a = Linije({{0, 0, 0}, {5, 0, 0}}), b = Linije({{3, 0.5, 0}, {10, 0.5, 0}});
    // The tested end of a is x = 5, or x = 0 with naPocetku, and b lies 0.5 beside it: a limit of
    // 1 accepts that, 0.4 does not. Where b has an end exactly there, what counts is whether b
    // extends past a, not which way it was drawn: 5 to 10 and 10 to 5 both give 1, 0 to 5 gives 0.
    const struct
    {
        const char* ime;
        CPoliLinija3d a, b;
        int naPocetku;
        double odstojanje;
        int rezultat;
    } slucajevi[] = {
        {"end beside b", a, b, 0, 1, 1},
        {"end too far", a, b, 0, 0.4, 0},
        {"start outside b", a, b, 1, 1, 0},
        {"crossing line", a, Linije({{4, -1, 0}, {4, 1, 0}}), 0, 1, 0},
        {"entering b at its start", a, Linije({{5, 0.5, 0}, {10, 0.5, 0}}), 0, 1, 1},
        {"b ending there, running the same way", a, Linije({{0, 0.5, 0}, {5, 0.5, 0}}), 0, 1, 0},
        {"b ending there, running back", a, Linije({{10, 0.5, 0}, {5, 0.5, 0}}), 0, 1, 1},
        {"arcs of one centre", Luk(0, pi / 2), Luk(pi / 4, pi), 0, 0.1, 1},
        {"arc beyond the other", Luk(0, pi / 2), Luk(3 * pi / 4, pi), 0, 0.1, 0},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.rezultat, CPoliLinija3d::TrebaPokazivac(s.a, s.b, s.naPocetku, s.odstojanje, tol))
            << s.ime;
}

} // namespace PoliLinija3dPreseciTests
