/*
 * Keeps the process-wide table that turns opaque handles into drawing objects and device contexts.
 * A handle is an integer cast to a pointer type, so it is looked up in one of two maps and must
 * not be dereferenced. One mutex guards both maps, but lookups hand out shared pointers, so
 * whatever was found stays alive after its entry is erased. Stock objects sit at fixed numbers
 * filled in by the constructor; other entries take theirs from a running counter.
 */
#include "gfx/HandleTable.h"

#include <cwchar>

namespace gfx
{
void SetCairoEnds(cairo_t* cr, const SPen& pen)
{
    // The cap and join are compared as whole values, so each must hold only its own style bits;
    // any other value falls through to round.
    cairo_set_line_cap(cr, pen.endCap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
                           : pen.endCap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, pen.join == PS_JOIN_MITER   ? CAIRO_LINE_JOIN_MITER
                            : pen.join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                        : CAIRO_LINE_JOIN_ROUND);
}

namespace
{
const uintptr_t kStockBase = 0x1000;
const int kDefaultFontIndex = SYSTEM_FONT;
// Lies above the stock numbers of the header and is also the upper bound in StockIndex, so a
// higher stock index needs that bound raised.
const int kDefaultBitmapIndex = 21;
} // namespace

CHandleTable& CHandleTable::Instance()
{
    // Never destroyed: module-wide device contexts and objects may go after it at exit.
    static CHandleTable* table = new CHandleTable;
    return *table;
}

HGDIOBJ CHandleTable::Stock(int index)
{
    return (HGDIOBJ)(kStockBase + index);
}

HGDIOBJ CHandleTable::DefaultFont()
{
    return Stock(kDefaultFontIndex);
}

HGDIOBJ CHandleTable::DefaultBitmap()
{
    return Stock(kDefaultBitmapIndex);
}

int CHandleTable::StockIndex(HGDIOBJ handle)
{
    // 0x1007 gives 7 (BLACK_PEN) and 0x1016 gives -1. Only the range is tested: an unused number
    // such as 9 passes, though Find returns null for it.
    const uintptr_t h = (uintptr_t)handle;
    return h >= kStockBase && h <= kStockBase + kDefaultBitmapIndex ? (int)(h - kStockBase) : -1;
}

CHandleTable::CHandleTable()
{
    auto stock = [&](int index, DWORD type, SObjectData data) {
        m_objects[kStockBase + index] =
            std::make_shared<SObject>(SObject{type, true, nullptr, std::move(data)});
    };
    // Indexed by the brush number, so the order must follow WHITE_BRUSH (0) to BLACK_BRUSH (4).
    const COLORREF greys[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0};
    for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i)
        stock(i, OBJ_BRUSH, MakeBrush(BS_SOLID, greys[i]));
    stock(NULL_BRUSH, OBJ_BRUSH, MakeBrush(BS_NULL, 0));
    stock(WHITE_PEN, OBJ_PEN, MakePen(PS_SOLID, 0xFFFFFF));
    stock(BLACK_PEN, OBJ_PEN, MakePen(PS_SOLID, 0));
    stock(NULL_PEN, OBJ_PEN, MakePen(PS_NULL, 0));
    stock(kDefaultFontIndex, OBJ_FONT, LOGFONTW{});
    LOGFONTW gui{};
    gui.lfHeight = -11;
    gui.lfWeight = FW_NORMAL;
    wcscpy(gui.lfFaceName, L"MS Shell Dlg");
    stock(DEFAULT_GUI_FONT, OBJ_FONT, gui);
    stock(kDefaultBitmapIndex, OBJ_BITMAP, std::make_shared<CSurface>(1, 1, EFormat::Mono));
}

HGDIOBJ CHandleTable::Add(DWORD type, SObjectData data)
{
    std::lock_guard lock(m_mutex);
    // Device contexts draw from the same counter, so a number never names both.
    uintptr_t id = m_next++;
    m_objects[id] = std::make_shared<SObject>(SObject{type, false, nullptr, std::move(data)});
    return (HGDIOBJ)id;
}

std::shared_ptr<SObject> CHandleTable::Find(HGDIOBJ handle, DWORD type) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_objects.find((uintptr_t)handle);
    // Type 0 accepts an object of any type; a mismatch looks the same as an unknown handle.
    if (it == m_objects.end() || (type && it->second->type != type)) return nullptr;
    return it->second;
}

bool CHandleTable::Replace(HGDIOBJ handle, SObjectData data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_objects.find((uintptr_t)handle);
    if (it == m_objects.end()) return false;
    // Device contexts keep the object they selected; the handle stands for a new one.
    auto object = std::make_shared<SObject>(*it->second);
    // Only the data changes; the copy keeps the type and the stock and selection state.
    object->data = std::move(data);
    it->second = object;
    return true;
}

bool CHandleTable::Remove(HGDIOBJ handle)
{
    std::lock_guard lock(m_mutex);
    auto it = m_objects.find((uintptr_t)handle);
    if (it == m_objects.end() || it->second->stock || it->second->selectedInto) return false;
    m_objects.erase(it);
    return true;
}

HDC CHandleTable::AddDc(std::shared_ptr<CDeviceContext> dc)
{
    std::lock_guard lock(m_mutex);
    uintptr_t id = m_next++;
    m_dcs[id] = std::move(dc);
    return (HDC)id;
}

std::shared_ptr<CDeviceContext> CHandleTable::FindDc(HDC dc) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_dcs.find((uintptr_t)dc);
    return it == m_dcs.end() ? nullptr : it->second;
}

std::shared_ptr<CDeviceContext> CHandleTable::RemoveDc(HDC dc)
{
    std::lock_guard lock(m_mutex);
    auto it = m_dcs.find((uintptr_t)dc);
    if (it == m_dcs.end()) return nullptr;
    // Holding a reference across the erase leaves any destruction to the caller, after the lock is
    // released.
    std::shared_ptr<CDeviceContext> removed = it->second;
    m_dcs.erase(it);
    return removed;
}
std::vector<std::shared_ptr<CDeviceContext>> CHandleTable::Dcs() const
{
    std::lock_guard lock(m_mutex);
    // A snapshot, so callers can walk it without the lock while contexts are added or removed.
    std::vector<std::shared_ptr<CDeviceContext>> dcs;
    for (const auto& [id, dc] : m_dcs)
        dcs.push_back(dc);
    return dcs;
}
} // namespace gfx
