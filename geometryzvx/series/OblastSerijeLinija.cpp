// The series line of a series area, the position of a point across the bars and the swap of
// the series line with the bars.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OblastSerijeLinija
{
CDuz2d Strana(CPoliLinija2d const& kontura, int i)
{
    return CDuz2d(kontura.GetCvor(i), kontura.GetCvor(i + 1));
}

// The parameter of p's projection on the line of d (0 at its start, 1 at its end).
double Param(CDuz2d const& d, CTacka2d const& p)
{
    const CVektor2d v = d.GetVektor();
    const double l2 = CVektor2d::SkalarniProizvod(v, v);
    // For d from (0, 0) to (4, 0) and p = (1, 3) this is 4 / 16 = 0.25. A side of no length
    // answers 0 instead of dividing by zero.
    return l2 > 0.0 ? CVektor2d::SkalarniProizvod(p - d.GetTeme1(), v) / l2 : 0.0;
}

// u when it lies in 0..1 (within the point tolerance along a length of duzina), else -1.
double UOpsegu(double u, double duzina, CToler const& tol)
{
    // The point tolerance is a length, so it is divided by duzina to become a parameter. With
    // tolerance 0.01 and length 10, 1.0005 is accepted as 1 while 1.002 gives -1.
    const double e = duzina > 0.0 ? tol.GetTackaToler() / duzina : 0.0;
    if (u < -e || u > 1.0 + e) return -1.0;
    return std::clamp(u, 0.0, 1.0);
}

// Side 3 turned to run the way side 1 runs, and the parameters of its ends along side 1.
CDuz2d ObrnutaTreca(CDuz2d const& s1, CDuz2d const& s3, double& g, double& h)
{
    const CDuz2d s3r(s3.GetTeme2(), s3.GetTeme1());
    g = Param(s1, s3r.GetTeme1());
    h = Param(s1, s3r.GetTeme2());
    return s3r;
}

double Odstojanje(CTacka2d const& a, CTacka2d const& b)
{
    return CTacka2d::OdstojanjeTacaka(a, b);
}
} // namespace OblastSerijeLinija

using namespace OblastSerijeLinija;

CTacka COblastSerije::UCrtez(CTacka2d const& p) const
{
    CTacka q = p.To3d(0.0);
    q.Transformisi(m_Transform);
    return q;
}

CTacka2d COblastSerije::URavan(CTacka const& p) const
{
    CTransform nazad = m_Transform;
    nazad.InvertujTransformaciju();
    CTacka q = p;
    q.Transformisi(nazad);
    return CTacka2d(q);
}

int COblastSerije::Paralelna(CToler const& tol) const
{
    // Round a contour two facing sides run against each other, so collinear vectors with a
    // positive product don't make a parallel area.
    const CVektor2d v1 = Strana(m_Poli2d, 1).GetVektor(), v3 = Strana(m_Poli2d, 3).GetVektor();
    return v1.Kolinearan(v3, tol) && CVektor2d::SkalarniProizvod(v1, v3) < 0.0;
}

CTacka2d COblastSerije::GetCentarRadijalneOblasti(CDuz2d& s1, CDuz2d& s3, CToler const& tol) const
{
    CTacka2d c;
    // Sides on one line have no single intersection. The centre is then the middle of the gap
    // between them: ends (2, 0) and (-2, 0) facing each other give (0, 0).
    if (s1.GetVektor().Kolinearan(s3.GetVektor(), tol))
    {
        // The facing ends: a start only when strictly nearer to the other side's middle.
        auto bliziKraj = [](CDuz2d const& s, CTacka2d const& m)
        { return Odstojanje(s.GetTeme1(), m) < Odstojanje(s.GetTeme2(), m) ? s.GetTeme1() : s.GetTeme2(); };
        const CTacka2d a = bliziKraj(s1, s3.SrednjaTacka()), b = bliziKraj(s3, s1.SrednjaTacka());
        c = a + (b - a) * 0.5;
    }
    else
    {
        int e1 = 0, e3 = 0;
        const CPrava2d p1(s1.GetTeme1(), s1.GetTeme2(), e1, tol), p3(s3.GetTeme1(), s3.GetTeme2(), e3, tol);
        CPrava2d::PresekPrava(p1, p3, c, tol);
    }
    // Callers depend on this turn of their own s1 and s3: afterwards the first point of each is
    // its end nearer to the centre.
    for (CDuz2d* s : {&s1, &s3})
        if (Odstojanje(s->GetTeme1(), c) > Odstojanje(s->GetTeme2(), c)) s->Obrni();
    return c;
}

