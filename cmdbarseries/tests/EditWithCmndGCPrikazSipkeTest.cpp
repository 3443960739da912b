// The bar preview of the variable series dialogs: the segment markers and the excluded segments
// of the position's bar, the current segment by click and menu, a circular bar, the side-label
// order and what it draws when there is nothing to draw.
#include "cmdbarseries/previews/AcadDrawingSwitch_PrikazSipke.h"
#include "cmdbarseries/previews/EditWithCmndGCPrikazSipke.h"
#include "cmdbarseries/tests/DijalogZaPrikaz2.h"
#include "testkit/SnimakProzora.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "os/MessageBox.h"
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

namespace EditWithCmndGCPrikazSipkeTests
{
// The client size of the preview. Screen positions that are not worked out from a bar point, such
// as the orbit zone scan and the centre of the 3D view, are taken from these two numbers.
const int kWidth = 300, kHeight = 200;
// SetUp writes both colours into the drawing settings. The pixel tests compare for exact equality,
// so a marker is recognised by this value alone.
const COLORREF kTackasti = RGB(10, 200, 30);
const COLORREF kSelektovana = RGB(200, 10, 160);

CToler const& Tol()
{
    return CToler::gDefltTol;
}

// Makes two inherited members callable from the tests and ties the window to the object:
// edit.reset() also takes the window down. The destructor does it here because messages sent
// during DestroyWindow can still reach this class while ~Preview runs.
class Preview : public CEditWithCmndGCPrikazSipke
{
public:
    using CEditWithCmndGCPrikazSipke::GetGC;
    using CEditWithCmndGCPrikazSipke::UZoniPopUpOrbita;
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

struct Dijalog : DijalogZaPrikaz2
{
    // Empties the caller's array first, so entries of an earlier call don't pile up. The result is
    // the OR of the entries: {0, 1} gives 1, while {0} or an empty list gives 0, so it is nonzero
    // only when the list holds a nonzero entry.
    int DajIskljuceneSegmente(CArray<int>& f) override
    {
        f.RemoveAll();
        int ima = 0;
        for (int x : iskljuceni)
        {
            f.Add(x);
            ima |= x;
        }
        return ima;
    }
    std::vector<int> iskljuceni;
};

// Keeps the popup menus shown and picks the queued item from each; none dismisses it.
class MeniVozac : public ui::Driver
{
public:
    // Installs itself in place of the driver it finds and puts that one back in the destructor, so
    // several drivers must be destroyed in the reverse order of their creation. A test has to
    // create it before the first click that can open a menu.
    MeniVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~MeniVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog&) override {}
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return IDOK; }
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        // The menu is recorded before the choice is looked up, so a menu that finds the queue
        // empty is still counted by MenijaSegmenata().
        m_meniji.push_back(meni);
        if (m_izbori.empty()) return -1;
        const int izbor = m_izbori.front();
        m_izbori.pop_front();
        return izbor;
    }
    // Menus that offered the segment commands.
    int MenijaSegmenata() const
    {
        // Adds one for each item with the next-segment command. The sum equals the number of menus
        // as long as a menu holds that command at most once; menus without it, such as one of
        // another kind, add nothing.
        int n = 0;
        for (const ui::ShownMenu& m : m_meniji)
            for (const auto& s : m.items)
                n += s.id == CEditWithCmndGCPrikazSipke::kSledeciSegment;
        return n;
    }
    std::vector<ui::ShownMenu> m_meniji;
    std::deque<int> m_izbori;

private:
    ui::Driver* m_pre;
};

class EditWithCmndGCPrikazSipkeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        ::SetCursorPos(-500, -500);
        // The settings are global and outlive the test. Their former state is already in
        // m_sacuvana, which is filled when the fixture is constructed, before SetUp runs.
        gEntDrawSett.getW().m_Dijalog.m_TackastiSimbol = (int)kTackasti;
        gEntDrawSett.getW().m_Dijalog.m_SelektovanaLinija = (int)kSelektovana;
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // Three segments: 400 along x, 300 up, 400 along x.
        pozicija.SetGeometrijuSipke(CGeometrijaSipke(
            Poli({CTacka(0, 0, 0), CTacka(400, 0, 0), CTacka(400, 300, 0), CTacka(800, 300, 0)})));
        dlg.pozicija = &pozicija;
        dlg.serija = &poduzna;
    }
    void TearDown() override
    {
        // The preview is a child of the dialog window and goes first, while its parent still
        // exists. The settings are restored once no preview is left that could draw with them.
        edit.reset();
        dialog.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        CrtezFixture::TearDown();
    }
    // Builds the preview and paints it, so what the dialog answers (series, excluded segments,
    // line) must be set before the call. Calls recorded on the way stay in dlg.pozivi; tests that
    // check the list clear it afterwards.
    void Create(int vrstaSerije = ePromSerijaUPoduznomPreseku, int nacin = 0)
    {
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 1105));
        edit->m_pDijalog = &dlg;
        edit->PostaviVrstuSerije(vrstaSerije);
        edit->PostaviNacinPrikaza(nacin);
        edit->SetZoomAllGabarit(1);
        Paint();
        // The zoom takes what the first paint drew.
        edit->SetZoomAllGabarit(1);
        Paint();
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    // Takes a bar point through the context's current 3D to 2D mapping and then to pixels. The
    // result holds only for the present zoom and view, so it is asked for after Create() and again
    // whenever these change.
    CPoint Ekran(CTacka const& t)
    {
        CCmndGfxContext* gc = edit->GetGC();
        return gc->ToDisplayDevice(gc->GetMapping2d3d().ToDrawing2d(t));
    }
    // The midpoint of a straight segment; the returned segment kind is ignored and only the line
    // is read, so it does not suit arcs. For the bar of SetUp the points are (200, 0, 0), (400,
    // 150, 0) and (600, 300, 0).
    CTacka Sredina(int i)
    {
        CDuz d;
        CLuk l;
        edit->DajSipku().GetSegment(i, d, l, Tol());
        return d.SrednjaTacka();
    }
    // 0 no marker, 1 a plain circle, 2 a circle with its cross.
    int Marker(CPoint p)
    {
        // A new snapshot is taken on each call, so the answer reflects the latest paint.
        const SnimakProzora s(edit->m_hWnd);
        int krug = 0;
        // Looks at a frame of 15 by 15 pixels around p and skips the inner 9 by 9 block. The
        // circle is expected in that frame, and a cross that stays within the block cannot be
        // taken for it.
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                if (std::abs(dx) >= 5 || std::abs(dy) >= 5) krug += s(p.x + dx, p.y + dy) == kTackasti;
        if (!krug) return 0;
        // The arms are probed 3 pixels from the centre, inside the block skipped above, so pixels
        // of the circle and of the cross are told apart.
        const bool krst = s(p.x + 3, p.y) == kTackasti && s(p.x - 3, p.y) == kTackasti &&
                          s(p.x, p.y + 3) == kTackasti && s(p.x, p.y - 3) == kTackasti;
        return krst ? 2 : 1;
    }
    // Counts exact matches in a square of side 2r + 1 around the centre: r = 4 looks at 81 pixels.
    int Broj(COLORREF c, CPoint centar, int r)
    {
        const SnimakProzora s(edit->m_hWnd);
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                n += s(centar.x + dx, centar.y + dy) == c;
        return n;
    }
    void Klik(CPoint q, ui::test::Button b = ui::test::Button::Left, UINT keys = 0)
    {
        ui::test::MouseClick(edit->m_hWnd, POINT{q.x, q.y}, b, keys);
    }

    // A copy by value, not a reference: SetUp changes the global settings, and TearDown needs the
    // state from before.
    CEntityPropertyDataSet m_sacuvana = gEntDrawSett.getR();
    CWnd dialog;
    Dijalog dlg;
    CVarPozicijaSipke pozicija;
    CPromSerijaUpoduznomPreseku poduzna;
    CPromSerijaUpoprecnomPreseku poprecna;
    CPromSerijaUosnovi uOsnovi;
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCPrikazSipkeTest, SegmentsWithoutALawAndThoseFromTheDrawingAreMarked)
{
    // Segment 0 has no law, 1 and 2 have one; 2 is taken from the drawing.
    pozicija.InitFunSeg(1);
    pozicija.InitFunSeg(2);
    // These two checks guard the premise of the table below: if segment 0 had a law, or segment 2
    // had none, the expected markers would mean something else.
    ASSERT_EQ(pozicija.GetFunSeg(0), nullptr);
    ASSERT_NE(pozicija.GetFunSeg(2), nullptr);
    // Segment 2 has a law, so the marker expected on it can come only from this entry.
    dlg.saCrteza.Add(2);
    struct Slucaj
    {
        const char* ime;
        int vrsta;
        ASerija* serija;
        int markeri[3];
    };
    // Segment 0 lacks a law in both cases, yet only the longitudinal series shows a plain circle
    // for it. The crossed circle of a segment from the drawing is expected for both kinds.
    const Slucaj slucajevi[] = {
        {"longitudinal", ePromSerijaUPoduznomPreseku, &poduzna, {1, 0, 2}},
        {"cross section", ePromSerijaUPoprecnomPreseku, &poprecna, {0, 0, 2}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Set before Create(), which already paints with the dialog's series.
        dlg.serija = s.serija;
        Create(s.vrsta);
        ASSERT_EQ(edit->DajSipku().BrojSegmenata(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Marker(Ekran(Sredina(i))), s.markeri[i]) << i;
        edit.reset();
    }
}

TEST_F(EditWithCmndGCPrikazSipkeTest, InPlanTheExcludedSegmentsAreDashedInTheFaintContrastColour)
{
    dlg.serija = &uOsnovi;
    // Two entries for a bar of three segments: segment 1 is checked as dashed, and segment 2,
    // beyond the end of the list, as drawn without the faint colour.
    dlg.iskljuceni = {0, 1};
    Create(ePromSerijaUOsnovi);
    // Asked from the context instead of being fixed here, and kept by value, since it is used
    // again after this preview is gone.
    const COLORREF siva = edit->GetGC()->GetDiscreteColor(CGfxContext::ContrastFaint);
    // A gap between dashes may fall on the midpoint itself, so one faint pixel within 4 pixels of
    // it is enough.
    EXPECT_GT(Broj(siva, Ekran(Sredina(1)), 4), 0);
    EXPECT_EQ(Broj(siva, Ekran(Sredina(2)), 4), 0);
    // Nothing is excluded outside plan.
    edit.reset();
    // The list of excluded segments is still {0, 1}; only the series kind differs, so the missing
    // faint pixels are due to the kind.
    Create(ePromSerijaUPoduznomPreseku);
    EXPECT_EQ(Broj(siva, Ekran(Sredina(1)), 4), 0);
}

TEST_F(EditWithCmndGCPrikazSipkeTest, TheSegmentMenuCyclesAndIsOfferedOnlyWhereItMayBe)
{
    MeniVozac vozac;
    Create();
    const CPoint p = Ekran(Sredina(1));
    // Starts on the last of three segments so that both choices have to wrap: choice 0 goes from 2
    // to 0, choice 1 from 0 back to 2.
    edit->PostaviTekuciSegment(2);
    // Setting the current segment is itself reported to the dialog, and that entry would precede
    // the two expected below.
    dlg.pozivi.clear();
    vozac.m_izbori.push_back(0);
    Klik(p, ui::test::Button::Right);
    EXPECT_EQ(edit->DajTekuciSegment(), 0);
    vozac.m_izbori.push_back(1);
    Klik(p, ui::test::Button::Right);
    EXPECT_EQ(edit->DajTekuciSegment(), 2);
    EXPECT_EQ(dlg.pozivi, (std::vector<std::string>{"segment 0", "segment 2"}));
    // From here on the count must stay at 2. The queue of choices is empty as well, so a menu that
    // did appear would be counted but would not move the segment.
    ASSERT_EQ(vozac.MenijaSegmenata(), 2);

    // With Shift, with several series, in the orbit's zone and in another view: no menu.
    Klik(p, ui::test::Button::Right, MK_SHIFT);
    dlg.vise = 1;
    Klik(p, ui::test::Button::Right);
    dlg.vise = 0;
    edit->OrbitUkljuci(53, 7);
    // The negative x means "not found yet". The scan goes row by row from the top left, and both
    // loops stop at the first pixel that belongs to the zone.
    CPoint zona(-1, -1);
    for (int y = 0; y < kHeight && zona.x < 0; ++y)
        for (int x = 0; x < kWidth && zona.x < 0; ++x)
            if (edit->UZoniPopUpOrbita(POINT{x, y})) zona = CPoint(x, y);
    // Without a pixel found, the click would land at (-1, -1), outside the preview, and the
    // missing menu would prove nothing.
    ASSERT_GE(zona.x, 0);
    Klik(zona, ui::test::Button::Right);
    edit->PostaviNacinPrikaza(3);
    Klik(p, ui::test::Button::Right);
    EXPECT_EQ(vozac.MenijaSegmenata(), 2);
    EXPECT_EQ(edit->DajTekuciSegment(), 2);
}

TEST_F(EditWithCmndGCPrikazSipkeTest, AClickNearASegmentMakesItCurrent)
{
    Create();
    dlg.pozivi.clear();
    // With Ctrl held, the same point must report nothing; the plain click that follows shows that
    // the point itself does hit segment 1.
    Klik(Ekran(Sredina(1)), ui::test::Button::Left, MK_CONTROL);
    EXPECT_TRUE(dlg.pozivi.empty());
    Klik(Ekran(Sredina(1)));
    EXPECT_EQ(edit->DajTekuciSegment(), 1);
    EXPECT_EQ(dlg.pozivi, std::vector<std::string>{"segment 1"});
    // Far from every segment.
    Klik(CPoint(2, 2));
    EXPECT_EQ(edit->DajTekuciSegment(), 1);
}

TEST_F(EditWithCmndGCPrikazSipkeTest, ABarWithoutSegmentsIsForgottenSoAClickFindsNoSegment)
{
    Create();
    // Taken while the bar still has its segments; afterwards there is no midpoint left to ask for.
    // The later click thus lands where segment 2 was drawn.
    const CPoint p = Ekran(Sredina(2));
    pozicija.SetGeometrijuSipke(CGeometrijaSipke(CPoliLinija3d()));
    // The position is changed behind the preview's back, so a redraw is requested and carried out
    // before the preview's own bar is read.
    edit->RequestRedraw();
    Paint();
    EXPECT_EQ(edit->DajSipku().BrojSegmenata(), 0);
    EXPECT_FALSE(edit->ImaSipku());
    dlg.pozivi.clear();
    Klik(p);
    EXPECT_TRUE(dlg.pozivi.empty());
    EXPECT_EQ(edit->DajTekuciSegment(), 0);
}

TEST_F(EditWithCmndGCPrikazSipkeTest, ACircularBarStaysOnSegmentZeroAndMarksItsMissingLaw)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(300, 0, 0), 50, CVektor(0, 0, 1)));
    pozicija.SetGeometrijuSipke(krug);
    ASSERT_EQ(pozicija.GetFunSeg(0), nullptr);
    MeniVozac vozac;
    Create();
    ASSERT_GT(edit->DajSipku().BrojSegmenata(), 0);
    CDuz d;
    CLuk l;
    // The first segment may be given as an arc or as a line, and only the object matching the
    // returned kind is read below.
    const bool luk = edit->DajSipku().GetSegment(0, d, l, Tol()) == ASegment3d::SG_LUK3D;
    // The marker is looked for at the segment's second end point, not at its middle, and with a
    // cross (2), although a missing law on the open bar gives a plain circle (1).
    EXPECT_EQ(Marker(Ekran(luk ? l.GetTeme2() : d.GetTeme2())), 2);

    dlg.pozivi.clear();
    // A segment other than 0 is turned into 0, and the dialog is still told once. The two clicks
    // below must leave the list at that single entry.
    edit->PostaviTekuciSegment(3);
    EXPECT_EQ(edit->DajTekuciSegment(), 0);
    EXPECT_EQ(dlg.pozivi, std::vector<std::string>{"segment 0"});
    Klik(Ekran(luk ? l.GetTeme2() : d.GetTeme2()), ui::test::Button::Right);
    Klik(Ekran(luk ? l.GetTeme2() : d.GetTeme2()));
    EXPECT_EQ(vozac.MenijaSegmenata(), 0);
    EXPECT_EQ(dlg.pozivi.size(), 1u);
}

