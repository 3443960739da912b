// A variable series area split into strips across its bars, each covered by two constant pieces.
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <memory>

namespace
{
// Probes across the area in the frame of its bars.
const int kBrojKoraka = 1000;

// Appends the closed piece of the segments, carried back into the drawing; false when a
// segment is refused.
bool DodajDeo(std::initializer_list<CSegment2d const*> segmenti, CTransform2d const& nazad,
              OCArray<CPoliLinija2d>& delovi, CToler const& tol)
{
    CPoliLinija2d deo;
    // Segments must come head to tail in contour order. delovi is touched only after all are
    // accepted, so a refused one adds no partial piece.
    for (CSegment2d const* s : segmenti)
        if (!deo.DodajSegment(*s, tol, false)) return false;
    deo.Transformisi(nazad);
    delovi.Add(deo);
    return true;
}

// The bottom and the top of the course at x: the first crossings of the vertical probe with
// sides 0 and 2.
bool Sonda(CSegment2d const& s0, CSegment2d const& s2, double x, double ymin, double ymax, CTacka2d& dole,
           CTacka2d& gore, CToler const& tol)
{
    const CDuz2d sonda(CTacka2d(x, ymin), CTacka2d(x, ymax));
    CTacka2d p2;
    return s0.PreseciSaSegmentom(sonda, dole, p2, tol) > 0 && s2.PreseciSaSegmentom(sonda, gore, p2, tol) > 0;
}

// The part of side s from p to q, moved by (0, dy), run from p to q (or back when obrnut).
// Null when an arc cannot be made.
std::unique_ptr<CSegment2d> Deo(CSegment2d const& s, CTacka2d const& p, CTacka2d const& q, double dy,
                                bool obrnut, CToler const& tol)
{
    const CVektor2d v(0.0, dy);
    CTacka2d a = p + v, b = q + v;
    if (obrnut) std::swap(a, b);
    if (s.tip() != CSegment2d::SG_LUK2D) return std::make_unique<CDuz2d>(a, b);
    // The parameters are read on s itself, before the shift, so p and q must lie on s. The point
    // at their mean parameter is the third point of the arc and serves either run direction.
    double tp = 0.0, tq = 0.0;
    s.ParamTacke(p, tp, tol);
    s.ParamTacke(q, tq, tol);
    int err = 0;
    auto luk = std::make_unique<CLuk2d>(a, s.Linear((tp + tq) / 2.0) + v, b, err);
    if (err) return nullptr;
    return luk;
}
} // namespace

