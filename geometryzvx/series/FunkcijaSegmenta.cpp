// Values, arcs and recognition of the segment value function.
#include "geometryzvx/series/FunkcijaSegmenta.h"

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <vector>

namespace
{
// Inclusive upper limit for both end values and the length. The record reader has its own constant
// with the same value, and the two must agree or stored functions would be refused.
const double kNajvecaVrednost = 99999.0;

// The circle of an edge: y = cy + znak * sqrt(R^2 - (x - cx)^2).
struct Ivica
{
    // While this is false the edge is straight and the circle fields mean nothing.
    bool luk = false;
    double cx = 0.0, cy = 0.0, R = 0.0, znak = 1.0;

    // Gives one half of the circle, the upper for znak = 1 and the lower for -1. A negative h,
    // from rounding at the rim or an x outside the circle, is taken as 0 to avoid the root of a
    // negative number.
    double Y(double x) const
    {
        const double h = R * R - (x - cx) * (x - cx);
        return cy + znak * (h > 0.0 ? std::sqrt(h) : 0.0);
    }
};

// The upper arc C - M - D; false when the points make no arc.
bool GornjiLuk(double dsp, double dsk, double fna, double L, CToler const& tol, CLuk2d& luk)
{
    // The rise is measured at right angles to the chord, not vertically. With dsp = 100, dsk =
    // 500, L = 300 and fna = 50 the chord is 500 long and the middle point is (150 - 40, 300 + 30)
    // = (110, 330).
    const CTacka2d c(L, dsk), d(0.0, dsp);
    const double dx = L, dy = dsk - dsp, duz = std::sqrt(dx * dx + dy * dy);
    if (!(duz > 0.0)) return false;
    const CTacka2d m(L / 2.0 - fna * dy / duz, (dsp + dsk) / 2.0 + fna * dx / duz);
    return luk.Init(c, m, d, tol);
}

// The lower arc A - (L/2, -fnb) - B; false when the points make no arc.
bool DonjiLuk(double fnb, double L, CToler const& tol, CLuk2d& luk)
{
    return luk.Init(CTacka2d(0.0, 0.0), CTacka2d(L / 2.0, -fnb), CTacka2d(L, 0.0), tol);
}

Ivica IzLuka(CLuk2d const& luk, double znak)
{
    const CTacka2d c = luk.GetCentar();
    return Ivica{true, c.GetX(), c.GetY(), luk.GetRadius(), znak};
}

// Tests the distance to the whole circle and not whether the point lies within the arc's sweep.
bool NaLuku(CLuk2d const& luk, double x, double y, CToler const& tol)
{
    return std::fabs(CTacka2d::OdstojanjeTacaka(CTacka2d(x, y), luk.GetCentar()) - luk.GetRadius()) <=
           tol.GetTackaToler();
}
} // namespace

