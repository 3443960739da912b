// What the managers of one drawing keep between them: the positions, series and bars taken out
// of a list while any of them lives. When the last one ends, each of those that no owner lists
// by then is erased with what it owns.
#pragma once

#include "entitystore/Id.h"

namespace BaseManagerIzvadjeni
{
// Taken out of a list of its owner.
void Izvadjen(const CId& id);
// Listed by the owner (a move may add before it takes out).
void Dodat(const CId& id, const CId& vlasnik);
// Erased at the end of the managers for being in no list.
bool Pociscen(const CId& id);
} // namespace BaseManagerIzvadjeni
