// The dialog that forms a variable bar position by hand. Command links no module above it: the
// module of variable series registers the factory when it is set up.
#pragma once

#include "command/CommandApi.h"
#include "entitystore/Id.h"

class COMMAND_API APromPozDlgInterface
{
public:
    using Fabrika = APromPozDlgInterface* (*)();

    APromPozDlgInterface() = default;
    APromPozDlgInterface(const APromPozDlgInterface&) = default;
    APromPozDlgInterface& operator=(const APromPozDlgInterface&) { return *this; }
    virtual ~APromPozDlgInterface() = default;

    // Shows the dialog for the position; true after OK with the resulting position in nova,
    // false after Cancel with nova untouched.
    virtual bool RucnoZadajPromenljivuPoziciju(CId pozicija, CId& nova) = 0;

    // A later registration replaces an earlier one.
    static void Register(Fabrika fabrika);
    // A new instance owned by the caller; null when nothing is registered.
    static APromPozDlgInterface* Factory();

private:
    static Fabrika s_Factory;
};
