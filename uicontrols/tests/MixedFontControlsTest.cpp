#include "uicontrols/MixedFontButton.h"
#include "uicontrols/MixedFontButtonST.h"
#include "uicontrols/MixedFontStatic.h"

#include "gfx/Gdi.h"
#include "testkit/UiFixture.h"
#include "ui/Paint.h"
#include "ui/System.h"
#include "ui/TestDriver.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>
#include <vector>

namespace MixedFontControlsTests
{
namespace uit = ui::test;

namespace
{
// A parent window with the fixed-metrics font (every glyph a filled cell of 10 x 16, or 8 x 16)
// that records the clicks of its buttons.
class MixedOwner : public CWnd, public AButtonSTNotificationHandler
{
public:
    explicit MixedOwner(int glyphWidth = 10)
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
        LOGFONTW lf{};
        lf.lfHeight = 16;
        lf.lfWidth = glyphWidth;
        wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
        font.CreateFontIndirect(&lf);
        SetFont(&font);
    }
    ~MixedOwner() override { DestroyWindow(); }

    void OnButtonClicked(int id) override { clicks.push_back(id); }

    HWND Add(CWnd& control, const wchar_t* cls, const wchar_t* text, DWORD style, RECT r, DWORD exStyle = 0)
    {
        HWND window = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                      r.right - r.left, r.bottom - r.top, m_hWnd, (HMENU)(intptr_t)300,
                                      nullptr, nullptr);
        control.SubclassWindow(window);
        return window;
    }

    CFont font;
    std::vector<int> clicks;
};

// The box of the pixels of the colour (or, with other, of every other colour) in the part of
// the window; empty for none.
CRect MixedInkBox(HWND window, COLORREF colour, CRect part = CRect(0, 0, 400, 300), bool other = false)
{
    CRect client;
    GetClientRect(window, &client);
    part = CRect(std::max(part.left, client.left), std::max(part.top, client.top),
                 std::min(part.right, client.right), std::min(part.bottom, client.bottom));
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = part.top; y < part.bottom; ++y)
        for (int x = part.left; x < part.right; ++x)
            if ((uit::GetPixel(window, x, y) == colour) != other)
                box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box.left == INT_MAX ? CRect() : box;
}

const COLORREF kBlack = RGB(0, 0, 0);
} // namespace

TEST(MixedFontStatic, TextLivesInTheObjectAndIsReadIntoTheCallersBuffer)
{
    MixedOwner owner;
    CMixedFontStatic label;
    HWND window = owner.Add(label, L"Static", L"Tmpl", SS_LEFT, RECT{10, 10, 110, 30});
    EXPECT_EQ(label.SendMessage(WM_GETTEXTLENGTH), 0) << "the template's caption is not taken over";

    label.SetWindowText(L"abcdef");
    EXPECT_EQ(label.SendMessage(WM_GETTEXTLENGTH), 6);
    wchar_t buffer[8];
    std::wmemset(buffer, L'z', 8);
    EXPECT_EQ(label.SendMessage(WM_GETTEXT, 4, (LPARAM)buffer), 3);
    EXPECT_EQ(std::wstring(buffer), L"abc");
    std::wmemset(buffer, L'z', 8);
    EXPECT_EQ(label.SendMessage(WM_GETTEXT, 0, (LPARAM)buffer), 0);
    EXPECT_EQ(buffer[0], L'z');
    // A text with a format sign stays as it is.
    label.SetWindowText(L"50%s");
    EXPECT_EQ(label.SendMessage(WM_GETTEXT, 8, (LPARAM)buffer), 4);
    EXPECT_EQ(std::wstring(buffer), L"50%s");
    EXPECT_EQ(::GetWindowTextLengthW(window), 4) << "the platform control keeps its own text";
}

TEST(MixedFontStatic, AlignmentStylePlacesTheText)
{
    const struct
    {
        DWORD style;
        int left;
    } cases[] = {{SS_LEFT, 0}, {SS_CENTER, 20}, {SS_RIGHT, 40}};
    for (const auto& c : cases)
    {
        MixedOwner owner;
        CMixedFontStatic label;
        HWND window = owner.Add(label, L"Static", L"", c.style, RECT{10, 10, 110, 30});
        label.SetWindowText(L"ABCDEF"); // 60 pixels in a client area of 100
        uit::Pump();
        EXPECT_EQ(MixedInkBox(window, kBlack), CRect(c.left, 0, c.left + 60, 16)) << c.style;
    }
}

