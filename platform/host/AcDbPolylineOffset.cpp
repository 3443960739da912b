#include "host/AcDbPolyline.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double kTol = 1e-9;
constexpr double kPi = 3.14159265358979323846;

struct P
{
    double x, y;
};
P operator+(P a, P b)
{
    return {a.x + b.x, a.y + b.y};
}
P operator-(P a, P b)
{
    return {a.x - b.x, a.y - b.y};
}
P operator*(P a, double k)
{
    return {a.x * k, a.y * k};
}
double Krst(P a, P b)
{
    return a.x * b.y - a.y * b.x;
}
double Skal(P a, P b)
{
    return a.x * b.x + a.y * b.y;
}
double Duz(P a)
{
    return std::hypot(a.x, a.y);
}

// A line (no centre) or an arc about c of radius r, counter-clockwise when ccw.
struct Seg
{
    P a, b;
    bool luk = false;
    P c{0, 0};
    double r = 0;
    bool ccw = true;

    P TangentaPocetak() const
    {
        if (!luk) return (b - a) * (1.0 / Duz(b - a));
        P v = (a - c) * (1.0 / r);
        return ccw ? P{-v.y, v.x} : P{v.y, -v.x};
    }
    P TangentaKraj() const
    {
        if (!luk) return TangentaPocetak();
        P v = (b - c) * (1.0 / r);
        return ccw ? P{-v.y, v.x} : P{v.y, -v.x};
    }
    // The included angle, positive counter-clockwise.
    double Ugao() const
    {
        double u = std::atan2(Krst(a - c, b - c), Skal(a - c, b - c));
        if (ccw && u <= kTol) u += 2 * kPi;
        if (!ccw && u >= -kTol) u -= 2 * kPi;
        return u;
    }
    double Bulge() const { return luk ? std::tan(Ugao() / 4) : 0.0; }
};

Seg IzBulge(P a, P b, double bulge)
{
    Seg s{a, b};
    if (std::fabs(bulge) < 1e-12) return s;
    s.luk = true;
    s.ccw = bulge > 0;
    const double ugao = 4 * std::atan(bulge);
    const double tetiva = Duz(b - a);
    s.r = tetiva / (2 * std::fabs(std::sin(ugao / 2)));
    // The centre lies to the left of the chord for a counter-clockwise arc under pi.
    const P m = (a + b) * 0.5;
    const P n = P{-(b - a).y, (b - a).x} * (1.0 / tetiva);
    const double h = tetiva / 2 / std::tan(ugao / 2);
    s.c = m + n * h;
    return s;
}

// Crossings of the supporting line or circle of s with that of t.
std::vector<P> Preseci(Seg const& s, Seg const& t)
{
    std::vector<P> out;
    if (!s.luk && !t.luk)
    {
        const P d1 = s.b - s.a, d2 = t.b - t.a;
        const double k = Krst(d1, d2);
        if (std::fabs(k) < kTol) return out;
        out.push_back(s.a + d1 * (Krst(t.a - s.a, d2) / k));
        return out;
    }
    if (s.luk != t.luk)
    {
        Seg const& l = s.luk ? t : s;
        Seg const& k = s.luk ? s : t;
        const P d = (l.b - l.a) * (1.0 / Duz(l.b - l.a));
        const P f = l.a + d * Skal(k.c - l.a, d);
        const double h2 = k.r * k.r - Skal(f - k.c, f - k.c);
        if (h2 < -kTol) return out;
        const double h = std::sqrt(h2 > 0 ? h2 : 0);
        out.push_back(f + d * h);
        out.push_back(f - d * h);
        return out;
    }
    const P d = t.c - s.c;
    const double e = Duz(d);
    if (e < kTol) return out;
    const double x = (e * e + s.r * s.r - t.r * t.r) / (2 * e);
    const double h2 = s.r * s.r - x * x;
    if (h2 < -kTol) return out;
    const double h = std::sqrt(h2 > 0 ? h2 : 0);
    const P u = d * (1.0 / e);
    const P m = s.c + u * x;
    out.push_back(m + P{-u.y, u.x} * h);
    out.push_back(m - P{-u.y, u.x} * h);
    return out;
}

