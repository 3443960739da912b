// One piece of a slab area to tile: a closed contour in the working frame of its direction.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/contours/PoliLinija2d.h"

class COMMAND_API CGranicnaKontura
{
public:
    CGranicnaKontura() = default;
    CGranicnaKontura(CGranicnaKontura const& k) = default;
    CGranicnaKontura& operator=(CGranicnaKontura const& k) = default;

    CPoliLinija2d m_kontura;
    // 1 for a piece made by splitting a variable piece.
    int m_nPodeljena = 0;
};
