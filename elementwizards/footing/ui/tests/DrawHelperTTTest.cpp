// The strip footing's series drawer: the temporary position and series it draws (kind by the
// line's height, the line moved up, the dimension line's reference point, the label fonts
// scaled), the sloped series from either end, and a series painted with and without its label.
#include "elementwizards/footing/PodaciSerijaTemelja.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "elementwizards/footing/ui/DrawHelperTT.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CmndPreview.h"
#include "testkit/DokumentFixture.h"
#include "testkit/SnimakProzora.h"
#include "ui/CPaintDC.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace DrawHelperTTTests
{
namespace
{
constexpr double k = 0.01;
const CToler& tol = CToler::gDefltTol;

CPoliLinija3d Duz(double x0, double y0, double x1, double y1)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(CTacka(x0, y0, 0), CTacka(x1, y1, 0)), TPL_KRAJ, 0, tol);
    return p;
}

CLinijaSerije Linija(double x0, double y0, double x1, double y1, double visina)
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(x0, y0, 0), CTacka(x1, y1, 0)), CVektor::zVektor, tol));
    l.SetBrojKomadaNaSegmentu(0, 5);
    if (visina > 0)
    {
        EXPECT_TRUE(l.SetDuzinaVisine(visina, eKonstSerijaUPoduznomPreseku, tol));
    }
    return l;
}

class DrawHelperTTTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        PostaviRazmeru(50, k);
        m_w.SetFabrickeVrednosti();
        m_oblik.SetTipOblika(2);
        m_oblik.m_eKukaPocetak = 1;
        m_oblik.m_eKukaKraj = 0;
    }
    // 0.002 / k × 50 × f
    static double E(double f) { return 0.002 / k * 50 * f; }

    CWizardTemeljnaTraka m_w;
    CPodaciOblikUzengije m_oblik;
    pgLinija m_olovka;
};
} // namespace

// The position is the bar in its canonical place with the shape's hooks, the data's steel and the
// series' item and number; a line without height draws in cross section whatever the record's
// kind; y0 moves the line up only when above 0; the reference point lies f tick sizes below the
// line's first node; the label fonts are scaled by s.
TEST_F(DrawHelperTTTest, WhatASeriesDraws)
{
    struct
    {
        const char* sta;
        double visina, y0, s, f;
        bool uPoprecnom;
        double dy;
    } const slucajevi[] = {
        {"no height", 0, 0, 1, 1, true, 0},
        {"with height", 30, 0, 1, 1, false, 0},
        {"moved up", 0, 12, 0.5, -2.2, true, 12},
        {"y0 below 0 leaves it", 30, -5, 0, 3, false, 0},
    };
    const CEntPrDataSet_SerijaBazna& svojstva = gEntDrawSett.getR().m_SerijaUPoprecnomPreseku;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CDrawHelperTT helper(nullptr, &m_olovka, k);
        SSerijaTT t;
        helper.PripremiSeriju(t, m_w, L"12", 7, Duz(2, 2, 98, 2), Linija(147, 2, 443, 2, c.visina), m_oblik,
                              nullptr, nullptr, c.s, c.y0, 0, c.f);
        EXPECT_EQ(c.uPoprecnom, t.uPoprecnom);
        EXPECT_NEAR(2 + c.dy, t.linija.GetPoli3d().GetCvor(0).GetY(), 1e-9);
        const CTacka ref = t.linija.GetRefTackuKotneLinije(tol);
        EXPECT_NEAR(2 + c.dy - E(c.f), ref.GetY(), 1e-9);
        EXPECT_EQ(7, t.pozicija.GetRedniBroj());
        EXPECT_EQ(CString(L"12"), t.pozicija.GetStrOblArm());
        EXPECT_EQ(m_w.m_strCelik, t.pozicija.GetStrCelik());
        EXPECT_EQ(1, t.pozicija.GetTipKuke(1));
        EXPECT_EQ(0, t.pozicija.GetTipKuke(2));
        EXPECT_EQ(1, t.pozicija.GetUzengija());
        const CPodaciZaDCCrtanjeSerije& r = c.uPoprecnom
                                                ? static_cast<const CPodaciZaDCCrtanjeSerije&>(t.pop)
                                                : static_cast<const CPodaciZaDCCrtanjeSerije&>(t.pod);
        EXPECT_EQ(&t.pozicija, r.m_pPozicija);
        EXPECT_EQ(0, r.m_bOznaka1);
        EXPECT_EQ(0, r.m_bOznaka2);
        const epgTekstKote& tekst =
            c.uPoprecnom ? t.pop.m_svojstva.m_TekstKote : t.pod.m_svojstva.m_TekstKote;
        EXPECT_DOUBLE_EQ(svojstva.m_TekstKote.m_FontPozicije.m_dVisina * c.s, tekst.m_FontPozicije.m_dVisina);
        EXPECT_DOUBLE_EQ(svojstva.m_TekstKote.m_FontKote.m_dVisina * c.s, tekst.m_FontKote.m_dVisina);
    }
}

