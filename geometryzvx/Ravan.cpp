/*
 * Wraps the host's AcGePlane: the constructors build the plane and report degenerate input through
 * err, and the queries work from its normal or its distance function.
 */
#include "geometryzvx/Ravan.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor.h"

#include <cmath>
#include <numbers>

CRavan::CRavan() : m_Ravan(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)) {}

CRavan::CRavan(CTacka const& a, CTacka const& b, CTacka const& c, int& err)
    : m_Ravan(a.GetAcGePoint(), b.GetAcGePoint(), c.GetAcGePoint())
{
    // The plane is already built when the points are checked, so err = 1 only reports the problem
    // and the object must not be used as a plane then.
    err = CTacka::Nekolinearne(a, b, c, CToler::gDefltTol) ? 0 : 1;
}

CRavan::CRavan(CTacka const& p, CVektor const& u, CVektor const& w, int& err)
    : m_Ravan(p.GetAcGePoint(), u.GetAcGeVector(), w.GetAcGeVector())
{
    const CToler& tol = CToler::gDefltTol;
    err = u.IsNull(tol) || w.IsNull(tol) || u.Kolinearan(w, tol) ? 1 : 0;
}

CRavan& CRavan::operator=(CRavan const& r)
{
    if (this != &r) Copy(r);
    return *this;
}

void CRavan::Copy(CRavan const& r)
{
    m_Ravan = r.m_Ravan;
}

CTacka CRavan::GetTacka() const
{
    return CTacka(m_Ravan.pointOnPlane());
}

CVektor CRavan::GetNormal() const
{
    return CVektor(m_Ravan.normal());
}

bool CRavan::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    return m_Ravan.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

bool CRavan::PripadaVektor(CVektor const& v, CToler const& tol) const
{
    // Only the direction counts: a vector parallel to the plane passes wherever the plane lies.
    return m_Ravan.normal().isPerpendicularTo(v.GetAcGeVector(), tol.GetAcGeTol());
}

double CRavan::OdstojanjeDoTacke(CTacka const& p, CToler const&) const
{
    return m_Ravan.distanceTo(p.GetAcGePoint());
}

double CRavan::UgaoSaVektorom(CVektor const& v) const
{
    // Along the normal the angle is 0 and against it pi, and both give pi/2; a vector in the plane
    // gives 0. The side the normal points to therefore does not matter.
    return std::fabs(m_Ravan.normal().angleTo(v.GetAcGeVector()) - std::numbers::pi / 2);
}
