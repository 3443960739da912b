// The caption of a dialog with layouts: the name of the selected layout.
#pragma once

#include "uicontrols/DlgLayout/CurrentLayoutProvider.h"
#include "uicontrols/DlgLayout/SelectLayoutNotificationClient.h"
#include "uicontrols/DlgPage/GradientCaptionStatic.h"

class UICONTROLS_API CLayoutGradientCaptionStatic : public CGradientCaptionStatic,
                                                    public ASelectLayoutNotificationClient
{
public:
    // The selector is the caption's provider; the text comes only from the notifications.
    explicit CLayoutGradientCaptionStatic(ACurrentLayoutProvider& provider);
    // The new layout's name, or the empty text.
    void LayoutSelected(CLayout* newLayout, CLayout* oldLayout) override;
};
