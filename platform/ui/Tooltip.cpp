/*
 * Answers the messages of tooltip controls from one record per window, holding the tools, delays,
 * active flag and last relayed message. TooltipProc looks that record up for each message that
 * Track does not take, and passes on to DefWindowProcW whatever it does not handle. A tool is
 * known by its window and id together, and adding, deleting, reading and retexting go through that
 * one lookup. Hit testing walks the tools instead, and shares the text copying with
 * TTM_GETTOOLINFOW. The two query functions at the end read the same record directly.
 */
#include "ui/Tooltip.h"
#include "ui/ControlStates.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct Tool
{
    UINT flags;
    HWND window;
    UINT_PTR id;
    RECT rect;
    std::wstring text;
    bool callback; // the text is asked for when shown
    LPARAM param;
};

struct TooltipState
{
    bool active = true;
    // The platform's defaults for a double-click time of 500 ms.
    int initial = 500;
    // Ten times the initial time, and below it a fifth: the same ratios that TTDT_AUTOMATIC
    // applies.
    int autoPop = 5000;
    int reshow = 100;
    int maxWidth = -1;
    std::vector<Tool> tools;
    bool relayed = false;
    MSG lastRelayed{};
};
ui::ControlStates<TooltipState> gTooltips;

// Gives end() when no tool matches, so callers test for it first. The iterator does not outlast a
// push_back or erase on the tools.
auto FindTool(TooltipState& s, const TOOLINFOW& info)
{
    return std::find_if(s.tools.begin(), s.tools.end(),
                        [&](const Tool& t) { return t.window == info.hwnd && t.id == info.uId; });
}

