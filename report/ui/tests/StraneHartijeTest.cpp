// The paper and margins pages of the format dialog, the page picture of the margins page and
// the printer mode made from a report's paper.
#include "report/ui/DevModeFromReportSettings.h"
#include "report/ui/DlgFhMargine.h"
#include "report/ui/DlgFhVelicinaStrane.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/StaticMarginsPreview.h"
#include "report/ui/tests/ProzorIzvestajaFixture.h"
#include "settings/ReportSettings.h"
#include "testkit/ScratchFolder.h"
#include "testkit/UiFixture.h"
#include "ui/Paint.h"
#include "ui/System.h"
#include "ui/TestDriver.h"
#include "uicontrols/ResourceScope.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <functional>
#include <string>

namespace StraneHartijeTests
{
namespace uit = ui::test;

namespace
{
// Stands in for the user while it lives: the constructor installs it as the ui driver and the
// destructor puts the former one back, so it must exist before DoModal starts, and drivers must go
// in the reverse of the order they came. A test's steps run inside OnDialog, against the open
// dialog.
class Vozac : public ui::Driver
{
public:
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        if (auto* f = dynamic_cast<CFormatHartijeDlg*>(&dialog))
        {
            koraci(*f);
            // Steps that ended the dialog themselves leave nothing to cancel; in the other case,
            // also when an ASSERT left the steps early, the cancel lets DoModal return instead of
            // waiting for input.
            if (!f->IsEnded()) f->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        dialog.EndDialog(IDCANCEL);
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return IDCANCEL; }

    std::function<void(CFormatHartijeDlg&)> koraci;

private:
    ui::Driver* m_pre;
};

double Vrednost(CWnd& strana, int id)
{
    CString tekst;
    strana.GetDlgItem(id)->GetWindowText(tekst);
    return std::wcstod(tekst.GetString(), nullptr);
}

std::wstring Tekst(CWnd& strana, int id)
{
    CString tekst;
    strana.GetDlgItem(id)->GetWindowText(tekst);
    return tekst.GetString();
}

void Upisi(CWnd& strana, int id, const wchar_t* tekst, int sledeci)
{
    uit::ReplaceText(strana.GetDlgItem(id)->m_hWnd, tekst);
    // Moving the focus makes the edit lose it, as when the user tabs on; the tests read the
    // settings straight after this, so sledeci must name another control than id.
    uit::Focus(strana.GetDlgItem(sledeci)->m_hWnd);
}
} // namespace

class StraneHartijeTest : public ProzorIzvestajaFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the macro carries
        // the stop on to this one, so no frame is created on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(ProzorIzvestajaFixture::SetUp());
        ASSERT_TRUE(CreateReportFrame(nullptr));
        // The last page is static state of the dialog class and outlives each dialog, so it is put
        // back to 'A' here and in TearDown to keep one test's page from opening in the next.
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID('A'));
    }
    void TearDown() override
    {
        if (CReportFrm* f = GetReportFrame()) f->DestroyWindow();
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID('A'));
        ProzorIzvestajaFixture::TearDown();
    }
    // The dialog opened on the page with the paper of the window's settings.
    void Otvori(char strana, std::function<void(CFormatHartijeDlg&, CPageDialog&)> koraci)
    {
        // The dialog opens on the last page used, so this choice comes before DoModal; the steps
        // then receive that same page's dialog.
        CFormatHartijeDlg::PostaviPoslednjuStranu(CPage::EPageID(strana));
        Vozac vozac;
        vozac.koraci = [&](CFormatHartijeDlg& f)
        { koraci(f, *f.m_PageManager.GetPage(CPage::EPageID(strana))->GetDialog()); };
        CResourceScope resursi(g_hReportModule);
        CFormatHartijeDlg dijalog(nullptr);
        dijalog.DoModal();
    }
    static CReportSettings& Prozor() { return GetReportFrame()->GetReportSettings(); }
};

