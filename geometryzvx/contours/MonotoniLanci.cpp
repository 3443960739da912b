#include "geometryzvx/contours/MonotoniLanci.h"

#include "geometryzvx/contours/PoliLinija2dInterno.h"

#include "host/ge/AcGePoint2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

CMonotoniLanci::CMonotoniLanci(AcGePoint2d const* cvorovi, int const* lukovi, AcGePoint2d const* saLuka,
                               int lukova, int n, double d, bool stablo)
    : m_Cvorovi(cvorovi), m_Lukovi(lukovi), m_SaLuka(saLuka), m_N(n), m_D(d), m_Lanci(Rezi(lukova))
{
    if (stablo) m_Stablo.emplace(m_Okviri, CStabloGabarita::Redosled::KaoDati);
}

// Flattened, so that the appends and an arc's box are inlined.
[[gnu::flatten]] std::vector<CMonotoniLanci::Lanac> CMonotoniLanci::Rezi(int lukova)
{
    std::vector<Lanac> lanci;
    // With an arc in every fourth segment or more, the runs are not worth cutting.
    if (m_N > 0 && 4 * (size_t)lukova >= (size_t)m_N)
    {
        m_PoSegmentu = true;
        m_SveDuzi = false;
        m_Okviri.resize(m_N);
        for (int s = 0; s < m_N; s++)
            m_Okviri[s] = OkvirSegmenta(s);
        return lanci;
    }
    // Each arc makes at most two runs more.
    const size_t najvise = std::min((size_t)m_N, 2 * (size_t)lukova + 8);
    lanci.reserve(najvise);
    m_Okviri.reserve(najvise);
    AcGePoint2d const* cvorovi = m_Cvorovi;
    int const* lukovi = m_Lukovi;
    const int n = m_N;
    // A line whose heading can be told.
    auto duz = [&](int s)
    {
        return lukovi[s + 1] == -1 &&
               std::isfinite(cvorovi[s + 1].x - cvorovi[s].x + (cvorovi[s + 1].y - cvorovi[s].y));
    };
    for (int s = 0; s < n;)
    {
        // An arc, or a line whose heading cannot be told, is a run of its own.
        if (!duz(s))
        {
            lanci.push_back({s, s + 1});
            m_Okviri.push_back(OkvirSegmenta(s));
            m_SveDuzi = false;
            s++;
            continue;
        }
        // The run goes on while no line heads against it, along x or y: its heading is -1, 1,
        // or 0 while its lines have not moved that way, so the products are exact.
        double ux = 0, uy = 0;
        int e = s;
        for (; e < n && (ux == 0 || uy == 0); e++)
        {
            const double dx = cvorovi[e + 1].x - cvorovi[e].x, dy = cvorovi[e + 1].y - cvorovi[e].y;
            if (lukovi[e + 1] != -1 || !std::isfinite(dx + dy) || dx * ux < 0 || dy * uy < 0) break;
            if (ux == 0) ux = (dx > 0) - (dx < 0);
            if (uy == 0) uy = (dy > 0) - (dy < 0);
        }
        // Once both headings are known, only the turn back is looked for.
        if (ux != 0 && uy != 0)
            for (; e < n; e++)
            {
                const double dx = cvorovi[e + 1].x - cvorovi[e].x, dy = cvorovi[e + 1].y - cvorovi[e].y;
                if ((lukovi[e + 1] != -1) | !std::isfinite(dx + dy) | (dx * ux < 0) | (dy * uy < 0)) break;
            }
        lanci.push_back({s, e});
        m_Okviri.push_back(OkvirDela(s, e));
        s = e;
    }
    return lanci;
}

bool CMonotoniLanci::OkvirCvorova(double okvir[4]) const
{
    if (!m_SveDuzi || m_N == 0) return false;
    okvir[0] = okvir[2] = m_Cvorovi[0].x;
    okvir[1] = okvir[3] = m_Cvorovi[0].y;
    for (Lanac const& c : m_Lanci)
    {
        AcGePoint2d const& t = m_Cvorovi[c.kraj];
        okvir[0] = std::min(okvir[0], t.x);
        okvir[1] = std::min(okvir[1], t.y);
        okvir[2] = std::max(okvir[2], t.x);
        okvir[3] = std::max(okvir[3], t.y);
    }
    return true;
}

