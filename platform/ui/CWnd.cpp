#include "ui/CWnd.h"
#include "ui/Window.h"

CWnd::~CWnd()
{
    m_fontHandle.Detach();
    if (m_hWnd) DestroyWindow(m_hWnd);
}

BOOL CWnd::Attach(HWND window)
{
    if (m_hWnd || !IsWindow(window) || os::GetWindowObject(window)) return FALSE;
    os::SetWindowObject(window, this);
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (window) os::SetWindowObject(window, nullptr);
    m_hWnd = nullptr;
    return window;
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return os::GetWindowObject(window);
}

IMPLEMENT_DYNAMIC(CWnd, CObject)

CFont* CWnd::GetFont() const
{
    if (!m_hFont) return nullptr;
    m_fontHandle.Detach();
    m_fontHandle.m_hObject = m_hFont;
    return &m_fontHandle;
}

void CWnd::SetFont(CFont* font, BOOL)
{
    m_hFont = font ? font->m_hObject : nullptr;
}
