/*
 * Hands painting to the page that the provider reports as current, and answers page switches and
 * edits with a redraw or a zoom-all.
 */
#include "settingsdialogs/parameters/ui/PropertyPreview.h"
#include "uicontrols/DlgPage/CurrentPageProvider.h"
#include "uicontrols/DlgPage/Page.h"

void CPropertyPreview::PreSubclassWindowHook()
{
    CEditWithCmndGC::PreSubclassWindowHook();
    SetCurrentViewColors();
    SetRazmera(50);
}

void CPropertyPreview::Draw()
{
    CPage* page = m_pProvider ? m_pProvider->GetCurrentPage() : nullptr;
    if (page) page->DrawPreview(GetGC());
}

void CPropertyPreview::PageSelected(CPage* newPage, CPage* oldPage)
{
    // The tree may select its first page before the preview has its window.
    if (!m_hWnd) return;
    // With either page null there are no kinds to compare, so the first selection zooms to its
    // sample.
    if (newPage && oldPage && newPage->GetPreviewID() == oldPage->GetPreviewID())
        RequestRedraw();
    else
        SetZoomAllGabarit(1);
}

void CPropertyPreview::AttributeChangedUsingGUI()
{
    if (m_hWnd) RequestRedraw();
}
