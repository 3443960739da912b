/*
 * Holds a circular arc in space both as three points and as a host arc, and measures, reshapes,
 * cuts and intersects it. The points lead: an edit changes them first, then PostaviLuk derives the
 * host arc, which does the numeric work. Input that spans no plane ends in the default half circle
 * with err set. Operations that replace the arc first build a separate one and assign it once it
 * is valid. Positions along the arc are fractions from 0 at the start to 1 at the end, whatever
 * range the host uses.
 */
#include "geometryzvx/primitives/Luk.h"
#include "coresvc/Assert.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/HostGeometrija.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace
{
AcGeTol const& HostToler(CToler const& tol)
{
    return tol.GetAcGeTol();
}

// The lower and upper end of the arc's parameter range.
std::pair<double, double> Opseg(AcGeCircArc3d const& luk)
{
    AcGeInterval interval;
    luk.getInterval(interval);
    return {interval.lowerBound(), interval.upperBound()};
}

// Points found by the host: as many as it found.
int Tacke(int n, AcGePoint3d const& p1, AcGePoint3d const& p2, CTacka& P1, CTacka& P2)
{
    // Outputs beyond the count keep the caller's values, so P2 is to be read only when 2 comes
    // back.
    if (n >= 1) P1 = CTacka(p1);
    if (n >= 2) P2 = CTacka(p2);
    return n;
}

int PresekSaLinijom(AcGeCircArc3d const& luk, AcGeLinearEnt3d const& linija, CTacka& P1, CTacka& P2,
                    CToler const& tol)
{
    int n = 0;
    AcGePoint3d p1, p2;
    luk.intersectWith(linija, n, p1, p2, HostToler(tol));
    return Tacke(n, p1, p2, P1, P2);
}
} // namespace

CLuk::CLuk()
{
    Init();
}

CLuk::CLuk(CTacka const& S, CTacka const& M, CTacka const& E, int& err)
{
    Init(S, M, E, err, CToler::gDefltTol);
}

// Keeps the given host arc and reads the points off it, the middle one at the centre of the
// parameter range. That range need not start at 0, which is why the other methods ask Opseg for
// it.
CLuk::CLuk(AcGeCircArc3d const& arc, int& err) : m_Luk(arc)
{
    err = 0;
    if (arc.isDegenerate(HostToler(CToler::gDefltTol)))
    {
        Init();
        err = 1;
        return;
    }
    const auto [lo, hi] = Opseg(arc);
    m_Teme1 = CTacka(arc.startPoint());
    m_Srednja = CTacka(arc.evalPoint((lo + hi) / 2));
    m_Teme2 = CTacka(arc.endPoint());
    if (!CTacka::Nekolinearne(m_Teme1, m_Srednja, m_Teme2, CToler::gDefltTol))
    {
        Init();
        err = 1;
    }
}

CLuk& CLuk::operator=(CLuk const& l)
{
    if (this != &l) Copy(l);
    return *this;
}

// Copies the host arc instead of deriving it again, so a copy has the same parameter range as its
// source.
void CLuk::Copy(CLuk const& l)
{
    m_Luk = l.m_Luk;
    m_Teme1 = l.m_Teme1;
    m_Srednja = l.m_Srednja;
    m_Teme2 = l.m_Teme2;
}

// Must follow a change of the points; until it runs, radius, length and intersections still answer
// for the former circle.
void CLuk::PostaviLuk()
{
    m_Luk.set(m_Teme1.GetAcGePoint(), m_Srednja.GetAcGePoint(), m_Teme2.GetAcGePoint());
}

void CLuk::Init()
{
    m_Teme1.Set(1, 0, 0);
    m_Srednja.Set(0, 1, 0);
    m_Teme2.Set(-1, 0, 0);
    PostaviLuk();
}

