/*
 * Sets up bars as rings and spirals, offsets them, and turns them into polylines and back. A ring
 * has a centre, a point on it, a normal and a lap; a spiral has an axis, a radius, a pitch and a
 * normal. A refused change has to leave the whole bar as it was, which the tests check by
 * comparing dumps or single values. The drawing polylines link the forms: PokusajPrevestiUKrug
 * recovers a ring from one, and PoliLinearizuj replaces a ring or spiral with one.
 */
#include "classlib/CString.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GeometrijaSipkeKrugTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

// The limit of the lap for radius r, 0.9 of the circumference. The tests use it right at the
// limit, where even the last bit counts, so reordering the factors could change their outcome.
double Obim(double r)
{
    return 0.9 * 2.0 * M_PI * r;
}

TEST(GeometrijaSipkeKrug, SetKrugRefusals)
{
    // The radius is the distance from the centre at the origin to tacka. The normal (1, 0, 1) is
    // refused for its component along the radius; it needn't be parallel to it.
    const struct
    {
        const char* ime;
        CTacka tacka;
        double preklop;
        CVektor normala;
    } slucajevi[] = {
        {"negative lap", CTacka(10, 0, 0), -0.1, CVektor::zVektor},
        {"no radius", CTacka(0.00005, 0, 0), 0, CVektor::zVektor},
        {"null normal", CTacka(10, 0, 0), 0, CVektor()},
        {"normal along the radius", CTacka(10, 0, 0), 0, CVektor(1, 0, 1)},
        {"lap of 0.9 of the circumference", CTacka(10, 0, 0), Obim(10), CVektor::zVektor},
    };
    for (auto const& s : slucajevi)
    {
        // Starting from a spiral shows that a refusal doesn't even change the kind of the bar.
        CGeometrijaSipke g = Spirala(50, 5, 10);
        EXPECT_EQ(0, g.SetKrug(CTacka(0, 0, 0), s.tacka, s.preklop, s.normala)) << s.ime;
        EXPECT_EQ(Spirala(50, 5, 10).Dump(), g.Dump()) << s.ime;
    }
    CGeometrijaSipke g(Linije({CTacka(0, 0, 0), CTacka(1, 0, 0)}));
    g.PostaviZbirPreklopaSpirale(2);
    // The largest lap below the limit is accepted. The old polyline is dropped and the normal is
    // reduced to unit length, but the sum of spiral laps set above stays.
    ASSERT_EQ(1,
              g.SetKrug(CTacka(0, 0, 0), CTacka(0, 10, 0), std::nextafter(Obim(10), 0), CVektor(0, 0, -4)));
    EXPECT_EQ(tgsKrug, g.GetTip());
    EXPECT_EQ(0, g.GetPoliLinija3d().BrojCvorova());
    EXPECT_TRUE(Blizu3d(g.GetNormalaKruga(), 0, 0, -1));
    EXPECT_EQ(2.0, g.DajZbirPreklopaSpirale());
}

TEST(GeometrijaSipkeKrug, OffsetAndLapOfARing)
{
    CGeometrijaSipke g;
    ASSERT_EQ(1, g.SetKrug(CTacka(1, 1, 0), CTacka(1, 11, 0), 0, CVektor::zVektor));
    // The lap may end at exactly 0.9 of the new circumference.
    ASSERT_EQ(1, g.OfsetKruga(1, Obim(9)));
    // A positive offset shrinks the ring, 10 - 1 = 9, and the point on it moves toward the centre.
    EXPECT_DOUBLE_EQ(9, g.GetPoluprecnikKruga());
    EXPECT_TRUE(Blizu3d(g.GetTackaNaKrugu(), 1, 10, 0));
    EXPECT_EQ(Obim(9), g.GetDuzinaPreklopa());
    // The second argument is added to the present lap. The lap already stands at its limit, so any
    // further growth is refused.
    EXPECT_EQ(0, g.OfsetKruga(0, 0.001));

    // Ten point tolerances are the limit for the radius left by an offset. Shrinking 2 * deset by
    // deset ends exactly there and is refused, while a negative offset enlarges the ring to 3 *
    // deset.
    const double deset = 10 * tol.GetTackaToler();
    CGeometrijaSipke mali = Krug(2 * deset, 0);
    EXPECT_EQ(0, mali.OfsetKruga(deset, 0));
    EXPECT_EQ(0, mali.OfsetKruga(0, -1));
    EXPECT_EQ(1, mali.OfsetKruga(-deset, 0));
    EXPECT_DOUBLE_EQ(3 * deset, mali.GetPoluprecnikKruga());

    // The lap only within range, and only of a ring.
    CGeometrijaSipke krug = Krug(10, 5);
    // Unlike OfsetKruga, this setter doesn't accept the limit itself. It reports nothing, so the
    // old lap of 5 is read back.
    krug.SetDuzinaPreklopa(Obim(10));
    krug.SetDuzinaPreklopa(-1);
    EXPECT_EQ(5.0, krug.GetDuzinaPreklopa());
    krug.SetDuzinaPreklopa(7);
    EXPECT_EQ(7.0, krug.GetDuzinaPreklopa());
    CGeometrijaSipke spirala = Spirala(50, 5, 10);
    // For a spiral the call has to do nothing; the pitch is still 10 afterwards.
    spirala.SetDuzinaPreklopa(3);
    EXPECT_EQ(10.0, spirala.GetVisinuFazeSpirale());
}

