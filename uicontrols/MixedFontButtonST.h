// A kit button whose caption is measured and drawn as mixed-font text ("#g" marks switch to
// the Symbol twin of its font).
#pragma once

#include "uicontrols/ButtonST.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CMixedFontButtonST : public CButtonST
{
public:
    CMixedFontButtonST() : CButtonST(nullptr) {}

protected:
    void DrawItemHook_CalcRect(CDC* dc, wchar_t const* text, CRect& rect) const override;
    void DrawItemHook_DrawText(CDC* dc, wchar_t const* text, CRect const& rect) const override;
};