// Along a sloped face the dimension line stands f tick sizes off the series, to the right of the
// line for side 1 and to the left otherwise, the same for a line drawn from either end; the
// position is never a stirrup.
TEST_F(DrawHelperTTTest, ASlopedSeriesFromEitherEnd)
{
    struct
    {
        const char* sta;
        double x0, y0, x1, y1;
        int strana;
        double nx, ny;
    } const slucajevi[] = {
        // From (0, 30) up to (40, 60): along (0.8, 0.6).
        {"left to right, side 1", 0, 30, 40, 60, 1, 0.6, -0.8},
        {"right to left, side 1", 40, 60, 0, 30, 1, 0.6, -0.8},
        {"left to right, side 0", 0, 30, 40, 60, 0, -0.6, 0.8},
        {"right to left, side 0", 40, 60, 0, 30, 0, -0.6, 0.8},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        CPodaciSerijePoduzne s;
        s.m_strOblArm = L"10";
        s.m_nRedniBroj = 3;
        s.m_poliLinijaSipke = Duz(145, 0, 445, 0);
        s.m_linijaSerije = Linija(c.x0, c.y0, c.x1, c.y1, 0);
        CDrawHelperTT helper(nullptr, &m_olovka, k);
        SSerijaTT t;
        helper.PripremiKosuSeriju(t, m_w, s, m_oblik, nullptr, 1, 1, c.strana, 2.2);
        EXPECT_TRUE(t.uPoprecnom);
        EXPECT_EQ(0, t.pozicija.GetUzengija());
        // The line keeps the point's offset across it from its own first node.
        const CTacka ref = t.linija.GetRefTackuKotneLinije(tol);
        const CTacka& prvi = t.linija.GetPoli3d().GetCvor(0);
        EXPECT_NEAR(E(2.2), (ref.GetX() - prvi.GetX()) * c.nx + (ref.GetY() - prvi.GetY()) * c.ny, 1e-9);
    }
}

namespace
{
constexpr int kSirina = 300, kVisina = 120;

} // namespace

// Painted, the series shows its line and bars; its position number only while the label fonts
// have a height.
TEST_F(DrawHelperTTTest, APaintedSeriesWritesItsNumberOnlyWithItsLabel)
{
    int tinte[2] = {0, 0};
    for (double s : {1.0, 0.0})
    {
        SCOPED_TRACE(s);
        CCmndBar bar{nullptr, 50};
        cmnd_preview::PreviewWindow prozor;
        ASSERT_TRUE(prozor.CreateEx(0, L"Preview", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina, kVisina,
                                    nullptr, nullptr));
        CCmndGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(kSirina, kVisina)), &bar, CGfxContext::Screen,
                           &prozor, 0);
        gc.SetBackgroundColor(RGB(255, 255, 255));
        prozor.gc = &gc;
        CPodaciSerijeUzn serija;
        serija.m_strOblArm = L"12";
        serija.m_nRedniBroj = 4;
        serija.m_poliLinijaSipke = Duz(0, 0, 96, 0);
        serija.m_linijaSerije = Linija(20, 40, 280, 40, 0);
        prozor.draw = [&](CCmndGfxContext& g)
        {
            CDrawHelperTT helper(&g, &m_olovka, k);
            SSerijaTT t;
            helper.PripremiSeriju(t, m_w, serija.m_strOblArm, serija.m_nRedniBroj, serija.m_poliLinijaSipke,
                                  serija.m_linijaSerije, m_oblik, nullptr, nullptr, s, 0, 1, 1);
            t.pop.m_nRedniBrojPozicije = serija.m_nRedniBroj;
            t.pop.m_crBoja = RGB(0, 0, 255);
            CKonstSerijaUpoprecnomPreseku ks;
            ks.SetLinijaSerije(t.linija);
            ks.CrtajSeUdijalogu(&g, t.pop);
            helper.CrtajSeriju(m_w, serija, m_oblik, nullptr, nullptr, s, 0, 1, 1);
        };
        ui::test::Paint(prozor.m_hWnd);
        const SnimakProzora snimak(prozor.m_hWnd);
        // The line itself.
        const CPoint na = gc.ToDisplayDevice(CTacka2d(150, 40));
        EXPECT_TRUE(snimak.Ima(POINT{na.x, na.y}, RGB(0, 0, 255)));
        // Ink above the middle of the line, where the number stands.
        const CPoint a = gc.ToDisplayDevice(CTacka2d(130, 60)), b = gc.ToDisplayDevice(CTacka2d(170, 42));
        tinte[s > 0 ? 0 : 1] = snimak.Broj(RGB(0, 0, 255), RECT{a.x, a.y, b.x, b.y});
        if (s > 0)
        {
            EXPECT_TRUE(ui::test::SavePng(
                prozor.m_hWnd,
                (std::filesystem::path(STV_BIN_DIR) / "elementwizards_strip_series.png").string()));
        }
        prozor.DestroyWindow();
    }
    EXPECT_GT(tinte[0], 0);
    EXPECT_EQ(0, tinte[1]);
}
} // namespace DrawHelperTTTests
