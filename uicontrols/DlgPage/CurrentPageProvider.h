// The page a selector shows as selected now.
#pragma once

#include "uicontrols/UiControlsApi.h"

class CPage;

class UICONTROLS_API ACurrentPageProvider
{
public:
    virtual ~ACurrentPageProvider() = default;
    virtual CPage* GetCurrentPage() const = 0;
};
