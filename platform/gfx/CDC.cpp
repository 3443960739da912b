#include "gfx/CDC.h"

CDC::~CDC()
{
    for (auto& [handle, font] : m_fonts)
        font->Detach();
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_hDC) return FALSE;
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    return m_hDC != nullptr;
}

BOOL CDC::DeleteDC()
{
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

BOOL CDC::Attach(HDC dc)
{
    if (m_hDC || !dc) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

CFont* CDC::FontObject(HGDIOBJ font) const
{
    if (!font) return nullptr;
    std::unique_ptr<CFont>& object = m_fonts[font];
    if (!object)
    {
        object = std::make_unique<CFont>();
        object->m_hObject = (HFONT)font;
    }
    return object.get();
}

CFont* CDC::GetCurrentFont() const
{
    return FontObject(::GetCurrentObject(m_hDC, OBJ_FONT));
}

CFont* CDC::SelectObject(CFont* font)
{
    return FontObject(font ? ::SelectObject(m_hDC, font->m_hObject) : nullptr);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return size;
}