// Two arcs overlapping by the lap, which is centred on the point on the ring.
TEST(GeometrijaSipkeKrug, DrawingPolylineOfARing)
{
    CPoliLinija3d p;
    Krug(10, 0).GetPoliLinijuKrugaZaCrtanje(p);
    ASSERT_EQ(2, p.BrojLukova());
    EXPECT_TRUE(Cvorovi3d(p, {CTacka(10, 0, 0), CTacka(-10, 0, 0), CTacka(10, 0, 0)}));

    // The call replaces what p held from the ring above, so there are again two segments and not
    // four.
    Krug(10, 5).GetPoliLinijuKrugaZaCrtanje(p);
    ASSERT_EQ(2, p.BrojSegmenata());
    EXPECT_NEAR(20 * M_PI + 5, p.Duzina(), 1e-9);
    // Half of the lap, 2.5, lies on each side of the point on the ring, which is 0.25 radians at
    // radius 10.
    const double ugao = 2.5 / 10;
    // Either end of the polyline may be the one before the point, so the direction of drawing
    // stays open.
    EXPECT_TRUE(p.GetCvor(0).IsEqual(CTacka(10 * std::cos(ugao), -10 * std::sin(ugao), 0), tol) ||
                p.GetCvor(2).IsEqual(CTacka(10 * std::cos(ugao), -10 * std::sin(ugao), 0), tol));
}

