#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::KoteSerije;

template <>
CString TConfigList<CPodaciStilaKote_SerijaUOsnovi>::DefaultFileName(const CPodaciStilaKote_SerijaUOsnovi*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"skso";
}

template <>
const CPodaciStilaKote_SerijaUOsnovi& TConfigList<CPodaciStilaKote_SerijaUOsnovi>::DefaultDataSet()
{
    static CPodaciStilaKote_SerijaUOsnovi s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        KoteSerije(s);
        s.m_stilOznake.m_bSimbolUnutarSerije = 1;
        s.m_stilOznake.m_bSimbolNaKrajevima = 0;
        s.m_stilOznake.m_bSimbolNaGranicamaSegmenta = 0;
        s.m_stilOznake.m_bRibljaKostUPunomPrikazu = 1;
        s.m_stilOznake.m_bPovezanaKota = 1;
        s.m_stilOznake.m_nMedjukota = 1;
        s.m_stilOznake.m_bPovezanaMedjukota = 0;
        s.m_stilOznake.m_bAutomatskaMedjukota = 0;
        s.m_stilOznake.m_nRibljaKost = 1;
        s.m_stilOznake.m_nRetko = 1;
    }
    return s;
}

CKonfigListaStilaKote_SerijaUOsnovi::CKonfigListaStilaKote_SerijaUOsnovi(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_SerijaUOsnovi>(persistence)
{
}

CKonfigListaStilaKote_SerijaUOsnovi::~CKonfigListaStilaKote_SerijaUOsnovi() = default;
