// The label languages: which escape codes a label template of one kind may use, in which
// order they are searched and offered, what they mean and how they are written out; and the
// process-wide tables of the codes that every language shares.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <cstdint>

class CStavkaStilaKote;

// The kinds of label text, one language each.
enum EJezikStilaKote : int32_t
{
    ejskSipka = 0,
    ejskSerija = 1,
    ejskPoprecniPresek = 2,
    ejskSpecifikatorSipka = 3,
    ejskSpecifikatorSerija = 4,
    ejskMreza = 5,
    ejskMrezaUPoprecnomPreseku = 6,
    ejskSimbolPresekaIzvoriste = 7,
    ejskSimbolPresekaOdrediste = 8,
    ejskMontArm = 9,
    ejskSpecProizvogjackeSipke = 10,
    ejskSpecMrezeUPoprecnomPreseku = 11,
    ejskBrojJezika = 12,
};

// The escape codes of label templates; each indexes the table of code texts.
enum EEscSekvencaStilaKote : int32_t
{
    eeskNista = -2,                  // no code: the code of a default item
    eeskTekst = -1,                  // a literal text
    eeskPozicija = 0,                // p
    eeskBrojKomada = 1,              // n
    eeskPrecnik = 2,                 // f
    eeskArmatura = 3,                // a
    eeskDuzina = 4,                  // L
    eeskKomentar = 5,                // c
    eeskObostrano = 6,               // +
    eeskGrckoSlovo = 7,              // g, with the letter as argument
    eeskUzengija = 8,                // u
    eeskRazmak = 9,                  // e
    eeskUkupnoNaCrtezu = 10,         // zn
    eeskSirina = 11,                 // B
    eeskDeltaL = 12,                 // dL
    eeskDeltaB = 13,                 // dB
    eeskSpecZnak = 14,               // %, with the letter of the special character as argument
    eeskTransportnaDuzina = 15,      // dT
    eeskBrojPonavljanja = 16,        // k
    eeskIskorisceno = 17,            // i
    eeskNeiskorisceno = 18,          // s
    eeskProcenatNeiskoriscenog = 19, // h
    eeskOznakaOplate = 20,           // w
    eeskUkupanBroj = 21,             // mn
    eeskUkupanBrojXFaktor = 22,      // mx
    eeskBrojOplata = 23,             // m1
    eeskPreklopSpirale = 24,         // zd
    eeskBrojSekvenci = 25,           // one past the last code: writes nothing
};

// How a code text is written out.
enum EModifikacijaEscSekvence : int32_t
{
    emesBezPromene = 0,
    emesMalaSlova = 1,
    emesVelikaSlova = 2,
};

// The code texts, their argument lengths and the letter case of each code in each language.
// The library builds them once while it loads (the code tables first, then the matrix from
// the languages) and keeps them until it unloads.
class SETTINGS_API CTabeleJezikaKote
{
public:
    CTabeleJezikaKote(const CTabeleJezikaKote&) = delete;
    CTabeleJezikaKote& operator=(const CTabeleJezikaKote&) = delete;

    // The tables of the library.
    static const CTabeleJezikaKote& Objekat();

    // Codes 0 to 24 only.
    const CString& TekstKoda(EEscSekvencaStilaKote kod) const { return m_tekstovi[kod]; }
    int BrojZnakovaArgumenta(EEscSekvencaStilaKote kod) const { return m_argumenti[kod]; }
    // No change for a language outside 0 to 11.
    EModifikacijaEscSekvence Modifikacija(EJezikStilaKote jezik, EEscSekvencaStilaKote kod) const;
    // The code text as the language writes it.
    CString IspisKoda(EJezikStilaKote jezik, EEscSekvencaStilaKote kod) const;

private:
    friend class CObjektiStilaKote;
    CTabeleJezikaKote();

    CString m_tekstovi[eeskBrojSekvenci];
    int m_argumenti[eeskBrojSekvenci];
    EModifikacijaEscSekvence m_matrica[ejskBrojJezika][eeskBrojSekvenci];
};

