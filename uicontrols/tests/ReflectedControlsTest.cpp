/*
 * Checks that reflected combo boxes and buttons turn the messages sent to their parent into calls
 * on a handler object. Attach creates a child window and subclasses it, Notify sends the parent a
 * WM_COMMAND as the control would, and the log structs record which operation ran and for which
 * id. The owner's own command list must stay empty, which shows that a reflected notification goes
 * no further. For the combo box the tests cover an explicit handler, a parent that is itself a
 * handler, and no handler at all.
 */
#include "uicontrols/ButtonReflected.h"
#include "uicontrols/ComboBoxReflected.h"

#include "EditTestSupport.h"

namespace ReflectedControlsTests
{
using edittest::Owner;
namespace uit = ui::test;

namespace
{
// Each operation logs its own name with the control id, so a notification routed to the wrong one
// shows up as a different string.
struct ComboLog : CComboBoxReflectedNotificationHandler
{
    void ComboBoxReflectedOnEditchange(int id) override { Note("editchange", id); }
    void ComboBoxReflectedOnCloseup(int id) override { Note("closeup", id); }
    void ComboBoxReflectedOnDblclk(int id) override { Note("dblclk", id); }
    void ComboBoxReflectedOnDropdown(int id) override { Note("dropdown", id); }
    void ComboBoxReflectedOnEditupdate(int id) override { Note("editupdate", id); }
    void ComboBoxReflectedOnErrspace(int id) override { Note("errspace", id); }
    void ComboBoxReflectedOnKillfocus(int id) override { Note("killfocus", id); }
    void ComboBoxReflectedOnSelchange(int id) override { Note("selchange", id); }
    void ComboBoxReflectedOnSelendcancel(int id) override { Note("selendcancel", id); }
    void ComboBoxReflectedOnSelendok(int id) override { Note("selendok", id); }
    void ComboBoxReflectedOnSetfocus(int id) override { Note("setfocus", id); }
    void Note(const char* what, int id) { log.push_back(std::string(what) + " " + std::to_string(id)); }
    std::vector<std::string> log;
};

// A parent window that is also the combo boxes' handler.
class HandlerOwner : public Owner, public ComboLog
{
};

// The window is created first and then subclassed, so messages sent during creation do not pass
// through the control object.
HWND Attach(CWnd& parent, CWnd& control, const wchar_t* cls, int id, DWORD style)
{
    HWND window = uitest::Control(parent.m_hWnd, cls, L"", id, style, RECT{10, 10, 110, 30});
    control.SubclassWindow(window);
    return window;
}

// WM_COMMAND carries the id in the low word and the code in the high word. SendMessage returns
// only after the message is handled, so the log can be checked at once.
void Notify(CWnd& parent, HWND control, int code)
{
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), (LPARAM)control);
}

struct ButtonLog : CButtonReflectedNotificationHandler
{
    void ButtonReflectedOnClicked(int id) override { log.push_back("clicked " + std::to_string(id)); }
    void ButtonReflectedOnDoubleclicked(int id) override { log.push_back("double " + std::to_string(id)); }
    HBRUSH ButtonReflectedOnCtlColor(int id, CDC* dc, unsigned int kind) override
    {
        // The suffix for a null dc makes a plain comparison with the expected text also prove that
        // a device context was passed.
        log.push_back("color " + std::to_string(id) + " " + std::to_string(kind) + (dc ? "" : " no dc"));
        return brush;
    }
    void ButtonReflectedOnParentNotify(int id, unsigned int message, LPARAM) override
    {
        log.push_back("parent " + std::to_string(id) + " " + std::to_string(message));
    }
    // Returned for every colour request; null lets the default brush through.
    HBRUSH brush = nullptr;
    std::vector<std::string> log;
};
} // namespace

