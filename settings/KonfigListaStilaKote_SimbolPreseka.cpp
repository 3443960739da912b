#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <>
CString TConfigList<CPodaciStilaKote_SimbolPreseka>::DefaultFileName(const CPodaciStilaKote_SimbolPreseka*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"ssp";
}

template <>
const CPodaciStilaKote_SimbolPreseka& TConfigList<CPodaciStilaKote_SimbolPreseka>::DefaultDataSet()
{
    static CPodaciStilaKote_SimbolPreseka s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        ConfigListDetail::ProveriUgradjeni(s.m_oznakaIzvorista.Postavi(ejskSimbolPresekaIzvoriste, L"%p"));
        s.m_iPolozaj = 1;
        Par(s.m_oznakaOdredista, ejskSimbolPresekaOdrediste, L"%p-%p", L"R=1:%f");
        s.m_bPrikazSeparatora = 1;
    }
    return s;
}

CKonfigListaStilaKote_SimbolPreseka::CKonfigListaStilaKote_SimbolPreseka(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_SimbolPreseka>(persistence)
{
}

CKonfigListaStilaKote_SimbolPreseka::~CKonfigListaStilaKote_SimbolPreseka() = default;
