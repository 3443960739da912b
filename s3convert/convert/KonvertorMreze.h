// Legacy mesh positions, meshes and meshes in cross section into the document's, built in memory
// for the creation plan; the legacy areas as areas of the current geometry.
#pragma once

#include <memory>

class ClPozicijaMrezeBase;
class CKonvGreske;
class CPozicijaMreze;

// One to three mesh types: a position of their characteristics (mm × 0.001, cm × 0.01, the mass
// as it is) and counts, its sheet and overlaps in metres. Null for no type or more than three.
// A sheet or overlap the position refuses keeps its default and is reported as converted
// incompletely.
std::unique_ptr<CPozicijaMreze> KonvertujPozicijuMreze(const ClPozicijaMrezeBase& stara,
                                                       CKonvGreske& izvestaj);
