#include "geometryzvx/contours/MonotoniLanci.h"

#include "geometryzvx/contours/PoliLinija2dInterno.h"

#include "host/ge/AcGePoint2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

CMonotoniLanci::CMonotoniLanci(AcGePoint2d const* cvorovi, int const* lukovi, AcGePoint2d const* saLuka,
                               int n, double d)
    : m_Cvorovi(cvorovi), m_Lukovi(lukovi), m_SaLuka(saLuka), m_N(n), m_D(d), m_Lanci(Rezi()),
      m_Stablo(OkviriLanaca(), CStabloGabarita::Redosled::KaoDati)
{
}

std::vector<CMonotoniLanci::Lanac> CMonotoniLanci::Rezi()
{
    std::vector<Lanac> lanci;
    // The headings of the open run's lines so far: bit 0 and 1 for x up and down, bit 2 and 3
    // for y up and down; -1 when no run is open.
    int pocetak = -1;
    unsigned smer = 0;
    for (int s = 0; s < m_N; s++)
    {
        AcGePoint2d const &a = m_Cvorovi[s], &b = m_Cvorovi[s + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const int luk = m_Lukovi[s + 1];
        // An arc, or a line whose heading cannot be told, is a run of its own. An arc's box
        // is told once.
        if (luk != -1 || !std::isfinite(dx + dy))
        {
            if (pocetak >= 0) lanci.push_back({pocetak, s});
            lanci.push_back({s, s + 1});
            pocetak = -1;
            m_SveDuzi = false;
            if (luk == -1) continue;
            if ((int)m_OkviriLukova.size() <= luk) m_OkviriLukova.resize(luk + 1);
            m_OkviriLukova[luk] = OkvirIzNodova(s);
            continue;
        }
        const unsigned k =
            (unsigned)(dx > 0) | (unsigned)(dx < 0) << 1 | (unsigned)(dy > 0) << 2 | (unsigned)(dy < 0) << 3;
        const unsigned z = smer | k;
        // The run goes on while it heads neither both ways along x nor both ways along y.
        if (pocetak >= 0 && (z & (z >> 1) & 5u) == 0)
        {
            smer = z;
            continue;
        }
        if (pocetak >= 0) lanci.push_back({pocetak, s});
        pocetak = s;
        smer = k;
    }
    if (pocetak >= 0) lanci.push_back({pocetak, m_N});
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

std::vector<CMonotoniLanci::Okvir> CMonotoniLanci::OkviriLanaca() const
{
    std::vector<Okvir> okviri;
    okviri.reserve(m_Lanci.size());
    for (Lanac const& c : m_Lanci)
        okviri.push_back(OkvirDela(c.prvi, c.kraj));
    return okviri;
}

CMonotoniLanci::Okvir CMonotoniLanci::OkvirSegmenta(int s) const
{
    const int luk = m_Lukovi[s + 1];
    if (luk != -1) return m_OkviriLukova[luk];
    AcGePoint2d const &a = m_Cvorovi[s], &b = m_Cvorovi[s + 1];
    return Okvir{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Prosiren(
        m_D);
}

CMonotoniLanci::Okvir CMonotoniLanci::OkvirIzNodova(int s) const
{
    const double inf = std::numeric_limits<double>::infinity();
    const int luk = m_Lukovi[s + 1];
    double o[4];
    return OkvirIzTacaka(m_Cvorovi[s], luk == -1 ? nullptr : &m_SaLuka[luk], m_Cvorovi[s + 1], o)
               ? Okvir{o[0], o[1], o[2], o[3]}.Prosiren(m_D)
               : Okvir{-inf, -inf, inf, inf};
}

CMonotoniLanci::Okvir CMonotoniLanci::OkvirDela(int od, int do_) const
{
    if (do_ - od == 1) return OkvirSegmenta(od);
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

void CMonotoniLanci::Pretrazi(Okvir const& q, std::vector<int>& nadjeni) const
{
    std::vector<int> lanci;
    m_Stablo.Pretrazi(q, lanci);
    nadjeni.clear();
    for (int c : lanci)
    {
        Lanac const& l = m_Lanci[c];
        TraziU(l.prvi, l.kraj, OkvirDela(l.prvi, l.kraj), q, nadjeni);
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
    std::vector<std::pair<int, int>> lanci;
    m_Stablo.ParoviSa(drugi.m_Stablo, d, lanci);
    parovi.clear();
    for (auto const& [i, k] : lanci)
    {
        Lanac const &la = m_Lanci[i], &lb = drugi.m_Lanci[k];
        ParoviDelova(*this, la.prvi, la.kraj, OkvirDela(la.prvi, la.kraj), drugi, lb.prvi, lb.kraj,
                     drugi.OkvirDela(lb.prvi, lb.kraj), d, parovi);
    }
}
