// The text page of the format dialog: its edits' ranges and what marks the settings modified,
// the face combos, the colours, the tooltips and the first page number.
#include "report/ui/DlgFhText.h"
#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/ReportUtil.h"
#include "report/ui/tests/FormatStranaFixture.h"
#include "gfx/CDC.h"
#include "gfx/Gdi.h"
#include "settings/ReportSettings.h"

#include <cwchar>
#include <string>

namespace TekstStranaTests
{
using D = CDlgFhText;

namespace
{
// The id must belong to a control on the page, since the result of GetDlgItem is used at once.
std::wstring Tekst(CWnd& strana, int id)
{
    CString t;
    strana.GetDlgItem(id)->GetWindowText(t);
    return t.GetString();
}

// The tool text of a control of the page; "-" for none.
std::wstring Alat(D& p, int id)
{
    wchar_t buffer[80] = {};
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = p.m_hWnd;
    // A tool is found by the pair of page window and control window, so both handles must be the
    // ones it was registered with. The message carries no buffer length, so buffer has to be
    // longer than any text the page sets.
    ti.uId = (UINT_PTR)p.GetDlgItem(id)->m_hWnd;
    ti.lpszText = buffer;
    if (!p.m_pTooltip->Tooltip().SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti)) return L"-";
    return buffer;
}
} // namespace

class TekstStranaTest : public FormatStranaFixture
{
protected:
    // Hides the fixture's template of the same name and fixes its page type, so each test passes
    // just its steps, which receive the dialog and the page.
    void Otvori(std::function<void(CFormatHartijeDlg&, D&)> koraci)
    {
        FormatStranaFixture::Otvori<D>('D', koraci);
    }
};

TEST_F(TekstStranaTest, TypedValuesAreKeptWithinTheEditsRanges)
{
    struct Slucaj
    {
        int id;
        const wchar_t* unos;
        double metri;
        const wchar_t* prikaz;
        double CReportBojeIFontovi::*debljina; // null: a font's value
    };
    // Gives the font field behind an edit id: a height for 2090 and 2085, a width factor for 25079
    // and for the default, which stands for 25086. A new row without debljina needs its own case,
    // or it is compared with the drawing font's factor.
    auto visina = [](CReportBojeIFontovi& b, int id) -> double&
    {
        switch (id)
        {
        case 2090:
            return b.m_fontNaslova.m_dVisina;
        case 2085:
            return b.m_acadFontCrteza.m_dVisina;
        case 25079:
            return b.m_fontNaslova.m_dFaktorSirine;
        default:
            return b.m_acadFontCrteza.m_dFaktorSirine;
        }
    };
    // Heights and thicknesses are typed in millimetres and stored in metres; width factors are
    // typed in percent and stored as a ratio. A value outside the range moves to the nearest
    // limit: height 0.5 becomes 1.0 and is stored as 0.001, factor 250 becomes 200 and is stored
    // as 2.0, thickness 6 becomes 5.00 and is stored as 0.005.
    const Slucaj slucajevi[] = {
        {2090, L"0.5", 0.001, L"1.0", nullptr},
        {2090, L"1", 0.001, L"1.0", nullptr},
        {2090, L"2.5", 0.0025, L"2.5", nullptr},
        {2085, L"10", 0.01, L"10.0", nullptr},
        {2085, L"12", 0.01, L"10.0", nullptr},
        {25079, L"10", 0.2, L"20", nullptr},
        {25079, L"150", 1.5, L"150", nullptr},
        {25086, L"250", 2.0, L"200", nullptr},
        {25023, L"0.01", 0.00005, L"0.05", &CReportBojeIFontovi::m_dDebljinaSipke},
        {25024, L"0.35", 0.00035, L"0.35", &CReportBojeIFontovi::m_dDebljinaKote},
        {25026, L"6", 0.005, L"5.00", &CReportBojeIFontovi::m_dDebljinaSeceneMreze},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::to_wstring(s.id) + L" " + s.unos);
        Otvori(
            [&](CFormatHartijeDlg& f, D& p)
            {
                // The focus moves to another edit after typing, so the checks below see the value
                // as it stands once the edit has been left.
                Linije(f, {L"set " + std::to_wstring(s.id) + L" \"" + s.unos + L"\"", L"focus 25047"});
                CReportBojeIFontovi& b = f.m_ReportSettings.m_BojeIFontovi;
                const double stored = s.debljina ? b.*s.debljina : visina(b, s.id);
                // The tolerance absorbs rounding in the unit conversion and is still far below the
                // smallest expected value, 0.00005.
                EXPECT_NEAR(s.metri, stored, 1e-12);
                const std::wstring prikaz = Tekst(p, s.id);
                // Only the start of the text is compared, so a unit after the number is allowed. A
                // shown 200 would also pass for 20; the check of the stored value tells those
                // apart.
                EXPECT_EQ(0u, prikaz.find(s.prikaz)) << prikaz;
                EXPECT_TRUE(f.IsModified());
            });
    }
}

