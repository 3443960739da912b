// The mesh cutting plan of the drawing (rules in entitystore/README.md): the pieces of the
// scheduled meshes laid on stock sheets of their mesh types, computed at construction. Built
// with every id empty it first renews the drawing's cutting indices; built with a formwork to
// search it also looks for an order of that formwork's positions that needs fewer stock sheets.
#pragma once

#include "entitystore/PlanSecenjaOplate.h"
#include "classlib/CArray.h"

#include <vector>

class AcDbDatabase;

class ENTITYSTORE_API CPlanSecenja
{
public:
    // Strips across the whole width, or shelves of pieces side by side.
    enum EAlgoritam : int
    {
        eaTrake = 0,
        eaPolice = 1,
    };
    // At most so many plans are tried by the arrangement search.
    static constexpr int kNajviseRasporeda = 5000;

    // The sorting and adding modes know 0 only. idOplate limits the answer to that formwork's
    // plan, idPozicije to the cut sheets holding a piece of that position. The working drawing
    // for none.
    CPlanSecenja(const CId& idPretrage, int algoritam, int sortiranje, int dodavanje, const CId& idOplate,
                 const CId& idPozicije, AcDbDatabase* db = nullptr);

    // How many plans were constructed in this process.
    static int BrojKonstrukcija() { return gm_nKonstrukcija; }
    const std::vector<CPlanSecenjaOplate>& GetArrOplata() const { return m_oplate; }

    // The search: the stock sheets the formwork's pieces need, sharing in the formwork, in the
    // order of the ordinals and in the best order found; that order as indices into the
    // formwork's list of positions.
    int DajBrojTabliTekuciRaspored() const { return m_nTekuci; }
    int DajBrojTabliNajboljiRaspored() const { return m_nNajbolji; }
    void DajNajboljiRaspored(CArray<int, int>& raspored) const
    {
        raspored.RemoveAll();
        for (int i : m_raspored)
            raspored.Add(i);
    }

private:
    static int gm_nKonstrukcija;
    std::vector<CPlanSecenjaOplate> m_oplate;
    int m_nTekuci = 0;
    int m_nNajbolji = 0;
    std::vector<int> m_raspored;
};
