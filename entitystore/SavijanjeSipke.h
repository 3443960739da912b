// The drawn polyline of a bar: its end symbols marked, rounded and bent with a shaping item's
// mandrels and hooks, in the working drawing's unit and scale.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"

class COblikovanjeArmatureItem;
class CPropis;
class CString;
class CPoliLinija3d;
template <class T> class OCArray;

// stirrup takes the item's stirrup values; the segment map (output segment to input segment) is
// given only for a polyline bar.
ENTITYSTORE_API void SaviProizvoljnuSipku(CGeometrijaSipke const& g, ETipPokazivaca pointerStart,
                                          ETipPokazivaca pointerEnd, ETipKuke hookStart, ETipKuke hookEnd,
                                          CPoliLinija3d& out, int stirrup,
                                          COblikovanjeArmatureItem const& item, bool flag,
                                          OCArray<int>* segments);

// The shaping item of that grade and name (the last match, else the first grade or item); item is
// untouched when the standard has no grade or the grade no item.
ENTITYSTORE_API void GetOblArm(CPropis const& propis, CString const& steel, CString const& kind,
                               COblikovanjeArmatureItem& item);
