// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"

template <>
SETTINGS_API CString
TConfigList<CPodaciStilaKote_PoprecniPresek>::DefaultFileName(const CPodaciStilaKote_PoprecniPresek*);
template <>
SETTINGS_API const CPodaciStilaKote_PoprecniPresek&
TConfigList<CPodaciStilaKote_PoprecniPresek>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_PoprecniPresek : public TConfigList<CPodaciStilaKote_PoprecniPresek>
{
public:
    explicit CKonfigListaStilaKote_PoprecniPresek(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_PoprecniPresek(const CKonfigListaStilaKote_PoprecniPresek& other) = default;
    CKonfigListaStilaKote_PoprecniPresek&
    operator=(const CKonfigListaStilaKote_PoprecniPresek& other) = default;
    ~CKonfigListaStilaKote_PoprecniPresek() override;

    EKlasaStilaKotiranja Class() const override { return PoprecniPresek; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_PoprecniPresek(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_PoprecniPresek& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
