// The editing hook of BAMTEC areas (editing type 15): the area dialog on the selected areas;
// after OK on one area its formwork puts the order and numbers of its areas' carpets right.
#pragma once

#include "command/core/KomandaEditInterface.h"

class CKomandaEditOblastiZaBamTecInterface : public AKomandaEditInterface
{
public:
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi();
};
