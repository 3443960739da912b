// Tidying 3D polylines assembled from pieces.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// okvir, of the same kind, holds the vertices (and the middle of an arc) of seg.
bool Sadrzi(ASegment3d const& okvir, ASegment3d const& seg, CToler const& tol)
{
    if (okvir.tip() != seg.tip()) return false;
    if (!okvir.PripadaTacka(seg.GetTeme1(), tol) || !okvir.PripadaTacka(seg.GetTeme2(), tol)) return false;
    // Two arcs of one circle can share both ends and still be opposite halves, so an arc must also
    // have its middle on okvir; for a line the two ends suffice.
    return seg.tip() == ASegment3d::SG_DUZ3D || okvir.PripadaTacka(seg.SrednjaTacka(), tol);
}

// The arc prev followed by cur as one arc; false when they are not parts of one circle that
// stay below a full turn together.
bool SpojiLukove(CLuk const& prev, CLuk const& cur, CLuk& spojen, CToler const& tol)
{
    CRavan r1, r2;
    prev.GetRavan(r1);
    cur.GetRavan(r2);
    if (!r1.GetNormal().Kolinearan(r2.GetNormal(), tol)) return false;
    // The radii are not compared: the caller passes arcs that meet at a joint, so with a common
    // centre they agree.
    if (prev.GetCentar().IsNotEqual(cur.GetCentar(), tol)) return false;
    const double ugao = std::fabs(prev.UgaonaDuzina()) + std::fabs(cur.UgaonaDuzina());
    // A three-point arc cannot end on its own start, so two half arcs, pi + pi = 2 pi, stay
    // separate and a full circle keeps its two segments.
    if (CToler::VeciJednak(ugao, 2 * std::numbers::pi, tol)) return false;
    int err = 1;
    spojen = CLuk(prev.GetTeme1(), prev.GetTeme2(), cur.GetTeme2(), err);
    return err == 0;
}
} // namespace

// Compares each segment with the last one of N, not with its neighbour here, so a run merges step
// by step: nodes at x = 0, 1, 2, 3 give 0-1, then 0-2, then 0-3. The joint where a closed polyline
// meets itself is not tried.
void CPoliLinija3d::Peglanje(CToler const& tol)
{
    const int S = BrojSegmenata();
    if (S <= 1) return;
    CDuz duz, pDuz;
    CLuk luk, pLuk;
    CPoliLinija3d N;
    N.DodajSegment(Segment(0, duz, luk, tol), TPL_KRAJ, 1, tol);
    for (int i = 1; i < S; i++)
    {
        ASegment3d const& cur = Segment(i, duz, luk, tol);
        ASegment3d const& prev = N.Segment(N.BrojSegmenata() - 1, pDuz, pLuk, tol);
        const CTacka spoj = prev.GetTeme2();
        bool spojeno = false;
        // A negative product means that cur doubles back, as (1,0,0) and (-1,0,0) give -1; merging
        // such lines would lose the stretch that is run twice.
        if (cur.tip() == prev.tip() &&
            CVektor::SkalarniProizvod(prev.TangentaNaTacku(spoj, tol), cur.TangentaNaTacku(spoj, tol)) >= 0)
        {
            if (cur.tip() == ASegment3d::SG_DUZ3D)
            {
                if (pDuz.GetVektor().Kolinearan(duz.GetVektor(), tol))
                {
                    const CDuz spojena(pDuz.GetTeme1(), duz.GetTeme2());
                    // The old segment goes first: the merged one starts where it started and would
                    // not connect at its end.
                    N.IzbaciSegment(N.BrojSegmenata() - 1);
                    N.DodajSegment(spojena, TPL_KRAJ, 1, tol);
                    spojeno = true;
                }
            }
            else
            {
                CLuk spojen;
                if (SpojiLukove(pLuk, luk, spojen, tol))
                {
                    N.IzbaciSegment(N.BrojSegmenata() - 1);
                    N.DodajSegment(spojen, TPL_KRAJ, 1, tol);
                    spojeno = true;
                }
            }
        }
        if (!spojeno) N.DodajSegment(cur, TPL_KRAJ, 1, tol);
    }
    *this = N;
}

void CPoliLinija3d::IzbaciPreklopljeneSegmente(CToler const& tol)
{
    std::vector<std::unique_ptr<ASegment3d>> segmenti;
    CDuz duz;
    CLuk luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        if (GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D)
            segmenti.push_back(std::make_unique<CLuk>(luk));
        else
            segmenti.push_back(std::make_unique<CDuz>(duz));
    }
    // From the end, then from the start: an end segment that lies on another one goes.
    for (bool izbacen = true; izbacen;)
    {
        izbacen = false;
        // A pass stops at its first removal, since back() then names another segment, which the
        // next pass tests. With one segment left no j remains, so the list is not emptied. When
        // the last segment equals an earlier one, the earlier stays.
        for (int j = (int)segmenti.size() - 2; j >= 0 && !izbacen; j--)
            if (Sadrzi(*segmenti[j], *segmenti.back(), tol))
            {
                segmenti.pop_back();
                izbacen = true;
            }
    }
    for (bool izbacen = true; izbacen && segmenti.size() >= 2;)
    {
        izbacen = false;
        for (size_t j = 1; j < segmenti.size() && !izbacen; j++)
            if (Sadrzi(*segmenti[j], *segmenti.front(), tol))
            {
                segmenti.erase(segmenti.begin());
                izbacen = true;
            }
    }
    CPoliLinija3d N;
    for (auto const& seg : segmenti)
        N.DodajSegment(*seg, TPL_KRAJ, 1, tol);
    *this = N;
}

// A line adds its end node to temena; an arc adds nothing but moves the last corner from its start
// to where the neighbouring lines meet. Lines (0,0)-(8,0) and (10,2)-(10,10) with an arc between
// them give (0,0), (10,0), (10,10).
int CPoliLinija3d::IzbaciLukoveSavijanjaZaobl(CToler const& tol)
{
    const int S = BrojSegmenata();
    std::vector<CTacka> temena;
    for (int i = 0; i < S; i++)
    {
        if (GetTipSegmenta(i) == ASegment3d::SG_DUZ3D)
        {
            if (i == 0) temena.push_back(GetCvor(0));
            temena.push_back(GetCvor(i + 1));
            continue;
        }
        if (i == 0 || i == S - 1 || GetTipSegmenta(i - 1) != ASegment3d::SG_DUZ3D ||
            GetTipSegmenta(i + 1) != ASegment3d::SG_DUZ3D)
            return 0;
        int e1 = 0, e2 = 0;
        // An arc gets here only after a line, so temena holds at least two points. If that line
        // follows another arc, its start has already moved, but along the same line.
        const CPrava pre(temena[temena.size() - 2], temena.back(), e1);
        const CPrava posle(GetCvor(i + 1), GetCvor(i + 2), e2);
        CTacka ugao;
        if (e1 || e2 || !pre.PresekSaPravom(posle, ugao, tol)) return 0;
        temena.back() = ugao;
    }
    // Built aside, so that a refused segment leaves this polyline unchanged.
    CPoliLinija3d N;
    for (size_t k = 1; k < temena.size(); k++)
        if (!N.DodajSegment(CDuz(temena[k - 1], temena[k]), TPL_KRAJ, 0, tol)) return 0;
    *this = N;
    return 1;
}
