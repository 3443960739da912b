/*
 * Checks the bar-level front end that turns a bar geometry into a polyline with hooks and marks.
 * PopuniDefault fills a consistent set of sizes for a hook kind, single fields may then be
 * changed, and Modifikuj writes a new geometry and leaves its answer in the return value and
 * uspeh. The result holds a polyline even when nothing was asked for or the sizes were refused.
 * Marks have to be set after PopuniDefault, because it clears them.
 */
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace SavijacGeometrijeSipkeTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

TEST(SavijacGeometrijeSipke, Defaults)
{
    CSavijacGeometrijeSipke s;
    EXPECT_EQ(0, s.m_eKukaPocetak);
    EXPECT_EQ(0, s.m_ePokazivacKraj);
    EXPECT_EQ(0.0, s.m_dUgaoKuke);
    EXPECT_EQ(0.1, s.m_dDuzinaPokazivaca);
    EXPECT_EQ(0.0, s.m_dMetaraPoJedinici);
    EXPECT_EQ(1.0, s.m_dRazmera);

    // Set beforehand to show that PopuniDefault resets the marks as well as filling in the hooks.
    s.m_ePokazivacPocetak = 3;
    s.PopuniDefault(1, 0.01, 50, 0.1);
    EXPECT_EQ(1, s.m_eKukaPocetak);
    EXPECT_EQ(1, s.m_eKukaKraj);
    EXPECT_EQ(0, s.m_ePokazivacPocetak);
    EXPECT_EQ(0, s.m_ePokazivacKraj);
    EXPECT_DOUBLE_EQ(3 * pi / 4, s.m_dUgaoKuke);
    // Hook length, mandrel and bar diameter are held here in drawing units, not metres: at 0.01 m
    // per unit, 10 units are 0.1 m. The mark length stays a paper length, as passed in.
    EXPECT_DOUBLE_EQ(10, s.m_dDuzinaKuke);
    EXPECT_DOUBLE_EQ(5, s.m_dPrecnikTrna);
    EXPECT_DOUBLE_EQ(1, s.m_dPrecnikSipke);
    EXPECT_EQ(0.1, s.m_dDuzinaPokazivaca);
    EXPECT_EQ(0.01, s.m_dMetaraPoJedinici);
    EXPECT_EQ(50.0, s.m_dRazmera);
    s.PopuniDefault(0, 0.01, 50, 0.1);
    EXPECT_EQ(0, s.m_eKukaPocetak);
    EXPECT_EQ(0, s.m_eKukaKraj);

    // Sizes that cannot be are refused and the set-up stays as it was.
    for (double m : {0.0, -0.01, std::nan("")})
    {
        // The kind, scale and mark length passed here all differ from the stored ones, so a partly
        // applied call would show. NaN needs its own case because a test such as m <= 0 is false
        // for it.
        EXPECT_FALSE(s.PopuniDefault(1, m, 20, 0.2)) << m;
        EXPECT_EQ(0, s.m_eKukaPocetak);
        EXPECT_DOUBLE_EQ(10, s.m_dDuzinaKuke);
        EXPECT_DOUBLE_EQ(5, s.m_dPrecnikTrna);
        EXPECT_DOUBLE_EQ(1, s.m_dPrecnikSipke);
        EXPECT_EQ(0.1, s.m_dDuzinaPokazivaca);
        EXPECT_EQ(0.01, s.m_dMetaraPoJedinici);
        EXPECT_EQ(50.0, s.m_dRazmera);
    }
}

// Without hooks and marks a ring only becomes its polyline.
TEST(SavijacGeometrijeSipke, NothingAskedFor)
{
    const CGeometrijaSipke krug = Krug(10, 5);
    CPoliLinija3d crtez;
    krug.GetPoliLinijuKrugaZaCrtanje(crtez);
    CGeometrijaSipke rezultat;
    int uspeh = -1;
    // The return value is false, yet the result is filled: a caller can use it without looking at
    // the answer first.
    EXPECT_FALSE(CSavijacGeometrijeSipke().Modifikuj(uspeh, krug, rezultat, nullptr));
    EXPECT_EQ(1, uspeh);
    EXPECT_EQ(tgsPoli, rezultat.GetTip());
    EXPECT_TRUE(rezultat.GetPoliLinija3d() == crtez);
}

