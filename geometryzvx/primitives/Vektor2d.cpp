/*
 * Does for 2D vectors what CVektor does in 3D, on top of the host's AcGeVector2d. Comparisons and
 * the null test pass the caller's CToler on to the host, while operator== uses CToler::gDefltTol.
 * Signed angles combine the unsigned host angle with the sign of the cross product's z component.
 * The storage methods hand the vector to ZapisVrednosti, and Polja fixes the order of the
 * coordinates.
 */
#include "geometryzvx/primitives/Vektor2d.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/PolarniUgao.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"

CVektor2d::CVektor2d(CTacka2d const& p) : m_Vektor(p.GetX(), p.GetY()) {}

CVektor2d::CVektor2d(CTacka2d const& a, CTacka2d const& b)
    : m_Vektor(b.GetX() - a.GetX(), b.GetY() - a.GetY())
{
}

void CVektor2d::Set(CTacka2d const& a, CTacka2d const& b)
{
    *this = CVektor2d(a, b);
}

void CVektor2d::SetPolar(double r, double alfa)
{
    // A negative r gives the opposite direction: r = -2 with alfa = 0 is (-2, 0).
    Set(r * std::cos(alfa), r * std::sin(alfa));
}

CTacka2d CVektor2d::ToTacka() const
{
    return CTacka2d(m_Vektor.x, m_Vektor.y);
}

CVektor CVektor2d::To3d() const
{
    // The vector is placed in the XY plane; CVektor::To2d drops z again, so the round trip keeps x
    // and y.
    return CVektor(m_Vektor.x, m_Vektor.y, 0.0);
}

CVektor2d& CVektor2d::operator+=(CVektor2d const& v)
{
    m_Vektor += v.m_Vektor;
    return *this;
}

CVektor2d& CVektor2d::operator-=(CVektor2d const& v)
{
    m_Vektor -= v.m_Vektor;
    return *this;
}

CVektor2d& CVektor2d::operator*=(double d)
{
    m_Vektor *= d;
    return *this;
}

CVektor2d& CVektor2d::operator/=(double d)
{
    // Only an exact 0 is caught, not a divisor that is merely tiny.
    S4_ASSERT(d != 0.);
    m_Vektor /= d;
    return *this;
}

double CVektor2d::SkalarniProizvod(CVektor2d const& a, CVektor2d const& b)
{
    return a.m_Vektor.dotProduct(b.m_Vektor);
}

double CVektor2d::Ugao(CVektor2d const& a, CVektor2d const& b)
{
    return a.m_Vektor.angleTo(b.m_Vektor);
}

double CVektor2d::PunUgao(CVektor2d const& a, CVektor2d const& b)
{
    const double u = Ugao(a, b);
    // A negative z component means that b lies clockwise from a. From (1, 0) to (0, -1) it is -1
    // and the result is pi/2; to (0, 1) it is 1 and the result is -pi/2. A zero component takes
    // the second branch, which gives -pi for opposite vectors.
    return a.ZVektorskogProizvoda(b) < 0.0 ? u : -u;
}

bool CVektor2d::GetAlfa(double& alfa, CToler const& tol) const
{
    // The caller's tolerance decides what is too short to have a direction, whereas
    // CVektor::GetAlfa uses the default one.
    if (IsNull(tol))
    {
        alfa = 0.0;
        return false;
    }
    alfa = gfnPolarniUgao(m_Vektor.x, m_Vektor.y);
    return true;
}

bool CVektor2d::IsNull(CToler const& tol) const
{
    return m_Vektor.isZeroLength(tol.GetAcGeTol());
}

bool CVektor2d::IsUnit(CToler const& tol) const
{
    return m_Vektor.isUnitLength(tol.GetAcGeTol());
}

bool CVektor2d::IsEqual(CVektor2d const& v, CToler const& tol) const
{
    return m_Vektor.isEqualTo(v.m_Vektor, tol.GetAcGeTol());
}

int CVektor2d::operator==(CVektor2d const& v) const
{
    // Tolerant equality is not transitive, so it does not suit code that needs strict equivalence,
    // such as hashing.
    return IsEqual(v, CToler::gDefltTol) ? 1 : 0;
}

bool CVektor2d::Kolinearan(CVektor2d const& v, CToler const& tol) const
{
    return m_Vektor.isParallelTo(v.m_Vektor, tol.GetAcGeTol());
}

bool CVektor2d::Istosmeran(CVektor2d const& v, CToler const& tol) const
{
    return m_Vektor.isCodirectionalTo(v.m_Vektor, tol.GetAcGeTol());
}

bool CVektor2d::Ortogonalni(CVektor2d const& v, CToler const& tol) const
{
    return m_Vektor.isPerpendicularTo(v.m_Vektor, tol.GetAcGeTol());
}

void CVektor2d::Normalizuj(CToler const& tol)
{
    // Changes this vector in place; Normal leaves it alone and returns a new one. In both, tol is
    // handed to the host.
    m_Vektor.normalize(tol.GetAcGeTol());
}

CVektor2d CVektor2d::Normal(CToler const& tol) const
{
    return CVektor2d(m_Vektor.normal(tol.GetAcGeTol()));
}

void CVektor2d::Rotacija(double ugao)
{
    const double c = std::cos(ugao), s = std::sin(ugao);
    // Both arguments are computed before Set stores anything, so the second still sees the old x.
    // Separate SetX and SetY calls would feed the new x into y. (1, 0) turned by pi/2 becomes (0,
    // 1), up to rounding.
    Set(GetX() * c - GetY() * s, GetY() * c + GetX() * s);
}

template <class O, class Op> bool CVektor2d::Polja(O& o, Op& op, int)
{
    // The order x, y is part of the stored record, and the first op that fails ends the chain.
    return op(o.m_Vektor.x) && op(o.m_Vektor.y);
}

int CVektor2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CVektor2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CVektor2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CVektor2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CVektor2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CVektor2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CVektor2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CVektor2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

void CVektor2d::Transformisi(CTransform2d const& t)
{
    // A transformation that doubles and then moves by (5, 5) takes (1, 0) to (2, 0): the move does
    // not affect a free vector.
    m_Vektor.transformBy(t.GetAcGeMatrix2d());
}
