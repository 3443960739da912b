// A concrete class of the design standard: its name and characteristic strength.
#pragma once

#include "entitystore/ZapisS4.h"
#include "classlib/CString.h"

class ENTITYSTORE_API CBeton
{
public:
    CBeton() = default;
    CBeton(const CString& naziv, double fck) : m_strNaziv(naziv), m_dFck(fck) {}

    const CString& GetNaziv() const { return m_strNaziv; }
    // MPa
    double GetFck() const { return m_dFck; }

    template <class O, class Op> static bool Polja(O& o, Op& op) { return op(o.m_strNaziv) && op(o.m_dFck); }

    CString m_strNaziv;
    double m_dFck = 0;
};
