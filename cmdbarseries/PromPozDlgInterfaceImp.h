// The dialog of variable positions formed by hand, as Command asks for it.
#pragma once

#include "command/positions/PromPozDlgInterface.h"

class CPromPozDlgInterfaceImp : public APromPozDlgInterface
{
public:
    // Runs the dialog on the position; true after OK with the position to use in nova.
    bool RucnoZadajPromenljivuPoziciju(CId pozicija, CId& nova) override;

    static APromPozDlgInterface* Napravi() { return new CPromPozDlgInterfaceImp; }
};
