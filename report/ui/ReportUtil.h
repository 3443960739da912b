// Report helpers the window and the exports share: the module's cache of font family names and
// the name under which reports refer to the active drawing.
#pragma once

#include "classlib/CString.h"

class CReportUtil
{
public:
    // Fills the cache of font families once; later calls do nothing.
    static void InitNizKesiranihFontova();
    static bool JeNizKesiranihFontovaPopunjen();
};

// The file name of the working drawing; for a new drawing of the product's template
// "Stavrix7.dwt", the text between the first "[" and the last "]" of the host window's title
// (empty without them).
CString GetActiveDrawingName();
