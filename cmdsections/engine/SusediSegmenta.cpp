/*
 * Finds the directions around a stirrup side and moves a point off that side. The constructor
 * takes the neighbours' directions, and for an arc NormalaLuka passes its candidate normal to
 * Obrnuti, which uses them to settle the sign. PomeriOdStrane ties these together and leaves
 * straight sides to the caller's function.
 */
#include "cmdsections/engine/SusediSegmenta.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

SSusediSegmenta::SSusediSegmenta(const CPoliLinija3d& poli, int segment, const CToler& tol)
{
    const int n = poli.BrojSegmenata();
    const bool zatvorena = poli.Zatvorena(tol) != 0;
    // -1 means no neighbour, as at the ends of an open polyline. On a closed one with 4 segments,
    // segment 0 follows segment 3.
    const int p = segment > 0 ? segment - 1 : (zatvorena ? n - 1 : -1);
    const int s = segment + 1 < n ? segment + 1 : (zatvorena ? 0 : -1);
    if (p >= 0)
    {
        imaPre = true;
        pre = Smer(poli, p, tol);
    }
    if (s >= 0)
    {
        imaPosle = true;
        posle = Smer(poli, s, tol);
    }
}

CVektor SSusediSegmenta::Jed(const CVektor& v, const CToler& tol)
{
    CVektor u = v;
    u.Normalizuj(tol);
    return u;
}

// Uses the end vertices only, so an arc counts with the direction of its chord.
CVektor SSusediSegmenta::Smer(const CPoliLinija3d& poli, int i, const CToler& tol)
{
    return Jed(CVektor(poli.GetCvor(i), poli.GetCvor(i + 1)), tol);
}

bool SSusediSegmenta::NormalaLuka(const CPoliLinija3d& poli, int segment, const CTacka& P, const CToler& tol,
                                  CVektor& n) const
{
    CDuz duz;
    CLuk luk;
    poli.GetSegment(segment, duz, luk, tol);
    const CVektor q = Jed(CVektor(luk.GetTeme1(), luk.GetTeme2()), tol);
    n = Jed(CVektor(P, luk.GetCentar()), tol);
    CVektor w = n * q;
    // When P is at the centre, or the centre lies along the chord's direction, there is no side to
    // choose. By then n has already been overwritten.
    if (w.IsNull(tol)) return false;
    w.Normalizuj(tol);
    if (Obrnuti(q, w, tol)) n = -n;
    return true;
}

// With d along +x and the next side along +y, the product is -z. A normal +y gives the same -z and
// is kept, while -y gives +z and is reversed. Without neighbours nothing is reversed.
bool SSusediSegmenta::Obrnuti(const CVektor& d, const CVektor& ref, const CToler& tol) const
{
    if (imaPosle) return !CVektor::CrossProductNorm(posle, d).IsEqual(ref, tol);
    return imaPre && !CVektor::CrossProductNorm(d, pre).IsEqual(ref, tol);
}

bool SSusediSegmenta::PomeriOdStrane(CTacka& P, const CPoliLinija3d& poli, int segment, double pola,
                                     const CToler& tol, NormalaDuzi normala)
{
    const SSusediSegmenta s(poli, segment, tol);
    CDuz duz;
    CLuk luk;
    CVektor n;
    const bool ima = poli.GetSegment(segment, duz, luk, tol) == ASegment3d::SG_LUK3D
                         ? s.NormalaLuka(poli, segment, P, tol, n)
                         : normala(Smer(poli, segment, tol), s, tol, n);
    if (!ima) return false;
    P = P + n * pola;
    return true;
}