TEST_F(StraneHartijeTest, OrientationSwapsTheSizeEditsAndTheSelectedRadioReportsNothing)
{
    Prozor().SetPaperFormat(EPaperStandard(21));
    Otvori('A',
           [](CFormatHartijeDlg& f, CPageDialog& a)
           {
               using D = CDlgFhVelicinaStrane;
               EXPECT_EQ(BST_CHECKED, a.IsDlgButtonChecked(D::kUspravno));
               EXPECT_EQ(BST_CHECKED, a.IsDlgButtonChecked(D::kStandardan));
               EXPECT_EQ(L"210.00", Tekst(a, D::kSirina));
               EXPECT_EQ(L"297.00", Tekst(a, D::kVisina));
               EXPECT_TRUE(a.GetDlgItem(D::kFormati)->IsWindowEnabled());
               EXPECT_TRUE(static_cast<CEdit*>(a.GetDlgItem(D::kSirina))->GetStyle() & ES_READONLY);
               // Clicking the radios that are already selected comes first, because once the real
               // change below has set the flag, a false report could no longer be seen.
               uit::Click(a.GetDlgItem(D::kUspravno)->m_hWnd);
               uit::Click(a.GetDlgItem(D::kStandardan)->m_hWnd);
               EXPECT_FALSE(f.IsModified());
               uit::Click(a.GetDlgItem(D::kPolozeno)->m_hWnd);
               EXPECT_TRUE(f.IsModified());
               EXPECT_TRUE(f.IsPaperSizeChanged());
               EXPECT_EQ(BST_CHECKED, a.IsDlgButtonChecked(D::kPolozeno));
               EXPECT_EQ(BST_UNCHECKED, a.IsDlgButtonChecked(D::kUspravno));
               EXPECT_EQ(L"297.00", Tekst(a, D::kSirina));
               EXPECT_EQ(L"210.00", Tekst(a, D::kVisina));
               // Turning the paper swaps the sides shown, 210 x 297 to 297 x 210, but the format
               // stays 21: orientation is kept apart from the format.
               EXPECT_EQ(21, (int)f.m_ReportSettings.GetPaperFormat());
           });
}

TEST_F(StraneHartijeTest, CustomFormatKeepsTheSizeInBothOrientationsWithinItsRangesAndStandardTakesTheNearest)
{
    using D = CDlgFhVelicinaStrane;
    for (const EPaperOrientation orijentacija : {epoPortrait, epoLandscape})
    {
        SCOPED_TRACE(orijentacija);
        Prozor().SetPaperFormat(EPaperStandard(19));
        Prozor().SetPaperOrientation(orijentacija);
        const double w = Prozor().GetPaperWidth(), h = Prozor().GetPaperHeight();
        Otvori('A',
               [&](CFormatHartijeDlg& f, CPageDialog& a)
               {
                   auto& s = f.m_ReportSettings;
                   auto& stranica = static_cast<D&>(a);
                   uit::Click(a.GetDlgItem(D::kProizvoljan)->m_hWnd);
                   EXPECT_EQ(-1, (int)s.GetPaperFormat());
                   EXPECT_NEAR(w, s.GetPaperWidth(), 1e-9);
                   EXPECT_NEAR(h, s.GetPaperHeight(), 1e-9);
                   EXPECT_EQ(orijentacija, s.GetPaperOrientation());
                   EXPECT_FALSE(a.GetDlgItem(D::kFormati)->IsWindowEnabled());
                   EXPECT_EQ(CB_ERR, stranica.m_cbFormati.GetCurSel());
                   EXPECT_FALSE(static_cast<CEdit*>(a.GetDlgItem(D::kSirina))->GetStyle() & ES_READONLY);
                   EXPECT_DOUBLE_EQ(10, stranica.m_edSirina.GetMinRange());
                   EXPECT_DOUBLE_EQ(2000, stranica.m_edSirina.GetMaxRange());
                   EXPECT_DOUBLE_EQ(15, stranica.m_edVisina.GetMinRange());
                   EXPECT_DOUBLE_EQ(3000, stranica.m_edVisina.GetMaxRange());

                   // The width edit holds the side that lies across: the custom height in landscape.
                   Upisi(a, D::kSirina, L"211", D::kVisina);
                   Upisi(a, D::kVisina, L"296", D::kSirina);
                   EXPECT_NEAR(0.211, s.GetPaperWidth(), 1e-9);
                   EXPECT_NEAR(0.296, s.GetPaperHeight(), 1e-9);
                   EXPECT_EQ(orijentacija, s.GetPaperOrientation());
                   uit::Click(a.GetDlgItem(D::kStandardan)->m_hWnd);
                   // StdMatch is given the sides of the custom paper before it is turned. In
                   // landscape the settings report 0.211 wide and 0.296 high, so the arguments
                   // change places to 0.296 and 0.211; in portrait they go in as they are.
                   EXPECT_EQ(CPaperSize::StdMatch(orijentacija == epoLandscape ? 0.296 : 0.211,
                                                  orijentacija == epoLandscape ? 0.211 : 0.296),
                             s.GetPaperFormat());
                   EXPECT_TRUE(a.GetDlgItem(D::kFormati)->IsWindowEnabled());
                   EXPECT_EQ((int)s.GetPaperFormat(),
                             (int)stranica.m_cbFormati.GetItemData(stranica.m_cbFormati.GetCurSel()));
               });
    }
}

