// The 2D polyline as a contour: membership, orientation, area, centroid and equality.
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PripadnostKonturi.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// Twice the signed area of the chords through the n + 1 nodes and the arc points (luka per node:
// the arc point of the segment ending there, or -1), with every coordinate measured from
// (x0, y0); no closing chord.
double DvostrukaPovrsina(AcGePoint2d const* cvorovi, int const* luka, AcGePoint2d const* saLuka, int n,
                         double x0, double y0)
{
    // The cross product of two position vectors, positive when b lies counterclockwise of a. The
    // terms add up to a positive sum for a closed counterclockwise walk; the unit square from (0,
    // 0) gives 0 + 1 + 1 + 0 = 2, twice its area.
    auto clan = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
    double s = 0;
    // Node 0 is read right after this, so a polyline without segments has to leave here.
    if (n <= 0) return s;
    double ax = cvorovi[0].x - x0, ay = cvorovi[0].y - y0;
    for (int i = 0; i < n; i++)
    {
        const double bx = cvorovi[i + 1].x - x0, by = cvorovi[i + 1].y - y0;
        // An arc is stored at the node where its segment ends, hence i + 1. It counts as two
        // chords through its arc point, which keeps the sign right for a contour of two arcs whose
        // plain chords enclose nothing.
        if (luka[i + 1] != -1)
        {
            const double mx = saLuka[luka[i + 1]].x - x0, my = saLuka[luka[i + 1]].y - y0;
            s += clan(ax, ay, mx, my) + clan(mx, my, bx, by);
        }
        else
            s += clan(ax, ay, bx, by);
        ax = bx;
        ay = by;
    }
    return s;
}

// The side of y against the ray's line at yp: 1 above, -1 below, 0 on it.
int Strana(double y, double yp, double t)
{
    const double dy = y - yp;
    // Values within t of the line, the limits included, count as on it. With t = 0.1 a dy of 0.1
    // gives 0 and a dy of 0.2 gives 1.
    return dy > t ? 1 : dy < -t ? -1 : 0;
}
} // namespace

// True means counterclockwise, that is a positive sum from DvostrukaPovrsina. Arcs enter through
// their arc points, so the sign is reliable but the sum is not the exact area; Povrsina computes
// that separately.
bool CPoliLinija2d::GetSmer() const
{
    auto dvostruka = [this](double x0, double y0)
    {
        return DvostrukaPovrsina(m_Cvorovi.GetData(), m_IndeksiLukova.GetData(), m_saLuka.GetData(),
                                 BrojSegmenata(), x0, y0);
    };
    double s = dvostruka(0, 0);
    // The sum of an open polyline depends on the reference point, so a zero measured from the
    // origin may vanish from the corner of the box. The segment (1, -1) to (-1, 1) gives 0 from
    // (0, 0), but 2 * 2 = 4 from its corner (-1, -1).
    if (s == 0.0 || BrojCvorova() < 2)
    {
        const CTacka2d min = GetGabarit().GetMinTeme();
        s = dvostruka(min.GetX(), min.GetY());
    }
    // The comparison is exact, without a tolerance. A sum that is still zero leaves no orientation
    // to report, so the code below warns and answers true.
    if (s != 0.0) return s > 0;
    PrintajSe(nullptr);
    S4_WARNING("Impossible condition in CPoliLinija2d::GetSmer(): p = 0");
    return true;
}

// Gives 0 outside, 1 on the boundary and 2 inside. An open or self-crossing polyline has no
// interior here, so it gives 0 even for a point lying on it.
int CPoliLinija2d::TackaPripadaKonturi(CTacka2d const& p, CToler const& tol) const
{
    if (!Zatvoren(tol) || ImaSamopresecanja(tol) || !GetGabarit().PripadaTacka(p, tol)) return 0;
    return PolozajTacke(p, tol, nullptr);
}

