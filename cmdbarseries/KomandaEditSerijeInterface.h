// The editing hooks of the six series kinds and of assembly reinforcement. Each reopens the
// dialog in which its entities were made, with the selected ones, and serves the dialog's picks
// in the drawing; the dialog writes the changes on OK.
#pragma once

#include "command/core/KomandaEditInterface.h"

template <eEntityEditingType Tip> class CKomandaEditSerijeInterface : public AKomandaEditInterface
{
public:
    // Edits the entities in their order; the reference records are not used. Always true.
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* Napravi() { return new CKomandaEditSerijeInterface; }
};

using CKomandaEditKSOInterface = CKomandaEditSerijeInterface<2>;
using CKomandaEditKSPodInterface = CKomandaEditSerijeInterface<3>;
using CKomandaEditKSPopInterface = CKomandaEditSerijeInterface<4>;
using CKomandaEditPSOInterface = CKomandaEditSerijeInterface<5>;
using CKomandaEditPSPodInterface = CKomandaEditSerijeInterface<6>;
using CKomandaEditPSPopInterface = CKomandaEditSerijeInterface<7>;
using CKomandaEditMontArmInterface = CKomandaEditSerijeInterface<13>;
