// Points hashed by the grid cell they fall in, so that the points within a distance d of a
// given point are found among those of the few cells that the square of side 2d around it
// touches.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

#include <cstddef>
#include <cstdint>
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
    std::int64_t Celija(double v) const;
    // The key of cell (i, j), and the slot of a key in the table: its own, or the empty one
    // where it would go.
    static std::uint64_t Kljuc(std::int64_t i, std::int64_t j);
    std::size_t Slot(std::uint64_t kljuc) const;
    void Prosiri(std::size_t mesta);

    // The points in the order they were added; each cell chains its points from the last one.
    struct Tacka
    {
        double x, y;
        int id, sledeca;
    };
    // A cell of the open-addressed table; poslednja is -1 in an empty slot.
    struct Polje
    {
        std::uint64_t kljuc;
        int poslednja;
    };
    double m_D;
    double m_Korak;
    double m_Celija;
    std::vector<Tacka> m_Tacke;
    std::vector<Polje> m_Polja;
    std::size_t m_BrojPolja = 0;
};
