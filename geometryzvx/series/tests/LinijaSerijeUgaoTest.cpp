/*
 * Checks what a new bar angle, radial state or slope does to the spacings, piece counts and
 * dimension data of a line. A change either recomputes the segments or is refused as a whole;
 * refused calls go as lambdas to Nepromenjena, which gets the line and the call together. Most
 * tests start from the ten-unit line of Deset, whose round numbers let the expected counts be
 * worked out by hand.
 */
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeUgaoTests
{
CToler const& kTol = CToler::gDefltTol;

// The line (0,0,0)-(10,0,0), bars across it, one segment of spacing 2 (6 bars).
CLinijaSerije Deset()
{
    CLinijaSerije l = Prava(10);
    PodeliSaRazmacima(l, {0.0}, {2.0});
    return l;
}

TEST(LinijaSerijeUgao, AngleLimitIsTheAcuteValue)
{
    CRazmaciKakoSuZadati razmaci;
    // The acute value is the distance to the nearest multiple of 180 degrees, and it must be at
    // least 5. So 175 gives 5 and is accepted, 176 gives 4 and is refused, 186 gives 6, and 630
    // gives 90.
    struct
    {
        double stepeni;
        int prima;
    } slucajevi[] = {{5, 1},   {4.9, 0},  {175, 1},  {176, 0},  {186, 1},
                     {184, 0}, {-175, 1}, {-176, 0}, {-4.9, 0}, {540 + 90, 1}};
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.stepeni);
        CLinijaSerije l = Deset();
        if (s.prima)
        {
            EXPECT_EQ(1, l.SetUgao(Stepeni(s.stepeni), 0, kTol, 1));
            // The angle is stored as given, not reduced to its acute value or to one turn: 630
            // degrees reads back as 630.
            EXPECT_EQ(Stepeni(s.stepeni), l.GetUgao());
        }
        else
            EXPECT_TRUE(
                Nepromenjena(l, [&](CLinijaSerije& x) { return x.SetUgao(Stepeni(s.stepeni), 0, kTol, 1); }));
    }
}

TEST(LinijaSerijeUgao, AngleKeepsSpacingsOrCounts)
{
    CRazmaciKakoSuZadati razmaci;
    CLinijaSerije l = Deset();
    ASSERT_EQ(6, l.GetSegmenteLS()[0].GetBrojKomada());
    // At 30 degrees the bars cover 5.
    ASSERT_EQ(1, l.SetUgao(Stepeni(30), 0, kTol, 1));
    // The last argument 1 keeps the spacing. A width of 5 holds 2.5 spacings of 2 and the count
    // comes out as for 3, that is 4 pieces.
    EXPECT_EQ(2.0, l.GetSegmenteLS()[0].GetRazmak());
    EXPECT_EQ(4, l.GetSegmenteLS()[0].GetBrojKomada());

    l = Deset();
    // With 0 the count stays instead: 6 pieces leave 5 gaps over a width of 5, so the spacing
    // becomes 1.
    ASSERT_EQ(1, l.SetUgao(Stepeni(30), 0, kTol, 0));
    EXPECT_EQ(6, l.GetSegmenteLS()[0].GetBrojKomada());
    EXPECT_NEAR(1.0, l.GetSegmenteLS()[0].GetRazmak(), 1e-9);
}

TEST(LinijaSerijeUgao, ParallelBarsMustFitTheArc)
{
    // An arc of 120 degrees: parallel bars need an acute angle of 60 degrees.
    CLinijaSerije l;
    // The tangent at either end makes half the sweep, 60 degrees, with the chord; a flatter bar
    // there would cut the arc twice.
    ASSERT_EQ(
        1, l.SetLuk(Luk3(CTacka(10, 0, 0), CTacka(10 * std::cos(Stepeni(60)), 10 * std::sin(Stepeni(60)), 0),
                         CTacka(10 * std::cos(Stepeni(120)), 10 * std::sin(Stepeni(120)), 0)),
                    kTol));
    ASSERT_EQ(0, l.GetRadijalno());
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetUgao(Stepeni(59), 0, kTol, 1); }));
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetUgao(Stepeni(121), 0, kTol, 1); }));
    // A copy takes the 60, so that the 120 is tried from the original state. Both limits are
    // themselves allowed.
    CLinijaSerije kopija = l;
    EXPECT_EQ(1, kopija.SetUgao(Stepeni(60), 0, kTol, 1));
    EXPECT_EQ(1, l.SetUgao(Stepeni(120), 0, kTol, 1));
}

