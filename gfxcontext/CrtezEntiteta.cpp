/*
 * Turns host colour indexes and font settings into pens and text styles; both converters go
 * through AcedGetRGB and so share its fallback to index 7.
 */
#include "gfxcontext/CrtezEntiteta.h"
#include "host/ColorIndex.h"
#include "settings/DrawPrimitives.h"
#include "settings/EntityPropertyGroups.h"

unsigned long AcedGetRGB(int colorIndex)
{
    if (colorIndex < 1 || colorIndex > 255) colorIndex = 7;
    return acedGetRGB(colorIndex);
}

void ACrtezEntiteta::acadColor_to_pgLinija(int colorIndex, pgLinija& olovka)
{
    olovka.m_nTip = 0;
    olovka.m_dDebljina = 1.0;
    olovka.m_bDebljinaUPikselima = 1;
    olovka.m_crBoja = AcedGetRGB(colorIndex);
}

void ACrtezEntiteta::epgFont_to_pgFont(epgFont const& font, pgTekstSaImenomFonta& tekst, double razmera)
{
    // razmera must not be zero; a height of 5 at razmera 50 becomes 0.1, read as world units
    // because the pixel flag is cleared next.
    tekst.m_dVisina = font.m_dVisina / razmera;
    tekst.m_bVisinaUPikselima = 0;
    tekst.m_crBoja = AcedGetRGB(font.m_nBoja);
    tekst.m_bBold = font.m_bPodebljan;
    tekst.m_bItalic = font.m_bKurziv;
    tekst.m_bUnderline = font.m_bPodvucen;
    tekst.m_dFaktorSirine = font.m_dFaktorSirine;
    tekst.m_strImeFonta = font.m_strImeFonta;
}
