// Fitting the raster of a bar sketch: stretching until the labels fit, keeping the shape box
// within the layout width, suppressing duplicate labels and restoring oblique right angles.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/KukaSegment.h"
#include "host/ge/AcGeRay3d.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace
{
using Lines = std::vector<std::optional<std::pair<AcGePoint3d, AcGePoint3d>>>;

// The unit direction of straight segment n; false for an arc or a segment that cannot be read.
bool StraightDirection(const Lines& lines, int n, AcGeVector3d& d)
{
    // A false return leaves d as the caller had it, so d means something only after true.
    if (n < 0 || n >= static_cast<int>(lines.size()) || !lines[n]) return false;
    d = (lines[n]->second - lines[n]->first).normal(GetGlobalTolerance());
    return true;
}
} // namespace

// Works in passes: each segment may stretch its own part of the raster, the box takes on part of
// the new proportions, and the raster is fitted to it again. The passes end when one of them
// stretches nothing or when their number runs out; the result is 1 either way.
int ClKarikiranaSipka::FitRaster()
{
    if (m_Raster.m_xs.GetSize() == 0 || m_Raster.m_ys.GetSize() == 0) return 1;
    m_Raster.Stretch(0, m_Raster.m_xs.GetSize() - 1, 0, m_Raster.m_ys.GetSize() - 1, 1.0);
    m_Raster.FitTo(m_dSirinaOblika, m_dVisinaOblika);
    // Label distances are measured on the fitted raster, so this follows FitTo. It precedes the
    // passes because a suppressed arc segment asks for no room in StretchRaster.
    SuppressDuplicateLabels();

    // A 3D view is only kept from shrinking below a fifth of the width.
    if (m_b3D)
    {
        if (m_dSirinaOblika / m_dSirina < 0.2)
        {
            // With a layout width of 1000 and a box 100 wide, k is 2: the raster is fitted to a
            // width of 200 and twice the height.
            const double k = 0.2 * m_dSirina / m_dSirinaOblika;
            m_Raster.FitTo(k * m_dSirinaOblika, k * m_dVisinaOblika);
        }
        return 1;
    }

    double r = m_dVisinaOblika > 0 ? m_dSirinaOblika / m_dVisinaOblika : 0;
    // Making room for one label can take it from another, hence the repetition: 4 segments get 6
    // passes, 10 segments get 10.
    const int passes = std::max(6, m_nBrojSegmenata);
    for (int pass = 0; pass < passes; ++pass)
    {
        bool changed = false;
        for (int i = 0; i < m_nBrojSegmenata; ++i)
            if (m_ppSegmenti[i] && !m_ppSegmenti[i]->StretchRaster())
            {
                // Stretching some columns or rows skews oblique corners, so they are corrected
                // before the next segment measures itself.
                RestoreRightAngles();
                changed = true;
            }

        // Two hooks whose ends come too near each other for the start hook's label.
        const CKukaSegment* startHook =
            m_nBrojSegmenata > 1 ? dynamic_cast<const CKukaSegment*>(m_ppSegmenti[0]) : nullptr;
        const CSegmentBase* endHook = m_nBrojSegmenata > 1 ? m_ppSegmenti[1] : nullptr;
        if (m_bKukaNaPocetku && m_bKukaNaKraju && startHook && endHook)
        {
            // Ends on the same grid lines have no column or row between them that a stretch could
            // widen.
            const bool samePoint =
                startHook->m_nStartX == endHook->m_nEndX && startHook->m_nStartY == endHook->m_nEndY;
            const double gap = SlotStart(*startHook).distanceTo(SlotEnd(*endHook));
            const double room = 2.2 * startHook->m_dTextWidth;
            if (!samePoint && gap < room)
            {
                // A text 10 wide needs a room of 22; at a gap of 11 the factor is 22 / 11 * 1.1 =
                // 2.2, a tenth more than the bare need.
                m_Raster.Stretch(startHook->m_nStartX, endHook->m_nEndX, startHook->m_nStartY,
                                 endHook->m_nEndY, room / gap * 1.1);
                changed = true;
            }
        }
        if (!changed) return 1;

        // New proportions of the box, within the layout width.
        const double D = 2.2 * m_dVisinaReda;
        const double Wr = m_Raster.m_xs[m_Raster.m_xs.GetUpperBound()];
        // A shape lower than D counts as D high, so a flat bar still has a usable proportion.
        const double Hr = std::max(m_Raster.m_ys[m_Raster.m_ys.GetUpperBound()], D);
        const double f = Wr / Hr;
        const double Wmax = m_dSirina - D;
        double& W = m_dSirinaOblika;
        double& H = m_dVisinaOblika;
        if (r - 0.1 > f)
        {
            // The raster has become relatively taller, so the height follows faster than the
            // width. From a box of 200 x 100 (r = 2) and a raster of 300 x 200 (f = 1.5), the box
            // becomes 215 x 150.
            W += 0.15 * std::abs(W - Wr);
            H += 0.5 * std::abs(H - Hr);
            W = std::min(W, Wmax);
            if (H / W > 1.3) H = 1.3 * W;
        }
        else if (f > r + 0.1)
        {
            W += 0.5 * std::abs(W - Wr);
            H += 0.15 * std::abs(H - Hr);
            if (W > Wmax)
            {
                // The height is scaled first, while W still holds the excessive width; swapping
                // the two lines would make the factor 1.
                H *= Wmax / W;
                W = Wmax;
            }
            if (H / W < 0.1275) H = 0.1275 * W;
        }
        else
        {
            // Within 0.1 of the old proportion the box takes the raster's width, capped, and
            // derives its height from f.
            W = std::min(Wr, Wmax);
            H = W / f;
        }
        m_Raster.FitTo(W, H);
        r = f;
    }
    return 1;
}

