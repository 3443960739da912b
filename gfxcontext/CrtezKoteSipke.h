// The dimensions of a bar: the standard one (label along an underlined text line with a leader to
// the dimensioned point) and the spiral one (label centred on a point over a dimension line).
#pragma once

#include "gfxcontext/CrtezKote.h"

class GFXCONTEXT_API CCrtezKoteSipkeStd : public ACrtezKoteSipke
{
public:
    CCrtezKoteSipkeStd() = default;
    CCrtezKoteSipkeStd(CCrtezKoteSipkeStd const&) = default;
    CCrtezKoteSipkeStd& operator=(CCrtezKoteSipkeStd const&) = default;
    ~CCrtezKoteSipkeStd() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;
    ETipCrtezaKote TipCrteza() const override { return etckStandardna; }

    // The element's direction at the dimensioned point, for the oblique-stroke symbol.
    CVektor m_vSmerElementa{0, 0, 0};
    // 0: the label alone.
    int m_bCrtajLinijuISimbol = 1;
};

class GFXCONTEXT_API CCrtezKoteSipkeSpirala : public ACrtezKoteSipke
{
public:
    CCrtezKoteSipkeSpirala() = default;
    CCrtezKoteSipkeSpirala(CCrtezKoteSipkeSpirala const&) = default;
    CCrtezKoteSipkeSpirala& operator=(CCrtezKoteSipkeSpirala const&) = default;
    ~CCrtezKoteSipkeSpirala() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;
    ETipCrtezaKote TipCrteza() const override { return etckSpirala; }

    // Centred on the text start; negative: no dimension line.
    double m_dDuzinaKotneLinije = -1.0;
};
