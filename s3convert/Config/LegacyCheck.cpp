/*
 * Prints a failure with its source name and line through acutPrintf, a host status first turned
 * into text.
 */
#include "s3convert/Config/LegacyCheck.h"

#include "host/Arx.h"

void LegacyCheckFailed(const wchar_t* source, int line, const wchar_t* text)
{
    acutPrintf(L"\n!%s@%d: %s\n", source, line, text);
}

void LegacyHostCallFailed(const wchar_t* source, int line, Acad::ErrorStatus status)
{
    acutPrintf(L"\nISE...!%s@%d: %s\n", source, line, acadErrorStatusText(status));
}
