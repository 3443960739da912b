// The design standard of a drawing: steel grades with their bar-shaping items, concrete
// classes, the examples of both and the switch between anchorage and lap lengths. The built-in
// standard is described in README.md.
#pragma once

#include "entitystore/Beton.h"
#include "entitystore/CelikItem.h"

class APozicijaSipke;

class ENTITYSTORE_API CPropis
{
public:
    // The built-in standard.
    static const CPropis& Ugradjeni();

    const CString& GetNaziv() const { return m_strNaziv; }

    // The last grade of that name; null / −1 when none.
    const CCelikItem* GetCelik(const CString& naziv) const;
    int GetCelikIndex(const CString& naziv) const;
    bool DaLiPostojiCelik(const CString& naziv) const { return GetCelikIndex(naziv) >= 0; }
    // The example grade, grade 0 when the example name is missing; null without grades.
    const CCelikItem* GetCelikExample() const;
    // The stirrup mark of the example grade.
    CString GetCelikOznakaZaUzengijuUKotiStr() const;
    // The grade of the nearest yield strength, the first on ties; null without grades.
    const CCelikItem* NajslicnijiCelik(const CCelikItem& ref) const;
    // The shaping item of a grade and item name: grade 0 and item 0 stand for names that match
    // nothing; an empty item when there is none.
    COblikovanjeArmatureItem GetOblArm(const CString& celik, const CString& oblArm) const;
    // The standard's item of the position's grade and item names, with the same fallbacks.
    COblikovanjeArmatureItem GetOblArm(const APozicijaSipke& pozicija) const;
    // Replaces an unknown grade by the example grade and an unknown item by the grade's example
    // for bars; true when both names were known.
    bool ValidCelikIOblArm(CString& celik, CString& oblArm) const;

    // The remembered pair of the process; the built-in example pair while the remembered one is
    // not valid in the built-in standard.
    static void GetTekuciCelikIOblArm(CString& celik, CString& oblArm);
    static void SetTekuciCelikIOblArm(const CString& celik, const CString& oblArm);

    // The last concrete of that name; null when none.
    const CBeton* GetBeton(const CString& naziv) const;
    bool DaLiPostojiBeton(const CString& naziv) const { return GetBeton(naziv) != nullptr; }
    // The example concrete, concrete 0 when the example name is missing; null without concretes.
    const CBeton* GetBetonExample() const;

    // What callers of the anchorage lengths pass: 1 lap lengths, 0 anchorage lengths.
    int GetSidrenjeIliPreklop() const { return m_nSidrenjeIliPreklop; }

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_strNaziv) && op(o.m_strCelikExample) && op(o.m_strBetonExample) &&
               op(o.m_nSidrenjeIliPreklop) &&
               NivoKlase::Niz(op, o.m_celikItemArr, [&op](auto& c) { return CCelikItem::Polja(c, op); }) &&
               NivoKlase::Niz(op, o.m_betonArr, [&op](auto& b) { return CBeton::Polja(b, op); });
    }

    CString m_strNaziv;
    OCArray<CCelikItem> m_celikItemArr;
    CString m_strCelikExample;
    OCArray<CBeton> m_betonArr;
    CString m_strBetonExample;
    int m_nSidrenjeIliPreklop = 1;
};
