/*
 * Answers dialogs, message boxes, menus and windows from a script, one text line per step. Trimmed
 * lines wait in one shared queue with their line numbers; the ScriptDriver callbacks and
 * RunWindowBlock look at the front line, take it when its first word suits them and otherwise
 * leave it for the next reader. Lines for an open dialog or window are split into words and handed
 * to Answer, which finds the control and drives it through ui::test. The first failure is recorded
 * in the queue and ends the answering loops. A dialog still open when its lines run out is
 * cancelled as by Escape.
 */
#include "host/ScriptInput.h"
#include "os/PathName.h"
#include "ui/Paint.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "host/ColorIndex.h"
#include "ui/CDialog.h"
#include "ui/CFrameWnd.h"
#include "ui/CFileDialog.h"
#include "ui/Controls.h"
#include "ui/Mouse.h"
#include "ui/Print.h"
#include "ui/Timers.h"
#include "ui/TestDriver.h"
#include "ui/TreeView.h"
#include "ui/UpDown.h"
#include "ui/Window.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>

namespace host
{
// Cuts blanks, tabs and line ends from both sides; inner ones stay. For "  ab \r\n" a is 2 and b
// is 3, so two characters are kept.
std::wstring Trim(const std::wstring& s)
{
    size_t a = s.find_first_not_of(L" \t\r\n");
    // A line of blanks only has no first character to keep; past this test the search for the last
    // one must succeed, so b needs no check of its own.
    if (a == std::wstring::npos) return L"";
    size_t b = s.find_last_not_of(L" \t\r\n");
    return s.substr(a, b - a + 1);
}

namespace
{
// Maps character by character, so the length stays the same. Verbs and option words are compared
// through this, which is why the names they are compared with are written in lower case.
std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = (wchar_t)towlower(c);
    return s;
}

// A whole non-negative number of at most 9 digits.
bool Number(const std::wstring& word, int& value)
{
    // Nine digits give at most 999999999, which fits an int, so std::stoi cannot throw for range.
    // On failure value keeps what the caller put there; the "png" answer relies on that with its
    // -1.
    if (word.empty() || word.size() > 9) return false;
    for (wchar_t c : word)
        if (!iswdigit(c)) return false;
    value = std::stoi(word);
    return true;
}
} // namespace

// Takes one line with the number to report in failures. Blank lines and those starting with ";"
// are dropped here, so readers of the queue get neither.
void InputQueue::Push(const std::wstring& line, int number)
{
    std::wstring text = Trim(line);
    if (text.empty() || text[0] == L';') return;
    m_lines.push_back(InputLine{text, number});
}

// Appends the file's lines behind those already waiting; false, with the queue unchanged, when the
// file cannot be opened. The text is taken as UTF-8.
bool InputQueue::LoadFile(const std::wstring& path)
{
    // Read whole through the C library: a stream's set-up costs more than a short script.
    FILE* f = std::fopen(os::WideToPath(path).c_str(), "r");
    if (!f) return false;
    std::string content;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        content.append(buffer, got);
    std::fclose(f);
    std::deque<InputLine> read;
    int number = 1;
    for (size_t at = 0; at < content.size(); ++number)
    {
        // The last line may lack its line end: find then gives npos, which min turns into the
        // content's size, and the step to end + 1 ends the loop.
        const size_t end = std::min(content.find('\n', at), content.size());
        std::wstring text = Trim(os::Utf8ToWide(content.substr(at, end - at)));
        if (!text.empty() && text[0] != L';') read.push_back(InputLine{text, number});
        at = end + 1;
    }
    m_lines.insert(m_lines.end(), read.begin(), read.end());
    return true;
}

// Invalidates a pointer got from Front(), so callers copy the line or its number before they call
// this. An empty queue is left as it is.
void InputQueue::Pop()
{
    if (!m_lines.empty()) m_lines.pop_front();
}

// Drops the failure text along with the lines, so a script loaded afterwards does not start with
// the message of an earlier one.
void InputQueue::Clear()
{
    m_lines.clear();
    m_failure.clear();
}

// Keeps the first failure only: what fails later is often just a result of it. The message also
// goes to stderr and is flushed at once, so it is out even if the process ends abruptly
// afterwards.
void InputQueue::Fail(int number, const std::wstring& what)
{
    if (Failed()) return;
    m_failure = L"Script line " + std::to_wstring(number) + L": " + what;
    std::fprintf(stderr, "%s\n", os::WideToUtf8(m_failure).c_str());
    std::fflush(stderr);
}

// The one queue of the process, built at the first call. Nested dialogs and the blocks that opened
// them read from it in turn, so its order is the order in which the program asks.
InputQueue& Input()
{
    static InputQueue queue;
    return queue;
}

