/*
 * Turns world geometry into device points through the mapping in Target and passes them to the
 * device toolbox, or writes pixels and texts straight to the locked DC. Lines, rectangles and
 * contours widen the zoom-all extents before they test simulate, so a simulated pass still
 * collects extents; texts leave them alone. Contours first go through Chords, so the later steps
 * meet straight segments only. The point buffer and the pools are members reused from call to
 * call, so one object serves one drawing call at a time.
 */
#include "gfxcontext/WorldGraphicToolbox.h"
#include "gfxcontext/BufferedDC.h"
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "gfxcontext/ZoomAllGabarit.h"
#include "coresvc/MixedFont.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"

#include <algorithm>

namespace
{
// The polyline without arcs; a polyline without arcs is its own.
CPoliLinija2d const& Chords(CPoliLinija2d const& poly)
{
    // Starting from poly makes it the result if the call leaves the pointer alone, and the test
    // below covers a null one.
    CPoliLinija2d const* chords = &poly;
    poly.GetPoliLinijuBezLukova(chords);
    return chords ? *chords : poly;
}

void Widen(CZoomAllGabarit& zoom, CPoliLinija2d const& poly)
{
    for (int i = 0; i < poly.BrojCvorova(); ++i)
        zoom.UpdateObjectGabarit(poly.GetCvor(i));
}
} // namespace

CWorldGraphicToolbox::CWorldGraphicToolbox(int noClipping)
    : m_pDeviceToolbox(new CDeviceGraphicToolbox(noClipping)),
      m_nChunkSize(CDeviceGraphicToolbox::s_maxNumPolyPt)
{
    // Allocated in the body because m_pPointBuffer is declared before m_nChunkSize: an initializer
    // would run first and read the size before it is set.
    m_pPointBuffer = new CPoint[m_nChunkSize];
}

CWorldGraphicToolbox::~CWorldGraphicToolbox()
{
    delete[] m_pPointBuffer;
    delete m_pDeviceToolbox;
}

void CWorldGraphicToolbox::Line(Target const& t, CTacka2d const& p1, CTacka2d const& p2,
                                SelectionType selection)
{
    t.zoom.UpdateObjectGabarit(p1);
    t.zoom.UpdateObjectGabarit(p2);
    if (t.simulate) return;
    CPoint a = t.mapping.ToDevice(p1), b = t.mapping.ToDevice(p2);
    m_pDeviceToolbox->Line(a, b, t.device, t.style, selection);
}

void CWorldGraphicToolbox::Rectangle(Target const& t, CTacka2d const& p1, CTacka2d const& p2)
{
    t.zoom.UpdateObjectGabarit(p1);
    t.zoom.UpdateObjectGabarit(p2);
    if (t.simulate) return;
    m_pDeviceToolbox->Rectangle(t.mapping.ToDevice(p1), t.mapping.ToDevice(p2), t.device, t.style, 0);
}

void CWorldGraphicToolbox::Polyline(Target const& t, CPoliLinija2d const& poly, SelectionType selection)
{
    CPoliLinija2d const& chords = Chords(poly);
    const int n = chords.BrojCvorova();
    if (t.simulate)
    {
        // The same chords as in a drawing pass are measured, so arcs count by their chord
        // vertices.
        Widen(t.zoom, chords);
        return;
    }
    // Without a segment there is nothing to draw, and a drawing pass leaves the extents untouched
    // too.
    if (n < 2) return;
    Widen(t.zoom, chords);
    // Every chunk starts with the last vertex of the one before, so the chunks join.
    for (int start = 0; start < n - 1;)
    {
        // With a chunk size of 4 and 10 vertices the chunks are 0-3, 3-6 and 6-9; start then
        // reaches 9, which is n - 1, and the loop ends. The chunk size must be at least 2, or
        // start would not advance.
        const int count = std::min(m_nChunkSize, n - start);
        for (int i = 0; i < count; ++i)
            m_pPointBuffer[i] = t.mapping.ToDevice(chords.GetCvor(start + i));
        m_pDeviceToolbox->Polyline(m_pPointBuffer, count, t.device, t.style, selection);
        start += count - 1;
    }
}

