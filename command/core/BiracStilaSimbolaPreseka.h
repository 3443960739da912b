// The section-symbol style picker: a combo without preview.
#pragma once

#include "command/core/BiracStilaKoteSaPreviewom.h"

class COMMAND_API CBiracStilaSimbolaPreseka : public CBiracStilaKoteSaPreviewom
{
public:
    CBiracStilaSimbolaPreseka(int idCombo, APrimalacObavestenjaOdBiracaStilaKote* primalac)
        : CBiracStilaKoteSaPreviewom(SimbolPreseka, tiNema, tgsPoli, idCombo, 0, primalac)
    {
    }
};
