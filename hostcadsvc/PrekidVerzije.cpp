/*
 * Reports an unreadable record version through acutPrintf and answers with a fixed status.
 */
#include "hostcadsvc/PrekidVerzije.h"
#include "host/Arx.h"

Acad::ErrorStatus PrijaviPrekidVerzije(const wchar_t* klasa, int linija)
{
    acutPrintf(L"!%s@%d: %s\n", klasa, linija, L"Class Version Control Break");
    return Acad::eMakeMeProxy;
}
