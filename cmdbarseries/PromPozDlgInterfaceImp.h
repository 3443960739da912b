// The dialog of variable positions formed by hand, as Command asks for it. Until the dialog
// exists it ends as by Cancel.
#pragma once

#include "command/PromPozDlgInterface.h"

class CPromPozDlgInterfaceImp : public APromPozDlgInterface
{
public:
    bool RucnoZadajPromenljivuPoziciju(CId, CId&) override { return false; }

    static APromPozDlgInterface* Napravi() { return new CPromPozDlgInterfaceImp; }
};
