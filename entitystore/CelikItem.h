// A steel grade of the design standard: its name, yield strength, whether its bars end in hooks
// by default, the mark of its stirrups in labels, and its bar-shaping items (one per diameter).
#pragma once

#include "entitystore/OblikovanjeArmatureItem.h"
#include "coresvc/OCArray.h"

class ENTITYSTORE_API CCelikItem
{
public:
    CCelikItem() = default;
    CCelikItem(const CString& naziv, double granica, int kuka, const CString& oznakaUzengije)
        : m_strNaziv(naziv), m_dGranicaRazvlacenja(granica), m_nKuka(kuka),
          m_strOznakaUzengije(oznakaUzengije)
    {
    }

    const CString& GetNaziv() const { return m_strNaziv; }
    // kN/m²
    double GetGranicaRazvlacenja() const { return m_dGranicaRazvlacenja; }
    int GetKuka() const { return m_nKuka; }
    const CString& GetOznakaUzengije() const { return m_strOznakaUzengije; }

    // The last item of that name; null when none.
    const COblikovanjeArmatureItem* GetOblArm(const CString& naziv) const;
    int GetOblArmIndex(const CString& naziv) const;
    bool DaLiPostojiOblArm(const CString& naziv) const { return GetOblArmIndex(naziv) >= 0; }
    // The examples for bars and stirrups; item 0 when the example name is missing, null without
    // items.
    const COblikovanjeArmatureItem* GetOblArmExampleZaSipke() const;
    const COblikovanjeArmatureItem* GetOblArmExampleZaUzengije() const;
    // The item of the nearest diameter, the first on ties (nacin 0); null without items.
    const COblikovanjeArmatureItem* NajslicnijiOblArm(const COblikovanjeArmatureItem& ref, int nacin) const;

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_strNaziv) && op(o.m_dGranicaRazvlacenja) && op(o.m_nKuka) &&
               op(o.m_strOznakaUzengije) && op(o.m_strExampleZaSipke) && op(o.m_strExampleZaUzengije) &&
               NivoKlase::Niz(op, o.m_oaiArr,
                              [&op](auto& item) { return COblikovanjeArmatureItem::Polja(item, op); });
    }

    CString m_strNaziv;
    double m_dGranicaRazvlacenja = 0;
    int m_nKuka = 0;
    CString m_strOznakaUzengije;
    CString m_strExampleZaSipke;
    CString m_strExampleZaUzengije;
    OCArray<COblikovanjeArmatureItem> m_oaiArr;
};
