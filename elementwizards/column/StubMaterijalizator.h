// The creation of the columns from the wizard's current data: the context that points at the
// data of the default sets, the driver that draws the column table and the check of the formwork
// names it would use. Until the creation is built the driver only records its call
// (CZapisnikUlaza) and the check lets every name pass (or gives the answer a test put in
// s_fnProveriOplate).
#pragma once

#include "elementwizards/column/SkupoviStuba.h"

class CStubMaterijalizator
{
public:
    // The sets' current data, not owned.
    explicit CStubMaterijalizator(CConfigSetStub* skupovi);
    CStubMaterijalizator(const CStubMaterijalizator&) = delete;
    CStubMaterijalizator& operator=(const CStubMaterijalizator&) = delete;

    CWizardStub* m_pWizard;

    // A test's answer of the formwork check; null: every name passes.
    static int (*s_fnProveriOplate)(CStubMaterijalizator& kontekst);
};

void MaterijalizujStubove(CStubMaterijalizator& kontekst);
// 1 when every formwork name the creation would use is free or has the same quantity, else 0.
int ProveriOplateStubova(CStubMaterijalizator& kontekst);
