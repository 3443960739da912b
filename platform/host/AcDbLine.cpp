#include "host/AcDbLine.h"
#include "host/ge/AcGeMatrix3d.h"

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p)
{
    m_start = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p)
{
    m_end = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& p) const
{
    p = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& p) const
{
    p = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform)
{
    m_start.transformBy(xform);
    m_end.transformBy(xform);
    return Acad::eOk;
}
