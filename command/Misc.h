// Utilities that Command hands to every command module: the point modifier of interactive
// input and the tilt limits of readable texts with their registry persistence.
#pragma once

#include "command/CommandApi.h"
#include "host/ge/AcGePoint3d.h"

// Shifts every point the user gives: its offsets in x and y.
class COMMAND_API CPointModifierBase
{
public:
    virtual ~CPointModifierBase() = default;
    virtual double dx() = 0;
    virtual double dy() = 0;
};

class COMMAND_API CMisc
{
public:
    // Null until a module installs one.
    static CPointModifierBase* pointModifier;

    // The point moved by the modifier's offsets (taken in the current UCS when ucs is
    // non-zero); the point itself without a modifier.
    static AcGePoint3d GMP(AcGePoint3d p, int ucs);

    // Tilt limits of readable texts, kept in the registry section "ParamPrikaza".
    // A stored value outside 0..1 leaves the limit as it is.
    static void UcitajPodatkeOtklonaCitljivihTekstovaIzReg();
    // A limit outside 0..1 is written as 0.
    static void SnimiPodatkeOtklonaCitljivihTekstovaUReg();
    // Asks for both limits in degrees at the command line; when one was accepted, regenerates
    // the drawing and writes them.
    static void UnosPodatakaOtklonaCitljivihTekstovaUReg();
};
