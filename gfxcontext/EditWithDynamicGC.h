// The simple preview window: an edit control of a dialog made into a drawing surface with a
// dynamic context. It pans and zooms through a right-button menu and the left button, pans
// with the middle button, and a deriving class draws its content in Draw and may add menu
// items through the two hooks.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "ui/CEdit.h"

class CDynamicGfxContext;
class CGabarit2d;
class CMenu;

class GFXCONTEXT_API CEditWithDynamicGC : public CEdit
{
public:
    // The menu's own command ids.
    enum : unsigned short
    {
        IdKraj = 0x9000,
        IdPomeranje = 0x9001,
        IdZumiranje = 0x9002,
        IdZumSve = 0x9003,
    };

    CEditWithDynamicGC();
    CEditWithDynamicGC(const CEditWithDynamicGC&) = delete;
    CEditWithDynamicGC& operator=(const CEditWithDynamicGC&) = delete;
    ~CEditWithDynamicGC() override;

    void SetBackgroundColor(unsigned long color);
    // The display settings' background.
    void SetBackgroundColor();
    void SetRazmera(double razmera) { m_Razmera = razmera; }
    void SetGabarit(CGabarit2d const& window);

protected:
    // Draws the content into the context's buffer; the base draws a test figure.
    virtual void Draw();
    // After the control's own items were appended, before the menu shows; the result is unused.
    virtual int hookStartContextMenu();
    // A chosen item that is not one of the control's own.
    virtual void hookEndContextMenu(unsigned short id);

    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

    CDynamicGfxContext* m_pGC;
    int m_bPomeranje;
    int m_bZumiranje;
    int m_bSacuvanoPomeranje;
    int m_bSacuvanoZumiranje;
    int m_bSrednjeDugme;
    CMenu* m_pMenu;
    double m_Razmera;

private:
    // The right-button menu at the client point; false when the press is ignored.
    bool ShowContextMenu(UINT flags, CPoint point);
    // Applies the middle-button pan and gives the saved modes back.
    void EndMiddlePan();
    // Ends either mode and any drag.
    void EndModes();
};
