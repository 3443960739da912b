// Setting the templates of the built-in dimension styles.
#pragma once

#include "settings/DvaFormataTekstaKote.h"

namespace ConfigListDetail
{
// A failed parse of a built-in template is an internal error.
void ProveriUgradjeni(bool bUspeo);
// Both templates in the language; the second empty unless given.
void Par(CDvaFormataTekstaKote& par, EJezikStilaKote jezik, const wchar_t* prvi, const wchar_t* drugi = L"");
} // namespace ConfigListDetail