// Splits at white space, with a text in double quotes as one word without its quotes. The line set
// 5 "a b" gives set, 5 and a b, with the flags false, false, true. The flags let callers tell the
// text "12" from the number 12. False means a quote is not closed; words then holds only the words
// before it.
bool SplitWords(const std::wstring& line, std::vector<std::wstring>& words, std::vector<bool>* quoted)
{
    words.clear();
    if (quoted) quoted->clear();
    for (size_t i = 0; i < line.size();)
    {
        if (iswspace(line[i]))
        {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word: ab"c stays one word with the quote in it.
        // There is no escape, so a quoted word cannot contain a quote.
        bool quote = line[i] == L'"';
        size_t end = quote ? line.find(L'"', i + 1) : line.find_first_of(L" \t", i);
        if (quote && end == std::wstring::npos) return false;
        if (end == std::wstring::npos) end = line.size();
        // An empty pair of quotes gives an empty word, so callers that need a text must test for
        // it themselves.
        words.push_back(quote ? line.substr(i + 1, end - i - 1) : line.substr(i, end - i));
        if (quoted) quoted->push_back(quote);
        // Steps over the closing quote; otherwise it would be read as the opening of another
        // quoted word.
        i = quote ? end + 1 : end;
    }
    return true;
}

namespace
{
// Expects the word in lower case. The list must agree with the branches of Answer: a verb missing
// here ends the block before Answer sees it, and one listed without a branch there would pass as
// done without doing anything.
bool IsDialogAnswer(const std::wstring& word)
{
    for (const wchar_t* w :
         {L"set", L"type", L"click", L"item", L"focus", L"key", L"ok", L"cancel", L"end", L"png", L"spin",
          L"mouse", L"drag", L"wheel", L"wait", L"cell", L"rcell", L"command"})
        if (word == w) return true;
    return false;
}

// The longest wait of a script line: an hour.
constexpr int kMaxWait = 3600000;

// A whole number with an optional minus sign.
bool SignedNumber(const std::wstring& word, int& value)
{
    // A lone "-" leaves an empty word, and "--5" leaves "-5"; Number refuses both.
    bool negative = !word.empty() && word[0] == L'-';
    if (!Number(negative ? word.substr(1) : word, value)) return false;
    if (negative) value = -value;
    return true;
}

// "<x>,<y>" without spaces.
bool PointOf(const std::wstring& word, POINT& point)
{
    size_t comma = word.find(L',');
    int x = 0, y = 0;
    // Splits at the first comma: "12,-3" gives x 12 and y -3, while "1,2,3" fails because "2,3" is
    // no number. The caller's point is written only when both halves are valid.
    if (comma == std::wstring::npos || !SignedNumber(word.substr(0, comma), x) ||
        !SignedNumber(word.substr(comma + 1), y))
        return false;
    point = POINT{x, y};
    return true;
}

// The words after the first ones: a button among those allowed (none: no button word), then
// "ctrl", then "shift" where allowed, each at most once and in that order.
bool MouseOptions(const std::vector<std::wstring>& words, size_t first,
                  const std::vector<std::wstring>& buttons, ui::test::Button& button, UINT& keys,
                  bool shift = false)
{
    // i moves past each word that is recognised. "right ctrl" uses up both words and succeeds; in
    // "shift ctrl" the test for ctrl has already gone by when shift is taken, so a word is left
    // over.
    size_t i = first;
    button = ui::test::Button::Left;
    keys = 0;
    if (i < words.size())
        for (const std::wstring& name : buttons)
            if (Lower(words[i]) == name)
            {
                button = name == L"right"    ? ui::test::Button::Right
                         : name == L"middle" ? ui::test::Button::Middle
                                             : ui::test::Button::Left;
                ++i;
                break;
            }
    if (i < words.size() && Lower(words[i]) == L"ctrl")
    {
        keys = MK_CONTROL;
        ++i;
    }
    if (shift && i < words.size() && Lower(words[i]) == L"shift")
    {
        keys |= MK_SHIFT;
        ++i;
    }
    // A word not used up is unknown, repeated, out of order or not allowed for this verb, and
    // makes the whole line invalid.
    return i == words.size();
}

// The template id of a dialog; 0 for another window.
int TemplateId(CWnd& window)
{
    auto* dialog = dynamic_cast<CDialog*>(&window);
    return dialog ? (int)dialog->GetTemplateId() : 0;
}

// Text for failure messages, such as 130 "Options" (COptionsDialog): the template id, the caption
// and the run-time class, which are the three ways Matches lets a script name a window.
std::wstring Describe(CWnd& dialog)
{
    CString caption;
    dialog.GetWindowText(caption);
    return std::to_wstring(TemplateId(dialog)) + L" \"" + caption.GetString() + L"\" (" +
           os::Utf8ToWide(dialog.GetRuntimeClass()->m_lpszClassName) + L")";
}

// Tests a window against the word after "dialog" or "window". A quoted word must equal the caption
// exactly, a number must be the template id, and another word must be the name of the window's
// class or of one of its base classes. Letter case counts for captions and class names.
bool Matches(CWnd& dialog, const std::wstring& word, bool quoted)
{
    int id = 0;
    if (quoted)
    {
        CString caption;
        dialog.GetWindowText(caption);
        return word == caption.GetString();
    }
    // TemplateId gives 0 for a window that is no dialog, so without the cast the word 0 would
    // match a frame window. A word of digits is not tried as a class name.
    if (Number(word, id)) return dynamic_cast<CDialog*>(&dialog) && id == TemplateId(dialog);
    // Going up through the base classes lets a script name a common base and match a dialog of a
    // derived class.
    for (const CRuntimeClass* c = dialog.GetRuntimeClass(); c; c = c->m_pBaseClass)
        if (word == os::Utf8ToWide(c->m_lpszClassName)) return true;
    return false;
}

// The dialog's control, else the control of a shown page inside it: a child dialog that holds
// controls of its own, as the pages of a dialog with pages do. A page, whose id is its template's,
// gives way to a control of that id on a shown page.
HWND FindControl(HWND dialog, int id)
{
    HWND own = ::GetDlgItem(dialog, id);
    // Returned at once only when it is no dialog itself; a page found under this id is kept in own
    // and used if the search of the shown pages finds nothing.
    if (own && !dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(own))) return own;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (!IsWindowVisible(child) || !dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(child))) continue;
        // Searches pages within pages as well. The first shown page that has the id decides.
        if (HWND window = FindControl(child, id)) return window;
    }
    return own;
}

