#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/tests/LinijaSerijePomoc.h"
#include "testkit/OblastSerijePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeIzborTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

void OcekujTacku(CTacka const& ocekivana, CTacka const& t)
{
    EXPECT_NEAR(ocekivana.GetX(), t.GetX(), 1e-6);
    EXPECT_NEAR(ocekivana.GetY(), t.GetY(), 1e-6);
    EXPECT_NEAR(ocekivana.GetZ(), t.GetZ(), 1e-6);
}

struct Izbor
{
    const char* opis;
    double visina, ugao;
    CTacka kursor;
    int rezultat;
    double q;
    CTacka pocetak, kraj;
};

TEST(LinijaSerijeIzbor, BarUnderTheCursorOnAStraightLine)
{
    const double s = std::sqrt(0.5);
    const Izbor slucajevi[] = {
        {"within", 30, kPi / 2, CTacka(40, 10, 5), 1, 0.4, CTacka(40, 0, 0), CTacka(40, 30, 0)},
        {"beyond the end", 30, kPi / 2, CTacka(120, 10, 0), 0, 1.0, CTacka(100, 0, 0), CTacka(100, 30, 0)},
        {"before the start", 30, kPi / 2, CTacka(-5, 10, 0), 0, 0.0, CTacka(0, 0, 0), CTacka(0, 30, 0)},
        {"along slanted bars", 30, kPi / 4, CTacka(50, 10, 0), 1, 0.4, CTacka(40, 0, 0),
         CTacka(40 + 30 * s, 30 * s, 0)},
        {"no height: a mark", 0, kPi / 2, CTacka(40, 10, 0), 1, 0.4, CTacka(40, 5, 0), CTacka(40, -5, 0)},
    };
    for (Izbor const& i : slucajevi)
    {
        SCOPED_TRACE(i.opis);
        CLinijaSerije l = Prava(100);
        LinijaSerijeStanje::Visina(l, i.visina);
        LinijaSerijeStanje::Ugao(l, i.ugao);
        CDuz sipka;
        double q = -1;
        EXPECT_EQ(i.rezultat, l.NadjiDuzSegmentaPodKursorom(i.kursor, sipka, q, tol));
        EXPECT_NEAR(i.q, q, 1e-9);
        OcekujTacku(i.pocetak, sipka.GetTeme1());
        OcekujTacku(i.kraj, sipka.GetTeme2());
    }
}

TEST(LinijaSerijeIzbor, BarUnderTheCursorOnARadialArc)
{
    // Radius 50 about the origin from (-50,0,0) over (0,50,0) to (50,0,0), bars outwards.
    CLinijaSerije l = Polukrug(1);
    LinijaSerijeStanje::Ugao(l, kPi / 2);
    LinijaSerijeStanje::Visina(l, 10);
    CDuz sipka;
    double q = -1;
    EXPECT_EQ(0, l.NadjiDuzSegmentaPodKursorom(CTacka(0, 0, 0), sipka, q, tol));
    EXPECT_EQ(0.0, q);

    EXPECT_EQ(1, l.NadjiDuzSegmentaPodKursorom(CTacka(0, 20, 0), sipka, q, tol));
    EXPECT_NEAR(0.5, q, 1e-9);
    OcekujTacku(CTacka(0, 50, 0), sipka.GetTeme1());
    OcekujTacku(CTacka(0, 60, 0), sipka.GetTeme2());

    // Below the span: the nearer end by the side of the canonical X axis.
    const double k = std::sqrt(0.5);
    EXPECT_EQ(0, l.NadjiDuzSegmentaPodKursorom(CTacka(-10, -10, 0), sipka, q, tol));
    EXPECT_EQ(0.0, q);
    EXPECT_EQ(0, l.NadjiDuzSegmentaPodKursorom(CTacka(10, -10, 0), sipka, q, tol));
    EXPECT_EQ(1.0, q);
    EXPECT_EQ(1, l.NadjiDuzSegmentaPodKursorom(CTacka(-100 * k, 100 * k, 0), sipka, q, tol));
    EXPECT_NEAR(0.25, q, 1e-9);
}

TEST(LinijaSerijeIzbor, BarUnderTheCursorOnACircle)
{
    // Radius 10, clockwise from (10,0,0), 8 pieces: the shortened arc ends one spacing before
    // the start.
    CLinijaSerije krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), CVektor(0, 0, 1), tol));
    ASSERT_EQ(1, krug.SetBrojKomadaNaSegmentu(0, 8));
    CDuz sipka;
    double q = -1;
    // A quarter of the way round the circle.
    EXPECT_EQ(1, krug.NadjiDuzSegmentaPodKursorom(CTacka(0, -20, 0), sipka, q, tol));
    EXPECT_NEAR(0.25, q, 1e-9);
    OcekujTacku(CTacka(0, -10, 0), sipka.GetTeme1() + (CVektor(sipka.GetTeme1(), sipka.GetTeme2()) * 0.5));
    // In the gap between the last bar and the start.
    const double a = kPi / 8;
    EXPECT_EQ(0,
              krug.NadjiDuzSegmentaPodKursorom(CTacka(20 * std::cos(a), 20 * std::sin(a), 0), sipka, q, tol));
    EXPECT_TRUE(q == 0.0 || q == 1.0) << q;
}

