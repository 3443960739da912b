// Radial extents of the 2D polyline and the direction of its least width.
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace
{
using std::numbers::pi;

// The angle range [lo, hi] and distance range [rmin, rmax] of one segment seen from a centre.
struct Raspon
{
    // The interval runs counterclockwise from lo to hi, and lo may be negative: a range crossing
    // the direction of angle 0 stays one interval by having a full turn taken off its start.
    double lo = 0, hi = 0, rmin = 0, rmax = 0;
};

// Bound to one centre and tolerance, this turns a line or an arc into a Raspon. The tolerance is
// held by reference and must outlive the object, while the centre is copied.
class CRadijalno
{
public:
    CRadijalno(CTacka2d const& c, CToler const& tol) : m_c(c), m_tol(tol) {}

    // The angle of p seen from the centre.
    double Ugao(CTacka2d const& p) const
    {
        double a = 0;
        (p - m_c).GetAlfa(a, m_tol);
        return a;
    }

    // The angle of the arc's point p, or at p equal to the centre, the direction of the tangent
    // there into the arc.
    double UgaoNaLuku(CTacka2d const& p, CLuk2d const& luk) const
    {
        if (!p.IsEqual(m_c, m_tol)) return Ugao(p);
        // u runs from the viewing centre to the arc's centre, so the tangent is perpendicular to
        // it. t starts as u turned clockwise and is reversed when the arc's midpoint lies left of
        // u. With u = (1, 0) and w = (0, 1), t goes from (0, -1) to (0, 1), towards the arc.
        const CVektor2d u = luk.GetCentar() - m_c, w = luk.SrednjaTacka() - luk.GetCentar();
        CVektor2d t(u.GetY(), -u.GetX());
        if (u.GetX() * w.GetY() - u.GetY() * w.GetX() > 0) t = -t;
        double a = 0;
        t.GetAlfa(a, CToler::gDefltTol);
        return a;
    }

    Raspon Duz(CDuz2d const& d, bool zatvorenaUdesno) const
    {
        Raspon r;
        const CTacka2d &a = d.GetTeme1(), &b = d.GetTeme2();
        CTacka2d q;
        d.NajblizaTacka(m_c, q, m_tol);
        const double da = CTacka2d::OdstojanjeTacaka(a, m_c), db = CTacka2d::OdstojanjeTacaka(b, m_c);
        r.rmin = CTacka2d::OdstojanjeTacaka(q, m_c);
        // When the nearest point is one end, the other end is the farthest; otherwise the longer
        // of the two end distances counts.
        r.rmax = q.IsEqual(a, m_tol) ? db : q.IsEqual(b, m_tol) ? da : std::max(da, db);
        double a1 = Ugao(a), a2 = Ugao(b);
        // An end at the centre has no direction of its own, so it borrows that of the other end
        // and the range has zero width.
        if (a.IsEqual(m_c, m_tol))
            a1 = a2;
        else if (b.IsEqual(m_c, m_tol))
            a2 = a1;
        const double razlika = std::fabs(a2 - a1), ev = m_tol.GetVektorToler();
        if (razlika < pi - ev)
        {
            r.lo = std::min(a1, a2);
            r.hi = std::max(a1, a2);
        }
        else if (razlika > pi + ev)
        {
            // A straight segment cannot be seen under more than half a turn, so a larger
            // difference means it crosses angle 0. Ends at 6.2 and 0.1 give about [-0.083, 0.1].
            r.lo = std::max(a1, a2) - 2 * pi;
            r.hi = std::min(a1, a2);
        }
        // The centre lies on the segment's line between its ends: the half plane on the inner
        // side of a contour, on the left of an open polyline.
        else if (zatvorenaUdesno)
        {
            // Counterclockwise from a1 to a2 covers the side right of the direction of travel.
            // Going from angle pi to angle 0 gives [-pi, 0], the lower half plane; the branch
            // below would give [0, pi].
            r.lo = a1 > a2 ? a1 - 2 * pi : a1;
            r.hi = a2;
        }
        else
        {
            r.lo = a1 <= a2 ? a2 - 2 * pi : a2;
            r.hi = a1;
        }
        return r;
    }

    Raspon Luk(CLuk2d const& luk) const
    {
        Raspon r;
        const CTacka2d k = luk.GetCentar();
        const double poluprecnik = luk.GetRadius(), ev = m_tol.GetVektorToler();
        if (m_c.IsEqual(k, m_tol))
            r.rmin = r.rmax = poluprecnik;
        else
        {
            const double da = CTacka2d::OdstojanjeTacaka(luk.GetTeme1(), m_c),
                         db = CTacka2d::OdstojanjeTacaka(luk.GetTeme2(), m_c);
            // The ends give the first bounds, which the crossings of the line through both centres
            // can then only widen.
            r.rmin = std::min(da, db);
            r.rmax = std::max(da, db);
            // The nearest and farthest points of the circle, when they lie on the arc.
            int err = 0;
            const CPrava2d prava(m_c, k, err, CToler::gDefltTol);
            CTacka2d p[2];
            const unsigned n = prava.PresekSaLukom(luk, p[0], p[1], m_tol);
            for (unsigned j = 0; j < n; j++)
            {
                const double d = CTacka2d::OdstojanjeTacaka(p[j], m_c);
                if (d < r.rmin)
                    r.rmin = d;
                else if (d > r.rmax)
                    r.rmax = d;
            }
        }
        const double a1 = UgaoNaLuku(luk.GetTeme1(), luk), a2 = UgaoNaLuku(luk.GetTeme2(), luk);
        // Seen from inside the circle, the direction turns one way along the whole arc, so the end
        // angles and the turning sense settle the range. Equal end angles come out as a full turn.
        if (CTacka2d::OdstojanjeTacaka(k, m_c) < poluprecnik - m_tol.GetTackaToler())
        {
            if (luk.GetSmer())
            {
                r.lo = a2 <= a1 ? a1 - 2 * pi : a1;
                r.hi = a2;
            }
            else
            {
                r.lo = a1 <= a2 ? a2 - 2 * pi : a2;
                r.hi = a1;
            }
            return r;
        }
        r.lo = std::min(a1, a2);
        r.hi = std::max(a1, a2);
        // From outside or on the circle the arc spans at most half a turn, so a wider gap between
        // the ends means the range crosses angle 0. The pair is built from the old values before
        // either bound is assigned.
        if (r.hi - r.lo > pi + ev) std::tie(r.lo, r.hi) = std::make_pair(r.hi - 2 * pi, r.lo);
        // The range widens to the points whose tangents pass through the centre.
        CTacka2d t[2];
        const unsigned n = luk.GetTangentneTacke(m_c, t[0], t[1], m_tol);
        for (unsigned j = 0; j < n && j < 2; j++)
        {
            const double beta = UgaoNaLuku(t[j], luk);
            if (beta < r.lo)
            {
                // A tangent angle half a turn or more away from the far bound really lies beyond
                // that bound, across angle 0. With [5.5, 6.0] and beta 0.2 the range becomes about
                // [-0.783, 0.2], not [0.2, 6.0].
                if (r.hi - beta >= pi - ev)
                    std::tie(r.lo, r.hi) = std::make_pair(r.lo - 2 * pi, beta);
                else
                    r.lo = beta;
            }
            else if (beta > r.hi)
            {
                if (beta - r.lo >= pi - ev)
                    r.lo = beta - 2 * pi;
                else
                    r.hi = beta;
            }
            if (r.hi - r.lo > pi) r.lo += pi;
        }
        return r;
    }

private:
    CTacka2d m_c;
    CToler const& m_tol;
};
} // namespace

