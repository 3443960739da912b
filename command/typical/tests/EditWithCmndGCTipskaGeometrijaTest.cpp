// The shape matrix cell on a headless dialog: what reaches the dialog, the backgrounds of empty
// and active cells, the bar drawing of a stirrup and the shortened caption.
#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "command/typical/GCMatrixNotifier.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezSipke.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ColorSettings.h"
#include "testkit/ScratchFolder.h"
#include "gfx/Gdi.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace EditWithCmndGCTipskaGeometrijaTests
{
class Dijalog : public CGCMatrixNotifier
{
public:
    void GCNotify_OnLeftMouseButton(int cell) override
    {
        dogadjaji.push_back("click " + std::to_string(cell));
    }
    void GCNotify_OnKeyPressed(int cell, unsigned long long key) override
    {
        dogadjaji.push_back("key " + std::to_string(cell) + " " + std::to_string(key));
    }
    void GCNotify_OnSetFocus(int cell) override { dogadjaji.push_back("focus " + std::to_string(cell)); }
    void GCNotify_OnLButtonDblClk(int cell) override
    {
        dogadjaji.push_back("dblclk " + std::to_string(cell));
    }
    std::vector<std::string> dogadjaji;
};

class Celija : public CEditWithCmndGCTipskaGeometrija
{
public:
    using CEditWithCmndGC::GetGC;
};

CPoliLinija2d Linija(CTacka2d const& a, CTacka2d const& b)
{
    CPoliLinija2d p;
    p.DodajDuzBezProvereSamopresec(CDuz2d(a, b), CToler::gDefltTol, false);
    return p;
}

class EditWithCmndGCTipskaGeometrijaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(acedGetCurrentColors(&m_boje));
        ASSERT_TRUE(
            m_dijalog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        for (int i = 0; i < 2; ++i)
        {
            ASSERT_TRUE(m_celije[i].Create(WS_CHILD | WS_VISIBLE | ES_READONLY,
                                           CRect(i * 120, 0, i * 120 + 100, 80), &m_dijalog, 1100 + i));
            m_celije[i].m_pNotifier = &m_notifikacije;
            m_celije[i].m_nIndex = 7 + i;
        }
    }
    void TearDown() override
    {
        for (Celija& c : m_celije)
            c.DestroyWindow();
        m_dijalog.DestroyWindow();
        acedSetCurrentColors(&m_boje);
    }
    void Oblik(Celija& c)
    {
        c.m_poliLinije.RemoveAll();
        c.m_poliLinije.Add(Linija(CTacka2d(0, 0), CTacka2d(140, 0)));
        c.SetZoomAllGabarit(1);
    }
    COLORREF Piksel(Celija& c, int x, int y) { return ui::test::GetPixel(c.m_hWnd, x, y); }

    // The preview background is the host's model background.
    void Pozadina(COLORREF boja)
    {
        AcColorSettings boje = m_boje;
        boje.dwGfxModelBkColor = boja;
        ASSERT_TRUE(acedSetCurrentColors(&boje));
    }

    AcColorSettings m_boje{};
    CWnd m_dijalog;
    Celija m_celije[2];
    Dijalog m_notifikacije;
};

// Only Page Up to Down (0x21..0x28), Insert and Delete are reported, with the cell's index.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, TasteriNavigacije)
{
    struct Slucaj
    {
        unsigned key;
        bool javlja;
    };
    const Slucaj slucajevi[] = {{0x20, false}, {0x21, true}, {0x22, true}, {0x23, true},  {0x24, true},
                                {0x25, true},  {0x26, true}, {0x27, true}, {0x28, true},  {0x29, false},
                                {0x2C, false}, {0x2D, true}, {0x2E, true}, {0x2F, false}, {0x0D, false},
                                {'A', false},  {'Z', false}};
    for (Slucaj const& s : slucajevi)
    {
        m_notifikacije.dogadjaji.clear();
        ::SendMessageW(m_celije[1].m_hWnd, WM_KEYDOWN, s.key, 0);
        const std::vector<std::string> ocekivano =
            s.javlja ? std::vector<std::string>{"key 8 " + std::to_string(s.key)}
                     : std::vector<std::string>{};
        EXPECT_EQ(ocekivano, m_notifikacije.dogadjaji) << s.key;
    }
}