// The checks run on a local host arc before a member is written. An M off the halfway point only
// fixes the circle: from (1, 0, 0) over (0.6, 0.8, 0) to (-1, 0, 0) the stored middle becomes (0,
// 1, 0).
void CLuk::Init(CTacka const& S, CTacka const& M, CTacka const& E, int& err, CToler const& tol)
{
    err = 0;
    const AcGeCircArc3d luk(S.GetAcGePoint(), M.GetAcGePoint(), E.GetAcGePoint());
    // A finer tolerance than the default may not admit points that span no plane under the default.
    if (!CTacka::Nekolinearne(S, M, E, tol) || !CTacka::Nekolinearne(S, M, E, CToler::gDefltTol) ||
        luk.isDegenerate(HostToler(tol)))
    {
        Init();
        err = 1;
        return;
    }
    const auto [lo, hi] = Opseg(luk);
    const CTacka Q(luk.evalPoint((lo + hi) / 2));
    // Keeping M when it is within tolerance stops the middle from drifting by rounding when an arc
    // is built again from its own points.
    const CTacka srednja = Q.IsEqual(M, tol) ? M : Q;
    m_Teme1 = S;
    m_Teme2 = E;
    m_Srednja = srednja;
    PostaviLuk();
}

double CLuk::Duzina() const
{
    return GetRadius() * std::fabs(UgaonaDuzina());
}

void CLuk::Transformisi(CTransform const& t)
{
    m_Teme1.Transformisi(t);
    m_Srednja.Transformisi(t);
    m_Teme2.Transformisi(t);
    PostaviLuk();
}

void CLuk::GetGabarit(CGabarit& g) const
{
    const AcGeBoundBlock3d box = m_Luk.boundBlock();
    g.SetTemena(CTacka(box.minPoint()), CTacka(box.maxPoint()));
}

// The clamp reserves exactly 0 and 1 for the ends, which ParamTacke finds by comparing points. For
// a range 0 to 2, s = 0.5 gives 0.25 and s = 2 gives 0.99999999.
double CLuk::NormalizovanParametar(double s) const
{
    const auto [dLower, dUpper] = Opseg(m_Luk);
    S4_ASSERT(dUpper > dLower);
    const double t = (s - dLower) / (dUpper - dLower);
    if (t >= 1.0) return 0.99999999;
    if (t <= 0.0) return 1e-8;
    return t;
}

// The ends come first, so a point within tolerance of one gets the exact 0 or 1. A false return
// leaves t untouched.
bool CLuk::ParamTacke(CTacka const& P, double& t, CToler const& tol) const
{
    if (P.IsEqual(m_Teme1, tol))
    {
        t = 0.0;
        return true;
    }
    if (P.IsEqual(m_Teme2, tol))
    {
        t = 1.0;
        return true;
    }
    double s = 0.0;
    if (!m_Luk.isOn(P.GetAcGePoint(), s, HostToler(tol))) return false;
    t = NormalizovanParametar(s);
    return true;
}

bool CLuk::PripadaTacka(CTacka const& P, CToler const& tol) const
{
    return P.IsEqual(m_Teme1, tol) || P.IsEqual(m_Teme2, tol) || m_Luk.isOn(P.GetAcGePoint(), HostToler(tol));
}

CTacka CLuk::NajblizaTacka(CTacka const& P, CToler const& tol) const
{
    return CTacka(m_Luk.closestPointTo(P.GetAcGePoint(), HostToler(tol)));
}

CTacka CLuk::Linear(double t) const
{
    if (t == 0.5) return m_Srednja;
    const auto [lo, hi] = Opseg(m_Luk);
    return CTacka(m_Luk.evalPoint((1 - t) * lo + t * hi));
}

// The middle is halfway from either end and stays, but the host arc is set again so that its
// parameters run from the new start.
void CLuk::Obrni()
{
    std::swap(m_Teme1, m_Teme2);
    PostaviLuk();
}

