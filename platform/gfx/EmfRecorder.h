// The records of a recording device context (inside the platform library). Every call runs with
// the device context locked.
#pragma once

#include "gfx/EnhMetaFile.h"
#include "gfx/HandleTable.h"

#include <functional>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

namespace gfx
{
class CDeviceContext;

// Little-endian fields of one record.
class CRecordBytes
{
public:
    // Room for a usual record made once.
    CRecordBytes() { m_bytes.reserve(256); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void I32(int32_t v) { Raw(&v, 4); }
    void U16(uint16_t v) { Raw(&v, 2); }
    void Rect(const RECT& r) { Raw(&r, sizeof r); }
    void Point(const POINT& p) { Raw(&p, sizeof p); }
    void Raw(const void* data, size_t size);
    // Zero bytes up to a multiple of 4.
    void Pad();
    size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    void Put32(size_t offset, uint32_t v);

private:
    std::vector<BYTE> m_bytes;
};

// A packed bitmap: info (header and colour table) and bits.
struct SPackedDib
{
    std::vector<BYTE> info;
    std::vector<BYTE> bits;
};
// The bitmap of the surface: 1 bit per pixel with a black and white colour table for a
// monochrome one, else 32 bits; rows bottom-up.
SPackedDib PackSurface(const CSurface& surface);

class CEmfRecorder
{
public:
    // The frame in hundredths of a millimetre, null to frame what is drawn.
    CEmfRecorder(HDC reference, const RECT* frame);

    HDC Reference() const { return m_reference; }

    // A record of the type with the fields after type and size.
    void Add(DWORD type, const CRecordBytes& body);
    void Value(DWORD type, DWORD value);
    // Widens the bounds by the box of the logical points on the device, and the margin.
    void Bound(const CDeviceContext& dc, const POINT* points, int count, int margin);

    // Records the selection, and the object first in a slot of its own; false for what a
    // metafile cannot select (a bitmap).
    bool Select(HGDIOBJ handle, const SObject& object);
    // The object is gone: its slot is freed.
    void Deleted(HGDIOBJ handle);
    // Records the selections and modes of the device context, for a page that starts anew.
    void Snapshot(const CDeviceContext& dc);

    // The image: the header, the records and EOF.
    std::vector<BYTE> Finish() const;

private:
    bool Create(DWORD slot, const SObject& object);

    HDC m_reference;
    std::optional<RECT> m_frame;
    std::vector<BYTE> m_records;
    DWORD m_count = 0;
    RECT m_bounds{0, 0, -1, -1};
    bool m_bounded = false;
    std::unordered_map<HGDIOBJ, DWORD> m_slots;
    // Slot 0 is the metafile; freed slots are taken again, the lowest first.
    DWORD m_slotCount = 1;
    std::priority_queue<DWORD, std::vector<DWORD>, std::greater<DWORD>> m_free;
};
} // namespace gfx
