// Read-only questions of the 3D polyline, and moving its grip points.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstring>
#include <optional>

namespace
{
// Rounding in summed lengths can push a ratio slightly outside 0 to 1; the callers need it inside.
double Ogranici(double t)
{
    return std::clamp(t, 0.0, 1.0);
}

// The axes of the world.
const CVektor kSvet[3] = {CVektor::xVektor, CVektor::yVektor, CVektor::zVektor};

// T becomes the map from the world into the system of the axes X, Y, Z at o.
void USistem(CTransform& T, CVektor const& X, CVektor const& Y, CVektor const& Z, CTacka const& o)
{
    const CVektor ose[3] = {X, Y, Z};
    T.SetJed();
    T.PrevediSistemUSistem(kSvet, CTacka::origin, ose, o);
}

// The z axis of the system T maps into, in world coordinates; inverzna, when given, gets T's
// inverse (T itself when it has none, obratna then false).
CVektor NormalaSistema(CTransform const& T, CTransform* inverzna = nullptr, bool* obratna = nullptr)
{
    CTransform inv(T);
    const bool ima = inv.InvertujTransformaciju();
    CVektor z = CVektor::zVektor;
    // z is a direction, so the origin of the system has no effect on the result.
    z.Transformisi(inv);
    if (inverzna) *inverzna = inv;
    if (obratna) *obratna = ima;
    return z;
}
} // namespace

int CPoliLinija3d::Zatvorena(CToler const& tol) const
{
    // With fewer than three nodes there is at most one segment, which is not treated as closed
    // even if its ends coincide.
    if (BrojCvorova() < 3) return 0;
    return m_Cvorovi[0].IsEqual(m_Cvorovi[BrojCvorova() - 1], tol) ? 1 : 0;
}

// Tells whether the start touches the rest of the polyline anywhere, not just at the last node.
// Segment 0 is left out because it always contains its own start.
int CPoliLinija3d::ZatvorenaNaPocetku(CToler const& tol) const
{
    CDuz duz;
    CLuk luk;
    for (int i = 1; i < BrojSegmenata(); i++)
        if (Segment(i, duz, luk, tol).PripadaTacka(m_Cvorovi[0], tol)) return 1;
    return 0;
}

// The mirror of ZatvorenaNaPocetku: the last node is tested against all segments but the last,
// which ends in it.
int CPoliLinija3d::ZatvorenaNaKraju(CToler const& tol) const
{
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata() - 1; i++)
        if (Segment(i, duz, luk, tol).PripadaTacka(m_Cvorovi[BrojCvorova() - 1], tol)) return 1;
    return 0;
}

// Compares each pair of segments once, so the work grows with the square of their number. Contact
// between segments that are not neighbours counts at once; neighbours may share their common node
// and nothing more.
int CPoliLinija3d::ImaSamopresecanja(CToler const& tol) const
{
    const int N = BrojCvorova(), S = BrojSegmenata();
    if (N == 0) return 0;
    // Two successive nodes in one place, a segment without length, already count as a
    // self-intersection.
    for (int i = 0; i + 1 < N; i++)
        if (m_Cvorovi[i].IsEqual(m_Cvorovi[i + 1], tol)) return 1;
    if (S < 2) return 0;
    // The first and last segments meet at a joint only when the polyline is closed.
    const bool zatvorena = Zatvorena(tol) != 0;
    CDuz dj, dk;
    CLuk lj, lk;
    for (int j = 1; j < S; j++)
    {
        ASegment3d const& sj = Segment(j, dj, lj, tol);
        for (int k = 0; k < j; k++)
        {
            ASegment3d const& sk = Segment(k, dk, lk, tol);
            CTacka P[2];
            double t1, u1, t2, u2;
            const int f = sj.Presek(sk, P[0], t1, u1, P[1], t2, u2, tol);
            const bool susedi = k == j - 1 || (zatvorena && k == 0 && j == S - 1);
            for (int q = 0; q < f; q++)
            {
                if (!susedi) return 1;
                // Neighbours may meet only at a node they share.
                const bool cvorK = P[q].IsEqual(m_Cvorovi[k], tol) || P[q].IsEqual(m_Cvorovi[k + 1], tol);
                const bool temeJ = P[q].IsEqual(sj.GetTeme1(), tol) || P[q].IsEqual(sj.GetTeme2(), tol);
                // The allowed point has to be an end of both segments. An arc that follows a line
                // may cut it a second time away from their node, and that second point fails here.
                if (!cvorK || !temeJ) return 1;
            }
            // Neighbours that fold back over each other share a stretch and not just a node, so
            // overlap is tested separately from the crossing points.
            if (sj.Preklapanje(sk, P[0], t1, u1, P[1], t2, u2, tol)) return 1;
        }
    }
    return 0;
}

