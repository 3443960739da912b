// Standard and spiral bar dimensions in a plan preview: leaders, underlines, landings, dimension
// lines and where the label is written.
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/tests/DimensionPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace CrtezKoteSipkeTests
{
using namespace dimension_preview;

// Symbol size 20, half angle 30 degrees.
const double S = 20, C = 20 * std::cos(std::numbers::pi / 6);
// Where the label line starts in every test; underlines, landings and label positions are reckoned
// from here.
const CTacka2d A(100, 50);

// An empty string gives an empty sequence, which means no label on that side of the line.
CNizOznacenihTekstova Niz(const wchar_t* tekst)
{
    CNizOznacenihTekstova niz;
    if (*tekst) niz.Add(COznaceniTekst(tekst, false));
    return niz;
}

class CrtezKoteSipkeTest : public DimensionPreviewTest
{
protected:
    CrtezKoteSipkeTest()
    {
        m_linija.m_dVelicinaSimbola = S;
        MeasurableFonts();
        for (ACrtezKoteSipke* k : {(ACrtezKoteSipke*)&m_std, (ACrtezKoteSipke*)&m_spirala})
        {
            // Both dimensions point to the same settings in the fixture, so a test that changes
            // m_linija changes them for both.
            k->m_pKotnaLinija = &m_linija;
            k->m_pTekstKote = &m_tekst;
            k->m_tPocetak = CTacka(A.GetX(), A.GetY(), 0);
            k->m_vPravac = CVektor(1, 0, 0);
        }
        m_std.m_tSimbol = CTacka(50, 50, 0);
    }
    // The drawing's calls, and its length measured in the same pass.
    std::vector<SWorldCall> Draw(ACrtezKoteSipke const& kota, double* duzina = nullptr)
    {
        return Pass(
            [&]
            {
                // Measured with the context that draws, so the length and the recorded calls can
                // be compared directly.
                if (duzina) *duzina = kota.Duzina(Gc());
                kota.Crtaj(Gc());
            });
    }
    // The text written with the given string.
    static SWorldCall TextOf(std::vector<SWorldCall> const& calls, const wchar_t* tekst)
    {
        for (SWorldCall const& c : Texts(calls))
            if (c.text.text == tekst) return c;
        ADD_FAILURE() << "no text of " << std::wstring(tekst).size() << " characters";
        return SWorldCall();
    }

    CCrtezKoteSipkeStd m_std;
    CCrtezKoteSipkeSpirala m_spirala;
};

TEST_F(CrtezKoteSipkeTest, WithoutALabelTheStandardDimensionIsTheLeaderAndTheSymbol)
{
    // The arrow's strokes leave the symbol towards the start, 20 long at 30 degrees to either
    // side: from (50, 50) they end about 17.32 further along x and 10 up or down, at y 60 and 40.
    struct
    {
        CTacka simbol;
        std::vector<Segment> lines;
    } cases[] = {
        {CTacka(50, 50, 0),
         {{CTacka2d(50, 50), A},
          {CTacka2d(50, 50), CTacka2d(50 + C, 60)},
          {CTacka2d(50, 50), CTacka2d(50 + C, 40)}}},
        // Symbol on the start: a leader of no length, the arrow along x.
        {CTacka(100, 50, 0), {{A, A}, {A, CTacka2d(100 + C, 60)}, {A, CTacka2d(100 + C, 40)}}},
    };
    int row = 0;
    for (auto const& c : cases)
    {
        m_std.m_tSimbol = c.simbol;
        const auto calls = Draw(m_std);
        EXPECT_TRUE(Texts(calls).empty());
        ExpectSegments(LineSegments(OfPen(calls, LineColour())), c.lines, row++);
    }
}

TEST_F(CrtezKoteSipkeTest, TheUnderlineRunsFromTheStartUnderTheLongerSequence)
{
    struct
    {
        const wchar_t *gore, *dole, *duza;
    } cases[] = {{L"ABCDEF", L"AB", L"ABCDEF"}, {L"AB", L"ABCDEF", L"ABCDEF"}, {L"AB", L"", L"AB"}};
    int row = 0;
    for (auto const& c : cases)
    {
        m_std.m_nizTekstovaGore = Niz(c.gore);
        m_std.m_nizTekstovaDole = Niz(c.dole);
        double len = 0;
        const auto calls = Draw(m_std, &len);
        const SWorldCall duza = TextOf(calls, c.duza);
        EXPECT_NEAR(len, Extent(duza.text), 1) << row;
        EXPECT_NEAR(duza.points.front().GetX(), A.GetX(), 1) << row;
        const auto lines = LineSegments(OfPen(calls, LineColour()));
        // The leader and the underline come first and the arrow's strokes after them; only the
        // first two are compared, and this check guards the indexing.
        ASSERT_GE(lines.size(), 2u) << row;
        ExpectSegments({lines[0], lines[1]}, {{CTacka2d(50, 50), A}, {A, A + CVektor2d(len, 0)}}, row++);
    }
}

TEST_F(CrtezKoteSipkeTest, TheTextLineFollowsTheDirectionAndANullOneIsX)
{
    m_std.m_nizTekstovaGore = Niz(L"ABCD");
    // Only the direction of the vector counts, not its length: (0, 2, 0) gives an underline of the
    // label's length along y, not twice that.
    struct
    {
        CVektor pravac;
        CVektor2d smer;
    } cases[] = {{CVektor(0, 2, 0), CVektor2d(0, 1)},
                 {CVektor(-3, 0, 0), CVektor2d(-1, 0)},
                 {CVektor(0, 0, 0), CVektor2d(1, 0)}};
    int row = 0;
    for (auto const& c : cases)
    {
        m_std.m_vPravac = c.pravac;
        double len = 0;
        const auto lines = LineSegments(OfPen(Draw(m_std, &len), LineColour()));
        ASSERT_GE(lines.size(), 2u) << row;
        // An underline of no length would fit any direction and make the next check meaningless.
        EXPECT_GT(len, 0.0) << row;
        ExpectSegments({lines[1]}, {{A, A + c.smer * len}}, row++);
    }
}

TEST_F(CrtezKoteSipkeTest, ACentredLabelStartsAfterTheLandingAndAOneSidedOneSitsOnTheLine)
{
    m_std.m_bRavnanjePoSredini = 1;
    // 50 gaps: 20 units.
    m_linija.m_dZazor = 0.4;
    const double g = 20;
    struct
    {
        const wchar_t *gore, *dole;
        int smer; // of the shift across the line
    } cases[] = {{L"AB", L"", -1}, {L"", L"AB", +1}, {L"AB", L"AB", 0}};
    // The last case has text on both sides and is not shifted, so its column is the reference for
    // the other two.
    double y[2][3] = {}; // the upper and lower text of each case
    double room[3] = {};
    int row = 0;
    for (auto const& c : cases)
    {
        m_std.m_nizTekstovaGore = Niz(c.gore);
        m_std.m_nizTekstovaDole = Niz(c.dole);
        const auto calls = Pass(
            [&]
            {
                room[row] = m_std.VertikalniGabarit(Gc(), 1.0);
                m_std.Crtaj(Gc());
            });
        const auto texts = Texts(calls);
        ASSERT_EQ(texts.size(), *c.gore && *c.dole ? 2u : 1u) << row;
        for (SWorldCall const& t : texts)
        {
            EXPECT_NEAR(t.points.front().GetX(), A.GetX() + g, 1) << row;
            // Text aligned by its bottom stands above the line and goes to the first row, other
            // text to the second.
            y[t.text.align & TA_BOTTOM ? 0 : 1][row] = t.points.front().GetY();
        }
        // The landing and no underline.
        const auto lines = LineSegments(OfPen(calls, LineColour()));
        ASSERT_GE(lines.size(), 2u) << row;
        ExpectSegments({lines[0], lines[1]}, {{CTacka2d(50, 50), A}, {A, A + CVektor2d(g, 0)}}, row);
        // The landing ends at x = 120. No line may pass it by more than the tolerance of 1, which
        // rules out an underline below the label.
        for (Segment const& s : lines)
            EXPECT_LE(std::max(s.first.GetX(), s.second.GetX()), A.GetX() + g + 1) << row;
        // Advanced only here, since the row also indexes y and room above.
        ++row;
    }
    // Half the label's height, down for an upper label, up for a lower one; taller than the font.
    EXPECT_GT(room[0], 10.0);
    EXPECT_NEAR(y[0][0] - y[0][2], -room[0] / 2, 1);
    EXPECT_NEAR(y[1][1] - y[1][2], room[1] / 2, 1);
}

TEST_F(CrtezKoteSipkeTest, WithoutLineAndSymbolOnlyTheLabelIsWritten)
{
    m_linija.m_dZazor = 0.4;
    m_std.m_bCrtajLinijuISimbol = 0;
    m_std.m_nizTekstovaGore = Niz(L"AB");
    // The landing is not drawn, yet its room is kept: a centred label still starts 20 units on, at
    // x = 120, and the other at 100. The single recorded call shows that no line is drawn.
    for (int centred : {0, 1})
    {
        m_std.m_bRavnanjePoSredini = centred;
        const auto calls = Draw(m_std);
        ASSERT_EQ(calls.size(), 1u) << centred;
        EXPECT_EQ(calls[0].name, "TextOut");
        EXPECT_NEAR(calls[0].points.front().GetX(), A.GetX() + (centred ? 20 : 0), 1) << centred;
    }
}

TEST_F(CrtezKoteSipkeTest, TheSpiralDimensionLineHasEndStrokesTowardsThePoint)
{
    // The stroke length is not divided by the drawing's divisor.
    m_spirala.m_dRazmera = 2;
    // The line extends half its length to each side of the start, so 40 runs from x = 80 to 120.
    // The strokes are 20 long, square to it, on the side of the point: for (90, 90) they end at y
    // = 70, and the point's own x plays no part. A length of 0 still draws, while a negative one
    // leaves only the label.
    struct
    {
        double duzina;
        CTacka simbol;
        std::vector<Segment> lines;
    } cases[] = {
        {0, CTacka(100, 20, 0), {{A, A}, {A, CTacka2d(100, 30)}, {A, CTacka2d(100, 30)}}},
        {40,
         CTacka(90, 90, 0),
         {{CTacka2d(80, 50), CTacka2d(120, 50)},
          {CTacka2d(80, 50), CTacka2d(80, 70)},
          {CTacka2d(120, 50), CTacka2d(120, 70)}}},
        // A point on the text line: strokes of no length.
        {40,
         CTacka(10, 50, 0),
         {{CTacka2d(80, 50), CTacka2d(120, 50)},
          {CTacka2d(80, 50), CTacka2d(80, 50)},
          {CTacka2d(120, 50), CTacka2d(120, 50)}}},
        {-1, CTacka(100, 20, 0), {}},
    };
    m_spirala.m_nizTekstovaGore = Niz(L"ABCD");
    int row = 0;
    for (auto const& c : cases)
    {
        m_spirala.m_dDuzinaKotneLinije = c.duzina;
        m_spirala.m_tSimbol = c.simbol;
        double len = 0;
        const auto calls = Draw(m_spirala, &len);
        // The label centred on the point, whatever the line.
        const SWorldCall tekst = TextOf(calls, L"ABCD");
        EXPECT_NEAR(tekst.points.front().GetX(), A.GetX() - len / 2, 1) << row;
        ExpectSegments(LineSegments(OfPen(calls, LineColour())), c.lines, row);
        // Nothing is drawn in the pointer's colour, so this kind of dimension has no leader to the
        // point.
        EXPECT_TRUE(OfPen(calls, PointerColour()).empty()) << row;
        ++row;
    }
}

TEST_F(CrtezKoteSipkeTest, SpiralDimensionsIgnoreCentring)
{
    m_spirala.m_nizTekstovaGore = Niz(L"ABCD");
    m_spirala.m_dDuzinaKotneLinije = 40;
    m_spirala.m_tSimbol = CTacka(100, 20, 0);
    const auto plain = Draw(m_spirala);
    m_spirala.m_bRavnanjePoSredini = 1;
    // With centring in effect this gap would move the label by 20 units, so the comparison below
    // would show it at once.
    m_linija.m_dZazor = 0.4;
    const auto centred = Draw(m_spirala);
    // The second pass is indexed by the calls of the first, so the numbers must agree before the
    // points are compared.
    ASSERT_EQ(plain.size(), centred.size());
    for (size_t i = 0; i < plain.size(); ++i)
        for (size_t j = 0; j < plain[i].points.size(); ++j)
            EXPECT_LE(Distance(plain[i].points[j], centred[i].points[j]), 1e-9) << i;
}
} // namespace CrtezKoteSipkeTests
