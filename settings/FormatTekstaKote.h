// Label templates: a template text parsed into escape codes and literal texts, kept in
// filers and drawings.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/JezikStilaKote.h"
#include "hostcadsvc/Zapis.h"

// One item of a template: an escape code with its argument character, or a literal text
// whose index in the template's texts is the argument.
class SETTINGS_API CStavkaStilaKote : public TZapis<CStavkaStilaKote>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CStavkaStilaKote(EEscSekvencaStilaKote kod = eeskNista, uint32_t argument = 0)
        : m_kod(kod), m_argument(argument)
    {
    }

    bool operator==(const CStavkaStilaKote& other) const = default;

    EEscSekvencaStilaKote DajKod() const { return m_kod; }
    uint32_t DajArgument() const { return m_argument; }

    // Items and templates alike store this subclass marker.
    static constexpr const wchar_t* kPodklasa = L"CStavkaStilaKote";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

private:
    EEscSekvencaStilaKote m_kod;
    uint32_t m_argument;
};

// A parsed label template: its language, its items and its literal texts.
class SETTINGS_API CFormatTekstaKote : public TZapis<CFormatTekstaKote>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CFormatTekstaKote() = default;
    CFormatTekstaKote(const CFormatTekstaKote& other) = default;
    CFormatTekstaKote& operator=(const CFormatTekstaKote& other) = default;

    // Same language, items and texts (letter case counts).
    bool operator==(const CFormatTekstaKote& other) const;
    bool operator!=(const CFormatTekstaKote& other) const { return !(*this == other); }

    // Parses the text in the language and takes the result. On failure the template stays as
    // it was and *greska, when given, tells why; a language outside 0 to 11 changes nothing.
    bool Postavi(EJezikStilaKote jezik, const CString& tekst, CString* greska = nullptr);
    // The template text rebuilt from the items; empty when they cannot be written.
    CString DajTekst() const;
    EJezikStilaKote DajJezik() const { return m_jezik; }
    int BrojStavki() const { return m_stavke.GetSize(); }
    int BrojTekstovaStavki() const { return m_tekstovi.GetSize(); }
    const CStavkaStilaKote& Stavka(int i) const { return m_stavke[i]; }
    const CString& TekstStavke(int i) const { return m_tekstovi[i]; }
    void ZaTestiranje(OCArray<CStavkaStilaKote>& stavke, OCArray<CString>& tekstovi) const;
    // The template without the items of the code; literal texts stay.
    CFormatTekstaKote BezKoda(EEscSekvencaStilaKote kod) const;

    // A record that cannot be read leaves the template as it was.
    static constexpr const wchar_t* kPodklasa = CStavkaStilaKote::kPodklasa;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

private:
    EJezikStilaKote m_jezik = (EJezikStilaKote)-1;
    OCArray<CStavkaStilaKote> m_stavke;
    OCArray<CString> m_tekstovi;
};

extern template class TZapis<CStavkaStilaKote>;
extern template class TZapis<CFormatTekstaKote>;
