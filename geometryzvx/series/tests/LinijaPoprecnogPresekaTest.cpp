/*
 * Runs a section line over bar geometries and checks the places where section bars stand. A test
 * sets the geometry, changes counts or offsets by segment, and then asks for the points again,
 * since they follow the current state. The polylines show how neighbouring segments share the bar
 * at a corner, and the circle how the closing bar coincides with the first. Offsets that leave no
 * geometry and an unsupported spiral cover the refusals. The last given spacing is static, so the
 * tests that depend on it set it before the geometry.
 */
#include "classlib/CString.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaPoprecnogPreseka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace LinijaPoprecnogPresekaTests
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// An open polyline bar in the XY plane through the points.
CGeometrijaSipke Otvorena(std::vector<CTacka2d> const& t)
{
    CPoliLinija2d p;
    // Written as k + 1 < size because size() - 1 would wrap around on an empty vector. Three
    // points give two segments.
    for (size_t k = 0; k + 1 < t.size(); ++k)
        p.DodajSegment(CDuz2d(t[k], t[k + 1]), Tol(), false);
    return CGeometrijaSipke(CPoliLinija3d(p, Tol()));
}

CGeometrijaSipke Krug()
{
    CGeometrijaSipke g;
    EXPECT_TRUE(g.SetKrug(CTacka(0, 0, 0), CTacka(50, 0, 0), 10, CVektor(0, 0, 1)));
    return g;
}

// Segment i of the line with the count n.
void PostaviBroj(CLinijaPoprecnogPreseka& l, int i, int n)
{
    // The count is changed on a local segment, which reaches the line only through PostaviSegment.
    CSegmentLinijeSerije s = l.DajSegment(i);
    // A failed ASSERT leaves just this helper; the calling test runs on with the old count.
    ASSERT_TRUE(s.SetBrojKomada(n, l.DuzinaSegmenta(i), l.MinBrojKomadaSegmenta(i)));
    l.PostaviSegment(i, s);
}

// Counts pairs closer than 1e-6, so three points in one place count as 3, and 0 means that all
// differ.
int Ponavljanja(OCArray<CTacka> const& t)
{
    int n = 0;
    for (int a = 0; a < t.GetSize(); ++a)
        for (int b = a + 1; b < t.GetSize(); ++b)
            n += CTacka::OdstojanjeTacaka(t[a], t[b]) < 1e-6;
    return n;
}

TEST(LinijaPoprecnogPreseka, ClosedStirrupListsEveryCornerOnce)
{
    CLinijaPoprecnogPreseka l;
    l.PostaviGeometriju(CGeometrijaSipke(
        CPoliLinija3d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 100))), Tol())));
    ASSERT_EQ(CLinijaPoprecnogPreseka::ePoliLinija, l.TipGeometrije());
    ASSERT_EQ(4, l.BrojSegmenata());
    for (int i = 0; i < 4; ++i)
        PostaviBroj(l, i, 3);
    OCArray<CTacka> t;
    // Four sides of three bars make 12, less one for each of the four shared corners: 8.
    l.IzracunajMestaPreseka(t);
    EXPECT_EQ(8, t.GetSize());
    EXPECT_EQ(0, Ponavljanja(t));
    for (int i = 0; i < 4; ++i)
    {
        // The even sides own both of their corners and the odd ones neither, which gives 3 + 1 + 3
        // + 1 = 8 places.
        const int par = i % 2 == 0;
        EXPECT_EQ(par, l.DajSegment(i).GetPripadaPocSipka()) << i;
        EXPECT_EQ(par, l.DajSegment(i).GetPripadaKrajSipka()) << i;
        l.IzracunajMestaPresekaSegmenta(i, t);
        EXPECT_EQ(par ? 3 : 1, t.GetSize()) << i;
    }
    const CVektor n = l.DajNormaluPreseka();
    // Only the axis is checked, as the sign of the normal depends on the direction of the outline.
    EXPECT_NEAR(1, std::fabs(n.GetZ()), 1e-12);

    // Inward by 10 on both signs: one of them shrinks every side to 80, each keeping its count.
    for (double d : {10.0, -10.0})
    {
        // The loop stops with the line left in the inward state, which the checks below rely on:
        // 100 - 2 * 10 = 80.
        l.PostaviOfsetSve(d);
        if (l.ValidanOfset() && l.DuzinaSegmenta(0) < 100) break;
    }
    ASSERT_TRUE(l.ValidanOfset());
    EXPECT_NEAR(80, l.DuzinaSegmenta(0), 1e-9);
    EXPECT_EQ(3, l.DajSegment(0).GetBrojKomada());
    l.IzracunajMestaPreseka(t);
    EXPECT_EQ(8, t.GetSize());

    // So far inward that the stirrup vanishes: refused, the points follow what is left.
    const double ofset = l.DajOfsetSegmenta(0) * 6;
    l.PostaviOfsetSve(ofset);
    EXPECT_FALSE(l.ValidanOfset());
    l.IzracunajMestaPreseka(t);
    EXPECT_EQ(8, t.GetSize());
}

