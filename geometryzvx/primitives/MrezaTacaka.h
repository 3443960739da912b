// Points hashed by the grid cell they fall in, so that the points within a distance d of a
// given point are found among those of its own and the eight neighbouring cells.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class CMrezaTacaka
{
public:
    // d is the largest distance a search asks about; it must be positive.
    explicit CMrezaTacaka(double d);

    void Dodaj(double x, double y, int id);
    // The ids of every point within d of (x, y), and maybe a few more, in increasing order.
    void Pretrazi(double x, double y, std::vector<int>& nadjeni) const;

private:
    std::int64_t Celija(double v) const;
    static std::uint64_t Kljuc(std::int64_t i, std::int64_t j);

    double m_Korak;
    std::unordered_map<std::uint64_t, std::vector<int>> m_Celije;
};
