/*
 * Finds the label side of a segment by a chain of rules: the direction of an arc, then the side
 * away from neighbouring bends, then the side away from the centroid. A null vector from one rule
 * passes the question to the next, so their order in SmerSeg decides the result. The stirrup
 * methods and the search for the lowest segment work in the plane of the polyline and fall back on
 * world axes when RavanPoliLinije finds none.
 */
#include "geometryzvx/dimensions/OdredjivacSmeraKote.h"
#include "geometryzvx/contours/ApproxSegGeom.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <memory>
#include <numbers>
#include <optional>

namespace
{
CToler const& tol = CToler::gDefltTol;

// The caller owns the segment that GetSegment hands out. An index outside the polyline gives null,
// so SmerSeg can ask for i - 1 and i + 1 at the ends without checking.
std::unique_ptr<ASegment3d> Segment(CPoliLinija3d const& p, int i)
{
    if (i < 0 || i >= p.BrojSegmenata()) return nullptr;
    ASegment3d* s = nullptr;
    if (!p.GetSegment(i, s)) return nullptr;
    return std::unique_ptr<ASegment3d>(s);
}

// The mapping into the plane of a planar polyline, with its origin at the centre.
std::optional<CCoordMapping> RavanPoliLinije(CPoliLinija3d const& p, CTacka const& centar)
{
    CTransform T;
    if (!p.Ravanska(T, tol) || !T.InvertujTransformaciju()) return std::nullopt;
    // The inverted transformation carries z to the normal of the polyline's plane.
    CVektor n = CVektor::zVektor;
    n.Transformisi(T);
    int err = 0;
    CCoordMapping m(centar, n, err, tol);
    if (err) return std::nullopt;
    return m;
}

// The unit normal of a segment along d on the side of e (e = P - Q, Q on the neighbours'
// side); null when e runs along the segment.
CVektor PraviloStrane(CVektor const& d, CTacka const& P, CTacka const& Q)
{
    const CVektor e = P - Q;
    CVektor n = (d * e).Normal(tol);
    if (n.IsNull(tol)) n = CVektor::zVektor;
    // The quarter turn only gives a line across the segment; the sign of se below picks the side,
    // whichever way the turn went. With d along x and Q one unit above P, e is (0,-1,0) and so is
    // the result.
    CVektor r = d;
    r.Rotiranje(std::numbers::pi / 2, n);
    r.Normalizuj(tol);
    const double t = tol.GetVektorToler();
    const double se = CVektor::SkalarniProizvod(e, r);
    return r * (se > t ? 1.0 : se < -t ? -1.0 : 0.0);
}

// The side rule for the sum of the two vectors; null when the sum is null.
CVektor StranaOdZbira(CVektor const& d, CTacka const& P, CVektor const& a, CVektor const& b)
{
    const CVektor s = a + b;
    if (s.IsNull(tol)) return CVektor();
    // Scaled to length 1, so the tolerance in PraviloStrane is judged against a unit vector and
    // not against the size of the bend.
    return PraviloStrane(d, P, P + s.Normal(tol));
}
} // namespace

// The centroid is computed once here, while segments are read from the polyline again at each
// call.
COdredjivacSmeraKote::COdredjivacSmeraKote(CPoliLinija3d const& p)
    : m_pPoliLinija(&p), m_Centar(p.Teziste(tol))
{
}

CVektor COdredjivacSmeraKote::SmerSeg(int i) const
{
    const std::unique_ptr<ASegment3d> s = Segment(*m_pPoliLinija, i);
    if (!s) return CVektor();
    if (CVektor r = PravacLuka(s.get()); !r.IsNull(tol)) return r;
    const std::unique_ptr<ASegment3d> prethodni = Segment(*m_pPoliLinija, i - 1);
    const std::unique_ptr<ASegment3d> sledeci = Segment(*m_pPoliLinija, i + 1);
    if (CVektor r = PravacOdSuseda(s.get(), prethodni.get(), sledeci.get()); !r.IsNull(tol)) return r;
    return PravacOdCentra(m_Centar, s.get());
}

CVektor COdredjivacSmeraKote::PravacLuka(ASegment3d const* s)
{
    CDuz tetiva;
    CVektor v;
    s->Karikatura(tetiva, v);
    return v;
}

CVektor COdredjivacSmeraKote::PravacOdSuseda(ASegment3d const* s, ASegment3d const* A, ASegment3d const* B)
{
    if (s->tip() == ASegment3d::SG_LUK3D) return PravacLuka(s);
    const CTacka& P = s->GetTeme1();
    const CVektor D = s->GetTeme2() - P;
    // A segment without length has no side. This answer is not null, so SmerSeg stops here and
    // does not go on to PravacOdCentra.
    if (D.IsNull(tol)) return CVektor(0, -1, 0);

    // Straight neighbours touch the segment at its ends and drop out; only bends take part.
    CVektor vA, vB;
    if (A) vA = (A->tip() == ASegment3d::SG_LUK3D ? A->SrednjaTacka() : A->GetTeme2()) - P;
    if (B) vB = (B->tip() == ASegment3d::SG_LUK3D ? B->SrednjaTacka() : B->GetTeme1()) - s->GetTeme2();
    // Vectors are taken from the end each neighbour shares with the segment. For a segment along x
    // with bend middles at (-1,1,0) and (1,1,0) from its ends, the sum is (0,2,0) and the label
    // goes to (0,-1,0).
    const bool imaA = A && !vA.IsNull(tol), imaB = B && !vB.IsNull(tol);
    if (CVektor r = StranaOdZbira(D, P, vA, vB); !r.IsNull(tol)) return r;

    // The bend middles cancel out or their sum runs along the segment, so the centroids of the
    // bends are tried instead.
    CVektor tA, tB;
    if (imaA) tA = A->Teziste(tol) - P;
    if (imaB) tB = B->Teziste(tol) - s->GetTeme2();
    if (CVektor r = StranaOdZbira(D, P, tA, tB); !r.IsNull(tol)) return r;

    // The last attempt gives both bends equal weight. Offsets (-1,1,0) and (3,-1,0) add up to
    // (2,0,0), along a segment on x, and decide nothing; as unit vectors their sum has a positive
    // y, so the label goes to -y.
    return StranaOdZbira(D, P, imaA ? vA.Normal(tol) : CVektor(), imaB ? vB.Normal(tol) : CVektor());
}

