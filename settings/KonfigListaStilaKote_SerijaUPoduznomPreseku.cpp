#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <>
CString TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>::DefaultFileName(
    const CPodaciStilaKote_SerijaUPoduznomPreseku*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"sksd";
}

template <>
const CPodaciStilaKote_SerijaUPoduznomPreseku&
TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>::DefaultDataSet()
{
    static CPodaciStilaKote_SerijaUPoduznomPreseku s;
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

CKonfigListaStilaKote_SerijaUPoduznomPreseku::CKonfigListaStilaKote_SerijaUPoduznomPreseku(
    EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>(persistence)
{
}

CKonfigListaStilaKote_SerijaUPoduznomPreseku::~CKonfigListaStilaKote_SerijaUPoduznomPreseku() = default;