// The control of the id (FindControl), or of a path of ids "a/b" (control b inside control a);
// null when the word is none or no such control exists.
HWND Control(HWND dialog, const std::wstring& word)
{
    HWND window = dialog;
    size_t from = 0;
    while (window)
    {
        const size_t slash = word.find(L'/', from);
        int id = 0;
        if (!Number(word.substr(from, slash == std::wstring::npos ? std::wstring::npos : slash - from), id))
            return nullptr;
        // Only the first id is looked for on the pages as well; later ids must be direct children
        // of the window found before. For "12/3" control 12 is found first, then child 3 of it. A
        // missing control makes window null and ends the loop.
        window = from == 0 ? FindControl(window, id) : ::GetDlgItem(window, id);
        if (slash == std::wstring::npos) break;
        from = slash + 1;
    }
    return window;
}

// The control named by the line's second word has that window class.
bool IsClass(CWnd& dialog, const std::vector<std::wstring>& words, const wchar_t* className)
{
    if (words.size() < 2) return false;
    HWND window = Control(dialog.m_hWnd, words[1]);
    if (!window) return false;
    wchar_t name[32] = L"";
    GetClassNameW(window, name, 32);
    // Window class names do not depend on letter case in Windows, so the comparison ignores it
    // too.
    return Lower(name) == Lower(className);
}

// Gives at most 259 characters, as the buffer of 260 also holds the terminator. The text stays
// empty when the tree does not fill it in.
std::wstring TreeItemText(HWND tree, HTREEITEM item)
{
    wchar_t text[260] = L"";
    TVITEMW ti{};
    ti.mask = TVIF_TEXT;
    ti.hItem = item;
    ti.pszText = text;
    ti.cchTextMax = 260;
    SendMessageW(tree, TVM_GETITEMW, 0, (LPARAM)&ti);
    return text;
}

