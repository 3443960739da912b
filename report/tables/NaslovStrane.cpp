/*
 * Decides from the table type and the settings how a page title is composed, and supplies the
 * bracketed name and the formwork count for it. For the same settings and type, Razdvojeno and
 * NaslovSaImenom are never both true: where a new-page switch exists, the first needs it off and
 * the second needs it on. Only KolicinaOplate touches the drawing.
 */
#include "report/tables/NaslovStrane.h"
#include "report/model/Izvestaj.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "settings/ReportSettings.h"

namespace naslovstrane
{
bool Razdvojeno(const CReportSettings& s, int tip)
{
    // The new-page switch wins: chapters are apart only when it is off and the type's own setting
    // asks for it.
    switch (tip)
    {
    case eSpecifikacijaSipke:
        return !s.m_bNovaStranaSpecSipke && s.DajSpecSipkeRazdvojeno();
    case eSpecifikacijaSipke2:
        return !s.m_bNovaStranaSpecSipke && s.DajSpecSipke2Razdvojeno();
    case eSpecifikacijaMreze:
        return !s.m_bNovaStranaSpecMreze && s.DajSpecMrezeRazdvojeno();
    case eSpecifikacijaMreze2:
        return !s.m_bNovaStranaSpecMreze && s.DajSpec2MrezeRazdvojeno();
    case eRekapitulacijaMrezePoOpl:
        return !s.m_bNovaStranaRekapMrezePoOpl && s.DajRekapMrezePoOplRazdvojeno();
    case ePlanSecenjaMreze:
        return !s.m_bNovaStranaPlanSecenjaMreze && s.DajPlanSecenjaMrezeRazdvojeno();
    default:
        return false;
    }
}

bool NaslovSaImenom(const CReportSettings& s, int tip, int poOplatama)
{
    switch (tip)
    {
    case eRekapitulacijaSipkePoOpl:
        return true;
    case eSpecPlanaSecenja:
        // The only type for which poOplatama matters.
        return poOplatama != 0;
    case eRekapitulacijaMrezePoOpl:
        return s.m_bNovaStranaRekapMrezePoOpl != 0;
    case ePlanSecenjaMreze:
        return s.m_bNovaStranaPlanSecenjaMreze != 0;
    case eSpecifikacijaSipke:
    case eSpecifikacijaSipke2:
        return s.m_bNovaStranaSpecSipke != 0;
    case eSpecifikacijaMreze:
    case eSpecifikacijaMreze2:
        return s.m_bNovaStranaSpecMreze != 0;
    default:
        return false;
    }
}

bool SaKolicinom(int tip)
{
    return tip == eSpecifikacijaSipke || tip == eSpecifikacijaSipke2 || tip == eSpecifikacijaMreze ||
           tip == eSpecifikacijaMreze2;
}

CString UZagradi(const CString& naslov, const CString& ime)
{
    // "Total" and "Slab" give "Total (Slab)"; an empty name still leaves the brackets.
    return naslov + L" (" + ime + L")";
}

int KolicinaOplate(const CPoglavlje& p)
{
    // A null source is answered before a manager is created.
    if (p.m_idSource.IsNull()) return -1;
    CBaseManager mgr(nullptr, etlLevel1);
    TOtvoreno<const COplata> oplata{mgr, p.m_idSource};
    return oplata ? oplata->GetKolicina() : -1;
}
} // namespace naslovstrane
