/*
 * Holds an infinite plane as one host AcGePlane, m_Ravan, with an origin and two axes, and
 * measures, intersects, projects and stores it. Most constructors build the plane first and report
 * unsuitable input through err afterwards, so callers have to look at err before relying on the
 * result. Projections take an optional direction: a null pointer means along the normal, and a
 * given direction must pass MozeDuz. Questions about segments are passed on to CDuz. Polja and
 * Citaj carry the plane as nine numbers, and the vector and transform methods at the end work from
 * a plane as well.
 */
#include "geometryzvx/primitives/Ravan.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/OstarUgao.h"
#include "os/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace
{
// Two axes span a plane: neither is null and they are not collinear.
bool Razapinju(CVektor const& u, CVektor const& w, CToler const& tol)
{
    // The null tests stand first, so Kolinearan is asked only about vectors that have a direction.
    return !u.IsNull(tol) && !w.IsNull(tol) && !u.Kolinearan(w, tol);
}

// A projection along dir is possible: dir is not null and does not lie in the plane.
bool MozeDuz(CRavan const& r, CVektor const& dir, CToler const& tol)
{
    // A direction lying in the plane never leads a point outside the plane onto it, so such a
    // projection has no answer.
    return !dir.IsNull(tol) && !r.PripadaVektor(dir, tol);
}
} // namespace

CRavan::CRavan() : m_Ravan(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0)) {}

CRavan::CRavan(CTacka const& a, CTacka const& b, CTacka const& c, int& err)
    : m_Ravan(a.GetAcGePoint(), b.GetAcGePoint(), c.GetAcGePoint())
{
    err = CTacka::Nekolinearne(a, b, c, CToler::gDefltTol) ? 0 : 1;
}

// The first axis is b - a, so coinciding a and b give err = 1 just as a v along the line ab does.
CRavan::CRavan(CTacka const& a, CTacka const& b, CVektor const& v, int& err) : CRavan(a, b - a, v, err) {}

CRavan::CRavan(CTacka const& p, CVektor const& u, CVektor const& w, int& err)
    : m_Ravan(p.GetAcGePoint(), u.GetAcGeVector(), w.GetAcGeVector())
{
    err = Razapinju(u, w, CToler::gDefltTol) ? 0 : 1;
}

CRavan::CRavan(CTacka const& p, CVektor const& n, int& err) : m_Ravan(p.GetAcGePoint(), n.GetAcGeVector())
{
    err = n.IsNull(CToler::gDefltTol) ? 1 : 0;
}

CRavan::CRavan(CTacka const& p, CPrava const& l, int& err)
    : CRavan(l.GetTacka(), l.GetVektor(), p - l.GetTacka(), err)
{
    // Replaces the err written by the delegated constructor: the distance of p from the line
    // decides, not the angle between the two axes. With l as the x axis, (3, 0, 0) gives 1 and (3,
    // 2, 0) gives 0.
    err = l.PripadaTacka(p, CToler::gDefltTol) ? 1 : 0;
}

CRavan::CRavan(CVektor const& v, CPrava const& l, int& err) : CRavan(l.GetTacka(), l.GetVektor(), v, err)
{
    err = v.IsNull(CToler::gDefltTol) || l.PripadaVektor(v, CToler::gDefltTol) ? 1 : 0;
}

CRavan::CRavan(CPrava const& l1, CPrava const& l2, int& err)
{
    err = 0;
    CTacka presek;
    switch (l1.OdnosSaPravom(l2, presek, CToler::gDefltTol))
    {
    case 1:
        // Parallel lines share their direction, so the second axis has to run from a point of one
        // line to a point of the other.
        m_Ravan.set(l1.GetTacka().GetAcGePoint(), l1.GetVektor().GetAcGeVector(),
                    (l2.GetTacka() - l1.GetTacka()).GetAcGeVector());
        break;
    case 3:
        m_Ravan.set(presek.GetAcGePoint(), l1.GetVektor().GetAcGeVector(), l2.GetVektor().GetAcGeVector());
        break;
    // Identical lines lie in endlessly many planes and skew lines in none. m_Ravan then keeps what
    // the host's default constructor gave it.
    default:
        err = 1;
    }
}

