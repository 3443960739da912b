#include "geometryzvx/primitives/MrezaTacaka.h"

#include <algorithm>
#include <cmath>

CMrezaTacaka::CMrezaTacaka(double d) : m_Korak(d > 0 ? d : 1e-12) {}

std::int64_t CMrezaTacaka::Celija(double v) const
{
    // Far-off coordinates share the outermost cells rather than overflow.
    const double c = std::floor(v / m_Korak);
    return (std::int64_t)std::clamp(c, -1e15, 1e15);
}

void CMrezaTacaka::Dodaj(double x, double y, int id)
{
    m_Celije[Kljuc{Celija(x), Celija(y)}].push_back(id);
}

void CMrezaTacaka::Pretrazi(double x, double y, std::vector<int>& nadjeni) const
{
    nadjeni.clear();
    const std::int64_t ci = Celija(x), cj = Celija(y);
    for (std::int64_t i = ci - 1; i <= ci + 1; i++)
        for (std::int64_t j = cj - 1; j <= cj + 1; j++)
        {
            const auto it = m_Celije.find(Kljuc{i, j});
            if (it != m_Celije.end()) nadjeni.insert(nadjeni.end(), it->second.begin(), it->second.end());
        }
    std::sort(nadjeni.begin(), nadjeni.end());
    nadjeni.erase(std::unique(nadjeni.begin(), nadjeni.end()), nadjeni.end());
}
