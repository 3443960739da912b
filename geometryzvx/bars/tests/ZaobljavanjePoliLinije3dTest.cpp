/*
 * These tests check the rounding of corners between straight segments of a 3D polyline.
 * Zaobljavanje supplies a modifier with radius 1, and Modifikuj changes the polyline in place,
 * reports success through its first argument and fills a map from new segments to old ones. In the
 * map a rounding arc is -4, a segment added by a hook is -1, and other entries are the original
 * indices. The return value is separate from success: it is false only in the case where rounding
 * is switched off.
 */
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace ZaobljavanjePoliLinije3dTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// Rounding with R = 1 at 0.01 m per unit: mandrel 0.01 m, bar 0.01 m.
CZaobljavanjePoliLinije3d Zaobljavanje(AModifikatorPoliLinije3d const* unutrasnji = nullptr)
{
    CZaobljavanjePoliLinije3d z(unutrasnji);
    z.m_bZaobli = true;
    // The radius is measured to the bar axis: (0.01 / 2 + 0.01 / 2) / 0.01 = 1 drawing unit.
    z.m_dPrecnikTrna = 0.01;
    z.m_dPrecnikSipke = 0.01;
    z.m_dMetaraPoJedinici = 0.01;
    return z;
}

std::vector<double> Duzine(CPoliLinija3d const& p)
{
    std::vector<double> d;
    for (int i = 0; i < p.BrojSegmenata(); i++)
    {
        // GetSegment hands over a newly allocated segment, so each one is deleted after its length
        // is read.
        ASegment3d* s = nullptr;
        p.GetSegment(i, s);
        d.push_back(s->Duzina());
        delete s;
    }
    return d;
}

TEST(ZaobljavanjePoliLinije3d, RoundsTheCornersOfAU)
{
    CPoliLinija3d p = Linije({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 10, 0)});
    OCArray<int> mapa;
    int uspeh = 0;
    EXPECT_TRUE(Zaobljavanje().Modifikuj(uspeh, p, CVektor(), &mapa));
    EXPECT_EQ(1, uspeh);
    // The map was passed in empty and is filled from the polyline's own order, with an arc between
    // each pair of old neighbours.
    EXPECT_TRUE(JednakaMapa(mapa, {0, -4, 1, -4, 2}));
    ASSERT_EQ(5, p.BrojSegmenata());
    const std::vector<double> d = Duzine(p);
    // At a right angle, radius 1 takes 1 from each line that meets there. The outer legs lose it
    // once, 10 - 1 = 9, and the base twice, 10 - 2 = 8.
    EXPECT_NEAR(9, d[0], 1e-9);
    EXPECT_NEAR(8, d[2], 1e-9);
    EXPECT_NEAR(9, d[4], 1e-9);
    const CLuk prvi = LukSegmenta(p, 1), drugi = LukSegmenta(p, 3);
    EXPECT_TRUE(Blizu3d(prvi.GetCentar(), 1, 1, 0));
    EXPECT_TRUE(Blizu3d(drugi.GetCentar(), 9, 1, 0));
    EXPECT_NEAR(1, prvi.GetRadius(), 1e-9);
    EXPECT_NEAR(pi / 2, std::fabs(drugi.UgaonaDuzina()), 1e-9);
}

TEST(ZaobljavanjePoliLinije3d, CornersLeftSharp)
{
    // Corners without a usable bend, collinear or turning straight back, are left alone and still
    // count as success. A line too short for its arc is a failure only when it belongs to the bar:
    // the same 0.5 line gives 0 with the map {0, 1, 2} but 1 when the map marks it as added by a
    // hook.
    const struct
    {
        const char* ime;
        CPoliLinija3d p;
        std::vector<int> mapa;
        std::vector<int> novaMapa;
        int uspeh;
    } slucajevi[] = {
        {"collinear lines", Linije({CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(10, 0, 0)}), {0, 1}, {0, 1}, 1},
        {"a line turning back",
         Linije({CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(2, 0, 0)}),
         {0, 1},
         {0, 1},
         1},
        {"a short line between two bar segments",
         Linije({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 0.5, 0), CTacka(0, 0.5, 0)}),
         {0, 1, 2},
         {0, 1, 2},
         0},
        {"a short line added by a hook",
         Linije({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 0.5, 0), CTacka(0, 0.5, 0)}),
         {0, -1, -1},
         {0, -1, -1},
         1},
        // The first corner takes half of the middle line; the rest is not longer than the second
        // corner needs.
        {"a middle line exactly long enough for both corners",
         Linije({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 2, 0), CTacka(0, 2, 0)}),
         {0, 1, 2},
         {0, -4, 1, 2},
         0},
        {"one segment", Linije({CTacka(0, 0, 0), CTacka(10, 0, 0)}), {0}, {0}, 1},
    };
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = s.p;
        OCArray<int> mapa = Mapa(s.mapa);
        int uspeh = -1;
        // The call returns true also for the cases that end with uspeh 0, so a caller has to look
        // at both.
        EXPECT_TRUE(Zaobljavanje().Modifikuj(uspeh, p, CVektor(), &mapa)) << s.ime;
        EXPECT_EQ(s.uspeh, uspeh) << s.ime;
        EXPECT_TRUE(JednakaMapa(mapa, s.novaMapa)) << s.ime;
        // An unchanged number of segments means no arc was inserted, and then the polyline must
        // equal the input exactly.
        if (s.novaMapa.size() == s.mapa.size())
        {
            EXPECT_TRUE(p == s.p) << s.ime;
        }
    }
    // Without a map no corner reports failure.
    CPoliLinija3d p = slucajevi[2].p;
    int uspeh = -1;
    // This is the 0.5 line that failed above. Without a map nothing tells bar segments from hook
    // segments, so the result is 1.
    Zaobljavanje().Modifikuj(uspeh, p, CVektor(), nullptr);
    EXPECT_EQ(1, uspeh);
}

