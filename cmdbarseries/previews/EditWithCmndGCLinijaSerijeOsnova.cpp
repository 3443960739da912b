/*
 * Turns clicks into segment indices and mouse moves into candidate indices. The tests read m_kesh
 * and m_kandidati, which the derived previews fill, so they answer for the state last cached or
 * drawn.
 */
#include "cmdbarseries/previews/EditWithCmndGCLinijaSerijeOsnova.h"
#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "ui/Mouse.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

CToler const& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

int CEditWithCmndGCLinijaSerijeOsnova::SegmentNaTacki(CKeshZaCrtanjeLinijeSerije const& kesh,
                                                      CTacka2d const& p)
{
    // Both ends count within the tolerance, so a point on a shared boundary goes to the segment
    // with the lower index.
    auto uOpsegu = [&](int i, double x)
    {
        return CToler::VeciJednak(x, kesh.m_nizPocetakSegmenta[i], Tol()) &&
               CToler::ManjiJednak(x, kesh.m_nizKrajSegmenta[i], Tol());
    };
    const int n = std::min(kesh.m_nizPocetakSegmenta.GetSize(), kesh.m_nizKrajSegmenta.GetSize());
    if (kesh.m_bRadijalno)
    {
        double ugao = 0;
        if (!CVektor2d(kesh.m_Centar, p).GetAlfa(ugao, Tol())) return -1;
        // A range may run past a full turn: for one from 5.5 to 7.0 an angle of 0.3 is found as
        // 0.3 + 6.28 = 6.58.
        for (int i = 0; i < n; ++i)
            if (uOpsegu(i, ugao) || uOpsegu(i, ugao + 2 * kPi)) return i;
        return -1;
    }
    // Along the bars onto the axis line, parallel to x through the axis start.
    const CTacka2d o = kesh.m_OsnovnaDuz.GetTeme1();
    const double ux = std::cos(kesh.m_dUgaoSipki), uy = std::sin(kesh.m_dUgaoSipki);
    // Bars parallel to the axis never cross it, and the division below would be by almost zero.
    if (std::fabs(uy) <= Tol().GetTackaToler()) return -1;
    // Slides p along the bar direction to the height of the axis: with o = (0, 0), bars at 45
    // degrees and p = (5, 2), x = 5 - 2 = 3.
    const double x = p.GetX() + (o.GetY() - p.GetY()) / uy * ux - o.GetX();
    for (int i = 0; i < n; ++i)
        if (uOpsegu(i, x)) return i;
    return -1;
}

void CEditWithCmndGCLinijaSerijeOsnova::OnLButtonDown(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnLButtonDown(flags, point);
    if (!BiraSegment() || (flags & (MK_SHIFT | MK_CONTROL))) return;
    const int i = SegmentNaTacki(m_kesh, GetGC()->ToWorld(point));
    if (i >= 0) IzaberiSegment(i);
}

void CEditWithCmndGCLinijaSerijeOsnova::OnMouseMove(UINT flags, CPoint point)
{
    CEditWithCmndGC::OnMouseMove(flags, point);
    CCmndGfxContext* gc = GetGC();
    // While a pan or zoom is under way the mark is left alone.
    if (gc->IsDynamicPanActive() || gc->IsDynamicZoomActive()) return;
    const int kandidat = KandidatNaTacki(gc, m_kandidati, point);
    if (kandidat == m_nKandidat) return;
    m_nKandidat = kandidat;
    Invalidate(FALSE);
}

int CEditWithCmndGCLinijaSerijeOsnova::KandidatNaTacki(CCmndGfxContext* gc,
                                                       OCArray<CTacka2d> const& kandidati, CPoint point)
{
    const CTacka2d p = gc->ToWorld(point);
    // The marker radius is in pixels; converting it keeps the catching zone as large as the marker
    // at every zoom.
    const double r = gc->ToWorld((long)ASerija::m_nMarkerR, 1);
    for (int i = 0; i < kandidati.GetSize(); ++i)
        if (CTacka2d::OdstojanjeTacaka(p, kandidati[i]) <= r) return i;
    return -1;
}
