// The label of a section symbol: its text and the type of its alphabet (0 decimal numbers, 1
// letters of the user-interface language), with the operations that propose, advance, check
// and order labels.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "classlib/CString.h"

class CMDSECTIONS_API CRec
{
public:
    CRec() = default;
    CRec(const CString& tekst, int tip) : m_strTekst(tekst), m_nTip(tip) {}

    // Same type and text.
    bool operator==(const CRec& other) const
    {
        return m_nTip == other.m_nTip && m_strTekst == other.m_strTekst;
    }
    // Of the same type: the shorter text is less, texts of one length by the alphabet positions
    // at their first difference.
    bool operator<(const CRec& other) const;
    bool operator>(const CRec& other) const { return other < *this; }

    CString m_strTekst;
    int m_nTip = 0;
};

// The alphabet's first symbol ("0" for numbers).
CMDSECTIONS_API CRec MakeFirstSectionLabel(int tip);
// "1" for type 0, the first letter for type 1; other types unchanged.
CMDSECTIONS_API void ResetSectionLabel(CRec& rec);
// Adds the count to a valid label (nothing for a count of 0 or less): after the last symbol
// come the second and the first (9 -> 10, Z -> BA).
CMDSECTIONS_API void AddToSectionLabel(CRec& rec, long long broj);
CMDSECTIONS_API void AdvanceSectionLabel(CRec& rec);
// Every character a symbol of the record's alphabet; the empty text is valid.
CMDSECTIONS_API bool IsValidSectionLabel(const CRec& rec);
// Takes the text when it is valid in the record's alphabet.
CMDSECTIONS_API bool SetSectionLabelIfValid(CRec& rec, const CString& tekst);
// 1 a valid decimal label, else 2 a valid letter label, else 0; 0 for the empty text.
CMDSECTIONS_API int SectionLabelKind(const CString& tekst);
// -1, 0 or 1, for qsort of CRec.
CMDSECTIONS_API int CompareSectionLabels(const CRec* a, const CRec* b);
