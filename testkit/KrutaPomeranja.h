// Moves that keep a body's lengths and angles, one of each kind: far from the origin, turned in
// plan, turned in space, mirrored in a plane.
#pragma once

#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Transform.h"

#include <utility>
#include <vector>

inline std::vector<std::pair<const char*, CTransform>> KrutaPomeranja()
{
    CTransform daleko, okrenut, uProstoru, ogledalo;
    daleko.Transliraj(CVektor(1e6, -3e5, 0));
    okrenut.Rotiraj(CTacka(100, 80, 0), CVektor(0, 0, 1), 0.7);
    okrenut.Transliraj(CVektor(-4321.5, 876.25, 0));
    uProstoru.Rotiraj(CTacka(10, 20, 30), CVektor(1, 2, 3), 1.1);
    int greska = 0;
    ogledalo.Simetrija(CRavan(CTacka(100, 0, 0), CVektor(1, 0.3, 0), greska));
    ogledalo.Transliraj(CVektor(250, 130, 0));
    return {
        {"far", daleko}, {"turned in plan", okrenut}, {"turned in space", uProstoru}, {"mirrored", ogledalo}};
}
