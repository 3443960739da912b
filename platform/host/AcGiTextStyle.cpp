/*
 * Stores a text style's settings and measures text with the font named by its font file. Changing
 * either font file name clears the loaded flag, which loadStyleRec() sets again without reading a
 * font.
 */
#include "host/AcGiTextStyle.h"
#include "gfx/Fonts.h"

#include <algorithm>
#include <cwchar>

namespace
{
// The pixels of an em that the advances are measured in.
constexpr LONG kEm = 2048;

// "arial" for "C:/Fonts/arial.ttf".
std::wstring FaceOfFile(const std::wstring& file)
{
    const size_t slash = file.find_last_of(L"/\\");
    std::wstring face = slash == std::wstring::npos ? file : file.substr(slash + 1);
    const size_t dot = face.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0) face.erase(dot);
    return face;
}
} // namespace

Acad::ErrorStatus AcGiTextStyle::setFileName(const wchar_t* name)
{
    m_fileName = name ? name : L"";
    m_loaded = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcGiTextStyle::setBigFontFileName(const wchar_t* name)
{
    m_bigFontFileName = name ? name : L"";
    m_loaded = false;
    return Acad::eOk;
}

int AcGiTextStyle::loadStyleRec() const
{
    m_loaded = true;
    return 1;
}

AcGePoint2d AcGiTextStyle::extents(const wchar_t* text, Adesk::Boolean, int length, Adesk::Boolean,
                                   AcGiWorldDraw*) const
{
    const int all = text ? (int)std::wcslen(text) : 0;
    // A negative length takes the whole text, and one past the end is cut to it; null text counts
    // as empty and gives width 0.
    const int count = length < 0 ? all : std::min(length, all);
    double ems = 0;
    if (count > 0)
    {
        LOGFONTW font{};
        // A negative height asks for the em size, not the cell height, so dividing the advance by
        // kEm gives ems.
        font.lfHeight = -kEm;
        font.lfWeight = FW_NORMAL;
        const std::wstring face = FaceOfFile(m_fileName);
        // At most LF_FACESIZE - 1 characters are copied into the zeroed struct, so the name stays
        // terminated.
        std::wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        ems = (double)gfx::TextWidth(font, text, count) / kEm;
    }
    // An advance of 4096 is 2 ems; at size 2.5 and x scale 0.8 the width is 4.0.
    return AcGePoint2d(ems * m_textSize * m_xScale, m_textSize);
}

Acad::ErrorStatus AcGiTextStyle::setFont(const wchar_t* typeface, bool bold, bool italic, int charset,
                                         int pitchAndFamily)
{
    m_typeface = typeface ? typeface : L"";
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
    return Acad::eOk;
}

namespace host
{
namespace
{
int gSystemCodePage = CODE_PAGE_ANSI_1252;
}

int SystemCodePage()
{
    return gSystemCodePage;
}

void SetSystemCodePage(int id)
{
    gSystemCodePage = id;
}
} // namespace host
