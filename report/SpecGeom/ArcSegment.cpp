#include "report/SpecGeom/ArcSegment.h"
#include "report/SpecGeom/GePoly3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeCircArc3d.h"

#include <algorithm>
#include <cmath>

SArcLabelGeometry::SArcLabelGeometry(const AcGePoint3d& S, const AcGePoint3d& M, const AcGePoint3d& E,
                                     double h, const STextSize& length, const STextSize& sagitta,
                                     const STextSize& chord, const STextSize& radius, bool radiusStyle)
    : m_radiusStyle(radiusStyle)
{
    const double gap = LabelGap(h);
    const AcGeVector3d u = (E - S).normal(AcGeContext::gTol);
    const AcGePoint3d A = GetArcMidPoint(AcGeCircArc3d(S, M, E));
    const AcGePoint3d C0 = S + (E - S) / 2;
    // The side to which the arc bulges.
    const AcGeVector3d n = (A - C0).normal(AcGeContext::gTol);

    P[0] = A + gap * n - (length.width / 2) * u;
    P[1] = P[0] + length.width * u;
    P[2] = P[1] + length.height * n;
    P[3] = P[2] - length.width * u;
    bl[0] = P[0];
    br[0] = P[1];
    tl[0] = P[3];
    if (!radiusStyle)
    {
        P[4] = C0 + gap * n - (sagitta.width / 2) * u;
        P[5] = P[4] + sagitta.width * u;
        P[6] = P[5] + sagitta.height * n;
        P[7] = P[6] - sagitta.width * u;
        bl[1] = P[4];
        br[1] = P[5];
        tl[1] = P[7];
        P[8] = C0 - gap * n - (chord.width / 2) * u;
        P[9] = P[8] + chord.width * u;
        P[10] = P[9] - chord.height * n;
        P[11] = P[10] - chord.width * u;
        bl[2] = P[11];
        br[2] = P[10];
        tl[2] = P[8];
        P[12] = S + h * u;
        P[13] = E - h * u;
    }
    else
    {
        P[4] = A - 0.6 * h * n;
        P[5] = P[4] - radius.width * n;
        P[6] = P[5] - radius.height * u;
        P[7] = P[6] + radius.width * n;
        bl[1] = bl[2] = P[5];
        br[1] = br[2] = P[4];
        tl[1] = tl[2] = P[6];
        P[8] = A - 0.5 * h * n;
        P[9] = P[5] - 0.2 * h * n;
        P[10] = A - 0.2 * h * n;
        P[11] = A - 0.5 * h * n + 0.1 * h * u;
        P[12] = A - 0.5 * h * n - 0.1 * h * u;
    }
}

void SArcLabelGeometry::AppendOutline(AcGePoint3dArray& points) const
{
    for (int box = 0; box < (m_radiusStyle ? 2 : 3); ++box)
        for (int i = 0; i < 4; ++i)
            points.append(P[4 * box + i]).append(P[4 * box + (i + 1) % 4]);
    AppendExtraLines(points);
}

void SArcLabelGeometry::AppendExtraLines(AcGePoint3dArray& points) const
{
    if (!m_radiusStyle)
    {
        points.append(P[12]).append(P[13]);
        return;
    }
    points.append(P[8]).append(P[9]);
    points.append(P[10]).append(P[11]).append(P[11]).append(P[12]).append(P[12]).append(P[10]);
}

void BalanceChord(CXYRaster& raster, const AcGePoint3d& S, const AcGePoint3d& E, const AcGePoint3d& C,
                  int startX, int startY, int endX, int endY, int chordMidX, int chordMidY)
{
    const double sx = std::abs(S.x - C.x), ex = std::abs(E.x - C.x);
    const double sy = std::abs(S.y - C.y), ey = std::abs(E.y - C.y);
    if (S.distanceTo(C) > E.distanceTo(C))
    {
        if (sx > 1e-4 && ex > 1e-4) raster.Stretch(chordMidX, endX, startY, startY, sx / ex);
        if (sy > 1e-4 && ey > 1e-4) raster.Stretch(startX, startX, chordMidY, endY, sy / ey);
    }
    else
    {
        if (ex > 1e-4 && sx > 1e-4) raster.Stretch(startX, chordMidX, startY, startY, ex / sx);
        if (ey > 1e-4 && sy > 1e-4) raster.Stretch(startX, startX, startY, chordMidY, ey / sy);
    }
}

CArcSegment::CArcSegment(double length, double sagitta, double chord, double radius, int startX, int startY,
                         int midX, int midY, int endX, int endY, int chordMidX, int chordMidY,
                         const STextSize& chordText, const STextSize& sagittaText,
                         const STextSize& lengthText, const STextSize& radiusText)
{
    m_dValue = length;
    m_dSagitta = sagitta;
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
    m_szChordText = chordText;
    m_szSagittaText = sagittaText;
    m_szLengthText = lengthText;
    m_szRadiusText = radiusText;
}

