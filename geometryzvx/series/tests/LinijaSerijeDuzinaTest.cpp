/*
 * Changes the lengths and the division of a series line and checks what moves and what stays. Most
 * tests start from a line of 10 in segments of 3, 3 and 4, where the index of the fixed point
 * decides which end or border gives way. Segment lengths are compared first, then the ends of the
 * line and the new fixed index. The refused changes go through a helper that expects the line
 * unchanged. A recurring rule is that a segment may not become shorter than its bar spacing,
 * though it may equal it.
 */
#include "geometryzvx/series/tests/LinijaSerijeIzmenePomoc.h"

#include <gtest/gtest.h>

namespace LinijaSerijeDuzinaTests
{
CToler const& kTol = CToler::gDefltTol;

// The line (0,0,0)-(10,0,0), bars across it, in segments of 3, 3 and 4 with the given spacings
// and the fixed point at the given index.
CLinijaSerije Trojka(int fiksna = 0, std::vector<double> const& razmaci = {1, 1, 1})
{
    CLinijaSerije l = Prava(10);
    PodeliSaRazmacima(l, {0.0, 0.3, 0.6}, razmaci);
    // Even indices are borders and odd ones middles: 0 is the start of the line, 1 the middle of
    // the first segment, 2 the border after it, and 6 the end.
    l.SetIndexFiksneTacke(fiksna);
    return l;
}

void OcekujDuzine(std::vector<double> const& ocekivane, CLinijaSerije const& l)
{
    const std::vector<double> d = Duzine(l);
    // The sizes must agree before the loop indexes the expected values. The ASSERT returns from
    // this helper only.
    ASSERT_EQ(ocekivane.size(), d.size());
    for (size_t i = 0; i < d.size(); ++i)
        EXPECT_NEAR(ocekivane[i], d[i], 1e-9) << "segment " << i;
}

TEST(LinijaSerijeDuzina, SeriesLengthMovesAroundTheFixedPoint)
{
    CRazmaciKakoSuZadati razmaci;
    struct
    {
        int fiksna;
        double duzina;
        std::vector<double> duzine;
        // In the third row the last segment grows from 4 to 6 about its middle at 8, so it spans 5
        // to 11. The first two keep 3 each, which puts the start at 5 - 6 = -1.
        double pocetak, kraj;
    } slucajevi[] = {
        {0, 12, {3, 3, 6}, 0, 12},
        {6, 12, {5, 3, 4}, -2, 10},
        {5, 12, {3, 3, 6}, -1, 11}, // the middle of the last segment stays at 8
        {0, 8, {3, 3, 2}, 0, 8},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(s.fiksna);
        CLinijaSerije l = Trojka(s.fiksna);
        // A parameter other than 0.5 is set first, so that the check below sees the length change
        // put it back to the middle.
        l.SetPodatkeMedjukoteSegmenta(0, 0.2, 7);
        ASSERT_EQ(1, l.SetDuzinaSerije(s.duzina, 0, kTol, 0));
        OcekujDuzine(s.duzine, l);
        OcekujTacke(CTacka(s.pocetak, 0, 0), l.GetPoli3d().GetCvor(0));
        OcekujTacke(CTacka(s.kraj, 0, 0), l.GetPoli3d().GetCvor(1));
        EXPECT_EQ(s.fiksna, l.GetIndexFiksneTacke());
        EXPECT_EQ(0.5, l.GetSegmenteLS()[0].GetParamMKnaSegmentu());
        // The spacings stay, the counts follow.
        EXPECT_EQ(int(s.duzine[2] + 1.5), l.GetSegmenteLS()[2].GetBrojKomada());
    }
}

TEST(LinijaSerijeDuzina, SeriesLengthRefusals)
{
    CRazmaciKakoSuZadati razmaci;
    struct
    {
        const char* opis;
        CLinijaSerije l;
        // In the first row the last segment would drop from 4 to 3, under its spacing of 3.5. In
        // the second the first would drop from 3 to 2.5, again under 3.5.
        double duzina;
    } slucajevi[] = {
        {"the last segment would be shorter than its spacing", Trojka(0, {1, 1, 3.5}), 9},
        {"the first, with the end fixed", Trojka(6, {3.5, 1, 1}), 9.5},
        {"a circle", Krug(5), 20},
        {"bars along the line", Prava(10), 12},
        {"too short", Trojka(), 4e-4},
        // The rise of 50 over a chord of 50 is more than half a circle.
        {"a parallel arc past half a circle", Polukrug(0), 50},
    };
    // Turns the bars of the fourth row along the line. The index is tied to the order of the
    // table, so a row inserted above must shift it.
    LinijaSerijeStanje::Ugao(slucajevi[3].l, 0.0);
    for (auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        EXPECT_TRUE(
            Nepromenjena(s.l, [&](CLinijaSerije& x) { return x.SetDuzinaSerije(s.duzina, 0, kTol, 0); }));
    }
}

TEST(LinijaSerijeDuzina, SeriesLengthIsTheCoveredLength)
{
    CRazmaciKakoSuZadati razmaci;
    CLinijaSerije l = Prava(10);
    ASSERT_EQ(1, l.SetUgao(Stepeni(60), 0, kTol, 1));
    ASSERT_EQ(1, l.SetDuzinaSerije(10, 0, kTol, 0));
    // The given 10 is measured across the bars. At 60 degrees the line itself must be longer, 10 /
    // sin 60 = 11.547.
    EXPECT_NEAR(10 / std::sin(Stepeni(60)), l.GetSumaL(kTol, 1), 1e-9);
    EXPECT_NEAR(11.547, l.GetSumaL(kTol, 1), 1e-3);

    // A radial arc grows along the arc at its end.
    CLinijaSerije luk = RadijalniLuk(10, 90);
    ASSERT_EQ(1, luk.SetDuzinaSerije(5 * kPi + 1, 0, kTol, 0));
    // A quarter circle of radius 10 is 5 * pi long, so the arc grows by exactly 1.
    EXPECT_NEAR(5 * kPi + 1, luk.GetSumaL(kTol, 0), 1e-9);
    OcekujTacke(CTacka(10, 0, 0), luk.GetPoli3d().GetCvor(0));

    // A parallel arc keeps its start and its rise; the chord grows.
    CLinijaSerije p = Polukrug(0);
    ASSERT_EQ(1, p.SetDuzinaSerije(200, 0, kTol, 0));
    OcekujTacke(CTacka(-50, 0, 0), p.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(150, 0, 0), p.GetPoli3d().GetCvor(1));
    CDuz duz;
    CLuk luk2;
    ASSERT_EQ(ASegment3d::SG_LUK3D, p.GetPoli3d().GetSegment(0, duz, luk2, kTol));
    // The new chord from -50 to 150 has its middle at x = 50, and the rise is still 50.
    OcekujTacke(CTacka(50, 50, 0), luk2.SrednjaTacka());
}

TEST(LinijaSerijeDuzina, SeriesLengthKeepsTheSectionInPlace)
{
    CRazmaciKakoSuZadati razmaci;
    // The section starts at half of 10, x = 5. With the start fixed the line spans 0 to 12 and the
    // parameter is 5 / 12; with the end fixed it spans -2 to 10 and gives 7 / 12.
    for (auto [fiksna, param] : {std::pair{0, 5.0 / 12}, std::pair{6, 7.0 / 12}})
    {
        SCOPED_TRACE(fiksna);
        CLinijaSerije l = Trojka(fiksna);
        LinijaSerijeStanje::PostaviSve(l, 0, kPi / 2, 0.5, 0, 0);
        // Copied before the change, so both runs begin alike. With a last argument of 1 the
        // section keeps its place; with 0 it keeps its parameter and so moves with the line.
        CLinijaSerije bezG = l;
        ASSERT_EQ(1, l.SetDuzinaSerije(12, 0, kTol, 1));
        EXPECT_NEAR(param, l.GetParamPresekaLS(), 1e-9);
        ASSERT_EQ(1, bezG.SetDuzinaSerije(12, 0, kTol, 0));
        EXPECT_EQ(0.5, bezG.GetParamPresekaLS());
    }
}

TEST(LinijaSerijeDuzina, PolylineGivesItsLength)
{
    CRazmaciKakoSuZadati razmaci;
    auto poli = [](std::vector<CTacka> const& t)
    {
        CPoliLinija3d p;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns
        // the polyline.
        for (size_t i = 1; i < t.size(); ++i)
            EXPECT_EQ(1, p.DodajSegment(CDuz(t[i - 1], t[i]), TPL_KRAJ, 0, kTol));
        return p;
    };
    // Sharing the end: the end stays.
    CLinijaSerije l = Trojka(3);
    // The polyline gives only its length, 12. The shared point (10,0,0) overrides the fixed middle
    // for this call, so the first segment takes the extra 2, and index 3 is still there
    // afterwards.
    ASSERT_EQ(1, l.SetPoli3d(poli({CTacka(10, 0, 0), CTacka(10, 12, 0)}), 0, kTol));
    OcekujTacke(CTacka(-2, 0, 0), l.GetPoli3d().GetCvor(0));
    OcekujTacke(CTacka(10, 0, 0), l.GetPoli3d().GetCvor(1));
    OcekujDuzine({5, 3, 4}, l);
    EXPECT_EQ(3, l.GetIndexFiksneTacke());
    // Sharing the start: the start stays.
    l = Trojka(6);
    // Here it is the last node of the polyline that meets the line, so either of its ends may be
    // the shared one. The end moves to 12 although index 6 would hold it.
    ASSERT_EQ(1, l.SetPoli3d(poli({CTacka(0, 12, 0), CTacka(0, 0, 0)}), 0, kTol));
    OcekujTacke(CTacka(12, 0, 0), l.GetPoli3d().GetCvor(1));
    EXPECT_EQ(6, l.GetIndexFiksneTacke());

    l = Trojka();
    EXPECT_TRUE(Nepromenjena(l,
                             [&](CLinijaSerije& x) {
                                 // The point (1,0,0) lies on the line but is neither of its ends.
                                 return x.SetPoli3d(poli({CTacka(1, 0, 0), CTacka(1, 12, 0)}), 0, kTol);
                             }));
    EXPECT_TRUE(Nepromenjena(
        l,
        [&](CLinijaSerije& x) {
            // The length is 12 and an end is shared, but the polyline has two segments.
            return x.SetPoli3d(poli({CTacka(10, 0, 0), CTacka(10, 6, 0), CTacka(10, 12, 0)}), 0, kTol);
        }));
    // Refused by the length.
    l = Trojka(6, {3.5, 1, 1});
    EXPECT_TRUE(Nepromenjena(l,
                             [&](CLinijaSerije& x) {
                                 // With the end shared, a length of 9 would cut the first segment
                                 // from 3 to 2, below its spacing of 3.5.
                                 return x.SetPoli3d(poli({CTacka(10, 0, 0), CTacka(10, 9, 0)}), 0, kTol);
                             }));
}

TEST(LinijaSerijeDuzina, SegmentLength)
{
    CRazmaciKakoSuZadati razmaci;
    struct
    {
        int segment, fiksna;
        double duzina;
        // The total stays 10, so the neighbours pay for the change. In the first row the middle
        // segment grows by 2 and takes 1 from each side; in the last it shrinks by 2 and gives 1
        // to each.
        std::vector<double> duzine;
    } slucajevi[] = {
        {1, 3, 5, {2, 5, 3}}, // both borders by half
        {1, 0, 5, {3, 5, 2}}, // the fixed point before: the end moves
        {1, 6, 5, {1, 5, 4}}, // after: the start moves
        {0, 3, 4, {4, 2, 4}}, // the first grows at its end
        {2, 0, 5, {3, 2, 5}}, // the last at its start
        {1, 3, 1, {4, 1, 5}},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.segment << " " << s.fiksna << " " << s.duzina);
        CLinijaSerije l = Trojka(s.fiksna);
        ASSERT_EQ(1, l.SetDuzinaSegmenta(s.segment, s.duzina, 0, 0, kTol));
        OcekujDuzine(s.duzine, l);
        // Only inner borders move; the line itself keeps its end.
        OcekujTacke(CTacka(10, 0, 0), l.GetPoli3d().GetCvor(1));
    }

