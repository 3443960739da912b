#include "report/SpecGeom/SpiralaSegment.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>

namespace
{
const AcGeVector3d kX(1, 0, 0);
const AcGeVector3d kY(0, 1, 0);
} // namespace

CSpiralaSegment::CSpiralaSegment(double diameter, double length, double pitch, double hookLength, int xStart,
                                 int yStart, int xEnd, int yEnd, int startHook, int endHook,
                                 int startHookReversed, int endHookReversed, double hookAngle,
                                 const STextSize& diameterText, const STextSize& lengthText,
                                 const STextSize& pitchText, const STextSize& hookText)
{
    m_dDiameter = diameter;
    m_dValue2 = length;
    m_dPitch = pitch;
    m_dHookLength = hookLength;
    m_nStartX = xStart;
    m_nStartY = yStart;
    m_nEndX = xEnd;
    m_nEndY = yEnd;
    m_bStartHook = startHook;
    m_bEndHook = endHook;
    m_bStartHookReversed = startHookReversed;
    m_bEndHookReversed = endHookReversed;
    m_dHookAngle = hookAngle;
    m_szDiameterText = diameterText;
    m_szValue2Text = lengthText;
    m_szPitchText = pitchText;
    m_szHookText = hookText;
    // A zero length gives no number; it is drawn at the smallest share.
    const double ratio = pitch / length;
    m_dRatio = ratio >= 0.1 ? std::min(ratio, 0.47) : 0.1;
}

CSegmentBase* CSpiralaSegment::Clone() const
{
    CSpiralaSegment* copy = new CSpiralaSegment;
    copy->CopyFrom(*this);
    copy->m_szPitchText = m_szPitchText;
    copy->m_dPitch = m_dPitch;
    return copy;
}

void CSpiralaSegment::GetLabelOutline(AcGePoint3dArray& points)
{
    points.removeAll();
    const AcGePoint3d S = StartPoint(), E = EndPoint();
    const double H = std::abs(S.y - E.y), W = std::abs(S.x - E.x);
    const double t = m_szHookText.height, g = LabelGap(t);
    const double w1 = m_szDiameterText.width, w2 = m_szValue2Text.width, w3 = m_szPitchText.width;
    const double L = W - H - t, x0 = S.x + H + t;

    // The diameter dimension left of the end view.
    points.append(AcGePoint3d(S.x - 1.5 * t, S.y, 0)).append(AcGePoint3d(S.x, S.y, 0));
    points.append(AcGePoint3d(S.x - 1.5 * t, S.y + H, 0)).append(AcGePoint3d(S.x, S.y + H, 0));
    points.append(AcGePoint3d(S.x - t, S.y, 0)).append(AcGePoint3d(S.x - t, S.y + H, 0));
    {
        const AcGePoint3d br(S.x - t - 2 * g, S.y + H / 2 - t / 2, 0);
        const AcGePoint3d bl = br - w1 * kX, tl = bl + t * kY, tr = tl + w1 * kX;
        AppendEdges(points, br, bl, tl, tr);
        m_aTextBL[0] = bl;
        m_aTextBR[0] = br;
        m_aTextTL[0] = tl;
    }

    // The length dimension below the side view.
    const double yl = S.y - 2 * g;
    points.append(AcGePoint3d(x0, yl, 0)).append(AcGePoint3d(x0, yl - t, 0));
    points.append(AcGePoint3d(x0 + L, yl, 0)).append(AcGePoint3d(x0 + L, yl - t, 0));
    points.append(AcGePoint3d(x0, yl - t / 2, 0)).append(AcGePoint3d(x0 + L, yl - t / 2, 0));
    {
        const AcGePoint3d tl(x0 + (L - w2) / 2, S.y - 3 * g - t / 2, 0);
        const AcGePoint3d tr = tl + w2 * kX, br = tr - t * kY, bl = br - w2 * kX;
        AppendEdges(points, tl, tr, br, bl);
        m_aTextBL[1] = bl;
        m_aTextBR[1] = br;
        m_aTextTL[1] = tl;
    }

    // One pitch above the side view, the nearest whole number of pitches to its middle.
    const double r = m_dRatio;
    const int K = static_cast<int>(0.5 / r + 0.4999);
    const double p = r * L, xa = x0 + K * p, yp = S.y + H + 3 * g;
    points.append(AcGePoint3d(xa, yp, 0)).append(AcGePoint3d(xa, yp + t, 0));
    points.append(AcGePoint3d(xa + p, yp, 0)).append(AcGePoint3d(xa + p, yp + t, 0));
    points.append(AcGePoint3d(xa, yp + t / 2, 0)).append(AcGePoint3d(xa + p, yp + t / 2, 0));
    {
        const AcGePoint3d bl(x0 + (K + 0.5) * p - w3 / 2, S.y + H + 4 * g + t / 2, 0);
        const AcGePoint3d br = bl + w3 * kX, tr = br + t * kY, tl = tr - w3 * kX;
        AppendEdges(points, bl, br, tr, tl);
        m_aTextBL[2] = bl;
        m_aTextBR[2] = br;
        m_aTextTL[2] = tl;
    }

    if (HasHook())
    {
        const AcGePoint3d P(S.x + H / 2, S.y + H / 2, 0);
        PlaceHookLabel(P, P + (H / 2) * kY, 1.2, 3, true, points);
    }
}

void CSpiralaSegment::GetExtraLines(AcGePoint3dArray& points)
{
    AcGePoint3dArray outline;
    GetLabelOutline(outline);
    points.removeAll();
    for (int first : {0, 14, 28})
        for (int i = first; i < first + 6; ++i)
            points.append(outline[i]);
}

void CSpiralaSegment::GetLabels(TLabelText texts[], int xs[], int ys[], int angles[],
                                const CSketchMapping& mapping) const
{
    const double values[4] = {m_dDiameter, m_dValue2, m_dPitch, m_dHookLength};
    for (int k = 0; k < GetLabelCount(); ++k)
    {
        PlaceLabel(mapping, m_aTextBL[k], m_aTextBR[k], m_aTextTL[k], xs[k], ys[k], angles[k]);
        WriteLabel(texts[k], LengthText(values[k]));
    }
}

int CSpiralaSegment::StretchRaster()
{
    const AcGePoint3d S = StartPoint(), E = EndPoint();
    const double H = std::abs(S.y - E.y), W = std::abs(S.x - E.x);
    if (CToler::ManjiJednak(H, 0, CToler::gDefltTol) || CToler::ManjiJednak(W, 0, CToler::gDefltTol))
        return 1;
    const double a = 11 * m_szValue2Text.width / W;
    const double b = 4 * m_szDiameterText.width / H;
    const double d = HasHook() ? 8 * m_szHookText.width / H : 0;
    const double most = std::max({a, b, d});
    if (!(most > 1)) return 1;
    m_pRaster->Stretch(m_nStartX, m_nEndX, m_nStartY, m_nEndY, 1.1 * most);
    return 0;
}
