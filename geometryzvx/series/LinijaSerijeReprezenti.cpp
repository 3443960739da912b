// Representative bars: the crossing curve of the bars' crossing parameters, the three key
// representatives and a moved grip of one of them taken back into crossing parameters.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Prava2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kPi = 3.14159265358979323846;
// Crossing parameters are clamped to 0..1, so this value cannot be mistaken for a real one.
const double kNijePostavljen = -100.0;

CTacka2d U2d(CTacka const& p)
{
    return CTacka2d(p.GetX(), p.GetY());
}

// The parameter on the bar of its first common point with the x axis; false for none.
bool PresekSaXosom(CDuz2d const& b, double& v, CToler const& tol)
{
    int greska = 0;
    const CPrava2d x(CTacka2d(0, 0), CVektor2d(1, 0), greska, tol);
    CTacka2d p;
    // The axis is endless, so a bar also counts when it crosses beyond the ends of the line. The
    // parameter v is written only on success.
    if (greska || b.IsEmpty(tol) || !b.PresekSaPravom(x, p, tol)) return false;
    b.ParamTacke(p, v, tol);
    return true;
}
} // namespace

// The crossing curve: the ends of the first bar, the representative and the last bar in a frame
// whose y runs along the bars.
struct CLinijaSerije::SKrivaPreseka
{
    // Points of the curve on the first, the representative and the last bar, in that order.
    CTacka2d P1, P2, P3;
    double cx = 0, sy = 0, d = 0;
    // Stays true when no arc can be put through the three points. The curve is then the straight
    // line from P1 to P3 and luk holds nothing useful.
    bool kolinearne = true;
    CLuk2d luk;
    bool gore = false; // the arc reaches above its centre
    bool dole = false;
};

// Lays the line out with the first bar on the y axis and the others parallel to it, then marks on
// each key bar the end that lies (1 - v) * L past its crossing. The arc through the three marks is
// what the parameters of the bars in between are read from.
CLinijaSerije::SKrivaPreseka CLinijaSerije::KrivaPreseka(double poc, double sred, double kraj, double L,
                                                         CToler const& tol) const
{
    SKrivaPreseka k;
    double L0 = 0.0;
    if (m_Poli3d.BrojSegmenata() > 0)
        L0 = CVektor(m_Poli3d.GetCvor(0),
                     m_Poli3d.GetCvor(m_eTipGeomLinije == eDuz ? 1 : m_Poli3d.BrojSegmenata()))
                 .Duzina();
    CArray<double, double> poli, ls;
    // The stored crossing is a parameter of the polyline, while the spacing of the bars is
    // measured in the line's own parameter, hence the conversion before it is used as a share of
    // cx and sy.
    poli.Add(m_dParamPresekaLS);
    ConvertParamPoli_toParamLS(poli, ls, tol);
    const double f = ls[0];
    // The line is tilted by what the bar angle lacks to a right angle. At 90 degrees cx = L0 and
    // sy = 0; at 60 degrees the tilt is 30, so cx is about 0.866 * L0 and sy is 0.5 * L0.
    const double theta = kPi / 2 - m_dUgao;
    k.cx = L0 * std::cos(theta);
    k.sy = L0 * std::sin(theta);
    k.d = L;
    // With L = 4 and poc = 0.25 the mark lies 3 above the line. The other two marks also add the
    // height that the tilted line has gained at their bars.
    k.P1 = CTacka2d(0, (1 - poc) * L);
    k.P2 = CTacka2d(k.cx * f, (1 - sred) * L + k.sy * f);
    k.P3 = CTacka2d(k.cx, (1 - kraj) * L + k.sy);
    int greska = 0;
    const CLuk2d luk(k.P1, k.P2, k.P3, greska);
    if (greska) return k;
    k.kolinearne = false;
    k.luk = luk;
    CGabarit2d g;
    luk.GetGabarit(g);
    const double cy = luk.GetCentar().GetY();
    // The tolerance keeps an arc that merely ends level with its centre from counting as being on
    // both sides.
    k.gore = g.GetMaxTeme().GetY() > cy + tol.GetTackaToler();
    k.dole = g.GetMinTeme().GetY() < cy - tol.GetTackaToler();
    return k;
}

int CLinijaSerije::MoguBitiParametriPresekaReprezenta(double poc, double sred, double kraj, double L,
                                                      CToler const& tol) const
{
    // Radial bars are not parallel, so the frame used by KrivaPreseka does not exist for them.
    if (m_bRadijalno) return 0;
    const SKrivaPreseka k = KrivaPreseka(poc, sred, kraj, L, tol);
    if (k.kolinearne) return 1;
    // Past the leftmost or rightmost point of its circle the curve turns back across the bars.
    return k.gore && k.dole ? 0 : 1;
}

