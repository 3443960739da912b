#include "gfx/WinMetaFile.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace
{
thread_local std::string tLastError;

std::nullptr_t Refuse(const std::string& why)
{
    tLastError = why;
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
}

const uint32_t kPlaceableKey = 0x9AC6CDD7u;
const size_t kPlaceableSize = 22;
const size_t kHeaderSize = 18;
// A metafile file larger than this is not read.
const size_t kMaxFileSize = size_t(64) << 20;

uint16_t U16(const BYTE* p)
{
    return (uint16_t)(p[0] | p[1] << 8);
}
int16_t S16(const BYTE* p)
{
    return (int16_t)U16(p);
}
uint32_t U32(const BYTE* p)
{
    return (uint32_t)U16(p) | (uint32_t)U16(p + 2) << 16;
}

// The metafile's bytes, its placeable header dropped; empty with the reason when they are not
// a sound metafile: a header of 9 words, version 1 or 3, and records that each fit in what is
// left and end with META_EOF.
std::vector<BYTE> Checked(const BYTE* bytes, size_t size, std::string& why)
{
    if (!bytes) return why = "no bytes", std::vector<BYTE>();
    if (size >= kPlaceableSize && U32(bytes) == kPlaceableKey)
    {
        bytes += kPlaceableSize;
        size -= kPlaceableSize;
    }
    if (size < kHeaderSize) return why = "shorter than a header", std::vector<BYTE>();
    const uint16_t type = U16(bytes), headerWords = U16(bytes + 2), version = U16(bytes + 4);
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return why = "not a metafile header", std::vector<BYTE>();
    size_t at = kHeaderSize;
    unsigned records = 0;
    for (;;)
    {
        if (size - at < 6) return why = "a record runs past the end", std::vector<BYTE>();
        const uint64_t bytesOf = (uint64_t)U32(bytes + at) * 2;
        if (bytesOf < 6 || bytesOf > size - at)
            return why = "a record's size does not fit", std::vector<BYTE>();
        if (++records > gfx::kMaxWmfRecords) return why = "too many records", std::vector<BYTE>();
        const uint16_t function = U16(bytes + at + 4);
        at += (size_t)bytesOf;
        if (function == META_EOF) break;
    }
    return std::vector<BYTE>(bytes, bytes + at);
}

class CMetaFiles
{
public:
    static CMetaFiles& Instance()
    {
        static CMetaFiles* files = new CMetaFiles;
        return *files;
    }
    HMETAFILE Add(std::vector<BYTE> bytes)
    {
        std::lock_guard lock(m_mutex);
        const uintptr_t id = m_next++;
        m_files[id] = std::make_shared<const std::vector<BYTE>>(std::move(bytes));
        return (HMETAFILE)id;
    }
    std::shared_ptr<const std::vector<BYTE>> Find(HMETAFILE handle) const
    {
        std::lock_guard lock(m_mutex);
        auto it = m_files.find((uintptr_t)handle);
        return it == m_files.end() ? nullptr : it->second;
    }
    bool Remove(HMETAFILE handle)
    {
        std::lock_guard lock(m_mutex);
        return m_files.erase((uintptr_t)handle) > 0;
    }

private:
    mutable std::mutex m_mutex;
    uintptr_t m_next = 0x50000000;
    std::unordered_map<uintptr_t, std::shared_ptr<const std::vector<BYTE>>> m_files;
};

// One record's parameters, read within the record.
class CParams
{
public:
    CParams(const BYTE* p, size_t size) : m_p(p), m_size(size) {}
    bool Has(size_t words) const { return words * 2 <= m_size; }
    int16_t S(size_t word) const { return S16(m_p + word * 2); }
    uint16_t U(size_t word) const { return U16(m_p + word * 2); }
    uint32_t D(size_t word) const { return U32(m_p + word * 2); }
    const BYTE* At(size_t word) const { return m_p + word * 2; }
    size_t Bytes() const { return m_size; }

private:
    const BYTE* m_p;
    size_t m_size;
};

// Plays the records into a recording; the reason when one cannot be played.
class CPlayer
{
public:
    CPlayer(HDC dc, size_t objects) : m_dc(dc), m_objects(objects, nullptr) {}
    ~CPlayer()
    {
        for (HGDIOBJ object : m_objects)
            if (object) DeleteObject(object);
    }
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    bool Play(uint16_t function, const CParams& p, std::string& why)
    {
        auto need = [&](size_t words)
        {
            if (p.Has(words)) return true;
            why = "record " + std::to_string(function) + " is too short";
            return false;
        };
        switch (function)
        {
        case META_EOF:
            return true;
        case META_SAVEDC:
            SaveDC(m_dc);
            return true;
        case META_RESTOREDC:
            if (!need(1)) return false;
            RestoreDC(m_dc, p.S(0));
            return true;
        case META_SETBKMODE:
            if (!need(1)) return false;
            SetBkMode(m_dc, p.U(0) == TRANSPARENT ? TRANSPARENT : OPAQUE);
            return true;
        case META_SETMAPMODE:
        case META_SETWINDOWEXT:
        case META_SETVIEWPORTEXT:
        case META_SETVIEWPORTORG:
            // The picture's own mapping mode holds.
            return true;
        case META_SETROP2:
            if (!need(1)) return false;
            SetROP2(m_dc, std::clamp<int>(p.U(0), R2_BLACK, R2_WHITE));
            return true;
        case META_SETPOLYFILLMODE:
            if (!need(1)) return false;
            SetPolyFillMode(m_dc, p.U(0) == WINDING ? WINDING : ALTERNATE);
            return true;
        case META_SETTEXTALIGN:
            if (!need(1)) return false;
            SetTextAlign(m_dc, p.U(0) & (TA_UPDATECP | TA_RIGHT | TA_CENTER | TA_BOTTOM | TA_BASELINE));
            return true;
        case META_SETBKCOLOR:
            if (!need(2)) return false;
            SetBkColor(m_dc, p.D(0) & 0xFFFFFF);
            return true;
        case META_SETTEXTCOLOR:
            if (!need(2)) return false;
            SetTextColor(m_dc, p.D(0) & 0xFFFFFF);
            return true;
        case META_SETWINDOWORG:
            if (!need(2)) return false;
            m_origin = POINT{p.S(1), p.S(0)};
            return true;
        case META_MOVETO:
            if (!need(2)) return false;
            MoveToEx(m_dc, p.S(1) - m_origin.x, p.S(0) - m_origin.y, nullptr);
            return true;
        case META_LINETO:
            if (!need(2)) return false;
            LineTo(m_dc, p.S(1) - m_origin.x, p.S(0) - m_origin.y);
            return true;
        case META_RECTANGLE:
        case META_ELLIPSE:
        {
            if (!need(4)) return false;
            const int bottom = p.S(0) - m_origin.y, right = p.S(1) - m_origin.x;
            const int top = p.S(2) - m_origin.y, left = p.S(3) - m_origin.x;
            if (function == META_RECTANGLE)
                Rectangle(m_dc, left, top, right, bottom);
            else
                Ellipse(m_dc, left, top, right, bottom);
            return true;
        }
        case META_POLYLINE:
        case META_POLYGON:
        {
            if (!need(1)) return false;
            const size_t n = p.U(0);
            if (!need(1 + 2 * n)) return false;
            std::vector<POINT> points = Points(p, 1, n);
            if (function == META_POLYLINE)
                Polyline(m_dc, points.data(), (int)n);
            else
                Polygon(m_dc, points.data(), (int)n);
            return true;
        }
        case META_POLYPOLYGON:
        {
            if (!need(1)) return false;
            const size_t polygons = p.U(0);
            if (!need(1 + polygons)) return false;
            size_t at = 1 + polygons;
            for (size_t i = 0; i < polygons; ++i)
            {
                const size_t n = p.U(1 + i);
                if (!need(at + 2 * n)) return false;
                std::vector<POINT> points = Points(p, at, n);
                Polygon(m_dc, points.data(), (int)n);
                at += 2 * n;
            }
            return true;
        }
        case META_TEXTOUT:
        {
            if (!need(1)) return false;
            const size_t n = p.U(0), words = (n + 1) / 2;
            if (!need(1 + words + 2)) return false;
            const std::wstring text = os::AnsiToWide(std::string((const char*)p.At(1), n));
            TextOutW(m_dc, p.S(1 + words + 1) - m_origin.x, p.S(1 + words) - m_origin.y, text.c_str(),
                     (int)text.size());
            return true;
        }
        case META_EXTTEXTOUT:
        {
            if (!need(4)) return false;
            const int y = p.S(0) - m_origin.y, x = p.S(1) - m_origin.x;
            const size_t n = p.U(2);
            const UINT options = p.U(3) & (ETO_OPAQUE | ETO_CLIPPED);
            size_t at = 4;
            RECT rect{};
            if (p.U(3) & (ETO_OPAQUE | ETO_CLIPPED))
            {
                if (!need(8)) return false;
                rect =
                    RECT{p.S(4) - m_origin.x, p.S(5) - m_origin.y, p.S(6) - m_origin.x, p.S(7) - m_origin.y};
                at = 8;
            }
            if (!need(at + (n + 1) / 2)) return false;
            const std::wstring text = os::AnsiToWide(std::string((const char*)p.At(at), n));
            // The advances, when the record holds them, are the font's own here.
            ExtTextOutW(m_dc, x, y, options, options ? &rect : nullptr, text.c_str(), (UINT)text.size(),
                        nullptr);
            return true;
        }
        case META_CREATEPENINDIRECT:
        {
            if (!need(5)) return false;
            const int style = p.U(0) & 0x0F;
            HPEN pen = CreatePen(style <= PS_NULL ? style : PS_SOLID, std::clamp<int>(p.S(1), 0, 1000),
                                 p.D(3) & 0xFFFFFF);
            return Keep(pen, why);
        }
        case META_CREATEBRUSHINDIRECT:
        {
            if (!need(4)) return false;
            const uint16_t style = p.U(0);
            const COLORREF colour = p.D(1) & 0xFFFFFF;
            HBRUSH brush = style == BS_NULL ? (HBRUSH)GetStockObject(NULL_BRUSH)
                           : style == BS_HATCHED
                               ? CreateHatchBrush(std::min<int>(p.U(3), HS_DIAGCROSS), colour)
                               : CreateSolidBrush(colour);
            return Keep(brush, why);
        }
        case META_CREATEFONTINDIRECT:
        {
            if (!need(9)) return false;
            LOGFONTW lf{};
            lf.lfHeight = p.S(0);
            lf.lfWidth = p.S(1);
            lf.lfEscapement = p.S(2);
            lf.lfOrientation = p.S(3);
            lf.lfWeight = std::clamp<int>(p.S(4), 0, 1000);
            const BYTE* b = p.At(5);
            lf.lfItalic = b[0] != 0;
            lf.lfUnderline = b[1] != 0;
            lf.lfStrikeOut = b[2] != 0;
            lf.lfCharSet = b[3];
            const size_t faceBytes = std::min<size_t>(LF_FACESIZE - 1, p.Bytes() - 18);
            const std::string face((const char*)p.At(9), strnlen((const char*)p.At(9), faceBytes));
            const std::wstring wide = os::AnsiToWide(face);
            std::copy_n(wide.c_str(), std::min<size_t>(wide.size(), LF_FACESIZE - 1), lf.lfFaceName);
            return Keep(CreateFontIndirectW(&lf), why);
        }
        case META_SELECTOBJECT:
        case META_DELETEOBJECT:
        {
            if (!need(1)) return false;
            const size_t i = p.U(0);
            if (i >= m_objects.size() || !m_objects[i])
            {
                why = "record " + std::to_string(function) + " names no object";
                return false;
            }
            if (function == META_SELECTOBJECT)
                SelectObject(m_dc, m_objects[i]);
            else
            {
                DeleteObject(m_objects[i]);
                m_objects[i] = nullptr;
            }
            return true;
        }
        default:
            why = "record " + std::to_string(function) + " is not converted";
            return false;
        }
    }

private:
    std::vector<POINT> Points(const CParams& p, size_t at, size_t n) const
    {
        std::vector<POINT> points(n);
        for (size_t i = 0; i < n; ++i)
            points[i] = POINT{p.S(at + 2 * i) - m_origin.x, p.S(at + 2 * i + 1) - m_origin.y};
        return points;
    }

    // A new object takes the lowest free slot of the table.
    bool Keep(HGDIOBJ object, std::string& why)
    {
        auto it = std::find(m_objects.begin(), m_objects.end(), nullptr);
        if (!object || it == m_objects.end())
        {
            if (object) DeleteObject(object);
            why = object ? "more objects than the header holds" : "an object cannot be made";
            return false;
        }
        *it = object;
        return true;
    }

    HDC m_dc;
    std::vector<HGDIOBJ> m_objects;
    POINT m_origin{0, 0};
};
} // namespace

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* bytes)
{
    std::string why;
    std::vector<BYTE> checked = Checked(bytes, size, why);
    if (checked.empty()) return Refuse(why);
    tLastError.clear();
    return CMetaFiles::Instance().Add(std::move(checked));
}