TEST(MixedFontStatic, OpaqueStaticClearsTheLongerTextTransparentErasesNothing)
{
    for (bool transparent : {false, true})
    {
        MixedOwner owner;
        CMixedFontStatic label;
        HWND window = owner.Add(label, L"Static", L"", SS_LEFT, RECT{10, 10, 110, 30},
                                transparent ? WS_EX_TRANSPARENT : 0);
        label.SetWindowText(L"ABCDEF");
        uit::Pump();
        const int before = uit::Invalidations(window);
        label.SetWindowText(L"AB");
        EXPECT_EQ(uit::Invalidations(window), before + 1);
        uit::Pump();
        EXPECT_EQ(MixedInkBox(window, kBlack), CRect(0, 0, transparent ? 60 : 20, 16)) << transparent;
        if (!transparent)
        {
            EXPECT_EQ(uit::GetPixel(window, 30, 5), GetSysColor(COLOR_BTNFACE));
        }
    }
}

TEST(MixedFontStatic, SymbolRunStandsOnTheSameBaseline)
{
    MixedOwner owner;
    CMixedFontStatic label;
    HWND window = owner.Add(label, L"Static", L"", SS_LEFT, RECT{10, 10, 110, 40});
    label.SetWindowText(L"x#ga");
    uit::Pump();
    // "x" is a filled cell standing on the baseline at 16; the marks are neither drawn nor
    // measured, and the alpha of the Symbol face follows at once and ends on the same line.
    EXPECT_EQ(MixedInkBox(window, kBlack, CRect(0, 0, 10, 30)), CRect(0, 0, 10, 16));
    const CRect alpha = MixedInkBox(window, kBlack, CRect(10, 0, 100, 30));
    ASSERT_FALSE(alpha.IsRectEmpty());
    EXPECT_LT(alpha.left, 13);
    EXPECT_LT(alpha.right, 30) << "one glyph, not the marks";
    EXPECT_NEAR(alpha.bottom, 16, 1);
    EXPECT_GT(alpha.top, 2) << "a small letter, not a cell";
}

TEST(MixedFontButton, AttachingMakesItOwnerDrawnAndKeepsTheOtherStyles)
{
    MixedOwner owner;
    CMixedFontButton box;
    const DWORD other = BS_LEFTTEXT | BS_TOP | BS_MULTILINE | WS_TABSTOP;
    HWND window = owner.Add(box, L"Button", L"A", BS_AUTOCHECKBOX | other, RECT{10, 10, 130, 40});
    const DWORD style = (DWORD)GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, (DWORD)BS_OWNERDRAW);
    EXPECT_EQ(style & other, other);
}

TEST(MixedFontButton, CheckStateFocusAndClicks)
{
    MixedOwner owner;
    CMixedFontButton box(&owner);
    HWND window = owner.Add(box, L"Button", L"AB", BS_AUTOCHECKBOX, RECT{10, 10, 130, 40});
    uit::Pump();

    // Disabled: the check and the focus are ignored and nothing repaints.
    box.EnableWindow(FALSE);
    uit::Pump();
    int count = uit::Invalidations(window);
    box.SetCheck(BST_CHECKED);
    box.SendMessage(WM_SETFOCUS);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(uit::Invalidations(window), count);

    // Enabled: 0 and 1 are stored, other values only repaint.
    box.EnableWindow(TRUE);
    uit::Pump();
    count = uit::Invalidations(window);
    box.SetCheck(BST_CHECKED);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    box.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_EQ(uit::Invalidations(window), count + 2);

    // A click reaches the handler and leaves the state to the owner.
    uit::Click(window);
    EXPECT_EQ(owner.clicks, std::vector<int>{300});
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    box.SetCheck(BST_UNCHECKED);
    uit::Click(window);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
}

