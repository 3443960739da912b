/*
 * Builds, combines, inverts, compares and stores affine 3D transformations on top of an AcGe
 * matrix. The setters for rotation, mirroring and translation start from the identity, so they
 * replace what the object held; transformations are combined with the product operators. Both
 * inversions pass one regularity test before anything is written. Filing goes through
 * ZapisVrednosti, which works with the first three rows.
 */
#include "geometryzvx/primitives/Matrica.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Matrica2d.h"
#include "geometryzvx/primitives/RegularnaMatrica.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"

#include <cmath>

CMatrica& CMatrica::operator=(AcGeMatrix3d const& m)
{
    // The argument may be this object's own matrix, obtained through GetAcGeMatrix3d.
    if (&m != &m_Matrix) m_Matrix = m;
    return *this;
}

CMatrica& CMatrica::operator=(CMatrica const& m)
{
    if (this != &m) Copy(m);
    return *this;
}

void CMatrica::Copy(CMatrica const& m)
{
    m_Matrix = m.m_Matrix;
}

void CMatrica::SetJed()
{
    m_Matrix.setToIdentity();
}

void CMatrica::SetRotateX(double ugao)
{
    // Clears the old contents first, since the lines below write just four entries. A quarter turn
    // (pi/2) takes (0, 1, 0) to (0, 0, 1).
    SetJed();
    const double c = std::cos(ugao), s = std::sin(ugao);
    m_Matrix.entry[1][1] = c, m_Matrix.entry[1][2] = -s;
    m_Matrix.entry[2][1] = s, m_Matrix.entry[2][2] = c;
}

void CMatrica::SetRotateY(double ugao)
{
    SetJed();
    const double c = std::cos(ugao), s = std::sin(ugao);
    // The minus sign sits below the diagonal here, unlike in the X and Z rotations: a quarter turn
    // takes z to x, and x to -z.
    m_Matrix.entry[0][0] = c, m_Matrix.entry[0][2] = s;
    m_Matrix.entry[2][0] = -s, m_Matrix.entry[2][2] = c;
}

void CMatrica::SetRotateZ(double ugao)
{
    SetJed();
    const double c = std::cos(ugao), s = std::sin(ugao);
    m_Matrix.entry[0][0] = c, m_Matrix.entry[0][1] = -s;
    m_Matrix.entry[1][0] = s, m_Matrix.entry[1][1] = c;
}

void CMatrica::SetSimetrijaX()
{
    SetJed();
    m_Matrix.entry[0][0] = -1.0;
}

void CMatrica::SetSimetrijaY()
{
    SetJed();
    m_Matrix.entry[1][1] = -1.0;
}

void CMatrica::SetSimetrijaZ()
{
    SetJed();
    m_Matrix.entry[2][2] = -1.0;
}

void CMatrica::SetTranslacija(CVektor const& v)
{
    SetJed();
    m_Matrix.entry[0][3] = v.GetX();
    m_Matrix.entry[1][3] = v.GetY();
    m_Matrix.entry[2][3] = v.GetZ();
}

// The 2D translation moves from column 2 to column 3, because column 2 now belongs to z. A 2D
// translation (5, 7) ends up in entries (0, 3) and (1, 3), and z is mapped to itself.
void CMatrica::Set(CMatrica2d const& m)
{
    auto& e = m_Matrix.entry;
    for (int r = 0; r < 2; ++r)
    {
        e[r][0] = m.GetKoef(r, 0);
        e[r][1] = m.GetKoef(r, 1);
        e[r][2] = 0.0;
        e[r][3] = m.GetKoef(r, 2);
    }
    e[2][0] = e[2][1] = 0.0;
    e[2][2] = 1.0;
}

double CMatrica::Determinanta() const
{
    return m_Matrix.det();
}

