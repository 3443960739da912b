// The label interpreter of the stock bars of a cutting plan: the values of one cutting pattern,
// set ready-formatted by the caller, and the codes of the stock-bar language that name them.
#pragma once

#include "report/ReportZVXApi.h"
#include "settings/TumacJezikaKote.h"

class REPORTZVX_API CTumacJezikaKote_SpecProizvodgjackaSipka : public ATumacJezikaKote
{
public:
    CTumacJezikaKote_SpecProizvodgjackaSipka() = default;
    CTumacJezikaKote_SpecProizvodgjackaSipka(const CTumacJezikaKote_SpecProizvodgjackaSipka& other) = default;
    CTumacJezikaKote_SpecProizvodgjackaSipka&
    operator=(const CTumacJezikaKote_SpecProizvodgjackaSipka& other) = default;
    ~CTumacJezikaKote_SpecProizvodgjackaSipka() override;

    // One piece per code of the table and per literal text; the other codes give none. A
    // template of another language: false, the array untouched. The document is not read.
    bool DajNizOznacenihTekstova(const CFormatTekstaKote& format, OCArray<COznaceniTekst>& niz,
                                 const CDokument* dokument) const override;

    // The shaping of the pattern's position (f).
    CString m_strOblikovanje;
    // The stock bar length (dT).
    CString m_strDuzinaSipke;
    // The steel grade (a).
    CString m_strVrstaCelika;
    // The number of the cutting pattern (n).
    int m_nRedniBrojPopune = 0;
    // The stock bars the pattern cuts (k).
    int m_nBrojProizvSipki = 0;
    // The used length of one stock bar (i) and its share in percent (p).
    CString m_strIskoriscenaDuzina;
    CString m_strProcenatIskoriscenja;
    // The rest of one stock bar (s) and its share in percent (h).
    CString m_strDuzinaOstatka;
    CString m_strProcenatOstatka;
    // Set by the caller between its two calls; the pieces do not depend on it.
    int m_nMod = 1;
};
