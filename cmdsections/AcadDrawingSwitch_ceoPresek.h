// The host drawing behind the whole-section preview: only while it shows the bars of the
// drawing (display kinds 2 and 3).
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCceoPresek;

class CAcadDrawingSwitch_ceoPresek : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_ceoPresek(CEditWithCmndGCceoPresek* prikaz);
    ~CAcadDrawingSwitch_ceoPresek() override = default;

    bool IsDrawingApplicable() const override;
};
