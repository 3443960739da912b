/*
 * Checks the placements a bar's shape gets when it is laid flat as a sketch. Polozaji asks a bar
 * for one placement by its number, or for the whole list with -1, and hands back the result code,
 * the transforms and their numbers. The tests then move the bar's line with Postavljena and look
 * at where its nodes or its bounding box end up. The segments that count are taken in order with
 * eight variants apiece, so number n stands for variant n % 8 of the segment at position n / 8
 * among them.
 */
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace GeometrijaSipkeSkicaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

struct SPolozaji
{
    int rezultat = -1;
    OCArray<CTransform> polozaji;
    std::vector<int> brojevi;
};

SPolozaji Polozaji(CGeometrijaSipke const& g, int zeljeni, int saKukama)
{
    SPolozaji r;
    CArray<int, int> brojevi;
    r.polozaji.Add(CTransform()); // emptied first
    brojevi.Add(77);
    r.rezultat = g.DajTransfZaSpecifikaciju(zeljeni, r.polozaji, brojevi, saKukama, tol);
    for (int i = 0; i < brojevi.GetSize(); i++)
        r.brojevi.push_back(brojevi[i]);
    // Entry i of one list belongs to entry i of the other, so the two must have the same length
    // even when nothing was found.
    EXPECT_EQ(r.polozaji.GetSize(), brojevi.GetSize());
    return r;
}

// Works on its own copy of the line, so L and the bars' lines stay put from one placement to the
// next.
CPoliLinija3d Postavljena(CPoliLinija3d p, CTransform const& T)
{
    p.Transformisi(T);
    return p;
}

const CPoliLinija3d L = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});

TEST(GeometrijaSipkeSkica, WantedNumberPicksOnePlacement)
{
    const CGeometrijaSipke g(L);
    const SPolozaji nula = Polozaji(g, 0, 1);
    EXPECT_EQ(1, nula.rezultat);
    ASSERT_EQ(std::vector<int>{0}, nula.brojevi);
    EXPECT_TRUE(nula.polozaji[0].IsEqual(CTransform(), tol));

    // Number 9 is the second segment's variant 1: that segment along +x, the rest below it.
    const SPolozaji devet = Polozaji(g, 9, 1);
    ASSERT_EQ(std::vector<int>{9}, devet.brojevi);
    // Nodes (100, 0) and (100, 30) go to (0, 100) and (30, 100): x and y swap places. In the plane
    // that is a mirroring, which a rotation in space reaches by turning z over as well.
    EXPECT_TRUE(Cvorovi3d(Postavljena(L, devet.polozaji[0]),
                          {CTacka(0, 0, 0), CTacka(0, 100, 0), CTacka(30, 100, 0)}));

    // All of them: the second segment's variants repeat the first's eight; every placement
    // starts the sketch at the origin in the XY plane.
    const SPolozaji svi = Polozaji(g, -1, 1);
    // Numbers 8 to 15 are missing here as duplicates, yet 9 could still be asked for by itself
    // above.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), svi.brojevi);
    for (int i = 0; i < svi.polozaji.GetSize(); i++)
    {
        const CGabarit gab = Postavljena(L, svi.polozaji[i]).GetGabarit();
        EXPECT_TRUE(Blizu3d(gab.GetMinTeme(), 0, 0, 0)) << i;
        EXPECT_NEAR(gab.GetDeltaZ(), 0, 1e-9);
        if (i > 0)
        {
            EXPECT_LT(svi.brojevi[i - 1], svi.brojevi[i]);
        }
    }
    // Two segments use up 0 to 15, so 16 is the first number without a placement. It gives an
    // empty list, not the nearest valid one.
    EXPECT_EQ(std::vector<int>{}, Polozaji(g, 16, 1).brojevi);
}

TEST(GeometrijaSipkeSkica, StraightBar)
{
    const CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(50, 0, 0)}));
    const SPolozaji bezKuka = Polozaji(g, -1, 0);
    ASSERT_EQ((std::vector<int>{0, 4}), bezKuka.brojevi);
    EXPECT_TRUE(Cvorovi3d(Postavljena(g.GetPoliLinija3d(), bezKuka.polozaji[0]),
                          {CTacka(0, 0, 0), CTacka(50, 0, 0)}));
    EXPECT_TRUE(Cvorovi3d(Postavljena(g.GetPoliLinija3d(), bezKuka.polozaji[1]),
                          {CTacka(0, 0, 0), CTacka(0, 50, 0)}));
    // The last argument decides which variants are offered: with 0 a plain line keeps 0 along +x
    // and 4 along +y, with 1 all eight stay.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), Polozaji(g, -1, 1).brojevi);
    // Numbers count the variants the rule leaves out.
    EXPECT_EQ(std::vector<int>{}, Polozaji(g, 1, 0).brojevi);
    EXPECT_EQ(std::vector<int>{4}, Polozaji(g, 4, 0).brojevi);
}

