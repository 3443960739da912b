// The alphabets section labels are written in: a label is a number in base N whose digits are
// the alphabet's N symbols, the first symbol being zero. Decimal digits, or the capital letters
// of the user-interface language.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

class CMDSECTIONS_API AAlfabet
{
public:
    virtual ~AAlfabet() = default;
    virtual int GetBrojSimbola() const = 0;
    // 0 to N - 1; -1 for a character that is none of the symbols (16-bit units compared).
    virtual int GetIndeksSimbola(wchar_t znak) const = 0;
    // The character 0 outside 0 to N - 1.
    virtual wchar_t GetSimbol(int indeks) const = 0;
};

// The symbols of one fixed wide string.
class CMDSECTIONS_API ANizSimbola : public AAlfabet
{
public:
    int GetBrojSimbola() const override;
    int GetIndeksSimbola(wchar_t znak) const override;
    wchar_t GetSimbol(int indeks) const override;

protected:
    // The symbols, terminated.
    virtual const wchar_t* Simboli() const = 0;
};

class CMDSECTIONS_API CDekadniBrojevi : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};
class CMDSECTIONS_API CEngleskaAbeceda : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};
class CMDSECTIONS_API CSrpskaAzbuka : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};
class CMDSECTIONS_API CMakedonskaAzbuka : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};
class CMDSECTIONS_API CRuskaAzbuka : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};
class CMDSECTIONS_API CBugarskaAzbuka : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};
class CMDSECTIONS_API CGrckiAlfabet : public ANizSimbola
{
protected:
    const wchar_t* Simboli() const override;
};

// Type 0 the decimal digits, 1 the letters of the user-interface language; null otherwise.
// The caller deletes it.
CMDSECTIONS_API AAlfabet* MakeLabelAlphabet(int tip);
