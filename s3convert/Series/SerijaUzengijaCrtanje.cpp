// How a stirrup series of an unconverted drawing shows itself: its bar lines, its outline, its
// dimension line with a tick per bar and a label per zone, and its snaps; and a dot series: its
// dots in place of the bar lines.
#include "s3convert/Series/SerijaUzengija.h"

#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/GePoly/DrawKota.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;
const wchar_t kIzvor[] = L"Series\\Serijauz";

// The length below which this drawing code treats a distance or radius as nothing.
double Tol()
{
    return s3poly::GetGlobalTolerance().equalPoint();
}

Adesk::UInt16 Boja(int vrsta)
{
    return (Adesk::UInt16)ClSettings::GetValue(vrsta, 0);
}

void Linija(AcGiWorldDraw* wd, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGePoint3d t[2] = {a, b};
    wd->geometry().polyline(2, t);
}

// Which bars the display mode shows, over the zone ranges.
std::vector<char> Prikazane(int nacin, size_t n, const std::vector<int>& prvi,
                            const std::vector<int>& poslednji, const std::vector<ClSegSer>& zone)
{
    // One flag per bar place. Mode 0 starts with all set; the other modes start empty and switch
    // on single bars.
    std::vector<char> da(n, nacin == 0 ? 1 : 0);
    auto Pokazi = [&](int64_t i)
    {
        // Zone ranges come from the stored counts and may reach past the places really laid out,
        // so indexes outside are ignored.
        if (i >= 0 && (size_t)i < n) da[(size_t)i] = 1;
    };
    if (nacin == 1)
        for (size_t k = 0; k < prvi.size(); ++k)
        {
            const int64_t f = prvi[k], l = poslednji[k], d = l - f;
            // Up to five bars are all shown, six to eight show the ends and two in the middle, and
            // longer zones show seven. A zone from 0 to 9 has d = 9 and shows 0, 1, 3, 4, 5, 8 and
            // 9. Only the short case loops over the range, so a huge count costs nothing.
            if (d <= 4)
                for (int64_t i = f; i <= l; ++i)
                    Pokazi(i);
            else if (d <= 7)
                for (int64_t i : {f, l, f + d / 2, f + d / 2 + 1})
                    Pokazi(i);
            else
                for (int64_t i : {f, f + 1, l - 1, l, f + d / 2 - 1, f + d / 2, f + d / 2 + 1})
                    Pokazi(i);
        }
    else if (nacin == 2)
    {
        // Steps through the plain zone counts, not the adjusted ranges: zones of 5 and 3 bars
        // begin at 0 and 4, the same indexes GetPolozajeSipki gives them.
        int64_t i = 0;
        for (size_t k = 0; k < zone.size(); ++k)
        {
            Pokazi(i);
            i += (int64_t)zone[k].m_nBroj - (k + 1 < zone.size() ? 1 : 0);
        }
    }
    return da;
}

// Where the line through p along u meets the segment (a line or an arc): the first point.
bool NaSegmentu(const ClGePolyline3d& kota, const AcGePoint3d& p, const AcGeVector3d& u, AcGePoint3d& x)
{
    // A point already on the line is its own answer. This also serves a dimension line without
    // offset, where u has no length and gives no direction to search along.
    if (kota.IsOn(p))
    {
        x = p;
        return true;
    }
    if (u.length() <= Tol()) return false;
    AcGePoint3dArray tacke;
    // AcGeLine3d is endless both ways, so the side of p on which the segment lies does not matter.
    if (!kota.IntersectWith(AcGeLine3d(p, u), tacke) || tacke.isEmpty()) return false;
    x = tacke[0];
    return true;
}

// A dot of radius r about c: a filled circle and its outline of two half arcs (markers 1 and 2),
// a cross of two lines while dragged.
void CrtajTackicu(AcGiWorldDraw* wd, const AcGePoint3d& c, double r, const AcGeVector3d& n)
{
    const AcGeVector3d x(r, 0, 0), y(0, r, 0);
    if (wd->isDragging())
    {
        Linija(wd, c - x, c + x);
        Linija(wd, c - y, c + y);
        return;
    }
    // Set again for each dot, since drawing the previous dot's outline moved the marker on.
    wd->subEntityTraits().setSelectionMarker(1);
    wd->geometry().circle(c, r, n);
    ClGePolyline3d krug;
    if (krug.MakeCircle(c, c + x, 0, n)) krug.DrawSegments(wd, 1);
}