TEST(GeometrijaSipkeKrug, RingBackFromItsDrawing)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(1, 2, 3), CTacka(1, 2, 8), 5, CVektor(1, 1, 0)));
    CPoliLinija3d p;
    krug.GetPoliLinijuKrugaZaCrtanje(p);
    CGeometrijaSipke g(p);
    g.PostaviZbirPreklopaSpirale(4);
    ASSERT_EQ(1, g.PokusajPrevestiUKrug(tol));
    EXPECT_EQ(tgsKrug, g.GetTip());
    EXPECT_TRUE(Blizu3d(g.GetCentarKruga(), 1, 2, 3));
    EXPECT_TRUE(Blizu3d(g.GetTackaNaKrugu(), 1, 2, 8));
    EXPECT_NEAR(5, g.GetPoluprecnikKruga(), 1e-9);
    EXPECT_NEAR(5, g.GetDuzinaPreklopa(), 1e-9);
    EXPECT_TRUE(g.GetNormalaKruga().Kolinearan(CVektor(1, 1, 0), tol));
    EXPECT_EQ(4.0, g.DajZbirPreklopaSpirale());
    // The ring keeps the polyline it was recognised from, whereas SetKrug leaves none.
    EXPECT_EQ(2, g.GetPoliLinija3d().BrojSegmenata());

    // Polylines that are not a ring with a lap stay as they are.
    auto lukovi = [](CLuk const& a, CLuk const& b)
    {
        CPoliLinija3d p;
        p.DodajSegment(a, TPL_KRAJ, 0, tol);
        // If the second arc failed to join, the case would be refused for having one arc, not for
        // the reason it names.
        EXPECT_EQ(1, p.DodajSegment(b, TPL_KRAJ, 0, tol));
        return p;
    };
    // A full circle without an overlap isn't turned into a ring, so a ring with lap 0 doesn't come
    // back from its own drawing.
    Krug(10, 0).GetPoliLinijuKrugaZaCrtanje(p);
    CPoliLinija3d lukIDuz = Linije({CTacka(0, 0, 0), CTacka(-10, 0, 0)});
    lukIDuz.DodajSegment(Luk3(CTacka(10, 0, 0), CTacka(5, 5, 0), CTacka(0, 0, 0)), TPL_POCETAK, 0, tol);
    const double s = 10 * std::sqrt(0.5);
    // The point at a angle in degrees on the circle of radius 10 about the origin.
    auto na = [](double ugao)
    { return CTacka(10 * std::cos(ugao * M_PI / 180), 10 * std::sin(ugao * M_PI / 180), 0); };
    // The S curve joins circles with centres 20 apart. In "other radius" the second arc has radius
    // 12.5 instead of 10. "Short of the circle" covers only 200 + 50 = 250 degrees, and "turning
    // back" runs from 180 to 90 degrees over the first arc.
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
    } slucajevi[] = {
        {"lap 0", p},
        {"an arc and a line", lukIDuz},
        {"an S curve", lukovi(Luk3(CTacka(10, 0, 0), CTacka(0, 10, 0), CTacka(-10, 0, 0)),
                              Luk3(CTacka(-10, 0, 0), CTacka(-20, -10, 0), CTacka(-30, 0, 0)))},
        {"other radius", lukovi(Luk3(CTacka(10, 0, 0), CTacka(0, 10, 0), CTacka(-10, 0, 0)),
                                Luk3(CTacka(-10, 0, 0), CTacka(0, -20, 0), CTacka(10, 0, 0)))},
        {"short of the circle", lukovi(Luk3(na(0), na(100), na(200)), Luk3(na(200), na(225), na(250)))},
        {"turning back", lukovi(Luk3(CTacka(10, 0, 0), CTacka(0, 10, 0), CTacka(-10, 0, 0)),
                                Luk3(CTacka(-10, 0, 0), CTacka(-s, s, 0), CTacka(0, 10, 0)))},
    };
    for (auto const& c : slucajevi)
    {
        CGeometrijaSipke g(c.p);
        const CString pre = g.Dump();
        EXPECT_EQ(0, g.PokusajPrevestiUKrug(tol)) << c.ime;
        EXPECT_EQ(pre, g.Dump()) << c.ime;
    }
    // A bar that is already a ring gives 0 as well, so 0 doesn't mean that the bar is no ring.
    CGeometrijaSipke kao = Krug(10, 5);
    EXPECT_EQ(0, kao.PokusajPrevestiUKrug(tol));
}

TEST(GeometrijaSipkeKrug, Spirals)
{
    CGeometrijaSipke g = Krug(10, 5);
    // The check passes for a ring too, so 1 alone doesn't tell that the bar is a spiral.
    EXPECT_EQ(1, g.IspravnaSpirala());
    const struct
    {
        const char* ime;
        double duzina, r, h;
        CVektor normala;
    } slucajevi[] = {
        {"axis shorter than the pitch", 9.99, 5, 10, CVektor::zVektor},
        {"no radius", 50, 0.0001, 10, CVektor::zVektor},
        {"no pitch", 50, 5, 0.0001, CVektor::zVektor},
        {"normal along the axis", 50, 5, 10, CVektor(1, 0, 1)},
    };
    for (auto const& s : slucajevi)
    {
        EXPECT_EQ(0, g.SetSpirala(CTacka(0, 0, 0), CTacka(s.duzina, 0, 0), s.r, s.h, s.normala)) << s.ime;
        EXPECT_EQ(Krug(10, 5).Dump(), g.Dump()) << s.ime;
    }
    // An axis exactly as long as the pitch is still accepted.
    ASSERT_EQ(1, g.SetSpirala(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, 10, CVektor(0, 2, 0)));
    EXPECT_EQ(1, g.IspravnaSpirala());
    EXPECT_TRUE(Blizu3d(g.GetSredinuOseSpirale(), 5, 0, 0));

    CGeometrijaSipke s = Spirala(50, 5, 10);
    // The arguments are the decrease of the radius and the cuts at the start and the end of the
    // axis: 0 + 3 = 3 and 50 - 7 = 43.
    ASSERT_EQ(1, s.OfsetSpirale(0, 3, 7));
    EXPECT_TRUE(Blizu3d(s.GetPocetakOseSpirale(), 3, 0, 0));
    EXPECT_TRUE(Blizu3d(s.GetKrajOseSpirale(), 43, 0, 0));
    EXPECT_EQ(5.0, s.GetPoluprecnikOsnoveSpirale());
    EXPECT_EQ(10.0, s.GetVisinuFazeSpirale());
    ASSERT_EQ(1, s.OfsetSpirale(1, 0, 0));
    EXPECT_EQ(4.0, s.GetPoluprecnikOsnoveSpirale());
    // A radius of 4 - 3.9995 = 0.0005 would remain, which is refused.
    EXPECT_EQ(0, s.OfsetSpirale(3.9995, 0, 0));
    // The axis may not get shorter than the pitch.
    EXPECT_EQ(0, s.OfsetSpirale(0, 20, 11));
    // The axis is 40 long here: cutting 20 and 11 would leave 9, below the pitch of 10, while 20
    // and 10 leave exactly 10.
    EXPECT_EQ(1, s.OfsetSpirale(0, 20, 10));
    EXPECT_EQ(1, s.IspravnaSpirala());
}