int CFunkcijaSegmenta::Init(double dsp, double dsk, double fna, double fnb, double L, CToler const& tol)
{
    const double t = tol.GetTackaToler();
    // The negated form also refuses a value that is not a number.
    for (double v : {dsp, dsk, L})
        if (!(v > t && v <= kNajvecaVrednost)) return 0;
    // Makes nearly equal ends identical, so the exact comparison behind the constant flag works.
    if (CToler::Jednaki(dsp, dsk, tol)) dsk = dsp;

    const CTacka2d a(0.0, 0.0), b(L, 0.0), c(L, dsk), d(0.0, dsp);
    CLuk2d gornji, donji;
    if (fna != 0.0)
    {
        if (!GornjiLuk(dsp, dsk, fna, L, tol, gornji)) return 0;
        // An upward arc may not have its centre above either end, nor a downward arc below it;
        // otherwise one half of the circle could not describe the edge in Ivica::Y. With both ends
        // at 100 and L = 300, fna = 150 puts the centre at 100 and passes, while fna = 200 gives R
        // = 156.25 and a centre at 143.75, which is refused.
        const double y = gornji.GetCentar().GetY();
        if (fna > 0.0 && (y - t > dsk || y - t > dsp)) return 0;
        if (fna < 0.0 && (y + t < dsk || y + t < dsp)) return 0;
    }
    if (fnb != 0.0)
    {
        if (!DonjiLuk(fnb, L, tol, donji)) return 0;
        const double y = donji.GetCentar().GetY();
        if (fnb > 0.0 && y < -t) return 0;
        if (fnb < 0.0 && y > t) return 0;
    }

    // The outline only checks that the edges close without crossing.
    CPoliLinija2d obris;
    // The outline is walked A, B, C, D and back to A. The arcs were built in that same direction,
    // the lower from A to B and the upper from C to D.
    bool ok = fnb != 0.0 ? obris.DodajSegment(donji, tol, true) : obris.DodajSegment(CDuz2d(a, b), tol, true);
    if (ok && CTacka2d::OdstojanjeTacaka(b, c) > t) ok = obris.DodajSegment(CDuz2d(b, c), tol, true);
    if (ok)
        ok = fna != 0.0 ? obris.DodajSegment(gornji, tol, true) : obris.DodajSegment(CDuz2d(c, d), tol, true);
    if (ok && CTacka2d::OdstojanjeTacaka(d, a) > t) ok = obris.DodajSegment(CDuz2d(d, a), tol, true);
    if (!ok) return 0;

    // The fields are written after the last check, so a refused call leaves the old function
    // whole.
    m_dDsp = dsp;
    m_dDsk = dsk;
    m_dFna = fna;
    m_dFnb = fnb;
    m_dL = L;
    m_bKonstantna = dsp == dsk && fna == 0.0 && fnb == 0.0;
    m_nTip = eVrednosti;
    return 1;
}

void CFunkcijaSegmenta::InitProcL(double p)
{
    m_dDsp = p;
    m_nTip = eProcenatL;
    m_bKonstantna = 0;
    // All three fields take the length. The record reader requires dsk to be in range, which then
    // holds whenever it holds for L.
    m_dDsk = m_dFna = m_dFnb = m_dL;
}

namespace
{
struct Ivice
{
    Ivica gornja, donja;
};

Ivice NapraviIvice(double dsp, double dsk, double fna, double fnb, double L, CToler const& tol)
{
    Ivice iv;
    CLuk2d luk;
    // A positive rise bulges the upper edge upward, so it lies on the upper half of its circle;
    // for the lower edge the signs are reversed, because a positive fnb bulges downward.
    if (fna != 0.0 && GornjiLuk(dsp, dsk, fna, L, tol, luk)) iv.gornja = IzLuka(luk, fna > 0.0 ? 1.0 : -1.0);
    if (fnb != 0.0 && DonjiLuk(fnb, L, tol, luk)) iv.donja = IzLuka(luk, fnb > 0.0 ? -1.0 : 1.0);
    return iv;
}

double Vrednost(Ivice const& iv, double dsp, double dsk, double L, double x, double t)
{
    // A straight upper edge is interpolated: with ends 100 and 200 and L = 300, x = 75 gives (225
    // * 100 + 75 * 200) / 300 = 125.
    const double gore = iv.gornja.luk ? iv.gornja.Y(x) : ((L - x) * dsp + x * dsk) / L;
    const double dole = iv.donja.luk ? iv.donja.Y(x) : 0.0;
    const double v = gore - dole;
    return v < 2.0 * t ? 2.0 * t : v;
}
} // namespace

double CFunkcijaSegmenta::GetVrednost(double x, CToler const& tol) const
{
    if (m_bKonstantna) return m_dDsp;
    // The arcs are rebuilt from the stored numbers on each call; GetNizVrednosti builds them once
    // for the whole array.
    const Ivice iv = NapraviIvice(m_dDsp, m_dDsk, m_dFna, m_dFnb, m_dL, tol);
    return Vrednost(iv, m_dDsp, m_dDsk, m_dL, x, tol.GetTackaToler());
}