// Casts a ray from p towards growing x and counts the crossings: odd is inside (2), even is
// outside (0), and touching the boundary returns 1 at once. The polyline must be closed and have
// at least one node. The candidates must come in ascending order, because the state of a run along
// the ray passes from one segment to the next.
int CPoliLinija2d::PolozajTacke(CTacka2d const& p, CToler const& tol, std::vector<int> const* kandidati,
                                CPripadnostKonturi const* indeks) const
{
    const double t = tol.GetTackaToler(), px = p.GetX(), py = p.GetY();
    const int n = BrojCvorova();
    // Only the given segments can meet the ray or hold p; the others are passed over as the
    // loop below would pass them.
    std::vector<int> svi;
    if (!kandidati)
    {
        svi.resize(n - 1);
        for (int k = 0; k < n - 1; k++)
            svi[k] = k;
        kandidati = &svi;
    }
    // The side of node i against the ray's line.
    auto klasa = [&](int i) { return Strana(GetCvor(i).GetY(), py, t); };
    // True when p coincides with node i; the test of y comes first and spares the full comparison
    // for nodes away from the ray's line.
    auto klasifikuj = [&](int i) { return klasa(i) == 0 && GetCvor(i).IsEqual(p, tol); };
    // Node 0 is tested apart from the candidates, since it also decides the starting state below.
    if (klasifikuj(0)) return 1;
    for (int k : *kandidati)
        if (klasifikuj(k) || klasifikuj(k + 1)) return 1;
    // A run along the ray's line counts as a crossing when it is left on the side opposite to
    // the one it was entered from (w); a run that starts at node 0 is closed at the end (c).
    int preseci = 0, w = 0, c = 0;
    bool naPravoj = false, odPocetka = false;
    // When node 0 lies on the ray itself, the walk begins in the middle of a run whose entry side
    // is not known yet. A node 0 on the line but left of p does not count.
    if (klasa(0) == 0 && GetCvor(0).GetX() >= px - t) odPocetka = naPravoj = true;
    // Ends a run on side s2. For the run begun at node 0 the side is kept in c until the walk
    // comes round; for others a crossing is counted if the side differs from w. A peak entered
    // from below and left downwards has w = -1 and s2 = -1 and adds nothing.
    auto napusta = [&](int s2)
    {
        naPravoj = false;
        if (odPocetka && c == 0)
            c = s2;
        else
        {
            if (s2 != w) preseci++;
            w = s2;
        }
    };
    // Both ends off the line make a crossing, because callers have already dropped segments with
    // both ends on one side. One end on the line opens or closes a run. With both ends on it the
    // state stays as it is, so the run goes on through this segment.
    auto brojanje = [&](int s, int s2)
    {
        if (s != 0 && s2 != 0)
            preseci++;
        else if (s != 0)
        {
            w = s;
            naPravoj = true;
        }
        else if (s2 != 0)
            napusta(s2);
    };
    CDuz2d duz;
    CLuk2d gradjen;
    for (int k : *kandidati)
    {
        const int s = klasa(k), s2 = klasa(k + 1);
        const double xa = GetCvor(k).GetX(), xb = GetCvor(k + 1).GetX();
        // A ready arc from indeks spares building one. Without it GetSegment builds the segment,
        // and a line result, also for an arc entry with collinear points, leaves l null and leads
        // into the chord branch.
        CLuk2d const* l = indeks && m_IndeksiLukova[k + 1] != -1 ? indeks->Luk(k) : nullptr;
        if (!l && GetSegment(k, duz, gradjen, CToler::gDefltTol) == CSegment2d::SG_LUK2D) l = &gradjen;
        if (!l)
        {
            if (s2 != 0 && s == s2) continue;
            if (std::max(xa, xb) < px - t) continue;
            // The chord starts or ends near p or left of it, so its ends alone do not tell whether
            // the ray meets it. Chords wholly to the right skip this block.
            if (std::min(xa, xb) <= px + t)
            {
                if (duz.PripadaTacka(p, tol)) return 1;
                double a = 0, b = 0, cc = 0;
                duz.GetPrava(CToler::gDefltTol).GetKoef(a, b, cc);
                // Solves a * x + b * y + cc = 0 for x at the height of p; when p is to the right
                // of that point, the ray points away from the chord. A horizontal chord has a = 0
                // and no single crossing, so it goes on to brojanje.
                if (a != 0 && px > (-cc - b * py) / a) continue;
            }
            brojanje(s, s2);
            continue;
        }
        CLuk2d const& luk = *l;
        const CTacka2d centar = luk.GetCentar();
        const double r = luk.GetRadius(), R = r + t;
        const double cx = centar.GetX(), cy = centar.GetY();
        // The circle, widened by the tolerance, misses the ray's line or lies wholly left of p. In
        // the first case both ends are also off the line and on one side, so no run can be cut off
        // by skipping the arc.
        if (std::fabs(py - cy) > R || px - cx > R) continue;
        const double d2 = CTacka2d::KvadratOdstojanjaTacaka(centar, p);
        if (cx - px > R || d2 > R * R)
        {
            // Outside the circle and right of its centre, p has the circle behind it at this
            // height, and the ray cannot meet it.
            if (d2 >= R * R && px > cx) continue;
            // The whole circle lies to the right of p: an arc whose ends are on one side of the
            // ray's line crosses it twice or not at all.
            if (s2 != 0 && s == s2) continue;
            brojanje(s, s2);
            continue;
        }
        // All points farther out have left through the block above, so this can catch just d2
        // equal to R * R.
        if (d2 >= R * R && px > cx) continue;
        if (luk.PripadaTacka(p, tol)) return 1;
        CTacka2d p1, p2;
        // A chord of a circle is at most 2 * r long, so this piece of the ray reaches from a p
        // inside the circle to its far side.
        const int m = luk.PreseciSaDuzi(CDuz2d(p, CTacka2d(px + 2 * r, py)), p1, p2, tol);
        // The ray leaves the circle on its right half, where a counterclockwise arc climbs and a
        // clockwise one descends. So v is the side an arc goes to when it starts on the ray, and
        // -v the side it comes from when it ends there.
        const int v = luk.GetSmer() ? 1 : -1;
        if (s != 0 && s2 != 0)
            preseci += m;
        else if (naPravoj)
        {
            // The arc leaves the run towards v. While the run begun at node 0 is still open, w is
            // 0 and no crossing can be decided, so v goes into c instead.
            if (w != 0 && v != w) preseci++;
            if (odPocetka && c == 0) c = v;
            naPravoj = false;
        }
        else if (s == 0 && s2 == 0)
        {
            // Both ends on the ray's line, the start to the left of p: the arc comes onto the
            // ray from the side of its middle point.
            if (xb >= px)
            {
                w = Strana(luk.SrednjaTacka().GetY(), py, t);
                naPravoj = true;
            }
        }
        else if (s == 0)
            preseci += m;
        else if (xb >= px)
        {
            // The arc arrives on the ray while moving towards side v, so it entered from the
            // opposite one.
            w = -v;
            naPravoj = true;
        }
        else
            preseci += m;
    }
    // Closes the run through node 0. For the triangle (2, 0), (-1, 2), (-1, -2) and p = (0, 0),
    // the first edge sets c = 1, the second lies left of p and the third sets w = -1. They differ,
    // so one crossing is counted and the answer is 2.
    if (odPocetka && w != c) preseci++;
    return preseci % 2 == 1 ? 2 : 0;
}