// Runs one answer line on the dialog; false (with the script stopped) when it cannot.
bool Answer(CWnd& dialog, const InputLine& line, const std::vector<std::wstring>& words,
            const std::vector<bool>& quoted)
{
    const std::wstring& verb = words[0];
    // Stops the script under this line's number and gives false, so a branch can report and leave
    // in one return statement.
    auto fail = [&](const std::wstring& what)
    {
        Input().Fail(line.number, what);
        return false;
    };
    // Finds the control named by the second word and insists that it is enabled and visible, as a
    // user could not work another one. The failure is already recorded when this gives false, so
    // callers only return.
    auto control = [&](HWND& window)
    {
        int id = 0;
        if (words.size() < 2 || (!Number(words[1], id) && words[1].find(L'/') == std::wstring::npos))
            return fail(L"\"" + verb + L"\" needs a control id");
        window = Control(dialog.m_hWnd, words[1]);
        if (!window) return fail(L"dialog " + Describe(dialog) + L" has no control " + words[1]);
        if (!IsWindowEnabled(window) || !IsWindowVisible(window))
            return fail(L"control " + words[1] + L" is disabled or hidden");
        return true;
    };
    HWND window = nullptr;
    if (verb == L"set" || verb == L"type")
    {
        if (!control(window)) return false;
        if (words.size() != 3) return fail(L"\"" + verb + L"\" needs a control id and a text");
        if (verb == L"set")
            ui::test::ReplaceText(window, words[2]);
        else
            ui::test::Type(window, words[2]);
    }
    else if (verb == L"click" || verb == L"focus")
    {
        if (!control(window)) return false;
        if (words.size() != 2) return fail(L"\"" + verb + L"\" needs only a control id");
        if (verb == L"click")
            ui::test::Click(window);
        else
            ui::test::Focus(window);
    }
    else if (verb == L"item" && IsClass(dialog, words, L"SysTreeView32"))
    {
        // Has to stand before the general "item" branch below, which takes the same verb and would
        // send combo box messages to a tree.
        if (!control(window)) return false;
        if (words.size() != 3) return fail(L"\"item\" needs a control id and an item");
        std::vector<HTREEITEM> items = ui::TreeItems(window);
        int index = -1;
        // An unquoted number is a position in the list from ui::TreeItems, counted from 0. A
        // quoted word is a label even if it consists of digits, so "3" in quotes looks for an item
        // called 3.
        if (quoted[2] || !Number(words[2], index))
        {
            index = -1;
            // Ignores letter case and stops at the first item with the text, so of several items
            // with the same label only the first can be chosen by name.
            for (size_t i = 0; i < items.size() && index < 0; ++i)
                if (Lower(TreeItemText(window, items[i])) == Lower(words[2])) index = (int)i;
        }
        if (index < 0 || index >= (int)items.size())
            return fail(L"control " + words[1] + L" has no item " + words[2]);
        ui::test::SelectTreeItem(window, items[index]);
    }
    else if (verb == L"spin")
    {
        if (!control(window)) return false;
        if (words.size() != 3 || (words[2] != L"+1" && words[2] != L"-1"))
            return fail(L"\"spin\" needs a control id and +1 or -1");
        // Checked apart from the words, so that the message tells a wrong control from a badly
        // written line.
        if (!IsClass(dialog, words, L"msctls_updown32"))
            return fail(L"control " + words[1] + L" is no up-down control");
        ui::test::Spin(window, words[2] == L"+1" ? 1 : -1);
    }
    else if (verb == L"cell")
    {
        if (!control(window)) return false;
        int row = -1, col = -1;
        // Row and column must be plain numbers from 0. The text is required, but may be empty when
        // written as a pair of quotes.
        if (words.size() != 5 || !Number(words[2], row) || !Number(words[3], col))
            return fail(L"\"cell\" needs a control id, a row, a column and a text");
        if (!IsClass(dialog, words, L"MFCGridCtrl")) return fail(L"control " + words[1] + L" is no grid");
        if (!ui::test::EditCell(window, row, col, words[4], VK_RETURN))
            return fail(L"grid " + words[1] + L" cannot edit the cell " + words[2] + L" " + words[3]);
    }
    else if (verb == L"rcell")
    {
        if (!control(window)) return false;
        int row = -1, col = -1;
        if (words.size() != 4 || !Number(words[2], row) || !Number(words[3], col))
            return fail(L"\"rcell\" needs a control id, a row and a column");
        if (!IsClass(dialog, words, L"MFCGridCtrl")) return fail(L"control " + words[1] + L" is no grid");
        if (!ui::test::RClickCell(window, row, col))
            return fail(L"grid " + words[1] + L" does not show the cell " + words[2] + L" " + words[3]);
    }
    else if (verb == L"item")
    {
        if (!control(window)) return false;
        if (words.size() != 3) return fail(L"\"item\" needs a control id and an item");
        // Decides between the list box and the combo box messages, whose numbers differ. A control
        // of another class than ListBox is treated as a combo box.
        const bool list = IsClass(dialog, words, L"ListBox");
        int index = -1;
        // The search starts at -1 and so covers the whole list. When no item has the text the
        // result is negative and the range test below reports it, just as it does for a number
        // past the last item.
        if (quoted[2] || !Number(words[2], index))
            index = (int)SendMessageW(window, list ? LB_FINDSTRINGEXACT : CB_FINDSTRINGEXACT, (WPARAM)-1,
                                      (LPARAM)words[2].c_str());
        if (index < 0 || index >= (int)SendMessageW(window, list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0))
            return fail(L"control " + words[1] + L" has no item " + words[2]);
        ui::test::SelectItem(window, index);
    }
    else if (verb == L"key")
    {
        static const struct
        {
            const wchar_t* name;
            int vk;
            bool shift;
        } kKeys[] = {
            {L"tab", VK_TAB, false},    {L"shift+tab", VK_TAB, true},  {L"enter", VK_RETURN, false},
            {L"esc", VK_ESCAPE, false}, {L"space", VK_SPACE, false},   {L"pgup", VK_PRIOR, false},
            {L"pgdn", VK_NEXT, false},  {L"home", VK_HOME, false},     {L"end", VK_END, false},
            {L"left", VK_LEFT, false},  {L"right", VK_RIGHT, false},   {L"up", VK_UP, false},
            {L"down", VK_DOWN, false},  {L"insert", VK_INSERT, false}, {L"delete", VK_DELETE, false}};
        for (const auto& k : kKeys)
            if (words.size() == 2 && Lower(words[1]) == k.name)
            {
                ui::test::Key(k.vk, k.shift);
                return true;
            }
        return fail(
            L"\"key\" takes tab, shift+tab, enter, esc, space, pgup, pgdn, home, end, left, right, up, "
            L"down, insert or delete");
    }
    else if (verb == L"ok" || verb == L"cancel")
    {
        // Sends the command even if the dialog has no such button, as the dialog may handle IDOK
        // or IDCANCEL without one. A button that exists but is disabled refuses, as it would for a
        // user.
        int id = verb == L"ok" ? IDOK : IDCANCEL;
        HWND button = ::GetDlgItem(dialog.m_hWnd, id);
        if (button && !IsWindowEnabled(button)) return fail(L"the " + verb + L" button is disabled");
        SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
        ui::test::Pump();
    }
    else if (verb == L"png")
    {
        // Stays -1 for a path such as "12/3", because Number does not write on failure; only a
        // plain 0 then selects the dialog itself. Unlike the other control verbs this one also
        // accepts a disabled control.
        int id = -1;
        if (words.size() != 3 || (!Number(words[1], id) && words[1].find(L'/') == std::wstring::npos))
            return fail(L"\"png\" needs a control id (0: the dialog) and a file");
        window = id == 0 ? dialog.m_hWnd : Control(dialog.m_hWnd, words[1]);
        if (!window) return fail(L"dialog " + Describe(dialog) + L" has no control " + words[1]);
        ui::test::SettleForPicture();
        if (!ui::test::SavePng(window, os::WideToUtf8(words[2])))
            return fail(L"the picture cannot be written to " + words[2]);
    }
    else if (verb == L"mouse" || verb == L"drag")
    {
        if (!control(window)) return false;
        const bool drag = verb == L"drag";
        POINT from{}, to{};
        ui::test::Button button;
        UINT keys;
        // The number of x,y words, which fixes where the options begin: word 3 for "mouse", word 4
        // for "drag". The size is tested first, so words[2] and words[3] are read only when they
        // exist.
        const size_t points = drag ? 2 : 1;
        if (words.size() < 2 + points || !PointOf(words[2], from) || (drag && !PointOf(words[3], to)) ||
            !MouseOptions(words, 2 + points,
                          drag ? std::vector<std::wstring>{L"left", L"middle"}
                               : std::vector<std::wstring>{L"left", L"right", L"middle"},
                          button, keys, !drag))
            return fail(
                drag ? L"\"drag\" needs a control id, x1,y1 and x2,y2, then left or middle and ctrl if wanted"
                     : L"\"mouse\" needs a control id and x,y, then left, right or middle, ctrl and shift if "
                       L"wanted");
        if (drag)
            ui::test::Drag(window, from, to, button, keys);
        else
            ui::test::MouseClick(window, from, button, keys);
    }
    else if (verb == L"wheel")
    {
        if (!control(window)) return false;
        int delta = 0;
        ui::test::Button button;
        UINT keys;
        // With no button names allowed, a word such as left is refused here; button is set only
        // because MouseOptions needs a place for it.
        if (words.size() < 3 || !SignedNumber(words[2], delta) || !MouseOptions(words, 3, {}, button, keys))
            return fail(L"\"wheel\" needs a control id and a step, then ctrl if wanted");
        ui::test::Wheel(window, delta, keys);
    }
    else if (verb == L"wait")
    {
        int ms = 0;
        // Number admits values up to 999999999, so the upper limit needs its own test. The wait
        // goes to the test clock through AdvanceClock.
        if (words.size() != 2 || !Number(words[1], ms) || ms > kMaxWait)
            return fail(L"\"wait\" needs milliseconds from 0 to 3600000");
        ui::test::AdvanceClock((uint64_t)ms);
    }
    else if (verb == L"end")
    {
        int value = 0;
        if (words.size() != 2 || !Number(words[1], value)) return fail(L"\"end\" needs a number");
        // RunWindowBlock also passes frame windows to this function, and those have no EndDialog.
        auto* modal = dynamic_cast<CDialog*>(&dialog);
        if (!modal) return fail(L"\"end\" needs a dialog");
        modal->EndDialog(value);
    }
    else if (verb == L"command")
    {
        int id = 0;
        if (words.size() != 2 || !Number(words[1], id)) return fail(L"\"command\" needs a command id");
        // Only a frame window is asked whether the command is enabled; a dialog gets the command
        // without that test.
        auto* frame = dynamic_cast<CFrameWnd*>(&dialog);
        if (frame && !frame->IsCommandEnabled((UINT)id))
            return fail(L"command " + words[1] + L" is disabled");
        SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
        ui::test::Pump();
    }
    return true;
}
} // namespace