// A click reports even on the active cell; gaining the focus only on a cell that is not active;
// a double click after the default handling.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, MisIFokus)
{
    for (Celija& c : m_celije)
    {
        Oblik(c);
        ui::test::Paint(c.m_hWnd);
    }
    m_celije[0].m_bAktivna = 1;
    ::SetFocus(m_celije[1].m_hWnd);
    ::SetFocus(m_celije[0].m_hWnd);
    ::SetFocus(m_celije[1].m_hWnd);
    EXPECT_EQ((std::vector<std::string>{"focus 8", "focus 8"}), m_notifikacije.dogadjaji);

    m_notifikacije.dogadjaji.clear();
    ui::test::MouseClick(m_celije[0].m_hWnd, CPoint(50, 30));
    ::SendMessageW(m_celije[1].m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(50, 30));
    ASSERT_FALSE(m_notifikacije.dogadjaji.empty());
    EXPECT_EQ("click 7", m_notifikacije.dogadjaji.front());
    EXPECT_EQ("dblclk 8", m_notifikacije.dogadjaji.back());
}

// The active background: 70 lighter per channel on a dark preview background, 70 darker on a
// light one, clamped; the cursor black on a light background.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, BojeAktivne)
{
    struct Slucaj
    {
        COLORREF pozadina, aktivna, kursor;
    };
    const Slucaj slucajevi[] = {
        {RGB(20, 20, 20), RGB(90, 90, 90), RGB(255, 255, 255)},
        {RGB(255, 255, 255), RGB(185, 185, 185), RGB(0, 0, 0)},
        {RGB(250, 0, 0), RGB(255, 70, 70), RGB(255, 255, 255)},
        {RGB(127, 127, 127), RGB(197, 197, 197), RGB(0, 0, 0)},
        {RGB(128, 128, 128), RGB(58, 58, 58), RGB(0, 0, 0)},
        {RGB(10, 0, 0), RGB(80, 70, 70), RGB(255, 255, 255)},
        {RGB(0, 30, 0), RGB(70, 100, 70), RGB(255, 255, 255)},
        {RGB(200, 100, 0), RGB(255, 170, 70), RGB(0, 0, 0)},
    };
    for (Slucaj const& s : slucajevi)
    {
        COLORREF aktivna = 0, kursor = 0;
        CEditWithCmndGCTipskaGeometrija::BojeAktivne(s.pozadina, aktivna, kursor);
        EXPECT_EQ(s.aktivna, aktivna) << std::hex << s.pozadina;
        EXPECT_EQ(s.kursor, kursor) << std::hex << s.pozadina;
    }

    // On the window: the active cell shifted, the other on the view background, an empty one
    // in the button shadow with its caption emptied.
    CScratchFolder folder;
    Pozadina(RGB(20, 20, 20));
    Oblik(m_celije[0]);
    m_celije[0].m_bAktivna = 1;
    m_celije[1].m_strNaziv = L"Prazna";
    for (Celija& c : m_celije)
        ui::test::Paint(c.m_hWnd);
    ASSERT_TRUE(ui::test::SavePng(m_dijalog.m_hWnd, (folder.Path() / "celije.png").string()));
    EXPECT_EQ(RGB(90, 90, 90), Piksel(m_celije[0], 3, 3));
    EXPECT_EQ(::GetSysColor(COLOR_BTNSHADOW), Piksel(m_celije[1], 3, 3));
    EXPECT_TRUE(m_celije[1].m_strNaziv.IsEmpty());
    m_celije[0].m_bAktivna = 0;
    m_celije[0].RequestRedraw();
    ui::test::Paint(m_celije[0].m_hWnd);
    EXPECT_EQ(RGB(20, 20, 20), Piksel(m_celije[0], 3, 3));
}

