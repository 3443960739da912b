// The context of an interactive preview window: between two full redraws it pans and zooms
// by dragging (showing the drawn buffer shifted or stretched), zooms with the mouse wheel
// about the cursor, draws its own cursor and takes the keyboard focus while the mouse is over
// the window.
#pragma once

#include "gfxcontext/GfxContext.h"
#include "classlib/CPoint.h"

class CDynamicPanZoomEngine;
class CUniversalCursor;
class CWheelZoomEngine;

class GFXCONTEXT_API CDynamicGfxContext : public CGfxContext
{
public:
    CDynamicGfxContext(CGabarit2d const& world, CGfxContext::Type type, CWnd* pDevice, long margin);
    ~CDynamicGfxContext() override;

    // The picture goes to a display device context of the window, between the cursor's erase
    // and draw.
    void Flush() override;
    void ThreadFlush() override;

    // pan and zoom are the modes of the caller: 1 when a left-button drag pans (zooms).
    virtual void StartDynamicPan(int pan, int zoom);
    virtual void StartDynamicZoom(int pan, int zoom);
    // A mouse move on the window's own thread.
    virtual void DynamicFlush(CPoint const& point, int pan, int zoom);
    // Ends a running drag and applies it to the world window.
    virtual void EndDynamic(int pan, int zoom);
    virtual void TimerEvent(unsigned long long id, int pan, int zoom);
    // Called whenever the cursor draws or erases itself, for drag graphics drawn with it.
    virtual void DragModeDraw(CPoint const& point, CDC* dc, int hidden);
    // Key flags, wheel delta and the cursor in screen coordinates, as the wheel message gives them.
    virtual void OnMouseWheel(unsigned int flags, short delta, CPoint screen);
    // A mouse move while a drawing thread serves the window: the drawing is left to the thread.
    virtual void ThreadDynamicUpdate(CPoint const& point, int pan, int zoom);
    virtual void ThreadDynamicFlush(int, int);
    virtual void SetCursorColor(unsigned long color);
    virtual void SetCursorColorFromDisplaySettings();

protected:
    virtual void UpdateCursorShape(int pan, int zoom, CDC* dc);

public:
    int IsDynamicPanActive() const;
    int IsDynamicZoomActive() const;
    int IsThreadFlushing() const { return m_bThreadFlushing; }
    // The mouse in client coordinates of the device window.
    CPoint GetCursorPosition() const;
    // Starts the cursor's timer; once the device window exists.
    void AttachTimer();
    // Shows the cursor of the modes at once.
    void DynamicCommand(int pan, int zoom);
    // Lets the cursor kind follow the modes from now on.
    void MenjajIzgledKursora();

protected:
    // Until MenjajIzgledKursora the cursor kind stays as it is.
    int IsNeMenjajKursor() const { return m_bNeMenjajKursor; }
    void UzmiFokus();
    void VratiFokus();

    CUniversalCursor* m_pCursor;

private:
    int IsMouseInside() const;
    int IsDragRunning() const;
    // Starts the drag of the kind (0 pan, 1 zoom) when the mouse is inside; 0 when it is not.
    int StartDrag(int kind);
    // Takes the focus while the mouse is inside; outside it gives the focus back, ends the drag
    // and answers 0.
    int FollowMouse();
    // The buffer moved (pan) or stretched (zoom) by the drag's offset onto dc.
    void FlushDynamic(CDC* dc);
    // UpdateCursorShape on a display device context of its own.
    void UpdateCursorShapeNow(int pan, int zoom);

    CDynamicPanZoomEngine* m_pPanZoom;
    CWheelZoomEngine* m_pWheelZoom;
    int m_bFokusUzet;
    HWND m_hStariFokus;
    int m_bThreadFlushing;
    int m_bNeMenjajKursor;
};