bool CPoliLinija2d::TackaPripadaPoliLiniji(CTacka2d const& p, int& segment, CToler const& tol) const
{
    double param = 0;
    return TackaPripadaPoliLiniji(p, segment, param, tol);
}

// Walks the segments in order and stops at the first one holding p, so a shared node is normally
// reported with the earlier segment. segment and param are written on success alone.
bool CPoliLinija2d::TackaPripadaPoliLiniji(CTacka2d const& p, int& segment, double& param,
                                           CToler const& tol) const
{
    if (!GetGabarit().PripadaTacka(p, tol)) return false;
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        // The cast gives both branches the common base type, so seg refers to duz or luk directly
        // and no segment is copied.
        CSegment2d const& seg = GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_DUZ2D
                                    ? static_cast<CSegment2d const&>(duz)
                                    : luk;
        double u = 0;
        if (seg.ParamTacke(p, u, tol))
        {
            segment = i;
            param = u;
            return true;
        }
    }
    return false;
}

// Compares all pairs of segments once the boxes are known to meet. The segments of other are built
// once up front, as the inner loop runs over them for each segment of this polyline.
bool CPoliLinija2d::SecePoliLiniju(CPoliLinija2d const& other, CToler const& tol) const
{
    if (CGabarit2d::Disjunktni(GetGabarit(), other.GetGabarit(), tol)) return false;
    std::vector<std::unique_ptr<CSegment2d>> druge;
    for (int j = 0; j < other.BrojSegmenata(); j++)
    {
        CSegment2d* s = nullptr;
        other.GetSegment(j, s);
        // GetSegment with a pointer hands over a new segment that the caller has to delete; the
        // smart pointer takes it at once.
        std::unique_ptr<CSegment2d> seg(s);
        if (!seg->GetTeme1().IsEqual(seg->GetTeme2(), tol)) druge.push_back(std::move(seg));
    }
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        CSegment2d* s = nullptr;
        GetSegment(i, s);
        const std::unique_ptr<CSegment2d> seg(s);
        // A segment whose ends coincide is tested as a point, through its middle, against the
        // whole of other.
        if (seg->GetTeme1().IsEqual(seg->GetTeme2(), tol))
        {
            int k = 0;
            if (other.TackaPripadaPoliLiniji(seg->SrednjaTacka(), k, tol)) return true;
            continue;
        }
        for (auto const& d : druge)
            if (seg->DaLiSeSeku(d.get(), tol)) return true;
    }
    return false;
}

