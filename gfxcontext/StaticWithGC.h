// A static control of a dialog made into a small preview: a video context on the control's
// window, one drawing pass per paint message that calls Draw.
#pragma once

#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GfxContextApi.h"
#include "classlib/CString.h"
#include "ui/CStatic.h"

class GFXCONTEXT_API CStaticWithGC : public CStatic
{
public:
    CStaticWithGC() = default;
    CStaticWithGC(const CStaticWithGC&) = delete;
    CStaticWithGC& operator=(const CStaticWithGC&) = delete;
    ~CStaticWithGC() override;

    // The picture, through GetGC(); the base draws a test figure.
    virtual void Draw();

    void SetRazmera(double razmera) { m_Razmera = razmera; }
    void SetGabarit(CGabarit2d const& window);
    void RequestRedraw();
    CGfxContext* GetGC() const { return m_pGC; }
    int IsSimulateDraw() const { return m_bSimulateDraw; }

    // The ellipse and triangles of the default pictures, in the pen selected into dc.
    static void DrawTestFigure(CGfxContext* gc, CDC* dc);
    // The default picture: its world window, then the figure in cyan.
    static void DrawDefaultPicture(CGfxContext* gc);
    // Background, the zoom-all pass when asked and needed, then a pass that calls draw; the
    // caller flushes.
    template <class Draw>
    static void PaintPasses(CGfxContext* gc, CDC* dc, double scale, int zoomAll, int dialogColour,
                            int& simulate, Draw draw)
    {
        SetPaintBackground(gc, dialogColour);
        if (zoomAll && gc->IsFullRefresh())
        {
            if (gc->InitializePaintDC2(dc, scale, 1))
            {
                simulate = 1;
                draw();
                simulate = 0;
            }
            gc->DeinitializeDC();
            gc->SetWorldWindow(gc->GetZoomAllGabarit());
            gc->Invalidate(1);
        }
        // The normal pass; it also switches simulation off.
        if (gc->InitializePaintDC2(dc, scale, 0)) draw();
    }

protected:
    static void SetPaintBackground(CGfxContext* gc, int dialogColour);

    void PreSubclassWindow() override;
    void OnPaint() override;
    void OnDestroy() override;

    CGfxContext* m_pGC = nullptr;
    double m_Razmera = 1.0;
    int m_bZoomAll = 0;
    int m_bDialogColour = 0;
    int m_nReserved = 0;
    int m_bSimulateDraw = 0;
};

// A lock that waited too long: asks whether to go on; No records it and ends the process.
GFXCONTEXT_API void FailedLock(CString const& syncObject, CString const& file, int line);
