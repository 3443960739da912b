#include "uicontrols/DlgLayout/LayoutGradientCaptionStatic.h"
#include "uicontrols/DlgLayout/Layout.h"

namespace
{
// Loaded on its own, apart from the page caption's.
CGradientCaptionStatic::SGradientFill gGradientFill;
} // namespace

CLayoutGradientCaptionStatic::CLayoutGradientCaptionStatic(ACurrentLayoutProvider&)
    : CGradientCaptionStatic(gGradientFill)
{
}

void CLayoutGradientCaptionStatic::LayoutSelected(CLayout* newLayout, CLayout*)
{
    SetWindowText(newLayout ? newLayout->GetTreeItemName() : CString());
}
