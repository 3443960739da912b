// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_MontArm.h"

template <>
SETTINGS_API CString TConfigList<CPodaciStilaKote_MontArm>::DefaultFileName(const CPodaciStilaKote_MontArm*);
template <>
SETTINGS_API const CPodaciStilaKote_MontArm& TConfigList<CPodaciStilaKote_MontArm>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_MontArm : public TConfigList<CPodaciStilaKote_MontArm>
{
public:
    explicit CKonfigListaStilaKote_MontArm(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_MontArm(const CKonfigListaStilaKote_MontArm& other) = default;
    CKonfigListaStilaKote_MontArm& operator=(const CKonfigListaStilaKote_MontArm& other) = default;
    ~CKonfigListaStilaKote_MontArm() override;

    EKlasaStilaKotiranja Class() const override { return MontArm; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_MontArm(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_MontArm& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
