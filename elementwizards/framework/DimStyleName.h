// The working drawing's dimension styles: a walk over their table and the current style's name.
#pragma once

#include "classlib/CString.h"

#include <functional>

class AcDbSymbolTableRecord;

// Calls f in table order with the name of each dimension style whose record opens and whose name
// can be read, its record and whether it is the drawing's current style; every record is closed
// again. false when the drawing has no style table to open.
bool ZaSvakiStilKota(
    const std::function<void(const wchar_t* ime, AcDbSymbolTableRecord& stil, bool tekuci)>& f);

// Empty when the table cannot be opened, no record has the current style's id or its name cannot
// be read.
CString GetCurrentDimStyleName();
