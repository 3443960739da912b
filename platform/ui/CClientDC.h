// A device context on a window's surface for drawing outside WM_PAINT (GetDC and ReleaseDC).
#pragma once

#include "ui/CWnd.h"

class CClientDC : public CDC
{
public:
    // A null window gives a device context of the screen, which shows nothing.
    explicit CClientDC(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) { Attach(::GetDC(m_hWnd)); }
    ~CClientDC() override { ::ReleaseDC(m_hWnd, Detach()); }

protected:
    HWND m_hWnd;
};
