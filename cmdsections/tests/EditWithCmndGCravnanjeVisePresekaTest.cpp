// The alignment preview: loading, snap codes, moves and flips kept only while the sections
// touch, stepping, snapping with the mouse and the drawing.
#include "cmdsections/EditWithCmndGCravnanjeVisePreseka.h"
#include "RavnanjeVisePresekaFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "geometryzvx/primitives/Ravan.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/Mapping2d3d.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace EditWithCmndGCravnanjeVisePresekaTests
{
namespace
{
struct Dijalog : IDijalogVisePreseka
{
    void PromenjenTekuciPresek() override { ++promena; }
    int promena = 0;
};

class Prikaz : public CEditWithCmndGCravnanjeVisePreseka
{
public:
    using CEditWithCmndGCravnanjeVisePreseka::GetGC;
    ~Prikaz() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class PrikazRavnanjaTest : public RavnanjeVisePresekaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RavnanjeVisePresekaFixture::SetUp());
        m_prikaz.m_pDijalog = &m_dijalog;
        m_prikaz.UcitajPreseke(m_parametri, m_indeksi, m_serije);
        m_prikaz.PostaviSipke(m_sipke, m_visine);
    }
    CVektor Translacija(int i) const { return m_prikaz.DajSerije()[i].m_translacija; }
    void OcekujTranslaciju(int i, double x, double y) const
    {
        EXPECT_NEAR(x, Translacija(i).GetX(), 1e-9) << i;
        EXPECT_NEAR(y, Translacija(i).GetY(), 1e-9) << i;
    }
    CTacka2d Tacka(int presek, int kod) const { return m_prikaz.TackaHvatanja(presek, kod); }

    Prikaz m_prikaz;
    Dijalog m_dijalog;
};

TEST_F(PrikazRavnanjaTest, LoadingAndSnapCodes)
{
    EXPECT_EQ(0, m_prikaz.DajTekuciPresek());
    EXPECT_EQ(0, m_prikaz.DajTekucuTacku());
    EXPECT_EQ(-1, m_prikaz.DajPresekPodKursorom());
    ASSERT_EQ(2, m_prikaz.DajPrave().GetSize());
    ASSERT_EQ(2, m_prikaz.DajSavijene().GetSize());
    EXPECT_EQ(4, m_prikaz.DajParametre().GetSize());
    EXPECT_EQ(2, m_prikaz.DajTacke().GetSize());
    const double a[9][2] = {{0, 44},  {0, 22},  {0, 0},   {12, 0}, {24, 0},
                            {24, 22}, {24, 44}, {12, 44}, {0, 44}};
    ASSERT_EQ(9, m_prikaz.BrojTacaka(0));
    for (int c = 0; c < 9; ++c)
    {
        EXPECT_NEAR(a[c][0], Tacka(0, c).GetX(), 1e-9) << c;
        EXPECT_NEAR(a[c][1], Tacka(0, c).GetY(), 1e-9) << c;
    }
    ASSERT_EQ(9, m_prikaz.BrojTacaka(1));
    const double b[9][2] = {{2, 30},  {2, 37},  {2, 44},  {12, 44}, {22, 44},
                            {22, 37}, {22, 30}, {12, 30}, {2, 30}};
    for (int c = 0; c < 9; ++c)
    {
        EXPECT_NEAR(b[c][0], Tacka(1, c).GetX(), 1e-9) << c;
        EXPECT_NEAR(b[c][1], Tacka(1, c).GetY(), 1e-9) << c;
    }
    EXPECT_EQ(0, m_prikaz.BrojTacaka(2));
}

TEST_F(PrikazRavnanjaTest, StepsWrapAroundTwoSections)
{
    m_prikaz.KlikUTacki(Tacka(0, 4), 1);
    ASSERT_EQ(4, m_prikaz.DajTekucuTacku());
    for (int smer : {1, -1})
    {
        SCOPED_TRACE(smer);
        m_prikaz.Korak(smer);
        EXPECT_EQ(1, m_prikaz.DajTekuciPresek());
        EXPECT_EQ(0, m_prikaz.DajTekucuTacku());
        m_prikaz.Korak(smer);
        EXPECT_EQ(0, m_prikaz.DajTekuciPresek());
    }
    EXPECT_EQ(4, m_dijalog.promena);
}

