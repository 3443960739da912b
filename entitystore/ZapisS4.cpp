/*
 * Warns with the given source position and returns eMakeMeProxy, ending the read.
 */
#include "entitystore/ZapisS4.h"
#include "coresvc/Assert.h"

Acad::ErrorStatus ZapisS4::PrekidVerzije(const char* file, int line)
{
    gfnInternalWarning(L"Class Version Control Break", file, line);
    return Acad::eMakeMeProxy;
}
