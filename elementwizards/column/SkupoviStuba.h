// The named default sets of the column wizard ("rns" in the local folder).
#pragma once

#include "elementwizards/column/WizardStub.h"
#include "settings/ConfigSet.h"

template <> CString TConfigSet<CWizardStub>::DefaultFileName(const CWizardStub*);
// Built once per process: one default column type (DodajPodrazumevaniStub).
template <> const CWizardStub& TConfigSet<CWizardStub>::DefaultDataSet();

class CConfigSetStub : public TConfigSet<CWizardStub>
{
public:
    explicit CConfigSetStub(bool bUFajlu);
    ~CConfigSetStub() override;
};
