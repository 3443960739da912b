/*
 * Implements the straight segment as two vertices plus a host line segment built from them.
 * Intersections, closest points and distances to points and lines are asked of the host line,
 * while length, direction and equality come from the vertices, so whatever changes a vertex must
 * also refresh the line. Operations that can fail build their result aside and assign it last.
 * Storage goes through ZapisVrednosti, and two CVektor methods that need the segment's direction
 * are defined at the end.
 */
#include "geometryzvx/primitives/Duz.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/HostGeometrija.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "hostcadsvc/ZapisPolja.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/OstarUgao.h"
#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// An angle between two directions folded into 0 .. pi/2.
double OstarUgao(CVektor const& a, CVektor const& b)
{
    return gfnOstarUgao(a.GetAcGeVector(), b.GetAcGeVector());
}

AcGeTol const& HostToler(CToler const& tol)
{
    return tol.GetAcGeTol();
}
} // namespace

CDuz::CDuz() : m_Teme2(1, 0, 0)
{
    PostaviLiniju();
}

CDuz::CDuz(CTacka const& a, CTacka const& b) : m_Teme1(a), m_Teme2(b)
{
    PostaviLiniju();
}

CDuz::CDuz(CTacka const& p, CVektor const& v) : m_Teme1(p), m_Teme2(p + v)
{
    PostaviLiniju();
}

// The host segment is copied as it is, so the line already matches the vertices and needs no
// rebuilding.
CDuz::CDuz(AcGeLineSeg3d const& seg) : m_Teme1(seg.startPoint()), m_Teme2(seg.endPoint()), m_Linija(seg) {}

CDuz& CDuz::operator=(CDuz const& d)
{
    if (this != &d) Copy(d);
    return *this;
}

// Copies the line along with the vertices, which keeps the two in step without a call to
// PostaviLiniju.
void CDuz::Copy(CDuz const& d)
{
    m_Linija = d.m_Linija;
    m_Teme1 = d.m_Teme1;
    m_Teme2 = d.m_Teme2;
}

// Must run after every change of a vertex; otherwise PripadaTacka, the intersections and the
// distances would still answer for the old position.
void CDuz::PostaviLiniju()
{
    m_Linija.set(m_Teme1.GetAcGePoint(), m_Teme2.GetAcGePoint());
}

double CDuz::Duzina() const
{
    return CTacka::OdstojanjeTacaka(m_Teme1, m_Teme2);
}

void CDuz::Transformisi(CTransform const& t)
{
    m_Teme1.Transformisi(t);
    m_Teme2.Transformisi(t);
    PostaviLiniju();
}

void CDuz::GetGabarit(CGabarit& g) const
{
    g.SetTemena(m_Teme1, m_Teme2);
}

// The ends are tested first, so a point within tolerance of one gets exactly 0 or 1. Other points
// are projected: for (0, 0, 0) to (4, 0, 0), the point (1, 2, 0) gives t = 4 / 16 = 0.25 and
// false, because it is off the segment.
bool CDuz::ParamTacke(CTacka const& p, double& t, CToler const& tol) const
{
    t = 0.0;
    if (p.IsEqual(m_Teme1, tol)) return true;
    if (p.IsEqual(m_Teme2, tol))
    {
        t = 1.0;
        return true;
    }
    // An empty segment has no usable direction, and its squared length, the divisor below, may be
    // 0.
    if (m_Teme1.IsEqual(m_Teme2, tol)) return false;
    const CVektor d = GetVektor();
    t = CVektor::SkalarniProizvod(p - m_Teme1, d) / CVektor::SkalarniProizvod(d, d);
    return PripadaTacka(p, tol);
}

bool CDuz::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    return m_Linija.isOn(p.GetAcGePoint(), HostToler(tol));
}

CTacka CDuz::NajblizaTacka(CTacka const& p, CToler const& tol) const
{
    return CTacka(m_Linija.closestPointTo(p.GetAcGePoint(), HostToler(tol)));
}

CTacka CDuz::Linear(double t) const
{
    return CTacka(m_Linija.baryComb(t));
}

