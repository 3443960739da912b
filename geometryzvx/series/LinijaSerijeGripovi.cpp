// Grip moves of a series line: its ends, its second row, the rim of a circle and the points of
// an arc.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <numbers>
#include <vector>

using std::numbers::pi;

namespace
{
// The unit normal that PomeriTackeLuka2 uses as the reference for the sign of the bar angle.
CVektor NormalaRavniLuka(CLuk const& luk)
{
    CRavan ravan;
    luk.GetRavan(ravan);
    CVektor n = ravan.GetNormal();
    n.Normalizuj(CToler::gDefltTol);
    return n;
}

// The point brought into the plane of the arc.
CTacka URavanLuka(CLuk const& luk, CTacka const& p, CToler const& tol)
{
    CRavan ravan;
    luk.GetRavan(ravan);
    CTacka q = p;
    // When the projection fails the point is used as it came.
    if (!ravan.ProjekcijaTacke(p, q, nullptr, tol)) q = p;
    return q;
}

CTransform Translacija(CVektor const& v)
{
    CTransform T;
    T.SetJed();
    T.Transliraj(v);
    return T;
}
} // namespace

// Moves the start (e nonzero) or the end of a straight line within the plane of the series. All
// checks work on local values, so a refusal changes nothing.
int CLinijaSerije::PomeriTackuDuzi(CVektor const& v, int e, CToler const& tol, int g)
{
    const double t = tol.GetTackaToler();
    if (m_eTipGeomLinije != eDuz || m_Poli3d.BrojSegmenata() < 1 || !v.Ortogonalan(m_Normala, tol)) return 0;
    const CTacka S = m_Poli3d.GetCvor(0), E = m_Poli3d.GetCvor(1);
    const CDuz nova(e ? S + v : S, e ? E : E + v);
    const double L0 = CTacka::OdstojanjeTacaka(S, E), L1 = nova.Duzina();
    CPoliLinija3d poli;
    if (nova.IsEmpty(tol) || L1 < 5 * t || !poli.DodajSegment(nova, TPL_BILO_KOJI, 0, tol)) return 0;

    double ugao = m_dUgao;
    if (m_dVisina != 0.0)
    {
        // The bars keep their direction.
        ugao = CVektor::UgaoRef(nova.GetVektor(), PravacSipki(tol), m_Normala);
        if (IspodNajmanjegUgla(ugao)) return 0;
    }

    // The segments keep their lengths along the line; the one at the moved end takes the change.
    const int n = m_nizSegmenata.GetSize();
    std::vector<double> duzine(n);
    // These lengths run along the line, not across the bars, so they pair with L0 and L1.
    for (int i = 0; i < n; ++i)
        duzine[i] = (KrajSegmenta(i) - m_nizSegmenata[i].GetPocParam()) * L0;
    duzine[e ? 0 : n - 1] += L1 - L0;
    // A single segment simply spans the new line; with several, the one at the moved end must keep
    // more than five tolerances.
    if (n > 1 && duzine[e ? 0 : n - 1] <= 5 * t) return 0;

    m_dUgao = ugao;
    m_Poli3d = poli;
    if (n > 1)
    {
        double suma = 0.0;
        for (int i = 0; i < n; ++i)
        {
            // Lengths 60 and 40 on a line extended by 20 at its end give the second start 60/120 =
            // 0.5 instead of 0.6.
            m_nizSegmenata[i].SetPocParam(suma / L1);
            suma += duzine[i];
        }
    }
    OsveziDuzineSegmenata(tol, 1, g);
    return 1;
}

