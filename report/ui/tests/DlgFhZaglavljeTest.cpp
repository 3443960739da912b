// The header page of the format dialog: the toolbar that follows the editor's selection, the
// text saved into the cell, the field codes, pictures, cell sizes and a change of configuration.
#include "report/ui/DlgFhZaglavlje.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/PageFh.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "report/ui/tests/ZaglavljePreviewFixture.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/ReportSettings.h"
#include "testkit/ScratchFolder.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "ui/CImageList.h"
#include "ui/RtfText.h"
#include "ui/TestDriver.h"
#include "ui/Timers.h"
#include "uicontrols/ResourceScope.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace DlgFhZaglavljeTests
{
namespace uit = ui::test;
using namespace zaglavljepreview;

namespace
{
std::wstring TekstCelije(const CRepZaglavljeNode* n)
{
    auto* c = dynamic_cast<const CRepZaglavljeNodeRichText*>(n);
    if (!c) return L"?";
    const CByteArray& b = c->GetRichText();
    return ui::RtfPlainText(std::string((const char*)b.GetData(), (size_t)b.GetSize()), 1252);
}

std::wstring Tekst(CWnd& w)
{
    CString t;
    w.GetWindowText(t);
    return t.GetString();
}

// The user clicks the page's row of the page grid ('A' the first, 'C' the third).
void Strana(CFormatHartijeDlg& f, char id)
{
    const int red = id - 'A';
    f.m_Grid.EnsureVisible(red, 0);
    CRect celija;
    ASSERT_TRUE(f.m_Grid.GetCellRect(red, 0, &celija));
    CPoint centar = celija.CenterPoint();
    f.m_Grid.ClientToScreen(&centar);
    uit::ClickAt(centar, f.m_hWnd);
    ASSERT_EQ(CPage::EPageID(id), f.m_Grid.GetCurrentPage()->GetPageID());
}

// A click in the right half of the header picture.
void KlikDesno(CFormatHartijeDlg& f, CDlgFhZaglavlje& s)
{
    CRect c;
    s.m_Preview.GetClientRect(&c);
    const CRect r = s.m_Preview.GetHeaderRect(c);
    CPoint p(r.left + r.Width() * 3 / 4, r.CenterPoint().y);
    s.m_Preview.ClientToScreen(&p);
    uit::ClickAt(p, f.m_hWnd);
}

// The driver that also keeps the texts of the popup menus it is shown.
class Vozac : public uit::Driver
{
public:
    int OnPopupMenu(const ui::ShownMenu& menu) override
    {
        std::vector<std::wstring> stavke;
        for (const auto& i : menu.items)
            stavke.push_back(i.text);
        meniji.push_back(stavke);
        return uit::Driver::OnPopupMenu(menu);
    }
    // The product's message box: its caption, and its first button.
    int OnNumberedMessageBox(const wchar_t* text) override
    {
        poruke.push_back(text);
        return 1;
    }
    std::vector<std::wstring> poruke;
    std::vector<std::vector<std::wstring>> meniji;
};
} // namespace

class DlgFhZaglavljeTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        ASSERT_TRUE(CreateReportFrame(nullptr));
        // This test's driver answers before the fixture's.
        m_pFiksture = ui::GetDriver();
        ui::SetDriver(&m_ispit);
        // Two cells side by side, "A" and "B".
        Postavi(Prozor().GetZaglavlje(), Podela(0.5, true, Celija("A"), Celija("B")));
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID('A'));
        ui::SetDriver(m_pFiksture);
        ProzorIzvestajaFixture::TearDown();
    }
    // The dialog opened on the header page; the steps end it or it is cancelled.
    void Otvori(std::function<void(CFormatHartijeDlg&, CDlgFhZaglavlje&)> koraci)
    {
        CFormatHartijeDlg::PostaviPoslednjuStranu(fh::kZaglavlje);
        m_ispit.ExpectDialog(25010,
                             [&](CDialog& d)
                             {
                                 auto& f = static_cast<CFormatHartijeDlg&>(d);
                                 auto* strana = dynamic_cast<CDlgFhZaglavlje*>(
                                     f.m_PageManager.GetPage(fh::kZaglavlje)->GetDialog());
                                 ASSERT_TRUE(strana);
                                 koraci(f, *strana);
                             });
        CResourceScope resursi(g_hReportModule);
        CFormatHartijeDlg dijalog(nullptr);
        dijalog.DoModal();
        if (m_posle) m_posle(dijalog);
        m_posle = nullptr;
        EXPECT_EQ(std::vector<std::string>(), m_ispit.Failures());
    }
    static CReportSettings& Prozor() { return GetReportFrame()->GetReportSettings(); }
    static void Izaberi(CDlgFhZaglavlje& s, long od, long doo)
    {
        s.m_Editor.SetSel(od, doo);
        uit::AdvanceClock(200);
    }
    Vozac m_ispit;
    ui::Driver* m_pFiksture = nullptr;
    // What the test checks of the dialog after it ended.
    std::function<void(CFormatHartijeDlg&)> m_posle;
};

