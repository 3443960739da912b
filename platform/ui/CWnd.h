// Window of the class library, headless: it keeps the font it was given.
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
    virtual ~CWnd() { m_fontHandle.Detach(); }

    // The window's font, or null when it has none; the object does not own the handle.
    CFont* GetFont() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);

    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND m_hWnd = nullptr;

private:
    HFONT m_hFont = nullptr;
    mutable CFont m_fontHandle;
};
