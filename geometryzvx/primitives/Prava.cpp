/*
 * Answers geometric questions about an infinite line held as an AcGe line: incidence, relation to
 * other lines and planes, distances, angles and projections. Simple questions go to AcGe with the
 * tolerance unpacked, while several that involve a segment or a plane are handed to that object
 * with this line as the argument. Projections of arcs and oblique projections move the data into a
 * system whose x axis is the line, work there and move back. Some members of CTacka, CVektor and
 * CTransform that need a line are defined at the end.
 */
#include "geometryzvx/primitives/Prava.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/OstarUgao.h"

#include <numbers>

namespace
{
// The transformation from the world into the system of the axes with the origin o.
CTransform USistem(CVektor const& a0, CVektor const& a1, CVektor const& a2, CTacka const& o)
{
    // Callers get the way into the line's system from this and invert a copy for the way back.
    const CVektor svet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};
    const CVektor ose[3] = {a0, a1, a2};
    CTransform t;
    t.PrevediSistemUSistem(svet, CTacka::origin, ose, o);
    return t;
}
} // namespace

CPrava::CPrava(CTacka const& a, CTacka const& b, int& err)
{
    // The line is set whatever err says, so the caller must look at err first: with 1 the two
    // points give no usable direction.
    err = a == b ? 1 : 0;
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

CPrava::CPrava(CTacka const& p, CVektor const& v, int& err)
{
    err = v.IsNull(CToler::gDefltTol) ? 1 : 0;
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CPrava::CPrava(CRavan& r1, CRavan& r2, int& err)
{
    // PresekRavni writes the common line straight into this object; err is 1 when it reports
    // failure.
    err = CRavan::PresekRavni(r1, r2, *this, CToler::gDefltTol) ? 0 : 1;
}

CPrava& CPrava::operator=(CPrava const& p)
{
    if (this != &p) Copy(p);
    return *this;
}

void CPrava::Copy(CPrava const& p)
{
    m_Linija = p.m_Linija;
}

// Unlike the constructors, reports nothing about coinciding points; keeping them apart is up to
// the caller.
void CPrava::Set(CTacka const& a, CTacka const& b)
{
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

void CPrava::Set(CTacka const& p, CVektor const& v)
{
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CTacka CPrava::GetTacka() const
{
    return CTacka(m_Linija.pointOnLine());
}

CVektor CPrava::GetVektor() const
{
    return CVektor(m_Linija.direction());
}

int CPrava::operator==(CPrava const& p) const
{
    return IsEqual(p, CToler::gDefltTol) ? 1 : 0;
}

bool CPrava::IsEqual(CPrava const& p, CToler const& tol) const
{
    // Compares the lines as sets of points, so neither the base point nor the sense of direction
    // matters: the line from (0, 0, 0) to (1, 0, 0) equals the one from (5, 0, 0) to (2, 0, 0).
    return m_Linija.isColinearTo(p.m_Linija, tol.GetAcGeTol());
}

bool CPrava::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    return m_Linija.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

// Turns the line into two points, the second one direction vector past the first; the x axis based
// at (2, 0, 0) gives 2, 0, 0, 3, 0, 0. The numbers are copies, so reading back needs Citaj.
template <class O, class Op> bool CPrava::Polja(O& o, Op& op, int)
{
    const AcGePoint3d p = o.m_Linija.pointOnLine(), q = p + o.m_Linija.direction();
    const double v[6] = {p.x, p.y, p.z, q.x, q.y, q.z};
    return ZapisVrednosti::Brojevi(op, v);
}

// Rebuilds the line from the two stored points. The result is assigned after all checks, so a
// failed read leaves o as it was.
template <class Op> bool CPrava::Citaj(CPrava& o, Op& citac, int)
{
    double v[6];
    if (!ZapisVrednosti::Brojevi(citac, v)) return false;
    const CTacka a(v[0], v[1], v[2]), b(v[3], v[4], v[5]);
    // Coinciding points define no direction.
    if (a == b) return false;
    AcGeLine3d linija(a.GetAcGePoint(), b.GetAcGePoint());
    // The record holds the point and the point one unit along the line: a line so far out that
    // the two coincide could not be stored again.
    if (CTacka(linija.pointOnLine()) == CTacka(linija.pointOnLine() + linija.direction())) return false;
    o.m_Linija = linija;
    return true;
}

int CPrava::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CPrava::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CPrava::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

// Returns 0 for the same line, 1 for parallel, 2 for skew and 3 for crossing lines; presek is
// written just for 3. Parallel lines must be sorted out first, because they are coplanar too and
// would pass the test for skew lines.
int CPrava::OdnosSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const
{
    const AcGeTol& t = tol.GetAcGeTol();
    if (m_Linija.isParallelTo(p.m_Linija, t)) return m_Linija.isOn(p.m_Linija.pointOnLine(), t) ? 0 : 1;
    const AcGePoint3d p1 = m_Linija.pointOnLine(), p2 = p.m_Linija.pointOnLine();
    // Two points from each line span a solid exactly when the lines are skew. The x axis and the
    // line through (0, 0, 1) along y give four points that share no plane, hence 2.
    const CTacka cetiri[4] = {CTacka(p1), CTacka(p2), CTacka(p1 + m_Linija.direction()),
                              CTacka(p2 + p.m_Linija.direction())};
    if (CTacka::Nekomplanarne(cetiri, tol)) return 2;
    AcGePoint3d tacka;
    m_Linija.intersectWith(p.m_Linija, tacka, t);
    presek = CTacka(tacka);
    return 3;
}

bool CPrava::PripadaVektor(CVektor const& v, CToler const& tol) const
{
    // Compares directions alone; a vector has no position, so where the line lies plays no part.
    return GetVektor().Kolinearan(v, tol);
}

bool CPrava::PripadaDuz(CDuz const& d, CToler const& tol) const
{
    return d.PripadaPravi(*this, tol);
}

double CPrava::OdstojanjeDoTacke(CTacka const& p, CToler const& tol) const
{
    return m_Linija.distanceTo(p.GetAcGePoint(), tol.GetAcGeTol());
}

double CPrava::OdstojanjeDoPrave(CPrava const& p) const
{
    return m_Linija.distanceTo(p.m_Linija, CToler::gDefltTol.GetAcGeTol());
}

bool CPrava::OdstojanjeDoRavni(CRavan const& r, double& d, CToler const& tol) const
{
    // A direction perpendicular to the normal means the line runs parallel to the plane. Otherwise
    // the distance varies along the line, so the answer is false and d is untouched.
    if (!m_Linija.direction().isPerpendicularTo(r.GetNormal().GetAcGeVector(), tol.GetAcGeTol()))
        return false;
    // One point is enough, as all points of a parallel line are equally far: a line at height 3
    // above the plane gives 3.
    d = r.GetAcGePlane().distanceTo(m_Linija.pointOnLine());
    return true;
}

double CPrava::UgaoSaVektorom(CVektor const& v) const
{
    // Folding the angle makes the sense of either direction irrelevant: 120 degrees comes out as
    // 60.
    return gfnOstarUgao(m_Linija.direction(), v.GetAcGeVector());
}

double CPrava::UgaoSaPravom(CPrava const& p) const
{
    return UgaoSaVektorom(p.GetVektor());
}

double CPrava::UgaoSaDuzi(CDuz const& d) const
{
    return d.UgaoSaPravom(*this);
}

CTacka CPrava::ProjekcijaTacke(CTacka const& p, CToler const& tol) const
{
    return CTacka(m_Linija.closestPointTo(p.GetAcGePoint(), tol.GetAcGeTol()));
}

CTacka CPrava::SimetricnaTacka(CTacka const& p, CToler const& tol) const
{
    // Goes twice the way from p to its foot on the line. For the x axis, (0, 3, 0) has the foot
    // (0, 0, 0) and the image (0, -3, 0).
    return p + (ProjekcijaTacke(p, tol) - p) * 2.0;
}

int CPrava::OdnosSaRavni(CRavan const& r, CTacka& presek, CToler const& tol) const
{
    return r.OdnosSaPravom(*this, presek, tol);
}

bool CPrava::PresekSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const
{
    AcGePoint3d tacka;
    if (!m_Linija.intersectWith(p.m_Linija, tacka, tol.GetAcGeTol())) return false;
    presek = CTacka(tacka);
    return true;
}

bool CPrava::PresekSaDuzi(CDuz const& d, CTacka& presek, CToler const& tol) const
{
    return d.PresekSaPravom(*this, presek, tol);
}

bool CPrava::ProjekcijaDuzi(CDuz const& d, CDuz& out, CToler const& tol) const
{
    return d.ProjekcijaNaPravu(*this, out, tol);
}

// A straight segment is projected by its ends. An arc is copied, moved into the line's system and
// measured by its bounding box; other kinds of segment give a default CDuz.
CDuz CPrava::ProjekcijaSegmenta(ASegment3d const& s, CToler const& tol) const
{
    if (s.tip() == ASegment3d::SG_DUZ3D)
        return CDuz(ProjekcijaTacke(s.GetTeme1(), tol), ProjekcijaTacke(s.GetTeme2(), tol));
    if (s.tip() != ASegment3d::SG_LUK3D) return CDuz();
    CLuk luk(static_cast<CLuk const&>(s));
    CVektor a0 = GetVektor();
    a0.Normalizuj(tol);
    const CVektor a1 = luk.Normala(tol);
    CVektor a2 = a0 * a1;
    if (a2.IsNull(tol))
    {
        // The arc lies in a plane perpendicular to the line: all of it projects to one point.
        const CTacka p = ProjekcijaTacke(luk.GetCentar(), tol);
        return CDuz(p, p);
    }
    a2.Normalizuj(tol);
    const CTransform t = USistem(a0, a1, a2, GetTacka());
    CTransform nazad = t;
    nazad.InvertujTransformaciju();
    luk.Transformisi(t);
    CGabarit g;
    luk.GetGabarit(g);
    // The x range of the box supplies the two ends; zero y and z put them on the x axis, which
    // nazad turns back into this line.
    CTacka p1(g.GetMinTeme().GetX(), 0, 0), p2(g.GetMaxTeme().GetX(), 0, 0);
    p1.Transformisi(nazad);
    p2.Transformisi(nazad);
    return CDuz(p1, p2);
}

CDuz CPrava::ProjekcijaNizaTacaka(OCArray<CTacka> const& tacke, CToler const& tol) const
{
    CDuz out;
    // The result is not passed on: an empty array gives back the default CDuz.
    ProjekcijaNizaTacaka(tacke, out, tol);
    return out;
}

// Finds the outermost points along the line and projects just those two. An empty array gives
// false and leaves out unchanged; a single point gives a segment with equal ends.
bool CPrava::ProjekcijaNizaTacaka(OCArray<CTacka> const& tacke, CDuz& out, CToler const& tol) const
{
    if (tacke.GetSize() == 0) return false;
    const CTacka p0 = GetTacka();
    const CVektor d = GetVektor();
    double sMax = -1e40, sMin = 1e40;
    int iMax = 0, iMin = 0;
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        // The product serves for ordering, so the length of d does not matter. On the x axis,
        // points with x = 4, -1, 9 give iMin = 1 and iMax = 2, and the segment runs from -1 to 9
        // in the line's direction.
        const double s = CVektor::SkalarniProizvod(tacke[i] - p0, d);
        if (s > sMax) sMax = s, iMax = i;
        if (s < sMin) sMin = s, iMin = i;
    }
    out.SetTemena(ProjekcijaTacke(tacke[iMin], tol), ProjekcijaTacke(tacke[iMax], tol));
    return true;
}

// Slides each point along v until it has no offset left along a1, the axis perpendicular to the
// line in the plane of the line and v. Returns false, with out unchanged, when v is null or
// parallel to the line.
bool CPrava::KosaProjekcijaNizaTacaka(OCArray<CTacka> const& tacke, CVektor const& v, OCArray<CTacka>& out,
                                      CToler const& tol) const
{
    CVektor smer = v;
    if (smer.IsNull(tol)) return false;
    smer.Normalizuj(tol);
    CVektor a0 = GetVektor();
    a0.Normalizuj(tol);
    CVektor a2 = a0 * smer;
    // A direction parallel to the line would leave w without a y part, and the slide below divides
    // by it.
    if (a2.IsNull(tol)) return false;
    a2.Normalizuj(tol);
    CVektor a1 = a2 * a0;
    a1.Normalizuj(tol);
    const CTransform t = USistem(a0, a1, a2, GetTacka());
    CTransform nazad = t;
    nazad.InvertujTransformaciju();
    CVektor w = smer;
    w.Transformisi(t);
    // Read all points before writing: out may be the input array.
    OCArray<CTacka> rezultat;
    rezultat.SetSize(tacke.GetSize());
    for (int i = 0; i < tacke.GetSize(); ++i)
    {
        CTacka p = tacke[i];
        p.Transformisi(t);
        // Brings y to 0; w has no z part, because a2 is perpendicular to v. With the x axis and v
        // along (1, 1, 0), the point (5, 2, 0) slides to (3, 0, 0).
        p += w * (-p.GetY() / w.GetY());
        p.Transformisi(nazad);
        rezultat[i] = p;
    }
    out = rezultat;
    return true;
}

int CPrava::ProjekcijaNaRavan(CRavan const& r, CPrava& out, CVektor const* dir, CToler const& tol) const
{
    return r.ProjekcijaPrave(*this, out, dir, tol);
}

void CPrava::Transformisi(CTransform const& t)
{
    m_Linija.transformBy(t.GetAcGeMatrix3d());
}

bool CTacka::Nekolinearne(CTacka const& a, CTacka const& b, CTacka const& c, CToler const& tol)
{
    // A point that coincides with a makes the three collinear. Past this check the longest side
    // cannot have coinciding ends, so err needs no look below.
    if ((c - a).IsNull(tol) || (b - a).IsNull(tol)) return false;
    const double dAB = KvadratOdstojanjaTacaka(a, b), dAC = KvadratOdstojanjaTacaka(a, c),
                 dBC = KvadratOdstojanjaTacaka(b, c);
    int err = 0;
    // Lays the line through the two points farthest apart and tests the third. A line through two
    // close points would magnify small errors in its direction at the distant one.
    if (dAB >= dAC && dAB >= dBC) return !CPrava(a, b, err).PripadaTacka(c, tol);
    if (dAC >= dAB && dAC >= dBC) return !CPrava(a, c, err).PripadaTacka(b, tol);
    return !CPrava(b, c, err).PripadaTacka(a, tol);
}

bool CVektor::PripadaPravi(CPrava const& p, CToler const& tol) const
{
    return p.PripadaVektor(*this, tol);
}

double CVektor::UgaoSaPravom(CPrava const& p) const
{
    return gfnOstarUgao(m_Vektor, p.GetVektor().GetAcGeVector());
}

void CTransform::Simetrija(CPrava const& l)
{
    // Mirroring in a line equals half a turn about it: for the x axis, (0, 3, 1) goes to (0, -3,
    // -1). The matrix is handed to Dodaj rather than assigned here.
    Dodaj(AcGeMatrix3d::mirroring(l.GetAcGeLine3d()));
}
