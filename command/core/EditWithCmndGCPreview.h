// The preview control of the command modules' dialogs: pans with the middle mouse button by
// moving its world window, and can paint the host's working drawing behind its own content
// (Draw renders it; a deriving preview calls it first when its drawing switch is on).
#pragma once

#include "command/core/BackgroundRender.h"
#include "command/CommandApi.h"
#include "gfxcontext/DynamicPanZoomEngine.h"
#include "gfxcontext/EditWithCmndGC.h"

class COMMAND_API CEditWithCmndGCPreview : public CEditWithCmndGCAndContextMenu
{
public:
    CEditWithCmndGCPreview();
    ~CEditWithCmndGCPreview() override;

    // The host drawing into the context's buffer, the product's objects hidden meanwhile.
    void Draw() override;

protected:
    void PreSubclassWindow() override;
    void PreSubclassWindowHook() override;
    void LeftMouseButton(CTacka2d const& point) override;
    bool RightMouseButton(CTacka2d const& point) override;
    void CreateContextMenu(CTacka2d const& point, CStringArray& texts) override;
    void ContextMenuCommand(CTacka2d const& point, int index) override;
    void MouseMoved(CTacka2d const& point) override;
    void KeyPressed(unsigned long long key) override;

    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    CBackgroundRender& GetRender() { return m_render; }
    bool IsPanning() const { return m_bPan; }

private:
    void InitializeRender();
    void StartPan(CPoint const& point);
    void EndPan();

    bool m_bPan = false;
    CBackgroundRender m_render;
    CDynamicPanZoomEngine m_panEngine;
};
