/*
 * Compares the offsets of a point from the reference point along two unit directions and projects
 * it onto the axis with the larger one. Tacka and PravacTeksta repeat the same comparison and must
 * stay alike, or the text would no longer run across the chosen axis. The constructors and setters
 * all go through _Init, which rebuilds directions, normal and axes together.
 */
#include "geometryzvx/dimensions/OrtoMod.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

COrtoMod::COrtoMod(CTacka const& ref, CVektor const& prvi, CVektor const& drugi)
{
    _Init(ref, prvi, drugi);
}

COrtoMod::COrtoMod(CTacka const& ref, CVektor const& normala)
{
    _Init(ref, normala);
}

void COrtoMod::PravciIzNormale(CVektor const& normala, CVektor& prvi, CVektor& drugi)
{
    CToler const& tol = CToler::gDefltTol;
    const CVektor n = normala.IsNull(tol) ? CVektor::zVektor : normala.Normal(tol);
    // A normal along x would give x twice; y then stands in for it.
    const CVektor& ref = (n * CVektor::xVektor).IsNull(tol) ? CVektor::yVektor : CVektor::xVektor;
    // The double product drops the part of ref along n. For n = z, z times x is y and y times z is
    // x again; the second direction is then z times x, y.
    prvi = ((n * ref).Normal(tol) * n).Normalizovan(n, ref, tol);
    drugi = (n * prvi).Normalizovan(CVektor::zVektor, CVektor::xVektor, tol);
}

void COrtoMod::_Init(CTacka const& ref, CVektor const& prvi, CVektor const& drugi)
{
    CToler const& tol = CToler::gDefltTol;
    m_RefTacka = ref;
    m_Prvi = prvi.Normal(tol);
    m_Drugi = drugi.Normal(tol);
    m_Normala = (m_Prvi * m_Drugi).Normal(tol);
    m_PrvaOsa.Set(m_RefTacka, m_Prvi);
    m_DrugaOsa.Set(m_RefTacka, m_Drugi);
}

void COrtoMod::_Init(CTacka const& ref, CVektor const& normala)
{
    CVektor prvi, drugi;
    PravciIzNormale(normala, prvi, drugi);
    _Init(ref, prvi, drugi);
}

CTacka COrtoMod::Tacka(CTacka const& p) const
{
    const CVektor v = p - m_RefTacka;
    const double a1 = std::fabs(CVektor::SkalarniProizvod(v, m_Prvi));
    const double a2 = std::fabs(CVektor::SkalarniProizvod(v, m_Drugi));
    return (a2 >= a1 ? m_DrugaOsa : m_PrvaOsa).ProjekcijaTacke(p, CToler::gDefltTol);
}

CVektor COrtoMod::PravacTeksta(CTacka const& p) const
{
    const CVektor v = p - m_RefTacka;
    const double a1 = std::fabs(CVektor::SkalarniProizvod(v, m_Prvi));
    const double a2 = std::fabs(CVektor::SkalarniProizvod(v, m_Drugi));
    return a2 >= a1 ? m_Prvi : m_Drugi;
}

void COrtoMod::SetRefTacka(CTacka const& ref)
{
    // _Init receives references to the members it overwrites; this works because it reads each one
    // no later than its own assignment.
    _Init(ref, m_Prvi, m_Drugi);
}

void COrtoMod::SetNormala(CVektor const& normala)
{
    _Init(m_RefTacka, normala);
}

void COrtoMod::SetKoordSistem(CVektor const& prvi, CVektor const& drugi)
{
    _Init(m_RefTacka, prvi, drugi);
}
