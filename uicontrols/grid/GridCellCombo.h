// A grid cell whose text is typed or picked from a list of options, with a combo box's style
// (CBS_DROPDOWN, CBS_SORT: the options sorted without regard to case). Its editor takes the
// typed text; a picked option comes as its text.
#pragma once

#include "uicontrols/grid/GridCell.h"
#include "classlib/CArray.h"
#include "ui/Controls.h"

class UICONTROLS_API CGridCellCombo : public CGridCell
{
    DECLARE_DYNCREATE(CGridCellCombo)

public:
    CGridCellCombo() = default;
    using CGridCell::operator=;

    void SetOptions(const CArray<CString>& options);
    // In the order the list shows them (sorted under CBS_SORT).
    const CArray<CString>& GetOptions() const { return m_arrOptions; }
    void SetStyle(DWORD style);
    DWORD GetStyle() const { return m_dwStyle; }

private:
    void Sortiraj();

    CArray<CString> m_arrOptions;
    DWORD m_dwStyle = CBS_DROPDOWN;
};
