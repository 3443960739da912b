// Legacy bar labels, and the labels legacy spiral bars carried themselves, into dimensions of
// the converted entities.
#pragma once
#include "host/ge/AcGePoint3d.h"

#include <memory>
#include <vector>

class CBaseManager;
class CId;
class CKota;
class ClKotaSipke;
class CPlanKreiranja;
class MapaIdova;
class S3DbEntity;

// A dimension made of a legacy label: the entities of the drawing it names are in it already;
// the planned ones it names (their plan indices, in order) get their new ids when the plan is
// applied, each attached at the point.
struct SKonvertovanaKota
{
    std::unique_ptr<CKota> kota;
    std::vector<int> planirani;
    AcGePoint3d tacka;
};

// The labelled entities that were converted and have a dimension style class, the first one's
// class kept (others of another class are left out); no dimension when none is left. The
// label's points are taken into the drawing by its matrix.
SKonvertovanaKota KonvertujKotu(const ClKotaSipke& stara, CBaseManager& mgr, const CPlanKreiranja& plan,
                                const MapaIdova& entiteti);

// The label a legacy entity carried itself, and the point at which it attaches to the new
// entity.
struct SNovaKota
{
    std::unique_ptr<CKota> kota;
    AcGePoint3d tacka;
};

// A spiral bar (an instance base that is no specifier): a dimension of class 0 attached at the
// middle of the spiral's axis, its text moved from there by the bar's label offset, along the
// axis; every other entity none.
SNovaKota NapraviKotuEntiteta(const S3DbEntity& stara, CBaseManager& mgr);

// The label attached to the new entity and added to the drawing in the block: true when it got
// an id, and true without a label. A label for an empty id is discarded.
bool DodajKotuEntiteta(SNovaKota& kota, const CId& entitet, CBaseManager& mgr, const wchar_t* blok);
