/*
 * Holds a planar point as a host AcGePoint2d and does its arithmetic, comparison, transformation
 * and filing on that one member. Sums and differences go through the host vector inside CVektor2d,
 * and tests through the AcGeTol inside CToler, so both sides share the host's rules. Reading and
 * writing are passed on to ZapisVrednosti, while point arrays supply their own field callback.
 */
#include "geometryzvx/primitives/Tacka2d.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/PolarniUgao.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "hostcadsvc/ZapisPolja.h"

#include <vector>

CTacka2d::CTacka2d(CTacka const& p) : m_Tacka(p.GetX(), p.GetY()) {}

void CTacka2d::SetPolar(double r, double alfa)
{
    // alfa is in radians: r = 2 and alfa = pi/2 give (0, 2) up to rounding.
    Set(r * std::cos(alfa), r * std::sin(alfa));
}

CTacka CTacka2d::To3d(double z) const
{
    return CTacka(m_Tacka.x, m_Tacka.y, z);
}

CVektor2d CTacka2d::ToVektor2d() const
{
    return CVektor2d(m_Tacka.x, m_Tacka.y);
}

CTacka2d CTacka2d::operator+(CVektor2d const& v) const
{
    return CTacka2d(m_Tacka + v.GetAcGeVector());
}

CTacka2d CTacka2d::operator-(CVektor2d const& v) const
{
    return CTacka2d(m_Tacka - v.GetAcGeVector());
}

CTacka2d& CTacka2d::operator+=(CVektor2d const& v)
{
    m_Tacka += v.GetAcGeVector();
    return *this;
}

CTacka2d& CTacka2d::operator-=(CVektor2d const& v)
{
    m_Tacka -= v.GetAcGeVector();
    return *this;
}

CVektor2d CTacka2d::operator-(CTacka2d const& q) const
{
    return CVektor2d(m_Tacka - q.m_Tacka);
}

double CTacka2d::GetRadius() const
{
    return ToVektor2d().Duzina();
}

double CTacka2d::OdstojanjeTacaka(CTacka2d const& a, CTacka2d const& b)
{
    return a.m_Tacka.distanceTo(b.m_Tacka);
}

double CTacka2d::KvadratOdstojanjaTacaka(CTacka2d const& a, CTacka2d const& b)
{
    // No square root is taken, so compare the result with a squared distance: (1, 1) and (4, 5)
    // give 9 + 16 = 25.
    const double dx = a.GetX() - b.GetX(), dy = a.GetY() - b.GetY();
    return dx * dx + dy * dy;
}

bool CTacka2d::IsEqual(CTacka2d const& q, CToler const& tol) const
{
    return m_Tacka.isEqualTo(q.m_Tacka, tol.GetAcGeTol());
}

// Equality within a tolerance is not transitive: a == b and b == c do not imply a == c, so do not
// use it as a key for sorting or hashing.
int CTacka2d::operator==(CTacka2d const& q) const
{
    return IsEqual(q, CToler::gDefltTol) ? 1 : 0;
}

bool CTacka2d::CilIsEqual(CTacka2d const& q, double dPeriod, CToler const& tol) const
{
    const double t = tol.GetTackaToler();
    if (std::fabs(q.GetY() - GetY()) > t) return false;
    const double dx = std::fabs(q.GetX() - GetX());
    // The sign of the difference is already gone, so either point may be the one further round.
    // With dPeriod = 360, x = 1 matches 361 (dx = 360) and 721 (dx = 720), but not 1081.
    return std::fabs(dx) <= t || std::fabs(dx - dPeriod) <= t || std::fabs(dx - 2 * dPeriod) <= t;
}

bool CTacka2d::GetAlfa(double& alfa) const
{
    // The host's global tolerance decides here, not CToler::gDefltTol; a point that close to the
    // origin has no usable direction.
    if (m_Tacka.isEqualTo(AcGePoint2d(), AcGeContext::gTol))
    {
        alfa = 0.0;
        return false;
    }
    alfa = gfnPolarniUgao(m_Tacka.x, m_Tacka.y);
    return true;
}

bool CTacka2d::Nekolinearne(CTacka2d const* const p, CToler const& tol)
{
    return Nekolinearne(p[0], p[1], p[2], tol);
}

void CTacka2d::Srediste(CTacka2d const& a, CTacka2d const& b, CTacka2d& out)
{
    // Both coordinates are worked out before Set stores them, so out may be a or b itself.
    out.Set((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2);
}

void CTacka2d::Podela3_4(CTacka2d const& a, CTacka2d const& b, CTacka2d& out)
{
    // b carries three of the four weights: a = (0, 0) and b = (8, 4) give (6, 3).
    out.Set((a.GetX() + 3 * b.GetX()) / 4, (a.GetY() + 3 * b.GetY()) / 4);
}

void CTacka2d::Podela2_3(CTacka2d const& a, CTacka2d const& b, CTacka2d& out)
{
    out.Set((a.GetX() + 2 * b.GetX()) / 3, (a.GetY() + 2 * b.GetY()) / 3);
}

int CTacka2d::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CTacka2d::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CTacka2d::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CTacka2d::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CTacka2d::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CTacka2d::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CTacka2d::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CTacka2d::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

void CTacka2d::Transformisi(CTransform2d const& t)
{
    m_Tacka.transformBy(t.GetAcGeMatrix2d());
}

int CTacka2d::NizTacakaToFiler(OCArray<CTacka2d> const& niz, AFiler& filer)
{
    // Each element goes straight to Polja, not to ToFiler, which is why points carry no version;
    // the reader below must keep the same version and field list.
    return ZapisVrednosti::NizUFiler(niz, filer, 1,
                                     [](CTacka2d const& e, auto& op) { return Polja(e, op, 1); });
}

int CTacka2d::NizTacakaFromFiler(OCArray<CTacka2d>& niz, AFiler& filer)
{
    return ZapisVrednosti::NizIzFilera(niz, filer, 1, [](CTacka2d& e, auto& op) { return Polja(e, op, 1); });
}
