// Colours of host colour indexes and the pens and text styles made from settings.
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"

#include <gtest/gtest.h>

namespace CrtezEntitetaTests
{
namespace
{
TEST(CrtezEntiteta, ColourIndexesOutsideTheHostRangeTakeTheColourOfSeven)
{
    struct
    {
        int index;
        // Red is in the lowest byte, as in a COLORREF: 0x0000FF is red and 0x00FF00 is green.
        unsigned long rgb;
    } cases[] = {{7, 0xFFFFFF}, {1, 0x0000FF},   {3, 0x00FF00}, {255, 0xFFFFFF},
                 {0, 0xFFFFFF}, {256, 0xFFFFFF}, {-3, 0xFFFFFF}};
    for (auto const& c : cases)
        EXPECT_EQ(AcedGetRGB(c.index), c.rgb) << c.index;
}

TEST(CrtezEntiteta, PensAreSolidOnePixelInTheIndexColour)
{
    // The pen starts with another type, width and unit, so the checks show that the conversion
    // overwrites them and does not just fill in the colour.
    pgLinija olovka;
    olovka.m_nTip = 3;
    olovka.m_dDebljina = 0.5;
    olovka.m_bDebljinaUPikselima = 0;
    ACrtezEntiteta::acadColor_to_pgLinija(3, olovka);
    EXPECT_EQ(olovka.m_nTip, 0);
    EXPECT_EQ(olovka.m_dDebljina, 1.0);
    EXPECT_EQ(olovka.m_bDebljinaUPikselima, 1);
    EXPECT_EQ(olovka.m_crBoja, 0x00FF00u);
}

TEST(CrtezEntiteta, FontsAreScaledIntoWorldHeightsWithEveryStyleFlag)
{
    epgFont font;
    font.m_strImeFonta = L"Courier";
    font.m_dVisina = 0.003;
    font.m_nBoja = 1;
    font.m_bPodebljan = 1;
    font.m_bKurziv = 1;
    font.m_bPodvucen = 1;
    font.m_dFaktorSirine = 0.8;
    pgTekstSaImenomFonta tekst;
    // Set so that the conversion has to clear it: the height it writes is in world units and not
    // in pixels.
    tekst.m_bVisinaUPikselima = 1;
    // The height is divided by the last argument: 0.003 / 0.5 = 0.006. The width factor is a ratio
    // and passes unchanged.
    ACrtezEntiteta::epgFont_to_pgFont(font, tekst, 0.5);
    EXPECT_DOUBLE_EQ(tekst.m_dVisina, 0.006);
    EXPECT_EQ(tekst.m_bVisinaUPikselima, 0);
    EXPECT_EQ(tekst.m_crBoja, 0x0000FFu);
    EXPECT_EQ(tekst.m_bBold, 1);
    EXPECT_EQ(tekst.m_bItalic, 1);
    EXPECT_EQ(tekst.m_bUnderline, 1);
    EXPECT_EQ(tekst.m_dFaktorSirine, 0.8);
    EXPECT_EQ(tekst.m_strImeFonta, CString(L"Courier"));
}
} // namespace
} // namespace CrtezEntitetaTests
