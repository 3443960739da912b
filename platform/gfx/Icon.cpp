/*
 * Keeps icons as RGBA images in one map keyed by handle numbers it makes up itself, and draws them
 * pixel by pixel with GDI calls. A lookup hands out a shared pointer under gMutex, and the caller
 * then works on the pixels without the lock. Entries are const: a cursor is made by putting a
 * changed copy under the icon's handle. Destroying an icon drops the map's reference, so a drawing
 * already under way finishes with the old pixels.
 */
#include "gfx/Icon.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
struct SIcon
{
    int width = 0;
    int height = 0;
    std::vector<BYTE> rgba;
    bool cursor = false;
    POINT hotspot{};
};

// Guards the map and gNext. It is not recursive, so CreateCursorRgba calls CreateIconRgba before
// taking it.
std::mutex gMutex;
// Kept to the end of the process: the icons are not freed one by one at exit.
std::map<HICON, std::shared_ptr<const SIcon>>& Icons()
{
    static auto* icons = new std::map<HICON, std::shared_ptr<const SIcon>>;
    return *icons;
}
// Raised by 16 before use, so the first handle is 0x7100010.
uintptr_t gNext = 0x7100000;

std::shared_ptr<const SIcon> Find(HICON icon)
{
    std::lock_guard lock(gMutex);
    auto it = Icons().find(icon);
    return it == Icons().end() ? nullptr : it->second;
}

// Nearest-neighbour pixel of the icon for a target pixel of a width x height image.
const BYTE* Source(const SIcon& icon, int x, int y, int width, int height)
{
    // Multiplying before dividing keeps the precision: with a 32 pixel icon drawn 64 wide, x = 63
    // gives 63 * 32 / 64 = 31, the last column. For x below width the result stays inside the
    // icon.
    int sx = (int)((int64_t)x * icon.width / width), sy = (int)((int64_t)y * icon.height / height);
    return &icon.rgba[((size_t)sy * icon.width + sx) * 4];
}
} // namespace

HICON gfx::CreateIconRgba(int width, int height, const BYTE* rgba)
{
    if (!rgba || width < 1 || height < 1 || width > kMaxIconSide || height > kMaxIconSide) return nullptr;
    auto icon = std::make_shared<SIcon>();
    icon->width = width;
    icon->height = height;
    icon->rgba.assign(rgba, rgba + (size_t)width * height * 4);
    std::lock_guard lock(gMutex);
    HICON handle = (HICON)(gNext += 0x10);
    Icons()[handle] = std::move(icon);
    return handle;
}

HCURSOR gfx::CreateCursorRgba(int width, int height, const BYTE* rgba, POINT hotspot)
{
    HICON handle = CreateIconRgba(width, height, rgba);
    if (!handle) return nullptr;
    std::lock_guard lock(gMutex);
    auto cursor = std::make_shared<SIcon>(*Icons()[handle]);
    cursor->cursor = true;
    // A hot spot outside moves to the nearest edge pixel: (40, -3) on a 32 x 32 cursor becomes
    // (31, 0).
    cursor->hotspot =
        POINT{std::clamp((int)hotspot.x, 0, width - 1), std::clamp((int)hotspot.y, 0, height - 1)};
    Icons()[handle] = std::move(cursor);
    return handle;
}

bool gfx::GetIconSize(HICON handle, SIZE& size)
{
    std::shared_ptr<const SIcon> icon = Find(handle);
    if (!icon) return false;
    size = SIZE{icon->width, icon->height};
    return true;
}

BOOL DestroyIcon(HICON icon)
{
    std::lock_guard lock(gMutex);
    return Icons().erase(icon) ? TRUE : FALSE;
}