void Upozorenje(int linija, const wchar_t* tekst)
{
    acutPrintf(L"\nS3 WARNING: !%s@%d: %s\n", kIzvor, linija, tekst);
}
} // namespace

// Works in passes over first and last indexes. A boundary bar starts with the later zone, moves to
// the earlier one if that is denser, and then may move once more to fill up a zone of one bar.
// Each move shifts both sides of a boundary by one, so no bar is lost or counted twice.
int ClSerijaUzengija::GetOpsegeZona(std::vector<int>& prvi, std::vector<int>& poslednji) const
{
    // Counted wide: a damaged record's counts do not overflow.
    const size_t n = m_segmenti.size();
    std::vector<int64_t> f(n), l(n);
    int64_t S = 0;
    for (size_t k = 0; k < n; ++k)
    {
        f[k] = S;
        // All zones but the last give up their closing bar here: counts 5 and 3 become 0-3 and
        // 4-6.
        S += (int64_t)m_segmenti[k].m_nBroj - (k + 1 < n ? 1 : 0);
        l[k] = S - 1;
    }
    for (size_t k = 0; k + 1 < n; ++k)
        if (m_segmenti[k + 1].m_dRazmak > m_segmenti[k].m_dRazmak)
        {
            ++l[k];
            ++f[k + 1];
        }
    // A zone left with one bar takes one from the next, provided that one has at least four and so
    // keeps three. Counts 2 and 5 with spacings 20 and 10 start as 0-0 and 1-5 and end as 0-1 and
    // 2-5.
    for (size_t k = 0; k + 1 < n; ++k)
        if (l[k] - f[k] < 1 && l[k + 1] - f[k + 1] > 2)
        {
            ++l[k];
            ++f[k + 1];
        }
    // The same towards the zone before, which is the only help for the last zone. It runs after
    // the pass above and sees the ranges that pass has changed.
    for (size_t k = 1; k < n; ++k)
        if (l[k] - f[k] < 1 && l[k - 1] - f[k - 1] > 2)
        {
            --f[k];
            --l[k - 1];
        }
    // Narrowing waits until all shifts are done, and values out of range stop at the limits of int
    // instead of wrapping.
    auto UInt = [](int64_t v) { return (int)std::clamp<int64_t>(v, INT_MIN, INT_MAX); };
    prvi.clear();
    poslednji.clear();
    int sve = 1;
    for (size_t k = 0; k < n; ++k)
    {
        prvi.push_back(UInt(f[k]));
        poslednji.push_back(UInt(l[k]));
        if (l[k] <= f[k]) sve = 0;
    }
    return sve;
}

// Gives one segment that starts at the first bar, or an empty polyline when the outline has no
// such side; CrtajKotu recognises the empty one by the failed SGetAt. The result is in the series'
// own frame and the caller applies m_Matrix.
ClGePolyline3d& ClSerijaUzengija::GetKotnaLinija(ClGePolyline3d& out, void*) const
{
    out.Clear();
    const ClGePolyline3d put = m_SegFunc.GetPath();
    AcGePoint3d a, m, b;
    if (put.GetSegmentCount() > 0 && put.IsArcSegment(0) && put.SGetAtArc(0, a, m, b))
    {
        const AcGePoint3d c = AcGeCircArc3d(a, m, b).center();
        AcGePoint3d ref;
        // On an arc path the offset counts only through the distance of the reference point from
        // the centre. With a path radius of 100 and that point 115 away, start, middle and end all
        // move out along their rays to 115, so the line stays concentric.
        const double r = GetRefTackuKotneLinije(ref).distanceTo(c);
        auto Zrak = [&](const AcGePoint3d& p) { return c + (p - c).normal() * r; };
        if (r > Tol()) out.AppendSegment(AcGeCircArc3d(Zrak(a), Zrak(m), Zrak(b)));
        return out;
    }
    const ClGePolyline3d q = m_SegFunc.GetPolyline();
    const int strana = m_bKotaNaPocetku ? 0 : 2;
    const bool luk = q.IsArcSegment(strana) != 0;
    // Sides 0 and 2 of the outline are the near and the far path; either may be an arc although
    // the path itself is straight.
    if (luk ? !q.SGetAtArc(strana, a, m, b) : !q.SGetAt(strana, a, b)) return out;
    // The far path runs from the last bar back to the first.
    if (strana == 2) std::swap(a, b);
    const AcGeVector3d v = m_vPomakKotneLinije;
    if (luk)
        out.AppendSegment(AcGeCircArc3d(a + v, m + v, b + v));
    else
        out.AppendSegment(AcGeLineSeg3d(a + v, b + v));
    return out;
}

