// The layout polyline of a bar sketch and the symbols at its special ends.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/KrugSegment.h"
#include "report/SpecGeom/KukaSegment.h"
#include "report/SpecGeom/SketchText.h"
#include "report/SpecGeom/SpiralaSegment.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeLine3d.h"

#include <cmath>
#include <numbers>

namespace
{
const double kPi = std::numbers::pi;
const AcGeVector3d kZ(0, 0, 1);

// The hooks a circle or a spiral draws on its ring: radius from the label height, no label gap.
void AddRingHooks(ClGePolyline3d& ring, const CKrugSegment& slot, double radius)
{
    const double length = std::abs(slot.m_dHookAngle - kPi / 2) * radius + slot.m_szHookText.width;
    ClGePolyline3d hooked;
    if (slot.m_bStartHook &&
        ring.AddHook(hooked, 1, radius, slot.m_dHookAngle, length, 0, slot.m_bStartHookReversed))
        ring = hooked;
    if (slot.m_bEndHook &&
        ring.AddHook(hooked, 0, radius, slot.m_dHookAngle, length, 0, slot.m_bEndHookReversed))
        ring = hooked;
}

// The ring from b2 through top to left and on through bottom to b1.
ClGePolyline3d Ring(const AcGePoint3d& b2, const AcGePoint3d& top, const AcGePoint3d& left,
                    const AcGePoint3d& bottom, const AcGePoint3d& b1)
{
    ClGePolyline3d ring;
    ring.AppendSegment(AcGeCircArc3d(b2, top, left));
    ring.AppendSegment(AcGeCircArc3d(left, bottom, b1));
    return ring;
}
} // namespace

ClGePolyline3d ClKarikiranaSipka::BuildLayoutPolyline(ClGePolyline3d& plain,
                                                      OCArray<CObelezavanjeOblikovanja>* marks) const
{
    ClGePolyline3d result;
    if (!m_ppSegmenti || m_nBrojSegmenata == 0) return result;
    const int type = m_PoliLinija.GetType();
    const AcGeTol tol = GetGlobalTolerance();

    if (type == ClGePolyline3d::typeKrug)
    {
        const CKrugSegment* slot = dynamic_cast<const CKrugSegment*>(m_ppSegmenti[0]);
        if (!slot) return result;
        const AcGePoint3d S = SlotStart(*slot), E = SlotEnd(*slot);
        const AcGePoint3d M = S + (E - S) / 2;
        const AcGePoint3d right = TurnAbout(S, M, -kPi / 2);
        const double lap = slot->m_dRatio * kPi;
        result = Ring(TurnAbout(right, M, -lap), S, TurnAbout(S, M, kPi / 2), E, TurnAbout(right, M, lap));
        AddRingHooks(result, *slot, slot->m_szHookText.height / 2);
        return result;
    }

    if (type == ClGePolyline3d::typeSpirala)
    {
        const CSpiralaSegment* slot = dynamic_cast<const CSpiralaSegment*>(m_ppSegmenti[0]);
        if (!slot) return result;
        const AcGePoint3d S = SlotStart(*slot), E = SlotEnd(*slot);
        const double H = std::abs(E.y - S.y), W = std::abs(E.x - S.x);
        const double u = slot->m_szDiameterText.height, C = H / 2;
        const AcGePoint3d P = S + AcGeVector3d(C, C, 0);
        // The side view right of the end view.
        const AcGePoint3d axisStart = P + AcGeVector3d(u + C, 0, 0);
        const double length = W - H - u;
        plain.MakeSpiral(axisStart, axisStart + AcGeVector3d(length, 0, 0), C, length * slot->m_dRatio, kZ);
        // The end view: a ring whose ends overlap by 2.4 radians.
        const AcGePoint3d top = P + AcGeVector3d(0, C, 0), bottom = P - AcGeVector3d(0, C, 0);
        const AcGePoint3d left = P - AcGeVector3d(C, 0, 0), right = P + AcGeVector3d(C, 0, 0);
        result = Ring(TurnAbout(right, P, -1.2), top, left, bottom, TurnAbout(right, P, 1.2));
        AddRingHooks(result, *slot, u / 2);
        return result;
    }

    if (type != ClGePolyline3d::typePoliLinija) return result;

    int first = 0;
    for (int i = 0; i < m_nBrojSegmenata; ++i)
        if (m_ppSegmenti[i] && (m_ppSegmenti[i]->m_nFlags & CSegmentBase::sfFirst))
        {
            first = i;
            break;
        }
    for (int i = first; i < m_nBrojSegmenata; ++i)
    {
        const CSegmentBase* slot = m_ppSegmenti[i];
        if (!slot) continue;
        int xs, ys, xm, ym, xe, ye;
        const int kind = slot->GetGridIndices(xs, ys, xm, ym, xe, ye);
        if (kind == 1)
            result.AppendSegment(AcGeLineSeg3d(RasterPoint(xs, ys), RasterPoint(xe, ye)));
        else if (kind == 2)
        {
            const AcGePoint3d start = RasterPoint(xs, ys), end = RasterPoint(xe, ye);
            AcGePoint3d mid = RasterPoint(xm, ym);
            const AcGeVector3d chord = end - start;
            // A middle point on its own chord: a flat arc bulging left by 1 % of the chord.
            if (!chord.isZeroLength(tol) && AcGeLine3d(start, end).isOn(mid, tol))
            {
                const AcGeVector3d left = AcGeVector3d(chord).normal(tol).rotateBy(kPi / 2, kZ);
                mid = start + chord / 2 + 0.01 * chord.length() * left;
            }
            result.AppendSegment(AcGeCircArc3d(start, mid, end));
        }
    }
    plain = result;

    // Hooks sit in the first two slots only, the start hook before the end hook.
    for (int i = 0; i < 2 && i < m_nBrojSegmenata; ++i)
    {
        const CKukaSegment* hook = dynamic_cast<const CKukaSegment*>(m_ppSegmenti[i]);
        if (!hook || !(hook->m_nFlags & CSegmentBase::sfHook)) continue;
        const double w = hook->m_dTextWidth, h = hook->m_dTextHeight;
        const double R = h / 2 + LabelGap(h);
        const double length = std::abs(hook->m_dAngle - kPi / 2) * R + (m_bUzengija ? 1.5 * w : w);
        ClGePolyline3d hooked;
        if (!result.AddHook(hooked, hook->m_bAtStart, R, hook->m_dAngle, length, 0, hook->m_bReversed))
            continue;
        const int bar = result.GetSegmentCount(), added = hooked.GetSegmentCount() - bar;
        result = hooked;
        if (!marks) continue;
        // The quarter of the bend next to the bar: the hook's last segment before the bar.
        const int bend = hook->m_bAtStart ? added - 1 : bar;
        AcGePoint3d s, m, e;
        if (bend < 0 || !result.IsArcSegment(bend) || !result.SGetAtArc(bend, s, m, e)) continue;
        const AcGeCircArc3d arc(s, m, e);
        // The hook-bend diameter in metres shown in the display unit: with the built-in standard
        // (4d up to Ø16, 7d above) a Ø12 bar's hook reads 48 mm and a Ø20 bar's 140 mm, the
        // usual mandrels of 4φ and 7φ.
        const double mpu = m_Raster.m_metersPerUnit;
        CString text = mpu > 0 ? m_Raster.FormatLength(m_dPrecnikSavijanjaKuke / mpu, -100) : CString();
        MarkUpsideDownNumber(text);
        marks->Add(CObelezavanjeOblikovanja(arc.center(), GetArcMidPoint(arc) - arc.center(), text,
                                            CObelezavanjeOblikovanja::kindHookBend));
    }
    return result;
}

