// Bar sections: the section parameter, the frame of the line at a position, where planes across
// a bar cut it, where a bar crosses the line and the straight line that stands for a bar.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Ravan.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const double kPi = 3.14159265358979323846;

// Passing the full length of the polyline makes t a share of the whole line. The segment index and
// the parameter within it are dropped here.
CTacka TackaNaPoli(CPoliLinija3d const& poli, double t, CToler const& tol)
{
    int segment = 0;
    double u = 0.0;
    return poli.GetTackuOdParam(t, poli.Duzina(), segment, u, tol);
}

// The shape turned about the origin by ugao.
CPoliLinija2d Okrenut(CPoliLinija2d const& oblik, double ugao)
{
    CTransform2d R;
    R.SetJed();
    R.Rotiraj(CTacka2d(0, 0), ugao);
    CPoliLinija2d p(oblik);
    p.Transformisi(R);
    return p;
}

// dx / dy, without dividing by zero.
double Odnos(CGabarit2d const& g)
{
    // A shape with no height counts as infinitely elongated, so it beats any finite ratio in the
    // search for the best turn.
    const double dy = g.GetDeltaY();
    return dy > 0.0 ? g.GetDeltaX() / dy : std::numeric_limits<double>::infinity();
}
} // namespace

void CLinijaSerije::SetParamPresekaLS(double p)
{
    m_dParamPresekaLS = p;
    // Only a circle is drawn shorter than its full line. A parameter whose point lies off the
    // drawn part falls back to 0.5, while the other line types keep p as given.
    if (m_eTipGeomLinije != eKrug) return;
    CToler const& tol = CToler::gDefltTol;
    CPoliLinija3d crtez;
    GetGeometrijuZaCrtanje(crtez, tol);
    if (!crtez.PripadaTacka(TackaNaPoli(m_Poli3d, p, tol), tol)) m_dParamPresekaLS = 0.5;
}

// Builds the transform from world coordinates into a frame with its origin at P, x along t, z
// along the normal of the line's plane and y = N x t. With N = (0,0,1) and t = (1,0,0), y is
// (0,1,0). Callers invert T to get back to the world. Returns 0 if the transform cannot be made.
int CLinijaSerije::TransformUOkvir(CTacka const& P, CVektor t, CTransform& T, CToler const& tol) const
{
    CVektor N = GetNormaluNaRavan();
    N.Normalizuj(tol);
    t.Normalizuj(tol);
    CVektor y = N * t;
    y.Normalizuj(tol);
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    const CVektor okvir[3] = {t, y, N};
    T.SetJed();
    return T.PrevediSistemUSistem(svet, CTacka(0, 0, 0), okvir, P) ? 1 : 0;
}

CVektor CLinijaSerije::TangentaUTacki(CTacka const& P, int segment, CToler const& tol) const
{
    // Parallel bars on an arc share one direction, so the chord from the first node to the last
    // stands in for the tangent at each point.
    if (ParalelniLuk()) return CVektor(m_Poli3d.GetCvor(0), m_Poli3d.GetCvor(m_Poli3d.BrojSegmenata()));
    CDuz duz;
    CLuk luk;
    // The inner max keeps the upper limit from falling below the lower one when the line has no
    // segments.
    segment = std::clamp(segment, 0, std::max(0, m_Poli3d.BrojSegmenata() - 1));
    if (m_Poli3d.GetSegment(segment, duz, luk, tol) == ASegment3d::SG_LUK3D)
        return luk.TangentaNaTacku(P, tol);
    return duz.GetVektor();
}