BOOL GetIconInfo(HICON handle, PICONINFO info)
{
    std::shared_ptr<const SIcon> icon = Find(handle);
    if (!icon || !info) return FALSE;
    const int w = icon->width, h = icon->height;
    // Rows padded to 2 bytes, as CreateBitmap takes them: colours blue, green, red; the mask from
    // the high bit.
    const int colourRow = (w * 3 + 1) / 2 * 2, maskRow = (w + 15) / 16 * 2;
    // Zero-filled, so transparent pixels stay black and opaque ones keep mask bit 0. An icon 17
    // pixels wide has colour rows of 52 bytes (51 rounded up) and mask rows of 4.
    std::vector<BYTE> colour((size_t)colourRow * h), mask((size_t)maskRow * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const BYTE* p = &icon->rgba[((size_t)y * w + x) * 4];
            bool transparent = p[3] < 128;
            BYTE* c = &colour[(size_t)y * colourRow + x * 3];
            if (!transparent) c[0] = p[2], c[1] = p[1], c[2] = p[0];
            // Pixel x = 10 sets 0x80 >> 2 = 0x20 in byte 1 of its row.
            if (transparent) mask[(size_t)y * maskRow + x / 8] |= (BYTE)(0x80 >> (x % 8));
        }
    info->fIcon = icon->cursor ? FALSE : TRUE;
    info->xHotspot = (DWORD)(icon->cursor ? icon->hotspot.x : w / 2);
    info->yHotspot = (DWORD)(icon->cursor ? icon->hotspot.y : h / 2);
    info->hbmColor = CreateBitmap(w, h, 1, 24, colour.data());
    info->hbmMask = CreateBitmap(w, h, 1, 1, mask.data());
    return TRUE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON handle, int width, int height, UINT, HBRUSH, UINT flags)
{
    std::shared_ptr<const SIcon> icon = Find(handle);
    if (!icon || GetObjectType(dc) == 0) return FALSE;
    if (width <= 0 || height <= 0)
    {
        bool standard = (flags & DI_DEFAULTSIZE) != 0;
        width = standard ? 32 : icon->width;
        height = standard ? 32 : icon->height;
    }
    // The cap of 1024 a side bounds the loops below; a larger request is scaled to the cap.
    width = std::min(width, 4 * gfx::kMaxIconSide);
    height = std::min(height, 4 * gfx::kMaxIconSide);
    if ((flags & DI_NORMAL) == 0) flags |= DI_NORMAL;
    // Icons draw as a copy whatever the raster operation.
    int rop = SetROP2(dc, R2_COPYPEN);
    // Only the pixels that can show are visited (the clip box is in device pixels: without a
    // world transform these are the drawing's).
    RECT clip{x, y, x + width, y + height};
    if (GetGraphicsMode(dc) == GM_COMPATIBLE) GetClipBox(dc, &clip);
    // Offsets into the scaled icon: at x = -10 with a clip box starting at 0, the columns begin at
    // 10.
    const int i0 = std::max(0, (int)clip.left - x), i1 = std::min(width, (int)clip.right - x);
    const int j0 = std::max(0, (int)clip.top - y), j1 = std::min(height, (int)clip.bottom - y);
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i)
        {
            const BYTE* p = Source(*icon, i, j, width, height);
            const int alpha = p[3];
            if ((flags & DI_NORMAL) == DI_MASK)
            {
                if (alpha >= 128) SetPixelV(dc, x + i, y + j, 0);
                continue;
            }
            if ((flags & DI_NORMAL) == DI_IMAGE || alpha == 255)
            {
                SetPixelV(dc, x + i, y + j, RGB(p[0], p[1], p[2]));
                continue;
            }
            if (alpha == 0) continue;
            COLORREF under = GetPixel(dc, x + i, y + j);
            // Without a readable colour underneath there is nothing to blend with.
            if (under == CLR_INVALID) continue;
            // Adding 127 rounds to the nearest value: 255 over 0 at alpha 128 gives 32767 / 255 =
            // 128.
            auto mix = [&](int top, int bottom)
            { return (top * alpha + bottom * (255 - alpha) + 127) / 255; };
            SetPixelV(
                dc, x + i, y + j,
                RGB(mix(p[0], GetRValue(under)), mix(p[1], GetGValue(under)), mix(p[2], GetBValue(under))));
        }
    SetROP2(dc, rop);
    return TRUE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon)
{
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
