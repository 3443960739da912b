#include "geometryzvx/Prava.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor.h"

CPrava::CPrava(CTacka const& a, CTacka const& b, int& err)
{
    err = a == b ? 1 : 0;
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

CPrava& CPrava::operator=(CPrava const& p)
{
    if (this != &p) Copy(p);
    return *this;
}

void CPrava::Copy(CPrava const& p)
{
    m_Linija = p.m_Linija;
}

void CPrava::Set(CTacka const& p, CVektor const& v)
{
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CTacka CPrava::GetTacka() const
{
    return CTacka(m_Linija.pointOnLine());
}

CVektor CPrava::GetVektor() const
{
    return CVektor(m_Linija.direction());
}

bool CPrava::IsEqual(CPrava const& p, CToler const& tol) const
{
    return m_Linija.isColinearTo(p.m_Linija, tol.GetAcGeTol());
}

bool CPrava::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    return m_Linija.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}
