/*
 * Lays out the labels of an arc segment in a bar sketch: its two projections, its length, and
 * either the radius or the sagitta and chord. Positions are read from the shared raster through
 * grid indices, so they change whenever any segment stretches it. StretchRaster makes room first;
 * GetLabelOutline then computes the text corners and stores them in the object, and GetLabels
 * places the texts from those stored corners. The outline must therefore be taken after the last
 * change of the raster and before the labels are read.
 */
#include "report/SpecGeom/KosiArcSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "classlib/CException.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCircArc3d.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Only stores measured values, grid indices and text sizes. The raster, the place, the flags and
// the choice between radius and sagitta are not among the arguments.
CKosiArcSegment::CKosiArcSegment(double length, double sagitta, double projX, double projY, double chord,
                                 double radius, int startX, int startY, int midX, int midY, int endX,
                                 int endY, int chordMidX, int chordMidY, const STextSize& projXText,
                                 const STextSize& projYText, const STextSize& sagittaText,
                                 const STextSize& lengthText, const STextSize& chordText,
                                 const STextSize& radiusText)
{
    m_dValue = length;
    m_dSagitta = sagitta;
    m_dProjX = projX;
    m_dProjY = projY;
    m_dChord = chord;
    m_dRadius = radius;
    m_nStartX = startX;
    m_nStartY = startY;
    m_nMidX = midX;
    m_nMidY = midY;
    m_nEndX = endX;
    m_nEndY = endY;
    m_nChordMidX = chordMidX;
    m_nChordMidY = chordMidY;
    m_szProjXText = projXText;
    m_szProjYText = projYText;
    m_szSagittaText = sagittaText;
    m_szLengthText = lengthText;
    m_szChordText = chordText;
    m_szRadiusText = radiusText;
}

// The stored text corners are copied too, so the copy can give its labels without a new outline.
CKosiArcSegment& CKosiArcSegment::CopyFrom(const CKosiArcSegment& other)
{
    Assign(other);
    std::copy(std::begin(other.m_aTextBL), std::end(other.m_aTextBL), m_aTextBL);
    std::copy(std::begin(other.m_aTextBR), std::end(other.m_aTextBR), m_aTextBR);
    std::copy(std::begin(other.m_aTextTL), std::end(other.m_aTextTL), m_aTextTL);
    m_nMidY = other.m_nMidY;
    m_nMidX = other.m_nMidX;
    m_nChordMidY = other.m_nChordMidY;
    m_nChordMidX = other.m_nChordMidX;
    m_dSagitta = other.m_dSagitta;
    m_dProjX = other.m_dProjX;
    m_dProjY = other.m_dProjY;
    m_dChord = other.m_dChord;
    m_dRadius = other.m_dRadius;
    m_szProjXText = other.m_szProjXText;
    m_szProjYText = other.m_szProjYText;
    m_szSagittaText = other.m_szSagittaText;
    m_szLengthText = other.m_szLengthText;
    m_szChordText = other.m_szChordText;
    m_szRadiusText = other.m_szRadiusText;
    m_bRadius = other.m_bRadius;
    return *this;
}

// The copy is allocated with new and returned as a plain pointer, so the caller has to delete it.
CSegmentBase* CKosiArcSegment::Clone() const
{
    CKosiArcSegment* copy = new CKosiArcSegment;
    copy->CopyFrom(*this);
    return copy;
}

int CKosiArcSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                    int& yEnd) const
{
    // The middle handed over is that of the arc, not of the chord.
    GridIndices(m_nMidX, m_nMidY, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 2;
}

SProjectionCorner CKosiArcSegment::Corner() const
{
    // Places run from 0 to 13; any other value throws before the geometry is built.
    if (m_nPlace < 0 || m_nPlace >= 14) AfxThrowInvalidArgException();
    return SProjectionCorner(StartPoint(), EndPoint(), m_nPlace, m_szProjXText.height, m_szProjXText.width,
                             m_szProjYText.width);
}

SArcLabelGeometry CKosiArcSegment::ArcLabels() const
{
    return SArcLabelGeometry(StartPoint(), GridPoint(m_nMidX, m_nMidY), EndPoint(), m_szProjXText.height,
                             m_szLengthText, m_szSagittaText, m_szChordText, m_szRadiusText, m_bRadius != 0);
}

// Fills the corner arrays in the order GetLabels uses for its texts: 0 and 1 for the projections,
// 2 for the length, 3 for the radius or sagitta, 4 for the chord.
void CKosiArcSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    const SProjectionCorner corner = Corner();
    const SArcLabelGeometry arc = ArcLabels();
    for (int k = 0; k < 2; ++k)
    {
        m_aTextBL[k] = corner.bl[k];
        m_aTextBR[k] = corner.br[k];
        m_aTextTL[k] = corner.tl[k];
    }
    m_aTextBL[2] = arc.bl[0];
    m_aTextBR[2] = arc.br[0];
    m_aTextTL[2] = arc.tl[0];
    if (m_bRadius)
    {
        // The radius frame from the label's outer end; it places the same text.
        m_aTextBL[3] = arc.P[4];
        m_aTextBR[3] = arc.P[5];
        m_aTextTL[3] = arc.P[7];
    }
    else
        for (int k = 1; k < 3; ++k)
        {
            // k = 1 fills slot 3 with the sagitta and k = 2 fills slot 4 with the chord.
            m_aTextBL[2 + k] = arc.bl[k];
            m_aTextBR[2 + k] = arc.br[k];
            m_aTextTL[2 + k] = arc.tl[k];
        }
    // The order matters: IsPlaceExcluded expects the projection boxes at points 4 and 12 and the
    // arc's boxes from point 20 on, and GetExtraLines takes the first four points.
    corner.AppendOutline(points);
    arc.AppendOutline(points);
}

