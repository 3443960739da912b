// The dimension style of meshes: the common and separate labels, the label in cross section,
// the length format, the two-sided mark and the switches of mesh labels.
#pragma once

#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "settings/ZajednickiPodaciStilaKote.h"

class SETTINGS_API CPodaciStilaKote_Mreza : public TZapis<CPodaciStilaKote_Mreza>
{
public:
    static const int Verzija = 9;
    static const unsigned short kCurrentVersionNumber = 9;
    static const int kVerzija2005 = 6;
    static constexpr const wchar_t* kPodklasa = L"CPodaciStilaKote_Mreza";

    CPodaciStilaKote_Mreza() = default;
    CPodaciStilaKote_Mreza(const CPodaciStilaKote_Mreza& other) = default;
    CPodaciStilaKote_Mreza& operator=(const CPodaciStilaKote_Mreza& other) = default;

    bool operator==(const CPodaciStilaKote_Mreza& other) const = default;

    // The switches: a nonzero argument sets, 0 clears; the getters give 1 or 0.
    void PostaviJeLiZajednicka(int da) { Postavi(kZajednicka, da); }
    int DajJeLiZajednicka() const { return Daj(kZajednicka); }
    void PostaviJeLiPojedinacna(int da) { Postavi(kPojedinacna, da); }
    int DajJeLiPojedinacna() const { return Daj(kPojedinacna); }
    void PostaviJeLiZajednickaDijag(int da) { Postavi(kZajednickaDijag, da); }
    int DajJeLiZajednickaDijag() const { return Daj(kZajednickaDijag); }
    void PostaviJeLiRavnanjePoSredini(int da) { Postavi(kRavnanjePoSredini, da); }
    int DajJeLiRavnanjePoSredini() const { return Daj(kRavnanjePoSredini); }
    void PostaviJeLiSamoKontura(int da) { Postavi(kSamoKontura, da); }
    int DajJeLiSamoKontura() const { return Daj(kSamoKontura); }

    // Every reader starts from cleared switches: those an older record lacks end cleared;
    // records of versions 1 and 2 set two decimals. A record that cannot be read leaves the
    // style as it was.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CPodaciStilaKote_Mreza& o, Op& citac, int verzija);

    CDvaFormataTekstaKote m_zajednickaKota;
    CDvaFormataTekstaKote m_posebnaKota;
    CDvaFormataTekstaKote m_kotaUPreseku;
    CFormatJedinice m_formatDuzine;
    CString m_strObostrano; // empty: the plus-minus sign
    CZajednickiPodaciStilaKote m_zajednicki;
    uint32_t m_uZastavice = 0;

private:
    static const uint32_t kZajednicka = 1;
    static const uint32_t kPojedinacna = 2;
    static const uint32_t kZajednickaDijag = 4;
    static const uint32_t kRavnanjePoSredini = 8;
    static const uint32_t kSamoKontura = 16;

    void Postavi(uint32_t bit, int da) { m_uZastavice = da ? (m_uZastavice | bit) : (m_uZastavice & ~bit); }
    int Daj(uint32_t bit) const { return (m_uZastavice & bit) ? 1 : 0; }
};

extern template class TZapis<CPodaciStilaKote_Mreza>;
