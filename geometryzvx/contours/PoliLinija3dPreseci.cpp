// Intersections and relations of 3D polylines.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A common point of segment i of the first polyline and segment j of the second.
struct Nalaz
{
    // Fractions along the two segments themselves, not along the polylines. The index in the first
    // polyline is not stored, because the list is emptied for each of its segments.
    double tA;
    double tB;
    int j;
};

// Owns separate segment objects and keeps their boxes and lengths under the same index. With
// lengths 3 and 1, the middle of segment 1 is (1 * 0.5 + 3) / 4 = 0.875 of the whole polyline.
struct Segmenti
{
    std::vector<std::unique_ptr<ASegment3d>> seg;
    std::vector<CGabarit> gabarit;
    std::vector<double> duzina;
    std::vector<double> pre; // length of the segments before
    double ukupno = 0;

    explicit Segmenti(CPoliLinija3d const& p)
    {
        for (int i = 0; i < p.BrojSegmenata(); i++)
        {
            ASegment3d* s = nullptr;
            p.GetSegment(i, s);
            seg.emplace_back(s);
            gabarit.emplace_back();
            s->GetGabarit(gabarit.back());
            duzina.push_back(s->Duzina());
            pre.push_back(ukupno);
            ukupno += duzina.back();
        }
    }
};

// Two arcs of one circle meet only where one holds an end of the other.
bool NaIstomKrugu(CLuk const& a, CLuk const& b, std::vector<Nalaz>& nalazi, int j, CToler const& tol)
{
    // False means different circles, and the caller goes on with the ordinary intersection. On one
    // circle the result is true even when no point was found, which ends the work on that pair.
    if (a.GetCentar().IsNotEqual(b.GetCentar(), tol) || !CToler::Jednaki(a.GetRadius(), b.GetRadius(), tol) ||
        !a.Normala(CToler::gDefltTol).Kolinearan(b.Normala(CToler::gDefltTol), tol))
        return false;
    double t = 0;
    if (b.ParamTacke(a.GetTeme1(), t, tol)) nalazi.push_back({0, t, j});
    if (b.ParamTacke(a.GetTeme2(), t, tol)) nalazi.push_back({1, t, j});
    for (int k = 0; k < 2; k++)
    {
        const CTacka& q = b.GetTeme(k);
        // An end of b that coincides with an end of a was already handled by the two tests above,
        // so it is left out here.
        if (q.IsNotEqual(a.GetTeme1(), tol) && q.IsNotEqual(a.GetTeme2(), tol) && a.ParamTacke(q, t, tol))
            nalazi.push_back({t, (double)k, j});
    }
    return true;
}
} // namespace

// Fills two parallel arrays: entries at the same index are one common point, as fractions of the
// length of a and of b. They follow the order along a, since segments are taken in turn and the
// finds are sorted within each.
void CPoliLinija3d::Preseci(CPoliLinija3d const& a, CPoliLinija3d const& b,
                            CArray<double, double>& parametriA, CArray<double, double>& parametriB,
                            CToler const& tol, int istiKrug)
{
    parametriA.RemoveAll();
    parametriB.RemoveAll();
    // Besides saving work, this keeps the later divisions by the total length away from a polyline
    // without segments.
    if (a.BrojSegmenata() == 0 || b.BrojSegmenata() == 0) return;
    const CGabarit gB = b.GetGabarit();
    const Segmenti A(a), B(b);
    std::vector<Nalaz> nalazi;
    for (size_t i = 0; i < A.seg.size(); i++)
    {
        if (CGabarit::Disjunktni(A.gabarit[i], gB, tol)) continue;
        nalazi.clear();
        ASegment3d const& si = *A.seg[i];
        for (size_t j = 0; j < B.seg.size(); j++)
        {
            if (CGabarit::Disjunktni(A.gabarit[i], B.gabarit[j], tol)) continue;
            ASegment3d const& sj = *B.seg[j];
            if (istiKrug && si.tip() == ASegment3d::SG_LUK3D && sj.tip() == ASegment3d::SG_LUK3D &&
                NaIstomKrugu(static_cast<CLuk const&>(si), static_cast<CLuk const&>(sj), nalazi, (int)j, tol))
                continue;
            CTacka P1, P2;
            double t1 = 0, u1 = 0, t2 = 0, u2 = 0;
            int n = si.Presek(sj, P1, t1, u1, P2, t2, u2, tol);
            // Overlap is tried only when no crossing is found; the two ends of the common stretch
            // then stand for it.
            if (n == 0 && si.Preklapanje(sj, P1, t1, u1, P2, t2, u2, tol)) n = 2;
            if (n >= 1) nalazi.push_back({t1, u1, (int)j});
            if (n >= 2) nalazi.push_back({t2, u2, (int)j});
        }
        std::sort(nalazi.begin(), nalazi.end(), [](Nalaz const& x, Nalaz const& y) { return x.tA < y.tA; });
        for (Nalaz const& n : nalazi)
        {
            // Rounding in the sum may step slightly outside the range, so the fraction is clamped.
            parametriA.Add(std::clamp((A.duzina[i] * n.tA + A.pre[i]) / A.ukupno, 0.0, 1.0));
            parametriB.Add(std::clamp((B.duzina[n.j] * n.tB + B.pre[n.j]) / B.ukupno, 0.0, 1.0));
        }
    }
    // A point at a joint node comes from both segments that meet there.
    int s = 0;
    double u = 0;
    // Going backwards keeps the remaining indexes valid after a removal. With segments of a of
    // lengths 3 and 1, a crossing at their node is found as 0.75 from each, and one entry goes.
    // The points must agree on both polylines; s and u merely receive output that is not used.
    for (int k = parametriA.GetSize() - 1; k >= 1; k--)
    {
        const CTacka a1 = a.GetTackuOdParam(parametriA[k], A.ukupno, s, u, tol);
        const CTacka a0 = a.GetTackuOdParam(parametriA[k - 1], A.ukupno, s, u, tol);
        const CTacka b1 = b.GetTackuOdParam(parametriB[k], B.ukupno, s, u, tol);
        const CTacka b0 = b.GetTackuOdParam(parametriB[k - 1], B.ukupno, s, u, tol);
        if (a1.IsEqual(a0, tol) && b1.IsEqual(b0, tol))
        {
            parametriA.RemoveAt(k);
            parametriB.RemoveAt(k);
        }
    }
}