CRavan::CRavan(double a, double b, double c, double d, int& err) : m_Ravan(a, b, c, d)
{
    // Only a, b and c form the normal, so d has no say in whether the equation is valid. 0, 0, 1,
    // -5 is the plane z = 5.
    err = CVektor(a, b, c).IsNull(CToler::gDefltTol) ? 1 : 0;
}

CRavan::CRavan(double const* const koef, int& err) : CRavan(koef[0], koef[1], koef[2], koef[3], err) {}

// Begins with the default xy plane and moves it, so the result is the image of that plane under t.
CRavan::CRavan(CTransform const& t) : CRavan()
{
    Transformisi(t);
}

// Tests before it sets, unlike the constructor with the same coefficients, so a refusal leaves the
// plane unchanged.
bool CRavan::SetKoef(double a, double b, double c, double d)
{
    if (CVektor(a, b, c).IsNull(CToler::gDefltTol)) return false;
    m_Ravan.set(a, b, c, d);
    return true;
}

CRavan& CRavan::operator=(CRavan const& r)
{
    if (this != &r) Copy(r);
    return *this;
}

void CRavan::Copy(CRavan const& r)
{
    m_Ravan = r.m_Ravan;
}

CTacka CRavan::GetTacka() const
{
    return CTacka(m_Ravan.pointOnPlane());
}

CVektor CRavan::GetNormal() const
{
    return CVektor(m_Ravan.normal());
}

void CRavan::GetVektore(CVektor& u, CVektor& w) const
{
    AcGePoint3d o;
    AcGeVector3d a1, a2;
    m_Ravan.getCoordSystem(o, a1, a2);
    u = CVektor(a1), w = CVektor(a2);
}

void CRavan::GetKoef(double& a, double& b, double& c, double& d) const
{
    m_Ravan.getCoefficients(a, b, c, d);
}

void CRavan::GetKoef(double* const koef) const
{
    m_Ravan.getCoefficients(koef[0], koef[1], koef[2], koef[3]);
}

int CRavan::operator==(CRavan const& r) const
{
    return IsEqual(r, CToler::gDefltTol) ? 1 : 0;
}

bool CRavan::IsEqual(CRavan const& r, CToler const& tol) const
{
    return m_Ravan.isCoplanarTo(r.m_Ravan, tol.GetAcGeTol());
}

bool CRavan::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    return m_Ravan.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

// Compares directions only: any vector parallel to the plane qualifies, wherever the plane lies.
bool CRavan::PripadaVektor(CVektor const& v, CToler const& tol) const
{
    return m_Ravan.normal().isPerpendicularTo(v.GetAcGeVector(), tol.GetAcGeTol());
}

double CRavan::OdstojanjeDoTacke(CTacka const& p, CToler const&) const
{
    return m_Ravan.distanceTo(p.GetAcGePoint());
}

double CRavan::UgaoSaVektorom(CVektor const& v) const
{
    // The angle to the normal is 90 degrees away from the angle to the plane, and the absolute
    // value makes both sides of the plane equal. With a z normal, (1, 0, 1) gives 45 degrees and
    // (0, 0, -1) gives 90.
    return std::fabs(m_Ravan.normal().angleTo(v.GetAcGeVector()) - std::numbers::pi / 2);
}

double CRavan::UgaoSaPravom(CPrava const& p) const
{
    return UgaoSaVektorom(p.GetVektor());
}

double CRavan::UgaoDveRavni(CRavan const& r1, CRavan const& r2)
{
    const double ugao = r1.m_Ravan.normal().angleTo(r2.m_Ravan.normal());
    // Normals may point to opposite sides of nearly parallel planes, so 170 degrees becomes 10.
    return ugao > std::numbers::pi / 2 ? std::numbers::pi - ugao : ugao;
}

// Opposite normals count as parallel too, hence the test near pi. The vector tolerance is used
// here as an angle in radians.
bool CRavan::Paralelne(CRavan const& r1, CRavan const& r2, CToler const& tol)
{
    const double ugao = r1.m_Ravan.normal().angleTo(r2.m_Ravan.normal());
    const double e = tol.GetVektorToler();
    return std::fabs(ugao) <= e || std::fabs(ugao - std::numbers::pi) <= e ||
           std::fabs(ugao - 2 * std::numbers::pi) <= e;
}