void CDuz::Obrni()
{
    std::swap(m_Teme1, m_Teme2);
    PostaviLiniju();
}

int CDuz::Presek(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2, double& t2,
                 double& u2, CToler const& tol) const
{
    // The arc does the work with the roles exchanged, so the t and u arguments are swapped to keep
    // t on this segment and u on the other piece.
    if (other.tip() == SG_LUK3D) return other.Presek(*this, P1, u1, t1, P2, u2, t2, tol);
    if (!PresekSaDuzi(static_cast<CDuz const&>(other), P1, tol)) return 0;
    // A point accepted within tolerance can project slightly outside the segment. ParamTacke
    // leaves that parameter in t1 even when it returns false, so -0.001 is brought back to 0 here.
    if (!ParamTacke(P1, t1, tol)) t1 = std::clamp(t1, 0.0, 1.0);
    if (!other.ParamTacke(P1, u1, tol)) u1 = std::clamp(u1, 0.0, 1.0);
    // Two segments yield at most one point; P2, t2 and u2 keep the caller's values.
    return 1;
}

CVektor CDuz::TangentaNaTacku(CTacka const&, CToler const& tol) const
{
    return GetVektor().Normal(tol);
}

int CDuz::ProduziSegment(CTacka const& p, int atStart, CToler const& tol)
{
    // For 0..4 along x with the end moving, a point at 3 shortens the segment, while a point at 0
    // is refused because nothing would remain.
    const CDuz nova = atStart ? CDuz(p, m_Teme2) : CDuz(m_Teme1, p);
    if (PripadaTacka(p, tol))
    {
        if (nova.IsEmpty(tol)) return 0;
    }
    else
    {
        // Only along the line and away from the vertex that stays.
        CDuz daleko(*this);
        // A point off the segment must lie on a copy stretched far out at the moving end. With
        // 0..4 and the end moving, 6 is accepted and -2 is refused, since the copy still begins at
        // 0.
        daleko.ProduziSegmentDoBeskonacnosti(atStart, tol);
        if (!daleko.PripadaTacka(p, tol)) return 0;
    }
    *this = nova;
    return 1;
}

// Always works at the end of a copy, which is reversed before and after when the start is to move.
// For 0..4 along x, length -1 at the start: reversed it is 4..0, the end moves to 1, and reversing
// back gives 1..4.
int CDuz::ProduziSegment(double length, int atStart, CToler const& tol)
{
    if (length == 0.0) return 1;
    CDuz kopija(*this);
    if (atStart) kopija.Obrni();
    // Cutting off the whole length or more would carry the moving vertex to or past the fixed one
    // and reverse the direction.
    if (length < 0.0 && Duzina() <= -length) return 0;
    CVektor v = kopija.GetVektor();
    // Has to come before the normalization, since a null vector has no direction to extend along.
    if (v.IsNull(tol)) return 0;
    v.Normalizuj(tol);
    CDuz nova(kopija.m_Teme1, kopija.m_Teme2 + v * length);
    if (atStart) nova.Obrni();
    // Shortening can also leave a remainder within tolerance, which counts as empty and is
    // refused.
    if (nova.IsEmpty(tol)) return 0;
    *this = nova;
    return 1;
}

void CDuz::ProduziSegmentDoBeskonacnosti(int atStart, CToler const& tol)
{
    // The result is ignored: an empty segment simply stays as it was. A point tolerance of 0.001
    // extends by 1e7, and a tolerance of 0 changes nothing.
    ProduziSegment(tol.GetTackaToler() * 1e10, atStart, tol);
}

CTacka CDuz::Teziste(CToler const&) const
{
    return Linear(0.5);
}

AcDbCurve* CDuz::GetAcDbSegment() const
{
    return new AcDbLine(m_Teme1.GetAcGePoint(), m_Teme2.GetAcGePoint());
}

void CDuz::Karikatura(CDuz& chord, CVektor& v) const
{
    chord = *this;
    v.Set(0, 0, 0);
}

void CDuz::SetEmpty()
{
    // Collapses onto the start; the former end is lost.
    m_Teme2 = m_Teme1;
    PostaviLiniju();
}