// Draws the shown bars and on the way collects the dimension-side end of all placed bars, hidden
// ones included, because the labels look points up by bar index. CrtajKotu then draws the
// dimension from those ends.
Adesk::Boolean ClSerijaUzengija::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    const std::vector<double> t = GetPolozajeSipki();
    const double L = m_SegFunc.GetLength();
    // No bars, or a path of no length: nothing to lay out.
    if (t.empty() || !(L > Tol())) return true;
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    // Marker 1 is the one subGetOsnapPoints answers to; with another number the bars would offer
    // no snaps.
    osobine.setSelectionMarker(1);
    osobine.setColor(Boja(3));
    const double w = ScaleValue(GetParentValue());
    if (m_nNacinPrikaza == 2)
    {
        ClGePolyline3d obris = m_SegFunc.GetPolyline();
        obris.transformBy(m_Matrix);
        obris.DrawSegments(wd, 0);
    }
    std::vector<int> prvi, poslednji;
    GetOpsegeZona(prvi, poslednji);
    const std::vector<char> prikazana = Prikazane(m_nNacinPrikaza, t.size(), prvi, poslednji, m_segmenti);
    std::vector<AcGePoint3d> sidra;
    // The bar index behind each anchor. A bar that could not be placed leaves no anchor, so the
    // two numberings can drift apart.
    std::vector<size_t> sipkaSidra;
    for (size_t i = 0; i < t.size(); ++i)
    {
        AcGeLineSeg3d b;
        if (!m_SegFunc.Intersect(t[i], L, b))
        {
            wchar_t tekst[32];
            std::swprintf(tekst, 32, L"W00 i=%d", (int)i);
            Upozorenje(__LINE__, tekst);
            // The remaining bars are still drawn, but the missing anchor makes CrtajKotu leave out
            // the zone labels.
            continue;
        }
        AcGePoint3d p0 = b.startPoint(), p1 = b.endPoint();
        p0.transformBy(m_Matrix);
        p1.transformBy(m_Matrix);
        if (prikazana[i])
        {
            ClGePolyline3d linija;
            linija.AppendSegment(AcGeLineSeg3d(p0, p1));
            if (m_bPrikazSaDebljinom)
                linija.DrawWithWidth(wd, w, 0);
            else
                linija.DrawSegments(wd, 0);
        }
        if (m_bCrtajKotnuLiniju)
        {
            sidra.push_back(m_bKotaNaPocetku ? p0 : p1);
            sipkaSidra.push_back(i);
        }
    }
    if (!m_bCrtajKotnuLiniju || sidra.empty()) return true;
    std::vector<char> crtica(sidra.size());
    // A tick follows its bar: hidden bars have an anchor but get no tick.
    for (size_t j = 0; j < sidra.size(); ++j)
        crtica[j] = prikazana[sipkaSidra[j]];
    return CrtajKotu(wd, sidra, crtica, t.size(), false);
}

