// What the footing pages' control groups share: the drawing's length unit and edit decimals,
// and the combo of the bar diameters of a steel grade (its bending items) beside the list of
// their values.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"

class CComboBox;
class CEditDoubleWithRange;

struct SJediniceCrteza
{
    double m_dMetaraPoJedinici = 1.0;
    int m_nJedinicaDuzine = 0;
    int m_nBrojDecimala = 4;

    // Read from the drawing's document; a drawing without one keeps the defaults.
    static SJediniceCrteza IzDokumenta();
    // The drawing's length unit, its decimals in fixed notation.
    void PostaviDuzinu(CEditDoubleWithRange& edit) const;
};

// Fills the combo with the names of the grade's bending items, in the grade's order, and the
// list with their diameters. The last item named as naziv is selected, else the first, and
// naziv and precnik take it; a grade that is unknown or has no items leaves the combo empty and
// them unchanged.
void NapuniPrecnike(CComboBox& combo, CArray<double, double>& precnici, const CString& celik, CString& naziv,
                    double& precnik);
// Item indeks of the combo chosen: false when its text is naziv (nothing changes), else naziv
// and precnik take the item.
bool PreuzmiPrecnik(const CComboBox& combo, const CArray<double, double>& precnici, int indeks,
                    CString& naziv, double& precnik);
