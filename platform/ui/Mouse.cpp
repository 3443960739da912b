/*
 * Plays a user's mouse into the headless windows. A move, press or release first sets the key and
 * button state, then Step moves the shared cursor position and posts a message whose flags are
 * read from that state. Clicks and drags put their later steps at the front of one shared queue
 * before they press. Those steps are then run by FeedInput, called either from an input loop that
 * the press started or from RunQueuedInput when no InputLoop object is alive.
 */
#include "ui/Mouse.h"
#include "ui/InputLoop.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"

#include <atomic>
#include <deque>
#include <vector>

namespace
{
std::atomic<LONG> gCursorX{0}, gCursorY{0};
int gInputLoops = 0;
std::deque<std::function<void()>> gQueuedInput;

// Steps that follow the one being run, ahead of those queued before it.
void ThenRun(std::vector<std::function<void()>> steps)
{
    // Pushing to the front reverses order, so the steps are walked backwards: for {move, release}
    // the release goes in first and the move ends up in front of it.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        gQueuedInput.push_front(std::move(*it));
}

bool Contains(const RECT& r, POINT p)
{
    // Right and bottom edges are outside, so of two windows that share an edge at x = 10, the
    // point x = 10 belongs to the right one alone.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param)
{
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

// Holds the keys named by MK_ flags down for a step, and lets go of those it pressed.
class HeldKeys
{
public:
    explicit HeldKeys(UINT keys)
    {
        Hold(keys & MK_CONTROL, VK_CONTROL);
        Hold(keys & MK_SHIFT, VK_SHIFT);
    }
    ~HeldKeys()
    {
        for (int key : m_pressed)
            ui::SetKeyDown(key, false);
    }

private:
    void Hold(bool wanted, int key)
    {
        // A key that is already down is not recorded, so the destructor leaves it down for whoever
        // pressed it.
        if (!wanted || GetKeyState(key) < 0) return;
        ui::SetKeyDown(key, true);
        m_pressed.push_back(key);
    }
    std::vector<int> m_pressed;
};

int ButtonKey(ui::test::Button button)
{
    switch (button)
    {
    case ui::test::Button::Right:
        return VK_RBUTTON;
    case ui::test::Button::Middle:
        return VK_MBUTTON;
    default:
        return VK_LBUTTON;
    }
}

UINT ButtonMessage(ui::test::Button button, bool down)
{
    switch (button)
    {
    case ui::test::Button::Right:
        return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case ui::test::Button::Middle:
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default:
        return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    }
}

// Paints what is invalid (a user acts on what the screen shows), moves the cursor to the client
// point, tells the window, and posts the message.
void Step(HWND window, POINT client, UINT message)
{
    if (!IsWindow(window)) return;
    ui::PaintInvalidWindows();
    POINT screen = client;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageW(window, WM_SETCURSOR, (WPARAM)window, MAKELPARAM(HTCLIENT, message));
    // The flags are read here, after the caller changed the button state: a middle press with
    // MK_CONTROL carries 0x0018, its release 0x0008.
    PostMessageW(window, message, ui::MouseKeyFlags(), MAKELPARAM(client.x, client.y));
    // Within an input loop the message stays in the queue for that loop, as pumping here would
    // take it away from the loop.
    if (!ui::InInputLoop()) ui::test::Pump();
}
} // namespace

BOOL GetCursorPos(POINT* point)
{
    if (!point) return FALSE;
    *point = POINT{gCursorX, gCursorY};
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    gCursorX = x;
    gCursorY = y;
    return TRUE;
}

HWND WindowFromPoint(POINT screen)
{
    std::vector<HWND> windows;
    EnumWindows(CollectTopLevel, (LPARAM)&windows);
    // The first window that contains the point decides: what its child search returns is the
    // answer, and windows further down are not tried.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    {
        RECT r;
        if (!IsWindowVisible(*it) || !IsWindowEnabled(*it) || !GetWindowRect(*it, &r) || !Contains(r, screen))
            continue;
        return ChildWindowFromScreenPoint(*it, screen);
    }
    return nullptr;
}

UINT ui::MouseKeyFlags()
{
    UINT flags = 0;
    if (GetKeyState(VK_LBUTTON) < 0) flags |= MK_LBUTTON;
    if (GetKeyState(VK_RBUTTON) < 0) flags |= MK_RBUTTON;
    if (GetKeyState(VK_MBUTTON) < 0) flags |= MK_MBUTTON;
    if (GetKeyState(VK_SHIFT) < 0) flags |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0) flags |= MK_CONTROL;
    return flags;
}

void ui::test::MouseMove(HWND window, POINT client, UINT keys)
{
    HeldKeys held(keys);
    Step(window, client, WM_MOUSEMOVE);
}

void ui::test::MouseDown(HWND window, POINT client, Button button, UINT keys)
{
    HeldKeys held(keys);
    SetKeyDown(ButtonKey(button), true);
    Step(window, client, ButtonMessage(button, true));
}

void ui::test::MouseUp(HWND window, POINT client, Button button, UINT keys)
{
    HeldKeys held(keys);
    // The button goes up before Step tests the window, so a press that destroyed the window does
    // not leave the button down.
    SetKeyDown(ButtonKey(button), false);
    Step(window, client, ButtonMessage(button, false));
}

ui::InputLoop::InputLoop()
{
    // A count rather than a flag, since loops nest: when the inner of two ends, 1 is left and
    // InInputLoop stays true.
    ++gInputLoops;
}

ui::InputLoop::~InputLoop()
{
    --gInputLoops;
}

bool ui::InInputLoop()
{
    return gInputLoops > 0;
}

bool ui::FeedInput()
{
    if (gQueuedInput.empty()) return false;
    // The step leaves the queue before it runs, because it may queue steps at the front or feed
    // input itself; popping afterwards would drop the wrong one.
    std::function<void()> step = std::move(gQueuedInput.front());
    gQueuedInput.pop_front();
    step();
    return true;
}

void ui::test::QueueInput(std::function<void()> step)
{
    gQueuedInput.push_back(std::move(step));
}

void ui::test::QueueInputNext(std::function<void()> step)
{
    gQueuedInput.push_front(std::move(step));
}

void ui::test::RunQueuedInput()
{
    while (!InInputLoop() && FeedInput())
        ;
}

// The release is queued first, so that a loop the press starts takes it.
void ui::test::MouseClick(HWND window, POINT client, Button button, UINT keys)
{
    ThenRun({[=] { MouseUp(window, client, button, keys); }});
    MouseDown(window, client, button, keys);
    RunQueuedInput();
}

void ui::test::Drag(HWND window, POINT from, POINT to, Button button, UINT keys)
{
    ThenRun({[=] { MouseMove(window, to, keys); }, [=] { MouseUp(window, to, button, keys); }});
    MouseDown(window, from, button, keys);
    RunQueuedInput();
}

void ui::test::Wheel(HWND window, int delta, UINT keys)
{
    if (!IsWindow(window)) return;
    HeldKeys held(keys);
    POINT screen;
    GetCursorPos(&screen);
    // The delta travels in the high word: -120 becomes 0xFF88, which GET_WHEEL_DELTA_WPARAM turns
    // back into -120 through its cast to short.
    PostMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(MouseKeyFlags(), delta), MAKELPARAM(screen.x, screen.y));
    Pump();
}
