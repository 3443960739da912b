/*
 * Checks the geometry that a series line hands out for drawing and for snapping. A test builds a
 * straight, arc or circular line with helpers, divides it into segments with given bar counts, and
 * reads back the bars, the snap lines, the line itself or its parallel. Straight cases are
 * compared as text, with small values flattened to zero, and curved ones point by point. On a
 * circle the closing bar coincides with the first, so one bar fewer is drawn than counted.
 */
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace LinijaSerijeCrtanjeTests
{
namespace
{
CToler const& tol = CToler::gDefltTol;

std::string T(CTacka const& p)
{
    char s[96];
    // Noise below 1e-7 becomes 0, as it would otherwise print as -0 or a tiny exponent and break
    // the text comparison.
    auto b = [](double x) { return std::fabs(x) < 1e-7 ? 0.0 : x; };
    std::snprintf(s, sizeof s, "(%.4g,%.4g,%.4g)", b(p.GetX()), b(p.GetY()), b(p.GetZ()));
    return s;
}

std::string Linije(OCArray<CDuz> const& niz)
{
    std::string s;
    for (int i = 0; i < niz.GetSize(); ++i)
        s += (i ? " " : "") + T(niz[i].GetTeme1()) + T(niz[i].GetTeme2());
    return s;
}

// The angle runs counterclockwise from the x axis, so a clockwise circle needs negative angles.
CTacka NaKrugu(double R, double ugao)
{
    return CTacka(R * std::cos(ugao), R * std::sin(ugao), 0);
}
} // namespace

TEST(LinijaSerijeCrtanje, SnapLinesAreTheEndBarsOfEverySegment)
{
    CLinijaSerije l = Prava(100);
    // The first list holds start parameters and the second bar counts. On a length of 100 the
    // borders are at 30 and 50.
    Podeli(l, {0, 0.3, 0.5}, {4, 3, 5});
    LinijaSerijeStanje::Visina(l, 10);
    OCArray<CDuz> snap;
    l.GetGeometrijuZaOsnapeKSPreseci(snap, tol);
    EXPECT_EQ("(0,0,0)(0,10,0) (30,0,0)(30,10,0) (50,0,0)(50,10,0) (100,0,0)(100,10,0)", Linije(snap));

    // Every drawn bar once, in order, the shared ones not repeated.
    OCArray<CDuz> sve;
    l.GetGeometrijuZaCrtanjeKSPreseci(sve, 0, tol, 0);
    // 4 + 3 + 5 = 12 bars, less the two shared at 30 and 50.
    ASSERT_EQ(10, sve.GetSize());
    // The margin makes the order strict, so a bar drawn twice in one place fails as well.
    for (int i = 1; i < sve.GetSize(); ++i)
        EXPECT_LT(sve[i - 1].GetTeme1().GetX() + 1e-6, sve[i].GetTeme1().GetX());

    // A later segment of a single bar adds no snap line of its own.
    Podeli(l, {0, 0.5}, {4, 1});
    l.GetGeometrijuZaOsnapeKSPreseci(snap, tol);
    // The lone bar of the second segment leaves no line at 100.
    EXPECT_EQ("(0,0,0)(0,10,0) (50,0,0)(50,10,0)", Linije(snap));
}

TEST(LinijaSerijeCrtanje, CircleEndsAtItsLastBar)
{
    // Eight bars, the last one on the first: the circle runs clockwise from (50, 0, 0).
    CLinijaSerije l = Krug(50);
    Podeli(l, {0}, {8});
    // Eight bars make seven gaps. The last bar apart from the closing one has index 6, so it
    // stands at 6/7 of a turn, negative for clockwise.
    const CTacka poslednja = NaKrugu(50, -2 * kPi * 6 / 7);

    CPoliLinija3d crtez;
    l.GetGeometrijuZaCrtanje(crtez, tol);
    ASSERT_EQ(1, crtez.BrojSegmenata());
    // The drawn circle is an open arc: it stops at the last distinct bar and leaves the final gap
    // empty.
    EXPECT_EQ(ASegment3d::SG_LUK3D, crtez.GetTipSegmenta(0));
    OcekujTacke(CTacka(50, 0, 0), crtez.GetCvor(0));
    OcekujTacke(poslednja, crtez.GetCvor(1));

    // The closing bar is the first one: no snap line of its own.
    OCArray<CDuz> snap;
    l.GetGeometrijuZaOsnapeKSPreseci(snap, tol);
    ASSERT_EQ(2, snap.GetSize());
    OcekujTacke(CTacka(50, 0, 0), snap[0].GetTeme1());
    OcekujTacke(poslednja, snap[1].GetTeme1());

    // A line or an arc is drawn as it is.
    CLinijaSerije p = Polukrug(0);
    p.GetGeometrijuZaCrtanje(crtez, tol);
    EXPECT_TRUE(crtez.PodudarniCvorovi(p.GetPoli3d(), tol));
    EXPECT_EQ(1, crtez.BrojLukova());
}

TEST(LinijaSerijeCrtanje, RadialBarsInwardsPointAtTheCentre)
{
    for (int krug : {0, 1})
    {
        SCOPED_TRACE(krug);
        CLinijaSerije l = krug ? Krug(50, 10, 1) : RadijalniLuk(50, 90, 10, 1);
        Podeli(l, {0}, {5});
        OCArray<CDuz> bars;
        l.GetGeometrijuZaCrtanjeKSPreseci(bars, 0, tol, 0);
        // The fifth bar of the circle would repeat the first; on the open arc it stands at the
        // other end.
        ASSERT_EQ(krug ? 4 : 5, bars.GetSize());
        for (int i = 0; i < bars.GetSize(); ++i)
        {
            const CTacka p = bars[i].GetTeme1();
            EXPECT_NEAR(50, CVektor(CTacka(0, 0, 0), p).Duzina(), 1e-7);
            // Bars of 10 from radius 50 end at radius 40, which is 40 / 50 = 0.8 of the vector
            // from the centre.
            OcekujTacke(CTacka(0, 0, 0) + CVektor(CTacka(0, 0, 0), p) * 0.8, bars[i].GetTeme2());
        }

        CPoliLinija3d paralelna;
        l.GetLinijuParalelnuLS(paralelna, tol);
        ASSERT_EQ(1, paralelna.BrojSegmenata());
        CDuz d;
        CLuk luk;
        ASSERT_EQ(ASegment3d::SG_LUK3D, paralelna.GetSegment(0, d, luk, tol));
        // The parallel passes through the far ends of the bars, so it is an arc of radius 40.
        EXPECT_NEAR(40, luk.GetRadius(), 1e-7);
        OcekujTacke(CTacka(40, 0, 0), luk.GetTeme1());
    }
}

TEST(LinijaSerijeCrtanje, ParallelBarsAlongTheBarDirection)
{
    // A straight line at 60 degrees with a height, and the same line without one.
    CLinijaSerije l = Prava(100);
    LinijaSerijeStanje::Ugao(l, kPi / 3);
    LinijaSerijeStanje::Visina(l, 10);
    // A bar of length 10 at 60 degrees: 10 * cos 60 = 5 along the line and 10 * sin 60 = 8.66
    // across it.
    const CVektor v(5, 10 * std::sin(kPi / 3), 0);
    CPoliLinija3d paralelna;
    l.GetLinijuParalelnuLS(paralelna, tol);
    OcekujTacke(CTacka(0, 0, 0) + v, paralelna.GetCvor(0));
    OcekujTacke(CTacka(100, 0, 0) + v, paralelna.GetCvor(1));
    OCArray<CDuz> bars;
    l.GetGeometrijuZaCrtanjeKSPreseci(bars, 0, tol, 0);
    // Without this the loop below would pass on an empty array.
    ASSERT_GT(bars.GetSize(), 1);
    for (int i = 0; i < bars.GetSize(); ++i)
        OcekujTacke(bars[i].GetTeme1() + v, bars[i].GetTeme2());

    // With no height the two ends of a bar coincide.
    LinijaSerijeStanje::Visina(l, 0);
    l.GetGeometrijuZaCrtanjeKSPreseci(bars, 0, tol, 0);
    for (int i = 0; i < bars.GetSize(); ++i)
        EXPECT_EQ(0.0, bars[i].Duzina());

    // A parallel arc (clockwise, so its normal is -z): the bars turn from its chord.
    CLinijaSerije p = Polukrug(0);
    LinijaSerijeStanje::Visina(p, 10);
    p.GetLinijuParalelnuLS(paralelna, tol);
    EXPECT_EQ(1, paralelna.BrojLukova());
    // The chord runs along +x. With the normal at -z, the direction across it is -z cross x, which
    // is -y, so both ends move by (0, -10).
    OcekujTacke(CTacka(-50, -10, 0), paralelna.GetCvor(0));
    OcekujTacke(CTacka(50, -10, 0), paralelna.GetCvor(1));
}

TEST(LinijaSerijeCrtanje, SparseDisplayChoosesTheBars)
{
    CLinijaSerije l = Prava(100);
    Podeli(l, {0}, {11});
    OCArray<CDuz> sve, retko;
    l.GetGeometrijuZaCrtanjeKSPreseci(sve, 0, tol, 0);
    l.GetGeometrijuZaCrtanjeKSPreseci(retko, 1, tol, 1);
    // The expected bars come from the line's own default choice, so the test ties the two methods
    // together and does not fix which bars are chosen.
    CArray<double, double> ocekivani;
    l.GetParametrePresekaZaCrtanjePodrazumevanoRetko(ocekivani, nullptr);
    EXPECT_EQ(11, sve.GetSize());
    ASSERT_EQ(ocekivani.GetSize(), retko.GetSize());
    EXPECT_LT(retko.GetSize(), 11);
    for (int i = 0; i < retko.GetSize(); ++i)
        EXPECT_NEAR(100 * ocekivani[i], retko[i].GetTeme1().GetX(), 1e-7);
}

} // namespace LinijaSerijeCrtanjeTests