// Finds the points first, then a parameter for each point found: t on this arc, u on other.
// Whatever is not a CDuz is cast to CLuk, so a further kind of segment would need its own branch.
int CLuk::Presek(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2, double& t2,
                 double& u2, CToler const& tol) const
{
    const bool duz = other.tip() == SG_DUZ3D;
    const int n = duz ? PreseciSaDuzi(static_cast<CDuz const&>(other), P1, P2, tol)
                      : PreseciLukova(*this, static_cast<CLuk const&>(other), P1, P2, tol);
    CTacka const* P[2] = {&P1, &P2};
    double* t[2] = {&t1, &t2};
    double* u[2] = {&u1, &u2};
    for (int i = 0; i < n; ++i)
    {
        CTacka const& p = *P[i];
        if (!ParamTacke(p, *t[i], tol))
            *t[i] = NormalizovanParametar(m_Luk.paramOf(p.GetAcGePoint(), HostToler(tol)));
        if (other.ParamTacke(p, *u[i], tol)) continue;
        if (duz)
            *u[i] = std::clamp(*u[i], 0.0, 1.0);
        else
        {
            CLuk const& luk = static_cast<CLuk const&>(other);
            *u[i] = luk.NormalizovanParametar(luk.m_Luk.paramOf(p.GetAcGePoint(), HostToler(tol)));
        }
    }
    return n;
}

// Multiplying two vectors gives the cross product. For the default arc n is (-1, 0, 0) x (0, 1, 0)
// = (0, 0, -1), and at P = (1, 0, 0) the result is (0, 1, 0), the direction of travel from start
// to end.
CVektor CLuk::TangentaNaTacku(CTacka const& P, CToler const& tol) const
{
    const CTacka C = GetCentar();
    const CVektor n = ((m_Teme2 - m_Teme1).Normal(tol) * (m_Srednja - C).Normal(tol)).Normal(tol);
    return ((P - C) * n).Normal(tol);
}

int CLuk::ProduziSegment(CTacka const& P, int atStart, CToler const& tol)
{
    const CTacka pocetak = atStart ? P : m_Teme1;
    const CTacka kraj = atStart ? m_Teme2 : P;
    CTacka srednja = m_Srednja;
    double t = 0.0;
    // A point already on the arc shortens it, with the new middle halfway in parameter: moving the
    // start to t = 0.2 puts it at 0.6, moving the end there puts it at 0.1.
    if (ParamTacke(P, t, tol))
    {
        if (pocetak.IsEqual(kraj, tol)) return 0;
        srednja = atStart ? Linear((1 + t) / 2) : Linear(t / 2);
    }
    else
    {
        // A point beyond the arc must lie on the same circle, tested on a copy stretched almost
        // all the way round. The former middle still lies between the new ends, and Init moves it
        // to halfway.
        CLuk daleko(*this);
        daleko.ProduziSegmentDoBeskonacnosti(atStart, tol);
        if (!daleko.PripadaTacka(P, tol)) return 0;
    }
    CLuk nova;
    int err = 0;
    nova.Init(pocetak, srednja, kraj, err, tol);
    if (err) return 0;
    *this = nova;
    return 1;
}

// A positive length extends the arc and a negative one shortens it. Reversing before and after
// lets one set of formulas, written for a moving start, serve both ends.
int CLuk::ProduziSegment(double length, int atStart, CToler const& tol)
{
    if (length == 0.0) return 1;
    // A copy whose start is the end that moves.
    CLuk kopija(*this);
    if (!atStart) kopija.Obrni();
    const double a = kopija.Duzina();
    int err = 0;
    CLuk nova;
    if (length < 0.0)
    {
        // With a = 4 and length = -1 the new start is at 0.25 and the new middle at (1 + 0.25) / 2
        // = 0.625. Removing the whole arc or more is refused.
        if (a <= -length || -length / a >= 1) return 0;
        nova = CLuk(kopija.Linear(-length / a), kopija.Linear((1 - length / a) / 2), kopija.m_Teme2, err);
    }
    else
    {
        CLuk komplement;
        // The complement runs from this arc's end to its start, so stepping back from its far end
        // moves the start outwards: with k = 4 and length = 1 the new start is its point at 0.75.
        if (!kopija.GetKomplementarniLuk(komplement, tol)) return 0;
        const double k = komplement.Duzina();
        if (1 - length / k <= 0) return 0;
        nova = CLuk(komplement.Linear(1 - length / k), kopija.m_Srednja, kopija.m_Teme2, err);
    }
    if (err) return 0;
    if (!atStart) nova.Obrni();
    *this = nova;
    return 1;
}