CArcSegment& CArcSegment::CopyFrom(const CArcSegment& other)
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
    m_dChord = other.m_dChord;
    m_dRadius = other.m_dRadius;
    m_szChordText = other.m_szChordText;
    m_szSagittaText = other.m_szSagittaText;
    m_szLengthText = other.m_szLengthText;
    m_szRadiusText = other.m_szRadiusText;
    m_bRadius = other.m_bRadius;
    return *this;
}

CSegmentBase* CArcSegment::Clone() const
{
    CArcSegment* copy = new CArcSegment;
    copy->CopyFrom(*this);
    return copy;
}

int CArcSegment::GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                                int& yEnd) const
{
    GridIndices(m_nMidX, m_nMidY, xStart, yStart, xMiddle, yMiddle, xEnd, yEnd);
    return 2;
}

SArcLabelGeometry CArcSegment::Geometry() const
{
    return SArcLabelGeometry(StartPoint(), GridPoint(m_nMidX, m_nMidY), EndPoint(), m_szLengthText.height,
                             m_szLengthText, m_szSagittaText, m_szChordText, m_szRadiusText, m_bRadius != 0);
}

void CArcSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    if (m_bSuppressed) return;
    const SArcLabelGeometry geometry = Geometry();
    std::copy(std::begin(geometry.bl), std::end(geometry.bl), m_aTextBL);
    std::copy(std::begin(geometry.br), std::end(geometry.br), m_aTextBR);
    std::copy(std::begin(geometry.tl), std::end(geometry.tl), m_aTextTL);
    geometry.AppendOutline(points);
}

void CArcSegment::GetExtraLines(AcGePoint3dArray& points)
{
    points.removeAll();
    if (m_bSuppressed) return;
    AcGePoint3dArray outline;
    GetLabelOutline(outline);
    Geometry().AppendExtraLines(points);
}

void CArcSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                            const CSketchMapping& mapping) const
{
    if (m_bSuppressed) return;
    const wchar_t letter = static_cast<wchar_t>(L'a' + m_nLetter);
    CString text[3];
    if (m_bLetter)
    {
        text[0].Format(L"lg%c", letter);
        if (m_bRadius)
            text[1].Format(L"r%c", letter);
        else
        {
            text[1].Format(L"f=%.2f X %c", m_dSagitta, letter);
            text[2] = LetterText();
        }
    }
    else
    {
        text[0] = LengthText(m_dValue);
        text[1] = (m_bRadius ? L"r=" : L"f=") + LengthText(m_bRadius ? m_dRadius : m_dSagitta);
        text[2] = L"s=" + LengthText(m_dChord);
    }
    for (int k = 0; k < GetLabelCount(); ++k)
    {
        PlaceLabel(mapping, m_aTextBL[k], m_aTextBR[k], m_aTextTL[k], xs[k], ys[k], angles[k]);
        WriteLabel(texts[k], text[k]);
    }
}

int CArcSegment::StretchRaster()
{
    if (m_bSuppressed) return 1;
    AcGePoint3d S = StartPoint(), E = EndPoint(), M = GridPoint(m_nMidX, m_nMidY);
    AcGePoint3d C = GridPoint(m_nChordMidX, m_nChordMidY);
    const double W = std::max({m_szSagittaText.width, m_szChordText.width,
                               m_szLengthText.width + (m_bRadius ? m_szSagittaText.width : 0)});
    const double hS = m_szChordText.height;
    const double F = 3 * LabelGap(hS) + 2.1 * hS;
    const double N = (m_nFlags & (sfFirstAfterHook | sfLastBeforeHook) ? 2.09 : 1.9) * W;
    const double c = S.distanceTo(E);
    const double r = M.distanceTo(S + (E - S) / 2);
    if (c > N && (r > F || r < 1e-4)) return 1;
    if (CToler::ManjiJednak(c, 0, CToler::gDefltTol)) return 1;

    if (N / c > 1)
    {
        m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, N / c);
        S = StartPoint();
        E = EndPoint();
        C = GridPoint(m_nChordMidX, m_nChordMidY);
    }
    BalanceChord(*m_pRaster, S, E, C, m_nStartX, m_nStartY, m_nEndX, m_nEndY, m_nChordMidX, m_nChordMidY);

    if (!m_bRadius)
    {
        M = GridPoint(m_nMidX, m_nMidY);
        C = GridPoint(m_nChordMidX, m_nChordMidY);
        const double room = F / M.distanceTo(C);
        if (room > 1) m_pRaster->Stretch(m_nMidX, m_nChordMidX, m_nMidY, m_nChordMidY, room);
    }
    return 0;
}