TEST_F(DlgFhZaglavljeTest, TheToolbarFollowsTheSelectionWhileThePageIsCurrent)
{
    {
        CDlgFhZaglavlje bez;
        for (int i = 0; i < CDlgFhZaglavlje::kBrojDugmadi; ++i)
            EXPECT_EQ(4, bez.GetButtonState(i)) << "no real state before the window: " << i;
    }
    Postavi(Prozor().GetZaglavlje(), Celija("ab{\\b cd}"));
    Otvori(
        [&](CFormatHartijeDlg& f, CDlgFhZaglavlje& s)
        {
            EXPECT_FALSE(s.GetDlgItem(2042)->IsWindowVisible()) << "Undo is never shown";
            EXPECT_FALSE(s.m_RenderCtrl.IsWindowVisible());
            EXPECT_EQ(L"abcd", Tekst(s.m_Editor));
            struct
            {
                const char* opis;
                long od, doo;
                EBtnState cut, bold;
            } const slucajevi[] = {
                {"empty at the start", 0, 0, eBtnDisabled, eBtnOff},
                {"plain", 0, 2, eBtnOff, eBtnOff},
                {"bold", 2, 4, eBtnOff, eBtnOn},
                {"empty inside the bold", 3, 3, eBtnDisabled, eBtnOn},
                {"mixed", 1, 3, eBtnOff, eBtnMixed},
            };
            for (const auto& c : slucajevi)
            {
                SCOPED_TRACE(c.opis);
                Izaberi(s, c.od, c.doo);
                EXPECT_EQ(c.cut, s.GetButtonState(CDlgFhZaglavlje::edCut));
                EXPECT_EQ(c.cut, s.GetButtonState(CDlgFhZaglavlje::edCopy));
                EXPECT_EQ(c.bold, s.GetButtonState(CDlgFhZaglavlje::edBold));
                EXPECT_EQ(c.cut != eBtnDisabled,
                          s.m_btnDugmad[CDlgFhZaglavlje::edCut].IsWindowEnabled() != 0);
            }
            // A click on the mixed Bold makes all bold; the command stores 4 for its own index.
            Izaberi(s, 0, 4);
            EXPECT_EQ(eBtnMixed, s.GetButtonState(CDlgFhZaglavlje::edBold));
            uit::Click(s.m_btnDugmad[CDlgFhZaglavlje::edBold].m_hWnd);
            EXPECT_EQ(4, s.GetButtonState(CDlgFhZaglavlje::edBold));
            EXPECT_EQ(eBtnOff, s.GetButtonState(CDlgFhZaglavlje::edItalic));
            uit::AdvanceClock(200);
            EXPECT_EQ(eBtnOn, s.GetButtonState(CDlgFhZaglavlje::edBold));
            EXPECT_EQ(BST_CHECKED, s.m_btnDugmad[CDlgFhZaglavlje::edBold].GetCheck());
            // Alignment and font face act on the selection; a face of 40 characters keeps 31.
            uit::Click(s.m_btnDugmad[CDlgFhZaglavlje::edDesno].m_hWnd);
            uit::AdvanceClock(200);
            EXPECT_EQ(eBtnOn, s.GetButtonState(CDlgFhZaglavlje::edDesno));
            EXPECT_EQ(eBtnOff, s.GetButtonState(CDlgFhZaglavlje::edLevo));
            const std::wstring dugo(40, L'F');
            s.OnFontFaceChosen(dugo.c_str());
            CHARFORMAT cf{};
            s.m_Editor.GetSelectionCharFormat(cf);
            EXPECT_TRUE(cf.dwMask & CFM_FACE);
            EXPECT_EQ(dugo.substr(0, 31), std::wstring(cf.szFaceName));
            EXPECT_TRUE(cf.dwMask & CFM_BOLD) << "only the face changed";

            // Ctrl+Z undoes in the editor's own keys.
            s.m_Editor.SetSel(4, 4);
            uit::Type(s.m_Editor.m_hWnd, L"x");
            EXPECT_EQ(L"abcdx", Tekst(s.m_Editor));
            ui::SetKeyDown(VK_CONTROL, true);
            uit::Key('Z');
            ui::SetKeyDown(VK_CONTROL, false);
            EXPECT_EQ(L"abcd", Tekst(s.m_Editor));

            // On another page the refresh stops.
            Strana(f, 'A');
            const int skriveno = s.GetButtonState(CDlgFhZaglavlje::edCut);
            s.m_Editor.SetSel(0, skriveno == eBtnDisabled ? 2 : 0);
            uit::AdvanceClock(400);
            EXPECT_EQ(skriveno, s.GetButtonState(CDlgFhZaglavlje::edCut));
        });
}