// A full circle would bring the ends together, and three such points no longer define an arc. An
// arc already within e of the target is left alone.
void CLuk::ProduziSegmentDoBeskonacnosti(int atStart, CToler const& tol)
{
    const double e = tol.GetTackaToler();
    const double cilj = 2 * std::numbers::pi * GetRadius() - 100 * e;
    if (cilj - Duzina() > e) ProduziSegment(cilj - Duzina(), atStart, tol);
}

// The centroid lies r * sin(alfa) / alfa from the centre, alfa being half the sweep; the default
// arc gives 1 / (pi / 2) = 0.6366. Near 0 the factor tends to 1, so the middle point is returned
// without dividing.
CTacka CLuk::Teziste(CToler const& tol) const
{
    const CTacka C = GetCentar();
    const CVektor v = m_Srednja - C;
    if (v.IsNull(tol)) return C;
    const double alfa = std::fabs(UgaonaDuzina()) / 2;
    if (CToler::Jednaki(alfa, 0.0, tol)) return C + v;
    return C + v * (std::sin(alfa) / alfa);
}

// Makes the arc flat about the origin and then moves it into place. The host counts its angles
// from refVec, so that vector must become the X axis. The caller receives an object made with new.
AcDbCurve* CLuk::GetAcDbSegment() const
{
    const AcGeVector3d N = m_Luk.normal(), X = m_Luk.refVec(), Y = N.crossProduct(X);
    AcDbArc* luk = new AcDbArc(AcGePoint3d(), m_Luk.radius(), m_Luk.startAng(), m_Luk.endAng());
    luk->transformBy(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                                 AcGeVector3d(0, 0, 1), m_Luk.center(), X, Y, N));
    return luk;
}

void CLuk::Karikatura(CDuz& chord, CVektor& v) const
{
    chord.SetTemena(m_Teme1, m_Teme2);
    v = Linear(0.5) - GetCentar();
    v.Normalizuj(CToler::gDefltTol);
}

void CLuk::GetTemena(CTacka t[2]) const
{
    t[0] = m_Teme1;
    t[1] = m_Teme2;
}

CTacka CLuk::GetCentar() const
{
    return CTacka(m_Luk.center());
}

double CLuk::GetRadius() const
{
    return m_Luk.radius();
}

double CLuk::UgaonaDuzina() const
{
    return m_Luk.startAng() - m_Luk.endAng();
}

void CLuk::GetTetiva(CDuz& d) const
{
    d.SetTemena(m_Teme1, m_Teme2);
}

void CLuk::GetRavan(CRavan& r) const
{
    int e = 0;
    r = CRavan(m_Teme1, m_Srednja, m_Teme2, e);
    S4_ASSERT(!e);
}

// Crosses the directions used in TangentaNaTacku in the opposite order, so the default arc gives
// (0, 0, 1).
CVektor CLuk::Normala(CToler const& tol) const
{
    return ((m_Srednja - GetCentar()).Normal(tol) * (m_Teme2 - m_Teme1).Normal(tol)).Normal(tol);
}

bool CLuk::Tangenta(CTacka const& P, CPrava& p, CToler const& tol) const
{
    AcGeLine3d linija;
    if (!m_Luk.tangent(P.GetAcGePoint(), linija, HostToler(tol))) return false;
    p.Set(CTacka(linija.pointOnLine()), CVektor(linija.direction()));
    return true;
}

bool CLuk::PripadaGabaritu(CGabarit const& g, CToler const& tol) const
{
    CGabarit moj;
    GetGabarit(moj);
    return g.Podskup(moj, tol);
}

void CLuk::NajblizeTacke(CDuz const& d, CTacka& p1, CTacka& p2, CToler const& tol) const
{
    AcGePoint3d naDuzi;
    p1 = CTacka(m_Luk.closestPointTo(AcGeLineSeg3d(d.GetTeme1().GetAcGePoint(), d.GetTeme2().GetAcGePoint()),
                                     naDuzi, HostToler(tol)));
    p2 = CTacka(naDuzi);
}

