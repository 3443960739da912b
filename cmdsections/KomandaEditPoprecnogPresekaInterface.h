// The editing hooks of cross sections (editing type 8) and of section symbols (type 12).
#pragma once

#include "command/core/KomandaEditInterface.h"

class CKomandaEditPoprecnogPresekaInterface : public AKomandaEditInterface
{
public:
    // Edits the selected sections; the reference records are not used. Always true, also when
    // the user cancels.
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi();
};

class CKomandaEditSimbolaPresekaInterface : public AKomandaEditInterface
{
public:
    // Always true.
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi();
};
