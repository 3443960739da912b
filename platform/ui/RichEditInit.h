// The start-up of the rich-edit control library: its control class is always there here.
#pragma once

#include "classlib/Types.h"

inline BOOL AfxInitRichEdit()
{
    return TRUE;
}
