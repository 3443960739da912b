// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_Specifikator.h"

template <>
SETTINGS_API CString
TConfigList<CPodaciStilaKote_Specifikator>::DefaultFileName(const CPodaciStilaKote_Specifikator*);
template <>
SETTINGS_API const CPodaciStilaKote_Specifikator&
TConfigList<CPodaciStilaKote_Specifikator>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_Specifikator : public TConfigList<CPodaciStilaKote_Specifikator>
{
public:
    explicit CKonfigListaStilaKote_Specifikator(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_Specifikator(const CKonfigListaStilaKote_Specifikator& other) = default;
    CKonfigListaStilaKote_Specifikator& operator=(const CKonfigListaStilaKote_Specifikator& other) = default;
    ~CKonfigListaStilaKote_Specifikator() override;

    EKlasaStilaKotiranja Class() const override { return Specifikator; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_Specifikator(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_Specifikator& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
