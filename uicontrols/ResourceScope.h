// Keeps a module on the host's resource-handle stack for a scope: pushed when made, popped when
// it ends, also when the scope is left early.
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
