// The host drawing behind the section preview: only while it shows the bars of the drawing
// (view kinds 3 and 4) of one series with a position.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCpresekPrikaz;

class CAcadDrawingSwitch_presekPrikaz : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_presekPrikaz(CEditWithCmndGCpresekPrikaz* prikaz);
    ~CAcadDrawingSwitch_presekPrikaz() override = default;

    bool IsDrawingApplicable() const override;
};