// Comparable means the same number of segments with the same types in the same order; positions
// and the tolerance play no part.
int CPoliLinija3d::Uporedive(CPoliLinija3d const& p, CToler const&) const
{
    if (BrojSegmenata() != p.BrojSegmenata()) return 0;
    for (int i = 0; i < BrojSegmenata(); i++)
        if (GetTipSegmenta(i) != p.GetTipSegmenta(i)) return 0;
    return 1;
}

double CPoliLinija3d::Duzina() const
{
    double L = 0;
    // Without arcs the distances between nodes are the segment lengths, so no segment objects need
    // to be built.
    if (BrojLukova() == 0)
    {
        for (int i = 0; i < BrojSegmenata(); i++)
            L += CTacka::OdstojanjeTacaka(m_Cvorovi[i], m_Cvorovi[i + 1]);
        return L;
    }
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
        L += Segment(i, duz, luk, CToler::gDefltTol).Duzina();
    return L;
}

int CPoliLinija3d::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
        if (Segment(i, duz, luk, tol).PripadaTacka(p, tol)) return 1;
    return 0;
}

// Each segment starts where the previous one ends, so it is enough that all directions are
// collinear with the first. One arc, or no segments at all, gives 0.
int CPoliLinija3d::DaLiJeLinija(CToler const& tol) const
{
    const int S = BrojSegmenata();
    if (S == 0 || BrojLukova() > 0) return 0;
    const CVektor F = m_Cvorovi[1] - m_Cvorovi[0];
    for (int i = 1; i < S; i++)
        if (!(m_Cvorovi[i + 1] - m_Cvorovi[i]).Kolinearan(F, tol)) return 0;
    return 1;
}

