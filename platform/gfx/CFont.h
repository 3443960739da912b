// Font object of the class library: owns its font handle.
#pragma once

#include "gfx/Gdi.h"

class CFont
{
public:
    CFont() = default;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    ~CFont() { DeleteObject(); }

    BOOL CreateFontIndirect(const LOGFONTW* font)
    {
        if (m_hObject) return FALSE;
        m_hObject = CreateFontIndirectW(font);
        return m_hObject != nullptr;
    }
    int GetLogFont(LOGFONTW* font) const { return GetObjectW(m_hObject, sizeof(LOGFONTW), font); }
    BOOL DeleteObject()
    {
        if (!m_hObject) return FALSE;
        BOOL done = ::DeleteObject(m_hObject);
        m_hObject = nullptr;
        return done;
    }
    HFONT Detach()
    {
        HFONT font = m_hObject;
        m_hObject = nullptr;
        return font;
    }
    operator HFONT() const { return m_hObject; }

    HFONT m_hObject = nullptr;
};