bool AnswerLine(CWnd& dialog, const std::wstring& text)
{
    InputLine line{Trim(text), 0};
    std::vector<std::wstring> words;
    std::vector<bool> quoted;
    if (!SplitWords(line.text, words, &quoted))
    {
        Input().Fail(0, L"a quote is not closed");
        return false;
    }
    if (words.empty()) return false;
    words[0] = Lower(words[0]);
    if (!IsDialogAnswer(words[0])) return false;
    return Answer(dialog, line, words, quoted);
}

namespace
{
// The front line when its first word is the verb (letter case ignored), split into words with
// the verb in lower case; else null. An unclosed quote stops the script.
const InputLine* TakeAnswer(const wchar_t* verb, std::vector<std::wstring>& words, std::vector<bool>& quoted)
{
    // Looks at the front line without removing it. The pointer points into the queue, so callers
    // copy what they need before they call Pop. Once the script has failed no line is offered any
    // more.
    InputQueue& input = Input();
    const InputLine* front = input.Failed() ? nullptr : input.Front();
    if (!front || Lower(front->text.substr(0, front->text.find_first_of(L" \t"))) != verb) return nullptr;
    if (!SplitWords(front->text, words, &quoted))
    {
        input.Fail(front->number, L"a quote is not closed");
        return nullptr;
    }
    words[0] = verb;
    return front;
}

// Takes the front line when it answers with the verb, keeping its words and line number; false
// when it does not, or when it declines with the word that says no choice.
bool TakeChoice(const wchar_t* verb, const wchar_t* decline, std::vector<std::wstring>& words, int& line)
{
    // False has two meanings that differ in the queue: a line with another verb stays at the
    // front, while a declined choice has been taken. On true the words are not yet checked, and
    // line serves to report a fault in them.
    std::vector<bool> quoted;
    const InputLine* front = TakeAnswer(verb, words, quoted);
    if (!front) return false;
    line = front->number;
    Input().Pop();
    return !(words.size() == 2 && Lower(words[1]) == decline);
}

// "file "<path>" [<filter>]" or "file cancel".
void AnswerFileDialog(CDialog& dialog)
{
    InputQueue& input = Input();
    std::vector<std::wstring> words;
    std::vector<bool> quoted;
    const InputLine* front = TakeAnswer(L"file", words, quoted);
    if (!front)
    {
        // Without a "file" line the dialog is closed as if the user had given up. This alone does
        // not stop the script.
        ui::CancelAsByEscape(dialog);
        return;
    }
    InputLine line = *front;
    input.Pop();
    int filter = 0;
    // Several names in quotes: the user types each in quotes into the name field.
    size_t names = 1;
    // Counts the quoted words that follow each other from words[1]. For file "a" "b" 2 the count
    // ends at 2, as the filter number is not quoted.
    while (1 + names < words.size() && quoted[1] && quoted[1 + names])
        ++names;
    if (names > 1)
    {
        std::wstring typed;
        for (size_t i = 1; i <= names; ++i)
            typed += (i > 1 ? L" \"" : L"\"") + words[i] + L"\"";
        // Folds the names into one word, so the tests below see the same form as for a single
        // name. For file "a" "b" 2 the third word is erased, which leaves file, the typed text and
        // 2. The flags are cut in the same way to stay in step with the words.
        words.erase(words.begin() + 2, words.begin() + 1 + (long)names);
        quoted.erase(quoted.begin() + 2, quoted.begin() + 1 + (long)names);
        words[1] = typed;
    }
    // Only the bare word declines; "cancel" in quotes is a file name.
    if (words.size() == 2 && !quoted[1] && Lower(words[1]) == L"cancel")
        ui::CancelAsByEscape(dialog);
    else if (words.size() < 2 || words.size() > 3 || words[1].empty() ||
             (words.size() == 3 && (!Number(words[2], filter) || filter < 1)))
    {
        input.Fail(line.number,
                   L"\"file\" needs a path and may have a filter number from 1, or takes cancel");
        ui::CancelAsByEscape(dialog);
    }
    else if (!ui::ChooseFile(dialog, words[1], filter))
    {
        input.Fail(line.number, L"the file dialog has no filter " + words[2]);
        ui::CancelAsByEscape(dialog);
    }
}
} // namespace

