// Herring-bone strokes of a series area.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <cmath>
#include <numbers>

namespace OblastSerijeRibljaKost
{
constexpr double kPi = std::numbers::pi;

// The angle of v folded into 0..pi.
double UgaoPravca(CVektor2d const& v)
{
    // atan2 runs from -pi to pi; adding pi to negative angles makes opposite directions equal, so
    // (0, -1) gives pi/2 just as (0, 1) does.
    const double a = std::atan2(v.GetY(), v.GetX());
    return a < 0 ? a + kPi : a;
}

// Collects the strokes in the area's plane and places them in the drawing.
struct Potezi
{
    // These refer to the caller's objects, so a Potezi must not outlive them.
    OCArray<CPoliLinija3d>& out;
    CTransform const& polozaj;
    CToler const& tol;

    void Dodaj(CPoliLinija2d const& p)
    {
        CPoliLinija3d q(p, tol);
        q.Transformisi(polozaj);
        out.Add(q);
    }
    void Duz(CTacka2d const& a, CTacka2d const& b)
    {
        // Coinciding ends draw nothing, so callers need no test for a zero stroke length.
        if (!a.IsEqual(b, tol)) Dodaj(CPoliLinija2d(CDuz2d(a, b), tol));
    }
    // From the foot over u, or centred on it.
    void Crtica(CTacka2d const& p, CVektor2d const& u, int odTacke)
    {
        if (odTacke)
            Duz(p, p + u);
        else
            Duz(p - u * 0.5, p + u * 0.5);
    }
    void Kosa(CTacka2d const& p, double ugao, double velicina)
    {
        CVektor2d d;
        d.SetPolar(velicina / 2, ugao);
        Duz(p - d, p + d);
    }
    // Two arcs about p through p + r s/2, p + n s/2, p - r s/2 and back through p - n s/2.
    void Krug(CTacka2d const& p, CVektor2d const& r, CVektor2d const& n, double s)
    {
        const CTacka2d a = p + r * (s / 2), b = p - r * (s / 2);
        // Both start as failure, and one arc that cannot be made drops the whole circle. r and n
        // must be perpendicular unit vectors for s to be the diameter.
        int e1 = 1, e2 = 1;
        const CLuk2d l1(a, p + n * (s / 2), b, e1), l2(b, p - n * (s / 2), a, e2);
        if (e1 || e2) return;
        CPoliLinija2d k;
        if (!k.DodajSegment(l1, tol, false) || !k.DodajSegment(l2, tol, false)) return;
        Dodaj(k);
    }
};
} // namespace OblastSerijeRibljaKost

using namespace OblastSerijeRibljaKost;

// Brings the series line into the area's plane and lets GetPruzanjaSipki find where each bar meets
// sides 0 and 2. nazad must be the inverse of m_Transform. A missed side comes back as -1, and the
// bars themselves are dropped.
void COblastSerije::StopeSipki(CLinijaSerije const& ls, CTransform const& nazad,
                               CArray<double, double> const& parametri, CArray<double, double>& naNultoj,
                               CArray<double, double>& naDrugoj, CToler const& tol) const
{
    CPoliLinija3d linija = ls.GetPoli3d();
    linija.Transformisi(nazad);
    CPoliLinija2d linija2d;
    linija.GetProjektovanuPoli2dSaLukovima(linija2d, tol);
    OCArray<CDuz2d> sipke;
    GetPruzanjaSipki(m_Poli2d, linija2d, parametri, naNultoj, naDrugoj, sipke, tol);
}