TEST_F(EditWithCmndGCPrikazSipkeTest, ACrossSectionSeriesThatIsNotDefiningDrawsNothingIn3D)
{
    dlg.serija = &poprecna;
    poprecna.SetOriginalna(0);
    Create(ePromSerijaUPoprecnomPreseku, 2);
    // Kept from before the orbit update, which must leave the centre where it is when the series
    // draws nothing.
    const CTacka centar = edit->DajCentarPreseka();
    const COLORREF boja = AcedGetRGB(gEntDrawSett.getR().m_SerijaUPoprecnomPreseku.m_BojaSipke.m_nBoja);
    // The square reaches 99 pixels each way from (150, 100), so it covers x from 51 to 249 and y
    // from 1 to 199; the left and right edges of the view are not looked at.
    EXPECT_EQ(Broj(boja, CPoint(kWidth / 2, kHeight / 2), kHeight / 2 - 1), 0);
    edit->AzurirajOrbitu();
    EXPECT_TRUE(edit->DajCentarPreseka().IsEqual(centar, Tol()));
}

TEST_F(EditWithCmndGCPrikazSipkeTest, TheSideLabelsFollowTheLineOnTheScreen)
{
    // A line along +y: the line's left side (+y of its cache) lies on -x, its start side below.
    ASSERT_TRUE(dlg.linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(0, 1000, 0)), CVektor::zVektor, Tol()));
    Create(ePromSerijaUPoduznomPreseku, 1);
    // Left uninitialised, because DajRedosledOznakaStrana() has to fill the four entries even when
    // there is no series.
    int redosled[4];
    edit->DajRedosledOznakaStrana(redosled);
    // The places are left, right, top, bottom, and the values are the labels. Label 2, the line's
    // left side, comes to the left, and label 0, its start side, to the bottom.
    EXPECT_EQ(std::vector<int>(redosled, redosled + 4), (std::vector<int>{2, 3, 1, 0}));
    // Without a series the order stays as it is.
    dlg.serija = nullptr;
    edit->DajRedosledOznakaStrana(redosled);
    EXPECT_EQ(std::vector<int>(redosled, redosled + 4), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(EditWithCmndGCPrikazSipkeTest, TheDrawingSwitchOnlyForTheDrawingsBarsOfOneSeriesWithABar)
{
    Create(ePromSerijaUPoduznomPreseku, 3);
    ASSERT_TRUE(edit->DajPrekidac());
    EXPECT_TRUE(edit->DajPrekidac()->IsDrawingApplicable());
    // One condition at a time is broken and then restored, so each refusal has a single cause.
    dlg.vise = 1;
    EXPECT_FALSE(edit->DajPrekidac()->IsDrawingApplicable());
    dlg.vise = 0;
    edit->PostaviNacinPrikaza(0);
    EXPECT_FALSE(edit->DajPrekidac()->IsDrawingApplicable());
    edit->PostaviNacinPrikaza(4);
    pozicija.SetGeometrijuSipke(CGeometrijaSipke(CPoliLinija3d()));
    // No paint comes between the change of the bar and this question, so the switch must notice
    // the empty bar without one.
    EXPECT_FALSE(edit->DajPrekidac()->IsDrawingApplicable());
}
} // namespace EditWithCmndGCPrikazSipkeTests
