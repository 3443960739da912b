// The check of coordinates too large for the drawing: while the functionality option is on,
// a coordinate beyond the limit is told on the command line, once per call. A command whose
// check warns ends without creating anything.
#pragma once

#include "entitystore/EntityStoreApi.h"

class CGabarit;
class CTacka;

class ENTITYSTORE_API CProveraVelikihKoordinata
{
public:
    // False (with the warning) when a coordinate lies beyond the limit.
    static bool Provera(const CTacka& tacka);
    static bool Provera(const CGabarit& gabarit);

    // Turns the check off whatever the option says.
    static int m_bIskljuciProveru;
};
