// Intermediate dimensions of a series in a plan preview: the label centred on its point and the
// leader from the nearer end of the underline.
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/CrtezMedjukoteSerije.h"
#include "gfxcontext/tests/DimensionPreview.h"

#include <gtest/gtest.h>

#include <vector>

namespace CrtezMedjukoteSerijeTests
{
using namespace dimension_preview;

const CTacka2d A(100, 50);

class CrtezMedjukoteSerijeTest : public DimensionPreviewTest
{
protected:
    CrtezMedjukoteSerijeTest()
    {
        m_linija.m_dVelicinaSimbola = 10;
        MeasurableFonts();
        m_kota.m_pKotnaLinija = &m_linija;
        m_kota.m_pTekstKote = &m_tekst;
        m_kota.m_tPocetak = CTacka(A.GetX(), A.GetY(), 0);
        m_kota.m_vPravac = CVektor(1, 0, 0);
        m_kota.m_nizTekstovaGore.Add(COznaceniTekst(L"ABCD", false));
        m_kota.m_bCrtajLiniju = 1;
    }
    std::vector<SWorldCall> Draw(double* duzina = nullptr)
    {
        return Pass(
            [&]
            {
                if (duzina) *duzina = m_kota.Duzina(Gc());
                m_kota.Crtaj(Gc());
            });
    }

    CCrtezMedjukoteSerije m_kota;
};

TEST_F(CrtezMedjukoteSerijeTest, TheLeaderRunsFromTheNearerEndOfTheUnderline)
{
    struct
    {
        CTacka referentna;
        int end; // of the leader: +1 along the text, -1 against it, 0 no line at all
    } cases[] = {
        {CTacka(100, 20, 0), +1},                                                    // as far from both ends
        {CTacka(70, 20, 0), -1},  {CTacka(130, 80, 0), +1}, {CTacka(100, 50, 0), 0}, // on the underline
        {CTacka(95, 45, 0), 0}, // nearer to it than the symbol is large
    };
    int row = 0;
    for (auto const& c : cases)
    {
        m_kota.m_tReferentna = c.referentna;
        double len = 0;
        const auto calls = Draw(&len);
        // The label centred on its point.
        const auto texts = Texts(calls);
        ASSERT_EQ(texts.size(), 1u) << row;
        EXPECT_NEAR(texts[0].points.front().GetX(), A.GetX() - len / 2, 1) << row;
        const auto lines = LineSegments(OfPen(calls, LineColour()));
        if (c.end == 0)
        {
            EXPECT_EQ(calls.size(), 1u) << row;
            ++row;
            continue;
        }
        // Underline, leader and the two strokes of the arrow on the reference point.
        ASSERT_EQ(lines.size(), 4u) << row;
        const CTacka2d E1 = A + CVektor2d(len / 2, 0), E2 = A - CVektor2d(len / 2, 0);
        const CTacka2d ref(c.referentna.GetX(), c.referentna.GetY());
        EXPECT_LE(Distance(lines[0].first, E1), 1.5) << row;
        EXPECT_LE(Distance(lines[0].second, E2), 1.5) << row;
        EXPECT_LE(Distance(lines[1].first, c.end > 0 ? E1 : E2), 1.5) << row;
        EXPECT_LE(Distance(lines[1].second, ref), 1.5) << row;
        EXPECT_LE(Distance(lines[2].first, ref), 1.5) << row;
        EXPECT_LE(Distance(lines[3].first, ref), 1.5) << row;
        ++row;
    }
}

TEST_F(CrtezMedjukoteSerijeTest, AnEmptyLabelDrawsNothingWhateverTheLineSays)
{
    m_kota.m_nizTekstovaGore.RemoveAll();
    m_kota.m_tReferentna = CTacka(100, 20, 0);
    for (int line : {0, 1})
    {
        m_kota.m_bCrtajLiniju = line;
        EXPECT_TRUE(Draw().empty()) << line;
    }
    // And nothing but the label without the line.
    m_kota.m_nizTekstovaGore.Add(COznaceniTekst(L"AB", false));
    m_kota.m_bCrtajLiniju = 0;
    const auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "TextOut");
}

TEST_F(CrtezMedjukoteSerijeTest, ItIsKindTwoAndMeasuresAsAStandardDimension)
{
    EXPECT_EQ(m_kota.TipCrteza(), etckMedjukoteSerije);
    m_kota.m_nizTekstovaDole.Add(COznaceniTekst(L"ABCDEF", true));
    CCrtezKoteSipkeStd std;
    std.m_pKotnaLinija = &m_linija;
    std.m_pTekstKote = &m_tekst;
    std.m_vPravac = m_kota.m_vPravac;
    std.m_nizTekstovaGore = m_kota.m_nizTekstovaGore;
    std.m_nizTekstovaDole = m_kota.m_nizTekstovaDole;
    double medjukota = 0, standardna = 0;
    Pass(
        [&]
        {
            medjukota = m_kota.Duzina(Gc());
            standardna = std.Duzina(Gc());
        });
    EXPECT_GT(medjukota, 0.0);
    EXPECT_DOUBLE_EQ(medjukota, standardna);
}
} // namespace CrtezMedjukoteSerijeTests
