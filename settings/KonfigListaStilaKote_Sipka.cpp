#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <> CString TConfigList<CPodaciStilaKote_Sipka>::DefaultFileName(const CPodaciStilaKote_Sipka*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"sks";
}

template <> const CPodaciStilaKote_Sipka& TConfigList<CPodaciStilaKote_Sipka>::DefaultDataSet()
{
    static CPodaciStilaKote_Sipka s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        Par(s.m_kota, ejskSipka, L"%p%+%u%%c%f");
        Par(s.m_kotaSpirale, ejskSipka, L"%p%a%u%%c%f(t=%e)%c");
        s.m_bSpajanjeKota = 1;
        s.m_bRavnanjePoSredini = 0;
        s.m_bNx1UN = 1;
    }
    return s;
}

CKonfigListaStilaKote_Sipka::CKonfigListaStilaKote_Sipka(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_Sipka>(persistence)
{
}

CKonfigListaStilaKote_Sipka::~CKonfigListaStilaKote_Sipka() = default;
