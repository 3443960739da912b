// The paging and the keys of a shape matrix: pages of rows x columns cells over n shapes.
#pragma once

#include "command/CommandApi.h"
#include "classlib/Types.h"

#include <functional>

class CEditWithCmndGCTipskaGeometrija;
class CGCMatrixNotifier;
class CTipskiLinEnt;
class CWnd;
template <class T> class OCArray;

struct SMatricaOblika
{
    int kolona;
    int celija;

    // Where the active entry of n shapes shows: an index outside them becomes 0, then the page
    // start and the cell on that page.
    COMMAND_API void Polozaj(int n, int& aktivna, int& pocetak, int& izabrana) const;
    // The page start and the selected cell after the key, from page start p and cell s over n
    // shapes; false for a key the matrix does not handle (Insert and Delete are handled, and do
    // nothing).
    COMMAND_API bool Kljuc(unsigned long long key, int n, int p, int s, int& strana, int& izabrana) const;
    // The cells over the dialog's frame control, row by row, each a pixel smaller than its place,
    // with ids from prviId, the dialog font's face at 7 points and the active cell marked. A
    // missing frame or a cell that is not created is an internal error.
    COMMAND_API void NapraviCelije(CWnd& dijalog, int idOkvira, int prviId, CGCMatrixNotifier* notifier,
                                   CEditWithCmndGCTipskaGeometrija* celije, OCArray<int>& ids,
                                   int aktivna) const;
    // The cells of the page from pocetak: each over an entry gets its dialog polylines, name,
    // stirrup switch and the colour boja gives it, zoomed to its extents; the others are emptied.
    // The selection mark moved from cell stara to cell nova, which takes the focus with its blink
    // switch on; both are redrawn.
    COMMAND_API static void Premesti(CEditWithCmndGCTipskaGeometrija& stara,
                                     CEditWithCmndGCTipskaGeometrija& nova);
    // Cell nova becomes the active one: nothing when it already is and carries its mark; a
    // negative index is an internal error.
    COMMAND_API static void Aktiviraj(CEditWithCmndGCTipskaGeometrija* celije, int& aktivna, int nova);
    // A click on the cell: made active, and redrawn and focused once more when it already was.
    COMMAND_API static void Klik(CEditWithCmndGCTipskaGeometrija* celije, int& aktivna, int celija);
    // The focus back on the active cell, which is redrawn.
    COMMAND_API static void Fokus(CEditWithCmndGCTipskaGeometrija& aktivna);
    // A key the cells forwarded, over n shapes: the page start and the active cell moved, the
    // page filled again by popuni when it changed; a key the matrix does not handle is the
    // internal error "Poslato dugme se ne hendluje.".
    COMMAND_API void Taster(unsigned long long key, int n, int& pocetak,
                            CEditWithCmndGCTipskaGeometrija* celije, int& aktivna,
                            std::function<void()> const& popuni) const;
    COMMAND_API void Popuni(CEditWithCmndGCTipskaGeometrija* celije, OCArray<CTipskiLinEnt> const& niz,
                            int pocetak, std::function<COLORREF(CTipskiLinEnt const&)> const& boja) const;
};
