#include "gfxcontext/StaticWithCmndGC.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GlobalGraphObj.h"
#include "gfxcontext/StaticWithGC.h"
#include "ui/CPaintDC.h"

CStaticWithCmndGC::~CStaticWithCmndGC()
{
    DeleteOwned();
}

void CStaticWithCmndGC::PreSubclassWindow()
{
    m_pCmndBar = new CCmndBar(nullptr, 50);
    m_pCmndManager = new CCmndManager();
    m_pGGO = new CGlobalGraphObj();
    m_pGC = new CCmndGfxContext(CGabarit2d(CTacka2d(-50, -50), CTacka2d(50, 50)), m_pCmndBar,
                                CGfxContext::Screen, this, 100);
    m_pGC->SetDomain(cdPlane);
    m_pGC->ShowRefPoint(0);
    m_pCmndManager->AttachCmndBar(m_pCmndBar);
    m_pCmndBar->AttachCmndManager(m_pCmndManager);
    m_pCmndBar->Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 59393);
    m_pCmndBar->SetCurrentGfxContext(m_pGC);
    CRect client;
    GetClientRect(&client);
    // The bar along the bottom edge, one line high.
    const int barHeight = m_pCmndBar->CalcFixedLayout(TRUE, TRUE).cy;
    m_pCmndBar->MoveWindow(client.left, client.bottom - barHeight, client.Width(), barHeight, FALSE);
    m_pGC->SetDeviceWindow(client);
    m_pGC->AttachTimer();
    m_pGC->SetNonCmndCursor((pgCursor::Type)4, (pgCursor::Type)1, 1, 0, 0, nullptr);
    CMapping2d3d mapping;
    mapping.Init(m_pGGO, (CMapping2d3d::Pogled)2, 0);
    m_pGC->SetMapping2d3d(mapping);
    m_pGGO->SetRefPoint3d(mapping.ToGlobal(CTacka2d(0, 0)));
    m_pGGO->AddToRefreshList(m_pGC);
    CStatic::PreSubclassWindow();
}

void CStaticWithCmndGC::OnDestroy()
{
    CStatic::OnDestroy();
    DeleteOwned();
}

void CStaticWithCmndGC::DeleteOwned()
{
    delete m_pCmndManager;
    m_pCmndManager = nullptr;
    delete m_pCmndBar;
    m_pCmndBar = nullptr;
    if (m_pGGO && m_pGC) m_pGGO->DeleteFromRefreshList(m_pGC);
    delete m_pGC;
    m_pGC = nullptr;
    delete m_pGGO;
    m_pGGO = nullptr;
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