void CKosiArcSegment::GetExtraLines(AcGePoint3dArray& points)
{
    points.removeAll();
    // A suppressed segment returns an empty array and keeps its earlier text corners.
    if (m_bSuppressed) return;
    AcGePoint3dArray outline;
    GetLabelOutline(outline);
    for (int k = 0; k < 4; ++k)
        points.append(outline[k]);
    ArcLabels().AppendExtraLines(points);
}

// Returns 1 when a projection's box collides with the arc or with one of the arc's label boxes. It
// builds its own outline, so the stored text corners stay unchanged.
int CKosiArcSegment::IsPlaceExcluded() const
{
    if (m_bSuppressed) return 0;
    AcGePoint3dArray outline;
    Corner().AppendOutline(outline);
    ArcLabels().AppendOutline(outline);
    ClGePolyline3d arc;
    arc.AppendSegment(AcGeCircArc3d(StartPoint(), GridPoint(m_nMidX, m_nMidY), EndPoint()));
    const ClGePolyline3d x = EdgeChain(outline, 4, 4), y = EdgeChain(outline, 12, 4);
    // The arc labels' boxes: the length, then the radius, or the sagitta and the chord.
    const int boxes = m_bRadius ? 2 : 3;
    if (MeetTwice(x, arc) || MeetTwice(y, arc)) return 1;
    for (int b = 0; b < boxes; ++b)
    {
        // Each box takes eight points, so the boxes start at 20, 28 and 36.
        const ClGePolyline3d box = EdgeChain(outline, 20 + 8 * b, 4);
        if (MeetTwice(x, box) || MeetTwice(y, box)) return 1;
    }
    return 0;
}

void CKosiArcSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                                const CSketchMapping& mapping) const
{
    if (m_bSuppressed) return;
    const CString text[5] = {LengthText(m_dProjX), LengthText(m_dProjY), LengthText(m_dValue),
                             (m_bRadius ? L"r=" : L"f=") + LengthText(m_bRadius ? m_dRadius : m_dSagitta),
                             L"s=" + LengthText(m_dChord)};
    for (int k = 0; k < GetLabelCount(); ++k)
    {
        WriteLabel(texts[k], text[k]);
        PlaceLabel(mapping, m_aTextBL[k], m_aTextBR[k], m_aTextTL[k], xs[k], ys[k], angles[k]);
    }
}

// Returns 1 when the raster can stay as it is and 0 after adjusting it; FitRaster answers a 0 by
// restoring right angles and running another pass.
int CKosiArcSegment::StretchRaster()
{
    if (m_bSuppressed) return 1;
    AcGePoint3d S = StartPoint(), E = EndPoint(), M = GridPoint(m_nMidX, m_nMidY);
    AcGePoint3d C = GridPoint(m_nChordMidX, m_nChordMidY);
    const double W = m_szLengthText.width + (m_bRadius ? m_szSagittaText.width : 0);
    const double hL = m_szLengthText.height;
    const double F = 3 * LabelGap(hL) + 2.1 * hL;
    // Beside a hook the chord needs a tenth more: a text width of 100 asks for 209 instead of 190.
    const double N = (m_nFlags & (sfFirstAfterHook | sfLastBeforeHook) ? 2.09 : 1.9) * W;
    const double c = S.distanceTo(E);
    const double r = M.distanceTo(S + (E - S) / 2);
    if (c > N && r > F) return 1;
    // A chord of no length cannot be scaled, and the factor N / c would divide by zero.
    if (CToler::ManjiJednak(c, 0, CToler::gDefltTol)) return 1;

    // The chord may be long enough when only the height fell short. With N = 190 and c = 100 the
    // factor is 1.9.
    if (N / c > 1)
    {
        m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, N / c);
        // The stretch moved the grid, so the points are read again before BalanceChord uses them.
        S = StartPoint();
        E = EndPoint();
        C = GridPoint(m_nChordMidX, m_nChordMidY);
    }
    BalanceChord(*m_pRaster, S, E, C, m_nStartX, m_nStartY, m_nEndX, m_nEndY, m_nChordMidX, m_nChordMidY);

    if (!m_bRadius)
    {
        // Read afresh, because the steps above may have moved both middles.
        M = GridPoint(m_nMidX, m_nMidY);
        C = GridPoint(m_nChordMidX, m_nChordMidY);
        const double sagitta = M.distanceTo(C);
        // With F = 27 and a sagitta of 18 the factor is 1.1 * 27 / 18 = 1.65. The lower limit on
        // the sagitta keeps a nearly flat arc from producing a huge factor.
        if (sagitta > 1e-4 && F / sagitta > 1)
            m_pRaster->Stretch(m_nMidX, m_nChordMidX, m_nMidY, m_nChordMidY, 1.1 * F / sagitta);
    }
    return 0;
}
