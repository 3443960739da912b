// The host drawing behind the section-symbol preview: always allowed.
#pragma once

#include "command/core/AcadDrawingSwitch.h"

class CAcadDrawingSwitch_SimbolPreseka : public AAcadDrawingSwitch
{
public:
    explicit CAcadDrawingSwitch_SimbolPreseka(CWnd* prikaz) : AAcadDrawingSwitch(prikaz) {}
    ~CAcadDrawingSwitch_SimbolPreseka() override = default;

    bool IsDrawingApplicable() const override { return true; }
};
