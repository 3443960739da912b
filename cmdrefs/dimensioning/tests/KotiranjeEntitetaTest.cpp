// The headless rules of dimensions: the stacking step, the angle to the fence and the line
// spacing of a class.
#include "cmdrefs/dimensioning/KotiranjeEntiteta.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace KotiranjeEntitetaTests
{
namespace
{
class RazmakRedovaTest : public DokumentFixture
{
};

TEST(KotiranjeEntiteta, StackingAndTheAngleToTheFence)
{
    const CTacka S(0, 0, 0), P(0, 50, 0);
    // Across the fence the step is the spacing; at 60 degrees to it, spacing / sin 60.
    const CVektor k90 = KorakSlaganja(P, S, CVektor(1, 0, 0), 10);
    EXPECT_NEAR(0, k90.GetX(), 1e-9);
    EXPECT_NEAR(10, k90.GetY(), 1e-9);
    CVektor d60(1, 0, 0);
    d60.Rotiranje(M_PI / 6, CVektor::zVektor);
    const CVektor k60 = KorakSlaganja(P, S, d60, 10);
    EXPECT_NEAR(10 / std::sin(M_PI / 3), k60.Duzina(), 1e-9);
    EXPECT_GT(k60.GetY(), 0);
    // Along the fence the lines do not meet; a fence of no length gives nothing.
    EXPECT_TRUE(KorakSlaganja(P, S, CVektor(0, 1, 0), 10).IsNull(CToler::gDefltTol));
    EXPECT_TRUE(KorakSlaganja(S, S, CVektor(1, 0, 0), 10).IsNull(CToler::gDefltTol));

    struct Slucaj
    {
        double stepeni;
        bool dozvoljen;
    };
    for (const Slucaj s : {Slucaj{0, false}, Slucaj{22.4, false}, Slucaj{22.6, true}, Slucaj{90, true},
                           Slucaj{157.4, true}, Slucaj{157.6, false}, Slucaj{180, false}})
    {
        CVektor d(1, 0, 0);
        d.Rotiranje(s.stepeni * M_PI / 180, CVektor::zVektor);
        EXPECT_EQ(s.dozvoljen, PravacDozvoljenPremaOgradi(d, CVektor(1, 0, 0))) << s.stepeni;
    }
    EXPECT_TRUE(PravacDozvoljenPremaOgradi(CVektor(1, 0, 0), CVektor(0, 0, 0)));
}

TEST_F(RazmakRedovaTest, TheLineSpacingFollowsTheDrawing)
{
    const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontKote.m_dVisina = 0.0025;
    gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontPozicije.m_dVisina = 0.001;
    PostaviRazmeru(50, 0.01);
    {
        // One non-empty format in the default bar style, h = 2.5 mm: 2 · 2.5 mm · 50 / 0.01 m;
        // two for the other classes.
        CBaseManager mgr(&m_db);
        EXPECT_NEAR(25, RazmakRedova(mgr, Sipka), 1e-9);
    }
    PostaviRazmeru(100, 0.001);
    {
        CBaseManager mgr(&m_db);
        EXPECT_NEAR(500, RazmakRedova(mgr, Sipka), 1e-9);
    }
    gEntDrawSett.getW() = sacuvana;
}
} // namespace
} // namespace KotiranjeEntitetaTests
