// Anchorage of the bars of a variable position: pieces added at one end of every bar.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"

class CToler;

// What to add: the pieces, in the coordinates of the series' variable position, at the start
// (m_bPocetak 1) or the finish of the bars of series m_idSerije.
struct CZahtevSidrenja
{
    CId m_idSerije;
    int m_bPocetak = 1;
    CPoliLinija3d m_poliRazlika;
    int m_nOpcija = 0;
};

// Nonzero on success, idPozicije then the variable position holding the shaped series; with
// bSveSerije the other series of the same position are treated too. 0 on failure, nothing
// changed.
COMMAND_API int ApplyAnchorage(CZahtevSidrenja const& zahtev, CId& idPozicije, int bSveSerije,
                               CToler const& tol);
