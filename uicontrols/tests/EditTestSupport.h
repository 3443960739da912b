// A parent window that is also the edits' handler: it records the callbacks, the commands and
// the focus requests it gets, in order; and the fixed-metrics font the measuring tests use.
#pragma once

#include "gfx/Gdi.h"
#include "uicontrols/EditN.h"

#include "testkit/UiFixture.h"
#include "ui/TestDriver.h"

#include <cwchar>
#include <string>
#include <vector>

namespace edittest
{
class Owner : public CWnd, public CEditDWRNotificationHandler
{
public:
    Owner() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~Owner() override { DestroyWindow(); }

    void OnEditNChange(int id) override { Note("change", id); }
    void OnEditNSetFocus(int id) override { Note("setfocus", id); }
    void OnEditNKillFocus(int id) override { Note("killfocus", id); }
    void OnEditDWRSpinDeltaPos(int id) override { Note("spin", id); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NEXTDLGCTL)
            log.push_back("nextdlgctl " + std::to_string(wParam) + "," + std::to_string(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The commands that reach the parent's own handling, as "id:code".
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
        return TRUE;
    }

    // A child edit window with the id, attached to the object.
    template <class Edit> void Attach(Edit& edit, int id, RECT r = RECT{10, 10, 110, 30}, DWORD style = 0)
    {
        HWND window = uitest::Control(m_hWnd, L"Edit", L"", id, style, r);
        edit.SubclassWindow(window);
    }

    std::vector<std::string> log;
    std::vector<std::string> commands;

private:
    void Note(const char* what, int id) { log.push_back(std::string(what) + " " + std::to_string(id)); }
};

// The fixed-metrics test font whose characters are 8 pixels wide.
inline void CreateEightPixelFont(CFont& font)
{
    LOGFONTW lf{};
    lf.lfHeight = 16;
    lf.lfWidth = 8;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    font.CreateFontIndirect(&lf);
}

inline std::wstring Text(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}
} // namespace edittest