// A stirrup: the size unit over 70 and hooks of kind 1 at both ends; a bar over 100, no hooks.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, CrtezUzengije)
{
    Celija& c = m_celije[0];
    EXPECT_EQ(1.0, c.JedinicaKuka()) << "an empty cell";
    Oblik(c);
    c.m_bojaLinije = RGB(1, 2, 3);
    for (int uzengija : {0, 1})
    {
        c.m_bUzengija = uzengija;
        CCrtezSipke crtez;
        c.PostaviCrtez(crtez);
        const double x = uzengija ? 2.0 : 1.4;
        EXPECT_DOUBLE_EQ(x, c.JedinicaKuka());
        EXPECT_EQ(0.01, crtez.m_dRazmera);
        EXPECT_EQ(100.0, crtez.m_dFaktorSimbola);
        EXPECT_EQ(RGB(1, 2, 3), crtez.m_olovka.m_crBoja);
        EXPECT_EQ(uzengija, crtez.m_eZavrsetakPocetka);
        EXPECT_EQ(uzengija, crtez.m_eZavrsetakKraja);
        EXPECT_EQ(uzengija ? 2.35619449 : 0.0, crtez.m_dUgaoKuke);
        EXPECT_DOUBLE_EQ(uzengija ? 0.08 * x : 0.0, crtez.m_dDuzinaKuke);
        EXPECT_DOUBLE_EQ(uzengija ? 0.01 : 0.0, crtez.m_dPoluprecnikSipke);
        EXPECT_DOUBLE_EQ(uzengija ? 0.02 * x : 0.0, crtez.m_dPoluprecnikSavijanja);
    }
}

// The cell draws its shapes with the bar drawing it sets up: in its line colour, as a bar and
// as a stirrup.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, CrtaOblikBojomLinije)
{
    Pozadina(RGB(20, 20, 20));
    Celija& c = m_celije[0];
    Oblik(c);
    c.m_bojaLinije = RGB(1, 200, 3);
    int tacaka[2] = {};
    for (int uzengija : {0, 1})
    {
        c.m_bUzengija = uzengija;
        c.RequestRedraw();
        ui::test::Paint(c.m_hWnd);
        CRect r;
        c.GetClientRect(&r);
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                tacaka[uzengija] += Piksel(c, x, y) == RGB(1, 200, 3);
    }
    EXPECT_GT(tacaka[0], 60) << "the bar in its colour";
    EXPECT_GT(tacaka[1], 60) << "the stirrup in its colour";
}

// Painting the caption gives the display back: another thread takes it at once after.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, NazivVracaPrikaz)
{
    Celija& c = m_celije[0];
    Oblik(c);
    c.m_strNaziv = L"Uzengija";
    c.RequestRedraw();
    ui::test::Paint(c.m_hWnd);
    CCmndGfxContext* gc = c.GetGC();
    ASSERT_TRUE(gc);
    auto uzeto = std::make_shared<std::promise<void>>();
    std::future<void> gotovo = uzeto->get_future();
    // Left to itself should the display stay taken: the test fails instead of waiting.
    std::thread(
        [gc, uzeto]
        {
            CDC* dc = gc->GetSafeDisplayDC();
            gc->ReleaseSafeDisplayDC(dc);
            uzeto->set_value();
        })
        .detach();
    EXPECT_EQ(std::future_status::ready, gotovo.wait_for(std::chrono::seconds(10)));
}

// With characters 6 px wide (9 points) the caption has the client width - 9 px: kept when it
// fits, else as many characters as fit before "...", or nothing.
TEST_F(EditWithCmndGCTipskaGeometrijaTest, SkracenNaziv)
{
    struct Slucaj
    {
        int sirina;
        const wchar_t* naziv;
        const wchar_t* prikazan;
    };
    const Slucaj slucajevi[] = {
        {100, L"ABCDEFGHIJKLMNO", L"ABCDEFGHIJKLMNO"},
        {99, L"ABCDEFGHIJKLMNO", L"ABCDEFGHIJKLMNO"},
        {98, L"ABCDEFGHIJKLMNO", L"ABCDEFGHIJK..."},
        {100, L"ABCDEFGHIJKLMNOP", L"ABCDEFGHIJKL..."},
        {33, L"ABCDEF", L"A..."},
        {32, L"ABCDEF", L""},
        {40, L"ABCD", L"ABCD"},
    };
    Celija& c = m_celije[0];
    Oblik(c);
    c.m_strFont = gfx::kFixedMetricsFace;
    for (Slucaj const& s : slucajevi)
    {
        c.MoveWindow(0, 0, s.sirina, 80);
        c.m_strNaziv = s.naziv;
        ui::test::Paint(c.m_hWnd);
        EXPECT_EQ(CString(s.prikazan), c.m_strNaziv) << s.sirina << " " << s.naziv;
    }
    // Without a face the dialog font.
    c.m_strFont.Empty();
    c.m_strNaziv = L"A";
    ui::test::Paint(c.m_hWnd);
    EXPECT_EQ(CString(L"MS Shell Dlg"), c.m_strFont);
}
} // namespace EditWithCmndGCTipskaGeometrijaTests
