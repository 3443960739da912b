#include "host/ge/AcGeMatrix2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/GeMatrixOps.h"

AcGeMatrix2d::AcGeMatrix2d()
{
    ge::SetIdentity<3>(entry);
}

AcGeMatrix2d& AcGeMatrix2d::setToIdentity()
{
    ge::SetIdentity<3>(entry);
    return *this;
}

double AcGeMatrix2d::det() const
{
    return ge::Det<3>(entry);
}

AcGeMatrix2d AcGeMatrix2d::inverse() const
{
    AcGeMatrix2d m(*this);
    return m.invert();
}

AcGeMatrix2d& AcGeMatrix2d::invert()
{
    ge::Invert<3>(entry, entry);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const
{
    AcGeMatrix2d p;
    ge::Multiply<3>(entry, m.entry, p.entry);
    return p;
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& m)
{
    ge::Multiply<3>(entry, m.entry, entry);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::preMultiplyBy(const AcGeMatrix2d& m)
{
    ge::Multiply<3>(m.entry, entry, entry);
    return *this;
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const
{
    return ge::IsEqual<3>(entry, m.entry, tol);
}

double AcGeMatrix2d::scale() const
{
    return ge::Scale<3>(entry);
}

AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center)
{
    AcGeMatrix2d m;
    const double c = std::cos(angle), s = std::sin(angle);
    m.entry[0][0] = c, m.entry[0][1] = -s;
    m.entry[1][0] = s, m.entry[1][1] = c;
    ge::AboutCentre<3>(m.entry, {center.x, center.y});
    return m;
}

AcGeMatrix2d AcGeMatrix2d::scaling(double scale, const AcGePoint2d& center)
{
    AcGeMatrix2d m;
    m.entry[0][0] = m.entry[1][1] = scale;
    ge::AboutCentre<3>(m.entry, {center.x, center.y});
    return m;
}

AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& point)
{
    return scaling(-1.0, point);
}

AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLine2d& line)
{
    const AcGeVector2d d = line.direction();
    const AcGePoint2d p = line.pointOnLine();
    AcGeMatrix2d m;
    m.entry[0][0] = d.x * d.x - d.y * d.y;
    m.entry[0][1] = m.entry[1][0] = 2 * d.x * d.y;
    m.entry[1][1] = d.y * d.y - d.x * d.x;
    m.entry[0][2] = p.x - (m.entry[0][0] * p.x + m.entry[0][1] * p.y);
    m.entry[1][2] = p.y - (m.entry[1][0] * p.x + m.entry[1][1] * p.y);
    return m;
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m)
{
    const auto& e = m.entry;
    *this = AcGePoint2d(e[0][0] * x + e[0][1] * y + e[0][2], e[1][0] * x + e[1][1] * y + e[1][2]);
    return *this;
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m)
{
    const auto& e = m.entry;
    *this = AcGeVector2d(e[0][0] * x + e[0][1] * y, e[1][0] * x + e[1][1] * y);
    return *this;
}