    // A neighbour left shorter than its spacing: neither border moves.
    CLinijaSerije l = Trojka(3, {2.5, 1, 1});
    // Growing the middle to 5 would leave the first segment 2, under its spacing of 2.5.
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(1, 5, 0, 0, kTol); }));
    l = Trojka(3, {1, 1, 3.5});
    // The same on the other side: the last would be left with 3, under 3.5. The border that could
    // move must stay too.
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(1, 5, 0, 0, kTol); }));
    // Shorter than its own spacing, or no length.
    l = Trojka(3, {1, 2, 1});
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(1, 1.9, 0, 0, kTol); }));
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(1, 4e-4, 0, 0, kTol); }));
    // The segments are 0 to 2, so index 3 is refused.
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(3, 4, 0, 0, kTol); }));

    // One segment: the length of the series.
    l = Prava(10);
    PodeliSaRazmacima(l, {0.0}, {1});
    ASSERT_EQ(1, l.SetDuzinaSegmenta(0, 12, 0, 0, kTol));
    OcekujTacke(CTacka(12, 0, 0), l.GetPoli3d().GetCvor(1));
}

TEST(LinijaSerijeDuzina, EmptySegmentTakesItsNeighboursSpacing)
{
    CRazmaciKakoSuZadati razmaci;
    CLinijaSerije l = Trojka(0, {2, 1, 1});
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(1, 0));
    // The empty segment may not be shorter than the spacing before it.
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(1, 1.5, 0, 0, kTol); }));
    CLinijaSerije kopija = l;
    // A length equal to the spacing of 2 is accepted. It runs on a copy.
    EXPECT_EQ(1, kopija.SetDuzinaSegmenta(1, 2, 0, 0, kTol));
    // A segment that shortens an empty neighbour measures it by its own spacing.
    l = Trojka(0, {1, 1, 1});
    ASSERT_EQ(1, l.SetBrojKomadaNaSegmentu(1, 0));
    // The first two segments cover 6 together, so 5.5 for the first leaves 0.5 for the empty one,
    // less than its own spacing of 1.
    EXPECT_TRUE(Nepromenjena(l, [](CLinijaSerije& x) { return x.SetDuzinaSegmenta(0, 5.5, 0, 0, kTol); }));
}

