#include "s3convert/kernel/EntPov.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace s3kernel
{
namespace
{
static_assert(std::endian::native == std::endian::little, "the flat image is little-endian");

void PutPolyLine(unsigned char*& at, PolyLine const& p)
{
    const int32_t n = p.GetCount();
    std::memcpy(at, &n, 4);
    at += 4;
    for (int i = 0; i < n; ++i)
    {
        PolyLineVertex const& v = p.Vertex(i);
        std::memcpy(at, &v.x, 8);
        std::memcpy(at + 8, &v.y, 8);
        at += 16;
    }
}

// Reads an int32 count of what follows, each of `each` bytes; false when it is negative, over the
// cap or more than the bytes left hold.
bool TakeCount(unsigned char const*& at, size_t& left, size_t each, int32_t cap, int32_t& count)
{
    if (left < 4) return false;
    std::memcpy(&count, at, 4);
    at += 4;
    left -= 4;
    return count >= 0 && count <= cap && (size_t)count <= left / each;
}

bool TakePolyLine(unsigned char const*& at, size_t& left, int32_t& budget, PolyLine& p)
{
    int32_t n = 0;
    if (!TakeCount(at, left, 16, budget, n)) return false;
    budget -= n;
    for (int32_t i = 0; i < n; ++i)
    {
        PolyLineVertex v;
        std::memcpy(&v.x, at, 8);
        std::memcpy(&v.y, at + 8, 8);
        at += 16;
        p.AddPoint(v);
    }
    left -= (size_t)n * 16;
    return true;
}

void MapOutline(PolyLine const& outline, KernelMatrix const& m, KernelBox3d& box, bool first)
{
    for (int i = 0; i < outline.GetCount(); ++i)
    {
        PolyLineVertex const& v = outline.Vertex(i);
        const KernelVector p = m.TransformPoint({v.x, v.y, 0});
        if (first)
        {
            box = {p.x, p.y, p.z, p.x, p.y, p.z};
            first = false;
        }
        else
            Box3dAddPoint(box, p);
    }
}
} // namespace

EntPov::EntPov(PolyLine const& outline, int& status)
{
    status = 0;
    if (outline.IsSelfIntersecting() && !outline.IsClosed())
        status = 1;
    else
        m_outline = outline;
}

EntPov::EntPov(EntPov const& other) : m_outline(other.m_outline)
{
    if (other.m_holes.GetSize() > 0) m_holes.Append(other.m_holes);
}

EntPov& EntPov::operator=(EntPov const& other)
{
    m_outline = other.m_outline;
    if (m_holes.GetSize() > 0) m_holes.SetSize(0);
    if (other.m_holes.GetSize() > 0) m_holes.Append(other.m_holes);
    return *this;
}

void EntPov::GetBoundingBox(KernelBox2d& out) const
{
    m_outline.GetBox(out, false);
}

void EntPov::ExtendBoundingBox(KernelBox2d& box) const
{
    m_outline.GetBox(box, true);
}

void EntPov::GetExtents3d(KernelBox3d& out, KernelMatrix const& m) const
{
    EntPov flat;
    Linearize(flat);
    if (flat.m_outline.GetCount() < 1) ArrayFailure();
    MapOutline(flat.m_outline, m, out, true);
    auto widen = [](double& low, double& high)
    {
        if (NearlyEqual(low, high))
        {
            low -= 1;
            high += 1;
        }
    };
    widen(out.minX, out.maxX);
    widen(out.minY, out.maxY);
    widen(out.minZ, out.maxZ);
}

void EntPov::ExtendExtents3d(KernelBox3d& box, KernelMatrix const& m) const
{
    EntPov flat;
    Linearize(flat);
    MapOutline(flat.m_outline, m, box, false);
}

bool EntPov::QueryPolyLine(PolyLine) const
{
    return true;
}

int32_t EntPov::GetChecksum() const
{
    uint32_t sum = (uint32_t)HashRoundedDouble(m_outline.GetFingerprint(), 0);
    for (int i = 0; i < m_holes.GetSize(); ++i)
        sum += (uint32_t)i * (uint32_t)HashRoundedDouble(m_holes.ElementAt(i).GetFingerprint(), 0);
    return (int32_t)sum;
}

void EntPov::TransformBy(KernelMatrix const& m)
{
    m_outline.TransformBy(m);
    for (int i = 0; i < m_holes.GetSize(); ++i)
        m_holes.ElementAt(i).TransformBy(m);
}

void EntPov::Transform(EntPov& out, KernelMatrix const& m) const
{
    if (&out == this)
    {
        out.TransformBy(m);
        return;
    }
    m_outline.Transform(out.m_outline, m);
    out.ResizeHoles(m_holes.GetSize());
    for (int i = 0; i < m_holes.GetSize(); ++i)
        m_holes.ElementAt(i).Transform(out.m_holes.ElementAt(i), m);
}

void EntPov::Linearize(EntPov& out) const
{
    const double step = std::numbers::pi / 18;
    if (&out == this)
    {
        EntPov copy(*this);
        copy.Linearize(out);
        return;
    }
    m_outline.Linearize(out.m_outline, step);
    out.ResizeHoles(m_holes.GetSize());
    for (int i = 0; i < m_holes.GetSize(); ++i)
        m_holes.ElementAt(i).Linearize(out.m_holes.ElementAt(i), step);
}

double EntPov::GetNetArea() const
{
    double area = std::fabs(m_outline.GetSignedArea());
    for (int i = 0; i < m_holes.GetSize(); ++i)
        area -= std::fabs(m_holes.ElementAt(i).GetSignedArea());
    return area;
}

void EntPov::ResizeHoles(int n)
{
    // Emptied first, so that every hole starts as an empty polyline.
    if (m_holes.GetSize() > 0) m_holes.SetSize(0);
    if (n > 0) m_holes.SetSize(n);
}

bool EntPov::IsSameShape(EntPov const& other) const
{
    if (!m_outline.IsSameShape(other.m_outline) || m_holes.GetSize() != other.m_holes.GetSize()) return false;
    for (int i = 0; i < m_holes.GetSize(); ++i)
    {
        bool found = false;
        for (int j = 0; j < other.m_holes.GetSize() && !found; ++j)
            found = m_holes.ElementAt(i).IsSameShape(other.m_holes.ElementAt(j));
        if (!found) return false;
    }
    return true;
}

int32_t EntPov::GetBufferSize() const
{
    int64_t size = 16 * (int64_t)m_outline.GetCount() + 8;
    for (int i = 0; i < m_holes.GetSize(); ++i)
        size += 16 * (int64_t)m_holes.ElementAt(i).GetCount() + 4;
    return (int32_t)size;
}

void EntPov::WriteToBuffer(void* buffer) const
{
    auto* at = static_cast<unsigned char*>(buffer);
    PutPolyLine(at, m_outline);
    const int32_t h = m_holes.GetSize();
    std::memcpy(at, &h, 4);
    at += 4;
    for (int i = 0; i < h; ++i)
        PutPolyLine(at, m_holes.ElementAt(i));
}

bool EntPov::ReadFromBuffer(void const* buffer, size_t length)
{
    auto const* at = static_cast<unsigned char const*>(buffer);
    size_t left = buffer ? length : 0;
    int32_t budget = kMaxImageVertices;
    EntPov read;
    if (!TakePolyLine(at, left, budget, read.m_outline)) return false;
    int32_t h = 0;
    if (!TakeCount(at, left, 4, kMaxImageVertices, h)) return false;
    read.ResizeHoles(h);
    for (int32_t i = 0; i < h; ++i)
        if (!TakePolyLine(at, left, budget, read.m_holes.ElementAt(i))) return false;
    *this = read;
    return true;
}

int TOblasti::Add(EntPov const& a)
{
    const int index = m_areas.GetSize();
    m_areas.SetAtGrow(index, a);
    return index;
}

} // namespace s3kernel
