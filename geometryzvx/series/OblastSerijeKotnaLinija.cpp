// The dimension line of a series area.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/OblastSerije.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace OblastSerijeKotnaLinija
{
// The frame of a parallel area: the middle of side 3, u along side 3, v across it.
struct Okvir
{
    CTacka2d m;
    CVektor2d u, v;
    double duzina = 0.0;

    // For nodes (0, 0), (10, 0), (10, 4), (0, 4) side 3 runs from (0, 4) to (0, 0): m = (0, 2), u
    // = (0, -1), v = (1, 0). Negative amounts along u thus lead towards side 2, positive ones
    // towards side 0.
    Okvir(CPoliLinija2d const& kontura, CToler const& tol)
    {
        const CDuz2d s3(kontura.GetCvor(3), kontura.GetCvor(4));
        m = s3.SrednjaTacka();
        u = s3.GetVektor();
        // The length has to be taken before u is normalized, which brings it to 1.
        duzina = u.Duzina();
        u.Normalizuj(tol);
        v.Set(-u.GetY(), u.GetX());
    }
};

CTacka2d NaKrugu(CTacka2d const& c, double r, double a)
{
    return c + CVektor2d(r * std::cos(a), r * std::sin(a));
}
} // namespace OblastSerijeKotnaLinija

using namespace OblastSerijeKotnaLinija;

double COblastSerije::SrednjiRadijus(CTacka2d& c, CDuz2d& s3, double& rIn, CToler const& tol) const
{
    CDuz2d s1(m_Poli2d.GetCvor(1), m_Poli2d.GetCvor(2));
    s3 = CDuz2d(m_Poli2d.GetCvor(3), m_Poli2d.GetCvor(4));
    // This call turns both sides to start near the centre; the radii below rely on that, taking
    // the first points as near ends and the second as far ends.
    c = GetCentarRadijalneOblasti(s1, s3, tol);
    rIn =
        std::min(CTacka2d::OdstojanjeTacaka(c, s1.GetTeme1()), CTacka2d::OdstojanjeTacaka(c, s3.GetTeme1()));
    const double rOut =
        std::max(CTacka2d::OdstojanjeTacaka(c, s1.GetTeme2()), CTacka2d::OdstojanjeTacaka(c, s3.GetTeme2()));
    // The widest reach counts: near ends at 4 and 5 and far ends at 10 and 9 give (4 + 10) / 2 =
    // 7.
    return (rIn + rOut) / 2;
}

void COblastSerije::SetRefTackuKotneLinije(CTacka const& tacka, int bOrto, CToler const& tol)
{
    const CTacka2d p = URavan(tacka);
    if (Paralelna(tol))
    {
        const Okvir o(m_Poli2d, tol);
        const CVektor2d d = p - o.m;
        m_dParamKL1 = CVektor2d::SkalarniProizvod(d, o.v);
        m_dParamKL2 = CVektor2d::SkalarniProizvod(d, o.u);
        // A point beside the bars, within half of side 3 from its middle, loses its offset across
        // them. In the frame with m = (0, 2) and length 4, the point (3, 3) gives KL2 = -1 and KL1
        // = 0, while (3, 6) gives KL2 = -4 and keeps KL1 = 3 unless bOrto is set.
        if (bOrto || CToler::ManjiJednak(std::fabs(m_dParamKL2), o.duzina / 2, CToler::gDefltTol))
            m_dParamKL1 = 0.0;
        return;
    }
    CTacka2d c;
    CDuz2d s3;
    double rIn = 0.0;
    const double rMid = SrednjiRadijus(c, s3, rIn, tol);
    double d = CTacka2d::OdstojanjeTacaka(c, p);
    // A point practically on the centre would give a circle of no radius, so half the inner radius
    // stands in for it.
    if (d <= 2 * tol.GetTackaToler()) d = rIn / 2;
    m_dParamKL1 = 0.0;
    m_dParamKL2 = d - rMid;
}

CTacka COblastSerije::GetRefTackuKotneLinije(CToler const& tol) const
{
    if (Paralelna(tol))
    {
        const Okvir o(m_Poli2d, tol);
        return UCrtez(o.m + o.v * m_dParamKL1 + o.u * m_dParamKL2);
    }
    CTacka2d c;
    CDuz2d s3;
    double rIn = 0.0;
    double r = SrednjiRadijus(c, s3, rIn, tol) + m_dParamKL2;
    // The area may have shrunk since the offset was stored, which can bring the radius to zero or
    // below; the same fallback of half the inner radius applies.
    if (r <= 5 * tol.GetTackaToler()) r = rIn / 2;
    // The point is put on the ray from the centre through the middle of side 3.
    double a = 0.0;
    (s3.SrednjaTacka() - c).GetAlfa(a, tol);
    return UCrtez(NaKrugu(c, r, a));
}

