// The self-intersection test of the 2D polyline and its cache.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/StabloGabarita.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace
{
// The common points of segment j with an earlier segment k; -1 when they overlap.
int ZajednickeTacke(CSegment2d const& j, CSegment2d const& k, CTacka2d& p1, CTacka2d& p2, CToler const& tol)
{
    const bool duzJ = j.tip() == CSegment2d::SG_DUZ2D, duzK = k.tip() == CSegment2d::SG_DUZ2D;
    if (duzJ && duzK)
    {
        auto const &a = static_cast<CDuz2d const&>(j), &b = static_cast<CDuz2d const&>(k);
        if (a.PreklapanjeDuzi(b, tol)) return -1;
        return a.PresekSaDuzi(b, p1, tol) ? 1 : 0;
    }
    if (duzJ) return static_cast<CDuz2d const&>(j).PresekSaLukom(static_cast<CLuk2d const&>(k), p1, p2, tol);
    if (duzK) return static_cast<CLuk2d const&>(j).PreseciSaDuzi(static_cast<CDuz2d const&>(k), p1, p2, tol);
    auto const &a = static_cast<CLuk2d const&>(j), &b = static_cast<CLuk2d const&>(k);
    if (a.PreklapanjeLukova(b, tol)) return -1;
    return CLuk2d::PreseciLukova(a, b, p1, p2, tol);
}

// Lines a -> n and n -> b meeting at n share no more than n when neither far end comes within
// twice the tolerance t of the other line (the exact test would find just n there).
bool SamoZajednickiCvor(AcGePoint2d const& a, AcGePoint2d const& n, AcGePoint2d const& b, double t)
{
    const double ux = a.x - n.x, uy = a.y - n.y;
    const double vx = b.x - n.x, vy = b.y - n.y;
    const double uu = ux * ux + uy * uy, vv = vx * vx + vy * vy, t2 = 4 * t * t;
    if (!(uu > t2 && vv > t2)) return false;
    // A turn of at most a right angle keeps each far end at least its own length away.
    if (ux * vx + uy * vy <= 0) return true;
    const double ab = (vx - ux) * (vx - ux) + (vy - uy) * (vy - uy);
    const double c = ux * vy - uy * vx;
    return ab > t2 && c * c > t2 * std::max(uu, vv);
}
} // namespace

bool CPoliLinija2d::ImaSamopresecanja(CToler const& tol) const
{
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    const int kod = gfnKodTolerancije(tol);
    // A tolerance without a code is kept aside by its value.
    if (!m_bDirtySamopresecanje && IstaTolSamopresecanja(kod, tol.GetTackaToler())) return m_bSamopresecanje;
    PostaviTolSamopresecanja(kod, tol.GetTackaToler());
    m_bSamopresecanje = Samopresecanje(tol) ? 1 : 0;
    m_bDirtySamopresecanje = 0;
    return m_bSamopresecanje;
}

