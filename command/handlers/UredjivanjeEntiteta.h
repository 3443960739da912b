// The commands that hand selected entities to their editors ("EEdit") and to the entity
// display dialog ("Izgled").
#pragma once

#include "command/CommandApi.h"
#include "command/core/KomandaEditInterface.h"

class CBaseManager;
class S4Entity;

// The editing type of an entity; -1 for a table-check entity, which no selection takes. For a
// reference or a symbol info gets what it labels. Module-internal.
int TipUredjivanja(const S4Entity* entitet, const CId& id, CBaseManager& mgr, SEditRefInfo& info);

// Edits selections in turn, each by the editor of the type its first entity decides, until a
// selection holds nothing.
COMMAND_API void EEdit();
// The display dialog for selected entities; a drawing without reinforcement gets a message.
COMMAND_API void Izgled();
