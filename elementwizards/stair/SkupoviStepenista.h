// The named default sets of the one-flight stair ("rjs" in the local folder) and its factory stair.
#pragma once

#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "settings/ConfigSet.h"

// The local folder, then "Stavrix7.$rjs".
CString GetConfigSetPathJednokrakoStepeniste();
// One stair per process, given its factory values on the first call (from the drawing current
// then); every call answers the same one.
CWizardJednokrakoStepeniste& GetDefaultWizardJednokrakoStepeniste();

template <>
CString TConfigSet<CWizardJednokrakoStepeniste>::DefaultFileName(const CWizardJednokrakoStepeniste*);
template <> const CWizardJednokrakoStepeniste& TConfigSet<CWizardJednokrakoStepeniste>::DefaultDataSet();

class CConfigSetJednokrakoStepeniste : public TConfigSet<CWizardJednokrakoStepeniste>
{
public:
    explicit CConfigSetJednokrakoStepeniste(bool bUFajlu);
    ~CConfigSetJednokrakoStepeniste() override;
};