// Draws the line first, then finds a point on it for each anchor, and last labels the zones
// between those points. sidra must not be empty and crtica must be as long as sidra; both callers
// see to that.
Adesk::Boolean ClSerijaUzengija::CrtajKotu(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& sidra,
                                           const std::vector<char>& crtica, size_t brojSipki,
                                           bool tackice) const
{
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    const double a = ClSettings::GetScaledTextHeight();
    ClGePolyline3d kota;
    GetKotnaLinija(kota);
    kota.transformBy(m_Matrix);
    osobine.setSelectionMarker(2);
    osobine.setColor(Boja(7));
    kota.DrawSegments(wd, 0);
    if (!tackice) osobine.setSelectionMarker(0x8000);
    AcGePoint3d s, m, e;
    const bool luk = kota.IsArcSegment(0) != 0;
    if (luk ? !kota.SGetAtArc(0, s, m, e) : !kota.SGetAt(0, s, e)) return true;
    // For a straight line this is a default arc, and c and R are used only in the branches for an
    // arc.
    const AcGeCircArc3d lukKote = luk ? AcGeCircArc3d(s, m, e) : AcGeCircArc3d();
    const AcGePoint3d c = lukKote.center();
    const double R = lukKote.radius();
    // The common tick direction of a line that does not turn, from the line towards the bars.
    // Without an offset it has no length; the ticks then vanish, but the points are kept and the
    // labels still appear.
    const AcGeVector3d u = sidra[0] - s;
    std::vector<AcGePoint3d> tacke(sidra.size()), krajevi(sidra.size());
    bool sve = true;
    for (size_t j = 0; j < sidra.size(); ++j)
    {
        AcGePoint3d P;
        AcGeVector3d smer;
        if (luk && m_SegFunc.IsRotating())
        {
            // On a turning series each tick lies on the ray from the centre through its own
            // anchor. A point whose ray meets the circle outside the drawn arc is a miss.
            const AcGeVector3d zrak = sidra[j] - c;
            P = c + zrak.normal() * R;
            if (zrak.length() <= Tol() || !lukKote.isOn(P))
            {
                if (!tackice) return false;
                sve = false;
                continue;
            }
            // The first bar decides the side for all ticks: with R = 115 and its anchor 100 from
            // the centre, they run inward from 115.
            smer = (R >= sidra[0].distanceTo(c) ? c - P : P - c).normal();
        }
        else if (NaSegmentu(kota, sidra[j], u.length() > Tol() ? u.normal() : u, P))
            smer = u.length() > Tol() ? u.normal() : AcGeVector3d(0, 0, 0);
        else
        {
            sve = false;
            continue;
        }
        tacke[j] = P;
        krajevi[j] = P + smer * a;
        if (crtica[j]) Linija(wd, P, krajevi[j]);
    }
    // The labels need a dimension point for every bar.
    if (!sve || sidra.size() != brojSipki) return true;

    std::vector<int> prvi, poslednji;
    GetOpsegeZona(prvi, poslednji);
    const ClPozicijaSipkeBase* p = OtvoriRoditelja(__LINE__);
    if (!p)
    {
        WarnHidden();
        return true;
    }
    // All that the labels need is copied out before the close; p must not be used after it. The
    // const_cast is there because close is called on a position received as const.
    const int broj = p->GetRedniBroj();
    ClKotaSipkeString oznaka;
    p->GetBarData(oznaka);
    const_cast<ClPozicijaSipkeBase*>(p)->close();
    if (tackice) oznaka.SetObostrano(GetBrojStrana() == 2);
    for (size_t k = 0; k < prvi.size(); ++k)
    {
        const int f = prvi[k], l = poslednji[k];
        // The stored zone counts may name bars that have no point; such a zone goes unlabelled.
        if (f < 0 || l < 0 || (size_t)f >= tacke.size() || (size_t)l >= tacke.size()) continue;
        // The number of bars goes into the label only when the flag is exactly 1; otherwise
        // SetBroj receives 0. For range 0-4 the number is 5.
        oznaka.SetBroj(m_bBrojUOznaci == 1 ? l - f + 1 : 0);
        oznaka.SetRazmak(m_segmenti[k].m_dRazmak);
        oznaka.Format();
        const std::wstring tekst = oznaka.GetText();
        osobine.setColor(Boja(7));
        if (luk)
        {
            double a0 = lukKote.paramOf(tacke[(size_t)f]), a1 = lukKote.paramOf(tacke[(size_t)l]);
            // The zone's arc is built through the point at the mean of the two parameters. A zone
            // whose ends coincide gives no usable arc and is skipped.
            const AcGeCircArc3d zona(tacke[(size_t)f], lukKote.evalPoint((a0 + a1) / 2), tacke[(size_t)l]);
            if (zona.isDegenerate()) continue;
            wd->geometry().circularArc(zona.startPoint(), s3poly::GetArcMidPoint(zona), zona.endPoint());
            // Dots: the side of the zone's own first bar.
            const bool unutra = tackice ? tacke[(size_t)f].distanceTo(c) > sidra[(size_t)f].distanceTo(c)
                                        : R > krajevi[0].distanceTo(c);
            // For bars, unutra compares the far end of the first tick with the line: R = 115 with
            // tick ends at 112 gives 1.
            CrtajOznakuZoneNaLuku(*this, zona, unutra ? 1 : 0, broj, tekst.c_str(), wd, (int)k);
        }
        else
        {
            const AcGeLineSeg3d zona(tacke[(size_t)f], tacke[(size_t)l]);
            if (zona.length() <= Tol()) continue;
            Linija(wd, zona.startPoint(), zona.endPoint());
            // The vector from the line to the zone's first bar tells the label which side to
            // avoid; centrirano 0 lets the zone's own label offset apply.
            CrtajOznakuZone(*this, zona, sidra[(size_t)f] - tacke[(size_t)f], broj, tekst.c_str(), wd, (int)k,
                            0);
        }
    }
    return true;
}

