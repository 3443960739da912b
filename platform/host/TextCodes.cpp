#include "host/TextCodes.h"
#include "gfx/Fonts.h"
#include "host/AcDb.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <algorithm>

namespace host
{
std::wstring ShownText(std::wstring_view text)
{
    std::wstring shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'%' && i + 2 < text.size() && text[i + 1] == L'%')
        {
            wchar_t sign = 0;
            switch (text[i + 2])
            {
            case L'c':
            case L'C':
                sign = L'\u2205';
                break;
            case L'd':
            case L'D':
                sign = L'\u00B0';
                break;
            case L'p':
            case L'P':
                sign = L'\u00B1';
                break;
            case L'%':
                sign = L'%';
                break;
            }
            if (sign)
            {
                shown += sign;
                i += 2;
                continue;
            }
        }
        shown += text[i];
    }
    return shown;
}

std::wstring TextFace(AcDbDatabase* db)
{
    std::wstring face = L"Arial";
    AcDbTextStyleTable* styles = nullptr;
    if (!db || db->getTextStyleTable(styles, AcDb::kForRead) != Acad::eOk) return face;
    AcDbSymbolTableRecord* record = nullptr;
    if (styles->getAt(L"Standard", record, AcDb::kForRead) == Acad::eOk)
    {
        auto* style = static_cast<AcDbTextStyleTableRecord*>(record);
        wchar_t* typeface = nullptr;
        bool bold = false, italic = false;
        int charset = 0, pitch = 0;
        const wchar_t* file = nullptr;
        if (style->font(typeface, bold, italic, charset, pitch) == Acad::eOk && typeface && *typeface)
            face = typeface;
        else if (style->fileName(file) == Acad::eOk && file && *file)
        {
            face = file;
            const size_t slash = face.find_last_of(L"/\\");
            if (slash != std::wstring::npos) face = face.substr(slash + 1);
            const size_t dot = face.rfind(L'.');
            if (dot != std::wstring::npos && dot > 0) face = face.substr(0, dot);
        }
        acutDelBuffer(typeface);
        record->close();
    }
    styles->close();
    return face;
}

double ShownTextWidth(AcDbDatabase* db, std::wstring_view text, double height)
{
    const std::wstring shown = ShownText(text);
    if (shown.empty() || !(height > 0)) return 0;
    // Measured at a large em, so that the pixels round off nothing that shows.
    constexpr LONG kEm = 2048;
    LOGFONTW font{};
    font.lfHeight = -kEm;
    const std::wstring face = TextFace(db).substr(0, LF_FACESIZE - 1);
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return (double)gfx::TextWidth(font, shown.c_str(), (int)shown.size()) / kEm * height / kCapHeight;
}
} // namespace host
