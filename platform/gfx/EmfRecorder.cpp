/*
 * Builds an enhanced metafile in memory. Each record's body is gathered in a CRecordBytes, and Add
 * puts type and size before it and appends it to one growing byte vector. Select gives a drawing
 * object a slot in the metafile's handle table on first use, writing its creation record before
 * the one that selects it, and Deleted frees the slot for another object. Bound grows the device
 * rectangle that the drawing covers. Finish puts a header before the records and an EOF record
 * after them, using the totals gathered along the way.
 */
#include "gfx/EmfRecorder.h"
#include "gfx/DeviceContext.h"
#include "os/CodePage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "records are written in the host's byte order");
// Some structs are copied whole and other records are written field by field to match these
// layouts, so any padding or wider field would shift the data.
static_assert(sizeof(ENHMETAHEADER) == 108 && sizeof(LOGFONTW16) == 92 && sizeof(EMREXTTEXTOUTW) == 76 &&
              sizeof(EMRSTRETCHDIBITS) == 80 && offsetof(EMREXTCREATEPEN, elp.elpStyleEntry) == 52 &&
              sizeof(EMRCREATEPEN) == 28 && sizeof(EMRCREATEDIBPATTERNBRUSHPT) == 32);

namespace gfx
{
void CRecordBytes::Raw(const void* data, size_t size)
{
    const size_t at = m_bytes.size();
    m_bytes.resize(at + size);
    // memcpy must not get a null pointer even for no bytes, which an empty source may supply. The
    // source must not lie in m_bytes itself, as the resize may move it.
    if (size) std::memcpy(m_bytes.data() + at, data, size);
}

void CRecordBytes::Pad()
{
    while (m_bytes.size() % 4)
        m_bytes.push_back(0);
}

void CRecordBytes::Put32(size_t offset, uint32_t v)
{
    // Overwrites four bytes that must already have been appended; it does not grow the body.
    std::memcpy(m_bytes.data() + offset, &v, 4);
}

SPackedDib PackSurface(const CSurface& surface)
{
    const bool mono = surface.Format() == EFormat::Mono;
    const int width = surface.Width(), height = surface.Height();
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = mono ? 1 : 32;
    header.biCompression = BI_RGB;
    const size_t stride = ((size_t)width * header.biBitCount + 31) / 32 * 4;
    header.biSizeImage = (DWORD)(stride * height);
    SPackedDib dib;
    dib.info.resize(sizeof header);
    std::memcpy(dib.info.data(), &header, sizeof header);
    if (mono)
    {
        const RGBQUAD colours[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
        dib.info.insert(dib.info.end(), (const BYTE*)colours, (const BYTE*)colours + sizeof colours);
    }
    dib.bits.assign(stride * height, 0);
    surface.BeginDirect();
    for (int y = 0; y < height; ++y)
    {
        // A positive height means bottom-up rows, so surface row 0 goes to the end of the bits.
        BYTE* row = dib.bits.data() + stride * (size_t)(height - 1 - y);
        for (int x = 0; x < width; ++x)
            if (mono)
                row[x / 8] |= surface.Bit(x, y) ? (BYTE)(0x80 >> (x % 8)) : 0;
            else
            {
                const uint32_t pixel = surface.Get(x, y); // 0x00RRGGBB: blue, green, red in memory
                // On a little-endian host the bytes of the pixel already stand in the order a
                // 32-bit bitmap wants, with a zero fourth byte.
                std::memcpy(row + 4 * (size_t)x, &pixel, 4);
            }
    }
    return dib;
}

CEmfRecorder::CEmfRecorder(HDC reference, const RECT* frame) : m_reference(reference)
{
    if (frame) m_frame = *frame;
}

void CEmfRecorder::Add(DWORD type, const CRecordBytes& body)
{
    // The size covers the 8 bytes of type and size, and the body rounded up to a multiple of 4: a
    // body of 13 bytes gives 8 + 16 = 24. The resize has already zeroed the padding.
    const size_t size = 8 + (body.Size() + 3) / 4 * 4;
    const size_t at = m_records.size();
    m_records.resize(at + size, 0);
    std::memcpy(m_records.data() + at, &type, 4);
    const uint32_t size32 = (uint32_t)size;
    std::memcpy(m_records.data() + at + 4, &size32, 4);
    if (body.Size()) std::memcpy(m_records.data() + at + 8, body.Bytes().data(), body.Size());
    ++m_count;
}

void CEmfRecorder::Value(DWORD type, DWORD value)
{
    CRecordBytes body;
    body.U32(value);
    Add(type, body);
}

void CEmfRecorder::Bound(const CDeviceContext& dc, const POINT* points, int count, int margin)
{
    for (int i = 0; i < count; ++i)
    {
        double x, y;
        dc.ToDevice(points[i].x, points[i].y, x, y);
        // The limit keeps the conversion to LONG in range for extreme transforms and leaves about
        // 1e9 for the margin. A device point (10, 20) with margin 2 gives the rectangle 8, 18, 12,
        // 22.
        const LONG px = (LONG)std::clamp(std::floor(x), -1e9, 1e9),
                   py = (LONG)std::clamp(std::floor(y), -1e9, 1e9);
        const RECT r{px - margin, py - margin, px + margin, py + margin};
        if (!m_bounded)
            m_bounds = r, m_bounded = true;
        else
            m_bounds = RECT{std::min(m_bounds.left, r.left), std::min(m_bounds.top, r.top),
                            std::max(m_bounds.right, r.right), std::max(m_bounds.bottom, r.bottom)};
    }
}

bool CEmfRecorder::Select(HGDIOBJ handle, const SObject& object)
{
    const int stock = CHandleTable::StockIndex(handle);
    if (object.type == OBJ_BITMAP) return false;
    if (stock >= 0)
    {
        Value(EMR_SELECTOBJECT, ENHMETA_STOCK_OBJECT | (DWORD)stock);
        return true;
    }
    auto it = m_slots.find(handle);
    DWORD slot;
    if (it != m_slots.end())
        slot = it->second;
    else
    {
        slot = m_free.empty() ? m_slotCount : m_free.top();
        // Slots stop at 0xFFFE because the header stores their number in 16 bits. The slot is only
        // claimed below, once Create has succeeded, so a failure writes no record and leaves the
        // free list and the count as they were.
        if (slot > 0xFFFE || !Create(slot, object)) return false;
        if (m_free.empty())
            ++m_slotCount;
        else
            m_free.pop();
        m_slots[handle] = slot;
    }
    Value(EMR_SELECTOBJECT, slot);
    return true;
}

void CEmfRecorder::Deleted(HGDIOBJ handle)
{
    auto it = m_slots.find(handle);
    if (it == m_slots.end()) return;
    // The mapping must go together with the object: a later object given the same handle value
    // would otherwise be taken for this one. Handles that never got a slot need no record.
    // m_slotCount does not shrink, so the header's table still covers the slots used earlier.
    Value(EMR_DELETEOBJECT, it->second);
    m_free.push(it->second);
    m_slots.erase(it);
}

bool CEmfRecorder::Create(DWORD slot, const SObject& object)
{
    CRecordBytes body;
    body.U32(slot);
    if (object.type == OBJ_PEN)
    {
        const SPen& pen = std::get<SPen>(object.data);
        if (!pen.extended)
        {
            body.U32(pen.style);
            body.Point(POINT{pen.width, 0});
            body.U32(pen.colour);
            Add(EMR_CREATEPEN, body);
            return true;
        }
        for (int i = 0; i < 4; ++i)
            body.U32(0); // no brush bitmap
        body.U32(pen.style | pen.endCap | pen.join | (pen.geometric ? PS_GEOMETRIC : PS_COSMETIC));
        body.U32((DWORD)pen.width);
        body.U32(BS_SOLID);
        body.U32(pen.colour);
        body.U32(0);
        // The number of style entries closes the fixed part: with the slot, eleven 32-bit values
        // after the 8 bytes of type and size make 52. Two entries bring the record to 60 bytes.
        body.U32((DWORD)pen.user.size());
        for (DWORD entry : pen.user)
            body.U32(entry);
        Add(EMR_EXTCREATEPEN, body);
        return true;
    }
    if (object.type == OBJ_BRUSH)
    {
        const SBrush& brush = std::get<SBrush>(object.data);
        if (brush.style != BS_PATTERN)
        {
            body.U32(brush.style);
            body.U32(brush.colour);
            body.U32((DWORD)brush.hatch);
            Add(EMR_CREATEBRUSHINDIRECT, body);
            return true;
        }
        if (!brush.pattern) return false;
        const SPackedDib dib = PackSurface(*brush.pattern);
        // Offsets count from the start of the record, including the type and size that Add writes
        // later. For an 8 x 8 monochrome pattern the info takes 48 bytes from 32 and the bits 32
        // bytes from 80.
        const DWORD offBmi = sizeof(EMRCREATEDIBPATTERNBRUSHPT), offBits = offBmi + (DWORD)dib.info.size();
        body.U32(DIB_RGB_COLORS);
        body.U32(offBmi);
        body.U32((DWORD)dib.info.size());
        body.U32(offBits);
        body.U32((DWORD)dib.bits.size());
        body.Raw(dib.info.data(), dib.info.size());
        body.Raw(dib.bits.data(), dib.bits.size());
        Add(brush.pattern->Format() == EFormat::Mono ? EMR_CREATEMONOBRUSH : EMR_CREATEDIBPATTERNBRUSHPT,
            body);
        return true;
    }
    if (object.type == OBJ_FONT)
    {
        const LOGFONTW& f = std::get<LOGFONTW>(object.data);
        LOGFONTW16 font = LogFontFields<LOGFONTW16>(f);
        const std::u16string face =
            os::WideToUtf16(std::wstring(f.lfFaceName, wcsnlen(f.lfFaceName, LF_FACESIZE)));
        // At most LF_FACESIZE - 1 units are copied, which keeps the last element for the
        // terminator.
        std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
        body.Raw(&font, sizeof font);
        Add(EMR_EXTCREATEFONTINDIRECTW, body);
        return true;
    }
    return false;
}

void CEmfRecorder::Snapshot(const CDeviceContext& dc)
{
    CHandleTable& table = CHandleTable::Instance();
    // Objects selected before recording began have no records yet; passing them through Select
    // creates and selects them, so playback starts with the same ones.
    for (UINT type : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT})
        if (HGDIOBJ handle = dc.Current(type))
            if (std::shared_ptr<SObject> object = table.Find(handle)) Select(handle, *object);
    Value(EMR_SETBKMODE, (DWORD)dc.m_bkMode);
    Value(EMR_SETBKCOLOR, dc.m_bkColour);
    Value(EMR_SETTEXTCOLOR, dc.m_textColour);
    Value(EMR_SETTEXTALIGN, dc.m_textAlign);
    Value(EMR_SETROP2, (DWORD)dc.m_rop2);
    Value(EMR_SETPOLYFILLMODE, (DWORD)dc.m_fillMode);
    Value(EMR_SETARCDIRECTION, (DWORD)dc.m_arcDirection);
    Value(EMR_SETSTRETCHBLTMODE, (DWORD)dc.m_stretchMode);
    if (dc.m_graphicsMode == GM_ADVANCED)
    {
        CRecordBytes body;
        body.Raw(&dc.m_xform, sizeof dc.m_xform);
        Add(EMR_SETWORLDTRANSFORM, body);
    }
}

std::vector<BYTE> CEmfRecorder::Finish() const
{
    const int horzRes = GetDeviceCaps(m_reference, HORZRES), vertRes = GetDeviceCaps(m_reference, VERTRES);
    // At least 1, as the resolutions divide below.
    const int dpiX = std::max(1, GetDeviceCaps(m_reference, LOGPIXELSX));
    const int dpiY = std::max(1, GetDeviceCaps(m_reference, LOGPIXELSY));
    ENHMETAHEADER h{};
    h.iType = EMR_HEADER;
    h.nSize = sizeof h;
    // The bounds include their right and bottom edges, so -1 there stands for nothing drawn; zeros
    // would mean one pixel.
    h.rclBounds = m_bounded ? m_bounds : RECT{0, 0, -1, -1};
    if (m_frame)
        h.rclFrame = *m_frame;
    else if (m_bounded)
        h.rclFrame = RECT{(LONG)std::lround(m_bounds.left * 2540.0 / dpiX),
                          (LONG)std::lround(m_bounds.top * 2540.0 / dpiY),
                          (LONG)std::lround(m_bounds.right * 2540.0 / dpiX),
                          (LONG)std::lround(m_bounds.bottom * 2540.0 / dpiY)};
    h.dSignature = ENHMETA_SIGNATURE;
    h.nVersion = 0x10000;
    // m_count holds only the records that went through Add; the header and EOF are the other two.
    h.nRecords = m_count + 2;
    h.nHandles = (WORD)m_slotCount;
    h.szlDevice = SIZE{horzRes, vertRes};
    h.szlMillimeters =
        SIZE{(LONG)std::lround(horzRes * 25.4 / dpiX), (LONG)std::lround(vertRes * 25.4 / dpiY)};
    h.szlMicrometers =
        SIZE{(LONG)std::lround(horzRes * 25400.0 / dpiX), (LONG)std::lround(vertRes * 25400.0 / dpiY)};
    // EOF carries no palette entries and repeats its own size in its last field.
    const EMREOF eof{{EMR_EOF, sizeof(EMREOF)}, 0, sizeof(EMREOF) - 4, sizeof(EMREOF)};
    // The exact length of the image, which CheckEmfImage compares with the bytes it is given.
    h.nBytes = (DWORD)(sizeof h + m_records.size() + sizeof eof);
    std::vector<BYTE> image(h.nBytes);
    std::memcpy(image.data(), &h, sizeof h);
    if (!m_records.empty()) std::memcpy(image.data() + sizeof h, m_records.data(), m_records.size());
    std::memcpy(image.data() + sizeof h + m_records.size(), &eof, sizeof eof);
    return image;
}
} // namespace gfx