TEST(LinijaSerijeDuzina, SplitSegment)
{
    CRazmaciKakoSuZadati razmaci;
    auto linija = [](double razmak, int fiksna)
    {
        CLinijaSerije l = Prava(5);
        PodeliSaRazmacima(l, {0.0}, {razmak});
        l.SetIndexFiksneTacke(fiksna);
        return l;
    };
    // The value -1 shows whether a refused call wrote to the index.
    int j = -1;
    CLinijaSerije l = linija(3, 1);
    // Halves of 2.5 cannot hold a spacing of 3; the call below, with 2.5, is the limit that still
    // passes.
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return x.DodajSegment(0, j, 0, kTol); }));
    EXPECT_EQ(-1, j);
    l = linija(2.5, 1);
    ASSERT_EQ(1, l.DodajSegment(0, j, 0, kTol));
    EXPECT_EQ(1, j);
    OcekujDuzine({2.5, 2.5}, l);
    // The fixed point stays where it was: the middle of the whole segment is now the border
    // between its halves, so index 1 becomes 2.
    EXPECT_EQ(2, l.GetIndexFiksneTacke());
    EXPECT_EQ(2.5, l.GetSegmenteLS()[1].GetRazmak());

    // Later indices move on by two, earlier ones stay.
    for (auto [pre, posle] :
         {std::pair{0, 0}, std::pair{2, 2}, std::pair{3, 4}, std::pair{4, 6}, std::pair{6, 8}})
    {
        CLinijaSerije t = Trojka(pre);
        ASSERT_EQ(1, t.DodajSegment(1, j, 0, kTol));
        EXPECT_EQ(posle, t.GetIndexFiksneTacke()) << pre;
        EXPECT_EQ(2, j);
    }
    // Bars along the line cover nothing.
    l = linija(1, 0);
    // At angle 0 the covered length is zero, so neither half could hold a spacing.
    LinijaSerijeStanje::Ugao(l, 0.0);
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return x.DodajSegment(0, j, 0, kTol); }));
}

