// Grid cell for a text with a maximum length attribute.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CLimitedTextCell : public CGridCell
{
    DECLARE_DYNCREATE(CLimitedTextCell)

public:
    using CGridCell::operator=;

    BOOL ValidateEdit(LPCTSTR) override { return TRUE; }
    void SetFont(const LOGFONTW*) override {}
    void SetMax(unsigned max)
    {
        m_nMax = max;
        m_bHasMax = 1;
    }
    // The maximum, 100 when none is set.
    unsigned GetMax() const { return m_bHasMax ? m_nMax : 100; }

private:
    int m_bHasMax = 0;
    unsigned m_nMax = 0;
};