CVektor COdredjivacSmeraKote::PravacOdCentra(CTacka const& centar, ASegment3d const* s)
{
    if (s->tip() == ASegment3d::SG_LUK3D) return PravacLuka(s);
    CVektor v = s->SrednjaTacka() - centar;
    // The middle can coincide with the centroid, as in a polyline of one straight segment; y then
    // counts as the outward direction.
    if (v.IsNull(tol)) v = CVektor::yVektor;
    v.Normalizuj(tol);
    const CVektor d = (s->GetTeme2() - s->GetTeme1()).Normal(tol);
    CVektor n = CVektor::zVektor * d;
    // A vertical segment has no cross product with z; y times it still gives a horizontal normal.
    if (n.IsNull(tol)) n = CVektor::yVektor * d;
    n.Normalizuj(tol);
    if (CToler::Manji(CVektor::SkalarniProizvod(n, v), 0, tol)) n = -n;
    return n;
}

int COdredjivacSmeraKote::IndexNajduzegSegmenta() const
{
    int najduzi = -1;
    // Below zero, so that a segment of zero length can still be chosen.
    double duzina = -1;
    for (int i = 0; i < m_pPoliLinija->BrojSegmenata(); i++)
        if (const double d = Segment(*m_pPoliLinija, i)->Duzina(); d > duzina)
        {
            duzina = d;
            najduzi = i;
        }
    return najduzi;
}

int COdredjivacSmeraKote::IndexNajdonjegSegmenta() const
{
    const std::optional<CCoordMapping> ravan = RavanPoliLinije(*m_pPoliLinija, m_Centar);
    int najdonji = -1;
    double y = 0;
    for (int i = 0; i < m_pPoliLinija->BrojSegmenata(); i++)
    {
        const CTacka sredina = Segment(*m_pPoliLinija, i)->SrednjaTacka();
        const double yi = ravan ? ravan->To2d(sredina).GetY() : sredina.GetY();
        // The first segment is taken unconditionally, since y holds no measured value yet. The
        // comparison has no tolerance.
        if (najdonji < 0 || yi < y)
        {
            najdonji = i;
            y = yi;
        }
    }
    return najdonji;
}

CVektor COdredjivacSmeraKote::SmerKoteUzengije() const
{
    const std::optional<CCoordMapping> ravan = RavanPoliLinije(*m_pPoliLinija, m_Centar);
    return ravan ? ravan->To3d(CVektor2d(0, -1)) : CVektor(0, -1, 0);
}

CVektor COdredjivacSmeraKote::SmerTekstaKoteUzengije() const
{
    const std::optional<CCoordMapping> ravan = RavanPoliLinije(*m_pPoliLinija, m_Centar);
    return ravan ? ravan->To3d(CVektor2d(1, 0)) : CVektor::xVektor;
}

CTacka COdredjivacSmeraKote::KotaUzengije() const
{
    const std::optional<CCoordMapping> ravan = RavanPoliLinije(*m_pPoliLinija, m_Centar);
    if (!ravan)
    {
        CGabarit g;
        m_pPoliLinija->GetGabarit(g);
        const CTacka c = g.GetCentar();
        // World extents from (0,0,0) to (4,6,2) give (2,0,1).
        return CTacka(c.GetX(), g.GetMinTeme().GetY(), c.GetZ());
    }
    CGabarit2d G;
    for (int i = 0; i < m_pPoliLinija->BrojSegmenata(); i++)
    {
        const std::unique_ptr<ASegment3d> s = Segment(*m_pPoliLinija, i);
        SApproxSegGeom priblizno;
        CGabarit2d g;
        // A segment with a 2d image gives its own extents; otherwise they come from the
        // approximating polyline and points that To2d fills in.
        if (const std::unique_ptr<CSegment2d> s2d(ravan->To2d(s.get(), &priblizno, tol)); s2d)
            s2d->GetGabarit(g);
        else
        {
            priblizno.m_Poli.GetGabarit(g);
            for (CTacka2d const& t : priblizno.m_Tacke)
                g.ProsiriZaTacku(t);
        }
        // Empty extents are left out so that they cannot distort the total.
        if (!g.IsEmptyPoX()) G.Prosiri(g);
    }
    return ravan->To3d(CTacka2d(G.GetCentar().GetX(), G.GetMinTeme().GetY()));
}