// Zones of 40 and 20 give 0, 40 and 60. The last value is taken from the path rather than from the
// sum, so rounding in the zone lengths cannot move the end snap off the path.
std::vector<double> ClSerijaUzengija::GraniceZona() const
{
    std::vector<double> granice{0};
    double s = 0;
    for (size_t k = 0; k + 1 < m_segmenti.size(); ++k)
        granice.push_back(s += m_segmenti[k].m_dDuzina);
    granice.push_back(m_SegFunc.GetLength());
    return granice;
}

Acad::ErrorStatus
ClSerijaUzengija::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                    AcDbIntArray& geomIds) const
{
    if (gsSelectionMark != 1) return Acad::eOk;
    const double L = m_SegFunc.GetLength();
    for (double t : GraniceZona())
    {
        AcGeLineSeg3d b;
        if (!m_SegFunc.Intersect(t, L, b)) continue;
        AcGePoint3d p0 = b.startPoint(), p1 = b.endPoint();
        // A temporary line in drawing coordinates lets the host work out each snap mode; its
        // points are added to those of the earlier bars. transformBy changes p0 and p1 in place
        // and returns them.
        const AcDbLine linija(p0.transformBy(m_Matrix), p1.transformBy(m_Matrix));
        if (Acad::ErrorStatus es =
                linija.getOsnapPoints(osnapMode, 1, pickPoint, lastPoint, viewXform, snapPoints, geomIds))
            return es;
    }
    return Acad::eOk;
}

// Shows a dot for every bar that can be placed, without asking for the display mode, then hands
// the anchors to CrtajKotu with all ticks on.
Adesk::Boolean ClSerijaTackica::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    const std::vector<double> t = GetPolozajeSipki();
    const double L = m_SegFunc.GetLength();
    if (t.empty() || !(L > Tol())) return true;
    // Half of the value that the stirrup series uses as line width, so a dot is as wide as the bar
    // is thick.
    const double r = ScaleValue(GetParentValue() * 0.5);
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    osobine.setSelectionMarker(1);
    osobine.setColor(Boja(4));
    osobine.setFillType(wd->isDragging() ? kAcGiFillNever : kAcGiFillAlways);
    AcGeVector3d n = m_SegFunc.GetPolyline().GetNormal();
    n.transformBy(m_Matrix);
    // The entity matrix may scale the normal, and an outline without a plane may have none; the
    // circle then falls back to the z axis.
    n = n.length() > Tol() ? n.normal() : AcGeVector3d(0, 0, 1);
    std::vector<AcGePoint3d> sidra;
    for (double ti : t)
    {
        AcGeLineSeg3d b;
        // No warning here, but as with the stirrups a skipped bar costs the dimension its labels.
        if (!m_SegFunc.Intersect(ti, L, b)) continue;
        AcGePoint3d p0 = b.startPoint(), p1 = b.endPoint();
        p0.transformBy(m_Matrix);
        p1.transformBy(m_Matrix);
        CrtajTackicu(wd, p0, r, n);
        // Tests the plain flag, not Dvostrana: one bar seen at both ends also shows two dots,
        // though it counts once.
        if (m_bObostrano) CrtajTackicu(wd, p1, r, n);
        sidra.push_back(m_bKotaNaPocetku ? p0 : p1);
    }
    // Fill is switched off again before the dimension is drawn, as the setting would otherwise
    // carry over from the dots.
    osobine.setFillType(kAcGiFillNever);
    osobine.setSelectionMarker(2);
    if (m_bCrtajKotnuLiniju && !sidra.empty())
        CrtajKotu(wd, sidra, std::vector<char>(sidra.size(), 1), t.size(), true);
    return true;
}

