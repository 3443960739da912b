// The host drawing behind the bars of the bar positions dialog's preview: it makes sense only
// while a position is shown and the preview does not edit its segments.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCBazaPoz;

class CAcadDrawingSwitch_BazaPoz : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_BazaPoz(CEditWithCmndGCBazaPoz* pregled);
    ~CAcadDrawingSwitch_BazaPoz() override = default;

    bool IsDrawingApplicable() const override;

private:
    CEditWithCmndGCBazaPoz* m_pPregled;
};
