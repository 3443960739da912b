// Row assignment of intervals lying side by side across a direction: the staggering of bars and
// the rows of bar pieces that the tiling re-joins into series.
#pragma once

#include "command/CommandApi.h"

#include <vector>

// A sort key and the element's index before sorting.
struct SZaUregjivanje
{
    double m_dKljuc = 0.0;
    int m_nIndeks = 0;
};

// Sorts by key ascending (keys equal within the default tolerance keep their order), so that a
// re-run gives the same order.
COMMAND_API void SortirajZaUregjivanje(std::vector<SZaUregjivanje>& kljucevi);

// Overlap of [a1, a2] and [b1, b2] (start <= end): the overlap w, the length of the parts outside
// it r, and the part of each interval outside it. Values within the default tolerance of 0 are 0.
COMMAND_API void PreklapanjeIntervala(double a1, double a2, double b1, double b2, double& w, double& r,
                                      double& ostatakA, double& ostatakB);

// One element of the row assignment: its interval along x, its y and its class.
struct SElementReda
{
    double m_dPocetak = 0.0;
    double m_dKraj = 0.0;
    double m_dY = 0.0;
    int m_nKlasa = 0;
};

// A row number per element, rows numbered from 0 without gaps. The elements come in ascending
// order of y. An element joins the row of the nearest earlier element of its class that it
// overlaps by at least half of either interval (the largest overlap wins, then the smaller
// remainder); a row that already has an element at its y is closed to it. Afterwards rows of a
// single element are merged into single rows of the level before.
COMMAND_API std::vector<int> RasporediURedove(std::vector<SElementReda> const& elementi);