void CLinijaSerije::GetTransformToXYnaMestuPreseka(CTransform& T, CToler const& tol, int kraj,
                                                   double param) const
{
    // A negative param means that the place is chosen by kraj: 0 is the representative's crossing,
    // 1 the start of the line and anything else its end.
    if (param < 0) param = kraj == 0 ? m_dParamPresekaLS : kraj == 1 ? 0.0 : 1.0;
    T.SetJed();
    if (m_Poli3d.BrojSegmenata() < 1) return;
    const CTacka P = TackaNaPoli(m_Poli3d, param, tol);
    const int segment = m_eTipGeomLinije == eKrug && m_dParamPresekaLS > 0.5 ? 1 : 0;
    TransformUOkvir(P, TangentaUTacki(P, segment, tol), T, tol);
}

// Turns three shares of the bar's box into parameters along the bar. The bar is laid flat, a plane
// is put across its box at each share, and the first point where the plane cuts the bar gives the
// parameter.
void CLinijaSerije::SracunajPresekeSipke(CPoliLinija3d const& sipka, double rRepr, double rPoc, double rKraj,
                                         int popreko, CToler const& tol, int s)
{
    CToler const& d = CToler::gDefltTol;
    CPoliLinija3d kopija(sipka);
    CTransform T;
    kopija.GetTransformacijuUkanonskiPolozaj(T, d, nullptr);
    kopija.Transformisi(T);
    CGabarit G = kopija.GetGabarit();
    // A bar without height has nothing to divide along y, so the planes go across x whatever the
    // caller asked for.
    if (!popreko && CToler::Jednaki(G.GetDeltaY(), 0.0, tol)) popreko = 1;
    if (s >= 0 && s < kopija.BrojSegmenata())
    {
        const CVektor v(kopija.GetCvor(s), kopija.GetCvor(s + 1));
        // A segment that stands upright in the flattened position has no angle in the plane, so
        // the bar and its box stay as they are.
        if (!CVektor(v.GetX(), v.GetY(), 0).IsNull(tol))
        {
            CTransform R;
            R.SetJed();
            // Turning by the negative angle lays segment s along x. A segment pointing along (0,2)
            // has the angle pi/2 and is turned by -pi/2. The box must be taken again afterwards,
            // since its sides have changed.
            R.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), -std::atan2(v.GetY(), v.GetX()));
            kopija.Transformisi(R);
            G = kopija.GetGabarit();
        }
    }
    const double duzina = kopija.Duzina();
    const double r[3] = {rRepr, rPoc, rKraj};
    double* const cilj[3] = {&m_dParamPresekaSipkeSred, &m_dParamPresekaSipkePoc, &m_dParamPresekaSipkeKraj};
    for (int i = 0; i < 3; ++i)
    {
        const CTacka min = G.GetMinTeme();
        // With a box that starts at x = -2 and is 10 wide, a share of 0.25 puts the plane at x =
        // 0.5.
        const CTacka P = popreko ? CTacka(min.GetX() + r[i] * G.GetDeltaX(), 0, 0)
                                 : CTacka(0, min.GetY() + r[i] * G.GetDeltaY(), 0);
        int greska = 0;
        const CRavan ravan(P, popreko ? CVektor(1, 0, 0) : CVektor(0, 1, 0), greska);
        OCArray<CTacka> preseci;
        if (!greska) kopija.PreseciSaRavni(ravan, preseci, tol);
        // A plane that misses the bar leaves the earlier value of that parameter in place, and so
        // does a negative result from GetParam below.
        if (preseci.IsEmpty()) continue;
        const double q = kopija.GetParam(preseci[0], duzina, d);
        if (q >= 0) *cilj[i] = q;
    }
}