// B moved along its top on A's top side stays; 16 further it no longer touches A.
TEST_F(PrikazRavnanjaTest, MovesAndFlipsOnlyWhileTouching)
{
    EXPECT_TRUE(m_prikaz.Pomeri(1, CVektor(5, 0, 0)));
    OcekujTranslaciju(1, 7, 30);
    EXPECT_NEAR(7, Tacka(1, 2).GetX(), 1e-9);
    EXPECT_FALSE(m_prikaz.Pomeri(1, CVektor(33, 0, 0)));
    OcekujTranslaciju(1, 7, 30);
    // Inside A without touching it.
    EXPECT_FALSE(m_prikaz.Pomeri(1, CVektor(-5, -10, 0)));
    OcekujTranslaciju(1, 7, 30);
    // Down across A's bottom side: touching again.
    EXPECT_TRUE(m_prikaz.Pomeri(1, CVektor(0, -31, 0)));
    OcekujTranslaciju(1, 7, -1);
    EXPECT_FALSE(m_prikaz.Pomeri(5, CVektor(1, 0, 0)));

    // A flip turns B within the same extents: still touching, the flag inverted each time.
    m_prikaz.Korak(1);
    EXPECT_TRUE(m_prikaz.Obrni(true));
    EXPECT_EQ(1, m_prikaz.DajSerije()[1].m_bRotiranOkoX);
    EXPECT_TRUE(m_prikaz.Obrni(false));
    EXPECT_EQ(1, m_prikaz.DajSerije()[1].m_bRotiranOkoY);
    EXPECT_TRUE(m_prikaz.Obrni(true));
    EXPECT_EQ(0, m_prikaz.DajSerije()[1].m_bRotiranOkoX);
    EXPECT_EQ(0, m_prikaz.DajSerije()[0].m_bRotiranOkoY);
}

// Hovering marks another section's point even with a nearer one of the current section; the
// right click then carries that section onto the current snap point.
TEST_F(PrikazRavnanjaTest, SnappingWithTheCursor)
{
    m_prikaz.KlikUTacki(Tacka(0, 6), 1);
    ASSERT_EQ(0, m_prikaz.DajTekuciPresek());
    ASSERT_EQ(6, m_prikaz.DajTekucuTacku());
    // A's (24,22) lies nearer than B's (22,30), both within the radius.
    m_prikaz.KursorUTacki(CTacka2d(23.5, 26), 8);
    EXPECT_EQ(1, m_prikaz.DajPresekPodKursorom());
    EXPECT_EQ(6, m_prikaz.DajTackuPodKursorom());
    EXPECT_TRUE(m_prikaz.PrivuciPodKursorom());
    OcekujTranslaciju(1, 4, 44);
    EXPECT_EQ(-1, m_prikaz.DajPresekPodKursorom());
    EXPECT_EQ(0, m_dijalog.promena);

    // Nothing under the cursor, or only the current section: no move.
    EXPECT_FALSE(m_prikaz.PrivuciPodKursorom());
    m_prikaz.KursorUTacki(CTacka2d(12, 1), 8);
    EXPECT_EQ(0, m_prikaz.DajPresekPodKursorom());
    EXPECT_EQ(3, m_prikaz.DajTackuPodKursorom());
    EXPECT_FALSE(m_prikaz.PrivuciPodKursorom());
    OcekujTranslaciju(1, 4, 44);
    m_prikaz.KursorUTacki(CTacka2d(100, 100), 8);
    EXPECT_EQ(-1, m_prikaz.DajPresekPodKursorom());
}

// A click takes the nearest point within the radius, the current section's first among equals;
// a point of another section makes it current and tells the dialog.
TEST_F(PrikazRavnanjaTest, ClickPicksTheNearestSnapPoint)
{
    const struct
    {
        double x, y;
        int presek, kod, promena;
    } slucajevi[] = {
        {30, 30, 0, 0, 0},   // nothing within the radius
        {15.01, 0, 0, 0, 0}, // A's bottom middle just beyond the radius
        {14.99, 0, 0, 3, 0}, // and just inside it
        {12, 31, 1, 7, 1},   // B's bottom middle
        {12, 44, 0, 7, 0},   // A's and B's top middles coincide: the current section's
        {0.5, 44, 0, 0, 0},  // A's first node, already current (its last node equals it)
        {1.8, 44, 1, 2, 1},  // B's node (2,44) nearer than A's
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        m_prikaz.UcitajPreseke(m_parametri, m_indeksi, m_serije);
        m_dijalog.promena = 0;
        m_prikaz.KlikUTacki(CTacka2d(s.x, s.y), 3);
        EXPECT_EQ(s.presek, m_prikaz.DajTekuciPresek());
        EXPECT_EQ(s.kod, m_prikaz.DajTekucuTacku());
        EXPECT_EQ(s.promena, m_dijalog.promena);
    }
}

