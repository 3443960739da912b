// What the commands that edit placed meshes by a drawn shape share: the visit of every mesh of
// the document that is shown and lies in the shape's plane, and the re-tiling of a mesh whose
// area changed.
#pragma once

#include "entitystore/Id.h"

#include <functional>

class CBaseManager;
class CMreza;
class CTransform;

namespace mrezeuravni
{
// Shown as a whole (neither the mesh nor a parent hidden) on a layer that is neither off nor
// frozen.
bool Vidljiva(const CMreza& mreza);
// The map from the shape's plane into the mesh area's plane (shape plane to space, then space to
// the mesh's plane); false when it does not carry the XY plane onto itself.
bool URavniMreze(const CTransform& ravanOblika, const CMreza& mreza, CTransform& uRavanMreze);
// Every shown mesh of every formwork and position, open for reading, lying in the plane whose
// placement is ravanOblika, with the map of URavniMreze.
void Obidji(
    CBaseManager& mgr, const CTransform& ravanOblika,
    const std::function<void(const CId& id, const CMreza& mreza, const CTransform& uRavanMreze)>& posetilac);
// One pick of the host at the prompt "\n<translated prompt>: ": the entity (any kind) and the
// selection marker under the pick; false when nothing was picked.
bool IzaberiJedan(const wchar_t* prompt, CId& id, int& marker);
// Tiles the mesh (open for writing in the drawing) anew with the sheets of its position and
// renumbers its cutting indices; false when the position cannot be opened.
bool Preplocaj(CBaseManager& mgr, CMreza& mreza, double metaraPoJedinici);
} // namespace mrezeuravni
