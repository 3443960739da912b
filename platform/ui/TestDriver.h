// The driver of dialogs for tests, and the helpers that act as a user would. Every helper pumps
// the message queue after its step, so that the notifications have run when it returns.
#pragma once

#include "classlib/CObject.h"
#include "ui/Driver.h"
#include "ui/TreeView.h"
#include "ui/WindowProc.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui::test
{
// An ordered queue of expected dialogs, message boxes, popup menus, file and colour dialogs.
// A modal dialog takes the next expectation (a nested modal the one after): one that does not
// match it is a failure and the dialog gets Cancel; with nothing left it gets Cancel as from
// Escape. A popup menu, a file dialog or a colour dialog whose expectation is of another kind
// is a failure too: it is dismissed or cancelled and the expectation stays. Installed as the
// driver while it lives.
class Driver : public ui::Driver
{
public:
    using Steps = std::function<void(CDialog&)>;
    Driver();
    ~Driver() override;

    void ExpectDialog(int templateId, Steps steps);
    void ExpectDialog(const CRuntimeClass* runtimeClass, Steps steps);
    void ExpectDialog(const std::wstring& caption, Steps steps);
    void ExpectMessageBox(int answer);
    // The item index to pick from the next popup menu; -1 dismisses it.
    void ExpectMenu(int index);
    // The path for the next file dialog, with the filter (from 1; 0 keeps the dialog's), or no
    // path for Cancel. The dialog's window is live in steps, run before the answer.
    void ExpectFile(std::optional<std::wstring> path, int filterIndex = 0, Steps steps = nullptr);
    // The colour for the next colour dialog, or none for Cancel.
    void ExpectColor(std::optional<COLORREF> colour);
    // The index for the host's next colour-index dialog, or none for Cancel.
    void ExpectColorIndex(std::optional<int> index);

    const std::vector<std::string>& Failures() const { return m_failures; }
    // Expectations not met yet.
    size_t Pending() const { return m_queue.size(); }

    void OnDialog(CDialog& dialog) override;
    // A dialog expected next is worked by its steps, also one marked as a message box.
    bool TakesDialog(const CDialog& dialog) const override;
    int OnMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) override;
    int OnPopupMenu(const ShownMenu& menu) override;
    bool OnColorDialog(COLORREF& colour) override;
    bool OnColorIndexDialog(int& index, bool allowMetaColor) override;

private:
    enum class Kind
    {
        Dialog,
        MessageBox,
        Menu,
        File,
        Color,
        ColorIndex
    };
    struct Expectation
    {
        Kind kind = Kind::Dialog;
        int answer = 0; // message box, menu item, filter, colour index
        bool cancel = false;
        int templateId = 0;
        const CRuntimeClass* runtimeClass = nullptr;
        std::wstring caption; // the dialog's caption, or the file's path
        COLORREF colour = 0;
        Steps steps;
    };
    bool Matches(const Expectation& next, const CDialog& dialog) const;
    // The next expectation when it is of the kind; else null, a failure noted when there is one.
    const Expectation* Next(Kind kind, const char* what);
    std::deque<Expectation> m_queue;
    std::vector<std::string> m_failures;
    ui::Driver* m_previous;
};

// Runs every queued message.
void Pump();
void Focus(HWND window);
// Focuses the control and types the text, one character (and one EN_CHANGE) at a time.
void Type(HWND control, const std::wstring& text);
// Focuses the control and replaces its whole text at once: one EN_CHANGE.
void ReplaceText(HWND control, const std::wstring& text);
// The key, down and up, to the focus window (else the active window), as the message loop runs it.
void Key(int virtualKey, bool shift = false);
// A left click in the middle of the window.
void Click(HWND window);
// A left click at the screen point: to the window with the capture, else to the deepest
// visible, enabled window there within the top-level window (null: the active window).
void ClickAt(POINT screen, HWND topLevel = nullptr);
// Focuses the combo box and picks the item as from its list; on a list box the user clicks the
// item.
void SelectItem(HWND control, int index);
void DropDown(HWND combo, bool dropped = true);
// A click on the up-down control's arrow: +1 up, -1 down (UDN_DELTAPOS, then the step).
void Spin(HWND updown, int delta);
// Focuses the tree and picks the item with the mouse.
void SelectTreeItem(HWND tree, HTREEITEM item);
// The user opens the grid cell's editor, replaces its text at once and ends the edit with the
// key (Enter, Tab, Escape, an arrow); false when the cell cannot be edited.
bool EditCell(HWND grid, int row, int col, const std::wstring& text, int endKey = VK_RETURN);
// A right click in the middle of the grid cell, scrolled into view first; false for a cell
// outside the grid.
bool RClickCell(HWND grid, int row, int col);
} // namespace ui::test
