#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GeometrijaSipkePoglediTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CTacka Primeni(AcGeMatrix3d const& m, CTacka p)
{
    p.Transformisi(CTransform(m));
    return p;
}

bool JeJedinicna(AcGeMatrix3d const& m)
{
    return m.isEqualTo(AcGeMatrix3d());
}

CPoliLinija3d Okrenuta(CPoliLinija3d p, double ugao, CVektor const& osa)
{
    CTransform T;
    T.Rotiraj(CTacka(0, 0, 0), osa, ugao);
    p.Transformisi(T);
    return p;
}

TEST(GeometrijaSipkePogledi, StandardViewsTurnAboutYThenAboutX)
{
    const double ugloviX[3] = {11, 20, 29}, ugloviY[3] = {21, 30, 39}, stepen = M_PI / 180;
    const CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(5, 0, 7)}));
    for (int v = 0; v < CGeometrijaSipke::BrojMogucihPogleda3dSipke(); v++)
    {
        AcGeMatrix3d m;
        g.JedanPogled3dSipke(v, m, tol);
        const double a = ugloviX[v % 3] * stepen, b = ugloviY[v / 3] * stepen;
        // x goes round y first and then about x; y only about x.
        EXPECT_TRUE(Blizu3d(Primeni(m, CTacka(1, 0, 0)), std::cos(b), std::sin(b) * std::sin(a),
                            -std::sin(b) * std::cos(a)))
            << v;
        EXPECT_TRUE(Blizu3d(Primeni(m, CTacka(0, 1, 0)), 0, std::cos(a), std::sin(a))) << v;
    }
    AcGeMatrix3d m4;
    CGeometrijaSipke().JedanPogled3dSipke(4, m4, tol);
    EXPECT_TRUE(m4.isEqualTo(AcGeMatrix3d::rotation(20 * stepen, AcGeVector3d(1, 0, 0)) *
                             AcGeMatrix3d::rotation(30 * stepen, AcGeVector3d(0, 1, 0))));
}

TEST(GeometrijaSipkePogledi, AutomaticViewSeesNoSegmentEndOn)
{
    AcGeMatrix3d pogledi[9];
    for (int v = 0; v < 9; v++)
        CGeometrijaSipke().JedanPogled3dSipke(v, pogledi[v], tol);
    const struct
    {
        CGeometrijaSipke g;
        int pogled;
    } slucajevi[] = {
        {CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(0, 0, 50)})), 8}, // steepest turns
        {CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(50, 0, 0)})), 2}, // least about y, most about x
        {CGeometrijaSipke(Linije({CTacka(0, 0, 0), CTacka(0, 50, 0)})), 0}, // a tie keeps the lowest
        {Krug(10, 5), 0},                                                   // no polyline
        {Spirala(100, 10, 20), 0},
        {CGeometrijaSipke(), 0},
    };
    for (auto const& s : slucajevi)
        for (int izbor : {-1, 9, -5})
        {
            AcGeMatrix3d m;
            s.g.JedanPogled3dSipke(izbor, m, tol);
            EXPECT_TRUE(m.isEqualTo(pogledi[s.pogled])) << s.pogled << " " << izbor;
        }
}

TEST(GeometrijaSipkePogledi, MostHorizontalLayout)
{
    const CPoliLinija3d L = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)});
    // The L already lies best: its first leg along x wins, the equal score of the second leg
    // along y does not replace it.
    EXPECT_TRUE(JeJedinicna(CGeometrijaSipke(L).MakeMostHorizontalPolyline(tol)));
    EXPECT_TRUE(JeJedinicna(Krug(10, 5).MakeMostHorizontalPolyline(tol)));
    EXPECT_TRUE(JeJedinicna(Spirala(100, 10, 20).MakeMostHorizontalPolyline(tol)));
    EXPECT_TRUE(JeJedinicna(CGeometrijaSipke().MakeMostHorizontalPolyline(tol)));

    // Turned in its plane, the L is laid back with its long leg along x.
    for (double ugao : {0.5, 2.5, -1.2})
    {
        const CPoliLinija3d okrenuta = Okrenuta(L, ugao, CVektor(0, 0, 1));
        const AcGeMatrix3d M = CGeometrijaSipke(okrenuta).MakeMostHorizontalPolyline(tol);
        CPoliLinija3d p = okrenuta;
        p.Transformisi(CTransform(M));
        EXPECT_TRUE(Blizu3d(p.GetCvor(1) - p.GetCvor(0), 100, 0, 0, 1e-6));
        EXPECT_NEAR(std::fabs((p.GetCvor(2) - p.GetCvor(1)).GetY()), 30, 1e-6);
    }

    // A bar along z is turned onto x, the wider of its two candidates.
    CPoliLinija3d stub = Linije({CTacka(0, 0, 0), CTacka(0, 0, 50)});
    stub.Transformisi(CTransform(CGeometrijaSipke(stub).MakeMostHorizontalPolyline(tol)));
    EXPECT_TRUE(Blizu3d(stub.GetCvor(1), 50, 0, 0, 1e-9));
}
} // namespace

} // namespace GeometrijaSipkePoglediTests
