#include "geometryzvx/primitives/MrezaTacaka.h"

#include <algorithm>
#include <cmath>

// Cells of side 2d: the square of side 2d about a point meets at most two of them each way.
CMrezaTacaka::CMrezaTacaka(double d) : m_D(d > 0 ? d : 1e-12), m_Korak(2 * m_D) {}

std::int64_t CMrezaTacaka::Celija(double v) const
{
    // Far-off coordinates share the outermost cells rather than overflow; a coordinate that is
    // no number goes to cell 0, where no search finds it.
    const double c = std::floor(v / m_Korak);
    return std::isnan(c) ? 0 : (std::int64_t)std::clamp(c, -1e15, 1e15);
}

void CMrezaTacaka::Rezervisi(int n)
{
    m_Tacke.reserve(n);
    m_Poslednja.reserve(n);
}

void CMrezaTacaka::Dodaj(double x, double y, int id)
{
    const int n = (int)m_Tacke.size();
    auto [it, nova] = m_Poslednja.try_emplace(Kljuc{Celija(x), Celija(y)}, n);
    m_Tacke.push_back({x, y, id, nova ? -1 : it->second});
    it->second = n;
}

void CMrezaTacaka::Pretrazi(double x, double y, std::vector<int>& nadjeni) const
{
    nadjeni.clear();
    const std::int64_t i0 = Celija(x - m_D), i1 = Celija(x + m_D), j0 = Celija(y - m_D), j1 = Celija(y + m_D);
    for (std::int64_t i = i0; i <= i1; i++)
        for (std::int64_t j = j0; j <= j1; j++)
        {
            const auto it = m_Poslednja.find(Kljuc{i, j});
            if (it == m_Poslednja.end()) continue;
            for (int k = it->second; k >= 0; k = m_Tacke[k].sledeca)
            {
                Tacka const& t = m_Tacke[k];
                if (std::abs(t.x - x) <= m_Korak && std::abs(t.y - y) <= m_Korak) nadjeni.push_back(t.id);
            }
        }
    std::sort(nadjeni.begin(), nadjeni.end());
    nadjeni.erase(std::unique(nadjeni.begin(), nadjeni.end()), nadjeni.end());
}