// Gives each line parameter in ls the crossing parameter of its bar, read off the curve through
// the three key values. out gets the same size and order as ls.
void CLinijaSerije::GetParametrePresekaReprezenta(CArray<double, double> const& ls,
                                                  CArray<double, double>& out, double poc, double sred,
                                                  double kraj, double L, CToler const& tol) const
{
    out.SetSize(ls.GetSize());
    // With a radial line or three equal values there is no curve to follow, and each bar gets the
    // middle value.
    if (m_bRadijalno || (poc == sred && sred == kraj))
    {
        for (int i = 0; i < ls.GetSize(); ++i)
            out[i] = sred;
        return;
    }
    const SKrivaPreseka k = KrivaPreseka(poc, sred, kraj, L, tol);
    const CTacka2d C = k.kolinearne ? CTacka2d(0, 0) : k.luk.GetCentar();
    const double R = k.kolinearne ? 0.0 : k.luk.GetRadius();
    for (int i = 0; i < ls.GetSize(); ++i)
    {
        const double t = ls[i];
        double y = 0.0;
        if (k.kolinearne)
            y = k.P3.GetY() * t + k.P1.GetY() * (1 - t);
        else
        {
            const double dx = C.GetX() - t * k.cx;
            // Rounding can put a bar a hair outside the circle, and the max stops the root from
            // getting a negative number.
            const double s = std::sqrt(std::max(0.0, R * R - dx * dx));
            // A vertical line meets the circle twice. The half that the arc reaches decides which
            // of the two heights is taken, which is why MoguBitiParametriPresekaReprezenta refuses
            // arcs on both halves.
            y = k.gore ? C.GetY() + s : C.GetY() - s;
        }
        // The inverse of the marks in KrivaPreseka: take off the height of the tilted line, then
        // turn the distance back into a share. With L = 4, sy = 0 and y = 3 the result is 0.25. L
        // must not be zero.
        out[i] = 1 - (y - t * k.sy) / k.d;
    }
}

// The output order is representative, first bar, last bar. SetKljucneReprezente counts on it when
// it turns a grip index into a bar.
void CLinijaSerije::GetKljucneReprezente(double L, double sred, double poc, double kraj, OCArray<CDuz>& out,
                                         CToler const& tol) const
{
    out.RemoveAll();
    if (m_Poli3d.BrojSegmenata() < 1 || m_nizSegmenata.IsEmpty()) return;
    double poslednji = 1.0;
    if (m_eTipGeomLinije == eKrug)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[m_nizSegmenata.GetUpperBound()];
        // The closing bar of a circle falls on the first one, so the last key bar is the one
        // before it: with 13 stored bars, index 11.
        poslednji = s.GetParametarNaKomJeSipka(s.GetBrojKomada() - 2, 1.0);
    }
    CArray<double, double> param, v;
    param.Add(m_dParamPresekaLS);
    param.Add(0.0);
    param.Add(poslednji);
    v.Add(sred);
    v.Add(poc);
    v.Add(kraj);
    ReprezentiNaParam(param, v, L, out, tol);
}

void CLinijaSerije::GetReprezente(double L, double sred, double poc, double kraj, OCArray<CDuz>& out,
                                  CToler const& tol) const
{
    out.RemoveAll();
    if (m_Poli3d.BrojSegmenata() < 1 || m_nizSegmenata.IsEmpty()) return;
    CArray<double, double> ls, poli, v;
    GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    // Two parameters are needed for the same bar: ls to read its crossing value off the curve,
    // poli to find its place on the line.
    ConvertParamLS_toParamPoli(ls, poli, tol);
    GetParametrePresekaReprezenta(ls, v, poc, sred, kraj, L, tol);
    ReprezentiNaParam(poli, v, L, out, tol);
}