void CWorldGraphicToolbox::Polyarea(Target const& t, CPovrsina2d const& area, SelectionType const* selections,
                                    unsigned long background)
{
    CPoliLinija2d const& outer = Chords(*area.GetKontura());
    // Only the outer contour widens the extents; the holes add nothing to them.
    Widen(t.zoom, outer);
    if (t.simulate) return;

    const int outerCount = outer.BrojCvorova();
    m_OuterPoints.NewSize(outerCount);
    for (int i = 0; i < outerCount; ++i)
        m_OuterPoints[i] = t.mapping.ToDevice(outer.GetCvor(i));

    const int holeCount = area.BrojRupa();
    m_HoleSizes.NewSize(holeCount);
    int holePoints = 0;
    // The vertices of the holes are counted first, so that the pool gets its full size before the
    // second loop fills it.
    for (int h = 0; h < holeCount; ++h)
        holePoints += Chords(*area.GetRupu(h)).BrojCvorova();
    m_HolePoints.NewSize(holePoints);
    int k = 0;
    for (int h = 0; h < holeCount; ++h)
    {
        CPoliLinija2d const& hole = Chords(*area.GetRupu(h));
        // All holes lie end to end in one array, and these sizes tell where each one stops. Holes
        // of 4 and 3 vertices give sizes {4, 3}, points 0-3 and 4-6, and k ends at 7.
        m_HoleSizes[h] = hole.BrojCvorova();
        for (int i = 0; i < m_HoleSizes[h]; ++i)
            m_HolePoints[k++] = t.mapping.ToDevice(hole.GetCvor(i));
    }
    m_pDeviceToolbox->Polyarea(m_OuterPoints.Buffer(), outerCount, m_HolePoints.Buffer(), holeCount,
                               m_HoleSizes.Buffer(), background, t.device, t.style, selections);
}

void CWorldGraphicToolbox::DrawOutline(Target const& t, CTacka2d const& p1, CTacka2d const& p2,
                                       double halfWidth)
{
    // The direction turned by a quarter. For p1 (0,0), p2 (10,0) and halfWidth 2 it is (0,10),
    // then (0,1) at unit length, then (0,2), so the corners are (0,2), (0,-2), (10,-2) and (10,2).
    // Callers must have widened the extents and tested simulate, as neither happens here.
    CVektor2d normal(-(p2.GetY() - p1.GetY()), p2.GetX() - p1.GetX());
    normal.Normalizuj(g_tolNormaleDebeleLinije);
    normal *= halfWidth;
    // The first corner is repeated as the fifth point to close the outline.
    const CPoint outline[5] = {t.mapping.ToDevice(p1 + normal), t.mapping.ToDevice(p1 - normal),
                               t.mapping.ToDevice(p2 - normal), t.mapping.ToDevice(p2 + normal),
                               t.mapping.ToDevice(p1 + normal)};
    m_pDeviceToolbox->Polyline(outline, 5, t.device, t.style, 0);
}

void CWorldGraphicToolbox::LineThick(Target const& t, CTacka2d const& p1, CTacka2d const& p2,
                                     double thickness)
{
    t.zoom.UpdateObjectGabarit(p1);
    t.zoom.UpdateObjectGabarit(p2);
    if (t.simulate) return;
    // Half the scaled thickness goes to each side of the axis: a factor of 2 and a thickness of 3
    // give 3.
    DrawOutline(t, p1, p2, t.style.GetKoefW02W() * thickness * 0.5);
}

void CWorldGraphicToolbox::PolylineThick(Target const& t, CPoliLinija2d const& poly, double thickness)
{
    CPoliLinija2d const& chords = Chords(poly);
    Widen(t.zoom, chords);
    if (t.simulate) return;
    const double halfWidth = t.style.GetKoefW02W() * thickness * 0.5;
    // Each segment gets its own closed outline, with no joint made between neighbours. Below two
    // vertices the loop does not run.
    for (int i = 0; i + 1 < chords.BrojCvorova(); ++i)
        DrawOutline(t, chords.GetCvor(i), chords.GetCvor(i + 1), halfWidth);
}

