// The named default sets of the retaining wall wizard ("rpz" in the local folder).
#pragma once

#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "settings/ConfigSet.h"

template <> CString TConfigSet<CWizardPotporniZid>::DefaultFileName(const CWizardPotporniZid*);
// One wall per process, given its factory defaults once on the first request.
template <> const CWizardPotporniZid& TConfigSet<CWizardPotporniZid>::DefaultDataSet();

class CConfigSetPotporniZid : public TConfigSet<CWizardPotporniZid>
{
public:
    explicit CConfigSetPotporniZid(bool bUFajlu);
    ~CConfigSetPotporniZid() override;
};
