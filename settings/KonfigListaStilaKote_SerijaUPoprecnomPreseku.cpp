#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <>
CString TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>::DefaultFileName(
    const CPodaciStilaKote_SerijaUPoprecnomPreseku*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"sksp";
}

template <>
const CPodaciStilaKote_SerijaUPoprecnomPreseku&
TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>::DefaultDataSet()
{
    static CPodaciStilaKote_SerijaUPoprecnomPreseku s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        Par(s.m_kotaBezMedjukote, ejskSerija, L"%p%+%n%%c%f/%e");
        Par(s.m_kotaSaMedjukotom, ejskSerija, L"%p%+%f");
        Par(s.m_medjukota, ejskSerija, L"a=%e", L"%n");
        s.m_stilOznake.m_nSimbolSipke = 2;
        s.m_stilOznake.m_bPovezanaKota = 1;
        s.m_stilOznake.m_nMedjukota = 1;
        s.m_stilOznake.m_bPovezanaMedjukota = 0;
        s.m_stilOznake.m_bAutomatskaMedjukota = 0;
        s.m_stilOznake.m_nRibljaKost = 1;
        s.m_stilOznake.m_bJednostranaRibljaKost = 1;
        s.m_stilOznake.m_bKotnaLinija = 1;
    }
    return s;
}

CKonfigListaStilaKote_SerijaUPoprecnomPreseku::CKonfigListaStilaKote_SerijaUPoprecnomPreseku(
    EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>(persistence)
{
}

CKonfigListaStilaKote_SerijaUPoprecnomPreseku::~CKonfigListaStilaKote_SerijaUPoprecnomPreseku() = default;
