/*
 * Builds, compares, turns and stores 3D vectors on top of the host's AcGeVector3d, which does most
 * of the arithmetic. Tests for null, equal or parallel vectors depend on a CToler; where the
 * caller gives none, as in operator== or GetAlfa, CToler::gDefltTol is used. The methods that
 * construct a direction combine the cross product, IsNull and Normalizuj, testing for null along
 * the way so that a degenerate input gets a defined answer. The storage methods hand the whole
 * vector to ZapisVrednosti, and Polja fixes the order of the coordinates.
 */
#include "geometryzvx/primitives/Vektor.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/PolarniUgao.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/ge/GeVectorTests.h"

#include <cmath>
#include <numbers>
#include <utility>

CVektor::CVektor(CTacka const& p) : m_Vektor(p.GetX(), p.GetY(), p.GetZ()) {}

// End minus start: a = (1, 2, 3) and b = (4, 6, 3) give (3, 4, 0).
CVektor::CVektor(CTacka const& a, CTacka const& b) : m_Vektor(b.GetAcGePoint() - a.GetAcGePoint()) {}

CVektor::CVektor(CVektor2d const& v) : m_Vektor(v.GetX(), v.GetY(), 0.0) {}

void CVektor::Set(CTacka const& a, CTacka const& b)
{
    m_Vektor = b.GetAcGePoint() - a.GetAcGePoint();
}

double CVektor::GetCoord(unsigned i) const
{
    // There is no range check: an index above 1 selects z, here and in SetCoord.
    return i == 0 ? m_Vektor.x : i == 1 ? m_Vektor.y : m_Vektor.z;
}

void CVektor::SetCoord(unsigned i, double d)
{
    (i == 0 ? m_Vektor.x : i == 1 ? m_Vektor.y : m_Vektor.z) = d;
}

void CVektor::SetPolar(double r, double alfa, double beta)
{
    // The angles get their meaning from CTacka::SetPolar, so points and vectors share one polar
    // convention.
    CTacka p;
    p.SetPolar(r, alfa, beta);
    *this = CVektor(p);
}

CVektor2d CVektor::To2d() const
{
    return CVektor2d(m_Vektor.x, m_Vektor.y);
}

CTacka CVektor::ToTacka() const
{
    return CTacka(m_Vektor.x, m_Vektor.y, m_Vektor.z);
}

CVektor& CVektor::operator+=(CVektor const& v)
{
    m_Vektor += v.m_Vektor;
    return *this;
}

CVektor& CVektor::operator-=(CVektor const& v)
{
    m_Vektor -= v.m_Vektor;
    return *this;
}

CVektor& CVektor::operator*=(double d)
{
    m_Vektor *= d;
    return *this;
}

CVektor& CVektor::operator/=(double d)
{
    // The comparison with 0 is exact, without a tolerance, so a very small divisor passes it.
    S4_ASSERT(d != 0.);
    m_Vektor /= d;
    return *this;
}

CVektor& CVektor::operator*=(CVektor const& v)
{
    // The order matters: this is the left factor, and swapping the two would reverse the result.
    m_Vektor = m_Vektor.crossProduct(v.m_Vektor);
    return *this;
}

double CVektor::SkalarniProizvod(CVektor const& a, CVektor const& b)
{
    return a.m_Vektor.dotProduct(b.m_Vektor);
}

double CVektor::Ugao(CVektor const& a, CVektor const& b)
{
    return a.m_Vektor.angleTo(b.m_Vektor);
}

double CVektor::UgaoRef(CVektor const& a, CVektor const& b, CVektor const& ref)
{
    // ref only chooses the sense. From x to y the angle is pi/2 about z, but 3pi/2 about -z.
    return a.m_Vektor.angleTo(b.m_Vektor, ref.m_Vektor);
}

bool CVektor::GetAlfa(double& alfa) const
{
    // The projection is tested separately because a vector such as (0, 0, 5) is not null and still
    // has no direction in the XY plane.
    if (IsNull(CToler::gDefltTol) || CVektor(m_Vektor.x, m_Vektor.y, 0.0).IsNull(CToler::gDefltTol))
    {
        alfa = 0.0;
        return false;
    }
    alfa = gfnPolarniUgao(m_Vektor.x, m_Vektor.y);
    return true;
}

