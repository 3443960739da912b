#include "report/KontekstMera.h"
#include "gfxcontext/GfxContext.h"

namespace kontekst
{
CDC* Pozajmi(CGfxContext& gc)
{
    return gc.GetSafeDC();
}

void Vrati(CGfxContext& gc)
{
    gc.ReleaseSafeDC();
}

void IzaberiFont(CGfxContext& gc, const pgTekstSaImenomFonta& font)
{
    gc.SelectFont(font, font.m_strImeFonta, 0, font.m_dFaktorSirine);
}

long UUredjaj(const CGfxContext& gc, double duzina, int xOsa)
{
    return gc.ToDevice(duzina, xOsa);
}

double USvet(const CGfxContext& gc, long piksela, int xOsa)
{
    return gc.ToWorld(piksela, xOsa);
}
} // namespace kontekst
