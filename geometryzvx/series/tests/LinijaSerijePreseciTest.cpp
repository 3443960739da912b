#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace LinijaSerijePreseciTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

CPoliLinija3d Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d p;
    const CTacka* prethodna = nullptr;
    for (CTacka const& t : tacke)
    {
        if (prethodna)
        {
            EXPECT_EQ(1, p.DodajSegment(CDuz(*prethodna, t), TPL_KRAJ, 0, tol));
        }
        prethodna = &t;
    }
    return p;
}

// The bar's own frame turned by the angle about z and moved so that its own point m lands on X.
CTransform Polozaj(double ugao, CTacka const& m, CTacka const& X)
{
    CTransform T;
    T.SetJed();
    T.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), ugao);
    CTacka m2 = m;
    m2.Transformisi(T);
    CTransform P;
    P.SetJed();
    P.Transliraj(CVektor(m2, X));
    T.DodajTransform(P);
    return T;
}

struct SPresek
{
    int rezultat = -1;
    double ugao = 0, p = 0, tLS = 0, tSipka = 0;
    int poX = -1, ogledalo = -1;
    CDuz reprezent;
};

SPresek Preseci(CLinijaSerije const& l, CPoliLinija3d const& sopstvena, CTransform const& polozaj, int s = -1)
{
    CPoliLinija3d sipka(sopstvena);
    sipka.Transformisi(polozaj);
    SPresek r;
    r.rezultat = l.ProveriPresekSaSipkom_NadjiUgao(sipka, polozaj, s, r.ugao, r.p, r.reprezent, r.tLS,
                                                   r.tSipka, r.poX, r.ogledalo, tol);
    return r;
}
} // namespace

TEST(LinijaSerijePreseci, StraightBarCrossingAngle)
{
    const CLinijaSerije l = Prava(100);
    const CPoliLinija3d sipka = Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)});
    const CTacka X(50, 0, 0);
    struct
    {
        double stepeni;
        int rezultat;
    } const slucajevi[] = {{4.9, 0}, {5, 1}, {30, 1}, {90, 1}, {175, 1}, {175.1, 0}, {-60, 1}};
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.stepeni);
        const double a = Stepeni(c.stepeni);
        const SPresek r = Preseci(l, sipka, Polozaj(a, CTacka(5, 0, 0), X));
        ASSERT_EQ(c.rezultat, r.rezultat);
        if (!r.rezultat) continue;
        // Its own x extent through the crossing, centred there.
        const CVektor pola(5 * std::cos(a), 5 * std::sin(a), 0);
        OcekujTacke(X + pola, r.reprezent.GetTeme1());
        OcekujTacke(X - pola, r.reprezent.GetTeme2());
        EXPECT_NEAR(0.5, r.p, 1e-9);
        EXPECT_NEAR(0.5, r.tLS, 1e-9);
        EXPECT_NEAR(0.5, r.tSipka, 1e-9);
        EXPECT_EQ(1, r.poX);
        EXPECT_EQ(0, r.ogledalo);
    }
}

TEST(LinijaSerijePreseci, BentBarCrossedInTheMiddleOfItsExtent)
{
    // A bar of two legs up from a base 20 long, standing across the line with its base's middle on it.
    const CLinijaSerije l = Prava(100);
    const CPoliLinija3d sipka = Poli({CTacka(0, 5, 0), CTacka(0, 0, 0), CTacka(20, 0, 0), CTacka(20, 5, 0)});
    const CTacka X(50, 0, 0);
    const SPresek r = Preseci(l, sipka, Polozaj(kPi / 2, CTacka(10, 0, 0), X));
    ASSERT_EQ(1, r.rezultat);
    EXPECT_EQ(1, r.poX);
    EXPECT_NEAR(0.5, r.p, 1e-9);
    EXPECT_NEAR(20, r.reprezent.Duzina(), 1e-9);
    OcekujTacke(X, r.reprezent.Linear(0.5));
    EXPECT_NEAR(0.5, r.tSipka, 1e-9);

    // Mirrored placement.
    CTransform ogledalo;
    ogledalo.SetJed();
    int greska = 0;
    ogledalo.Simetrija(CRavan(CTacka(0, 0, 0), CVektor(1, 0, 0), greska));
    ASSERT_EQ(0, greska);
    ogledalo.DodajTransform(Polozaj(kPi / 2, CTacka(-10, 0, 0), X));
    EXPECT_EQ(1, Preseci(l, sipka, ogledalo).ogledalo);
}

