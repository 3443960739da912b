// Points hashed by the grid cell they fall in, so that the points within a distance d of a
// given point are found among those of its own and the eight neighbouring cells.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class GEOMETRYZVX_API CMrezaTacaka
{
public:
    // d is the largest distance a search asks about; it must be positive.
    explicit CMrezaTacaka(double d);

    void Dodaj(double x, double y, int id);
    // The ids of every point within d of (x, y), and maybe a few more, in increasing order.
    void Pretrazi(double x, double y, std::vector<int>& nadjeni) const;

private:
    struct Kljuc
    {
        std::int64_t i, j;
        bool operator==(Kljuc const&) const = default;
    };
    struct HesKljuca
    {
        std::size_t operator()(Kljuc const& k) const
        {
            return std::hash<std::uint64_t>()((std::uint64_t)k.i * 0x9E3779B97F4A7C15ull +
                                              (std::uint64_t)k.j);
        }
    };
    std::int64_t Celija(double v) const;

    double m_Korak;
    std::unordered_map<Kljuc, std::vector<int>, HesKljuca> m_Celije;
};
