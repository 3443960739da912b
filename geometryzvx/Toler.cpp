/*
 * Holds the tolerances for points, vectors and plain numbers and compares numbers using the point
 * tolerance. An object may own a further CToler, which may own another; copying duplicates that
 * whole chain and destruction releases it, so no two objects share a link.
 */
#include "geometryzvx/Toler.h"

namespace
{
// The absolute value; a negative zero stays as it is.
double Abs(double d)
{
    return d < 0.0 ? -d : d;
}
} // namespace

CToler CToler::gDefltTol(1e-4, 1e-4, 1e-4, new CToler(1e-5, 1e-5, 1e-5, nullptr));

CToler::CToler() : m_dMatToler(1e-10), m_pHigherTolerance(nullptr) {}

// Takes ownership of pHigherTolerance, which must come from new and belong to no other object.
// Negative tolerances are stored as their absolute values.
CToler::CToler(double dTackaToler, double dVektorToler, double dMatToler, CToler* pHigherTolerance)
    : m_dMatToler(Abs(dMatToler)), m_pHigherTolerance(pHigherTolerance)
{
    m_Tol.setEqualPoint(Abs(dTackaToler));
    m_Tol.setEqualVector(Abs(dVektorToler));
}

CToler::CToler(CToler const& tol) : m_pHigherTolerance(nullptr)
{
    Copy(tol);
}

CToler& CToler::operator=(CToler const& tol)
{
    if (this == &tol) return *this;
    // The source may be a link of our own chain: copy first, then release the old chain.
    CToler* pOld = m_pHigherTolerance;
    Copy(tol);
    delete pOld;
    return *this;
}

CToler::~CToler()
{
    delete m_pHigherTolerance;
}

// Overwrites the link without releasing it, so a caller that already has a chain must keep the old
// pointer and delete it, as operator= does.
void CToler::Copy(CToler const& tol)
{
    m_Tol = tol.m_Tol;
    m_dMatToler = tol.m_dMatToler;
    m_pHigherTolerance = nullptr;
    if (tol.m_pHigherTolerance)
    {
        // Assigning to the new link runs operator=, which calls Copy again, so the recursion
        // copies the chain to its end.
        m_pHigherTolerance = new CToler;
        *m_pHigherTolerance = *tol.m_pHigherTolerance;
    }
}

void CToler::SetTackaToler(double d)
{
    m_Tol.setEqualPoint(Abs(d));
}

void CToler::SetVektorToler(double d)
{
    m_Tol.setEqualVector(Abs(d));
}

void CToler::SetMatToler(double d)
{
    m_dMatToler = Abs(d);
}

bool CToler::Jednaki(double a, double b, CToler const& tol)
{
    return Abs(a - b) <= tol.GetTackaToler();
}

bool CToler::Razliciti(double a, double b, CToler const& tol)
{
    return Abs(a - b) > tol.GetTackaToler();
}

bool CToler::Manji(double a, double b, CToler const& tol)
{
    // Manji and VeciJednak are exact opposites, as are Veci and ManjiJednak. With a tolerance of
    // 1e-4, 1 and 1.00005 are equal, so Manji is false and ManjiJednak true.
    return a - b < -tol.GetTackaToler();
}

bool CToler::ManjiJednak(double a, double b, CToler const& tol)
{
    return a - b <= tol.GetTackaToler();
}

bool CToler::Veci(double a, double b, CToler const& tol)
{
    return a - b > tol.GetTackaToler();
}

bool CToler::VeciJednak(double a, double b, CToler const& tol)
{
    return a - b >= -tol.GetTackaToler();
}
