// A named set of the seven bar-shaping values of one steel grade and bar-shaping item, and the
// per-user file that keeps such sets.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/Filer.h"
#include "coresvc/OCArray.h"

class COblikovanjeArmatureItem;

class COMMAND_API CPodaciOblikovanjaSipke final
{
public:
    CPodaciOblikovanjaSipke() = default;
    CPodaciOblikovanjaSipke(const CPodaciOblikovanjaSipke&) = default;
    CPodaciOblikovanjaSipke& operator=(const CPodaciOblikovanjaSipke&) = default;

    // Version 2: the keys, the seven values, the name. Non-zero on success.
    virtual int ToFiler(AFiler& filer) const;
    // The 2005 layout holds nothing.
    virtual int ToFiler2005(AFiler& filer) const;
    // Version 1 has no keys (they stay as they were). An unknown version is refused (0).
    virtual int FromFiler(AFiler& filer);

    CString GetNaziv() const { return m_strNaziv; }
    CString GetPrviKljuc() const { return m_strKljuc1; }
    CString GetDrugiKljuc() const { return m_strKljuc2; }
    void PostaviNaziv(const CString& naziv) { m_strNaziv = naziv; }

    // The seven values within the default tolerance and the keys exactly; not the name.
    bool JednakiPodaci(const CPodaciOblikovanjaSipke& other) const;
    void PreuzmiIzOblikovanja(const COblikovanjeArmatureItem& item);
    void PrenesiUOblikovanje(COblikovanjeArmatureItem& item) const;

    double m_dAlfa1 = 0;
    double m_dAlfa2 = 0;
    double m_dL1 = 0;
    double m_dL2 = 0;
    double m_dR1 = 0;
    double m_dR2 = 0;
    double m_dR3 = 0;
    CString m_strKljuc1;
    CString m_strKljuc2;
    CString m_strNaziv;
};

// The records of the key pair, in file order. A missing or damaged file, or one that does not
// read to its end, answers false and leaves the list as it was.
COMMAND_API bool UcitajSacuvanaOblikovanja(const CString& path, const CString& kljuc1, const CString& kljuc2,
                                           OCArray<CPodaciOblikovanjaSipke>& list);
// Writes the list as the records of the key pair, keeping the file's records of every other
// pair. Refuses (false) when a present file cannot be read, so that nothing stored is lost; a
// failed write leaves the old file.
COMMAND_API bool SnimiSacuvanaOblikovanja(const CString& path, const CString& kljuc1, const CString& kljuc2,
                                          const OCArray<CPodaciOblikovanjaSipke>& list);
COMMAND_API CString PutanjaFajlaOblikovanja();
