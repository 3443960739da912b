/*
 * Provides the planar counterpart of CMatrica: affine 2D transformations held in an AcGe matrix,
 * with the same pattern of setters that restart from the identity, products, guarded inversion and
 * filing. It can be cut out of a 3D matrix, and CMatrica::Set puts it back.
 */
#include "geometryzvx/primitives/Matrica2d.h"
#include "geometryzvx/primitives/Matrica.h"
#include "geometryzvx/primitives/RegularnaMatrica.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>

// Skips row 2 and column 2 of the 3D matrix, so any influence of z on x and y is dropped. A 3D
// translation (5, 7, 9) becomes (5, 7). The last row is not written and stays as in the identity.
CMatrica2d::CMatrica2d(CMatrica const& m)
{
    for (int r = 0; r < 2; ++r)
    {
        m_Matrix.entry[r][0] = m.GetKoef(r, 0);
        m_Matrix.entry[r][1] = m.GetKoef(r, 1);
        m_Matrix.entry[r][2] = m.GetKoef(r, 3);
    }
}

CMatrica2d& CMatrica2d::operator=(CMatrica2d const& m)
{
    if (this != &m) Copy(m);
    return *this;
}

void CMatrica2d::Copy(CMatrica2d const& m)
{
    m_Matrix = m.m_Matrix;
}

void CMatrica2d::SetJed()
{
    m_Matrix.setToIdentity();
}

void CMatrica2d::SetRotate(double ugao)
{
    // The identity clears an earlier translation, so the turn is about the origin. A quarter turn
    // takes (1, 0) to (0, 1).
    SetJed();
    const double c = std::cos(ugao), s = std::sin(ugao);
    m_Matrix.entry[0][0] = c, m_Matrix.entry[0][1] = -s;
    m_Matrix.entry[1][0] = s, m_Matrix.entry[1][1] = c;
}

void CMatrica2d::SetSimetrijaX()
{
    SetJed();
    m_Matrix.entry[0][0] = -1.0;
}

void CMatrica2d::SetSimetrijaY()
{
    SetJed();
    m_Matrix.entry[1][1] = -1.0;
}

void CMatrica2d::SetTranslacija(CVektor2d const& v)
{
    SetJed();
    m_Matrix.entry[0][2] = v.GetX();
    m_Matrix.entry[1][2] = v.GetY();
}

double CMatrica2d::Determinanta() const
{
    return m_Matrix.det();
}

bool CMatrica2d::GetInverzna(CMatrica2d& out) const
{
    auto const& e = m_Matrix.entry;
    // Determinant of the linear part alone; the translation has no say in whether an inverse
    // exists. Scales 2 and 3 along the axes give 6.
    const double det = e[0][0] * e[1][1] - e[0][1] * e[1][0];
    if (!gfnRegularnaMatrica<3>(e, det, CToler::gDefltTol.GetMatToler())) return false;
    out.m_Matrix = m_Matrix.inverse();
    return true;
}

bool CMatrica2d::InvertujMatricu()
{
    // Passing this object as out works because GetInverzna tests first and computes the whole
    // inverse before assigning it.
    return GetInverzna(*this);
}

CMatrica2d CMatrica2d::operator*(CMatrica2d const& b) const
{
    // b acts on the point first, then this matrix.
    return CMatrica2d(m_Matrix * b.m_Matrix);
}

CMatrica2d& CMatrica2d::operator*=(CMatrica2d const& b)
{
    m_Matrix *= b.m_Matrix;
    return *this;
}

int CMatrica2d::operator==(CMatrica2d const& m) const
{
    return IsEqual(m, CToler::gDefltTol) ? 1 : 0;
}

bool CMatrica2d::IsEqual(CMatrica2d const& m, CToler const& tol) const
{
    return m_Matrix.isEqualTo(m.m_Matrix, tol.GetAcGeTol());
}

void CMatrica2d::UzmiKoef(double* v) const
{
    // Three entries to a row: i = 5 is row 1, column 2, the y translation.
    for (int i = 0; i < kBrojKoef; ++i)
        v[i] = m_Matrix.entry[i / 3][i % 3];
}

void CMatrica2d::PostaviKoef(double const* v)
{
    for (int i = 0; i < kBrojKoef; ++i)
        m_Matrix.entry[i / 3][i % 3] = v[i];
}

template <class O, class Op> bool CMatrica2d::Polja(O& o, Op& op, int)
{
    // Hands op the entries by reference and stops at the first refusal, leaving the entries before
    // it as op made them.
    for (int i = 0; i < kBrojKoef; ++i)
        if (!op(o.m_Matrix.entry[i / 3][i % 3])) return false;
    return true;
}

int CMatrica2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CMatrica2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CMatrica2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}
