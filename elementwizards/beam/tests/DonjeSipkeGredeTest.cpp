// The bottom runs: hooked at bare ends, through the support into a part at least as high and
// wide, from c at a cantilever's free end.
#include "GredaFixture.h"

#include <algorithm>
#include <utility>

namespace DonjeSipkeGredeTests
{
namespace
{
class DonjeSipkeGredeTest : public GredaFixture
{
};

// Bottom level in a part 0.4 high and the hook's top: the axes of Ø12 bars inside Ø8 stirrups whose
// axes lie at the cover, 0.03 + (0.008 + 0.012) / 2 in from the faces.
constexpr double Y = -0.36, G = -0.04;

// Whatever its diameter, a bar lies inside the stirrup as the cross section draws it: the Ø8
// stirrup's axis at the cover 0.03, its inner face at 0.034, a bar's axis half its diameter above.
TEST_F(DonjeSipkeGredeTest, TheBarsAxisLiesHalfItsDiameterInsideTheStirrup)
{
    for (const auto& [precnik, nivo] :
         {std::pair{L"12", -0.6 + 0.034 + 0.006}, std::pair{L"20", -0.6 + 0.034 + 0.01},
          std::pair{L"8", -0.6 + 0.034 + 0.004}})
    {
        CWizardKontGreda g = Greda(1);
        g.DajPolje(0).m_dVisina = 0.6;
        g.DajPolje(0).m_strOblArmDonja = precnik;
        SSipkeGrede izlaz;
        ASSERT_TRUE(g.NapraviDonjeSipke(izlaz, Tol()));
        ASSERT_EQ(1u, izlaz.instance.size());
        const CPoliLinija3d p = UMestu(izlaz, 0);
        double najnize = 0;
        for (int i = 0; i < p.BrojCvorova(); ++i)
            najnize = std::min(najnize, p.GetCvor(i).GetY() / s);
        EXPECT_NEAR(nivo, najnize, 1e-9) << (const wchar_t*)CString(precnik);
    }
}

TEST_F(DonjeSipkeGredeTest, RunsContinueIntoPartsAtLeastAsHighAndAreHookedElsewhere)
{
    struct SSlucaj
    {
        const char* naziv;
        int polja;
        bool konzola;
        double sirinaOslonca, visina1;
        std::vector<std::vector<CTacka>> sipke;
    } slucajevi[] = {
        // The lap 0.73 needs 0.27 in, 0.32 up and 0.15 (0.14 rounded up to 12 D) back.
        {"single span: hooked at both ends",
         1,
         false,
         0.3,
         0.4,
         {{{0.18, G, 0}, {0.03, G, 0}, {0.03, Y, 0}, {5.57, Y, 0}, {5.57, G, 0}, {5.42, G, 0}}}},
        {"wide supports: straight legs", 1, false, 0.8, 0.4, {{{0.03, Y, 0}, {6.57, Y, 0}}}},
        {"supports as wide as the cover: no hooks", 1, false, 0.03, 0.4, {{{0.03, Y, 0}, {5.03, Y, 0}}}},
        {"two equal spans overlap by the lap",
         2,
         false,
         0.3,
         0.4,
         {{{0.18, G, 0}, {0.03, G, 0}, {0.03, Y, 0}, {6.03, Y, 0}},
          {{4.87, Y, 0}, {10.87, Y, 0}, {10.87, G, 0}, {10.72, G, 0}}}},
        {"a higher span: the lower one continues, the higher one is hooked",
         2,
         false,
         0.3,
         0.6,
         {{{0.18, G, 0}, {0.03, G, 0}, {0.03, Y, 0}, {6.03, Y, 0}},
          {{5.33, G, 0}, {5.33, -0.56, 0}, {10.87, -0.56, 0}, {10.87, G, 0}}}},
        {"a left cantilever starts c from its free end",
         1,
         true,
         0.3,
         0.4,
         {{{0.03, Y, 0}, {5.73, Y, 0}}, {{4.57, Y, 0}, {10.57, Y, 0}, {10.57, G, 0}, {10.42, G, 0}}}},
    };
    for (const auto& c : slucajevi)
    {
        CWizardKontGreda g = Greda(c.polja);
        g.m_bLevaKonzola = c.konzola;
        for (int j = 0; j < c.polja; ++j)
            g.DajPolje(j).m_dSirinaLevogOslonca = g.DajPolje(j).m_dSirinaDesnogOslonca = c.sirinaOslonca;
        if (c.polja > 1) g.DajPolje(1).m_dVisina = c.visina1;
        SSipkeGrede izlaz;
        ASSERT_TRUE(g.NapraviDonjeSipke(izlaz, Tol())) << c.naziv;
        ASSERT_EQ(c.sipke.size(), izlaz.instance.size()) << c.naziv;
        for (size_t i = 0; i < c.sipke.size(); ++i)
        {
            OcekujCvorove(UMestu(izlaz, i), c.sipke[i], s, c.naziv);
            EXPECT_EQ(2, static_cast<const ASipka&>(*izlaz.instance[i]).GetKolicina());
        }
    }
}

TEST_F(DonjeSipkeGredeTest, EqualSpansShareAPositionAndHookedGradesGetHookType1)
{
    CWizardKontGreda g = Greda(3);
    for (int j = 0; j < 3; ++j)
        g.DajPolje(j).m_strCelikDonja = L"GA240/360";
    SSipkeGrede izlaz;
    ASSERT_TRUE(g.NapraviDonjeSipke(izlaz, Tol()));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), izlaz.delovi);
    // The end spans are mirror images, the middle one is straight.
    EXPECT_EQ((std::vector<int>{0, 1, 0}), izlaz.indeksiPozicija);
    ASSERT_EQ(2u, izlaz.pozicije.size());
    for (const auto& p : izlaz.pozicije)
    {
        EXPECT_EQ(1, p->GetTipKuke(1));
        EXPECT_EQ(1, p->GetTipKuke(2));
    }
}
} // namespace
} // namespace DonjeSipkeGredeTests
