#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <> CString TConfigList<CPodaciStilaKote_MontArm>::DefaultFileName(const CPodaciStilaKote_MontArm*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"skma";
}

template <> const CPodaciStilaKote_MontArm& TConfigList<CPodaciStilaKote_MontArm>::DefaultDataSet()
{
    static CPodaciStilaKote_MontArm s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        s.m_kota.m_prviFormat.Postavi(ejskMontArm, L"%+%n%a%%c%f/%e");
        s.m_kota.m_drugiFormat.Postavi(ejskMontArm, L"");
    }
    return s;
}

CKonfigListaStilaKote_MontArm::CKonfigListaStilaKote_MontArm(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_MontArm>(persistence)
{
}

CKonfigListaStilaKote_MontArm::~CKonfigListaStilaKote_MontArm() = default;
