/*
 * Raises the internal warning with the caller's source position, then returns the proxy status.
 */
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/Assert.h"

Acad::ErrorStatus CZapisPolja::PrekidVerzije(const char* file, int line)
{
    gfnInternalWarning(L"Class Version Control Break", file, line);
    return Acad::eMakeMeProxy;
}
