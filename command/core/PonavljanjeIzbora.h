// The pick loop of the commands that work on one entity at a time until the user cancels.
#pragma once

#include "classlib/CString.h"
#include "command/CommandApi.h"

#include <functional>

class AcDbObjectId;
class CBaseManager;
class CTacka;

// Asks for one entity with the prompt until the pick is cancelled or obradi answers false; a
// failed pick prints pogresna and asks again, a pick of no EntityStore entity asks again silently.
// obradi gets a transaction of level 1, the entity, its kind (TipEntiteta) and the picked point
// in the world.
COMMAND_API void PonavljajIzborEntiteta(const CString& izbor, const CString& pogresna,
                                        const std::function<bool(CBaseManager& mgr, const AcDbObjectId& id,
                                                                 int tip, const CTacka& tacka)>& obradi);