TEST(LinijaSerijePreseci, BarsThatDoNotCross)
{
    const CLinijaSerije l = Prava(100);
    CTransform jed;
    jed.SetJed();
    // On the line, although the polylines meet; beside it; along it at a distance.
    for (CPoliLinija3d const& sipka :
         {Poli({CTacka(20, 0, 0), CTacka(30, 0, 0)}), Poli({CTacka(20, 5, 0), CTacka(20, 15, 0)}),
          Poli({CTacka(120, -5, 0), CTacka(120, 5, 0)})})
        EXPECT_EQ(0, Preseci(l, sipka, jed).rezultat);
}

TEST(LinijaSerijePreseci, FrameAtAPosition)
{
    CLinijaSerije l = Prava(100);
    l.Transformisi(Polozaj(kPi / 6, CTacka(0, 0, 0), CTacka(10, 20, 0)));
    LinijaSerijeStanje::PostaviSve(l, 0, kPi / 2, 0.25, 0, 0);
    const CTacka pocetak = l.GetPoli3d().GetCvor(0), kraj = l.GetPoli3d().GetCvor(1);
    struct
    {
        int kraj;
        double param;
        CTacka P;
    } const slucajevi[] = {{1, -1, pocetak},
                           {0, -1, pocetak + CVektor(pocetak, kraj) * 0.25},
                           {2, -1, kraj},
                           {1, 0.5, pocetak + CVektor(pocetak, kraj) * 0.5}};
    for (auto const& c : slucajevi)
    {
        CTransform T;
        l.GetTransformToXYnaMestuPreseka(T, tol, c.kraj, c.param);
        CTacka P = c.P, naLiniji = c.P + CVektor(pocetak, kraj) * 0.01;
        P.Transformisi(T);
        naLiniji.Transformisi(T);
        OcekujTacke(CTacka(0, 0, 0), P);
        OcekujTacke(CTacka(1, 0, 0), naLiniji);
    }

    // On a circle past the half, the tangent comes from the second half.
    CLinijaSerije k = Krug(50);
    Podeli(k, {0}, {8});
    k.SetParamPresekaLS(0.75);
    CTransform T;
    k.GetTransformToXYnaMestuPreseka(T, tol, 0, -1);
    CTacka P(0, 50, 0), dalje(1, 50, 0);
    P.Transformisi(T);
    dalje.Transformisi(T);
    OcekujTacke(CTacka(0, 0, 0), P);
    OcekujTacke(CTacka(1, 0, 0), dalje);
}

TEST(LinijaSerijePreseci, SectionParameterOnTheGapOfACircle)
{
    // Eight bars: the drawn arc ends at 6/7 of the circle.
    CLinijaSerije k = Krug(50);
    Podeli(k, {0}, {8});
    for (double p : {0.0, 0.3, 0.85})
    {
        k.SetParamPresekaLS(p);
        EXPECT_EQ(p, k.GetParamPresekaLS());
    }
    k.SetParamPresekaLS(0.9);
    EXPECT_EQ(0.5, k.GetParamPresekaLS());
    CLinijaSerije l = Prava(100);
    l.SetParamPresekaLS(0.9);
    EXPECT_EQ(0.9, l.GetParamPresekaLS());
}

