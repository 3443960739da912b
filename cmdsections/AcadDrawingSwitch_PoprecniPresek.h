// The host drawing behind the cross-section preview: only while it shows the drawing's bars.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCPoprecniPresek;

class CAcadDrawingSwitch_PoprecniPresek : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_PoprecniPresek(CEditWithCmndGCPoprecniPresek* prikaz);
    bool IsDrawingApplicable() const override;
};
