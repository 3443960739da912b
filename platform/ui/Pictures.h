// Pictures in the resource tables of the modules: icon groups (square RGBA images, the first
// being the default) and bitmaps (RGB, or 1 bit per pixel kept as a monochrome bitmap, so that
// a blit colours it with the device context's text and background colours). Resources are keyed
// by type and id: icon 15136 and dialog 15136 live side by side.
#pragma once

#include "gfx/Icon.h"

typedef struct HRSRC__* HRSRC;

#define MAKEINTRESOURCEW(i) ((LPWSTR)(ULONG_PTR)((WORD)(i)))
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#define IS_INTRESOURCE(r) ((((ULONG_PTR)(r)) >> 16) == 0)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define LR_DEFAULTCOLOR 0x0000
#define LR_MONOCHROME 0x0001
#define LR_DEFAULTSIZE 0x0040
#define LR_SHARED 0x8000

// The resource of the module (null: the main program) with that id (MAKEINTRESOURCE) and type
// (RT_GROUP_ICON or RT_ICON, RT_BITMAP, RT_DIALOG); null when it has none. Named resources are
// not kept.
HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type);
// IMAGE_ICON: an icon of the group at width x height, scaled from the nearest image when the group
// has no image of that size; 0 x 0 takes the first image (with LR_DEFAULTSIZE 32 x 32).
// IMAGE_BITMAP: a new bitmap of the resource. LR_SHARED gives the same handle to every load.
// Null when the module has no such resource.
HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int width, int height, UINT flags);
// The shared icon of the group at the default icon size (32 x 32).
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
// A new bitmap of the resource, the caller's to delete.
HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name);
// The module holding the resource: the one on top of the resource stack, then every module in
// the order they registered pictures (or dialogs, for RT_DIALOG); null when none has it.
HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);

namespace ui
{
// One image of an icon group: size x size pixels, rows top-down, 4 bytes each (red, green,
// blue, alpha); bytes is the length of the data.
struct SIconResource
{
    UINT id;
    int size;
    const BYTE* rgba;
    size_t bytes;
};

// A bitmap of width x height pixels, rows top-down: 24 bits per pixel as red, green, blue with
// unpadded rows, or 1 bit per pixel with rows padded to whole bytes, the high bit first, a set
// bit white; bytes is the length of the data.
struct SBitmapResource
{
    UINT id;
    int width;
    int height;
    int bitsPerPixel;
    const BYTE* bits;
    size_t bytes;
};

// The pixels of a 24-bit SBitmapResource, all of one colour at first; the images of a strip
// stand side by side.
class RgbPixels
{
public:
    RgbPixels(int width, int height, COLORREF fill) : m_width(width), m_rgb((size_t)width * height * 3)
    {
        for (size_t i = 0; i < m_rgb.size(); i += 3)
            Set(i, fill);
    }
    void Dot(int x, int y, COLORREF c) { Set(((size_t)y * m_width + x) * 3, c); }
    const std::vector<BYTE>& Bits() const { return m_rgb; }

private:
    void Set(size_t i, COLORREF c)
    {
        m_rgb[i] = GetRValue(c), m_rgb[i + 1] = GetGValue(c), m_rgb[i + 2] = GetBValue(c);
    }
    int m_width;
    std::vector<BYTE> m_rgb;
};

// Largest side of a resource bitmap.
constexpr int kMaxBitmapSide = 4096;

// Add the records to the module's tables: the images of one id in one call form its icon group
// (replacing an older one), a bitmap replaces one of the same id. A record whose data does not
// match its size, of a side outside 1 .. 256 (icons) or 1 .. kMaxBitmapSide (bitmaps), or of
// another depth is refused. Return the number of records taken.
int RegisterIconResources(HINSTANCE module, const SIconResource* icons, int count);
int RegisterBitmapResources(HINSTANCE module, const SBitmapResource* bitmaps, int count);
// A bitmap drawn at its first use (found, loaded or its module looked up): draw(id) gives the bits
// of an SBitmapResource of that size and depth, once, under the tables' lock. Bits that do not
// match drop the bitmap as RegisterBitmapResources would refuse it. Returns the number taken.
struct SBitmapDrawer
{
    UINT id;
    int width;
    int height;
    int bitsPerPixel;
    std::vector<BYTE> (*draw)(UINT id);
};
int RegisterBitmapDrawers(HINSTANCE module, const SBitmapDrawer* drawers, int count);
// Removes the module's pictures; the icons and bitmaps loaded from them stay.
void UnregisterPictureResources(HINSTANCE module);
} // namespace ui
