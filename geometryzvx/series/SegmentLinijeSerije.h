// One segment of a series line: its bars, piece count, spacing, the owners of its end bars,
// its intermediate dimension and the bars drawn when the series is drawn sparsely.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"

#include <cstdint>

class AcDbDwgFiler;
class AcDbDxfFiler;
class CString;
class CToler;

class GEOMETRYZVX_API CSegmentLinijeSerije
{
public:
    // How the segment's dimension line is drawn; only kept here, any value.
    enum ENacinCrtanjaVezneLinije : int
    {
        eVeznaLinijaPodrazumevana = 0,
    };

    static const unsigned short kCurrentVersionNumber = 5;
    static const unsigned short kVerzija2005 = 2;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CSegmentLinijeSerije& o, Op& citac, int verzija);
    static void NepoznataVerzija(int verzija);
    // The largest piece count a segment takes.
    static const int kMaxBrojKomada = 1000000;

    CSegmentLinijeSerije() = default;
    CSegmentLinijeSerije(CSegmentLinijeSerije const&) = default;
    CSegmentLinijeSerije& operator=(CSegmentLinijeSerije const&) = default;

    int Jednake(CSegmentLinijeSerije const& s, CToler const& tol) const;
    CString Dump() const;

    // The record: a failed or refused read leaves the segment as it was and answers its
    // status (eMakeMeProxy for an unknown version, eInvalidInput for counts or indices that
    // do not fit).
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    double GetPocParam() const { return m_dPocParam; }
    void SetPocParam(double p) { m_dPocParam = p; }
    int GetBrojKomada() const { return m_nBrojKomada; }
    double GetRazmak() const { return m_dRazmak; }
    int ImaNulaKomada() const { return Bit(kNulaKomada); }
    int GetZadnjiSetBrojKomada() const { return Bit(kZadnjiSetBrojKomada); }
    double GetParamMKnaSegmentu() const { return m_dParamMK; }
    double GetOdstojanje() const { return m_dOdstojanjeMK; }
    double GetParamTackeNaSeg() const { return m_dParamTackeNaSeg; }
    // Kept within [0, 1].
    void SetParamTackeNaSeg(double p);
    double DajNagibLinijeTeksta() const { return m_dNagibLinijeTeksta; }
    void PostaviNagibLinijeTeksta(double n) { m_dNagibLinijeTeksta = n; }
    ENacinCrtanjaVezneLinije DajNacinCrtanjaLinijeKote() const { return m_eNacinCrtanjaLinijeKote; }
    void PostaviNacinCrtanjaLinijeKote(ENacinCrtanjaVezneLinije n) { m_eNacinCrtanjaLinijeKote = n; }
    CArray<int> const& DajNizIndeksovZaRedakPrikaz() const { return m_nizIndeksaZaRedakPrikaz; }
    void SetPodatkeMedjukote(double param, double odstojanje);
    void ResetPodatkeMedjukote() { SetPodatkeMedjukote(0.5, 0.0); }

    // The parameter of bar k when the segment ends at kraj: its bars are spread evenly.
    double GetParametarNaKomJeSipka(int k, double kraj) const;
    void SetPripadaPocSipka(int p) { PostaviBit(kPripadaPocSipka, p); }
    void SetPripadaKrajSipka(int p) { PostaviBit(kPripadaKrajSipka, p); }
    int GetPripadaPocSipka() const { return Bit(kPripadaPocSipka); }
    int GetPripadaKrajSipka() const { return Bit(kPripadaKrajSipka); }
    // The end bars the segment does not own (0 to 2).
    int GetBrojIskljucenihSipkiIzBroja() const { return !GetPripadaPocSipka() + !GetPripadaKrajSipka(); }
    void PostaviOdrzavajBrojKomada(int p) { PostaviBit(kOdrzavajBrojKomada, p); }
    // -1 when set: the flag is a signed one-bit field.
    int DajOdrzavajBrojKomada() const { return Bit(kOdrzavajBrojKomada) ? -1 : 0; }

    // The count n (at least nMin) over the length L, the spacing following it; 0, unchanged,
    // for a count below 2 or above kMaxBrojKomada.
    int SetBrojKomada(int n, double L, int nMin);
    // The spacing e, the count following it (at least nMin); 0, unchanged, for a spacing not
    // above 1e-4 or a count above kMaxBrojKomada.
    int SetRazmak(double e, double L, int nMin);
    // Two pieces, neither end bar owned.
    void SetNulaKomada(double L);

    // The default bars of sparse display; poslednjiNaKrugu for the last segment of a circle.
    void PodrazumevaneVrednostiIndeksovZaRedakPrikaz(int poslednjiNaKrugu);
    void PostaviNizIndeksovZaRedakPrikaz(CArray<int> const& niz) { m_nizIndeksaZaRedakPrikaz = niz; }
    // The sparse bars of segment i from the drawn-line choice.
    void PostaviPodatkeCrtaZaIzbor(int i, CArray<int> const& segmenti, CArray<int> const& sipke,
                                   CArray<int> const& prikazane);

    // The bars among m own bars that sparse display shows by default, ascending.
    static void PodrazumevanoPrikazane(int m, CArray<int>& prikazane);

private:
    friend class CLinijaSerije;
    friend struct LinijaSerijeStanje;

    enum : uint32_t
    {
        kPripadaPocSipka = 1u << 0,
        kPripadaKrajSipka = 1u << 1,
        kNulaKomada = 1u << 2,
        kZadnjiSetBrojKomada = 1u << 3,
        kOdrzavajBrojKomada = 1u << 4,
        kSviBiti = 0x1f,
    };

    int Bit(uint32_t b) const { return (m_nZastavice & b) ? 1 : 0; }
    void PostaviBit(uint32_t b, int p) { m_nZastavice = p ? (m_nZastavice | b) : (m_nZastavice & ~b); }
    // Remaps the sparse indices from the old count to the new one.
    void PreracunajIndekseZaRedakPrikaz(int stari, int novi);

    double m_dPocParam = 0.0;
    int m_nBrojKomada = 2;
    double m_dRazmak = 10.0;
    // The stored flag word: bits 0 to 4 above.
    uint32_t m_nZastavice = kPripadaPocSipka | kPripadaKrajSipka;
    double m_dParamMK = 0.5;
    double m_dOdstojanjeMK = 0.0;
    double m_dParamTackeNaSeg = 0.5;
    double m_dNagibLinijeTeksta = 0.0;
    ENacinCrtanjaVezneLinije m_eNacinCrtanjaLinijeKote = eVeznaLinijaPodrazumevana;
    CArray<int> m_nizIndeksaZaRedakPrikaz;
};
