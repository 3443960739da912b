#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::SerijaUPreseku;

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
        SerijaUPreseku(s);
    }
    return s;
}

CKonfigListaStilaKote_SerijaUPoduznomPreseku::CKonfigListaStilaKote_SerijaUPoduznomPreseku(
    EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>(persistence)
{
}

CKonfigListaStilaKote_SerijaUPoduznomPreseku::~CKonfigListaStilaKote_SerijaUPoduznomPreseku() = default;
