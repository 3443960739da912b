// Stands for the editing hook of meshes in section (10) until it is built: it keeps its type and
// the entities it was given and answers true.
#pragma once

#include "command/core/KomandaEditInterface.h"

class CKukicaUredjivanjaMreza : public AKomandaEditInterface
{
public:
    explicit CKukicaUredjivanjaMreza(eEntityEditingType tip) : m_tip(tip) {}
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override;

    static AKomandaEditInterface* NapraviZaMrezeUPreseku();

    // The type and the entities of the last edit (0 and none before the first).
    static eEntityEditingType PoslednjiTip();
    static const OCArray<CId>& PoslednjiEntiteti();

private:
    eEntityEditingType m_tip;
};
