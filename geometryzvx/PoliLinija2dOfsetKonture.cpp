// Offsets of closed contours, each edge by its own distance (positive inwards).
#include "geometryzvx/Duz2d.h"
#include "geometryzvx/Luk2d.h"
#include "geometryzvx/PoliLinija2d.h"
#include "geometryzvx/PoliLinija2dInterno.h"
#include "geometryzvx/Toler.h"

#include <cmath>

namespace
{
// A closed polyline without self-intersections of n segments.
bool IspravanIshod(CPoliLinija2d const& p, int n, CToler const& tol)
{
    // The count matters as much as the shape: offsets are matched to edges by index, so a lost or
    // added edge would shift them.
    return p.Zatvoren(tol) && !p.ImaSamopresecanja(tol) && p.BrojSegmenata() == n;
}
} // namespace

// Offsets the whole contour by one common distance, then corrects the edges that differ. Returns 0
// with rezultat untouched for a wrong number of offsets; later failures leave an intermediate
// contour in it.
int CPoliLinija2d::AdvancedOffsetKonture(CArray<double, double> const& nizOfseta, CPoliLinija2d& rezultat,
                                         CToler const& tol) const
{
    const int n = BrojSegmenata();
    if (n == 0 || nizOfseta.GetSize() != n) return 0;
    double srednja = 0;
    for (int k = 0; k < n; k++)
        srednja += nizOfseta[k];
    srednja /= n;
    int r = 0;
    // The base is the offset nearest the mean, the first one on a tie. For 2, 2, 5, 2 the mean is
    // 2.75, the base is 2 and just the third edge needs a correction of 3.
    for (int k = 1; k < n; k++)
        if (std::fabs(nizOfseta[k] - srednja) < std::fabs(nizOfseta[r] - srednja)) r = k;
    const double b = nizOfseta[r];
    const bool ccw = GetSmer();

    CPoliLinija2d rez(*this);
    if (std::fabs(b) > tol.GetTackaToler())
    {
        const bool desno = b > 0 ? !ccw : ccw;
        if (!Offset(std::fabs(b), CTacka2d(), rez, tol, &desno))
        {
            rezultat = rez;
            return 0;
        }
    }
    CArray<double, double> delta;
    delta.SetSize(n);
    bool sveNule = true;
    for (int k = 0; k < n; k++)
    {
        // Differences within tolerance become exactly 0, which the later comparisons with 0 rely
        // on.
        delta[k] = CToler::Jednaki(nizOfseta[k] - b, 0, tol) ? 0 : nizOfseta[k] - b;
        sveNule = sveNule && delta[k] == 0;
    }
    rezultat = rez;
    if (sveNule) return 1;
    if (rez.BrojSegmenata() != n) return 0;

    CArray<double, double> d;
    d.SetSize(n);
    int status = 0;
    if (n == 2)
    {
        // The base edge has correction 0, so exactly one of the two edges is left to move.
        const int k = delta[0] != 0 ? 0 : 1;
        const bool smer = rez.GetSmer();
        CPoliLinija2d R2, R3, zarotirana(rez);
        d[k] = smer ? -delta[k] : delta[k];
        d[1 - k] = 0;
        if (!rez.AdvancedOffset(d, status, R2, 0, 0, 0, tol) || !IspravanIshod(R2, 2, tol)) return 0;
        zarotirana.ShiftujPoli2d(1, tol);
        std::swap(d[0], d[1]);
        if (!zarotirana.AdvancedOffset(d, status, R3, 0, 0, 0, tol) || !IspravanIshod(R3, 2, tol)) return 0;
        // Each run supplies its node 1; the second starts one node later, so Q is the new start of
        // edge 0 and P its end.
        const CTacka2d P = R2.GetCvor(1), Q = R3.GetCvor(1);
        CPoliLinija2d novi;
        for (int i = 0; i < 2; i++)
        {
            CSegment2d* s = nullptr;
            rez.GetSegment(i, s);
            std::unique_ptr<CSegment2d> seg(s);
            const CTacka2d a = i == 0 ? Q : P, z = i == 0 ? P : Q;
            if (seg->tip() == CSegment2d::SG_DUZ2D)
                static_cast<CDuz2d&>(*seg).Set(a, z);
            else if (!PrilagodiLuk(static_cast<CLuk2d&>(*seg), a, z, tol))
                return 0;
            if (!novi.DodajSegment(*seg, tol, false)) return 0;
        }
        rezultat = novi;
        return novi.IspravnaKontura(tol) ? 1 : 0;
    }

    // An edge that fails may succeed once others have moved, so passes repeat until one changes
    // nothing. Each success clears one correction, which bounds the passes.
    for (bool promena = true; promena;)
    {
        promena = false;
        for (int l = 0; l < n; l++)
        {
            if (delta[l] == 0) continue;
            CPoliLinija2d kopija(rez), ishod;
            // Brings edge l to index 1. With n = 4 and l = 2 the shift is 1 and the one back is 3,
            // together a full turn, so edges match delta again.
            kopija.ShiftujPoli2d(l == 0 ? n - 1 : l - 1, tol);
            for (int i = 0; i < n; i++)
                d[i] = 0;
            d[1] = kopija.GetSmer() ? -delta[l] : delta[l];
            if (!kopija.AdvancedOffset(d, status, ishod, 0, 0, 0, tol) || !IspravanIshod(ishod, n, tol))
                continue;
            delta[l] = 0;
            ishod.ShiftujPoli2d(l == 0 ? 1 : n + 1 - l, tol);
            rez = ishod;
            promena = true;
        }
    }
    rezultat = rez;
    for (int k = 0; k < n; k++)
        if (delta[k] != 0) return 0;
    return 1;
}
