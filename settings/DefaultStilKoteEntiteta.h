// The dimension style the user chose last for each entity class, one name per style subclass.
// Read from the registry on first use, written back when the library unloads.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/KlasaStilaKotiranja.h"
#include "coresvc/OCArray.h"
#include "classlib/CStringArray.h"

class SETTINGS_API CNizStringova : public CStringArray
{
public:
    CNizStringova() = default;
    CNizStringova(const CNizStringova& other) : CStringArray() { Copy(other); }
    CNizStringova& operator=(const CNizStringova& other)
    {
        if (this != &other) Copy(other);
        return *this;
    }
    ~CNizStringova() override = default;
};

class SETTINGS_API CDefaultStilKoteEntiteta : public OCArray<CNizStringova>
{
public:
    // The most names a class keeps.
    static constexpr int kNajviseImena = 16;

    static CDefaultStilKoteEntiteta& Objekat();

    // The name of the subclass, or of subclass 0 when the class keeps none for it. A negative
    // subclass throws the invalid-argument exception.
    const CString& Daj(EKlasaStilaKotiranja klasa, EPodRazredStilaKotiranja podRazred) const;
    // Missing subclasses up to this one take a copy of name 0 first. A negative subclass throws
    // the invalid-argument exception.
    void Postavi(EKlasaStilaKotiranja klasa, const CString& ime, EPodRazredStilaKotiranja podRazred);
    // The first style of the class's style list, else the translated "Default".
    CString Default(EKlasaStilaKotiranja klasa) const;

private:
    CDefaultStilKoteEntiteta();
    ~CDefaultStilKoteEntiteta() override;
    CDefaultStilKoteEntiteta(const CDefaultStilKoteEntiteta&) = delete;
    CDefaultStilKoteEntiteta& operator=(const CDefaultStilKoteEntiteta&) = delete;

    static CString DajRegNaziv(EKlasaStilaKotiranja klasa, EPodRazredStilaKotiranja podRazred);
    static CString DajRegBrojKomada(EKlasaStilaKotiranja klasa);
};
