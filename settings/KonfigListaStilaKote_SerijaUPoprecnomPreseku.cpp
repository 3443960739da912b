#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::SerijaUPreseku;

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
        SerijaUPreseku(s);
    }
    return s;
}

CKonfigListaStilaKote_SerijaUPoprecnomPreseku::CKonfigListaStilaKote_SerijaUPoprecnomPreseku(
    EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>(persistence)
{
}

CKonfigListaStilaKote_SerijaUPoprecnomPreseku::~CKonfigListaStilaKote_SerijaUPoprecnomPreseku() = default;
