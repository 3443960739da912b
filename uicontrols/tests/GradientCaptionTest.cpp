/*
 * Tests the page and layout captions, static controls that paint a name over a horizontal
 * gradient. Dialog hosts one of each; their text comes from PageSelected and LayoutSelected or
 * from SetWindowText, and is read back with WM_GETTEXT. The drawing is judged by its pixels after
 * uit::Paint, with TextColumns finding the text by its colour. A caption keeps its finished
 * picture until the text is set again, and the outcome of loading the gradient library outlives a
 * dialog, so the last test runs in a fresh process.
 */
#include "uicontrols/DlgLayout/Layout.h"
#include "uicontrols/DlgLayout/LayoutGradientCaptionStatic.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"

#include "os/System.h"
#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Paint.h"

#include <cstdio>
#include <string>

namespace GradientCaptionTests
{
namespace uit = ui::test;

namespace
{
constexpr UINT kDialog = 732;
constexpr int kPageCaption = 41, kLayoutCaption = 42;
const COLORREF kStart = RGB(64, 64, 64);

// Reports no current page or layout, so both captions start empty and show what the tests pass in.
struct NoProvider : ACurrentPageProvider, ACurrentLayoutProvider
{
    CPage* GetCurrentPage() const override { return nullptr; }
    CLayout* GetCurrentLayout() const override { return nullptr; }
};

class Page : public CPage
{
public:
    explicit Page(const wchar_t* name) : CPage(name, nullptr) {}
    EPageID GetPageID() const override { return EPageID(0); }
};

class Layout : public CLayout, AKillFocusMessageDispatcher
{
public:
    explicit Layout(const wchar_t* name) : CLayout(name, *this) {}
    void DispatchKillFocusMessage() override {}
    void ShowGroups(OCArray<CCtrlGroup>&, bool) override {}
    void UpdateGroups(OCArray<CCtrlGroup>&, bool) override {}
    ELayoutID GetLayoutID() const override { return ELayoutID(0); }
};

// A dialog with a page caption and a layout caption, each 200 x 24 pixels.
class Dialog : public CDialog
{
public:
    Dialog() : CDialog(kDialog), page(provider), layout(provider)
    {
        ui::DialogTemplate t;
        t.id = kDialog;
        t.caption = L"Captions";
        t.style = WS_POPUP | WS_CAPTION;
        t.rect = {0, 0, 200, 100};
        ui::RegisterDialogTemplates((HINSTANCE)0x5732, &t, 1);
        Create(kDialog);
        ShowWindow(SW_SHOW);
        page.SubclassWindow(uitest::Control(m_hWnd, L"Static", L"", kPageCaption, 0, {0, 0, 200, 24}));
        layout.SubclassWindow(uitest::Control(m_hWnd, L"Static", L"", kLayoutCaption, 0, {0, 40, 200, 64}));
    }
    ~Dialog() override
    {
        // The captions are detached first, so their windows are destroyed as plain statics while
        // the objects still exist.
        page.UnsubclassWindow();
        layout.UnsubclassWindow();
        DestroyWindow();
    }
    // Has to be declared before the two captions: members are built in this order, and both
    // constructors take it.
    NoProvider provider;
    CPageGradientCaptionStatic page;
    CLayoutGradientCaptionStatic layout;
};

// The columns of the caption's middle row that show the face colour (the text), as a range.
std::pair<int, int> TextColumns(HWND caption)
{
    int first = -1, last = -1;
    // All 24 rows are searched. The last ten columns are left out because the gradient reaches the
    // face colour at that end and would be taken for text. Without a hit both ends stay -1.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 24; ++y)
            if (uit::GetPixel(caption, x, y) == GetSysColor(COLOR_BTNFACE) && x < 190)
            {
                if (first < 0) first = x;
                last = x;
            }
    return {first, last};
}

std::string Rgb(COLORREF c)
{
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c));
}
} // namespace

TEST(GradientCaption, KeepsItsTextFromTheSelectionAndAnswersItLikeAWindow)
{
    Dialog dlg;
    Page page(L"Sipke");
    Layout layout(L"Mreze");
    const int before = uit::Invalidations(dlg.page.m_hWnd);
    dlg.page.PageSelected(&page, nullptr);
    dlg.layout.LayoutSelected(&layout, nullptr);
    EXPECT_GT(uit::Invalidations(dlg.page.m_hWnd), before);

    // The text is asked for by message (the platform's GetWindowTextW reads the stored text).
    wchar_t name[16];
    EXPECT_EQ(dlg.page.SendMessage(WM_GETTEXT, 16, (LPARAM)name), 5);
    EXPECT_EQ(std::wstring(name), L"Sipke");
    EXPECT_EQ(dlg.layout.SendMessage(WM_GETTEXT, 16, (LPARAM)name), 5);
    EXPECT_EQ(std::wstring(name), L"Mreze");
    EXPECT_EQ(dlg.page.SendMessage(WM_GETTEXTLENGTH), 5);

    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    // The size counts the terminator: 1 leaves room for it alone, 0 forbids touching the buffer,
    // and 4 gives three characters and the terminator.
    EXPECT_EQ(dlg.page.SendMessage(WM_GETTEXT, 1, (LPARAM)buffer), 0);
    EXPECT_EQ(buffer[0], 0);
    buffer[0] = L'x';
    EXPECT_EQ(dlg.page.SendMessage(WM_GETTEXT, 0, (LPARAM)buffer), 0);
    EXPECT_EQ(buffer[0], L'x');
    EXPECT_EQ(dlg.page.SendMessage(WM_GETTEXT, 4, (LPARAM)buffer), 3);
    EXPECT_EQ(std::wstring(buffer), L"Sip");

    dlg.page.PageSelected(nullptr, &page);
    dlg.layout.LayoutSelected(nullptr, &layout);
    EXPECT_EQ(dlg.page.SendMessage(WM_GETTEXTLENGTH), 0);
    EXPECT_EQ(dlg.layout.SendMessage(WM_GETTEXTLENGTH), 0);
}

