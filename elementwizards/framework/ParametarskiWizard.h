// The input of the parametric drawing (wizard kind 6): formwork records and four lists of axes.
// No command makes or edits it; it is stored and read back like every wizard's input. Each
// record is version 1 (an axis reference has no version), its 2005 layout the same. The
// record's own name is not stored.
#pragma once

#include "entitystore/WizardData.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

// An axis: its coordinate and name.
class COsa : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    double m_dKoordinata = 0.0;
    CString m_strNaziv;
};

// The index of an axis in one of the lists; -1 none. Stored as the bare index.
class CIndexOse : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override { return ToFiler(filer); }
    int FromFiler(AFiler& filer) override;

    int m_nIndeks = -1;
};

// A formwork of the parametric drawing: its number, two triples of axis references and its
// name. The references are stored interleaved by position: first[0], second[0], first[1], ...
class CPrmWizPodaciOplate : public CFilerUser
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    int m_nBroj = 1;
    CIndexOse m_aIndeksiOsa1[3];
    CIndexOse m_aIndeksiOsa2[3];
    CString m_strNaziv;
};

class CParametarskiWizard : public AWizardData
{
public:
    static constexpr int kBrojListaOsa = 4;

    // The record: the count of formworks and each formwork, then for each axis list its count
    // and each axis. A read that fails, also on a negative count, leaves the data as it was; a
    // read that succeeds leaves no name.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;
    EWizardID GetWizardID() const override { return ewiParametarskiWizard; }

    CString m_strNaziv;
    OCArray<CPrmWizPodaciOplate> m_arrOplate;
    OCArray<COsa> m_arrOse[kBrojListaOsa];
};
