// The dimension line of a series line: its place relative to the line, the default place and
// the convention that decides which edge of a series with a height is its line.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;

// The distance of p from the infinite line through a along the unit direction x.
double OdPrave(CTacka const& p, CTacka const& a, CVektor const& x)
{
    // The length of the cross product is the distance only because x has unit length; a longer x
    // would scale the result.
    return (CVektor(a, p) * x).Duzina();
}
} // namespace

// The arc in luk may be used only after a true result; a line without segments or with a straight
// first segment gives false.
bool CLinijaSerije::LukKotneLinije(CLuk& luk, CToler const& tol) const
{
    CDuz duz;
    return m_Poli3d.BrojSegmenata() > 0 && m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D;
}

// Rebuilds the point from m_dParamKL1, m_dParamKL2 and m_bUodnosuNaLS, the values
// SetRefTackuKotneLinije stores, so the two must keep the same frame and the same base edge.
CTacka CLinijaSerije::GetRefTackuKotneLinije(CToler const& tol) const
{
    if (m_bRadijalno)
    {
        CLuk luk;
        if (!LukKotneLinije(luk, tol)) return m_Poli3d.GetCvor(0);
        const double R = luk.GetRadius();
        // With the flag at 0 the offset counts from the far edge of the strip: R = 10, height 2
        // and offset 1 give 13, while with the flag at 1 they give 11.
        double r = R + m_dParamKL2 + (m_bUodnosuNaLS ? 0.0 : GetOznacenaVisina());
        // An offset towards the centre can bring the radius to zero or below, where no arc exists;
        // half of R stands in. GetKotnuIrefPoli makes the same replacement, so point and arc
        // agree.
        if (r < 10 * tol.GetTackaToler()) r = R / 2;
        CVektor u(luk.GetCentar(), luk.GetTeme1());
        u.Normalizuj(tol);
        return luk.GetCentar() + u * r;
    }
    CVektor x(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
    x.Normalizuj(tol);
    // The second offset runs along the bars, so for slanted bars it is longer than the
    // perpendicular distance from the line.
    const CVektor y = PravacSipki(tol);
    CTacka p = m_Poli3d.GetCvor(0) + x * m_dParamKL1 + y * m_dParamKL2;
    if (!m_bUodnosuNaLS && m_dVisina != 0.0) p += y * m_dVisina;
    return p;
}

// Picks the edge of the strip nearer to the point as the base and stores the offset from it. For a
// radial line with R = 10 and height 2, a point at 13 from the centre gives a = 3 and b = 1, so
// the flag becomes 0 and the offset 1.
void CLinijaSerije::SetRefTackuKotneLinije(CTacka const& p, int bOrto, CToler const& tol)
{
    CTacka q = p;
    if (!GetRavanLS().ProjekcijaTacke(p, q, nullptr, tol)) q = p;
    if (m_bRadijalno)
    {
        CLuk luk;
        if (!LukKotneLinije(luk, tol)) return;
        const double R = luk.GetRadius();
        double d = CTacka::OdstojanjeTacaka(luk.GetCentar(), q);
        if (d < 10 * tol.GetTackaToler()) d = R / 2;
        const double a = d - R;
        const double b = d - (GetOznacenaVisina() + R);
        m_dParamKL1 = 0.0;
        m_bUodnosuNaLS = CToler::ManjiJednak(std::fabs(a), std::fabs(b), tol) ? 1 : 0;
        m_dParamKL2 = m_bUodnosuNaLS ? a : b;
    }
    else
    {
        const CTacka S = m_Poli3d.GetCvor(0);
        CVektor x(S, m_Poli3d.GetCvor(1));
        x.Normalizuj(tol);
        const CVektor y = PravacSipki(tol);
        const CVektor n = GetNormaluNaRavan();
        CTacka O = S;
        m_bUodnosuNaLS = 1;
        if (m_dVisina != 0.0)
        {
            const CTacka drugiRed = S + y * m_dVisina;
            // At equal distances the line itself remains the base, as in the radial branch.
            if (CToler::Manji(OdPrave(q, drugiRed, x), OdPrave(q, S, x), tol))
            {
                O = drugiRed;
                m_bUodnosuNaLS = 0;
            }
        }
        // The frame is oblique when the bars are slanted: coordinates, not projections.
        const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
        const CVektor okvir[3] = {x, y, n};
        CTransform t;
        // Taken from p and not from its projection: the part along n ends up in Z, which isn't
        // read.
        CTacka c = p;
        if (t.PrevediSistemUSistem(svet, CTacka(0, 0, 0), okvir, O)) c.Transformisi(t);
        // Rounding noise is set to an exact zero, because KotnaLinijaUnutarVisine tests the sign
        // of the offset and a tiny negative value would change its answer.
        m_dParamKL1 = CToler::Jednaki(c.GetX(), 0.0, tol) ? 0.0 : c.GetX();
        m_dParamKL2 = CToler::Jednaki(c.GetY(), 0.0, tol) ? 0.0 : c.GetY();
    }
    // Has to follow the new offset and flag, which KotnaLinijaUnutarVisine reads.
    if (bOrto || KotnaLinijaUnutarVisine()) m_dParamKL1 = 0.0;
}

// A straight line gets its dimension line at e on the side away from the bars. On a radial one
// with R = 10, e = 4 exceeds 0.3 R and goes outwards to 14, while e = 2 goes inwards to 8.
void CLinijaSerije::PostaviPolozajKotneLinijeNaDefault(double e)
{
    CToler const& tol = CToler::gDefltTol;
    CTacka p = m_Poli3d.GetCvor(0);
    if (m_bRadijalno)
    {
        CLuk luk;
        if (!LukKotneLinije(luk, tol)) return;
        CVektor u(luk.GetCentar(), luk.GetTeme1());
        u.Normalizuj(tol);
        p = CToler::Veci(e, 0.3 * luk.GetRadius(), tol) ? luk.GetTeme1() + u * e : luk.GetTeme1() - u * e;
    }
    else
        p -= PravacSipki(tol) * e;
    SetRefTackuKotneLinije(p, 1, tol);
}

// The sign of the offset is enough because the base is the nearer edge. With height 2 and upright
// bars, a point 0.5 into the strip is stored as flag 1 and 0.5, one at 1.8 as flag 0 and -0.2;
// both count as inside, and so does an offset of 0.
int CLinijaSerije::KotnaLinijaUnutarVisine() const
{
    if (m_dVisina == 0.0) return 0;
    const double p = m_dParamKL2;
    const int L = m_bUodnosuNaLS;
    if (m_bRadijalno && m_dUgao != kPi / 2) return (L == 1 && p <= 0) || (L == 0 && p >= 0);
    return (L == 1 && p >= 0) || (L == 0 && p <= 0);
}

// Makes the opposite edge the line when the bars point the wrong way in the drawing plane. The
// line moves by the height along the bars and the bars are turned back, so the strip covers the
// same place.
void CLinijaSerije::PrimeniKonvencijuZaSerijeSaVisinom(CToler const& tol)
{
    if (m_bRadijalno || m_dVisina == 0.0 || m_Poli3d.BrojSegmenata() < 1) return;
    const CTransform T = CTransform::GetConvert3dTo2d();
    const CVektor v(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
    CVektor d = v;
    d.Transformisi(T);
    // Z is dropped because the direction is judged as drawn; a line or bars seen end-on have no
    // direction there and the series stays as it is.
    d = CVektor(d.GetX(), d.GetY(), 0);
    if (d.IsNull(tol)) return;
    CVektor y = v;
    CVektor::GetVektorIzRavniPodUglom(v, y, GetNormaluNaRavan(), m_dUgao, tol);
    if (y.IsNull(tol)) return;
    y.Normalizuj(tol);
    CVektor w = y;
    w.Transformisi(T);
    w = CVektor(w.GetX(), w.GetY(), 0);
    if (w.IsNull(tol)) return;
    const bool poX = CToler::VeciJednak(std::fabs(d.GetX()), std::fabs(d.GetY()), tol);
    // The convention already holds when the bars of a mainly horizontal line point up, or those of
    // a mainly vertical one point to negative X.
    if (poX ? w.GetY() > 0 : w.GetX() < 0) return;
    m_dUgao = CVektor::UgaoRef(v, -y, GetNormaluNaRavan());
    CTransform pomak;
    pomak.Transliraj(y * m_dVisina);
    Transformisi(pomak);
}

// For a radial line the arcs are appended, so k and r should come in empty; if its first segment
// is no arc, both stay as they came. r is the edge the offset is measured from.
void CLinijaSerije::GetKotnuIrefPoli(CPoliLinija3d& k, CPoliLinija3d& r, CToler const& tol) const
{
    if (m_bRadijalno)
    {
        CLuk luk;
        if (!LukKotneLinije(luk, tol)) return;
        if (m_eTipGeomLinije == eKrug) NapraviSkraceniLukOdKruga(luk, tol);
        const double R = luk.GetRadius();
        CLuk referentni = luk;
        if (!m_bUodnosuNaLS) referentni.PostaviPoluprecnik(R + GetOznacenaVisina(), tol);
        r.DodajSegment(referentni, TPL_KRAJ, 0, tol);
        double rk = R + m_dParamKL2 + (m_bUodnosuNaLS ? 0.0 : GetOznacenaVisina());
        if (rk < 10 * tol.GetTackaToler()) rk = R / 2;
        CLuk kotna = luk;
        kotna.PostaviPoluprecnik(rk, tol);
        k.DodajSegment(kotna, TPL_KRAJ, 0, tol);
        return;
    }
    if (m_Poli3d.BrojCvorova() < 1) return;
    CTransform pomak;
    // The whole line is shifted by one vector, so m_dParamKL1 slides it along itself while
    // m_dParamKL2 moves it away.
    pomak.Transliraj(CVektor(m_Poli3d.GetCvor(0), GetRefTackuKotneLinije(tol)));
    k = m_Poli3d;
    k.Transformisi(pomak);
    r = m_Poli3d;
    if (!m_bUodnosuNaLS)
    {
        CTransform drugiRed;
        drugiRed.Transliraj(PravacSipki(tol) * m_dVisina);
        r.Transformisi(drugiRed);
    }
}
