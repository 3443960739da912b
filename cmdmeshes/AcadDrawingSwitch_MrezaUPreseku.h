// The host drawing behind the mesh-in-section preview: only while it shows drawn meshes
// (contents 1 and 2) with its data ready.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCMrezaUPreseku;

class CAcadDrawingSwitch_MrezaUPreseku : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_MrezaUPreseku(CEditWithCmndGCMrezaUPreseku* pregled);
    ~CAcadDrawingSwitch_MrezaUPreseku() override = default;

    bool IsDrawingApplicable() const override;

private:
    CEditWithCmndGCMrezaUPreseku* m_pPregled;
};
