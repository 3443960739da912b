/*
 * Treats a section label as a number written in the symbols of an alphabet selected by the type.
 * Advancing, checking and comparing work on the symbol positions the alphabet gives, a negative
 * position marking a foreign character. The alphabet object is made anew for a call and freed on
 * return.
 */
#include "cmdsections/Rec.h"
#include "cmdsections/Alfabet.h"

#include <memory>

namespace
{
std::unique_ptr<AAlfabet> Alfabet(int tip)
{
    return std::unique_ptr<AAlfabet>(MakeLabelAlphabet(tip));
}

bool Ispravan(const CString& tekst, const AAlfabet& a)
{
    for (int i = 0; i < tekst.GetLength(); ++i)
        if (a.GetIndeksSimbola(tekst[i]) < 0) return false;
    return true;
}
} // namespace

bool CRec::operator<(const CRec& other) const
{
    // Length goes first so that "9" comes before "10".
    if (m_strTekst.GetLength() != other.m_strTekst.GetLength())
        return m_strTekst.GetLength() < other.m_strTekst.GetLength();
    const std::unique_ptr<AAlfabet> a = Alfabet(m_nTip);
    for (int i = 0; i < m_strTekst.GetLength(); ++i)
        if (m_strTekst[i] != other.m_strTekst[i])
            return a ? a->GetIndeksSimbola(m_strTekst[i]) < a->GetIndeksSimbola(other.m_strTekst[i])
                     : m_strTekst[i] < other.m_strTekst[i];
    return false;
}

CRec MakeFirstSectionLabel(int tip)
{
    const std::unique_ptr<AAlfabet> a = Alfabet(tip);
    CRec rec(CString(), tip);
    if (a) rec.m_strTekst = CString(a->GetSimbol(0), 1);
    return rec;
}

void ResetSectionLabel(CRec& rec)
{
    if (rec.m_nTip == 0)
        rec.m_strTekst = L"1";
    else if (rec.m_nTip == 1)
        rec.m_strTekst = MakeFirstSectionLabel(1).m_strTekst;
}

void AddToSectionLabel(CRec& rec, long long broj)
{
    if (broj <= 0) return;
    const std::unique_ptr<AAlfabet> a = Alfabet(rec.m_nTip);
    // A negative position would spoil the remainders below, so a label with a foreign character
    // stays as it is.
    if (!a || !Ispravan(rec.m_strTekst, *a)) return;
    const long long n = a->GetBrojSimbola();
    long long c = broj;
    // Adds from the last symbol leftwards; c is what is still to be added, in units of the current
    // place. "95" plus 17 in decimal: 5 + 7 gives 2 and c = 2, then 9 + 2 gives 1 and c = 1, which
    // the last loop puts in front: "112".
    for (int i = rec.m_strTekst.GetLength() - 1; i >= 0; --i)
    {
        const long long d = a->GetIndeksSimbola(rec.m_strTekst[i]) + c % n;
        rec.m_strTekst.SetAt(i, a->GetSimbol(static_cast<int>(d % n)));
        c = c / n + d / n;
    }
    for (; c > 0; c /= n)
        rec.m_strTekst.Insert(0, CString(a->GetSimbol(static_cast<int>(c % n)), 1));
}

void AdvanceSectionLabel(CRec& rec)
{
    AddToSectionLabel(rec, 1);
}

bool IsValidSectionLabel(const CRec& rec)
{
    const std::unique_ptr<AAlfabet> a = Alfabet(rec.m_nTip);
    return a && Ispravan(rec.m_strTekst, *a);
}

bool SetSectionLabelIfValid(CRec& rec, const CString& tekst)
{
    if (!IsValidSectionLabel(CRec(tekst, rec.m_nTip))) return false;
    rec.m_strTekst = tekst;
    return true;
}

int SectionLabelKind(const CString& tekst)
{
    if (tekst.IsEmpty()) return 0;
    CRec rec;
    for (int tip : {0, 1})
    {
        rec.m_nTip = tip;
        if (SetSectionLabelIfValid(rec, tekst)) return tip + 1;
    }
    return 0;
}

int CompareSectionLabels(const CRec* a, const CRec* b)
{
    if (*a < *b) return -1;
    if (*b < *a) return 1;
    return 0;
}