TEST(LinijaSerijeDuzina, DeleteSegment)
{
    CRazmaciKakoSuZadati razmaci;
    struct
    {
        int segment, fiksna;
        std::vector<double> duzine;
        // Deleting an end segment gives its length to its neighbour. For the middle one the fixed
        // point decides: at the start the next segment takes the 3, at index 4 the previous one
        // does, and at index 3 they take 1.5 each. The resulting j is the deleted index, lowered
        // to the last segment left: deleting 2 gives 1.
        int fiksnaPosle, j;
    } slucajevi[] = {
        {2, 2, {3, 7}, 2, 1}, {2, 6, {3, 7}, 4, 1}, {2, 5, {3, 7}, 4, 1},     {0, 4, {6, 4}, 2, 0},
        {0, 1, {6, 4}, 1, 0}, {1, 0, {3, 7}, 0, 1}, {1, 3, {4.5, 5.5}, 2, 1}, {1, 4, {6, 4}, 2, 1},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.segment << " " << s.fiksna);
        CLinijaSerije l = Trojka(s.fiksna);
        int j = -1;
        ASSERT_EQ(1, l.BrisiSegment(s.segment, j, 0, kTol));
        OcekujDuzine(s.duzine, l);
        EXPECT_EQ(s.fiksnaPosle, l.GetIndexFiksneTacke());
        EXPECT_EQ(s.j, j);
    }
    CLinijaSerije l = Prava(10);
    int j = -1;
    // The only segment cannot be deleted, as the line must keep at least one.
    EXPECT_TRUE(Nepromenjena(l, [&](CLinijaSerije& x) { return x.BrisiSegment(0, j, 0, kTol); }));
}

