#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <>
CString TConfigList<CPodaciStilaKote_Specifikator>::DefaultFileName(const CPodaciStilaKote_Specifikator*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"skf";
}

template <> const CPodaciStilaKote_Specifikator& TConfigList<CPodaciStilaKote_Specifikator>::DefaultDataSet()
{
    static CPodaciStilaKote_Specifikator s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        Par(s.m_kotaSipke, ejskSpecifikatorSipka, L"%p%+%n%a%u%%c%f L=%L (%zn)");
        Par(s.m_kotaSpirale, ejskSpecifikatorSipka, L"%p%a%u%%c%f(t=%e) L=%L (%zn)");
        Par(s.m_kotaSerije, ejskSpecifikatorSerija, L"%p%+%n%a%u%%c%f/%e L=%L (%zn)");
        Par(s.m_kotaMrezeUPreseku, ejskSpecMrezeUPoprecnomPreseku, L"%p%f");
        s.m_bDuzineSegmenata = 1;
    }
    return s;
}

CKonfigListaStilaKote_Specifikator::CKonfigListaStilaKote_Specifikator(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_Specifikator>(persistence)
{
}

CKonfigListaStilaKote_Specifikator::~CKonfigListaStilaKote_Specifikator() = default;
