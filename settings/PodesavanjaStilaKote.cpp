/*
 * Fills built-in dimension styles with their text templates and marks. SerijaUPreseku first takes
 * the templates common to series from KoteSerije, which sets each pair through Par.
 */
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Assert.h"

namespace ConfigListDetail
{
void ProveriUgradjeni(bool bUspeo)
{
    S4_ASSERT(bUspeo);
}

void Par(CDvaFormataTekstaKote& par, EJezikStilaKote jezik, const wchar_t* prvi, const wchar_t* drugi)
{
    // Postavi runs as an argument, so the template is set whatever the check does with the result.
    ProveriUgradjeni(par.m_prviFormat.Postavi(jezik, prvi));
    ProveriUgradjeni(par.m_drugiFormat.Postavi(jezik, drugi));
}

void KoteSerije(CPodaciStilaKote_Serija& s)
{
    Par(s.m_kotaBezMedjukote, ejskSerija, L"%p%+%n%%c%f/%e");
    Par(s.m_kotaSaMedjukotom, ejskSerija, L"%p%+%f");
    Par(s.m_medjukota, ejskSerija, L"a=%e", L"%n");
}

void SerijaUPreseku(CPodaciStilaKote_SerijaUPreseku& s)
{
    KoteSerije(s);
    // Each mark is written, even where it equals the class default, so nothing from an earlier
    // style stays.
    s.m_stilOznake.m_nSimbolSipke = 2;
    s.m_stilOznake.m_bPovezanaKota = 1;
    s.m_stilOznake.m_nMedjukota = 1;
    s.m_stilOznake.m_bPovezanaMedjukota = 0;
    s.m_stilOznake.m_bAutomatskaMedjukota = 0;
    s.m_stilOznake.m_nRibljaKost = 1;
    s.m_stilOznake.m_bJednostranaRibljaKost = 1;
    s.m_stilOznake.m_bKotnaLinija = 1;
}
} // namespace ConfigListDetail
