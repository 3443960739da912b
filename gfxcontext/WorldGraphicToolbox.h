// The world-space drawing of a graphic context: converts world points to buffer points, widens
// the zoom-all extents with them, cuts long polylines into chunks that fit its point buffer,
// outlines thick lines, gathers areas with holes and puts texts into the buffered DC. While the
// context simulates a pass it only widens the extents.
#pragma once

#include "gfxcontext/DeviceGraphicToolbox.h"
#include "gfxcontext/GfxContextApi.h"
#include "gfxcontext/ObjectPool.h"
#include "classlib/CPoint.h"
#include "classlib/CString.h"
#include "gfx/Gdi.h"

class CBufferedDC;
class CGraphicStyle;
class CMappingWorldDevice;
class CPoliLinija2d;
class CPovrsina2d;
class CTacka2d;
class CVektor2d;
class CZoomAllGabarit;

class GFXCONTEXT_API CWorldGraphicToolbox
{
public:
    // What one drawing call of the context works with.
    struct Target
    {
        int simulate;
        CMappingWorldDevice const& mapping;
        CZoomAllGabarit& zoom;
        CBufferedDC& device;
        CGraphicStyle& style;
    };

    // A non-zero noClipping gives a device toolbox that draws unclipped.
    explicit CWorldGraphicToolbox(int noClipping);
    CWorldGraphicToolbox(const CWorldGraphicToolbox&) = delete;
    CWorldGraphicToolbox& operator=(const CWorldGraphicToolbox&) = delete;
    ~CWorldGraphicToolbox();

    CDeviceGraphicToolbox const& GetDeviceToolbox() const { return *m_pDeviceToolbox; }

    void Line(Target const& t, CTacka2d const& p1, CTacka2d const& p2, SelectionType selection);
    void Rectangle(Target const& t, CTacka2d const& p1, CTacka2d const& p2);
    // Arcs as chords; nothing below two vertices.
    void Polyline(Target const& t, CPoliLinija2d const& poly, SelectionType selection);
    // selections is null or holds the kind of the outer contour and then of each hole.
    void Polyarea(Target const& t, CPovrsina2d const& area, SelectionType const* selections,
                  unsigned long background);
    // The outline of a line thickness wide (in world units at scale 1).
    void LineThick(Target const& t, CTacka2d const& p1, CTacka2d const& p2, double thickness);
    void PolylineThick(Target const& t, CPoliLinija2d const& poly, double thickness);
    // All 32 bits set: the colour of the current pen. Also drawn in a simulated pass.
    void Pixel(Target const& t, CTacka2d const& p, unsigned long colour);

    // At p + offset; align null keeps the DC's alignment, angle (degrees) null the font as it is.
    void Text(Target const& t, CString const& text, CTacka2d const& p, CVektor2d const& offset,
              unsigned const* align, double const* angle);
    // In the mixed font of the core services; also drawn in a simulated pass.
    void MixedFontText(Target const& t, CString const& text, CTacka2d const& p, unsigned align);

    // Returns the previous opacity.
    int SetTextOpacity(int opacity, unsigned long background);

    // Room for n selection kinds, kept for the next area.
    SelectionType* SelectionKinds(int n);

private:
    void DrawOutline(Target const& t, CTacka2d const& p1, CTacka2d const& p2, double halfWidth);

    CDeviceGraphicToolbox* m_pDeviceToolbox = nullptr;
    CPoint* m_pPointBuffer = nullptr;
    int m_nChunkSize = 0;
    int m_bTextOpacity = 0;
    COLORREF m_crTextBackground = 0;
    int m_nSavedBkMode = 0;
    COLORREF m_crSavedBkColor = 0;
    CObjectPool<CPoint> m_OuterPoints;
    CObjectPool<int> m_HoleSizes;
    CObjectPool<CPoint> m_HolePoints;
    CObjectPool<SelectionType> m_SelectionKinds;
};