// Draws a stroke for each bar at the dimension line, plus an oblique tick for simbol 2 or a circle
// for simbol 3; simbol 0 leaves out empty. A curved series line applies its parameters to K
// directly, while a straight one first carries them along the bars to side 0 or 2.
void COblastSerije::GetGeometrijuZaRibljuKost(CLinijaSerije const& ls, int retko, int simbol, double duzina,
                                              double velicina, OCArray<CPoliLinija3d>& out, int odTacke,
                                              CToler const& tol, int podrazumevanoRetko) const
{
    out.RemoveAll();
    if (simbol == 0) return;
    CArray<double, double> parametri;
    if (retko && podrazumevanoRetko)
        ls.GetParametrePresekaZaCrtanjePodrazumevanoRetko(parametri, nullptr);
    else
        ls.GetParametrePresekaZaCrtanje(parametri, retko, nullptr, 0);

    CTransform nazad = m_Transform;
    nazad.InvertujTransformaciju();
    CPoliLinija3d kl;
    GetKotnaLinija(kl, tol, nullptr);
    // The reversed run fits the parameters of a curved series line and of side 2; the straight
    // case on side 0 turns K back below.
    kl.Obrni();
    kl.Transformisi(nazad);
    CPoliLinija2d K;
    kl.GetProjektovanuPoli2dSaLukovima(K, tol);
    if (K.BrojSegmenata() == 0) return;
    Potezi potezi{out, m_Transform, tol};

    if (ls.GetTipGeomLinije() != CLinijaSerije::eDuz)
    {
        CDuz2d s1(m_Poli2d.GetCvor(1), m_Poli2d.GetCvor(2)), s3(m_Poli2d.GetCvor(3), m_Poli2d.GetCvor(4));
        const CTacka2d c = GetCentarRadijalneOblasti(s1, s3, tol);
        const bool ka = CToler::VeciJednak(m_dParamKL2, 0.0, tol);
        for (int i = 0; i < parametri.GetSize(); ++i)
        {
            const CTacka2d p = K.TackaOdParama(parametri[i], tol);
            // At the centre itself there is no radial direction to draw along.
            if (p.IsEqual(c, tol)) continue;
            CVektor2d r = p - c;
            r.Normalizuj(tol);
            const CVektor2d smer = ka ? -r : r;
            potezi.Crtica(p, smer * duzina, odTacke);
            if (simbol == 2) potezi.Kosa(p, std::atan2(smer.GetY(), smer.GetX()) + kPi / 4, velicina);
            if (simbol == 3) potezi.Krug(p, r, CVektor2d(-r.GetY(), r.GetX()), velicina);
        }
        return;
    }

    CArray<double, double> naNultoj, naDrugoj;
    StopeSipki(ls, nazad, parametri, naNultoj, naDrugoj, tol);

    const bool kodDruge = CToler::ManjiJednak(m_dParamKL2, 0.0, tol);
    if (!kodDruge) K.ObrniPoligon();
    CArray<double, double> const& stope = kodDruge ? naDrugoj : naNultoj;
    // The first node of side 2 reversed, or of side 0.
    const CTacka2d prvi = m_Poli2d.GetCvor(kodDruge ? 3 : 0);

    CVektor2d v(m_Poli2d.GetCvor(3), m_Poli2d.GetCvor(4));
    v.Normalizuj(tol);
    if (CToler::VeciJednak(m_dParamKL2, 0.0, tol)) v = -v;
    const CVektor2d n(-v.GetY(), v.GetX());
    // The stroke points from the dimension line towards the side. When the reference point falls
    // on that node the difference is null, and the bar direction stands in.
    CVektor2d u = prvi - URavan(GetRefTackuKotneLinije(tol));
    if (u.IsNull(tol))
        u = v;
    else
        u.Normalizuj(tol);
    u *= duzina;
    const double a0 = UgaoPravca(v);

    CDuz2d duz;
    CLuk2d luk;
    // A straight K has one direction for all bars; on an arc the tangent is taken at each foot.
    const bool pravaK = K.GetSegment(0, duz, luk, tol) == CSegment2d::SG_DUZ2D;
    for (int i = 0; i < stope.GetSize(); ++i)
    {
        // A bar that misses the side has no foot.
        if (stope[i] < 0) continue;
        const CTacka2d p = K.TackaOdParama(stope[i], tol);
        potezi.Crtica(p, u, odTacke);
        if (simbol == 2)
        {
            const double a1 = UgaoPravca(pravaK ? duz.GetVektor() : luk.TangentaNaTacku(p, tol));
            double ugao = (a0 + a1) / 2;
            // The tick bisects the obtuse angle between bar and dimension line: 120 and 0 degrees
            // give 60, while 60 and 0 give 30, which is turned to 120. At a right angle the mean
            // of 45 stays.
            if (!CToler::VeciJednak(std::fabs(a1 - a0), kPi / 2, CToler::gDefltTol)) ugao += kPi / 2;
            potezi.Kosa(p, ugao, velicina);
        }
        if (simbol == 3) potezi.Krug(p, v, n, velicina);
    }
}