void CDuz::SetTeme1(CTacka const& p)
{
    m_Teme1 = p;
    PostaviLiniju();
}

void CDuz::SetTeme2(CTacka const& p)
{
    m_Teme2 = p;
    PostaviLiniju();
}

void CDuz::SetTeme(unsigned int i, CTacka const& p)
{
    (i == 0 ? m_Teme1 : m_Teme2) = p;
    PostaviLiniju();
}

// The start is written before b is read, so b must not refer to this segment's own start.
void CDuz::SetTemena(CTacka const& a, CTacka const& b)
{
    m_Teme1 = a;
    m_Teme2 = b;
    PostaviLiniju();
}

void CDuz::SetTemena(CTacka const t[2])
{
    SetTemena(t[0], t[1]);
}

void CDuz::GetTemena(CTacka t[2]) const
{
    t[0] = m_Teme1;
    t[1] = m_Teme2;
}

CVektor CDuz::GetVektor() const
{
    return m_Teme2 - m_Teme1;
}

CPrava CDuz::GetPrava() const
{
    int err = 0;
    return CPrava(m_Teme1, m_Teme2, err);
}

bool CDuz::IsEmpty(CToler const& tol) const
{
    return m_Teme1.IsEqual(m_Teme2, tol);
}

int CDuz::operator==(CDuz const& d) const
{
    return m_Teme1 == d.m_Teme1 && m_Teme2 == d.m_Teme2 ? 1 : 0;
}

int CDuz::operator!=(CDuz const& d) const
{
    return m_Teme1 != d.m_Teme1 || m_Teme2 != d.m_Teme2 ? 1 : 0;
}

bool CDuz::IsEqual(CDuz const& d, CToler const& tol) const
{
    return m_Teme1.IsEqual(d.m_Teme1, tol) && m_Teme2.IsEqual(d.m_Teme2, tol);
}

bool CDuz::IsNotEqual(CDuz const& d, CToler const& tol) const
{
    return m_Teme1.IsNotEqual(d.m_Teme1, tol) || m_Teme2.IsNotEqual(d.m_Teme2, tol);
}

bool CDuz::IsMathEqual(CDuz const& d, CToler const& tol) const
{
    return IsEqual(d, tol) || (m_Teme1.IsEqual(d.m_Teme2, tol) && m_Teme2.IsEqual(d.m_Teme1, tol));
}

double CDuz::OdstojanjeDoTacke(CTacka const& p) const
{
    return m_Linija.distanceTo(p.GetAcGePoint(), HostToler(CToler::gDefltTol));
}

bool CDuz::ProjekcijaTacke(CTacka const& p, CTacka& foot) const
{
    // The plane through p perpendicular to the segment cuts it at the foot. For 0..4 along x, (1,
    // 2, 0) gives (1, 0, 0), while (5, 2, 0) cuts nothing and foot keeps its value.
    const AcGePlane ravan(p.GetAcGePoint(), GetVektor().GetAcGeVector());
    AcGePoint3d presek;
    if (!m_Linija.intersectWith(ravan, presek, HostToler(CToler::gDefltTol))) return false;
    foot = CTacka(presek);
    return true;
}

double CDuz::UgaoSaVektorom(CVektor const& v) const
{
    return OstarUgao(GetVektor(), v);
}

double CDuz::UgaoSaDuzi(CDuz const& d) const
{
    return OstarUgao(GetVektor(), d.GetVektor());
}

double CDuz::UgaoSaPravom(CPrava const& p) const
{
    return OstarUgao(GetVektor(), p.GetVektor());
}

bool CDuz::PresekSaDuzi(CDuz const& d, CTacka& P, CToler const& tol) const
{
    AcGePoint3d presek;
    // P is written only on a hit, so after false the caller still has the old value; the line and
    // plane versions below do the same.
    if (!m_Linija.intersectWith(d.m_Linija, presek, HostToler(tol))) return false;
    P = CTacka(presek);
    return true;
}

