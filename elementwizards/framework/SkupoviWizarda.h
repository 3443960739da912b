// The named default sets of the wizards: one settings file per wizard in the user's local folder,
// with the built-in set behind index -1. The continuous beam's, the column's and the wall's sets
// are in beam/, column/ and wall/, the retaining wall's in retainingwall/, the stair's in stair/.
#pragma once

#include "elementwizards/framework/PodaciWizarda.h"
#include "settings/ConfigSet.h"

// The local folder, "Stavrix7.$" and the wizard's three letters, nothing between them.
CString ImeFajlaSkupova(const wchar_t* nastavak);

template <> CString TConfigSet<CWizardTemeljnaTraka>::DefaultFileName(const CWizardTemeljnaTraka*);
template <> const CWizardTemeljnaTraka& TConfigSet<CWizardTemeljnaTraka>::DefaultDataSet();

class CConfigSetTemeljnaTraka : public TConfigSet<CWizardTemeljnaTraka>
{
public:
    explicit CConfigSetTemeljnaTraka(bool bUFajlu);
    ~CConfigSetTemeljnaTraka() override;
};
