/*
 * Converts 2D points to and from polar, vector and 3D form, compares them within a tolerance and
 * finds points that divide a segment. Arithmetic with vectors is passed to the host's point type;
 * the plain operators return new values, while += and -= change the point itself.
 */
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/PolarniUgao.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor2d.h"

CTacka2d::CTacka2d(CTacka const& p) : m_Tacka(p.GetX(), p.GetY()) {}

void CTacka2d::SetPolar(double r, double alfa)
{
    Set(r * std::cos(alfa), r * std::sin(alfa));
}

CTacka CTacka2d::To3d(double z) const
{
    return CTacka(m_Tacka.x, m_Tacka.y, z);
}

CVektor2d CTacka2d::ToVektor2d() const
{
    return CVektor2d(m_Tacka.x, m_Tacka.y);
}

CTacka2d CTacka2d::operator+(CVektor2d const& v) const
{
    return CTacka2d(m_Tacka + v.GetAcGeVector());
}

CTacka2d CTacka2d::operator-(CVektor2d const& v) const
{
    return CTacka2d(m_Tacka - v.GetAcGeVector());
}

CTacka2d& CTacka2d::operator+=(CVektor2d const& v)
{
    m_Tacka += v.GetAcGeVector();
    return *this;
}

CTacka2d& CTacka2d::operator-=(CVektor2d const& v)
{
    m_Tacka -= v.GetAcGeVector();
    return *this;
}

CVektor2d CTacka2d::operator-(CTacka2d const& q) const
{
    return CVektor2d(m_Tacka - q.m_Tacka);
}

double CTacka2d::GetRadius() const
{
    return ToVektor2d().Duzina();
}

double CTacka2d::OdstojanjeTacaka(CTacka2d const& a, CTacka2d const& b)
{
    return a.m_Tacka.distanceTo(b.m_Tacka);
}

// Spares the square root where lengths are only compared; the result may be set only against other
// squared lengths.
double CTacka2d::KvadratOdstojanjaTacaka(CTacka2d const& a, CTacka2d const& b)
{
    const double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
    return dx * dx + dy * dy;
}

bool CTacka2d::IsEqual(CTacka2d const& q, CToler const& tol) const
{
    return m_Tacka.isEqualTo(q.m_Tacka, tol.GetAcGeTol());
}

int CTacka2d::operator==(CTacka2d const& q) const
{
    // Equality within a tolerance is not transitive: with 1e-4, x values 0 and 0.00008 are equal,
    // as are 0.00008 and 0.00016, but 0 and 0.00016 are not.
    return IsEqual(q, CToler::gDefltTol) ? 1 : 0;
}

bool CTacka2d::CilIsEqual(CTacka2d const& q, double dPeriod, CToler const& tol) const
{
    const double t = tol.GetTackaToler();
    if (std::fabs(q.GetY() - GetY()) > t) return false;
    const double dx = std::fabs(q.GetX() - GetX());
    // The x axis is treated as periodic, and a gap of zero, one or two periods counts as the same
    // place. With a period of 10, x = 0.5 matches 20.5 but not 30.5.
    return std::fabs(dx) <= t || std::fabs(dx - dPeriod) <= t || std::fabs(dx - 2 * dPeriod) <= t;
}

bool CTacka2d::GetAlfa(double& alfa) const
{
    // The origin has no polar angle, so alfa becomes 0 and the result false. The test uses the
    // host's global tolerance, not a CToler.
    if (m_Tacka.isEqualTo(AcGePoint2d(), AcGeContext::gTol))
    {
        alfa = 0.0;
        return false;
    }
    alfa = gfnPolarniUgao(m_Tacka.x, m_Tacka.y);
    return true;
}

void CTacka2d::Srediste(CTacka2d const& a, CTacka2d const& b, CTacka2d& out)
{
    out.Set((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
}

void CTacka2d::Podela3_4(CTacka2d const& a, CTacka2d const& b, CTacka2d& out)
{
    // Three quarters of the way from a to b: 0 and 8 give 6. Swapping a and b gives the quarter
    // point.
    out.Set((a.GetX() + 3 * b.GetX()) / 4, (a.GetY() + 3 * b.GetY()) / 4);
}

void CTacka2d::Podela2_3(CTacka2d const& a, CTacka2d const& b, CTacka2d& out)
{
    out.Set((a.GetX() + 2 * b.GetX()) / 3, (a.GetY() + 2 * b.GetY()) / 3);
}
