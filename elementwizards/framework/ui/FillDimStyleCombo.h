// The dimension-style list of the wizard pages.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "host/DbObject.h"

class CComboBox;

// Appends to the combo the names of the working drawing's dimension styles in the order of its
// table, and their ids to idovi (the caller passes both empty); selects the style named exactly
// ime, else the drawing's current one, else none (-1). The index selected, also in izabran;
// when the table cannot be opened nothing is added and izabran is left as it was.
int FillDimStyleCombo(CComboBox& kombo, int& izabran, CArray<AcDbObjectId>& idovi, const CString& ime);

// Fills a sorted combo with the names of the working drawing's dimension styles (erased ones and
// unreadable names skipped) and selects the drawing's current style by its name. The name
// selected, empty when the drawing has no style table or no current style listed.
CString FillSortedDimStyleCombo(CComboBox& kombo);
