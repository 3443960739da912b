#include "uicontrols/LimitedTextCell.h"

IMPLEMENT_DYNCREATE(CLimitedTextCell, CGridCell)
