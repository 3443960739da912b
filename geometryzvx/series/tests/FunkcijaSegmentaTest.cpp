#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"

#include <gtest/gtest.h>

#include <vector>

namespace FunkcijaSegmentaTests
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

struct Slucaj
{
    double dsp, dsk, fna, fnb, L;
    int prihvacena;
    double x, vrednost;
};

TEST(FunkcijaSegmenta, InitGivesTheValuesOfTheOutline)
{
    const Slucaj slucajevi[] = {
        // Equal ends within the tolerance: constant.
        {200, 200.00001, 0, 0, 500, 1, 123, 200},
        {100, 200, 0, 0, 400, 1, 200, 150},
        // A half circle above the chord; a larger rise is more than a half circle.
        {100, 100, 100, 0, 200, 1, 100, 200},
        {100, 100, 101, 0, 200, 0, 0, 0},
        // A circular haunch of chord 400 and rise 50: R = 425.
        {100, 100, 50, 0, 400, 1, 200, 150},
        {100, 100, 50, 0, 400, 1, 100, 138.06779},
        // A lower edge bulging down by 20 over 300: R = 572.5.
        {100, 100, 0, 20, 300, 1, 150, 120},
        {100, 100, 0, 20, 300, 1, 100, 117.81241},
        // Hollow edges.
        {100, 100, -50, 0, 400, 1, 200, 50},
        {100, 100, 0, -20, 300, 1, 150, 80},
        {100, 100, 0, -101, 200, 0, 0, 0},
        {0, 100, 0, 0, 300, 0, 0, 0},
        {100, 100000, 0, 0, 300, 0, 0, 0},
        {100, 100, 0, 0, 0, 0, 0, 0},
        {100, 100, 0, 0, 100000, 0, 0, 0},
    };
    for (Slucaj const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << s.dsp << " " << s.dsk << " " << s.fna << " " << s.fnb << " " << s.L);
        CFunkcijaSegmenta f;
        ASSERT_TRUE(f.Init(77, 88, 0, 0, 99, Tol()));
        ASSERT_EQ(s.prihvacena, f.Init(s.dsp, s.dsk, s.fna, s.fnb, s.L, Tol()));
        if (!s.prihvacena)
        {
            // Unchanged.
            EXPECT_EQ(77, f.GetDsp());
            EXPECT_EQ(88, f.GetDsk());
            EXPECT_EQ(99, f.GetL());
            EXPECT_EQ(0, f.Konstantna());
            continue;
        }
        EXPECT_EQ(0, f.GetTip());
        EXPECT_NEAR(s.vrednost, f.GetVrednost(s.x, Tol()), 1e-4);
        EXPECT_EQ(s.dsp == 200 && s.L == 500, f.Konstantna() == 1);
        if (f.Konstantna())
        {
            EXPECT_EQ(200, f.GetDsk());
        }
    }
}

TEST(FunkcijaSegmenta, ValuesBelowTwiceTheToleranceAreRaised)
{
    // x is not clamped: before the start the falling line goes below 0.
    CFunkcijaSegmenta f;
    ASSERT_TRUE(f.Init(10, 100, 0, 0, 100, Tol()));
    const double t = Tol().GetTackaToler();
    EXPECT_EQ(2 * t, f.GetVrednost(-20, Tol()));
    EXPECT_EQ(2 * t, f.GetVrednost(-100.0 / 9, Tol()));
    EXPECT_NEAR(10, f.GetVrednost(0, Tol()), 1e-12);
}

TEST(FunkcijaSegmenta, ValuesAtAListSnapToTheEnds)
{
    CFunkcijaSegmenta f;
    ASSERT_TRUE(f.Init(100, 100, 100, 0, 200, Tol()));
    // Just outside the half circle the circle has no height: the snap keeps the ends exact.
    CArray<double> x, v;
    for (double d : {-0.00009, 100.0, 200.00009, 200.001})
        x.Add(d);
    f.GetNizVrednosti(x, v, Tol());
    ASSERT_EQ(4, v.GetSize());
    EXPECT_NEAR(100, v[0], 1e-9);
    EXPECT_NEAR(200, v[1], 1e-9);
    EXPECT_NEAR(100, v[2], 1e-9);
    EXPECT_NEAR(100, v[3], 1e-9);
    CArray<double> y, w;
    y.Add(150);
    f.GetNizVrednosti(y, w, Tol());
    EXPECT_NEAR(f.GetVrednost(150, Tol()), w[0], 1e-12);

    CFunkcijaSegmenta konst;
    konst.GetNizVrednosti(x, v, Tol());
    for (int k = 0; k < v.GetSize(); ++k)
        EXPECT_EQ(100, v[k]);
}

