// The two marks of a cross section: at its source the cut line with an ending and the section's
// name at each end, at its destination the name written over a short line.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"

class CPoliLinija3d;
class epgSimbolPresekaIzvoriste;
class epgSimbolPresekaOdrediste;

// One ending of the cut line with its label.
class GFXCONTEXT_API CCrtezSimbolPresekaZavrsetakIzvorista : public ACrtezEntiteta
{
public:
    CCrtezSimbolPresekaZavrsetakIzvorista() = default;
    CCrtezSimbolPresekaZavrsetakIzvorista(CCrtezSimbolPresekaZavrsetakIzvorista const&) = default;
    CCrtezSimbolPresekaZavrsetakIzvorista& operator=(CCrtezSimbolPresekaZavrsetakIzvorista const&) = default;
    ~CCrtezSimbolPresekaZavrsetakIzvorista() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;
    // The ending in 3D: polylines drawn as lines and polylines filled.
    void DajGeometrijuSimbola(OCArray<CPoliLinija3d>& linije, OCArray<CPoliLinija3d>& ispune) const;
    void DajCrtackePodatkeZaLabelu(CTacka& tacka, CVektor& pravac,
                                   CNizOznacenihTekstova::ERavnanje& ravnanje) const;

    CTacka m_tTacka;
    // Along the cut line at this end, pointing into it.
    CVektor m_vLinija{0, 0, 0};
    CVektor m_vNormala{0, 0, 0};
    CNizOznacenihTekstova m_nizTekstova;
    int m_ePolozajLabele = 1;
    // 0 none, 2 turned to the other side, others unturned.
    int m_nSimbol = 1;
    bool m_bTekstDuzStrelice = false;
    // Borrowed; set before drawing.
    epgSimbolPresekaIzvoriste const* m_pPodesavanja = nullptr;
    double m_dRazmera = 1.0;
    double m_dFaktorSimbola = 1.0;

private:
    struct SOsnova
    {
        CTacka T;
        CVektor A, N;
        double s1, s2, h;
    };
    SOsnova _Osnova() const;
};

// The source mark: the cut line, possibly interrupted, and an ending at each end.
class GFXCONTEXT_API CCrtezSimbolaPresekaIzvorista : public ACrtezEntiteta
{
public:
    CCrtezSimbolaPresekaIzvorista() = default;
    CCrtezSimbolaPresekaIzvorista(CCrtezSimbolaPresekaIzvorista const&) = default;
    CCrtezSimbolaPresekaIzvorista& operator=(CCrtezSimbolaPresekaIzvorista const&) = default;
    ~CCrtezSimbolaPresekaIzvorista() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;

    CVektor m_vNormala{0, 0, 1};
    CTacka m_tPocetak;
    CTacka m_tKraj;
    // Fractions of the line's length.
    double m_dPocetakPrekida = -1.0;
    double m_dDuzinaPrekida = 0;
    CNizOznacenihTekstova m_nizTekstova;
    int m_ePolozajLabele = 1;
    bool m_bTekstDuzStrelice = false;
    int m_nSimbolPocetka = 1;
    int m_nSimbolKraja = 1;
    // Borrowed; set before drawing.
    epgSimbolPresekaIzvoriste const* m_pPodesavanja = nullptr;
    double m_dRazmera = 1.0;
    double m_dFaktorSimbola = 1.0;
};

// The destination mark, drawn as a standard bar dimension label.
class GFXCONTEXT_API CCrtezSimbolaPresekaOdredista : public ACrtezEntiteta
{
public:
    CCrtezSimbolaPresekaOdredista() = default;
    CCrtezSimbolaPresekaOdredista(CCrtezSimbolaPresekaOdredista const&) = default;
    CCrtezSimbolaPresekaOdredista& operator=(CCrtezSimbolaPresekaOdredista const&) = default;
    ~CCrtezSimbolaPresekaOdredista() override = default;

    void Crtaj(CCmndGfxContext* gc) const override;

    CTacka m_tacka;
    CVektor m_vPravac{1, 0, 0};
    CNizOznacenihTekstova m_nizTekstovaGore;
    CNizOznacenihTekstova m_nizTekstovaDole;
    int m_bCrtajLiniju = 1;
    // Borrowed; set before drawing.
    epgSimbolPresekaOdrediste const* m_pPodesavanja = nullptr;
    double m_dRazmera = 1.0;
};
