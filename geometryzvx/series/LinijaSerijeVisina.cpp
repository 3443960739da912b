// The height of a series: the second row the bars run to, its derivation from a picked point and
// where a point lies across the band between the line and the second row.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;

// The arc a radial derivation works on: the line's only arc, or the first half of a circle.
bool PrviLuk(CPoliLinija3d const& poli, CLuk& luk, CToler const& tol)
{
    CDuz duz;
    return poli.BrojSegmenata() > 0 && poli.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D;
}

// The unit direction in the world of the canonical vector (x, y, 0).
CVektor UWorld(CTransform const& kanon, double x, double y)
{
    CTransform nazad = kanon;
    CVektor v(x, y, 0);
    if (!nazad.InvertujTransformaciju()) return CVektor(0, 0, 0);
    v.Transformisi(nazad);
    v.Normalizuj(CToler::gDefltTol);
    return v;
}

// The common ending of the band tests: the range test with the margin, then the clamp.
int UOpsegu(double& r, double margina)
{
    if (r < -margina || r > 1 + margina) return 0;
    r = std::clamp(r, 0.0, 1.0);
    return 1;
}
} // namespace

CTacka CLinijaSerije::GetTackuZaVucenjeVisine() const
{
    CLuk luk;
    if (m_eTipGeomLinije == eKrug && PrviLuk(m_Poli3d, luk, CToler::gDefltTol)) return luk.GetCentar();
    return m_Poli3d.GetCvor(m_Poli3d.BrojSegmenata() > 0 ? 1 : 0);
}

int CLinijaSerije::OdrediVisinuPrekoTacke(CTacka const& p, CToler const& tol, int q)
{
    const double t = tol.GetTackaToler();
    if (m_Poli3d.BrojSegmenata() < 1) return 0;
    const CTacka kraj = m_Poli3d.GetCvor(1);

    if (m_eTipGeomLinije == eDuz)
    {
        const CVektor v(kraj, p);
        const CVektor linija(m_Poli3d.GetCvor(0), kraj);
        if (v.IsNull(tol) || v.Duzina() <= t || v.Kolinearan(linija, tol) || !v.Ortogonalan(m_Normala, tol))
            return 0;
        m_bRadijalno = 0;
        m_dVisina = v.Duzina();
        m_dUgao = CVektor::UgaoRef(linija, v, m_Normala);
        return 1;
    }

    CLuk luk;
    if (!PrviLuk(m_Poli3d, luk, tol)) return 0;
    const CTacka C = luk.GetCentar();
    const double R = luk.GetRadius();
    auto radijalnoPoOdstojanju = [&](CTacka const& tacka)
    {
        const double d = CTacka::OdstojanjeTacaka(C, tacka);
        if (d <= t) return 0;
        const double o = std::fabs(d - R);
        if (o <= t) return 0;
        m_bRadijalno = 1;
        m_dVisina = o;
        m_Normala = CVektor(0, 0, 0);
        m_dUgao = d >= R ? kPi / 2 : 3 * kPi / 2;
        return 1;
    };
    if (m_eTipGeomLinije == eKrug) return radijalnoPoOdstojanju(p);

    CRavan ravan;
    luk.GetRavan(ravan);
    CVektor b;
    if (!ravan.ProjekcijaVektora(CVektor(kraj, p), b, nullptr, tol) || b.IsNull(tol)) return 0;
    const double h = b.Duzina();
    if (h <= t) return 0;
    const CVektor e(C, kraj);
    if (!q && b.Kolinearan(e, tol))
    {
        const bool spolja = CVektor::SkalarniProizvod(b, e) >= 0;
        if (!spolja && R - h <= 2 * t) return 0;
        m_bRadijalno = 1;
        m_dVisina = h;
        m_Normala = CVektor(0, 0, 0);
        m_dUgao = spolja ? kPi / 2 : 3 * kPi / 2;
        return 1;
    }

    // The side test in the frame whose Y axis is b: heights along b of start, end and centre.
    CVektor n = ravan.GetNormal();
    n.Normalizuj(tol);
    CVektor y = b;
    y.Normalizuj(tol);
    const double yS = CVektor::SkalarniProizvod(CVektor(kraj, m_Poli3d.GetCvor(0)), y);
    const double yE = 0.0;
    const double yC = CVektor::SkalarniProizvod(CVektor(kraj, C), y);
    const bool jednaStrana = (CToler::VeciJednak(yS, yC, tol) && CToler::VeciJednak(yE, yC, tol)) ||
                             (CToler::ManjiJednak(yS, yC, tol) && CToler::ManjiJednak(yE, yC, tol));
    if (CToler::Veci(std::fabs(luk.UgaonaDuzina()), kPi, tol) || !jednaStrana)
        return radijalnoPoOdstojanju(kraj + b);

    m_bRadijalno = 0;
    m_dVisina = h;
    m_dUgao = CVektor::UgaoRef(CVektor(m_Poli3d.GetCvor(0), kraj), b, n);
    m_Normala = CVektor(0, 0, 0);
    return 1;
}

void CLinijaSerije::OdrediOdstojanjeDrugogReda0(CToler const&)
{
    m_bRadijalno = m_eTipGeomLinije == eDuz ? 0 : 1;
    m_dVisina = 0.0;
    m_dUgao = kPi / 2;
}

