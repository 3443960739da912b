// The named default sets of the continuous beam wizard ("rkg" in the local folder).
#pragma once

#include "elementwizards/beam/WizardKontGreda.h"
#include "settings/ConfigSet.h"

template <> CString TConfigSet<CWizardKontGreda>::DefaultFileName(const CWizardKontGreda*);
// One beam per process: SetDefaults on the first request, ValidateSteelGrades on every one.
template <> const CWizardKontGreda& TConfigSet<CWizardKontGreda>::DefaultDataSet();

class CConfigSetKontGreda : public TConfigSet<CWizardKontGreda>
{
public:
    explicit CConfigSetKontGreda(bool bUFajlu);
    ~CConfigSetKontGreda() override;
};
