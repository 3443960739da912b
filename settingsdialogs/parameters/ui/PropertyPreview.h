// The preview of the drawing-parameters and style dialogs: the selected page draws its sample;
// a page of another kind zooms to its sample, one of the same kind and an edited value only
// redraw. It draws on the window's thread, at the scale 1:50.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "gfxcontext/EditWithCmndGC.h"
#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"
#include "uicontrols/DlgPage/SelectPageNotificationClient.h"

class ACurrentPageProvider;

class SETTINGSDIALOGS_API CPropertyPreview : public CEditWithCmndGC,
                                             public ASelectPageNotificationClient,
                                             public AAttributeChangeNotificationClient
{
public:
    explicit CPropertyPreview(ACurrentPageProvider* provider) : m_pProvider(provider) {}

    void PageSelected(CPage* newPage, CPage* oldPage) override;
    void AttributeChangedUsingGUI() override;
    void Draw() override;

protected:
    void PreSubclassWindowHook() override;

private:
    ACurrentPageProvider* m_pProvider;
};