TEST(LinijaSerijeIzbor, BarUnderTheCursorOnAParallelArc)
{
    // The arc runs clockwise, so bars square to the chord point down, inwards; height 20: the
    // cursor is carried along them onto the arc.
    CLinijaSerije l = Polukrug(0);
    LinijaSerijeStanje::Ugao(l, kPi / 2);
    LinijaSerijeStanje::Visina(l, 20);
    CDuz sipka;
    double q = -1;
    EXPECT_EQ(1, l.NadjiDuzSegmentaPodKursorom(CTacka(30, 10, 0), sipka, q, tol));
    EXPECT_NEAR(0.8, q, 1e-9);
    OcekujTacku(CTacka(30, 40, 0), sipka.GetTeme1());
    OcekujTacku(CTacka(30, 20, 0), sipka.GetTeme2());
    EXPECT_EQ(0, l.NadjiDuzSegmentaPodKursorom(CTacka(80, 10, 0), sipka, q, tol));
    EXPECT_EQ(1.0, q);
}
TEST(LinijaSerijeIzbor, BarUnderTheCursorAcrossAnArea)
{
    // Side 0 along y = 0, side 2 slanted from (100,60) to (0,40); the series line runs from
    // side 1 to side 3 at y = 20, its bars square to it.
    CPoliLinija3d kontura;
    const CTacka c[] = {{0, 0, 0}, {100, 0, 0}, {100, 60, 0}, {0, 40, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(1, kontura.DodajSegment(CDuz(c[i], c[i + 1]), TPL_KRAJ, 0, tol));
    COblastSerije oblast;
    ASSERT_EQ(1, oblast.Init(kontura, 0, tol));
    auto linija = [](double od, double doX)
    {
        CLinijaSerije l;
        EXPECT_EQ(1, l.SetDuz(CDuz(CTacka(od, 20, 0), CTacka(doX, 20, 0)), CVektor(0, 0, 1), tol));
        return l;
    };
    const CLinijaSerije l = linija(100, 0);
    const Izbor slucajevi[] = {
        {"within: ends on the sides", 0, 0, CTacka(40, 50, 0), 1, 0.6, CTacka(40, 0, 0), CTacka(40, 48, 0)},
        {"before the start: side 1", 0, 0, CTacka(120, 10, 0), 0, 0.0, CTacka(100, 0, 0), CTacka(100, 60, 0)},
        {"beyond the end: side 3", 0, 0, CTacka(-3, 10, 0), 0, 1.0, CTacka(0, 0, 0), CTacka(0, 40, 0)},
    };
    for (Izbor const& i : slucajevi)
    {
        SCOPED_TRACE(i.opis);
        CDuz sipka;
        double q = -1;
        EXPECT_EQ(i.rezultat, l.NadjiDuzSegmentaPodKursorom2(i.kursor, oblast, sipka, q, tol));
        EXPECT_NEAR(i.q, q, 1e-9);
        OcekujTacku(i.pocetak, sipka.GetTeme1());
        OcekujTacku(i.kraj, sipka.GetTeme2());
    }

    // A line reaching beyond the area: no bar crosses it at the cursor, the bar stays as it was.
    const CLinijaSerije duza = linija(150, -50);
    CDuz sipka(CTacka(1, 2, 3), CTacka(4, 5, 6));
    double q = -1;
    EXPECT_EQ(0, duza.NadjiDuzSegmentaPodKursorom2(CTacka(130, 30, 0), oblast, sipka, q, tol));
    OcekujTacku(CTacka(1, 2, 3), sipka.GetTeme1());
    OcekujTacku(CTacka(4, 5, 6), sipka.GetTeme2());
    EXPECT_EQ(1, duza.NadjiDuzSegmentaPodKursorom2(CTacka(70, 30, 0), oblast, sipka, q, tol));
    EXPECT_NEAR(0.4, q, 1e-9);
    OcekujTacku(CTacka(70, 54, 0), sipka.GetTeme2());
}
TEST(LinijaSerijeIzbor, BarUnderTheCursorAcrossARadialArea)
{
    // The upper half annulus of radii 10 and 5; the series line the arc of radius 7.5 from
    // side 1 to side 3.
    COblastSerije oblast;
    ASSERT_EQ(1, oblast.Init(CPoliLinija3d(PoluPrsten(), tol), 0, tol));
    CLinijaSerije l;
    ASSERT_EQ(1, l.SetLuk(Luk3(CTacka(-7.5, 0, 0), CTacka(0, 7.5, 0), CTacka(7.5, 0, 0)), tol));
    LinijaSerijeStanje::Radijalno(l, 1);
    CDuz sipka;
    double q = -1;
    const double k = std::sqrt(0.5);
    EXPECT_EQ(1, l.NadjiDuzSegmentaPodKursorom2(CTacka(-20 * k, 20 * k, 0), oblast, sipka, q, tol));
    EXPECT_NEAR(0.25, q, 1e-9);
    OcekujTacku(CTacka(-10 * k, 10 * k, 0), sipka.GetTeme1());
    OcekujTacku(CTacka(-5 * k, 5 * k, 0), sipka.GetTeme2());
    // Below the span on the side of the end: the last bar, side 3.
    EXPECT_EQ(0, l.NadjiDuzSegmentaPodKursorom2(CTacka(8, -3, 0), oblast, sipka, q, tol));
    EXPECT_EQ(1.0, q);
    OcekujTacku(CTacka(10, 0, 0), sipka.GetTeme1());
    OcekujTacku(CTacka(5, 0, 0), sipka.GetTeme2());
}
} // namespace

} // namespace LinijaSerijeIzborTests