int CLinijaSerije::SetDuzinaVisine(double h, EtipSerije tip, CToler const& tol)
{
    if (h <= tol.GetTackaToler()) h = 0.0;
    if (tip == eKonstSerijaUPoduznomPreseku && h == 0.0) return 0;
    CLuk luk;
    if (m_eTipGeomLinije != eDuz && GetOznacenaVisina() < 0 && PrviLuk(m_Poli3d, luk, tol) &&
        CToler::VeciJednak(h, luk.GetRadius(), tol))
        return 0;
    m_dVisina = h;
    if (h == 0.0)
    {
        m_bUodnosuNaLS = 1;
        m_dUgao = kPi / 2;
    }
    return 1;
}

double CLinijaSerije::GetOznacenaVisina() const
{
    return m_bRadijalno && m_dUgao != kPi / 2 ? -m_dVisina : m_dVisina;
}

int CLinijaSerije::GetRelativnuVisinuTacke(CTacka const& p, double margina, double& r, CVektor const& ref,
                                           CVektor& dir, CToler const& tol) const
{
    const double t = tol.GetTackaToler();
    if (m_Poli3d.BrojSegmenata() < 1) return 0;

    if (m_eTipGeomLinije == eDuz)
    {
        const CVektor o = PravacSipki(tol) * m_dVisina;
        const CTacka pocetak = m_Poli3d.GetCvor(0);
        const CVektor linija(pocetak, m_Poli3d.GetCvor(1));
        CTransform kanon;
        CRavan::GetTransformToKanonskiPolozaj(pocetak, linija, o, kanon, tol);
        CTacka P = p;
        P.Transformisi(kanon);
        CVektor u = o;
        u.Transformisi(kanon);
        // Without a height, or with bars along the line, there is no band.
        if (std::fabs(u.GetY()) <= t) return 0;
        dir = UWorld(kanon, 0, 1);
        double rel = P.GetY() / u.GetY();
        const double podnozje = P.GetX() - u.GetX() * rel;
        if (podnozje < -t || podnozje > linija.Duzina() + t) return 0;
        if (std::fabs(rel) <= t) rel = 0.0;
        if (std::fabs(rel - 1) <= t) rel = 1.0;
        if (CVektor::SkalarniProizvod(ref, o) < 0) rel = 1 - rel;
        const int u_opsegu = UOpsegu(rel, margina);
        if (u_opsegu) r = rel;
        return u_opsegu;
    }

    CLuk luk;
    if (m_eTipGeomLinije == eKrug)
        NapraviSkraceniLukOdKruga(luk, tol);
    else if (!PrviLuk(m_Poli3d, luk, tol))
        return 0;
    const double R = luk.GetRadius();
    CTransform kanon;
    CLuk::GetTransformToKanonskiPolozaj(luk, kanon, nullptr, tol);
    CTacka P3 = p;
    P3.Transformisi(kanon);
    const CTacka2d P(P3.GetX(), P3.GetY());
    const double rP = CVektor2d(P).Duzina();
    if (rP <= t)
    {
        dir = CVektor(0, 0, 0);
        return 0;
    }
    dir = UWorld(kanon, P.GetX(), P.GetY());
    CLuk kanonski = luk;
    kanonski.Transformisi(kanon);
    int greska = 0;
    const CLuk2d luk2d(kanonski, greska);
    if (greska) return 0;
    CTacka2d p1, p2;

    if (m_bRadijalno)
    {
        const CVektor2d zrak = CVektor2d(P) * (2 * R / rP);
        if (!luk2d.PreseciSaDuzi(CDuz2d(CTacka2d(0, 0), zrak), p1, p2, tol)) return 0;
        const double lo = std::min(R, R + GetOznacenaVisina());
        const double hi = std::max(R, R + GetOznacenaVisina());
        if (hi - lo <= t) return 0;
        double rel = (rP - lo) / (hi - lo);
        if (std::fabs(rP - lo) <= t) rel = 0.0;
        if (std::fabs(rP - hi) <= t) rel = 1.0;
        const int u_opsegu = UOpsegu(rel, margina);
        if (u_opsegu) r = rel;
        return u_opsegu;
    }

    // Parallel bars: along the bar direction of the chord from the arc to the second row.
    CVektor o3 = PravacSipki(tol) * m_dVisina;
    o3.Transformisi(kanon);
    const CVektor2d o(o3.GetX(), o3.GetY());
    if (std::fabs(o.GetY()) <= t) return 0;
    CTacka pocetak = m_Poli3d.GetCvor(0);
    pocetak.Transformisi(kanon);
    const CTacka2d podnozje = P - o * ((P.GetY() - pocetak.GetY()) / o.GetY());
    const CVektor2d pomak = o * (2 * R / o.Duzina());
    if (!luk2d.PreseciSaDuzi(CDuz2d(podnozje - pomak, podnozje + pomak), p1, p2, tol)) return 0;
    double rel = 0.0;
    CDuz2d(p1, p1 + o).ParamTacke(P, rel, tol);
    const int u_opsegu = UOpsegu(rel, margina);
    if (u_opsegu) r = rel;
    return u_opsegu;
}
