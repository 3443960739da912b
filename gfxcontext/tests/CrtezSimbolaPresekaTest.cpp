// Section marks in a plan preview: the endings' geometry and label points, the cut line with its
// interruption and line type, the endings at both ends and the destination mark.
#include "gfxcontext/CrtezSimbolaPreseka.h"
#include "gfxcontext/tests/DimensionPreview.h"
#include "geometryzvx/contours/PoliLinija3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace CrtezSimbolaPresekaTests
{
using namespace dimension_preview;

// Ending sizes s1 = 20 (across), s2 = 10 (along), label height 8 (h = 4).
const double B = 20, D = 10, H = 4;
// The colours differ so that the pen or brush of a recorded call tells which part of the mark it
// belongs to: OfPen picks out the cut line by kCutIndex and the destination mark's lines by
// kDestIndex.
const int kEndIndex = 1, kCutIndex = 3, kFontIndex = 5, kDestIndex = 6;

CNizOznacenihTekstova Niz(const wchar_t* tekst)
{
    CNizOznacenihTekstova niz;
    niz.Add(COznaceniTekst(tekst, false));
    return niz;
}

// Fixture with one ending (m_kraj) and one whole source mark (m_simbol) that point to the same
// settings object. A test that changes m_izvoriste therefore changes what both draw, with nothing
// to assign again. The settings are held by plain pointer and have to live as long as the drawings
// do.
class CrtezSimbolaPresekaTest : public DimensionPreviewTest
{
protected:
    // The kind of ending is left at its default. FilledTriangleOnTheNormalSide and
    // EndingsAtBothEnds count on that default being kind 2, the filled triangle.
    CrtezSimbolaPresekaTest()
    {
        m_izvoriste.m_Zavrsetak.m_dVisina = B;
        m_izvoriste.m_Zavrsetak.m_dSirina = D;
        m_izvoriste.m_Zavrsetak.m_nBoja = kEndIndex;
        m_izvoriste.m_Linija.m_nBoja = kCutIndex;
        m_izvoriste.m_Font.m_dVisina = 2 * H;
        m_izvoriste.m_Font.m_strImeFonta = gfx::kFixedMetricsFace;
        m_izvoriste.m_Font.m_nBoja = kFontIndex;
        m_odrediste.m_Font = m_izvoriste.m_Font;
        m_odrediste.m_nBojaLinije = kDestIndex;

        m_kraj.m_pPodesavanja = &m_izvoriste;
        m_kraj.m_tTacka = CTacka(100, 50, 0);
        m_kraj.m_vLinija = CVektor(1, 0, 0);
        // The side of the ending is normal x line direction: (0,0,1) x (1,0,0) = (0,1,0). Turning
        // both vectors leaves the product as it is, turning one flips it.
        m_kraj.m_vNormala = CVektor(0, 0, 1); // the ending points to +y

        m_simbol.m_pPodesavanja = &m_izvoriste;
        m_simbol.m_tPocetak = CTacka(20, 50, 0);
        m_simbol.m_tKraj = CTacka(120, 50, 0);
        m_simbol.m_nizTekstova = Niz(L"A");
    }
    // Keeps the order of the calls, which EndingsAtBothEnds needs to tell the start's polygon from
    // the end's.
    static std::vector<SWorldCall> Named(std::vector<SWorldCall> const& calls, std::string const& name)
    {
        std::vector<SWorldCall> out;
        for (SWorldCall const& c : calls)
            if (c.name == name) out.push_back(c);
        return out;
    }
    static COLORREF Colour(int index) { return AcedGetRGB(index); }

    epgSimbolPresekaIzvoriste m_izvoriste;
    epgSimbolPresekaOdrediste m_odrediste;
    CCrtezSimbolPresekaZavrsetakIzvorista m_kraj;
    CCrtezSimbolaPresekaIzvorista m_simbol;
};

// Kinds 0 and 11 lie just outside the range 1 to 10 and must give no geometry at all, while their
// label is still drawn.
TEST_F(CrtezSimbolaPresekaTest, EndingKindsGiveTheirPolylines)
{
    struct Case
    {
        int kind, lines, fills;
    } cases[] = {{1, 1, 0}, {2, 0, 1}, {3, 2, 0}, {4, 1, 0},  {5, 1, 1}, {6, 1, 0},
                 {7, 2, 0}, {8, 1, 1}, {9, 1, 0}, {10, 0, 1}, {0, 0, 0}, {11, 0, 0}};
    m_kraj.m_nizTekstova = Niz(L"A");
    for (Case const& c : cases)
    {
        m_izvoriste.m_Zavrsetak.m_nTipSimbola = c.kind;
        OCArray<CPoliLinija3d> linije, ispune;
        // The array is handed over with three stale entries. No kind in the table gives three
        // lines, so a DajGeometrijuSimbola that appended or left old entries would fail the count.
        linije.SetSize(3);
        m_kraj.DajGeometrijuSimbola(linije, ispune);
        EXPECT_EQ(linije.GetSize(), c.lines) << "kind " << c.kind;
        EXPECT_EQ(ispune.GetSize(), c.fills) << "kind " << c.kind;
        // Drawn, the label is there whatever the ending.
        auto calls = Pass([&] { m_kraj.Crtaj(Gc()); });
        EXPECT_EQ(Texts(calls).size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(Named(calls, "Polygon").size(), (size_t)c.fills) << "kind " << c.kind;
    }
}

TEST_F(CrtezSimbolaPresekaTest, FilledTriangleOnTheNormalSide)
{
    // Kind 2: P = T + A s2/2 + N s1, Q = T + N s1/4, R = T + A s2 + N s1/4.
    OCArray<CPoliLinija3d> linije, ispune;
    m_kraj.DajGeometrijuSimbola(linije, ispune);
    ASSERT_EQ(ispune.GetSize(), 1);
    CPoliLinija3d const& t = ispune[0];
    ASSERT_EQ(t.BrojCvorova(), 4);
    // With T = (100, 50), A = +x, N = +y: P = (100 + 5, 50 + 20), Q = (100, 50 + 5), R = (100 +
    // 10, 50 + 5). The first node is repeated at the end to close the outline.
    EXPECT_EQ(t.GetCvor(0), CTacka(105, 70, 0));
    EXPECT_EQ(t.GetCvor(1), CTacka(100, 55, 0));
    EXPECT_EQ(t.GetCvor(2), CTacka(110, 55, 0));
    EXPECT_EQ(t.GetCvor(3), t.GetCvor(0));

    // Turned: the same on the other side.
    m_kraj.m_nSimbol = 2;
    // N is now -y, so the tip goes to 50 - 20 = 30. The arrays still hold the first triangle,
    // which this call has to replace.
    m_kraj.DajGeometrijuSimbola(linije, ispune);
    EXPECT_EQ(ispune[0].GetCvor(0), CTacka(105, 30, 0));
    auto polygons = Named(Pass([&] { m_kraj.Crtaj(Gc()); }), "Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].brush.lbColor, Colour(kEndIndex));
    // The turned base lies at 50 - 20/4 = 45; the limit of 46 leaves one unit for rounding to
    // pixels.
    for (CTacka2d const& p : polygons[0].points)
        EXPECT_LE(p.GetY(), 46);
}

TEST_F(CrtezSimbolaPresekaTest, LabelPoints)
{
    const CTacka T(100, 50, 0);
    const CVektor A(1, 0, 0), N(0, 1, 0);
    using R = CNizOznacenihTekstova;
    // Kinds 3 to 8 are centred on T, so their sides are at T - A s2/2 and T + A s2/2; the others
    // run from T to T + A s2. Row {8, true, 0} gives (100 - 5, 50 + 4 + 20) = (95, 74), and row
    // {2, false, 3} gives (100 + 10 + 4, 50) = (114, 50). Positions 7 and -1 are not among 1 to 3
    // and fall back to the place at the tip.
    struct Case
    {
        int kind;
        bool alongArrow;
        int position;
        CTacka point;
        CVektor direction;
        R::ERavnanje align;
    } cases[] = {
        {3, true, 1, T - A * (D / 2) + N * (B / 2), N, R::eIznad},
        {3, true, 2, T - A * (D / 2) - N * H, N * -1.0, R::eIspod},
        {5, true, 3, T + A * (D / 2) + N * (B / 2), N, R::eIspod},
        {8, true, 0, T - A * (D / 2) + N * (H + B), N, R::eIspod},
        {4, false, 1, T - A * (D / 2 + H), A * -1.0, R::eIznad},
        {6, false, 2, T, A, R::eIspod},
        {7, false, 3, T + A * (D / 2 + H), A, R::eIznad},
        {3, false, 7, T + N * B, A, R::eIznad},
        {2, true, 1, T + N * (B / 2), N, R::eIznad},
        {9, true, 2, T - N * H, N * -1.0, R::eIspod},
        {1, true, 3, T + A * D + N * (B / 2), N, R::eIspod},
        {0, true, 0, T + N * (H + B), N, R::eIspod},
        {2, false, 1, T - A * H, A * -1.0, R::eIznad},
        {10, false, 2, T + A * (D / 2), A, R::eIspod},
        {2, false, 3, T + A * (D + H), A, R::eIznad},
        {11, false, -1, T + A * (D / 2) + N * B, A, R::eIznad},
    };
    // Kinds repeat in the table, so failures are reported by row.
    int row = 0;
    for (Case const& c : cases)
    {
        m_izvoriste.m_Zavrsetak.m_nTipSimbola = c.kind;
        m_kraj.m_bTekstDuzStrelice = c.alongArrow;
        m_kraj.m_ePolozajLabele = c.position;
        CTacka point;
        CVektor direction;
        R::ERavnanje align;
        m_kraj.DajCrtackePodatkeZaLabelu(point, direction, align);
        EXPECT_EQ(point, c.point) << "case " << row;
        EXPECT_EQ(direction, c.direction) << "case " << row;
        EXPECT_EQ(align, c.align) << "case " << row;
        ++row;
    }
}

TEST_F(CrtezSimbolaPresekaTest, LabelOnTheInnerSideMovesOutwardByItsRoom)
{
    // Along the line, position 2: the label point is T itself, written below the line.
    m_kraj.m_bTekstDuzStrelice = false;
    m_kraj.m_ePolozajLabele = 2;
    m_kraj.m_nizTekstova = Niz(L"AB");
    pgTekstSaImenomFonta font;
    ACrtezEntiteta::epgFont_to_pgFont(m_izvoriste.m_Font, font, 1.0);
    double room = 0;
    auto outer = Texts(Pass([&] { m_kraj.Crtaj(Gc()); }));
    m_kraj.m_nSimbol = 2;
    auto inner = Texts(Pass(
        [&]
        {
            // Measured inside the pass with the context that draws, and with eIspod, the alignment
            // that position 2 gives along the line. Another alignment or font would measure a
            // different room from the one the drawing uses.
            room = m_kraj.m_nizTekstova.VertikalniGabarit(Gc(), CVektor2d(1, 0),
                                                          CNizOznacenihTekstova::eIspod, font, font, 1.0);
            m_kraj.Crtaj(Gc());
        }));
    ASSERT_EQ(outer.size(), 1u);
    ASSERT_EQ(inner.size(), 1u);
    // A room close to zero would let the next comparison hold for a label that had not moved.
    ASSERT_GT(room, 1);
    // The turned ending points to -y, so its label moves the other way, up by the room. The 1.5
    // covers the rounding of two separate passes to whole pixels; x must not change.
    EXPECT_NEAR(inner[0].points.back().GetY() - outer[0].points.back().GetY(), room, 1.5);
    EXPECT_NEAR(inner[0].points.back().GetX(), outer[0].points.back().GetX(), 1);
}

TEST_F(CrtezSimbolaPresekaTest, CutLineInterruption)
{
    // Start and length are fractions of the cut line, here 100 units from x = 20: 0.4 and 0.3
    // leave a gap from 20 + 40 = 60 to 60 + 30 = 90. With 0.8 + 0.3 = 1.1 the gap is dropped
    // whole, not shortened.
    struct Case
    {
        double start, length;
        std::vector<Segment> pieces;
    } cases[] = {
        {0.4, 0.3, {{{20, 50}, {60, 50}}, {{90, 50}, {120, 50}}}},
        {0.8, 0.3, {{{20, 50}, {120, 50}}}}, // would run past the end
        {-1, 0, {{{20, 50}, {120, 50}}}},
        {0.4, 0, {{{20, 50}, {120, 50}}}},
    };
    m_izvoriste.m_Zavrsetak.m_nTipSimbola = 0;
    int row = 0;
    for (Case const& c : cases)
    {
        m_simbol.m_dPocetakPrekida = c.start;
        m_simbol.m_dDuzinaPrekida = c.length;
        ExpectSegments(LineSegments(OfPen(Pass([&] { m_simbol.Crtaj(Gc()); }), Colour(kCutIndex))), c.pieces,
                       row);
        ++row;
    }
}

TEST_F(CrtezSimbolaPresekaTest, CutLineTypes)
{
    // Each setting draws with the pen of its mapped line type.
    struct Case
    {
        // The setting's numbers are not the pen's type numbers, for example 2 gives type 3 and 4
        // gives type 2. Setting 0 and the unknown 7 both give type 0.
        int setting, type;
    } cases[] = {{1, 1}, {2, 3}, {3, 4}, {4, 2}, {0, 0}, {7, 0}};
    m_izvoriste.m_Zavrsetak.m_nTipSimbola = 0;
    // Without endings and labels the mark is a single output call, which the size check below
    // relies on.
    m_simbol.m_nizTekstova.RemoveAll();
    // Draws a reference line with the given pen type and returns the style that reaches the
    // device, so the test needs no device style of its own.
    auto styleOf = [&](int type)
    {
        pgLinija pen;
        ACrtezEntiteta::acadColor_to_pgLinija(kCutIndex, pen);
        pen.m_nTip = type;
        auto calls = OutputCallsOfPass(*preview,
                                       [&]
                                       {
                                           Gc()->SelectPen(pen);
                                           Gc()->Line(CTacka2d(20, 50), CTacka2d(120, 50));
                                       });
        return calls.at(0).pen.lopnStyle;
    };
    // If the context gave these types one style, the comparisons below would prove little.
    EXPECT_NE(styleOf(2), styleOf(0));
    for (Case const& c : cases)
    {
        m_izvoriste.m_Linija.m_nTipLinije = c.setting;
        auto drawn = OutputCallsOfPass(*preview, [&] { m_simbol.Crtaj(Gc()); });
        ASSERT_EQ(drawn.size(), 1u) << "setting " << c.setting;
        EXPECT_EQ(drawn[0].pen.lopnStyle, styleOf(c.type)) << "setting " << c.setting;
    }
}

TEST_F(CrtezSimbolaPresekaTest, EndingsAtBothEnds)
{
    // Start: the ending to +y; end: the direction and normal both turned, again to +y.
    auto calls = Pass([&] { m_simbol.Crtaj(Gc()); });
    auto polygons = Named(calls, "Polygon");
    ASSERT_EQ(polygons.size(), 2u);
    ASSERT_EQ(Texts(calls).size(), 2u);
    for (CTacka2d const& p : polygons[0].points)
        EXPECT_GE(p.GetY(), 54);
    // The end's triangle starts at x = 120 and runs back along -x to 110, with its base at y = 55.
    // The limits 109 and 54 allow one unit for rounding.
    for (CTacka2d const& p : polygons[1].points)
    {
        EXPECT_GE(p.GetY(), 54);
        EXPECT_GE(p.GetX(), 109);
    }

    // No end symbol: neither ending nor label there; a turned start: below the line.
    m_simbol.m_nSimbolKraja = 0;
    m_simbol.m_nSimbolPocetka = 2;
    calls = Pass([&] { m_simbol.Crtaj(Gc()); });
    polygons = Named(calls, "Polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(Texts(calls).size(), 1u);
    // Turned at the start, the triangle covers x from 20 to 30 and has its base at y = 45, again
    // with one unit to spare.
    for (CTacka2d const& p : polygons[0].points)
    {
        EXPECT_LE(p.GetY(), 46);
        EXPECT_LE(p.GetX(), 31);
    }
}

TEST_F(CrtezSimbolaPresekaTest, DestinationMark)
{
    CCrtezSimbolaPresekaOdredista o;
    o.m_pPodesavanja = &m_odrediste;
    o.m_tacka = CTacka(60, 50, 0);
    o.m_nizTekstovaGore = Niz(L"A-A");
    o.m_nizTekstovaDole = Niz(L"1:50");
    auto calls = Pass([&] { o.Crtaj(Gc()); });
    auto texts = Texts(calls);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text.text, L"A-A");
    EXPECT_EQ(texts[1].text.text, L"1:50");
    EXPECT_GT(texts[0].points.back().GetY(), 50);
    EXPECT_LT(texts[1].points.back().GetY(), 50);
    // The leader of no length and the underline under the longer text; no symbol.
    auto lines = LineSegments(OfPen(calls, Colour(kDestIndex)));
    // One underline serves both texts, so its length is the larger of the two extents.
    const double len = std::max(Extent(texts[0].text), Extent(texts[1].text));
    ExpectSegments(lines, {{{60, 50}, {60, 50}}, {{60, 50}, {60 + len, 50}}}, 0);

    // Turning the line off removes the leader and the underline together. The check after it looks
    // at all calls, not just those in the mark's colour.
    o.m_bCrtajLiniju = 0;
    calls = Pass([&] { o.Crtaj(Gc()); });
    EXPECT_EQ(Texts(calls).size(), 2u);
    EXPECT_TRUE(LineSegments(calls).empty());
}
} // namespace CrtezSimbolaPresekaTests
