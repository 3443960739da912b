/*
 * Paints and clicks owner-drawn buttons in a test dialog and reads the outcome back as pixels,
 * styles and recorded calls. Place creates the native button, subclasses it and gives it a font of
 * known glyph size, so that caption positions can be worked out by hand. The tests then change
 * some state, repaint the dialog and compare single pixels or the bounding box that BoxOf finds.
 * Two derived buttons override the drawing steps, one to log their order and one to shift the
 * measured caption. Pixels are read after a paint, since they show the last drawing and not the
 * current state.
 */
#include "uicontrols/ButtonST.h"

#include "EditTestSupport.h"
#include "gfx/Gdi.h"
#include "ui/Mouse.h"

#include <vector>

namespace ButtonSTTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
// A button of 81 x 30 with the fixed-metrics font (7 x 14 per glyph, every glyph a filled cell).
template <class Button>
HWND Place(Owner& owner, Button& button, const wchar_t* caption, DWORD style, CFont& font)
{
    LOGFONTW lf{};
    lf.lfHeight = 14;
    lf.lfWidth = 7;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    font.CreateFontIndirect(&lf);
    HWND window = uitest::Control(owner.m_hWnd, L"Button", caption, 300, style, RECT{10, 10, 91, 40});
    button.SubclassWindow(window);
    // Setting a font passes no ownership to the window, so the caller's font has to stay alive for
    // as long as the button paints with it.
    button.SetFont(&font);
    return window;
}

// The bounding box of the pixels of the colour in the window; empty when there is none.
CRect BoxOf(HWND window, COLORREF colour)
{
    CRect client;
    GetClientRect(window, &client);
    // The box starts inside out, so the first matching pixel sets all four edges through min and
    // max. Right and bottom are exclusive: a last match at x = 50 gives right = 51. A left edge
    // still at INT_MAX means that nothing matched.
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (uit::GetPixel(window, x, y) == colour)
                box = CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                            std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
    return box.left == INT_MAX ? CRect() : box;
}

// Logs the name of a drawing step and then runs the base class version, so the drawing itself is
// unchanged. The name goes in before the base call, which puts an outer step ahead of the hooks it
// calls in turn.
class Recording : public CButtonST
{
public:
    using CButtonST::CButtonST;
    std::vector<std::string> calls;

protected:
    DWORD OnDrawBackground(CDC* dc, CRect* rect) override
    {
        calls.push_back("background");
        return CButtonST::OnDrawBackground(dc, rect);
    }
    DWORD OnDrawBorder(CDC* dc, CRect* rect) override
    {
        calls.push_back("border");
        return CButtonST::OnDrawBorder(dc, rect);
    }
    void DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const override
    {
        // The hook is const but has to add to the log. Casting const away is well defined here
        // because the test's button is not declared const.
        const_cast<Recording*>(this)->calls.push_back("calc");
        CButtonST::DrawItemHook_CalcRect(dc, text, rect);
    }
    void DrawItemHook_DrawText(CDC* dc, wchar_t const* text, CRect const& rect) const override
    {
        const_cast<Recording*>(this)->calls.push_back("text hook");
        CButtonST::DrawItemHook_DrawText(dc, text, rect);
    }
    void DrawTheBitmap(CDC* dc, BOOL hasTitle, RECT* item, CRect* caption, BOOL pressed,
                       BOOL disabled) override
    {
        calls.push_back("bitmap");
        CButtonST::DrawTheBitmap(dc, hasTitle, item, caption, pressed, disabled);
    }
    void DrawTheIcon(CDC* dc, BOOL hasTitle, RECT* item, CRect* caption, BOOL pressed, BOOL disabled) override
    {
        calls.push_back("icon");
        CButtonST::DrawTheIcon(dc, hasTitle, item, caption, pressed, disabled);
    }
    void DrawTheText(CDC* dc, LPCTSTR title, RECT* item, CRect* caption, BOOL pressed, BOOL disabled) override
    {
        calls.push_back("caption");
        CButtonST::DrawTheText(dc, title, item, caption, pressed, disabled);
    }
};

// Measures as the kit does, then moves the measured caption four pixels left.
class ShiftedCaption : public CButtonST
{
protected:
    void DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const override
    {
        // The base class has to measure first, because it fills the rectangle that is then moved.
        CButtonST::DrawItemHook_CalcRect(dc, text, rect);
        rect.OffsetRect(-4, 0);
    }
};

