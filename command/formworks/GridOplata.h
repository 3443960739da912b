// The grid of the formwork dialogs, made over its placeholder as the formwork list makes it.
#pragma once

#include "uicontrols/grid/GridCtrl.h"

class CDialog;
class CImageList;

// The grid over the dialog's placeholder id: the columns, one fixed row and the fixed columns,
// list mode or not, no resizing, tab-key handling, title tips or focus-cell tracking, and the
// module's image strip in slike. The width of its client area less a vertical scroll bar.
int NapraviGridOplata(CDialog& dijalog, CGridCtrl& grid, CImageList& slike, int id, int kolona, int fiksnih,
                      BOOL lista);
