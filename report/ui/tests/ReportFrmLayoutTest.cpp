// The report window's layout: the splitter with the tree pane and the view and the width it keeps
// in "View Settings", the two toolbars with their buttons, images and translated tooltips, and
// what clicks on the buttons do.
#include "report/ui/MultiSelectTree.h"
#include "report/ui/ReportFrm.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "coresvc/RegUtility.h"
#include "testkit/MaliRecnik.h"
#include "host/ScriptInput.h"
#include "os/Registry.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ReportFrmLayoutTests
{
namespace
{
const wchar_t kViewSettings[] = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\View Settings";

// Clears both roots, so that no stored width is found in either. A key that does not exist is
// fine, as the results are ignored.
void ObrisiViewSettings()
{
    RegDeleteKeyW(HKEY_CURRENT_USER, kViewSettings);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kViewSettings);
}

// The value -12345 means that nothing is stored. It is both the start value of v and the number
// passed to ReadInt, so it comes back whichever way a missing entry is handled.
int Procitaj(const wchar_t* ime)
{
    int v = -12345;
    CRegUtility().ReadInt(L"View Settings", ime, v, -12345, 1);
    return v;
}

// Rectangles are compared as text, such as "0,0,700,24", so that a failed check prints the
// coordinates.
std::string Tekst(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// Takes the window's outer rectangle in screen coordinates and turns it into client coordinates of
// u, so positions of different children of u can be compared directly.
CRect Pravougaonik(const CWnd& prozor, const CWnd& u)
{
    CRect r;
    prozor.GetWindowRect(&r);
    u.ScreenToClient(&r);
    return r;
}

// Gives the view n pages, all from one table, or none when n is 0 or less. The counts come first,
// as the scroll range depends on them; then one page per screen is set and the view goes back to
// the first page, so a test starts from a known place.
void PostaviStrane(CReportFrm* f, int n)
{
    CReportPageOrder::Counts strane;
    if (n > 0) strane[eSpecifikacijaSipke] = {n};
    f->GetView().SetTablePageCounts(strane);
    f->GetView().UpdateScrollRange();
    f->GetView().SetPagesPerScreen(1);
    while (f->GetView().CanPageUp())
        f->GetView().PageUp();
}

// Opens, closes and clicks the real report window. The stored settings are removed before and
// after each test, because a window saves its pane width on closing and the next test would
// otherwise open with it.
class ReportFrmLayoutTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function, so it is checked here to
        // stop this one too.
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        ObrisiViewSettings();
    }
    void TearDown() override
    {
        ObrisiViewSettings();
        ProzorIzvestajaFixture::TearDown();
    }
    static CReportFrm* Otvori()
    {
        EXPECT_TRUE(CreateReportFrame(nullptr));
        CReportFrm* f = GetReportFrame();
        // Handles the messages still waiting, so that the tests see a window whose layout is
        // finished. The result is null when no window opened, and callers assert it.
        if (f) ui::test::Pump();
        return f;
    }
    static void Zatvori(CReportFrm* f)
    {
        // The frame is gone after this call, so the caller must not use f again before a new
        // Otvori.
        f->SendMessage(WM_CLOSE);
        ui::test::Pump();
        ASSERT_EQ(nullptr, GetReportFrame());
    }
    // Clicks the middle of a button, or with strelica a point 3 pixels from its right edge, where
    // a drop-down button has its arrow. A hidden button has an empty rectangle and fails the
    // assertion.
    static void Klik(CToolBar& traka, UINT komanda, bool strelica = false)
    {
        CRect r;
        traka.GetItemRect(traka.CommandToIndex(komanda), &r);
        ASSERT_FALSE(r.IsRectEmpty()) << komanda;
        ui::test::MouseClick(traka.m_hWnd,
                             strelica ? CPoint(r.right - 3, r.CenterPoint().y) : r.CenterPoint());
    }
};

