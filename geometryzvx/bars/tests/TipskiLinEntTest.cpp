/*
 * These tests check how a drawn shape of straight segments becomes a parametric one. They cover
 * the letter given to each distinct gap between node positions, the scaling, the markers, and the
 * arcs and lengths resolved from assigned values. The shapes come from the helpers Oblik and
 * Okvir. A test then either inspects the fresh shape or first assigns values to projections and
 * segments and reads the resolved coordinates. Projection indices run through both axes, so in the
 * frame 0 is the X projection A and 1 is the Y projection B.
 */
#include "classlib/CString.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/tests/Blizu.h"
#include "geometryzvx/bars/tests/TipskiLinEntPomoc.h"
#include "testkit/Odbija.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TipskiLinEntTests
{
namespace
{
// The offsets 0.9e-4, 1.5e-4, 2e-4 and 2.5e-4 used below are chosen around this tolerance, so a
// change of the default also changes the expected results.
CToler const& tol = CToler::gDefltTol;

// Copying into a std::vector lets gtest compare a whole array at once and print both sides on a
// mismatch.
std::vector<int> Niz(CArray<int> const& a)
{
    return std::vector<int>(a.begin(), a.end());
}

std::vector<double> Niz(CArray<double> const& a)
{
    return std::vector<double>(a.begin(), a.end());
}

// Each text is followed by a space, the last one too, so two projections read "A B " and the
// expected strings need the trailing space.
std::wstring Slova(OCArray<CVrednostProjekcije> const& proj)
{
    std::wstring s;
    for (CVrednostProjekcije const& p : proj)
        s += std::wstring(p.GetStringZaIspis()) + L" ";
    return s;
}

TEST(TipskiLinEnt, IndexOfLetter)
{
    // L is not a variable letter and has its own result, -2. That is why K is 10 and M is 11, and
    // Z ends at 24. Numbered names continue from there as 25 plus the number: x12 gives 37 and
    // x9999 gives 10024. A single letter may be in either case, but a numbered name needs a small
    // x and at most four digits; all else gives -1.
    const struct
    {
        const wchar_t* tekst;
        int indeks;
    } slucajevi[] = {
        {L"", -1},    {L"L", -2},      {L"l", -2},  {L"A", 0},       {L"K", 10},        {L"M", 11},
        {L"Z", 24},   {L"x", 22},      {L"x0", 25}, {L"x12", 37},    {L"x9999", 10024}, {L"X1", -1},
        {L"x1a", -1}, {L"x12345", -1}, {L"5", -1},  {L"\u0161", -1},
    };
    for (auto const& s : slucajevi)
        EXPECT_EQ(s.indeks, CTipskiLinEnt::GetIndexOdSlova(CString(s.tekst))) << std::wstring(s.tekst);
}

TEST(TipskiLinEnt, LetterRoundTrip)
{
    EXPECT_EQ(L"K", std::wstring(CTipskiLinEnt::GetSlovoOdIndexa(10)));
    EXPECT_EQ(L"M", std::wstring(CTipskiLinEnt::GetSlovoOdIndexa(11)));
    EXPECT_EQ(L"Z", std::wstring(CTipskiLinEnt::GetSlovoOdIndexa(24)));
    EXPECT_EQ(L"x12", std::wstring(CTipskiLinEnt::GetSlovoOdIndexa(37)));
    // The loop runs over the whole index range, through the step over L and the change from Z to
    // x0, and ASSERT stops it at the first index that does not come back.
    for (int i = 0; i <= 10024; ++i)
        ASSERT_EQ(i, CTipskiLinEnt::GetIndexOdSlova(CTipskiLinEnt::GetSlovoOdIndexa(i))) << i;
}

TEST(TipskiLinEnt, NewValues)
{
    const CTipskiLinEnt t;
    EXPECT_EQ(1, t.GetOsaL());
    EXPECT_EQ(1, t.GetUpdateMarkers());
    EXPECT_EQ(-1, t.ImaLiNeodregjenihSrednjihTacakaLukova());
    CTipskiLinEnt w;
    // With no arc waiting for a middle point, a picked point is refused with 0.
    EXPECT_EQ(0, w.PostaviSrednjuTackuLuka(CTacka2d(1, 1), tol));
    const CSegmentTLE s;
    EXPECT_TRUE(Blizu(s.GetDuz().GetTeme2(), 1, 0));
    EXPECT_EQ(tstHorizontalan, s.GetTip());
    const CVrednostProjekcije p;
    EXPECT_EQ(tvpPromenljiva, p.GetTip());
    EXPECT_EQ(-1, p.GetIndexSlova());
}

TEST(TipskiLinEnt, SegmentClassification)
{
    // A deviation below the tolerance makes the segment horizontal or vertical and also moves its
    // second end exactly onto the axis of the first: (5, 0.9e-4) becomes (5, 0). At 2e-4 the
    // segment is oblique and keeps its end.
    const struct
    {
        CTacka2d a, b;
        ETipSegTLE tip;
        CTacka2d drugi;
    } slucajevi[] = {
        {CTacka2d(0, 0), CTacka2d(5, 0.9e-4), tstHorizontalan, CTacka2d(5, 0)},
        {CTacka2d(1, 1), CTacka2d(1 - 0.9e-4, 8), tstVertikalan, CTacka2d(1, 8)},
        {CTacka2d(0, 0), CTacka2d(5, 2e-4), tstKos, CTacka2d(5, 2e-4)},
    };
    for (auto const& c : slucajevi)
    {
        CSegmentTLE s;
        s.SetDuz(CDuz2d(c.a, c.b), tol);
        EXPECT_EQ(c.tip, s.GetTip());
        // The last argument is a tolerance of 0, because a snapped end has to match exactly; later
        // steps compare positions by coordinate.
        EXPECT_TRUE(Blizu(s.GetDuz().GetTeme2(), c.drugi.GetX(), c.drugi.GetY(), 0));
    }
}

// The frame doubles so that its larger side is 200; one letter per axis.
TEST(TipskiLinEntInit, Frame)
{
    // The drawn frame is 100 by 50, so the factor is 200 / 100 = 2 and the height becomes 100.
    CTipskiLinEnt t = Okvir();
    EXPECT_EQ((std::vector<double>{0, 200}), Niz(t.GetNizPozX()));
    EXPECT_EQ((std::vector<double>{0, 100}), Niz(t.GetNizPozY()));
    EXPECT_EQ(L"A ", Slova(t.GetNizVrednostiProjX()));
    EXPECT_EQ(L"B ", Slova(t.GetNizVrednostiProjY()));
    ASSERT_EQ(1, t.DajBrojPoliLinija());
    ASSERT_EQ(3, t.DajBrojSegmenataPoliLinije(0));
    const ETipSegTLE tipovi[] = {tstVertikalan, tstHorizontalan, tstVertikalan};
    for (int j = 0; j < 3; ++j)
    {
        CSegmentTLE const& s = t.GetSegmentTLE(0, j);
        EXPECT_EQ(tipovi[j], s.GetTip());
        // This is the count-and-value constructor: one entry with index 0 when the segment runs
        // along the axis, otherwise an empty list. A vertical segment has no X projection and a
        // horizontal one has no Y projection.
        EXPECT_EQ(std::vector<int>(s.GetTip() == tstHorizontalan ? 1 : 0, 0), Niz(s.GetNizNdxXproj()));
        EXPECT_EQ(std::vector<int>(s.GetTip() == tstVertikalan ? 1 : 0, 0), Niz(s.GetNizNdxYproj()));
    }
    EXPECT_TRUE(Blizu(t.GetSegmentTLE(0, 1).GetDuz().GetTeme2(), 200, 100));
    EXPECT_EQ(0, t.GetPocMarkerX());
    EXPECT_EQ(0, t.GetPocMarkerY());
    // Markers advance by two for each projection, so an axis with one projection ends at 2.
    EXPECT_EQ(2, t.GetKrajMarkerX());
    EXPECT_EQ(2, t.GetKrajMarkerY());
    EXPECT_EQ(1, t.RefreshMarkere(0));
    int x = -1, y = -1;
    t.GetStepeneSlobodeZaUnos(x, y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    // The frame has one polyline, so index 1 is already out of range.
    EXPECT_TRUE(Odbija([&] { t.DajBrojSegmenataPoliLinije(1); }));
}

// Equal gaps share a letter, letters follow first appearance, a segment that travels left
// lists its projections right to left, and the shape does not depend on scale or place.
TEST(TipskiLinEntInit, LettersAndPlacement)
{
    // X positions 0, 50, 150 leave gaps 50 and 100, which become A and B. Y positions 0, 50, 60
    // leave gaps 50 and 10: the first reuses A from the X axis, and the second gets the next free
    // letter, C.
    const std::vector<CTacka2d> cvorovi{CTacka2d(0, 0),  CTacka2d(0, 50),  CTacka2d(50, 50),
                                        CTacka2d(50, 0), CTacka2d(150, 0), CTacka2d(150, 60),
                                        CTacka2d(0, 60)};
    const CTipskiLinEnt t = Oblik({cvorovi});
    EXPECT_EQ(L"A B ", Slova(t.GetNizVrednostiProjX()));
    EXPECT_EQ(L"A C ", Slova(t.GetNizVrednostiProjY()));
    // Segment 5 runs from x = 150 back to 0, so it crosses the second gap before the first.
    EXPECT_EQ((std::vector<int>{1, 0}), Niz(t.GetSegmentTLE(0, 5).GetNizNdxXproj()));
    for (double k : {0.5, 3.0})
    {
        std::vector<CTacka2d> drugi;
        for (CTacka2d const& c : cvorovi)
            drugi.push_back(CTacka2d(c.GetX() * k, c.GetY() * k));
        const CTipskiLinEnt s = Oblik({drugi});
        EXPECT_EQ(Niz(t.GetNizPozX()), Niz(s.GetNizPozX()));
        EXPECT_EQ(Slova(t.GetNizVrednostiProjY()), Slova(s.GetNizVrednostiProjY()));
    }
    std::vector<CTacka2d> pomereni;
    for (CTacka2d const& c : cvorovi)
        pomereni.push_back(CTacka2d(c.GetX() + 1000, c.GetY() - 30));
    const CTipskiLinEnt s = Oblik({pomereni});
    // The shift is scaled with the shape but not removed: the larger side is 150, so 1000 drawn
    // units become 1000 * 200 / 150 in the stored positions.
    EXPECT_DOUBLE_EQ(t.GetNizPozX()[1] + 1000 * 200.0 / 150, s.GetNizPozX()[1]);
    EXPECT_EQ(Slova(t.GetNizVrednostiProjX()), Slova(s.GetNizVrednostiProjX()));
}

// Positions within twice the point tolerance merge into the smaller one; further apart they stay.
TEST(TipskiLinEntInit, NearPositionsMerge)
{
    for (double x : {1.5e-4, 2.5e-4})
    {
        // The larger side is already 200, so the factor is 1 and x keeps its drawn value. The
        // second polyline is a separate vertical line at x, next to the left end of the first.
        const CTipskiLinEnt t = Oblik(
            {{CTacka2d(0, 0), CTacka2d(200, 0), CTacka2d(200, 100)}, {CTacka2d(x, 20), CTacka2d(x, 80)}});
        const std::vector<double> ocekivano =
            x < 2e-4 ? std::vector<double>{0, 200} : std::vector<double>{0, x, 200};
        ASSERT_EQ(ocekivano.size(), (size_t)t.GetNizPozX().GetSize());
        for (size_t i = 0; i < ocekivano.size(); ++i)
            EXPECT_NEAR(ocekivano[i], t.GetNizPozX()[(int)i], 1e-12);
        // The segment's own end has to follow the merged position, otherwise the geometry and the
        // position array would disagree.
        EXPECT_NEAR(x < 2e-4 ? 0 : x, t.GetSegmentTLE(1, 0).GetDuz().GetTeme1().GetX(), 1e-12);
    }
}

TEST(TipskiLinEntInit, SingleLineAndDegenerateInput)
{
    // A horizontal line has one X gap but a single Y position, so there is no Y projection to
    // resolve and Y counts as determined at 0.
    CTipskiLinEnt t = Oblik({{CTacka2d(0, 0), CTacka2d(30, 0)}});
    EXPECT_EQ(1, t.GetNizVrednostiProjX().GetSize());
    EXPECT_EQ(1, t.GetNizPozY().GetSize());
    EXPECT_EQ(1, t.HorizontalnaLinija());
    EXPECT_EQ(1, t.KosaLinija());
    EXPECT_EQ(1, t.YosaFunkcijaOdXose());
    EXPECT_DOUBLE_EQ(0, t.GetDobijenuKoordY(0));

    // Nothing to scale: the shape stays as it was.
    t.SetIme(L"stari");
    OCArray<CPoliLinija2d> prazno;
    // Two empty inputs are tried, an array without polylines and then one polyline without
    // segments; the checks after them still find the line drawn above.
    t.Init(prazno, 1, tol);
    prazno.Add(CPoliLinija2d());
    t.Init(prazno, 1, tol);
    EXPECT_EQ(1, t.GetNizVrednostiProjX().GetSize());
    EXPECT_EQ(1, t.DajBrojPoliLinija());
}

// Resolved polylines follow the constants; arcs come from the segment kind.
TEST(TipskiLinEnt, ResolvedPolylines)
{
    CTipskiLinEnt t = Okvir();
    // Index 0 is A, the width, and index 1 is B, the height, so the resolved nodes are (0, 0), (0,
    // 10), (40, 10), (40, 0).
    t.DodeliProjekcijiKonstVrednost(0, 40);
    t.DodeliProjekcijiKonstVrednost(1, 10);
    t.GetSegmentTLE_W(0, 1).PostaviVrstuSegmenta(2);
    t.GetSegmentTLE_W(0, 1).PostaviPodatakLuka(25);
    OCArray<CPoliLinija2d> out;
    // The array starts with an entry in it, so the size of 1 afterwards shows that the old content
    // is replaced and not appended to.
    out.Add(CPoliLinija2d());
    t.GetDobijenePoliLinije(out, tol);
    ASSERT_EQ(1, out.GetSize());
    ASSERT_EQ(3, out[0].BrojSegmenata());
    EXPECT_TRUE(Blizu(out[0].GetCvor(0), 0, 0));
    EXPECT_TRUE(Blizu(out[0].GetCvor(2), 40, 10));
    EXPECT_TRUE(Blizu(out[0].GetCvor(3), 40, 0));
    CTacka2d sredina;
    ASSERT_TRUE(out[0].GetTackaSaLukaOdSegmenta(1, sredina));
    // Radius 25 over a chord of 40 rises 10, to the right of travel (down).
    EXPECT_TRUE(Blizu(sredina, 20, 0, 1e-9));

    // The preview draws the drawn shape with a flat arc.
    t.GetPoliesZaDialog(out, tol);
    ASSERT_TRUE(out[0].GetTackaSaLukaOdSegmenta(1, sredina));
    // The preview works on the drawn chord of 200 at y = 100, which a radius of 25 could not span.
    // The arc there is only a symbol, with its middle 6 below the chord.
    EXPECT_TRUE(Blizu(sredina, 100, 94, 1e-9));
}

TEST(TipskiLinEnt, ArcOfSegment)
{
    // The chord is 8 long and runs to the right at y = 1. Kind 1 takes the rise itself, kind 2 a
    // radius, and a positive value bends to the right of travel, here down. Radius 5 rises 5 -
    // sqrt(25 - 16) = 2. Radius 4 equals half the chord and gives no arc, nor does a zero rise or
    // the kinds 0 and 3.
    const struct
    {
        int vrsta;
        double podatak;
        int rezultat;
        double sredinaY;
    } slucajevi[] = {
        {1, 3, 1, -3}, {1, -3, 1, 3}, {1, 0, 0, 0}, {2, 5, 1, -2},
        {2, -5, 1, 2}, {2, 4, 0, 0},  {0, 3, 0, 0}, {3, 3, 0, 0},
    };
    for (auto const& c : slucajevi)
    {
        CLuk2d luk;
        EXPECT_EQ(c.rezultat,
                  CSegmentTLE::NapraviLuk(CTacka2d(2, 1), CTacka2d(10, 1), c.vrsta, c.podatak, luk, tol))
            << c.vrsta << " " << c.podatak;
        if (c.rezultat)
        {
            EXPECT_TRUE(Blizu(luk.SrednjaTacka(), 6, 1 + c.sredinaY, 1e-9));
        }
    }
    CLuk2d luk;
    // The ends are 1e-5 apart, closer than the tolerance, so there is no chord to build on even
    // though the rise is valid.
    EXPECT_EQ(0, CSegmentTLE::NapraviLuk(CTacka2d(2, 1), CTacka2d(2, 1 + 1e-5), 1, 3, luk, tol));
}

// A picked middle point turns the first pending arc into an arc by rise.
TEST(TipskiLinEnt, PickedMiddlePoint)
{
    CTipskiLinEnt t = Okvir();
    t.DodeliProjekcijiKonstVrednost(0, 40);
    t.DodeliProjekcijiKonstVrednost(1, 10);
    // Kind 3 marks an arc that still waits for its middle point.
    t.GetSegmentTLE_W(0, 1).PostaviVrstuSegmenta(3);
    EXPECT_EQ(1, t.ImaLiNeodregjenihSrednjihTacakaLukova());
    // The resolved chord lies at y = 10, so this point is on it and gives no rise; the arc stays
    // pending for the next pick.
    EXPECT_EQ(0, t.PostaviSrednjuTackuLuka(CTacka2d(20, 10), tol));
    EXPECT_EQ(1, t.PostaviSrednjuTackuLuka(CTacka2d(20, 14), tol));
    EXPECT_EQ(1, t.GetSegmentTLE(0, 1).DajVrstuSegmenta());
    // The point lies 4 above the chord, left of travel, and the rise is positive to the right,
    // hence -4.
    EXPECT_NEAR(-4, t.GetSegmentTLE(0, 1).DajPodatakLuka(), 1e-9);
    EXPECT_EQ(-1, t.ImaLiNeodregjenihSrednjihTacakaLukova());
}

TEST(TipskiLinEnt, SpecialShapeLegsInPreview)
{
    CTipskiLinEnt t = Okvir();
    t.SetSpecijalna(1);
    // The legs lie at 45 degrees, so a length of sqrt(2) * 10 moves 10 along each axis. The start
    // leg runs from (-10, -10) to the first node, and the end leg goes from (200, 0) to (195, -5).
    // Together with the three sides of the frame that makes five segments.
    t.SetPocZ(std::sqrt(2.0) * 10);
    t.SetKrajZ(std::sqrt(2.0) * 5);
    OCArray<CPoliLinija2d> out;
    t.GetPoliesZaDialog(out, tol);
    ASSERT_EQ(5, out[0].BrojSegmenata());
    EXPECT_TRUE(Blizu(out[0].GetCvor(0), -10, -10, 1e-9));
    EXPECT_TRUE(Blizu(out[0].GetCvor(1), 0, 0, 1e-9));
    EXPECT_TRUE(Blizu(out[0].GetZadnjiCvor(), 195, -5, 1e-9));
}

TEST(TipskiLinEnt, AxisQueries)
{
    CTipskiLinEnt t = Okvir();
    EXPECT_EQ(0, t.JeliOdredjenaDuzinaPoX());
    EXPECT_EQ(0, t.YosaFunkcijaOdXose());
    // B becomes 0.5 * A. Each axis now follows from the other, although neither has a length until
    // A gets a constant; A = 5 then gives B = 2.5.
    t.DodeliProjekcijiPromenljivu(1, 0, 0.5);
    EXPECT_EQ(1, t.YosaFunkcijaOdXose());
    EXPECT_EQ(1, t.XosaFunkcijaOdYose());
    t.DodeliProjekcijiKonstVrednost(0, 5);
    EXPECT_EQ(1, t.JeliOdredjenaDuzinaPoX());
    EXPECT_EQ(1, t.JeliOdredjenaDuzinaPoY());
    EXPECT_DOUBLE_EQ(2.5, t.GetDobijenuKoordY(1));
}
} // namespace

} // namespace TipskiLinEntTests
