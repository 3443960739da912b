// The module's legacy application record, the set-up and clean-up steps that make the legacy
// classes known to the host, and the legacy initialisation of an opened drawing.
#pragma once

#include "classlib/CString.h"
#include "classlib/Types.h"

// Every registration step keeps a pointer to it. The module never fills it: numbers 0, texts
// empty.
struct SLegacyAppData
{
    int m_nStandard = 0;
    int m_nSettingsSet = 0;
    CString m_strDataFolder;
    CString m_strSettingsFile;
};

extern SLegacyAppData gLegacyAppData;

// The set-up steps in the order the module runs them (the mesh classes last, beside the
// meshes); each answers 1.
int InitLegacySettings(SLegacyAppData* data, HINSTANCE instance);
int RegisterLegacyClasses(SLegacyAppData* data, HINSTANCE instance);
int RegisterLegacySeriesClasses(SLegacyAppData* data, HINSTANCE instance);
int RegisterLegacySectionClasses(SLegacyAppData* data, HINSTANCE instance);
int RegisterLegacySpecifierClasses(SLegacyAppData* data, HINSTANCE instance);

// The clean-up steps, run in the reverse order of the set-up; each answers 1.
int UnregisterLegacySpecifierClasses();
int UnregisterLegacySectionClasses();
int UnregisterLegacySeriesClasses();
int UnregisterLegacyClasses();

// The initialisation of a drawing that holds legacy data; answers 1.
int LegacyInitDocument();
