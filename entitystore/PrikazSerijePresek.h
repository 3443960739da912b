// What a series in a section draws besides its bars, kept by the section series and the
// variable series in longitudinal section alike: the small circles on the axis (0..3) and
// whether the drawn bars are chosen by hand (the line's sparse lists).
#pragma once

#include "entitystore/PrikazSerijeUosnovi.h"

class CPrikazSerijePresek
{
public:
    // A value outside 0..3 is ignored.
    int DajKruzicheOkoOse() const { return m_nKruzici; }
    void PostaviKruzicheOkoOse(int kruzici)
    {
        if (IspravniKruzici(kruzici)) m_nKruzici = kruzici;
    }
    int DajRucnoPodesavanjePrikaza() const { return m_bRucnoPodesavanje; }
    void PostaviRucnoPodesavanjePrikaza(int rucno) { m_bRucnoPodesavanje = rucno ? 1 : 0; }

    static bool IspravniKruzici(int kruzici) { return kruzici >= 0 && kruzici <= 3; }
    bool Ispravan() const
    {
        return IspravniKruzici(m_nKruzici) && CPrikazSerijeUosnovi::Prekidac(m_bRucnoPodesavanje);
    }

    // Circles then manual display; a read value out of range refuses the record.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_nKruzici) && op(o.m_bRucnoPodesavanje) &&
               op.Uslov(static_cast<const CPrikazSerijePresek&>(o).Ispravan());
    }

protected:
    int m_nKruzici = 0;
    int m_bRucnoPodesavanje = 0;
};