TEST(LinijaSerijePreseci, PlanesAcrossTheBar)
{
    CLinijaSerije l = Prava(100);
    // A straight bar has no y extent: cut across x anyway, whichever way it lies.
    for (CTacka const& kraj : {CTacka(10, 0, 0), CTacka(0, 10, 0)})
    {
        l.SracunajPresekeSipke(Poli({CTacka(0, 0, 0), kraj}), 0.3, 0.1, 0.9, 0, tol, -1);
        EXPECT_NEAR(0.3, l.GetParamPresekaSipkeSred(), 1e-9);
        EXPECT_NEAR(0.1, l.GetParamPresekaSipkePoc(), 1e-9);
        EXPECT_NEAR(0.9, l.GetParamPresekaSipkeKraj(), 1e-9);
    }

    // An L of legs 10 and 5 (canonical: the long leg along +x, the short one up): across x the
    // planes cut the long leg, across y the short one; with segment 1 along x the other way round.
    const CPoliLinija3d L = Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 5, 0)});
    struct
    {
        int popreko, s;
        double sred, poc, kraj;
    } const slucajevi[] = {{1, -1, 5, 2, 8}, {0, -1, 12.5, 11, 14}, {1, 1, 12.5, 11, 14}, {0, 1, 5, 8, 2}};
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.popreko * 10 + c.s);
        l.SracunajPresekeSipke(L, 0.5, 0.2, 0.8, c.popreko, tol, c.s);
        EXPECT_NEAR(c.sred / 15, l.GetParamPresekaSipkeSred(), 1e-9);
        EXPECT_NEAR(c.poc / 15, l.GetParamPresekaSipkePoc(), 1e-9);
        EXPECT_NEAR(c.kraj / 15, l.GetParamPresekaSipkeKraj(), 1e-9);
    }

    // Planes beyond the bar keep what was there.
    l.SracunajPresekeSipke(L, 0.5, -0.5, 1.5, 1, tol, -1);
    EXPECT_NEAR(5.0 / 15, l.GetParamPresekaSipkeSred(), 1e-9);
    EXPECT_NEAR(8.0 / 15, l.GetParamPresekaSipkePoc(), 1e-9);
    EXPECT_NEAR(2.0 / 15, l.GetParamPresekaSipkeKraj(), 1e-9);
}

TEST(LinijaSerijePreseci, BestLineForABarShape)
{
    auto oblik = [](std::initializer_list<CTacka2d> tacke)
    {
        CPoliLinija2d p;
        const CTacka2d* prethodna = nullptr;
        for (CTacka2d const& t : tacke)
        {
            if (prethodna)
            {
                EXPECT_TRUE(p.DodajSegment(CDuz2d(*prethodna, t), tol, false));
            }
            prethodna = &t;
        }
        return p;
    };
    CDuz2d d;
    // Straight along x, or nearly: no line stands for it; at 30 degrees it is itself.
    EXPECT_EQ(0, LinijaSerijeStanje::NajboljaDuz(oblik({CTacka2d(0, 0), CTacka2d(10, 0)}), d));
    EXPECT_EQ(
        0, LinijaSerijeStanje::NajboljaDuz(
               oblik({CTacka2d(0, 0), CTacka2d(10 * std::cos(Stepeni(4)), 10 * std::sin(Stepeni(4)))}), d));
    const CTacka2d kos(10 * std::cos(Stepeni(30)), 10 * std::sin(Stepeni(30)));
    ASSERT_EQ(1, LinijaSerijeStanje::NajboljaDuz(oblik({CTacka2d(0, 0), kos}), d));
    EXPECT_TRUE(d.IsMathEqual(CDuz2d(CTacka2d(0, 0), kos), tol));

    // A stirrup-like U standing up: its long legs win, the line runs along y.
    ASSERT_EQ(1, LinijaSerijeStanje::NajboljaDuz(
                     oblik({CTacka2d(0, 20), CTacka2d(0, 0), CTacka2d(4, 0), CTacka2d(4, 20)}), d));
    EXPECT_TRUE(d.IsMathEqual(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 20)), tol));
}

} // namespace LinijaSerijePreseciTests
