#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/bars/tests/GeometrijaSipkePomoc.h"
#include "geometryzvx/bars/tests/ModifikatorPoliLinije3dPomoc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace MarkiranjePoliLinije3dTests
{
namespace
{
using std::numbers::pi;
CToler const& tol = CToler::gDefltTol;

// A paper length of 0.002 at scale 50 with 0.01 m per unit: strokes of 10 units.
CMarkiranjePoliLinije3d Oznake(int pocetak, int kraj)
{
    CMarkiranjePoliLinije3d m;
    m.m_ePokazivacPocetak = pocetak;
    m.m_ePokazivacKraj = kraj;
    m.m_dDuzinaPokazivaca = 0.002;
    m.m_dRazmera = 50;
    m.m_dMetaraPoJedinici = 0.01;
    return m;
}

TEST(MarkiranjePoliLinije3d, Defaults)
{
    const CMarkiranjePoliLinije3d m;
    EXPECT_EQ(0, m.m_ePokazivacPocetak);
    EXPECT_EQ(0, m.m_ePokazivacKraj);
    EXPECT_DOUBLE_EQ(pi / 4, m.m_dUgaoPokazivaca);
    EXPECT_DOUBLE_EQ(0.1, m.m_dDuzinaPokazivaca);
    EXPECT_EQ(0.0, m.m_dMetaraPoJedinici);
    EXPECT_EQ(1.0, m.m_dRazmera);
}

// Strokes at both ends of a bar along x without a normal; the axis is -Z at the start and +Z
// at the end, so kind 1 leans toward +y at both ends.
TEST(MarkiranjePoliLinije3d, KindsAtTheEndsOfAStraightBar)
{
    const double a = pi / 4, b = 3 * pi / 4;
    const struct
    {
        int vrsta;
        double ugao; // of the end stroke to +x
    } slucajevi[] = {{1, a}, {2, -a}, {3, b}, {4, -b}, {5, a}, {6, -a}, {7, b}, {8, -b}};
    for (auto const& s : slucajevi)
    {
        CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)});
        OCArray<int> mapa;
        int uspeh = 0;
        ASSERT_TRUE(Oznake(s.vrsta, s.vrsta).Modifikuj(uspeh, p, CVektor(), &mapa)) << s.vrsta;
        EXPECT_EQ(1, uspeh);
        EXPECT_TRUE(JednakaMapa(mapa, {-2, 0, -2})) << s.vrsta;
        const double x = 10 * std::cos(s.ugao), y = 10 * std::sin(s.ugao);
        // The start stroke is the end stroke mirrored about the middle of the bar.
        EXPECT_TRUE(
            Cvorovi3d(p, {CTacka(-x, y, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100 + x, y, 0)}))
            << s.vrsta;
    }
}

// On an arc end the stroke leans from the outward tangent.
TEST(MarkiranjePoliLinije3d, ArcEnd)
{
    CPoliLinija3d p;
    p.DodajSegment(KruzniLukStepeni(0, 90, 10), TPL_KRAJ, 0, tol);
    int uspeh = 0;
    ASSERT_TRUE(Oznake(0, 1).Modifikuj(uspeh, p, CVektor(), nullptr));
    EXPECT_EQ(1, uspeh);
    // The tangent at (0, 10) is -x; kind 1 turns about +Z, toward the inside of the arc.
    ASSERT_EQ(2, p.BrojSegmenata());
    EXPECT_TRUE(Blizu3d(p.GetCvor(2), 10 * std::cos(pi + pi / 4), 10 + 10 * std::sin(pi + pi / 4), 0));
}

// The given normal decides the side of a straight bar's marks.
TEST(MarkiranjePoliLinije3d, NormalOfAStraightBar)
{
    CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0)});
    int uspeh = 0;
    ASSERT_TRUE(Oznake(0, 1).Modifikuj(uspeh, p, CVektor(0, 1, 0), nullptr));
    const double k = 10 * std::sqrt(0.5);
    EXPECT_TRUE(Blizu3d(p.GetCvor(2), 100 + k, 0, -k));
}

TEST(MarkiranjePoliLinije3d, NothingToMark)
{
    const struct
    {
        const char* ime;
        int pocetak, kraj;
        double duzina, mpu;
        bool rezultat;
        int uspeh;
    } slucajevi[] = {
        {"kinds 0", 0, 0, 0.002, 0.01, false, 1},
        {"ring marks", 9, 9, 0.002, 0.01, false, 1},
        {"unknown kinds", 10, -1, 0.002, 0.01, false, 1},
        {"a mark of length 0", 1, 2, 0.0, 0.01, true, 0},
        {"no metres per unit", 1, 2, 0.002, 0.0, true, 0},
        {"negative metres per unit", 1, 2, 0.002, -0.01, true, 0},
    };
    const CPoliLinija3d p = Linije({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0)});
    for (auto const& s : slucajevi)
    {
        CMarkiranjePoliLinije3d m = Oznake(s.pocetak, s.kraj);
        m.m_dDuzinaPokazivaca = s.duzina;
        m.m_dMetaraPoJedinici = s.mpu;
        CPoliLinija3d q(p);
        OCArray<int> mapa;
        int uspeh = -1;
        EXPECT_EQ(s.rezultat, m.Modifikuj(uspeh, q, CVektor(), &mapa)) << s.ime;
        EXPECT_EQ(s.uspeh, uspeh) << s.ime;
        EXPECT_TRUE(q == p) << s.ime;
        EXPECT_TRUE(JednakaMapa(mapa, {0, 1})) << s.ime;
    }
    // One end marked, the other not: kind 9 is no failure.
    CPoliLinija3d q(p);
    OCArray<int> mapa;
    int uspeh = -1;
    EXPECT_TRUE(Oznake(9, 3).Modifikuj(uspeh, q, CVektor(), &mapa));
    EXPECT_EQ(1, uspeh);
    EXPECT_TRUE(JednakaMapa(mapa, {0, 1, -2}));
}
} // namespace

} // namespace MarkiranjePoliLinije3dTests