bool CPoliLinija2d::Samopresecanje(CToler const& tol, std::vector<char> const* izvor) const
{
    if (BrojCvorova() == 0) return false;
    for (int i = 1; i < BrojCvorova(); i++)
        if (m_Cvorovi[i].isEqualTo(m_Cvorovi[i - 1], tol.GetAcGeTol())) return true;
    const int s = BrojSegmenata();
    if (s < 2) return false;
    // The arcs are read under one lock.
    std::lock_guard<std::recursive_mutex> lock(gfnKesPoliLinija2d());
    // The first and last segments meet at a joint only when the polyline is closed.
    const bool zatvoren = Zatvoren(tol);
    // An arc's extents come from its prepared entry; the arc itself is taken (once, its index
    // per segment, -1 for a line) only when a pair needs it, as is a line from its nodes.
    std::vector<CLuk2d> lukovi;
    std::vector<int> indeksLuka(s, -1);
    std::vector<char> jeLuk(s, 0);
    std::vector<CStabloGabarita::Okvir> okviri;
    okviri.reserve(s);
    // Segments whose extents are apart by more than the tolerance share no point.
    const double d = tol.GetTackaToler();
    using Okvir = CStabloGabarita::Okvir;
    constexpr double inf = std::numeric_limits<double>::infinity();
    auto dodaj = [](Okvir& h, Okvir const& o) {
        h = {std::min(h.x0, o.x0), std::min(h.y0, o.y0), std::max(h.x1, o.x1), std::max(h.y1, o.y1)};
    };
    // With izvor: whether every box is of finite numbers, and the hull of those of entry 1 or 2.
    bool konacni = true;
    Okvir hDrugih{inf, inf, -inf, -inf};
    CGabarit2d g;
    for (int j = 0; j < s; j++)
    {
        const int luka = m_IndeksiLukova[j + 1];
        if (luka != -1 && PripremljenLukPodBravom(j, luka, nullptr, &g, tol))
        {
            jeLuk[j] = 1;
            okviri.push_back(Okvir::Iz(g, d));
        }
        else
        {
            // A line's extents are the box of its nodes.
            AcGePoint2d const &a = m_Cvorovi[j], &b = m_Cvorovi[j + 1];
            okviri.push_back(
                Okvir{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}
                    .Prosiren(d));
        }
        if (!izvor) continue;
        Okvir const& o = okviri.back();
        konacni = konacni && std::isfinite(o.x0 + o.y0 + o.x1 + o.y1);
        if ((*izvor)[j] != 0) dodaj(hDrugih, o);
    }
    // Room for every arc, so that a reference handed out stays valid.
    lukovi.reserve(std::count(jeLuk.begin(), jeLuk.end(), 1));
    // Segment i; a line is set up in mesto.
    auto segment = [&](int i, CDuz2d& mesto) -> CSegment2d const&
    {
        if (jeLuk[i])
        {
            if (indeksLuka[i] < 0)
            {
                indeksLuka[i] = (int)lukovi.size();
                PripremljenLukPodBravom(i, m_IndeksiLukova[i + 1], &lukovi.emplace_back(), nullptr, tol);
            }
            return lukovi[indeksLuka[i]];
        }
        mesto.Set(CTacka2d(m_Cvorovi[i]), CTacka2d(m_Cvorovi[i + 1]));
        return mesto;
    };
    const double dSused = std::max(d, tol.GetVektorToler());
    // The answer is the same in any order of the pairs.
    std::vector<std::pair<int, int>> parovi;
    if (izvor)
    {
        // The pairs asked for join a segment of entry 0 or 2 to one of entry 1 or 2: one tree
        // of each kind, the pairs between them. A box of one kind that misses the hull of the
        // other kind's boxes meets none of them: each kind keeps only the boxes that meet the
        // other's hull (boxes with a coordinate that is not a finite number keep them all).
        // The hull of the boxes of entry 2 and of those of entry 0 kept.
        Okvir hPrvih{inf, inf, -inf, -inf};
        std::vector<int> prvi, drugi;
        std::vector<Okvir> okviriPrvih, okviriDrugih;
        for (int j = 0; j < s; j++)
        {
            const char z = (*izvor)[j];
            if (z == 1 || (z == 0 && konacni && !okviri[j].Sece(hDrugih))) continue;
            dodaj(hPrvih, okviri[j]);
            prvi.push_back(j);
            okviriPrvih.push_back(okviri[j]);
        }
        for (int j = 0; j < s; j++)
        {
            const char z = (*izvor)[j];
            if (z == 0 || (z == 1 && konacni && !okviri[j].Sece(hPrvih))) continue;
            drugi.push_back(j);
            okviriDrugih.push_back(okviri[j]);
        }
        if (!prvi.empty() && !drugi.empty())
        {
            const CStabloGabarita stabloPrvih(std::move(okviriPrvih), CStabloGabarita::Redosled::KaoDati),
                stabloDrugih(std::move(okviriDrugih), CStabloGabarita::Redosled::KaoDati);
            stabloPrvih.ParoviSa(stabloDrugih, 0, parovi);
        }
        // Two segments of entry 2 come once, the smaller index first; a segment not with itself.
        size_t n = 0;
        for (auto const& [i, k] : parovi)
        {
            const int a = prvi[i], b = drugi[k];
            if (a == b || ((*izvor)[a] == 2 && (*izvor)[b] == 2 && a > b)) continue;
            parovi[n++] = {std::min(a, b), std::max(a, b)};
        }
        parovi.resize(n);
    }
    else
        CStabloGabarita(okviri, CStabloGabarita::Redosled::KaoDati).Parovi(parovi);
    CDuz2d duzJ, duzK;
    for (auto const& [k, j] : parovi)
    {
        if (k == j - 1 && !jeLuk[k] && !jeLuk[j] &&
            SamoZajednickiCvor(m_Cvorovi[k], m_Cvorovi[j], m_Cvorovi[j + 1], dSused))
            continue;
        CSegment2d const& sj = segment(j, duzJ);
        CTacka2d p[2];
        const int n = ZajednickeTacke(sj, segment(k, duzK), p[0], p[1], tol);
        if (n < 0) return true;
        if (n == 0) continue;
        if (k != j - 1 && !(zatvoren && k == 0 && j == s - 1)) return true;
        const CTacka2d &a = sj.GetTeme1(), &b = sj.GetTeme2();
        const CTacka2d cvorK(m_Cvorovi[k]), cvorK1(m_Cvorovi[k + 1]);
        for (int i = 0; i < n; i++)
            if (!(p[i].IsEqual(cvorK, tol) || p[i].IsEqual(cvorK1, tol)) ||
                !(p[i].IsEqual(a, tol) || p[i].IsEqual(b, tol)))
                return true;
    }
    return false;
}

void CPoliLinija2d::ForceSamopresecanje(bool ima) const
{
    m_bDirtySamopresecanje = 0;
    m_bSamopresecanje = ima ? 1 : 0;
}

bool CPoliLinija2d::IspravnaKontura(CToler const& tol) const
{
    return Zatvoren(tol) && !ImaSamopresecanja(tol);
}
