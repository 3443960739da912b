// One intermediate dimension of a bar series: the label centred on its text point, with an
// underline, a leader from the nearer end and the symbol on the reference point when asked.
#pragma once

#include "gfxcontext/CrtezKote.h"

class GFXCONTEXT_API CCrtezMedjukoteSerije : public ACrtezKoteSipke
{
public:
    CCrtezMedjukoteSerije() = default;
    CCrtezMedjukoteSerije(CCrtezMedjukoteSerije const&) = default;
    CCrtezMedjukoteSerije& operator=(CCrtezMedjukoteSerije const&) = default;
    ~CCrtezMedjukoteSerije() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;
    ETipCrtezaKote TipCrteza() const override { return etckMedjukoteSerije; }
    double Duzina(CCmndGfxContext* gc) const override { return ACrtezKoteSipke::Duzina(gc); }

    // Underline, leader and symbol.
    int m_bCrtajLiniju = 0;
    // The point on the series that the leader marks.
    CTacka m_tReferentna;
};
