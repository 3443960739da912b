// The tooltip texts of the text page and of the page header editor.
#pragma once

#include "report/ui/TooltipManager.h"

class CZvxTooltipManager_Text : public CHostWndTooltipManager
{
public:
    using CHostWndTooltipManager::CHostWndTooltipManager;
    CString GetTooltipText(UINT id, int extra = 0) override;
};

// The cell size edits (2081 width, 2082 height) show their current limits.
class CZvxTooltipManager_Zaglavlje : public CHostWndTooltipManager
{
public:
    using CHostWndTooltipManager::CHostWndTooltipManager;
    CString GetTooltipText(UINT id, int extra = 0) override;
};
