// Points hashed by the grid cell they fall in, so that the points within a distance d of a
// given point are found among those of the few cells that the square of side 2d around it
// touches.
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

    // Room for n points without growing.
    void Rezervisi(int n);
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

    // The points in the order they were added; each cell chains its points from the last one.
    struct Tacka
    {
        double x, y;
        int id, sledeca;
    };
    double m_D;
    double m_Korak;
    std::vector<Tacka> m_Tacke;
    std::unordered_map<Kljuc, int, HesKljuca> m_Poslednja;
};
