// The host drawing behind the mesh series preview: it makes sense in the highlight mode only.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCSerijaMreze;

class CAcadDrawingSwitch_SerijaMreze : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_SerijaMreze(CEditWithCmndGCSerijaMreze* pregled);
    ~CAcadDrawingSwitch_SerijaMreze() override = default;

    bool IsDrawingApplicable() const override;

private:
    CEditWithCmndGCSerijaMreze* m_pPregled;
};
