// The table of a specifier: the rows of the labelled position (one per bar variant) that the
// report module turns into printable columns, and the printable table it gives back, which the
// specifier draws. Lengths of the rows are in metres, widths and heights of the printable table
// in drawing units at scale 1.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"

#include <algorithm>

// One variant of a position: its numbers, pieces, lengths and one entry per variable segment
// of the bar (a chord above 0 marks an arc segment).
class CPodaciPodoblikaPozicije
{
public:
    int m_nRedniBroj = 0;
    int m_nVarijanta = 0;
    int m_nBrojKomada = 0;
    double m_dDuzina = 0;
    // Meshes in cross section: the length across the cut.
    double m_dPoprecnaDuzina = 0;
    CArray<double, double> m_duzineSegmenata;
    CArray<double, double> m_poluprecnici;
    CArray<double, double> m_tetive;
};

// A printable column: title, second title line (the unit), width, alignment (0 left, 1 centre,
// 2 right) and one cell text per row.
class CPodaciIspisaStubicaTablice
{
public:
    CString m_strNaslov;
    CString m_strNaslov2;
    double m_dSirina = 0;
    int m_nRavnanje = 0;
    OCArray<CString> m_celije;
};

// The printable specifier table.
class CPodaciIspisaTablice
{
public:
    CString m_strOznakaPodnozja;
    CString m_strVrednostPodnozja;
    OCArray<CPodaciIspisaStubicaTablice> m_kolone;
    double m_dVisinaZaglavlja = 0;
    double m_dVisinaReda = 0;
    double m_dVisinaReda2 = 0;
    // The text height the rows are laid out from; set by the specifier before the table is filled.
    double m_dVisinaTeksta = 0;

    double DajSirinuTablice(double razmera, double faktor) const
    {
        double sirina = 0;
        for (int i = 0; i < m_kolone.GetSize(); ++i)
            sirina += m_kolone[i].m_dSirina;
        return sirina * razmera * faktor;
    }
    // The rows every column has a cell of.
    int BrojRedova() const
    {
        if (m_kolone.GetSize() == 0) return 0;
        int n = m_kolone[0].m_celije.GetSize();
        for (int i = 1; i < m_kolone.GetSize(); ++i)
            n = std::min(n, (int)m_kolone[i].m_celije.GetSize());
        return n;
    }
};

// One row of a BAMTEC carpet's table: pieces, diameter and kind texts, shape (0 a straight bar,
// 1 a strip, 2 a spiral), the length of one piece in millimetres and the weight in kilograms.
class CStavkaSpiskaSipakaBamTeca
{
public:
    enum EOblik : int
    {
        eoPravaSipka = 0,
        eoTraka = 1,
        eoSpiralna = 2,
    };

    int m_nBrojKomada = 0;
    CString m_strPrecnik;
    CString m_strVrstaArmature;
    int m_nOblik = eoPravaSipka;
    int m_nDuzina = 0;
    double m_dTezina = 0;
};

// The printable BAMTEC table: its columns, footer lines and row heights, filled by the report
// module through fnVratiTablicuBamTeca (null until that module sets it).
class ENTITYSTORE_API CPodaciIspisaTabliceBamTeca
{
public:
    using FnVratiTablicuBamTeca = void (*)(const OCArray<CStavkaSpiskaSipakaBamTeca>& redovi,
                                           CPodaciIspisaTabliceBamTeca& tablica);
    static FnVratiTablicuBamTeca fnVratiTablicuBamTeca;

    OCArray<CPodaciIspisaStubicaTablice> m_kolone;
    OCArray<CString> m_linijePodnozja;
    double m_dVisinaZaglavlja = 0;
    double m_dVisinaReda = 0;
    double m_dVisinaReda2 = 0;
};
