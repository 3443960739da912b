// What the wizards' commands share when they create their element: the outline line of a
// segment, the message of a formwork without room, the class default dimension style taken from
// the stored input, the dimensions through the dimensioning module's interface and the
// formwork's dimension style of the host drawing.
#pragma once

#include "classlib/CString.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/DbObject.h"
#include "settings/KlasaStilaKotiranja.h"

#include <vector>

namespace kreiranje_wizarda
{
// The segment as a polyline of one segment (z = 0), transformed.
CPoliLinija3d Linija(const CDuz2d& duz, const CTransform& t);
// "U tekucoj oplati nema dovoljno mesta za nove pozicije" / "Greska".
void NemaMesta();
// The class's default dimension style (subclass 0) becomes the name when the document's list of
// the class holds it.
void PostaviPodrazumevaniStil(EKlasaStilaKotiranja klasa, const CString& ime);
// Each entity dimensioned, in order, by an interface of the dimensioning module made for it;
// none without a registered one.
void KotirajInterfejsom(const std::vector<CId>& ids);
// The host drawing's dimension style of exactly that name, else its current one; null without a
// working drawing.
AcDbObjectId StilKoteOplate(const CString& ime);
} // namespace kreiranje_wizarda
