// String resources. Each module registers its string table under its instance handle; the
// resource handle (AfxGetResourceHandle) names the module whose resources are loaded by
// default, the main program (null) unless set.
#pragma once

#include "classlib/Types.h"

struct SStringResource
{
    UINT id;
    const wchar_t* text;
};

// Loads string resource id of the module: copies at most size - 1 characters and a
// terminator and returns the count copied, 0 when the module has no such string. The 8-bit
// form converts with the system's code page.
int LoadStringW(HINSTANCE module, UINT id, wchar_t* buffer, int size);
int LoadStringA(HINSTANCE module, UINT id, char* buffer, int size);

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);

namespace os
{
// Adds the strings to the module's table (a string of the same id is replaced).
void RegisterStringResources(HINSTANCE module, const SStringResource* table, int count);
// Removes the module's table.
void UnregisterStringResources(HINSTANCE module);
} // namespace os