// Tries the direction of each segment, an arc by its chord: a copy is turned until that direction
// is level, and the height of its box is the width. A 4 by 1 rectangle therefore yields the angle
// of a long side. Without segments the result is 0.
double CPoliLinija2d::GetUgaoMinSirineGabarita(CToler const& tol) const
{
    double najmanja = 1e30, ugao = 0;
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        const CVektor2d v = GetSegment(i, duz, luk, tol) == CSegment2d::SG_DUZ2D
                                ? duz.GetVektor()
                                : luk.GetTeme2() - luk.GetTeme1();
        double alfa = 0;
        v.GetAlfa(alfa, tol);
        CTransform2d t;
        t.SetJed();
        t.Rotiraj(GetCvor(0), -alfa);
        CPoliLinija2d okrenuta(*this);
        okrenuta.Transformisi(t);
        const double sirina = okrenuta.GetGabarit().GetDeltaY();
        // Widths equal within the tolerance are a tie, which the first segment wins.
        if (CToler::Manji(sirina, najmanja, tol))
        {
            najmanja = sirina;
            ugao = alfa;
        }
    }
    return ugao;
}

// The result is a box in polar terms, with angles in X and distances from centar in Y. Segments
// are taken in order, because each range is placed by whole turns relative to those already
// gathered.
void CPoliLinija2d::GetRadijalniGabarit(CGabarit2d& g, CTacka2d const& centar, CToler const& tol) const
{
    g.SetEmpty();
    const bool zatvorenaUdesno = Zatvoren(tol) && !GetSmer();
    const double ep = tol.GetTackaToler(), ev = tol.GetVektorToler();
    const CRadijalno radijalno(centar, tol);
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CSegment2d* s = nullptr;
        GetSegment(i, s);
        // Takes ownership of the segment that GetSegment hands back through the raw pointer,
        // releasing it at the end of each pass.
        const std::unique_ptr<CSegment2d> seg(s);
        Raspon r = seg->tip() == CSegment2d::SG_DUZ2D
                       ? radijalno.Duz(static_cast<CDuz2d const&>(*seg), zatvorenaUdesno)
                       : radijalno.Luk(static_cast<CLuk2d const&>(*seg));
        // The segment's range is placed next to the range gathered so far.
        if (i == 0)
        {
            // The first range sets the turn for the rest: one wholly at or below 0 moves up, so
            // [-pi, 0] becomes [pi, 2 pi], while one straddling 0 stays.
            if (r.lo < 0 && r.hi <= 0)
            {
                r.lo += 2 * pi;
                r.hi += 2 * pi;
            }
            else if (r.lo >= 2 * pi && r.hi > 2 * pi)
            {
                r.lo -= 2 * pi;
                r.hi -= 2 * pi;
            }
        }
        else
        {
            const double gmin = g.GetMinTeme().GetX(), gmax = g.GetMaxTeme().GetX();
            // Without this shift the box would also cover the gap between the two ranges. With
            // [5.5, 6.2] gathered, a segment at [0.1, 0.4] moves to about [6.38, 6.68].
            if (r.lo > gmax + ep)
            {
                r.lo -= 2 * pi;
                r.hi -= 2 * pi;
            }
            else
                for (int k = 0; k < 2 && r.hi < gmin - ep; k++)
                {
                    r.lo += 2 * pi;
                    r.hi += 2 * pi;
                }
            if (CToler::Jednaki(r.lo, r.hi, tol) && CToler::Jednaki(gmin, gmax, tol))
            {
                r.lo = gmin;
                r.hi = gmax;
            }
        }
        // A segment passing within the vector tolerance of the centre counts as reaching it, so
        // the distance becomes exactly 0.
        if (r.rmin <= ev) r.rmin = 0;
        g.ProsiriZaTacku(CTacka2d(r.lo, r.rmin));
        g.ProsiriZaTacku(CTacka2d(r.hi, r.rmax));
        const CTacka2d min = g.GetMinTeme(), max = g.GetMaxTeme();
        // Lifts a gathered range that has sunk wholly to negative angles by one turn, before the
        // next segment is compared with it.
        if (max.GetX() <= ev && min.GetX() < -ev)
            g.SetTemena(CTacka2d(min.GetX() + 2 * pi, min.GetY()), CTacka2d(max.GetX() + 2 * pi, max.GetY()));
    }
    // Ranges gathered all round the centre may start anywhere and overlap, so a full turn is
    // reported uniformly as 0 to 2 pi, with the distances kept.
    if (g.GetDeltaX() > 2 * pi - ev)
        g.SetTemena(CTacka2d(0, g.GetMinTeme().GetY()), CTacka2d(2 * pi, g.GetMaxTeme().GetY()));
}