TEST_F(StraneHartijeTest, AMarginThatDoesNotFitIsCorrectedAndAllFiveEditsShowTheSettings)
{
    Prozor().SetPaperFormat(EPaperStandard(21));
    Otvori('B',
           [](CFormatHartijeDlg& f, CPageDialog& b)
           {
               using D = CDlgFhMargine;
               const auto& s = f.m_ReportSettings;
               Upisi(b, D::kLevo, L"500", D::kDesno);
               EXPECT_TRUE(f.IsModified());
               EXPECT_FALSE(f.IsPaperSizeChanged());
               // 500 mm cannot fit on paper 210 mm wide, so the page must bring the pair down
               // until left and right together are within the width; which of them gives way is
               // left open here.
               EXPECT_LE(s.GetMarginLeft() + s.GetMarginRight(), s.GetPaperWidth() + 1e-9);
               Upisi(b, D::kGore, L"400", D::kZaglavlje);
               EXPECT_LE(s.GetMarginTop() + s.GetHeaderHeight() + s.GetMarginBottom(),
                         s.GetPaperHeight() + 1e-9);
               // Filled after both corrections, so each edit is held against the corrected setting
               // and not the typed number. Settings are in metres and edits in millimetres, hence
               // the factor 1000; the 0.006 tolerance covers a text rounded to two decimals, which
               // is off by up to 0.005.
               const struct
               {
                   int id;
                   double metri;
               } polja[] = {{D::kGore, s.GetMarginTop()},
                            {D::kLevo, s.GetMarginLeft()},
                            {D::kDesno, s.GetMarginRight()},
                            {D::kDole, s.GetMarginBottom()},
                            {D::kZaglavlje, s.GetHeaderHeight()}};
               for (const auto& p : polja)
                   EXPECT_NEAR(p.metri * 1000, Vrednost(b, p.id), 0.006) << p.id;
               // Focus alone stores nothing.
               const CReportSettings pre = s;
               // pre is a copy while s refers to the dialog's live settings, so a value written
               // back rounded, merely by entering and leaving an edit, would make them differ.
               uit::Focus(b.GetDlgItem(D::kDole)->m_hWnd);
               uit::Focus(b.GetDlgItem(D::kLevo)->m_hWnd);
               EXPECT_TRUE(pre == s);
               // The addresses are compared: the picture points at the dialog's own settings and
               // therefore draws corrected margins without being handed them again.
               EXPECT_EQ(&s, static_cast<D&>(b).m_Slika.m_pSettings);
           });
}

