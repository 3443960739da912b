// Specifiers in a plan preview: rows stacked across the text line on the side the pointed point
// decides, read back from the text outputs.
#include "gfxcontext/CrtezKoteSpecifikatora.h"
#include "gfxcontext/tests/DimensionPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CrtezKoteSpecifikatoraTests
{
using namespace dimension_preview;

// With this point and H = 36 the expected row anchors are whole numbers: 68, 56 and 44 for rows
// above the line, 32, 44 and 56 for rows below it.
const CTacka2d A(100, 50);
const double H = 36;

CNizOznacenihTekstova Red(const wchar_t* tekst)
{
    CNizOznacenihTekstova red;
    red.Add(COznaceniTekst(tekst, false));
    return red;
}

class CrtezKoteSpecifikatoraTest : public DimensionPreviewTest
{
protected:
    // m_spec keeps only the address of the inherited m_tekst, which outlives it. A test that nulls
    // the pointer has to put it back itself.
    CrtezKoteSpecifikatoraTest()
    {
        MeasurableFonts();
        m_spec.m_pTekstKote = &m_tekst;
        m_spec.m_tTekst = CTacka(A.GetX(), A.GetY(), 0);
        m_spec.m_vPravac = CVektor(1, 0, 0);
        m_spec.m_dVisina = H;
    }
    void Redovi(std::vector<const wchar_t*> const& redovi)
    {
        m_spec.m_nizRedova.RemoveAll();
        for (const wchar_t* r : redovi)
            m_spec.m_nizRedova.Add(Red(r));
    }
    // Measured inside a pass because the length needs a working context. The -1 is no possible
    // length, so it gives away a pass that never ran the lambda.
    double Duzina()
    {
        double duzina = -1;
        Pass([&] { duzina = m_spec.Duzina(Gc()); });
        return duzina;
    }

    CCrtezKoteSpecifikatora m_spec;
};

TEST_F(CrtezKoteSpecifikatoraTest, TheLengthIsTheLongestRow)
{
    Redovi({L"ABCDE"});
    const double pet = Duzina();
    Redovi({L"ABCD"});
    const double cetiri = Duzina();
    // The longest row stands in the middle, so taking the first or the last row, or adding the
    // rows up, would not give the length of ABCDE alone.
    Redovi({L"ABC", L"ABCDE", L"ABCD"});
    EXPECT_GT(pet, cetiri);
    EXPECT_DOUBLE_EQ(Duzina(), pet);
}

TEST_F(CrtezKoteSpecifikatoraTest, RowsGoToTheSideThePointedPointDecides)
{
    Redovi({L"R0", L"R1", L"R2"});
    struct
    {
        // True puts the rows on the pointer's side of the line, false on the opposite one. With
        // the pointer at y = 20, below the line at 50, false therefore sends them up. A pointer
        // exactly on the line sends them up with either value.
        bool stranaTacke;
        double pokazivacY;
        bool gore; // the rows above the line, hanging from their anchors
    } cases[] = {
        {true, 80, true},   {true, 20, false}, {false, 20, true},
        {false, 80, false}, {true, 50, true}, // on the line counts as upwards
        {false, 50, true},
    };
    int row = 0;
    for (auto const& c : cases)
    {
        m_spec.m_bStranaTacke = c.stranaTacke;
        m_spec.m_tPokazivac = CTacka(150, c.pokazivacY, 0);
        double M = 0;
        const auto texts = Texts(Pass(
            [&]
            {
                // Measured in the same pass as the drawing, so M and the text positions come from
                // the same fonts and scale.
                M = m_spec.Duzina(Gc());
                m_spec.Crtaj(Gc());
            }));
        ASSERT_EQ(texts.size(), 3u) << row;
        for (size_t k = 0; k < 3; ++k)
        {
            // Top-down from +H/2, or bottom-up from -H/2; row 0 always the highest.
            const int red = c.gore ? int(k) : 2 - int(k);
            // Rows below the line are written from the last to the first: texts[0] is R2 at 32,
            // then R1 at 44 and R0 at 56. Read from top to bottom, the order is R0, R1, R2 on both
            // sides.
            EXPECT_EQ(texts[k].text.text, L"R" + std::to_wstring(red)) << row;
            const double sidro = A.GetY() + (c.gore ? 1 : -1) * H / 2 - (c.gore ? 1 : -1) * H / 3 * double(k);
            // The tolerance of 5 stays under half the row step of 12, so a row in its neighbour's
            // place still fails.
            EXPECT_NEAR(texts[k].points.front().GetY(), sidro, 5) << row << " row " << red;
            EXPECT_NEAR(texts[k].points.front().GetX(), A.GetX() - M / 2, 1) << row;
            // Rows above the line hang below their anchors.
            EXPECT_EQ((texts[k].text.align & TA_BOTTOM) == 0, c.gore) << row;
        }
        ++row;
    }
}

TEST_F(CrtezKoteSpecifikatoraTest, NothingWithoutRowsContextOrSettings)
{
    // 0 leaves out the rows, 1 the context, 2 the settings. The other two are present in that
    // round, so the silence can only come from the one that is missing.
    for (int missing : {0, 1, 2})
    {
        Redovi(missing == 0 ? std::vector<const wchar_t*>{} : std::vector<const wchar_t*>{L"ABC"});
        m_spec.m_pTekstKote = missing == 2 ? nullptr : &m_tekst;
        CCmndGfxContext* gc = missing == 1 ? nullptr : Gc();
        double duzina = -1;
        const auto calls = Pass(
            [&]
            {
                m_spec.Crtaj(gc);
                duzina = m_spec.Duzina(gc);
            });
        EXPECT_TRUE(calls.empty()) << missing;
        // The variable started at -1, so the zero has to come from Duzina itself.
        EXPECT_EQ(duzina, 0.0) << missing;
    }
}
} // namespace CrtezKoteSpecifikatoraTests
