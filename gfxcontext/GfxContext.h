// The drawing context of previews, recorded and printed pictures: maps a world window onto a
// device, draws world primitives and texts with the pens, hatches and fonts of the settings
// into a buffered device, and collects the extents of what it drew. A pass is
// InitializePaintDC, drawing, then Flush or DeinitializeDC; window changes and invalidations
// wait for the next pass start.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "gfxcontext/GraphicDevice.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/WorldGraphicToolbox.h"
#include "classlib/CCriticalSection.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <atomic>
#include "settings/DrawPrimitives.h"

class CBufferedDC;
class CGeneralizedMetaFile;
class CTextFnCallVarArgArray;
class CDC;
class CLocalPolies2d;
class CMappingWorldDevice;
class CPoliLinija2d;
class CPovrsina2d;
class CWnd;
class CZoomAllGabarit;

class GFXCONTEXT_API CGfxContext
{
public:
    // 0 screen preview, 1 metafile recording, 2 recording with text calls, 3 printing,
    // 4 off-screen.
    enum Type : int
    {
        Screen = 0,
        MetaFile = 1,
        MetaFileWithTexts = 2,
        Printer = 3,
        OffScreen = 4,
    };
    enum Selection : int
    {
        Plain = 0,
        Selected = 1,
    };
    enum EVerticalAlignment : int
    {
        VerticalTop = 0,
        VerticalBottom = 1,
        VerticalCentre = 2,
    };
    enum EMultilineTextHorizontalAlignment : int
    {
        HorizontalLeft = 0,
        HorizontalCentre = 1,
    };
    // Levels of GetDiscreteColor; any other level is the faintest.
    enum EDiscreteContrast : int
    {
        ContrastFaint = 0,
        ContrastMedium = 1,
        ContrastStrong = 2,
        ContrastBlack = 3,
    };
    typedef LineEndType ELineEnd;

    CGfxContext(CGabarit2d const& window, Type type, CGraphicDevice const& device, long margin);
    CGfxContext(CGabarit2d const& window, Type type, CWnd* pWnd, long margin);
    CGfxContext(const CGfxContext&) = delete;
    CGfxContext& operator=(const CGfxContext&) = delete;
    virtual ~CGfxContext();

    virtual void SetBackgroundColor(unsigned long colour);
    // The display settings' preview background, read afresh at every use.
    virtual void SetBackgroundColorFromDisplaySettings();
    // Starts a pass; 1 when everything must be drawn, 0 when the buffer still holds the picture.
    virtual int InitializePaintDC(CDC* pDC, double scale);
    // Local polylines, the picture to the paint DC, end of the pass.
    virtual void Flush();
    // The picture to the paint DC; the pass goes on.
    virtual void ThreadFlush();
    virtual void DeinitializeDC();

protected:
    virtual void hookChangeDefaultZoomAllGabarit(CGabarit2d& window) const;
    virtual void hookChangeComputedZoomAllGabarit() const;
    int CommonInitialization(CDC* pDC);
    // For contexts that show the buffer moved or stretched between two passes.
    CBufferedDC* GetBufferedDC() const { return m_pBufferedDC; }
    CRect const& GetExcludeRect() const { return m_rcExclude; }
    void SetExcludeRect(CRect const& rect) { m_rcExclude = rect; }
    // Drawing outside a pass goes into the kept buffer, not to a paint DC.
    void ClearRegenerationMark() { m_bRegenerationInProgress = 0; }
    // XORs the local polylines into pDC in the drag colour against the background.
    void DrawLocalPolies2d(CDC* pDC);

public:
    void AttachDevice(CWnd* pDev);
    CWnd* GetDevice() const;

    int IsGCReady() const;
    int IsMappingReady() const;
    int IsDeviceAttached() const { return m_pDevice != nullptr; }
    int IsRegenerationInProgress() const { return m_bRegenerationInProgress; }
    int IsPrinting() const { return m_nType == Printer; }
    int IsMetafile() const { return m_nType == MetaFile || m_nType == MetaFileWithTexts; }
    int IsSimulateDraw() const { return m_bSimulateDraw; }
    int IsLocalFullRefresh() const { return m_bLocalFullRefresh; }
    long GetMargin() const { return m_nMargin; }
    // The margin only where a buffer carries one (screen previews).
    long GetMarginSafe() const { return m_nType == Screen ? m_nMargin : 0; }
    int IsFastEraseBgnd() const { return m_bFastEraseBgnd; }
    void SetFastEraseBgnd(int fast) { m_bFastEraseBgnd = fast; }
    int SetSkipEraseBgnd(int skip);
    double const& GetDiagInLocalUnits() const { return m_dDiagonal; }