// Builds a square icon of one colour. The caller owns the handle and destroys it after the last
// button that draws with it.
HICON SolidIcon(COLORREF colour, int side = 16)
{
    std::vector<BYTE> rgba((size_t)side * side * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
    {
        rgba[i] = GetRValue(colour);
        rgba[i + 1] = GetGValue(colour);
        rgba[i + 2] = GetBValue(colour);
        // Full alpha makes the pixel opaque, so the icon's exact colour can be searched for in the
        // painted window.
        rgba[i + 3] = 255;
    }
    return gfx::CreateIconRgba(side, side, rgba.data());
}
} // namespace

TEST(ButtonST, AttachedButtonIsOwnerDrawnAndDrawsInItsStepOrder)
{
    Owner owner;
    CFont font;
    Recording button;
    HWND window = Place(owner, button, L"Go", BS_PUSHBUTTON, font);
    EXPECT_EQ(GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
    // A style set later keeps the button owner-drawn.
    button.SetButtonStyle(BS_DEFPUSHBUTTON);
    EXPECT_EQ(button.GetButtonStyle() & BS_TYPEMASK, (UINT)BS_OWNERDRAW);
    // The type bits now say owner-drawn, so the default push button role has to show in the dialog
    // code instead.
    EXPECT_EQ(button.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
    // Drops whatever was logged while the button was set up, so that the list below holds the
    // steps of one paint.
    button.calls.clear();
    uit::Paint(owner);
    // The bitmap and icon steps are entered even though neither picture is set. The measuring and
    // text hooks come after "caption" because the base class calls them from within that step.
    EXPECT_EQ(button.calls, (std::vector<std::string>{"background", "border", "bitmap", "icon", "caption",
                                                      "calc", "text hook"}));
}

TEST(ButtonST, CaptionIsCentredWhereTheMeasuringHookPutsIt)
{
    Owner owner;
    CFont fontA, fontB;
    CButtonST plain;
    ShiftedCaption shifted;
    HWND a = Place(owner, plain, L"ABC", BS_PUSHBUTTON, fontA);
    HWND b = Place(owner, shifted, L"ABC", BS_PUSHBUTTON, fontB);
    // Place puts both buttons on the same rectangle, so the second one moves down to keep the two
    // from overlapping.
    SetWindowPos(b, nullptr, 10, 50, 81, 30, SWP_NOZORDER);
    uit::Paint(owner);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // 21 x 14 centred in 81 x 30.
    EXPECT_EQ(BoxOf(a, text), CRect(30, 8, 51, 22));
    // The plain box starts at (81 - 21) / 2 = 30 and (30 - 14) / 2 = 8. The hook's shift of -4
    // moves left and right to 26 and 47 and leaves the rows alone.
    EXPECT_EQ(BoxOf(b, text), CRect(26, 8, 47, 22));
}

TEST(ButtonST, DisabledCaptionIsEngraved)
{
    Owner owner;
    CFont font;
    CButtonST button;
    Place(owner, button, L"ABC", BS_PUSHBUTTON, font);
    button.EnableWindow(FALSE);
    uit::Paint(owner);
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT), shadow = GetSysColor(COLOR_3DSHADOW);
    // With equal colours the pixel checks below could not tell the two layers apart, so the test
    // stops here in that case.
    ASSERT_NE(light, shadow);
    // The shadow in place covers the highlight drawn one pixel down and right, but its right
    // column and bottom row.
    EXPECT_EQ(BoxOf(button, GetSysColor(COLOR_BTNTEXT)), CRect());
    // The shadow layer fills x 30 to 50 and y 8 to 21. These points are its first pixel, one where
    // both layers overlap, and its last pixel.
    for (POINT p : {POINT{30, 8}, POINT{31, 9}, POINT{50, 21}})
        EXPECT_EQ(uit::GetPixel(button, p.x, p.y), shadow) << p.x << "," << p.y;
    // The highlight layer fills x 31 to 51 and y 9 to 22, so it stays visible in column 51 and row
    // 22, beyond the shadow.
    for (POINT p : {POINT{51, 9}, POINT{31, 22}, POINT{51, 22}})
        EXPECT_EQ(uit::GetPixel(button, p.x, p.y), light) << p.x << "," << p.y;
    // Column 51 belongs to the highlight, but row 8 lies above its first row, so this corner
    // belongs to neither layer.
    EXPECT_NE(uit::GetPixel(button, 51, 8), light);
}

TEST(ButtonST, BorderFollowsFlatBorderAndPressedState)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_3DHILIGHT),
                   dark = GetSysColor(COLOR_3DDKSHADOW);
    struct Case
    {
        const char* name;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*set)(CButtonST&);
        COLORREF topLeft;
        COLORREF bottomRight;
    } cases[] = {
        {"raised", [](CButtonST&) {}, light, dark},
        {"flat", [](CButtonST& b) { b.SetFlat(); }, face, face},
        {"no border", [](CButtonST& b) { b.DrawBorder(FALSE); }, face, face},
        {"checked", [](CButtonST& b) { b.SetCheck(1); }, dark, dark},
    };
    for (const Case& c : cases)
    {
        Owner owner;
        CFont font;
        CButtonST button;
        // A check box is used because a push button keeps no check state, which the "checked" case
        // depends on. The caption is empty, so no text reaches the sampled corners.
        Place(owner, button, L"", BS_AUTOCHECKBOX, font);
        c.set(button);
        uit::Paint(owner);
        EXPECT_EQ(uit::GetPixel(button, 0, 0), c.topLeft) << c.name;
        // The button is 81 x 30, so (80, 29) is its last pixel.
        EXPECT_EQ(uit::GetPixel(button, 80, 29), c.bottomRight) << c.name;
    }
}

