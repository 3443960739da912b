// A specifier: rows of marked texts stacked across the text direction, centred on the text
// position, on the side of the text line that the pointed point decides.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class epgTekstKote;

class GFXCONTEXT_API CCrtezKoteSpecifikatora : public ACrtezEntiteta
{
public:
    CCrtezKoteSpecifikatora() = default;
    CCrtezKoteSpecifikatora(CCrtezKoteSpecifikatora const&) = delete;
    CCrtezKoteSpecifikatora& operator=(CCrtezKoteSpecifikatora const&) = delete;
    ~CCrtezKoteSpecifikatora() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;
    // The longest row along the text direction.
    double Duzina(CCmndGfxContext* gc) const;

    CTacka m_tTekst;
    CVektor m_vPravac{0, 0, 0};
    // The rows are stacked across it, one n-th apart.
    double m_dVisina = -1.0;
    CTacka m_tPokazivac;
    // true: the rows go to the pointed point's side of the text line; false: to the other side.
    bool m_bStranaTacke = false;
    OCArray<CNizOznacenihTekstova> m_nizRedova;
    double m_dRazmera = 1.0;
    epgTekstKote const* m_pTekstKote = nullptr;

private:
    struct SPostavka;
    bool _Postavi(CCmndGfxContext* gc, bool ogledaj, SPostavka& p) const;
};