void CLuk::NajblizeTacke(CLuk const& a, CLuk const& b, CTacka& p1, CTacka& p2, CToler const& tol)
{
    AcGePoint3d naB;
    p1 = CTacka(a.m_Luk.closestPointTo(b.m_Luk, naB, HostToler(tol)));
    p2 = CTacka(naB);
}

// b starts out negative, and n points to -Z for an arc turning counter-clockwise seen from +Z,
// which keeps the minus. The default arc gives tan(-pi / 4) = -1.
double CLuk::GetBulge() const
{
    const double b = std::tan((m_Luk.startAng() - m_Luk.endAng()) / 4);
    const CTacka Q = m_Teme1 + (m_Teme2 - m_Teme1) * 0.5;
    const AcGeVector3d n =
        (m_Teme2 - Q).GetAcGeVector().crossProduct((m_Srednja - Q).GetAcGeVector()).normal();
    return n.dotProduct(AcGeVector3d(0, 0, 1)) > 0.0 ? -b : b;
}

int CLuk::worldDraw(AcGiWorldDraw* draw, int marker) const
{
    if (marker) draw->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(marker));
    draw->geometry().circularArc(m_Teme1.GetAcGePoint(), m_Srednja.GetAcGePoint(), m_Teme2.GetAcGePoint(),
                                 kAcGiArcSimple);
    return 1;
}

int CLuk::operator==(CLuk const& l) const
{
    return m_Teme1 == l.m_Teme1 && m_Srednja == l.m_Srednja && m_Teme2 == l.m_Teme2 ? 1 : 0;
}

int CLuk::operator!=(CLuk const& l) const
{
    return m_Teme1 != l.m_Teme1 || m_Srednja != l.m_Srednja || m_Teme2 != l.m_Teme2 ? 1 : 0;
}

bool CLuk::IsEqual(CLuk const& l, CToler const& tol) const
{
    return m_Teme1.IsEqual(l.m_Teme1, tol) && m_Srednja.IsEqual(l.m_Srednja, tol) &&
           m_Teme2.IsEqual(l.m_Teme2, tol);
}

bool CLuk::IsNotEqual(CLuk const& l, CToler const& tol) const
{
    return !IsEqual(l, tol);
}

bool CLuk::IsMathEqual(CLuk const& l, CToler const& tol) const
{
    return IsEqual(l, tol) || (m_Teme1.IsEqual(l.m_Teme2, tol) && m_Srednja.IsEqual(l.m_Srednja, tol) &&
                               m_Teme2.IsEqual(l.m_Teme1, tol));
}

// Slides each point along its ray from the centre to distance r, which keeps the angles. A radius
// within the point tolerance is refused, since the points would merge.
int CLuk::PostaviPoluprecnik(double r, CToler const& tol)
{
    if (r <= tol.GetTackaToler()) return 0;
    const CTacka C = GetCentar();
    auto naKrugu = [&](CTacka const& p) { return C + (p - C).Normal(tol) * r; };
    int err = 0;
    const CLuk nova(naKrugu(m_Teme1), naKrugu(m_Srednja), naKrugu(m_Teme2), err);
    if (err) return 0;
    *this = nova;
    return 1;
}