// Moves the second row, or the line itself when k is set. Either way the result is a new height
// vector, from which angle and height are derived anew.
int CLinijaSerije::PomeriVisinuDuzi(CVektor const& v, int k, CToler const& tol, int g)
{
    if (m_eTipGeomLinije != eDuz || m_Poli3d.BrojSegmenata() < 1 || !v.Ortogonalan(m_Normala, tol)) return 0;
    // Moving the line towards the second row shortens the height: (0,100) with v = (0,20) and k
    // set gives (0,80).
    const CVektor visina = PravacSipki(tol) * m_dVisina + (k ? -v : v);
    const CVektor linija(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(1));
    if (visina.IsNull(tol) || visina.Duzina() <= tol.GetTackaToler()) return 0;
    const double ugao = CVektor::UgaoRef(linija, visina, m_Normala);
    if (IspodNajmanjegUgla(ugao)) return 0;
    m_dUgao = ugao;
    m_dVisina = visina.Duzina();
    // The whole series moves by v; as the height vector lost v, the second row ends up where it
    // was.
    if (k) Transformisi(Translacija(v));
    OsveziDuzineSegmenata(tol, 1, g);
    return 1;
}

// Drags the start point of a circle to a new radius and direction. The centre stays, and the
// circle is rebuilt as two half arcs.
int CLinijaSerije::PomeriTackuSaKruga(CVektor const& v, double x, CToler const& tol, int g)
{
    CLuk prva;
    if (m_eTipGeomLinije != eKrug || !LukKotneLinije(prva, tol)) return 0;
    const CTacka c = prva.GetCentar();
    const CVektor b = CVektor(c, prva.GetTeme1()).Normal(tol);
    const CVektor m = CVektor(c, prva.SrednjaTacka()).Normal(tol);
    // This order of the products keeps the sense of turning: for u equal to b, u * n gives m back,
    // so the first half still passes through the same side.
    const CVektor n = (m * b).Normal(tol);
    const double sh = GetOznacenaVisina();

    // The grip's new place on the middle line.
    CTacka P = prva.GetTeme1() + v;
    // With a height the grip sits halfway between the rows, hence half the signed height here and
    // its removal from the radius below. Radius 10 and height 4 put it at 12; dragged to 15 it
    // gives radius 13.
    if (m_dVisina != 0.0) P += b * (sh / 2);
    CVektor u(c, P);
    // A direction along the normal, or none, defines no circle.
    if (u.IsNull(tol) || u.Kolinearan(n, tol)) return 0;
    const double R = u.Duzina() - sh / 2;
    u.Normalizuj(tol);
    const CVektor w = (u * n).Normal(tol);
    if (R <= 5 * tol.GetTackaToler()) return 0;
    // With the second row inside, a radius no larger than the height would leave that row without
    // one.
    if (sh < 0 && CToler::ManjiJednak(R, m_dVisina, tol)) return 0;

    int greska1 = 0, greska2 = 0;
    const CLuk novaPrva(c + u * R, c + w * R, c - u * R, greska1);
    // The second half starts where the first ends and is appended there, closing the circle.
    const CLuk novaDruga(c - u * R, c - w * R, c + u * R, greska2);
    CPoliLinija3d poli;
    if (greska1 || greska2 || !poli.DodajSegment(novaPrva, TPL_BILO_KOJI, 0, tol) ||
        !poli.DodajSegment(novaDruga, TPL_KRAJ, 0, tol))
        return 0;
    m_Poli3d = poli;
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    return 1;
}

// Changes the distance between the two circles by dragging the line (k set) or the second row.
// Only the grip's distance from the centre, measured in the plane of the circle, counts.
int CLinijaSerije::PomeriVisinuSaKruga(CVektor const& v, int k, double x, CToler const& tol, int g)
{
    const double t = tol.GetTackaToler();
    CLuk prva;
    if (m_eTipGeomLinije != eKrug || !LukKotneLinije(prva, tol)) return 0;
    const CTacka c = prva.GetCentar();
    const double R = prva.GetRadius(), h = m_dVisina;
    CTacka G = prva.GetTeme1();
    if (!k) G += CVektor(c, G).Normal(tol) * GetOznacenaVisina();
    const double d = CTacka::OdstojanjeTacaka(c, URavanLuka(prva, G + v, tol));

    // An angle above pi means that the second row lies inside the line.
    if (m_dUgao > pi)
    {
        if (k)
        {
            // The inner row stays.
            if (CToler::ManjiJednak(d + h - R, 0, tol) || !SetRadijusKruga(d, x, tol, g)) return 0;
            m_dVisina = d + h - R;
            return 1;
        }
        // The inner row must stay clear of the line and must not shrink to the centre.
        if (R - d <= t || CToler::Jednaki(R - d, R, tol)) return 0;
        m_dVisina = R - d;
    }
    else
    {
        if (k)
        {
            // The outer row stays.
            if (R + h - d <= t || !SetRadijusKruga(d, x, tol, g)) return 0;
            m_dVisina = R + h - d;
            return 1;
        }
        if (d - R <= t) return 0;
        m_dVisina = d - R;
    }
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    return 1;
}