// Adds up areas and their moments, using signed trapezoids under the chords and signed segments of
// circles for the arcs, then divides. The sign follows the direction of travel, but it is the same
// in area and moments and cancels in the division.
CTacka2d const CPoliLinija2d::GetTeziste(CToler const& tol) const
{
    GetSmer();
    const CGabarit2d g = GetGabarit();
    // Coordinates are taken from the lower corner of the box, which keeps the products small for a
    // contour far from the origin; the corner is added back at the end.
    const CVektor2d ugao(g.GetMinTeme().GetX(), g.GetMinTeme().GetY());
    double povrsina = 0, mx = 0, my = 0;
    auto dodaj = [&](double a, double x, double y)
    {
        povrsina += a;
        mx += a * x;
        my += a * y;
    };
    for (int i = 0; i < BrojSegmenata(); i++)
    {
        const CTacka2d a = GetCvor(i) - ugao, b = GetCvor(i + 1) - ugao;
        const double xa = a.GetX(), ya = a.GetY(), xb = b.GetX(), yb = b.GetY();
        // xh is the x of the higher end, where the triangle has its upright side. From (0, 1) to
        // (3, 3) the rectangle has area 3 and centre (1.5, 0.5), the triangle area 3 and centre
        // (2, 5/3).
        const double lo = std::min(ya, yb), hi = std::max(ya, yb), xh = ya > yb ? xa : xb;
        // The trapezoid under the chord as a rectangle and a triangle.
        dodaj((xb - xa) * lo, (xa + xb) / 2, lo / 2);
        dodaj((hi - lo) * (xb - xa) / 2, (xa + xb + xh) / 3, (2 * lo + hi) / 3);
        CTacka2d m;
        CLuk2d luk;
        if (GetTackaSaLukaOdSegmenta(i, m) && luk.Init(GetCvor(i), m, GetCvor(i + 1), tol))
        {
            const CTacka2d t = luk.GetTezisteOdsecka(CToler::gDefltTol) - ugao;
            // Areas under chords are positive when moving right, so clockwise contours are
            // positive here. A counterclockwise arc moving right bulges downwards and takes area
            // away, hence the minus.
            dodaj((luk.GetSmer() ? -1 : 1) * luk.PovrsinaOdsecka(), t.GetX(), t.GetY());
        }
    }
    // Avoids a division by zero; the centre of the box stands in for the centroid.
    if (povrsina == 0.0) return g.GetCentar();
    return CTacka2d(mx / povrsina, my / povrsina) + ugao;
}

