// The preview of a variable position formed by hand: the laws of its labels, the current
// segment by click, keys and menu, a circular bar, and what it draws without an interface.
#include "cmdbarseries/previews/AInterfaceKaDijaloguRucno.h"
#include "cmdbarseries/previews/EditWithCmndGCrucnoZadavanje.h"
#include "testkit/SnimakProzora.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/EntityDrawSettings.h"
#include "settings/ZakonPromene.h"
#include "ui/Driver.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCrucnoZadavanjeTests
{
// Checks a bar preview in two ways: static law calculations on plain objects, and a live window
// driven by synthetic clicks, keys and menu choices. For the window tests the fixture sets
// recognisable colours in the global settings, gives the fake dialog a three-segment bar and lets
// Create zoom and paint it. Ekran and Sredina turn a segment into a pixel to click, the fake
// dialog collects the segment numbers reported to it, and Broj counts pixels of one colour. A
// changed bar or current segment needs RequestRedraw and Paint before pixels are read. The
// settings are shared, so TearDown puts the saved copy back.
const int kWidth = 300, kHeight = 200;
const COLORREF kSelektovana = RGB(200, 10, 160);
const int kBojaSipke = 5;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Builds a law that goes from dsp at the start to dsk at the end of a line of length L.
// EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
CFunkcijaSegmenta Funkcija(double dsp, double dsk, double L)
{
    CFunkcijaSegmenta f;
    EXPECT_TRUE(f.Init(dsp, dsk, 0, 0, L, Tol()));
    return f;
}

class Preview : public CEditWithCmndGCrucnoZadavanje
{
public:
    using CEditWithCmndGCrucnoZadavanje::GetGC;
    ~Preview() override
    {
        // Lets the owning pointer close the window too, also when a test ends early.
        if (m_hWnd) DestroyWindow();
    }
};

// Stands in for the real dialog: it hands out the bar and records each reported segment in order,
// so a test can check both the values and that nothing was reported. It does not own the position.
struct Dijalog : AInterfaceKaDijaloguRucno
{
    void PromenaSegmenta(int s) override { pozivi.push_back(s); }
    CVarPozicijaSipke* DajPoziciju() override { return pozicija; }
    CVarPozicijaSipke* pozicija = nullptr;
    std::vector<int> pozivi;
};

// Picks the queued item from each popup menu; none dismisses it.
class MeniVozac : public ui::Driver
{
public:
    // Installs itself for its own lifetime and remembers the previous driver, which the destructor
    // puts back. It must therefore exist before the click that opens a menu.
    MeniVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~MeniVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog&) override {}
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return IDOK; }
    int OnPopupMenu(const ui::ShownMenu&) override
    {
        // Counted before the choice, so a dismissed menu counts as shown too.
        ++m_menija;
        // -1 stands for a menu closed without a choice.
        if (m_izbori.empty()) return -1;
        const int izbor = m_izbori.front();
        m_izbori.pop_front();
        return izbor;
    }
    int m_menija = 0;
    std::deque<int> m_izbori;

private:
    ui::Driver* m_pre;
};

class EditWithCmndGCrucnoZadavanjeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        ::SetCursorPos(-500, -500);
        // These are the global settings, not a copy. The colours are set before the preview exists
        // so that its first paint uses them.
        gEntDrawSett.getW().m_Dijalog.m_SelektovanaLinija = (int)kSelektovana;
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = kBojaSipke;
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // Three segments: 400 along x, 300 up, 400 along x.
        pozicija.SetGeometrijuSipke(CGeometrijaSipke(
            Poli({CTacka(0, 0, 0), CTacka(400, 0, 0), CTacka(400, 300, 0), CTacka(800, 300, 0)})));
        dlg.pozicija = &pozicija;
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        // Restored after the windows are gone, so no preview paints between the two sets of
        // settings.
        gEntDrawSett.getW() = m_sacuvana;
        CrtezFixture::TearDown();
    }
    void Create()
    {
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 1105));
        edit->m_pDijalog = &dlg;
        // Zoom and paint run twice. The second zoom happens once a paint has already drawn the
        // bar, and the screen positions used by the tests belong to this second view.
        edit->SetZoomAllGabarit(1);
        Paint();
        edit->SetZoomAllGabarit(1);
        Paint();
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    // Follows the drawing's own path from space to the plane and then to pixels. The result holds
    // for the current view only, so it must be taken after Create.
    CPoint Ekran(CTacka const& t)
    {
        CCmndGfxContext* gc = edit->GetGC();
        return gc->ToDisplayDevice(gc->GetMapping2d3d().ToDrawing2d(t));
    }
    // Uses the straight part of the answer and ignores the arc. In the three-segment bar, segment
    // 1 runs from (400, 0) to (400, 300), so its middle is (400, 150).
    CTacka Sredina(int i)
    {
        CDuz d;
        CLuk l;
        edit->DajSipku().GetSegment(i, d, l, Tol());
        return d.SrednjaTacka();
    }
    int Broj(COLORREF c)
    {
        const SnimakProzora s(edit->m_hWnd);
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of exactly matching pixels.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += s(x, y) == c;
        return n;
    }
    void Klik(CPoint q, ui::test::Button b = ui::test::Button::Left, UINT keys = 0)
    {
        ui::test::MouseClick(edit->m_hWnd, POINT{q.x, q.y}, b, keys);
    }
    // SendMessage returns after the window has handled the key, so the result can be checked on
    // the next line.
    void Taster(UINT key) { ::SendMessageW(edit->m_hWnd, WM_KEYDOWN, key, 0); }

    CEntityPropertyDataSet m_sacuvana = gEntDrawSett.getR();
    CWnd dialog;
    Dijalog dlg;
    CVarPozicijaSipke pozicija;
    std::unique_ptr<Preview> edit;
};

