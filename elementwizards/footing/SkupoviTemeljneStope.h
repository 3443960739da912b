// The named default sets of the pad footing wizard ("rts" in the local folder).
#pragma once

#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "settings/ConfigSet.h"

template <> CString TConfigSet<CWizardTemeljnaStopa>::DefaultFileName(const CWizardTemeljnaStopa*);
// The built-in pad footing (GetDefaultWizardTemeljnaStopa).
template <> const CWizardTemeljnaStopa& TConfigSet<CWizardTemeljnaStopa>::DefaultDataSet();

class CConfigSetTemeljnaStopa : public TConfigSet<CWizardTemeljnaStopa>
{
public:
    explicit CConfigSetTemeljnaStopa(bool bUFajlu);
    ~CConfigSetTemeljnaStopa() override;
};
