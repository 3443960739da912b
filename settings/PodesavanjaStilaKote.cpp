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
    ProveriUgradjeni(par.m_prviFormat.Postavi(jezik, prvi));
    ProveriUgradjeni(par.m_drugiFormat.Postavi(jezik, drugi));
}
} // namespace ConfigListDetail
