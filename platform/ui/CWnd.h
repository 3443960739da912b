// Window of the class library, headless: it wraps a window handle (ui/Window.h) and keeps the
// font it was given.
#pragma once

#include "classlib/CObject.h"
#include "gfx/CFont.h"

class CWnd : public CObject
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys the window that is still attached.
    virtual ~CWnd();

    // Attaches the object to a window that has none; the object answers FromHandlePermanent.
    BOOL Attach(HWND window);
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object attached to the window, or null.
    static CWnd* FromHandlePermanent(HWND window);

    // The window's font, or null when it has none; the object does not own the handle.
    CFont* GetFont() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);

    HWND m_hWnd = nullptr;

private:
    HFONT m_hFont = nullptr;
    mutable CFont m_fontHandle;
};