HMETAFILE GetMetaFileW(LPCWSTR fileName)
{
    FILE* f = fileName ? _wfopen(fileName, L"rb") : nullptr;
    if (!f) return Refuse("the file cannot be opened");
    std::vector<BYTE> bytes;
    BYTE chunk[65536];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0 && bytes.size() <= kMaxFileSize)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    if (bytes.size() > kMaxFileSize) return Refuse("the file is too large");
    return SetMetaFileBitsEx((UINT)bytes.size(), bytes.data());
}

UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID bytes)
{
    auto file = CMetaFiles::Instance().Find(metafile);
    if (!file) return 0;
    if (!bytes) return (UINT)file->size();
    if (size < file->size()) return 0;
    std::memcpy(bytes, file->data(), file->size());
    return (UINT)file->size();
}

BOOL DeleteMetaFile(HMETAFILE metafile)
{
    return CMetaFiles::Instance().Remove(metafile);
}

HENHMETAFILE SetWinMetaFileBits(UINT size, const BYTE* bytes, HDC reference, const METAFILEPICT* picture)
{
    std::string why;
    const std::vector<BYTE> checked = Checked(bytes, size, why);
    if (checked.empty()) return Refuse(why);
    if (picture && picture->mm != MM_TEXT && picture->mm != MM_ANISOTROPIC)
        return Refuse("the mapping mode " + std::to_string(picture->mm) + " is not converted");
    HDC dc = CreateEnhMetaFileW(reference, nullptr, nullptr, nullptr);
    if (!dc) return Refuse("no recording");
    bool played = true;
    {
        CPlayer player(dc, U16(checked.data() + 10));
        for (size_t at = kHeaderSize; at < checked.size() && played;)
        {
            const size_t n = (size_t)U32(checked.data() + at) * 2;
            played = player.Play(U16(checked.data() + at + 4), CParams(checked.data() + at + 6, n - 6), why);
            at += n;
        }
        // The objects go before the recording ends.
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
    }
    HENHMETAFILE emf = CloseEnhMetaFile(dc);
    if (!played)
    {
        DeleteEnhMetaFile(emf);
        return Refuse(why);
    }
    if (!emf) return Refuse("the recording failed");
    tLastError.clear();
    return emf;
}

std::wstring gfx::LastWmfError()
{
    return os::Utf8ToWide(tLastError);
}