// This and the segment methods down to ProjekcijaDuzi hand the plane to CDuz; their results and
// the rules for writing outputs are decided there.
bool CRavan::PripadaDuz(CDuz const& d, CToler const& tol) const
{
    return d.PripadaRavni(*this, tol);
}

double CRavan::OdstojanjeDoDuzi(CDuz const& d) const
{
    return d.OdstojanjeDoRavni(*this);
}

bool CRavan::PresekSaDuzi(CDuz const& d, CTacka& presek, CToler const& tol) const
{
    return d.PresekSaRavni(*this, presek, tol);
}

double CRavan::UgaoSaDuzi(CDuz const& d) const
{
    return d.UgaoSaRavni(*this);
}

int CRavan::ProjekcijaDuzi(CDuz const& d, CDuz& out, CVektor const* dir, CToler const& tol) const
{
    return d.ProjekcijaNaRavan(*this, out, dir, tol);
}

// Without dir the nearest point of the plane is taken. With dir the point slides along it: onto
// the xy plane, (1, 1, 2) along (1, 0, -1) lands at (3, 1, 0). A refusal leaves out as it was.
bool CRavan::ProjekcijaTacke(CTacka const& p, CTacka& out, CVektor const* dir, CToler const& tol) const
{
    if (!dir)
    {
        out = CTacka(m_Ravan.closestPointTo(p.GetAcGePoint()));
        return true;
    }
    if (!MozeDuz(*this, *dir, tol)) return false;
    out = CTacka(p.GetAcGePoint().project(m_Ravan, dir->GetAcGeVector()));
    return true;
}

// Projects the head and the tail of v and subtracts, which cancels the plane's distance from the
// origin. On z = 5, (1, 2, 3) gives (1, 2, 5) and (0, 0, 5), so the result is (1, 2, 0).
bool CRavan::ProjekcijaVektora(CVektor const& v, CVektor& out, CVektor const* dir, CToler const& tol) const
{
    CTacka kraj, pocetak;
    if (!ProjekcijaTacke(v.ToTacka(), kraj, dir, tol)) return false;
    // This call needs no test, since the same dir and tol have just been accepted.
    ProjekcijaTacke(CTacka::origin, pocetak, dir, tol);
    out = kraj - pocetak;
    return true;
}

CTacka CRavan::SimetricnaTacka(CTacka const& p, CToler const&) const
{
    return p + (CTacka(m_Ravan.closestPointTo(p.GetAcGePoint())) - p) * 2.0;
}

int CRavan::OdnosSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const
{
    const AcGeLine3d& linija = p.GetAcGeLine3d();
    // A line perpendicular to the normal runs parallel to the plane, and then one of its points
    // tells whether it lies in it. presek is written only for the answer 3.
    if (linija.direction().isPerpendicularTo(m_Ravan.normal(), tol.GetAcGeTol()))
        return m_Ravan.isOn(linija.pointOnLine(), AcGeContext::gTol) ? 0 : 1;
    AcGePoint3d tacka;
    m_Ravan.intersectWith(linija, tacka, tol.GetAcGeTol());
    presek = CTacka(tacka);
    return 3;
}

int CRavan::ProjekcijaPrave(CPrava const& p, CPrava& out, CVektor const* dir, CToler const& tol) const
{
    const AcGeVector3d smer = dir ? dir->GetAcGeVector() : m_Ravan.normal();
    if (dir && !MozeDuz(*this, *dir, tol)) return 1;
    const AcGeLine3d& linija = p.GetAcGeLine3d();
    // A line along the projecting direction shrinks to a point and would leave the new line
    // without a direction, so it is turned away before out is written.
    if (linija.direction().isParallelTo(smer, tol.GetAcGeTol())) return 2;
    int err = 0;
    // The point and the direction are projected separately along smer. On the xy plane, with no
    // dir, a line with direction (1, 0, 1) gets one along (1, 0, 0).
    out = CPrava(CTacka(linija.pointOnLine().project(m_Ravan, smer)),
                 CVektor(linija.direction().project(m_Ravan.normal(), smer)), err);
    return 0;
}

bool CRavan::PresekRavni(CRavan const& r1, CRavan const& r2, CPrava& out, CToler const& tol)
{
    AcGeLine3d linija;
    if (!r1.m_Ravan.intersectWith(r2.m_Ravan, linija, tol.GetAcGeTol())) return false;
    // The host writes into a local line, so out changes only when the planes do meet.
    out.Set(CTacka(linija.pointOnLine()), CVektor(linija.direction()));
    return true;
}