TEST(FunkcijaSegmenta, PercentageKeepsTheLength)
{
    CFunkcijaSegmenta f;
    f.InitProcL(50);
    EXPECT_EQ(50, f.GetProcL());
    EXPECT_EQ(1, f.GetTip());
    EXPECT_EQ(0, f.Konstantna());
    EXPECT_EQ(300, f.GetDsk());
    EXPECT_EQ(300, f.GetFna());
    EXPECT_EQ(300, f.GetFnb());
    EXPECT_EQ(300, f.GetL());
}

// Vertical bars of the given lengths.
OCArray<CDuz> Sipke(std::vector<double> const& l)
{
    OCArray<CDuz> d;
    for (size_t k = 0; k < l.size(); ++k)
        d.Add(CDuz(CTacka(10.0 * k, 0, 0), CTacka(10.0 * k, l[k], 0)));
    return d;
}

CArray<double> Polozaji(std::vector<double> const& q)
{
    CArray<double> a;
    for (double d : q)
        a.Add(d);
    return a;
}

TEST(FunkcijaSegmenta, RecognisesTheFunctionOfDrawnBars)
{
    CFunkcijaSegmenta f;
    ASSERT_TRUE(f.PokusajPrepoznatiOdDuzij(Sipke({100, 150, 200}), Polozaji({0, 0.5, 1}), 400, Tol()));
    EXPECT_EQ(100, f.GetDsp());
    EXPECT_EQ(200, f.GetDsk());
    EXPECT_EQ(0, f.GetFna());
    EXPECT_EQ(0, f.GetFnb());
    EXPECT_EQ(400, f.GetL());

    // Bars under a lower edge of rise 20, an even count: the rise is the arc's, not the one
    // at the middle bar's place.
    CFunkcijaSegmenta donja;
    ASSERT_TRUE(donja.Init(100, 100, 0, 20, 300, Tol()));
    const std::vector<double> q = {0, 1.0 / 3, 2.0 / 3, 1};
    std::vector<double> l;
    for (double d : q)
        l.push_back(donja.GetVrednost(d * 300, Tol()));
    ASSERT_TRUE(f.PokusajPrepoznatiOdDuzij(Sipke(l), Polozaji(q), 300, Tol()));
    EXPECT_NEAR(20, f.GetFnb(), 1e-6);
    EXPECT_EQ(0, f.GetFna());

    // Bars on an upper arc of rise 50 over unequal ends.
    CFunkcijaSegmenta gornja;
    ASSERT_TRUE(gornja.Init(100, 140, 50, 0, 400, Tol()));
    const std::vector<double> q5 = {0, 0.2, 0.45, 0.7, 1};
    l.clear();
    for (double d : q5)
        l.push_back(gornja.GetVrednost(d * 400, Tol()));
    ASSERT_TRUE(f.PokusajPrepoznatiOdDuzij(Sipke(l), Polozaji(q5), 400, Tol()));
    EXPECT_NEAR(50, f.GetFna(), 1e-6);
    EXPECT_EQ(0, f.GetFnb());

    // Bars on no arc: refused, the function as it was.
    ASSERT_FALSE(f.PokusajPrepoznatiOdDuzij(Sipke({100, 150, 100, 150, 100}),
                                            Polozaji({0, 0.25, 0.5, 0.75, 1}), 400, Tol()));
    EXPECT_NEAR(50, f.GetFna(), 1e-6);
}

TEST(FunkcijaSegmenta, ArraysOwnTheirFunctions)
{
    CArray<CFunkcijaSegmenta*> izvor, cilj;
    izvor.Add(new CFunkcijaSegmenta);
    izvor.Add(nullptr);
    izvor.Add(new CFunkcijaSegmenta);
    izvor[2]->InitProcL(20);
    cilj.Add(new CFunkcijaSegmenta);

    CFunkcijaSegmenta::NapraviKopijuNiza(izvor, cilj);
    ASSERT_EQ(3, cilj.GetSize());
    ASSERT_NE(nullptr, cilj[0]);
    EXPECT_NE(izvor[0], cilj[0]);
    EXPECT_EQ(nullptr, cilj[1]);
    EXPECT_EQ(20, cilj[2]->GetProcL());

    CFunkcijaSegmenta::ObrisiNiz(izvor);
    CFunkcijaSegmenta::ObrisiNiz(cilj);
    EXPECT_EQ(0, izvor.GetSize());
    EXPECT_EQ(0, cilj.GetSize());
}
} // namespace FunkcijaSegmentaTests
