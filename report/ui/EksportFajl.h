// What the export dialogs share: the file edit 2096 with its browse button 2093, and the question
// before an existing file is overwritten.
#pragma once

#include "classlib/CString.h"

class CDialog;

// Runs the translated save dialog from the text of the dialog's file edit with the default
// extension and the filter; unless cancelled, the chosen path goes into the edit.
void IzaberiIzlazniFajl(CDialog& dialog, int editId, const wchar_t* extension, const wchar_t* filter);
// True when no file of that name exists or the user agrees to overwrite it.
bool SmeDaPisePreko(const CString& path);
