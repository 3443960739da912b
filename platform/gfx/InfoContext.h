// The screen's information context and the stock palette of the system's static colours.
#pragma once

#include "gfx/Gdi.h"

typedef struct HPALETTE__* HPALETTE;

#define OBJ_PAL 5
#define DEFAULT_PALETTE 15

// An information context: for the driver "DISPLAY" (any letter case) one of the screen, which
// measures as the screen does and draws nowhere that is seen; null for any other driver.
// DeleteDC frees it.
HDC CreateDCW(const wchar_t* driver, const wchar_t* device, const wchar_t* output, const void* initData);

struct PALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
// The entries from start of the stock DEFAULT_PALETTE (GetStockObject), the 20 static colours
// of the system: the 7 dark ones and light grey, 4 of the system's own, dark grey, the 7 bright
// ones and white. The count copied, 0 for another handle or a start past the end; without a
// buffer, the count of entries the palette has.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
