/*
 * Keeps a process-wide list of library entries under one mutex: an entry adds itself when
 * constructed and takes itself out when destroyed. An entry copies its handles from the module
 * record, so the record has to be initialised first. Termination finds and deletes entries by the
 * record's module until none is left.
 */
#include "classlib/CDynLinkLibrary.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace
{
std::mutex& ChainLock()
{
    // Made on first use, so entries constructed during static initialisation find it ready.
    static std::mutex lock;
    return lock;
}

std::vector<CDynLinkLibrary*>& Chain()
{
    static std::vector<CDynLinkLibrary*> chain;
    return chain;
}
} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (state.bInitialized) return TRUE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL)
{
    // Find releases the lock before the delete, whose destructor takes it again; holding it across
    // both would deadlock. Entries must come from new.
    while (CDynLinkLibrary* library = CDynLinkLibrary::Find(state.hModule))
        delete library;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system)
{
    std::lock_guard lock(ChainLock());
    Chain().push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    std::lock_guard lock(ChainLock());
    std::erase(Chain(), this);
}

CDynLinkLibrary* CDynLinkLibrary::Find(HMODULE module)
{
    std::lock_guard lock(ChainLock());
    auto it = std::find_if(Chain().begin(), Chain().end(),
                           [module](CDynLinkLibrary* library) { return library->m_hModule == module; });
    return it == Chain().end() ? nullptr : *it;
}