// In a window: the current section in the stirrup colour, the others dark grey, the current
// snap point red; hovering and the right click through the mouse.
class PrikazRavnanjaUProzoru : public PrikazRavnanjaTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PrikazRavnanjaTest::SetUp());
        ASSERT_TRUE(
            m_roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
        ASSERT_TRUE(m_prikaz.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_roditelj, 1105));
        m_prikaz.SetZoomAllGabarit(1);
        ui::test::Paint(m_prikaz.m_hWnd);
    }
    void TearDown() override
    {
        m_prikaz.DestroyWindow();
        m_roditelj.DestroyWindow();
        PrikazRavnanjaTest::TearDown();
    }
    CPoint Ekran(const CTacka2d& t)
    {
        CCmndGfxContext* gc = m_prikaz.GetGC();
        return gc->ToDisplayDevice(gc->GetMapping2d3d().ToDrawing2d(CTacka(t)));
    }
    int Broj(COLORREF c)
    {
        HDC dc = ui::test::ComposeWindow(m_prikaz.m_hWnd);
        int n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                n += ::GetPixel(dc, x, y) == c;
        DeleteDC(dc);
        return n;
    }
    // The pixels of the colour in column x.
    int Kolona(int x, COLORREF c)
    {
        HDC dc = ui::test::ComposeWindow(m_prikaz.m_hWnd);
        int n = 0;
        for (int y = 0; y < 300; ++y)
            n += ::GetPixel(dc, x, y) == c;
        DeleteDC(dc);
        return n;
    }
    CWnd m_roditelj;
};

// The section-line symbol's tails and join make one dark grey line 10 px from the left edge,
// from 3.5 units below the top to as far above the bottom; a mirrored view draws no symbol.
TEST_F(PrikazRavnanjaUProzoru, SectionLineSymbolOnlyInAPlainView)
{
    const COLORREF siva = static_cast<COLORREF>(gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija);
    EXPECT_GE(Kolona(10, siva), 300 - 2 * 35 - 2);
    CCmndGfxContext* gc = m_prikaz.GetGC();
    CMapping2d3d m = gc->GetMapping2d3d();
    CTransform t = m.GetTransform();
    t.Simetrija(CRavan::ravanyz);
    m.SetTransform(t);
    gc->SetMapping2d3d(m);
    ui::test::Paint(m_prikaz.m_hWnd);
    EXPECT_LT(Kolona(10, siva), 100);
}

TEST_F(PrikazRavnanjaUProzoru, DrawingAndMouse)
{
    const auto& d = gEntDrawSett.getR().m_Dijalog;
    const COLORREF uzengija = AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaUzengije);
    EXPECT_GT(Broj(static_cast<COLORREF>(d.m_SekundarnaLinija)), 0);
    EXPECT_GT(Broj(uzengija), 0);
    EXPECT_GT(Broj(static_cast<COLORREF>(d.m_TackastiSimbol)), 0);
    EXPECT_GT(Broj(AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke)), 0);
    EXPECT_EQ(0, Broj(RGB(196, 196, 196)));

    ui::test::MouseClick(m_prikaz.m_hWnd, Ekran(Tacka(0, 6)), ui::test::Button::Left, 0);
    ASSERT_EQ(6, m_prikaz.DajTekucuTacku());
    ui::test::MouseMove(m_prikaz.m_hWnd, Ekran(CTacka2d(22.5, 30.5)));
    EXPECT_EQ(1, m_prikaz.DajPresekPodKursorom());
    ui::test::Paint(m_prikaz.m_hWnd);
    EXPECT_GT(Broj(RGB(196, 196, 196)), 0);
    ui::test::MouseClick(m_prikaz.m_hWnd, Ekran(CTacka2d(22.5, 30.5)), ui::test::Button::Right, 0);
    OcekujTranslaciju(1, 4, 44);
}

// A section carried onto the current snap point shows at the next paint: the hover mark is gone.
TEST_F(PrikazRavnanjaUProzoru, ASnapMoveShowsAtTheNextPaint)
{
    const COLORREF oznaka = RGB(196, 196, 196);
    ui::test::MouseClick(m_prikaz.m_hWnd, Ekran(Tacka(0, 6)), ui::test::Button::Left, 0);
    ui::test::MouseMove(m_prikaz.m_hWnd, Ekran(CTacka2d(22.5, 30.5)));
    ui::test::Paint(m_prikaz.m_hWnd);
    ASSERT_GT(Broj(oznaka), 0);
    ASSERT_TRUE(m_prikaz.PrivuciPodKursorom());
    ui::test::Paint(m_prikaz.m_hWnd);
    EXPECT_EQ(0, Broj(oznaka));
}

std::string Broj6(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
    return b;
}

