// The structures of the analysis program's exchange file: segments, anchorage paths, bars,
// stirrup series and the reinforcement areas of a slab. Each reads its binary form and returns
// 0 at the first failed read, a version other than 1, or a count the data left cannot hold.
#pragma once

#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"

class AFiler;
class CPodaciSegmentaOblArm;

// Reading helpers shared by the exchange readers.
namespace CitanjeRazmene
{
// Smallest binary forms, for bounding counts by the data left.
constexpr long kMinSegment = 60;
constexpr long kMinCvor = 17;
constexpr long kMinInt = 4;
constexpr long kMinIntDouble = 12;
constexpr long kMinPodaciSegmenta = 60;
constexpr long kMinPutanja = 32;
constexpr long kMinSipka = 4 + 16 + 4 + 8 + 4 * kMinPutanja + 48 + 4;
constexpr long kMinSerija = 56;
constexpr long kMinOblast = 108;

bool Int(AFiler& filer, int& v);
bool Double(AFiler& filer, double& v);
// The version int; anything but 1 is reported and refused.
bool Verzija(AFiler& filer);
// A count n >= 0 whose elements of at least minBajtova bytes each fit in the data left.
bool Broj(AFiler& filer, int& n, long minBajtova);
// A count, then its elements read in place.
template <class T> bool Niz(AFiler& filer, OCArray<T>& niz, long minBajtova)
{
    int n = 0;
    if (!Broj(filer, n, minBajtova)) return false;
    niz.SetSize(n);
    for (int i = 0; i < n; ++i)
        if (!niz[i].FromFiler(filer)) return false;
    return true;
}
} // namespace CitanjeRazmene

class CSegment
{
public:
    CSegment() = default;
    CSegment(CSegment const&) = default;
    CSegment& operator=(CSegment const&) = default;
    ~CSegment() = default;

    int FromFiler(AFiler& filer);
    CDuz const& GetDuz() const { return m_duz; }
    CLuk const& GetLuk() const { return m_luk; }
    ASegment3d const& DajSegment() const;
    // Lengthens the segment by duzina (shortens it when negative) at its start when naPocetku is
    // not 0, else at its end; 0, the segment unchanged, when refused.
    int Produzi(int naPocetku, double duzina, CToler const& tol);

    int m_bDuz = 1;
    CDuz m_duz;
    CLuk m_luk;
};

class CPutanjaSidrenja
{
public:
    int FromFiler(AFiler& filer);
    // The path cut to duzina: 1 when the length was reached, 0 when the path is shorter (the
    // whole path, its last segment lengthened by its extension). For a duzina of 0 the result is
    // 1 with an empty path and brojSegmenata is not written: callers set it beforehand.
    int DajPutanjuDuzine(double duzina, CPoliLinija3d& putanja, int& brojSegmenata, CToler const& tol) const;

    int m_nVrstaDuzine = 0;
    int m_nMinBrojSegmenata = 0;
    int m_nGranicaAlternativnogKraja = 0;
    int m_nSegmentAlternativnogKraja = 0;
    double m_dDodatnaDuzina = 0.0;
    OCArray<CSegment> m_nizSegmenata;
    CArray<int> m_nizCeoSegment;
    CArray<double> m_nizProduzenje;
};

class CExportovanaSipka
{
public:
    int FromFiler(AFiler& filer);
    // The axis of the second representation when drugiPrikaz is not 0, else of the first;
    // segments of zero length are left out.
    void DajOsu(CPoliLinija3d& osa, CToler const& tol, int drugiPrikaz) const;

    double m_dPrecnik = 0.0;
    double m_dCelik = 0.0;
    int m_nKolicina = 0;
    OCArray<CSegment> m_nizOsa;
    OCArray<CSegment> m_nizOsa2;
    CPutanjaSidrenja m_sidrenjePocetak;
    CPutanjaSidrenja m_sidrenjeKraj;
    CTacka m_tackaKuke = CTacka::origin;
    CTacka m_tackaKuke2 = CTacka::origin;
    CPutanjaSidrenja m_sidrenjePocetak2;
    CPutanjaSidrenja m_sidrenjeKraj2;
    int m_bUzengija = 0;
};

class CSerijaUzengijaZaExport
{
public:
    int FromFiler(AFiler& filer);

    double m_dPrecnik = 0.0;
    double m_dCelik = 0.0;
    CPoliLinija2d m_oblikUzengije;
    int m_bKruzna = 0;
    CPoliLinija2d m_linijaSerije;
    CArray<double> m_nizDuzinaSegmenata;
    CArray<int> m_nizBrojKomada;
    int m_nStrana = 0;
    double m_dOdstojanje = 0.0;
};

class CPodaciSegmentaOblArmImp
{
public:
    CPodaciSegmentaOblArmImp() = default;
    CPodaciSegmentaOblArmImp(CPodaciSegmentaOblArmImp const& o) { *this = o; }
    CPodaciSegmentaOblArmImp& operator=(CPodaciSegmentaOblArmImp const& o);
    ~CPodaciSegmentaOblArmImp() = default;

    int FromFiler(AFiler& filer);
    // Writes the segment's data into a default-constructed tiling record (defined above the
    // engine, where the tiling record is seen).
    void DajPodatkeSegmenta(CPodaciSegmentaOblArm& podaci) const;

    int m_nKontura = -1;
    int m_nSegment = 0;
    CArray<int> m_nizSusednihOblasti;
    int m_bOslonac = 0;
    int m_nRezerva1 = 0;
    int m_nRezerva2 = 0;
    double m_dSirinaOslUnutra = 0.0;
    double m_dSirinaOslSpolja = 0.0;
    int m_bIvicaPloce = 0;
    int m_nDodatak = 0;
    int m_bUnutarPloce = 0;
    int m_bSmanjenaDebljina = 0;
};

class CPodaciOblArm
{
public:
    CPodaciOblArm() = default;
    CPodaciOblArm(CPodaciOblArm const&) = default;
    CPodaciOblArm& operator=(CPodaciOblArm const&) = default;
    ~CPodaciOblArm() = default;

    int FromFiler(AFiler& filer);
    void PostaviArmaturuPravca1(double precnik, double razmak)
    {
        m_dPrecnik1 = precnik;
        m_dRazmak1 = razmak;
    }
    void PostaviArmaturuPravca2(double precnik, double razmak)
    {
        m_dPrecnik2 = precnik;
        m_dRazmak2 = razmak;
    }
    CString DajNazivMreze() const { return m_strMreza; }
    // Both directions a quarter turn on, kept within (-pi, pi].
    void ZarotirajPravce();

    int m_nZona = 0;
    CPovrsina2d m_povrsina;
    OCArray<CPodaciSegmentaOblArmImp> m_nizPodaciSegmenata;
    int m_bTemeljnaPloca = 0;
    CString m_strMreza;
    double m_dUgao1 = 0.0;
    double m_dUgao2 = 0.0;
    double m_dPrecnik1 = 0.0;
    double m_dPrecnik2 = 0.0;
    double m_dRazmak1 = 0.0;
    double m_dRazmak2 = 0.0;
    double m_dDebljinaPloce = 0.0;
    double m_dCelik = 0.0;
    int m_bDopuniPodeonu = 1;
    int m_bSamoPodeona = 0;
};
