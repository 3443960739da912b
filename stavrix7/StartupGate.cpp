#include "stavrix7/StartupGate.h"

// The load policy and the installation check are not in place yet: the product loads.
EStartupGate gfnStartupGate()
{
    return EStartupGate::Load;
}
