// The header preview: where the header lies in the control, what it draws, and how presses,
// drags and keys select, split and resize cells.
#include "report/ui/tests/ZaglavljePreviewFixture.h"
#include "testkit/ScratchFolder.h"
#include "testkit/SnimakProzora.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/System.h"
#include "ui/Window.h"

#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

namespace StaticZaglavljePreviewTests
{
namespace
{
using namespace zaglavljepreview;

class StaticZaglavljePreviewTest : public ZaglavljePreviewFixture
{
protected:
    static POINT Tacka(const std::string& s)
    {
        int x = 0, y = 0;
        std::sscanf(s.c_str(), "%d,%d", &x, &y);
        return POINT{x, y};
    }
    // One line of input: the host script's "mouse x,y", "drag x1,y1 x2,y2" and "key esc" on the
    // preview; "press", "move" and "release" for the steps of a drag one at a time; "other" a
    // click into another window (it takes the focus), "steal" another window taking the capture.
    void Radi(const std::string& linija)
    {
        std::istringstream in(linija);
        std::string rec, a, b;
        in >> rec >> a >> b;
        const HWND w = m_pPreview->m_hWnd;
        if (rec == "mouse")
            ui::test::MouseClick(w, Tacka(a));
        else if (rec == "drag")
            ui::test::Drag(w, Tacka(a), Tacka(b));
        else if (rec == "press")
            ui::test::MouseDown(w, Tacka(a));
        else if (rec == "move")
            ui::test::MouseMove(w, Tacka(a));
        else if (rec == "release")
            ui::test::MouseUp(w, Tacka(a));
        else if (rec == "key" && a == "esc")
            ui::test::Key(VK_ESCAPE);
        else if (rec == "other")
        {
            ui::test::Focus(m_drugi.m_hWnd);
            ui::test::MouseClick(m_drugi.m_hWnd, POINT{5, 5});
        }
        else if (rec == "steal")
            ::SetCapture(m_drugi.m_hWnd), ::ReleaseCapture();
        else
            ADD_FAILURE() << "unknown line " << linija;
    }
};

TEST_F(StaticZaglavljePreviewTest, TheHeaderKeepsItsProportionsCentredInTheControl)
{
    struct
    {
        double sirina, visina; // of the header, mm (margins 15 mm on A4)
        CRect klijent, zaglavlje;
    } const slucajevi[] = {
        // 180 x 20 in a nearly square control: a flat band centred vertically.
        {180, 20, CRect(0, 0, 603, 560), CRect(0, 247, 603, 314)},
        // A relatively wider control: the height is the client's, centred across.
        {180, 20, CRect(0, 0, 1000, 50), CRect(275, 0, 725, 50)},
        {180, 90, CRect(10, 10, 210, 110), CRect(10, 10, 210, 110)},
        // No height: the whole client.
        {180, 0, CRect(0, 0, 300, 200), CRect(0, 0, 300, 200)},
        // A band thinner than a pixel: the whole client.
        {180, 0.05, CRect(0, 0, 100, 100), CRect(0, 0, 100, 100)},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.klijent.Width());
        m_s.SetMargin(emtHeader, c.visina / 1000);
        EXPECT_NEAR(c.sirina / 1000, m_s.GetFreeWidth(), 1e-9);
        m_pPreview->SetReportSettings(&m_s);
        EXPECT_EQ(c.zaglavlje, m_pPreview->GetHeaderRect(c.klijent));
    }
    m_pPreview->SetReportSettings(nullptr);
    EXPECT_EQ(CRect(0, 0, 50, 40), m_pPreview->GetHeaderRect(CRect(0, 0, 50, 40)));
    EXPECT_EQ(nullptr, m_pPreview->GetSelectedCell());
}

TEST_F(StaticZaglavljePreviewTest, TheHeaderIsDrawnAsItPrintsWithTheMarksAndTheSelection)
{
    m_s.m_BojeIFontovi.m_bojaOkviraZaglavlja = RGB(255, 0, 0);
    m_s.m_BojeIFontovi.m_dDebljinaOkviraZaglavlja = 0.0005;
    Zaglavlje(Podela(0.5, true, Celija("WWWW", 15), Podela(0.5, false, Celija("B", 15), Celija("C"))));
    ui::test::Pump();
    const COLORREF siva = GetSysColor(COLOR_BTNFACE), crvena = RGB(255, 0, 0);
    const CRect z(0, 247, 603, 314);
    {
        const std::filesystem::path png = std::filesystem::temp_directory_path() / "zaglavlje-preview.png";
        EXPECT_TRUE(ui::test::SavePng(m_pPreview->m_hWnd, png.string()));
    }
    const SnimakProzora sa(m_pPreview->m_hWnd);
    // Button face above and below the band, nothing else.
    // (The border lines lie on the cells' edges, one pixel of them outside.)
    EXPECT_EQ(kSirina * (z.top - 1), sa.Broj(siva, RECT{0, 0, kSirina, z.top - 1}));
    EXPECT_EQ(kSirina * (kVisina - z.bottom - 1), sa.Broj(siva, RECT{0, z.bottom + 1, kSirina, kVisina}));
    EXPECT_EQ(0, sa.Broj(siva, RECT{20, z.top + 12, 280, z.top + 14}));
    // The borders of A and B in the line colour: the top of both, the left of A, the line
    // between them; C has none, so the bottom right stays clear.
    EXPECT_GT(sa.Broj(crvena, RECT{0, z.top, 590, z.top + 2}), 500);
    EXPECT_GT(sa.Broj(crvena, RECT{z.left, z.top + 12, z.left + 2, z.bottom - 12}), 30);
    EXPECT_GT(sa.Broj(crvena, RECT{296, z.top + 12, 306, z.bottom - 12}), 30);
    EXPECT_EQ(0, sa.Broj(crvena, RECT{310, z.bottom - 2, 590, z.bottom}));
    // Text of A: dark pixels near its top-left corner.
    int mastilo = 0;
    for (int y = z.top + 2; y < z.top + 30; ++y)
        for (int x = 2; x < 200; ++x)
        {
            const COLORREF c = sa(x, y);
            mastilo += GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
        }
    EXPECT_GT(mastilo, 40);
    // The handles: the bump edge's light and dark sides in the top-right handle of C.
    EXPECT_GT(sa.Broj(GetSysColor(COLOR_3DHILIGHT), RECT{592, 284, 600, 288}), 0);
    // The split lines dotted in button face: the vertical one at x = 300 and 301 beside C.
    const int tacke = sa.Broj(siva, RECT{300, 290, 302, 310});
    EXPECT_GT(tacke, 5);
    EXPECT_LT(tacke, 35);

    // The selection: a focus rectangle 2 pixels inside the selected cell, nothing else changed.
    m_pPreview->SetSelectedCell(nullptr);
    ui::test::Pump();
    const SnimakProzora bez(m_pPreview->m_hWnd);
    int razlika = 0, van = 0;
    for (int y = 0; y < kVisina; ++y)
        for (int x = 0; x < kSirina; ++x)
            if (sa(x, y) != bez(x, y))
            {
                const bool naRubu = (x == 2 || x == 299 || y == z.top + 2 || y == z.bottom - 3) && x >= 2 &&
                                    x <= 299 && y >= z.top + 2 && y <= z.bottom - 3;
                (naRubu ? razlika : van) += 1;
            }
    EXPECT_GT(razlika, 200);
    EXPECT_EQ(0, van);
}

TEST_F(StaticZaglavljePreviewTest, WithoutAHeaderOnlyTheButtonFaceShows)
{
    const COLORREF siva = GetSysColor(COLOR_BTNFACE);
    for (double visina : {0.02, 0.0})
    {
        SCOPED_TRACE(visina);
        m_s.m_Margine.SetHeader(visina);
        m_pPreview->SetReportSettings(visina > 0 ? nullptr : &m_s);
        ui::test::Pump();
        const SnimakProzora sa(m_pPreview->m_hWnd);
        EXPECT_EQ(kSirina * kVisina, sa.Broj(siva, RECT{0, 0, kSirina, kVisina}));
        ui::test::MouseClick(m_pPreview->m_hWnd, POINT{300, 280});
        EXPECT_EQ("", m_roditelj.log);
    }
}

// A header split in halves across has its line at x = 302 (the band holds 301 and 302), one
// split in halves down at y = 281 (rows 280 and 281).
TEST_F(StaticZaglavljePreviewTest, PressesAndDragsSelectSplitAndMoveCells)
{
    struct
    {
        const char* opis;
        std::function<CRepZaglavljeNode*()> stablo;
        std::vector<std::string> linije;
        const char* posle;
        const char* izabrana;
        const char* dogagjaji;
    } const slucajevi[] = {
        {"the top-right handle released halfway down",
         [] { return Celija("A", 5); },
         {"drag 595,252 300,280"},
         "H0.50(A:5,new:5)",
         "A",
         "changing(A) layout"},
        {"the bottom-left handle splits across",
         [] { return Celija("A", 5); },
         {"drag 5,306 301,280"},
         "V0.50(A:5,new:5)",
         "A",
         "changing(A) layout"},
        {"a release at the first pixel of the new split",
         [] { return Celija("A"); },
         {"drag 595,252 300,247"},
         "A",
         "A",
         "changing(A)"},
        {"a release at the last pixel of the new split",
         [] { return Celija("A"); },
         {"drag 595,252 300,313"},
         "A",
         "A",
         "changing(A)"},
        {"a click on the selected cell", [] { return Celija("A"); }, {"mouse 300,280"}, "A", "A", ""},
        {"a click on another cell",
         [] { return Podela(0.5, true, Celija("A"), Celija("B")); },
         {"mouse 450,280"},
         "V0.50(A,B)",
         "B",
         "changing(A) changed(A>B)"},
        {"a click outside the header",
         [] { return Podela(0.5, true, Celija("A"), Celija("B")); },
         {"mouse 450,100"},
         "V0.50(A,B)",
         "A",
         ""},
        {"the line moved to a quarter",
         [] { return Podela(0.5, true, Celija("A"), Celija("B")); },
         {"drag 301,280 150,280"},
         "V0.25(A,B)",
         "A",
         "changing(A) layout"},
        {"the line dropped on the left edge removes the selected left part",
         [] { return Podela(0.5, true, Celija("A"), Podela(0.5, false, Celija("B"), Celija("C"))); },
         {"drag 301,280 0,280"},
         "H0.50(B,C)",
         "B",
         "changing(A) changed(->B) layout"},
        {"the line dropped on the right edge removes the right part",
         [] { return Podela(0.5, true, Celija("A"), Celija("B")); },
         {"drag 301,280 602,280"},
         "A",
         "A",
         "changing(A) layout"},
        {"a horizontal line moved down",
         [] { return Podela(0.5, false, Celija("A"), Celija("B")); },
         {"mouse 300,300", "drag 300,281 300,297"},
         "H0.76(A,B)",
         "B",
         "changing(A) changed(A>B) changing(B) layout"},
        {"a handle of another cell selects it and splits it",
         [] { return Podela(0.5, true, Celija("A"), Celija("B")); },
         {"drag 595,252 450,280"},
         "V0.50(A,H0.50(B,new))",
         "B",
         "changing(A) changed(A>B) changing(B) layout"},
        {"escape during a drag",
         [] { return Celija("A"); },
         {"press 595,252", "move 300,280", "key esc", "release 300,280"},
         "A",
         "A",
         ""},
        {"a click into another window during a drag",
         [] { return Celija("A"); },
         {"press 595,252", "move 300,280", "other", "release 300,280"},
         "A",
         "A",
         ""},
        {"another window takes the capture during a drag",
         [] { return Celija("A"); },
         {"press 595,252", "move 300,280", "steal", "release 300,280"},
         "A",
         "A",
         ""},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        Zaglavlje(c.stablo());
        ui::test::Focus(m_pPreview->m_hWnd);
        m_roditelj.log.clear();
        for (const std::string& l : c.linije)
            Radi(l);
        EXPECT_EQ(c.posle, Stablo());
        EXPECT_EQ(c.izabrana, Roditelj::Ime(m_pPreview->GetSelectedCell()));
        EXPECT_TRUE(m_s.GetConstZaglavlje().IsValidNode(m_pPreview->GetSelectedCell()));
        EXPECT_EQ(c.dogagjaji, m_roditelj.log);
        EXPECT_FALSE(m_pPreview->IsDragging());
        EXPECT_EQ(nullptr, ::GetCapture());
    }
}

TEST_F(StaticZaglavljePreviewTest, TheCursorTellsWhatAPressWouldDo)
{
    const HCURSOR strelica = LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR vertikalna = LoadCursor(Modul(), MAKEINTRESOURCE(2005));
    const HCURSOR horizontalna = LoadCursor(Modul(), MAKEINTRESOURCE(2006));
    ASSERT_NE(nullptr, vertikalna);
    ASSERT_NE(nullptr, horizontalna);
    ASSERT_NE(vertikalna, horizontalna);
    Zaglavlje(Podela(0.5, true, Celija("A"), Podela(0.5, false, Celija("B"), Celija("C"))));
    struct
    {
        POINT tacka;
        HCURSOR kursor;
    } const slucajevi[] = {
        {{301, 280}, vertikalna}, {{302, 280}, vertikalna},   {{300, 280}, strelica},
        {{303, 265}, strelica},   {{450, 280}, horizontalna}, {{450, 281}, horizontalna},
        {{450, 279}, strelica},   {{450, 282}, strelica},     {{595, 252}, horizontalna},
        {{5, 306}, vertikalna},   {{100, 100}, strelica},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.tacka.x << "," << c.tacka.y);
        ui::test::MouseMove(m_pPreview->m_hWnd, c.tacka);
        EXPECT_EQ(c.kursor, ::GetCursor());
    }
    // A drag keeps its cursor wherever the mouse goes, and asks for every key.
    ui::test::MouseDown(m_pPreview->m_hWnd, POINT{301, 280});
    EXPECT_EQ(vertikalna, ::GetCursor());
    EXPECT_EQ((LRESULT)DLGC_WANTALLKEYS, m_pPreview->SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
    ui::test::MouseMove(m_pPreview->m_hWnd, POINT{100, 100});
    EXPECT_EQ(vertikalna, ::GetCursor());
    ui::test::Key(VK_ESCAPE);
    EXPECT_FALSE(m_pPreview->IsDragging());
    EXPECT_EQ(0, m_pPreview->SendMessage(WM_GETDLGCODE) & DLGC_WANTALLKEYS);
    ui::test::MouseUp(m_pPreview->m_hWnd, POINT{100, 100});
    EXPECT_EQ("V0.50(A,H0.50(B,C))", Stablo());
}

TEST_F(StaticZaglavljePreviewTest, ClosingTheWindowDuringADragDropsTheDrag)
{
    Zaglavlje(Celija("A"));
    ui::test::MouseDown(m_pPreview->m_hWnd, POINT{595, 252});
    ASSERT_TRUE(m_pPreview->IsDragging());
    ASSERT_EQ(m_pPreview->m_hWnd, ::GetCapture());
    m_roditelj.DestroyWindow();
    EXPECT_FALSE(m_pPreview->IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
    // The settings go with their page; a rebound preview has nothing of them left.
    m_s.GetZaglavlje().Reset();
    m_pPreview->SetReportSettings(nullptr);
    EXPECT_EQ(nullptr, m_pPreview->GetSelectedCell());
}

TEST_F(StaticZaglavljePreviewTest, DeletingThePreviewDuringADragGivesTheCaptureBack)
{
    Zaglavlje(Podela(0.5, true, Celija("A"), Celija("B")));
    ui::test::MouseDown(m_pPreview->m_hWnd, POINT{301, 280});
    ASSERT_EQ(m_pPreview->m_hWnd, ::GetCapture());
    delete m_pPreview;
    m_pPreview = nullptr;
    EXPECT_EQ(nullptr, ::GetCapture());
    ui::test::MouseUp(m_roditelj.m_hWnd, POINT{0, 280});
    EXPECT_EQ("V0.50(A,B)", Stablo());
}

TEST_F(StaticZaglavljePreviewTest, BindingOtherSettingsSelectsTheirFirstCellWithoutEvents)
{
    Zaglavlje(Podela(0.5, true, Celija("A"), Celija("B")));
    CReportSettings drugi = m_s;
    Postavi(drugi.GetZaglavlje(), Podela(0.5, false, Celija("C"), Celija("D")));
    ui::test::MouseDown(m_pPreview->m_hWnd, POINT{301, 280});
    ASSERT_TRUE(m_pPreview->IsDragging());
    m_pPreview->SetReportSettings(&drugi);
    EXPECT_FALSE(m_pPreview->IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
    ui::test::MouseUp(m_pPreview->m_hWnd, POINT{0, 280});
    EXPECT_EQ("C", Roditelj::Ime(m_pPreview->GetSelectedCell()));
    CRepZaglavljeNode* d = static_cast<CSplit*>(drugi.GetZaglavlje().GetRootNode())->GetSubNode2();
    m_pPreview->SetSelectedCell(d);
    EXPECT_EQ(d, m_pPreview->GetSelectedCell());
    EXPECT_EQ("", m_roditelj.log);
    EXPECT_EQ("V0.50(A,B)", Stablo());
    m_pPreview->SetReportSettings(nullptr);
}
} // namespace
} // namespace StaticZaglavljePreviewTests
