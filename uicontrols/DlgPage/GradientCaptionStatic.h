// A caption showing its text in bold over a horizontal gradient from dark grey to the button
// face, painted from two cached bitmaps. The page and layout captions derive from it.
#pragma once

#include "classlib/CString.h"
#include "gfx/CBitmap.h"
#include "gfx/Gdi.h"
#include "uicontrols/OwnTextStatic.h"
#include "uicontrols/UiControlsApi.h"

class UICONTROLS_API CGradientCaptionStatic : public COwnTextStatic
{
public:
    // The system's gradient fill as one kind of caption loads it: once per process, and never
    // again when the library or the function is missing.
    struct SGradientFill
    {
        bool bLoaded = false;
        GRADIENTFILL pfnGradientFill = nullptr;
    };

    explicit CGradientCaptionStatic(SGradientFill& gradientFill) : m_rGradientFill(gradientFill) {}

protected:
    void OnTextSet() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    void UpdateBitmaps(CDC& dc);
    void DrawBackground(CDC& dc, const CRect& rect);

    COLORREF m_crGradientStart = RGB(64, 64, 64);
    bool m_bDirty = false;
    CBitmap m_bmpText;
    CBitmap m_bmpBackground;
    SGradientFill& m_rGradientFill;
};
