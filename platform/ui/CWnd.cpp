#include "ui/CWnd.h"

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
