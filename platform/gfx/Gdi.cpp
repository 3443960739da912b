#include "gfx/Gdi.h"
#include "os/CodePage.h"

#include <map>
#include <mutex>

namespace
{
struct SDc
{
    HFONT font = nullptr;
};

std::mutex gMutex;
std::map<uintptr_t, LOGFONTW> gFonts;
uintptr_t gNextFont = 1;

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
    SDc* d = (SDc*)dc;
    HGDIOBJ old = d->font;
    d->font = (HFONT)object;
    return old;
}

int GetTextCharset(HDC dc)
{
    if (!dc) return DEFAULT_CHARSET;
    LOGFONTW font;
    if (((SDc*)dc)->font && GetObjectW(((SDc*)dc)->font, sizeof font, &font)) return font.lfCharSet;
    return SystemCharset();
}
