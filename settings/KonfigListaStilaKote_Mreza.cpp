#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <> CString TConfigList<CPodaciStilaKote_Mreza>::DefaultFileName(const CPodaciStilaKote_Mreza*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"skm";
}

template <> const CPodaciStilaKote_Mreza& TConfigList<CPodaciStilaKote_Mreza>::DefaultDataSet()
{
    static CPodaciStilaKote_Mreza s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        Par(s.m_zajednickaKota, ejskMreza, L"%p%+%f", L"%Lx%B");
        Par(s.m_posebnaKota, ejskMreza, L"%p");
        Par(s.m_kotaUPreseku, ejskMrezaUPoprecnomPreseku, L"%p%f");
        s.PostaviJeLiPojedinacna(1);
        s.PostaviJeLiZajednicka(1);
    }
    return s;
}

CKonfigListaStilaKote_Mreza::CKonfigListaStilaKote_Mreza(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_Mreza>(persistence)
{
}

CKonfigListaStilaKote_Mreza::~CKonfigListaStilaKote_Mreza() = default;
