#include "geometryzvx/Prava2d.h"
#include "coresvc/Assert.h"
#include "geometryzvx/Tacka2d.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor2d.h"

#include <cmath>

CPrava2d::CPrava2d(CTacka2d const& a, CTacka2d const& b, int& err, CToler const& tol)
{
    err = 0;
    if (a.IsEqual(b, tol))
        err = 1;
    else
        Set(a, b);
}

CPrava2d& CPrava2d::operator=(CPrava2d const& p)
{
    if (this != &p) Copy(p);
    return *this;
}

void CPrava2d::Set(CTacka2d const& a, CTacka2d const& b)
{
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

void CPrava2d::Set(CTacka2d const& p, CVektor2d const& v)
{
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CTacka2d CPrava2d::GetTacka() const
{
    return CTacka2d(m_Linija.pointOnLine());
}

CVektor2d CPrava2d::GetVektor() const
{
    return CVektor2d(m_Linija.direction());
}

void CPrava2d::GetKoef(double& a, double& b, double& c) const
{
    const double t = CToler::gDefltTol.GetMatToler();
    const AcGePoint2d p = m_Linija.pointOnLine();
    const AcGeVector2d d = m_Linija.direction();
    if (std::fabs(d.x) > t)
    {
        b = 1;
        a = -d.y / d.x;
        c = -p.y - a * p.x;
    }
    else
    {
        if (std::fabs(d.y) <= t) gfnAssertFailed("Cudan neki vektor", __FILE__, __LINE__);
        a = 1;
        b = -d.x / d.y;
        c = -p.x - b * p.y;
    }
}

bool CPrava2d::IsEqual(CPrava2d const& p, CToler const& tol) const
{
    return m_Linija.isColinearTo(p.m_Linija, tol.GetAcGeTol());
}

bool CPrava2d::PripadaTacka(CTacka2d const& p, CToler const& tol) const
{
    return m_Linija.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

double CPrava2d::OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const
{
    return m_Linija.distanceTo(p.GetAcGePoint(), tol.GetAcGeTol());
}