void CWorldGraphicToolbox::Pixel(Target const& t, CTacka2d const& p, unsigned long colour)
{
    // The DC is used only between LockDC and UnlockDC, so a return added in between would have to
    // unlock it first.
    CDC* pDC = t.device.LockDC();
    if (colour == 0xFFFFFFFFul) colour = t.style.GetPen().m_crBoja;
    pDC->SetPixel(t.mapping.ToDevice(p), (COLORREF)colour);
    t.device.UnlockDC();
    t.zoom.UpdateObjectGabarit(p);
}

void CWorldGraphicToolbox::Text(Target const& t, CString const& text, CTacka2d const& p,
                                CVektor2d const& offset, unsigned const* align, double const* angle)
{
    if (t.simulate) return;
    CDC* pDC = t.device.LockDC();
    if (angle)
    {
        // The rotated font stays selected after the text.
        const pgTekst font = t.style.GetFont();
        // Font and name are held in locals because SelectFont is called on the same style they
        // come from.
        const CString face = t.style.GetFontName();
        t.style.SelectFont(pDC, font, face, *angle, 0);
    }
    UINT oldAlign = 0;
    if (align) oldAlign = pDC->SetTextAlign(*align);
    if (m_bTextOpacity)
    {
        // Mode and colour are saved here and put back after the text, so the opaque background
        // does not leak into later drawing on this DC.
        m_nSavedBkMode = pDC->SetBkMode(OPAQUE);
        m_crSavedBkColor = pDC->SetBkColor(m_crTextBackground);
    }
    // The offset is added in world units before the mapping, so it scales with the picture.
    const CPoint at = t.mapping.ToDevice(p + offset);
    pDC->TextOut(at.x, at.y, text);
    if (m_bTextOpacity)
    {
        pDC->SetBkMode(m_nSavedBkMode);
        pDC->SetBkColor(m_crSavedBkColor);
    }
    if (align) pDC->SetTextAlign(oldAlign);
    t.device.UnlockDC();
}

void CWorldGraphicToolbox::MixedFontText(Target const& t, CString const& text, CTacka2d const& p,
                                         unsigned align)
{
    CDC* pDC = t.device.LockDC();
    CPoint at = t.mapping.ToDevice(p);
    // TA_CENTER (6) contains the bit of TA_RIGHT (2), so it serves as the mask for both, and the
    // result has to be compared with each value rather than tested for non-zero.
    const unsigned horizontal = align & TA_CENTER;
    if (horizontal == TA_RIGHT)
        at.x -= CMixedFont::GetTextExtent(pDC, text.GetString()).cx;
    else if (horizontal == TA_CENTER)
        at.x -= CMixedFont::GetTextExtent(pDC, text.GetString()).cx / 2;
    // The shift above has already done the horizontal alignment. With a text 50 wide at x 100,
    // right gives 50 and centre 75, and left alone these bits would make the DC shift it again.
    // The vertical bits, such as TA_BASELINE, stay.
    if (horizontal == TA_RIGHT || horizontal == TA_CENTER) align &= ~(unsigned)TA_CENTER;
    const UINT oldAlign = pDC->SetTextAlign(align);
    CMixedFont::TextOutW(pDC, at, text.GetString());
    pDC->SetTextAlign(oldAlign);
    t.device.UnlockDC();
}

int CWorldGraphicToolbox::SetTextOpacity(int opacity, unsigned long background)
{
    // Only the opacity is returned, so a caller that restores it must supply the background colour
    // again. Text reads both values at its next call; MixedFontText does not use them.
    const int previous = m_bTextOpacity;
    m_bTextOpacity = opacity;
    m_crTextBackground = (COLORREF)background;
    return previous;
}

SelectionType* CWorldGraphicToolbox::SelectionKinds(int n)
{
    // Every call uses the same pool, so fill and use the result before asking for another.
    // Polyarea reads one kind for the outer contour and one for each hole.
    m_SelectionKinds.NewSize(n);
    return m_SelectionKinds.Buffer();
}