// A law is evaluated at each bar's parameter, a fraction of the line, and the first and last
// values form the range. For "doubled", 0.5 gives 150 and 1 gives 200, so factor 2 yields 300 to
// 400. Parameters -0.5 and 1.5 count as 0 and 1. Equal values become a constant, and an empty bar
// list becomes the constant 0.
TEST(EditWithCmndGCrucnoZadavanje, TheRangeOfALawOverTheBars)
{
    const CFunkcijaSegmenta raste = Funkcija(100, 200, 1000);
    const CFunkcijaSegmenta stoji = Funkcija(150, 150, 1000);
    struct Slucaj
    {
        const char* ime;
        const CFunkcijaSegmenta* f;
        std::vector<double> parametri;
        double faktor;
        int tip;
        double prva, druga;
    };
    const Slucaj slucajevi[] = {
        {"rising", &raste, {0, 0.5, 1}, 1, SZakonPromene::etOdDo, 100, 200},
        {"equal everywhere", &stoji, {0, 0.3, 1}, 1, SZakonPromene::etKonstanta, 150, 150},
        {"outside the line, clamped", &raste, {-0.5, 0.5, 1.5}, 1, SZakonPromene::etOdDo, 100, 200},
        {"doubled", &raste, {0.5, 1}, 2, SZakonPromene::etOdDo, 300, 400},
        {"no bars", &raste, {}, 1, SZakonPromene::etKonstanta, 0, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CArray<double, double> parametri;
        for (double p : s.parametri)
            parametri.Add(p);
        // The length 1000 equals the one the functions were built with, so parameter 1 falls on
        // the function's end.
        const SZakonPromene z = CEditWithCmndGCrucnoZadavanje::Raspon(*s.f, parametri, 1000, s.faktor);
        EXPECT_EQ(z.m_nTip, s.tip);
        EXPECT_NEAR(z.m_dVrednosti[0][0], s.prva, 1e-6);
        EXPECT_NEAR(z.m_dVrednosti[0][1], s.druga, 1e-6);
    }
}

TEST(EditWithCmndGCrucnoZadavanje, ThePositionsLawsPerSegmentAndForACircle)
{
    CVarPozicijaSipke pozicija;
    pozicija.SetGeometrijuSipke(CGeometrijaSipke(
        Poli({CTacka(0, 0, 0), CTacka(400, 0, 0), CTacka(400, 300, 0), CTacka(800, 300, 0)})));
    CLinijaSerije linija;
    ASSERT_TRUE(linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(200, 0, 0)), CVektor(0, 0, 1), Tol()));
    // Five bars spread over the line reach both ends, so the range of segment 0 is the full 100 to
    // 300.
    ASSERT_TRUE(linija.SetBrojKomadaNaSegmentu(0, 5));
    pozicija.SetLinijaSerije(linija, 0);
    ASSERT_TRUE(pozicija.SetFunSeg(0, Funkcija(100, 300, 200)));
    ASSERT_TRUE(pozicija.SetFunSeg(1, Funkcija(250, 250, 200)));
    // Segment 2 takes its length from the drawing: it is not evaluated.
    CArray<SZakonPromene> zakoni;
    CEditWithCmndGCrucnoZadavanje::Zakoni(pozicija, zakoni);
    ASSERT_EQ(zakoni.GetSize(), 3);
    EXPECT_EQ(zakoni[0].m_nTip, SZakonPromene::etOdDo);
    EXPECT_NEAR(zakoni[0].m_dVrednosti[0][0], 100, 1e-6);
    EXPECT_NEAR(zakoni[0].m_dVrednosti[0][1], 300, 1e-6);
    EXPECT_EQ(zakoni[1].m_nTip, SZakonPromene::etKonstanta);
    EXPECT_NEAR(zakoni[1].Konstanta(), 250, 1e-6);
    // The segment still gets an entry, holding a default law, so indices in the array stay equal
    // to segment numbers.
    EXPECT_EQ(zakoni[2], SZakonPromene());

    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(300, 0, 0), 50, CVektor(0, 0, 1)));
    pozicija.SetGeometrijuSipke(krug);
    ASSERT_TRUE(pozicija.SetFunSeg(0, Funkcija(100, 120, 200)));
    // The same array is passed again: it shrinks from three entries to two, so old laws do not
    // survive.
    CEditWithCmndGCrucnoZadavanje::Zakoni(pozicija, zakoni);
    ASSERT_EQ(zakoni.GetSize(), 2);
    EXPECT_EQ(zakoni[0].m_nTip, SZakonPromene::etOdDo);
    // For a circle the function's values are doubled, from 100 and 120 to 200 and 240. The second
    // entry is not a segment but the overlap of the ends.
    EXPECT_NEAR(zakoni[0].m_dVrednosti[0][0], 200, 1e-6);
    EXPECT_NEAR(zakoni[0].m_dVrednosti[0][1], 240, 1e-6);
    EXPECT_EQ(zakoni[1].m_nTip, SZakonPromene::etKonstanta);
    EXPECT_NEAR(zakoni[1].Konstanta(), krug.GetDuzinaPreklopa(), 1e-9);
}

