// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"

template <>
SETTINGS_API CString TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>::DefaultFileName(
    const CPodaciStilaKote_SerijaUPoduznomPreseku*);
template <>
SETTINGS_API const CPodaciStilaKote_SerijaUPoduznomPreseku&
TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_SerijaUPoduznomPreseku
    : public TConfigList<CPodaciStilaKote_SerijaUPoduznomPreseku>
{
public:
    explicit CKonfigListaStilaKote_SerijaUPoduznomPreseku(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_SerijaUPoduznomPreseku(const CKonfigListaStilaKote_SerijaUPoduznomPreseku& other) =
        default;
    CKonfigListaStilaKote_SerijaUPoduznomPreseku&
    operator=(const CKonfigListaStilaKote_SerijaUPoduznomPreseku& other) = default;
    ~CKonfigListaStilaKote_SerijaUPoduznomPreseku() override;

    EKlasaStilaKotiranja Class() const override { return SerijaUPoduznomPreseku; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_SerijaUPoduznomPreseku(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_SerijaUPoduznomPreseku& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