// Tests whether all segments lie in one plane and makes T the map from the world into that plane's
// system. The plane is fixed by the first arc or the first line not collinear with the opening
// one; segments after that are checked against it. normala, when given, receives the unit normal.
// On a return of 0, T may already have been changed.
int CPoliLinija3d::Ravanska(CTransform& T, CToler const& tol, CVektor* normala) const
{
    const int S = BrojSegmenata();
    if (S == 0) return 0;
    T.SetJed();
    bool utvrdjena = false;
    CVektor F;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < S; i++)
    {
        if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
        {
            if (i == 0)
            {
                // F is the direction of the opening line and is needed while no plane is known. If
                // segment 0 is an arc, F is never read, because the arc fixes the plane at once.
                F = duz.GetVektor();
                continue;
            }
            if (utvrdjena)
            {
                // Testing the end node is enough: the start is the end of the previous segment,
                // which already lies in the plane. In the system of T that means z = 0.
                CTacka kraj = m_Cvorovi[i + 1];
                kraj.Transformisi(T);
                if (CToler::Razliciti(kraj.GetZ(), 0, CToler::gDefltTol)) return 0;
                continue;
            }
            const CVektor w = duz.GetVektor();
            // Lines along F leave the plane open, so the search goes on.
            if (w.Kolinearan(F, tol)) continue;
            const CVektor X = F.Normal(tol);
            // On vectors * is the cross product. With F along (1, 0, 0) and w along (0, 1, 0), Z
            // becomes (0, 0, 1) and Y = Z * X is (0, 1, 0), a right-handed system.
            const CVektor Z = (X * w.Normal(tol)).Normal(tol);
            USistem(T, X, (Z * X).Normal(tol), Z, duz.GetTeme1());
            utvrdjena = true;
            continue;
        }
        // An arc brings its own plane: X runs along the chord and Z is the normal. If no unit
        // normal comes out, the arc defines no plane and the test fails.
        const CVektor X = (luk.GetTeme2() - luk.GetTeme1()).Normal(tol);
        CRavan ravan;
        luk.GetRavan(ravan);
        const CVektor Z = ravan.GetNormal();
        if (!Z.IsUnit(tol)) return 0;
        const CVektor Y = (Z * X).Normal(tol);
        if (utvrdjena)
        {
            // Comparing normals suffices, since the arc starts at a node already in the plane; a
            // parallel plane through that node is the same plane.
            if (!Z.Kolinearan(NormalaSistema(T), tol)) return 0;
            continue;
        }
        USistem(T, X, Y, Z, luk.GetTeme1());
        // Everything before this arc lies on one line along F that ends at the start of the arc.
        // It is in the arc's plane exactly when F has no part along the normal.
        if (i > 0)
        {
            CVektor f = F;
            f.Transformisi(T);
            if (!f.Ortogonalan(CVektor::zVektor, tol)) return 0;
        }
        utvrdjena = true;
    }
    // All segments lie on one line, which many planes contain. Any direction perpendicular to it
    // serves to pick one.
    if (!utvrdjena)
    {
        const CVektor X = F.Normal(tol);
        const CVektor Y = X.GetProizvoljnuNormalu(tol);
        USistem(T, X, Y, (X * Y).Normal(tol), m_Cvorovi[0]);
    }
    // A plane parallel to XY keeps x and y.
    CTransform inverzna;
    bool obratna = false;
    const bool xy = NormalaSistema(T, &inverzna, &obratna).Kolinearan(CVektor::zVektor, tol);
    if (xy)
    {
        // This coefficient of the inverse is the height of the system's origin. For a plane at z =
        // 5, T becomes a pure shift by -5, which takes the polyline to z = 0 without turning or
        // mirroring x and y.
        const double z = inverzna.GetKoef(2, 3);
        T.SetJed();
        T.SetKoef(2, 3, -z);
        // The inverse of a finite shift along z is the identity on vectors, exactly.
        if (normala && std::isfinite(z))
        {
            *normala = CVektor::zVektor;
            return 1;
        }
        if (normala)
        {
            // T has been replaced, so the inverse found before no longer belongs to it and has to
            // be computed again.
            inverzna = T;
            obratna = inverzna.InvertujTransformaciju();
        }
    }
    if (!normala) return 1;
    if (!obratna) return 0;
    CVektor n = CVektor::zVektor;
    n.Transformisi(inverzna);
    n.Normalizuj(tol);
    *normala = n;
    return 1;
}

// Keeps the answer of Ravanska in m_Ravan, so repeated calls with the same tolerances cost little.
// A const call can therefore write to m_Ravan. normala is set only when the polyline is planar;
// otherwise the caller's value stays.
int CPoliLinija3d::NormalaRavni(CVektor& normala, CToler const& tol) const
{
    CToler const& d = CToler::gDefltTol;
    const AcGeTol& host = AcGeContext::gTol;
    // The answer depends on the tolerances, so they form the key of the stored result. The global
    // AcGe tolerances are included because they can change between calls without any argument
    // showing it.
    const double tolerancije[8] = {tol.GetTackaToler(), tol.GetVektorToler(), tol.GetMatToler(),
                                   d.GetTackaToler(),   d.GetVektorToler(),   d.GetMatToler(),
                                   host.equalPoint(),   host.equalVector()};
    // The comparison is bitwise: any difference in the eight values, however small, leads to a new
    // computation.
    if (!m_Ravan.vazi || std::memcmp(tolerancije, m_Ravan.tolerancije, sizeof tolerancije) != 0)
    {
        CTransform T;
        CVektor n;
        m_Ravan.ravna = Ravanska(T, tol, &n);
        m_Ravan.normala[0] = n.GetX(), m_Ravan.normala[1] = n.GetY(), m_Ravan.normala[2] = n.GetZ();
        std::memcpy(m_Ravan.tolerancije, tolerancije, sizeof tolerancije);
        m_Ravan.vazi = true;
    }
    if (m_Ravan.ravna) normala.Set(m_Ravan.normala[0], m_Ravan.normala[1], m_Ravan.normala[2]);
    return m_Ravan.ravna;
}

