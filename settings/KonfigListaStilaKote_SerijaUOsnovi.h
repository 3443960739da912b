// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"

template <>
SETTINGS_API CString
TConfigList<CPodaciStilaKote_SerijaUOsnovi>::DefaultFileName(const CPodaciStilaKote_SerijaUOsnovi*);
template <>
SETTINGS_API const CPodaciStilaKote_SerijaUOsnovi&
TConfigList<CPodaciStilaKote_SerijaUOsnovi>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_SerijaUOsnovi : public TConfigList<CPodaciStilaKote_SerijaUOsnovi>
{
public:
    explicit CKonfigListaStilaKote_SerijaUOsnovi(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_SerijaUOsnovi(const CKonfigListaStilaKote_SerijaUOsnovi& other) = default;
    CKonfigListaStilaKote_SerijaUOsnovi&
    operator=(const CKonfigListaStilaKote_SerijaUOsnovi& other) = default;
    ~CKonfigListaStilaKote_SerijaUOsnovi() override;

    EKlasaStilaKotiranja Class() const override { return SerijaUOsnovi; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_SerijaUOsnovi(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_SerijaUOsnovi& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