// The toolbar's two strips: each icon a sign of whole 2 x 2 points on a 5 x 7 grid (black, the
// colour's red), the mixed strip the same signs in grey with every other point of each.
TEST_F(DlgFhZaglavljeTest, TheToolbarStripsDrawEverySignWholeOrEveryOtherPoint)
{
    Otvori(
        [&](CFormatHartijeDlg&, CDlgFhZaglavlje&)
        {
            const COLORREF kPozadina = RGB(255, 255, 255);
            const int n = CDlgFhZaglavlje::kBrojDugmadi;
            auto slika = [&](UINT id)
            {
                CImageList lista;
                EXPECT_TRUE(lista.Create(id, 16, 8, RGB(192, 192, 192)));
                EXPECT_EQ(n, lista.GetImageCount());
                HDC dc = gfx::CreateSurfaceDC(16 * n, 16);
                CDC* cdc = CDC::FromHandle(dc);
                cdc->FillSolidRect(0, 0, 16 * n, 16, kPozadina);
                for (int i = 0; i < lista.GetImageCount(); ++i)
                    lista.Draw(cdc, i, POINT{16 * i, 0}, ILD_NORMAL);
                std::vector<COLORREF> px(16 * n * 16);
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16 * n; ++x)
                        px[y * 16 * n + x] = ::GetPixel(dc, x, y);
                DeleteDC(dc);
                return px;
            };
            const std::vector<COLORREF> normalna = slika(CDlgFhZaglavlje::kSlikeDugmadi);
            const std::vector<COLORREF> mesovita = slika(CDlgFhZaglavlje::kSlikeMesovito);
            auto u = [&](const std::vector<COLORREF>& px, int i, int x, int y)
            { return px[y * 16 * n + 16 * i + x]; };
            for (int i = 0; i < n; ++i)
            {
                SCOPED_TRACE(i);
                const COLORREF znak = i == CDlgFhZaglavlje::edBoja ? RGB(200, 0, 0) : RGB(0, 0, 0);
                int tacaka = 0;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                    {
                        const bool naMrezi = x >= 3 && x < 13 && y >= 1 && y < 15;
                        const COLORREF c = u(normalna, i, x, y);
                        if (c == kPozadina)
                        {
                            EXPECT_EQ(kPozadina, u(mesovita, i, x, y)) << x << "," << y;
                            continue;
                        }
                        ASSERT_TRUE(naMrezi) << x << "," << y;
                        EXPECT_EQ(znak, c) << x << "," << y;
                        // The point's whole 2 x 2 block is the sign's.
                        const int bx = 3 + (x - 3) / 2 * 2, by = 1 + (y - 1) / 2 * 2;
                        for (int d = 0; d < 4; ++d)
                            EXPECT_EQ(znak, u(normalna, i, bx + d % 2, by + d / 2)) << x << "," << y;
                        const bool parna = ((x - bx) + (y - by)) % 2 == 0;
                        EXPECT_EQ(parna ? RGB(128, 128, 128) : kPozadina, u(mesovita, i, x, y))
                            << x << "," << y;
                        ++tacaka;
                    }
                // Every sign has at least a stroke of seven points.
                EXPECT_GE(tacaka, 4 * 7);
            }
        });
}

