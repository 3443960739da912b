// The frame dialog's rectangle, in its client coordinates, that every page dialog occupies.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "classlib/CRect.h"

class UICONTROLS_API APageFrameProvider
{
public:
    virtual ~APageFrameProvider() = default;
    virtual CRect GetPageFrame() const = 0;
};