TEST(EditWithCmndGCrucnoZadavanje, ABarNeitherPolylineNorCircleGetsNoLaws)
{
    CVarPozicijaSipke pozicija;
    CGeometrijaSipke spirala;
    ASSERT_EQ(spirala.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 500), 100, 50, CVektor(1, 0, 0)), 1);
    pozicija.SetGeometrijuSipke(spirala);
    CArray<SZakonPromene> zakoni;
    // One law is put in beforehand so that the final size of 0 proves the array was emptied and
    // not merely left alone.
    zakoni.Add(SZakonPromene(1.0));
    CEditWithCmndGCrucnoZadavanje::Zakoni(pozicija, zakoni);
    EXPECT_EQ(zakoni.GetSize(), 0);
}

// The steps depend on each other: each starts from the segment the previous one left. Left and
// down step back, right and up step forward, and both wrap round, so from 0 back is 2 and from 2
// forward is 0.
TEST_F(EditWithCmndGCrucnoZadavanjeTest, KeysAndTheMenuCycleThroughTheSegments)
{
    MeniVozac vozac;
    Create();
    ASSERT_EQ(edit->DajSipku().BrojSegmenata(), 3);
    const CPoint p = Ekran(Sredina(1));
    struct Korak
    {
        const char* ime;
        UINT taster; // 0: the menu item
        int stavka;
        int ocekivan;
    };
    // From segment 0.
    const Korak koraci[] = {
        {"left from 0", VK_LEFT, 0, 2}, {"right from n-1", VK_RIGHT, 0, 0}, {"down from 0", VK_DOWN, 0, 2},
        {"up from n-1", VK_UP, 0, 0},   {"other key", VK_HOME, 0, 0},       {"previous from 0", 0, 1, 2},
        {"next from n-1", 0, 0, 0},
    };
    for (const Korak& k : koraci)
    {
        SCOPED_TRACE(k.ime);
        if (k.taster)
            Taster(k.taster);
        else
        {
            // The choice is queued before the click because the menu is answered while the click
            // is being handled.
            vozac.m_izbori.push_back(k.stavka);
            Klik(p, ui::test::Button::Right);
        }
        EXPECT_EQ(edit->DajTekuciSegment(), k.ocekivan);
    }
    // Seven steps give six reports: the key without a meaning changes nothing and reports nothing.
    EXPECT_EQ(dlg.pozivi, (std::vector<int>{2, 0, 2, 0, 2, 0}));
    EXPECT_EQ(vozac.m_menija, 2);
    // No menu with Shift or Ctrl.
    Klik(p, ui::test::Button::Right, MK_SHIFT);
    Klik(p, ui::test::Button::Right, MK_CONTROL);
    EXPECT_EQ(vozac.m_menija, 2);
}

