// The position list of the series dialogs: a grid in the place of a static, one row per bar
// position with its number, shape, steel and reinforcement, the selected row coloured.
#pragma once

#include "command/positions/PozInfo.h"
#include "coresvc/OCArray.h"
#include "classlib/Types.h"

#include <functional>

class APozicijaSipke;
class CDialog;
class CGridCtrl;
class CId;
class CImageList;

class CListaPozicijaSerije
{
public:
    // The selected row and the others.
    static constexpr COLORREF kBojaIzabranog = 0xFFE0E0;
    static constexpr COLORREF kBojaOstalih = 0xFFFFFF;
    // The strip of 16-pixel images of the position lists.
    static constexpr int kSlikePozicija = 22000;

    // The grid anew in the rectangle of the dialog's static mesto, cut to whole rows of at least
    // 26 pixels and 5 more, with the static's id; the static takes the same height and stays
    // under the grid.
    static void Napravi(CDialog& dijalog, CGridCtrl& grid, CImageList& slike, int mesto);
    // The row of a position; the shape cell gets the thread and coupler symbols of its ends, at
    // the drawing's scale over its metres per drawing unit.
    static SPozInfo Red(APozicijaSipke const& pozicija, CId const& id, double razmera,
                        double metaraPoJedinici);
    // The rows of the positions in the formwork's list that podobna takes, in place of the rows
    // there were, by their numbers; Red makes each.
    static void Redovi(CId const& oplata, std::function<bool(CId const&)> const& podobna, double razmera,
                       double metaraPoJedinici, OCArray<SPozInfo>& redovi);
    // The image of a row: 5 for a position without bars and pieces, 8 for a variable one, else 7
    // for a stirrup and 6 for another bar, 3 more without pieces for the schedule.
    static int Slika(SPozInfo const& red);
    // The rows into the grid with the images slika gives; the selected row (1-based, -1 none)
    // coloured, focused and shown.
    static void Popuni(CGridCtrl& grid, OCArray<SPozInfo> const& redovi, int izabrani,
                       int (*slika)(SPozInfo const&) = Slika);
    // The row (1-based) of the position among the rows; else the focused row fokus when it is
    // one of them, else the first; -1 without rows.
    static int RedPozicije(OCArray<SPozInfo> const& redovi, CId const& pozicija, int fokus);
    // The selection colour goes from row stari to row novi.
    static void Oboji(CGridCtrl& grid, int stari, int novi);
};
