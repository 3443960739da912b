// The two grids of the storey wizards' first pages: the elements (number, name, quantity) and
// the levels of the current element (number, level in metres), with the current row coloured.
#pragma once

#include "elementwizards/framework/Levels.h"
#include "elementwizards/framework/ObjectsAndLevels.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/grid/GridCtrl.h"

class CWnd;

namespace tabele_elemenata
{
// The current row's background, the others'.
constexpr COLORREF kBojaTekuceg = RGB(224, 224, 255);
constexpr COLORREF kBojaOstalih = RGB(255, 255, 255);

// The grid made over the page's placeholder of its id, with its columns and header: the elements'
// grid of three columns ("Naziv", "x") or the levels' grid of two ("Nivo (m)").
void Napravi(CWnd* strana, CGridCtrl& grid, int id, bool elementi);

// The cells of the row from column 1 on in the colour; every row white.
void ObeleziRed(CGridCtrl& grid, int red, COLORREF boja);
void IzbeliSve(CGridCtrl& grid);
// The rows (1-based) with a selected cell from column 1 on.
void IzabraniRedovi(const CGridCtrl& grid, CArray<int, int>& redovi);

CString Broj(int n);

// Rows 1 … n: number, name and a quantity cell of 1 to 10000; row istaknut (1-based, 0 none)
// coloured. The grid has its rows already.
template <class T>
void UpisiElemente(CGridCtrl& grid, const OCArray<CObjectsAndLevels<T>>& elementi, int istaknut)
{
    for (int i = 0; i < elementi.GetSize(); ++i)
    {
        const CObjectsAndLevels<T>& e = elementi[i];
        grid.SetItemText(i + 1, 0, Broj(i + 1));
        grid.SetItemText(i + 1, 1, e.m_strNaziv);
        grid.SetCellType(i + 1, 2, RUNTIME_CLASS(CLimitedIntCell));
        if (auto* c = dynamic_cast<CLimitedIntCell*>(grid.GetCell(i + 1, 2)))
        {
            c->SetMin(1, TRUE);
            c->SetMax(10000, TRUE);
            c->Set(e.m_nKomada);
        }
        grid.SetItemFormat(i + 1, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        ObeleziRed(grid, i + 1, i + 1 == istaknut ? kBojaTekuceg : kBojaOstalih);
    }
}

// The levels as rows 1 … m, row istaknut coloured, at the decimals given.
void UpisiNivoe(CGridCtrl& grid, const CDblLevelArray& nivoi, int istaknut, int decimale);
} // namespace tabele_elemenata