TEST_F(DlgFhZaglavljeTest, TypedTextReachesTheCellByTimerPageSwitchAndOk)
{
    // The timer within 3 s while the page is current, and the bytes stream back unchanged.
    m_posle = [](CFormatHartijeDlg& f)
    {
        EXPECT_TRUE(f.IsModified());
        auto* koren = dynamic_cast<CRepZaglavljeNodeSplit*>(f.m_ReportSettings.GetZaglavlje().GetRootNode());
        ASSERT_TRUE(koren);
        EXPECT_EQ(L"Projekat #p/#n!?", TekstCelije(koren->GetSubNode1()));
        EXPECT_EQ(L"CB", TekstCelije(koren->GetSubNode2())) << "OK saves the text typed last";
    };
    Otvori(
        [&](CFormatHartijeDlg& f, CDlgFhZaglavlje& s)
        {
            ASSERT_EQ(L"A", TekstCelije(s.m_Preview.GetSelectedCell()));
            s.m_Editor.SetSel(0, -1);
            uit::Type(s.m_Editor.m_hWnd, L"Projekat #p/#n");
            EXPECT_TRUE(s.IsTextModified());
            // The timer runs since the page was shown: its next tick, not the typing, saves.
            EXPECT_EQ(L"A", TekstCelije(s.GetSelectedRichTextCell())) << "not before the timer";
            uit::AdvanceClock(3000);
            EXPECT_EQ(L"Projekat #p/#n", TekstCelije(s.GetSelectedRichTextCell()));
            EXPECT_FALSE(s.IsTextModified());
            EXPECT_TRUE(f.IsModified());
            CByteArray pre;
            pre.Copy(s.GetSelectedRichTextCell()->GetRichText());
            s.GetSelectedRichTextCell()->SetTextInRichEdit(s.m_Editor);
            s.GetSelectedRichTextCell()->GetTextFromRichEdit(s.m_Editor);
            EXPECT_TRUE(pre.GetSize() > 0 &&
                        std::memcmp(pre.GetData(), s.GetSelectedRichTextCell()->GetRichText().GetData(),
                                    (size_t)pre.GetSize()) == 0 &&
                        pre.GetSize() == s.GetSelectedRichTextCell()->GetRichText().GetSize());

            // A page switch saves at once; so does the preview moving the selection.
            s.m_Editor.SetSel(-1, -1);
            uit::Type(s.m_Editor.m_hWnd, L"!");
            Strana(f, 'A');
            EXPECT_EQ(L"Projekat #p/#n!", TekstCelije(f.m_ReportSettings.GetZaglavlje().GetFirstTermNode()));
            Strana(f, 'C');
            s.m_Editor.SetSel(-1, -1);
            uit::Type(s.m_Editor.m_hWnd, L"?");
            KlikDesno(f, s);
            EXPECT_EQ(L"B", TekstCelije(s.m_Preview.GetSelectedCell()));
            EXPECT_EQ(L"Projekat #p/#n!?", TekstCelije(f.m_ReportSettings.GetZaglavlje().GetFirstTermNode()));
            s.m_Editor.SetSel(0, 0);
            uit::Type(s.m_Editor.m_hWnd, L"C");
            f.SendMessage(WM_COMMAND, IDOK, 0);
        });
}