TEST_F(ReportFrmLayoutTest, TheBarsFrameTheSplitterWhoseTreePaneStandsLeftOfTheView)
{
    CReportFrm* f = Otvori();
    ASSERT_TRUE(f);
    // The second size is smaller, so the bars must follow a shrinking window and not just their
    // first layout.
    for (const CSize velicina : {CSize(1024, 768), CSize(700, 500)})
    {
        SCOPED_TRACE(velicina.cx);
        f->MoveWindow(0, 0, velicina.cx, velicina.cy);
        ui::test::Pump();
        CRect klijent;
        f->GetClientRect(&klijent);
        const CRect glavna = Pravougaonik(f->GetMainToolBar(), *f);
        const CRect bocna = Pravougaonik(f->GetSideToolBar(), *f);
        const CRect status = Pravougaonik(f->GetStatusBar(), *f);
        const CRect razdelnik = Pravougaonik(f->GetSplitter(), *f);
        // The status bar along the bottom, the main bar across the top, the side bar at the right
        // between them, the splitter in the rest.
        EXPECT_EQ(Tekst(CRect(0, klijent.bottom - 22, klijent.right, klijent.bottom)), Tekst(status));
        EXPECT_EQ(Tekst(CRect(0, 0, klijent.right, 24)), Tekst(glavna));
        EXPECT_EQ(Tekst(CRect(klijent.right - 25, 24, klijent.right, status.top)), Tekst(bocna));
        // What the bars leave over: below the 24 pixels of the main bar, left of the 25 of the
        // side bar and above the 22 of the status bar.
        EXPECT_EQ(Tekst(CRect(0, 24, bocna.left, status.top)), Tekst(razdelnik));

        CSplitterWnd& s = f->GetSplitter();
        CWnd* stablo = s.GetPane(0, 0);
        CWnd* pogled = s.GetPane(0, 1);
        ASSERT_TRUE(stablo && pogled);
        EXPECT_EQ(stablo, (CWnd*)f->GetSplitter().GetReportTree());
        EXPECT_EQ(pogled, (CWnd*)&f->GetView());
        // The framework numbers panes from 59648, adding 16 per row and 1 per column, so the
        // second pane of the first row has 59649.
        EXPECT_EQ(59648, stablo->GetDlgCtrlID());
        EXPECT_EQ(59649, pogled->GetDlgCtrlID());
        int sirina = 0, najmanja = -1;
        s.GetColumnInfo(0, sirina, najmanja);
        const CRect levo = Pravougaonik(*stablo, s), desno = Pravougaonik(*pogled, s);
        EXPECT_EQ(Tekst(CRect(0, 0, sirina, razdelnik.Height())), Tekst(levo));
        // The view begins after the tree pane and the bar, and the three together fill the
        // splitter's width with no gap.
        EXPECT_EQ(Tekst(CRect(sirina + CSplitterWnd::kBarWidth, 0, razdelnik.Width(), razdelnik.Height())),
                  Tekst(desno));
    }
}

TEST_F(ReportFrmLayoutTest, TheTreePaneTakesAQuarterWithoutViewSettingsAndTheNextWindowTheWidthLeft)
{
    CReportFrm* f = Otvori();
    ASSERT_TRUE(f);
    CRect klijent;
    f->GetClientRect(&klijent);
    CSplitterWnd& s = f->GetSplitter();
    int sirina = 0, najmanja = -1;
    s.GetColumnInfo(0, sirina, najmanja);
    // Nothing is stored yet, so the default applies: a quarter of the client width, rounded down
    // by the integer division.
    EXPECT_EQ(klijent.Width() / 4, sirina);

    // The user drags the bar 60 pixels to the left; the pane follows, the view takes the rest.
    const int y = 100;
    // The press is 3 pixels inside the bar, and the release lies 60 further left. The bar keeps
    // its distance to the mouse, so the pane loses exactly 60 and not 57.
    ui::test::Drag(s.m_hWnd, CPoint(sirina + 3, y), CPoint(sirina - 57, y));
    int nova = 0;
    s.GetColumnInfo(0, nova, najmanja);
    EXPECT_EQ(sirina - 60, nova);
    EXPECT_EQ(nova + CSplitterWnd::kBarWidth, Pravougaonik(f->GetView(), s).left);
    // A press off the bar moves nothing.
    ui::test::Drag(s.m_hWnd, CPoint(nova + 30, y), CPoint(nova + 90, y));
    s.GetColumnInfo(0, sirina, najmanja);
    EXPECT_EQ(nova, sirina);

    Zatvori(f);
    // The width is written when the window closes, so it is read back only after Zatvori.
    EXPECT_EQ(nova, Procitaj(L"SplitterCur"));
    EXPECT_EQ(najmanja, Procitaj(L"SplitterMin"));

    // The next window opens with the stored width, kept within the splitter.
    struct Slucaj
    {
        int sacuvano, ocekivano; // -1: the splitter's width less the bar
    } const slucajevi[] = {{nova, nova}, {0, 0}, {1, 1}, {-40, 0}, {100000, -1}};
    // Each case stores a width, opens a new window and reads what it made of it. A width of 0 or 1
    // is kept even though a minimum is stored as well, -40 becomes 0, and 100000 is cut so that
    // the bar still fits.
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sacuvano);
        // Has to be written before the window opens, as that is when the stored width is taken.
        CRegUtility().WriteInt(L"View Settings", L"SplitterCur", c.sacuvano, 2, 1);
        f = Otvori();
        ASSERT_TRUE(f);
        CRect r;
        f->GetSplitter().GetClientRect(&r);
        f->GetSplitter().GetColumnInfo(0, sirina, najmanja);
        // The upper limit depends on the splitter's real width, known only once the window is
        // open, so -1 is resolved here.
        EXPECT_EQ(c.ocekivano < 0 ? r.Width() - CSplitterWnd::kBarWidth : c.ocekivano, sirina);
        EXPECT_EQ(sirina, Pravougaonik(*f->GetSplitter().GetPane(0, 0), f->GetSplitter()).Width());
        Zatvori(f);
    }
}

