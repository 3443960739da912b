// Offsets of the edges of the band a series covers: its ends along the line and its long edges.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <numbers>

using std::numbers::pi;

// Moves one end of the line: the start when e is set, otherwise the end. A positive a shortens the
// line and a negative one lengthens it. The members are written after the checks, so a 0 leaves
// the series unchanged. A circle is refused because it has no ends.
int CLinijaSerije::OfsetujHorz(double a, int e, double x, CToler const& tol)
{
    if (m_eTipGeomLinije == eKrug || m_Poli3d.BrojSegmenata() < 1 || !MoguSeMeritiDuzine(tol)) return 0;
    const int n = m_nizSegmenata.GetSize();
    const int j = e ? 0 : n - 1;
    double s = m_nizSegmenata[j].GetRazmak();
    double f = a;
    if (!m_bRadijalno)
    {
        // The offset is measured square to the bars but applied along the line. At 30 degrees the
        // sine is 0.5, so an offset of 10 moves the end by 20. The spacing is converted alike so
        // the two can be compared.
        f /= std::fabs(std::sin(m_dUgao));
        s /= std::fabs(std::sin(m_dUgao));
    }
    CDuz duz;
    CLuk luk;
    const int jeLuk = m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D;
    CPoliLinija3d poli;

    if (!jeLuk || m_bRadijalno)
    {
        // The end segment keeps at least one spacing.
        if (f > 0 && s > GetPravaDuzinaSegmenta(j, tol) - f) return 0;
        ASegment3d& seg = jeLuk ? static_cast<ASegment3d&>(luk) : duz;
        if (!seg.ProduziSegment(-f, e, tol) || !poli.DodajSegment(seg, TPL_BILO_KOJI, 0, tol)) return 0;
        // The borders keep their places in the drawing.
        const double L0 = GetSumaL(tol, 1);
        // L0 is taken before the line is replaced, because the old border positions are fractions
        // of the old length.
        m_Poli3d = poli;
        for (int i = 1; i < n; ++i)
        {
            const double p = m_nizSegmenata[i].GetPocParam();
            // With length 100, f = 20 and a border at 0.5, moving the start gives 30 / 80 = 0.375
            // and moving the end 50 / 80 = 0.625. The loop starts at 1 because the first border
            // stays at the start.
            m_nizSegmenata[i].SetPocParam(e ? (p * L0 - f) / (L0 - f) : p * L0 / (L0 - f));
        }
        OsveziDuzineSegmenata(tol, 1, 1);
        ResetPolozajeMedjukota(x);
        return 1;
    }

    // A parallel arc keeps its circle and the direction of its bars: the end moves to where the
    // bar through the point at f along the chord meets the circle.
    const CTacka S = luk.GetTeme1(), E = luk.GetTeme2();
    const double tetiva = CTacka::OdstojanjeTacaka(S, E);
    CVektor v(S, E);
    v.Normalizuj(tol);
    const CVektor w = PravacSipki(tol);
    const CTacka T = e ? S + v * f : E - v * f;
    // T has to stop short of the opposite end of the chord, or nothing would be left of the arc.
    const double naTetivi = CVektor::SkalarniProizvod(CVektor(S, T), v) / tetiva;
    if (e ? naTetivi >= 1 : naTetivi <= 0) return 0;
    const double R = luk.GetRadius();
    // From a point on the chord the circle is at most 2R away, so 3R each way is enough to cross
    // it.
    const CDuz sipka(T - w * (3 * R), T + w * (3 * R));
    CTacka H, H2;
    int greska = 0;
    CLuk novi;
    if (f > 0)
    {
        // Shortening keeps the end on the present arc. The middle point is taken from the part
        // that remains: with u = 0.2 and the start moved it is at 0.6.
        double u = 0.0;
        if (luk.PreseciSaDuzi(sipka, H, H2, tol) < 1 || !luk.ParamTacke(H, u, tol)) return 0;
        if (e)
            novi.Init(H, luk.Linear((u + 1) / 2), E, greska, tol);
        else
            novi.Init(S, luk.Linear(u / 2), H, greska, tol);
    }
    else
    {
        // Lengthening takes the end onto the rest of the circle. If the bar crosses that twice,
        // the crossing nearer to T is used.
        CLuk komplement;
        if (!luk.GetKomplementarniLuk(komplement, tol)) return 0;
        const int broj = komplement.PreseciSaDuzi(sipka, H, H2, tol);
        if (broj < 1) return 0;
        if (broj > 1 && CTacka::OdstojanjeTacaka(T, H2) < CTacka::OdstojanjeTacaka(T, H)) H = H2;
        // The old middle still lies on the longer arc, so it can serve as the third point.
        if (e)
            novi.Init(H, luk.SrednjaTacka(), E, greska, tol);
        else
            novi.Init(S, luk.SrednjaTacka(), H, greska, tol);
    }
    if (greska || !poli.DodajSegment(novi, TPL_BILO_KOJI, 0, tol)) return 0;
    // The chord has turned while the bars have not, so their angle to it is measured again. It is
    // stored after the new arc passes the checks.
    const double ugao = CVektor::UgaoRef(CVektor(novi.GetTeme1(), novi.GetTeme2()), w, GetNormaluNaRavan());
    if (CToler::Veci(std::fabs(novi.UgaonaDuzina()), pi, tol) ||
        !ParalelneSipkeStaju(novi.UgaonaDuzina(), ugao, tol))
        return 0;
    m_dUgao = ugao;
    m_Poli3d = poli;
    OsveziDuzineSegmenata(tol, 1, 1);
    return 1;
}

