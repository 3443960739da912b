// The data of one direction of a BAMTEC area: its bands of bars, in order.
#pragma once

#include "entitystore/NizkaOsaPravca.h"
#include "coresvc/OCArray.h"

class ENTITYSTORE_API CPodaciPravcaZaOblastBamTeca
{
public:
    const OCArray<CNizkaOsaPravca>& DajNizNizkiOsa() const { return m_nizke; }
    void DodajNizku(const CNizkaOsaPravca& nizka) { m_nizke.Add(nizka); }
    // An index outside the bands: false, nothing changed.
    bool PostaviNizku(int i, const CNizkaOsaPravca& nizka);
    bool ObrisiNizku(int i);

    // The derived values of every band for the new extent E (metres); nacin 0 is the only way.
    // True when any band changed by more than tol.
    bool OsveziNizkeZbogPromeneDuzineOpsega(double E, int nacin, double tol);

    bool operator==(const CPodaciPravcaZaOblastBamTeca& p) const;
    bool operator!=(const CPodaciPravcaZaOblastBamTeca& p) const { return !(*this == p); }

    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return NivoKlase::Niz(op, o.m_nizke, [&op](auto& n) { return CNizkaOsaPravca::Polja(n, op); });
    }

private:
    OCArray<CNizkaOsaPravca> m_nizke;
};
