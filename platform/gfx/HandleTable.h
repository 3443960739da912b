// The handles of the device contexts and drawing objects and what they stand for (inside the
// platform library).
#pragma once

#include "gfx/Gdi.h"
#include "gfx/Region.h"
#include "gfx/Surface.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace gfx
{
class CDeviceContext;

struct SPen
{
    UINT style = PS_SOLID;  // PS_SOLID ... PS_USERSTYLE
    bool geometric = false; // drawn by its width; else one pixel wide
    bool extended = false;  // made by ExtCreatePen
    int width = 1;
    COLORREF colour = 0;
    DWORD endCap = PS_ENDCAP_ROUND;
    DWORD join = PS_JOIN_ROUND;
    std::vector<DWORD> user; // the dashes and gaps of PS_USERSTYLE
};

inline SPen MakePen(UINT style, COLORREF colour)
{
    SPen pen;
    pen.style = style;
    pen.colour = colour;
    return pen;
}

// Sets cairo's line caps and joins to the pen's.
void SetCairoEnds(cairo_t* cr, const SPen& pen);

struct SBrush
{
    UINT style = BS_SOLID;
    COLORREF colour = 0;
    int hatch = 0;
    std::shared_ptr<CSurface> pattern; // BS_PATTERN
};

inline SBrush MakeBrush(UINT style, COLORREF colour, int hatch = 0)
{
    SBrush brush;
    brush.style = style;
    brush.colour = colour;
    brush.hatch = hatch;
    return brush;
}

using SObjectData = std::variant<LOGFONTW, SPen, SBrush, std::shared_ptr<CSurface>, CRegion>;

struct SObject
{
    DWORD type; // OBJ_FONT, OBJ_PEN, OBJ_BRUSH, OBJ_BITMAP or OBJ_REGION
    bool stock = false;
    HDC selectedInto = nullptr; // a bitmap is selected into one device context at a time
    SObjectData data;
};

class CHandleTable
{
public:
    static CHandleTable& Instance();

    // Stock handles: GetStockObject's, the default font and the default 1 x 1 bitmap.
    static HGDIOBJ Stock(int index);
    static HGDIOBJ DefaultFont();
    static HGDIOBJ DefaultBitmap();
    // The number of a stock handle (the default font is SYSTEM_FONT), -1 for any other.
    static int StockIndex(HGDIOBJ handle);

    HGDIOBJ Add(DWORD type, SObjectData data);
    // The object of the handle (of the type, when one is given), or null.
    std::shared_ptr<SObject> Find(HGDIOBJ handle, DWORD type = 0) const;
    // Replaces what the handle stands for, keeping its type; false for an unknown handle.
    bool Replace(HGDIOBJ handle, SObjectData data);
    // False for stock objects, selected bitmaps and unknown handles.
    bool Remove(HGDIOBJ handle);

    HDC AddDc(std::shared_ptr<CDeviceContext> dc);
    std::shared_ptr<CDeviceContext> FindDc(HDC dc) const;
    std::shared_ptr<CDeviceContext> RemoveDc(HDC dc);
    std::vector<std::shared_ptr<CDeviceContext>> Dcs() const;

    // Guards the table and the selection marks of bitmaps.
    std::mutex& Mutex() const { return m_mutex; }

private:
    CHandleTable();

    mutable std::mutex m_mutex;
    uintptr_t m_next = 0x10000;
    std::unordered_map<uintptr_t, std::shared_ptr<SObject>> m_objects;
    std::unordered_map<uintptr_t, std::shared_ptr<CDeviceContext>> m_dcs;
};
} // namespace gfx
