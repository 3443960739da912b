/*
 * Relations of areas with holes are checked against hand-worked answers: what a polyline or a line
 * leaves inside, whether two areas touch or cross, and whether they are congruent or equal in
 * place. Each test but the last walks a table of named cases, and the name goes into the failure
 * message. The two cutting tests share the square from SaRupom and fill their output arrays
 * beforehand, to see that old content is dropped. The congruence test moves, scales and alters the
 * L from ObliakL.
 */
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/areas/tests/Povrsina2dPrimeri.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Povrsina2dOdnosiTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The square 0 .. 10 with the hole 4 .. 6.
CPovrsina2d SaRupom()
{
    return Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(4, 4, 6, 6)});
}

// An L of legs 6 and 2, with a small hole in its long leg.
CPovrsina2d ObliakL()
{
    // The legs differ in length, so the outline has no symmetry and fits over a copy in one way
    // only. The area is 6 * 2 + 2 * 2 - 1 = 15.
    return Oblast(Linije({{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}}),
                  {Pravougaonik(4, 0.5, 5, 1.5)});
}

// Takes the area by value because Transformisi works in place; the caller's area stays as it was.
CPovrsina2d Transformisana(CPovrsina2d p, CTransform2d const& t)
{
    p.Transformisi(t);
    return p;
}

CPrava2d Prava(double x0, double y0, double x1, double y1)
{
    // Starts at a value other than 0, so the check passes only if the constructor itself reports
    // success.
    int err = -1;
    CPrava2d p(CTacka2d(x0, y0), CTacka2d(x1, y1), err, tol);
    EXPECT_EQ(0, err);
    return p;
}
} // namespace

TEST(Povrsina2dOdnosi, PresekSaPoliLinijom)
{
    const CPovrsina2d p = SaRupom();
    const struct
    {
        const char* ime;
        CPoliLinija2d linija;
        bool saIvicom;
        std::vector<std::vector<CTacka2d>> delovi;
        std::vector<CTacka2d> tacke;
    } slucajevi[] = {
        {"across the hole", Linije({{-5, 5}, {15, 5}}), false, {{{0, 5}, {4, 5}}, {{6, 5}, {10, 5}}}, {}},
        {"along the hole's edge",
         Linije({{-5, 4}, {15, 4}}),
         false,
         {{{0, 4}, {4, 4}}, {{6, 4}, {10, 4}}},
         {}},
        {"along the hole's edge, with it",
         Linije({{-5, 4}, {15, 4}}),
         true,
         {{{0, 4}, {4, 4}, {6, 4}, {10, 4}}},
         {}},
        // Two outside pieces in a row: the start of the second is a touch point.
        {"entering from outside", Linije({{-5, 5}, {-2, 5}, {5, 5}}), false, {{{0, 5}, {4, 5}}}, {{-2, 5}}},
        {"apart", Linije({{20, 5}, {30, 5}}), false, {}, {}},
    };
    for (auto const& s : slucajevi)
    {
        // A stray piece and, below, a stray point go in first: the counts match only if the call
        // clears both arrays, also when nothing is cut.
        OCArray<CPoliLinija2d> delovi;
        delovi.Add(Kvadrat());
        OCArray<CTacka2d> tacke;
        tacke.Add(CTacka2d(99, 99));
        p.PresekSaPoliLinijom(s.linija, delovi, tol, s.saIvicom, &tacke);
        ASSERT_EQ((int)s.delovi.size(), delovi.GetSize()) << s.ime;
        for (int i = 0; i < delovi.GetSize(); i++)
        {
            // Smoothed on a copy, so that a piece divided at (4, 4) and (6, 4) is left with its
            // two ends. Only those are compared; the inner points of an expected piece are not.
            CPoliLinija2d d(delovi[i]);
            d.Peglanje(tol);
            std::vector<CTacka2d> krajevi = {s.delovi[i].front(), s.delovi[i].back()};
            EXPECT_TRUE(Cvorovi(d, krajevi)) << s.ime << " " << i;
        }
        ASSERT_EQ((int)s.tacke.size(), tacke.GetSize()) << s.ime;
        for (int i = 0; i < tacke.GetSize(); i++)
            EXPECT_TRUE(Blizu(tacke[i], s.tacke[i].GetX(), s.tacke[i].GetY())) << s.ime;
    }
}

