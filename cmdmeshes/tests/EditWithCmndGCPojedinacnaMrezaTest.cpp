// The sheet preview of the single mesh sheet dialog painted into a window: the outline in the
// mesh colour, the diagonal in the second mesh colour, both ways, and nothing without sides.
#include "testkit/SnimakProzora.h"
#include "cmdmeshes/EditWithCmndGCPojedinacnaMreza.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CrtezFixture.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace EditWithCmndGCPojedinacnaMrezaTests
{
namespace
{
// Tall enough that the bottom margin of the zoom clears the command bar.
const int kSirina = 260, kVisina = 400;
// Colour indices, which AcedGetRGB turns into the values found in the window. The two must differ,
// or the outline and the diagonal could not be told apart.
const int kBojaMreze = 1, kBojaDijagonale = 3;

// Opens GetGC to the tests, which need it to turn sheet coordinates into pixels. The window is
// destroyed in this destructor, while the derived object is still whole, and only if it was
// created.
class Pregled : public CEditWithCmndGCPojedinacnaMreza
{
public:
    using CEditWithCmndGCPojedinacnaMreza::GetGC;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class EditWithCmndGCPojedinacnaMrezaTest : public CrtezFixture
{
protected:
    // The drawing settings and the mesh display are global, so copies are kept for TearDown. The
    // colours are set before the preview is made; a test that changes them later has to call
    // PostaviOlovke.
    void SetUp() override
    {
        CrtezFixture::SetUp();
        m_sacuvana = gEntDrawSett.getR();
        m_prikaz = g_parametriIzgledaMreze;
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaMreze = kBojaMreze;
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaDijagonale = kBojaDijagonale;
        g_parametriIzgledaMreze.m_bFarbajSopstvenomBojom = 0;
        ASSERT_TRUE(roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina + 20,
                                      kVisina + 20, nullptr, nullptr));
        pregled = std::make_unique<Pregled>();
        ASSERT_TRUE(pregled->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &roditelj, 1016));
    }
    // The preview goes before its parent window, and the globals are put back before the base
    // fixture is taken down.
    void TearDown() override
    {
        pregled.reset();
        roditelj.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        g_parametriIzgledaMreze = m_prikaz;
        CrtezFixture::TearDown();
    }
    // B is the width and L the height of the sheet. The zoom comes before the painting because it
    // sets the mapping that Tacka uses, so Tacka gives matching pixels only after this call.
    void Nacrtaj(double B, double L, int dijagonala)
    {
        pregled->m_crtez.m_dSirina = B;
        pregled->m_crtez.m_dVisina = L;
        pregled->m_crtez.m_nDijagonala = dijagonala;
        pregled->SetZoomAllGabarit(1);
        ui::test::Paint(pregled->m_hWnd);
    }
    CPoint Tacka(double x, double y) { return pregled->GetGC()->ToDisplayDevice(CTacka2d(x, y)); }
    // The colour within a pixel of the point (lines are one pixel wide).
    static bool Ima(const SnimakProzora& s, CPoint p, COLORREF c)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (s(p.x + dx, p.y + dy) == c) return true;
        return false;
    }
    // Searches the whole client area, for checks that a colour is nowhere in the picture.
    static bool ImaIgde(const SnimakProzora& s, COLORREF c)
    {
        for (int y = 0; y < kVisina; ++y)
            for (int x = 0; x < kSirina; ++x)
                if (s(x, y) == c) return true;
        return false;
    }

    CWnd roditelj;
    std::unique_ptr<Pregled> pregled;
    CEntityPropertyDataSet m_sacuvana;
    CParametriPrikazaEntiteta m_prikaz;
};

TEST_F(EditWithCmndGCPojedinacnaMrezaTest, TheSheetAndItsDiagonalInTheirColoursBothWays)
{
    const COLORREF mreza = AcedGetRGB(kBojaMreze), dijagonala = AcedGetRGB(kBojaDijagonale);
    ASSERT_NE(mreza, dijagonala);
    const double B = 2.15, L = 6.0;
    for (int d : {0, 1})
    {
        SCOPED_TRACE(d);
        Nacrtaj(B, L, d);
        const SnimakProzora s(pregled->m_hWnd);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {B, 0.0}, {B, L}, {0.0, L}})
            EXPECT_TRUE(Ima(s, Tacka(x, y), mreza)) << x << "," << y;
        // The middles of the sides and of both diagonals.
        EXPECT_TRUE(Ima(s, Tacka(B / 2, 0), mreza));
        EXPECT_TRUE(Ima(s, Tacka(0, L / 2), mreza));
        // Quarter points are used because both diagonals cross in the middle. For 0 the line runs
        // from (0, 0) to (B, L) and passes (0.5375, 1.5); for 1 it runs from (0, L) to (B, 0) and
        // passes (0.5375, 4.5). The next check makes sure that the other diagonal is not drawn.
        EXPECT_TRUE(Ima(s, Tacka(B / 4, d == 0 ? L / 4 : 3 * L / 4), dijagonala));
        EXPECT_FALSE(Ima(s, Tacka(B / 4, d == 0 ? 3 * L / 4 : L / 4), dijagonala));
        // The sheet fills the view with the margin on its longer side.
        EXPECT_GT(Tacka(0, 0).y - Tacka(0, L).y, kVisina * 0.8);
        if (d == 0)
        {
            // Beside the binaries, to be looked at.
            const std::string png =
                (std::filesystem::path(STV_BIN_DIR) / "cmdmeshes_pojedinacna_mreza.png").string();
            EXPECT_TRUE(ui::test::SavePng(pregled->m_hWnd, png));
        }
    }
}

TEST_F(EditWithCmndGCPojedinacnaMrezaTest, WithoutSidesNothingIsDrawn)
{
    // Zero sides give the zoom an empty extent as well, so the call must get through that and
    // leave both colours out of the picture.
    Nacrtaj(0, 0, 0);
    const SnimakProzora s(pregled->m_hWnd);
    EXPECT_FALSE(ImaIgde(s, AcedGetRGB(kBojaMreze)));
    EXPECT_FALSE(ImaIgde(s, AcedGetRGB(kBojaDijagonale)));
}

TEST_F(EditWithCmndGCPojedinacnaMrezaTest, TheOwnColourOfTheMeshDisplayTakesTheOutline)
{
    g_parametriIzgledaMreze.m_bFarbajSopstvenomBojom = 1;
    g_parametriIzgledaMreze.m_nSopstvenaBoja = 5;
    // The preview was made in SetUp with the earlier colours, so its pens have to be set again
    // before painting.
    pregled->PostaviOlovke();
    Nacrtaj(2.15, 6.0, 0);
    const SnimakProzora s(pregled->m_hWnd);
    EXPECT_TRUE(Ima(s, Tacka(2.15, 6.0), AcedGetRGB(5)));
    // The own colour replaces only that of the outline; the diagonal keeps the one from the
    // settings.
    EXPECT_TRUE(Ima(s, Tacka(2.15 / 4, 6.0 / 4), AcedGetRGB(kBojaDijagonale)));
}
} // namespace
} // namespace EditWithCmndGCPojedinacnaMrezaTests