TEST_F(TekstStranaTest, AnUnchangedEditMarksNothingAndAStyleClickAlwaysDoes)
{
    // Set before the page opens, so that the bold box starts checked and the first click has
    // something to clear.
    Prozor().m_BojeIFontovi.m_fontZaglavlja.m_bBold = 1;
    Otvori(
        [&](CFormatHartijeDlg& f, D& p)
        {
            const CReportBojeIFontovi& b = f.m_ReportSettings.m_BojeIFontovi;
            // Visits edits of several kinds without typing. The last step returns to 2090 so that
            // 25047 is left as well.
            Linije(f, {L"focus 2090", L"focus 2099", L"focus 25080", L"focus 25023", L"focus 25047",
                       L"focus 2090"});
            EXPECT_FALSE(f.IsModified());
            EXPECT_EQ(BST_CHECKED, p.m_chkStil[1][0].GetCheck());
            Linije(f, {L"click 2072"});
            EXPECT_EQ(0, b.m_fontZaglavlja.m_bBold);
            EXPECT_TRUE(f.IsModified());
            // The second click on 2072 brings bold back to 1. The other two clicks go to the
            // header's second font, where bold must stay 0: a style button changes its own flag
            // and no other.
            Linije(f, {L"click 2072", L"click 2081", L"click 2008/2102"});
            EXPECT_EQ(1, b.m_fontZaglavlja.m_bBold);
            EXPECT_EQ(1, b.m_acadFontZaglavlja.m_bKurziv);
            EXPECT_EQ(1, b.m_acadFontZaglavlja.m_bPodvucen);
            EXPECT_EQ(0, b.m_acadFontZaglavlja.m_bPodebljan);
        });
}

TEST_F(TekstStranaTest, AFaceNotInstalledShowsArialAndKeepsItsName)
{
    // A machine with Arial among its fonts.
    CReportUtil::InitNizKesiranihFontova();
    // The cache is filled first, so second is true only when Arial was really absent. It tells the
    // end of the test whether there is anything to undo.
    const bool dodat = CReportUtil::m_mapaKesiranihFontova.insert(L"Arial").second;
    if (dodat) CReportUtil::m_nizKesiranihFontova.Add(CString(L"Arial"));
    Prozor().m_BojeIFontovi.m_fontTabela.m_strImeFonta = L"Nije instaliran";
    Otvori(
        [&](CFormatHartijeDlg& f, D& p)
        {
            CReportBojeIFontovi& b = f.m_ReportSettings.m_BojeIFontovi;
            CExtComboBox& kombo = *p.m_cbLice[2];
            // Two faces are needed to pick one that differs from the current one. A failure here
            // leaves only the lambda, so the clean-up of the font cache below still runs.
            ASSERT_GT(kombo.GetCount(), 1);
            EXPECT_EQ(L"Arial", Tekst(p, 2043));
            EXPECT_EQ(L"Nije instaliran", std::wstring(b.m_fontTabela.m_strImeFonta));
            EXPECT_FALSE(f.IsModified());
            // Picking a face stores its name.
            CString drugo;
            // Takes entry 1 when entry 0 is selected and entry 0 otherwise, so the pick is a real
            // change of selection.
            kombo.GetLBText(kombo.GetCurSel() == 0 ? 1 : 0, drugo);
            Linije(f, {L"item 2043 \"" + std::wstring(drugo) + L"\""});
            EXPECT_EQ(std::wstring(drugo), std::wstring(b.m_fontTabela.m_strImeFonta));
            EXPECT_TRUE(f.IsModified());
            // The table's other font must still equal the one in the window's settings, as the
            // pick concerns a single font.
            EXPECT_EQ(std::wstring(Prozor().m_BojeIFontovi.m_acadFontTabela.m_strImeFonta),
                      std::wstring(b.m_acadFontTabela.m_strImeFonta));
        });
    if (dodat)
    {
        CReportUtil::m_mapaKesiranihFontova.erase(L"Arial");
        // The test's Arial was appended, so it is the last element. The set and the array are
        // restored together because they list the same faces.
        CReportUtil::m_nizKesiranihFontova.RemoveAt(CReportUtil::m_nizKesiranihFontova.GetUpperBound());
    }
}

