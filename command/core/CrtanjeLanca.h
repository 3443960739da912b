// A chain of lines and arcs drawn from a current point, each segment shown as a temporary
// entity while the input runs.
#pragma once

#include "command/core/AcadGlobalGraphObj.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Tacka.h"

class AcGeCircArc3d;

class CCrtanjeLanca
{
public:
    // The line from the current point to p, attached at either end and shown, p then current;
    // false when refused (the refusal reported).
    bool DodajDuz(const CTacka& p);
    // The arc attached and shown, its end then current; false when refused.
    bool DodajLuk(const AcGeCircArc3d& arc);
    // Removes the last segment and its entity; the new last node (node 0 when none is left)
    // becomes current. False when the chain had no segment.
    bool Nazad();

    CPoliLinija3d m_lanac;
    CTacka m_tekuca;
    CAcadGlobalGraphObj m_graf;
};
