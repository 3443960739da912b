// Array of untyped pointers of the class library.
#pragma once

#include "classlib/CArray.h"

class CPtrArray : public CArray<void*, void*>
{
};
