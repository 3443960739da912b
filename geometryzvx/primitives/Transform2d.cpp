/*
 * Composes planar affine maps in one 3x3 matrix, the two-dimensional counterpart of CTransform.
 * Rotation, translation, scaling and point reflection each build a matrix and give it to Dodaj, so
 * later calls act on the result of earlier ones. Changes of system are built from axes and
 * origins, and filing goes through ZapisVrednosti.
 */
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>

namespace
{
// The matrix whose columns are the two axes and the origin.
CMatrica2d MatricaSistema(CVektor2d const* const ose, CTacka2d const& o)
{
    CMatrica2d s;
    for (int j = 0; j < 2; ++j)
    {
        s.SetKoef(0, j, ose[j].GetX());
        s.SetKoef(1, j, ose[j].GetY());
    }
    s.SetKoef(0, 2, o.GetX());
    s.SetKoef(1, 2, o.GetY());
    return s;
}

bool Degenerisana(CMatrica2d const& m)
{
    // Parallel axes such as (1, 0) and (2, 0) give determinant 0 and are refused; a NaN
    // determinant is refused too, because the comparison is negated.
    return !(std::fabs(m.Determinanta()) > CToler::gDefltTol.GetMatToler());
}
} // namespace

CTransform2d::CTransform2d(CTransform const& t) : m_Matrica(CMatrica(t.GetAcGeMatrix3d())) {}

CTransform2d& CTransform2d::operator=(CTransform2d const& t)
{
    if (this != &t) Copy(t);
    return *this;
}

void CTransform2d::Copy(CTransform2d const& t)
{
    m_Matrica = t.m_Matrica;
}

void CTransform2d::SetJed()
{
    m_Matrica.SetJed();
}

void CTransform2d::Dodaj(AcGeMatrix2d const& x)
{
    // x stands on the left and so acts last: a quarter turn about the origin followed by a move of
    // (5, 0) takes (1, 0) to (0, 1) and then to (5, 1).
    m_Matrica = CMatrica2d(x * m_Matrica.GetAcGeMatrix2d());
}

void CTransform2d::Rotiraj(CTacka2d const& c, double ugao)
{
    Dodaj(AcGeMatrix2d::rotation(ugao, c.GetAcGePoint()));
}

void CTransform2d::Transliraj(CVektor2d const& v)
{
    CMatrica2d t;
    t.SetTranslacija(v);
    Dodaj(t.GetAcGeMatrix2d());
}

void CTransform2d::Skaliraj(CTacka2d const& c, double faktor)
{
    Dodaj(AcGeMatrix2d::scaling(faktor, c.GetAcGePoint()));
}

void CTransform2d::Simetrija(CTacka2d const& p)
{
    // In the plane this equals a half-turn about p: with p = (1, 1), the point (3, 2) goes to (-1,
    // 0).
    Dodaj(AcGeMatrix2d::mirroring(p.GetAcGePoint()));
}

void CTransform2d::DodajTransform(CTransform2d const& t)
{
    Dodaj(t.GetAcGeMatrix2d());
}

bool CTransform2d::PrevediSistemUSistem(CVektor2d const* const ose1, CTacka2d o1, CVektor2d const* const ose2,
                                        CTacka2d o2)
{
    // Both systems are checked before either is applied, so a refusal changes nothing.
    const CMatrica2d s2 = MatricaSistema(ose2, o2), s1 = MatricaSistema(ose1, o1);
    if (Degenerisana(s2) || Degenerisana(s1)) return false;
    // Inverting S2 first yields coordinates in system 2, which S1 then places. If system 2 has
    // axes of length 2 at the origin and system 1 unit axes at (1, 1), (6, 4) becomes (3, 2) and
    // then (4, 3).
    Dodaj(s2.GetAcGeMatrix2d().inverse());
    Dodaj(s1.GetAcGeMatrix2d());
    return !Degenerisana(m_Matrica);
}

bool CTransform2d::InvertujTransformaciju()
{
    return m_Matrica.InvertujMatricu();
}

bool CTransform2d::Invertibilna() const
{
    // The inverse is computed only to learn whether it exists and is then dropped; a caller that
    // needs it should call InvertujTransformaciju and test its result.
    CMatrica2d inverzna;
    return m_Matrica.GetInverzna(inverzna);
}

int CTransform2d::operator==(CTransform2d const& t) const
{
    return m_Matrica == t.m_Matrica;
}

bool CTransform2d::IsEqual(CTransform2d const& t, CToler const& tol) const
{
    return m_Matrica.IsEqual(t.m_Matrica, tol);
}

template <class O, class Op> bool CTransform2d::Polja(O& o, Op& op, int)
{
    return op(o.m_Matrica);
}

int CTransform2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CTransform2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CTransform2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}
