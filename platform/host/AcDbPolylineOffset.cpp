#include "host/AcDbPolyline.h"

#include <algorithm>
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

// The point at u (0 start, 1 end) of a line or an arc.
P Tacka(Seg const& s, double u)
{
    if (!s.luk) return s.a + (s.b - s.a) * u;
    const double a = std::atan2(s.a.y - s.c.y, s.a.x - s.c.x) + s.Ugao() * u;
    return s.c + P{std::cos(a), std::sin(a)} * s.r;
}

// The u of a point that lies on the line or the circle of s.
double Param(Seg const& s, P p)
{
    if (!s.luk) return Skal(p - s.a, s.b - s.a) / Skal(s.b - s.a, s.b - s.a);
    double u = std::atan2(Krst(s.a - s.c, p - s.c), Skal(s.a - s.c, p - s.c));
    if (s.ccw && u < -kTol) u += 2 * kPi;
    if (!s.ccw && u > kTol) u -= 2 * kPi;
    return u / s.Ugao();
}

Seg Deo(Seg const& s, double u0, double u1)
{
    Seg d = s;
    d.a = Tacka(s, u0);
    d.b = Tacka(s, u1);
    return d;
}

// The signed area of a closed chain, counter-clockwise positive.
double Povrsina(std::vector<Seg> const& petlja)
{
    double a = 0;
    for (Seg const& s : petlja)
    {
        a += Krst(s.a, s.b) / 2;
        if (s.luk)
        {
            const double u = s.Ugao();
            a += s.r * s.r * (u - std::sin(u)) / 2;
        }
    }
    return a;
}

double Odstojanje(Seg const& s, P p)
{
    if (!s.luk)
    {
        const double u = std::clamp(Skal(p - s.a, s.b - s.a) / Skal(s.b - s.a, s.b - s.a), 0.0, 1.0);
        return Duz(p - (s.a + (s.b - s.a) * u));
    }
    const double u = Param(s, p);
    if (u >= 0 && u <= 1) return std::fabs(Duz(p - s.c) - s.r);
    return std::min(Duz(p - s.a), Duz(p - s.b));
}

// Whether the middle of a piece of the loop lies nearer to the outline than d.
bool Blize(std::vector<Seg> const& petlja, std::vector<Seg> const& izvorni, double d)
{
    for (Seg const& s : petlja)
    {
        const P m = Tacka(s, 0.5);
        for (Seg const& o : izvorni)
            if (Odstojanje(o, m) < d * (1 - 1e-6) - 1e-7) return true;
    }
    return false;
}

// Splits a closed chain at its crossings into loops that do not cross themselves.
void Razdvoji(std::vector<Seg> const& petlja, std::vector<std::vector<Seg>>& out, int dubina)
{
    const size_t n = petlja.size();
    const double e = 1e-7;
    for (size_t i = 0; dubina < 200 && i < n; ++i)
        for (size_t j = i + 2; j < n; ++j)
        {
            if (i == 0 && j == n - 1) continue;
            for (P x : Preseci(petlja[i], petlja[j]))
            {
                const double ui = Param(petlja[i], x), uj = Param(petlja[j], x);
                if (ui <= e || ui >= 1 - e || uj <= e || uj >= 1 - e) continue;
                std::vector<Seg> a{Deo(petlja[i], ui, 1)}, b{Deo(petlja[j], uj, 1)};
                for (size_t k = i + 1; k < j; ++k)
                    a.push_back(petlja[k]);
                a.push_back(Deo(petlja[j], 0, uj));
                for (size_t k = j + 1; k < n + i; ++k)
                    b.push_back(petlja[k % n]);
                b.push_back(Deo(petlja[i], 0, ui));
                Razdvoji(a, out, dubina + 1);
                Razdvoji(b, out, dubina + 1);
                return;
            }
        }
    out.push_back(petlja);
}
} // namespace

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const
{
    if (offsetDist == 0.0 || !std::isfinite(offsetDist)) return Acad::eInvalidInput;
    const size_t n = m_vertices.size();
    const size_t brojSeg = n < 2 ? 0 : (m_closed ? n : n - 1);
    std::vector<Pomaknut> seg;
    std::vector<Seg> izvorni;
    for (size_t i = 0; i < brojSeg; ++i)
    {
        const Vertex& v0 = m_vertices[i];
        const Vertex& v1 = m_vertices[(i + 1) % n];
        const P a{v0.point.x, v0.point.y}, b{v1.point.x, v1.point.y};
        if (Duz(b - a) < kTol) continue;
        Seg s = IzBulge(a, b, v0.bulge);
        izvorni.push_back(s);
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

    std::vector<Seg> sve;
    for (size_t i = 0; i < seg.size(); ++i)
    {
        sve.push_back(seg[i].seg);
        for (Seg const& l : luci[i])
            sve.push_back(l);
    }
    // A closed outline that crosses itself falls into loops; those turned against the outline
    // or coming nearer to it than the distance are what the offset folded over and go.
    std::vector<std::vector<Seg>> petlje;
    if (zatvorena)
    {
        std::vector<std::vector<Seg>> delovi;
        Razdvoji(sve, delovi, 0);
        const double smer = Povrsina(sve);
        for (auto& d : delovi)
            if (Povrsina(d) * smer > 0 && std::fabs(Povrsina(d)) > kTol &&
                !Blize(d, izvorni, std::fabs(offsetDist)))
                petlje.push_back(std::move(d));
        if (petlje.empty()) return Acad::eOk;
    }
    else
        petlje.push_back(sve);
    for (auto const& petlja : petlje)
    {
        auto* pl = new AcDbPolyline;
        pl->setNormal(m_normal);
        pl->setElevation(m_elevation);
        unsigned k = 0;
        for (Seg const& s : petlja)
            pl->addVertexAt(k++, AcGePoint2d(s.a.x, s.a.y), s.Bulge());
        if (m_closed)
            pl->setClosed(true);
        else
            pl->addVertexAt(k, AcGePoint2d(petlja.back().b.x, petlja.back().b.y));
        offsetCurves.append(pl);
    }
    return Acad::eOk;
}