std::string Poli(const OCArray<CPoliLinija3d>& a)
{
    std::string t;
    for (int i = 0; i < a.GetSize(); ++i)
    {
        t += "  poly " + std::to_string(i) + ":";
        for (int j = 0; j < a[i].BrojCvorova(); ++j)
            t += " (" + Broj6(a[i].GetCvor(j).GetX()) + "," + Broj6(a[i].GetCvor(j).GetY()) + ")" +
                 (j < a[i].BrojSegmenata() ? std::to_string((int)a[i].GetTipSegmenta(j)) : "");
        t += "\n";
    }
    return t;
}

// The mouse and the steps of the alignment, each state whole: the picture, the current and
// hovered places, each section's placement and snap points, the stirrups and the bars.
TEST_F(PrikazRavnanjaUProzoru, EveryStepAsAWhole)
{
    stanje::SOpcije o;
    o.slike = {1105};
    o.slikeOstalih = false;
    o.dodatno = [&]
    {
        std::string t = "current " + std::to_string(m_prikaz.DajTekuciPresek()) + "." +
                        std::to_string(m_prikaz.DajTekucuTacku()) + " hovered " +
                        std::to_string(m_prikaz.DajPresekPodKursorom()) + "." +
                        std::to_string(m_prikaz.DajTackuPodKursorom()) + " connected " +
                        std::to_string(m_prikaz.Povezani()) + " dialog told " +
                        std::to_string(m_dijalog.promena) + "\n";
        for (int i = 0; i < m_prikaz.DajSerije().GetSize(); ++i)
        {
            const CPodaciSerijeZaPresek& z = m_prikaz.DajSerije()[i];
            t += " section " + std::to_string(i) + " moved " + Broj6(z.m_translacija.GetX()) + "," +
                 Broj6(z.m_translacija.GetY()) + " flips " + std::to_string(z.m_bRotiranOkoX) + "/" +
                 std::to_string(z.m_bRotiranOkoY) + " snaps";
            for (int k = 0; k < m_prikaz.BrojTacaka(i); ++k)
                t += " " + Broj6(Tacka(i, k).GetX()) + "," + Broj6(Tacka(i, k).GetY());
            t += "\n";
        }
        t += " straight\n" + Poli(m_prikaz.DajPrave()) + " bent\n" + Poli(m_prikaz.DajSavijene());
        for (int i = 0; i < m_prikaz.DajTacke().GetSize(); ++i)
        {
            const CPodaciTackeZaCrtanje& b = m_prikaz.DajTacke()[i];
            t += "  bar at " + Broj6(b.m_tacka.GetX()) + "," + Broj6(b.m_tacka.GetY()) + " d " +
                 Broj6(b.m_dPrecnik) + " row " + std::to_string(b.m_nRed) + "." +
                 std::to_string(b.m_nIndeksURedu) + "\n";
        }
        return t;
    };
    std::string zapis;
    // Zoomed to all with a margin before each picture: a moved section and the bars at the
    // bottom stay in view.
    m_prikaz.GetGC()->SetZoomAllMargin(1.4);
    auto snimi = [&](const char* ime)
    {
        m_prikaz.SetZoomAllGabarit(1);
        m_prikaz.RequestRedraw();
        ui::test::Paint(m_prikaz.m_hWnd);
        zapis += std::string("=== ") + ime + "\n";
        for (auto const& red : stanje::Stanje(m_roditelj.m_hWnd, o))
            zapis += red + "\n";
    };
    snimi("loaded");
    ui::test::MouseClick(m_prikaz.m_hWnd, Ekran(Tacka(0, 6)), ui::test::Button::Left, 0);
    snimi("a click at snap point 6 of section 0");
    ui::test::MouseMove(m_prikaz.m_hWnd, Ekran(CTacka2d(22.5, 30.5)));
    snimi("hovering over section 1");
    ui::test::MouseClick(m_prikaz.m_hWnd, Ekran(CTacka2d(22.5, 30.5)), ui::test::Button::Right, 0);
    snimi("the right click carries it");
    m_prikaz.Korak(1);
    snimi("a step forward");
    m_prikaz.Obrni(true);
    snimi("flipped about X");
    m_prikaz.Obrni(false);
    snimi("flipped about Y");
    EXPECT_FALSE(m_prikaz.Pomeri(1, CVektor(40, 0, 0)));
    snimi("a move that would part them");
    EXPECT_TRUE(m_prikaz.Pomeri(1, CVektor(-5, 0, 0)));
    snimi("moved 5 to the left");
    m_prikaz.Korak(-1);
    snimi("a step back");
    uzorak::Proveri("cmdsections/tests/uzorci/EditWithCmndGCravnanjeVisePreseka.txt", zapis);
}
} // namespace
} // namespace EditWithCmndGCravnanjeVisePresekaTests