void CFunkcijaSegmenta::GetNizVrednosti(CArray<double> const& x, CArray<double>& vrednosti,
                                        CToler const& tol) const
{
    const int n = x.GetSize();
    vrednosti.SetSize(n);
    if (m_bKonstantna)
    {
        for (int k = 0; k < n; ++k)
            vrednosti[k] = m_dDsp;
        return;
    }
    const Ivice iv = NapraviIvice(m_dDsp, m_dDsk, m_dFna, m_dFnb, m_dL, tol);
    const double t = CToler::gDefltTol.GetTackaToler();
    for (int k = 0; k < n; ++k)
    {
        // Snapping matters most for a half circle, which is vertical at its ends: with R = 150, an
        // x that is off by 0.00005 changes the height by about 0.12.
        double xk = x[k];
        if (std::fabs(xk) <= t)
            xk = 0.0;
        else if (std::fabs(xk - m_dL) <= t)
            xk = m_dL;
        vrednosti[k] = Vrednost(iv, m_dDsp, m_dDsk, m_dL, xk, tol.GetTackaToler());
    }
}

int CFunkcijaSegmenta::PokusajPrepoznatiOdDuzij(OCArray<CDuz> const& duzi, CArray<double> const& q, double L,
                                                CToler const& tol)
{
    const int n = duzi.GetSize();
    if (n < 1 || q.GetSize() < n) return 0;
    std::vector<double> l(n);
    for (int k = 0; k < n; ++k)
        l[k] = duzi[k].Duzina();
    if (CToler::Jednaki(l[0], l[n - 1], tol)) l[n - 1] = l[0];
    const double l0 = l[0], ln = l[n - 1];
    // The chord's value at bar k.
    auto tetiva = [&](int k) { return (1.0 - q[k]) * l0 + q[k] * ln; };

    // One or two bars have no inner bar to test, so they count as straight.
    bool prava = true;
    for (int k = 1; k + 1 < n && prava; ++k)
        prava = CToler::Jednaki(l[k], tetiva(k), tol);
    if (prava) return Init(l0, ln, 0.0, 0.0, L, tol);

    // At least three bars remain at this point, so the middle index is neither the first nor the
    // last.
    const int i = n / 2;
    CLuk2d luk;
    // The lower edge: the bars' shortfall below the chord on an arc through A and B.
    if (luk.Init(CTacka2d(0.0, 0.0), CTacka2d(q[i] * L, tetiva(i) - l[i]), CTacka2d(L, 0.0), tol))
    {
        // The lower edge is tried first, so with equal ends a symmetric bulge is stored as fnb:
        // lengths 100, 120, 100 give fnb = 20 and fna = 0.
        bool naLuku = true;
        for (int k = 1; k + 1 < n && naLuku; ++k)
            naLuku = NaLuku(luk, q[k] * L, tetiva(k) - l[k], tol);
        // The arc's middle point lies halfway along its sweep, at x = L/2.
        if (naLuku) return Init(l0, ln, 0.0, -luk.SrednjaTacka().GetY(), L, tol);
    }
    // The upper edge: the bars' ends on an arc from D to C.
    if (!luk.Init(CTacka2d(0.0, l0), CTacka2d(q[i] * L, l[i]), CTacka2d(L, ln), tol)) return 0;
    for (int k = 1; k + 1 < n; ++k)
        if (!NaLuku(luk, q[k] * L, l[k], tol)) return 0;
    const CTacka2d m = luk.SrednjaTacka();
    const double dy = ln - l0;
    // The distance of the arc's middle point from the chord, the same measure GornjiLuk uses. It
    // has no sign, so the arc's direction decides between a rise and a sag.
    const double e = std::fabs(L * (m.GetY() - l0) - dy * m.GetX()) / std::sqrt(L * L + dy * dy);
    return Init(l0, ln, luk.GetSmer() ? -e : e, 0.0, L, tol);
}

void CFunkcijaSegmenta::ObrisiNiz(CArray<CFunkcijaSegmenta*>& niz)
{
    for (int k = 0; k < niz.GetSize(); ++k)
        delete niz[k];
    niz.RemoveAll();
}

void CFunkcijaSegmenta::NapraviKopijuNiza(CArray<CFunkcijaSegmenta*> const& izvor,
                                          CArray<CFunkcijaSegmenta*>& cilj)
{
    // Without this check a copy onto itself would delete the functions it is about to read.
    if (&izvor == &cilj) return;
    ObrisiNiz(cilj);
    cilj.SetSize(izvor.GetSize());
    for (int k = 0; k < izvor.GetSize(); ++k)
        cilj[k] = izvor[k] ? new CFunkcijaSegmenta(*izvor[k]) : nullptr;
}