TEST(LinijaSerijeUgao, NegativeClearanceLeavesTheIntermediateDimensions)
{
    CLinijaSerije l = Deset();
    l.SetPodatkeMedjukoteSegmenta(0, 0.2, 7);
    // The second argument is the clearance; the later call with 0 puts back 0.5 and 0.
    ASSERT_EQ(1, l.SetUgao(Stepeni(60), -1, kTol, 1));
    EXPECT_EQ(0.2, l.GetSegmenteLS()[0].GetParamMKnaSegmentu());
    EXPECT_EQ(7.0, l.GetSegmenteLS()[0].GetOdstojanje());
    ASSERT_EQ(1, l.SetUgao(Stepeni(70), 0, kTol, 1));
    EXPECT_EQ(0.5, l.GetSegmenteLS()[0].GetParamMKnaSegmentu());
    EXPECT_EQ(0.0, l.GetSegmenteLS()[0].GetOdstojanje());
}

TEST(LinijaSerijeUgao, RadialStateOfAnArc)
{
    // Bars stay on their side of the arc: an angle below 180 degrees becomes pi/2, one above it 3
    // pi/2.
    for (auto [ugao, ocekivan] : {std::pair{60.0, kPi / 2}, std::pair{240.0, 3 * kPi / 2}})
    {
        SCOPED_TRACE(ugao);
        CLinijaSerije l = Polukrug(0);
        // The slope of 0.3 is there to be cleared by the radial state.
        LinijaSerijeStanje::PostaviSve(l, 0, Stepeni(ugao), 0, 0, 0.3);
        l.SetPodatkeMedjukoteSegmenta(0, 0.2, 7);
        // The dimension line on the radius through the start, 10 outside the arc.
        l.SetRefTackuKotneLinije(CTacka(-60, 0, 0), 0, kTol);
        OcekujTacke(CTacka(-60, 0, 0), l.GetRefTackuKotneLinije(kTol));

        l.SetRadijalno(1, 0, kTol, 0);
        EXPECT_EQ(1, l.GetRadijalno());
        EXPECT_EQ(ocekivan, l.GetUgao());
        EXPECT_EQ(0.0, l.GetNagib());
        EXPECT_TRUE(l.GetNormala().IsNull(kTol));
        EXPECT_EQ(0.45, l.GetSegmenteLS()[0].GetParamMKnaSegmentu());
        OcekujTacke(CTacka(-60, 0, 0), l.GetRefTackuKotneLinije(kTol));
        // Again: nothing changes, the dimension line included.
        EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { x.SetRadijalno(1, 0, kTol, 0); }));

        // Back to parallel bars, the angle kept.
        l.SetRadijalno(0, 0, kTol, 0);
        EXPECT_EQ(0, l.GetRadijalno());
        EXPECT_EQ(ocekivan, l.GetUgao());
    }
    // A line and a circle are left as they are.
    CLinijaSerije prava = Deset();
    EXPECT_TRUE(Nepromenjena(prava, [](CLinijaSerije& x) { x.SetRadijalno(1, 0, kTol, 0); }));
    CLinijaSerije krug = Krug(5);
    EXPECT_TRUE(Nepromenjena(krug, [](CLinijaSerije& x) { x.SetRadijalno(0, 0, kTol, 0); }));
}

TEST(LinijaSerijeUgao, BothRadialStatesOnlyForArcsUpToHalfACircle)
{
    EXPECT_EQ(1, Polukrug(1).MozeImatiObaStanjaRadijalnosti(kTol));
    EXPECT_EQ(1, RadijalniLuk(10, 120).MozeImatiObaStanjaRadijalnosti(kTol));
    EXPECT_EQ(0, RadijalniLuk(10, 200).MozeImatiObaStanjaRadijalnosti(kTol));
    // A line has only the parallel state and a circle only the radial one.
    EXPECT_EQ(0, Deset().MozeImatiObaStanjaRadijalnosti(kTol));
    EXPECT_EQ(0, Krug(5).MozeImatiObaStanjaRadijalnosti(kTol));
}

TEST(LinijaSerijeUgao, SlopeLengthensWhatTheBarsCover)
{
    CRazmaciKakoSuZadati razmaci;
    CLinijaSerije l = Deset();
    // The covered length is divided by cos 60 = 0.5, so 10 becomes 20.
    l.SetNagib(Stepeni(60), kTol);
    EXPECT_EQ(Stepeni(60), l.GetNagib());
    // 20 along the slope at the spacing 2.
    EXPECT_EQ(11, l.GetSegmenteLS()[0].GetBrojKomada());
    EXPECT_EQ(2.0, l.GetSegmenteLS()[0].GetRazmak());

    // A slope at or past a right angle would make every length infinite or negative.
    for (double s : {kPi / 2, -kPi / 2, 2.0, kPi, std::acos(0.0099)})
    {
        // The last value is about 89.4 degrees: its cosine is still positive, but already too
        // small.
        SCOPED_TRACE(s);
        EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { x.SetNagib(s, kTol); }));
    }
}
} // namespace LinijaSerijeUgaoTests
