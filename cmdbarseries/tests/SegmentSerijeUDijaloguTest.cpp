/*
 * Checks the text that shows the effective spacing of a segment and the setter that changes a
 * segment's spacing. Duz builds a straight series of one segment with a given plan length, bar
 * count and slope, and the tests read the text or the bar count back from it. The second test
 * writes a static value shared by all series, so it saves that value first and puts it back last.
 */
#include "cmdbarseries/dialogs/SegmentSerijeUDijalogu.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <gtest/gtest.h>

#include <numbers>

namespace SegmentSerijeUDijaloguTests
{
namespace
{
const CToler& kTol = CToler::gDefltTol;

CLinijaSerije Duz(double duzina, int komada, double nagib)
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(duzina, 0, 0)), CVektor::zVektor, kTol));
    l.SetNagib(nagib, kTol);
    EXPECT_TRUE(l.SetBrojKomadaNaSegmentu(0, komada));
    return l;
}

TEST(SegmentSerijeUDijalogu, TheEffectiveSpacingRunsAlongTheSlopeAndIsEmptyWithoutAGap)
{
    // 300 along the plan at 30 degrees is 346.4 along the slope; 16 bars leave 15 gaps.
    EXPECT_EQ(CString(L"(23.094)"), TekstEfektivnogRazmaka(Duz(300.0, 16, std::numbers::pi / 6), 0, 3));
    // Without a slope the plan length counts as it is: 300 / 15 gaps = 20, and the last argument
    // asks for two decimals.
    EXPECT_EQ(CString(L"(20.00)"), TekstEfektivnogRazmaka(Duz(300.0, 16, 0.0), 0, 2));

    // An empty middle segment has no spacing to show.
    CLinijaSerije tri = Duz(300.0, 16, 0.0);
    int j = -1;
    ASSERT_TRUE(tri.DodajSegment(0, j, 0, kTol));
    ASSERT_TRUE(tri.DodajSegment(j, j, 0, kTol));
    ASSERT_EQ(3, tri.GetSegmenteLS().GetSize());
    // The index 1 is the middle segment only because both additions above succeeded.
    ASSERT_TRUE(tri.SetBrojKomadaNaSegmentu(1, 0));
    EXPECT_EQ(CString(), TekstEfektivnogRazmaka(tri, 1, 3));
    EXPECT_NE(CString(), TekstEfektivnogRazmaka(tri, 0, 3));

    // The last segment of a circle does not count its closing bar.
    CLinijaSerije krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), CVektor::zVektor, kTol));
    ASSERT_TRUE(krug.SetBrojKomadaNaSegmentu(0, 12));
    const int n = krug.GetSegmenteLS()[0].GetBrojKomada();
    CString ocekivano;
    // An open line of n bars has n - 1 gaps; the uncounted closing bar takes off one more.
    ocekivano.Format(L"(%.4f)", krug.GetDuzinaSegmenta(0, 0, kTol) / (n - 2));
    EXPECT_EQ(ocekivano, TekstEfektivnogRazmaka(krug, 0, 4));
}

TEST(SegmentSerijeUDijalogu, OnlyAnAcceptedSpacingIsRememberedForNewSeries)
{
    const double pre = CLinijaSerije::gm_dPoslednjiZadatRazmak;
    CLinijaSerije l = Duz(500.0, 11, 0.0);
    CLinijaSerije::gm_dPoslednjiZadatRazmak = 20.0;
    // A spacing of 0 is refused, and neither the remembered value nor the 11 bars may change.
    EXPECT_FALSE(PostaviRazmakSegmenta(l, 0, 0.0));
    EXPECT_EQ(20.0, CLinijaSerije::gm_dPoslednjiZadatRazmak);
    EXPECT_EQ(11, l.GetSegmenteLS()[0].GetBrojKomada());

    EXPECT_TRUE(PostaviRazmakSegmenta(l, 0, 15.0));
    // The spacing as asked is remembered, not the 14.706 that results.
    EXPECT_EQ(15.0, CLinijaSerije::gm_dPoslednjiZadatRazmak);
    // 500 at 15 takes 35 bars, 14.706 apart.
    EXPECT_EQ(35, l.GetSegmenteLS()[0].GetBrojKomada());
    EXPECT_EQ(CString(L"(14.706)"), TekstEfektivnogRazmaka(l, 0, 3));
    CLinijaSerije::gm_dPoslednjiZadatRazmak = pre;
}
} // namespace
} // namespace SegmentSerijeUDijaloguTests