TEST(GeometrijaSipkeSkica, RingsAndSpiralsHaveNone)
{
    for (CGeometrijaSipke const& g : {Krug(10, 5), Spirala(100, 10, 20)})
    {
        const SPolozaji r = Polozaji(g, -1, 1);
        EXPECT_EQ(0, r.rezultat);
        EXPECT_EQ(0, r.polozaji.GetSize());
    }
    // Result 0 depends on the kind of bar and not on a lack of segments: an empty polyline bar
    // still gives 1.
    EXPECT_EQ(1, Polozaji(CGeometrijaSipke(), -1, 1).rezultat);
}

// A U in the XY plane whose end legs of length krak stand up along z.
CGeometrijaSipke U(double krak)
{
    return CGeometrijaSipke(Linije({CTacka(0, 0, krak), CTacka(0, 0, 0), CTacka(0, 30, 0), CTacka(90, 30, 0),
                                    CTacka(90, 0, 0), CTacka(90, 0, krak)}));
}

TEST(GeometrijaSipkeSkica, LegsOfAUAreCutToAThirdOfItsShortestSide)
{
    const SPolozaji kratki = Polozaji(U(10), -1, 1);
    // Without this the loop over the placements could pass on empty lists and compare nothing.
    ASSERT_GT(kratki.polozaji.GetSize(), 0);
    // The shortest side in the plane is 30 and a third of it is 10, so legs of 12 and 40 are cut
    // to 10 and must give the numbers and transforms of the U with legs of 10.
    for (double krak : {12.0, 40.0})
    {
        const SPolozaji r = Polozaji(U(krak), -1, 1);
        ASSERT_EQ(kratki.brojevi, r.brojevi) << krak;
        for (int i = 0; i < r.polozaji.GetSize(); i++)
            EXPECT_TRUE(r.polozaji[i].IsEqual(kratki.polozaji[i], tol)) << krak << " " << i;
    }
    // Legs in the U's own plane are not cut.
    const CGeometrijaSipke uRavni(Linije({CTacka(-40, 0, 0), CTacka(0, 0, 0), CTacka(0, 30, 0),
                                          CTacka(90, 30, 0), CTacka(90, 0, 0), CTacka(130, 0, 0)}));
    const SPolozaji r = Polozaji(uRavni, 0, 1);
    ASSERT_EQ(1, r.polozaji.GetSize());
    // The full width runs from -40 to 130, which is 170; legs cut to 10 would leave 110.
    EXPECT_NEAR(Postavljena(uRavni.GetPoliLinija3d(), r.polozaji[0]).GetGabarit().GetDeltaX(), 170, 1e-9);
}

TEST(GeometrijaSipkeSkica, NonPlanarBarIsSketchedThroughItsMainPlane)
{
    const CGeometrijaSipke g(Linije(
        {CTacka(0, 0, 100), CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 250, 0), CTacka(200, 250, 250)}));
    // Planes: y = 0 holds 100 + 200, z = 0 holds 200 + 250, x = 200 holds 250 + 250: the last is
    // the main one, so only segments 2 and 3 give placements, numbered 0 to 15.
    const SPolozaji r = Polozaji(g, -1, 1);
    EXPECT_EQ(1, r.rezultat);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), r.brojevi);
    // 15 is 8 + 7, variant 7 of segment 3, the second one in the main plane. It is left out of the
    // full list above, but a direct request finds it.
    EXPECT_EQ(std::vector<int>{15}, Polozaji(g, 15, 1).brojevi);
    EXPECT_EQ(std::vector<int>{}, Polozaji(g, 16, 1).brojevi);
    // A determinant of 1 rules out mirroring, which would turn a bar in space into its
    // opposite-handed twin.
    for (int i = 0; i < r.polozaji.GetSize(); i++)
        EXPECT_NEAR(r.polozaji[i].Determinanta(), 1.0, 1e-9) << i;
}
} // namespace

} // namespace GeometrijaSipkeSkicaTests