// Expands along the first column and leaves the translation out. A uniform scale of 2 gives 8, and
// a mirror gives -1, which is why callers compare its absolute value.
double CMatrica::DeterminantaBloka() const
{
    auto const& e = m_Matrix.entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
           e[1][0] * (e[0][1] * e[2][2] - e[0][2] * e[2][1]) +
           e[2][0] * (e[0][1] * e[1][2] - e[0][2] * e[1][1]);
}

bool CMatrica::Invertibilna(CToler const& tol) const
{
    // The determinant is compared as it stands, not relative to the scale: a uniform scale of
    // 0.001 gives 1e-9, which a coarser tolerance rejects.
    return std::fabs(DeterminantaBloka()) > tol.GetMatToler();
}

bool CMatrica::GetInverzna(CMatrica& out) const
{
    if (!gfnRegularnaMatrica<4>(m_Matrix.entry, DeterminantaBloka(), CToler::gDefltTol.GetMatToler()))
        return false;
    // Reached after the test has passed, so a refused matrix leaves out alone. The inverse is
    // formed as a separate value, so out may be this object.
    out.m_Matrix = m_Matrix.inverse();
    return true;
}

bool CMatrica::InvertujMatricu()
{
    if (!gfnRegularnaMatrica<4>(m_Matrix.entry, DeterminantaBloka(), CToler::gDefltTol.GetMatToler()))
        return false;
    m_Matrix.invert();
    return true;
}

CMatrica CMatrica::operator*(CMatrica const& b) const
{
    // With points as columns, b acts first and this matrix second; swapping the factors generally
    // gives another transformation.
    return CMatrica(m_Matrix * b.m_Matrix);
}

CMatrica& CMatrica::operator*=(CMatrica const& b)
{
    m_Matrix *= b.m_Matrix;
    return *this;
}

int CMatrica::operator==(CMatrica const& m) const
{
    return IsEqual(m, CToler::gDefltTol) ? 1 : 0;
}

bool CMatrica::IsEqual(CMatrica const& m, CToler const& tol) const
{
    return m_Matrix.isEqualTo(m.m_Matrix, tol.GetAcGeTol());
}

bool CMatrica::TipPogleda(int tip, CToler const& tol) const
{
    auto const& e = m_Matrix.entry;
    const double t = tol.GetMatToler();
    auto nula = [t](double d) { return std::fabs(d) <= t; };
    auto jedan = [t](double d) { return std::fabs(d) - 1.0 <= t; };
    switch (tip)
    {
    case 0:
        return jedan(e[0][0]) && nula(e[0][1]) && nula(e[0][2]);
    case 1:
        return nula(e[1][0]) && jedan(e[1][1]) && nula(e[1][2]);
    case 2:
        return nula(e[2][0]) && nula(e[2][1]) && jedan(e[2][2]);
    case -1:
        return nula(e[2][0]);
    case -2:
        return nula(e[2][1]);
    case -3:
        return nula(e[2][2]);
    }
    // A tip outside -3 .. 2 answers false rather than failing.
    return false;
}

double CMatrica::GetScale() const
{
    return m_Matrix.scale();
}

void CMatrica::UzmiKoef(double* v) const
{
    // Index i runs along the rows: i = 7 is row 1, column 3, the y translation.
    for (int i = 0; i < kBrojKoef; ++i)
        v[i] = m_Matrix.entry[i / 4][i % 4];
}

void CMatrica::PostaviKoef(double const* v)
{
    for (int i = 0; i < kBrojKoef; ++i)
        m_Matrix.entry[i / 4][i % 4] = v[i];
}

// op receives the stored entry itself, so an operation that assigns changes the matrix. The first
// refusal stops the walk, and entries already passed keep what op did to them.
template <class O, class Op> bool CMatrica::Polja(O& o, Op& op, int)
{
    for (int i = 0; i < kBrojKoef; ++i)
        if (!op(o.m_Matrix.entry[i / 4][i % 4])) return false;
    return true;
}

int CMatrica::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CMatrica::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CMatrica::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CMatrica::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CMatrica::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CMatrica::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CMatrica::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CMatrica::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