    // Applied at the next pass start.
    int SetWorldWindow(CGabarit2d const& window);
    int SetDeviceWindow(CRect rect);
    // Copies under the mapping lock: a drawing thread sets them at the start of its pass.
    CGabarit2d GetWorldWindow() const;
    CRect GetDeviceWindow() const;
    CGabarit2d const& GetVisibleWorldWindow() const { return m_VisibleWorldWindow; }
    CGabarit2d const& GetVisibleWorldWindowWithMargins() const { return m_VisibleWorldWindowWithMargins; }
    void GetMappingWorldDevice(CMappingWorldDevice& mapping) const;

    CPoint ToDevice(CTacka2d const& p) const;
    CPoint ToDisplayDevice(CTacka2d const& p) const;
    CTacka2d ToWorld(CPoint const& q) const;
    CTacka2d ToWorldFromMemDC(CPoint const& q) const;
    long ToDevice(double d, int xAxis) const;
    double ToWorld(long n, int xAxis) const;
    CSize ToDevice(CVektor2d const& v) const;
    CVektor2d ToWorld(CSize const& s) const;

    // 1 when the next pass will redraw everything because of a pending invalidation or change.
    int IsFullRefresh();

    int InitializePaintDC2(CDC* pDC, double scale, int simulate);
    int InitializeVirtualScreenDC(CDC* pDC, double scale, CRect virtualRect);
    void FlushTo(CDC* pOuterDC);
    void FlushRegionTo(CDC* pDestinationDC, CPoint const& from, CSize const& size);
    void FlushRegionTo(CDC* pDestinationDC, CPoint const& from, CPoint const& to, CSize const& size);
    void FlushRegionFrom(CDC* pSourceDC, CPoint const& to, CSize const& size);
    // A non-zero full refresh makes the next pass redraw everything; a pending one stays.
    void Invalidate(int fullRefresh);
    CDC* GetSafeDC();
    void ReleaseSafeDC();
    CDC* GetSafeDisplayDC();
    void ReleaseSafeDisplayDC(CDC*& pDisplayDC);
    void SetInterruptSource(int* pInterrupt);

    void UpdateZoomAllGabarit(CTacka2d const& p);
    void UpdateZoomAllGabarit(CGabarit2d const& g);
    void UpdateZoomAllGabarit(double value, int yAxis);
    int SetZoomAllUpdateStatus(int status);
    int GetZoomAllUpdateStatus() const;
    void SetZoomAllMargin(double margin);
    double GetZoomAllMargin() const;
    void UpdateGGOGabarit(CTacka2d const& p);
    void ClearGGOGabarit();
    int SetGGOUpdateStatus(int status);
    void ComputeZoomAllGabarit();
    CGabarit2d const& GetZoomAllGabarit();

    COLORREF const& GetBackgroundColor() const { return *m_pBackgroundColor; }
    unsigned long GetXORColor(unsigned long colour) const { return colour ^ GetBackgroundColor(); }
    unsigned long GetDiscreteColor(EDiscreteContrast level) const;

    void SelectPen(pgLinija const& line);
    void SelectBrush(pgSrafura const& hatch);
    void SelectNullBrush();
    void SelectFont(pgTekst const& text, CString const& face, double angle, double widthFactor);
    ELineEnd SetSquarePenMode(ELineEnd mode);
    int SetScalePenMode(int mode);
    // The value times the scale of the current pass.
    double MilimetersToMeters(double value) const;
    double TextParameterOffset(pgLinijaBezBoje const& line) const;

    // Sizes in paper units become pixels (ToDevice) and back (ToWorld).
    pgProstSimbol ToDevice(pgProstSimbol const& symbol) const;
    pgSimbolSaOznakom ToDevice(pgSimbolSaOznakom const& symbol) const;
    pgSimbolSaOznakomUBoji ToDevice(pgSimbolSaOznakomUBoji const& symbol) const;
    pgTekst ToDevice(pgTekst const& text) const;
    pgProstSimbol ToWorld(pgProstSimbol const& symbol) const;
    pgSimbolSaOznakom ToWorld(pgSimbolSaOznakom const& symbol) const;
    pgSimbolSaOznakomUBoji ToWorld(pgSimbolSaOznakomUBoji const& symbol) const;
    pgTekst ToWorld(pgTekst const& text) const;

    int Line(CTacka2d const& p1, CTacka2d const& p2);
    int LineSelected(CTacka2d const& p1, CTacka2d const& p2, Selection selection);
    int Line(double x1, double y1, double x2, double y2);
    int Rectangle(CTacka2d const& p1, CTacka2d const& p2);
    int Rectangle(double x1, double y1, double x2, double y2);
    void Polyline(CPoliLinija2d const& poly, Selection selection);
    // selections: null, or the outer contour's and then each hole's.
    void Polyarea(CPovrsina2d const& area, Selection* selections);
    int LineThick(CTacka2d const& p1, CTacka2d const& p2, double thickness);
    int PolylineThick(CPoliLinija2d const& poly, double thickness);
    // All 32 bits set: the current pen's colour.
    void Pixel(CTacka2d const& p, unsigned long colour);
    // Device space, buffer coordinates; no extents.
    void Line(CPoint p1, CPoint p2, Selection selection) const;
    void Rectangle(CPoint const& p1, CPoint const& p2, Selection selection) const;
    void Circle(CPoint const& centre, long radius, Selection selection) const;
    void Polyline(CPoint const* points, int count, Selection selection) const;

