// Bars seen in cross section: a pixel, a filled disc or a circle in the section plane for each
// centre, by the bar's size on the device and the view.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class GFXCONTEXT_API CCrtezPoprecnogPreseka : public ACrtezEntiteta
{
public:
    CCrtezPoprecnogPreseka() = default;
    ~CCrtezPoprecnogPreseka() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;

    OCArray<CTacka> m_centriSipki;
    // The direction of the bars; null means the z axis.
    CVektor m_vNormala;
    // Divides the radius.
    double m_dRazmera = 1.0;
    double m_dPoluprecnik = 0.004;
    int m_boja = 0;
};