TEST(ButtonST, ColoursFollowTheMouseAndTheFocus)
{
    Owner owner;
    CFont font;
    CButtonST button;
    Place(owner, button, L"ABC", BS_PUSHBUTTON, font);
    const COLORREF red = RGB(200, 0, 0), green = RGB(0, 150, 0), blue = RGB(0, 0, 200),
                   white = RGB(255, 255, 255);
    EXPECT_TRUE(button.SetColor(CButtonST::COLOR_BK_OUT, red));
    EXPECT_TRUE(button.SetColor(CButtonST::COLOR_BK_IN, green));
    EXPECT_TRUE(button.SetColor(CButtonST::COLOR_BK_FOCUS, blue));
    EXPECT_TRUE(button.SetColor(CButtonST::COLOR_FG_IN, white));
    // COLOR_COUNT is refused as an index, and the red passed with it must not show up in any slot.
    EXPECT_FALSE(button.SetColor(CButtonST::COLOR_COUNT, red));
    COLORREF read = 0;
    EXPECT_TRUE(button.GetColor(CButtonST::COLOR_BK_IN, &read));
    EXPECT_EQ(read, green);

    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(button, 10, 15), red);
    uit::MouseMove(button, POINT{10, 15});
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(button, 10, 15), green);
    // The caption covers x 30 to 50 and y 8 to 21, so this point lies inside a glyph cell and
    // shows the text colour, while (10, 15) shows the background.
    EXPECT_EQ(uit::GetPixel(button, 35, 15), white);
    // Leaving the button (a move outside it) ends the hovering; the focus colour shows.
    uit::Focus(button);
    // The position is in client coordinates, well outside 81 x 30. The message goes straight to
    // the button, which would not otherwise be the window under that point.
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 200));
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(button, 10, 15), blue);
    // A change of the system colours brings the defaults back.
    button.SendMessage(WM_SYSCOLORCHANGE);
    uit::Paint(owner);
    EXPECT_EQ(uit::GetPixel(button, 10, 15), GetSysColor(COLOR_BTNFACE));
}