// Returns 1 with two pieces per strip in delovi, bottom then top. They overlap by a where the
// strip is tallest and by up to about k * a where it is lowest; c is the gap between neighbouring
// strips. On 0 delovi may already hold some pieces, so its content counts only together with 1.
int COblastSerije::PodeliPromenljivuOblastNaKonstantne(CPoliLinija2d const& kontura, double a, double k,
                                                       double c, OCArray<CPoliLinija2d>& delovi,
                                                       CToler const& tol)
{
    delovi.RemoveAll();
    if (kontura.BrojSegmenata() != 4) return 0;

    // The frame of the bars: origin node 0, Y along side 1, X across the bars towards side 1.
    const CTacka2d n0 = kontura.GetCvor(0), n1 = kontura.GetCvor(1), n2 = kontura.GetCvor(2);
    CVektor2d Y(n1, n2);
    if (!(Y.Duzina() > tol.GetTackaToler())) return 0;
    Y = CVektor2d(Y.GetX() / Y.Duzina(), Y.GetY() / Y.Duzina());
    CVektor2d X(-Y.GetY(), Y.GetX());
    const CVektor2d n01(n0, n1);
    // The perpendicular may point either way, so it is turned to run from node 0 to node 1: Y =
    // (0, 1) first gives X = (-1, 0), n01 = (5, 0) makes the product -5, and X becomes (1, 0).
    if (!(n01.GetX() * X.GetX() + n01.GetY() * X.GetY() > 0.0)) X = CVektor2d(-X.GetX(), -X.GetY());
    const CVektor2d svet[2] = {CVektor2d(1, 0), CVektor2d(0, 1)}, okvir[2] = {X, Y};
    CTransform2d uOkvir, nazad;
    if (!uOkvir.PrevediSistemUSistem(svet, CTacka2d(0, 0), okvir, n0)) return 0;
    nazad = uOkvir;
    if (!nazad.InvertujTransformaciju()) return 0;
    CPoliLinija2d p(kontura);
    p.Transformisi(uOkvir);

    CSegment2d *s0p = nullptr, *s2p = nullptr;
    p.GetSegment(0, s0p);
    p.GetSegment(2, s2p);
    // The segments handed out by GetSegment are owned from here on, so the early returns free them
    // too.
    std::unique_ptr<CSegment2d> s0(s0p), s2(s2p);
    if (!s0 || !s2) return 0;
    const double W = p.GetCvor(1).GetX() - p.GetCvor(0).GetX();
    if (!(W > tol.GetTackaToler())) return 0;

    if (s0->tip() != CSegment2d::SG_LUK2D && s2->tip() != CSegment2d::SG_LUK2D)
    {
        const double h1 = p.GetCvor(2).GetY() - p.GetCvor(1).GetY();
        const double h3 = p.GetCvor(3).GetY() - p.GetCvor(0).GetY();
        // Equal heights at both ends need no split and would make the divisor of D zero.
        if (CToler::Jednaki(h1, h3, tol)) return 0;
        const double hmax = std::max(h1, h3), hmin = std::min(h1, h3);
        if (CToler::VeciJednak(a, hmin, tol)) return 0;
        // Width over which the height changes by (k - 1) * a. With W = 10, heights 6 and 4, a = 1
        // and k = 1.5, D is 0.5 * 10 / 2 = 2.5, which makes four strips.
        const double D = (k - 1.0) * a * W / (hmax - hmin);
        // A k of 1 would give zero width, and the loop would never advance.
        if (!(D > 0.0)) return 0;
        double x0 = 0.0, x1 = 0.0;
        do
        {
            // The end is taken before x0 moves by half the gap, so the gaps do not add up. With W
            // = 10, D = 2.5 and c = 0.2 the strips run 0 to 2.4, 2.6 to 4.9, 5.1 to 7.4 and 7.6 to
            // 10.
            x1 = std::min(x0 + D, W);
            if (delovi.GetSize()) x0 += c / 2.0;
            const double xe = CToler::Manji(x1, W, tol) ? x1 - c / 2.0 : x1;
            const double t0 = std::clamp(x0 / W, 0.0, 1.0), te = std::clamp(xe / W, 0.0, 1.0);
            // Side 2 runs back from node 2 to node 3, hence 1 - t for the same x.
            const CTacka2d A = s0->Linear(t0), B = s2->Linear(1.0 - t0), C = s0->Linear(te),
                           E = s2->Linear(1.0 - te);
            CTacka2d U0, L0, U1, L1;
            if (h1 >= h3)
            {
                // The overlap a is centred on the course at the taller end, and the inner edges
                // run from there parallel to sides 0 and 2, which keeps each piece at one height.
                // The overlap grows towards the lower end: with a = 1, heights 4.48 and 4 give
                // pieces of 2.74 and an overlap of 1.48.
                const double m = (C.GetY() + E.GetY()) / 2.0;
                U1 = CTacka2d(C.GetX(), m + a / 2.0);
                L1 = CTacka2d(C.GetX(), m - a / 2.0);
                U0 = CTacka2d(A.GetX(), U1.GetY() + A.GetY() - C.GetY());
                L0 = CTacka2d(A.GetX(), L1.GetY() + B.GetY() - E.GetY());
            }
            else
            {
                const double m = (A.GetY() + B.GetY()) / 2.0;
                U0 = CTacka2d(A.GetX(), m + a / 2.0);
                L0 = CTacka2d(A.GetX(), m - a / 2.0);
                U1 = CTacka2d(C.GetX(), U0.GetY() + C.GetY() - A.GetY());
                L1 = CTacka2d(C.GetX(), L0.GetY() + E.GetY() - B.GetY());
            }
            const CDuz2d d1(A, C), d2(C, U1), d3(U1, U0), d4(U0, A);
            if (!DodajDeo({&d1, &d2, &d3, &d4}, nazad, delovi, tol)) return 0;
            const CDuz2d g1(L0, L1), g2(L1, E), g3(E, B), g4(B, L0);
            if (!DodajDeo({&g1, &g2, &g3, &g4}, nazad, delovi, tol)) return 0;
            x0 = x1;
        } while (CToler::Manji(x1, W, tol));
        return 1;
    }

    const CGabarit2d g = p.GetGabarit();
    const double ymin = g.GetMinTeme().GetY(), ymax = g.GetMaxTeme().GetY();
    // Probe j lies at j * W / 1000: counting the probes keeps rounding from piling up.
    auto X_ = [W](int j) { return j >= kBrojKoraka ? W : j * W / kBrojKoraka; };
    int j = 0;
    double xs = 0.0;
    double x = 0.0;
    do
    {
        double Hmax = 0.0, Hmin = 0.0;
        bool ima = false;
        for (; j <= kBrojKoraka; ++j)
        {
            CTacka2d dole, gore;
            if (!Sonda(*s0, *s2, X_(j), ymin, ymax, dole, gore, tol)) return 0;
            const double h = gore.GetY() - dole.GetY();
            const double hmax = !ima || h > Hmax ? h : Hmax, hmin = !ima || h < Hmin ? h : Hmin;
            // The probe that exceeds the allowed change stays out of Hmax and Hmin; the strip ends
            // at the one before it, which also opens the next strip.
            if (CToler::Veci(hmax - hmin, (k - 1.0) * a, tol)) break;
            Hmax = hmax;
            Hmin = hmin;
            ima = true;
        }
        // A strip that got no further than one probe has equal extremes and ends the split here,
        // so the loop cannot run forever. A strip of constant height ends it as well.
        if (CToler::VeciJednak(a, Hmin, tol) || CToler::Jednaki(Hmax, Hmin, tol)) return 0;
        --j;
        x = X_(j);
        if (delovi.GetSize()) xs += c / 2.0;
        const double xe = CToler::Manji(x, W, tol) ? x - c / 2.0 : x;
        CTacka2d Bs, Ts, Be, Te;
        if (!Sonda(*s0, *s2, xs, ymin, ymax, Bs, Ts, tol) || !Sonda(*s0, *s2, xe, ymin, ymax, Be, Te, tol))
            return 0;
        // Height of both pieces, set by the tallest probe: Hmax = 6 and a = 1 give 3.5, so the
        // overlap is 1 where the course is 6 high and 1.5 where it is 5.5.
        const double d = (Hmax + a) / 2.0;
        const CVektor2d gore(0.0, d), dole(0.0, -d);

        const auto donji = Deo(*s0, Bs, Be, 0.0, false, tol), donjiGore = Deo(*s0, Bs, Be, d, true, tol);
        if (!donji || !donjiGore) return 0;
        const CDuz2d d2(Be, Be + gore), d4(Bs + gore, Bs);
        if (!DodajDeo({donji.get(), &d2, donjiGore.get(), &d4}, nazad, delovi, tol)) return 0;

        // The top piece hangs from side 2: its lower edge is that side moved down by d.
        const auto gornjiDole = Deo(*s2, Ts, Te, -d, false, tol), gornji = Deo(*s2, Ts, Te, 0.0, true, tol);
        if (!gornjiDole || !gornji) return 0;
        const CDuz2d g2(Te + dole, Te), g4(Ts, Ts + dole);
        if (!DodajDeo({gornjiDole.get(), &g2, gornji.get(), &g4}, nazad, delovi, tol)) return 0;
        xs = x;
    } while (CToler::Manji(x, W, tol));
    return 1;
}