bool CVektor::GetBeta(double& beta) const
{
    if (IsNull(CToler::gDefltTol))
    {
        beta = 0.0;
        return false;
    }
    // The null test above keeps this division away from a zero length. For (3, 0, 4) it is asin(4
    // / 5), about 0.927.
    beta = std::asin(m_Vektor.z / Duzina());
    return true;
}

bool CVektor::IsNull(CToler const& tol) const
{
    // What m_Vektor.isZeroLength gives, without the call.
    return ge::LengthAtMost(m_Vektor.x, m_Vektor.y, m_Vektor.z, tol.GetAcGeTol().equalVector());
}

bool CVektor::IsUnit(CToler const& tol) const
{
    return m_Vektor.isUnitLength(tol.GetAcGeTol());
}

bool CVektor::IsEqual(CVektor const& v, CToler const& tol) const
{
    return m_Vektor.isEqualTo(v.m_Vektor, tol.GetAcGeTol());
}

int CVektor::operator==(CVektor const& v) const
{
    // Equality within a tolerance is not transitive: a == b and b == c do not guarantee a == c.
    return IsEqual(v, CToler::gDefltTol) ? 1 : 0;
}

bool CVektor::Kolinearan(CVektor const& v, CToler const& tol) const
{
    return m_Vektor.isParallelTo(v.m_Vektor, tol.GetAcGeTol());
}

bool CVektor::Istosmeran(CVektor const& v, CToler const& tol) const
{
    return m_Vektor.isCodirectionalTo(v.m_Vektor, tol.GetAcGeTol());
}

bool CVektor::Ortogonalan(CVektor const& v, CToler const& tol) const
{
    return m_Vektor.isPerpendicularTo(v.m_Vektor, tol.GetAcGeTol());
}

void CVektor::Normalizuj(CToler const& tol)
{
    m_Vektor.normalize(tol.GetAcGeTol());
}

CVektor CVektor::Normal(CToler const& tol) const
{
    return CVektor(m_Vektor.normal(tol.GetAcGeTol()));
}

CVektor CVektor::Normalizovan(CVektor const& a, CVektor const& b, CToler const& tol) const
{
    CVektor r(*this);
    if (r.IsNull(tol))
    {
        // (a x b) x a lies in the plane of a and b, perpendicular to a and on b's side. With a =
        // (1, 0, 0) and b = (1, 1, 0), m is (0, 0, 1) and r becomes (0, 1, 0). Parallel a and b
        // make m null, hence r too, and b is taken instead.
        CVektor m = a * b;
        if (!m.IsNull(tol)) m.Normalizuj(CToler::gDefltTol);
        r = m * a;
        if (r.IsNull(tol)) r = b;
    }
    r.Normalizuj(CToler::gDefltTol);
    return r;
}

CVektor CVektor::GetProizvoljnuNormalu(CToler const& tol) const
{
    // Swaps the two largest components, negates one and clears the third, which makes the dot
    // product with the original zero. For (3, 4, 0), normalized to (0.6, 0.8, 0), the entries sort
    // as 0.8 (y), 0.6 (x), 0 (z), and the result is (0.8, -0.6, 0).
    CVektor r(*this);
    r.Normalizuj(tol);

    struct SStavka
    {
        double dVrednost;
        unsigned nIndeks;
    } E[3];
    for (unsigned i = 0; i < 3; i++)
    {
        // Noise within the tolerance counts as an exact 0, so it cannot influence the ordering and
        // flip the chosen normal between nearly equal inputs.
        const double c = r.GetCoord(i);
        E[i] = {CToler::Jednaki(c, 0.0, tol) ? 0.0 : c, i};
    }
    // The two largest magnitudes first; on a tie an entry moves only for a larger one.
    if (std::fabs(E[1].dVrednost) > std::fabs(E[0].dVrednost)) std::swap(E[0], E[1]);
    if (std::fabs(E[2].dVrednost) > std::fabs(E[0].dVrednost)) std::swap(E[0], E[2]);
    if (std::fabs(E[2].dVrednost) > std::fabs(E[1].dVrednost)) std::swap(E[1], E[2]);

    // E holds copies, so overwriting r here does not disturb the values still to be used.
    r.SetCoord(E[0].nIndeks, -E[1].dVrednost);
    r.SetCoord(E[1].nIndeks, E[0].dVrednost);
    r.SetCoord(E[2].nIndeks, 0.0);
    r.Normalizuj(tol);
    return r;
}