// Finds where the bar meets the line and derives the straight representative through that point:
// its angle in the line's frame, its share p and its two ends in world coordinates. Returns 0 when
// there is no usable crossing or direction. By then some of the outputs may already be written, so
// they count only after a 1.
int CLinijaSerije::ProveriPresekSaSipkom_NadjiUgao(CPoliLinija3d const& sipka, CTransform const& polozaj,
                                                   int s, double& ugao, double& p, CDuz& reprezent,
                                                   double& tLS, double& tSipka, int& poX, int& ogledalo,
                                                   CToler const& tol) const
{
    CArray<double, double> naSipki, naLiniji;
    CPoliLinija3d::Preseci(sipka, m_Poli3d, naSipki, naLiniji, tol, 0);
    if (naSipki.IsEmpty() || m_Poli3d.Podskup(sipka, tol)) return 0;
    // The two arrays run in step, so the first entries describe the same crossing, once on the bar
    // and once on the line.
    tSipka = naSipki[0];
    tLS = naLiniji[0];
    const CTacka X = TackaNaPoli(m_Poli3d, tLS, tol);

    CTransform Tl;
    if (!TransformUOkvir(X, TangentaUTacki(X, 0, tol), Tl, tol)) return 0;
    // The bar's placement comes first and the line's frame second, so M takes the bar's own axes
    // straight into the plane of the line.
    CTransform M = polozaj;
    M.DodajTransform(Tl);
    auto uRavni = [&](CVektor v)
    {
        v.Transformisi(M);
        v = CVektor(v.GetX(), v.GetY(), 0);
        if (!v.IsNull(tol)) v.Normalizuj(tol);
        return v;
    };
    // An axis perpendicular to the plane projects to nothing and is rebuilt at a right angle to
    // the other one: y = (0,1) gives x = (1,0).
    CVektor x = uRavni(CVektor(1, 0, 0)), y = uRavni(CVektor(0, 1, 0));
    if (x.IsNull(tol))
        x = CVektor(y.GetY(), -y.GetX(), 0);
    else if (y.IsNull(tol))
        y = CVektor(-x.GetY(), x.GetX(), 0);
    CVektor z = x * y;
    z.Normalizuj(tol);
    // Projected axes need not be perpendicular. Here x is kept and y is squared to it, and a z
    // that points down means the bar is seen mirrored.
    y = z * x;
    y.Normalizuj(tol);
    ogledalo = z.GetZ() < 0 ? 1 : 0;

    CPoliLinija3d kanon(sipka);
    CTransform Tc;
    kanon.GetTransformacijuUkanonskiPolozaj(Tc, tol, nullptr);
    kanon.Transformisi(Tc);
    const CGabarit G = kanon.GetGabarit();
    const double w = G.GetDeltaX(), h = G.GetDeltaY();
    CTacka Xc = X;
    Xc.Transformisi(Tc);

    double o = 0.0;
    if (s >= 0)
    {
        if (s >= kanon.BrojSegmenata()) return 0;
        const CVektor razlika(kanon.GetCvor(s), kanon.GetCvor(s + 1));
        CVektor v = razlika;
        v.Transformisi(M);
        if (CVektor(razlika.GetX(), razlika.GetY(), 0).IsNull(tol)) return 0;
        CTransform R;
        R.SetJed();
        // Turning about Xc keeps the crossing in place, so its x can be compared with the turned
        // box directly.
        R.Rotiraj(Xc, CVektor(0, 0, 1), -std::atan2(razlika.GetY(), razlika.GetX()));
        CPoliLinija3d okrenut(kanon);
        okrenut.Transformisi(R);
        const CGabarit G2 = okrenut.GetGabarit();
        if (G2.GetDeltaX() <= 0.0) return 0;
        p = (Xc.GetX() - G2.GetMinTeme().GetX()) / G2.GetDeltaX();
        o = G2.GetDeltaX();
        if (CVektor(v.GetX(), v.GetY(), 0).IsNull(tol)) return 0;
        ugao = std::atan2(v.GetY(), v.GetX());
        poX = 1;
    }
    else
    {
        const double ax = std::atan2(x.GetY(), x.GetX());
        const double a = OstarUgao(ax);
        if (CToler::Jednaki(h, 0.0, tol))
        {
            if (IspodNajmanjegUgla(ax)) return 0;
            poX = 1;
        }
        else
            poX = a >= h * (kPi / 2) / (h + w) ? 1 : 0;
        CVektor const& osa = poX ? x : y;
        ugao = std::atan2(osa.GetY(), osa.GetX());
        o = poX ? w : h;
        if (!(o > 0.0)) return 0;
        p = poX ? (Xc.GetX() - G.GetMinTeme().GetX()) / w : (Xc.GetY() - G.GetMinTeme().GetY()) / h;
    }
    // The crossing may lie slightly outside the box, and p has to stay a share of the
    // representative.
    p = std::clamp(p, 0.0, 1.0);

    const CVektor pravac(std::cos(ugao), std::sin(ugao), 0);
    // The crossing is the origin of the frame, so p splits the length around it. With o = 8 and p
    // = 0.25 the first end lies at +6 and the second at -2.
    reprezent.SetTemena(CTacka(0, 0, 0) + pravac * ((1 - p) * o), CTacka(0, 0, 0) - pravac * (p * o));
    CTransform nazad = Tl;
    if (!nazad.InvertujTransformaciju()) return 0;
    reprezent.Transformisi(nazad);
    return 1;
}

