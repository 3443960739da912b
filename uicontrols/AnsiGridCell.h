// Grid cell whose in-place editor works in the character set and code page of a translator's
// language when that differs from the screen's.
#pragma once

#include "uicontrols/EditCtrlAnsiMsgHook.h"
#include "uicontrols/UiControlsApi.h"
#include "uicontrols/grid/GridCell.h"

class ClTranslator;
class CGridCtrl;

class UICONTROLS_API CAnsiGridCell : public CGridCell
{
    DECLARE_DYNCREATE(CAnsiGridCell)

public:
    CAnsiGridCell() : CAnsiGridCell(nullptr) {}
    // Null: the second language's translator.
    explicit CAnsiGridCell(const ClTranslator* translator);
    using CGridCell::operator=;

    BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
    bool IsAnsiMode() const { return m_bAnsiMode; }

    // With the translator's (null: the second language's) character set apart from the
    // screen's, the grid's default fonts take that character set and its new cells are of this
    // class; otherwise nothing changes.
    static void InitializeAnsiGrid(CGridCtrl& grid, const ClTranslator* translator);

private:
    bool m_bAnsiMode;
    CEditCtrlAnsiMsgHook m_hook;
};
