/*
 * Checks how a text direction is turned to stay readable, how a normal is turned towards the
 * viewer, and what a label derives from its direction. The two limits are static members of
 * CPravciTekstova, so the fixture saves them, starts each test from zero and restores them
 * afterwards. Most tests walk a table of inputs and expected results and print the failing row.
 */
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/tests/Blizu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PravciTekstovaTests
{
namespace
{
// Sets the two limits for one test and puts back what was there.
class PravciTekstova : public testing::Test
{
protected:
    void SetUp() override
    {
        // The old values must be read before Granice overwrites them, since TearDown has no other
        // source for them.
        m_t90 = CPravciTekstova::sd_TgOtklonaOko90;
        m_t270 = CPravciTekstova::sd_TgOtklonaOko270;
        Granice(0, 0);
    }
    void TearDown() override { Granice(m_t90, m_t270); }
    static void Granice(double t90, double t270)
    {
        CPravciTekstova::sd_TgOtklonaOko90 = t90;
        CPravciTekstova::sd_TgOtklonaOko270 = t270;
    }

private:
    double m_t90 = 0, m_t270 = 0;
};

// Unit vector at an angle in degrees, counted from x towards y: 0 gives (1, 0) and 90 gives (0, 1)
// up to rounding.
CVektor2d PodUglom(double stepeni)
{
    const double a = stepeni * std::numbers::pi / 180;
    return CVektor2d(std::cos(a), std::sin(a));
}

// The limits are tangents of the deviation from a vertical, not angles, so ten degrees is passed
// as about 0.176.
const double kTg10 = std::tan(10 * std::numbers::pi / 180);

TEST_F(PravciTekstova, BothLimitsZeroTurnEverythingLeftOfTheUpwardVertical)
{
    // A turn negates both coordinates, so (-1, 1) becomes (1, -1). Straight down is turned up, and
    // a null vector stays null.
    const struct
    {
        double x, y, ocekivanX, ocekivanY;
    } slucajevi[] = {
        {1, 0, 1, 0},   {-1, 0, 1, 0}, {0, 1, 0, 1},         {0, -1, 0, 1},        {-1, 1, 1, -1},
        {1, -1, 1, -1}, {0, 0, 0, 0},  {-1e-5, -1, 1e-5, 1}, {1e-5, -1, -1e-5, 1}, // within the tolerance of
                                                                                   // the vertical
    };
    for (auto const& s : slucajevi)
        EXPECT_TRUE(Blizu(Tekst::CitljiviPravac(CVektor2d(s.x, s.y)), s.ocekivanX, s.ocekivanY, 1e-12))
            << s.x << ", " << s.y;
}

TEST_F(PravciTekstova, LimitsLetDirectionsPastTheVerticals)
{
    // With the first limit at ten degrees, 95 stays and 105 is turned. The second limit works the
    // other way: it also turns directions just past 270, so 275 is turned and 285 stays.
    const struct
    {
        double t90, t270, ugao;
        bool okrenut;
    } slucajevi[] = {
        {kTg10, 0, 95, false}, {kTg10, 0, 105, true},    {kTg10, 0, 275, false},
        {kTg10, 0, 265, true}, {0, kTg10, 275, true},    {0, kTg10, 285, false},
        {0, kTg10, 95, true},  {kTg10, kTg10, 0, false}, {kTg10, kTg10, 180, true},
    };
    for (auto const& s : slucajevi)
    {
        Granice(s.t90, s.t270);
        const CVektor2d v = PodUglom(s.ugao);
        const CVektor2d ocekivan = s.okrenut ? -v : v;
        EXPECT_TRUE(Blizu(Tekst::CitljiviPravac(v), ocekivan.GetX(), ocekivan.GetY(), 1e-12))
            << s.t90 << " " << s.t270 << " " << s.ugao;
    }
}

TEST_F(PravciTekstova, VisibleNormalFacesTheViewerOrTheHalfPlaneXAboveY)
{
    // The sign of z decides first. With z at 0 the larger of x and y does, and when these are
    // equal, as in (-1, -1, 0), the result is the positive pair.
    const struct
    {
        CVektor n, ocekivana;
    } slucajevi[] = {
        {CVektor(0, 0, -1), CVektor(0, 0, 1)},   {CVektor(0, 0, 1), CVektor(0, 0, 1)},
        {CVektor(0, 1, 0), CVektor(0, -1, 0)},   {CVektor(1, 0, 0), CVektor(1, 0, 0)},
        {CVektor(1, 1, 0), CVektor(1, 1, 0)},    {CVektor(-1, -1, 0), CVektor(1, 1, 0)},
        {CVektor(1, 2, -3), CVektor(-1, -2, 3)},
    };
    for (auto const& s : slucajevi)
        EXPECT_TRUE(Tekst::VidljivaNormala(s.n).IsEqual(s.ocekivana, CToler(1e-12, 1e-12, 1e-12, nullptr)))
            << s.n.GetX() << ", " << s.n.GetY() << ", " << s.n.GetZ();
}

TEST_F(PravciTekstova, DirectionsOfALabel)
{
    // In these rows desno is true exactly where the direction was turned. The ort is a unit vector
    // perpendicular to the resulting direction, on its left when strana is true: (0, 3) gives (-1,
    // 0).
    const struct
    {
        CVektor2d pravac;
        bool strana;
        int citljiv;
        CVektor2d citljivi;
        bool desno;
        double ugao;
        CVektor2d ort;
    } slucajevi[] = {
        {CVektor2d(-1, 0), true, 1, CVektor2d(1, 0), true, 0, CVektor2d(0, 1)},
        {CVektor2d(-1, 0), false, 1, CVektor2d(1, 0), true, 0, CVektor2d(0, -1)},
        {CVektor2d(-1, 0), true, 0, CVektor2d(-1, 0), false, 180, CVektor2d(0, -1)},
        {CVektor2d(0, -3), true, 0, CVektor2d(0, -3), false, -90, CVektor2d(1, 0)},
        {CVektor2d(0, -3), true, 1, CVektor2d(0, 3), true, 90, CVektor2d(-1, 0)},
        {CVektor2d(2, 2), false, 1, CVektor2d(2, 2), false, 45, CVektor2d(M_SQRT1_2, -M_SQRT1_2)},
        {CVektor2d(0, 0), true, 1, CVektor2d(0, 0), false, 0, CVektor2d(0, 0)},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.pravac.GetX() << ", " << s.pravac.GetY() << " side " << s.strana
                                        << " readable " << s.citljiv);
        const CPravciTekstova p(s.pravac, s.strana, s.citljiv);
        EXPECT_TRUE(Blizu(p.CitljiviPravac(), s.citljivi.GetX(), s.citljivi.GetY()));
        EXPECT_EQ(s.desno, p.DesnoRavnanje());
        EXPECT_NEAR(s.ugao, p.UgaoStepeni(), 1e-9);
        EXPECT_TRUE(Blizu(p.VertOrt(), s.ort.GetX(), s.ort.GetY(), 1e-12));
    }
}

// The limits are read when a label is set up, not kept from an earlier one.
TEST_F(PravciTekstova, LimitsApplyToEveryNewLabel)
{
    // 95 degrees is turned under zero limits but lies within ten degrees of the vertical, so the
    // same vector gives both answers.
    const CVektor2d v = PodUglom(95);
    EXPECT_TRUE(CPravciTekstova(v, true, 1).DesnoRavnanje());
    Granice(kTg10, 0);
    EXPECT_FALSE(CPravciTekstova(v, true, 1).DesnoRavnanje());
}
} // namespace

} // namespace PravciTekstovaTests
