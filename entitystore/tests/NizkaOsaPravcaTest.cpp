#include "entitystore/NizkaOsaPravca.h"
#include "entitystore/PodaciPravcaZaOblastBamTeca.h"

#include <gtest/gtest.h>

#include <vector>

namespace NizkaOsaPravcaTests
{
namespace
{
struct SVrednosti
{
    double a0, duzina, a1, razmak;
    int broj;
};

SVrednosti Sracunate(const CNizkaOsaPravca& n, double E)
{
    SVrednosti v{};
    n.DajSracunatePomerajeL(E, v.a0, v.duzina, v.a1, v.razmak, v.broj);
    return v;
}

void OcekujVrednosti(const SVrednosti& ocekivane, const SVrednosti& v)
{
    EXPECT_NEAR(ocekivane.a0, v.a0, 1e-9);
    EXPECT_NEAR(ocekivane.duzina, v.duzina, 1e-9);
    EXPECT_NEAR(ocekivane.a1, v.a1, 1e-9);
    EXPECT_NEAR(ocekivane.razmak, v.razmak, 1e-9);
    EXPECT_EQ(ocekivane.broj, v.broj);
}

// E 4.00 with a0 = a1 = 0.05 given and the spacing 0.15 given: 27 bars from 0.05 to 3.95.
TEST(NizkaOsaPravcaTest, SpacingGivenLaysBarsFromTheStartOffset)
{
    CNizkaOsaPravca n;
    ASSERT_TRUE(n.PostaviRazmakM(0.15, 4.0));
    EXPECT_EQ(CNizkaOsaPravca::enDuzina, n.DajNezadatPodatakZaL());
    EXPECT_EQ(CNizkaOsaPravca::ezRazmak, n.DajZadatRazmakIliBrojKomada());
    OcekujVrednosti({0.05, 3.90, 0.05, 0.15, 27}, Sracunate(n, 4.0));
    const std::vector<double> k = n.DajKoordinateSipaka(4.0);
    ASSERT_EQ(27u, k.size());
    EXPECT_NEAR(0.05, k.front(), 1e-9);
    EXPECT_NEAR(2.00, k[13], 1e-9);
    EXPECT_NEAR(3.95, k.back(), 1e-9);
}

// A length a rounding (below 1e-9 of a spacing) short of whole spacings still takes the last bar;
// more than that short it does not.
TEST(NizkaOsaPravcaTest, ALengthARoundingShortOfWholeSpacingsKeepsTheLastBar)
{
    const struct
    {
        double manjka;
        int broj;
    } slucajevi[] = {{0, 27}, {5e-10, 27}, {2e-9, 26}, {0.5, 26}};
    for (const auto& c : slucajevi)
    {
        CNizkaOsaPravca n;
        ASSERT_TRUE(n.PostaviRazmakM(0.15, 4.0));
        const double E = 4.0 - 0.15 * c.manjka;
        EXPECT_EQ(c.broj, Sracunate(n, E).broj) << c.manjka;
        EXPECT_EQ((size_t)c.broj, n.DajKoordinateSipaka(E).size()) << c.manjka;
    }
}

// Count given: the spacing is the length over n - 1; one bar lies in the middle of the length.
TEST(NizkaOsaPravcaTest, CountGivenSpreadsTheBarsOverTheLength)
{
    CNizkaOsaPravca n;
    ASSERT_TRUE(n.PostaviBrojKomada(14, 4.0));
    EXPECT_EQ(CNizkaOsaPravca::ezBrojKomada, n.DajZadatRazmakIliBrojKomada());
    OcekujVrednosti({0.05, 3.90, 0.05, 0.30, 14}, Sracunate(n, 4.0));
    EXPECT_NEAR(3.95, n.DajKoordinateSipaka(4.0).back(), 1e-9);
    ASSERT_TRUE(n.PostaviBrojKomada(1, 4.0));
    EXPECT_EQ(std::vector<double>{2.0}, n.DajKoordinateSipaka(4.0));
    // A spacing given after the count makes the count derived again.
    ASSERT_TRUE(n.PostaviRazmakM(0.15, 4.0));
    EXPECT_EQ(CNizkaOsaPravca::ezRazmak, n.DajZadatRazmakIliBrojKomada());
    OcekujVrednosti({0.05, 3.90, 0.05, 0.15, 27}, Sracunate(n, 4.0));
}

// Which length becomes derived: a derived one set becomes given and the length derived (the
// length set makes a1 derived); a given one set changes only itself.
TEST(NizkaOsaPravcaTest, SettingALengthDecidesWhichIsDerived)
{
    struct SSlucaj
    {
        const char* ime;
        int nezadatPre;
        int polje; // 0 a0, 1 length, 2 a1
        double v;
        int nezadatPosle;
        SVrednosti posle;
    } slucajevi[] = {
        {"a0 given",
         CNizkaOsaPravca::enDuzina,
         0,
         0.20,
         CNizkaOsaPravca::enDuzina,
         {0.20, 3.75, 0.05, 0.15, 26}},
        {"a1 given",
         CNizkaOsaPravca::enDuzina,
         2,
         0.50,
         CNizkaOsaPravca::enDuzina,
         {0.05, 3.45, 0.50, 0.15, 24}},
        {"length derived",
         CNizkaOsaPravca::enDuzina,
         1,
         3.00,
         CNizkaOsaPravca::enPomerajOdKraja,
         {0.05, 3.00, 0.95, 0.15, 21}},
        {"length given",
         CNizkaOsaPravca::enPomerajOdKraja,
         1,
         2.00,
         CNizkaOsaPravca::enPomerajOdKraja,
         {0.05, 2.00, 1.95, 0.15, 14}},
        {"a1 derived",
         CNizkaOsaPravca::enPomerajOdKraja,
         2,
         0.10,
         CNizkaOsaPravca::enDuzina,
         {0.05, 3.85, 0.10, 0.15, 26}},
        {"a0 with a1 derived",
         CNizkaOsaPravca::enPomerajOdKraja,
         0,
         1.00,
         CNizkaOsaPravca::enPomerajOdKraja,
         {1.00, 3.00, 0.00, 0.15, 21}},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CNizkaOsaPravca n;
        if (s.nezadatPre == CNizkaOsaPravca::enPomerajOdKraja)
        {
            ASSERT_TRUE(n.PostaviDuzinuM(3.0, 4.0));
        }
        ASSERT_EQ(s.nezadatPre, n.DajNezadatPodatakZaL());
        const bool uspeh = s.polje == 0   ? n.PostaviPomerajOdPocetkaM(s.v, 4.0)
                           : s.polje == 1 ? n.PostaviDuzinuM(s.v, 4.0)
                                          : n.PostaviPomerajOdKrajaM(s.v, 4.0);
        ASSERT_TRUE(uspeh);
        EXPECT_EQ(s.nezadatPosle, n.DajNezadatPodatakZaL());
        OcekujVrednosti(s.posle, Sracunate(n, 4.0));
    }
}

// The limits at both ends and just outside: beyond them false and the band unchanged.
TEST(NizkaOsaPravcaTest, ValuesOutsideTheirLimitsAreRefused)
{
    struct SSlucaj
    {
        const char* ime;
        int polje; // 0 a0, 1 length, 2 a1, 3 spacing, 4 count
        double v;
        double E;
        bool prima;
    } slucajevi[] = {
        {"a0 0", 0, 0.0, 4.0, true},
        {"a0 below 0", 0, -0.001, 4.0, false},
        {"a0 leaving a negative length", 0, 3.96, 4.0, false},
        {"length 100", 1, 100.0, 100.1, true},
        {"length above 100", 1, 100.001, 100.1, false},
        {"a1 100", 2, 100.0, 100.05, true},
        {"a1 above 100", 2, 100.01, 100.1, false},
        {"spacing 0.05", 3, 0.05, 4.0, true},
        {"spacing below 0.05", 3, 0.0499, 4.0, false},
        {"spacing 100", 3, 100.0, 4.0, true},
        {"spacing above 100", 3, 100.01, 4.0, false},
        {"spacing giving more than 500 bars", 3, 0.05, 30.0, false},
        {"count 1", 4, 1, 4.0, true},
        {"count 0", 4, 0, 4.0, false},
        {"count 500", 4, 500, 30.0, true},
        {"count 501", 4, 501, 30.0, false},
        {"count giving a spacing below 0.05", 4, 100, 4.0, false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CNizkaOsaPravca n;
        ASSERT_TRUE(n.PostaviRazmakM(0.5, s.E));
        const CNizkaOsaPravca pre(n);
        bool uspeh = false;
        switch (s.polje)
        {
        case 0:
            uspeh = n.PostaviPomerajOdPocetkaM(s.v, s.E);
            break;
        case 1:
            uspeh = n.PostaviDuzinuM(s.v, s.E);
            break;
        case 2:
            uspeh = n.PostaviPomerajOdKrajaM(s.v, s.E);
            break;
        case 3:
            uspeh = n.PostaviRazmakM(s.v, s.E);
            break;
        default:
            uspeh = n.PostaviBrojKomada((int)s.v, s.E);
            break;
        }
        EXPECT_EQ(s.prima, uspeh);
        if (!s.prima)
        {
            EXPECT_TRUE(n == pre);
        }
    }
}

// A new extent changes the derived values only; the direction answers whether any band changed.
TEST(NizkaOsaPravcaTest, ANewExtentRecomputesTheDerivedValues)
{
    CNizkaOsaPravca razmak;
    ASSERT_TRUE(razmak.PostaviRazmakM(0.15, 4.0));
    CNizkaOsaPravca broj;
    ASSERT_TRUE(broj.PostaviBrojKomada(14, 4.0));
    CPodaciPravcaZaOblastBamTeca pravac;
    pravac.DodajNizku(razmak);
    pravac.DodajNizku(broj);
    EXPECT_FALSE(pravac.OsveziNizkeZbogPromeneDuzineOpsega(4.0, 0, 1e-9));
    EXPECT_TRUE(pravac.OsveziNizkeZbogPromeneDuzineOpsega(5.0, 0, 1e-9));
    const CNizkaOsaPravca& a = pravac.DajNizNizkiOsa()[0];
    EXPECT_NEAR(4.90, a.DajDuzinuM(), 1e-9);
    EXPECT_EQ(33, a.DajBrojKomada());
    EXPECT_NEAR(0.05, a.DajPomerajOdPocetkaM(), 1e-12);
    const CNizkaOsaPravca& b = pravac.DajNizNizkiOsa()[1];
    EXPECT_EQ(14, b.DajBrojKomada());
    EXPECT_NEAR(4.90 / 13, b.DajRazmakM(), 1e-9);
    // An extent too short for the count: the bars keep within the length, the stored spacing
    // within its limit.
    CNizkaOsaPravca kratka(broj);
    kratka.OsveziZbogPromeneDuzineOpsega(0.5, 1e-9);
    EXPECT_NEAR(0.05, kratka.DajRazmakM(), 1e-12);
    EXPECT_NEAR(0.45, kratka.DajKoordinateSipaka(0.5).back(), 1e-9);
    EXPECT_FALSE(pravac.PostaviNizku(2, razmak));
    EXPECT_FALSE(pravac.ObrisiNizku(-1));
    ASSERT_TRUE(pravac.ObrisiNizku(0));
    EXPECT_EQ(1, pravac.DajNizNizkiOsa().GetSize());
}
} // namespace
} // namespace NizkaOsaPravcaTests
