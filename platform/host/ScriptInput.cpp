#include "host/ScriptInput.h"
#include "ui/Paint.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "ui/CDialog.h"
#include "ui/Controls.h"
#include "ui/TestDriver.h"

#include <cstdio>
#include <cwctype>
#include <fstream>

namespace host
{
std::wstring Trim(const std::wstring& s)
{
    size_t a = s.find_first_not_of(L" \t\r\n");
    if (a == std::wstring::npos) return L"";
    size_t b = s.find_last_not_of(L" \t\r\n");
    return s.substr(a, b - a + 1);
}

namespace
{
std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = (wchar_t)towlower(c);
    return s;
}

// A whole non-negative number of at most 9 digits.
bool Number(const std::wstring& word, int& value)
{
    if (word.empty() || word.size() > 9) return false;
    for (wchar_t c : word)
        if (!iswdigit(c)) return false;
    value = std::stoi(word);
    return true;
}
} // namespace

void InputQueue::Push(const std::wstring& line, int number)
{
    std::wstring text = Trim(line);
    if (text.empty() || text[0] == L';') return;
    m_lines.push_back(InputLine{text, number});
}

bool InputQueue::LoadFile(const std::wstring& path)
{
    std::ifstream in(os::WideToUtf8(path));
    if (!in) return false;
    std::deque<InputLine> read;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        std::wstring text = Trim(os::Utf8ToWide(line));
        if (!text.empty() && text[0] != L';') read.push_back(InputLine{text, number});
    }
    m_lines.insert(m_lines.end(), read.begin(), read.end());
    return true;
}

void InputQueue::Pop()
{
    if (!m_lines.empty()) m_lines.pop_front();
}

void InputQueue::Clear()
{
    m_lines.clear();
    m_failure.clear();
}

void InputQueue::Fail(int number, const std::wstring& what)
{
    if (Failed()) return;
    m_failure = L"Script line " + std::to_wstring(number) + L": " + what;
    std::fprintf(stderr, "%s\n", os::WideToUtf8(m_failure).c_str());
    std::fflush(stderr);
}

InputQueue& Input()
{
    static InputQueue queue;
    return queue;
}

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
        bool quote = line[i] == L'"';
        size_t end = quote ? line.find(L'"', i + 1) : line.find_first_of(L" \t", i);
        if (quote && end == std::wstring::npos) return false;
        if (end == std::wstring::npos) end = line.size();
        words.push_back(quote ? line.substr(i + 1, end - i - 1) : line.substr(i, end - i));
        if (quoted) quoted->push_back(quote);
        i = quote ? end + 1 : end;
    }
    return true;
}

