#pragma once
// The scale of a section as the section dialogs take it from their scale combo.
#include "classlib/CString.h"

class CComboBox;
class CDialog;

// True with the number when the whole text (blanks after it allowed) is a scale from 0.01 to
// 10 000; false, razmera unchanged, for any other text ("20x" included).
bool ProcitajRazmeruPreseka(const CString& tekst, double& razmera);

// The scale typed in a dialog's scale combo; false, the focus moved to the combo and razmera
// unchanged, when its text is no scale.
bool ProcitajRazmeruIzKomboa(CDialog& dlg, CComboBox& kombo, double& razmera);