// Turns the arc until its chord points along V, scales it by the ratio of the lengths and shifts
// it back onto its start. The axis w vanishes when V runs along the chord or against it, so that
// case is worked out directly.
int CLuk::PromeniTetivu(CVektor const& V, CToler const& tol)
{
    const CVektor c = m_Teme2 - m_Teme1;
    const double L = c.Duzina();
    const CVektor u = c.Normal(tol);
    if (V.IsNull(tol)) return 0;
    const CVektor v = V.Normal(tol);
    CVektor w = u * v;
    if (w.IsNull(tol))
    {
        // Along the chord: the arc keeps its shape, mirrored for a chord turned back.
        CVektor f = m_Srednja - (m_Teme1 + c * 0.5);
        if (f.IsNull(tol)) return 0;
        // h is the height of the arc over its chord and grows with the chord. The default arc with
        // V = (-4, 0, 0) has L = 2 and h = 1, so the new middle is (-1, 2, 0) and the new end (-3,
        // 0, 0).
        const double h = f.Duzina();
        f.Normalizuj(tol);
        if (CVektor::SkalarniProizvod(u, v) < 0.0) f = -f;
        CLuk nova;
        int err = 0;
        nova.Init(m_Teme1, m_Teme1 + V * 0.5 + f * (h * V.Duzina() / L), m_Teme1 + V, err, tol);
        if (err) return 0;
        *this = nova;
        return 1;
    }
    w.Normalizuj(tol);
    // Both frames share the axis w, so R is a plain turn about the start that carries u to v.
    const CVektor izvor[3] = {u, (w * u).Normal(tol), w};
    const CVektor cilj[3] = {v, (w * v).Normal(tol), w};
    CTransform R;
    R.PrevediSistemUSistem(cilj, m_Teme1, izvor, m_Teme1);
    CLuk kopija(*this);
    kopija.Transformisi(R);
    // Scaling works about the centre and so moves the start; T can be computed only afterwards,
    // from where the start ended up.
    if (!kopija.PostaviPoluprecnik(V.Duzina() * GetRadius() / L, tol)) return 0;
    CTransform T;
    T.Transliraj(m_Teme1 - kopija.m_Teme1);
    kopija.Transformisi(T);
    *this = kopija;
    return 1;
}

// Cuts at the host parameter s of P, each part's middle halfway between s and the end of the
// range. a is written before b is computed from this arc, so a must be another object, and a false
// return may leave a changed.
bool CLuk::Podela(CTacka const& P, CLuk& a, CLuk& b) const
{
    CToler const& tol = CToler::gDefltTol;
    double s = 0.0;
    if (!m_Luk.isOn(P.GetAcGePoint(), s, HostToler(tol)) || P.IsEqual(m_Teme1, tol) ||
        P.IsEqual(m_Teme2, tol))
        return false;
    const auto [lo, hi] = Opseg(m_Luk);
    int err = 0;
    a.Init(m_Teme1, CTacka(m_Luk.evalPoint((lo + s) / 2)), P, err, tol);
    if (err) return false;
    b.Init(P, CTacka(m_Luk.evalPoint((hi + s) / 2)), m_Teme2, err, tol);
    return !err;
}

// The middle of the rest of the circle lies opposite this one, (0, -1, 0) for the default arc, and
// swapping the ends keeps the sense of turning.
int CLuk::GetKomplementarniLuk(CLuk& out, CToler const&) const
{
    const CTacka C = GetCentar();
    int err = 0;
    const CLuk k(m_Teme2, C - (m_Srednja - C), m_Teme1, err);
    if (err) return 0;
    out = k;
    return 1;
}

int CLuk::PreseciSaDuzi(CDuz const& d, CTacka& P1, CTacka& P2, CToler const& tol) const
{
    return PresekSaLinijom(m_Luk, AcGeLineSeg3d(d.GetTeme1().GetAcGePoint(), d.GetTeme2().GetAcGePoint()), P1,
                           P2, tol);
}

int CLuk::PreseciSaPravom(CPrava const& p, CTacka& P1, CTacka& P2, CToler const& tol) const
{
    return PresekSaLinijom(m_Luk, gfnHostPrava(p), P1, P2, tol);
}

// Reduces the task to the line shared by the two planes. Planes without such a line give 0, also
// when the arc lies in r itself.
int CLuk::PreseciSaRavni(CRavan const& r, CTacka& P1, CTacka& P2, CToler const& tol) const
{
    AcGePlane ravanLuka;
    m_Luk.getPlane(ravanLuka);
    AcGeLine3d linija;
    if (!ravanLuka.intersectWith(gfnHostRavan(r), linija, HostToler(tol))) return 0;
    return PresekSaLinijom(m_Luk, linija, P1, P2, tol);
}

