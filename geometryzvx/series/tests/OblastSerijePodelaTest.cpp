#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/OblastSerije.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace OblastSerijePodelaTests
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Side 0 along the x axis from 0 to 100, side 1 of h1 at x = 100, side 3 of h3 at x = 0; side 2
// an arc of the rise f over its chord when f is not 0.
CPoliLinija2d Oblast(double h3, double h1, double f = 0.0)
{
    CPoliLinija2d p;
    p.DodajSegment(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), Tol(), false);
    p.DodajSegment(CDuz2d(CTacka2d(100, 0), CTacka2d(100, h1)), Tol(), false);
    if (f != 0.0)
    {
        int err = 0;
        p.DodajSegment(CLuk2d(CTacka2d(100, h1), CTacka2d(50, (h1 + h3) / 2 + f), CTacka2d(0, h3), err),
                       Tol(), false);
        EXPECT_EQ(0, err);
    }
    else
        p.DodajSegment(CDuz2d(CTacka2d(100, h1), CTacka2d(0, h3)), Tol(), false);
    p.DodajSegment(CDuz2d(CTacka2d(0, h3), CTacka2d(0, 0)), Tol(), false);
    return p;
}

// Every piece a series-area contour of one bar length, the length of its side 1.
std::vector<double> Duzine(OCArray<CPoliLinija2d> const& delovi)
{
    std::vector<double> d;
    for (int i = 0; i < delovi.GetSize(); ++i)
    {
        CPoliLinija2d const& p = delovi[i];
        COblastSerije o;
        EXPECT_EQ(1, o.Init(CPoliLinija3d(p, Tol()), 0, Tol())) << i;
        EXPECT_EQ(4, p.BrojSegmenata()) << i;
        const double h1 = CTacka2d::OdstojanjeTacaka(p.GetCvor(1), p.GetCvor(2));
        const double h3 = CTacka2d::OdstojanjeTacaka(p.GetCvor(3), p.GetCvor(0));
        EXPECT_NEAR(h1, h3, 1e-9) << i;
        EXPECT_NEAR(0, std::fabs(p.GetCvor(1).GetX() - p.GetCvor(2).GetX()), 1e-9) << i;
        d.push_back(h1);
    }
    return d;
}

TEST(OblastSerijePodela, TrapezoidInStrips)
{
    OCArray<CPoliLinija2d> delovi;
    ASSERT_EQ(
        1, COblastSerije::PodeliPromenljivuOblastNaKonstantne(Oblast(300, 200), 30, 1.5, 0, delovi, Tol()));
    ASSERT_EQ(14, delovi.GetSize());
    const std::vector<double> d = Duzine(delovi);
    EXPECT_NEAR(165, d[0], 1e-9);
    EXPECT_NEAR(165, d[1], 1e-9);
    EXPECT_NEAR(120, d[12], 1e-9);
    EXPECT_NEAR(120, d[13], 1e-9);
    for (int s = 0; s < 7; ++s)
    {
        CPoliLinija2d const &donji = delovi[2 * s], &gornji = delovi[2 * s + 1];
        // Widths: six of 15, one of 10, one after the other.
        EXPECT_NEAR(15.0 * s, donji.GetCvor(0).GetX(), 1e-9) << s;
        EXPECT_NEAR(s < 6 ? 15.0 * (s + 1) : 100.0, donji.GetCvor(1).GetX(), 1e-9) << s;
        // The lap: a at the long end (x0), growing towards the short end.
        EXPECT_NEAR(30, donji.GetCvor(3).GetY() - gornji.GetCvor(0).GetY(), 1e-9) << s;
        EXPECT_NEAR(s < 6 ? 45 : 40, donji.GetCvor(2).GetY() - gornji.GetCvor(1).GetY(), 1e-9) << s;
    }
}

TEST(OblastSerijePodela, GapBetweenStrips)
{
    OCArray<CPoliLinija2d> delovi;
    ASSERT_EQ(
        1, COblastSerije::PodeliPromenljivuOblastNaKonstantne(Oblast(300, 200), 30, 1.5, 2, delovi, Tol()));
    ASSERT_EQ(14, delovi.GetSize());
    Duzine(delovi);
    EXPECT_NEAR(0, delovi[0].GetCvor(0).GetX(), 1e-9);
    for (int s = 0; s + 1 < 7; ++s)
        EXPECT_NEAR(2, delovi[2 * s + 2].GetCvor(0).GetX() - delovi[2 * s].GetCvor(1).GetX(), 1e-9) << s;
    EXPECT_NEAR(100, delovi[12].GetCvor(1).GetX(), 1e-9);
}

TEST(OblastSerijePodela, Refusals)
{
    struct
    {
        CPoliLinija2d kontura;
        double a;
    } const slucajevi[] = {
        {CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 200))), 30},
        {Oblast(300, 200), 200},
        // A half circle over side 2: the course changes by more than 0.5 between two probes.
        {Oblast(200, 200, 50), 1},
    };
    for (auto const& s : slucajevi)
    {
        OCArray<CPoliLinija2d> delovi;
        delovi.Add(CPoliLinija2d());
        EXPECT_EQ(0,
                  COblastSerije::PodeliPromenljivuOblastNaKonstantne(s.kontura, s.a, 1.5, 0, delovi, Tol()));
        EXPECT_EQ(0, delovi.GetSize());
    }
}

TEST(OblastSerijePodela, ArcSide)
{
    // A rise of 10 stays within (k - 1) * a: one strip whose bars are (210 + 30) / 2 long.
    OCArray<CPoliLinija2d> delovi;
    ASSERT_EQ(1, COblastSerije::PodeliPromenljivuOblastNaKonstantne(Oblast(200, 200, 10), 30, 1.5, 0, delovi,
                                                                    Tol()));
    ASSERT_EQ(2, delovi.GetSize());
    EXPECT_NEAR(120, Duzine(delovi)[0], 1e-9);
    EXPECT_NEAR(100, delovi[0].GetCvor(1).GetX(), 1e-9);

    // A rise of 40: several strips covering the whole width, each lapping by a at its longest
    // course and by at most k * a at its shortest.
    ASSERT_EQ(1, COblastSerije::PodeliPromenljivuOblastNaKonstantne(Oblast(200, 200, 40), 30, 1.5, 0, delovi,
                                                                    Tol()));
    ASSERT_GT(delovi.GetSize(), 2);
    const std::vector<double> d = Duzine(delovi);
    double x = 0;
    for (int i = 0; i < delovi.GetSize(); i += 2)
    {
        EXPECT_NEAR(x, delovi[i].GetCvor(0).GetX(), 1e-9) << i;
        x = delovi[i].GetCvor(1).GetX();
        EXPECT_NEAR(d[i], d[i + 1], 1e-9) << i;
        EXPECT_GE(d[i], (200 + 30) / 2.0) << i;
    }
    EXPECT_NEAR(100, x, 1e-9);
}
} // namespace OblastSerijePodelaTests