TEST(GradientCaption, DrawsTheNameAfterABlankOverTheGradientLeftAlignedAndCentred)
{
    Dialog dlg;
    for (CGradientCaptionStatic* caption :
         {(CGradientCaptionStatic*)&dlg.page, (CGradientCaptionStatic*)&dlg.layout})
    {
        HWND w = caption->m_hWnd;
        uit::Paint(w);
        // Empty: the gradient alone, dark at the left, the face colour at the right.
        EXPECT_EQ(TextColumns(w).first, -1);
        const COLORREF left = uit::GetPixel(w, 0, 12), right = uit::GetPixel(w, 199, 12);
        EXPECT_LE(GetRValue(left), 66);
        EXPECT_GE(GetRValue(right), 209);
        EXPECT_LT(GetRValue(uit::GetPixel(w, 50, 12)), GetRValue(uit::GetPixel(w, 150, 12)));

        caption->SetWindowText(L"Armatura");
        uit::Paint(w);
        // A blank before the text: it starts a few pixels in, and it is wide in bold.
        const auto [first, last] = TextColumns(w);
        EXPECT_GE(first, 2);
        EXPECT_LE(first, 8);
        EXPECT_GT(last - first, 50);
        // Vertically centred.
        int top = 24, bottom = -1;
        for (int y = 0; y < 24; ++y)
            for (int x = first; x <= last; ++x)
                if (uit::GetPixel(w, x, y) == GetSysColor(COLOR_BTNFACE)) top = std::min(top, y), bottom = y;
        // Text centred in rows 0 to 23 has top + bottom = 23, for example 8 and 15. The tolerance
        // of 4 lets the middle lie two pixels off.
        EXPECT_NEAR(top + bottom, 23, 4) << top << " " << bottom;
    }
}

TEST(GradientCaption, RepaintWithoutATextChangeShowsTheCachedPicture)
{
    // Declared before the dialog so that it is destroyed after the window that uses it.
    CFont large;
    Dialog dlg;
    Page page(L"Sipke");
    dlg.page.PageSelected(&page, nullptr);
    uit::Paint(dlg.page.m_hWnd);
    const auto small = TextColumns(dlg.page.m_hWnd);
    // Two results of -1 would compare equal below, so the text has to be visible first.
    ASSERT_GE(small.first, 0);

    // A larger font for the parent shows only after the text is set again.
    LOGFONTW lf{};
    if (CFont* font = dlg.GetFont()) font->GetLogFont(&lf);
    lf.lfHeight = -16;
    large.CreateFontIndirect(&lf);
    dlg.SetFont(&large, FALSE);
    uit::Paint(dlg.page.m_hWnd);
    EXPECT_EQ(TextColumns(dlg.page.m_hWnd), small);
    // Selecting the same page again is enough; the name need not differ for the picture to be
    // drawn anew.
    dlg.page.PageSelected(&page, nullptr);
    uit::Paint(dlg.page.m_hWnd);
    EXPECT_GT(TextColumns(dlg.page.m_hWnd).second, small.second + 5);
}

// In a new process, with the image library missing: the page caption paints bands and never
// asks for the library again; the layout caption loads its own; a resized caption keeps its
// first background.
TEST(GradientCaptionDeathTest, WithoutTheImageLibraryTheBackgroundIsPaintedInBands)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style starts the program again for the child instead of continuing from this
    // state, so no caption painted earlier has already loaded the library.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The colours go to stderr, where EXPECT_EXIT matches them. Columns 0 and 3 are equal and 4 is
    // the next step, so the first band is four pixels wide. Once the library is back, the page
    // caption still gives the band colour at 198, while the layout caption already reaches 66 at
    // column 3, as a smooth gradient does. At a width of 300, column 198 keeps its old colour
    // although the text was set again, so the background was not rebuilt.
    EXPECT_EXIT(
        {
            std::string seen;
            os::SetBuiltinLibraryMissing(L"Msimg32.dll", true);
            {
                Dialog dlg;
                uit::Paint(dlg.page.m_hWnd);
                for (int x : {0, 3, 4, 198})
                    seen += Rgb(uit::GetPixel(dlg.page.m_hWnd, x, 12)) + " ";
            }
            os::SetBuiltinLibraryMissing(L"Msimg32.dll", false);
            {
                Dialog dlg;
                uit::Paint(dlg.page.m_hWnd);
                uit::Paint(dlg.layout.m_hWnd);
                seen += "| " + Rgb(uit::GetPixel(dlg.page.m_hWnd, 198, 12)) + " " +
                        Rgb(uit::GetPixel(dlg.layout.m_hWnd, 3, 12)) + " | ";
                dlg.page.MoveWindow(0, 0, 300, 24);
                dlg.page.SetWindowText(L"");
                uit::Paint(dlg.page.m_hWnd);
                seen += Rgb(uit::GetPixel(dlg.page.m_hWnd, 198, 12));
            }
            std::fprintf(stderr, "%s\n", seen.c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "64,64,64 64,64,64 66,66,66 209,205,197 \\| 209,205,197 66,66,66 \\| 209,205,197");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace GradientCaptionTests
