/*
 * Builds a grid over a dialog placeholder and returns the width its columns can share.
 */
#include "command/formworks/GridOplata.h"

#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/System.h"

namespace
{
constexpr int kBitmapaIkona = 15024;
}

int NapraviGridOplata(CDialog& dijalog, CGridCtrl& grid, CImageList& slike, int id, int kolona, int fiksnih,
                      BOOL lista)
{
    grid.CreateInPlaceOf(&dijalog, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    grid.SetColumnCount(kolona);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(fiksnih);
    grid.SetColumnResize(FALSE);
    grid.SetRowResize(FALSE);
    grid.SetListMode(lista);
    grid.SetHandleTabKey(FALSE);
    grid.EnableTitleTips(FALSE);
    grid.SetTrackFocusCell(FALSE);
    // Magenta is the mask colour, so such pixels become transparent.
    slike.Create(kBitmapaIkona, 16, 1, RGB(255, 0, 255));
    grid.SetImageList(&slike);
    CRect klijent;
    grid.GetClientRect(&klijent);
    // The scroll bar's width is deducted even while none shows, so columns fitted to the result
    // leave room for it.
    return klijent.Width() - GetSystemMetrics(SM_CXVSCROLL);
}
