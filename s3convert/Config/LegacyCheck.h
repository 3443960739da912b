// The checks of the legacy code: a failed internal check or a failed host call that must
// succeed is told on the command line and the operation refused (the caller answers its
// failure); the process goes on.
#pragma once

#include "host/AcDb.h"

// "!<source>@<line>: <text>".
void LegacyCheckFailed(const wchar_t* source, int line, const wchar_t* text);
// "ISE...!<source>@<line>: <the host's text of the status>".
void LegacyHostCallFailed(const wchar_t* source, int line, Acad::ErrorStatus status);