TEST_F(ReportFrmLayoutTest, TheToolBarsHoldTheirButtonsImagesAndTooltips)
{
    // Only three texts have a translation. It is set up before the window opens, so that the
    // tooltips are made with it.
    CMaliRecnik recnik(
        {{L"Zum sve", L"Zoom all"}, {L"Vise strana", L"Several pages"}, {L"Povratak", L"Back"}});
    ASSERT_TRUE(recnik.Spreman());
    CReportFrm* f = Otvori();
    ASSERT_TRUE(f);
    struct Traka
    {
        // The expected state of one bar: its control id, side and border, the number of images,
        // and the commands in order, where 0 is a separator.
        CReportToolBar* traka;
        UINT id;
        DWORD strana;
        int slike;
        std::vector<UINT> dugmad;
    } const trake[] = {
        {&f->GetMainToolBar(),
         25000,
         CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
         4,
         {32783, 32784, 0, 32771, 32772}},
        {&f->GetSideToolBar(),
         25001,
         CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT,
         12,
         {32773, 32774, 32775, 32776, 32777, 0, 32778, 32780, 32785, 32781, 32786, 32797, 0, 32782}},
    };
    for (const Traka& t : trake)
    {
        SCOPED_TRACE(t.id);
        CReportToolBar& b = *t.traka;
        EXPECT_EQ((int)t.id, b.GetDlgCtrlID());
        EXPECT_EQ(t.strana, b.GetBarStyle() & (CBRS_ALIGN_ANY | CBRS_BORDER_ANY));
        EXPECT_TRUE(b.GetBarStyle() & CBRS_TOOLTIPS);
        EXPECT_EQ(TBSTYLE_EX_DRAWDDARROWS, b.GetExtendedStyle());
        CBitmap slike;
        ASSERT_TRUE(slike.LoadBitmap(b.GetToolBarResourceId()));
        // Images are 16 by 15 pixels in one row, so the main bar's bitmap is 64 wide and the side
        // bar's 192. Separators take no image, but the hidden button does.
        EXPECT_EQ(CSize(16 * t.slike, 15), slike.GetBitmapDimension());
        ASSERT_EQ((int)t.dugmad.size(), b.GetCount());
        EXPECT_EQ(&b.GetToolTip(), b.GetToolTips());
        // Starts at zero, so the first button of the main bar has to begin at the left edge.
        CRect prethodni(0, 0, 0, 0);
        for (int i = 0; i < b.GetCount(); ++i)
        {
            SCOPED_TRACE(i);
            const UINT id = t.dugmad[i];
            EXPECT_EQ(id, b.GetItemID(i));
            const UINT stil = b.GetButtonStyle(i);
            // GetButtonStyle returns the style in the low word and the state in the high word.
            // Just 32772 has a drop-down arrow.
            EXPECT_EQ(id == 0 ? TBSTYLE_SEP : id == 32772 ? TBSTYLE_DROPDOWN : TBSTYLE_BUTTON, LOWORD(stil));
            EXPECT_EQ(id == 32786, (HIWORD(stil) & TBSTATE_HIDDEN) != 0);
            CRect r;
            b.GetItemRect(i, &r);
            if (id == 32786)
            {
                // The loop goes on without updating prethodni, so the button after the hidden one
                // must touch the one before it, leaving no hole.
                EXPECT_TRUE(r.IsRectEmpty()) << "the XML export is not shown";
                continue;
            }
            // Each button after the one before, across the top or down the side.
            if (t.id == 25000)
            {
                EXPECT_EQ(prethodni.right, r.left);
            }
            else if (i > 0)
            {
                // The first button of the side bar is not checked, since nothing stands before it.
                EXPECT_EQ(prethodni.bottom, r.top);
            }
            EXPECT_EQ(i, b.HitTest(r.CenterPoint()));
            prethodni = r;
            if (id == 0) continue;
            // Translated; a text the dictionary lacks comes marked as such.
            CString savet;
            b.GetToolTip().GetText(savet, &b, id);
            // An exact text is expected for four commands: three translated ones, and one the
            // dictionary lacks, marked with a leading sign. For the others it is enough that the
            // tooltip is not empty.
            const wchar_t* ocekivano = id == 32773   ? L"Zoom all"
                                       : id == 32772 ? L"Several pages"
                                       : id == 32782 ? L"Back"
                                       : id == 32783 ? L"#Strana gore (PgUp)"
                                                     : nullptr;
            if (ocekivano)
                EXPECT_EQ(std::wstring(ocekivano), std::wstring(savet.GetString()));
            else
                EXPECT_FALSE(savet.IsEmpty());
        }
    }
    // The hidden button keeps its tooltip.
    CString xml;
    f->GetSideToolBar().GetToolTip().GetText(xml, &f->GetSideToolBar(), 32786);
    EXPECT_EQ(std::wstring(L"#Eksport u XML"), std::wstring(xml.GetString()));
    // One tooltip per command and none for separators: 5 entries less 1, and 14 less 2 with the
    // hidden button counted.
    EXPECT_EQ(4, f->GetMainToolBar().GetToolTip().GetToolCount());
    EXPECT_EQ(12, f->GetSideToolBar().GetToolTip().GetToolCount());
}

