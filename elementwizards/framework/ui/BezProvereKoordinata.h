// The large-coordinate check of a wizard's creation: the placed point checked once, then the
// check off until the scope ends, on every way out.
#pragma once

#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Tacka.h"

class CBezProvereKoordinata
{
public:
    explicit CBezProvereKoordinata(const CTacka& tacka)
    {
        CProveraVelikihKoordinata::Provera(tacka);
        CProveraVelikihKoordinata::m_bIskljuciProveru = 1;
    }
    CBezProvereKoordinata(const CBezProvereKoordinata&) = delete;
    CBezProvereKoordinata& operator=(const CBezProvereKoordinata&) = delete;
    ~CBezProvereKoordinata() { CProveraVelikihKoordinata::m_bIskljuciProveru = 0; }
};
