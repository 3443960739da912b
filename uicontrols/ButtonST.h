// The owner-drawn button of the button kit, with the shared icons and the click handler.
#pragma once

#include "gfx/Icon.h"
#include "ui/CButton.h"
#include "uicontrols/SharedIconList.h"
#include "uicontrols/UiControlsApi.h"
#include "uicontrols/ThemeHelperST.h"

// Told of every click of a button constructed with it; never owned by the button.
class UICONTROLS_API AButtonSTNotificationHandler
{
public:
    virtual ~AButtonSTNotificationHandler() = default;
    virtual void OnButtonClicked(int id) = 0;
};

class UICONTROLS_API CButtonST : public CButton
{
public:
    explicit CButtonST(AButtonSTNotificationHandler* handler = nullptr);

    // Loads every shared icon whose handle is still null from the resources of the library.
    static void LoadIcons();

#define STV_DECLARE_SHARED_ICON(name, id, big) static HICON name;
    STV_SHARED_ICONS(STV_DECLARE_SHARED_ICON)
#undef STV_DECLARE_SHARED_ICON

    // The theme object every button adopts at construction; made by the library's set-up.
    static CThemeHelperST* pLocalTheme;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    AButtonSTNotificationHandler* m_pNotificationHandler;
    CThemeHelperST* m_pTheme;
    BOOL m_bIsFlat = FALSE;
    BOOL m_bDrawBorder = TRUE;
};