// The three modes give the same points, the dot centres, without regard to the pick point.
Acad::ErrorStatus ClSerijaTackica::subGetOsnapPoints(AcDb::OsnapMode osnapMode,
                                                     Adesk::LongPtr gsSelectionMark, const AcGePoint3d&,
                                                     const AcGePoint3d&, const AcGeMatrix3d&,
                                                     AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    if (gsSelectionMark != 1 ||
        (osnapMode != AcDb::kOsModeEnd && osnapMode != AcDb::kOsModeCen && osnapMode != AcDb::kOsModeNear))
        return Acad::eOk;
    const double L = m_SegFunc.GetLength();
    for (double t : GraniceZona())
    {
        AcGeLineSeg3d b;
        if (!m_SegFunc.Intersect(t, L, b)) continue;
        AcGePoint3d p0 = b.startPoint(), p1 = b.endPoint();
        snapPoints.append(p0.transformBy(m_Matrix));
        if (m_bObostrano) snapPoints.append(p1.transformBy(m_Matrix));
    }
    return Acad::eOk;
}

// Turns the segment so that the text reads from the left, measures the label, then draws it clear
// of the line on the side without bars.
void CrtajOznakuZone(const ClSerija& serija, const AcGeLineSeg3d& segment, const AcGeVector3d& kaSipkama,
                     int broj, const wchar_t* tekst, AcGiWorldDraw* wd, int zona, int centrirano)
{
    AcGePoint3d s = segment.startPoint(), e = segment.endPoint();
    double ugao = std::atan2(e.y - s.y, e.x - s.x) * 180 / kPi;
    if (ugao < 0) ugao += 360;
    // Rounding to whole degrees keeps nearly vertical lines from flipping on noise: 90.4 counts as
    // 90 and stays, while 180 and 270 are swapped and read at 0 and 90.
    const double stepeni = std::floor(ugao + 0.5);
    if (stepeni >= 91 && stepeni <= 270) std::swap(s, e);
    const AcGeVector3d u = (e - s).normal();
    // The double cross product keeps the part of kaSipkama square to the line and reverses it.
    // With u = (1,0,0) and bars towards (0,1,0), v is (0,-1,0). A slanted direction to the bars
    // gives the same result.
    const AcGeVector3d v = u.crossProduct(u.crossProduct(kaSipkama.normal())).normal();
    std::vector<ClSegSer> zone;
    serija.GetSegments(zone);
    const AcGeVector3d pomak =
        zona >= 0 && (size_t)zona < zone.size() ? zone[(size_t)zona].m_vSmer : AcGeVector3d();
    const double razmera = ClS3App::GetDrawingScale(serija.database());
    const Adesk::UInt16 b8 = Boja(8), b10 = Boja(10), b9 = Boja(9);
    AcGePoint3d sidro = s;
    AcGeVector3d smer = u, normala(0, 0, 1), velicina;
    // With no draw target this call only measures, and the label's size comes back in velicina.
    s3poly::DrawDimensionText(nullptr, broj, L"S3TS1", b8, b10, tekst, L"S3TS2", b9, razmera, 0, 6, 6, &sidro,
                              &smer, &normala, true, &velicina);
    const double H = velicina.y;
    // pomak.x is a fraction of the segment counted from its middle: on a length of 40, x = 0.25
    // puts the label at 30 and x = 0 at 20. The 0.55 of the height lifts it off the line, 2.2 for
    // a height of 4.
    AcGePoint3d tacka = centrirano ? s + (e - s) * 0.5 + v * (0.55 * H)
                                   : s + u * (s.distanceTo(e) * (pomak.x + 0.5)) + v * (0.55 * H);
    // pomak.y is a distance, added away from the bars, and it applies to centred labels as well.
    tacka += v * pomak.y;
    // The measuring call was given pointers to these, so they are set afresh before the drawing
    // call.
    smer = u;
    normala = AcGeVector3d(0, 0, 1);
    s3poly::DrawDimensionText(wd, broj, L"S3TS1", b8, b10, tekst, L"S3TS2", b9, razmera, 0, 6, 6, &tacka,
                              &smer, &normala, true);
}

