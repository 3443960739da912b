#include "settings/BrojKomada.h"

#include <gtest/gtest.h>

namespace BrojKomadaTests
{
namespace
{
SBrojKomada Grupe(int faktor, int broj)
{
    SBrojKomada b;
    b.m_iOblik = 1;
    b.m_iFaktor = faktor;
    b.m_iBroj = broj;
    return b;
}

TEST(BrojKomadaTest, CountsCompareByCountAndFactorTotalsByTheirProduct)
{
    SBrojKomada dvaPoTri = Grupe(2, 3), jedanPoSest = Grupe(1, 6), sest(6);
    EXPECT_TRUE(dvaPoTri != jedanPoSest);
    EXPECT_FALSE(dvaPoTri == jedanPoSest);
    // The form is not compared.
    EXPECT_TRUE(jedanPoSest == sest);
    for (const SBrojKomada& b : {dvaPoTri, jedanPoSest, sest})
    {
        EXPECT_EQ(6, b.Ukupno());
        EXPECT_TRUE(b == 6);
        EXPECT_FALSE(b != 6);
        EXPECT_TRUE(b != 5);
        EXPECT_TRUE(b >= 6);
        EXPECT_TRUE(b <= 6);
        EXPECT_FALSE(b < 6);
        EXPECT_FALSE(b > 6);
        EXPECT_TRUE(b > 5 && b >= 5 && !(b <= 5));
        EXPECT_TRUE(b < 7 && b <= 7 && !(b >= 7));
    }
}

TEST(BrojKomadaTest, Text)
{
    EXPECT_EQ(std::wstring(L"3 x 12"), Grupe(3, 12).Formatiraj().Str());
    SBrojKomada obicno = Grupe(3, 12);
    obicno.m_iOblik = 0;
    EXPECT_EQ(std::wstring(L"36"), obicno.Formatiraj().Str());
    EXPECT_EQ(std::wstring(L"0"), SBrojKomada().Formatiraj().Str());
}

TEST(BrojKomadaTest, Adding)
{
    const struct
    {
        SBrojKomada a, b;
        int oblik, faktor, broj;
    } kZbirovi[] = {
        {SBrojKomada(), Grupe(2, 12), 1, 2, 12}, // an empty count takes the other whole
        {Grupe(3, 12), Grupe(2, 12), 1, 5, 12},  // equal counts add their factors
        {Grupe(3, 12), SBrojKomada(5), 0, 1, 41},
        {Grupe(3, 12), SBrojKomada(), 1, 3, 12},
    };
    for (const auto& z : kZbirovi)
    {
        SBrojKomada zbir = z.a;
        zbir += z.b;
        EXPECT_EQ(z.oblik, zbir.m_iOblik);
        EXPECT_EQ(z.faktor, zbir.m_iFaktor);
        EXPECT_EQ(z.broj, zbir.m_iBroj);
    }

    SBrojKomada b = Grupe(3, 12);
    b += 0;
    EXPECT_EQ(1, b.m_iOblik);
    b += 4;
    EXPECT_EQ(0, b.m_iOblik);
    EXPECT_EQ(40, b.m_iBroj);
    EXPECT_EQ(1, b.m_iFaktor);

    SBrojKomada c = Grupe(3, 12);
    c *= 2;
    EXPECT_EQ(1, c.m_iOblik);
    EXPECT_EQ(6, c.m_iFaktor);
    EXPECT_EQ(12, c.m_iBroj);
}
} // namespace

} // namespace BrojKomadaTests
