// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"

template <>
SETTINGS_API CString
TConfigList<CPodaciStilaKote_SimbolPreseka>::DefaultFileName(const CPodaciStilaKote_SimbolPreseka*);
template <>
SETTINGS_API const CPodaciStilaKote_SimbolPreseka&
TConfigList<CPodaciStilaKote_SimbolPreseka>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_SimbolPreseka : public TConfigList<CPodaciStilaKote_SimbolPreseka>
{
public:
    explicit CKonfigListaStilaKote_SimbolPreseka(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_SimbolPreseka(const CKonfigListaStilaKote_SimbolPreseka& other) = default;
    CKonfigListaStilaKote_SimbolPreseka&
    operator=(const CKonfigListaStilaKote_SimbolPreseka& other) = default;
    ~CKonfigListaStilaKote_SimbolPreseka() override;

    EKlasaStilaKotiranja Class() const override { return SimbolPreseka; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_SimbolPreseka(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_SimbolPreseka& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
