/*
 * Ties the lifetime of a command preview to its control's window: the parts are created when the
 * window is subclassed, and painting hands Draw to the passes shared with CStaticWithGC before
 * flushing the context.
 */
#include "gfxcontext/StaticWithCmndGC.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndPreviewParts.h"
#include "gfxcontext/StaticWithGC.h"
#include "ui/CPaintDC.h"

CStaticWithCmndGC::~CStaticWithCmndGC()
{
    DeleteOwned();
}

void CStaticWithCmndGC::PreSubclassWindow()
{
    SCmndPreviewParts{m_pGC, m_pCmndBar, m_pCmndManager, m_pGGO}.Create(this, CGfxContext::Screen);
    CStatic::PreSubclassWindow();
}

void CStaticWithCmndGC::OnDestroy()
{
    CStatic::OnDestroy();
    DeleteOwned();
}

void CStaticWithCmndGC::DeleteOwned()
{
    // Runs from OnDestroy and again from the destructor, so Destroy must accept parts that are
    // already gone.
    SCmndPreviewParts{m_pGC, m_pCmndBar, m_pCmndManager, m_pGGO}.Destroy();
}

void CStaticWithCmndGC::OnPaint()
{
    CPaintDC dc(this);
    CStaticWithGC::PaintPasses(m_pGC, &dc, m_dRazmera, m_bZoomAllOnPaint, m_bDlgBackground, m_bSimulateDraw,
                               [this] { Draw(); });
    m_pGC->Flush();
    m_pGC->FlushEx();
}

void CStaticWithCmndGC::Draw()
{
    CStaticWithGC::DrawDefaultPicture(m_pGC);
}

void CStaticWithCmndGC::SetGabarit(CGabarit2d const& window)
{
    m_pGC->SetWorldWindow(window);
}

void CStaticWithCmndGC::RequestRedraw()
{
    m_pGC->Invalidate(1);
}
