/*
 * Builds and frees the objects behind a preview control through references to the caller's
 * pointers, which is why const methods can replace them. Create overwrites those pointers without
 * freeing what they held, so Destroy has to run before a second Create. The bar and manager are
 * linked both ways, and the context joins the global object's refresh list last.
 */
#include "gfxcontext/CmndPreviewParts.h"
#include "gfxcontext/CmndBar.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CmndManager.h"
#include "gfxcontext/GlobalGraphObj.h"

void SCmndPreviewParts::Create(CWnd* wnd, CGfxContext::Type type) const
{
    bar = new CCmndBar(nullptr, 50);
    manager = new CCmndManager();
    ggo = new CGlobalGraphObj();
    gc = new CCmndGfxContext(CGabarit2d(CTacka2d(-50, -50), CTacka2d(50, 50)), bar, type, wnd, 100);
    gc->SetDomain(cdPlane);
    gc->ShowRefPoint(0);
    manager->AttachCmndBar(bar);
    bar->AttachCmndManager(manager);
    bar->Create(wnd, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 59393);
    bar->SetCurrentGfxContext(gc);
    CRect client;
    wnd->GetClientRect(&client);
    // The bar along the bottom edge, one line high.
    const int barHeight = bar->CalcFixedLayout(TRUE, TRUE).cy;
    // The bar's top is the client bottom less its height: 200 and 20 give 180.
    bar->MoveWindow(client.left, client.bottom - barHeight, client.Width(), barHeight, FALSE);
    gc->SetDeviceWindow(client);
    gc->AttachTimer();
    gc->SetNonCmndCursor((pgCursor::Type)4, (pgCursor::Type)1, 1, 0, 0, nullptr);
    CMapping2d3d mapping;
    mapping.Init(ggo, (CMapping2d3d::Pogled)2, 0);
    gc->SetMapping2d3d(mapping);
    ggo->SetRefPoint3d(mapping.ToGlobal(CTacka2d(0, 0)));
    ggo->AddToRefreshList(gc);
}

void SCmndPreviewParts::Destroy() const
{
    delete manager;
    manager = nullptr;
    delete bar;
    bar = nullptr;
    // Leaving the list needs both objects alive, so this precedes their deletion.
    if (ggo && gc) ggo->DeleteFromRefreshList(gc);
    delete gc;
    gc = nullptr;
    delete ggo;
    ggo = nullptr;
}
