/*
 * Shows the working drawing behind an edit control's own graphics and lets the middle button pan
 * it. The renderer is set up once the window is attached, and Draw() then gives it the current
 * world window before each rendering. Panning changes that window through SetGabarit() in small
 * steps, one for each mouse move. The other mouse, key and menu overrides pass straight to the
 * context-menu base.
 */
#include "command/core/EditWithCmndGCPreview.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/CmndGfxContext.h"
#include "host/HostAppServices.h"
#include "ui/Window.h"

CEditWithCmndGCPreview::CEditWithCmndGCPreview() : m_render(nullptr, AcString(), nullptr) {}

CEditWithCmndGCPreview::~CEditWithCmndGCPreview() = default;

void CEditWithCmndGCPreview::PreSubclassWindow()
{
    // The base goes first, because InitializeRender() needs a graphics context whose device window
    // exists.
    CEditWithCmndGC::PreSubclassWindow();
    InitializeRender();
}

void CEditWithCmndGCPreview::InitializeRender()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || !gc->GetDevice() || !::IsWindow(gc->GetDevice()->m_hWnd)) return;
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    AcDbDatabase* db = services ? services->workingDatabase() : nullptr;
    // Leaving here skips ShareDatabase(), the case Draw() recognises by the renderer's missing
    // database.
    if (!db) return;
    m_render.SetWorldGabarit(gc->GetVisibleWorldWindowWithMargins());
    m_render.SetWorldMatrix(gc->GetMapping2d3d());
    m_render.ShareDatabase(db);
    m_render.SetSpace(ACDB_MODEL_SPACE);
    m_render.ShareTargetWindow(gc->GetDevice());
    m_render.SetDrawShaded(true);
}

void CEditWithCmndGCPreview::Draw()
{
    CCmndGfxContext* gc = GetGC();
    if (!gc || gc->IsSimulateDraw()) return;
    // Opened with no drawing: no document to hide, nothing behind the preview.
    if (!m_render.GetDatabase()) return;
    CDC* dc = gc->GetSafeDC();
    if (!dc) return;
    // Taken afresh each time, since panning may have moved the window since the last drawing.
    m_render.SetWorldGabarit(gc->GetVisibleWorldWindow());
    // The manager lives only inside the lambda, so the document is closed again before the
    // rendering starts.
    auto vidljivost = [](int vidljiv)
    {
        CBaseManager manager(nullptr, etlLevel1);
        CDokument* pDoc = CDokument::getW(manager);
        S4_ASSERT(pDoc);
        pDoc->SetVidljiv(vidljiv);
        manager.closeobj(pDoc);
    };
    // The document is hidden just for the rendering. Any exit added between the two calls must
    // show it again and release the device context, or the drawing would stay without it.
    vidljivost(0);
    m_render.Render(dc);
    gc->ReleaseSafeDC();
    vidljivost(1);
}

void CEditWithCmndGCPreview::PreSubclassWindowHook()
{
    CEditWithCmndGCAndContextMenu::PreSubclassWindowHook();
}

void CEditWithCmndGCPreview::LeftMouseButton(CTacka2d const& point)
{
    CEditWithCmndGCAndContextMenu::LeftMouseButton(point);
}

bool CEditWithCmndGCPreview::RightMouseButton(CTacka2d const& point)
{
    return CEditWithCmndGCAndContextMenu::RightMouseButton(point);
}

void CEditWithCmndGCPreview::CreateContextMenu(CTacka2d const& point, CStringArray& texts)
{
    CEditWithCmndGCAndContextMenu::CreateContextMenu(point, texts);
}

void CEditWithCmndGCPreview::ContextMenuCommand(CTacka2d const& point, int index)
{
    CEditWithCmndGCAndContextMenu::ContextMenuCommand(point, index);
}

void CEditWithCmndGCPreview::MouseMoved(CTacka2d const& point)
{
    CEditWithCmndGCAndContextMenu::MouseMoved(point);
}

void CEditWithCmndGCPreview::KeyPressed(unsigned long long key)
{
    CEditWithCmndGCAndContextMenu::KeyPressed(key);
}

void CEditWithCmndGCPreview::OnMButtonDown(UINT flags, CPoint point)
{
    StartPan(point);
    CEditWithCmndGC::OnMButtonDown(flags, point);
}

void CEditWithCmndGCPreview::OnMButtonUp(UINT flags, CPoint point)
{
    EndPan();
    CEditWithCmndGC::OnMButtonUp(flags, point);
}

void CEditWithCmndGCPreview::OnMouseMove(UINT flags, CPoint point)
{
    CCmndGfxContext* gc = GetGC();
    if (!m_bPan || !gc || gc->IsSimulateDraw())
    {
        CEditWithCmndGC::OnMouseMove(flags, point);
        return;
    }
    // Moves outside the window still arrive because StartPan() captured the mouse; leaving the
    // window ends the pan.
    if (!gc->GetDeviceWindow().PtInRect(point))
    {
        EndPan();
        CEditWithCmndGC::OnMouseMove(flags, point);
        return;
    }
    m_panEngine.SetOffset(point);
    const CPoint offset = m_panEngine.GetOffset();
    if (offset.x == 0 && offset.y == 0)
    {
        CEditWithCmndGC::OnMouseMove(flags, point);
        return;
    }
    // Both ends of the step are converted to world units and the window moves against it, so the
    // picture follows the cursor: 10 pixels to the right at 0.5 units a pixel is a step of 5, and
    // the window's x limits drop by 5.
    const CTacka2d a = gc->ToWorldFromMemDC(CPoint(point.x - offset.x, point.y - offset.y));
    const CTacka2d b = gc->ToWorldFromMemDC(point);
    const double vx = b.GetX() - a.GetX(), vy = b.GetY() - a.GetY();
    CGabarit2d const& window = gc->GetWorldWindow();
    CGabarit2d moved;
    moved.SetTemena(CTacka2d(window.GetMinTeme().GetX() - vx, window.GetMinTeme().GetY() - vy),
                    CTacka2d(window.GetMaxTeme().GetX() - vx, window.GetMaxTeme().GetY() - vy));
    // The context's own drag ends first: ending it sets the world window of its drag, which
    // would undo the move.
    gc->EndDynamic(1, 0);
    SetGabarit(moved);
    // Restarts the measurement from this point, as the step so far is already in the window;
    // without it the next move would add it again.
    StartPan(point);
    gc->DynamicFlush(point, 1, 0);
    // Passes the message to the window's default procedure in place of the base handler that the
    // other branches call.
    Default();
}

void CEditWithCmndGCPreview::StartPan(CPoint const& point)
{
    CCmndGfxContext* gc = GetGC();
    if (!gc) return;
    SetCapture();
    m_panEngine.SetStart(point, gc->GetDeviceWindow(), 100, 0);
    m_bPan = true;
}

void CEditWithCmndGCPreview::EndPan()
{
    m_bPan = false;
    ::ReleaseCapture();
}
