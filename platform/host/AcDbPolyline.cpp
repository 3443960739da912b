#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/AcDbArc.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned numVerts)
{
    if (!reuse)
        m_vertices.clear();
    else if (numVerts < m_vertices.size())
        m_vertices.resize(numVerts);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned index, const AcGePoint2d& pt, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32)
{
    if (index > m_vertices.size()) return Acad::eInvalidInput;
    Vertex v;
    v.point = pt;
    v.bulge = bulge;
    v.startWidth = startWidth < 0.0 ? 0.0 : startWidth;
    v.endWidth = endWidth < 0.0 ? 0.0 : endWidth;
    m_vertices.insert(m_vertices.begin() + index, v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal)
{
    if (normal.length() == 0.0) return Acad::eInvalidInput;
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned index, AcGePoint2d& pt) const
{
    if (index >= m_vertices.size()) return Acad::eInvalidInput;
    pt = m_vertices[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned index, AcGePoint3d& pt) const
{
    if (index >= m_vertices.size()) return Acad::eInvalidInput;
    pt = toWorld(m_vertices[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned index, double& bulge) const
{
    if (index >= m_vertices.size()) return Acad::eInvalidInput;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned index, double& startWidth, double& endWidth) const
{
    if (index >= m_vertices.size()) return Acad::eInvalidInput;
    startWidth = m_vertices[index].startWidth;
    endWidth = m_vertices[index].endWidth;
    return Acad::eOk;
}

int AcDbPolyline::next(unsigned index) const
{
    const unsigned n = numVerts();
    if (index + 1 < n) return (int)index + 1;
    return m_closed && n > 1 && index + 1 == n ? 0 : -1;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned index) const
{
    if (m_vertices.empty()) return kEmpty;
    if (index >= m_vertices.size()) return kEmpty;
    const int j = next(index);
    if (j < 0) return kPoint;
    if (m_vertices[index].point.isEqualTo(m_vertices[j].point)) return kCoincident;
    return m_vertices[index].bulge != 0.0 ? kArc : kLine;
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& p) const
{
    const AcGeVector3d x = AcDbArc::ocsXAxis(m_normal), y = m_normal.crossProduct(x);
    return AcGePoint3d() + x * p.x + y * p.y + m_normal * m_elevation;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned index, AcGeLineSeg3d& line) const
{
    const SegType type = segType(index);
    if (type != kLine && type != kCoincident) return Acad::eNotApplicable;
    line.set(toWorld(m_vertices[index].point), toWorld(m_vertices[next(index)].point));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned index, AcGeCircArc3d& arc) const
{
    if (segType(index) != kArc) return Acad::eNotApplicable;
    const AcGePoint2d a = m_vertices[index].point, b = m_vertices[next(index)].point;
    // The middle of the arc lies off the chord's midpoint by the sagitta, to the right of a
    // counter-clockwise arc's direction.
    const AcGeVector2d chord = b - a;
    const AcGeVector2d right(chord.y, -chord.x);
    const AcGePoint2d m = a + chord * 0.5 + right * (m_vertices[index].bulge * 0.5);
    arc.set(toWorld(a), toWorld(m), toWorld(b));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& p) const
{
    if (m_vertices.empty()) return Acad::eInvalidInput;
    p = toWorld(m_vertices.front().point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& p) const
{
    if (m_vertices.empty()) return Acad::eInvalidInput;
    p = toWorld(m_closed ? m_vertices.front().point : m_vertices.back().point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& xform)
{
    double s = 0.0;
    if (!AcDbArc::uniformScale(xform, s)) return Acad::eInvalidInput;
    // The plane's origin and the vertices in the world, carried over.
    AcGePoint3d o = AcGePoint3d() + m_normal * m_elevation;
    o.transformBy(xform);
    std::vector<AcGePoint3d> world(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); ++i)
        world[i] = toWorld(m_vertices[i].point).transformBy(xform);
    AcGeVector3d n = m_normal;
    n.transformBy(xform);
    m_normal = n.normal();
    m_elevation = (o - AcGePoint3d()).dotProduct(m_normal);
    const AcGeVector3d x = AcDbArc::ocsXAxis(m_normal), y = m_normal.crossProduct(x);
    // A mirror reverses the turn of every arc about the new normal.
    const double turn = xform.det() < 0.0 ? -1.0 : 1.0;
    for (size_t i = 0; i < m_vertices.size(); ++i)
    {
        const AcGeVector3d v = world[i] - AcGePoint3d();
        m_vertices[i].point = AcGePoint2d(v.dotProduct(x), v.dotProduct(y));
        m_vertices[i].bulge *= turn;
        m_vertices[i].startWidth *= s;
        m_vertices[i].endWidth *= s;
    }
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbPolyline)

namespace
{
// A unit normal read back as written; another is made a unit vector.
AcGeVector3d ReadNormal(const double* v)
{
    AcGeVector3d n(v[0], v[1], v[2]);
    return std::fabs(n.length() - 1.0) < 1e-12 ? n : n.normal();
}
} // namespace

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeBool(m_closed);
    for (double v : {m_elevation, m_normal.x, m_normal.y, m_normal.z})
        filer->writeDouble(v);
    filer->writeInt32((Adesk::Int32)m_vertices.size());
    for (const Vertex& v : m_vertices)
        for (double d : {v.point.x, v.point.y, v.bulge, v.startWidth, v.endWidth})
            filer->writeDouble(d);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    Adesk::Boolean closed = false;
    filer->readBool(&closed);
    m_closed = closed;
    for (double* v : {&m_elevation, &m_normal.x, &m_normal.y, &m_normal.z})
        filer->readDouble(v);
    Adesk::Int32 n = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&n)) return es;
    if (n < 0 || (size_t)n > filer->bytes().size() / 40)
    {
        filer->setFilerStatus(Acad::eEndOfFile);
        return Acad::eEndOfFile;
    }
    m_vertices.assign(n, Vertex());
    for (Vertex& v : m_vertices)
        for (double* d : {&v.point.x, &v.point.y, &v.bulge, &v.startWidth, &v.endWidth})
            filer->readDouble(d);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbPolyline");
    filer->writeInt32(90, (Adesk::Int32)m_vertices.size());
    filer->writeInt16(70, m_closed ? 1 : 0);
    filer->writeDouble(38, m_elevation);
    for (const Vertex& v : m_vertices)
    {
        double xy[2] = {v.point.x, v.point.y};
        filer->writePoint2d(10, xy);
        filer->writeDouble(40, v.startWidth);
        filer->writeDouble(41, v.endWidth);
        filer->writeDouble(42, v.bulge);
    }
    double n[3] = {m_normal.x, m_normal.y, m_normal.z};
    return filer->writePoint3d(210, n);
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbPolyline")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    int32_t count = -1;
    m_vertices.clear();
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* p = rb.resval.rpoint;
        if (rb.restype == 90 && count < 0 && rb.resval.rlong >= 0)
            count = rb.resval.rlong;
        else if (rb.restype == 70)
            m_closed = (rb.resval.rint & 1) != 0;
        else if (rb.restype == 38)
            m_elevation = rb.resval.rreal;
        else if (rb.restype == 10 && (int32_t)m_vertices.size() < count)
        {
            Vertex v;
            v.point = AcGePoint2d(p[0], p[1]);
            m_vertices.push_back(v);
        }
        else if (!m_vertices.empty() && (rb.restype == 40 || rb.restype == 41 || rb.restype == 42))
        {
            Vertex& v = m_vertices.back();
            (rb.restype == 40 ? v.startWidth : rb.restype == 41 ? v.endWidth : v.bulge) = rb.resval.rreal;
        }
        else if (rb.restype == 210 && AcGeVector3d(p[0], p[1], p[2]).length() > 0.0)
            m_normal = ReadNormal(p);
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    if ((int32_t)m_vertices.size() != count) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    return filer->filerStatus();
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->geometry().pline(*this);
    return true;
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const
{
    const size_t n = m_vertices.size();
    if (n < 2) return Acad::eDegenerateGeometry;
    // Twice the signed area of the chords, then each arc's circular segment beside its chord:
    // a bulge turning counter-clockwise lies to the right of the chord, outside a
    // counter-clockwise outline.
    double twice = 0.0, segments = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const Vertex& v = m_vertices[i];
        const AcGePoint2d a = v.point, b = m_vertices[(i + 1) % n].point;
        twice += a.x * b.y - b.x * a.y;
        const bool closing = i + 1 == n;
        if (v.bulge == 0.0 || (closing && !m_closed)) continue;
        const double theta = 4.0 * std::atan(std::fabs(v.bulge)), c = (b - a).length();
        const double r = c / (2.0 * std::sin(0.5 * theta));
        segments += (v.bulge > 0.0 ? 1.0 : -1.0) * 0.5 * r * r * (theta - std::sin(theta));
    }
    area = std::fabs(0.5 * twice + segments);
    return Acad::eOk;
}
