// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"

template <>
SETTINGS_API CString TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>::DefaultFileName(
    const CPodaciStilaKote_SerijaUPoprecnomPreseku*);
template <>
SETTINGS_API const CPodaciStilaKote_SerijaUPoprecnomPreseku&
TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_SerijaUPoprecnomPreseku
    : public TConfigList<CPodaciStilaKote_SerijaUPoprecnomPreseku>
{
public:
    explicit CKonfigListaStilaKote_SerijaUPoprecnomPreseku(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_SerijaUPoprecnomPreseku(
        const CKonfigListaStilaKote_SerijaUPoprecnomPreseku& other) = default;
    CKonfigListaStilaKote_SerijaUPoprecnomPreseku&
    operator=(const CKonfigListaStilaKote_SerijaUPoprecnomPreseku& other) = default;
    ~CKonfigListaStilaKote_SerijaUPoprecnomPreseku() override;

    EKlasaStilaKotiranja Class() const override { return SerijaUPoprecnomPreseku; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_SerijaUPoprecnomPreseku(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_SerijaUPoprecnomPreseku& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