TEST_F(DlgFhZaglavljeTest, TheFieldCodeMenuInsertsTheCode)
{
    Otvori(
        [&](CFormatHartijeDlg&, CDlgFhZaglavlje& s)
        {
            s.m_Editor.SetSel(0, -1);
            m_ispit.ExpectMenu(1);
            uit::Click(s.GetDlgItem(CDlgFhZaglavlje::kSpecijalniTekst)->m_hWnd);
            EXPECT_EQ(L"#n", Tekst(s.m_Editor));
            EXPECT_TRUE(s.IsTextModified());
            EXPECT_TRUE(s.m_Editor.CanUndo()) << "an undoable change";
            m_ispit.ExpectMenu(-1);
            uit::Click(s.GetDlgItem(CDlgFhZaglavlje::kSpecijalniTekst)->m_hWnd);
            EXPECT_EQ(L"#n", Tekst(s.m_Editor)) << "a dismissed menu inserts nothing";
        });
    ASSERT_EQ(2u, m_ispit.meniji.size());
    EXPECT_EQ((std::vector<std::wstring>{L"#p\t - Redni broj tekuce strane", L"#n\t - Ukupan broj strana",
                                         L"#t\t - Trenutno vreme", L"#d\t - Tekuci datum",
                                         L"#f\t - Ime fajla", L"#g\t - Ime fajla (sa celom putanjom)"}),
              m_ispit.meniji[0]);
}

TEST_F(DlgFhZaglavljeTest, CellSizesAndTheCellsTheyRemove)
{
    // The root: both edits read-only.
    Postavi(Prozor().GetZaglavlje(), Celija("A"));
    Otvori(
        [&](CFormatHartijeDlg&, CDlgFhZaglavlje& s)
        {
            EXPECT_TRUE(s.m_edSirina.IsReadOnly());
            EXPECT_TRUE(s.m_edVisina.IsReadOnly());
        });
    struct
    {
        const char* opis;
        const wchar_t* sirina;
        int odgovor; // 0: no question
        const wchar_t* izabrana;
        int celija;
        bool deljeno;
    } const slucajevi[] = {
        {"a plain resize", L"45", 0, L"A", 1, true},
        {"A below the least share, No", L"0.01", IDNO, L"A", 1, true},
        {"A below the least share, Yes", L"0.01", IDYES, L"B", 0, false},
        {"B vanishes, Yes", L"179.99", IDYES, L"A", 0, false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.opis);
        Postavi(Prozor().GetZaglavlje(), Podela(0.5, true, Celija("A"), Celija("B")));
        Otvori(
            [&](CFormatHartijeDlg& f, CDlgFhZaglavlje& s)
            {
                const double slobodna = f.m_ReportSettings.GetFreeWidth() * 1000;
                CString pre;
                pre.Format(L"%.2f", slobodna / 2);
                EXPECT_EQ(pre.GetString(), Tekst(s.m_edSirina));
                EXPECT_FALSE(s.m_edSirina.IsReadOnly());
                if (c.odgovor) m_ispit.ExpectMessageBox(c.odgovor);
                uit::ReplaceText(s.m_edSirina.m_hWnd, c.sirina);
                uit::Focus(s.m_Editor.m_hWnd);
                EXPECT_EQ(0u, m_ispit.Pending());
                EXPECT_EQ(c.izabrana, TekstCelije(s.m_Preview.GetSelectedCell()));
                EXPECT_EQ(c.izabrana, Tekst(s.m_Editor));
                EXPECT_EQ(c.deljeno, f.m_ReportSettings.GetZaglavlje().GetRootNode()->GetType() ==
                                         CRepZaglavljeNode::entSplit);
                double w, h;
                s.m_Preview.GetSelectedCell()->GetNodeRelWH(w, h);
                CString prikaz;
                prikaz.Format(L"%.2f", w * slobodna);
                EXPECT_EQ(prikaz.GetString(), Tekst(s.m_edSirina));
                if (c.odgovor == IDNO)
                {
                    EXPECT_EQ(pre.GetString(), Tekst(s.m_edSirina)) << "No changes nothing";
                }
            });
    }
}

