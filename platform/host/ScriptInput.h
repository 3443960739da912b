// The host program's input: one queue of script lines, whose front gives the commands and the
// answers to dialogs and message boxes. The host program fills it from its script; a test
// pushes lines into it.
#pragma once

#include "ui/Driver.h"

#include <deque>
#include <string>
#include <vector>

class CWnd;

namespace host
{
struct InputLine
{
    std::wstring text;
    // Line number in the script (0 for a pushed line).
    int number = 0;
};

class InputQueue
{
public:
    // Adds a line (trimmed); empty lines and comments (';') are not queued.
    void Push(const std::wstring& line, int number = 0);
    // Reads a UTF-8 script file, numbering its lines; false, and nothing queued, when it
    // cannot be read.
    bool LoadFile(const std::wstring& path);
    bool Empty() const { return m_lines.empty(); }
    // The front line; null when there is none.
    const InputLine* Front() const { return m_lines.empty() ? nullptr : &m_lines.front(); }
    void Pop();
    void Clear();

    // Stops the script: "Script line <n>: <what>" is printed and kept; later failures are
    // ignored.
    void Fail(int number, const std::wstring& what);
    bool Failed() const { return !m_failure.empty(); }
    const std::wstring& Failure() const { return m_failure; }

private:
    std::deque<InputLine> m_lines;
    std::wstring m_failure;
};

// The host program's input queue.
InputQueue& Input();

// The line without the spaces, tabs and line ends around it.
std::wstring Trim(const std::wstring& s);

// Splits a script line into words; a word in double quotes keeps its spaces and comes without
// its quotes. quoted (when given) tells which words were quoted. False for an unclosed quote.
bool SplitWords(const std::wstring& line, std::vector<std::wstring>& words,
                std::vector<bool>* quoted = nullptr);

// A "window <id>" line: the answer lines after it go to the open modeless window of that
// template id (or caption, or class) until "close" (the window's close box) or "done" (the
// window stays open), or until a line that is no answer. afterAnswer runs after each answer
// (the host runs there what the window sent to the drawing). False when the line is no window
// line; a window that is not open stops the script.
bool RunWindowBlock(const InputLine& line, void (*afterAnswer)());

// Runs one answer line (a word of a dialog block, tools/cadhost/SCRIPT.md) on the open dialog,
// as its block would; false when the line is no answer or cannot be used (the script stops).
bool AnswerLine(CWnd& dialog, const std::wstring& line);

// Answers dialogs and message boxes from the front of the input queue (the words are in
// tools/cadhost/SCRIPT.md).
class ScriptDriver : public ui::Driver
{
public:
    void OnDialog(CDialog& dialog) override;
    int OnMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) override;
    int OnNumberedMessageBox(const wchar_t* caption) override;
    int OnPopupMenu(const ui::ShownMenu& menu) override;
    bool OnColorDialog(COLORREF& colour) override;
    bool OnColorIndexDialog(int& index, bool allowMetaColor) override;
    bool OnPrintDialog(ui::SPrinterProfile& profile) override;
};
} // namespace host
