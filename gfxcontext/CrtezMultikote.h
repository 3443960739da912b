// Several points labelled on one text line: the labels one after another separated by ", ",
// one underline under all of them and a leader from every point to the start of the line.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class epgKotnaLinija;
class epgTekstKote;

class GFXCONTEXT_API CCrtezMultikote : public ACrtezEntiteta
{
public:
    CCrtezMultikote() = default;
    CCrtezMultikote(CCrtezMultikote const&) = delete;
    CCrtezMultikote& operator=(CCrtezMultikote const&) = delete;
    ~CCrtezMultikote() override = default;

    // One dimension a point; missing labels are empty, surplus ones left out.
    void Crtaj(CCmndGfxContext* gc) const override;

    // One entry a dimension, as many above as below.
    OCArray<CNizOznacenihTekstova> m_nizoviGore;
    OCArray<CNizOznacenihTekstova> m_nizoviDole;
    epgKotnaLinija const* m_pKotnaLinija = nullptr;
    epgTekstKote const* m_pTekstKote = nullptr;
    // Where the text line starts and every leader ends.
    CTacka m_tPocetak;
    CVektor m_vPravac{0, 0, 0};
    // The element direction at each point, as many as points.
    OCArray<CTacka> m_nizTacaka;
    OCArray<CVektor> m_nizSmerova;
    double m_dRazmera = 1.0;
};
