/*
 * Forwards measuring, unit conversion, selection and drawing requests to a CGfxContext, holding no
 * state of its own, and separately creates a reference device context that needs no CGfxContext.
 */
#include "report/KontekstMera.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/ReferenceDC.h"

namespace kontekst
{
// The caller hands the device context back with Vrati on the same gc instead of deleting it.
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
    // Face name and width factor come from the same font object; the third argument is fixed at 0,
    // so callers cannot vary it.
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

void UUredjaj(const CGfxContext& gc, const CTacka2d& tacka, long& x, long& y)
{
    const CPoint p = gc.ToDevice(tacka);
    x = p.x;
    y = p.y;
}

double Milimetara(const CGfxContext& gc, double mm)
{
    return gc.MilimetersToMeters(mm);
}

void Tekst(const CGfxContext& gc, const CString& tekst, const CTacka2d& tacka, unsigned poravnanje)
{
    gc.Text(tekst, tacka, poravnanje);
}
void IzaberiOlovku(CGfxContext& gc, const pgLinija& linija)
{
    gc.SelectPen(linija);
}

void Linija(CGfxContext& gc, const CTacka2d& a, const CTacka2d& b)
{
    gc.Line(a, b);
}

void ProsiriGabarit(CGfxContext& gc, const CTacka2d& tacka)
{
    gc.UpdateZoomAllGabarit(tacka);
}

// The caller owns the result; deleting it through CDC still runs the CReferenceDC destructor,
// because CDC's destructor is virtual.
std::unique_ptr<CDC> ReferentniDC()
{
    return std::make_unique<CReferenceDC>();
}
} // namespace kontekst
