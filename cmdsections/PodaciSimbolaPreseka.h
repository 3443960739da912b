// The settings of new section symbols: the end marks of both ends, a one-part line, upright end
// texts, the alphabet type of proposed labels and the last label given. The one persistent
// object keeps all but the label in the registry section "SimbolPreseka" of the product key:
// read at its first use, written to the machine's and the user's branch when the module goes.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "classlib/CString.h"

class CMDSECTIONS_API CPodaciSimbolaPreseka
{
public:
    CPodaciSimbolaPreseka() = default;
    CPodaciSimbolaPreseka(const CPodaciSimbolaPreseka&) = default;
    CPodaciSimbolaPreseka& operator=(const CPodaciSimbolaPreseka&) = default;
    virtual ~CPodaciSimbolaPreseka() = default;

    bool operator==(const CPodaciSimbolaPreseka& other) const = default;

    int m_nZavrsetak1 = 1;
    int m_nZavrsetak2 = 1;
    int m_bJednodelan = 1;
    int m_bUpravanTekst = 0;
    int m_nTipAlfabeta = 0;
    CString m_strLabela;
};

class CMDSECTIONS_API CPerzistentniPodaciSimbolaPreseka : public CPodaciSimbolaPreseka
{
public:
    static constexpr const wchar_t* kSekcija = L"SimbolPreseka";

    // Made at the first call; written and destroyed when the module is unloaded.
    static CPerzistentniPodaciSimbolaPreseka& Instance();

    // Reads the five values (the defaults for missing ones); the label is empty.
    CPerzistentniPodaciSimbolaPreseka();
    // Writes the five values to both branches, changed or not.
    ~CPerzistentniPodaciSimbolaPreseka() override;
};
