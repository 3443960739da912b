// Greek letters written as Latin letters between "#g" marks (the way the Symbol font shows
// them) turned into the Unicode Greek letters.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

class CORESVC_API CGreek
{
public:
    static const wchar_t s_startSmall = L'a';
    static const wchar_t s_endSmall = L'z';
    static const wchar_t s_startCapital = L'A';
    static const wchar_t s_endCapital = L'Z';
    static const wchar_t s_SmallGreek[26];
    static const wchar_t s_CapitalGreek[26];

    // Every "#g" is dropped and switches the Greek mode; the code page does not matter.
    static CString ConvertToUnicode(const wchar_t* text, UINT codePage);
};