TEST(ZaobljavanjePoliLinije3d, ArcsAreNeitherRoundedNorJoinedByRounding)
{
    // A vertical line, a lower half circle of radius 10, a vertical line and a horizontal one.
    // Only the last two form a corner between lines, so only segments 2 and 3 get an arc between
    // them.
    CPoliLinija3d p = Linije({CTacka(-10, 10, 0), CTacka(-10, 0, 0)});
    p.DodajSegment(KruzniLukStepeni(180, 360, 10), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(10, 0, 0), CTacka(10, 10, 0)), TPL_KRAJ, 0, tol);
    p.DodajSegment(CDuz(CTacka(10, 10, 0), CTacka(20, 10, 0)), TPL_KRAJ, 0, tol);
    OCArray<int> mapa;
    int uspeh = 0;
    EXPECT_TRUE(Zaobljavanje().Modifikuj(uspeh, p, CVektor(), &mapa));
    EXPECT_EQ(1, uspeh);
    EXPECT_TRUE(JednakaMapa(mapa, {0, 1, 2, -4, 3}));
    // The third line ends 1 short of its old end at (10, 10), where the new arc begins.
    EXPECT_TRUE(Blizu3d(p.GetCvor(3), 10, 9, 0));
}

TEST(ZaobljavanjePoliLinije3d, SwitchedOffOrWithoutScale)
{
    const CPoliLinija3d u = Linije({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(10, 0, 0)});
    CZaobljavanjePoliLinije3d iskljuceno = Zaobljavanje();
    iskljuceno.m_bZaobli = false;
    CZaobljavanjePoliLinije3d bezRazmere = Zaobljavanje();
    bezRazmere.m_dMetaraPoJedinici = 0;
    CZaobljavanjePoliLinije3d negativanTrn = Zaobljavanje(), negativnaSipka = Zaobljavanje();
    negativanTrn.m_dPrecnikTrna = -0.05;
    negativnaSipka.m_dPrecnikSipke = -0.005;
    // The table refers to the modifiers by reference, so they are declared before it as named
    // objects.
    const struct
    {
        const char* ime;
        CZaobljavanjePoliLinije3d const& z;
        bool rezultat;
        int uspeh;
    } slucajevi[] = {{"switched off", iskljuceno, false, 1},
                     {"no metres per unit", bezRazmere, true, 0},
                     {"negative mandrel diameter", negativanTrn, true, 0},
                     {"negative bar diameter", negativnaSipka, true, 0}};
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = u;
        OCArray<int> mapa;
        int uspeh = -1;
        // A modifier that is off returns false and reports success, while one with unusable
        // dimensions returns true and reports failure. In both cases the polyline stays as it was,
        // and the map is still filled with the identity {0, 1}.
        EXPECT_EQ(s.rezultat, s.z.Modifikuj(uspeh, p, CVektor(), &mapa)) << s.ime;
        EXPECT_EQ(s.uspeh, uspeh) << s.ime;
        EXPECT_TRUE(p == u) << s.ime;
        EXPECT_TRUE(JednakaMapa(mapa, {0, 1})) << s.ime;
    }
}

TEST(ZaobljavanjePoliLinije3d, AfterHooks)
{
    // An L with 90 degree hooks at both ends: R = 3 for the hooks, 1 for the corner.
    CZaobljavanjePoliLinije3d z = Zaobljavanje();
    // The hook radius follows the same rule as the corner: (0.05 / 2 + 0.01 / 2) / 0.01 = 3.
    const CSavijanjePoliLinije3d kuke = Kuke(1, 1, 90, 0.1, 0.05, 0.01, 0.01, &z);
    CPoliLinija3d p = Linije({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)});
    OCArray<int> mapa;
    int uspeh = 0;
    EXPECT_TRUE(kuke.Modifikuj(uspeh, p, CVektor(), &mapa));
    EXPECT_EQ(1, uspeh);
    // Each hook adds two segments, marked -1, at its end of the bar. The single -4 is the corner
    // of the L, so the places where hooks meet the bar are not rounded a second time.
    EXPECT_TRUE(JednakaMapa(mapa, {-1, -1, 0, -4, 1, -1, -1}));
}
} // namespace

} // namespace ZaobljavanjePoliLinije3dTests
