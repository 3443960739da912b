// What the sources of the 2D polyline share inside the library (not exported).
#pragma once

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

// Serialises the refresh of the caches of all 2D polylines.
std::recursive_mutex& gfnKesPoliLinija2d();

// The arcs of a polyline, each with the points and the tolerance it was built from: found by
// arc point, or else by those points, so that an arc kept by an edit that renumbers the arc
// points is not built again.
struct CPoliLinija2d::KesLukova
{
    struct Unos
    {
        // The bits of the points and the point and vector tolerances.
        std::uint64_t kljuc[8];
        bool jeLuk = false;
        bool imaGabarit = false;
        CLuk2d luk;
        CGabarit2d gabarit;
    };
    struct Hes
    {
        size_t operator()(std::array<std::uint64_t, 8> const& k) const
        {
            std::uint64_t h = 0;
            for (std::uint64_t d : k)
                h = (h ^ d) * 0x100000001b3ull;
            return (size_t)(h ^ h >> 29);
        }
    };
    // The entries, shared by the copies of a polyline: an entry holds for any polyline whose
    // segment has its points.
    struct Unosi
    {
        std::vector<Unos> unosi;
        // The places of the entries by their keys, in open slots (-1 for a free one), at most
        // half of them taken.
        std::vector<int> tabela;
        // The place of the entry of key k, -1 when there is none.
        int Nadji(std::array<std::uint64_t, 8> const& k) const;
        // Appends an entry of key k, which no entry has, its arc not yet set; its place.
        int Dodaj(std::array<std::uint64_t, 8> const& k);
        // Room for n entries, so that appending up to them neither moves the entries nor
        // rebuilds the table.
        void Rezervisi(size_t n);

    private:
        // The first slot for key k.
        size_t Slot(std::uint64_t const* k) const;
        // Enters entry m into a free slot.
        void Upisi(int m);
    };
    std::shared_ptr<Unosi> deljeni;
    // Per arc point the entry last found for it, -1 for none.
    std::vector<int> mesto;
};

// Replaces luk by the arc of its centre and turning sense from a to b; false, luk unchanged,
// when no such arc can be built.
inline bool PrilagodiLuk(CLuk2d& luk, CTacka2d const& a, CTacka2d const& b, CToler const& tol)
{
    const CTacka2d c = luk.GetCentar();
    const double r = CTacka2d::OdstojanjeTacaka(c, a);
    double alfa = 0, beta = 0;
    (a - c).GetAlfa(alfa, tol);
    (b - c).GetAlfa(beta, tol);
    const double teta = (alfa + beta) / 2;
    CLuk2d novi;
    if (!novi.Init(a, c + CVektor2d(r * std::cos(teta), r * std::sin(teta)), b, tol)) return false;
    if (novi.GetSmer() != luk.GetSmer())
    {
        const double suprotni = teta + std::numbers::pi;
        if (!novi.Init(a, c + CVektor2d(r * std::cos(suprotni), r * std::sin(suprotni)), b, tol))
            return false;
    }
    luk = novi;
    return true;
}

// Extents x0, y0, x1, y1 of the segment a -> b, for an arc (arc point m, null for a line) those
// of its circle; false when they cannot be told.
inline bool OkvirIzTacaka(AcGePoint2d const& a, AcGePoint2d const* m, AcGePoint2d const& b, double okvir[4])
{
    okvir[0] = std::min(a.x, b.x);
    okvir[1] = std::min(a.y, b.y);
    okvir[2] = std::max(a.x, b.x);
    okvir[3] = std::max(a.y, b.y);
    if (!m) return true;
    // The circle through the three points of the arc entry.
    const double bx = b.x - a.x, by = b.y - a.y, mx = m->x - a.x, my = m->y - a.y;
    const double den = 2 * (bx * my - by * mx);
    if (den == 0 || !std::isfinite(den)) return false;
    const double b2 = bx * bx + by * by, m2 = mx * mx + my * my;
    const double cx = (my * b2 - by * m2) / den, cy = (bx * m2 - mx * b2) / den;
    // The root of the sum of squares where it neither overflows nor underflows: the margin
    // covers its rounding.
    const double r2 = cx * cx + cy * cy;
    const double r = (r2 > 1e-290 && r2 < 1e290 ? std::sqrt(r2) : std::hypot(cx, cy)) * (1 + 1e-9);
    if (!std::isfinite(r)) return false;
    okvir[0] = a.x + cx - r;
    okvir[1] = a.y + cy - r;
    okvir[2] = a.x + cx + r;
    okvir[3] = a.y + cy + r;
    return true;
}

// The code under which a self-intersection answer for the point tolerance of tol is cached,
// or -1 when that tolerance has none.
inline int gfnKodTolerancije(CToler const& tol)
{
    const double t = tol.GetTackaToler();
    const double kodirane[] = {1e-4, 1e-5, 1e-7, 1e-8, 1e-10};
    for (int kod = 0; kod < 5; kod++)
        if (t == kodirane[kod]) return kod;
    return -1;
}