// Tells whether druga lies on this polyline. Vertices alone do not settle it: a straight druga
// from (0,0,0) to (4,0,0) may share just its ends with a bent polyline. The meeting parameters are
// then 0 and 1, and the midpoint (2,0,0) fails the last test.
int CPoliLinija3d::Podskup(CPoliLinija3d const& druga, CToler const& tol) const
{
    if (!GetGabarit().Podskup(druga.GetGabarit(), tol)) return 0;
    for (int i = 0; i < druga.BrojCvorova(); i++)
        if (!PripadaTacka(druga.GetCvor(i), tol)) return 0;
    CArray<double, double> p, q;
    // druga goes first so that p holds its own parameters in ascending order, as the midpoints
    // below need.
    Preseci(druga, *this, p, q, tol, 0);
    if (p.GetSize() < 2) return 0;
    const double L = druga.Duzina();
    int s = 0;
    double u = 0;
    for (int k = 0; k + 1 < p.GetSize(); k++)
        if (!PripadaTacka(druga.GetTackuOdParam((p[k] + p[k + 1]) * 0.5, L, s, u, tol), tol)) return 0;
    return 1;
}

void CPoliLinija3d::PreseciSaRavni(CRavan const& ravanPreseka, OCArray<CTacka>& presecneTacke,
                                   CToler const& tol) const
{
    // Points come in segment order, at most one from a line and two from an arc, and are not
    // merged when neighbouring segments report the same joint.
    presecneTacke.RemoveAll();
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CTacka P1, P2;
        if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_DUZ3D)
        {
            if (duz.PresekSaRavni(ravanPreseka, P1, tol)) presecneTacke.Add(P1);
            continue;
        }
        const int n = luk.PreseciSaRavni(ravanPreseka, P1, P2, tol);
        if (n >= 1) presecneTacke.Add(P1);
        if (n >= 2) presecneTacke.Add(P2);
    }
}

int CPoliLinija3d::NajbliziSegmentNaProjekciji(CTacka2d const& tackaXY, double& odstojanje,
                                               CToler const&) const
{
    const CToler& tol = CToler::gDefltTol;
    odstojanje = 1e40;
    int rezultat = 0;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        // Each segment is projected alone, so the nearest hit can be tied to the index i in space.
        CPoliLinija3d jedan;
        jedan.DodajSegment(Segment(i, duz, luk, tol), TPL_BILO_KOJI, 1, tol);
        CPoliLinija2d projekcija;
        jedan.GetProjektovanuPoli2d(projekcija, tol);
        // A segment that leaves nothing in the projection cannot win. If this holds for all of
        // them, the result is 0 and odstojanje stays at 1e40; on equal distances the lower index
        // wins.
        if (projekcija.BrojSegmenata() == 0) continue;
        CTacka2d q;
        int n = 0;
        projekcija.NajblizaTackaNaPoliliniji(tackaXY, q, n, tol);
        const double d = CTacka2d::OdstojanjeTacaka(tackaXY, q);
        if (d < odstojanje)
        {
            odstojanje = d;
            rezultat = i;
        }
    }
    return rezultat;
}