// Answers a dialog as it opens: a file dialog with its "file" line, another one with a "dialog"
// line that names it and the answers after it. Without a fitting first line the dialog is
// cancelled and the line stays in the queue. If the line names a different dialog, the script
// fails.
void ScriptDriver::OnDialog(CDialog& dialog)
{
    if (dialog.IsKindOf(RUNTIME_CLASS(CFileDialog)))
    {
        AnswerFileDialog(dialog);
        HWND self = dialog.m_hWnd;
        // The answer may leave the dialog open, and no further line is read for it here, so it is
        // cancelled.
        if (IsWindow(self) && !dialog.IsEnded()) ui::CancelAsByEscape(dialog);
        return;
    }
    InputQueue& input = Input();
    std::vector<std::wstring> words;
    std::vector<bool> quoted;
    const InputLine* front = input.Failed() ? nullptr : input.Front();
    if (!front || Lower(front->text.substr(0, front->text.find_first_of(L" \t"))) != L"dialog")
    {
        ui::CancelAsByEscape(dialog);
        return;
    }
    if (!SplitWords(front->text, words, &quoted))
    {
        input.Fail(front->number, L"a quote is not closed");
        ui::CancelAsByEscape(dialog);
        return;
    }
    if (words.size() != 2 || !Matches(dialog, words[1], quoted[1]))
    {
        // The words after "dialog"; none on a line of that word alone.
        const std::wstring named = front->text.size() > 7 ? front->text.substr(7) : L"";
        input.Fail(front->number, L"the dialog is " + Describe(dialog) + L", not " + named);
        ui::CancelAsByEscape(dialog);
        return;
    }
    input.Pop();
    // The handle is kept apart because an answer can end the dialog or destroy its window; both
    // are tested before each further line.
    HWND self = dialog.m_hWnd;
    while (IsWindow(self) && !dialog.IsEnded() && !input.Failed())
    {
        const InputLine* line = input.Front();
        if (!line) break;
        std::wstring verb = Lower(line->text.substr(0, line->text.find_first_of(L" \t")));
        if (!IsDialogAnswer(verb)) break; // left for whoever comes next
        InputLine taken = *line;
        // Removed before the answer runs, so that a dialog opened by this answer finds its own
        // lines at the front. The copy in taken is needed because line is no longer valid after
        // this.
        input.Pop();
        if (!SplitWords(taken.text, words, &quoted))
        {
            input.Fail(taken.number, L"a quote is not closed");
            break;
        }
        words[0] = verb;
        if (!Answer(dialog, taken, words, quoted)) break;
    }
    // Reached when the lines ran out, the next one belongs to someone else, or an answer failed.
    // Cancelling closes a dialog the script did not finish.
    if (IsWindow(self) && !dialog.IsEnded()) ui::CancelAsByEscape(dialog);
}

namespace
{
// Carries the search through the callback of EnumWindows. word points to the caller's words[1] and
// is good only during the search, as the caller later fills that vector with other lines.
struct SFoundWindow
{
    const std::wstring* word;
    bool quoted;
    CWnd* dialog;
};

// A modeless dialog or a frame window.
CWnd* ModelessWindow(HWND window)
{
    // Gives null for a window without a permanent object of this program. Modal dialogs are left
    // out because they are answered as they open, in OnDialog.
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (auto* dialog = dynamic_cast<CDialog*>(object)) return dialog->IsModal() ? nullptr : dialog;
    return dynamic_cast<CFrameWnd*>(object);
}

// Ends the search at the first visible match by returning FALSE; TRUE goes on to the next
// top-level window.
BOOL CALLBACK FindModeless(HWND window, LPARAM param)
{
    auto* found = (SFoundWindow*)param;
    CWnd* dialog = ModelessWindow(window);
    if (dialog && IsWindowVisible(window) && Matches(*dialog, *found->word, found->quoted))
    {
        found->dialog = dialog;
        return FALSE;
    }
    return TRUE;
}
} // namespace