TEST_F(ReportFrmLayoutTest, ButtonsSendTheirCommandsWhenEnabledAndTheArrowOpensThePagesMenu)
{
    CReportFrm* f = Otvori();
    ASSERT_TRUE(f);
    // Three pages, with the first one shown, give room to go down while going up is not possible.
    PostaviStrane(f, 3);
    CReportMainToolBar& glavna = f->GetMainToolBar();
    // On the first page "Strana gore" is disabled: its click does nothing.
    Klik(glavna, eKomStranaGore);
    // Shown pages count from 0.
    EXPECT_EQ(0, f->GetView().GetFirstShownPage());
    Klik(glavna, eKomStranaDole);
    EXPECT_EQ(1, f->GetView().GetFirstShownPage());
    Klik(glavna, eKomStranaGore);
    EXPECT_EQ(0, f->GetView().GetFirstShownPage());
    // A press that leaves the button before the release sends nothing.
    CRect dole;
    glavna.GetItemRect(glavna.CommandToIndex(eKomStranaDole), &dole);
    // Presses in the middle of the button and releases 40 pixels past its right edge.
    ui::test::Drag(glavna.m_hWnd, dole.CenterPoint(), CPoint(dole.right + 40, dole.CenterPoint().y));
    EXPECT_EQ(0, f->GetView().GetFirstShownPage());

    // The arrow of "Vise strana" opens the menu under the button; its body shows the pages.
    host::Input().Push(L"menu 2");
    // The answer to the menu is queued already, so the menu opened by this click finds its choice
    // waiting.
    Klik(glavna, eKomViseStrana, true);
    ui::test::Pump();
    EXPECT_EQ(4u, ui::LastPopupMenu().items.size());
    EXPECT_EQ(4, f->GetView().m_nPagesPerScreen);
    // The frame remembers the chosen number apart from the view's current one. That is why the
    // view can go to one page, and a click on the button's body then brings back 4 without a menu.
    EXPECT_EQ(4, f->GetMultiPageCount());
    Klik(glavna, eKomJednaStrana);
    EXPECT_EQ(1, f->GetView().m_nPagesPerScreen);
    Klik(glavna, eKomViseStrana);
    EXPECT_EQ(4, f->GetView().m_nPagesPerScreen);

    // "Povratak" on the side bar closes the window, storing the tree pane's width.
    Klik(f->GetSideToolBar(), eKomPovratak);
    // Lets the closing finish before the frame is asked for. From here on f and glavna must not be
    // used.
    ui::test::Pump();
    EXPECT_EQ(nullptr, GetReportFrame());
    // The settings were cleared in SetUp, so any stored width must come from this window.
    EXPECT_NE(-12345, Procitaj(L"SplitterCur"));
}
} // namespace
} // namespace ReportFrmLayoutTests
