// Base of the drawings of reinforcement entities in previews, and the colours and styles they
// take from host colour indexes and font settings.
#pragma once

#include "gfxcontext/GfxContextApi.h"

class CCmndGfxContext;
class epgFont;
struct pgLinija;
struct pgTekstSaImenomFonta;

// The screen colour of a host colour index; indexes outside 1..255 count as 7.
GFXCONTEXT_API unsigned long AcedGetRGB(int colorIndex);

class GFXCONTEXT_API ACrtezEntiteta
{
public:
    virtual ~ACrtezEntiteta() = default;
    virtual void Crtaj(CCmndGfxContext* gc) const = 0;

    // A solid one-pixel pen of the index's colour.
    static void acadColor_to_pgLinija(int colorIndex, pgLinija& olovka);
    // The height divided by the scale, in world units.
    static void epgFont_to_pgFont(epgFont const& font, pgTekstSaImenomFonta& tekst, double razmera);

protected:
    ACrtezEntiteta() = default;
    ACrtezEntiteta(ACrtezEntiteta const&) = default;
    ACrtezEntiteta& operator=(ACrtezEntiteta const&) = default;
};
