// The editing hooks of the six series kinds and of assembly reinforcement. Until the dialogs
// they reopen exist, a hook records its call and edits nothing.
#pragma once

#include "command/KomandaEditInterface.h"

#include <vector>

// One recorded call of a hook.
struct SPozivKukice
{
    eEntityEditingType m_nTip;
    int m_nBrojEntiteta;
    int m_nBrojReferenci;
};

// The calls of every hook of this module, oldest first.
std::vector<SPozivKukice>& gfnPoziviKukica();

template <eEntityEditingType Tip> class CKomandaEditSerijeInterface : public AKomandaEditInterface
{
public:
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override
    {
        gfnPoziviKukica().push_back(
            {Tip, static_cast<int>(entiteti.GetSize()), static_cast<int>(reference.GetSize())});
        return false;
    }

    static AKomandaEditInterface* Napravi() { return new CKomandaEditSerijeInterface; }
};

using CKomandaEditKSOInterface = CKomandaEditSerijeInterface<2>;
using CKomandaEditKSPodInterface = CKomandaEditSerijeInterface<3>;
using CKomandaEditKSPopInterface = CKomandaEditSerijeInterface<4>;
using CKomandaEditPSOInterface = CKomandaEditSerijeInterface<5>;
using CKomandaEditPSPodInterface = CKomandaEditSerijeInterface<6>;
using CKomandaEditPSPopInterface = CKomandaEditSerijeInterface<7>;
using CKomandaEditMontArmInterface = CKomandaEditSerijeInterface<13>;
