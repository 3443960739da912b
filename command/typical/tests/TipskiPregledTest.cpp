// The grid point under the mouse of the typical previews and which points may carry a marker.
#include "command/typical/TipskiPregled.h"
#include "command/typical/tests/TipskiPregledFixture.h"

#include <gtest/gtest.h>

namespace TipskiPregledTests
{
using tipski_pregled::Stepenik;

struct Ofseti
{
    double levo, desno, dole, gore;
};

CTipskiLinEnt SaOfsetima(Ofseti const& o)
{
    CTipskiLinEnt t = Stepenik();
    t.SetOfsetLevo(o.levo);
    t.SetOfsetDesno(o.desno);
    t.SetOfsetDole(o.dole);
    t.SetOfsetGore(o.gore);
    return t;
}

// X positions 0, 100, 200 and Y positions 0, 100, tol 4: a candidate is hit within tol on both
// axes; the middles only together with a line of the other axis.
TEST(TipskiPregledTest, MarkerPodTackom)
{
    struct Slucaj
    {
        double x, y;
        int mx, my;
    };
    const Slucaj slucajevi[] = {
        {0, 0, 0, 0},     {4, 4, 0, 0},      {-4, -4, 0, 0},       {4.01, 0, -2, -2}, {0, -4.01, -2, -2},
        {50, 0, 1, 0},    {53.9, 3.9, 1, 0}, {50, 100, 1, 2},      {100, 50, 2, 1},   {200, 50, 4, 1},
        {50, 50, -2, -2}, {150, 100, 3, 2},  {200, 100, 4, 2},     {196, 104, 4, 2},  {250, 0, -2, -2},
        {100, 0, 2, 0},   {101, 99, 2, 2},   {-300, -300, -2, -2},
    };
    const CTipskiLinEnt t = Stepenik();
    for (Slucaj const& s : slucajevi)
    {
        int mx = 7, my = 7;
        CTipskiPregled::MarkerPodTackom(t, CTacka2d(s.x, s.y), 4, mx, my);
        EXPECT_EQ(s.mx, mx) << s.x << "," << s.y;
        EXPECT_EQ(s.my, my) << s.x << "," << s.y;
    }
}

// The extra lines: -1 on the near side, 2n - 1 on the far side of n positions (5 for X, 3 for
// Y), only where that side's offset is not 0; their middles with the other axis too.
TEST(TipskiPregledTest, DodatneLinije)
{
    const Ofseti sva{10, 10, 10, 10};
    const CTipskiLinEnt t = SaOfsetima(sva);
    const double xL = t.GetRelativnuPozOfsetaZaDlgLevo(), xD = 200 + t.GetRelativnuPozOfsetaZaDlgDesno();
    const double yD = t.GetRelativnuPozOfsetaZaDlgDole(), yG = 100 + t.GetRelativnuPozOfsetaZaDlgGore();
    ASSERT_LT(xL, -8);
    ASSERT_GT(xD, 208);
    ASSERT_LT(yD, -8);
    ASSERT_GT(yG, 108);
    struct Slucaj
    {
        Ofseti ofseti;
        double x, y;
        int mx, my;
    };
    const Slucaj slucajevi[] = {
        {sva, xL, 0, -1, 0},
        {sva, xD, 100, 5, 2},
        {sva, 100, yD, 2, -1},
        {sva, 0, yG, 0, 3},
        {sva, xL, yG, -1, 3},
        {sva, xD, yD, 5, -1},
        {sva, xL, 50, -1, 1},
        {sva, 150, yG, 3, 3},
        {{10, 0, 0, 0}, xL, 0, -1, 0},
        {{0, 10, 10, 10}, xL, 0, -2, -2},
        {{10, 10, 10, 0}, 0, yG, -2, -2},
        {{0, 0, 0, 10}, 0, yG, 0, 3},
        {{10, 0, 10, 10}, xD, 100, -2, -2},
        {{10, 10, 0, 10}, 100, yD, -2, -2},
    };
    for (Slucaj const& s : slucajevi)
    {
        int mx = 7, my = 7;
        CTipskiPregled::MarkerPodTackom(SaOfsetima(s.ofseti), CTacka2d(s.x, s.y), 4, mx, my);
        EXPECT_EQ(s.mx, mx) << s.x << "," << s.y << " " << s.ofseti.levo << s.ofseti.desno << s.ofseti.dole
                            << s.ofseti.gore;
        EXPECT_EQ(s.my, my) << s.x << "," << s.y << " " << s.ofseti.levo << s.ofseti.desno << s.ofseti.dole
                            << s.ofseti.gore;
    }
}

// With a share of L only the outer lines (0 and 2n of n projections) and the extra lines may
// carry a marker; without one every point may.
TEST(TipskiPregledTest, DozvoljenSaUdelomL)
{
    CTipskiLinEnt t = Stepenik();
    ASSERT_TRUE(t.DodeliProjekcijiProcL(0, 0.5));
    struct Slucaj
    {
        int mx, my;
        bool dozvoljen;
    };
    // Two X projections and one Y projection.
    const Slucaj slucajevi[] = {
        {0, 0, true},  {-1, 0, true}, {1, 0, false}, {2, 0, false}, {3, 0, false},
        {4, 0, true},  {5, 0, true},  {0, 1, false}, {0, 2, true},  {0, 3, true},
        {0, -1, true}, {4, 2, true},  {4, 1, false}, {2, 2, false},
    };
    const CTipskiLinEnt bez = Stepenik();
    for (Slucaj const& s : slucajevi)
    {
        EXPECT_EQ(s.dozvoljen, CTipskiPregled::Dozvoljen(t, s.mx, s.my)) << s.mx << "," << s.my;
        EXPECT_TRUE(CTipskiPregled::Dozvoljen(bez, s.mx, s.my)) << s.mx << "," << s.my;
    }
}
// Moving the mouse: reaching another point or leaving every point asks for a redraw, staying
// does not; a point the share of L forbids counts as none. The element's markers stay as they
// were.
TEST(TipskiPregledTest, PomeriMarker)
{
    struct Slucaj
    {
        bool udeoL;
        int podX, podY, mx, my;
        bool crtaj;
        int posleX, posleY;
    };
    const Slucaj slucajevi[] = {
        {false, 1, 0, -2, -2, true, -2, -2},    {false, -1, 0, -2, -2, true, -2, -2},
        {false, -2, -2, -2, -2, false, -2, -2}, {false, 1, 0, 1, 0, false, 1, 0},
        {false, 1, 0, 1, 1, true, 1, 1},        {false, -2, -2, 2, 1, true, 2, 1},
        {false, 2, 1, 4, 2, true, 4, 2},        {true, 0, 0, 1, 0, true, -2, -2},
        {true, -2, -2, 1, 0, false, -2, -2},    {true, -2, -2, 4, 2, true, 4, 2},
    };
    for (Slucaj const& s : slucajevi)
    {
        CTipskiLinEnt t = Stepenik();
        if (s.udeoL)
        {
            ASSERT_TRUE(t.DodeliProjekcijiProcL(0, 0.5));
        }
        const int px = t.GetPocMarkerX(), py = t.GetPocMarkerY();
        const int kx = t.GetKrajMarkerX(), ky = t.GetKrajMarkerY();
        int podX = s.podX, podY = s.podY, samoPocetni = 7;
        EXPECT_EQ(s.crtaj, CTipskiPregled::PomeriMarker(t, s.mx, s.my, podX, podY, samoPocetni))
            << s.udeoL << " " << s.podX << "," << s.podY << " -> " << s.mx << "," << s.my;
        EXPECT_EQ(s.posleX, podX) << s.podX << "," << s.podY << " -> " << s.mx << "," << s.my;
        EXPECT_EQ(s.posleY, podY) << s.podX << "," << s.podY << " -> " << s.mx << "," << s.my;
        EXPECT_EQ(px, t.GetPocMarkerX());
        EXPECT_EQ(py, t.GetPocMarkerY());
        EXPECT_EQ(kx, t.GetKrajMarkerX());
        EXPECT_EQ(ky, t.GetKrajMarkerY());
    }
}

} // namespace TipskiPregledTests
