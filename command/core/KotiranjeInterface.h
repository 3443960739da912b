// Dimensioning of entities and choice of a dimension style, registered by the dimensioning
// module.
#pragma once

#include "command/CommandApi.h"
#include "command/core/EditRefInfo.h"
#include "classlib/CString.h"
#include "entitystore/Id.h"

class COMMAND_API AKotiranjeInterface
{
public:
    using Fabrika = AKotiranjeInterface* (*)();

    virtual ~AKotiranjeInterface() = default;
    // Dimensions the entity interactively; the variant flag is passed through.
    virtual void Kotiraj(const CId& entitet, bool varijanta) = 0;
    // Lets the user choose a style for the kind, *stil preselected; on confirmation *stil gets
    // the chosen name and the result is true.
    virtual bool IzaberiStilKote(SEditRefInfo* tip, CString* stil) = 0;

    // A later registration replaces an earlier one.
    static void Register(Fabrika fabrika);
    // A new interface owned by the caller; null when none is registered.
    static AKotiranjeInterface* Factory();
};
