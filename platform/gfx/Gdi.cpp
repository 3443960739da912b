#include "gfx/Gdi.h"
#include "gfx/Fonts.h"
#include "os/CodePage.h"

#include <cwchar>
#include <map>
#include <mutex>

namespace
{
struct SDc
{
    HFONT font = nullptr;
    UINT align = TA_TOP | TA_LEFT;
    std::vector<gfx::STextOut> texts;
};

std::mutex gMutex;
std::map<uintptr_t, LOGFONTW> gFonts;
// The default font of every device context; it cannot be deleted.
const uintptr_t kDefaultFont = 1;
uintptr_t gNextFont = 2;

BYTE SystemCharset()
{
    switch (os::GetACP())
    {
    case 1250:
        return EASTEUROPE_CHARSET;
    case 1251:
        return RUSSIAN_CHARSET;
    case 1253:
        return GREEK_CHARSET;
    case 1254:
        return TURKISH_CHARSET;
    case 1257:
        return BALTIC_CHARSET;
    default:
        return ANSI_CHARSET;
    }
}
} // namespace

HFONT CreateFontIndirectW(const LOGFONTW* font)
{
    if (!font) return nullptr;
    std::lock_guard lock(gMutex);
    uintptr_t id = gNextFont++;
    gFonts[id] = *font;
    gFonts[id].lfFaceName[LF_FACESIZE - 1] = 0;
    return (HFONT)id;
}

int GetObjectW(HGDIOBJ object, int size, void* buffer)
{
    std::lock_guard lock(gMutex);
    auto it = gFonts.find((uintptr_t)object);
    if (it == gFonts.end()) return 0;
    if (!buffer) return (int)sizeof(LOGFONTW);
    if (size < (int)sizeof(LOGFONTW)) return 0;
    *(LOGFONTW*)buffer = it->second;
    return (int)sizeof(LOGFONTW);
}

BOOL DeleteObject(HGDIOBJ object)
{
    std::lock_guard lock(gMutex);
    if ((uintptr_t)object == kDefaultFont) return FALSE;
    return gFonts.erase((uintptr_t)object) ? TRUE : FALSE;
}

HDC CreateCompatibleDC(HDC)
{
    return (HDC) new SDc;
}

BOOL DeleteDC(HDC dc)
{
    if (!dc) return FALSE;
    delete (SDc*)dc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    if (!dc || !object) return nullptr;
    HGDIOBJ old = GetCurrentObject(dc, OBJ_FONT);
    ((SDc*)dc)->font = (HFONT)object;
    return old;
}

int GetTextCharset(HDC dc)
{
    if (!dc) return DEFAULT_CHARSET;
    LOGFONTW font;
    if (((SDc*)dc)->font && GetObjectW(((SDc*)dc)->font, sizeof font, &font)) return font.lfCharSet;
    return SystemCharset();
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type)
{
    if (!dc || type != OBJ_FONT) return nullptr;
    if (((SDc*)dc)->font) return ((SDc*)dc)->font;
    std::lock_guard lock(gMutex);
    LOGFONTW& font = gFonts[kDefaultFont];
    font = LOGFONTW{};
    font.lfHeight = 16;
    font.lfWeight = FW_BOLD;
    font.lfCharSet = SystemCharset();
    wcscpy(font.lfFaceName, L"System");
    return (HGDIOBJ)kDefaultFont;
}

namespace
{
// The description of the font selected into the device context.
bool CurrentFont(HDC dc, LOGFONTW& font)
{
    return dc && GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font) != 0;
}
} // namespace

int EnumFontsW(HDC, LPCWSTR face, FONTENUMPROCW proc, LPARAM lParam)
{
    if (!proc) return 0;
    return gfx::EnumerateFonts(face, proc, lParam);
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics)
{
    LOGFONTW font;
    if (!metrics || !CurrentFont(dc, font)) return FALSE;
    gfx::FontMetrics(font, *metrics);
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size)
{
    LOGFONTW font;
    if (!size || count < 0 || (count > 0 && !text) || !CurrentFont(dc, font)) return FALSE;
    TEXTMETRICW metrics;
    gfx::FontMetrics(font, metrics);
    size->cx = gfx::TextWidth(font, text, count);
    size->cy = metrics.tmHeight;
    return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count)
{
    LOGFONTW font;
    if (count < 0 || (count > 0 && !text) || !CurrentFont(dc, font)) return FALSE;
    SDc* d = (SDc*)dc;
    d->texts.push_back({x, y, std::wstring(text ? text : L"", count), font, d->align});
    return TRUE;
}

UINT GetTextAlign(HDC dc)
{
    return dc ? ((SDc*)dc)->align : GDI_ERROR;
}

UINT SetTextAlign(HDC dc, UINT align)
{
    if (!dc) return GDI_ERROR;
    UINT old = ((SDc*)dc)->align;
    ((SDc*)dc)->align = align;
    return old;
}

std::vector<gfx::STextOut> gfx::TextOutCalls(HDC dc)
{
    return dc ? ((SDc*)dc)->texts : std::vector<gfx::STextOut>();
}
