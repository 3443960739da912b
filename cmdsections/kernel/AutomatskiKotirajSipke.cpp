/*
 * Passes the entities and the option flag on to KotirajEntitete unchanged.
 */
#include "cmdsections/kernel/AutomatskiKotirajSipke.h"
#include "cmdsections/engine/KotirajEntitete.h"
#include "host/DbObject.h"

void AutomatskiKotirajSipke(const OCArray<AcDbObjectId>& entiteti, int postujOpciju)
{
    KotirajEntitete(entiteti, postujOpciju);
}
