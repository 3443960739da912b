/*
 * Checks how a shape's sizes change when lengths, letters, fractions of L, angles and marker
 * distances are assigned to it. Both axes of a shape are cut into projections, and each projection
 * holds a letter, a constant or a fraction of L. A test builds a shape, makes assignments in order
 * and compares the axis text, so each step depends on the state left by the ones before it. The
 * assigning calls return 1 when they took effect and 0 when they did not. Projection indices run
 * through the X axis first and continue into Y.
 */
#include "geometryzvx/bars/tests/TipskiLinEntPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TipskiLinEntDodelaTests
{
namespace
{
// Each projection of an axis as its display text, "A 300 B ".
std::wstring Ispis(OCArray<CVrednostProjekcije> const& proj)
{
    // A space also follows the last projection, so the expected literals must end with one.
    std::wstring s;
    for (CVrednostProjekcije const& p : proj)
        s += std::wstring(p.GetStringZaIspis()) + L" ";
    return s;
}

std::wstring X(CTipskiLinEnt const& t)
{
    return Ispis(t.GetNizVrednostiProjX());
}

// X "A" (drawn 2) and "B" (drawn 1) under one horizontal segment (polyline 0, segment 1),
// Y "C" and "D".
CTipskiLinEnt DvaPodJednim()
{
    // The distinct X values 0, 100, 150 give widths 100 and 50, the 2 to 1 ratio that later splits
    // rely on. The Y values 0, 40, 70 give C and D.
    return Oblik({{CTacka2d(0, 40), CTacka2d(0, 0), CTacka2d(150, 0), CTacka2d(150, 40), CTacka2d(100, 40),
                   CTacka2d(100, 70)}});
}

TEST(TipskiLinEntDodela, ConstantChangesTheWholeLetter)
{
    // The two equal widths of 100 share the letter A, so an assignment to projection 0 must reach
    // projection 2 as well.
    CTipskiLinEnt t = Cik({100, 50, 100});
    ASSERT_EQ(L"A B A ", X(t));
    EXPECT_EQ(1, t.DodeliProjekcijiKonstVrednost(0, 300));
    EXPECT_EQ(L"300 B 300 ", X(t));
    EXPECT_EQ(1, t.DodeliProjekcijiKonstVrednost(1, 25));
    EXPECT_EQ(L"300 25 300 ", X(t));
    // Below the smallest length nothing changes.
    for (double v : {0.0, -5.0, 5e-4})
        EXPECT_EQ(0, t.DodeliProjekcijiKonstVrednost(1, v)) << v;
    EXPECT_EQ(L"300 25 300 ", X(t));
    // The arguments are projection 1, letter 0 (A) and factor 2. The projection turns from the
    // constant 25 back into a multiple of a letter and shows 2A, not 600, although the former A
    // projections now hold 300.
    EXPECT_EQ(1, t.DodeliProjekcijiPromenljivu(1, 0, 2));
    EXPECT_EQ(L"300 2A 300 ", X(t));
    EXPECT_EQ(0, t.DodeliProjekcijiPromenljivu(1, 0, 0));
}

TEST(TipskiLinEntDodela, SegmentLength)
{
    // The segment spans both X projections. With both free, 600 is split by drawn width into 400
    // and 200. A given 250 is kept and B takes the remaining 350. A given 700 leaves no room for B
    // within 600, so the constant is given up and the split is by drawn width again.
    const struct
    {
        double a; // A given first, 0 for none
        const wchar_t* x;
    } slucajevi[] = {{0, L"400 200 "}, {250, L"250 350 "}, {700, L"400 200 "}};
    for (auto const& c : slucajevi)
    {
        CTipskiLinEnt t = DvaPodJednim();
        if (c.a) t.DodeliProjekcijiKonstVrednost(0, c.a);
        EXPECT_EQ(1, t.DodeliSegmentuDuzinu(0, 1, 600)) << c.a;
        EXPECT_EQ(c.x, X(t)) << c.a;
        EXPECT_EQ(spsDuzina, t.GetSegmentTLE(0, 1).GetTipSetovanogPodatka());
        EXPECT_DOUBLE_EQ(600, t.GetSegmentTLE(0, 1).GetSetedValue());
        EXPECT_EQ(L"600", std::wstring(t.GetSegmentTLE(0, 1).GetStringZaIspis()));
    }

    // A projection of the other axis that shares a letter follows it.
    CTipskiLinEnt t = DvaPodJednim();
    // Index 3 is the second Y projection, since X holds 0 and 1. It becomes half of B, so when the
    // segment length makes B 200, it becomes 100 while C stays free.
    t.DodeliProjekcijiPromenljivu(3, 1, 0.5);
    EXPECT_EQ(1, t.DodeliSegmentuDuzinu(0, 1, 600));
    EXPECT_EQ(L"C 100 ", Ispis(t.GetNizVrednostiProjY()));
}

// Negative and tiny lengths are refused; exactly 0 clears the datum.
TEST(TipskiLinEntDodela, SegmentLengthRefusedOrCleared)
{
    CTipskiLinEnt t = DvaPodJednim();
    t.DodeliSegmentuDuzinu(0, 1, 600);
    for (double x : {-600.0, 5e-4})
    {
        // A refusal must keep both the projections and the datum stored on the segment, here still
        // 600.
        EXPECT_EQ(0, t.DodeliSegmentuDuzinu(0, 1, x)) << x;
        EXPECT_EQ(L"400 200 ", X(t));
        EXPECT_DOUBLE_EQ(600, t.GetSegmentTLE(0, 1).GetSetedValue());
    }
    EXPECT_EQ(1, t.DodeliSegmentuDuzinu(0, 1, 0));
    // Clearing removes only the segment's datum; the projections keep the constants it had
    // produced.
    EXPECT_EQ(spsNista, t.GetSegmentTLE(0, 1).GetTipSetovanogPodatka());
    EXPECT_EQ(L"400 200 ", X(t));
}

TEST(TipskiLinEntDodela, SegmentFractionOfL)
{
    CTipskiLinEnt t = DvaPodJednim();
    // Half of L cannot be the whole of a pure axis: refused, letters back, datum cleared.
    EXPECT_EQ(0, t.DodeliSegmentuProcL(0, 1, 0.5));
    EXPECT_EQ(L"A B ", X(t));
    // The whole of L is shared by drawn width, 2/3 and 1/3. GetConst gives the fraction here and
    // the length once L is known: 600 * 2/3 = 400.
    EXPECT_EQ(1, t.DodeliSegmentuProcL(0, 1, 1));
    EXPECT_EQ(spsProcL, t.GetSegmentTLE(0, 1).GetTipSetovanogPodatka());
    EXPECT_NEAR(2.0 / 3, t.GetNizVrednostiProjX()[0].GetConst(), 1e-12);
    EXPECT_NEAR(1.0 / 3, t.GetNizVrednostiProjX()[1].GetConst(), 1e-12);
    EXPECT_EQ(1, t.SetL(600));
    EXPECT_NEAR(400, t.GetNizVrednostiProjX()[0].GetConst(), 1e-9);
}

// A fraction of L on the L axis: the fractions reach the whole only on a pure axis.
TEST(TipskiLinEntDodela, FractionsOfLOnTheAxis)
{
    CTipskiLinEnt mesana = Cik({100, 30, 70});
    EXPECT_EQ(1, mesana.DodeliProjekcijiProcL(0, 0.6));
    // 0.6 + 0.4 would use up all of L and leave nothing for C, which is still a letter. With 0.3 a
    // tenth of L remains.
    EXPECT_EQ(0, mesana.DodeliProjekcijiProcL(1, 0.4));
    EXPECT_EQ(L"0.6L B C ", X(mesana));
    EXPECT_EQ(1, mesana.DodeliProjekcijiProcL(1, 0.3));
    // The last constant on the L axis makes it pure: its fraction must complete the whole.
    mesana.DodeliProjekcijiKonstVrednost(2, 70);
    EXPECT_EQ(0, mesana.DodeliProjekcijiProcL(2, 0.05));
    EXPECT_EQ(1, mesana.DodeliProjekcijiProcL(2, 0.1));
    EXPECT_EQ(L"0.6L 0.3L 0.1L ", X(mesana));

    CTipskiLinEnt cista = Cik({100, 30});
    EXPECT_EQ(1, cista.DodeliProjekcijiProcL(0, 0.6));
    // Both projections would then be fractions adding up to 0.9, so the axis could never fill L.
    EXPECT_EQ(0, cista.DodeliProjekcijiProcL(1, 0.3));
    EXPECT_EQ(1, cista.DodeliProjekcijiProcL(1, 0.4));
    EXPECT_EQ(L"0.6L 0.4L ", X(cista));

    // A letter of the other axis is tested against the L axis, which stays whole.
    EXPECT_EQ(1, cista.DodeliProjekcijiProcL(2, 0.9));
    EXPECT_EQ(L"0.9L ", Ispis(cista.GetNizVrednostiProjY()));
}

TEST(TipskiLinEntDodela, SolvingL)
{
    CTipskiLinEnt t = Cik({100, 30, 70});
    t.DodeliProjekcijiProcL(0, 0.4);
    t.DodeliProjekcijiProcL(2, 0.5);
    // Nothing is solved while B is free. Once B is 30, it must be the missing tenth of L: L = 30 /
    // (1 - 0.4 - 0.5) = 300, which gives 120 and 150.
    t.ProbajRazresitiDuzineProj();
    EXPECT_EQ(L"0.4L B 0.5L ", X(t));
    t.DodeliProjekcijiKonstVrednost(1, 30);
    t.ProbajRazresitiDuzineProj();
    EXPECT_EQ(L"120 30 150 ", X(t));
}

TEST(TipskiLinEntDodela, OverallLength)
{
    CTipskiLinEnt t = Cik({100, 30});
    t.DodeliProjekcijiProcL(0, 0.5);
    t.SetOfsetLevo(20);
    ASSERT_EQ(-1, t.GetPocMarkerX());
    // L includes the left offset of 20, so 15 leaves no room for the projections. With 520 the
    // fraction is taken of 520 - 20 = 500, giving 250, and B stays free.
    EXPECT_EQ(0, t.SetL(15));
    EXPECT_EQ(L"0.5L B ", X(t));
    EXPECT_EQ(1, t.SetL(520));
    EXPECT_EQ(L"250 B ", X(t));

    // Room for the constants and the free projections.
    CTipskiLinEnt u = Cik({100, 30, 70});
    u.DodeliProjekcijiProcL(0, 0.5);
    u.DodeliProjekcijiKonstVrednost(1, 60);
    // At 120 the half (60) and the constant 60 use up everything, leaving nothing for the free C.
    // At 121 they take 120.5 and 0.5 is left.
    EXPECT_EQ(0, u.SetL(120));
    EXPECT_EQ(1, u.SetL(121));
}

TEST(TipskiLinEntDodela, FractionsToLetters)
{
    CTipskiLinEnt t = Cik({100, 30, 70});
    t.DodeliProjekcijiProcL(0, 0.5);
    t.DodeliProjekcijiProcL(2, 0.25);
    t.ZameniProcentePromenljivama();
    // The fractions get the new letters E and F instead of their former A and C; B is untouched.
    EXPECT_EQ(L"E B F ", X(t));
}

TEST(TipskiLinEntDodela, SegmentAngle)
{
    CTipskiLinEnt t = Oblik({{CTacka2d(0, 0), CTacka2d(300, 400)}});
    t.DodeliProjekcijiKonstVrednost(0, 300);
    t.DodeliProjekcijiKonstVrednost(1, 400);
    // Once both extents are constants, the segment's angle follows from them and is stored as its
    // datum without being assigned.
    EXPECT_EQ(spsUgao, t.GetSegmentTLE(0, 0).GetTipSetovanogPodatka());
    EXPECT_DOUBLE_EQ(std::atan(400.0 / 300), t.GetSegmentTLE(0, 0).GetSetedValue());
    // 0 and 90 degrees leave the extents undefined.
    for (double a : {0.0, M_PI / 2, 1e-5})
        EXPECT_EQ(0, t.DodeliSegmentuUgao(0, 0, a)) << a;
    EXPECT_EQ(L"400 ", Ispis(t.GetNizVrednostiProjY()));
    // The X extent of 300 is kept and Y is recomputed from 400 to 300. Angles are passed in
    // radians but displayed in degrees.
    EXPECT_EQ(1, t.DodeliSegmentuUgao(0, 0, M_PI / 4));
    EXPECT_NEAR(300, t.GetNizVrednostiProjY()[0].GetConst(), 1e-9);
    EXPECT_EQ(L"a=45", std::wstring(t.GetSegmentTLE(0, 0).GetStringZaIspis()));

    // Both sides free: one letter serves the segment.
    CTipskiLinEnt u = Oblik({{CTacka2d(0, 0), CTacka2d(300, 400)}});
    EXPECT_EQ(1, u.DodeliSegmentuUgao(0, 0, M_PI / 4));
    EXPECT_EQ(L"A ", X(u));
    EXPECT_EQ(L"A ", Ispis(u.GetNizVrednostiProjY()));
    EXPECT_EQ(1, u.DodeliProjekcijiKonstVrednost(0, 80));
    EXPECT_NEAR(80, u.GetNizVrednostiProjY()[0].GetConst(), 1e-9);
}

TEST(TipskiLinEntOdstojanja, DistanceBetweenMarkers)
{
    CTipskiLinEnt t = Cik({100, 50, 100});
    t.DodeliProjekcijiKonstVrednost(1, 50);
    // Marker positions count two per projection: even ones lie on projection edges, odd ones in
    // the middle. Three projections therefore end at 6.
    ASSERT_EQ(6, t.GetKrajMarkerX());
    int izvodljivo = -1;
    // A return of 0 has two meanings, told apart by izvodljivo. Here the constant alone fills 50
    // and A would have to be 0, so the distance is not feasible. At 450 the two A projections
    // share 400, 200 each.
    EXPECT_EQ(0, t.SetOdstojanjeMedjuMarkerima(1, 50, izvodljivo));
    EXPECT_EQ(0, izvodljivo);
    EXPECT_EQ(L"A 50 A ", X(t));
    EXPECT_EQ(0, t.RazresenoOdstojanjeIzmedjuMarkera(1));
    EXPECT_EQ(1, t.SetOdstojanjeMedjuMarkerima(1, 450, izvodljivo));
    EXPECT_EQ(1, izvodljivo);
    EXPECT_EQ(L"200 50 200 ", X(t));
    EXPECT_EQ(1, t.RazresenoOdstojanjeIzmedjuMarkera(1));

    // Two letters between the markers: feasible, but nothing to solve.
    CTipskiLinEnt u = Cik({100, 50});
    EXPECT_EQ(0, u.SetOdstojanjeMedjuMarkerima(1, 450, izvodljivo));
    EXPECT_EQ(1, izvodljivo);
    EXPECT_EQ(L"A B ", X(u));

    // A marker on the left offset line: the offset is part of the distance.
    CTipskiLinEnt v = Cik({100, 50, 100});
    v.SetOfsetLevo(20);
    EXPECT_EQ(0, v.SetOdstojanjeMedjuMarkerima(1, 15, izvodljivo));
    EXPECT_EQ(0, izvodljivo);
    v.DodeliProjekcijiKonstVrednost(1, 50);
    // 470 less the offset 20 and the constant 50 leaves 400 for two A projections.
    EXPECT_EQ(1, v.SetOdstojanjeMedjuMarkerima(1, 470, izvodljivo));
    EXPECT_EQ(L"200 50 200 ", X(v));
}

// "A", 50, "A" (drawn 100, 50, 100) with one X marker in the middle of an "A".
TEST(TipskiLinEntOdstojanja, HalfProjectionsAndMinimum)
{
    // A marker in the middle of an A counts only half of it, so the distance is 1.5 A + 50. 350
    // gives A = 200 and 300 gives A = 250 / 1.5 = 166.667.
    const struct
    {
        const char* ime;
        int poc, kraj; // X markers
        double odstojanje;
        const wchar_t* ocekivano;
        double promenljive; // the value the "A" projections get
    } slucajevi[] = {
        {"start marker in the middle of the first projection", 1, 6, 350, L"200 50 200 ", 200},
        {"end marker in the middle of the last projection", 0, 5, 300, L"166.667 50 166.667 ", 500.0 / 3},
    };
    for (auto const& c : slucajevi)
    {
        CTipskiLinEnt t = Cik({100, 50, 100});
        t.DodeliProjekcijiKonstVrednost(1, 50);
        t.SetPocMarker(c.poc, t.GetPocMarkerY());
        t.SetKrajMarker(c.kraj, t.GetKrajMarkerY());
        int izvodljivo = 0;
        double mx = 0, my = 0;
        t.GetMinOdstojanjaMedjuMarkerima(mx, my);
        EXPECT_DOUBLE_EQ(50.5, mx) << c.ime;
        EXPECT_EQ(1, t.SetOdstojanjeMedjuMarkerima(1, c.odstojanje, izvodljivo)) << c.ime;
        EXPECT_EQ(1, izvodljivo) << c.ime;
        EXPECT_EQ(c.ocekivano, X(t)) << c.ime;
        EXPECT_NEAR(c.promenljive, t.GetNizVrednostiProjX()[0].GetConst(), 1e-9) << c.ime;
        EXPECT_NEAR(c.promenljive, t.GetNizVrednostiProjX()[2].GetConst(), 1e-9) << c.ime;
        // With no letter left to solve, the minimum no longer includes the constant 50.
        t.GetMinOdstojanjaMedjuMarkerima(mx, my);
        EXPECT_DOUBLE_EQ(1e-3, mx) << c.ime;
    }
}

TEST(TipskiLinEntOdstojanja, DraggedDistanceByDrawnWidths)
{
    CTipskiLinEnt t = Cik({100, 50, 60});
    t.DodeliProjekcijiKonstVrednost(2, 50);
    EXPECT_EQ(0, t.SetOdstojanjeMedjuMarkerimaDrag(1, 50));
    EXPECT_EQ(L"A B 50 ", X(t));
    // Unlike SetOdstojanjeMedjuMarkerima, dragging also resolves two different letters: 350 - 50 =
    // 300 is shared by drawn width, 100 to 50, giving 200 and 100.
    EXPECT_EQ(1, t.SetOdstojanjeMedjuMarkerimaDrag(1, 350));
    EXPECT_EQ(L"200 100 50 ", X(t));

    CTipskiLinEnt u = Cik({100, 50, 100});
    u.DodeliProjekcijiKonstVrednost(1, 50);
    EXPECT_EQ(1, u.SetOdstojanjeMedjuMarkerimaDrag(1, 450));
    EXPECT_EQ(L"200 50 200 ", X(u));
}

TEST(TipskiLinEntOdstojanja, DrawnWidthsKeepMarkers)
{
    CTipskiLinEnt t = Cik({100, 50});
    t.SetPocMarker(1, 0);
    t.SetKrajMarker(3, 2);
    EXPECT_EQ(1, t.PostaviPromenljiveSirineNaTopoloske(1));
    EXPECT_NEAR(t.GetNizPozX()[1], t.GetNizVrednostiProjX()[0].GetConst(), 1e-9);
    EXPECT_NEAR(t.GetNizPozX()[2] - t.GetNizPozX()[1], t.GetNizVrednostiProjX()[1].GetConst(), 1e-9);
    // The markers in the middle of both projections stay there although the letters became
    // constants.
    EXPECT_EQ(1, t.GetPocMarkerX());
    EXPECT_EQ(3, t.GetKrajMarkerX());
}

TEST(TipskiLinEntOdstojanja, ProjectionToDrag)
{
    const struct
    {
        const char* ime;
        int poc, kraj; // X markers
        int konst;     // the projection made a constant, -1 none
        // prva and druga name places within the found projection: 0 its left edge, 1 its middle, 2
        // its right edge, with prva the one nearer to the start marker. d is the signed distance
        // from the start marker to prva. With the start marker at 4 (x = 100), projection 0 has
        // its right edge at x = 40, so d = -60.
        int indeks, prva, druga;
        double d;
    } slucajevi[] = {
        {"between, after a constant", 0, 6, 0, 1, 0, 2, 40},
        {"left half of the marker's projection", 1, 6, -1, 0, 1, 0, 0},
        {"between, after half a constant", 1, 6, 0, 1, 0, 2, 20},
        {"between, in the last half", 0, 1, -1, 0, 0, 1, 0},
        {"left of the lower marker", 4, 6, 1, 0, 2, 0, -60},
        {"right of the upper marker", 0, 2, 0, 1, 0, 2, 40},
    };
    for (auto const& c : slucajevi)
    {
        CTipskiLinEnt t = Cik({40, 60, 30});
        // The constant comes before the markers are placed, because assigning one can move them.
        if (c.konst >= 0) t.DodeliProjekcijiKonstVrednost(c.konst, c.konst == 0 ? 40 : 60);
        t.DontUpdateMarkers();
        t.SetPocMarker(c.poc, 0);
        t.SetKrajMarker(c.kraj, 2);
        // No case expects -9, so an output that was not written fails the comparison.
        int prva = -9, druga = -9;
        double d = -9;
        EXPECT_EQ(c.indeks, t.GetProjekcijuZaDragovanje(1, prva, druga, d)) << c.ime;
        EXPECT_EQ(c.prva, prva) << c.ime;
        EXPECT_EQ(c.druga, druga) << c.ime;
        EXPECT_DOUBLE_EQ(c.d, d) << c.ime;
    }
    CTipskiLinEnt k = Cik({40, 60});
    k.DodeliProjekcijiKonstVrednost(0, 40);
    k.DodeliProjekcijiKonstVrednost(1, 60);
    int prva, druga;
    double d;
    // With constants only there is nothing to drag. Just the return value is checked, as the
    // outputs were not initialised.
    EXPECT_EQ(-1, k.GetProjekcijuZaDragovanje(1, prva, druga, d));
}
} // namespace

} // namespace TipskiLinEntDodelaTests