// Reduces the arc to a straight segment beside its middle and lets CrtajOznakuZone place the text
// there. With unutra set the text stands outside the arc, otherwise on the side of the centre.
void CrtajOznakuZoneNaLuku(const ClSerija& serija, const AcGeCircArc3d& luk, int unutra, int broj,
                           const wchar_t* tekst, AcGiWorldDraw* wd, int zona)
{
    const double r = luk.radius();
    // The radius is a divisor below.
    if (!(r > Tol())) return;
    std::vector<ClSegSer> zone;
    serija.GetSegments(zone);
    const double x = zona >= 0 && (size_t)zona < zone.size() ? zone[(size_t)zona].m_vSmer.x : 0.0;
    const double duzina = luk.length(luk.startAng(), luk.endAng());
    // The label's offset along the arc becomes a turn about the centre: for a zone of 60 degrees
    // and x = 0.25 the whole arc turns by 15 degrees. It is used up here, so the calls below pass
    // centrirano 1 to keep it from counting twice.
    const AcGeMatrix3d okret = AcGeMatrix3d::rotation(duzina / r * x, luk.normal(), luk.center());
    AcGePoint3d s = luk.startPoint(), e = luk.endPoint(), A = s3poly::GetArcMidPoint(luk);
    s.transformBy(okret);
    e.transformBy(okret);
    A.transformBy(okret);
    const AcGePoint3d M = s + (e - s) * 0.5;
    // Reaches from the middle of the chord to the middle of the arc. Adding it to both chord ends
    // gives a segment that touches the arc at A.
    const AcGeVector3d kroz = A - M;
    if (unutra)
    {
        // M - A points to the centre, where the bars are, so the text lands on the outer side of
        // the touching segment.
        CrtajOznakuZone(serija, AcGeLineSeg3d(s + kroz, e + kroz), M - A, broj, tekst, wd, zona, 1);
        return;
    }
    const double razmera = ClS3App::GetDrawingScale(serija.database());
    const AcGePoint2d n =
        s3poly::MeasureMixedText(CString(std::to_wstring(broj).c_str()), L"S3TS1", razmera, 0);
    const AcGePoint2d t = s3poly::MeasureMixedText(CString(tekst), L"S3TS2", razmera, 0);
    // Estimated label width: the diagonal of the number's box enlarged by a quarter, plus the
    // text. A number of 6 by 8 gives 12.5, and with a text of 47.5 U is 60.
    const double U = 2 * 1.25 * std::sqrt(n.y * n.y / 4 + n.x * n.x / 4) + t.x;
    const double D = 4 * r * r - U * U;
    // A straight label inside a curve must move in until its ends clear the arc. For r = 50 and U
    // = 60 the arc rises 10 above a chord of that width; D is 6400 and W is (100 - 80) * 0.7 = 14,
    // which is 1.4 times the rise. A label as wide as the circle or wider has no such chord and
    // moves in by the radius.
    const double W = D > 0 ? (2 * r - std::sqrt(D)) * 0.7 : r;
    const AcGeVector3d kaSredistu = (luk.center() - A).normal() * W;
    // kroz points outward, so the text is set on the inner side of the shifted segment.
    CrtajOznakuZone(serija, AcGeLineSeg3d(s + kroz + kaSredistu, e + kroz + kaSredistu), kroz.normal(), broj,
                    tekst, wd, zona, 1);
}