// Crossings of the full width, each half a pitch along the axis; a rest of zero is not drawn.
TEST(GeometrijaSipkeKrug, DrawingPolylineOfASpiral)
{
    CPoliLinija3d p;
    Spirala(25, 5, 10).GetPoliLinijuSpiraleZaCrtanje(p);
    ASSERT_EQ(8, p.BrojSegmenata());
    // Three straight crossings of 10, two at the far end and one at the start, plus five slanted
    // ones that go 10 across and 5 along, each sqrt(125) long.
    EXPECT_NEAR(30 + 5 * std::sqrt(125.0), p.Duzina(), 1e-9);
    const std::vector<CTacka> cvorovi = {CTacka(25, -5, 0), CTacka(25, 5, 0),  CTacka(25, -5, 0),
                                         CTacka(20, 5, 0),  CTacka(15, -5, 0), CTacka(10, 5, 0),
                                         CTacka(5, -5, 0),  CTacka(0, 5, 0),   CTacka(0, -5, 0)};
    EXPECT_TRUE(Cvorovi3d(p, cvorovi));

    // A rest of 2 goes 2 along the axis and 4 across, then the crossing is completed.
    Spirala(27, 5, 10).GetPoliLinijuSpiraleZaCrtanje(p);
    ASSERT_EQ(9, p.BrojSegmenata());
    EXPECT_TRUE(Blizu3d(p.GetCvor(0), 27, -5, 0));
    EXPECT_TRUE(Blizu3d(p.GetCvor(1), 27, 5, 0));
    // The axis exceeds five half pitches by 27 - 25 = 2, and 2 / 5 of the width of 10 is 4. The
    // crossing therefore stops at -5 + 4 = -1 before it slants to (25, -5).
    EXPECT_TRUE(Blizu3d(p.GetCvor(2), 27, -1, 0));
    EXPECT_TRUE(Blizu3d(p.GetCvor(3), 25, -5, 0));
}

TEST(GeometrijaSipkeKrug, IntoAPolyline)
{
    CGeometrijaSipke krug = Krug(10, 5);
    krug.PostaviZbirPreklopaSpirale(3);
    krug.PoliLinearizuj();
    EXPECT_EQ(tgsPoli, krug.GetTip());
    EXPECT_EQ(2, krug.GetPoliLinija3d().BrojLukova());
    EXPECT_TRUE(krug.GetNormala().IsNull(tol));
    // The data of the ring are reset to zero, but the sum of spiral laps stays.
    EXPECT_TRUE(Blizu3d(krug.GetCentarKruga(), 0, 0, 0));
    EXPECT_EQ(0.0, krug.GetDuzinaPreklopa());
    EXPECT_EQ(3.0, krug.DajZbirPreklopaSpirale());
    EXPECT_NEAR(20 * M_PI + 5, krug.Duzina(), 1e-9);

    CGeometrijaSipke spirala = Spirala(25, 5, 10);
    spirala.PoliLinearizuj();
    EXPECT_EQ(8, spirala.GetPoliLinija3d().BrojSegmenata());
    const CString sipka = spirala.Dump();
    // For a bar that is already a polyline the call changes nothing.
    spirala.PoliLinearizuj();
    EXPECT_EQ(sipka, spirala.Dump());
}
} // namespace

} // namespace GeometrijaSipkeKrugTests
