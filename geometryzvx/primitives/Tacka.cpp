/*
 * Carries out point arithmetic, angles, tolerance tests and transformation on one wrapped
 * AcGePoint3d, passing to CTacka2d and CVektor where a projection or a direction is needed.
 * Comparisons take the caller's CToler, except that operator== uses the default one and the two
 * angle methods use AcGeContext::gTol. Filer, DWG and DXF storage is handed to ZapisVrednosti
 * together with the point itself.
 */
#include "geometryzvx/primitives/Tacka.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/PolarniUgao.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/ge/GeVectorTests.h"

CTacka::CTacka(CTacka2d const& p) : m_Tacka(p.GetX(), p.GetY(), 0.0) {}

void CTacka::SetPolar(double r, double alfa, double beta)
{
    // The factor cos(beta) shortens the projection as the point rises: r = 2, alfa = 0, beta =
    // pi/6 give about (1.732, 0, 1).
    Set(r * std::cos(alfa) * std::cos(beta), r * std::sin(alfa) * std::cos(beta), r * std::sin(beta));
}

CTacka2d CTacka::To2d() const
{
    return CTacka2d(m_Tacka.x, m_Tacka.y);
}

CVektor CTacka::ToVektor() const
{
    return CVektor(m_Tacka.x, m_Tacka.y, m_Tacka.z);
}

CTacka CTacka::operator+(CVektor const& v) const
{
    return CTacka(m_Tacka + v.GetAcGeVector());
}

CTacka CTacka::operator-(CVektor const& v) const
{
    return CTacka(m_Tacka - v.GetAcGeVector());
}

CTacka& CTacka::operator+=(CVektor const& v)
{
    m_Tacka += v.GetAcGeVector();
    return *this;
}

CTacka& CTacka::operator-=(CVektor const& v)
{
    m_Tacka -= v.GetAcGeVector();
    return *this;
}

CVektor CTacka::operator-(CTacka const& q) const
{
    return CVektor(m_Tacka - q.m_Tacka);
}

double CTacka::GetRadius() const
{
    return ToVektor().Duzina();
}

double CTacka::OdstojanjeTacaka(CTacka const& a, CTacka const& b)
{
    return a.m_Tacka.distanceTo(b.m_Tacka);
}

double CTacka::KvadratOdstojanjaTacaka(CTacka const& a, CTacka const& b)
{
    // No root is taken, so a limit compared with the result must be squared too: (0, 0, 0) and (3,
    // 4, 0) give 25.
    const double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY(), dz = a.GetZ() - b.GetZ();
    return dx * dx + dy * dy + dz * dz;
}

bool CTacka::IsEqual(CTacka const& q, CToler const& tol) const
{
    // What m_Tacka.isEqualTo(q.m_Tacka) gives, mostly without its root.
    const AcGeVector3d d = m_Tacka - q.m_Tacka;
    return ge::LengthAtMost(d.x, d.y, d.z, tol.GetAcGeTol().equalPoint());
}

int CTacka::operator==(CTacka const& q) const
{
    return IsEqual(q, CToler::gDefltTol) ? 1 : 0;
}

bool CTacka::GetAlfa(double& alfa) const
{
    const AcGePoint3d origin;
    // Near the z axis the projection is too short to have a direction; (0, 0, 5) is caught by the
    // second test.
    if (m_Tacka.isEqualTo(origin, AcGeContext::gTol) ||
        AcGePoint3d(m_Tacka.x, m_Tacka.y, 0.0).isEqualTo(origin, AcGeContext::gTol))
    {
        alfa = 0.0;
        return false;
    }
    alfa = gfnPolarniUgao(m_Tacka.x, m_Tacka.y);
    return true;
}

bool CTacka::GetBeta(double& beta) const
{
    if (m_Tacka.isEqualTo(AcGePoint3d(), AcGeContext::gTol))
    {
        beta = 0.0;
        return false;
    }
    // The test above keeps points at the origin from this division. (0, 3, 4) has radius 5 and
    // gives asin(0.8), about 0.927.
    beta = std::asin(m_Tacka.z / GetRadius());
    return true;
}

bool CTacka::Nekolinearne(CTacka const* const p, CToler const& tol)
{
    return Nekolinearne(p[0], p[1], p[2], tol);
}

bool CTacka::Nekomplanarne(CTacka const* const p, CToler const& tol)
{
    const CVektor e = p[0] - p[1], f = p[0] - p[2], g = p[0] - p[3];
    // N and M are normals of the planes through p[0], p[1], p[2] and p[0], p[1], p[3], which share
    // an edge; parallel normals mean one plane. A null normal means three collinear points and has
    // no direction to compare, so it is ruled out first. For the origin and the unit points on x,
    // y and z, N = (0, 0, 1) and M = (0, -1, 0): true.
    const CVektor N = e * f, M = e * g;
    return !N.IsNull(tol) && !M.IsNull(tol) && !N.Kolinearan(M, tol);
}

int CTacka::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CTacka::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CTacka::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CTacka::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CTacka::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CTacka::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CTacka::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CTacka::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

void CTacka::Transformisi(CTransform const& t)
{
    // AcGePoint3d::transformBy's sums, here without the call.
    const auto& e = t.GetAcGeMatrix3d().entry;
    // Copies are needed because m_Tacka.x is overwritten before the y and z sums use it. The last
    // matrix row is not read, so the map is taken as affine.
    const double x = m_Tacka.x, y = m_Tacka.y, z = m_Tacka.z;
    m_Tacka.x = e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3];
    m_Tacka.y = e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3];
    m_Tacka.z = e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3];
}
