// Font object of the class library: owns its font handle.
#pragma once

#include "gfx/Gdi.h"

#include <cwchar>

class CDC;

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
    // A font of the record's fields, given one by one.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCWSTR face)
    {
        LOGFONTW font{};
        font.lfHeight = height;
        font.lfWidth = width;
        font.lfEscapement = escapement;
        font.lfOrientation = orientation;
        font.lfWeight = weight;
        font.lfItalic = italic;
        font.lfUnderline = underline;
        font.lfStrikeOut = strikeOut;
        font.lfCharSet = charSet;
        font.lfOutPrecision = outPrecision;
        font.lfClipPrecision = clipPrecision;
        font.lfQuality = quality;
        font.lfPitchAndFamily = pitchAndFamily;
        if (face) wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        return CreateFontIndirect(&font);
    }
    // A font of the size in tenths of a point (at 96 pixels per inch) and the face.
    BOOL CreatePointFont(int pointSize, LPCWSTR face, CDC* = nullptr)
    {
        LOGFONTW font{};
        font.lfHeight = -MulDiv(pointSize, 96, 720);
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        if (face) wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        return CreateFontIndirect(&font);
    }
    // A font of the record whose height is in tenths of a point (at 96 pixels per inch).
    BOOL CreatePointFontIndirect(const LOGFONTW* font, CDC* = nullptr)
    {
        if (!font) return FALSE;
        LOGFONTW scaled = *font;
        scaled.lfHeight = -MulDiv(font->lfHeight < 0 ? -font->lfHeight : font->lfHeight, 96, 720);
        return CreateFontIndirect(&scaled);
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