TEST(LinijaPoprecnogPreseka, OpenPolylineAndTheDenserSegment)
{
    // With a spacing of 10 the segments of 100 and 50 get 100 / 10 + 1 = 11 and 50 / 10 + 1 = 6
    // bars.
    CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak = 10.0;
    CLinijaPoprecnogPreseka l;
    l.PostaviGeometriju(Otvorena({CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 50)}));
    ASSERT_EQ(2, l.BrojSegmenata());
    // Equal densities: the longer segment takes the shared bar.
    EXPECT_EQ(11, l.DajSegment(0).GetBrojKomada());
    EXPECT_EQ(6, l.DajSegment(1).GetBrojKomada());
    EXPECT_EQ(1, l.DajSegment(0).GetPripadaKrajSipka());
    EXPECT_EQ(0, l.DajSegment(1).GetPripadaPocSipka());

    // Twenty bars over 50 stand about 2.63 apart, denser than the 10 of the first segment, so the
    // bar at the corner changes its owner.
    PostaviBroj(l, 1, 20);
    EXPECT_EQ(0, l.DajSegment(0).GetPripadaKrajSipka());
    EXPECT_EQ(1, l.DajSegment(1).GetPripadaPocSipka());
    OCArray<CTacka> t;
    l.IzracunajMestaPreseka(t);
    // The first segment gives up its last bar, 11 - 1 = 10, so the second fills the indices 10 to
    // 29.
    ASSERT_EQ(10 + 20, t.GetSize());
    EXPECT_EQ(0, Ponavljanja(t));
    EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(t[0], CTacka(0, 0, 0)), 1e-9);
    EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(t[29], CTacka(100, 50, 0)), 1e-9);
}

TEST(LinijaPoprecnogPreseka, StraightBarDump)
{
    CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak = 10.0;
    CLinijaPoprecnogPreseka l;
    l.PostaviGeometriju(Otvorena({CTacka2d(0, 0), CTacka2d(100, 0)}));
    // The wrapping in wstring makes the comparison one of text and not of pointers.
    EXPECT_EQ(L"P{p:0 k:0 s:[1]{0}{[1]{b:11 r:10 i:0 pk:11}}\n", std::wstring((const wchar_t*)l.Dump()));
    EXPECT_TRUE(l.DaLiSuSviOfsetiIsti());
    l.PostaviOfsetSegmenta(0, 2);
    // There is one segment only, so the comparison takes in more than the offsets of the segments.
    // PostaviOfsetSve brings the start offset to 2 as well.
    EXPECT_FALSE(l.DaLiSuSviOfsetiIsti());
    l.PostaviOfsetSve(2);
    EXPECT_TRUE(l.DaLiSuSviOfsetiIsti());
    EXPECT_EQ(2, l.DajOfsetPocetak());
    // Out of range: nothing.
    l.PostaviOfsetSegmenta(1, 5);
    l.PostaviSegment(-1, CSegmentLinijeSerije());
    EXPECT_EQ(1, l.BrojSegmenata());
    EXPECT_EQ(2, l.DajOfsetSegmenta(0));
}

TEST(LinijaPoprecnogPreseka, Circle)
{
    CLinijaPoprecnogPreseka l;
    l.PostaviGeometriju(Krug());
    ASSERT_EQ(CLinijaPoprecnogPreseka::eKruznica, l.TipGeometrije());
    ASSERT_EQ(1, l.BrojSegmenata());
    // Nine bars on a closed line leave eight places, 45 degrees apart from (50, 0, 0), as the
    // ninth falls on the first.
    PostaviBroj(l, 0, 9);
    OCArray<CTacka> t;
    l.IzracunajMestaPreseka(t);
    ASSERT_EQ(8, t.GetSize());
    for (int k = 0; k < 8; ++k)
    {
        const double a = k * 3.14159265358979323846 / 4;
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(t[k], CTacka(50 * std::cos(a), 50 * std::sin(a), 0)), 1e-9)
            << k;
    }
    EXPECT_NEAR(1, l.DajNormaluPreseka().GetZ(), 1e-12);

    l.PostaviOfsetSve(5);
    EXPECT_TRUE(l.ValidanOfset());
    // A circle has no ends, so the common offset goes to the segment alone.
    EXPECT_EQ(0, l.DajOfsetPocetak());
    EXPECT_EQ(0, l.DajOfsetKraj());
    EXPECT_EQ(5, l.DajOfsetSegmenta(0));
    EXPECT_NEAR(2 * 3.14159265358979323846 * 45, l.DuzinaSegmenta(0), 1e-9);
    // The count was set last: it stays on the shorter circle.
    EXPECT_EQ(9, l.DajSegment(0).GetBrojKomada());

    // Shrunk to nothing: refused, the circle as it was, counts following it.
    l.PostaviOfsetSve(50);
    EXPECT_FALSE(l.ValidanOfset());
    // The fallback is the radius without an offset, 50, and not the 45 of the last accepted one.
    EXPECT_NEAR(50, l.OfsetovanaGeometrija().GetPoluprecnikKruga(), 1e-12);
    l.IzracunajMestaPreseka(t);
    EXPECT_EQ(8, t.GetSize());
}

TEST(LinijaPoprecnogPreseka, SpiralIsNotSupported)
{
    CGeometrijaSipke g;
    ASSERT_TRUE(g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 100), 20, 10, CVektor(1, 0, 0)));
    CLinijaPoprecnogPreseka l;
    l.PostaviGeometriju(g);
    EXPECT_EQ(CLinijaPoprecnogPreseka::eNepodrzana, l.TipGeometrije());
    EXPECT_EQ(0, l.BrojSegmenata());
    EXPECT_TRUE(l.ValidanOfset());
    OCArray<CTacka> t;
    // A point put in beforehand shows that the call empties the array even when it has nothing to
    // add.
    t.Add(CTacka(1, 2, 3));
    l.IzracunajMestaPreseka(t);
    EXPECT_EQ(0, t.GetSize());
    EXPECT_EQ(0, l.DajNormaluPreseka().Duzina());
    EXPECT_EQ(L'S', ((const wchar_t*)l.Dump())[0]);
}
} // namespace LinijaPoprecnogPresekaTests
