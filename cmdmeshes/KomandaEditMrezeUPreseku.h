// The editing hook of meshes in section (editing type 10): the mesh-in-section dialog in its
// editing mode on the selected meshes.
#pragma once

#include "command/core/KomandaEditInterface.h"

class CKomandaEditMrezeUPreseku : public AKomandaEditInterface
{
public:
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi();
};