CVektor CVektor::CrossProductNorm(CVektor a, CVektor b)
{
    // a and b are the function's own copies, so normalizing them leaves the caller's vectors
    // alone. With unit factors the length of the product is the sine of the angle, and the last
    // null test then measures how parallel they are, whatever their original lengths.
    CToler const& tol = CToler::gDefltTol;
    if (a.IsNull(tol)) return CVektor();
    a.Normalizuj(tol);
    if (b.IsNull(tol)) return CVektor();
    b.Normalizuj(tol);
    CVektor c = a * b;
    if (c.IsNull(tol)) return CVektor();
    c.Normalizuj(tol);
    return c;
}

void CVektor::Rotiranje(double ugao, CVektor const& osa)
{
    m_Vektor.rotateBy(ugao, osa.m_Vektor);
}

void CVektor::IzbaciShumove(CToler const& tol)
{
    // Both senses of each axis are listed because Istosmeran accepts only the same sense.
    static const CVektor osa[] = {CVektor(1, 0, 0),  CVektor(-1, 0, 0), CVektor(0, 1, 0),
                                  CVektor(0, -1, 0), CVektor(0, 0, 1),  CVektor(0, 0, -1)};
    for (CVektor const& v : osa)
    {
        // The unit axis vector replaces the whole value, length included: (0, 0, 7) becomes (0, 0,
        // 1).
        if (Istosmeran(v, tol))
        {
            *this = v;
            return;
        }
    }
    // Reached only when no axis matched; each component is then judged alone, so the result need
    // not have exactly unit length.
    const double t = tol.GetTackaToler();
    for (unsigned i = 0; i < 3; i++)
    {
        const double c = GetCoord(i);
        if (std::fabs(c - 1.0) < t)
            SetCoord(i, 1.0);
        else if (std::fabs(c + 1.0) < t)
            SetCoord(i, -1.0);
        else if (std::fabs(c) < t)
            SetCoord(i, 0.0);
    }
}

template <class O, class Op> bool CVektor::Polja(O& o, Op& op, int)
{
    // The && chain fixes the order x, y, z and stops at the first op that fails. Changing the
    // order or the set changes the stored record.
    return op(o.m_Vektor.x) && op(o.m_Vektor.y) && op(o.m_Vektor.z);
}

int CVektor::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CVektor::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CVektor::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CVektor::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CVektor::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CVektor::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CVektor::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CVektor::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

void CVektor::Transformisi(CTransform const& t)
{
    // AcGeVector3d::transformBy's sums, here without the call.
    const auto& e = t.GetAcGeMatrix3d().entry;
    // The old coordinates are saved first, since each row needs all three while m_Vektor is being
    // overwritten. The fourth column, the translation, is left out.
    const double x = m_Vektor.x, y = m_Vektor.y, z = m_Vektor.z;
    m_Vektor.x = e[0][0] * x + e[0][1] * y + e[0][2] * z;
    m_Vektor.y = e[1][0] * x + e[1][1] * y + e[1][2] * z;
    m_Vektor.z = e[2][0] * x + e[2][1] * y + e[2][2] * z;
}

int CVektor::GetVektorIzRavniPodUglom(CVektor const& v, CVektor& out, CVektor const& w, double ugao,
                                      CToler const& tol)
{
    // n is perpendicular to the plane of v and w, and n x v is the axis lying in that plane. With
    // v = x and w = y, n is z and the axis is y, so a positive quarter turn takes v to -z.
    const CVektor n = v * w;
    if (n.IsNull(tol)) return 0;
    CTransform t;
    t.Rotiraj(CTacka(), n * v, ugao);
    // v and w are no longer needed for the axis by now, which is why out may be the same object as
    // v.
    out = v;
    out.Transformisi(t);
    return 1;
}