struct Pomaknut
{
    Seg seg;
    P teme; // the original vertex where the segment ends
};

// Joins a and then b at the original vertex v: trims both at the inner side, adds a rounding
// arc to out on the outer side.
void Spoj(Seg& a, Seg& b, P v, double d, std::vector<Seg>& luci)
{
    if (Duz(a.b - b.a) < kTol) return;
    const P ta = a.TangentaKraj(), tb = b.TangentaPocetak();
    const double k = Krst(ta, tb);
    const bool spolja = std::fabs(k) < kTol ? Skal(ta, tb) < 0 : ((k > 0) == (d > 0));
    if (spolja)
    {
        Seg luk{a.b, b.a, true, v, std::fabs(d), std::fabs(k) < kTol ? d > 0 : k > 0};
        luci.push_back(luk);
        return;
    }
    const std::vector<P> preseci = Preseci(a, b);
    if (preseci.empty()) return;
    P najbliza = preseci[0];
    for (P p : preseci)
        if (Duz(p - v) < Duz(najbliza - v)) najbliza = p;
    a.b = najbliza;
    b.a = najbliza;
}
} // namespace

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    if (offsetDist == 0.0 || !std::isfinite(offsetDist)) return Acad::eInvalidInput;
    const size_t n = m_vertices.size();
    const size_t brojSeg = n < 2 ? 0 : (m_closed ? n : n - 1);
    std::vector<Pomaknut> seg;
    for (size_t i = 0; i < brojSeg; ++i)
    {
        const Vertex& v0 = m_vertices[i];
        const Vertex& v1 = m_vertices[(i + 1) % n];
        const P a{v0.point.x, v0.point.y}, b{v1.point.x, v1.point.y};
        if (Duz(b - a) < kTol) continue;
        Seg s = IzBulge(a, b, v0.bulge);
        if (!s.luk)
        {
            const P t = s.TangentaPocetak();
            const P desno = P{t.y, -t.x} * offsetDist;
            s.a = s.a + desno;
            s.b = s.b + desno;
        }
        else
        {
            const double r = s.r + (s.ccw ? offsetDist : -offsetDist);
            if (r <= kTol) continue;
            s.a = s.c + (s.a - s.c) * (r / s.r);
            s.b = s.c + (s.b - s.c) * (r / s.r);
            s.r = r;
        }
        seg.push_back({s, b});
    }
    if (seg.empty()) return Acad::eInvalidInput;

    // The rounding arc after segment i, if any.
    std::vector<std::vector<Seg>> luci(seg.size());
    for (size_t i = 0; i + 1 < seg.size(); ++i)
        Spoj(seg[i].seg, seg[i + 1].seg, seg[i].teme, offsetDist, luci[i]);
    const bool zatvorena = m_closed && seg.size() > 1;
    if (zatvorena) Spoj(seg.back().seg, seg.front().seg, seg.back().teme, offsetDist, luci.back());

    auto* pl = new AcDbPolyline;
    pl->setNormal(m_normal);
    pl->setElevation(m_elevation);
    unsigned k = 0;
    for (size_t i = 0; i < seg.size(); ++i)
    {
        Seg const& s = seg[i].seg;
        pl->addVertexAt(k++, AcGePoint2d(s.a.x, s.a.y), s.Bulge());
        for (Seg const& l : luci[i])
            pl->addVertexAt(k++, AcGePoint2d(l.a.x, l.a.y), l.Bulge());
    }
    if (m_closed)
        pl->setClosed(true);
    else
        pl->addVertexAt(k, AcGePoint2d(seg.back().seg.b.x, seg.back().seg.b.y));
    offsetCurves.append(pl);
    return Acad::eOk;
}