bool CDuz::PresekSaPravom(CPrava const& p, CTacka& P, CToler const& tol) const
{
    AcGePoint3d presek;
    if (!m_Linija.intersectWith(gfnHostPrava(p), presek, HostToler(tol))) return false;
    P = CTacka(presek);
    return true;
}

bool CDuz::PresekSaRavni(CRavan const& r, CTacka& P, CToler const& tol) const
{
    AcGePoint3d presek;
    if (!m_Linija.intersectWith(gfnHostRavan(r), presek, HostToler(tol))) return false;
    P = CTacka(presek);
    return true;
}

bool CDuz::PripadaPravi(CPrava const& p, CToler const& tol) const
{
    return GetPrava().IsEqual(p, tol);
}

bool CDuz::ParalelanSaPravom(CPrava const& p, CToler const& tol) const
{
    return GetVektor().Kolinearan(p.GetVektor(), tol);
}

double CDuz::OdstojanjeDoPrave(CPrava const& p) const
{
    return m_Linija.distanceTo(gfnHostPrava(p), HostToler(CToler::gDefltTol));
}

bool CDuz::ProjekcijaNaPravu(CPrava const& p, CDuz& out, CToler const& tol) const
{
    // tol decides only whether the directions are parallel; the feet on the line are found with
    // the host's global tolerance.
    if (!ParalelanSaPravom(p, tol)) return false;
    const AcGeLine3d prava = gfnHostPrava(p);
    out.SetTemena(CTacka(prava.closestPointTo(m_Teme1.GetAcGePoint(), AcGeContext::gTol)),
                  CTacka(prava.closestPointTo(m_Teme2.GetAcGePoint(), AcGeContext::gTol)));
    return true;
}

bool CDuz::PripadaRavni(CRavan const& r, CToler const& tol) const
{
    // A segment is straight, so both ends in the plane put all of it there.
    return r.PripadaTacka(m_Teme1, tol) && r.PripadaTacka(m_Teme2, tol);
}

double CDuz::UgaoSaRavni(CRavan const& r) const
{
    return r.UgaoSaVektorom(GetVektor());
}

bool CDuz::ParalelanSaRavni(CRavan const& r, CToler const& tol) const
{
    return r.PripadaVektor(GetVektor(), tol);
}

double CDuz::OdstojanjeDoRavni(CRavan const& r) const
{
    return std::min(r.OdstojanjeDoTacke(m_Teme1, CToler::gDefltTol),
                    r.OdstojanjeDoTacke(m_Teme2, CToler::gDefltTol));
}

int CDuz::ProjekcijaNaRavan(CRavan const& r, CDuz& out, CVektor const* dir, CToler const& tol) const
{
    const AcGePlane ravan = gfnHostRavan(r);
    if (!dir)
    {
        out.SetTemena(CTacka(m_Teme1.GetAcGePoint().orthoProject(ravan)),
                      CTacka(m_Teme2.GetAcGePoint().orthoProject(ravan)));
        return 0;
    }
    // Along a direction within the plane a vertex would never reach it, so this is settled before
    // projecting.
    if (r.PripadaVektor(*dir, tol)) return 1;
    const CTacka kraj(m_Teme2.GetAcGePoint().project(ravan, dir->GetAcGeVector()));
    const CTacka pocetak(m_Teme1.GetAcGePoint().project(ravan, dir->GetAcGeVector()));
    // Both projected points are complete before out is written, so out may be this same segment.
    out.SetTemena(pocetak, kraj);
    return 0;
}

bool CDuz::Podela(CTacka const& p, CDuz& a, CDuz& b, CToler const& tol) const
{
    // A split at an end would leave one part empty. On refusal a and b are untouched.
    if (!PripadaTacka(p, tol) || p.IsEqual(m_Teme1, tol) || p.IsEqual(m_Teme2, tol)) return false;
    // a is written before this segment's end is read for b, so a must not be this segment.
    a.SetTemena(m_Teme1, p);
    b.SetTemena(p, m_Teme2);
    return true;
}

