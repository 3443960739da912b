// Decides at start-up whether the product loads.
#pragma once

enum class EStartupGate
{
    Load,    // go on with the module chain
    Inert,   // stay loaded but do nothing
    Refused, // the installation check failed
};

EStartupGate gfnStartupGate();