int COblastSerije::NapraviLinijuSerije(CLinijaSerije& l, double t, CToler const& tol, int g) const
{
    CDuz2d s1 = Strana(m_Poli2d, 1), s3 = Strana(m_Poli2d, 3);
    // All changes go into a copy, so each early return leaves l untouched.
    CLinijaSerije kopija(l);
    // The normal of the area's plane, carried into the drawing by the placement.
    CVektor z(0, 0, 1);
    z.Transformisi(m_Transform);

    if (Paralelna(tol))
    {
        // In a parallel area an end side that is an arc of more than a half circle is refused.
        for (int i : {0, 2})
        {
            CDuz2d duz;
            CLuk2d luk;
            if (m_Poli2d.GetSegment(i, duz, luk, tol) == CSegment2d::SG_LUK2D &&
                CToler::Veci(luk.UgaonaDuzinaLuka(), std::numbers::pi, tol))
                return 0;
        }
        // The default is the middle in a parallel area, whereas a radial one takes the inner end
        // of the common radii, t = 0.
        if (t == -1.0) t = 0.5;
        double g0 = 0.0, h0 = 0.0;
        const CDuz2d s3r = ObrnutaTreca(s1, s3, g0, h0);
        if (g0 < 1.0 && h0 > 0.0)
        {
            g0 = std::max(g0, 0.0);
            h0 = std::min(h0, 1.0);
            // t runs over the common stretch only, and b is the projection of a, which makes the
            // line perpendicular to the bars. With a stretch of 0.5 to 1 on a side 1 from (10, 0)
            // to (10, 4), t = 0.5 gives a = (10, 3).
            const CTacka2d a = s1.Linear(g0 + t * (h0 - g0));
            const CTacka2d b = s3r.Linear(Param(s3r, a));
            if (!kopija.SetDuz(CDuz(UCrtez(a), UCrtez(b)), z, tol)) return 0;
        }
        else
        {
            // Without a common stretch no perpendicular meets both sides, so the line runs askew.
            // t applies to the shorter side, and the longer one gets the point equally far from
            // its own middle: lengths 2 and 4 with t = 0 give 0 and 0.25, both 1 from the middle.
            const double l1 = s1.Duzina(), l3 = s3.Duzina();
            double p1 = t, p3 = t;
            if (l3 > l1)
                p3 = std::clamp((t - 0.5) * l1 / l3 + 0.5, 0.0, 1.0);
            else
                p1 = std::clamp((t - 0.5) * l3 / l1 + 0.5, 0.0, 1.0);
            const CTacka2d a = s1.Linear(p1), b = s3r.Linear(p3);
            // The bars stay parallel to side 1, so the angle from the skew line to that side has
            // to be stored with the line.
            const double r = CVektor::UgaoRef(CVektor(b - a), CVektor(s1.GetVektor()), CVektor(0, 0, 1));
            if (!kopija.SetDuz(CDuz(UCrtez(a), UCrtez(b)), z, tol)) return 0;
            kopija.SetUgao(r, 0.0, CToler::gDefltTol, 1);
        }
    }
    else
    {
        if (t == -1.0) t = 0.0;
        // These tests come before the centre is computed, because GetCentarRadijalneOblasti
        // doesn't report a missing intersection. Collinear directions are accepted only when side
        // 3 lies on the line of side 1.
        if (s1.GetVektor().Kolinearan(s3.GetVektor(), tol))
        {
            int greska = 0;
            const CPrava2d p1(s1.GetTeme1(), s1.GetTeme2(), greska, tol);
            if (greska || !p1.PripadaDuz(s3, tol)) return 0;
        }
        else
        {
            int e1 = 0, e3 = 0;
            const CPrava2d p1(s1.GetTeme1(), s1.GetTeme2(), e1, tol),
                p3(s3.GetTeme1(), s3.GetTeme2(), e3, tol);
            CTacka2d presek;
            if (e1 || e3 || !CPrava2d::PresekPrava(p1, p3, presek, tol)) return 0;
        }
        const CTacka2d c = GetCentarRadijalneOblasti(s1, s3, tol);
        if (m_Poli2d.TackaPripadaKonturi(c, tol) != 0) return 0;

        const double d1 = Odstojanje(c, s1.GetTeme1()), d3 = Odstojanje(c, s3.GetTeme1());
        const CGabarit2d gabarit = m_Poli2d.GetGabarit();
        // Nearly parallel sides meet very far away. For a larger extent of 10 the area is refused
        // once both near ends are more than 10000 from the centre.
        if (1000.0 * std::max(gabarit.GetDeltaX(), gabarit.GetDeltaY()) < std::min(d1, d3)) return 0;
        const double l1 = s1.Duzina(), l3 = s3.Duzina();
        // The side that starts nearer to the centre must reach the radius at which the other
        // starts, or no circle crosses both. With d1 = 5, d3 = 2 and l3 = 2 side 3 ends at 4,
        // short of 5.
        if (d1 > d3 ? CToler::Manji(l3 + d3, d1, tol) : CToler::Manji(l1 + d1, d3, tol)) return 0;

        CGabarit2d polarni;
        m_Poli2d.GetRadijalniGabarit(polarni, c, tol);
        const double a0 = polarni.GetMinTeme().GetX(), a1 = polarni.GetMaxTeme().GetX();
        // Unlike the middle radius of the dimension line, this uses the radii both sides share:
        // near ends 4 and 5 and far ends 10 and 9 leave 5 to 9, and t = 0.5 gives 7.
        const double rin = std::max(d1, d3);
        const double rout = std::min(Odstojanje(c, s1.GetTeme2()), Odstojanje(c, s3.GetTeme2()));
        const double R = rin + t * (rout - rin);
        auto naKrugu = [&](double a) { return c + CVektor2d(R * std::cos(a), R * std::sin(a)); };
        CTacka2d p0 = naKrugu(a0), pm = naKrugu((a0 + a1) / 2), p1 = naKrugu(a1);
        // The arc must run from side 1 to side 3, as the line of a parallel area does.
        if (CToler::Manji(p0.OdstojanjeOdDuzi(s3), p0.OdstojanjeOdDuzi(s1), tol)) std::swap(p0, p1);

        int greska = 0;
        const CLuk luk(UCrtez(p0), UCrtez(pm), UCrtez(p1), greska);
        if (greska || !kopija.SetLuk(luk, CToler::gDefltTol)) return 0;
        // A line that is already radial keeps its setting.
        if (!kopija.GetRadijalno()) kopija.SetRadijalno(1, 0.0, tol, g);
    }
    l = kopija;
    // The segment lengths belong to the former geometry, so they are refreshed once the new line
    // is in place.
    l.OsveziDuzineSegmenata(tol, 1, g);
    return 1;
}

