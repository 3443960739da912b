#include "cmdsections/RazmeraPreseka.h"

#include <cwchar>
#include <cwctype>

bool ProcitajRazmeruPreseka(const CString& tekst, double& razmera)
{
    wchar_t* kraj = nullptr;
    const double broj = std::wcstod(tekst.GetString(), &kraj);
    while (kraj && std::iswspace(*kraj))
        ++kraj;
    if (kraj == tekst.GetString() || (kraj && *kraj) || !(broj >= 0.01 && broj <= 10000)) return false;
    razmera = broj;
    return true;
}