// Tries each side of the shape laid along x and also along y, keeps the turn with the most
// elongated box and then picks one axis of that box as the representative. The result runs through
// the origin. Returns 0 for a shape without extent or for a flat one too close to the line,
// leaving duz untouched.
int CLinijaSerije::NadjiNajboljuDuzReprezenta(CPoliLinija2d const& oblik, CDuz2d& duz, CToler const& tol)
{
    auto nazad = [&](CDuz2d d, double ugao)
    {
        CTransform2d R;
        R.SetJed();
        R.Rotiraj(CTacka2d(0, 0), ugao);
        d.Transformisi(R);
        duz = d;
    };
    double najbolji = 0.0, rho = 0.0;
    for (int i = 0; i < oblik.BrojSegmenata(); ++i)
    {
        const CVektor2d v = oblik.GetCvor(i + 1) - oblik.GetCvor(i);
        const double alfa = std::atan2(v.GetY(), v.GetX());
        const CGabarit2d g = Okrenut(oblik, -alfa).GetGabarit();
        // A box without height means that the whole shape lies along this side, so no other turn
        // can do better.
        if (CToler::Jednaki(g.GetDeltaY(), 0.0, tol))
        {
            if (IspodNajmanjegUgla(alfa)) return 0;
            nazad(CDuz2d(CTacka2d(g.GetMinTeme().GetX(), 0), CTacka2d(g.GetMaxTeme().GetX(), 0)), alfa);
            return 1;
        }
        // The strict comparison keeps the first of several equally good turns.
        if (Odnos(g) > najbolji)
        {
            najbolji = Odnos(g);
            rho = -alfa;
        }
        const CGabarit2d g2 = Okrenut(oblik, kPi / 2 - alfa).GetGabarit();
        if (Odnos(g2) > najbolji)
        {
            najbolji = Odnos(g2);
            rho = kPi / 2 - alfa;
        }
    }
    const CGabarit2d g = Okrenut(oblik, rho).GetGabarit();
    const double dx = g.GetDeltaX(), dy = g.GetDeltaY();
    if (!(dx + dy > 0.0)) return 0;
    const double a = OstarUgao(-rho);
    // The same proportional limit as in ProveriPresekSaSipkom_NadjiUgao, here on the angle that
    // undoes the best turn: x extent 3 and y extent 1 give 22.5 degrees.
    if (a >= dy * (kPi / 2) / (dy + dx))
        nazad(CDuz2d(CTacka2d(g.GetMinTeme().GetX(), 0), CTacka2d(g.GetMaxTeme().GetX(), 0)), -rho);
    else
        nazad(CDuz2d(CTacka2d(0, g.GetMinTeme().GetY()), CTacka2d(0, g.GetMaxTeme().GetY())), -rho);
    return 1;
}
