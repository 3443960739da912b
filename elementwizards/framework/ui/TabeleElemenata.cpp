/*
 * Sets up and fills the grids of the wizard pages, either a list of elements with name and count
 * columns or a list of levels with one value column. Row 0 and column 0 are fixed headers, so data
 * loops start at 1 and data item i sits in row i + 1. Napravi comes first, as the other functions
 * work on an existing grid.
 */
#include "elementwizards/framework/ui/TabeleElemenata.h"
#include "coresvc/Translator.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "ui/CWnd.h"
#include "ui/System.h"

namespace tabele_elemenata
{
void Napravi(CWnd* strana, CGridCtrl& grid, int id, bool elementi)
{
    grid.CreateInPlaceOf(strana, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetRowResize(FALSE);
    grid.SetColumnResize(FALSE);
    grid.SetListMode(TRUE);
    grid.SetSingleRowSelection(FALSE);
    grid.SetHandleTabKey(TRUE);
    grid.EnableTitleTips(FALSE);
    grid.SetTrackFocusCell(FALSE);
    CRect klijent;
    const int traka = GetSystemMetrics(SM_CXVSCROLL);
    grid.SetColumnCount(elementi ? 3 : 2);
    grid.SetRowCount(1);
    grid.GetClientRect(&klijent);
    grid.SetColumnWidth(0, 25);
    if (elementi)
    {
        // Room is kept for a vertical scroll bar. With a client width of 200 and a bar of 17 the
        // name column gets 200 - 17 - 50 = 133, and 25 + 133 + 25 leaves exactly 17 free.
        grid.SetColumnWidth(1, klijent.Width() - traka - 50);
        grid.SetColumnWidth(2, 25);
        grid.SetItemText(0, 1, gPyLang.Do(L"Naziv"));
        grid.SetItemText(0, 2, gPyLang.Do(L"$$x"));
        grid.SetItemFormat(0, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    else
    {
        grid.SetColumnWidth(1, klijent.Width() - traka - 25);
        grid.SetItemText(0, 1, CString(gPyLang.Do(L"Nivo")) + L" (m)");
    }
    grid.SetItemFormat(0, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void ObeleziRed(CGridCtrl& grid, int red, COLORREF boja)
{
    for (int k = 1; k < grid.GetColumnCount(); ++k)
        grid.SetItemBkColour(red, k, boja);
}

void IzbeliSve(CGridCtrl& grid)
{
    for (int r = 1; r < grid.GetRowCount(); ++r)
        ObeleziRed(grid, r, kBojaOstalih);
}

void IzabraniRedovi(const CGridCtrl& grid, CArray<int, int>& redovi)
{
    redovi.RemoveAll();
    for (int r = 1; r < grid.GetRowCount(); ++r)
        for (int k = 1; k < grid.GetColumnCount(); ++k)
            if (grid.IsCellSelected(r, k))
            {
                redovi.Add(r);
                // One selected cell is enough; stopping here keeps a row with several selected
                // cells from being listed twice.
                break;
            }
}

CString Broj(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

void UpisiNivoe(CGridCtrl& grid, const CDblLevelArray& nivoi, int istaknut, int decimale)
{
    // The grid is not resized here, so the caller provides a row for each level below the header.
    for (int i = 0; i < nivoi.m_aKote.GetSize(); ++i)
    {
        grid.SetItemText(i + 1, 0, Broj(i + 1));
        grid.SetCellType(i + 1, 1, RUNTIME_CLASS(CLimitedDoubleCell));
        // The cell is fetched after its type is set, since the number of decimals and the value go
        // through CLimitedDoubleCell. If the cast fails, the value is skipped but the row is still
        // numbered and coloured.
        if (auto* c = dynamic_cast<CLimitedDoubleCell*>(grid.GetCell(i + 1, 1)))
        {
            c->SetBrojDecimala(decimale);
            c->Set(1, nivoi.m_aKote[i]);
        }
        // istaknut is a grid row counted from 1: 2 highlights the level at index 1, and 0
        // highlights none.
        ObeleziRed(grid, i + 1, i + 1 == istaknut ? kBojaTekuceg : kBojaOstalih);
    }
}
} // namespace tabele_elemenata
