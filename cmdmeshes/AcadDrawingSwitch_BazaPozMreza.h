// The host drawing behind the meshes of the mesh positions dialog's preview: it makes sense only
// while the preview shows meshes of the drawing, not the sheet of a mesh type.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CEditWithCmndGCBazaPozMreza;

class CAcadDrawingSwitch_BazaPozMreza : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_BazaPozMreza(CEditWithCmndGCBazaPozMreza* pregled);
    ~CAcadDrawingSwitch_BazaPozMreza() override = default;

    bool IsDrawingApplicable() const override;

private:
    CEditWithCmndGCBazaPozMreza* m_pPregled;
};