CMonotoniLanci::Okvir CMonotoniLanci::OkvirSegmenta(int s) const
{
    const int luk = m_Lukovi[s + 1];
    if (luk == -1) return OkvirDela(s, s + 1);
    const double inf = std::numeric_limits<double>::infinity();
    double o[4];
    return OkvirIzTacaka(m_Cvorovi[s], &m_SaLuka[luk], m_Cvorovi[s + 1], o)
               ? Okvir{o[0], o[1], o[2], o[3]}.Prosiren(m_D)
               : Okvir{-inf, -inf, inf, inf};
}

CMonotoniLanci::Okvir CMonotoniLanci::OkvirDela(int od, int do_) const
{
    // Lines heading one way: the end nodes bound the rest, and growing each box by d grows
    // their union by d with the same rounding.
    AcGePoint2d const &a = m_Cvorovi[od], &b = m_Cvorovi[do_];
    return Okvir{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Prosiren(
        m_D);
}

void CMonotoniLanci::TraziU(int od, int do_, Okvir const& o, Okvir const& q, std::vector<int>& nadjeni) const
{
    if (!o.Sece(q)) return;
    if (do_ - od == 1)
    {
        nadjeni.push_back(od);
        return;
    }
    const int pola = (od + do_) / 2;
    TraziU(od, pola, OkvirDela(od, pola), q, nadjeni);
    TraziU(pola, do_, OkvirDela(pola, do_), q, nadjeni);
}

void CMonotoniLanci::LanciKojiSeku(Okvir const& q, std::vector<int>& lanci) const
{
    if (m_Stablo)
    {
        m_Stablo->Pretrazi(q, lanci);
        return;
    }
    lanci.clear();
    for (int c = 0; c < (int)m_Okviri.size(); c++)
        if (m_Okviri[c].Sece(q)) lanci.push_back(c);
}

void CMonotoniLanci::Pretrazi(Okvir const& q, std::vector<int>& nadjeni) const
{
    std::vector<int> lanci;
    LanciKojiSeku(q, lanci);
    nadjeni.clear();
    for (int c : lanci)
    {
        const Lanac l = LanacBr(c);
        TraziU(l.prvi, l.kraj, m_Okviri[c], q, nadjeni);
    }
    // The runs come in order, each walked from its start: the segments come in order too.
}

void CMonotoniLanci::ParoviDelova(CMonotoniLanci const& a, int a0, int a1, Okvir const& oa,
                                  CMonotoniLanci const& b, int b0, int b1, Okvir const& ob, double d,
                                  std::vector<std::pair<int, int>>& parovi)
{
    if (!oa.Prosiren(d).Sece(ob)) return;
    if (a1 - a0 == 1 && b1 - b0 == 1)
    {
        parovi.emplace_back(a0, b0);
        return;
    }
    if (a1 - a0 >= b1 - b0)
    {
        const int pola = (a0 + a1) / 2;
        ParoviDelova(a, a0, pola, a.OkvirDela(a0, pola), b, b0, b1, ob, d, parovi);
        ParoviDelova(a, pola, a1, a.OkvirDela(pola, a1), b, b0, b1, ob, d, parovi);
    }
    else
    {
        const int pola = (b0 + b1) / 2;
        ParoviDelova(a, a0, a1, oa, b, b0, pola, b.OkvirDela(b0, pola), d, parovi);
        ParoviDelova(a, a0, a1, oa, b, pola, b1, b.OkvirDela(pola, b1), d, parovi);
    }
}

void CMonotoniLanci::ParoviSa(CMonotoniLanci const& drugi, double d,
                              std::vector<std::pair<int, int>>& parovi) const
{
    parovi.clear();
    auto par = [&](int i, int k)
    {
        const Lanac la = LanacBr(i), lb = drugi.LanacBr(k);
        ParoviDelova(*this, la.prvi, la.kraj, m_Okviri[i], drugi, lb.prvi, lb.kraj, drugi.m_Okviri[k], d,
                     parovi);
    };
    if (m_Stablo && drugi.m_Stablo)
    {
        std::vector<std::pair<int, int>> lanci;
        m_Stablo->ParoviSa(*drugi.m_Stablo, d, lanci);
        for (auto const& [i, k] : lanci)
            par(i, k);
        return;
    }
    // Each run of this one looked up among the other's.
    std::vector<int> lanci;
    for (int i = 0; i < BrojLanaca(); i++)
    {
        drugi.LanciKojiSeku(m_Okviri[i].Prosiren(d), lanci);
        for (int k : lanci)
            par(i, k);
    }
}
