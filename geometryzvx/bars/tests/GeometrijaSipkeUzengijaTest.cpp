/*
 * Checks how a rectangular stirrup is recognised and redrawn. A closed one gets two drawings with
 * one side overlapping, and an overlapping one gets two closed drawings. For each drawing a map
 * tells which side of the original its segments come from; a bar that is no stirrup leaves the
 * drawings and the error code untouched.
 */
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace GeometrijaSipkeUzengijaTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

std::vector<int> Niz(CArray<int, int> const& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetSize(); i++)
        v.push_back(a[i]);
    return v;
}

const CTacka A(0, 0, 0), B(4, 0, 0), C(4, 3, 0), D(0, 3, 0);

TEST(GeometrijaSipkeUzengija, ClosedStirrupGetsItsOverlappingDrawings)
{
    const CGeometrijaSipke g(Linije({A, B, C, D, A}));
    CGeometrijaSipke alt[2];
    CArray<int, int> m1, m2;
    int greska = 5;
    ASSERT_EQ(1, g.JesteLiPravaUzengija(greska, alt, m1, m2, tol));
    EXPECT_EQ(0, greska);
    // The first drawing repeats side 0 at the end, so its fifth segment maps back to 0. The second
    // puts side 3 in front, so everything else moves one place along.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0}), Niz(m1));
    EXPECT_EQ((std::vector<int>{3, 0, 1, 2, 3}), Niz(m2));
    EXPECT_TRUE(Cvorovi3d(alt[0].GetPoliLinija3d(), {A, B, C, D, A, B}));
    EXPECT_TRUE(Cvorovi3d(alt[1].GetPoliLinija3d(), {D, A, B, C, D, A}));
    EXPECT_EQ(tgsPoli, alt[1].GetTip());

    // A last node that misses the first by less than the tolerance closes it.
    const CGeometrijaSipke skoro(Linije({A, B, C, D, CTacka(0, 0.00005, 0)}));
    EXPECT_EQ(1, skoro.JesteLiPravaUzengija(greska, alt, m1, m2, tol));
    EXPECT_EQ(5, m1.GetSize());
}

TEST(GeometrijaSipkeUzengija, OverlappingStirrupGetsItsClosedDrawings)
{
    const CGeometrijaSipke g(Linije({A, B, C, D, A, B}));
    CGeometrijaSipke alt[2];
    CArray<int, int> m1, m2;
    int greska = 5;
    ASSERT_EQ(1, g.JesteLiPravaUzengija(greska, alt, m1, m2, tol));
    EXPECT_EQ(0, greska);
    // Here a side is dropped instead: the first drawing loses side 0 and starts at B, the second
    // loses side 4 and ends at A.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Niz(m1));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Niz(m2));
    EXPECT_TRUE(Cvorovi3d(alt[0].GetPoliLinija3d(), {B, C, D, A, B}));
    EXPECT_TRUE(Cvorovi3d(alt[1].GetPoliLinija3d(), {A, B, C, D, A}));
}

TEST(GeometrijaSipkeUzengija, NotStirrups)
{
    const CGeometrijaSipke prazna;
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        std::vector<int> mapa;
    } slucajevi[] = {
        {"last side differs", CGeometrijaSipke(Linije({A, B, C, D, A, CTacka(2, 0, 0)})), {0, 1, 2, 3, 4}},
        {"open", CGeometrijaSipke(Linije({A, B, C, D})), {0, 1, 2}},
        {"one segment", CGeometrijaSipke(Linije({A, B})), {}},
        {"ring", Krug(10, 5), {}},
        {"spiral", Spirala(50, 5, 10), {}},
    };
    for (auto const& s : slucajevi)
    {
        CGeometrijaSipke alt[2] = {Krug(1, 0), Krug(2, 0)};
        CArray<int, int> m1, m2;
        m1.Add(9);
        int greska = 5;
        EXPECT_EQ(0, s.g.JesteLiPravaUzengija(greska, alt, m1, m2, tol)) << s.ime;
        EXPECT_EQ(5, greska) << s.ime;
        // The maps are written even on refusal: a polyline of several segments gets each segment
        // mapped to itself, the rest get empty maps, and the old 9 is gone either way.
        EXPECT_EQ(s.mapa, Niz(m1)) << s.ime;
        EXPECT_EQ(s.mapa, Niz(m2)) << s.ime;
        EXPECT_EQ(Krug(2, 0).Dump(), alt[1].Dump()) << s.ime;
    }
}
} // namespace

} // namespace GeometrijaSipkeUzengijaTests
