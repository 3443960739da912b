// The host drawing behind the slab tiling preview, remembered in "Default Pozadinski Crtez".
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CAcadDrawingSwitch_Poplocavanje : public AAcadDrawingSwitch
{
public:
    static const wchar_t* const s_szKljuc;

    explicit CAcadDrawingSwitch_Poplocavanje(CWnd* ctrl);
    ~CAcadDrawingSwitch_Poplocavanje() override = default;

    bool IsDrawingApplicable() const override { return true; }
};