// Builds a new arc through three points, shifting those whose flags are set. m_dUgao stays, so
// parallel bars turn with the chord, unlike in PomeriTackeLuka2.
int CLinijaSerije::PomeriTackeLuka(CVektor const& v, int pocetak, int kraj, int sredina, double x,
                                   CToler const& tol, int g)
{
    CLuk luk;
    if (m_eTipGeomLinije != eLuk || !LukKotneLinije(luk, tol)) return 0;
    int greska = 0;
    CLuk novi;
    novi.Init(pocetak ? luk.GetTeme1() + v : luk.GetTeme1(),
              sredina ? luk.SrednjaTacka() + v : luk.SrednjaTacka(),
              kraj ? luk.GetTeme2() + v : luk.GetTeme2(), greska, tol);
    CPoliLinija3d poli;
    if (greska || !poli.DodajSegment(novi, TPL_BILO_KOJI, 0, tol)) return 0;
    // Parallel bars allow at most a half circle and must fit the arc at their angle; radial bars
    // have neither limit.
    if (!m_bRadijalno && (CToler::Veci(std::fabs(novi.UgaonaDuzina()), pi, tol) ||
                          !ParalelneSipkeStaju(novi.UgaonaDuzina(), m_dUgao, tol)))
        return 0;
    m_Poli3d = poli;
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    return 1;
}

// Moves points of the arc while parallel bars keep their direction. With radial bars the grips sit
// on the arc midway between the rows, and the line is derived from that arc.
int CLinijaSerije::PomeriTackeLuka2(CVektor const& v, int pocetak, int kraj, int sredina, double x,
                                    CToler const& tol, int g)
{
    CLuk luk;
    if (m_eTipGeomLinije != eLuk || !LukKotneLinije(luk, tol)) return 0;
    int greska = 0;
    CLuk novi;
    double ugao = m_dUgao;
    if (m_bRadijalno)
    {
        // The middle line follows its ends; its middle grip does not move it.
        if (!pocetak && !kraj) return 1;
        const double sh = GetOznacenaVisina();
        CLuk srednja = luk;
        if (!srednja.PostaviPoluprecnik(luk.GetRadius() + sh / 2, tol)) return 0;
        novi.Init(pocetak ? srednja.GetTeme1() + v : srednja.GetTeme1(), srednja.SrednjaTacka(),
                  kraj ? srednja.GetTeme2() + v : srednja.GetTeme2(), greska, tol);
        // Half the height below the middle arc lies the inner row, which must keep a positive
        // radius whichever side it is on. For R = 10 and height 4 the middle arc is 12; if it
        // becomes 15, the line gets 13.
        if (greska || CToler::ManjiJednak(novi.GetRadius() - m_dVisina / 2, 0, tol) ||
            !novi.PostaviPoluprecnik(novi.GetRadius() - sh / 2, tol))
            return 0;
    }
    else
    {
        // The bars keep their direction.
        const CVektor w = PravacSipki(tol);
        novi.Init(pocetak ? luk.GetTeme1() + v : luk.GetTeme1(),
                  sredina ? luk.SrednjaTacka() + v : luk.SrednjaTacka(),
                  kraj ? luk.GetTeme2() + v : luk.GetTeme2(), greska, tol);
        if (greska) return 0;
        // The angle runs from the new chord to the old bar direction, and the fit below is tested
        // with this angle, not the stored one.
        ugao = CVektor::UgaoRef(CVektor(novi.GetTeme1(), novi.GetTeme2()), w, NormalaRavniLuka(novi));
        if (CToler::Veci(std::fabs(novi.UgaonaDuzina()), pi, tol) ||
            !ParalelneSipkeStaju(novi.UgaonaDuzina(), ugao, tol))
            return 0;
    }
    CPoliLinija3d poli;
    if (!poli.DodajSegment(novi, TPL_BILO_KOJI, 0, tol)) return 0;
    m_dUgao = ugao;
    m_Poli3d = poli;
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    return 1;
}

