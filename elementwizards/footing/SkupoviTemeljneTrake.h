// The named default sets of the strip footing wizard ("rtt" in the local folder).
#pragma once

#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "settings/ConfigSet.h"

template <> CString TConfigSet<CWizardTemeljnaTraka>::DefaultFileName(const CWizardTemeljnaTraka*);
// The factory values, their names checked against the drawing.
template <> const CWizardTemeljnaTraka& TConfigSet<CWizardTemeljnaTraka>::DefaultDataSet();

class CConfigSetTemeljnaTraka : public TConfigSet<CWizardTemeljnaTraka>
{
public:
    explicit CConfigSetTemeljnaTraka(bool bUFajlu);
    ~CConfigSetTemeljnaTraka() override;
};
