// The file lists of the summary recapitulation kept in the registry: the files of the last
// accepted choice and the recently used files, newest first.
#pragma once

#include "coresvc/RegUtility.h"
#include "classlib/CStringArray.h"

class CSpisakDatoteka : public ARegPersistent
{
public:
    // "Count" and "File_%03d" in the named section below the parent's.
    void ToRegistry(CRegFiler& parent, const CString& section) const override;
    // At most the first 1000 entries; a path listed already (letter case ignored) once.
    void FromRegistry(CRegFiler& parent, const CString& section) override;
    // Letter case ignored.
    bool Sadrzi(const CString& putanja) const;

    CStringArray m_Fajlovi;
};

class CRecentFileSpisak : public CSpisakDatoteka
{
public:
    static constexpr int kNajvise = 10;

    void FromRegistry(CRegFiler& parent, const CString& section) override;
    // A path not listed yet goes to the front; a listed one keeps its place.
    void Dodaj(const CString& putanja);
    // The first path ends at the front.
    void DodajSpisak(const CStringArray& putanje);
};

class CPodaciZbirneRekapitulacije : public ARegPersistent
{
public:
    // The section "ZbirnaRekapitulacija" of the product key.
    void Procitaj();
    void Upisi() const;
    // "PrevList" and "RecentList" below the section.
    void ToRegistry(CRegFiler& parent, const CString& section) const override;
    void FromRegistry(CRegFiler& parent, const CString& section) override;

    CSpisakDatoteka m_PrethodniSpisak;
    CRecentFileSpisak m_SkorasnjiFajlovi;
};
