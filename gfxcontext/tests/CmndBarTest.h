// A preview whose command bar the tests may look into: prompt, keyword positions and the text
// pieces of a paint.
#pragma once

#include "testkit/CmndPreview.h"
#include "gfx/Gdi.h"

#include <string>
#include <vector>

// Reads the bar's prompt state.
class CmndBarTest : public cmnd_preview::CmndPreviewTest
{
protected:
    CCmndOption* Option() const { return bar->m_pOption; }
    CCmndOption* SavedOption() const { return bar->m_pSavedOption; }
    void BothDynamicCommands(int on)
    {
        bar->m_CmndDynPan = on;
        bar->m_CmndDynZoom = on;
    }
    // The bar's window along the bottom of the preview.
    void CreateBar()
    {
        ASSERT_TRUE(bar->Create(&preview->window, 0x50008200, 59393));
        bar->SetCursor(0, 0);
    }
    // The pieces of text one paint draws, in order.
    std::vector<std::wstring> Pieces()
    {
        HDC surface = gfx::CreateSurfaceDC(800, 40);
        CDC dc;
        dc.Attach(surface);
        bar->_PaintTo(&dc);
        std::vector<std::wstring> pieces;
        // The background fill is an empty opaque text.
        for (gfx::STextOut const& t : gfx::TextOutCalls(surface))
            if (!t.text.empty()) pieces.push_back(t.text);
        dc.Detach();
        ::DeleteDC(surface);
        return pieces;
    }
    std::wstring Shown()
    {
        std::wstring all;
        for (std::wstring const& piece : Pieces())
            all += piece;
        return all;
    }
    int OptionPos(int i) const { return bar->m_OptionPos[i]; }
};
