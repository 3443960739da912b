// The splicing data of a bar or series; so far the hook by which a module offers the
// cutting-plan data dialog to the dialogs that need a stock length.
#pragma once

#include "command/CommandApi.h"

class COMMAND_API CPodaciZaDlgNastavljanjeArm
{
public:
    // Opens the cutting-plan data dialog and returns the button pressed (2: cancel); null
    // until a module installs it.
    static int (*m_gfnPocniDlgPodaciPlanaSecenja)();
};