// Of two labels that repeat each other, the one nearer the raster's centre is dropped and the
// outer one stays. The flags are only set here, not cleared.
void ClKarikiranaSipka::SuppressDuplicateLabels()
{
    if (m_PoliLinija.GetType() != ClGePolyline3d::typePoliLinija || m_PoliLinija.GetSegmentCount() < 2)
        return;
    if (m_Raster.m_xs.GetSize() == 0 || m_Raster.m_ys.GetSize() == 0) return;
    const AcGePoint3d O = m_Raster.GetCenter();
    const int hooks = m_bKukaNaPocetku + m_bKukaNaKraju;

    if (m_bKukaNaPocetku && m_bKukaNaKraju && m_nBrojSegmenata > 1)
    {
        CKukaSegment* start = dynamic_cast<CKukaSegment*>(m_ppSegmenti[0]);
        CKukaSegment* end = dynamic_cast<CKukaSegment*>(m_ppSegmenti[1]);
        if (start && end)
        {
            const AcGePoint3d a = start->GetTailLine().midPoint(), b = end->GetTailLine().midPoint();
            // At equal distances from the centre the end hook loses its label.
            if (a.distanceTo(b) < 3 * start->m_dTextHeight)
                (a.distanceTo(O) < b.distanceTo(O) ? start : end)->m_bSuppressed = 1;
        }
    }

    const AcGeTol tol = GetGlobalTolerance();
    const auto lines = m_PoliLinija.StraightSegments();
    // Hooks occupy the first slots, so straight segment i sits in slot hooks + i; the smaller
    // count keeps both arrays in range.
    const int n = std::min(static_cast<int>(lines.size()), m_nBrojSegmenata - hooks);
    // Only segments of one letter can repeat a label, so each is compared within its letter.
    std::map<int, std::vector<int>> byLetter;
    for (int i = 0; i < n; ++i)
        if (lines[i] && m_ppSegmenti[hooks + i]) byLetter[m_ppSegmenti[hooks + i]->m_nLetter].push_back(i);
    for (const auto& [letter, group] : byLetter)
        for (size_t gi = 0; gi < group.size(); ++gi)
        {
            const auto& [a1, b1] = *lines[group[gi]];
            CSegmentBase* s = m_ppSegmenti[hooks + group[gi]];
            // The loop stops once s itself is suppressed, so later copies are compared with a
            // segment that still has its label.
            for (size_t gj = gi + 1; gj < group.size() && !s->m_bSuppressed; ++gj)
            {
                CSegmentBase* u = m_ppSegmenti[hooks + group[gj]];
                if (u->m_bSuppressed) continue;
                const auto& [a2, b2] = *lines[group[gj]];
                const bool same = a1.isEqualTo(a2, tol) && b1.isEqualTo(b2, tol);
                const bool reversed = a1.isEqualTo(b2, tol) && b1.isEqualTo(a2, tol);
                if (!same && !reversed) continue;
                const double ds = AcGeLineSeg3d(SlotStart(*s), SlotEnd(*s)).distanceTo(O);
                const double du = AcGeLineSeg3d(SlotStart(*u), SlotEnd(*u)).distanceTo(O);
                (ds < du ? s : u)->m_bSuppressed = 1;
            }
        }
}

