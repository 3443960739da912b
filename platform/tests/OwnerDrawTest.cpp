/*
 * Runs dialogs built from templates registered in code and checks who draws their owner-drawn
 * items, who picks their colours and what ends up in the dialog's pixels. The handlers of Dialog
 * and of the control classes record each request in vectors, and the tests compare those records
 * and sampled pixels after the messages have been pumped. A modal test does its work in a driver
 * callback or a script while DoModal runs; a modeless one calls Create, ShowWindow and
 * PumpMessages itself. Template registration outlives the dialogs, so each test unregisters the
 * module as its last step.
 */
#include "testkit/UiFixture.h"
#include "host/ScriptInput.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CPaintDC.h"
#include "ui/DialogTemplate.h"
#include "ui/Paint.h"
#include "ui/System.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace OwnerDrawTests
{
namespace
{
// Serves only as the key for registering and unregistering templates, so both calls must pass the
// same value.
HINSTANCE const kModule = (HINSTANCE)0x5300;
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 160, 0);

// The RECT carries x, y, width and height rather than two corners: OK is {140, 80, 50, 14}, which
// would be inverted if read as corners. WS_VISIBLE is added here because a hidden control would
// never be asked to draw.
ui::DialogItem Item(const wchar_t* cls, const wchar_t* text, int id, DWORD style, RECT r)
{
    return ui::DialogItem{cls, text, id, style | WS_VISIBLE, 0, r};
}

// Template 4100: owner-drawn button 10, static 11, owner-drawn combo 12, OK.
void Register()
{
    ui::DialogTemplate t;
    t.id = 4100;
    t.caption = L"Owner draw";
    t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    t.rect = {0, 0, 200, 100};
    // The order matters: button 10 is the first item with WS_TABSTOP, so it gets the initial
    // focus, and the first test expects ODS_FOCUS in its very first draw.
    t.items = {
        Item(L"Button", L"", 10, BS_OWNERDRAW | WS_TABSTOP, {10, 10, 40, 20}),
        Item(L"Static", L"Tekst", 11, SS_LEFT, {60, 10, 40, 10}),
        Item(L"ComboBox", L"", 12, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_TABSTOP, {110, 10, 60, 12}),
        Item(L"Button", L"OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {140, 80, 50, 14})};
    ui::RegisterDialogTemplates(kModule, &t, 1);
}

// Stands for a control that draws itself. It keeps the state flags of each draw in order, so a
// test can tell which states were really painted, and its solid red is easy to find in the
// dialog's pixels.
class RedButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        states.push_back(item->itemState);
        EXPECT_EQ((UINT)ODT_BUTTON, item->CtlType);
        EXPECT_EQ((UINT)ODA_DRAWENTIRE, item->itemAction);
        CDC::FromHandle((HDC)item->hDC)->FillSolidRect(&item->rcItem, kRed);
    }
    std::vector<UINT> states;
};

// Serves both drawing routes. With reflect set, button 10 is attached to a RedButton that draws
// itself; otherwise the request arrives in OnDrawItem, which only records it.
class Dialog : public CDialog
{
public:
    Dialog() : CDialog(4100) {}
    void DoDataExchange(CDataExchange* dx) override
    {
        // The exchange attaches the object to the control while the dialog initialises, so reflect
        // has to be set before DoModal or Create.
        if (reflect) DDX_Control(dx, 10, button);
    }
    void OnPaint() override
    {
        ++paints;
        CDialog::OnPaint();
    }
    // Records without painting and without calling the base class. Requests for button 10 stop
    // arriving here once a RedButton is attached.
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item) override
    {
        // The fields are copied because the structure belongs to the message being handled; of the
        // device context only its presence is kept. The cast turns the unsigned itemID of an empty
        // combo box selection into -1.
        draws.push_back({id, (int)item->itemID, item->CtlType, item->itemState, item->hDC != nullptr});
        if (id == 10) buttonRect = item->rcItem;
    }
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) override
    {
        measured.push_back(id);
        // The test reads this height back through CB_GETITEMHEIGHT, which shows that the answer
        // reached the combo box.
        item->itemHeight = 20;
    }
    // The dialog's own background is checked first and falls through to the base class while
    // dialogBrush is null. Static 11 gets white text on green; any other request keeps the default
    // colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override
    {
        if (kind == CTLCOLOR_DLG && dialogBrush) return dialogBrush;
        if (kind == CTLCOLOR_STATIC && control->GetDlgCtrlID() == 11)
        {
            dc->SetTextColor(RGB(255, 255, 255));
            return green;
        }
        return CDialog::OnCtlColor(dc, control, kind);
    }

    struct Draw
    {
        int id, item;
        UINT type, state;
        bool dc;
    };
    bool reflect = false;
    RedButton button;
    int paints = 0;
    std::vector<Draw> draws;
    std::vector<int> measured;
    RECT buttonRect{};
    // Every Dialog object creates its own brush and has no destructor to free it. Painting uses
    // the handle, so it may be deleted only once the window is gone.
    HBRUSH green = CreateSolidBrush(kGreen);
    HBRUSH dialogBrush = nullptr;
};