// Takes the nearest point of each segment and keeps the closest; on a tie the earlier segment
// wins. With produzi the two ends count as running on without limit. An empty polyline gives back
// p itself.
CTacka const CPoliLinija3d::NajblizaTacka(CTacka const& p, bool produzi, CToler const& tol) const
{
    const int S = BrojSegmenata();
    if (S == 0) return p;
    CTacka najbliza = p;
    double najmanje = 1e50;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < S; i++)
    {
        const bool jeLuk = GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
        // seg refers to the local copies in duz and luk, so extending it below does not touch the
        // polyline. A lone segment is both first and last and is extended at both ends.
        ASegment3d& seg = jeLuk ? static_cast<ASegment3d&>(luk) : duz;
        if (produzi && i == 0) seg.ProduziSegmentDoBeskonacnosti(1, tol);
        if (produzi && i == S - 1) seg.ProduziSegmentDoBeskonacnosti(0, tol);
        const CTacka q = seg.NajblizaTacka(p, tol);
        const double d = CTacka::KvadratOdstojanjaTacaka(p, q);
        if (d < najmanje)
        {
            najmanje = d;
            najbliza = q;
        }
    }
    return najbliza;
}

bool CPoliLinija3d::TangentaUTacki(CTacka const& p, CVektor& v, CToler const& tol) const
{
    // A length of 1 leaves the segment's tangent unscaled.
    return PrviIzvod(p, 1.0, v, tol);
}

// The derivative by the parameter that runs from 0 to 1 over the whole polyline, hence the tangent
// times the length. A negative duzina has the length measured here. At an inner node the first
// segment containing p is used, the one that ends there. When p is not on the polyline, v stays
// unchanged.
bool CPoliLinija3d::PrviIzvod(CTacka const& p, double duzina, CVektor& v, CToler const& tol) const
{
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        ASegment3d const& seg = Segment(i, duz, luk, tol);
        if (!seg.PripadaTacka(p, tol)) continue;
        const double L = duzina < 0 ? Duzina() : duzina;
        v = seg.TangentaNaTacku(p, tol) * L;
        return true;
    }
    return false;
}

bool CPoliLinija3d::DrugiIzvod(CTacka const& p, double duzina, CVektor& v, CToler const& tol) const
{
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        const bool jeLuk = GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
        if (!(jeLuk ? static_cast<ASegment3d const&>(luk) : duz).PripadaTacka(p, tol)) continue;
        // A line does not bend, so its second derivative is zero.
        if (!jeLuk)
        {
            v = CVektor();
            return true;
        }
        const double L = duzina < 0 ? Duzina() : duzina;
        // Points to the centre of the arc with size L * L / R: a length of 10 and a radius of 5
        // give 20.
        v = (luk.GetCentar() - p).Normal(tol) * (L * L / luk.GetRadius());
        return true;
    }
    return false;
}

// The mean of the segments' centroids weighted by length. Lines from x = 0 to 6 and from 6 to 8
// have centroids 3 and 7, giving (3 * 6 + 7 * 2) / 8 = 4.
CTacka CPoliLinija3d::Teziste(CToler const& tol) const
{
    CDuz duz;
    CLuk luk;
    CVektor suma;
    double L = 0;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        ASegment3d const& seg = Segment(i, duz, luk, tol);
        const double d = seg.Duzina();
        suma += CVektor(seg.Teziste(tol)) * d;
        L += d;
    }
    if (CToler::Jednaki(L, 0, tol)) return suma.ToTacka();
    return (suma / L).ToTacka();
}