// The page picture in a tall and in a wide control: centred across the free direction, the
// paper's proportions, white paper, a 4-pixel shadow, button face around.
TEST(MarginsPreview, CentresThePageWithItsProportionsAndAShadowInTallAndWideControls)
{
    CScratchFolder folder;
    CReportSettings s;
    s.SetPaperFormat(EPaperStandard(21));
    const double W = s.GetPaperWidth(), H = s.GetPaperHeight();
    const COLORREF pozadina = GetSysColor(COLOR_BTNFACE);
    struct Slucaj
    {
        const char* ime;
        int w, h;
        bool uspravno; // limited by the width: centred vertically
    };
    // Four pixels go to the shadow. The tall control leaves 116 for the width, which gives a page
    // about 164 high out of 396 free, so about 116 stay above it; the wide one leaves 116 for the
    // height, a page about 82 wide and about 157 on its left.
    for (const Slucaj c : {Slucaj{"tall", 120, 400, true}, Slucaj{"wide", 400, 120, false}})
    {
        SCOPED_TRACE(c.ime);
        CWnd roditelj;
        roditelj.CreateEx(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, c.w + 20, c.h + 20, nullptr,
                          nullptr);
        CStaticMarginsPreview slika;
        slika.SubclassWindow(
            uitest::Control(roditelj.m_hWnd, L"Static", L"", 2019, 0, RECT{10, 10, 10 + c.w, 10 + c.h}));
        slika.SetSettings(&s);
        uit::Paint(slika.m_hWnd);
        ASSERT_TRUE(uit::SavePng(slika.m_hWnd, (folder.Path() / (std::string(c.ime) + ".png")).string()));
        // X and Y turn metres on the paper into pixels of the control, so 0 and the full size give
        // the page's edges; the checks below follow the control's own scale instead of computing
        // it anew.
        const int x0 = slika.X(0), y0 = slika.Y(0), x1 = slika.X(W), y1 = slika.Y(H);
        if (c.uspravno)
        {
            EXPECT_EQ(0, x0);
            EXPECT_EQ(c.w - 4, x1);
            EXPECT_NEAR(c.h - 4 - y1, y0, 1);
        }
        else
        {
            EXPECT_EQ(0, y0);
            EXPECT_EQ(c.h - 4, y1);
            EXPECT_NEAR(c.w - 4 - x1, x0, 1);
        }
        EXPECT_NEAR(W / H, double(x1 - x0) / double(y1 - y0), 0.01);
        EXPECT_EQ(RGB(255, 255, 255), uit::GetPixel(slika.m_hWnd, (x0 + x1) / 2, (y0 + y1) / 2));
        EXPECT_EQ(RGB(0, 0, 0), uit::GetPixel(slika.m_hWnd, x0, (y0 + y1) / 2)) << "the outline";
        EXPECT_EQ(RGB(0, 0, 0), uit::GetPixel(slika.m_hWnd, x1 + 2, (y0 + y1) / 2)) << "right shadow";
        EXPECT_EQ(RGB(0, 0, 0), uit::GetPixel(slika.m_hWnd, (x0 + x1) / 2, y1 + 2)) << "bottom shadow";
        EXPECT_EQ(pozadina, uit::GetPixel(slika.m_hWnd, x1 + 2, y0 + 1)) << "the shadow starts 4 pixels down";
        if (c.uspravno)
            EXPECT_EQ(pozadina, uit::GetPixel(slika.m_hWnd, c.w / 2, y0 / 2));
        else
            EXPECT_EQ(pozadina, uit::GetPixel(slika.m_hWnd, x0 / 2, c.h / 2));
        // The dotted margins: some black pixels on the left margin's line.
        int crnih = 0;
        // A dotted line leaves gaps, so no single pixel can be relied on; the whole stretch
        // between the top and bottom margins is counted.
        const int xl = slika.X(s.GetMarginLeft());
        for (int y = slika.Y(s.GetMarginTop()); y < slika.Y(H - s.GetMarginBottom()); ++y)
            crnih += uit::GetPixel(slika.m_hWnd, xl, y) == RGB(0, 0, 0);
        EXPECT_GT(crnih, 0);

        // Without settings only the background.
        slika.SetSettings(nullptr);
        uit::Paint(slika.m_hWnd);
        EXPECT_EQ(pozadina, uit::GetPixel(slika.m_hWnd, (x0 + x1) / 2, (y0 + y1) / 2));
        slika.DestroyWindow();
        roditelj.DestroyWindow();
    }
}