TEST_F(TekstStranaTest, WithoutArialAMissingFaceLeavesTheComboWithoutSelection)
{
    CReportUtil::InitNizKesiranihFontova();
    // The case exists only on a machine without Arial. The test above removes the entry it adds,
    // so the order of the two does not matter.
    if (CReportUtil::m_mapaKesiranihFontova.count(L"Arial")) GTEST_SKIP() << "Arial is installed";
    Prozor().m_BojeIFontovi.m_fontCrteza.m_strImeFonta = L"Nije instaliran";
    Otvori(
        [&](CFormatHartijeDlg& f, D& p)
        {
            EXPECT_EQ(CB_ERR, p.m_cbLice[3]->GetCurSel());
            EXPECT_EQ(L"Nije instaliran",
                      std::wstring(f.m_ReportSettings.m_BojeIFontovi.m_fontCrteza.m_strImeFonta));
        });
}

TEST_F(TekstStranaTest, ThePagesControlsHaveTheirTooltips)
{
    Otvori(
        [&](CFormatHartijeDlg&, D& p)
        {
            // Rows with "-" are controls that must have no tool at all.
            const std::pair<int, const wchar_t*> alati[] = {
                {2047, L"Font"},
                {2046, L"Font"},
                {2068, L"Bold"},
                {2081, L"Italic"},
                {2102, L"Underlined"},
                {2071, L"Boja teksta"},
                {2103, L"Boja teksta"},
                {2105, L"Boja teksta"},
                {2090, L"Velicina fonta"},
                {2101, L"Velicina fonta"},
                {2091, L"-"},
                {2104, L"-"},
                {25079, L"-"},
                {25023, L"-"},
                {25047, L"-"},
            };
            for (const auto& a : alati)
                EXPECT_EQ(a.second, Alat(p, a.first)) << a.first;
            // The total of 49 also covers controls that the table leaves out, so a tool too many
            // or too few fails here.
            EXPECT_EQ(8 * 5 + 9, p.m_pTooltip->Tooltip().GetToolCount());
        });
}

TEST_F(TekstStranaTest, OkHandsOverTheColoursAndTheFirstPageNumberThatHeadersCountFrom)
{
    Otvori(
        [&](CFormatHartijeDlg& f, D&)
        {
            // The colour menu's "other colour" opens the colour dialog.
            host::Input().Push(L"dialog 15002");
            host::Input().Push(L"click 15000");
            host::Input().Push(L"rgb 10,20,30");
            // The answers are queued before this click because the menu and the colour dialog take
            // them while the click is still being handled.
            Linije(f, {L"click 2071", L"set 25047 \"5\"", L"focus 2090"});
            // An empty queue shows that every queued answer was used, so both the menu and the
            // dialog did come up.
            EXPECT_TRUE(host::Input().Empty());
            EXPECT_TRUE(f.IsModified());
            Linije(f, {L"ok"});
        });
    // Read from the window's settings after the dialog has closed, which shows that OK copied the
    // values out of the dialog.
    const CReportBojeIFontovi& b = Prozor().m_BojeIFontovi;
    EXPECT_EQ(5, b.m_nBrojPrveStrane);
    EXPECT_EQ(RGB(10, 20, 30), b.m_fontNaslova.m_crBoja);

    // "#p" of the first page prints the first page number.
    HWND roditelj =
        CreateWindowExW(0, L"#32770", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    CRichEditCtrlForZaglavljeRender ctrl;
    ASSERT_TRUE(ctrl.Create(WS_CHILD | ES_MULTILINE, CRect(0, 0, 200, 100), CWnd::FromHandle(roditelj), 1));
    CDC dc;
    dc.Attach(gfx::CreateSurfaceDC(200, 100));
    ctrl.SetWindowText(L"Strana #p");
    CRepZaglavljeRenderContext k(&dc, CRect(0, 0, 100, 50), 0.01, 0.005, &ctrl, &Prozor());
    // The context is told page 1, so a 5 in the text can come only from the first page number set
    // in the dialog.
    k.SetPageNumber(1);
    k.SetPageCount(2);
    // The codes are replaced inside the control itself, so the result is read back from its text.
    k.ReplaceFieldCodes(ctrl);
    CString t;
    ctrl.GetWindowText(t);
    EXPECT_EQ(L"Strana 5", std::wstring(t));
    // The control is destroyed through its own object before the parent, which is a bare handle
    // and has to be destroyed by hand.
    ctrl.DestroyWindow();
    DestroyWindow(roditelj);
}
} // namespace TekstStranaTests
