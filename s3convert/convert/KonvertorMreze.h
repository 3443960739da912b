// Legacy mesh positions, meshes and meshes in cross section into the document's, built in memory
// for the creation plan; the legacy areas as areas of the current geometry.
#pragma once

#include <memory>

class AcDbEntity;
class CBaseManager;
class S4Entity;
class CId;
class ClMreza;
class ClMrezaUPreseku;
class ClPozicijaMrezeBase;
class CKonvGreske;
class CMreza;
class CMrezaUPreseku;
class CPoliLinija2d;
class CPovrsina2d;
class CPozicijaMreze;

namespace s3kernel
{
class EntPov;
class PolyLine;
} // namespace s3kernel

// One to three mesh types: a position of their characteristics (mm × 0.001, cm × 0.01, the mass
// as it is) and counts, its sheet and overlaps in metres. Null for no type or more than three.
// A sheet or overlap the position refuses keeps its default and is reported as converted
// incompletely.
std::unique_ptr<CPozicijaMreze> KonvertujPozicijuMreze(const ClPozicijaMrezeBase& stara,
                                                       CKonvGreske& izvestaj);

// The kernel polyline's segments as lines and arcs through their middle; false when an arc
// cannot be made or a segment is refused, and for a polyline the kernel cannot walk.
bool KonvertujUPoliLiniju2d(const s3kernel::PolyLine& stara, CPoliLinija2d& nova);
// The outline with the holes cut out; true only when that leaves exactly one area (nova then
// holds the first piece when there are more).
bool KonvertujUPovrsinu2d(const s3kernel::EntPov& stara, CPovrsina2d& nova);

// A tiled mesh over the legacy mesh's area with the new position's sheet: its flags, its
// reference sheet (the origin set back by the overlaps of its corner mode, turned by its angle),
// its tiling data in metres and drawing units. Null when the area does not convert to one area.
// The cutting indices are made with the mesh under idPozicije (which may be empty).
std::unique_ptr<CMreza> KonvertujMrezu(const ClMreza& stara, CBaseManager& mgr,
                                       const CPozicijaMreze& pozicija, const CId& idPozicije);
// A mesh in section of the legacy trace, taking the new position's overlaps; null when the trace
// does not convert.
std::unique_ptr<CMrezaUPreseku> KonvertujMrezuUPreseku(const ClMrezaUPreseku& stara,
                                                       const CPozicijaMreze& pozicija);

// The entity pass's branch: a legacy mesh (into list 0 of its converted position) or mesh in
// section (list 1); null for another entity or one that does not convert.
std::unique_ptr<S4Entity> KonvertujEntitetMreze(const AcDbEntity& stari, CBaseManager& mgr,
                                                const CPozicijaMreze& pozicija, int& lista);
