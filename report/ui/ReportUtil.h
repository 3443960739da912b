// Report helpers the window and the exports share: the module's cache of font family names and
// the name under which reports refer to the active drawing.
#pragma once

#include "coresvc/OCArray.h"
#include "classlib/CString.h"
#include "gfx/Gdi.h"

#include <set>
#include <string>

class CReportUtil
{
public:
    // Fills the cache of font families once, from the families of every character set; later
    // calls do nothing. The cache is never emptied.
    static void InitNizKesiranihFontova();
    static bool JeNizKesiranihFontovaPopunjen();
    // Appends the font's full name to the cache unless it is there; 1, so the enumeration goes on.
    static int CALLBACK EnumFontFamCallBackEx(ENUMLOGFONTEXW* font, NEWTEXTMETRICEXW* metrics, int type,
                                              LPARAM);

    // The cached names in the order found.
    static OCArray<CString> m_nizKesiranihFontova;
    // The same names, which keep the array free of duplicates.
    static std::set<std::wstring> m_mapaKesiranihFontova;
    // How many times the cache was filled from an enumeration.
    static int s_nNabrajanja;
};

// The file name of the host's current document; for a new drawing of the product's template
// "Stavrix7.dwt", the text between the first "[" and the last "]" of the host window's title
// (empty without them or with nothing between).
CString GetActiveDrawingName();
// The active drawing's name with its extension replaced by the given one (".rtf", ".bvbs");
// empty when the name is.
CString ActiveDrawingNameWithExtension(const wchar_t* extension);