// GetWindowRect answers in screen coordinates; mapping the rectangle as two points brings it into
// the dialog's client coordinates, which GetPixel takes.
CPoint Centre(HWND dialog, int id)
{
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    MapWindowPoints(nullptr, dialog, (POINT*)&r, 2);
    return CRect(r).CenterPoint();
}
} // namespace

// The callback runs inside DoModal, after the first paint. It samples the picture, then takes the
// button through focused, pressed and disabled, and the recorded states are checked once the
// dialog has closed.
TEST(OwnerDrawTest, ReflectedButtonPaintsInTheDialogPictureWithTheFaceBesideIt)
{
    Register();
    ui::test::Driver driver;
    Dialog dialog;
    dialog.reflect = true;
    driver.ExpectDialog(4100,
                        [&](CDialog& d)
                        {
                            EXPECT_EQ(1, dialog.paints) << "the dialog paints once before the driver";
                            CPoint c = Centre(d, 10);
                            RECT r;
                            GetWindowRect(GetDlgItem(d, 10), &r);
                            EXPECT_EQ(kRed, ui::test::GetPixel(d, c.x, c.y));
                            // Samples two pixels above the button. With a top of 20 and a height
                            // of 40 the centre is 40, and 40 - 20 - 2 = 18.
                            EXPECT_EQ(GetSysColor(COLOR_BTNFACE),
                                      ui::test::GetPixel(d, c.x, c.y - (r.bottom - r.top) / 2 - 2));
                            auto file = std::filesystem::temp_directory_path() / "stv_owner_draw.png";
                            EXPECT_TRUE(ui::test::SavePng(d, file.string()));
                            std::filesystem::remove(file);
                            for (const auto& draw : dialog.draws)
                                EXPECT_NE(10, draw.id) << "the button's own DrawItem takes it";

                            HWND button = GetDlgItem(d, 10);
                            ui::test::Focus(button);
                            SendMessageW(button, BM_SETSTATE, TRUE, 0);
                            // Each change is painted before the next one is made. Without this
                            // pump the pressed and disabled states would merge into one draw and
                            // the pressed, focused state would not be recorded.
                            ui::test::Pump();
                            EnableWindow(button, FALSE);
                            ui::test::Pump();
                            d.EndDialog(IDOK);
                        });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(driver.Failures().empty());
    // At least the initial, pressed and disabled draws are expected; more are allowed. It is an
    // ASSERT because the lines below read the first and last elements.
    ASSERT_GE(dialog.button.states.size(), 3u);
    EXPECT_EQ((UINT)ODS_FOCUS, dialog.button.states[0]) << "the first tab stop has the focus";
    EXPECT_TRUE(std::count(dialog.button.states.begin(), dialog.button.states.end(),
                           (UINT)(ODS_SELECTED | ODS_FOCUS)));
    // Masked because the last draw may carry other flags too: the button was never released before
    // it was disabled.
    EXPECT_EQ((UINT)ODS_DISABLED, dialog.button.states.back() & ODS_DISABLED);
    ui::UnregisterDialogTemplates(kModule);
}

