#include "coresvc/Greek.h"

const wchar_t CGreek::s_SmallGreek[26] = {
    L'\u03B1', L'\u03B2', L'\u03C7', L'\u03B4', L'\u03B5', L'\u0444', L'\u03B3', L'\u03B7', L'\u03B9',
    L'\u03C6', L'\u03BA', L'\u03BB', L'\u03BC', L'\u03BD', L'\u03BF', L'\u03C0', L'\u03B8', L'\u03C1',
    L'\u03C3', L'\u03C4', L'\u03C5', L'\u03CE', L'\u03C9', L'\u03BE', L'\u03C8', L'\u03B6'};

const wchar_t CGreek::s_CapitalGreek[26] = {
    L'\u0391', L'\u0392', L'\u03A7', L'\u0394', L'\u0395', L'\u03A6', L'\u0393', L'\u0397', L'\u0399',
    L'\u03C5', L'\u039A', L'\u039B', L'\u039C', L'\u039D', L'\u039F', L'\u03A0', L'\u0398', L'\u03A1',
    L'\u03A3', L'\u03A4', L'\u03A5', L'\u03C2', L'\u03A9', L'\u039E', L'\u03A8', L'\u0396'};

CString CGreek::ConvertToUnicode(const wchar_t* text, UINT)
{
    CString out;
    bool greek = false;
    for (const wchar_t* p = text ? text : L""; *p; ++p)
    {
        wchar_t c = *p;
        if (c == L'#' && p[1] == L'g')
        {
            greek = !greek;
            ++p;
        }
        else if (greek && c >= s_startSmall && c <= s_endSmall)
            out += s_SmallGreek[c - s_startSmall];
        else if (greek && c >= s_startCapital && c <= s_endCapital)
            out += s_CapitalGreek[c - s_startCapital];
        else if (greek && c == L'\u00C6')
            out += L'\u00D8';
        else
            out += c;
    }
    return out;
}