TEST(MixedFontButton, BoxAndCaptionStandWhereTheAlignmentPutsThem)
{
    // Caption "ABC" of 24 x 16 in a button of 120 x 30.
    const struct
    {
        const char* name;
        DWORD style;
        CPoint caption;
        CPoint box;
    } cases[] = {
        {"centre", 0, {20, 7}, {0, 9}},
        {"top", BS_TOP, {20, 1}, {0, 4}},
        {"bottom", BS_BOTTOM, {20, 12}, {0, 15}},
        {"right", BS_RIGHT | BS_VCENTER, {95, 7}, {0, 9}},
        {"centred", BS_CENTER, {58, 7}, {0, 9}},
        {"box right", BS_LEFTTEXT, {1, 7}, {107, 9}},
        {"box right, right", BS_LEFTTEXT | BS_RIGHT, {76, 7}, {107, 9}},
        // Centred in the 100 pixels left of the box and its gap.
        {"box right, centred", BS_LEFTTEXT | BS_CENTER | BS_TOP, {38, 1}, {107, 4}},
    };
    for (const auto& c : cases)
    {
        MixedOwner owner(8);
        CMixedFontButton box;
        HWND window = owner.Add(box, L"Button", L"ABC", BS_CHECKBOX | c.style, RECT{10, 10, 130, 40});
        uit::Pump();
        const bool boxLeft = c.box.x == 0;
        const CRect captionPart = boxLeft ? CRect(16, 0, 120, 30) : CRect(0, 0, 104, 30);
        const CRect boxPart = boxLeft ? CRect(0, 0, 16, 30) : CRect(104, 0, 120, 30);
        EXPECT_EQ(MixedInkBox(window, GetSysColor(COLOR_BTNTEXT), captionPart),
                  CRect(c.caption.x, c.caption.y, c.caption.x + 24, c.caption.y + 16))
            << c.name;
        EXPECT_EQ(MixedInkBox(window, GetSysColor(COLOR_BTNFACE), boxPart, true),
                  CRect(c.box.x, c.box.y, c.box.x + 13, c.box.y + 13))
            << c.name;
        EXPECT_EQ(uit::GetPixel(window, c.box.x, c.box.y), GetSysColor(COLOR_3DSHADOW)) << c.name;
    }
}

TEST(MixedFontButton, RadioLookDisabledCaptionAndFocus)
{
    MixedOwner owner(8);
    CMixedFontButton box;
    box.RadioButtonLook(0);
    HWND window = owner.Add(box, L"Button", L"A B", BS_CHECKBOX, RECT{10, 10, 130, 40});
    box.SetCheck(BST_CHECKED);
    uit::Pump();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Round: the corners of the 13 x 13 box stay the face, the middle is the dot.
    EXPECT_EQ(uit::GetPixel(window, 0, 9), face);
    EXPECT_EQ(uit::GetPixel(window, 12, 21), face);
    EXPECT_EQ(uit::GetPixel(window, 6, 15), GetSysColor(COLOR_WINDOWTEXT));

    // Focus: a dotted frame one pixel around the caption, cleared again when it goes.
    box.SendMessage(WM_SETFOCUS);
    uit::Pump();
    EXPECT_EQ(MixedInkBox(window, face, CRect(16, 0, 120, 30), true), CRect(19, 6, 45, 24));
    box.SendMessage(WM_KILLFOCUS);
    uit::Pump();
    EXPECT_EQ(MixedInkBox(window, face, CRect(16, 0, 120, 30), true), CRect(20, 7, 44, 23));

    // Disabled: engraved, grey in place over the light copy one pixel right and down (seen in
    // the blank; the clearing of the focus frame covers its outer edge).
    box.EnableWindow(FALSE);
    uit::Pump();
    EXPECT_EQ(MixedInkBox(window, GetSysColor(COLOR_GRAYTEXT), CRect(16, 0, 120, 30)), CRect(20, 7, 44, 23));
    EXPECT_EQ(uit::GetPixel(window, 28, 10), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(uit::GetPixel(window, 29, 10), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(MixedInkBox(window, GetSysColor(COLOR_BTNTEXT), CRect(16, 0, 120, 30)), CRect());
}

TEST(MixedFontButtonST, CaptionIsMeasuredAndDrawnAsMixedFontText)
{
    MixedOwner owner(8);
    CMixedFontButtonST marked, plain;
    CButtonST kit;
    HWND a = owner.Add(marked, L"Button", L"AB#g#g", BS_PUSHBUTTON, RECT{10, 10, 91, 40});
    HWND b = owner.Add(plain, L"Button", L"AB", BS_PUSHBUTTON, RECT{10, 50, 91, 80});
    HWND c = owner.Add(kit, L"Button", L"AB#g#g", BS_PUSHBUTTON, RECT{10, 90, 91, 120});
    for (CButtonST* button : {(CButtonST*)&marked, (CButtonST*)&plain, &kit})
        button->SetFont(&owner.font);
    uit::Paint(owner);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // 16 x 16 centred in 81 x 30; the marks neither drawn nor measured.
    EXPECT_EQ(MixedInkBox(b, text), CRect(32, 7, 48, 23));
    EXPECT_EQ(MixedInkBox(a, text), MixedInkBox(b, text));
    EXPECT_GT(MixedInkBox(c, text).Width(), 16) << "the kit's own caption draws the marks";
}

} // namespace MixedFontControlsTests
