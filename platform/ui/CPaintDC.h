// The device context of a window's WM_PAINT: BeginPaint at construction, EndPaint at the end.
#pragma once

#include "ui/CWnd.h"

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr)
    {
        m_ps = PAINTSTRUCT{};
        Attach(::BeginPaint(m_hWnd, &m_ps));
    }
    ~CPaintDC() override
    {
        Detach();
        ::EndPaint(m_hWnd, &m_ps);
    }

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};
