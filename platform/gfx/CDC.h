// Device context object of the class library.
#pragma once

#include "classlib/CString.h"
#include "gfx/CFont.h"

#include <map>
#include <memory>

class CDC
{
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    // Deletes a device context it created or was given by Attach.
    virtual ~CDC();

    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    BOOL Attach(HDC dc);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // The selected font as a font object of this device context (it does not own the font).
    CFont* GetCurrentFont() const;
    // Returns the font that was selected, as GetCurrentFont gives it.
    CFont* SelectObject(CFont* font);

    BOOL GetTextMetrics(TEXTMETRICW* metrics) const { return ::GetTextMetricsW(m_hDC, metrics); }
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL TextOut(int x, int y, LPCTSTR text, int count) { return ::TextOutW(m_hDC, x, y, text, count); }
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hDC); }
    UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }

    HDC m_hDC = nullptr;

private:
    CFont* FontObject(HGDIOBJ font) const;

    mutable std::map<HGDIOBJ, std::unique_ptr<CFont>> m_fonts;
};
