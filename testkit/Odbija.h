// Whether a call throws the class library's invalid-argument exception, which is thrown by
// pointer: the exception is deleted here, so the tests leak nothing.
#pragma once

#include "classlib/CException.h"

template <class F> bool Odbija(F f)
{
    try
    {
        f();
    }
    catch (CInvalidArgException* e)
    {
        e->Delete();
        return true;
    }
    return false;
}
