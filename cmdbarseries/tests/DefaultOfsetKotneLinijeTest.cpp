/*
 * Checks the default dimension-line offset of series kinds 0 to 5 against figures worked out by
 * hand. One table-driven test edits a property in the process-wide drawing settings, asks
 * gfnDefaultOfsetKotneLinije for the six kinds and compares the answers with the row. The settings
 * go back to the saved copy before each row and once more when the fixture is torn down, so no row
 * or later test sees an edited value.
 */
#include "cmdbarseries/jigs/DefaultOfsetKotneLinije.h"
#include "settings/EntityDrawSettings.h"

#include <gtest/gtest.h>

namespace DefaultOfsetKotneLinijeTests
{
namespace
{
// Restores the process-wide drawing properties that a test changes.
class DefaultOfsetKotneLinijeTest : public ::testing::Test
{
protected:
    void TearDown() override { gEntDrawSett.getW() = m_sacuvana; }

    // A full copy, made when the fixture object is constructed and so before the test body can
    // edit anything.
    CEntityPropertyDataSet m_sacuvana = gEntDrawSett.getR();
};

TEST_F(DefaultOfsetKotneLinijeTest, SectionKindsReadTheirOwnPropertiesAndPlanKindsHaveNone)
{
    struct Slucaj
    {
        const char* opis;
        void (*izmena)(CEntityPropertyDataSet&);
        double razmera, metaraPoJedinici;
        double ofset[6]; // kinds 0 to 5
    };
    // Against the defaults, twice the scale and a tenth of the unit give 70 * 2 * 10 = 1400. A
    // symbol of 0.003 gives (0.003 + 0.005) * 2 * 50 / 0.01 = 80; a stop of 0.006 also gives 80,
    // which fits half its size.
    const Slucaj slucajevi[] = {
        // (0.002 + 0.005) * 2 * 50 / 0.01
        {"defaults", [](CEntityPropertyDataSet&) {}, 50, 0.01, {0, 70, 70, 0, 70, 70}},
        {"other scale and unit", [](CEntityPropertyDataSet&) {}, 100, 0.001, {0, 1400, 1400, 0, 1400, 1400}},
        // A label above the gap of the dimension line: (0.002 + 0.008) * 100 / 0.01.
        {"tall label in longitudinal section",
         [](CEntityPropertyDataSet& s)
         { s.m_SerijaUPoduznomPreseku.m_TekstKote.m_FontKote.m_dVisina = 0.008; },
         50,
         0.01,
         {0, 100, 70, 0, 100, 70}},
        {"large series-line symbol in cross section",
         [](CEntityPropertyDataSet& s)
         { s.m_SerijaUPoprecnomPreseku.m_LinijaSerije.m_dVelicinaSimbola = 0.003; },
         50,
         0.01,
         {0, 70, 80, 0, 70, 80}},
        {"large stop in cross section",
         [](CEntityPropertyDataSet& s)
         { s.m_SerijaUPoprecnomPreseku.m_LinijaSerije.m_dVelicinaGranicnika = 0.006; },
         50,
         0.01,
         {0, 70, 80, 0, 70, 80}},
        {"large dimension-line symbol in longitudinal section",
         [](CEntityPropertyDataSet& s)
         { s.m_SerijaUPoduznomPreseku.m_KotnaLinija.m_dVelicinaSimbola = 0.004; },
         50,
         0.01,
         {0, 90, 70, 0, 90, 70}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        // Without this the edits would pile up: the text height of 0.008 would still raise kinds 1
        // and 4 to 100 in the rows that expect 70.
        gEntDrawSett.getW() = m_sacuvana;
        s.izmena(gEntDrawSett.getW());
        for (int tip = 0; tip < 6; ++tip)
            EXPECT_NEAR(s.ofset[tip], gfnDefaultOfsetKotneLinije(tip, s.razmera, s.metaraPoJedinici), 1e-9)
                << "kind " << tip;
    }
}
} // namespace
} // namespace DefaultOfsetKotneLinijeTests