// Grows a group from element 0 and repeats the pass over the rest while something joins. If 0
// touches 2 and 2 touches 1, the first pass takes 2 and the second takes 1. Fewer than two
// elements count as connected.
int CPoliLinija3d::PovezanNiz(OCArray<CPoliLinija3d> const& niz, CToler const&)
{
    const int n = niz.GetSize();
    if (n < 2) return 1;
    std::vector<int> grupa{0}, ostatak;
    for (int i = 1; i < n; i++)
        ostatak.push_back(i);
    CArray<double, double> p, q;
    for (bool spojen = true; spojen;)
    {
        spojen = false;
        for (size_t k = 0; k < ostatak.size();)
        {
            const int r = ostatak[k];
            const bool dodir = std::any_of(grupa.begin(), grupa.end(),
                                           [&](int m)
                                           {
                                               Preseci(niz[m], niz[r], p, q, CToler::gDefltTol, 0);
                                               return p.GetSize() > 0;
                                           });
            if (!dodir)
            {
                k++;
                continue;
            }
            grupa.push_back(r);
            // The erase moves the next candidate to position k, so k is not advanced here.
            ostatak.erase(ostatak.begin() + k);
            spojen = true;
        }
    }
    return ostatak.empty() ? 1 : 0;
}

// Answers 1 when a segment of b, of the same kind as the end segment of a and running beside it
// within odstojanje, carries on past the end point P.
int CPoliLinija3d::TrebaPokazivac(CPoliLinija3d const& a, CPoliLinija3d const& b, int naPocetku,
                                  double odstojanje, CToler const& tol)
{
    CGabarit ga = a.GetGabarit();
    ga.Prosiri(odstojanje);
    if (CGabarit::Disjunktni(ga, b.GetGabarit(), tol)) return 0;
    CDuz duz;
    CLuk luk;
    const bool jeLuk =
        a.GetSegment(naPocetku ? 0 : a.BrojSegmenata() - 1, duz, luk, tol) == ASegment3d::SG_LUK3D;
    const CTacka P = naPocetku ? a.GetCvor(0) : a.GetCvor(a.BrojCvorova() - 1);
    // The end segment pointing out of a at P.
    if (naPocetku) jeLuk ? luk.Obrni() : duz.Obrni();
    CDuz d2;
    CLuk l2;
    for (int j = 0; j < b.BrojSegmenata(); j++)
    {
        if ((b.GetSegment(j, d2, l2, tol) == ASegment3d::SG_LUK3D) != jeLuk) continue;
        double t = 0;
        bool istiSmer = false;
        if (!jeLuk)
        {
            d2.ParamTacke(P, t, tol);
            if (t < 0 || t > 1) continue;
            CTacka x;
            const int odnos = duz.GetPrava().OdnosSaPravom(d2.GetPrava(), x, tol);
            if (odnos != 0 && odnos != 1) continue;
            if (CToler::Veci(duz.GetPrava().OdstojanjeDoPrave(d2.GetPrava()), odstojanje, tol)) continue;
            // Equal direction means that the segment of b runs out of a at P. The arc branch gets
            // the same answer by comparing normals, since arcs with normals pointing the same way
            // turn the same way.
            istiSmer = CVektor::SkalarniProizvod(duz.GetVektor(), d2.GetVektor()) > 0;
        }
        else
        {
            t = l2.GetParamTacke(P, tol);
            if (t < 0 || t > 1) continue;
            if (luk.GetCentar().IsNotEqual(l2.GetCentar(), tol)) continue;
            const CVektor N = luk.Normala(CToler::gDefltTol), N2 = l2.Normala(CToler::gDefltTol);
            if (!N.Kolinearan(N2, tol)) continue;
            if (CToler::Veci(std::fabs(luk.GetRadius() - l2.GetRadius()), odstojanje, tol)) continue;
            istiSmer = CVektor::SkalarniProizvod(N, N2) > 0;
        }
        // With a from (0,0,0) to (4,0,0) and P at its end, b from (2,0,0) to (8,0,0) gives t = 1/3
        // and counts. From (4,0,0) to (8,0,0) t is 0 in the same direction and counts too, while
        // from (0,0,0) to (4,0,0) t is 1 and b stops at P, so it does not.
        if ((t > 0 && t < 1) || (t == 0 && istiSmer) || (t == 1 && !istiSmer)) return 1;
    }
    return 0;
}