// The inverse of the placing in NapraviLinijuSerije: each branch uses the same stretch, shorter
// side or radii, so that the answer can be passed back as t.
double COblastSerije::GetParamLSodTacke(CTacka const& tacka, CToler const& tol) const
{
    const CTacka2d p = URavan(tacka);
    CDuz2d s1 = Strana(m_Poli2d, 1), s3 = Strana(m_Poli2d, 3);
    if (Paralelna(tol))
    {
        double g = 0.0, h = 0.0;
        const CDuz2d s3r = ObrnutaTreca(s1, s3, g, h);
        if (g < 1.0 && h > 0.0)
        {
            const CDuz2d deo(s1.Linear(std::max(g, 0.0)), s1.Linear(std::min(h, 1.0)));
            return UOpsegu(Param(deo, p), deo.Duzina(), tol);
        }
        const CDuz2d kraca = s1.Duzina() < s3.Duzina() ? s1 : s3r;
        if (kraca.IsEmpty(tol)) return -1.0;
        int e1 = 0, e2 = 0;
        // The skew line for any t is parallel to the join of the two middles. Drawing that
        // direction through p and cutting the shorter side therefore gives t directly.
        const CPrava2d kroz(p, s3.SrednjaTacka() - s1.SrednjaTacka(), e1, tol);
        const CPrava2d nosac(kraca.GetTeme1(), kraca.GetTeme2(), e2, tol);
        CTacka2d presek;
        if (e1 || e2 || !CPrava2d::PresekPrava(kroz, nosac, presek, tol)) return -1.0;
        return UOpsegu(Param(kraca, presek), kraca.Duzina(), tol);
    }
    const CTacka2d c = GetCentarRadijalneOblasti(s1, s3, tol);
    const double rin = std::max(Odstojanje(c, s1.GetTeme1()), Odstojanje(c, s3.GetTeme1()));
    const double rout = std::min(Odstojanje(c, s1.GetTeme2()), Odstojanje(c, s3.GetTeme2()));
    // Without a common range of radii there is no position, and the division below would have a
    // zero or negative divisor.
    if (CToler::ManjiJednak(rout, rin, CToler::gDefltTol)) return -1.0;
    return UOpsegu((Odstojanje(p, c) - rin) / (rout - rin), rout - rin, tol);
}

int COblastSerije::MoguSeZamenitiMestaLSiSipke(COblastSerije& oblast, int* mapa, CToler const& tol) const
{
    // A series without an area (none read) has no sides to swap.
    if (m_Poli2d.BrojLukova() > 0 || m_Poli2d.BrojSegmenata() != 4) return 0;
    CPoliLinija2d kontura = m_Poli2d;
    ShiftujPoli2d(kontura, 1, tol);
    CPoliLinija3d p(kontura, tol);
    p.Transformisi(m_Transform);
    COblastSerije nova;
    // Init gets no preference, since that could number the sides back to where they were and undo
    // the swap.
    if (!nova.Init(p, 0, tol)) return 0;
    CLinijaSerije proba;
    if (!nova.NapraviLinijuSerije(proba, -1.0, tol, 0)) return 0;

    // Sides are matched by their middles in the drawing, because the new area has its own plane
    // and Init may have renumbered it. When it hasn't, old side 1 is found as side 0 and old side
    // 0 as side 3.
    int nadjene[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
    {
        const CTacka m = UCrtez(Strana(m_Poli2d, i).SrednjaTacka());
        double najbliza = 1e20;
        for (int j = 0; j < 4; ++j)
        {
            const double d =
                CTacka::OdstojanjeTacaka(m, nova.UCrtez(Strana(nova.m_Poli2d, j).SrednjaTacka()));
            if (d < najbliza)
            {
                najbliza = d;
                nadjene[i] = j;
            }
        }
    }
    // Written only after the matching, which still reads this area's contour. The new area carries
    // dimension-line parameters of 0.
    oblast = nova;
    std::copy(nadjene, nadjene + 4, mapa);
    return 1;
}
