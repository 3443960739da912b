// Ortho snapping for a group of candidate points: the region of the cursor is judged against
// the extents of the whole group, divided by their diagonals, and the point is pulled onto an
// axis through a separate output point (first the first candidate).
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class GEOMETRYZVX_API CMultiOrtoMod
{
public:
    CMultiOrtoMod(CTacka const& ishodiste, CVektor const& prvi, CVektor const& drugi,
                  OCArray<CTacka> const& kandidati);
    // The directions from the normal as COrtoMod takes them.
    CMultiOrtoMod(CTacka const& ishodiste, CVektor const& normala, OCArray<CTacka> const& kandidati);

    // Without candidates, or when the directions give no plane, Tacka and PravacTeksta mean
    // nothing.
    bool Inicijalizovan() const { return m_bInicijalizovan; }
    CTacka Tacka(CTacka const& p) const;
    CVektor PravacTeksta(CTacka const& p) const;
    void SetUlazRefTacka(CTacka const& p) { m_UlazRef = p; }
    void SetIzlazRefTacka(CTacka const& p);

private:
    void _Init(CTacka const& ishodiste, CVektor const& prvi, CVektor const& drugi,
               OCArray<CTacka> const& kandidati);
    // Whether p lies in the region of the second direction.
    bool _OblastV(CTacka const& p) const;

    bool m_bInicijalizovan = false;
    CVektor m_Prvi;
    CVektor m_Drugi;
    CTacka m_UlazRef;
    CTacka m_IzlazRef;
    double m_dSirina = 0;
    double m_dVisina = 0;
    CVektor m_Normala;
    CPrava m_PrvaOsa;
    CPrava m_DrugaOsa;
};
