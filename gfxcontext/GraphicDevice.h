// What a graphic context draws on: a window, or a plain rectangle when there is none.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CRect.h"

class CWnd;

class GFXCONTEXT_API CGraphicDevice
{
public:
    explicit CGraphicDevice(CWnd* pWnd) : m_pWnd(pWnd) {}
    explicit CGraphicDevice(CRect const& rect) : m_Rect(rect) {}
    CGraphicDevice(CGraphicDevice const& other) = default;
    CGraphicDevice& operator=(CGraphicDevice const& other) = default;

    // The window's client rectangle, or the kept rectangle without a window.
    void GetClientRect(RECT* rect) const;
    // The whole client area of the window; nothing without a window.
    void Invalidate(int erase);
    CWnd* GetWnd() const { return m_pWnd; }

private:
    CWnd* m_pWnd = nullptr;
    CRect m_Rect;
};
