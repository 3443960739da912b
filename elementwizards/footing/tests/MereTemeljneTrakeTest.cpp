// The strip footing's formwork values typed on the first page or measured in the drawing: one
// table of each value at both sides of its rule, the wall made to fit a narrower footing, the
// slope angles derived again, and a value whose series cannot be built restored.
#include "elementwizards/footing/MereTemeljneTrake.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace MereTemeljneTrakeTests
{
namespace
{
class MereTemeljneTrakeTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
        // a 1, L 3, c 0.3, d 0.1, x 0.4, b 0.2.
        m_w.SetFabrickeVrednosti();
        ASSERT_TRUE(m_w.IzracunajSerije(false));
    }
    static double Vrednost(const CWizardTemeljnaTraka& w, int mera)
    {
        const double v[] = {w.m_dSirina, w.m_dVisina,      w.m_dVisinaNagiba,
                            w.m_dDuzina, w.m_dPolozajZida, w.m_dSirinaZida};
        return v[mera];
    }
    CWizardTemeljnaTraka m_w;
};
} // namespace

// Each rule at both ends, for the measured path (which adds its own rules) and the typed one.
TEST_F(MereTemeljneTrakeTest, EachValueAtTheEdgesOfItsRules)
{
    struct SRed
    {
        int mera;
        double vrednost;
        bool izmerenaPrimljena, upisanaPrimljena;
    };
    const SRed redovi[] = {
        {emttA, 1.0, false, false}, // the stored a
        {emttA, 0.6, false, false}, // = x + b: measured refused, typed the wall centred (below)
        {emttA, 0.61, true, true},  {emttA, 2.0, true, true},
        {emttL, 3.0, false, false},                             // the stored L
        {emttL, 2.0, false, true},                              // = 2a
        {emttL, 2.01, true, true},  {emttL, 0.1, false, false}, // too short to type
        {emttL, 0.5, false, true},  {emttX, 0.8, false, true}, // b + x = a: typed the wall may reach the edge
        {emttX, 0.79, true, true},  {emttX, 0.81, false, false},
        {emttX, 0.0, true, true},   {emttB, 0.6, false, true}, // x + b = a
        {emttB, 0.59, true, true},  {emttB, 0.61, false, false},
        {emttC, 0.0, true, true}, // c and d take any length
        {emttC, 0.7, true, true},   {emttD, 0.0, true, true},
        {emttD, 0.4, true, true},
    };
    for (const SRed& r : redovi)
    {
        for (const bool izmerena : {true, false})
        {
            if (!izmerena && r.mera == emttA && r.vrednost < 0.61) continue;
            SCOPED_TRACE(std::to_string(r.mera) + " " + std::to_string(r.vrednost) +
                         (izmerena ? " measured" : " typed"));
            CWizardTemeljnaTraka w = m_w;
            const ERezultatMere rez = izmerena ? PrimeniIzmerenuDuzinuTrake(w, r.mera, r.vrednost)
                                               : PostaviMeruTemeljneTrake(w, r.mera, r.vrednost);
            const bool primljena = izmerena ? r.izmerenaPrimljena : r.upisanaPrimljena;
            EXPECT_EQ(primljena ? ermPrimljena : ermOdbijena, rez);
            EXPECT_DOUBLE_EQ(primljena ? r.vrednost : Vrednost(m_w, r.mera), Vrednost(w, r.mera));
            for (int i = 0; i < emttBroj; ++i)
            {
                if (i != r.mera)
                {
                    EXPECT_DOUBLE_EQ(Vrednost(m_w, i), Vrednost(w, i)) << i;
                }
            }
        }
    }
}

// A narrower footing centres a wall a quarter of its width; a new rise or wall position derives
// both slope angles (pi/2 where the wall reaches an edge) and the series from them.
TEST_F(MereTemeljneTrakeTest, TheWallFitsAndTheAnglesFollow)
{
    CWizardTemeljnaTraka w = m_w;
    EXPECT_EQ(ermPrimljena, PostaviMeruTemeljneTrake(w, emttA, 0.5));
    EXPECT_DOUBLE_EQ(0.125, w.m_dSirinaZida);
    EXPECT_DOUBLE_EQ(0.25 - 0.0625, w.m_dPolozajZida);
    EXPECT_NEAR(std::atan(0.1 / 0.1875), w.m_dUgaoNagiba1, 1e-12);
    EXPECT_NEAR(std::atan(0.1 / 0.1875), w.m_dUgaoNagiba2, 1e-12);

    w = m_w;
    EXPECT_EQ(ermPrimljena, PrimeniIzmerenuDuzinuTrake(w, emttD, 0.3));
    EXPECT_NEAR(std::atan(0.3 / 0.4), w.m_dUgaoNagiba1, 1e-12);
    EXPECT_NEAR(std::atan(0.3 / 0.4), w.m_dUgaoNagiba2, 1e-12);
    // The series as a fresh computation from the same values builds them.
    CWizardTemeljnaTraka upisana = m_w;
    upisana.m_dVisinaNagiba = 0.3;
    IzracunajUgloveTemeljneTrake(upisana);
    ASSERT_TRUE(upisana.IzracunajSerije(false));
    EXPECT_EQ(upisana.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().BrojCvorova(),
              w.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().BrojCvorova());

    EXPECT_EQ(ermPrimljena, PostaviMeruTemeljneTrake(w, emttX, 0.0));
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, w.m_dUgaoNagiba1);
    EXPECT_EQ(ermPrimljena, PostaviMeruTemeljneTrake(w, emttX, 0.8));
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, w.m_dUgaoNagiba2);
}

// A width the series have no room in is restored with its series.
TEST_F(MereTemeljneTrakeTest, AValueWithoutRoomForItsSeriesIsRestored)
{
    CWizardTemeljnaTraka w = m_w;
    EXPECT_EQ(ermBezSerije, PostaviMeruTemeljneTrake(w, emttA, 0.05));
    EXPECT_DOUBLE_EQ(1.0, w.m_dSirina);
    EXPECT_DOUBLE_EQ(0.2, w.m_dSirinaZida);
    EXPECT_DOUBLE_EQ(0.4, w.m_dPolozajZida);
    EXPECT_EQ(m_w.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().BrojCvorova(),
              w.m_serijaPoprecna1.m_linijaSerije.GetPoli3d().BrojCvorova());
}
} // namespace MereTemeljneTrakeTests
