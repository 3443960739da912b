// Keeps a module's resources found first while the scope lives: pushes its instance handle on
// the host document manager's resource-handle stack and pops it at the end, also when the
// scope is left early.
#pragma once

#include "host/DocManager.h"

class CResourceScope
{
public:
    explicit CResourceScope(HINSTANCE module) { acDocManager->pushResourceHandle(module); }
    ~CResourceScope() { acDocManager->popResourceHandle(); }
    CResourceScope(const CResourceScope&) = delete;
    CResourceScope& operator=(const CResourceScope&) = delete;
};
