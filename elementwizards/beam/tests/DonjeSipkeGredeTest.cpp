// The bottom runs: hooked at bare ends, through the support into a part at least as high and
// wide, from c at a cantilever's free end.
#include "GredaFixture.h"

namespace DonjeSipkeGredeTests
{
namespace
{
class DonjeSipkeGredeTest : public GredaFixture
{
};

// Bottom level under Ø8 stirrups in a part 0.4 high, and the hook's top.
constexpr double Y = -0.362, G = -0.038;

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
        // The lap 0.73 needs 0.27 in, 0.324 up and 0.15 (0.136 rounded up to 12 D) back.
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
          {{5.33, G, 0}, {5.33, -0.562, 0}, {10.87, -0.562, 0}, {10.87, G, 0}}}},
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