void CRavan::Transformisi(CTransform const& t)
{
    m_Ravan.transformBy(t.GetAcGeMatrix3d());
}

// Makes three unit axes at right angles from u and w: u keeps its direction, the third axis is the
// product of the two, and w is then replaced by the product of the third and the first. From (1,
// 0, 0) and (1, 1, 0) the axes are x, y and z. u and w must span a plane, since the product of
// collinear vectors is null.
void CRavan::GetTransformToKanonskiPolozaj(CTacka const& o, CVektor const& u, CVektor const& w, CTransform& t,
                                           CToler const& tol)
{
    t.SetJed();
    CVektor ose[3] = {u, w, CVektor()};
    ose[0].Normalizuj(tol);
    ose[1].Normalizuj(tol);
    ose[2] = ose[0] * ose[1];
    ose[2].Normalizuj(tol);
    ose[1] = ose[2] * ose[0];
    ose[1].Normalizuj(tol);
    const CVektor svet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
    t.PrevediSistemUSistem(svet, CTacka::origin, ose, o);
}

void CRavan::PrintajSe(wchar_t const* naslov) const
{
    AcGePoint3d o;
    AcGeVector3d u, w;
    m_Ravan.getCoordSystem(o, u, w);
    wchar_t tekst[512];
    // The limit is counted in characters, not bytes. %lg prints six significant digits, so nine
    // numbers with their labels stay well below 512.
    std::swprintf(tekst, sizeof tekst / sizeof tekst[0],
                  L"T:(%lg,%lg,%lg)  V1:(%lg,%lg,%lg)  V2:(%lg,%lg,%lg)", o.x, o.y, o.z, u.x, u.y, u.z, w.x,
                  w.y, w.z);
    MessageBoxW(nullptr, tekst, naslov ? naslov : L"Ravan", MB_OK);
}

namespace
{
// The order is the origin, the first axis and the second, which Citaj relies on when it takes its
// vectors from positions 3 and 6. The normal is not kept, as the axes determine it.
void Zapis(AcGePlane const& r, double v[9])
{
    AcGePoint3d o;
    AcGeVector3d u, w;
    r.getCoordSystem(o, u, w);
    const double z[9] = {o.x, o.y, o.z, u.x, u.y, u.z, w.x, w.y, w.z};
    std::copy(z, z + 9, v);
}
} // namespace

template <class O, class Op> bool CRavan::Polja(O& o, Op& op, int)
{
    double v[9];
    Zapis(o.m_Ravan, v);
    return ZapisVrednosti::Brojevi(op, v);
}

template <class Op> bool CRavan::Citaj(CRavan& o, Op& citac, int)
{
    double v[9];
    if (!ZapisVrednosti::Brojevi(citac, v)) return false;
    const CVektor u(v + 3), w(v + 6);
    // Axes that are null or collinear describe no plane, so the record is refused before o is
    // touched.
    if (!Razapinju(u, w, CToler::gDefltTol)) return false;
    o.m_Ravan.set(AcGePoint3d(v[0], v[1], v[2]), u.GetAcGeVector(), w.GetAcGeVector());
    return true;
}

int CRavan::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CRavan::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CRavan::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

bool CVektor::PripadaRavni(CRavan const& r, CToler const& tol) const
{
    return r.PripadaVektor(*this, tol);
}

double CVektor::UgaoSaRavni(CRavan const& r) const
{
    // What the angle to the normal leaves of 90 degrees is the angle to the plane: 30 from the
    // normal means 60 from the plane.
    return std::numbers::pi / 2 - gfnOstarUgao(m_Vektor, r.GetNormal().GetAcGeVector());
}

void CTransform::Simetrija(CRavan const& r)
{
    Dodaj(AcGeMatrix3d::mirroring(r.GetAcGePlane()));
}

// The matrix takes coordinates measured in the plane to world ones, so (0, 0, 0) goes to the
// origin of the plane's own system.
CTransform::CTransform(CRavan const& r) : m_Matrica(AcGeMatrix3d::planeToWorld(r.GetAcGePlane())) {}