TEST(Povrsina2dOdnosi, PresekSaPravom)
{
    const CPovrsina2d p = SaRupom();
    const struct
    {
        const char* ime;
        // Given by two points but unbounded: the one through x -3 and x 3 is still expected to cut
        // the whole bottom edge, up to x 10.
        CPrava2d prava;
        std::vector<std::vector<CTacka2d>> delovi;
    } slucajevi[] = {
        {"along the bottom edge", Prava(-3, 0, 3, 0), {{{0, 0}, {10, 0}}}},
        {"across the hole", Prava(0, 5, 1, 5), {{{0, 5}, {4, 5}}, {{6, 5}, {10, 5}}}},
        {"missing the extents", Prava(0, 20, 1, 20), {}},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija2d> delovi;
        delovi.Add(Kvadrat());
        p.PresekSaPravom(s.prava, delovi, tol);
        ASSERT_EQ((int)s.delovi.size(), delovi.GetSize()) << s.ime;
        for (int i = 0; i < delovi.GetSize(); i++)
        {
            CPoliLinija2d d(delovi[i]);
            d.Peglanje(tol);
            // The direction of a piece is left open: one that runs right to left is turned round,
            // since the table lists the ends by growing x.
            if (d.GetCvor(0).GetX() > d.GetZadnjiCvor().GetX()) d.ObrniPoligon();
            EXPECT_TRUE(Cvorovi(d, s.delovi[i])) << s.ime << " " << i;
        }
    }
}

TEST(Povrsina2dOdnosi, DodirujuSeISekuSe)
{
    const CPovrsina2d a = Oblast(Pravougaonik(0, 0, 10, 10), {Pravougaonik(2, 2, 4, 4)});
    const struct
    {
        const char* ime;
        CPovrsina2d b;
        // Touching is expected for a shared stretch of edge, not for a lone corner, and must not
        // depend on the order of the areas. Crossing does depend on it: with b strictly inside a,
        // SekuSe(a, b) is false and SekuSe(b, a) is true.
        bool dodiruju, ab, ba;
    } slucajevi[] = {
        {"sharing an edge", Oblast(Pravougaonik(10, 0, 20, 10)), true, false, false},
        {"sharing a piece of an edge", Oblast(Pravougaonik(10, 5, 20, 20)), true, false, false},
        {"meeting in a corner", Oblast(Pravougaonik(10, 10, 20, 20)), false, false, false},
        {"in the hole, on its edge", Oblast(Pravougaonik(2, 2, 4, 3)), true, false, false},
        {"strictly inside", Oblast(Pravougaonik(6, 6, 8, 8)), false, false, true},
        {"overlapping", Oblast(Pravougaonik(5, 5, 15, 15)), false, true, true},
        {"apart", Oblast(Pravougaonik(20, 20, 30, 30)), false, false, false},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(s.dodiruju, CPovrsina2d::DodirujuSe(a, s.b, tol)) << s.ime;
        EXPECT_EQ(s.dodiruju, CPovrsina2d::DodirujuSe(s.b, a, tol)) << s.ime;
        EXPECT_EQ(s.ab, CPovrsina2d::SekuSe(a, s.b, tol)) << s.ime;
        EXPECT_EQ(s.ba, CPovrsina2d::SekuSe(s.b, a, tol)) << s.ime;
    }
}

// The L turned by 90 degrees and moved: congruent, with the transformation that carries it
// over, but not equal in place.
TEST(Povrsina2dOdnosi, PodudarneIJednake)
{
    const CPovrsina2d a = ObliakL();
    CTransform2d r;
    r.Rotiraj(CTacka2d(1, 1), std::acos(-1.0) / 2);
    r.Transliraj(CVektor2d(20, 5));
    const CPovrsina2d b = Transformisana(a, r);
    CTransform2d t;
    EXPECT_EQ(1, CPovrsina2d::Podudarne(a, b, t, tol));
    // Carrying a over by the t just found and comparing in place checks the transformation itself,
    // not only the answer 1.
    EXPECT_EQ(1, CPovrsina2d::Jednake(Transformisana(a, t), b, tol));
    EXPECT_EQ(0, CPovrsina2d::Jednake(a, b, tol));
    EXPECT_EQ(1, CPovrsina2d::Jednake(a, ObliakL(), tol));

    // A hole moved inside the L, a missing hole and smaller copies are not congruent.
    CPovrsina2d pomerena = a;
    pomerena.BrisiSveRupe();
    // The outline, the number of holes and the area of 15 stay the same; only the hole's place, x
    // 3 .. 4 instead of 4 .. 5, tells this one apart.
    pomerena.DodajRupu(Pravougaonik(3, 0.5, 4, 1.5));
    CPovrsina2d bezRupe = a;
    bezRupe.BrisiSveRupe();
    CTransform2d s4, s8;
    // Scaling keeps the shape, but the area falls from 15 to 2.4 at 0.4 and to 9.6 at 0.8, so a
    // similar area must not pass as a congruent one.
    s4.Skaliraj(CTacka2d(0, 0), 0.4);
    s8.Skaliraj(CTacka2d(0, 0), 0.8);
    for (CPovrsina2d const& p : {pomerena, bezRupe, Transformisana(a, s4), Transformisana(a, s8)})
        EXPECT_EQ(0, CPovrsina2d::Podudarne(a, p, t, tol));
}

} // namespace Povrsina2dOdnosiTests
