// Icons: one image of RGBA pixels, drawn blended over what is there; the colour and mask bitmaps
// that describe an icon are made on request.
#pragma once

#include "gfx/Gdi.h"

typedef struct HICON__* HICON;
typedef HICON HCURSOR;

#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_DEFAULTSIZE 0x0008

struct ICONINFO
{
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};
typedef ICONINFO* PICONINFO;

// Fills the description: the hot spot is the centre (a cursor's own), the colour bitmap holds the pixels
// (black where transparent) and the monochrome mask is set where the icon is transparent. The caller deletes
// both bitmaps. FALSE for a handle that is no icon.
BOOL GetIconInfo(HICON icon, PICONINFO info);
// FALSE for a handle that is no icon (also one destroyed before).
BOOL DestroyIcon(HICON icon);
// Draws the icon at the default icon size (32 x 32), its corner at the point.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Draws the icon scaled to width x height (0, 0: its own size; with DI_DEFAULTSIZE 32 x 32).
// DI_MASK alone draws the mask in black, DI_IMAGE alone the colours without blending.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flicker,
                UINT flags);

namespace gfx
{
// Largest side of an icon.
constexpr int kMaxIconSide = 256;
// An icon of width x height RGBA pixels (rows top-down, 4 bytes each: red, green, blue, alpha);
// null for a side outside 1 .. kMaxIconSide or no pixels.
HICON CreateIconRgba(int width, int height, const BYTE* rgba);
// A cursor: an icon whose description (GetIconInfo) tells it as a cursor with its hot spot.
HCURSOR CreateCursorRgba(int width, int height, const BYTE* rgba, POINT hotspot);
// The size of the icon; false for a handle that is no icon.
bool GetIconSize(HICON icon, SIZE& size);
} // namespace gfx
