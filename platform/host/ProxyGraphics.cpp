#include "host/ProxyGraphics.h"
#include "host/AcDbArc.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace
{
using Primitive = AcGiWorldGeometry::Primitive;

// Graphics larger than this are refused on read.
constexpr size_t kMaxGraphics = 64u << 20;

// Little-endian, as the format stores numbers, into a buffer that is only ever grown: the bytes
// written are its first size() bytes.
class CByteWriter
{
    template <class T> void Put(T v)
    {
        BYTE* at = Room(sizeof(T));
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(at, &v, sizeof(T));
        else
            for (size_t i = 0; i < sizeof(T); ++i)
                at[i] = (BYTE)(v >> (8 * i));
    }
    void Doubles(double x, double y, double z)
    {
        Double(x);
        Double(y);
        Double(z);
    }

public:
    explicit CByteWriter(std::vector<BYTE>& buffer) : m_buffer(buffer) {}

    size_t size() const { return m_size; }
    const BYTE* data() const { return m_buffer.data(); }
    BYTE* Room(size_t n)
    {
        if (m_size + n > m_buffer.size()) [[unlikely]]
            Grow(n);
        BYTE* at = m_buffer.data() + m_size;
        m_size += n;
        return at;
    }
    void Bytes(const BYTE* bytes, size_t n)
    {
        if (n) std::memcpy(Room(n), bytes, n);
    }
    void Long(uint32_t v) { Put(v); }
    // A number put in at an offset already written.
    void LongAt(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_buffer[at + i] = (BYTE)(v >> (8 * i));
    }
    void Double(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        Put(v);
    }
    void Point(const AcGePoint3d& p) { Doubles(p.x, p.y, p.z); }
    void Vector(const AcGeVector3d& v) { Doubles(v.x, v.y, v.z); }
    // UTF-16 LE with its terminating zero, padded to a multiple of 4 bytes from origin.
    void UnicodeString(const std::wstring& text, size_t origin)
    {
        auto unit = [&](uint32_t u)
        {
            BYTE* at = Room(2);
            at[0] = (BYTE)u;
            at[1] = (BYTE)(u >> 8);
        };
        for (wchar_t c : text)
        {
            const uint32_t cp = (uint32_t)c;
            if (cp >= 0x10000 && cp <= 0x10FFFF)
            {
                unit(0xD800 + ((cp - 0x10000) >> 10));
                unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
            else
                unit(cp > 0x10FFFF ? 0xFFFD : cp);
        }
        unit(0);
        Pad(origin);
    }
    void Pad(size_t origin)
    {
        while ((m_size - origin) % 4)
            *Room(1) = 0;
    }

private:
    [[gnu::noinline]] void Grow(size_t n)
    {
        m_buffer.resize(std::max(2 * m_buffer.size(), m_size + n + 256));
    }

    std::vector<BYTE>& m_buffer;
    size_t m_size = 0;
};

// The bit-coded values of the format's lightweight polyline record, first bit highest.
class CBitWriter
{
public:
    std::vector<BYTE> bytes;

    void Bits(uint32_t v, int n)
    {
        for (int i = n - 1; i >= 0; --i)
        {
            if (m_bit == 0) bytes.push_back(0);
            if ((v >> i) & 1) bytes.back() |= (BYTE)(0x80 >> m_bit);
            m_bit = (m_bit + 1) % 8;
        }
    }
    void RawChar(uint32_t c) { Bits(c & 0xFF, 8); }
    void RawShort(uint32_t v)
    {
        RawChar(v);
        RawChar(v >> 8);
    }
    void RawLong(uint32_t v)
    {
        RawShort(v);
        RawShort(v >> 16);
    }
    void RawDouble(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i)
            RawChar((uint32_t)(v >> (8 * i)));
    }
    void BitShort(int v)
    {
        if (v == 0)
            Bits(2, 2);
        else if (v == 256)
            Bits(3, 2);
        else if (v > 0 && v < 256)
        {
            Bits(1, 2);
            RawChar(v);
        }
        else
        {
            Bits(0, 2);
            RawShort((uint32_t)v);
        }
    }
    void BitLong(uint32_t v)
    {
        if (v == 0)
            Bits(2, 2);
        else if (v < 256)
        {
            Bits(1, 2);
            RawChar(v);
        }
        else
        {
            Bits(0, 2);
            RawLong(v);
        }
    }
    void BitDouble(double d)
    {
        if (d == 1.0)
            Bits(1, 2);
        else if (d == 0.0 && !std::signbit(d))
            Bits(2, 2);
        else
        {
            Bits(0, 2);
            RawDouble(d);
        }
    }
    void DefaultDouble(double d, double def)
    {
        if (std::memcmp(&d, &def, 8) == 0)
            Bits(0, 2);
        else
        {
            Bits(3, 2);
            RawDouble(d);
        }
    }

private:
    int m_bit = 0;
};

class CByteReader
{
public:
    CByteReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    size_t left() const { return m_size - m_pos; }
    uint32_t Long()
    {
        if (!need(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= (uint32_t)m_data[m_pos + i] << (8 * i);
        m_pos += 4;
        return v;
    }
    double Double()
    {
        if (!need(8)) return 0.0;
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= (uint64_t)m_data[m_pos + i] << (8 * i);
        m_pos += 8;
        double d;
        std::memcpy(&d, &v, 8);
        if (!std::isfinite(d)) m_ok = false;
        return std::isfinite(d) ? d : 0.0;
    }
    AcGePoint3d Point()
    {
        const double x = Double(), y = Double(), z = Double();
        return AcGePoint3d(x, y, z);
    }
    AcGeVector3d Vector()
    {
        const double x = Double(), y = Double(), z = Double();
        return AcGeVector3d(x, y, z);
    }
    // 8-bit text up to its zero, padded to 4 bytes; the bytes as Latin-1.
    std::wstring String()
    {
        std::wstring text;
        while (need(1) && m_data[m_pos] != 0)
            text += (wchar_t)m_data[m_pos++];
        if (need(1)) ++m_pos;
        Align();
        return text;
    }
    std::wstring UnicodeString()
    {
        std::wstring text;
        for (;;)
        {
            if (!need(2)) return text;
            uint32_t u = m_data[m_pos] | (uint32_t)m_data[m_pos + 1] << 8;
            m_pos += 2;
            if (u == 0) break;
            if (u >= 0xD800 && u < 0xDC00 && left() >= 2)
            {
                uint32_t low = m_data[m_pos] | (uint32_t)m_data[m_pos + 1] << 8;
                if (low >= 0xDC00 && low < 0xE000)
                {
                    m_pos += 2;
                    u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                }
            }
            text += (wchar_t)u;
        }
        Align();
        return text;
    }
    void Skip(size_t n)
    {
        if (need(n)) m_pos += n;
    }

private:
    bool need(size_t n)
    {
        if (left() < n) m_ok = false;
        return m_ok;
    }
    void Align() { m_pos = std::min(m_size, (m_pos + 3) / 4 * 4); }

    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

class CBitReader
{
public:
    CBitReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    uint32_t Bits(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
        {
            if (m_bit >= m_size * 8)
            {
                m_ok = false;
                return 0;
            }
            v = v << 1 | ((m_data[m_bit / 8] >> (7 - m_bit % 8)) & 1);
            ++m_bit;
        }
        return v;
    }
    uint32_t RawShort() { return Bits(8) | Bits(8) << 8; }
    uint32_t RawLong() { return RawShort() | RawShort() << 16; }
    double RawDouble()
    {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= (uint64_t)Bits(8) << (8 * i);
        double d;
        std::memcpy(&d, &v, 8);
        if (!std::isfinite(d)) m_ok = false;
        return std::isfinite(d) ? d : 0.0;
    }
    int BitShort()
    {
        switch (Bits(2))
        {
        case 0:
            return (int16_t)RawShort();
        case 1:
            return (int)Bits(8);
        case 2:
            return 0;
        default:
            return 256;
        }
    }
    uint32_t BitLong()
    {
        switch (Bits(2))
        {
        case 0:
            return RawLong();
        case 1:
            return Bits(8);
        case 2:
            return 0;
        default:
            m_ok = false;
            return 0;
        }
    }
    double BitDouble()
    {
        switch (Bits(2))
        {
        case 0:
            return RawDouble();
        case 1:
            return 1.0;
        case 2:
            return 0.0;
        default:
            m_ok = false;
            return 0.0;
        }
    }
    double DefaultDouble(double def)
    {
        uint64_t v;
        std::memcpy(&v, &def, 8);
        switch (Bits(2))
        {
        case 0:
            return def;
        case 1:
            for (int i = 0; i < 4; ++i)
                v = (v & ~(0xFFull << (8 * i))) | (uint64_t)Bits(8) << (8 * i);
            break;
        case 2:
            for (int i = 4; i < 6; ++i)
                v = (v & ~(0xFFull << (8 * i))) | (uint64_t)Bits(8) << (8 * i);
            for (int i = 0; i < 4; ++i)
                v = (v & ~(0xFFull << (8 * i))) | (uint64_t)Bits(8) << (8 * i);
            break;
        default:
            return RawDouble();
        }
        double d;
        std::memcpy(&d, &v, 8);
        if (!std::isfinite(d)) m_ok = false;
        return std::isfinite(d) ? d : 0.0;
    }
    // Values of at most this many are plausible in the bits left.
    size_t BitsLeft() const { return m_size * 8 - std::min(m_bit, m_size * 8); }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_bit = 0;
    bool m_ok = true;
};

bool IsZAxis(const AcGeVector3d& n)
{
    return n.x == 0.0 && n.y == 0.0 && n.z == 1.0;
}

AcGeVector3d UnitOrZ(const AcGeVector3d& n)
{
    const double len = n.length();
    return len > 1e-12 ? AcGeVector3d(n.x / len, n.y / len, n.z / len) : AcGeVector3d(0, 0, 1);
}

// The lightweight polyline as the format's bit-coded record: the vertices in the plane of its
// normal, bulges and widths where there are any.
void LwPolylineData(const Primitive& p, CByteWriter& out)
{
    const AcGeVector3d n = p.hasNormal ? UnitOrZ(p.normal) : AcGeVector3d(0, 0, 1);
    std::vector<AcGePoint3d> ocs;
    for (const AcGePoint3d& q : p.points)
        ocs.push_back(AcDbArc::toOcs(q, n));
    const double elevation = ocs.empty() ? 0.0 : ocs[0].z;
    bool bulges = false, widths = false, constant = !p.widths.empty();
    for (double b : p.bulges)
        bulges = bulges || b != 0.0;
    for (const auto& [s, e] : p.widths)
    {
        widths = widths || s != 0.0 || e != 0.0;
        constant = constant && s == p.widths[0].first && e == s;
    }
    constant = constant && widths;
    int flag = 0;
    if (!IsZAxis(n)) flag |= 1;
    if (constant) flag |= 4;
    if (elevation != 0.0) flag |= 8;
    if (bulges) flag |= 16;
    if (widths && !constant) flag |= 32;
    if (p.closed) flag |= 512;
    CBitWriter w;
    w.BitShort(flag);
    if (flag & 4) w.BitDouble(p.widths[0].first);
    if (flag & 8) w.BitDouble(elevation);
    if (flag & 1)
    {
        w.BitDouble(n.x);
        w.BitDouble(n.y);
        w.BitDouble(n.z);
    }
    w.BitLong((uint32_t)ocs.size());
    if (flag & 16) w.BitLong((uint32_t)p.bulges.size());
    if (flag & 32) w.BitLong((uint32_t)p.widths.size());
    for (size_t i = 0; i < ocs.size(); ++i)
        if (i == 0)
        {
            w.RawDouble(ocs[0].x);
            w.RawDouble(ocs[0].y);
        }
        else
        {
            w.DefaultDouble(ocs[i].x, ocs[i - 1].x);
            w.DefaultDouble(ocs[i].y, ocs[i - 1].y);
        }
    if (flag & 16)
        for (double b : p.bulges)
            w.BitDouble(b);
    if (flag & 32)
        for (const auto& [s, e] : p.widths)
        {
            w.BitDouble(s);
            w.BitDouble(e);
        }
    const size_t origin = out.size();
    out.Long((uint32_t)w.bytes.size());
    out.Bytes(w.bytes.data(), w.bytes.size());
    out.Pad(origin);
}

bool ReadLwPolyline(const BYTE* data, size_t size, Primitive& p)
{
    CByteReader head(data, size);
    const uint32_t count = head.Long();
    if (!head.ok() || count > size - 4) return false;
    CBitReader r(data + 4, count);
    const int flag = r.BitShort();
    double constWidth = 0.0, elevation = 0.0;
    AcGeVector3d n(0, 0, 1);
    if (flag & 4) constWidth = r.BitDouble();
    if (flag & 8) elevation = r.BitDouble();
    if (flag & 2) r.BitDouble(); // thickness
    if (flag & 1)
    {
        const double x = r.BitDouble(), y = r.BitDouble(), z = r.BitDouble();
        n = UnitOrZ(AcGeVector3d(x, y, z));
    }
    const uint32_t points = r.BitLong();
    const uint32_t bulges = flag & 16 ? r.BitLong() : 0;
    const uint32_t ids = flag & 1024 ? r.BitLong() : 0;
    const uint32_t widths = flag & 32 ? r.BitLong() : 0;
    // Each value takes at least two bits.
    const uint64_t least = 2ull * points + 2ull * bulges + 2ull * ids + 4ull * widths;
    if (!r.ok() || least > r.BitsLeft() + 128) return false;
    if (points == 0) return true;
    std::vector<AcGePoint3d> ocs;
    for (uint32_t i = 0; i < points && r.ok(); ++i)
        if (i == 0)
        {
            const double x = r.RawDouble(), y = r.RawDouble();
            ocs.push_back(AcGePoint3d(x, y, elevation));
        }
        else
        {
            const double x = r.DefaultDouble(ocs.back().x), y = r.DefaultDouble(ocs.back().y);
            ocs.push_back(AcGePoint3d(x, y, elevation));
        }
    std::vector<double> b;
    for (uint32_t i = 0; i < bulges && r.ok(); ++i)
        b.push_back(r.BitDouble());
    for (uint32_t i = 0; i < ids && r.ok(); ++i)
        r.BitLong();
    std::vector<std::pair<double, double>> w;
    for (uint32_t i = 0; i < widths && r.ok(); ++i)
    {
        const double s = r.BitDouble(), e = r.BitDouble();
        w.push_back({s, e});
    }
    if (!r.ok()) return false;
    p.points.clear();
    for (const AcGePoint3d& q : ocs)
        p.points.push_back(AcDbArc::fromOcs(q, n));
    p.bulges.assign(points, 0.0);
    for (size_t i = 0; i < b.size() && i < points; ++i)
        p.bulges[i] = b[i];
    p.widths.assign(points, {constWidth, constWidth});
    for (size_t i = 0; i < w.size() && i < points; ++i)
        p.widths[i] = w[i];
    p.width = p.widths[0].first;
    p.hasNormal = true;
    p.normal = n;
    p.closed = (flag & 512) != 0;
    return true;
}

// Every number of the primitive is finite: a reader refuses graphics with any other.
bool Finite(const Primitive& p)
{
    auto f = [](double v) { return std::isfinite(v); };
    bool ok = f(p.radius) && f(p.height) && f(p.widthFactor) && f(p.oblique) && f(p.normal.x) &&
              f(p.normal.y) && f(p.normal.z) && f(p.direction.x) && f(p.direction.y) && f(p.direction.z);
    for (const AcGePoint3d& q : p.points)
        ok = ok && f(q.x) && f(q.y) && f(q.z);
    for (double b : p.bulges)
        ok = ok && f(b);
    for (const auto& [s, e] : p.widths)
        ok = ok && f(s) && f(e);
    return ok;
}

int IndexOf(const std::vector<AcDbObjectId>& ids, AcDbObjectId id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return (int)i;
    return -1;
}

// The centre and radius of the circle through three points; false when they are in one line.
bool CircleThrough(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& b, AcGePoint3d& centre,
                   double& radius, AcGeVector3d& normal)
{
    const AcGeVector3d u = m - a, v = b - a, n = u.crossProduct(v);
    const double n2 = n.dotProduct(n);
    if (n2 < 1e-24) return false;
    const AcGeVector3d offset =
        (v.crossProduct(n) * u.dotProduct(u) + n.crossProduct(u) * v.dotProduct(v)) * (1.0 / (2.0 * n2));
    centre = a + offset;
    radius = offset.length();
    normal = UnitOrZ(n);
    return true;
}
} // namespace

namespace
{
// At most the ends and two extremes along each axis; the room is not cleared first.
struct SArcBox
{
    struct SXyz
    {
        double x, y, z;
    };
    SXyz points[8];
    int count = 0;
    void push_back(const AcGePoint3d& q) { points[count++] = {q.x, q.y, q.z}; }
    AcGePoint3d operator[](int i) const { return AcGePoint3d(points[i].x, points[i].y, points[i].z); }
};

// atan2(y, x), which for two zeros is a zero or pi by their signs, taken without a call.
double Atan2(double y, double x)
{
    if (y == 0 && x == 0) return std::signbit(x) ? std::copysign(std::numbers::pi, y) : y;
    return std::atan2(y, x);
}

// The points of the arc from start through mid to end that bound it: its ends and the extremes
// along each axis that lie on it.
void ArcBox(const AcGePoint3d& start, const AcGePoint3d& mid, const AcGePoint3d& end, SArcBox& out)
{
    out.push_back(start);
    out.push_back(end);
    AcGePoint3d c;
    double r = 0.0;
    AcGeVector3d n;
    if (!CircleThrough(start, mid, end, c, r, n)) return;
    const AcGeVector3d u = (start - c) * (1.0 / r), w = n.crossProduct(u);
    auto angle = [&](const AcGePoint3d& p)
    {
        const double t = std::atan2((p - c).dotProduct(w), (p - c).dotProduct(u));
        return t < 0 ? t + 2 * std::numbers::pi : t;
    };
    const double sweep = angle(end);
    const double uc[3] = {u.x, u.y, u.z}, wc[3] = {w.x, w.y, w.z};
    for (int i = 0; i < 3; ++i)
    {
        // In the plane of two axes the third one's components are zeros.
        const double axis = Atan2(wc[i], uc[i]);
        for (double t : {axis, axis + std::numbers::pi})
        {
            // fmod(t + 4 pi, 2 pi) for t in [-pi, 2 pi], each subtraction exact.
            constexpr double kTurn = 2 * std::numbers::pi;
            t += 4 * std::numbers::pi;
            t -= t >= 2 * kTurn ? 2 * kTurn : kTurn;
            if (t >= kTurn) t -= kTurn;
            if (t <= sweep) out.push_back(c + u * (r * std::cos(t)) + w * (r * std::sin(t)));
        }
    }
}
} // namespace

host::SProxyTables host::ProxyTablesOf(AcDbDatabase* database)
{
    SProxyTables tables;
    auto collect = [](AcDbSymbolTable* table, std::vector<AcDbObjectId>& ids)
    {
        AcDbSymbolTable::Iterator* it = nullptr;
        if (table && table->newIterator(it) == Acad::eOk)
        {
            for (it->start(); !it->done(); it->step())
            {
                AcDbObjectId id;
                if (it->getRecordId(id) == Acad::eOk) ids.push_back(id);
            }
            delete it;
        }
        if (table) table->close();
    };
    if (!database) return tables;
    AcDbLayerTable* layers = nullptr;
    if (database->getLayerTable(layers, AcDb::kForRead) == Acad::eOk) collect(layers, tables.layers);
    AcDbLinetypeTable* linetypes = nullptr;
    if (database->getLinetypeTable(linetypes, AcDb::kForRead) == Acad::eOk)
        collect(linetypes, tables.linetypes);
    return tables;
}

bool host::PrimitiveExtents(const std::vector<AcGiWorldGeometry::Primitive>& primitives, AcGePoint3d& min,
                            AcGePoint3d& max)
{
    bool any = false;
    auto add = [&](const AcGePoint3d& q)
    {
        if (!any)
            min = max = q;
        else
        {
            min = AcGePoint3d(std::min(min.x, q.x), std::min(min.y, q.y), std::min(min.z, q.z));
            max = AcGePoint3d(std::max(max.x, q.x), std::max(max.y, q.y), std::max(max.z, q.z));
        }
        any = true;
    };
    for (const Primitive& p : primitives)
        switch (p.kind)
        {
        case Primitive::kPolyline:
        case Primitive::kPolygon:
            for (const AcGePoint3d& q : p.points)
                add(q);
            break;
        case Primitive::kCircularArc:
            if (p.points.size() == 3)
            {
                SArcBox box;
                ArcBox(p.points[0], p.points[1], p.points[2], box);
                for (int i = 0; i < box.count; ++i)
                    add(box[i]);
            }
            break;
        case Primitive::kCircle:
            if (!p.points.empty())
            {
                const AcGeVector3d n = UnitOrZ(p.normal);
                const AcGeVector3d r(p.radius * std::sqrt(std::max(0.0, 1 - n.x * n.x)),
                                     p.radius * std::sqrt(std::max(0.0, 1 - n.y * n.y)),
                                     p.radius * std::sqrt(std::max(0.0, 1 - n.z * n.z)));
                add(p.points[0] - r);
                add(p.points[0] + r);
            }
            break;
        case Primitive::kPline:
        {
            // Each bulge bends its segment into an arc through the point the bulge puts off
            // the chord's middle.
            const size_t n = p.points.size();
            const size_t segments = p.closed && n > 1 ? n : (n > 0 ? n - 1 : 0);
            for (size_t i = 0; i < n; ++i)
                add(p.points[i]);
            for (size_t i = 0; i < segments && i < p.bulges.size(); ++i)
                if (p.bulges[i] != 0.0)
                {
                    const AcGePoint3d &a = p.points[i], &b = p.points[(i + 1) % n];
                    const AcGeVector3d chord = b - a;
                    const AcGeVector3d side = UnitOrZ(UnitOrZ(p.normal).crossProduct(chord));
                    SArcBox box;
                    ArcBox(a, a + chord * 0.5 - side * (p.bulges[i] * chord.length() / 2), b, box);
                    for (int k = 0; k < box.count; ++k)
                        add(box[k]);
                }
            break;
        }
        case Primitive::kText:
            if (!p.points.empty())
            {
                // The box of the characters at about nine tenths of the height wide, as wide as
                // the fonts that plot them.
                const AcGeVector3d d = UnitOrZ(p.direction);
                const AcGeVector3d up =
                    UnitOrZ(p.hasNormal ? p.normal : AcGeVector3d(0, 0, 1)).crossProduct(d);
                const double length =
                    0.9 * p.height * (p.widthFactor > 0 ? p.widthFactor : 1.0) * p.text.size();
                add(p.points[0]);
                add(p.points[0] + d * length);
                add(p.points[0] + up * p.height);
                add(p.points[0] + d * length + up * p.height);
            }
            break;
        }
    return any;
}

size_t host::WriteProxyGraphics(const std::vector<AcGiWorldGeometry::Primitive>& drawn,
                                const SProxyTables& tables, std::vector<BYTE>& buffer)
{
    // The primitives written: all of them unless some are left out.
    const auto written = [](const Primitive& p)
    { return Finite(p) && !(p.kind == Primitive::kPline && p.points.empty()); };
    std::vector<Primitive> kept;
    const bool all = std::all_of(drawn.begin(), drawn.end(), written);
    if (!all)
        for (const Primitive& p : drawn)
            if (written(p)) kept.push_back(p);
    const std::vector<Primitive>& primitives = all ? drawn : kept;
    if (primitives.empty()) return 0;
    CByteWriter out(buffer);
    uint32_t records = 0;
    // A record: its length, put in at its end, its kind and its data.
    size_t recordAt = 0;
    auto begin = [&](int kind)
    {
        recordAt = out.size();
        out.Long(0);
        out.Long((uint32_t)kind);
    };
    auto end = [&]
    {
        out.LongAt(recordAt, (uint32_t)(out.size() - recordAt));
        ++records;
    };
    auto number = [&](int kind, uint32_t value)
    {
        out.Long(12);
        out.Long((uint32_t)kind);
        out.Long(value);
        ++records;
    };
    out.Long(0);
    out.Long(0);
    AcGePoint3d min, max;
    if (PrimitiveExtents(primitives, min, max))
    {
        begin(kProxyExtents);
        out.Point(min);
        out.Point(max);
        end();
    }
    // The traits in force, as a reader starts: by layer, no marker, no fill.
    int color = 256, layer = -1, linetype = -1;
    Adesk::LongPtr marker = 0;
    bool fill = false;
    for (const Primitive& p : primitives)
    {
        if (p.color != color) number(kProxyColor, color = p.color);
        const int l = IndexOf(tables.layers, p.layer);
        if (l >= 0 && l != layer) number(kProxyLayer, (uint32_t)(layer = l));
        const int t = IndexOf(tables.linetypes, p.linetype);
        if (t >= 0 && t != linetype) number(kProxyLinetype, (uint32_t)(linetype = t));
        if (p.selectionMarker != marker) number(kProxyMarker, (uint32_t)(marker = p.selectionMarker));
        const bool filled =
            (p.kind == Primitive::kCircle || p.kind == Primitive::kPolygon || p.kind == Primitive::kPline) &&
            p.fillType == kAcGiFillAlways;
        if (filled != fill) number(kProxyFill, (fill = filled) ? 1 : 0);
        switch (p.kind)
        {
        case Primitive::kPolyline:
        case Primitive::kPolygon:
        {
            const bool normal = p.kind == Primitive::kPolyline && p.hasNormal;
            begin(normal                          ? kProxyPolylineWithNormal
                  : p.kind == Primitive::kPolygon ? kProxyPolygon
                                                  : kProxyPolyline);
            out.Long((uint32_t)p.points.size());
            for (const AcGePoint3d& q : p.points)
                out.Point(q);
            if (normal) out.Vector(p.normal);
            end();
            break;
        }
        case Primitive::kCircularArc:
        {
            // Counter-clockwise seen from above, as readers of the format take the three points.
            const std::vector<AcGePoint3d>& q = p.points;
            const bool turned = q.size() == 3 && (q[1] - q[0]).crossProduct(q[2] - q[0]).z < 0;
            begin(kProxyCircularArc3P);
            for (size_t i = 0; i < q.size(); ++i)
                out.Point(turned && i != 1 ? q[2 - i] : q[i]);
            out.Long((uint32_t)p.arcType);
            end();
            break;
        }
        case Primitive::kCircle:
            begin(kProxyCircle);
            out.Point(p.points.empty() ? AcGePoint3d() : p.points[0]);
            out.Double(p.radius);
            out.Vector(p.normal);
            end();
            break;
        case Primitive::kText:
            begin(kProxyUnicodeText);
            out.Point(p.points.empty() ? AcGePoint3d() : p.points[0]);
            out.Vector(p.normal);
            out.Vector(p.direction);
            out.Double(p.height);
            out.Double(p.widthFactor);
            out.Double(p.oblique);
            out.UnicodeString(p.text, recordAt + 8);
            end();
            break;
        case Primitive::kPline:
            begin(kProxyLwPolyline);
            LwPolylineData(p, out);
            end();
            break;
        }
    }
    out.LongAt(0, (uint32_t)out.size());
    out.LongAt(4, records);
    return out.size();
}

std::vector<BYTE> host::WriteProxyGraphics(const std::vector<AcGiWorldGeometry::Primitive>& primitives,
                                           const SProxyTables& tables)
{
    std::vector<BYTE> bytes;
    bytes.resize(WriteProxyGraphics(primitives, tables, bytes));
    return bytes;
}

namespace
{
// Walks the records of the graphics; false for malformed framing.
template <class F> bool EachRecord(const std::vector<BYTE>& data, std::wstring& why, F f)
{
    if (data.size() > kMaxGraphics)
    {
        why = L"the graphics are too large";
        return false;
    }
    CByteReader head(data.data(), data.size());
    const uint32_t size = head.Long();
    head.Long(); // the number of records, which readers do not need
    if (!head.ok() || size != data.size())
    {
        why = L"the graphics do not hold the byte count they begin with";
        return false;
    }
    for (size_t at = 8; at < data.size();)
    {
        CByteReader r(data.data() + at, data.size() - at);
        const uint32_t length = r.Long(), kind = r.Long();
        if (!r.ok() || length < 8 || length > data.size() - at)
        {
            why = L"a record at byte " + std::to_wstring(at) + L" runs past the end";
            return false;
        }
        if (!f((int)kind, data.data() + at + 8, (size_t)length - 8))
        {
            why = L"the record of kind " + std::to_wstring(kind) + L" at byte " + std::to_wstring(at) +
                  L" is malformed";
            return false;
        }
        at += length;
    }
    return true;
}
} // namespace

bool host::ProxyRecordKinds(const std::vector<BYTE>& data, std::vector<int>& kinds)
{
    std::wstring why;
    std::vector<int> out;
    if (!EachRecord(data, why,
                    [&](int kind, const BYTE*, size_t)
                    {
                        out.push_back(kind);
                        return true;
                    }))
        return false;
    kinds = out;
    return true;
}

bool host::ReadProxyGraphics(const std::vector<BYTE>& data, const SProxyTables& tables,
                             std::vector<AcGiWorldGeometry::Primitive>& primitives, std::wstring& why)
{
    std::vector<Primitive> out;
    Primitive traits;
    traits.kind = Primitive::kPolyline;
    bool fill = false;
    auto points = [](CByteReader& r, std::vector<AcGePoint3d>& q)
    {
        const uint32_t n = r.Long();
        if (!r.ok() || n > r.left() / 24) return false;
        for (uint32_t i = 0; i < n; ++i)
            q.push_back(r.Point());
        return r.ok();
    };
    auto text = [&](CByteReader& r, bool unicode, bool second)
    {
        Primitive p = traits;
        p.kind = Primitive::kText;
        p.points = {r.Point()};
        p.hasNormal = true;
        p.normal = r.Vector();
        p.direction = r.Vector();
        if (second)
        {
            p.text = unicode ? r.UnicodeString() : r.String();
            r.Long();
            r.Long();
        }
        p.height = r.Double();
        p.widthFactor = r.Double();
        p.oblique = r.Double();
        if (!second) p.text = unicode ? r.UnicodeString() : r.String();
        if (r.ok()) out.push_back(p);
        return r.ok();
    };
    bool ok = EachRecord(data, why,
                         [&](int kind, const BYTE* bytes, size_t size)
                         {
                             CByteReader r(bytes, size);
                             Primitive p = traits;
                             switch (kind)
                             {
                             case kProxyExtents:
                                 r.Point();
                                 r.Point();
                                 return r.ok();
                             case kProxyCircle:
                                 p.kind = Primitive::kCircle;
                                 p.points = {r.Point()};
                                 p.radius = r.Double();
                                 p.hasNormal = true;
                                 p.normal = r.Vector();
                                 p.fillType = fill ? kAcGiFillAlways : kAcGiFillNever;
                                 break;
                             case kProxyCircle3P:
                             {
                                 const AcGePoint3d a = r.Point(), m = r.Point(), b = r.Point();
                                 AcGePoint3d c;
                                 p.kind = Primitive::kCircle;
                                 p.hasNormal = true;
                                 if (r.ok() && !CircleThrough(a, m, b, c, p.radius, p.normal)) return true;
                                 p.points = {c};
                                 p.fillType = fill ? kAcGiFillAlways : kAcGiFillNever;
                                 break;
                             }
                             case kProxyCircularArc:
                             {
                                 const AcGePoint3d c = r.Point();
                                 const double radius = r.Double();
                                 const AcGeVector3d n = UnitOrZ(r.Vector());
                                 const AcGeVector3d x = UnitOrZ(r.Vector()), y = n.crossProduct(x);
                                 const double sweep = r.Double();
                                 p.arcType = (AcGiArcType)(r.Long() % 3);
                                 auto at = [&](double t)
                                 { return c + x * (radius * std::cos(t)) + y * (radius * std::sin(t)); };
                                 p.kind = Primitive::kCircularArc;
                                 p.points = {at(0), at(sweep / 2), at(sweep)};
                                 break;
                             }
                             case kProxyCircularArc3P:
                                 p.kind = Primitive::kCircularArc;
                                 p.points = {r.Point(), r.Point(), r.Point()};
                                 p.arcType = (AcGiArcType)(r.Long() % 3);
                                 break;
                             case kProxyPolyline:
                             case kProxyPolygon:
                             case kProxyPolylineWithNormal:
                                 p.kind = kind == kProxyPolygon ? Primitive::kPolygon : Primitive::kPolyline;
                                 if (!points(r, p.points)) return false;
                                 if (kind == kProxyPolylineWithNormal)
                                 {
                                     p.hasNormal = true;
                                     p.normal = r.Vector();
                                 }
                                 p.fillType =
                                     kind == kProxyPolygon && fill ? kAcGiFillAlways : kAcGiFillNever;
                                 break;
                             case kProxyText:
                             case kProxyUnicodeText:
                                 return text(r, kind == kProxyUnicodeText, false);
                             case kProxyText2:
                             case kProxyUnicodeText2:
                                 return text(r, kind == kProxyUnicodeText2, true);
                             case kProxyLwPolyline:
                                 p.kind = Primitive::kPline;
                                 if (!ReadLwPolyline(bytes, size, p)) return false;
                                 if (p.points.empty()) return true;
                                 p.fillType = fill ? kAcGiFillAlways : kAcGiFillNever;
                                 out.push_back(p);
                                 return true;
                             case kProxyColor:
                             {
                                 const uint32_t c = r.Long();
                                 traits.color = (Adesk::UInt16)(c <= 256 ? c : 256);
                                 return r.ok();
                             }
                             case kProxyLayer:
                             case kProxyLinetype:
                             {
                                 const uint32_t i = r.Long();
                                 const std::vector<AcDbObjectId>& ids =
                                     kind == kProxyLayer ? tables.layers : tables.linetypes;
                                 (kind == kProxyLayer ? traits.layer : traits.linetype) =
                                     i < ids.size() ? ids[i] : AcDbObjectId();
                                 return r.ok();
                             }
                             case kProxyMarker:
                                 traits.selectionMarker = (Adesk::LongPtr)(int32_t)r.Long();
                                 return r.ok();
                             case kProxyFill:
                                 fill = r.Long() != 0;
                                 return r.ok();
                             default:
                                 return true;
                             }
                             if (!r.ok()) return false;
                             out.push_back(p);
                             return true;
                         });
    if (!ok) return false;
    primitives = std::move(out);
    return true;
}

void host::WriteProxyGraphicsGroups(const BYTE* data, size_t size, AcDbDxfFiler& filer)
{
    if (!size) return;
    filer.writeInt32(92, (int32_t)size);
    filer.writeBinaryChunks(310, data, size, 127);
}

void host::WriteProxyGraphicsGroups(const std::vector<BYTE>& data, AcDbDxfFiler& filer)
{
    WriteProxyGraphicsGroups(data.data(), data.size(), filer);
}

std::vector<BYTE> host::ProxyGraphicsBytes(const AcDbDxfFiler::CKeptGroups& groups)
{
    std::vector<BYTE> data;
    bool common = false;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups.code(i) == 100)
        {
            if (common) break;
            common = groups.value(i) == "AcDbEntity";
        }
        else if (common && groups.code(i) == 310)
        {
            std::vector<BYTE> chunk;
            if (!AcDbDxfFiler::hexBytes(groups.value(i), chunk)) return {};
            data.insert(data.end(), chunk.begin(), chunk.end());
        }
    }
    return data;
}
