// Spacing and lap length of a series made by a slab tiling, in drawing units, kept for the
// adjustment of the series afterwards.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CMap.h"
#include "entitystore/Id.h"

class COMMAND_API CCuvaPocPodSerije
{
public:
    CCuvaPocPodSerije() = default;
    CCuvaPocPodSerije(double dRazmak, double dPreklop) : m_dRazmak(dRazmak), m_dPreklop(dPreklop) {}

    double m_dRazmak = 0.0;
    double m_dPreklop = 0.0;
};

typedef CMap<CId, CId, CCuvaPocPodSerije, CCuvaPocPodSerije> CMapaPocPodataka;
