// The pieces of the previews' sample meshes: the catalogue's sample type, a contour of points,
// a tiled mesh's sheets and a sheet as a mesh drawing shows it.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "gfxcontext/CrtezMreze.h"

#include <initializer_list>

class CPovrsina2d;
class CPozicijaMreze;
class CReferentnaTabla;

namespace sp
{
// The first typical mesh of the catalogue; a default one without a catalogue.
CKarakteristikeMreze UzorakMreze();
// The closed contour through the points in order.
CPoliLinija2d Kontura(std::initializer_list<CTacka2d> temena);
// The sheet of a tiled mesh as a drawing shows it: its outline, bend lines and the diagonal of
// the side (0 left, 1 right), in the area.
CCrtezTableData Tabla(const CTabla& t, const CReferentnaTabla& ref, int dijagonala);
// The unit vector from a to b; the other one when they coincide.
CVektor2d Smer(const CTacka2d& a, const CTacka2d& b, const CVektor2d& inace);
// The sheets of a mesh of one position tiled over the area; the main sheet's index when asked.
OCArray<CTabla> Poplocaj(const CPovrsina2d& oblast, const CReferentnaTabla& ref,
                         const CPozicijaMreze& pozicija, double dB, double dL, double s, int* glavna);
} // namespace sp
