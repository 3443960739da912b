// The dimension-style list of the wizard pages.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "host/DbObject.h"

class CComboBox;

// Refills the combo with the names of the working drawing's dimension styles in the order of its
// table and ids with their ids; selects the style named ime, else the drawing's current one.
// The index selected (also in izabran), -1 when the drawing has no style.
int FillDimStyleCombo(CComboBox& kombo, int& izabran, CArray<AcDbObjectId>& idovi, const CString& ime);

// Fills a sorted combo with the names of the working drawing's dimension styles (erased ones and
// unreadable names skipped) and selects the drawing's current style by its name. The name
// selected, empty when the drawing has no style table or no current style listed.
CString FillSortedDimStyleCombo(CComboBox& kombo);
