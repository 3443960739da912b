// One strip of distribution bars along a slab edge, gathered by the end shaping of a tiling.
// Lengths in drawing units.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"

class COMMAND_API CPodaciPodeonaSerije
{
public:
    // The bar in the plane of the slab: the edge moved into the strip.
    CPoliLinija3d m_SipkaUOsnovi;
    // The bar with its true length on a slope across the main bars.
    CPoliLinija3d m_SipkaStvarna;
    // Across the strip, centred on the bar: where the bars are distributed.
    CDuz m_duzRaspodele;
    double m_dRazmakGlavnih = 0.0;
    double m_dDuzinaSidrenja = 0.0;
    double m_dFiGlavnih = 0.0;
    bool m_bIvicaPrava = false;
    bool m_bNagibDuz = false;
    bool m_bNagibPopreko = false;
    // The tiling pass whose main bars made the strip: 1 the first direction, 0 the second.
    int m_nPravac = 1;
};