// The share of the length at which p lies, from 0 to 1, or -1 when p is not on the polyline. A
// positive duzina is taken as the known length and saves measuring it. At least one node is
// required.
double CPoliLinija3d::GetParam(CTacka const& p, double duzina, CToler const& tol) const
{
    const int N = BrojCvorova();
    // The ends are tested first so that they give exactly 0 and 1. On a closed polyline the common
    // node gives 0.
    if (p.IsEqual(m_Cvorovi[0], tol)) return 0;
    if (p.IsEqual(m_Cvorovi[N - 1], tol)) return 1;
    const double L = duzina > 0 ? duzina : Duzina();
    CDuz duz;
    CLuk luk;
    double pre = 0;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        ASegment3d const& seg = Segment(i, duz, luk, tol);
        double u = 0;
        if (seg.ParamTacke(p, u, tol))
        {
            // A polyline without length has every point at its start.
            if (!(L > 0)) return 0;
            // With lengths 3 and 5 and p halfway along the second segment this is (3 + 0.5 * 5) /
            // 8 = 0.6875.
            return Ogranici((pre + u * seg.Duzina()) / L);
        }
        pre += seg.Duzina();
    }
    return -1;
}

// Like GetParam, but a point off the polyline gets the parameter of its nearest point instead of
// -1. An empty polyline, or one without length, gives 0.
double CPoliLinija3d::GetParamNajblizheTacke(CTacka const& p, double duzina, CToler const& tol) const
{
    const int S = BrojSegmenata();
    if (S == 0) return 0;
    const double t = GetParam(p, duzina, tol);
    if (t >= 0) return t;
    const double L = duzina > 0 ? duzina : Duzina();
    if (!(L > 0)) return 0;
    CDuz duz;
    CLuk luk;
    double pre = 0, najbolje = 0, rezultat = 0;
    for (int i = 0; i < S; i++)
    {
        const bool jeLuk = GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
        ASegment3d const& seg = jeLuk ? static_cast<ASegment3d const&>(luk) : duz;
        const CTacka q = seg.NajblizaTacka(p, tol);
        const double d = CTacka::KvadratOdstojanjaTacaka(p, q);
        // A later segment takes over only when it is nearer by more than the tolerance, so near
        // ties, as at a shared node, stay with the earlier one. The first segment always sets the
        // starting value.
        if (i == 0 || !CToler::VeciJednak(d, najbolje, tol))
        {
            najbolje = d;
            double u = 0;
            if (jeLuk)
            {
                u = luk.GetParamTacke(q, tol);
                // q is the arc's nearest point, so a parameter past 1 is brought to one of its
                // ends: from above 1 to below 1.5 it is the end, from there on the start. Thus
                // 1.02 becomes 1 and 3.9 becomes 0.
                if (u > 1) u = u < 1.5 ? 1 : 0;
            }
            else
            {
                duz.ParamTacke(q, u, tol);
                u = Ogranici(u);
            }
            rezultat = Ogranici((pre + u * seg.Duzina()) / L);
        }
        pre += seg.Duzina();
    }
    return rezultat;
}

// The reverse of GetParam: from a share of the length to the point, its segment and the position u
// on it. An inner node is always given as u = 1 on the segment before it, and u = 0 appears only
// at the first node. Skrati relies on this to count segments, and DajPodPoliLiniju3d repeats it
// for lines.
CTacka const CPoliLinija3d::GetTackuOdParam(double t, double duzina, int& segment, double& u,
                                            CToler const&) const
{
    const int S = BrojSegmenata();
    const CTacka& prvi = m_Cvorovi[0];
    const CTacka& poslednji = m_Cvorovi[BrojCvorova() - 1];
    // The end is answered from the node itself, without adding up lengths, so no rounding gets in.
    if (t == 1)
    {
        segment = S - 1;
        u = 1;
        return poslednji;
    }
    const double L = duzina > 0 ? duzina : Duzina();
    // A polyline without length has every parameter at its start.
    if (t == 0 || !(L > 0))
    {
        segment = 0;
        u = 0;
        return prvi;
    }
    const double cilj = t * L;
    CDuz duz;
    std::unique_ptr<CLuk> luk; // made at the first arc
    double pre = 0;
    for (int i = 0; i < S; i++)
    {
        if (!luk && GetTipSegmenta(i) == ASegment3d::SG_LUK3D) luk = std::make_unique<CLuk>();
        ASegment3d const& seg =
            luk ? Segment(i, duz, *luk, CToler::gDefltTol) : (duz = CDuz(m_Cvorovi[i], m_Cvorovi[i + 1]));
        const double d = seg.Duzina();
        // With lengths 4 and 6 and t = 0.7 the target is 7: segment 0 ends at 4, segment 1 at 10,
        // so u = (7 - 4) / 6 = 0.5.
        if (pre + d >= cilj)
        {
            u = d > 0 ? Ogranici((cilj - pre) / d) : 0;
            const CTacka q = seg.Linear(u);
            segment = i;
            // Close to a node u is set to exactly 0 or 1. With those lengths, a target a hair
            // above 4 is found in segment 1 but reported as segment 0 with u = 1.
            if (q.IsEqual(seg.GetTeme1(), CToler::gDefltTol))
            {
                if (i > 0)
                {
                    segment = i - 1;
                    u = 1;
                }
                else
                    u = 0;
            }
            else if (q.IsEqual(seg.GetTeme2(), CToler::gDefltTol))
                u = 1;
            return q;
        }
        pre += d;
    }
    // Rounding can leave the sum below the target; the last node is then the answer.
    segment = S - 1;
    u = 1;
    return poslednji;
}

