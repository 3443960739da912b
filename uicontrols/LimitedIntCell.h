// Grid cell for a whole number typed by the user, accepted within its limits and the 32-bit
// range.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "ui/gridctrl/GridCell.h"

class UICONTROLS_API CLimitedIntCell : public CGridCell
{
    DECLARE_DYNCREATE(CLimitedIntCell)

public:
    using CGridCell::operator=;

    BOOL ValidateEdit(LPCTSTR str) override;
    void SetFont(const LOGFONTW*) override {}

    void Set(int value);
    int Get() const { return m_nValue; }
    // Included: the limit itself is allowed.
    void SetMin(int min, int included);
    void SetMax(int max, int included);

private:
    int m_nValue = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_bHasMin = 0;
    int m_bHasMax = 0;
    int m_bMinIncluded = 0;
    int m_bMaxIncluded = 0;
};