// Arcs in parallel or equal planes go to the host. Otherwise a common point must lie on the line
// of both planes, so each arc is cut with it and the hits are compared. P1 may be written even
// when 0 is returned.
int CLuk::PreseciLukova(CLuk const& a, CLuk const& b, CTacka& P1, CTacka& P2, CToler const& tol)
{
    AcGePlane ravanA, ravanB;
    a.m_Luk.getPlane(ravanA);
    b.m_Luk.getPlane(ravanB);
    AcGeLine3d L;
    if (!ravanA.intersectWith(ravanB, L, HostToler(tol)))
    {
        int n = 0;
        AcGePoint3d p1, p2;
        a.m_Luk.intersectWith(b.m_Luk, n, p1, p2, HostToler(tol));
        return Tacke(n, p1, p2, P1, P2);
    }
    // Points of both arcs on the line where their planes meet.
    CTacka A1, A2, B1, B2;
    const int ka = PresekSaLinijom(a.m_Luk, L, A1, A2, tol);
    if (ka == 0) return 0;
    const int kb = PresekSaLinijom(b.m_Luk, L, B1, B2, tol);
    if (kb == 0) return 0;
    const bool f = A1.IsEqual(B1, tol) || (kb == 2 && A1.IsEqual(B2, tol));
    int rezultat = f ? 1 : 0;
    P1 = A1;
    // If only the second hit of a lies on b, it moves into P1, because callers read a single
    // result from there.
    if (ka == 2 && (A2.IsEqual(B1, tol) || (kb == 2 && A2.IsEqual(B2, tol))))
    {
        if (f)
            rezultat = 2;
        else
        {
            rezultat = 1;
            P1 = A2;
        }
    }
    if (ka == 2) P2 = A2;
    return rezultat;
}

bool CLuk::PresekIpreklapanjeSaLukom(CLuk const& b, CTacka& P, double& t, CToler const& tol) const
{
    CTacka t1, t2;
    const int n = PreseciLukova(*this, b, t1, t2, tol);
    if (n == 1)
    {
        CTacka res;
        double dParam = 0.0;
        if (!ParamTacke(res = t1, dParam, tol))
            gfnAssertFailed("ParamTacke(res = t1,dParam,tol)", __FILE__, __LINE__);
        P = res;
        t = dParam;
        return true;
    }
    if (n == 2)
    {
        double d1 = 0.0, d2 = 0.0;
        if (!ParamTacke(t1, d1, tol)) gfnAssertFailed("ParamTacke(t1,d1,tol)", __FILE__, __LINE__);
        if (!ParamTacke(t2, d2, tol)) gfnAssertFailed("ParamTacke(t2,d2,tol)", __FILE__, __LINE__);
        if (d2 > d1)
            P = t1, t = d1;
        else
            P = t2, t = d2;
        return true;
    }
    // No single points: arcs of one circle may still overlap.
    AcGePlane ravan, ravanB;
    m_Luk.getPlane(ravan);
    b.m_Luk.getPlane(ravanB);
    // The radii need no test: an end of b on another circle fails in ParamTacke below.
    if (!ravan.isCoplanarTo(ravanB, HostToler(tol)) || !GetCentar().IsEqual(b.GetCentar(), tol)) return false;
    bool nadjena = false;
    double d = 0.0;
    if (ParamTacke(b.m_Teme2, d, tol))
    {
        P = b.m_Teme2;
        t = d;
        nadjena = true;
    }
    if (ParamTacke(b.m_Teme1, d, tol) && (!nadjena || d < t))
    {
        P = b.m_Teme1;
        t = d;
        nadjena = true;
    }
    return nadjena;
}

// One list serves reading and writing, which keeps the order start, end, middle the same for both.
// Another order would misread arcs already stored under this version.
template <class O, class Op> bool CLuk::Polja(O& o, Op& op, int verzija)
{
    return CTacka::Polja(o.m_Teme1, op, verzija) && CTacka::Polja(o.m_Teme2, op, verzija) &&
           CTacka::Polja(o.m_Srednja, op, verzija);
}

template <class Op> bool CLuk::Citaj(CLuk& o, Op& citac, int verzija)
{
    // Collinear points would break the arc; it stays as it was.
    if (!Polja(o, citac, verzija) ||
        !CTacka::Nekolinearne(o.m_Teme1, o.m_Srednja, o.m_Teme2, CToler::gDefltTol))
        return false;
    // The host arc is not in the record, so it is derived here, once the points are known to make
    // an arc.
    o.PostaviLuk();
    return true;
}

int CLuk::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CLuk::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CLuk::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}