// The tool's rectangle in the client coordinates of its window.
RECT ToolRect(const Tool& t)
{
    // With TTF_IDISHWND the id is itself a window handle and the stored rectangle is ignored; the
    // window's present place is read on each call, so the tool follows it when it moves.
    if (!(t.flags & TTF_IDISHWND)) return t.rect;
    RECT r{};
    GetWindowRect((HWND)t.id, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    for (POINT& p : corners)
        ScreenToClient(t.window, &p);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Copies a tool's text into the caller's buffer of at least 80 characters.
void CopyText(const Tool& tool, TOOLINFOW& info)
{
    // A callback tool has no stored text, so the caller gets the marker in place of its buffer
    // pointer. A null pointer or the marker coming in means there is no buffer, and nothing is
    // written.
    if (tool.callback)
        info.lpszText = LPSTR_TEXTCALLBACKW;
    else if (info.lpszText && !(info.lpszText == LPSTR_TEXTCALLBACKW))
    {
        // 79 characters and the terminator fill the 80.
        size_t n = std::min<size_t>(tool.text.size(), 79);
        std::copy(tool.text.begin(), tool.text.begin() + n, info.lpszText);
        info.lpszText[n] = 0;
    }
}

// The text that the tool's owner gives when the tip shows.
bool IsCallback(LPCWSTR text)
{
    return text == LPSTR_TEXTCALLBACKW;
}
} // namespace

LRESULT CALLBACK ui::TooltipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (gTooltips.Track(window, message)) return 0;
    TooltipState* tip = gTooltips.Find(window);
    if (!tip) return DefWindowProcW(window, message, wParam, lParam);
    TooltipState& s = *tip;
    switch (message)
    {
    case TTM_ACTIVATE:
        s.active = wParam != 0;
        return 0;
    // The time is the signed low word of lParam: 0xFFFF reads as -1.
    case TTM_SETDELAYTIME:
    {
        // A negative time restores the default.
        int ms = (short)LOWORD(lParam);
        switch (wParam)
        {
        // One time sets all three: 200 gives 200, 2000 and 40.
        case TTDT_AUTOMATIC:
            s.initial = ms < 0 ? 500 : ms;
            s.autoPop = ms < 0 ? 5000 : ms * 10;
            s.reshow = ms < 0 ? 100 : ms / 5;
            break;
        case TTDT_INITIAL:
            s.initial = ms < 0 ? 500 : ms;
            break;
        case TTDT_AUTOPOP:
            s.autoPop = ms < 0 ? 5000 : ms;
            break;
        case TTDT_RESHOW:
            s.reshow = ms < 0 ? 100 : ms;
            break;
        }
        return 0;
    }
    case TTM_GETDELAYTIME:
        switch (wParam)
        {
        case TTDT_AUTOPOP:
            return s.autoPop;
        case TTDT_RESHOW:
            return s.reshow;
        default:
            return s.initial;
        }
    case TTM_SETMAXTIPWIDTH:
    {
        int old = s.maxWidth;
        s.maxWidth = (int)lParam;
        return old;
    }
    case TTM_ADDTOOLW:
    {
        auto* info = (const TOOLINFOW*)lParam;
        if (!info) return FALSE;
        // The marker must be ruled out first: as an unsigned number it is far above 0x10000 and
        // would pass for a real pointer.
        bool callback = IsCallback(info->lpszText);
        // A text given as a resource id (a small number) is kept as no text.
        bool text = !callback && (uintptr_t)info->lpszText >= 0x10000;
        Tool tool{info->uFlags, info->hwnd,  info->uId, info->rect, text ? info->lpszText : L"",
                  callback,     info->lParam};
        auto old = FindTool(s, *info);
        // Adding a known window and id replaces the tool in place, so the count and the hit-test
        // order stay as they were.
        if (old != s.tools.end())
            *old = tool;
        else
            s.tools.push_back(tool);
        return TRUE;
    }
    case TTM_DELTOOLW:
        if (auto* info = (const TOOLINFOW*)lParam)
        {
            auto old = FindTool(s, *info);
            if (old != s.tools.end()) s.tools.erase(old);
        }
        return 0;
    case TTM_GETTOOLCOUNT:
        return (LRESULT)s.tools.size();
    case TTM_GETTOOLINFOW:
    {
        auto* info = (TOOLINFOW*)lParam;
        if (!info) return FALSE;
        auto tool = FindTool(s, *info);
        if (tool == s.tools.end()) return FALSE;
        info->uFlags = tool->flags;
        info->rect = tool->rect;
        info->lParam = tool->param;
        CopyText(*tool, *info);
        return TRUE;
    }
    case TTM_UPDATETIPTEXTW:
    {
        // Only a tool that exists takes the new text.
        auto* info = (const TOOLINFOW*)lParam;
        if (!info) return 0;
        auto tool = FindTool(s, *info);
        if (tool == s.tools.end()) return 0;
        tool->callback = IsCallback(info->lpszText);
        tool->text = !tool->callback && (uintptr_t)info->lpszText >= 0x10000 ? info->lpszText : L"";
        return 0;
    }
    case TTM_HITTESTW:
    {
        auto* hit = (TTHITTESTINFOW*)lParam;
        if (!hit) return FALSE;
        // Where rectangles overlap, the tool nearest the front of the list wins.
        for (const Tool& t : s.tools)
        {
            if (t.window != hit->hwnd) continue;
            const RECT r = ToolRect(t);
            // Right and bottom are outside: a tool from 0 to 10 holds 9 but not 10.
            if (hit->pt.x < r.left || hit->pt.x >= r.right || hit->pt.y < r.top || hit->pt.y >= r.bottom)
                continue;
            hit->ti.uFlags = t.flags;
            hit->ti.hwnd = t.window;
            hit->ti.uId = t.id;
            hit->ti.rect = t.rect;
            hit->ti.lParam = t.param;
            CopyText(t, hit->ti);
            return TRUE;
        }
        return FALSE;
    }
    case TTM_RELAYEVENT:
        if (auto* msg = (const MSG*)lParam)
        {
            s.relayed = true;
            // The message is copied, so the sender's MSG need not outlive the call.
            s.lastRelayed = *msg;
        }
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool ui::GetLastRelayedEvent(HWND tooltip, MSG* msg)
{
    const TooltipState* s = gTooltips.Find(tooltip);
    if (!s || !s->relayed) return false;
    // A null msg just asks whether anything was relayed.
    if (msg) *msg = s->lastRelayed;
    return true;
}

bool ui::IsTooltipActive(HWND tooltip)
{
    const TooltipState* s = gTooltips.Find(tooltip);
    return s && s->active;
}
