// Legacy specifiers into specifiers of the document, built in memory for the creation plan.
#pragma once

#include <memory>

class CBaseManager;
class ClSpecifikator;
class CPlanKreiranja;
class CSpecifikator;
class MapaIdova;

// What a legacy specifier became: the new specifier and the planned entity it labels (-1 when
// that entity is one of the drawing, named by the specifier already).
struct SKonvertovanSpecifikator
{
    std::unique_ptr<CSpecifikator> specifikator;
    int entitet = -1;
    explicit operator bool() const { return specifikator != nullptr; }
};

// A specifier of the drawing's default specifier style on the bar the entity map made of the
// legacy target, placed by the congruence of its own polyline with that bar's position and by
// its entity matrix, with the legacy display flags. Empty when the target was not converted,
// is no bar of a bar position, or the shapes are not congruent.
SKonvertovanSpecifikator KonvertujSpecifikator(const ClSpecifikator& stari, CBaseManager& mgr,
                                               const CPlanKreiranja& plan, const MapaIdova& entiteti);

// The converted specifier into the plan (model space, on the legacy layer), named to its
// planned bar when the plan is applied; false when it did not convert.
bool PlanirajSpecifikator(const ClSpecifikator& stari, CBaseManager& mgr, CPlanKreiranja& plan,
                          const MapaIdova& entiteti);
