#include "host/AcDbPolyline.h"
#include "host/AcDbArc.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"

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