// The area enclosed by the chords, corrected by the piece between each arc and its chord. An arc
// turning the same way as the contour bulges outwards and adds, the other kind subtracts. A square
// of side 2 with one half circle of radius 1 has 4 + 1.57 = 5.57 or 4 - 1.57 = 2.43.
double CPoliLinija2d::Povrsina(CToler const& tol) const
{
    if (!Zatvoren(tol)) return 0.0;
    const bool smer = GetSmer();
    double s = 0;
    for (int i = 0; i + 1 < BrojCvorova(); i++)
        s += GetCvor(i).GetX() * GetCvor(i + 1).GetY() - GetCvor(i).GetY() * GetCvor(i + 1).GetX();
    double povrsina = std::fabs(s / 2);
    CDuz2d duz;
    CLuk2d luk;
    for (int i = 0; i < BrojSegmenata(); i++)
        // An arc entry whose points are collinear counts as its chord.
        if (!SegmentDuz(i) && GetSegment(i, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D)
            povrsina += (luk.GetSmer() == smer ? 1 : -1) * luk.PovrsinaOdsecka();
    return povrsina;
}

// Gives 0 when other is outside, 1 when it is partly inside and 2 when it is wholly inside; pieces
// on the boundary count as inside. Both copies are split where they meet, so the middle of a piece
// can speak for all of it.
int CPoliLinija2d::PripadaPolilinija(CPoliLinija2d const& other, CToler const& tol) const
{
    if (other.IsTacka(tol)) return TackaPripadaKonturi(other.GetCvor(0), tol) != 0 ? 2 : 0;
    CPoliLinija2d kontura(*this), druga(other);
    UzajamnoUsitnjavanje(kontura, druga, tol);
    bool unutra = false, van = false;
    for (int i = 0; i < druga.BrojSegmenata(); i++)
    {
        CSegment2d* s = nullptr;
        druga.GetSegment(i, s);
        const std::unique_ptr<CSegment2d> seg(s);
        (kontura.TackaPripadaKonturi(seg->SrednjaTacka(), tol) != 0 ? unutra : van) = true;
        // One piece on either side settles the answer, so the remaining pieces need no test.
        if (unutra && van) return 1;
    }
    return unutra ? 2 : 0;
}

int CPoliLinija2d::PripadaDuz(CDuz2d const& d, CToler const& tol) const
{
    CPoliLinija2d p;
    p.DodajSegment(d, tol, false);
    return PripadaPolilinija(p, tol);
}

int CPoliLinija2d::PripadaLuk(CLuk2d const& a, CToler const& tol) const
{
    CPoliLinija2d p;
    p.DodajSegment(a, tol, false);
    return PripadaPolilinija(p, tol);
}

bool CPoliLinija2d::UsitniSaTackom(CTacka2d const& p, CToler const& tol)
{
    int segment = 0;
    return UsitniSaTackom(p, segment, tol);
}

// True means that p lies on the polyline, not that a split took place: at the end of a segment t
// is 0 or 1, a node is already there and nothing changes.
bool CPoliLinija2d::UsitniSaTackom(CTacka2d const& p, int& segment, CToler const& tol)
{
    double t = 0;
    if (!TackaPripadaPoliLiniji(p, segment, t, tol)) return false;
    if (t > 0 && t < 1) PodeliSegment(segment, 1, &t, false, tol);
    return true;
}

// Puts nodes where d crosses this polyline and at the ends of stretches they share. Positions are
// collected for the unsplit polyline first and applied afterwards.
void CPoliLinija2d::UsitniSaDuzi(CDuz2d const& d, CToler const& tol)
{
    if (d.IsEmpty(tol))
    {
        UsitniSaTackom(d.GetTeme1(), tol);
        return;
    }
    CGabarit2d gd;
    d.GetGabarit(gd);
    if (CGabarit2d::Disjunktni(GetGabarit(), gd, tol)) return;
    // The split positions of every segment, found before any split.
    struct Podela
    {
        int broj = 0;
        double t[2] = {0, 0};
    };
    const int S = BrojSegmenata();
    std::vector<Podela> podele(S);
    CDuz2d duz;
    CLuk2d luk;
    for (int k = 0; k < S; k++)
    {
        Podela& p = podele[k];
        const bool jeDuz = GetSegment(k, duz, luk, CToler::gDefltTol) == CSegment2d::SG_DUZ2D;
        CGabarit2d gs;
        if (jeDuz)
            duz.GetGabarit(gs);
        else
            luk.GetGabarit(gs);
        if (S > 1 && CGabarit2d::Disjunktni(gs, gd, tol)) continue;
        CTacka2d p1, p2;
        if (!jeDuz)
            p.broj = luk.PreseciSaDuzi(d, p1, p2, p.t[0], p.t[1], tol);
        else if (duz.PresekSaDuzi(d, p.t[0], p1, tol))
            p.broj = 1;
        else
        {
            int nb = 0;
            double tb[2];
            if (!CDuz2d::UzajamnoPreklapanjeDuzi(duz, d, p.broj, nb, p.t, tb, tol)) p.broj = 0;
        }
        // PodeliSegment gets the positions in ascending order along the segment.
        if (p.broj == 2 && p.t[1] < p.t[0]) std::swap(p.t[0], p.t[1]);
    }
    int dodato = 0;
    for (int k = 0; k < S; k++)
    {
        if (podele[k].broj == 0) continue;
        const int pre = BrojSegmenata();
        // Earlier splits have pushed the later segments back. If segment 0 became three, dodato is
        // 2 and the old segment 1 now has index 3. The growth is measured from the real count, so
        // a split that adds less than expected does no harm.
        PodeliSegment(k + dodato, podele[k].broj, podele[k].t, true, tol);
        dodato += BrojSegmenata() - pre;
    }
    setDirty();
}

// Cuts both diagonals of the box at the contour and takes the middle of the longest piece whose
// middle is strictly inside. When neither diagonal has such a piece, out gets the centre of the
// box and the result is false.
bool CPoliLinija2d::TackaSaUnutrasnjosti(CTacka2d& out, CToler const& tol) const
{
    const CGabarit2d g = GetGabarit();
    const CTacka2d min = g.GetMinTeme(), max = g.GetMaxTeme();
    CPoliLinija2d dijagonale[2] = {
        CPoliLinija2d(CDuz2d(min, max), CToler::gDefltTol),
        CPoliLinija2d(CDuz2d(CTacka2d(min.GetX(), max.GetY()), CTacka2d(max.GetX(), min.GetY())),
                      CToler::gDefltTol)};
    // The midpoint of the longest piece inside.
    double najduzi = -1;
    for (CPoliLinija2d& d : dijagonale)
    {
        d.UsitniSa(*this, tol);
        for (int i = 0; i < d.BrojSegmenata(); i++)
        {
            const CTacka2d a = d.GetCvor(i), b = d.GetCvor(i + 1);
            CTacka2d sredina;
            CTacka2d::Srediste(a, b, sredina);
            const double kvadrat = CTacka2d::KvadratOdstojanjaTacaka(a, b);
            // Length is compared first, so the costlier membership test runs just for pieces that
            // could win.
            if (kvadrat > najduzi && TackaPripadaKonturi(sredina, tol) == 2)
            {
                najduzi = kvadrat;
                out = sredina;
            }
        }
    }
    if (najduzi >= 0) return true;
    out = g.GetCentar();
    return false;
}

// Compares cleaned copies node by node, ignoring direction. The start node of a contour does
// matter here; JednakeKonture turns the second contour to a common start before calling this.
bool CPoliLinija2d::IsEqual(CPoliLinija2d const& other, CToler const& tol) const
{
    if (GetGabarit().IsNotEqual(other.GetGabarit(), tol)) return false;
    CPoliLinija2d a(*this), b(other);
    a.Peglanje(tol);
    b.Peglanje(tol);
    if (a.BrojCvorova() != b.BrojCvorova() || a.BrojLukova() != b.BrojLukova()) return false;
    const bool konturaA = a.Zatvoren(tol) && !a.ImaSamopresecanja(tol);
    const bool konturaB = b.Zatvoren(tol) && !b.ImaSamopresecanja(tol);
    if (konturaA != konturaB) return false;
    // Contours are brought to the same orientation. Other polylines are reversed when their first
    // nodes differ, which lets a polyline equal its own reverse.
    if (konturaA ? a.GetSmer() != b.GetSmer()
                 : a.BrojCvorova() > 0 && a.GetCvor(0).IsNotEqual(b.GetCvor(0), tol))
        b.ObrniPoligon();
    for (int i = 0; i < a.BrojCvorova(); i++)
    {
        if (a.GetCvor(i).IsNotEqual(b.GetCvor(i), tol)) return false;
        if (i == 0) continue;
        CTacka2d ma, mb;
        const bool lukA = a.GetTackaSaLukaOdSegmenta(i - 1, ma), lukB = b.GetTackaSaLukaOdSegmenta(i - 1, mb);
        // With both end nodes already matched, equal arc points mean the same arc.
        if (lukA != lukB || (lukA && ma.IsNotEqual(mb, tol))) return false;
    }
    return true;
}

bool CPoliLinija2d::IsNotEqual(CPoliLinija2d const& other, CToler const& tol) const
{
    return !IsEqual(other, tol);
}

int CPoliLinija2d::JednakeKonture(CPoliLinija2d const& a, CPoliLinija2d const& b, CToler const& tol)
{
    CPoliLinija2d prva(a), druga(b);
    prva.Peglanje(tol);
    druga.Peglanje(tol);
    if (prva.BrojSegmenata() != druga.BrojSegmenata()) return 0;
    // Polylines without nodes have no start to match.
    if (prva.BrojCvorova() == 0) return prva.IsEqual(druga, tol) ? 1 : 0;
    int pocetak = 0;
    // This overload looks up the node that coincides with the first node of prva and stores its
    // index in pocetak; without such a node the contours cannot match.
    if (!druga.GetCvor(pocetak, prva.GetCvor(0), tol)) return 0;
    druga.ShiftujPoli2d(pocetak, tol);
    return prva.IsEqual(druga, tol) ? 1 : 0;
}

int CPoliLinija2d::compareDouble(void const* a, void const* b)
{
    const double x = *static_cast<double const*>(a), y = *static_cast<double const*>(b);
    // Follows the three-way contract of qsort. Returning the difference as an int would turn 0.75
    // - 0.5 into 0 and report different values as equal.
    return x == y ? 0 : x > y ? 1 : -1;
}

int CTacka2d::PripadaKonturi(CPoliLinija2d const& kontura, CToler const& tol) const
{
    return kontura.TackaPripadaKonturi(*this, tol);
}

bool CTacka2d::PripadaPoliliniji(CPoliLinija2d const& p, int& segment, CToler const& tol) const
{
    return p.TackaPripadaPoliLiniji(*this, segment, tol);
}
