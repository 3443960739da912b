// Setting the templates of the built-in dimension styles.
#pragma once

#include "settings/PodaciStilaKote_SerijaUPreseku.h"

namespace ConfigListDetail
{
// A failed parse of a built-in template is an internal error.
void ProveriUgradjeni(bool bUspeo);
// Both templates in the language; the second empty unless given.
void Par(CDvaFormataTekstaKote& par, EJezikStilaKote jezik, const wchar_t* prvi, const wchar_t* drugi = L"");
// The templates every built-in series style starts from.
void KoteSerije(CPodaciStilaKote_Serija& s);
// The built-in series style in a section (longitudinal and cross alike).
void SerijaUPreseku(CPodaciStilaKote_SerijaUPreseku& s);
} // namespace ConfigListDetail