TEST_F(DlgFhZaglavljeTest, AnotherConfigurationShowsItsHeader)
{
    Prozor().m_BojeIFontovi.m_bojaOkviraZaglavlja = RGB(200, 0, 0);
    Prozor().m_BojeIFontovi.m_dDebljinaOkviraZaglavlja = 0.001;
    Otvori(
        [&](CFormatHartijeDlg& f, CDlgFhZaglavlje& s)
        {
            EXPECT_EQ(L"1.00", Tekst(s.m_edDebljinaLinije).substr(0, 4));
            // The second cell is selected and edited; the default configuration replaces the tree.
            KlikDesno(f, s);
            uit::Type(s.m_Editor.m_hWnd, L"zzz");
            uit::SelectItem(f.m_cbKonfiguracije.m_hWnd, 0);
            CReportSettings podrazumevano;
            EXPECT_EQ(f.m_ReportSettings.GetZaglavlje().GetFirstTermNode(), s.m_Preview.GetSelectedCell());
            std::wstring ocekivan = TekstCelije(podrazumevano.GetZaglavlje().GetFirstTermNode());
            std::erase(ocekivan, L'\n');
            EXPECT_EQ(ocekivan, Tekst(s.m_Editor));
            EXPECT_FALSE(s.IsTextModified());
            EXPECT_EQ(L"0.25", Tekst(s.m_edDebljinaLinije).substr(0, 4));
            EXPECT_EQ(RGB(0, 0, 0), f.m_ReportSettings.m_BojeIFontovi.m_bojaOkviraZaglavlja);
            EXPECT_TRUE(s.m_edSirina.IsReadOnly()) << "the default header is one cell";
            uit::AdvanceClock(3000);
            EXPECT_EQ(TekstCelije(podrazumevano.GetZaglavlje().GetFirstTermNode()),
                      TekstCelije(f.m_ReportSettings.GetZaglavlje().GetFirstTermNode()));
        });
}

TEST_F(DlgFhZaglavljeTest, PicturesThatCannotBeReadAreRefused)
{
    CScratchFolder folder;
    const auto pisi = [&](const char* ime, const std::string& bajtovi)
    {
        const std::filesystem::path p = folder.Path() / ime;
        std::ofstream(p, std::ios::binary) << bajtovi;
        return p.wstring();
    };
    // A 2 x 1 bitmap of 24 bits.
    std::string bmp =
        std::string("BM") + std::string(12, '\0') + std::string(40, '\0') + std::string(8, '\x7f');
    auto u32 = [&](size_t at, uint32_t v) { std::memcpy(&bmp[at], &v, 4); };
    auto u16 = [&](size_t at, uint16_t v) { std::memcpy(&bmp[at], &v, 2); };
    u32(2, (uint32_t)bmp.size());
    u32(10, 54);
    u32(14, 40);
    u32(18, 2);
    u32(22, 1);
    u16(26, 1);
    u16(28, 24);
    u32(34, 8);
    std::string skracen = bmp.substr(0, 40);
    struct
    {
        const char* ime;
        std::wstring putanja;
        bool prima;
    } const slucajevi[] = {
        {"a sound bitmap", pisi("slika.bmp", bmp), true},
        {"a GIF", pisi("slika.gif", "GIF89a" + std::string(20, '\0')), false},
        {"a bitmap cut short", pisi("kratka.bmp", skracen), false},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        Otvori(
            [&](CFormatHartijeDlg&, CDlgFhZaglavlje& s)
            {
                s.m_Editor.SetSel(-1, -1);
                m_ispit.ExpectFile(c.putanja);
                m_ispit.poruke.clear();
                uit::Click(s.GetDlgItem(CDlgFhZaglavlje::kSlika)->m_hWnd);
                EXPECT_EQ(0u, m_ispit.Pending());
                EXPECT_EQ(c.prima ? L"A\uFFFC" : L"A", Tekst(s.m_Editor));
                EXPECT_EQ(c.prima ? std::vector<std::wstring>{} : std::vector<std::wstring>{L"Upozorenje"},
                          m_ispit.poruke);
                EXPECT_EQ(c.prima, s.IsTextModified());
                EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB)) << "the clipboard is emptied";
            });
    }
}
} // namespace DlgFhZaglavljeTests