// Answers an open frame window or modeless dialog. The caller must already have taken the "window"
// line from the queue, since reading starts at the next line. False means the line is no "window"
// line; true means it was dealt with, even if it failed the script. The window stays open at the
// end of the block unless a line closed it.
bool RunWindowBlock(const InputLine& line, void (*afterAnswer)())
{
    if (Lower(line.text.substr(0, line.text.find_first_of(L" \t"))) != L"window") return false;
    InputQueue& input = Input();
    std::vector<std::wstring> words;
    std::vector<bool> quoted;
    if (!SplitWords(line.text, words, &quoted))
    {
        input.Fail(line.number, L"a quote is not closed");
        return true;
    }
    if (words.size() != 2)
    {
        input.Fail(line.number, L"\"window\" needs a template id, a caption or a class");
        return true;
    }
    SFoundWindow found{&words[1], quoted[1], nullptr};
    EnumWindows(FindModeless, (LPARAM)&found);
    if (!found.dialog)
    {
        input.Fail(line.number, L"no window " + words[1] + L" is open");
        return true;
    }
    HWND self = found.dialog->m_hWnd;
    // What changed since the window was last answered is painted first.
    ui::test::Pump();
    while (IsWindow(self) && !input.Failed())
    {
        const InputLine* front = input.Front();
        if (!front) break;
        std::wstring verb = Lower(front->text.substr(0, front->text.find_first_of(L" \t")));
        // "close" and "done" belong only to window blocks, so they are tested here and not listed
        // in IsDialogAnswer. Another verb ends the block and stays in the queue.
        if (verb != L"close" && verb != L"done" && !IsDialogAnswer(verb)) break;
        InputLine taken = *front;
        input.Pop();
        if (!SplitWords(taken.text, words, &quoted))
        {
            input.Fail(taken.number, L"a quote is not closed");
            break;
        }
        if ((verb == L"close" || verb == L"done") && words.size() != 1)
        {
            input.Fail(taken.number, L"\"" + verb + L"\" takes nothing more");
            break;
        }
        // Ends the block without touching the window and without calling afterAnswer.
        if (verb == L"done") break;
        if (verb == L"close")
        {
            SendMessageW(self, WM_CLOSE, 0, 0);
            ui::test::Pump();
            if (afterAnswer) afterAnswer();
            break;
        }
        words[0] = verb;
        if (!Answer(*found.dialog, taken, words, quoted)) break;
        // Called after each answer that succeeded, before the loop tests whether the window still
        // exists; a failed answer leaves the loop first.
        if (afterAnswer) afterAnswer();
    }
    return true;
}

namespace
{
// Read twice for each message box: once to accept the word and once to turn it into the button's
// id.
const struct
{
    const wchar_t* name;
    int id;
} kMessageBoxAnswers[] = {{L"ok", IDOK},       {L"cancel", IDCANCEL}, {L"yes", IDYES},      {L"no", IDNO},
                          {L"abort", IDABORT}, {L"retry", IDRETRY},   {L"ignore", IDIGNORE}};
// A positive number; 0 for any other word.
int PositiveNumber(const std::wstring& word)
{
    int value = 0;
    return Number(word, value) && value > 0 ? value : 0;
}

// Takes the front line when it is a msgbox line: its answer word in lower case, true. A line
// without exactly one known answer fails the script.
bool TakeMessageBoxWord(std::wstring& word)
{
    InputQueue& input = Input();
    std::vector<std::wstring> words;
    const InputLine* front = input.Failed() ? nullptr : input.Front();
    if (!front || !SplitWords(front->text, words) || words.empty() || Lower(words[0]) != L"msgbox")
        return false;
    InputLine line = *front;
    input.Pop();
    if (words.size() == 2)
    {
        word = Lower(words[1]);
        for (const auto& a : kMessageBoxAnswers)
            if (word == a.name) return true;
        if (PositiveNumber(word)) return true;
    }
    input.Fail(line.number, L"\"msgbox\" takes yes, no, ok, cancel, abort, retry, ignore or a number");
    return false;
}

} // namespace

// Gives the id of the chosen button, or 0 when the script has no valid answer at the front. A
// number is passed on as an id of its own, for buttons without a name here.
int ScriptDriver::OnMessageBox(const wchar_t*, const wchar_t*, UINT)
{
    std::wstring word;
    if (!TakeMessageBoxWord(word)) return 0;
    for (const auto& a : kMessageBoxAnswers)
        if (word == a.name) return a.id;
    return PositiveNumber(word);
}

// Answers by position instead of id: yes and ok are 1, no is 2, and a number stands for itself, so
// "msgbox 3" gives 3. The caller sees cancel as ui::kEscapeAnswer.
int ScriptDriver::OnNumberedMessageBox(const wchar_t*)
{
    std::wstring word;
    if (!TakeMessageBoxWord(word)) return 0;
    if (word == L"yes" || word == L"ok") return 1;
    if (word == L"no") return 2;
    if (word == L"cancel") return ui::kEscapeAnswer;
    return PositiveNumber(word);
}