// Grips 0 to 2 are the start, end and middle of the line, 3 to 5 the same points of the second
// row. The row that is not dragged stays in place.
int CLinijaSerije::PomeriVisinuSaLuka(CVektor const& v, int grip, double x, CToler const& tol, int g)
{
    const double t = tol.GetTackaToler();
    CLuk luk;
    if (m_eTipGeomLinije != eLuk || grip < 0 || grip > 5 || !LukKotneLinije(luk, tol)) return 0;
    const int drugiRed = grip >= 3;
    if (m_bRadijalno)
    {
        const double R = luk.GetRadius(), sh = GetOznacenaVisina();
        CLuk red = luk;
        if (!red.PostaviPoluprecnik(R + sh, tol)) return 0;
        CLuk const& pomeren = drugiRed ? red : luk;
        const CTacka tacke[3] = {pomeren.GetTeme1(), pomeren.GetTeme2(), pomeren.SrednjaTacka()};
        const double d = CTacka::OdstojanjeTacaka(luk.GetCentar(), URavanLuka(luk, tacke[grip % 3] + v, tol));
        if (d <= 10 * t) return 0;
        // The new signed height. With R = 10 and sh = 3 the second row is at 13: the line dragged
        // to 11 gives 2, dragged to 15 it gives -2.
        double s = drugiRed ? d - R : R + sh - d;
        if (CToler::Jednaki(s, 0, tol)) return 0;
        if (!drugiRed)
        {
            CPoliLinija3d poli;
            if (!PoliSaPoluprecnikom(d, poli, tol)) return 0;
            m_Poli3d = poli;
        }
        // The sign goes into the angle and the size into m_dVisina, so dragging one row past the
        // other swaps their sides.
        m_dUgao = s > 0 ? pi / 2 : 3 * pi / 2;
        m_dVisina = std::fabs(s);
        OsveziDuzineSegmenata(tol, 1, g);
        if (!drugiRed) ResetPolozajeMedjukota(x);
        return 1;
    }

    // With parallel bars the second row is a shifted copy of the line, so the middle grip of
    // either row reshapes both.
    if (grip == 2 || grip == 5) return PomeriTackeLuka2(v, 0, 0, 1, x, tol, g);
    // The height vector changes by the move of the second row, or against the move of the line.
    const CTacka S = luk.GetTeme1();
    const CVektor visina = PravacSipki(tol) * m_dVisina + (drugiRed ? v : -v);
    // The end of the height is brought into the plane of the arc, so a move out of the plane does
    // not tilt the bars.
    const CVektor novaVisina(S, URavanLuka(luk, S + visina, tol));
    if (novaVisina.IsNull(tol)) return 0;
    const double ugao = CVektor::UgaoRef(CVektor(S, luk.GetTeme2()), novaVisina, GetNormaluNaRavan());
    if (!ParalelneSipkeStaju(luk.UgaonaDuzina(), ugao, tol)) return 0;
    m_dUgao = ugao;
    m_dVisina = novaVisina.Duzina();
    // The series follows the dragged line; the height already lost v, which keeps the second row
    // in place.
    if (!drugiRed) Transformisi(Translacija(v));
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    return 1;
}
