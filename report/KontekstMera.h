// The few calls of a graphic context that the headless floors measure with: they see the
// context only through these.
#pragma once

class CDC;
class CGfxContext;
struct pgTekstSaImenomFonta;

namespace kontekst
{
// Borrowed until Vrati; may be null.
CDC* Pozajmi(CGfxContext& gc);
void Vrati(CGfxContext& gc);
void IzaberiFont(CGfxContext& gc, const pgTekstSaImenomFonta& font);
long UUredjaj(const CGfxContext& gc, double duzina, int xOsa);
double USvet(const CGfxContext& gc, long piksela, int xOsa);
} // namespace kontekst
