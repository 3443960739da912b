// The host drawing behind the visibility dialog's preview: it makes sense while bars of a
// non-empty list are shown, or meshes of a non-empty list outside the single-sheet display.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCVidljivost;

class CAcadDrawingSwitch_Vidljivost : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_Vidljivost(CEditWithCmndGCVidljivost* pregled);
    ~CAcadDrawingSwitch_Vidljivost() override = default;

    bool IsDrawingApplicable() const override;

private:
    CEditWithCmndGCVidljivost* m_pPregled;
};