// Gives the item's number from 0, or -1 when nothing is chosen, be it by "none", by a missing
// "menu" line or by a failure. An item that CanChoose refuses stops the script.
int ScriptDriver::OnPopupMenu(const ui::ShownMenu& menu)
{
    std::vector<std::wstring> words;
    int line = 0;
    if (!TakeChoice(L"menu", L"none", words, line)) return -1;
    int index = -1;
    if (words.size() != 2 || !Number(words[1], index))
        Input().Fail(line, L"\"menu\" takes an item number from 0 or none");
    else if (!menu.CanChoose(index))
        Input().Fail(line, L"the menu has no item " + words[1] + L" that can be chosen");
    else
        return index;
    return -1;
}

bool ScriptDriver::OnColorDialog(COLORREF& colour)
{
    std::vector<std::wstring> words;
    int line = 0;
    if (!TakeChoice(L"rgb", L"cancel", words, line)) return false;
    int rgb[3] = {};
    std::vector<std::wstring> parts;
    if (words.size() == 2)
        for (size_t at = 0; at <= words[1].size();)
        {
            size_t comma = std::min(words[1].find(L',', at), words[1].size());
            parts.push_back(words[1].substr(at, comma - at));
            at = comma + 1;
        }
    bool valid = parts.size() == 3;
    for (size_t i = 0; valid && i < 3; ++i)
        valid = Number(parts[i], rgb[i]) && rgb[i] <= 255;
    if (!valid)
    {
        Input().Fail(line, L"\"rgb\" takes red,green,blue from 0 to 255 or cancel");
        return false;
    }
    // COLORREF keeps red in the lowest byte, then green, then blue. "255,128,0" gives 255 + 128 *
    // 256 = 33023, or 0x0080FF. The caller's colour is written only here, so it is unchanged after
    // a cancel or a failure.
    colour = (COLORREF)(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
    return true;
}

bool ScriptDriver::OnColorIndexDialog(int& index, bool allowMetaColor)
{
    std::vector<std::wstring> words;
    int line = 0;
    if (!TakeChoice(L"color", L"cancel", words, line)) return false;
    int value = -1;
    // The allowed range depends on allowMetaColor, and the message names the range that applied.
    // index is written only after this test.
    if (words.size() != 2 || !Number(words[1], value) || !IsColorIndexChoosable(value, allowMetaColor))
    {
        Input().Fail(line, allowMetaColor ? L"\"color\" takes an index from 0 to 256 or cancel"
                                          : L"\"color\" takes an index from 1 to 255 or cancel");
        return false;
    }
    index = value;
    return true;
}
namespace
{
// A length in millimetres, not negative: digits with at most one decimal point.
bool Millimetres(const std::wstring& word, double& value)
{
    // A lone point holds no digit, and std::stod would throw on it. "5." and ".5" both pass and
    // give 5 and 0.5.
    if (word.empty() || word.size() > 12 || word == L".") return false;
    size_t points = 0;
    for (wchar_t c : word)
        if (c == L'.')
            ++points;
        else if (!iswdigit(c))
            return false;
    if (points > 1) return false;
    value = std::stod(word);
    return true;
}
} // namespace

// False leaves profile unchanged, for a cancel, a missing "printer" line or a bad one. True
// replaces it as a whole, so nothing of its earlier settings remains.
bool ScriptDriver::OnPrintDialog(ui::SPrinterProfile& profile)
{
    InputQueue& input = Input();
    std::vector<std::wstring> words;
    std::vector<bool> quoted;
    const InputLine* front = TakeAnswer(L"printer", words, quoted);
    if (!front) return false;
    const int line = front->number;
    input.Pop();
    if (words.size() == 2 && !quoted[1] && Lower(words[1]) == L"cancel") return false;
    // "none" is a successful answer that describes a missing printer, while "cancel" gives up the
    // dialog. In quotes either word is a file name.
    if (words.size() == 2 && !quoted[1] && Lower(words[1]) == L"none")
    {
        profile = ui::SPrinterProfile{};
        profile.connected = false;
        return true;
    }
    std::vector<double> strips;
    bool valid = (words.size() == 2 || words.size() == 3) && quoted[1] && !words[1].empty();
    if (valid && words.size() == 3)
    {
        // Splits at the commas and stops at the first part that is no length. "5,5,3,2.5" gives
        // four strips; "5,5,3," fails on its empty last part.
        for (size_t at = 0; valid && at <= words[2].size();)
        {
            const size_t comma = std::min(words[2].find(L',', at), words[2].size());
            double mm = 0;
            valid = Millimetres(words[2].substr(at, comma - at), mm);
            strips.push_back(mm);
            at = comma + 1;
        }
        valid = valid && strips.size() == 4;
    }
    if (!valid)
    {
        input.Fail(line, L"\"printer\" takes a quoted PDF file with top,bottom,left,right strips in mm, "
                         L"none or cancel");
        return false;
    }
    profile = ui::SPrinterProfile{};
    profile.path = words[1];
    // Without the strips the profile keeps the default margins it was just reset to.
    if (!strips.empty())
    {
        profile.top = strips[0];
        profile.bottom = strips[1];
        profile.left = strips[2];
        profile.right = strips[3];
    }
    return true;
}
} // namespace host