// Drops z from each segment. An arc is rebuilt from its projected ends and middle, so the
// projection of a tilted arc is matched at those three points, not along its whole course.
void CPoliLinija3d::GetProjektovanuPoli2dSaLukovima(CPoliLinija2d& out, CToler const& tol) const
{
    out.BrisiSve();
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CLuk2d luk2d;
        if (GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D &&
            luk2d.Init(luk.GetTeme1().To2d(), luk.SrednjaTacka().To2d(), luk.GetTeme2().To2d(),
                       CToler::gDefltTol))
        {
            out.DodajSegmentBezProvereSamopresec(luk2d, tol, true);
            continue;
        }
        // Used for lines and for arcs whose projected points give no arc. A segment parallel to z
        // shrinks to a point and is left out.
        const CDuz2d tetiva(GetCvor(i).To2d(), GetCvor(i + 1).To2d());
        if (!tetiva.IsEmpty(tol)) out.DodajSegmentBezProvereSamopresec(tetiva, tol, true);
    }
}

int CPoliLinija3d::PresecaDuz(CDuz const& d, OCArray<CTacka>* tacke, CToler const& tol) const
{
    if (tacke) tacke->RemoveAll();
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CTacka P[2];
        int n = 0;
        if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
            n = duz.PresekSaDuzi(d, P[0], tol) ? 1 : 0;
        else
            n = luk.PreseciSaDuzi(d, P[0], P[1], tol);
        // Without a list the first crossing settles the answer. With one, all segments are
        // searched and the points gathered; a crossing at a shared node can come from both
        // segments.
        if (n > 0 && !tacke) return 1;
        for (int k = 0; k < n; k++)
            tacke->Add(P[k]);
    }
    return tacke && tacke->GetSize() > 0 ? 1 : 0;
}

AcDbCurve* CPoliLinija3d::GetAcDbSegment(int i, int produzi, CToler const& tol) const
{
    ASegment3d* seg = nullptr;
    GetSegment(i, seg);
    // produzi is a set of bits: 1 extends the start, 2 the end, 3 both. The extension is applied
    // to a separate segment object, so the polyline stays as it is.
    if (produzi & 1) seg->ProduziSegmentDoBeskonacnosti(1, tol);
    if (produzi & 2) seg->ProduziSegmentDoBeskonacnosti(0, tol);
    AcDbCurve* kriva = seg->GetAcDbSegment();
    delete seg;
    return kriva;
}

// m is ordered by arc index, as m_saLuka is, not by position along the polyline. If an arc cannot
// be built, its stored point stands in and the result is false, but m is filled all the same.
bool CPoliLinija3d::DajSrednjeTackeLukova(OCArray<CTacka>& m) const
{
    m.SetSize(BrojLukova());
    bool uspeh = true;
    for (int i = 1; i < BrojCvorova(); i++)
    {
        // The entry at node i belongs to the segment ending there: an index into m_saLuka for an
        // arc, negative for a line.
        const int d = m_IndeksiLukova[i];
        if (d < 0) continue;
        int err = 1;
        const CLuk luk(m_Cvorovi[i - 1], m_saLuka[d], m_Cvorovi[i], err);
        if (err == 0)
            m[d] = luk.Linear(0.5);
        else
        {
            m[d] = m_saLuka[d];
            uspeh = false;
        }
    }
    return uspeh;
}