void CDuz::NajblizeTacke(CDuz const& d1, CDuz const& d2, CTacka& p1, CTacka& p2, CToler const& tol)
{
    AcGePoint3d naDrugoj;
    // The call returns the point on d1 and hands back the matching point on d2 through its second
    // argument.
    p1 = CTacka(d1.m_Linija.closestPointTo(d2.m_Linija, naDrugoj, HostToler(tol)));
    p2 = CTacka(naDrugoj);
}

// Tries a single crossing point first, and only if there is none looks for a common stretch and
// takes the end of it with the smaller parameter. P and t stay unchanged when neither exists.
bool CDuz::PresekIpreklapanjeSaDuzi(CDuz const& d, CTacka& P, double& t, CToler const& tol) const
{
    AcGePoint3d presek;
    if (m_Linija.intersectWith(d.m_Linija, presek, HostToler(tol)))
    {
        const CTacka res(presek);
        double dParam = 0.0;
        if (!ParamTacke(res, dParam, tol)) gfnAssertFailed("ParamTacke(res,dParam,tol)", __FILE__, __LINE__);
        P = res;
        t = dParam;
        return true;
    }
    // The host allocates the overlap and this method deletes it, so P and t must be taken from it
    // before that.
    AcGeLinearEnt3d* preklapanje = nullptr;
    if (!m_Linija.overlap(d.m_Linija, preklapanje, HostToler(tol))) return false;
    AcGeLineSeg3d const* pAcGeLineSeg3d = static_cast<AcGeLineSeg3d const*>(preklapanje);
    double d1 = 0.0, d2 = 0.0;
    if (!ParamTacke(pAcGeLineSeg3d->endPoint(), d1, tol))
        gfnAssertFailed("ParamTacke(pAcGeLineSeg3d->endPoint(),d1,tol)", __FILE__, __LINE__);
    if (!ParamTacke(pAcGeLineSeg3d->startPoint(), d2, tol))
        gfnAssertFailed("ParamTacke(pAcGeLineSeg3d->startPoint(),d2,tol)", __FILE__, __LINE__);
    // The overlap may run in either direction, so the parameters on this segment are compared. For
    // 0..4 and 6..2 along x the common stretch has ends 2 and 4 with parameters 0.5 and 1, giving
    // P at 2 and t = 0.5.
    if (d2 > d1)
    {
        P = CTacka(pAcGeLineSeg3d->endPoint());
        t = d1;
    }
    else
    {
        P = CTacka(pAcGeLineSeg3d->startPoint());
        t = d2;
    }
    delete preklapanje;
    return true;
}

int CDuz::worldDraw(AcGiWorldDraw* draw, int marker) const
{
    // The marker has to be set before the polyline is drawn in order to apply to it.
    if (marker) draw->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(marker));
    const AcGePoint3d temena[2] = {m_Teme1.GetAcGePoint(), m_Teme2.GetAcGePoint()};
    draw->geometry().polyline(2, temena);
    return 1;
}

// The filer holds the bare coordinates of the ends, a drawing the records of the two points.
template <class O, class Op> bool CDuz::Polja(O& o, Op& op, int verzija)
{
    // Start before end is the stored order; swapping the two would read existing data reversed. A
    // failure on the start skips the end.
    return ZapisVrednosti::GoliUFileru(op, o.m_Teme1, verzija) &&
           ZapisVrednosti::GoliUFileru(op, o.m_Teme2, verzija);
}

template <class Op> bool CDuz::Citaj(CDuz& o, Op& citac, int verzija)
{
    if (!Polja(o, citac, verzija)) return false;
    // Reading fills the vertices directly, past the setters, so SetTemena is called to bring the
    // host line back in step.
    const CTacka a = o.m_Teme1, b = o.m_Teme2;
    o.SetTemena(a, b);
    return true;
}

int CDuz::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CDuz::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CDuz::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CDuz::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CDuz::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CDuz::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CDuz::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CDuz::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

// Compares directions only; where the segment lies in space has no influence.
bool CVektor::PripadaDuzi(CDuz const& d, CToler const& tol) const
{
    return Kolinearan(d.GetVektor(), tol);
}

double CVektor::UgaoSaDuzi(CDuz const& d) const
{
    return OstarUgao(*this, d.GetVektor());
}