// A label language. The four lists belong to the concrete class and are filled on first use.
class SETTINGS_API AJezikStilaKote
{
public:
    virtual ~AJezikStilaKote() = default;
    // The Serbian descriptions of the allowed codes.
    virtual const OCArray<CString>& DajOpise() const = 0;
    // The allowed codes in search and menu order.
    virtual const OCArray<EEscSekvencaStilaKote>& DajEscapeSekvence() const = 0;
    // The argument the code menu proposes, -1 for none.
    virtual const OCArray<int>& DajArgumente() const = 0;
    virtual const OCArray<EModifikacijaEscSekvence>& DajModifikacije() const = 0;
    virtual EJezikStilaKote DajJezik() const = 0;

    // Parses a template text into items and literal texts. On failure both lists are empty
    // and the error names the offending sequence.
    bool TokenizujTekst(const CString& tekst, OCArray<CStavkaStilaKote>& stavke, OCArray<CString>& tekstovi,
                        CString& greska) const;
    // Appends the template text of the items; false at an unknown code or a missing text.
    static bool RekonstruisiTekst(EJezikStilaKote jezik, const OCArray<CStavkaStilaKote>& stavke,
                                  const OCArray<CString>& tekstovi, CString& tekst);
    // The codes as the user writes them, with their translated descriptions.
    void EnumerisiEscapeSekvence(OCArray<CString>& sekvence, OCArray<CString>& opisi) const;

    // A new language object for 0 to 11, owned by the caller; null otherwise.
    static AJezikStilaKote* Factory(EJezikStilaKote jezik);
};

// A language given by its table of codes; the table and the lists are the class's own.
template <EJezikStilaKote Jezik> class SETTINGS_API TJezikStilaKote : public AJezikStilaKote
{
public:
    const OCArray<CString>& DajOpise() const override;
    const OCArray<EEscSekvencaStilaKote>& DajEscapeSekvence() const override;
    const OCArray<int>& DajArgumente() const override;
    const OCArray<EModifikacijaEscSekvence>& DajModifikacije() const override;
    EJezikStilaKote DajJezik() const override { return Jezik; }
};

// The languages, one per kind of label text.
class SETTINGS_API CJezikKoteSipka : public TJezikStilaKote<ejskSipka>
{
};
class SETTINGS_API CJezikKoteSerija : public TJezikStilaKote<ejskSerija>
{
};
class SETTINGS_API CJezikKotePoprecniPresek : public TJezikStilaKote<ejskPoprecniPresek>
{
};
class SETTINGS_API CJezikKoteSpecifikatorSipka : public TJezikStilaKote<ejskSpecifikatorSipka>
{
};
class SETTINGS_API CJezikKoteSpecifikatorSerija : public TJezikStilaKote<ejskSpecifikatorSerija>
{
};
class SETTINGS_API CJezikKoteMreza : public TJezikStilaKote<ejskMreza>
{
};
class SETTINGS_API CJezikKoteMrezaUPoprecnomPreseku : public TJezikStilaKote<ejskMrezaUPoprecnomPreseku>
{
};
class SETTINGS_API CJezikKoteSimbolPresekaIzvoriste : public TJezikStilaKote<ejskSimbolPresekaIzvoriste>
{
};
class SETTINGS_API CJezikKoteSimbolPresekaOdrediste : public TJezikStilaKote<ejskSimbolPresekaOdrediste>
{
};
class SETTINGS_API CJezikKoteMontArm : public TJezikStilaKote<ejskMontArm>
{
};
class SETTINGS_API CJezikKoteSpecProizvogjackeSipke : public TJezikStilaKote<ejskSpecProizvogjackeSipke>
{
};
class SETTINGS_API CJezikKoteSpecMrezeUPoprecnomPreseku
    : public TJezikStilaKote<ejskSpecMrezeUPoprecnomPreseku>
{
};
