#include "geometryzvx/primitives/MrezaTacaka.h"

#include <algorithm>
#include <cmath>

// Cells of side 8d: the square of side 2d about a point mostly falls in one of them each way,
// so that a search mostly looks into one or two cells; points are kept within 2d.
CMrezaTacaka::CMrezaTacaka(double d) : m_D(d > 0 ? d : 1e-12), m_Korak(2 * m_D), m_Celija(8 * m_D) {}

std::int64_t CMrezaTacaka::Celija(double v) const
{
    // Far-off coordinates share the outermost cells rather than overflow; a coordinate that is
    // no number goes to cell 0, where no search finds it.
    const double c = v / m_Celija;
    if (!(c > -1e15 && c < 1e15)) return std::isnan(c) ? 0 : c < 0 ? -1000000000000000 : 1000000000000000;
    // The floor of c.
    const auto i = (std::int64_t)c;
    return i > c ? i - 1 : i;
}

std::uint64_t CMrezaTacaka::Kljuc(std::int64_t i, std::int64_t j)
{
    std::uint64_t h = (std::uint64_t)i * 0x9E3779B97F4A7C15ull + (std::uint64_t)j;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

std::size_t CMrezaTacaka::Slot(std::uint64_t kljuc) const
{
    // Two cells of one key share their points; a search sorts them out by distance.
    const std::size_t maska = m_Polja.size() - 1;
    for (std::size_t k = kljuc & maska;; k = (k + 1) & maska)
    {
        Polje const& p = m_Polja[k];
        if (p.poslednja < 0 || p.kljuc == kljuc) return k;
    }
}

void CMrezaTacaka::Prosiri(std::size_t mesta)
{
    // At most half the slots in use.
    std::size_t n = 16;
    while (n < 2 * mesta)
        n *= 2;
    if (n <= m_Polja.size()) return;
    std::vector<Polje> stara(n, Polje{0, -1});
    stara.swap(m_Polja);
    for (Polje const& p : stara)
        if (p.poslednja >= 0) m_Polja[Slot(p.kljuc)] = p;
}

void CMrezaTacaka::Rezervisi(int n)
{
    m_Tacke.reserve(n);
    Prosiri(n > 0 ? (std::size_t)n : 0);
}

void CMrezaTacaka::Dodaj(double x, double y, int id)
{
    if (m_Polja.empty() || 2 * (m_BrojPolja + 1) > m_Polja.size()) Prosiri(2 * (m_BrojPolja + 1));
    const int n = (int)m_Tacke.size();
    const std::uint64_t kljuc = Kljuc(Celija(x), Celija(y));
    Polje& p = m_Polja[Slot(kljuc)];
    if (p.poslednja < 0)
    {
        p = {kljuc, -1};
        m_BrojPolja++;
    }
    m_Tacke.push_back({x, y, id, p.poslednja});
    p.poslednja = n;
}

void CMrezaTacaka::Pretrazi(double x, double y, std::vector<int>& nadjeni) const
{
    nadjeni.clear();
    if (m_Polja.empty()) return;
    const std::int64_t i0 = Celija(x - m_D), i1 = Celija(x + m_D), j0 = Celija(y - m_D), j1 = Celija(y + m_D);
    for (std::int64_t i = i0; i <= i1; i++)
        for (std::int64_t j = j0; j <= j1; j++)
        {
            for (int k = m_Polja[Slot(Kljuc(i, j))].poslednja; k >= 0; k = m_Tacke[k].sledeca)
            {
                Tacka const& t = m_Tacke[k];
                if (std::abs(t.x - x) <= m_Korak && std::abs(t.y - y) <= m_Korak) nadjeni.push_back(t.id);
            }
        }
    if (nadjeni.size() < 2) return;
    std::sort(nadjeni.begin(), nadjeni.end());
    nadjeni.erase(std::unique(nadjeni.begin(), nadjeni.end()), nadjeni.end());
}
