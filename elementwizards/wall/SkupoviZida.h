// The named default sets of the wall wizard ("rbz" in the local folder).
#pragma once

#include "elementwizards/wall/WizardArmBetZid.h"
#include "settings/ConfigSet.h"

template <> CString TConfigSet<CWizardArmBetZid>::DefaultFileName(const CWizardArmBetZid*);
// Built once per process: one default wall (NapuniPodrazumevano).
template <> const CWizardArmBetZid& TConfigSet<CWizardArmBetZid>::DefaultDataSet();

class CConfigSetArmBetZid : public TConfigSet<CWizardArmBetZid>
{
public:
    explicit CConfigSetArmBetZid(bool bUFajlu);
    ~CConfigSetArmBetZid() override;
};
