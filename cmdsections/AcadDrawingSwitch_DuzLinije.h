// The host drawing behind the along-a-line preview: only while it shows the drawing's bars.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCDuzLinije;

class CAcadDrawingSwitch_DuzLinije : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_DuzLinije(CEditWithCmndGCDuzLinije* prikaz);
    bool IsDrawingApplicable() const override;
};