// Draws one straight bar for each pair from poli and v. The work is done in a flat frame at the
// representative's crossing, and the bars are taken back to the world at the end. The shorter
// array sets the number of bars, and out stays empty if the frame cannot be built.
void CLinijaSerije::ReprezentiNaParam(CArray<double, double> const& poli, CArray<double, double> const& v,
                                      double L, OCArray<CDuz>& out, CToler const& tol) const
{
    out.RemoveAll();
    const double duzina = m_Poli3d.Duzina();
    int segment = 0;
    double u = 0.0;
    // The bars lie in the line's plane: a frame of that plane at the representative.
    const CTacka X = m_Poli3d.GetTackuOdParam(m_dParamPresekaLS, duzina, segment, u, tol);
    CTransform T;
    if (!TransformUOkvir(X, TangentaUTacki(X, segment, tol), T, tol)) return;
    CTransform nazad = T;
    if (!nazad.InvertujTransformaciju()) return;
    CPoliLinija3d lokalna(m_Poli3d);
    lokalna.Transformisi(T);

    for (int i = 0; i < poli.GetSize() && i < v.GetSize(); ++i)
    {
        // This call also sets segment, which the tangent below depends on.
        const CTacka m = lokalna.GetTackuOdParam(poli[i], duzina, segment, u, tol);
        double ugao = 0.0;
        // For parallel bars on an arc the frame's x is already the chord, so the angle stays 0 and
        // the bars keep one direction.
        if (!ParalelniLuk())
        {
            CDuz duz;
            CLuk luk;
            const CVektor t = lokalna.GetSegment(segment, duz, luk, tol) == ASegment3d::SG_LUK3D
                                  ? luk.TangentaNaTacku(m, tol)
                                  : duz.GetVektor();
            ugao = std::atan2(t.GetY(), t.GetX());
        }
        const CVektor w = CVektor(std::cos(ugao + m_dUgao), std::sin(ugao + m_dUgao), 0) * L;
        const CTacka naLiniji(m.GetX(), m.GetY(), 0);
        // The crossing divides the bar by v. With L = 10 and v = 0.3 it starts 3 before the line
        // and ends 7 past it.
        CDuz bar(naLiniji - w * v[i], naLiniji + w * (1 - v[i]));
        bar.Transformisi(nazad);
        out.Add(bar);
    }
}

