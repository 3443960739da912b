// The caption of a frame with pages: the name of the selected page.
#pragma once

#include "uicontrols/DlgPage/CurrentPageProvider.h"
#include "uicontrols/DlgPage/GradientCaptionStatic.h"
#include "uicontrols/DlgPage/SelectPageNotificationClient.h"

class UICONTROLS_API CPageGradientCaptionStatic : public CGradientCaptionStatic,
                                                  public ASelectPageNotificationClient
{
public:
    // The selector is the caption's provider; the text comes only from the notifications.
    explicit CPageGradientCaptionStatic(ACurrentPageProvider& provider);
    // The new page's name, or the empty text.
    void PageSelected(CPage* newPage, CPage* oldPage) override;
};