TEST(PrinterMode, StandardFormatsSendTheirCodeOrTheirSizeAndACustomPaperOnlyItsOrientation)
{
    DEVMODEW pocetni;
    std::memset(&pocetni, 0, sizeof pocetni);
    // Values other than zero, so that a case can tell a field left alone (99, 1234 and 567 remain)
    // from one set to 0.
    pocetni.dmPaperSize = 99;
    pocetni.dmPaperLength = 1234;
    pocetni.dmPaperWidth = 567;
    struct Slucaj
    {
        int standard; // -1 custom
        EPaperOrientation orijentacija;
        // polja is what dmFields holds before the call and poljaPosle after it. They show that a
        // size flag is added or removed as needed, while a missing DM_ORIENTATION is not added
        // although dmOrientation is written.
        DWORD polja;
        short orientation, paperSize, length, width;
        DWORD poljaPosle;
    };
    const DWORD sve = DM_COPIES | DM_DEFAULTSOURCE | DM_COLOR | DM_DUPLEX | DM_COLLATE;
    // A standard with a code sends it and drops explicit sizes: 21 gives paper size 9, with
    // length, width and their flags cleared. One without a code, such as 16, sends tenths of a
    // millimetre with both flags, 11890 x 8410, exchanged in landscape. A custom paper changes
    // dmOrientation alone. A length of -1 means that the expected size is computed from the
    // settings.
    const Slucaj slucajevi[] = {
        {21, epoLandscape, DM_PAPERLENGTH | DM_PAPERWIDTH | DM_ORIENTATION, 2, 9, 0, 0, DM_ORIENTATION},
        {21, epoPortrait, 0, 1, 9, 0, 0, 0},
        {16, epoPortrait, DM_ORIENTATION, 1, 0, 11890, 8410, DM_ORIENTATION | DM_PAPERLENGTH | DM_PAPERWIDTH},
        {16, epoLandscape, 0, 2, 0, 8410, 11890, DM_PAPERLENGTH | DM_PAPERWIDTH},
        {0, epoPortrait, sve, 1, 20, 0, 0, sve},
        {47, epoPortrait, 0, 1, 28, 0, 0, 0},
        {48, epoPortrait, 0, 1, 0, -1, -1, DM_PAPERLENGTH | DM_PAPERWIDTH},
        {-1, epoLandscape, DM_PAPERSIZE, 2, 99, 1234, 567, DM_PAPERSIZE},
        {-1, epoPortrait, DM_PAPERLENGTH, 1, 99, 1234, 567, DM_PAPERLENGTH},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.standard);
        SCOPED_TRACE(c.orijentacija);
        CReportSettings s;
        if (c.standard >= 0)
            s.SetPaperFormat(EPaperStandard(c.standard));
        else
        {
            s.SetIsStandardPaperFormat(false);
            s.SetCustomPaperWidth(0.3);
            s.SetCustomPaperHeight(0.5);
        }
        s.SetPaperOrientation(c.orijentacija);
        DEVMODEW m = pocetni;
        m.dmFields = c.polja;
        SetDevModeFromReportSettings(m, s);
        EXPECT_EQ(c.orientation, m.dmOrientation);
        EXPECT_EQ(c.paperSize, m.dmPaperSize);
        if (c.length >= 0)
        {
            EXPECT_EQ(c.length, m.dmPaperLength);
            EXPECT_EQ(c.width, m.dmPaperWidth);
        }
        else
        {
            EXPECT_EQ(TenthsOfMillimetre(s.GetPaperHeight()), m.dmPaperLength);
            EXPECT_EQ(TenthsOfMillimetre(s.GetPaperWidth()), m.dmPaperWidth);
        }
        EXPECT_EQ(c.poljaPosle, m.dmFields);
        // DM_COPIES alone decides in this check, because the table sets the five flags together or
        // none of them; without them the fields must keep the zeros of the memset.
        const bool kopije = (c.polja & DM_COPIES) != 0;
        EXPECT_EQ(kopije ? 1 : 0, m.dmCopies);
        EXPECT_EQ(kopije ? DMBIN_AUTO : 0, m.dmDefaultSource);
        EXPECT_EQ(kopije ? DMCOLOR_COLOR : 0, m.dmColor);
        EXPECT_EQ(kopije ? DMDUP_SIMPLEX : 0, m.dmDuplex);
        EXPECT_EQ(kopije ? DMCOLLATE_TRUE : 0, m.dmCollate);
    }
}

TEST(PrinterMode, EveryStandardHasTheCodeOfItsTableAndEveryWholeMillimetreKeepsItsTenths)
{
    const short kodovi[49] = {20, 7, 39, 14, 40, 4,  5,  0,  1,  0, 0,  37, 15, 6,  3, 0, 0,
                              0,  0, 8,  0,  9,  0,  0,  10, 11, 0, 70, 0,  0,  0,  0, 0, 0,
                              0,  0, 0,  0,  0,  12, 13, 0,  0,  0, 0,  0,  0,  28, 0};
    // The loop goes one step past each end of the table: -1, the custom paper, and 49 must give 0
    // like the standards with no code, and the condition keeps those two from indexing the array.
    for (int standard = -1; standard <= 49; ++standard)
        EXPECT_EQ(standard >= 0 && standard < 49 ? kodovi[standard] : 0, PaperCodeOfStandard(standard))
            << standard;
    // Truncating would lose a tenth for sizes such as 297 mm (0.297 x 10000 = 2969.99...).
    int falsnih = 0;
    for (int mm = 1; mm <= 3000; ++mm)
        falsnih += TenthsOfMillimetre(mm / 1000.0) != mm * 10;
    EXPECT_EQ(0, falsnih);
    EXPECT_EQ(2970, TenthsOfMillimetre(0.297));
}
} // namespace StraneHartijeTests
