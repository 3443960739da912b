// The editing hook of specifiers with a table (editing type 14): one specifier-with-table dialog
// for all the selected ones, which changes them on OK.
#pragma once

#include "command/core/KomandaEditInterface.h"

class CKomandaEditSpecSaTablInterface : public AKomandaEditInterface
{
public:
    // The reference records are not used. False unless the dialog ends with OK.
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi();
};
