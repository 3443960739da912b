/*
 * Draws cursors as 32 x 32 RGBA images and hands out one cached handle for each module and id.
 * Registration decodes the mask pairs of a module into gResources; LoadCursorW takes an image from
 * there, or draws a system shape when the module is null, makes a handle of it and keeps that in
 * gLoaded. The current cursor and the wait counts are plain records beside them. One mutex guards
 * all of this state.
 */
#include "ui/Cursor.h"

#include <map>
#include <mutex>
#include <vector>

namespace
{
struct CursorImage
{
    POINT hotspot;
    std::vector<BYTE> rgba;
};

std::mutex gMutex;
std::map<std::pair<HINSTANCE, UINT>, CursorImage> gResources;
std::map<std::pair<HINSTANCE, UINT>, HCURSOR> gLoaded;
HCURSOR gCurrent = nullptr;

constexpr int kSide = ui::kCursorSide;

// Alpha becomes 255 here while untouched pixels stay at 0, so only the pixels put are visible.
// Points outside the square are dropped. Pixel (3, 1) starts at byte (32 + 3) * 4 = 140.
void Put(std::vector<BYTE>& rgba, int x, int y, BYTE value)
{
    if (x < 0 || y < 0 || x >= kSide || y >= kSide) return;
    BYTE* p = &rgba[((size_t)y * kSide + x) * 4];
    p[0] = p[1] = p[2] = value;
    p[3] = 255;
}

// The system cursor of the id: lines in black, each kind its own shape.
bool SystemCursor(UINT id, CursorImage& image)
{
    image.rgba.assign((size_t)kSide * kSide * 4, 0);
    image.hotspot = POINT{kSide / 2, kSide / 2};
    const int c = kSide / 2;
    // The switch sits inside the loop, so an unknown id returns false on the first pass, before
    // anything is drawn.
    for (int i = 2; i < kSide - 2; ++i)
        switch (id)
        {
        case 32512: // arrow: from the tip at the corner
            image.hotspot = POINT{0, 0};
            // Three lines leave the tip: the left edge, a steep one and a diagonal. The last pass,
            // i = 19, puts (0, 19), (9, 19) and (9, 9).
            if (i < 20)
                Put(image.rgba, i / 2, i, 0), Put(image.rgba, 0, i, 0), Put(image.rgba, i / 2, i / 2, 0);
            break;
        case 32513: // text cursor: a bar with short serifs
            Put(image.rgba, c, i, 0);
            if (i == 2 || i == kSide - 3)
                for (int dx = -2; dx <= 2; ++dx)
                    Put(image.rgba, c + dx, i, 0);
            break;
        case 32642:
            Put(image.rgba, i, i, 0);
            break;
        case 32643:
            Put(image.rgba, kSide - 1 - i, i, 0);
            break;
        case 32644:
            Put(image.rgba, i, c, 0);
            break;
        case 32645:
            Put(image.rgba, c, i, 0);
            break;
        case 32646:
            Put(image.rgba, i, c, 0), Put(image.rgba, c, i, 0);
            break;
        default:
            return false;
        }
    return true;
}

bool IdOf(LPCWSTR name, UINT& id)
{
    // Only integer ids packed into the pointer are accepted; a name that is real text finds no
    // cursor.
    if (!name || !IS_INTRESOURCE(name)) return false;
    id = (UINT)(ULONG_PTR)name;
    return true;
}
} // namespace

HCURSOR LoadCursorW(HINSTANCE module, LPCWSTR name)
{
    UINT id;
    if (!IdOf(name, id)) return nullptr;
    // Held until the handle is stored, so two threads loading the same cursor cannot create it
    // twice.
    std::lock_guard lock(gMutex);
    auto key = std::make_pair(module, id);
    if (auto it = gLoaded.find(key); it != gLoaded.end()) return it->second;
    CursorImage image;
    if (module)
    {
        auto it = gResources.find(key);
        if (it == gResources.end()) return nullptr;
        image = it->second;
    }
    else if (!SystemCursor(id, image))
        return nullptr;
    HCURSOR cursor = gfx::CreateCursorRgba(kSide, kSide, image.rgba.data(), image.hotspot);
    // A failed creation is not remembered, so the next load tries again.
    if (cursor) gLoaded[key] = cursor;
    return cursor;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    std::lock_guard lock(gMutex);
    HCURSOR previous = gCurrent;
    gCurrent = cursor;
    return previous;
}

namespace
{
int gnWaitDepth = 0;
int gnWaitCount = 0;
} // namespace

CWaitCursor::CWaitCursor()
{
    ui::BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    ui::EndWaitCursor();
}

void ui::BeginWaitCursor()
{
    std::lock_guard lock(gMutex);
    ++gnWaitDepth;
    ++gnWaitCount;
}

void ui::EndWaitCursor()
{
    std::lock_guard lock(gMutex);
    // A surplus end leaves the depth at 0, while the count never falls: two begins and three ends
    // give depth 0 and count 2.
    if (gnWaitDepth > 0) --gnWaitDepth;
}

int ui::WaitCursorDepth()
{
    std::lock_guard lock(gMutex);
    return gnWaitDepth;
}

int ui::WaitCursorCount()
{
    std::lock_guard lock(gMutex);
    return gnWaitCount;
}

HCURSOR GetCursor()
{
    std::lock_guard lock(gMutex);
    return gCurrent;
}

LONG_PTR SetClassLongPtrW(HWND, int, LONG_PTR)
{
    return 0;
}

int ui::RegisterCursorResources(HINSTANCE module, const SCursorResource* cursors, int count)
{
    int taken = 0;
    for (int i = 0; cursors && i < count; ++i)
    {
        const SCursorResource& r = cursors[i];
        // Checked before any mask is read: with exactly 128 bytes, the last index used below, 31 *
        // 4 + 3 = 127, is in range. A refused record does not stop the ones after it.
        if (!r.andMask || !r.xorMask || r.bytes != kCursorMaskBytes || r.xHotspot < 0 || r.yHotspot < 0 ||
            r.xHotspot >= kSide || r.yHotspot >= kSide)
            continue;
        CursorImage image{POINT{r.xHotspot, r.yHotspot}, std::vector<BYTE>((size_t)kSide * kSide * 4, 0)};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
            {
                // Pixel (10, 2) is in byte 2 * 4 + 1 = 9, under bit 0x80 >> 2 = 0x20.
                const size_t byte = (size_t)y * (kSide / 8) + x / 8;
                const BYTE bit = (BYTE)(0x80 >> (x % 8));
                const bool andSet = r.andMask[byte] & bit, xorSet = r.xorMask[byte] & bit;
                if (andSet && !xorSet) continue;
                Put(image.rgba, x, y, !andSet && xorSet ? 255 : 0);
            }
        // Taken for each record after its decoding, so loads on other threads wait only for the
        // store.
        std::lock_guard lock(gMutex);
        gResources[{module, r.id}] = std::move(image);
        ++taken;
    }
    return taken;
}

void ui::UnregisterCursorResources(HINSTANCE module)
{
    std::lock_guard lock(gMutex);
    for (auto it = gResources.begin(); it != gResources.end();)
        it = it->first.first == module ? gResources.erase(it) : std::next(it);
    // Handles are forgotten, not destroyed, because callers may still hold them.
    for (auto it = gLoaded.begin(); it != gLoaded.end();)
        it = it->first.first == module ? gLoaded.erase(it) : std::next(it);
}
