// The named dimension styles of one entity class.
#pragma once

#include "settings/ConfigList.h"
#include "settings/PodaciStilaKote_Mreza.h"

template <>
SETTINGS_API CString TConfigList<CPodaciStilaKote_Mreza>::DefaultFileName(const CPodaciStilaKote_Mreza*);
template <> SETTINGS_API const CPodaciStilaKote_Mreza& TConfigList<CPodaciStilaKote_Mreza>::DefaultDataSet();

class SETTINGS_API CKonfigListaStilaKote_Mreza : public TConfigList<CPodaciStilaKote_Mreza>
{
public:
    explicit CKonfigListaStilaKote_Mreza(
        EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    CKonfigListaStilaKote_Mreza(const CKonfigListaStilaKote_Mreza& other) = default;
    CKonfigListaStilaKote_Mreza& operator=(const CKonfigListaStilaKote_Mreza& other) = default;
    ~CKonfigListaStilaKote_Mreza() override;

    EKlasaStilaKotiranja Class() const override { return Mreza; }
    AConfigList* Clone() const override { return new CKonfigListaStilaKote_Mreza(*this); }
    // The built-in style of the class.
    static const CPodaciStilaKote_Mreza& DajDefault() { return DefaultDataSet(); }
    static CString DajImeFajla() { return DefaultFileName(nullptr); }
};