TEST(ComboBoxReflected, EveryNotificationReachesItsOperationAndNotTheParent)
{
    const struct
    {
        int code;
        const char* name;
    } codes[] = {
        {CBN_EDITCHANGE, "editchange"}, {CBN_CLOSEUP, "closeup"},       {CBN_DBLCLK, "dblclk"},
        {CBN_DROPDOWN, "dropdown"},     {CBN_EDITUPDATE, "editupdate"}, {CBN_ERRSPACE, "errspace"},
        {CBN_KILLFOCUS, "killfocus"},   {CBN_SELCHANGE, "selchange"},   {CBN_SELENDCANCEL, "selendcancel"},
        {CBN_SELENDOK, "selendok"},     {CBN_SETFOCUS, "setfocus"}};
    Owner owner;
    // Declared before the combo box, which gets a pointer to it, so the handler outlives the
    // control.
    ComboLog handler;
    CComboBoxReflected combo(&handler);
    HWND window = Attach(owner, combo, L"ComboBox", 400, CBS_DROPDOWN);
    EXPECT_TRUE(combo.DoesNotificationHandlerExist());
    for (const auto& c : codes)
    {
        // Drops what earlier steps logged, so the comparison below also proves that the code
        // caused exactly one call.
        handler.log.clear();
        Notify(owner, window, c.code);
        EXPECT_EQ(handler.log, std::vector<std::string>{std::string(c.name) + " 400"}) << c.name;
    }
    EXPECT_TRUE(owner.commands.empty());
}

TEST(ComboBoxReflected, WithoutHandlerTheParentHandlerOrNobody)
{
    HandlerOwner dialog;
    // Built without a handler: the parent, which implements the handler interface, receives the
    // calls instead.
    CComboBoxReflected combo;
    HWND window = Attach(dialog, combo, L"ComboBox", 401, CBS_DROPDOWNLIST);
    combo.AddString(L"a");
    // Selecting as a user would also moves the focus, hence setfocus before the two selection
    // entries.
    uit::SelectItem(window, 0);
    EXPECT_EQ(dialog.ComboLog::log,
              (std::vector<std::string>{"setfocus 401", "selchange 401", "selendok 401"}));

    // This parent is no handler, so the combo box finds nobody to tell.
    Owner plain;
    CComboBoxReflected orphan;
    HWND other = Attach(plain, orphan, L"ComboBox", 402, CBS_DROPDOWNLIST);
    EXPECT_FALSE(orphan.DoesNotificationHandlerExist());
    Notify(plain, other, CBN_SELCHANGE);
    EXPECT_TRUE(plain.commands.empty()); // dropped, not passed on
}

// The same checks for both button classes; the template parameter must be constructible from a
// handler pointer.
template <class Button> void CheckButton()
{
    Owner owner;
    ButtonLog handler;
    Button button(&handler);
    HWND window = Attach(owner, button, L"Button", 500, BS_PUSHBUTTON);
    uit::Click(window);
    // Sent by hand, because a push button without BS_NOTIFY does not report double clicks itself.
    Notify(owner, window, BN_DOUBLECLICKED);
    // Sent by hand too: the real creation notice went out before the button was subclassed. The
    // low word is the event, the high word the child's id.
    owner.SendMessage(WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, 500), (LPARAM)window);
    // Painting asks for colours on the way; the rest in order.
    std::vector<std::string> events;
    for (const std::string& e : handler.log)
        if (e.rfind("color", 0) != 0) events.push_back(e);
    // The exact list proves one call for each of the three messages, in the order sent.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked 500", "double 500",
                                                "parent 500 " + std::to_string(WM_CREATE)}));
    EXPECT_TRUE(owner.commands.empty());

    HDC dc = ::GetDC(window);
    // The brush is cleared before the message goes out, so this records the result when the
    // handler gives none, for comparison below.
    const LRESULT byDefault = [&]
    {
        handler.brush = nullptr;
        return owner.SendMessage(WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)window);
    }();
    // A stock brush is owned by the system and needs no DeleteObject.
    handler.brush = (HBRUSH)GetStockObject(BLACK_BRUSH);
    EXPECT_EQ((LRESULT)handler.brush, owner.SendMessage(WM_CTLCOLORBTN, (WPARAM)dc, (LPARAM)window));
    EXPECT_NE((LRESULT)handler.brush, byDefault);
    // The kind is the message's offset from WM_CTLCOLORMSGBOX, the first of the colour messages:
    // 0x135 - 0x132 = 3, so the entry reads "color 500 3".
    EXPECT_EQ(handler.log.back(), "color 500 " + std::to_string(WM_CTLCOLORBTN - WM_CTLCOLORMSGBOX));
    ::ReleaseDC(window, dc);
}

TEST(ButtonReflected, ClickDoubleClickColourAndParentNotifyGoToTheHandler)
{
    CheckButton<CButtonReflected>();
    CheckButton<CButtonSTReflected>();
}

} // namespace ReflectedControlsTests
