// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_Sipka.h"

template <>
SETTINGS_API CString TConfigList<CPodaciStilaKote_Sipka>::DefaultFileName(const CPodaciStilaKote_Sipka*);
template <> SETTINGS_API const CPodaciStilaKote_Sipka& TConfigList<CPodaciStilaKote_Sipka>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_Sipka : public TConfigList<CPodaciStilaKote_Sipka>
{
public:
    explicit CKonfigListaStilaKote_Sipka(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_Sipka(const CKonfigListaStilaKote_Sipka& other) = default;
    CKonfigListaStilaKote_Sipka& operator=(const CKonfigListaStilaKote_Sipka& other) = default;
    ~CKonfigListaStilaKote_Sipka() override;

    EKlasaStilaKotiranja Class() const override { return Sipka; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_Sipka(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_Sipka& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
