/*
 * Defines the module's handle and the pop of the host's stack.
 */
#include "cmdmeshes/ResursiMreza.h"

HINSTANCE ghCmdMeshesInstance = nullptr;

void PopResourceHandle(void*)
{
    acDocManager->popResourceHandle();
}