// Moves one long edge of the band; a positive a narrows it. Either the line moves or just the
// height changes, depending on which edge ivica names and to which side the bars point. Refusals
// come before the members are written.
int CLinijaSerije::OfsetujVert(double a, int ivica, double x, CToler const& tol)
{
    const double t = tol.GetTackaToler();
    if (m_Poli3d.BrojSegmenata() < 1) return 0;
    if (m_eTipGeomLinije == eDuz || ParalelniLuk())
    {
        // s 1: the series line moves and the second row stays.
        double theta = pi / 2;
        int s = 1;
        if (m_dVisina != 0.0)
        {
            theta = m_dUgao - std::floor(m_dUgao / (2 * pi)) * 2 * pi;
            // Past pi the bars point to the other side of the line, so the two edges swap roles.
            // Without a height the line itself is moved.
            s = theta <= pi ? 1 - ivica : ivica;
        }
        // Bars along the line have no width to offset.
        if (std::fabs(std::sin(theta)) <= t) return 0;
        // Converts a width square to the line into a length along the bar: 10 at 30 degrees
        // becomes 20.
        const double aBar = a / std::fabs(std::sin(theta));
        if (m_dVisina != 0.0 && m_dVisina - aBar <= t) return 0;
        if (m_dVisina != 0.0) m_dVisina -= aBar;
        if (s)
        {
            CVektor pravac(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
            pravac.Normalizuj(tol);
            CVektor sipke = pravac;
            CVektor::GetVektorIzRavniPodUglom(pravac, sipke, GetNormaluNaRavan(), theta, tol);
            CTransform T;
            // The line moves along the bars by just what the height lost, which keeps the second
            // row in place.
            T.Transliraj(sipke * aBar);
            m_Poli3d.Transformisi(T);
        }
        ResetPolozajeMedjukota(x);
        return 1;
    }

    CLuk luk;
    if (!LukKotneLinije(luk, tol)) return 0;
    const double R = luk.GetRadius();
    const int s = 1 - ivica;
    // This is an exact comparison: any other angle, however close, counts as bars pointing inward.
    const int napolje = m_dUgao == pi / 2;
    double visina = m_dVisina;
    int pomera = 1;
    double novR = R + a;
    if (m_dVisina != 0.0)
    {
        const double sh = GetOznacenaVisina();
        // The height is signed here. Outward 50 less 10 gives 40 and inward -50 plus 10 gives -40,
        // both stored as 40. A result at zero or across it is refused.
        const double nova = napolje ? sh - a : sh + a;
        if (napolje ? nova <= t : nova >= -t) return 0;
        visina = std::fabs(nova);
        pomera = napolje ? s == 1 : s == 0;
        // Narrowing brings the rows together: the line's radius grows when the bars point outward
        // and shrinks when they point inward.
        novR = napolje ? R + a : R - a;
        // The inner row stays on this side of the centre.
        if (!napolje && CToler::VeciJednak(visina, pomera ? novR : R, tol)) return 0;
    }
    // The new line is built aside, so a failure leaves both the height and the line as they were.
    CPoliLinija3d poli;
    if (pomera && (novR <= 0 || !PoliSaPoluprecnikom(novR, poli, tol))) return 0;
    m_dVisina = visina;
    if (pomera) m_Poli3d = poli;
    ResetPolozajeMedjukota(x);
    return 1;
}
