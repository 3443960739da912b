// The host drawing behind a bar preview of the variable dialogs: only while it shows the bars of
// the drawing (view kinds 3 and 4) of one series with a bar.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCPrikazSipke;

class CAcadDrawingSwitch_PrikazSipke : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_PrikazSipke(CEditWithCmndGCPrikazSipke* prikaz);
    ~CAcadDrawingSwitch_PrikazSipke() override = default;

    bool IsDrawingApplicable() const override;
};