void ClKarikiranaSipka::RestoreRightAngles()
{
    if (m_PoliLinija.GetType() != ClGePolyline3d::typePoliLinija) return;
    const int hooks = m_bKukaNaPocetku + m_bKukaNaKraju;
    const AcGeVector3d X(1, 0, 0), Y(0, 1, 0);
    const AcGeTol tol = GetGlobalTolerance();

    // The first slot of each right angle between oblique straight segments.
    std::vector<int> candidates;
    const Lines lines = m_PoliLinijaKarikature.StraightSegments();
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i + 1 < n && hooks + i + 1 < m_nBrojSegmenata; ++i)
    {
        AcGeVector3d di, dn;
        if (!StraightDirection(lines, i, di) || !StraightDirection(lines, i + 1, dn)) continue;
        // A cosine under 0.01 accepts angles within about 0.6 degrees of a right one. Legs along
        // the axes are left out, since changing the spacing of columns and rows does not tilt
        // them.
        if (std::abs(di.dotProduct(dn)) < 0.01 && std::abs(di.dotProduct(X)) > 1e-4 &&
            std::abs(di.dotProduct(Y)) > 1e-4 && m_ppSegmenti[hooks + i] && m_ppSegmenti[hooks + i + 1])
            candidates.push_back(hooks + i);
    }
    if (candidates.empty()) return;

    // Correcting one corner can disturb another, so the worst is chosen afresh each time, with ten
    // turns per candidate: 3 corners give 30. Skipped moves use up a turn too, which bounds the
    // loop.
    for (int left = 10 * static_cast<int>(candidates.size()); left > 0; --left)
    {
        int worst = -1;
        double worstCos = -1;
        for (int slot : candidates)
        {
            const CSegmentBase& a = *m_ppSegmenti[slot];
            const CSegmentBase& b = *m_ppSegmenti[slot + 1];
            const AcGeVector3d da = (SlotEnd(a) - SlotStart(a)).normal(tol);
            const AcGeVector3d db = (SlotEnd(b) - SlotStart(b)).normal(tol);
            const double c = std::abs(da.dotProduct(db));
            if (c > worstCos)
            {
                worstCos = c;
                worst = slot;
            }
        }
        if (worstCos < 0.01) return;

        // The corner moves a quarter of the way to the circle over the chord, on which every
        // point sees the chord at a right angle.
        const CSegmentBase& first = *m_ppSegmenti[worst];
        const AcGePoint3d K = SlotEnd(first), A = SlotStart(first);
        const AcGePoint3d B = SlotEnd(*m_ppSegmenti[worst + 1]);
        const AcGeLineSeg3d chord(A, B);
        // For A (0, 0), B (10, 0) and K (5, 3), N is (5, 0) and the circle's radius 5. The ray
        // from N through K meets it at T (5, 5), so the corner moves up by 0.25 * 2 = 0.5.
        const AcGePoint3d N = chord.closestPointTo(K);
        const AcGeVector3d toK = K - N;
        const double radius = A.distanceTo(B) / 2;
        // A corner lying on the chord gives the ray no direction.
        if (toK.isZeroLength(tol) || radius <= tol.equalPoint()) continue;
        const AcGeCircArc3d circle(chord.midPoint(), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), radius, 0,
                                   2 * std::numbers::pi);
        int count = 0;
        AcGePoint3d T, other;
        circle.intersectWith(AcGeRay3d(N, toK.normal(tol)), count, T, other, tol);
        // From inside the circle the ray crosses it once; any other count leaves no clear target.
        if (count != 1) continue;
        const AcGeVector3d move = 0.25 * (T - K);
        m_Raster.MoveCorner(first.m_nEndX, first.m_nEndY, AcGePoint3d(move.x, move.y, 0));
    }
}
