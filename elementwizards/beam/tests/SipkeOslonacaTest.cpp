// The top bars over the supports: reaches into both neighbours, the lap at midspan, the
// anchored ends in their variants, and the two copies of a support's bar group.
#include "GredaFixture.h"

#include <algorithm>
#include <string>
#include <utility>

namespace SipkeOslonacaTests
{
namespace
{
class SipkeOslonacaTest : public GredaFixture
{
};

// Ø12 in C25/30: anchorage and lap in good bond, and in the poor bond of top bars in beams
// deeper than 250 mm (bond stress 0.7 of the good one: l_b 0.69 m, lap 1.5 x 0.69 = 1.04 m); top
// level: the bars' axes inside Ø8 stirrups whose axes lie at the cover, 0.03 + (0.008 + 0.012) / 2.
constexpr double A2 = 0.73, A2slabo = 1.04, T = -0.04;

TEST_F(SipkeOslonacaTest, InnerSupportsReachIntoBothSpansAndLapAtMidspanOverABareSpan)
{
    CWizardKontGreda g = Greda(2);
    ASSERT_DOUBLE_EQ(0.49, g.DajDuzinuSidrenja(1, L"B500B", L"12"));
    ASSERT_DOUBLE_EQ(A2, g.DajDuzinuSidrenja(2, L"B500B", L"12"));
    ASSERT_DOUBLE_EQ(0.70, g.DajDuzinuSidrenja(1, L"B500B", L"12", false));
    ASSERT_DOUBLE_EQ(A2slabo, g.DajDuzinuSidrenja(2, L"B500B", L"12", false));
    g.DajPolje(1).m_strOblArmUzengije = L"10";
    SSipkeGrede izlaz;
    ASSERT_TRUE(g.NapraviSipkeOslonaca(izlaz, Tol()));
    ASSERT_EQ((std::vector<int>{0, 1, 2}), izlaz.delovi);
    // The beams are 0.4 m deep: their top bars lap in poor bond. Support 1 from 5.3 to 5.6:
    // rho*L + A2 = 1.0 + 1.04 into each span, inside the larger stirrup
    // (0.03 + (0.010 + 0.012) / 2).
    OcekujCvorove(UMestu(izlaz, 1), {{5.3 - 2.04, -0.041, 0}, {5.6 + 2.04, -0.041, 0}}, s, "inner");
    // The ends are anchored in supports 0 and 2: 0.3 - c short of 0.70, down by the height
    // (0.4 - 2 x 0.04 = 0.32), back by the rest 0.11 rounded up to 0.15.
    OcekujCvorove(UMestu(izlaz, 0), {{0.18, -0.36, 0}, {0.03, -0.36, 0}, {0.03, T, 0}, {2.34, T, 0}}, s,
                  "first");
    OcekujCvorove(UMestu(izlaz, 2),
                  {{8.56, -0.041, 0}, {10.87, -0.041, 0}, {10.87, -0.359, 0}, {10.72, -0.359, 0}}, s, "last");

    // Span 1 without top bars: supports 1 and 2 end (A2 + L)/2 into it and overlap by A2.
    g = Greda(2);
    g.DajPolje(1).m_nBrojGornja = 0;
    ASSERT_TRUE(g.NapraviSipkeOslonaca(izlaz, Tol()));
    ASSERT_EQ(3u, izlaz.instance.size());
    OcekujCvorove(UMestu(izlaz, 1), {{3.26, T, 0}, {5.6 + (A2slabo + 5) / 2, T, 0}}, s, "support 1");
    OcekujCvorove(UMestu(izlaz, 2),
                  {{10.6 - (A2slabo + 5) / 2, T, 0}, {10.87, T, 0}, {10.87, -0.36, 0}, {10.72, -0.36, 0}}, s,
                  "support 2");

    // A left cantilever without top bars: support 0 reaches to c from its free end.
    g = Greda(1);
    g.m_bLevaKonzola = 1;
    g.m_LevaKonzola.m_nBrojGornja = 0;
    g.PostaviGornjuArmaturuDesnogOslonca(0, L"B500B", L"12", 0);
    ASSERT_TRUE(g.NapraviSipkeOslonaca(izlaz, Tol()));
    ASSERT_EQ((std::vector<int>{0}), izlaz.delovi);
    OcekujCvorove(UMestu(izlaz, 0), {{0.03, T, 0}, {7.34, T, 0}}, s, "cantilever");
}

// The bond of EN 1992-1-1 8.4.2(2) by the bar's depth in its section, and the laps it gives Ø16
// in C25/30: l_b = 16 / 4 x 434.8 / (2.25 x 1.8 / 1.5) = 644 mm, 1.5 l_b = 0.966, 0.97 m in good
// bond; 920 mm and 1.380, up to the next centimetre 1.39 m, in poor bond.
TEST_F(SipkeOslonacaTest, TopBarsOfBeamsDeeperThan250mmLapInPoorBond)
{
    const struct
    {
        double visina, odVrha;
        bool dobro;
    } slucajevi[] = {
        {0.25, 0.05, true},  {0.26, 0.05, true},   {0.30, 0.04, false}, {0.40, 0.05, false},
        {0.40, 0.15, true},  {0.40, 0.149, false}, {0.40, 0.35, true},  {0.60, 0.05, false},
        {0.60, 0.30, false}, {0.61, 0.30, true},   {0.61, 0.29, false}, {0.60, 0.55, true},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.dobro, CWizardKontGreda::DobroPrianjanje(c.visina, c.odVrha))
            << c.visina << " " << c.odVrha;

    CWizardKontGreda g = Greda(1);
    EXPECT_DOUBLE_EQ(0.97, g.DajDuzinuSidrenja(2, L"B500B", L"16"));
    EXPECT_DOUBLE_EQ(1.39, g.DajDuzinuSidrenja(2, L"B500B", L"16", false));

    // The supports' top bars of beams 0.4 and 0.6 m deep reach rho L + 1.39 = 2.39 m into the
    // span; 0.2 m deep, rho L + 0.97 = 1.97 m.
    for (const auto& [visina, sezanje] : {std::pair{0.4, 2.39}, std::pair{0.6, 2.39}, std::pair{0.2, 1.97}})
    {
        g = Greda(2);
        for (int j = 0; j < 2; ++j)
            g.DajPolje(j).m_dVisina = visina;
        g.PostaviGornjuArmaturuDesnogOslonca(0, L"B500B", L"16", 2);
        SSipkeGrede izlaz;
        ASSERT_TRUE(g.NapraviSipkeOslonaca(izlaz, Tol()));
        const CPoliLinija3d p = UMestu(izlaz, 1);
        double xMin = 1e9, xMax = -1e9;
        for (int i = 0; i < p.BrojCvorova(); ++i)
        {
            xMin = std::min(xMin, p.GetCvor(i).GetX() / s);
            xMax = std::max(xMax, p.GetCvor(i).GetX() / s);
        }
        // Support 1 from 5.3 to 5.6.
        EXPECT_NEAR(5.3 - sezanje, xMin, 1e-9) << visina;
        EXPECT_NEAR(5.6 + sezanje, xMax, 1e-9) << visina;
    }
}

TEST_F(SipkeOslonacaTest, AnEndSupportAnchorsStraightDownOrDownAndBack)
{
    struct SSlucaj
    {
        const char* naziv;
        double sirina, visina;
        int nacin, doKraja, bez;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        // 0.4 m and 0.296 m deep: poor bond, A1 0.70 and A2 1.04 (the reach 0.3 + 1.0 + 1.04).
        {"wide support: short of the poor-bond anchorage, down",
         0.6,
         0.4,
         1,
         1,
         0,
         {{0.03, -0.36, 0}, {0.03, T, 0}, {2.64, T, 0}}},
        {"down by the available height and back",
         0.3,
         0.4,
         1,
         1,
         0,
         {{0.18, -0.36, 0}, {0.03, -0.36, 0}, {0.03, T, 0}, {2.34, T, 0}}},
        {"a rest beyond the height: down by it and back",
         0.3,
         0.4,
         1,
         0,
         0,
         {{0.18, -0.36, 0}, {0.03, -0.36, 0}, {0.03, T, 0}, {2.34, T, 0}}},
        {"rest above the height 0.216: down by it and back by 0.214 rounded",
         0.3,
         0.296,
         1,
         0,
         0,
         {{0.28, T - 0.216, 0}, {0.03, T - 0.216, 0}, {0.03, T, 0}, {2.34, T, 0}}},
        // 0.2 m deep: good bond.
        {"mode 2: the whole rest down", 0.3, 0.2, 2, 1, 0, {{0.03, T - 0.25, 0}, {0.03, T, 0}, {2.03, T, 0}}},
        {"mode 1: down and back",
         0.3,
         0.2,
         1,
         1,
         0,
         {{0.18, T - 0.12, 0}, {0.03, T - 0.12, 0}, {0.03, T, 0}, {2.03, T, 0}}},
        {"no anchorage", 0.3, 0.4, 1, 1, 1, {{0.3, T, 0}, {1.3, T, 0}}},
        {"too low for a down leg: no return either", 0.3, 0.07, 1, 1, 0, {{0.03, T, 0}, {2.03, T, 0}}},
        {"support as wide as the cover: no leg", 0.03, 0.4, 1, 1, 0, {{0.03, T, 0}, {2.07, T, 0}}},
    };
    for (const auto& c : slucajevi)
    {
        CWizardKontGreda g = Greda(1);
        g.DajPolje(0).m_dSirinaLevogOslonca = c.sirina;
        g.DajPolje(0).m_dVisina = c.visina;
        g.m_nNacinPovijanja = c.nacin;
        g.m_bVertikalniSegmentDoKraja = c.doKraja;
        g.m_bBezSidrenja = c.bez;
        g.PostaviGornjuArmaturuDesnogOslonca(0, L"B500B", L"12", 0);
        SSipkeGrede izlaz;
        ASSERT_TRUE(g.NapraviSipkeOslonaca(izlaz, Tol())) << c.naziv;
        ASSERT_EQ(1u, izlaz.instance.size()) << c.naziv;
        OcekujCvorove(UMestu(izlaz, 0), c.cvorovi, s, c.naziv);
        EXPECT_EQ(0, izlaz.delovi[0]);
    }

    // Without anchorage and without a neighbouring part on either side nothing is left.
    CWizardKontGreda g = Greda(1);
    g.m_bBezSidrenja = 1;
    g.m_dDuzinaOjacanja = 0;
    SSipkeGrede izlaz;
    ASSERT_TRUE(g.NapraviSipkeOslonaca(izlaz, Tol()));
    EXPECT_TRUE(izlaz.instance.empty());
}

TEST_F(SipkeOslonacaTest, SettingASupportKeepsBothCopiesAndRefusesMoreThan50)
{
    CWizardKontGreda g = Greda(3);
    const auto grupa = [&](int j, bool levo)
    {
        const CPoljeGrede& p = g.DajPolje(j);
        return levo ? std::to_wstring(p.m_nBrojLevo) + p.m_strOblArmLevo.GetString()
                    : std::to_wstring(p.m_nBrojDesno) + p.m_strOblArmDesno.GetString();
    };
    EXPECT_EQ(0, g.PostaviGornjuArmaturuLevogOslonca(1, L"B500B", L"16", 51));
    EXPECT_EQ(0, g.PostaviGornjuArmaturuDesnogOslonca(1, L"B500B", L"16", -1));
    EXPECT_EQ(0, g.PostaviGornjuArmaturuLevogOslonca(3, L"B500B", L"16", 4)) << "no such span";
    EXPECT_EQ(L"212", grupa(1, true));
    EXPECT_EQ(L"212", grupa(0, false));

    EXPECT_EQ(1, g.PostaviGornjuArmaturuLevogOslonca(1, L"B500B", L"16", 50));
    EXPECT_EQ(L"5016", grupa(1, true));
    EXPECT_EQ(L"5016", grupa(0, false));
    EXPECT_EQ(1, g.PostaviGornjuArmaturuDesnogOslonca(1, L"B500B", L"14", 3));
    EXPECT_EQ(L"314", grupa(1, false));
    EXPECT_EQ(L"314", grupa(2, true));
    EXPECT_EQ(1, g.PostaviGornjuArmaturuLevogOslonca(0, L"B500B", L"10", 0));
    EXPECT_EQ(1, g.PostaviGornjuArmaturuDesnogOslonca(2, L"B500B", L"10", 1));
    EXPECT_EQ(L"010", grupa(0, true));
    EXPECT_EQ(L"110", grupa(2, false));
    EXPECT_EQ(L"5016", grupa(0, false)) << "the end supports touch no other span";
    EXPECT_EQ(L"314", grupa(2, true));
}

TEST_F(SipkeOslonacaTest, TheTopOfAPartStaysReinforcedByItsOwnBarsOrBothSupports)
{
    struct SSlucaj
    {
        int deo, konzola, gornja, levo, desno, ocekivano;
    } slucajevi[] = {
        {0, 0, 2, 0, 0, 1},  {0, 0, 0, 2, 2, 1},  {0, 0, 0, 0, 2, 0},  {0, 0, 0, 2, 0, 0},
        {-1, 1, 0, 0, 2, 0}, {-1, 1, 2, 0, 2, 1}, {-1, 1, 0, 2, 2, 1}, {-1, 0, 0, 0, 0, 1},
        {-2, 1, 0, 2, 0, 0}, {-2, 1, 2, 2, 0, 1}, {-2, 1, 0, 2, 2, 1}, {-2, 0, 0, 0, 0, 1},
    };
    for (const auto& c : slucajevi)
    {
        CWizardKontGreda g = Greda(1);
        g.m_bLevaKonzola = g.m_bDesnaKonzola = c.konzola;
        g.DajDeo(c.deo).m_nBrojGornja = c.gornja;
        g.DajPolje(0).m_nBrojLevo = c.levo;
        g.DajPolje(0).m_nBrojDesno = c.desno;
        EXPECT_EQ(c.ocekivano, g.ProveriGornjuArmaturu(c.deo))
            << c.deo << " " << c.konzola << c.gornja << c.levo << c.desno;
    }
}
} // namespace
} // namespace SipkeOslonacaTests
