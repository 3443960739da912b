#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/PodesavanjaStilaKote.h"
#include "coresvc/Path.h"

using ConfigListDetail::Par;

template <>
CString TConfigList<CPodaciStilaKote_PoprecniPresek>::DefaultFileName(const CPodaciStilaKote_PoprecniPresek*)
{
    return GetLocalPath() + L"Stavrix7.$" + L"skp";
}

template <>
const CPodaciStilaKote_PoprecniPresek& TConfigList<CPodaciStilaKote_PoprecniPresek>::DefaultDataSet()
{
    static CPodaciStilaKote_PoprecniPresek s;
    static bool bPodesi = true;
    if (bPodesi)
    {
        bPodesi = false;
        Par(s.m_kota, ejskPoprecniPresek, L"%p%%c%f");
    }
    return s;
}

CKonfigListaStilaKote_PoprecniPresek::CKonfigListaStilaKote_PoprecniPresek(EConfigListPersistence persistence)
    : TConfigList<CPodaciStilaKote_PoprecniPresek>(persistence)
{
}

CKonfigListaStilaKote_PoprecniPresek::~CKonfigListaStilaKote_PoprecniPresek() = default;