void ClKarikiranaSipka::GetEndSymbolLines(AcGePoint3dArray& points, int large) const
{
    points.removeAll();
    if (m_PoliLinija.GetType() != ClGePolyline3d::typePoliLinija || !(m_nPosebneKuke & 15)) return;
    ClGePolyline3d plain;
    BuildLayoutPolyline(plain, nullptr);
    CGeometrijaSipke bar;
    if (!plain.GetBarGeometry(bar)) return;

    const double a = m_dVisinaOblika > m_dSirinaOblika ? 0.8 * m_dSirina : m_dSirinaOblika;
    const double length = large ? a / 40 : a / 50;
    const double size = large ? a / 50 : a / 130;
    // Bits 1 and 2 are threads at the start and end, 4 and 8 couplers; a thread wins over a coupler.
    for (int atStart : {1, 0})
    {
        const int thread = atStart ? 1 : 2, coupler = atStart ? 4 : 8;
        int kind;
        double across;
        if (m_nPosebneKuke & thread)
            kind = 0, across = size;
        else if (m_nPosebneKuke & coupler)
            kind = 1, across = 0.9 * size;
        else
            continue;
        OCArray<CPoliLinija3d> lines;
        bar.DajPoliLinijeZaCrtanjeNavojaSpojnice(atStart, kind, length, across, 4, lines, CToler::gDefltTol);
        for (int k = 0; k < lines.GetSize(); ++k)
            for (int s = 0; s < lines[k].BrojSegmenata(); ++s)
            {
                CDuz line;
                CLuk arc;
                if (lines[k].GetSegment(s, line, arc, CToler::gDefltTol) == ASegment3d::SG_LUK3D)
                    points.append(arc.GetTeme1().GetAcGePoint()).append(arc.GetTeme2().GetAcGePoint());
                else
                    points.append(line.GetTeme1().GetAcGePoint()).append(line.GetTeme2().GetAcGePoint());
            }
    }
}
