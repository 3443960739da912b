// The completion of a slab area's missing direction with distribution bars, and the direction
// choice the tiling gets from the file's area.
#include "importcmds/convert/SerijeOblasti.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

namespace SerijeOblastiTests
{
namespace
{
struct Pravac
{
    double precnik, razmak;
};

CPodaciOblArm Oblast(Pravac p1, Pravac p2, int dopuni, int samo)
{
    CPodaciOblArm o;
    o.m_dPrecnik1 = p1.precnik;
    o.m_dRazmak1 = p1.razmak;
    o.m_dPrecnik2 = p2.precnik;
    o.m_dRazmak2 = p2.razmak;
    o.m_dCelik = 500000;
    o.m_bDopuniPodeonu = dopuni;
    o.m_bSamoPodeona = samo;
    return o;
}

class SerijeOblastiTest : public DokumentFixture
{
};

TEST_F(SerijeOblastiTest, MissingDirectionGetsTheFirstDistributionThatKeepsAFifth)
{
    struct Case
    {
        Pravac dat1, dat2;
        int dopuni, samo;
        double podeona, razmak; // the record's distribution bars
        Pravac ocek1, ocek2;
    };
    const Case cases[] = {
        // a^2/0.25 already above 0.2 c^2/s
        {{0.012, 0.15}, {0, 0}, 1, 0, 0.008, 0.25, {0.012, 0.15}, {0.008, 0.25}},
        // 0.25, 0.20, 0.15 and 0.10 fall short, 0.075 keeps the fifth
        {{0.020, 0.10}, {0, 0}, 1, 0, 0.008, 0.25, {0.020, 0.10}, {0.008, 0.075}},
        // just below 0.10's limit (0.2 * 0.0179^2 / 0.1 > 0.00064) and just above it
        {{0.0179, 0.10}, {0, 0}, 1, 0, 0.008, 0.25, {0.0179, 0.10}, {0.008, 0.10}},
        {{0.0180, 0.10}, {0, 0}, 1, 0, 0.008, 0.25, {0.0180, 0.10}, {0.008, 0.075}},
        // none fits: the item nearest 0.025 * 0.44721 = 0.0112 at the given spacing
        {{0.025, 0.10}, {0, 0}, 1, 0, 0.008, 0.25, {0.025, 0.10}, {0.012, 0.10}},
        // direction 2 given, direction 1 completed
        {{0, 0}, {0.012, 0.15}, 1, 0, 0.008, 0.25, {0.008, 0.25}, {0.012, 0.15}},
        // the distribution only: the given direction is dropped
        {{0.012, 0.15}, {0, 0}, 1, 1, 0.008, 0.25, {0, 0}, {0.008, 0.25}},
        {{0, 0}, {0.025, 0.10}, 0, 1, 0.008, 0.25, {0.012, 0.10}, {0, 0}},
        // no flag, or both directions given: nothing changes
        {{0.012, 0.15}, {0, 0}, 0, 0, 0.008, 0.25, {0.012, 0.15}, {0, 0}},
        {{0.012, 0.15}, {0.010, 0.20}, 1, 1, 0.008, 0.25, {0.012, 0.15}, {0.010, 0.20}},
        // no distribution bars in the record: both flags clear the area, one flag keeps it
        {{0.012, 0.15}, {0, 0}, 1, 1, 0.0, 0.25, {0, 0}, {0, 0}},
        {{0.012, 0.15}, {0, 0}, 1, 1, 0.008, 0.0, {0, 0}, {0, 0}},
        {{0.012, 0.15}, {0, 0}, 1, 0, 0.0, 0.25, {0.012, 0.15}, {0, 0}},
        {{0.012, 0.15}, {0, 0}, 0, 1, -0.008, 0.25, {0.012, 0.15}, {0, 0}},
        // a given spacing that is not positive carries no steel: finite, the record's spacing
        {{0.012, 0.0}, {0, 0}, 1, 0, 0.008, 0.25, {0.012, 0.0}, {0.008, 0.25}},
        {{0.012, -0.1}, {0, 0}, 1, 0, 0.008, 0.25, {0.012, -0.1}, {0.008, 0.25}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dat1.precnik << "/" << c.dat1.razmak << " " << c.dat2.precnik
                                        << "/" << c.dat2.razmak << " flags " << c.dopuni << c.samo
                                        << " distribution " << c.podeona << "/" << c.razmak);
        CPodaciZaImport uvoz;
        uvoz.m_dPrecnikPodeone = c.podeona;
        uvoz.m_dRazmakPodeone = c.razmak;
        CPodaciOblArm o = Oblast(c.dat1, c.dat2, c.dopuni, c.samo);
        uvoz.DopuniPodeonuSerije(o);
        EXPECT_NEAR(c.ocek1.precnik, o.m_dPrecnik1, 1e-9);
        EXPECT_NEAR(c.ocek1.razmak, o.m_dRazmak1, 1e-9);
        EXPECT_NEAR(c.ocek2.precnik, o.m_dPrecnik2, 1e-9);
        EXPECT_NEAR(c.ocek2.razmak, o.m_dRazmak2, 1e-9);
    }
}

TEST_F(SerijeOblastiTest, DirectionChoiceIsTakenFromTheFileBeforeTheCompletion)
{
    struct Case
    {
        Pravac p1, p2;
        int pravci;
    };
    const Case cases[] = {
        {{0.012, 0.15}, {0.010, 0.20}, 0},
        {{0.012, 0.15}, {0, 0.20}, 1},
        {{0.012, 0.15}, {0.010, 0}, 1},
        {{0.012, 0.15}, {0.010, -0.1}, 1},
        {{0, 0.15}, {0.010, 0.20}, 2},
        {{0.012, 0}, {0.010, 0.20}, 2},
        {{0, 0}, {0, 0}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.p1.precnik << "/" << c.p1.razmak << " " << c.p2.precnik << "/" << c.p2.razmak);
        EXPECT_EQ(c.pravci, PravciOblasti(Oblast(c.p1, c.p2, 1, 1)));
    }

    // Only the distribution remains, yet the choice still names the file's direction.
    CPodaciZaImport uvoz;
    uvoz.m_dPrecnikPodeone = 0.008;
    uvoz.m_dRazmakPodeone = 0.25;
    CPodaciOblArm o = Oblast({0.012, 0.15}, {0, 0}, 1, 1);
    const int pravci = PravciOblasti(o);
    uvoz.DopuniPodeonuSerije(o);
    EXPECT_EQ(1, pravci);
    EXPECT_EQ(2, PravciOblasti(o));
}
} // namespace
} // namespace SerijeOblastiTests
