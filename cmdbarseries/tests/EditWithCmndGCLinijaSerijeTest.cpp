// The series-line preview: what it draws from the cache and the dialog's line, the segment
// picked by a click, the fixed point chosen by a right click and the hover marker in XOR.
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerije.h"
#include "cmdbarseries/tests/DijalogZaPrikaz.h"
#include "testkit/SnimakProzora.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCLinijaSerijeTests
{
// Size of the control in pixels. Broj and Slika scan exactly this area, and pixel positions in
// Slika's result are computed from kWidth.
const int kWidth = 300, kHeight = 200;
constexpr double kPi = 3.14159265358979323846;

using Dijalog = DijalogZaPrikaz;

class Preview : public CEditWithCmndGCLinijaSerije
{
public:
    using CEditWithCmndGCLinijaSerije::GetGC;
    // The window goes while the whole object still exists, because messages sent during its
    // destruction are dispatched to the object's virtual handlers.
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// A straight line of 1000 along x in two segments of 500.
CLinijaSerije Duz(int segmenata = 2)
{
    CLinijaSerije l;
    EXPECT_TRUE(l.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(1000, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
    CArray<double, double> podela;
    // n segments need n - 1 dividing points, given as fractions of the length: 2 gives just 0.5,
    // and 1 leaves the array empty. The cast keeps the division from truncating to 0.
    for (int i = 1; i < segmenata; ++i)
        podela.Add((double)i / segmenata);
    l.NapraviPodeluSegmenata(podela, CToler::gDefltTol);
    return l;
}

class EditWithCmndGCLinijaSerijeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        // The cursor is parked away from the windows right after this, so that the real mouse
        // cannot cause a hover marker that would spoil the pixel checks.
        CrtezFixture::SetUp();
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        dlg.linija = Duz();
    }
    void TearDown() override
    {
        // The preview is a child window of the dialog, so it is taken down first; the base fixture
        // goes last, in reverse of SetUp.
        edit.reset();
        dialog.DestroyWindow();
        CrtezFixture::TearDown();
    }
    // The interface and the kind are set before the cache is filled, and painting comes last. The
    // cache is filled from dlg.linija here, so a test changes the line before this call or fills
    // the cache again itself.
    void Create(EtipSerije tip = eKonstSerijaUOsnovi, bool izbor = false)
    {
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 1105));
        edit->m_pDijalog = &dlg;
        edit->SetTipPrikaza(tip);
        if (izbor) edit->PostaviIzborCrta();
        edit->NapuniKesh(dlg.linija);
        edit->SetZoomAllGabarit(1);
        Paint();
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    // Uses the zoom of the preview's own context, so the result holds only after Create has set
    // the zoom.
    CPoint Ekran(CTacka2d const& p) { return edit->GetGC()->ToDisplayDevice(p); }
    void Klik(CTacka2d const& p, ui::test::Button b = ui::test::Button::Left, UINT keys = 0)
    {
        const CPoint q = Ekran(p);
        ui::test::MouseClick(edit->m_hWnd, POINT{q.x, q.y}, b, keys);
    }
    void Pomeri(CTacka2d const& p)
    {
        const CPoint q = Ekran(p);
        ui::test::MouseMove(edit->m_hWnd, POINT{q.x, q.y});
    }
    COLORREF Piksel(CPoint q) { return ui::test::GetPixel(edit->m_hWnd, q.x, q.y); }
    // dx and dy are added after the conversion to the screen, so they are pixels whatever the
    // zoom.
    COLORREF Piksel(CTacka2d const& p, int dx = 0, int dy = 0)
    {
        const CPoint q = Ekran(p);
        return Piksel(CPoint(q.x + dx, q.y + dy));
    }
    // Pixels of the colour in the whole control.
    int Broj(COLORREF c)
    {
        const SnimakProzora snimak(edit->m_hWnd);
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += snimak(x, y) == c;
        return n;
    }
    // Row by row from the top: pixel (x, y) is element y * kWidth + x, which the XOR test relies
    // on.
    std::vector<COLORREF> Slika()
    {
        const SnimakProzora snimak(edit->m_hWnd);
        std::vector<COLORREF> s;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                s.push_back(snimak(x, y));
        return s;
    }
    static COLORREF Boja(int c) { return (COLORREF)c; }
    static CEntPrDataSet_Dijalog const& Boje() { return gEntDrawSett.getR().m_Dijalog; }

    CWnd dialog;
    Dijalog dlg;
    // Declared last and so destroyed first: the preview keeps a pointer to dlg, which must outlive
    // it.
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCLinijaSerijeTest, SeveralSeriesDrawNothingAndIgnoreClicks)
{
    // Set before Create, whose paint is the one examined here.
    dlg.vise = 1;
    Create();
    for (int boja : {Boje().m_NormalnaLinija, Boje().m_SelektovanaLinija, Boje().m_SekundarnaLinija})
        EXPECT_EQ(Broj(Boja(boja)), 0);
    EXPECT_EQ(Broj(RGB(255, 0, 0)), 0);
    // With a single series a click at x = 750 falls in the second segment and would report
    // "segment 1".
    Klik(CTacka2d(750, 0));
    EXPECT_TRUE(dlg.pozivi.empty());
    EXPECT_EQ(edit->m_nTekuciSegment, 0);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, WithoutAnInterfaceNothingIsDrawnAndTheCandidatesAreKept)
{
    Create();
    const int n = edit->DajKandidate().GetSize();
    ASSERT_GT(n, 0);
    // Shows that the first picture did contain bars; otherwise the zero counts after the interface
    // is removed would prove nothing.
    ASSERT_GT(Broj(Boja(Boje().m_NormalnaLinija)), 0);
    edit->m_pDijalog = nullptr;
    edit->RequestRedraw();
    Paint();
    for (int boja : {Boje().m_NormalnaLinija, Boje().m_SelektovanaLinija, Boje().m_SekundarnaLinija})
        EXPECT_EQ(Broj(Boja(boja)), 0);
    EXPECT_EQ(Broj(RGB(255, 0, 0)), 0);
    EXPECT_EQ(edit->DajKandidate().GetSize(), n);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, AClickMakesTheSegmentUnderItCurrentUnlessShiftOrCtrlIsHeld)
{
    struct Slucaj
    {
        const char* ime;
        double x;
        UINT tasteri;
        std::vector<std::string> pozivi;
    };
    const Slucaj slucajevi[] = {
        {"second segment", 750, 0, {"segment 1"}},
        {"with Shift", 750, MK_SHIFT, {}},
        {"with Ctrl", 750, MK_CONTROL, {}},
        {"beside every range", 1100, 0, {}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // A fresh preview for each row starts with segment 0 current, so the choice made by an
        // earlier row cannot pass for this one's.
        Create();
        dlg.pozivi.clear();
        // The click is 30 units off the line, so it is the position along the line that counts:
        // 750 lies in 500 to 1000, while 1100 is past the end.
        Klik(CTacka2d(s.x, 30), ui::test::Button::Left, s.tasteri);
        EXPECT_EQ(dlg.pozivi, s.pozivi);
        EXPECT_EQ(edit->m_nTekuciSegment, s.pozivi.empty() ? 0 : 1);
        edit.reset();
    }
}

TEST_F(EditWithCmndGCLinijaSerijeTest, OnACircleAClickEitherSideOfTheAngleWrapFindsTheSegmentAcrossIt)
{
    // A circle of radius 500 about the origin, halved below into two segments.
    ASSERT_TRUE(dlg.linija.SetKrug(CTacka(0, 0, 0), CTacka(500, 0, 0), CVektor::zVektor, CToler::gDefltTol));
    CArray<double, double> podela;
    podela.Add(0.5);
    dlg.linija.NapraviPodeluSegmenata(podela, CToler::gDefltTol);
    Create();
    const CKeshZaCrtanjeLinijeSerije& k = edit->DajKesh();
    ASSERT_TRUE(k.m_bRadijalno);
    ASSERT_EQ(k.m_nizPocetakSegmenta.GetSize(), 2);
    // Click angles run from -pi to pi; the range of the segment across the wrap goes past pi.
    int preko = -1;
    // Ranges are not folded back at pi: the segment across the wrap starts below pi and ends above
    // it, so exactly that one meets both conditions.
    for (int i = 0; i < 2; ++i)
        if (k.m_nizPocetakSegmenta[i] < kPi && k.m_nizKrajSegmenta[i] > kPi) preko = i;
    ASSERT_GE(preko, 0);
    // pi - 0.05 and pi + 0.05 are neighbours on the circle, but as click angles the second is -pi
    // + 0.05. Both must find the segment across the wrap, which works only if the angle is also
    // tried a full turn further. The two angles about 0 belong to the other segment.
    for (double ugao : {kPi - 0.05, kPi + 0.05, 0.05, -0.05})
    {
        SCOPED_TRACE(ugao);
        const int ocekivan = std::cos(ugao) < 0 ? preko : 1 - preko;
        // The wrong segment is made current first, so that the click has a change to report. The
        // list is cleared afterwards, so only the click's own request is compared.
        edit->IzaberiSegment(1 - ocekivan);
        dlg.pozivi.clear();
        const CTacka2d c = k.m_Centar;
        Klik(CTacka2d(c.GetX() + 500 * std::cos(ugao), c.GetY() + 500 * std::sin(ugao)));
        EXPECT_EQ(dlg.pozivi, std::vector<std::string>{"segment " + std::to_string(ocekivan)});
    }
}

TEST_F(EditWithCmndGCLinijaSerijeTest, DotsAreNeverSmallerThanTwoPixels)
{
    // Bars in cross section are dots on the line.
    ASSERT_TRUE(dlg.linija.SetBrojKomadaNaSegmentu(0, 3));
    Create(eKonstSerijaUPoprecnomPreseku);
    edit->IzaberiSegment(1);
    // With 1000 units fitted into 300 pixels, this size is a tiny fraction of a pixel, so what
    // shows is the lower limit.
    edit->PostaviVelicinuTacke(1e-6);
    Paint();
    ASSERT_GT(edit->DajKesh().m_nizPreseka.GetSize(), 1);
    // The middle bar of the first segment, away from every line.
    const CTacka2d tacka = edit->DajKesh().m_nizPreseka[1];
    ASSERT_NEAR(tacka.GetX(), 250, 1e-6);
    const COLORREF c = Boja(Boje().m_SekundarnaLinija);
    // Coverage two pixels out on all sides and none four pixels down puts the radius at two or a
    // little more.
    for (int d : {-2, 2})
    {
        EXPECT_EQ(Piksel(tacka, 0, d), c) << d;
        EXPECT_EQ(Piksel(tacka, d, -1), c) << d;
    }
    EXPECT_NE(Piksel(tacka, 0, 4), c);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, AHiddenBarIsDrawnSelectedOnlyInTheCurrentSegment)
{
    // In cross section the frames along the line are hidden.
    Create(eKonstSerijaUPoprecnomPreseku);
    edit->PostaviVelicinuTacke(1e-6);
    edit->IzaberiSegment(1);
    Paint();
    // Segment 1 runs from 500 to 1000 and segment 0 from 0 to 500. Both probes lie 125 units from
    // the nearest segment end or middle, clear of anything marked there.
    EXPECT_EQ(Piksel(CTacka2d(625, 0)), Boja(Boje().m_SelektovanaLinija));
    EXPECT_NE(Piksel(CTacka2d(375, 0)), Boja(Boje().m_SelektovanaLinija));
    EXPECT_NE(Piksel(CTacka2d(375, 0)), Boja(Boje().m_NormalnaLinija));
}

TEST_F(EditWithCmndGCLinijaSerijeTest, OutsideChoiceModeTheFixedPointIsMarkedAndTheCandidatesStored)
{
    Create();
    // A candidate at each segment end and middle.
    ASSERT_EQ(edit->DajKandidate().GetSize(), 5);
    // Two segments of 500 give 0, 250, 500, 750 and 1000, so index 3 is the middle of the second
    // segment.
    EXPECT_NEAR(edit->DajKandidate()[3].GetX(), 750, 1e-6);
    const CTacka2d fiksna = edit->DajKandidate()[dlg.linija.GetIndexFiksneTacke()];
    // Probes the right-hand edge of the marker, one marker radius from its centre.
    EXPECT_EQ(Piksel(fiksna, ASerija::m_nMarkerR, 0), RGB(255, 0, 0));
    // The segment bars of the current segment in the selected colour.
    EXPECT_GT(Broj(Boja(Boje().m_SelektovanaLinija)), 0);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, ChoiceModeDrawsNoMarkerAndKeepsTheCandidates)
{
    // The drawn bars in another colour than the marker's red.
    const int selektovana = Boje().m_SelektovanaLinija;
    gEntDrawSett.getW().m_Dijalog.m_SelektovanaLinija = RGB(0, 255, 0);
    Create(eKonstSerijaUOsnovi, true);
    // Put back even when an ASSERT fails inside Create, since that returns from Create only. The
    // picture already painted keeps the green that is counted below.
    gEntDrawSett.getW().m_Dijalog.m_SelektovanaLinija = selektovana;
    EXPECT_EQ(Broj(RGB(255, 0, 0)), 0);
    EXPECT_GT(Broj(RGB(0, 255, 0)), 0);
    EXPECT_EQ(edit->DajKandidate().GetSize(), 0);
    // No candidate to hover, so the right button does nothing.
    Pomeri(CTacka2d(750, 0));
    Klik(CTacka2d(750, 0), ui::test::Button::Right);
    EXPECT_TRUE(dlg.pozivi.empty());
    // Every bar is drawn in the normal colour, none highlighted.
    EXPECT_GT(Broj(Boja(Boje().m_NormalnaLinija)), 0);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, SwitchingToChoiceModeLeavesTheStoredCandidatesAlone)
{
    Create();
    ASSERT_EQ(edit->DajKandidate().GetSize(), 5);
    const double x = edit->DajKandidate()[3].GetX();
    // A line with other candidates: a normal draw would change them.
    CArray<double, double> podela;
    // Four segments would give nine candidates 125 apart, with index 3 at 375 instead of 750, so a
    // refreshed list would fail both checks at the end.
    podela.Add(0.25);
    podela.Add(0.5);
    podela.Add(0.75);
    dlg.linija.NapraviPodeluSegmenata(podela, CToler::gDefltTol);
    edit->PostaviIzborCrta();
    edit->NapuniKesh(dlg.linija);
    edit->RequestRedraw();
    Paint();
    ASSERT_EQ(edit->DajKandidate().GetSize(), 5);
    EXPECT_NEAR(edit->DajKandidate()[3].GetX(), x, 1e-9);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, ARightClickOnAHoveredCandidateMakesItTheFixedPoint)
{
    Create();
    const int fiksna = dlg.linija.GetIndexFiksneTacke();
    // Takes a segment middle that is not the fixed point yet, as choosing the fixed one again is
    // expected to do nothing.
    const int drugi = fiksna == 3 ? 1 : 3;
    // Ctrl, then the candidate that is already fixed, change nothing.
    Pomeri(edit->DajKandidate()[drugi]);
    Klik(edit->DajKandidate()[drugi], ui::test::Button::Right, MK_CONTROL);
    Pomeri(edit->DajKandidate()[fiksna]);
    EXPECT_EQ(edit->DajKandidatPodKursorom(), fiksna);
    Klik(edit->DajKandidate()[fiksna], ui::test::Button::Right);
    EXPECT_TRUE(dlg.pozivi.empty());

    // The move has to come before the click, because the right button acts on the candidate that
    // the last mouse move found.
    Pomeri(edit->DajKandidate()[drugi]);
    Klik(edit->DajKandidate()[drugi], ui::test::Button::Right);
    // The order matters: the line is handed over first, and only then are the other previews asked
    // to zoom.
    EXPECT_EQ(dlg.pozivi, (std::vector<std::string>{"linija " + std::to_string(drugi), "zum 0"}));
    EXPECT_EQ(dlg.linija.GetIndexFiksneTacke(), drugi);
}

TEST_F(EditWithCmndGCLinijaSerijeTest, TheHoverMarkerIsDrawnInXorOfMarkerRadius)
{
    Create();
    const int drugi = dlg.linija.GetIndexFiksneTacke() == 3 ? 1 : 3;
    const CTacka2d k = edit->DajKandidate()[drugi];
    const std::vector<COLORREF> bez = Slika();
    Pomeri(k);
    // Carries out pending paints now, so that none of them can alter the picture between the
    // snapshots compared below.
    ui::PaintInvalidWindows();
    const std::vector<COLORREF> sa = Slika();
    EXPECT_NE(sa, bez);
    // The ring of the marker radius, nothing beyond it.
    const CPoint q = Ekran(k);
    auto indeks = [&](int dx, int dy) { return (size_t)((q.y + dy) * kWidth + q.x + dx); };
    EXPECT_NE(sa[indeks(0, -ASerija::m_nMarkerR)], bez[indeks(0, -ASerija::m_nMarkerR)]);
    // Two pixels beyond the ring the picture must be untouched, which bounds the marker from
    // outside.
    EXPECT_EQ(sa[indeks(0, -ASerija::m_nMarkerR - 2)], bez[indeks(0, -ASerija::m_nMarkerR - 2)]);
    // Twice more in XOR: byte for byte as before.
    edit->DrawEx();
    EXPECT_EQ(Slika(), bez);
    edit->DrawEx();
    EXPECT_EQ(Slika(), sa);
}
} // namespace EditWithCmndGCLinijaSerijeTests
