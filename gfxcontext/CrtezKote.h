// Bases of the dimension drawings: a label of two marked-text sequences on either side of a
// text line, tied to the dimensioned point by a leader ending in the dimension symbol.
#pragma once

#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/NizOznacenihTekstova.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "settings/DrawPrimitives.h"

class epgKotnaLinija;
class epgTekstKote;

enum ETipCrtezaKote : int
{
    etckStandardna = 0,
    etckSpirala = 1,
    etckMedjukoteSerije = 2,
};

class GFXCONTEXT_API ACrtezKote : public ACrtezEntiteta
{
public:
    ~ACrtezKote() override = default;

    virtual ETipCrtezaKote TipCrteza() const = 0;
    virtual double Duzina(CCmndGfxContext* gc) const = 0;

    // A new spiral dimension for 1, a standard one for anything else; the caller deletes it.
    static ACrtezKote* Factory(ETipCrtezaKote tip);

    // The room both sequences need across the line, their fonts divided by razmera.
    double VertikalniGabarit(CCmndGfxContext* gc, double razmera) const;
    // The symbol on tacka, its axis along kaTekstu; smerElementa orients the oblique stroke.
    void CrtajSimbolKote(CCmndGfxContext* gc, CTacka const& tacka, CVektor const& kaTekstu,
                         CVektor const& smerElementa, double razmera) const;

    CNizOznacenihTekstova m_nizTekstovaGore;
    CNizOznacenihTekstova m_nizTekstovaDole;
    // Borrowed; nothing is drawn or measured while either is null.
    epgKotnaLinija const* m_pKotnaLinija = nullptr;
    epgTekstKote const* m_pTekstKote = nullptr;

protected:
    ACrtezKote() = default;
    ACrtezKote(ACrtezKote const&) = default;
    ACrtezKote& operator=(ACrtezKote const&) = default;
};

// A dimension of a bar: the label written along a text line from m_tPocetak.
class GFXCONTEXT_API ACrtezKoteSipke : public ACrtezKote
{
public:
    ~ACrtezKoteSipke() override = default;

    // The longer of the two sequences along the text line.
    double Duzina(CCmndGfxContext* gc) const override;

    CTacka m_tPocetak;
    CVektor m_vPravac{0, 0, 0};
    CTacka m_tSimbol;
    // Divides font heights and the symbol size.
    double m_dRazmera = 1.0;
    int m_bRavnanjePoSredini = 0;

protected:
    ACrtezKoteSipke() = default;
    ACrtezKoteSipke(ACrtezKoteSipke const&) = default;
    ACrtezKoteSipke& operator=(ACrtezKoteSipke const&) = default;

    // What every drawing of a bar dimension starts from.
    struct SPostavka
    {
        CTacka2d A;  // the start of the text line in the view
        CTacka2d S;  // the dimensioned point in the view
        CVektor2d d; // the unit text direction
        pgTekstSaImenomFonta normalni;
        pgTekstSaImenomFonta oznaceni;
        pgLinija olovka; // frames the marked pieces
    };
    // False without a context or settings.
    bool _Postavi(CCmndGfxContext* gc, SPostavka& p) const;
    double _DuzinaNatpisa(CCmndGfxContext* gc, SPostavka const& p) const;
    // Both sequences from T along the text line, each len long.
    void _CrtajNatpis(CCmndGfxContext* gc, SPostavka const& p, CTacka2d const& T, double len) const;
};