void COblastSerije::PostaviPolozajKotneLinijeNaDefault(double e, CToler const& tol)
{
    e = std::fabs(e);
    m_dParamKL1 = 0.0;
    if (Paralelna(tol))
    {
        // Half of side 3 leads from its middle to its end on side 2, and e goes beyond that.
        // Length 4 and e = 2 give -4.
        m_dParamKL2 = -Okvir(m_Poli2d, tol).duzina / 2 - e;
        return;
    }
    CTacka2d c;
    CDuz2d s3;
    double rIn = 0.0;
    const double rMid = SrednjiRadijus(c, s3, rIn, tol);
    CGabarit2d g;
    m_Poli2d.GetRadijalniGabarit(g, c, tol);
    // The radial box holds angles in X and radii in Y, so this is the outermost radius plus e,
    // expressed relative to the middle radius.
    m_dParamKL2 = g.GetMaxTeme().GetY() - rMid + e;
}

void COblastSerije::GetKotnaLinija(CPoliLinija3d& kl, CToler const& tol, CTacka* pocetak) const
{
    const CTacka ref = GetRefTackuKotneLinije(tol);
    if (Paralelna(tol))
    {
        // The line copies the nearer of the two end sides, arc or segment: side 2 for an offset up
        // to 0, side 0 beyond that.
        const bool druga = CToler::ManjiJednak(m_dParamKL2, 0.0, tol);
        CSegment2d* s = nullptr;
        m_Poli2d.GetSegment(druga ? 2 : 0, s);
        const std::unique_ptr<CSegment2d> strana(s);
        CPoliLinija2d p;
        p.DodajSegment(*strana, tol, false);
        kl = CPoliLinija3d(p, tol);
        kl.Transformisi(m_Transform);
        // Side 2 runs from side 1 to side 3, side 0 the other way. Reversing side 2 makes the line
        // begin at side 3 in both cases.
        if (druga) kl.Obrni();
        // Taken before the shift below, so it is the corner of the area and not the start of the
        // moved line.
        if (pocetak) *pocetak = kl.GetCvor(0);
        CTransform pomak;
        pomak.Transliraj(CVektor(kl.GetCvor(0), ref));
        kl.Transformisi(pomak);
        return;
    }
    CTacka2d c;
    CDuz2d s3;
    double rIn = 0.0;
    double r = SrednjiRadijus(c, s3, rIn, tol) + m_dParamKL2;
    if (r <= 5 * tol.GetTackaToler()) r = rIn / 2;
    CGabarit2d g;
    m_Poli2d.GetRadijalniGabarit(g, c, tol);
    const double a0 = g.GetMinTeme().GetX(), a1 = g.GetMaxTeme().GetX();
    CTacka2d p1 = NaKrugu(c, r, a0), p2 = NaKrugu(c, r, a1);
    const CTacka2d pm = NaKrugu(c, r, (a0 + a1) / 2);
    const CDuz2d s1(m_Poli2d.GetCvor(1), m_Poli2d.GetCvor(2));
    // The angles alone don't tell which end belongs to which side; the swap makes the arc begin at
    // side 3, like the parallel line.
    if (CToler::Manji(p2.OdstojanjeOdDuzi(s3), p2.OdstojanjeOdDuzi(s1), tol)) std::swap(p1, p2);
    kl = CPoliLinija3d();
    int greska = 0;
    const CLuk luk(UCrtez(p1), UCrtez(pm), UCrtez(p2), greska);
    // When no arc can be made through the three points, kl stays empty.
    if (!greska) kl.DodajSegment(luk, TPL_BILO_KOJI, 0, tol);
    // An offset inside the middle radius is measured from the near end of side 3, otherwise from
    // the far end.
    if (pocetak) *pocetak = UCrtez(m_dParamKL2 < 0.0 ? s3.GetTeme1() : s3.GetTeme2());
}

void COblastSerije::PrekopirajPodatkeKotneLinije(COblastSerije const& o)
{
    m_dParamKL1 = o.m_dParamKL1;
    m_dParamKL2 = o.m_dParamKL2;
}