TEST(OwnerDrawTest, ParentDrawsUnreflectedItemsAndColoursControls)
{
    Register();
    Dialog dialog;
    ASSERT_TRUE(dialog.Create(4100));
    dialog.ShowWindow(SW_SHOW);
    ui::PumpMessages();
    EXPECT_EQ(std::vector<int>{12}, dialog.measured) << "the combo box is measured once, at its creation";
    EXPECT_EQ(20, (int)SendDlgItemMessageW(dialog, 12, CB_GETITEMHEIGHT, 0, 0));

    // Returns the draws of one control but clears the records of all of them, so each call starts
    // a new observation period. The call for button 10 also discards what the combo box drew so
    // far.
    auto drawsOf = [&](int id)
    {
        std::vector<Dialog::Draw> out;
        for (const auto& d : dialog.draws)
            if (d.id == id) out.push_back(d);
        dialog.draws.clear();
        return out;
    };
    RECT client;
    GetClientRect(GetDlgItem(dialog, 10), &client);
    // The item rectangle is in the control's own client coordinates and covers all of it.
    EXPECT_EQ(CRect(client), CRect(dialog.buttonRect));
    EXPECT_FALSE(drawsOf(10).empty()) << "without a button object the dialog draws it";

    // The static takes the parent's brush and text colour.
    RECT sr;
    GetWindowRect(GetDlgItem(dialog, 11), &sr);
    MapWindowPoints(nullptr, dialog, (POINT*)&sr, 2);
    // The text is left-aligned, so the top right corner shows only background. The right edge is
    // exclusive, hence right - 1.
    EXPECT_EQ(kGreen, ui::test::GetPixel(dialog, sr.right - 1, sr.top));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), ui::test::GetPixel(dialog, 1, 1));
    dialog.dialogBrush = dialog.green;
    // The background brush is asked for again only when the dialog repaints, so changing the field
    // alone would show nothing.
    dialog.Invalidate();
    ui::PumpMessages();
    EXPECT_EQ(kGreen, ui::test::GetPixel(dialog, 1, 1)) << "the dialog's own background";
    dialog.dialogBrush = nullptr;

    // The combo box: the selection field (none, then item 1), then while dropped each item.
    HWND combo = GetDlgItem(dialog, 12);
    for (const wchar_t* text : {L"a", L"b", L"c"})
        SendMessageW(combo, CB_ADDSTRING, 0, (LPARAM)text);
    // Forgets anything drawn while the strings were added; the pump then paints the pending field
    // once, which gives exactly one record.
    dialog.draws.clear();
    ui::PumpMessages();
    auto field = drawsOf(12);
    ASSERT_EQ(1u, field.size());
    EXPECT_EQ(-1, field[0].item);
    EXPECT_EQ((UINT)ODT_COMBOBOX, field[0].type);
    EXPECT_TRUE(field[0].state & ODS_COMBOBOXEDIT);
    EXPECT_TRUE(field[0].dc);

    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    ui::test::DropDown(combo);
    auto dropped = drawsOf(12);
    // One draw for the selection field plus one for each of the three strings, field first. That
    // is why list item i is found at index i + 1 below.
    ASSERT_EQ(4u, dropped.size());
    EXPECT_EQ(1, dropped[0].item);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i, dropped[i + 1].item);
        EXPECT_EQ(i == 1, (dropped[i + 1].state & ODS_SELECTED) != 0);
    }
    dialog.DestroyWindow();
    DeleteObject(dialog.green);
    ui::UnregisterDialogTemplates(kModule);
}

// Dialog would answer green for static 11. The pixel is blue only if the control's own CtlColor is
// asked first and its brush is used.
TEST(OwnerDrawTest, AReflectedColourRequestIsTheControlsOwn)
{
    struct BlueStatic : CWnd
    {
        HBRUSH CtlColor(CDC*, UINT kind) override
        {
            kinds.push_back(kind);
            return brush;
        }
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        std::vector<UINT> kinds;
    };
    Register();
    Dialog dialog;
    ASSERT_TRUE(dialog.Create(4100));
    BlueStatic label;
    // Attached before the dialog is shown, so that the first paint already asks the label; kinds
    // then holds exactly one request.
    label.SubclassDlgItem(11, &dialog);
    dialog.ShowWindow(SW_SHOW);
    ui::PumpMessages();
    EXPECT_EQ(std::vector<UINT>{CTLCOLOR_STATIC}, label.kinds);
    CPoint c = Centre(dialog, 11);
    RECT r;
    GetClientRect(label, &r);
    // Going up half the height from the centre reaches the label's top row: with a top of 16 and a
    // height of 16, 24 - 8 = 16.
    EXPECT_EQ(RGB(0, 0, 255), ui::test::GetPixel(dialog, c.x, c.y - r.bottom / 2));
    dialog.DestroyWindow();
    DeleteObject(label.brush);
    DeleteObject(dialog.green);
    ui::UnregisterDialogTemplates(kModule);
}