// Applies the shift of a grip to the crossing parameters in io, ordered representative, first,
// last. Grips come in pairs, start and end, for the same three bars. Returns 0 if nothing is
// gripped or the new position gives no valid crossing.
int CLinijaSerije::SetKljucneReprezente(double L, double io[3], OCArray<CDuz> const& reprezenti,
                                        int const gripovi[6], CVektor const& pomak, CToler const& tol)
{
    CPoliLinija3d crtez;
    GetGeometrijuZaCrtanje(crtez, tol);
    CDuz A;
    CLuk Aluk;
    if (crtez.BrojSegmenata() < 1 || reprezenti.GetSize() < 3) return 0;
    const bool luk = crtez.GetSegment(0, A, Aluk, tol) == ASegment3d::SG_LUK3D;
    int g = 0;
    while (g < 6 && !gripovi[g])
        ++g;
    if (g == 6) return 0;
    // The first gripped end decides: g = 3 is bar 1, gripped at its end.
    const int r = g / 2;
    const bool pocetak = g % 2 == 0;
    CDuz B = reprezenti[r];

    if (!m_bRadijalno)
    {
        // When all three values agree and each bar is gripped, the bars move as one and go on
        // sharing a value.
        const bool sva3 = io[0] == io[1] && io[1] == io[2] && (gripovi[0] || gripovi[1]) &&
                          (gripovi[2] || gripovi[3]) && (gripovi[4] || gripovi[5]);
        const CDuz D = luk ? CDuz(Aluk.GetTeme1(), Aluk.GetTeme2()) : A;
        CTransform T;
        if (!TransformUOkvir(D.GetTeme1(), D.GetVektor(), T, tol)) return 0;
        B.Transformisi(T);
        CVektor p = pomak;
        p.Transformisi(T);
        const CDuz2d B2(U2d(B.GetTeme1() + p), U2d(B.GetTeme2() + p));
        const bool bezSredine = io[0] == kNijePostavljen;
        // KrivaPreseka reads the member, so the new crossing must be set before the check below,
        // and this copy restores it if the curve is refused.
        const double staraSredina = m_dParamPresekaLS;
        double v = 0.0;
        if (!luk)
        {
            CDuz Dl = D;
            Dl.Transformisi(T);
            const CDuz2d D2(U2d(Dl.GetTeme1()), U2d(Dl.GetTeme2()));
            CTacka2d presek;
            if (r == 0)
            {
                // The representative has to hit the line itself, since the hit also becomes its
                // place on the line. The first and last bars may meet the line's extension.
                if (!B2.PresekSaDuzi(D2, v, presek, tol)) return 0;
            }
            else if (!PresekSaXosom(B2, v, tol))
                return 0;
            v = std::clamp(v, 0.0, 1.0);
            if (sva3)
                io[0] = io[1] = io[2] = v;
            else
                io[r] = v;
            if (r == 0)
            {
                double t = 0.0;
                D2.ParamTacke(presek, t, tol);
                m_dParamPresekaLS = std::clamp(t, 0.0, 1.0);
            }
            // An unset middle value becomes the mean of the other two: 0.2 and 0.6 give 0.4.
            if (bezSredine) io[0] = (io[1] + io[2]) / 2;
        }
        else
        {
            CLuk Al = Aluk;
            Al.Transformisi(T);
            int greska = 0;
            const CLuk2d A2(Al, greska);
            CTacka2d p1, p2;
            double t1 = 0.0, t2 = 0.0;
            const int n = greska ? 0 : B2.PresekSaLukom(A2, p1, p2, t1, t2, tol);
            if (n > 0)
                v = t1;
            else if (r == 0 || !PresekSaXosom(B2, v, tol))
                return 0;
            v = std::clamp(v, 0.0, 1.0);
            if (sva3) io[0] = io[1] = io[2] = v;
            io[r] = v;
            if (r == 0)
            {
                double t = 0.0;
                A2.ParamTacke(p1, t, tol);
                m_dParamPresekaLS = std::clamp(t, 0.0, 1.0);
            }
        }
        // The callee takes first, middle, last, whereas io holds the middle value first.
        if (!MoguBitiParametriPresekaReprezenta(io[1], io[0], io[2], L, tol))
        {
            m_dParamPresekaLS = staraSredina;
            return 0;
        }
        return 1;
    }

    // Radial bars need an arc, as their direction comes from its centre.
    if (!luk) return 0;
    CTransform T;
    CLuk::GetTransformToKanonskiPolozaj(Aluk, T, nullptr, tol);
    CLuk Ak = Aluk;
    Ak.Transformisi(T);
    B.Transformisi(T);
    CVektor p = pomak;
    p.Transformisi(T);
    const CTacka2d S = U2d(B.GetTeme1()), E = U2d(B.GetTeme2());
    const CTacka2d O(0, 0);
    const CTacka2d Q = (pocetak ? S : E) + CVektor2d(p.GetX(), p.GetY());
    // A grip on the centre gives no direction to lay the bar along.
    if (O.IsEqual(Q, tol)) return 0;
    const double q = (Q - O).Duzina();
    const bool pocetakBlizi = (S - O).Duzina() < (E - O).Duzina();
    const bool unutrasnji = pocetak ? pocetakBlizi : !pocetakBlizi;
    // An outer end closer to the centre than the length of the bar would push the inner end
    // through the centre.
    if (!unutrasnji && CToler::Veci(L, q, tol)) return 0;
    // The bar is laid anew on the ray from the centre through the grip, keeping its length. With L
    // = 4, an inner grip at 6 puts the other end at 10, and an outer grip at 10 puts it at 6.
    const CTacka2d drugi = O + (Q - O) * ((unutrasnji ? q + L : q - L) / q);
    const CDuz2d B2(pocetak ? Q : drugi, pocetak ? drugi : Q);
    CTacka2d p1, p2;
    double t1 = 0.0, t2 = 0.0;
    int n = 0;
    if (r == 0)
    {
        int greska = 0;
        const CLuk2d A2(Ak, greska);
        if (greska) return 0;
        n = B2.PresekSaLukom(A2, p1, p2, t1, t2, tol);
    }
    else
    {
        // The first and last bars only need their distance from the centre, so the full circle
        // serves even where the arc does not reach.
        n = CKrug2d(O, Ak.GetRadius()).PreseciSaDuzi(B2, p1, p2, tol);
        if (n > 0) B2.ParamTacke(p1, t1, tol);
    }
    if (n <= 0) return 0;
    const double v = std::clamp(t1, 0.0, 1.0);
    // Radial bars share one crossing parameter, so moving any key bar changes all three.
    io[0] = io[1] = io[2] = v;
    if (r == 0)
    {
        // The crossing as a parameter of the whole line: on a circle the drawn arc is shorter.
        CTransform nazad = T;
        if (!nazad.InvertujTransformaciju()) return 0;
        CTacka X(p1.GetX(), p1.GetY(), 0);
        X.Transformisi(nazad);
        const double t = m_Poli3d.GetParam(X, m_Poli3d.Duzina(), tol);
        // A negative parameter means the point was not found on the line, and the old crossing
        // stays.
        if (t >= 0) m_dParamPresekaLS = t;
    }
    return 1;
}
