// Grid cell for a whole number typed by the user, accepted within its limits and the 32-bit
// range.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/CellLimits.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CLimitedIntCell : public CGridCell
{
    DECLARE_DYNCREATE(CLimitedIntCell)

public:
    using CGridCell::operator=;

    BOOL ValidateEdit(LPCTSTR str) override;
    // A refused edit gives back the number it replaced.
    void UndoEdit(LPCTSTR oldText) override
    {
        m_nValue = m_nPrethodna;
        SetText(oldText);
    }
    void SetFont(const LOGFONTW*) override {}

    void Set(int value);
    int Get() const { return m_nValue; }
    // Included: the limit itself is allowed.
    void SetMin(int min, int included) { m_limits.SetMin(min, included); }
    void SetMax(int max, int included) { m_limits.SetMax(max, included); }

private:
    int m_nValue = 0;
    int m_nPrethodna = 0;
    cells::Limits<int> m_limits;
};