    void Text(CString const& text, CTacka2d const& p) const;
    void Text(CString const& text, CTacka2d const& p, unsigned align) const;
    void Text(CString const& text, CTacka2d const& p, unsigned align, CVektor2d const& offset) const;
    void Text(CString const& text, CTacka2d const& p, unsigned align, double angle);
    void Text(CString const& text, CTacka2d const& p, unsigned align, double angle, CVektor2d const& offset);
    void TextBelowLine(CString const& text, CTacka2d const& p1, CTacka2d const& p2, double offset);
    void TextAboveLine(CString const& text, CTacka2d const& p1, CTacka2d const& p2, double offset);
    // Centred on the line when the offset is 0.
    void TextOverLine(CString const& text, CTacka2d const& p1, CTacka2d const& p2, double offset);
    void TextInDirection(CString const& text, CTacka2d const& p, CVektor2d const& direction,
                         EVerticalAlignment vertical);
    // The alignment, angle (degrees) and offset vector of a text along the segment p1-p2.
    void TextParameters(CTacka2d const& p1, CTacka2d const& p2, int above, double offset, unsigned& align,
                        double& angle, CVektor2d& offsetVector) const;
    // The same for a text at p along a direction.
    void TextParameters(CTacka2d const& p, CVektor2d const& direction, EVerticalAlignment vertical,
                        unsigned& align, double& angle, CVektor2d& offsetVector) const;
    // Lines packed into one string.
    void TextML(CString const& text, CTacka2d const& p, unsigned align, double angle);
    void MultilineText(OCArray<CString> const& lines, CTacka2d const& p, CVektor2d const& direction,
                       EMultilineTextHorizontalAlignment horizontal, EVerticalAlignment vertical);
    void MixedFontText(CString const& text, CTacka2d const& p, unsigned align);
    // Both return the previous opacity; the first takes the context's background colour.
    int SetTextOpacity(int opacity);
    int SetTextOpacity(int opacity, unsigned long background);

    void AddLocalPoly2d(CPoliLinija2d& poly);
    void RemoveAllLocalPolies2d();

    // The recording of a metafile context; the positions of the recorded texts into calls.
    int GetGeneralizedMetaFile(CGeneralizedMetaFile& metafile, CTextFnCallVarArgArray& calls) const;

private:
    void _Constructor(CGabarit2d const& window, Type type, long margin);
    // What the world toolbox draws with in this pass.
    CWorldGraphicToolbox::Target _Target() const;
    // A text at the middle of p1-p2, above or below it; on its baseline when asked.
    void _TextAtSegment(CString const& text, CTacka2d const& p1, CTacka2d const& p2, int above, double offset,
                        int onBaseline);
    // Half the style's current text height in world units, as text offsets use it.
    double _HalfTextHeight() const;
    double _Factor() const;

    CBufferedDC* m_pBufferedDC = nullptr;
    CGraphicStyle* m_pStyle = nullptr;
    CMappingWorldDevice* m_pMapping = nullptr;
    CWorldGraphicToolbox* m_pToolbox = nullptr;
    CZoomAllGabarit* m_pZoomAll = nullptr;
    CLocalPolies2d* m_pLocalPolies = nullptr;
    // The window's thread polls it while a drawing thread regenerates.
    std::atomic<int> m_bRegenerationInProgress{0};
    CRect m_rcExclude;
    CRect m_DeviceWindow;
    CGabarit2d m_WorldWindow;
    long m_nMargin = 0;
    CGabarit2d m_VisibleWorldWindowWithMargins;
    CGabarit2d m_VisibleWorldWindow;
    double m_dDiagonal = 0.0;
    int m_bVirtualScreen = 0;
    CRect m_rcVirtualScreen;
    int m_nType = Screen;
    int m_bFastEraseBgnd = 0;
    COLORREF m_crOwnBackground = 0;
    COLORREF* m_pBackgroundColor = nullptr;
    int m_bSkipEraseBgnd = 0;
    CGraphicDevice* m_pDevice = nullptr;
    CDC* m_pDC = nullptr;
    int m_bLocalFullRefresh = 1;
    int m_bSimulateDraw = 0;
    mutable CCriticalSection m_MappingLock;
    RECT m_PendingDeviceWindow{};
    CGabarit2d m_PendingWorldWindow;
    int m_bPendingChange = 0;
    CCriticalSection m_InvalidationLock;
    int m_nPendingInvalidation = 0;
    CCriticalSection m_DisplayLock;
    CCriticalSection m_ViewLock;
    // Positions of the recorded texts; only for MetaFileWithTexts.
    CTextFnCallVarArgArray* m_pTextCalls = nullptr;
};