TEST_F(EditWithCmndGCrucnoZadavanjeTest, AClickCountsOnlyNearAnotherSegment)
{
    Create();
    // Three clicks that must be ignored: one on another segment with Ctrl held, one on segment 0,
    // which is already current, and one in the lower left corner, away from the bar.
    Klik(Ekran(Sredina(1)), ui::test::Button::Left, MK_CONTROL);
    Klik(Ekran(Sredina(0)));
    Klik(CPoint(2, kHeight - 2));
    EXPECT_TRUE(dlg.pozivi.empty());
    Klik(Ekran(Sredina(1)));
    EXPECT_EQ(edit->DajTekuciSegment(), 1);
    EXPECT_EQ(dlg.pozivi, std::vector<int>{1});
    // The dialog redraws on the change: the new segment is shown in the selection colour.
    edit->RequestRedraw();
    Paint();
    EXPECT_GT(Broj(kSelektovana), 0);
    const SnimakProzora s(edit->m_hWnd);
    // Besides counting the colour anywhere, the pixel at the middle of segment 1 is checked, which
    // shows that the highlight moved to the right segment.
    EXPECT_EQ(s(Ekran(Sredina(1)).x, Ekran(Sredina(1)).y), kSelektovana);
    EXPECT_GT(Broj(kSelektovana), 0);
}

TEST_F(EditWithCmndGCrucnoZadavanjeTest, ACircularBarIgnoresClicksKeysAndTheMenu)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(300, 0, 0), 50, CVektor(0, 0, 1)));
    pozicija.SetGeometrijuSipke(krug);
    MeniVozac vozac;
    Create();
    EXPECT_GT(Broj(AcedGetRGB(kBojaSipke)), 0);
    EXPECT_EQ(Broj(kSelektovana), 0);
    const CPoint p = Ekran(Sredina(edit->DajSipku().BrojSegmenata() / 2));
    // Queued so that a menu, if one opened, would choose an item and be noticed in the checks
    // below.
    vozac.m_izbori.push_back(0);
    Klik(p, ui::test::Button::Right);
    Klik(p);
    Taster(VK_RIGHT);
    ::SendMessageW(edit->m_hWnd, WM_COMMAND, CEditWithCmndGCrucnoZadavanje::kSledeciSegment, 0);
    EXPECT_EQ(vozac.m_menija, 0);
    EXPECT_TRUE(dlg.pozivi.empty());
    EXPECT_EQ(edit->DajTekuciSegment(), 0);
}

TEST_F(EditWithCmndGCrucnoZadavanjeTest, ACurrentSegmentTheBarLacksIsNotHighlighted)
{
    Create();
    EXPECT_GT(Broj(kSelektovana), 0);
    // Left from 0 wraps to segment 2, an index the shorter bar set below does not have.
    Taster(VK_LEFT);
    ASSERT_EQ(edit->DajTekuciSegment(), 2);
    pozicija.SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(400, 0, 0)})));
    edit->RequestRedraw();
    Paint();
    // The new bar was taken over during the repaint, while the current segment was chosen on the
    // old one. Drawing must cope with an index past the last segment.
    EXPECT_EQ(edit->DajSipku().BrojSegmenata(), 1);
    EXPECT_GT(Broj(AcedGetRGB(kBojaSipke)), 0);
    EXPECT_EQ(Broj(kSelektovana), 0);
}

TEST_F(EditWithCmndGCrucnoZadavanjeTest, AStirrupIsDrawnInTheStirrupColour)
{
    const int kBojaUzengije = 3;
    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaUzengije = kBojaUzengije;
    pozicija.SetUzengija(1);
    Create();
    EXPECT_GT(Broj(AcedGetRGB(kBojaUzengije)), 0);
    // None of the plain bar colour may remain; the current segment has the selection colour
    // instead.
    EXPECT_EQ(Broj(AcedGetRGB(kBojaSipke)), 0);
    // Switching back on the same window shows that the colour is chosen at each paint and not once
    // at creation.
    pozicija.SetUzengija(0);
    edit->RequestRedraw();
    Paint();
    EXPECT_EQ(Broj(AcedGetRGB(kBojaUzengije)), 0);
    EXPECT_GT(Broj(AcedGetRGB(kBojaSipke)), 0);
}

TEST_F(EditWithCmndGCrucnoZadavanjeTest, WithoutAnInterfaceNothingIsDrawnAndTheBarIsKept)
{
    Create();
    // Establishes that the bar was visible, so the zero count later is due to the removed
    // interface.
    ASSERT_GT(Broj(AcedGetRGB(kBojaSipke)), 0);
    edit->m_pDijalog = nullptr;
    edit->RequestRedraw();
    Paint();
    EXPECT_EQ(Broj(AcedGetRGB(kBojaSipke)), 0);
    // The preview keeps the bar from its last paint with an interface, although it no longer draws
    // it.
    EXPECT_EQ(edit->DajSipku().BrojSegmenata(), 3);
    // Keys and the menu ask nothing of a missing dialog.
    Taster(VK_RIGHT);
    EXPECT_EQ(edit->DajTekuciSegment(), 0);
}
} // namespace EditWithCmndGCrucnoZadavanjeTests
