/*
 * Turns each selection notice into the caption's text, leaving the painting to the base class.
 */
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"
#include "uicontrols/DlgPage/Page.h"

namespace
{
// Shared by all page captions, so the first one painted does the loading.
CGradientCaptionStatic::SGradientFill gGradientFill;
}

CPageGradientCaptionStatic::CPageGradientCaptionStatic(ACurrentPageProvider&)
    : CGradientCaptionStatic(gGradientFill)
{
}

void CPageGradientCaptionStatic::PageSelected(CPage* newPage, CPage*)
{
    SetWindowText(newPage ? newPage->GetTreeItemName() : CString());
}