TEST(LinijaSerijeDuzina, NewDivision)
{
    CRazmaciKakoSuZadati razmaci;
    CLinijaSerije l = Trojka(5);
    // Dividing by the line length of 10 turns a distance into a parameter, so 5 * t / a is five
    // point tolerances along the line.
    const double t = kTol.GetTackaToler(), a = 10;
    CArray<double, double> podela;
    // The values come unsorted. The one just under 1 is too near the end, the one just over 0.5
    // merges with 0.5, 0.0 is the start itself, and 1.2 lies past the end. Two segments remain,
    // from 0 and 0.5.
    for (double p : {1 - 5 * t / a, 0.5, 0.5 + 5 * t / a, 0.0, 1.2})
        podela.Add(p);
    l.NapraviPodeluSegmenata(podela, kTol);
    ASSERT_EQ(2, l.GetSegmenteLS().GetSize());
    EXPECT_EQ(0.0, l.GetSegmenteLS()[0].GetPocParam());
    EXPECT_EQ(0.5, l.GetSegmenteLS()[1].GetPocParam());
    // The old index 5 belonged to three segments; with two the highest is 4, and a new division
    // starts again at 0.
    EXPECT_EQ(0, l.GetIndexFiksneTacke());
    // The last spacing given, 10, over 5: the two end bars.
    EXPECT_EQ(2, l.GetSegmenteLS()[1].GetBrojKomada());
    EXPECT_EQ(1, l.GetSegmenteLS()[1].GetPripadaKrajSipka());
}
} // namespace LinijaSerijeDuzinaTests
