/*
 * Checks whether Podudarne finds two bars congruent and gives, in T, the transform that carries
 * the first onto the second. Rings, spirals, straight bars and polylines are each compared with a
 * moved or slightly altered partner, and bars of different kinds must not match. T is an output
 * shared by successive calls, so its checks directly follow the call that filled it.
 */
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

namespace GeometrijaSipkePodudarneTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

TEST(GeometrijaSipkePodudarne, RingsAndSpirals)
{
    CTransform T;
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(Krug(10, 5), Spirala(50, 10, 5), T, tol, 0));

    // Laps within the tolerance; the normals are not compared.
    CGeometrijaSipke B;
    // Radius 10 comes from the distance between the two points. The lap is off by 0.00001 and
    // still matches, while the 0.001 differences listed further down do not.
    ASSERT_EQ(1, B.SetKrug(CTacka(5, 5, 5), CTacka(5, 5, 15), 5.00001, CVektor(1, 0, 0)));
    ASSERT_EQ(1, CGeometrijaSipke::Podudarne(Krug(10, 5), B, T, tol, 0));
    // T must take the centre to the centre and the ring's starting point to the other's starting
    // point.
    CTacka c(0, 0, 0), t(10, 0, 0);
    c.Transformisi(T);
    t.Transformisi(T);
    EXPECT_TRUE(Blizu3d(c, 5, 5, 5));
    EXPECT_TRUE(Blizu3d(t, 5, 5, 15));

    const struct
    {
        const char* ime;
        CGeometrijaSipke b;
    } razliciti[] = {
        {"radius", Krug(10.001, 5)},
        {"lap", Krug(10, 5.001)},
    };
    for (auto const& s : razliciti)
        EXPECT_EQ(0, CGeometrijaSipke::Podudarne(Krug(10, 5), s.b, T, tol, 0)) << s.ime;

    CGeometrijaSipke a = Spirala(50, 5, 10), b = Spirala(50, 5, 10);
    // Moving a spiral does not affect the match; a lap sum of 1, a phase height of 10.01 or an
    // axis of 49 does.
    b.Transformisi(T);
    EXPECT_EQ(1, CGeometrijaSipke::Podudarne(a, b, T, tol, 0));
    b.PostaviZbirPreklopaSpirale(1);
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(a, b, T, tol, 0));
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(a, Spirala(50, 5, 10.01), T, tol, 0));
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(a, Spirala(49, 5, 10), T, tol, 0));
}

// With the straight-bar flag the planes of the normals count as well.
TEST(GeometrijaSipkePodudarne, StraightBars)
{
    CGeometrijaSipke A(Linije({CTacka(0, 0, 0), CTacka(5, 0, 0)}));
    A.SetNormala(CVektor::yVektor, tol);
    CGeometrijaSipke B(Linije({CTacka(1, 1, 1), CTacka(1, 1, 6)}));
    B.SetNormala(CVektor::xVektor, tol);
    CTransform T;
    EXPECT_EQ(1, CGeometrijaSipke::Podudarne(A, B, T, tol, 0));
    // Repeated with the flag set, because the checks below need a T that also turns A's normal y
    // onto B's normal x.
    ASSERT_EQ(1, CGeometrijaSipke::Podudarne(A, B, T, tol, 1));
    CVektor n = A.GetNormala();
    n.Transformisi(T);
    EXPECT_TRUE(Blizu3d(n, 1, 0, 0));
    CTacka kraj(5, 0, 0);
    kraj.Transformisi(T);
    EXPECT_TRUE(Blizu3d(kraj, 1, 1, 6));

    // This bar is 5.001 long against 5, which the default tolerance refuses with either flag.
    CGeometrijaSipke duza(Linije({CTacka(1, 1, 1), CTacka(1, 1, 6.001)}));
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(A, duza, T, tol, 0));
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(A, duza, T, tol, 1));
    // A coarser tolerance holds for the whole comparison of straight bars.
    CToler grubo(tol);
    grubo.SetTackaToler(0.01);
    duza.SetNormala(CVektor::xVektor, grubo);
    EXPECT_EQ(1, CGeometrijaSipke::Podudarne(A, duza, T, grubo, 1));
    // The excess is now 0.02, beyond even the coarser tolerance of 0.01.
    CGeometrijaSipke jos(Linije({CTacka(1, 1, 1), CTacka(1, 1, 6.02)}));
    jos.SetNormala(CVektor::xVektor, grubo);
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(A, jos, T, grubo, 1));
}

TEST(GeometrijaSipkePodudarne, PolylineBars)
{
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 3, 0)});
    CPoliLinija3d q(p);
    CTransform pomak;
    pomak.Transliraj(CVektor(10, 0, 0));
    q.Transformisi(pomak);
    CPoliLinija3d obrnuta(p);
    obrnuta.Obrni();
    // The bar comparison must give the same answer as the polylines themselves, whatever that is
    // for the reversed one. The transforms are compared only on a match.
    for (CPoliLinija3d const& b : {q, obrnuta})
    {
        CTransform T, Tp;
        const int poli = CPoliLinija3d::Podudarne(p, b, Tp, tol);
        EXPECT_EQ(poli, CGeometrijaSipke::Podudarne(CGeometrijaSipke(p), CGeometrijaSipke(b), T, tol, 1));
        if (poli)
        {
            EXPECT_TRUE(T.IsEqual(Tp, tol));
        }
    }
    CTransform T;
    EXPECT_EQ(0, CGeometrijaSipke::Podudarne(CGeometrijaSipke(p), Krug(10, 5), T, tol, 1));
}
} // namespace

} // namespace GeometrijaSipkePodudarneTests