namespace
{
bool IsDialogAnswer(const std::wstring& word)
{
    for (const wchar_t* w :
         {L"set", L"type", L"click", L"item", L"focus", L"key", L"ok", L"cancel", L"end", L"png"})
        if (word == w) return true;
    return false;
}

std::wstring Describe(CDialog& dialog)
{
    CString caption;
    dialog.GetWindowText(caption);
    return std::to_wstring(dialog.GetTemplateId()) + L" \"" + caption.GetString() + L"\" (" +
           os::Utf8ToWide(dialog.GetRuntimeClass()->m_lpszClassName) + L")";
}

bool Matches(CDialog& dialog, const std::wstring& word, bool quoted)
{
    int id = 0;
    if (quoted)
    {
        CString caption;
        dialog.GetWindowText(caption);
        return word == caption.GetString();
    }
    if (Number(word, id)) return id == (int)dialog.GetTemplateId();
    for (const CRuntimeClass* c = dialog.GetRuntimeClass(); c; c = c->m_pBaseClass)
        if (word == os::Utf8ToWide(c->m_lpszClassName)) return true;
    return false;
}

// Runs one answer line on the dialog; false (with the script stopped) when it cannot.
bool Answer(CDialog& dialog, const InputLine& line, const std::vector<std::wstring>& words,
            const std::vector<bool>& quoted)
{
    const std::wstring& verb = words[0];
    auto fail = [&](const std::wstring& what)
    {
        Input().Fail(line.number, what);
        return false;
    };
    auto control = [&](HWND& window)
    {
        int id = 0;
        if (words.size() < 2 || !Number(words[1], id)) return fail(L"\"" + verb + L"\" needs a control id");
        window = ::GetDlgItem(dialog.m_hWnd, id);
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
    else if (verb == L"item")
    {
        if (!control(window)) return false;
        if (words.size() != 3) return fail(L"\"item\" needs a control id and an item");
        int index = -1;
        if (quoted[2] || !Number(words[2], index))
            index = (int)SendMessageW(window, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)words[2].c_str());
        if (index < 0 || index >= (int)SendMessageW(window, CB_GETCOUNT, 0, 0))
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
        } kKeys[] = {{L"tab", VK_TAB, false},
                     {L"shift+tab", VK_TAB, true},
                     {L"enter", VK_RETURN, false},
                     {L"esc", VK_ESCAPE, false},
                     {L"space", VK_SPACE, false}};
        for (const auto& k : kKeys)
            if (words.size() == 2 && Lower(words[1]) == k.name)
            {
                ui::test::Key(k.vk, k.shift);
                return true;
            }
        return fail(L"\"key\" takes tab, shift+tab, enter, esc or space");
    }
    else if (verb == L"ok" || verb == L"cancel")
    {
        int id = verb == L"ok" ? IDOK : IDCANCEL;
        HWND button = ::GetDlgItem(dialog.m_hWnd, id);
        if (button && !IsWindowEnabled(button)) return fail(L"the " + verb + L" button is disabled");
        SendMessageW(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)button);
        ui::test::Pump();
    }
    else if (verb == L"png")
    {
        int id = -1;
        if (words.size() != 3 || !Number(words[1], id))
            return fail(L"\"png\" needs a control id (0: the dialog) and a file");
        window = id == 0 ? dialog.m_hWnd : ::GetDlgItem(dialog.m_hWnd, id);
        if (!window) return fail(L"dialog " + Describe(dialog) + L" has no control " + words[1]);
        if (!ui::test::SavePng(window, os::WideToUtf8(words[2])))
            return fail(L"the picture cannot be written to " + words[2]);
    }
    else if (verb == L"end")
    {
        int value = 0;
        if (words.size() != 2 || !Number(words[1], value)) return fail(L"\"end\" needs a number");
        dialog.EndDialog(value);
    }
    return true;
}
} // namespace

void ScriptDriver::OnDialog(CDialog& dialog)
{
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
        input.Fail(front->number, L"the dialog is " + Describe(dialog) + L", not " + front->text.substr(7));
        ui::CancelAsByEscape(dialog);
        return;
    }
    input.Pop();
    HWND self = dialog.m_hWnd;
    while (IsWindow(self) && !dialog.IsEnded() && !input.Failed())
    {
        const InputLine* line = input.Front();
        if (!line) break;
        std::wstring verb = Lower(line->text.substr(0, line->text.find_first_of(L" \t")));
        if (!IsDialogAnswer(verb)) break; // left for whoever comes next
        InputLine taken = *line;
        input.Pop();
        if (!SplitWords(taken.text, words, &quoted))
        {
            input.Fail(taken.number, L"a quote is not closed");
            break;
        }
        words[0] = verb;
        if (!Answer(dialog, taken, words, quoted)) break;
    }
    if (IsWindow(self) && !dialog.IsEnded()) ui::CancelAsByEscape(dialog);
}

int ScriptDriver::OnMessageBox(const wchar_t*, const wchar_t*, UINT)
{
    InputQueue& input = Input();
    std::vector<std::wstring> words;
    const InputLine* front = input.Failed() ? nullptr : input.Front();
    if (!front || !SplitWords(front->text, words) || words.empty() || Lower(words[0]) != L"msgbox") return 0;
    InputLine line = *front;
    input.Pop();
    static const struct
    {
        const wchar_t* name;
        int id;
    } kAnswers[] = {{L"ok", IDOK},       {L"cancel", IDCANCEL}, {L"yes", IDYES},      {L"no", IDNO},
                    {L"abort", IDABORT}, {L"retry", IDRETRY},   {L"ignore", IDIGNORE}};
    int value = 0;
    if (words.size() == 2)
    {
        for (const auto& a : kAnswers)
            if (Lower(words[1]) == a.name) return a.id;
        if (Number(words[1], value) && value > 0) return value;
    }
    input.Fail(line.number, L"\"msgbox\" takes yes, no, ok, cancel, abort, retry, ignore or a number");
    return 0;
}
} // namespace host
