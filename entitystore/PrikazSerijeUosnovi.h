// What a series in plan draws, kept by the constant and the variable series alike: by default
// the line and the representative, all bars (Pun prikaz) or the sparse ones (Retko), and
// whether the representative bends in its own plane (Savijanje u ravni).
#pragma once

#include "hostcadsvc/ZapisPolja.h"

class CPrikazSerijeUosnovi
{
public:
    int GetPunPrikaz() const { return m_bPunPrikaz; }
    void SetPunPrikaz(int pun) { m_bPunPrikaz = pun ? 1 : 0; }
    int GetRetko() const { return m_bRetko; }
    void SetRetko(int retko) { m_bRetko = retko ? 1 : 0; }
    // Bending of the representative in its own plane.
    int DajJeLiPravaGeometrijaReprezenta() const { return m_bPravaGeometrijaReprezenta; }
    void PostaviJeLiPravaGeometrijaReprezenta(int prava) { m_bPravaGeometrijaReprezenta = prava ? 1 : 0; }

    static bool Prekidac(int b) { return b == 0 || b == 1; }

    // The three switches in this order; a read value other than 0 or 1 refuses the record.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_bPunPrikaz) && op(o.m_bRetko) && op(o.m_bPravaGeometrijaReprezenta) &&
               op.Uslov(Prekidac(o.m_bPunPrikaz) && Prekidac(o.m_bRetko) &&
                        Prekidac(o.m_bPravaGeometrijaReprezenta));
    }

protected:
    int m_bPunPrikaz = 0;
    int m_bRetko = 0;
    int m_bPravaGeometrijaReprezenta = 0;
};