// Feeds script lines to the dialog in place of a test driver. One script writes two pictures and
// presses OK; the other three must fail and still let DoModal return.
TEST(OwnerDrawTest, ScriptWritesPicturesOfTheDialogAndItsControls)
{
    Register();
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "stv_png_word";
    fs::create_directories(folder);
    host::ScriptDriver script;
    // The driver is set globally by pointer and script is a local object, so the previous driver
    // has to be put back before this test returns.
    ui::Driver* previous = ui::GetDriver();
    ui::SetDriver(&script);
    host::InputQueue& input = host::Input();
    // The first case is the valid one. The others name a control that does not exist, a folder
    // that does not exist, and no file at all. The second line of each is the picture command and
    // doubles as the failure message.
    struct Case
    {
        std::vector<std::wstring> lines;
        bool fails;
    } cases[] = {
        {{L"dialog 4100", L"png 0 \"" + (folder / "dialog.png").wstring() + L"\"",
          L"png 10 \"" + (folder / "button.png").wstring() + L"\"", L"ok"},
         false},
        {{L"dialog 4100", L"png 99 \"" + (folder / "none.png").wstring() + L"\""}, true},
        {{L"dialog 4100", L"png 0 \"/nonexistent-folder/x.png\""}, true},
        {{L"dialog 4100", L"png 0"}, true},
    };
    for (const Case& c : cases)
    {
        input.Clear();
        for (const std::wstring& line : c.lines)
            input.Push(line, 1);
        Dialog dialog;
        INT_PTR result = dialog.DoModal();
        EXPECT_EQ(c.fails, input.Failed()) << c.lines[1].c_str();
        // The failing scripts contain no closing command, so IDCANCEL shows that the failure
        // itself ended the dialog.
        EXPECT_EQ(c.fails ? IDCANCEL : IDOK, result);
        DeleteObject(dialog.green);
    }
    EXPECT_TRUE(fs::exists(folder / "dialog.png"));
    EXPECT_TRUE(fs::exists(folder / "button.png"));
    EXPECT_FALSE(fs::exists(folder / "none.png"));
    fs::remove_all(folder);
    input.Clear();
    ui::SetDriver(previous);
    ui::UnregisterDialogTemplates(kModule);
}

// Checks that a change made by one driver step has been painted before the next step looks. The
// preview learns the text only while painting, so a late paint would leave an old value in seen.
TEST(OwnerDrawTest, APreviewPaintsBeforeTheDriversNextStep)
{
    // Template 4102: an edit whose every change invalidates a preview that reads it as it paints.
    ui::DialogTemplate t;
    t.id = 4102;
    t.style = WS_POPUP | DS_MODALFRAME;
    t.rect = {0, 0, 120, 60};
    t.items = {Item(L"Edit", L"", 20, WS_TABSTOP | WS_BORDER, {5, 5, 50, 12})};
    ui::RegisterDialogTemplates(kModule, &t, 1);
    struct Preview : CWnd
    {
        void OnPaint() override
        {
            // Constructing the paint context validates the window; without it the preview would
            // stay invalid and be asked to paint again.
            CPaintDC dc(this);
            CString text;
            GetParent()->GetDlgItem(20)->GetWindowText(text);
            shown = text;
            ++paints;
        }
        CString shown;
        int paints = 0;
    };
    struct WithPreview : CDialog
    {
        WithPreview() : CDialog(4102) {}
        BOOL OnInitDialog() override
        {
            preview.CreateEx(0, L"Preview", L"", WS_CHILD | WS_VISIBLE, CRect(10, 40, 60, 80), this, 21);
            return CDialog::OnInitDialog();
        }
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            // Only marks the preview as invalid. The edit's text is read later, when the paint
            // message arrives.
            if (LOWORD(wParam) == 20 && HIWORD(wParam) == EN_CHANGE) preview.Invalidate();
            return CDialog::OnCommand(wParam, lParam);
        }
        Preview preview;
    };
    ui::test::Driver driver;
    WithPreview dialog;
    std::vector<CString> seen;
    driver.ExpectDialog(4102,
                        [&](CDialog& d)
                        {
                            seen.push_back(dialog.preview.shown);
                            ui::test::ReplaceText(GetDlgItem(d, 20), L"12");
                            seen.push_back(dialog.preview.shown);
                            // Typing continues after the replaced text, so 12 becomes 125 and not
                            // 5 or 512.
                            ui::test::Type(GetDlgItem(d, 20), L"5");
                            seen.push_back(dialog.preview.shown);
                        });
    dialog.DoModal();
    EXPECT_EQ((std::vector<CString>{L"", L"12", L"125"}), seen);
    // One paint on opening and one for each of the two edits; a higher count would mean that an
    // edit repainted the preview more than once.
    EXPECT_EQ(3, dialog.preview.paints);
    ui::UnregisterDialogTemplates(kModule);
}

} // namespace OwnerDrawTests
