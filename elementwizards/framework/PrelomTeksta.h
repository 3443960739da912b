// Word lines of a caption for the wizards' tables: every word a line of its own, a word longer
// than n characters cut once into its first n characters and the rest. Blanks are spaces and tabs.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"

// Appends the word lines of the text; the array's new size. A blank text appends nothing and
// gives 0, whatever the array holds.
int WrapTextToLines(CString text, OCArray<CString>& lines, int n);
// The same into an emptied array: the number of lines.
int PodeliTekstNaRedove(const CString& text, OCArray<CString>& lines, int n);
