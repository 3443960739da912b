/*
 * Validates metafile bytes before they are used, reporting the first problem as text.
 * CheckEmfImage tests the header, then walks the records by their own sizes and passes each to
 * CheckEmfRecord. That function first establishes the record's size and its fixed part, and only
 * then reads the counts, offsets and object indexes whose positions the fixed part covers. The
 * order matters throughout: each read relies on the size tests before it. Nothing is kept between
 * calls, and the bytes are not changed.
 */
#include "gfx/EmfReader.h"
#include "gfx/DibFormat.h"

#include <cstring>
#include <map>

namespace gfx
{
namespace
{
uint32_t U32(const BYTE* record, size_t offset)
{
    // Copied rather than read through a cast pointer, since the bytes need not be aligned. The
    // caller must already know that four bytes exist at the offset.
    uint32_t v;
    std::memcpy(&v, record + offset, 4);
    return v;
}

// The smallest size of each record type that is read.
size_t MinimumSize(DWORD type)
{
    // These sizes are also where the variable data may begin, and they cover every field that
    // CheckEmfRecord reads unconditionally. For a polygon, 28 bytes reach just past the point
    // count at offset 24. A new case in CheckEmfRecord that reads further fields needs its size
    // here as well; the default covers only type and size.
    switch (type)
    {
    case EMR_HEADER:
        return 88;
    case EMR_EOF:
    case EMR_SETPIXELV:
        return 20;
    case EMR_MOVETOEX:
    case EMR_LINETO:
        return 16;
    case EMR_POLYLINE16:
    case EMR_POLYGON16:
    case EMR_POLYLINE:
    case EMR_POLYGON:
    case EMR_CREATEPEN:
        return 28;
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
    case EMR_CREATEBRUSHINDIRECT:
        return 24;
    case EMR_ARC:
        return 40;
    case EMR_STRETCHDIBITS:
        return sizeof(EMRSTRETCHDIBITS);
    case EMR_SETMAPMODE:
    case EMR_SETBKMODE:
    case EMR_SETPOLYFILLMODE:
    case EMR_SETROP2:
    case EMR_SETSTRETCHBLTMODE:
    case EMR_SETTEXTALIGN:
    case EMR_SETTEXTCOLOR:
    case EMR_SETBKCOLOR:
    case EMR_RESTOREDC:
    case EMR_SETARCDIRECTION:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
        return 12;
    case EMR_SETWORLDTRANSFORM:
        return sizeof(EMRSETWORLDTRANSFORM);
    case EMR_MODIFYWORLDTRANSFORM:
        return sizeof(EMRMODIFYWORLDTRANSFORM);
    case EMR_EXTCREATEPEN:
        return offsetof(EMREXTCREATEPEN, elp.elpStyleEntry);
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
        return sizeof(EMRCREATEDIBPATTERNBRUSHPT);
    case EMR_EXTCREATEFONTINDIRECTW:
        return 12 + sizeof(LOGFONTW16);
    case EMR_EXTTEXTOUTW:
        return sizeof(EMREXTTEXTOUTW);
    case EMR_EXTSELECTCLIPRGN:
        return 16;
    default:
        return 8;
    }
}

// Whether the bytes at offset, size long, lie inside the record after its fixed part.
bool Inside(uint64_t offset, uint64_t size, size_t fixed, size_t recordSize)
{
    // An empty range passes whatever its offset, so unused parts may carry any offset. The callers
    // pass values taken from 32-bit fields, so the 64-bit sum cannot wrap. With a fixed part of 32
    // and a record of 112 bytes, 32 bytes at offset 80 just fit, and at 84 they do not.
    return size == 0 || (offset >= fixed && offset + size <= recordSize);
}

// A packed bitmap of the record: info and bits inside it, an uncompressed bitmap of a kind that
// is drawn, bits enough for its rows.
bool CheckDib(const BYTE* record, size_t size, size_t fixed, size_t at, std::string& why)
{
    // The four fields lie one after the other from `at`: offset and size of the info, then offset
    // and size of the bits. The offsets count from the start of the record.
    const uint32_t offBmi = U32(record, at), cbBmi = U32(record, at + 4);
    const uint32_t offBits = U32(record, at + 8), cbBits = U32(record, at + 12);
    if (cbBmi < sizeof(BITMAPINFOHEADER) || !Inside(offBmi, cbBmi, fixed, size))
    {
        why = "the bitmap info (" + std::to_string(cbBmi) + " bytes at " + std::to_string(offBmi) +
              ") does not fit the record";
        return false;
    }
    if (cbBits == 0 || !Inside(offBits, cbBits, fixed, size))
    {
        why = "the bitmap bits (" + std::to_string(cbBits) + " bytes at " + std::to_string(offBits) +
              ") do not fit the record";
        return false;
    }
    // A zeroed, aligned copy with room for the two colours of a 1-bit bitmap. Read looks at those
    // colours without knowing how many bytes there are, so a record whose info stops after the
    // header gives it zeros here instead of bytes beyond the info.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } info{};
    std::memcpy(&info, record + offBmi, std::min<size_t>(cbBmi, sizeof info));
    CDibFormat format;
    // Read alone would take a longer header too; exactly 40 bytes are required here, so that the
    // colours directly follow the header as in the local struct.
    if (info.header.biSize != sizeof(BITMAPINFOHEADER) ||
        !format.Read((const BITMAPINFO*)&info, DIB_RGB_COLORS))
    {
        why = "the bitmap is not an uncompressed bitmap of 1, 16, 24 or 32 bits with a 40-byte header";
        return false;
    }
    // Only a 1-bit bitmap can fail this: it needs 40 + 2 * 4 = 48 bytes of info, while the other
    // depths need just the 40 already tested.
    if (cbBmi < format.InfoSize())
    {
        why = "the bitmap info lacks its colour table";
        return false;
    }
    if (cbBits < format.Size(format.Height()))
    {
        why = "the bitmap bits (" + std::to_string(cbBits) + " bytes) are fewer than its " +
              std::to_string(format.Height()) + " rows need";
        return false;
    }
    return true;
}

bool CheckSlot(DWORD index, UINT objects, std::string& why)
{
    // Slot 0 is reserved in a metafile's handle table and cannot be named by a record. A table of
    // 3 slots therefore allows the indexes 1 and 2.
    if (index >= 1 && index < objects) return true;
    why = "object index " + std::to_string(index) + " is outside the handle table of " +
          std::to_string(objects) + " slots";
    return false;
}
} // namespace

std::string EmfRecordName(DWORD type)
{
    static const std::map<DWORD, const char*> names = {
        {EMR_HEADER, "EMR_HEADER"},
        {EMR_POLYGON, "EMR_POLYGON"},
        {EMR_POLYLINE, "EMR_POLYLINE"},
        {EMR_EOF, "EMR_EOF"},
        {EMR_SETPIXELV, "EMR_SETPIXELV"},
        {EMR_SETMAPMODE, "EMR_SETMAPMODE"},
        {EMR_SETBKMODE, "EMR_SETBKMODE"},
        {EMR_SETPOLYFILLMODE, "EMR_SETPOLYFILLMODE"},
        {EMR_SETROP2, "EMR_SETROP2"},
        {EMR_SETSTRETCHBLTMODE, "EMR_SETSTRETCHBLTMODE"},
        {EMR_SETTEXTALIGN, "EMR_SETTEXTALIGN"},
        {EMR_SETTEXTCOLOR, "EMR_SETTEXTCOLOR"},
        {EMR_SETBKCOLOR, "EMR_SETBKCOLOR"},
        {EMR_MOVETOEX, "EMR_MOVETOEX"},
        {EMR_SAVEDC, "EMR_SAVEDC"},
        {EMR_RESTOREDC, "EMR_RESTOREDC"},
        {EMR_SETWORLDTRANSFORM, "EMR_SETWORLDTRANSFORM"},
        {EMR_MODIFYWORLDTRANSFORM, "EMR_MODIFYWORLDTRANSFORM"},
        {EMR_SELECTOBJECT, "EMR_SELECTOBJECT"},
        {EMR_CREATEPEN, "EMR_CREATEPEN"},
        {EMR_CREATEBRUSHINDIRECT, "EMR_CREATEBRUSHINDIRECT"},
        {EMR_DELETEOBJECT, "EMR_DELETEOBJECT"},
        {EMR_ELLIPSE, "EMR_ELLIPSE"},
        {EMR_RECTANGLE, "EMR_RECTANGLE"},
        {EMR_ARC, "EMR_ARC"},
        {EMR_LINETO, "EMR_LINETO"},
        {EMR_SETARCDIRECTION, "EMR_SETARCDIRECTION"},
        {EMR_EXTSELECTCLIPRGN, "EMR_EXTSELECTCLIPRGN"},
        {EMR_STRETCHDIBITS, "EMR_STRETCHDIBITS"},
        {EMR_EXTCREATEFONTINDIRECTW, "EMR_EXTCREATEFONTINDIRECTW"},
        {EMR_EXTTEXTOUTW, "EMR_EXTTEXTOUTW"},
        {EMR_POLYGON16, "EMR_POLYGON16"},
        {EMR_POLYLINE16, "EMR_POLYLINE16"},
        {EMR_CREATEMONOBRUSH, "EMR_CREATEMONOBRUSH"},
        {EMR_CREATEDIBPATTERNBRUSHPT, "EMR_CREATEDIBPATTERNBRUSHPT"},
        {EMR_EXTCREATEPEN, "EMR_EXTCREATEPEN"}};
    auto it = names.find(type);
    // An unlisted type is no error: it gets its number as a name, so messages can still identify
    // the record.
    return it != names.end() ? it->second : "record type " + std::to_string(type);
}

bool CheckEmfRecord(const BYTE* record, size_t available, UINT objects, std::string& why)
{
    if (available < 8)
    {
        why = "only " + std::to_string(available) + " bytes are left, fewer than a record's 8";
        return false;
    }
    const DWORD type = U32(record, 0), size = U32(record, 4);
    // A size of 0 would leave the walk in CheckEmfImage at the same offset for good, and one below
    // 8 would place the next record inside this one's type and size.
    if (size < 8)
    {
        why = "size " + std::to_string(size) + " is below 8";
        return false;
    }
    if (size % 4)
    {
        why = "size " + std::to_string(size) + " is not a multiple of 4";
        return false;
    }
    if (size > available)
    {
        why = "size " + std::to_string(size) + " runs past the end (" + std::to_string(available) +
              " bytes left)";
        return false;
    }
    const size_t fixed = MinimumSize(type);
    if (size < fixed)
    {
        why = "size " + std::to_string(size) + " is below the record's " + std::to_string(fixed) + " bytes";
        return false;
    }
    auto counted = [&](uint64_t count, uint64_t each, const char* what)
    {
        // The count is widened to 64 bits, so even the largest 32-bit count times 8 cannot wrap
        // and seem to fit. Five 16-bit points need 28 + 5 * 4 = 48 bytes; a record of 44 is
        // refused.
        if (fixed + count * each <= size) return true;
        why = std::to_string(count) + " " + what + " do not fit the record";
        return false;
    };
    switch (type)
    {
    case EMR_POLYLINE16:
    case EMR_POLYGON16:
        return counted(U32(record, 24), 4, "points");
    case EMR_POLYLINE:
    case EMR_POLYGON:
        return counted(U32(record, 24), 8, "points");
    case EMR_CREATEPEN:
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_EXTCREATEFONTINDIRECTW:
        return CheckSlot(U32(record, 8), objects, why);
    case EMR_EXTCREATEPEN:
    {
        if (!CheckSlot(U32(record, 8), objects, why)) return false;
        // The style entries are the pen's variable tail, so the fixed part ends where the first
        // one would begin.
        if (!counted(U32(record, offsetof(EMREXTCREATEPEN, elp.elpNumEntries)), 4, "style entries"))
            return false;
        if (!Inside(U32(record, 12), U32(record, 16), fixed, size) ||
            !Inside(U32(record, 20), U32(record, 24), fixed, size))
        {
            why = "the pen's bitmap does not fit the record";
            return false;
        }
        return true;
    }
    case EMR_CREATEMONOBRUSH:
    case EMR_CREATEDIBPATTERNBRUSHPT:
        return CheckSlot(U32(record, 8), objects, why) && CheckDib(record, size, fixed, 16, why);
    case EMR_STRETCHDIBITS:
        return CheckDib(record, size, fixed, offsetof(EMRSTRETCHDIBITS, offBmiSrc), why);
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
    {
        const DWORD index = U32(record, 8);
        // Stock objects are named by number with the flag bit set and take no slot, so the handle
        // table does not limit them. Without the flag the value is a slot index.
        if (!(index & ENHMETA_STOCK_OBJECT)) return CheckSlot(index, objects, why);
        if ((index & ~ENHMETA_STOCK_OBJECT) <= 19) return true;
        why = "stock object " + std::to_string(index & ~ENHMETA_STOCK_OBJECT) + " does not exist";
        return false;
    }
    case EMR_EXTTEXTOUTW:
    {
        const uint64_t chars = U32(record, offsetof(EMREXTTEXTOUTW, emrtext.nChars));
        const uint32_t offString = U32(record, offsetof(EMREXTTEXTOUTW, emrtext.offString));
        const uint32_t offDx = U32(record, offsetof(EMREXTTEXTOUTW, emrtext.offDx));
        // Each character takes a 2-byte UTF-16 unit and a 4-byte advance, so three characters need
        // 6 bytes of string and 12 of advances, both after the fixed part. The advances are
        // required whenever there is text. Without text neither offset is looked at.
        if (chars > 0 &&
            (!Inside(offString, chars * 2, fixed, size) || !Inside(offDx, chars * 4, fixed, size)))
        {
            why = std::to_string(chars) + " characters do not fit the record";
            return false;
        }
        return true;
    }
    case EMR_EXTSELECTCLIPRGN:
    {
        const uint64_t cb = U32(record, 8);
        const DWORD mode = U32(record, 12);
        if (mode < RGN_AND || mode > RGN_COPY)
        {
            why = "region mode " + std::to_string(mode) + " does not exist";
            return false;
        }
        if (cb == 0) return true;
        // The order of the tests matters: the first two show that the 32-byte region header lies
        // inside the record, before its own size (offset 16) and rectangle count (offset 24) are
        // read. Two rectangles need 32 + 2 * 16 = 64 bytes of region data.
        if (fixed + cb > size || cb < sizeof(RGNDATAHEADER) || U32(record, 16) != sizeof(RGNDATAHEADER) ||
            sizeof(RGNDATAHEADER) + (uint64_t)U32(record, 24) * sizeof(RECT) > cb)
        {
            why = "the region's rectangles do not fit the record";
            return false;
        }
        return true;
    }
    default:
        return true;
    }
}

bool CheckEmfImage(const BYTE* bytes, size_t size, std::string& error)
{
    if (!bytes || size < 88)
    {
        error = "the image (" + std::to_string(size) + " bytes) is shorter than a header";
        return false;
    }
    ENHMETAHEADER header{};
    // Headers come in more than one length, 88 bytes being the shortest. A shorter image leaves
    // the tail of the struct zero, and the fields used below all lie within the first 88 bytes.
    std::memcpy(&header, bytes, std::min(size, sizeof header));
    if (header.iType != EMR_HEADER)
    {
        error = "record 0 is " + EmfRecordName(header.iType) + ", not the header";
        return false;
    }
    if (header.nSize < 88 || header.nSize % 4 || header.nSize > size)
    {
        error = "record 0 (EMR_HEADER): size " + std::to_string(header.nSize) + " does not fit the image";
        return false;
    }
    if (header.dSignature != ENHMETA_SIGNATURE)
    {
        error = "record 0 (EMR_HEADER): the signature is not \" EMF\"";
        return false;
    }
    if (header.nBytes != size)
    {
        error = "record 0 (EMR_HEADER): nBytes " + std::to_string(header.nBytes) +
                " differs from the image's " + std::to_string(size) + " bytes";
        return false;
    }
    if (header.nHandles == 0)
    {
        error = "record 0 (EMR_HEADER): the handle table has no slots";
        return false;
    }
    size_t offset = header.nSize;
    // The header is record 0 and already counted.
    DWORD count = 1;
    bool eof = false;
    while (offset < size)
    {
        // Fewer than 4 bytes may be left, too few for a type. The 0 only serves the tests and the
        // message, as CheckEmfRecord then refuses the remainder for its length.
        const DWORD type = size - offset >= 4 ? U32(bytes, offset) : 0;
        std::string why;
        if (eof)
            why = "it follows the EOF record";
        else if (type == EMR_HEADER)
            why = "a header must come first";
        if (!why.empty() || !CheckEmfRecord(bytes + offset, size - offset, header.nHandles, why))
        {
            error = "record " + std::to_string(count) + " (" + EmfRecordName(type) + ") at byte " +
                    std::to_string(offset) + ": " + why;
            return false;
        }
        eof = type == EMR_EOF;
        // Advances only after the record has passed, which guarantees a size of at least 8 and no
        // more than what is left. The walk therefore moves on each time and ends exactly at the
        // image's size.
        offset += U32(bytes, offset + 4);
        ++count;
    }
    if (!eof)
    {
        error = "the image does not end with an EOF record";
        return false;
    }
    // The count includes the header and the EOF record: a header, one rectangle and EOF make 3.
    if (header.nRecords != count)
    {
        error = "record 0 (EMR_HEADER): nRecords " + std::to_string(header.nRecords) + " differs from the " +
                std::to_string(count) + " records";
        return false;
    }
    return true;
}
} // namespace gfx