TEST(ButtonST, CheckBoxTogglesOnClickAndAnswersTheCheckMessages)
{
    struct Clicks : AButtonSTNotificationHandler
    {
        void OnButtonClicked(int id) override { ids.push_back(id); }
        std::vector<int> ids;
    } clicks;
    Owner owner;
    CFont font;
    CButtonST check(&clicks);
    Place(owner, check, L"", BS_AUTOCHECKBOX, font);
    EXPECT_EQ(check.GetCheck(), 0);
    uit::Click(check);
    EXPECT_EQ(check.GetCheck(), 1);
    EXPECT_EQ(check.SendMessage(BM_GETCHECK), 1);
    uit::Click(check);
    EXPECT_EQ(check.GetCheck(), 0);
    // Place gives the button the id 300, and the handler receives that id once for each of the two
    // clicks.
    EXPECT_EQ(clicks.ids, (std::vector<int>{300, 300}));
    EXPECT_EQ(std::count(owner.commands.begin(), owner.commands.end(), "300:0"), 2);
    check.SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(check.GetCheck(), 1);
    // The dialog function asks the control for its state by message, so it has to agree with the
    // button's own GetCheck.
    EXPECT_EQ(IsDlgButtonChecked(owner.m_hWnd, 300), (UINT)BST_CHECKED);

    // A push button has no check state.
    Owner other;
    CFont otherFont;
    CButtonST push;
    Place(other, push, L"", BS_PUSHBUTTON, otherFont);
    push.SetCheck(1);
    uit::Click(push);
    // Neither the explicit SetCheck nor the click that follows it leaves a mark.
    EXPECT_EQ(push.GetCheck(), 0);
}

TEST(ButtonST, IconsGivenAreNeverDestroyed)
{
    const COLORREF red = RGB(220, 0, 0), blue = RGB(0, 0, 220);
    // The icons are made once, outside the loop. The second round draws with the same handles
    // after the first round's button has replaced them and gone away, so it would fail if that
    // button had destroyed them.
    HICON in = SolidIcon(red), out = SolidIcon(blue);
    for (int round = 0; round < 2; ++round)
    {
        Owner owner;
        CFont font;
        CButtonST button;
        Place(owner, button, L"", BS_PUSHBUTTON, font);
        button.SetIcon(in, out);
        uit::Paint(owner);
        // Alone, the icon is centred: 16 x 16 at (32, 7); away from the mouse it is the second.
        EXPECT_EQ(BoxOf(button, blue), CRect(32, 7, 48, 23)) << round;
        uit::MouseMove(button, POINT{5, 5});
        uit::Paint(owner);
        EXPECT_EQ(BoxOf(button, red), CRect(32, 7, 48, 23)) << round;
        // Another icon replaces them, and the button goes with its dialog.
        button.SetIcon(CButtonST::hIconOk, nullptr);
    }
    for (HICON icon : {in, out, CButtonST::hIconOk})
    {
        ICONINFO info{};
        // GetIconInfo succeeds for a live icon, so this tests that the handle survived. It also
        // creates two bitmaps that belong to the caller, hence the deletions below.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    // The test still owns both icons, and the call succeeds because nobody has destroyed them
    // before.
    EXPECT_TRUE(DestroyIcon(in));
    EXPECT_TRUE(DestroyIcon(out));
}

TEST(ButtonST, IconStandsLeftOfTheCaptionAndPressedMovesBoth)
{
    const COLORREF red = RGB(220, 0, 0);
    HICON icon = SolidIcon(red);
    Owner owner;
    CFont font;
    CButtonST button;
    Place(owner, button, L"AB", BS_PUSHBUTTON, font);
    button.SetIcon(icon);
    uit::Paint(owner);
    // Icon at the left edge + 3; the caption centred in the room right of it: 14 px in 81 - 19.
    EXPECT_EQ(BoxOf(button, red), CRect(3, 7, 19, 23));
    // The icon takes 3 + 16 = 19 pixels, which leaves 62. The 14 pixel caption starts at 19 + (62
    // - 14) / 2 = 43.
    EXPECT_EQ(BoxOf(button, GetSysColor(COLOR_BTNTEXT)), CRect(43, 8, 57, 22));
    // Sets the pressed look without a mouse press. Icon and caption then both move one pixel right
    // and down.
    button.SetState(TRUE);
    uit::Paint(owner);
    EXPECT_EQ(BoxOf(button, red), CRect(4, 8, 20, 24));
    EXPECT_EQ(BoxOf(button, GetSysColor(COLOR_BTNTEXT)), CRect(44, 9, 58, 23));
    // The window goes first, so that no button is left holding the icon when it is destroyed.
    button.DestroyWindow();
    DestroyIcon(icon);
}

} // namespace ButtonSTTests
