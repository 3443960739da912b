/*
 * Makes, keeps and deletes the four drag pens of a context. Each create method requires its pen
 * slot to be empty, so a pen is destroyed before it is made anew; the destructor deletes what is
 * left. Three of the pens take the drag colour XORed with the background, one is white.
 */
#include "gfxcontext/CmndMixin.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/SeededPen.h"
#include "coresvc/Assert.h"
#include "settings/DialogDrawSettings.h"

namespace
{
// The null marks the slot as free for the next create and makes a second destroy harmless.
void DeletePen(CPen*& pen)
{
    delete pen;
    pen = nullptr;
}
} // namespace

CCmndMixin::CCmndMixin(CCmndBar* bar) : m_pCmndBar(bar)
{
    SetDragColorFromDisplaySettings();
}

CCmndMixin::~CCmndMixin()
{
    DestroyDragPen();
    DestroyDragPen2();
    DestroyDragPen3();
    DestroyDragPenStillImage();
}

unsigned long CCmndMixin::hookGetBkColor() const
{
    return CDialogDrawSettings::Instance().Get_Pozadina();
}

// Each pen is made with this answer, so a deriving class must override it before it creates one.
int CCmndMixin::hookIsUserPenAvailable() const
{
    S4_FATAL(L"CCmndMixin::hookIsUserPenAvailable\nTreba da pozove funkciju iz izvedene klase, a ne ovu!");
}

void CCmndMixin::SetDragColor(unsigned long colour)
{
    m_DragColor = (COLORREF)colour;
    m_pDragColor = &m_DragColor;
}

void CCmndMixin::SetDragColorFromDisplaySettings()
{
    m_pDragColor = CDialogDrawSettings::Instance().Ptr_Drag();
}

CPen* CCmndMixin::_CreatePen(int seed, unsigned long colour, int pen2) const
{
    CPen* pen = new CPen;
    int bUspeo = CSeededPen::Create(*pen, seed, (COLORREF)colour, hookIsUserPenAvailable(), pen2);
    S4_ASSERT(bUspeo);
    return pen;
}

CPen* CCmndMixin::CreateDragPen(int seed)
{
    S4_ASSERT(!m_pDragPen);
    // With XOR drawing this gives the drag colour over the background: drag 0x0000FF on 0xFFFFFF
    // makes the pen 0xFFFF00, and 0xFFFF00 ^ 0xFFFFFF is 0x0000FF again.
    return m_pDragPen = _CreatePen(seed, GetDragColor() ^ hookGetBkColor(), 0);
}

CPen* CCmndMixin::CreateDragPen2(int seed)
{
    S4_ASSERT(!m_pDragPen2);
    // Drawn into a monochrome bitmap.
    return m_pDragPen2 = _CreatePen(seed, 0xFFFFFF, 1);
}

CPen* CCmndMixin::CreateDragPen3(int seed)
{
    S4_ASSERT(!m_pDragPen3);
    return m_pDragPen3 = _CreatePen(seed, GetDragColor() ^ hookGetBkColor(), 0);
}

CPen* CCmndMixin::CreateDragPenStillImage(int seed)
{
    S4_ASSERT(!m_pDragPenStillImage);
    return m_pDragPenStillImage = _CreatePen(seed, GetDragColor() ^ hookGetBkColor(), 0);
}

void CCmndMixin::DestroyDragPen()
{
    DeletePen(m_pDragPen);
}

void CCmndMixin::DestroyDragPen2()
{
    DeletePen(m_pDragPen2);
}

void CCmndMixin::DestroyDragPen3()
{
    DeletePen(m_pDragPen3);
}

void CCmndMixin::DestroyDragPenStillImage()
{
    DeletePen(m_pDragPenStillImage);
}

int CCmndMixin::IsDynamicPanCommand() const
{
    return m_pCmndBar ? m_pCmndBar->IsDynamicPanCommand() : 0;
}

int CCmndMixin::IsDynamicZoomCommand() const
{
    return m_pCmndBar ? m_pCmndBar->IsDynamicZoomCommand() : 0;
}