// The nodes come first, then one middle point for each arc, so grip N + k belongs to arc k.
// GripujTacku decodes the index by this order. If a middle point fails, just the nodes are given.
void CPoliLinija3d::DajGripTacke(OCArray<CTacka>& g) const
{
    g = m_Cvorovi;
    OCArray<CTacka> srednje;
    if (!DajSrednjeTackeLukova(srednje)) return;
    for (int k = 0; k < srednje.GetSize(); k++)
        g.Add(srednje[k]);
}

// Moves one grip in the numbering of DajGripTacke. A node takes the adjoining arcs with it; an
// arc's middle bends that arc between fixed ends. All checks come before the first write, so a
// return of false leaves the polyline unchanged.
bool CPoliLinija3d::GripujTacku(int grip, CVektor const& pomak, CToler const&)
{
    const CToler& tol = CToler::gDefltTol;
    const int N = BrojCvorova();
    if (grip < 0 || grip >= N + BrojLukova()) return false;
    if (grip < N)
    {
        const int g = grip;
        const CTacka P = m_Cvorovi[g] + pomak;
        int pre = g - 1, posle = g + 1 < N ? g + 1 : -1;
        // On a closed polyline the first and last nodes coincide, so the neighbours of either are
        // nodes N - 2 and 1.
        if (Zatvorena(tol) && (g == 0 || g == N - 1))
        {
            pre = g == 0 ? N - 2 : g - 1;
            posle = 1;
        }
        if ((pre >= 0 && P == m_Cvorovi[pre]) || (posle >= 0 && P == m_Cvorovi[posle])) return false;
        // The arcs on both sides must stay arcs.
        int err = 0;
        // napred is the arc leaving node g and nazad the arc arriving at it. Both are tried with
        // the new position before anything is stored, keeping their old point in between.
        CLuk napred, nazad;
        const int dNapred = g + 1 < N ? m_IndeksiLukova[g + 1] : -1;
        const int dNazad = g > 0 ? m_IndeksiLukova[g] : -1;
        if (dNapred >= 0) napred.Init(P, m_saLuka[dNapred], m_Cvorovi[g + 1], err, tol);
        if (err) return false;
        if (dNazad >= 0) nazad.Init(m_Cvorovi[g - 1], m_saLuka[dNazad], P, err, tol);
        if (err) return false;
        m_Cvorovi[g] = P;
        // The new arc passes through the old stored point, but that is no longer its middle, so
        // the true middle is stored instead.
        if (dNapred >= 0) m_saLuka[dNapred] = napred.Linear(0.5);
        if (dNazad >= 0) m_saLuka[dNazad] = nazad.Linear(0.5);
        setDirtySve();
        return true;
    }
    const int k = grip - N;
    // Finds the segment of arc k; the arc recorded at node i is segment i - 1. With four nodes and
    // two arcs, grip 5 is arc 1, and if node 3 records it, s is 2.
    int s = -1;
    for (int i = 1; i < N && s < 0; i++)
        if (m_IndeksiLukova[i] == k) s = i - 1;
    OCArray<CTacka> srednje;
    DajSrednjeTackeLukova(srednje);
    // The shift starts from the computed middle, where DajGripTacke shows the grip, not from the
    // stored point, which may lie elsewhere on the arc.
    const CTacka P = srednje[k] + pomak;
    // Three points on one line, or a middle on an end, give no arc, so such a move is refused.
    if (P == m_Cvorovi[s] || P == m_Cvorovi[s + 1] ||
        !CTacka::Nekolinearne(m_Cvorovi[s], P, m_Cvorovi[s + 1], tol))
        return false;
    int err = 1;
    const CLuk luk(m_Cvorovi[s], P, m_Cvorovi[s + 1], err);
    if (err) return false;
    // P lies on the new arc but need not be halfway along it, so the middle is computed again
    // before it is stored.
    m_saLuka[k] = luk.Linear(0.5);
    setDirtySve();
    return true;
}
