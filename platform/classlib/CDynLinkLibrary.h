// Extension modules of the class library: a library that initialises itself as one keeps its
// module and resource handles in its module record, and a library entry chains it into the
// process-wide list of extension libraries.
#pragma once

#include "classlib/Types.h"

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

// Initialises the record for the module (its resources are its own); TRUE. A record already
// initialised is left as it is.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the library entries made for the record's module. The record's flag is the caller's.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class CDynLinkLibrary
{
public:
    // Chains the record's module into the list; the entry lives until AfxTermExtensionModule
    // of that module (or its own deletion).
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    virtual ~CDynLinkLibrary();

    // The first entry chained for the module; null when none is.
    static CDynLinkLibrary* Find(HMODULE module);

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};