// Hooks then marks: the map gets the codes in their places, the marks sit at the hook tips.
TEST(SavijacGeometrijeSipke, HooksAndMarks)
{
    CSavijacGeometrijeSipke s;
    // The marks come to 0.002 * 50 / 0.01 = 10 units.
    s.PopuniDefault(1, 0.01, 50, 0.002);
    s.m_ePokazivacPocetak = s.m_ePokazivacKraj = 1;
    const CGeometrijaSipke sipka(Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0)}));
    CGeometrijaSipke rezultat;
    OCArray<int> mapa;
    int uspeh = 0;
    ASSERT_TRUE(s.Modifikuj(uspeh, sipka, rezultat, &mapa));
    EXPECT_EQ(1, uspeh);
    EXPECT_TRUE(JednakaMapa(mapa, {-2, -1, -1, 0, 1, -1, -1, -2}));
    CPoliLinija3d const& p = rezultat.GetPoliLinija3d();
    // Two bar segments, an arc and a tail for each hook, and one mark at each end. From the start
    // the order is mark 0, tail 1, arc 2, then the bar.
    ASSERT_EQ(8, p.BrojSegmenata());
    // The bar diameter of 1 and mandrel of 5 give R = 3; marks of 10 units.
    EXPECT_NEAR(3.0, LukSegmenta(p, 2).GetRadius(), 1e-9);
    EXPECT_NEAR(10.0, DuzSegmenta(p, 0).Duzina(), 1e-9);
    // The hook turns by 135 degrees, and the arc beyond 90 degrees is taken off the tail: pi / 4 *
    // 3 = 2.36, which leaves about 7.64 of the 10 units.
    EXPECT_NEAR(10.0 - pi / 4 * 3, DuzSegmenta(p, 1).Duzina(), 1e-9);
    EXPECT_TRUE(rezultat.GetNormala().IsNull(tol));
}

// A straight bar is bent in the plane of its own normal.
TEST(SavijacGeometrijeSipke, StraightBarUsesItsNormal)
{
    CGeometrijaSipke sipka(Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)}));
    // With the normal along y the hooks have to stay in the XZ plane, so y is 0 at each node.
    sipka.SetNormala(CVektor(0, 1, 0), tol);
    CSavijacGeometrijeSipke s;
    s.PopuniDefault(1, 0.01, 50, 0.002);
    CGeometrijaSipke rezultat;
    int uspeh = 0;
    ASSERT_TRUE(s.Modifikuj(uspeh, sipka, rezultat, nullptr));
    EXPECT_EQ(1, uspeh);
    CPoliLinija3d const& p = rezultat.GetPoliLinija3d();
    ASSERT_EQ(5, p.BrojSegmenata());
    for (int i = 0; i < p.BrojCvorova(); i++)
        EXPECT_NEAR(0.0, p.GetCvor(i).GetY(), 1e-9) << i;
    // Rules out a hook that stayed on the bar's line. The side is left open by fabs; the expected
    // height is about 3 * 1.707 + 7.64 * 0.707 = 10.5.
    EXPECT_GT(std::fabs(p.GetCvor(0).GetZ()), 1.0);
}

// Sizes that cannot be: nothing is bent and nothing becomes infinite.
TEST(SavijacGeometrijeSipke, SizesThatCannotBe)
{
    const struct
    {
        const char* ime;
        double metaraPoJedinici, trn, sipka;
    } slucajevi[] = {
        {"no metres per unit", 0, 5, 1},
        {"negative mandrel diameter", 0.01, -5, 1},
        {"negative bar diameter", 0.01, 5, -1},
    };
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0)});
    for (auto const& c : slucajevi)
    {
        CSavijacGeometrijeSipke s;
        s.PopuniDefault(1, 0.01, 50, 0.002);
        s.m_ePokazivacPocetak = 1;
        // Writing the fields directly goes past the check in PopuniDefault, so Modifikuj has to
        // refuse the values itself.
        s.m_dMetaraPoJedinici = c.metaraPoJedinici;
        s.m_dPrecnikTrna = c.trn;
        s.m_dPrecnikSipke = c.sipka;
        CGeometrijaSipke rezultat;
        int uspeh = -1;
        // True with uspeh 0 means that work was asked for and failed. The start mark is withheld
        // too, even in the rows where only a hook size is impossible, so the result equals the
        // input.
        EXPECT_TRUE(s.Modifikuj(uspeh, CGeometrijaSipke(p), rezultat, nullptr)) << c.ime;
        EXPECT_EQ(0, uspeh) << c.ime;
        EXPECT_TRUE(rezultat.GetPoliLinija3d() == p) << c.ime;
    }
}
} // namespace

} // namespace SavijacGeometrijeSipkeTests
