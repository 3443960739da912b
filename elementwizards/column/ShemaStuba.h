// The scheme of the column drawn after the table: its record points at the wizard's current
// data. Until the scheme is built its drawing only records its call (CZapisnikUlaza).
#pragma once

#include "elementwizards/column/SkupoviStuba.h"

class CShemaStuba
{
public:
    // The sets' current data, not owned.
    explicit CShemaStuba(CConfigSetStub* skupovi);
    CShemaStuba(const CShemaStuba&) = delete;
    CShemaStuba& operator=(const CShemaStuba&) = delete;

    CWizardStub* m_pWizard;
};

void MaterijalizujShemuStuba(CShemaStuba& shema);
