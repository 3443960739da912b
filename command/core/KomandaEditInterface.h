// Editing of selected entities, registered by the modules that know each kind of entity.
#pragma once

#include "command/CommandApi.h"
#include "command/core/EditRefInfo.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

// The editing type of an entity: 0 none, 1 single bars, 2..7 the series kinds, 8 cross
// sections, 9 meshes, 10 meshes in section, 11 dimensions and specifiers without table,
// 12 section symbols, 13 assembly reinforcement, 14 specifiers with a table, 15 BAMTEC areas.
using eEntityEditingType = int;

class COMMAND_API AKomandaEditInterface
{
public:
    using Fabrika = AKomandaEditInterface* (*)();

    virtual ~AKomandaEditInterface() = default;
    virtual bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) = 0;

    // A later registration for the type replaces an earlier one.
    static void Register(eEntityEditingType tip, Fabrika fabrika);
    // A new interface for the type, owned by the caller; null when none is registered.
    static AKomandaEditInterface* Factory(eEntityEditingType tip);
};
