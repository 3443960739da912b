// Filling the drawing cache of an arc or circle series line.
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/KeshZaCrtanjeLinijeSerije.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace LinijaSerijeKeshLuka
{
// Fills the drawing cache for series lines that are arcs or circles. Either one is first reduced
// to a single arc and moved into the cache system, where the 2D arc A is made from it. Radial bars
// then follow the radii, with their places taken straight from A, while parallel bars keep one
// angle to the chord and get their places through the parameters of the polyline. Both ways share
// the lambdas that sort bars and points by the flags SipkeZaCrtanje has just set. The offset
// outlines come last, and many of the exits there simply mean that none is needed.
constexpr double kPi = std::numbers::pi;

// The arc through p, m and q; their chord when they are collinear.
CPoliLinija2d Luk3(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, CToler const& tol)
{
    // Starts as failed, so the arc is used only if its constructor clears the flag.
    int greska = 1;
    const CLuk2d luk(p, m, q, greska);
    if (!greska) return CPoliLinija2d(luk, tol);
    return CPoliLinija2d(CDuz2d(p, q), tol);
}

// An outline arc through p, m and q; none when they are collinear.
void DodajLukObrisa(CKeshZaCrtanjeLinijeSerije& kesh, CTacka2d const& p, CTacka2d const& m, CTacka2d const& q)
{
    int greska = 1;
    const CLuk2d luk(p, m, q, greska);
    if (!greska) kesh.m_nizOfsetnihLinija.Add(CPoliLinija2d(luk, CToler::gDefltTol));
}

// Adds nothing when the ends coincide within the default tolerance, so no outline edge has zero
// length.
void DodajDuzObrisa(CKeshZaCrtanjeLinijeSerije& kesh, CTacka2d const& p, CTacka2d const& q)
{
    if (!p.IsEqual(q, CToler::gDefltTol))
        kesh.m_nizOfsetnihLinija.Add(CPoliLinija2d(CDuz2d(p, q), CToler::gDefltTol));
}

// The angle is in radians and the pole is the origin, which is the centre of the arc for radial
// bars.
CTacka2d Polarno(double r, double a)
{
    return CTacka2d(r * std::cos(a), r * std::sin(a));
}

// The unit vector from the origin to p.
CVektor2d Radijus(CTacka2d const& p, CToler const& tol)
{
    CVektor2d u(p.GetX(), p.GetY());
    u.Normalizuj(tol);
    return u;
}

// The result is 0 if GetAlfa leaves its argument untouched.
double Ugao(CTacka2d const& p)
{
    double a = 0.0;
    p.GetAlfa(a);
    return a;
}

int PresekVrsta(EtipSerije vrsta)
{
    return vrsta == eKonstSerijaUPoprecnomPreseku || vrsta == ePromSerijaUPoprecnomPreseku;
}
} // namespace LinijaSerijeKeshLuka

using namespace LinijaSerijeKeshLuka;

// Expects a cache already emptied by NapuniKesh. The exits taken before the 2D arc exists write
// nothing to it.
void CLinijaSerije::NapuniKeshLuka(CKeshZaCrtanjeLinijeSerije& kesh, EtipSerije vrsta, double ofsPoc,
                                   double ofsKraj, double ofsGore, double ofsDole, CToler const& tol,
                                   int redakPrikaz) const
{
    CDuz duz;
    CLuk luk3d;
    // w is the length that radial ticks are scaled by, and s turns a parameter of the series line
    // into one of the arc A.
    double w = 0.0, s = 1.0;
    if (m_eTipGeomLinije == eKrug)
    {
        if (m_Poli3d.BrojSegmenata() < 2) return;
        NapraviSkraceniLukOdKruga(luk3d, tol);
        // Parameters of a circle refer to its whole circumference, but A is shorter. If the
        // circumference is 62.83 and the arc 56.55, s is 1.111 and parameter 0.45 falls at 0.5 of
        // the arc.
        w = 2 * kPi * luk3d.GetRadius();
        s = w / luk3d.Duzina();
    }
    else
    {
        if (m_Poli3d.GetSegment(0, duz, luk3d, tol) != ASegment3d::SG_LUK3D) return;
        w = luk3d.Duzina();
    }
    CTransform T;
    T.SetJed();
    GetTransformToKesh(T, tol);
    // The arc must be in the cache system before its 2D form is made. T is needed again below for
    // the points of parallel bars.
    luk3d.Transformisi(T);
    int greska = 1;
    const CLuk2d A(luk3d, greska);
    if (greska) return;
    const CTacka2d sredina = A.SrednjaTacka();
    kesh.m_bSredinaLukaIznad = sredina.GetY() > 0 ? 1 : 0;

    const int presek = PresekVrsta(vrsta);
    const int n = m_nizSegmenata.GetSize();
    const double h = m_dVisina;
    CArray<double> parametri;
    CArray<int> izabrane;
    // This lambda and the next read izabrane when called, so j must be a bar of the segment last
    // passed to SipkeZaCrtanje.
    auto sipka = [&](CDuz2d const& d, int j)
    { (izabrane[j] ? kesh.m_nizRetkihSipki : kesh.m_nizSipki).Add(d); };
    auto tacka = [&](CTacka2d const& p, int j)
    { (izabrane[j] ? kesh.m_nizRetkihPreseka : kesh.m_nizPreseka).Add(p); };
    // Bar lines of kind 1: with sparse display every considered bar, else the inner ones.
    auto sipkeVisine = [&](auto const& tackaSipke, auto const& vrh)
    {
        const int m = parametri.GetSize();
        for (int j = redakPrikaz ? 0 : 1; j < (redakPrikaz ? m : m - 1); ++j)
        {
            const CTacka2d p = tackaSipke(j);
            sipka(CDuz2d(p, vrh(p)), j);
        }
    };
    // The edges at the start (and on the last segment at the end) and the far line.
    auto visina = [&](int i, CTacka2d const& p0, CTacka2d const& pm, CTacka2d const& p1, auto const& vrh)
    {
        // As on a straight line, a border between segments is added once, with both indices, and
        // only the last segment gets an end edge.
        kesh.DodajPoliOkvir(CPoliLinija2d(CDuz2d(p0, vrh(p0)), tol), i, i > 0 ? i - 1 : -1, 0);
        if (i == n - 1) kesh.DodajPoliOkvir(CPoliLinija2d(CDuz2d(p1, vrh(p1)), tol), i, -1, 0);
        kesh.DodajPoliOkvir(Luk3(vrh(p0), vrh(pm), vrh(p1), tol), i, -1, presek);
    };

    if (m_bRadijalno)
    {
        // The sign gives the side: a negative value points the bars toward the centre. Whether
        // there are bars with height at all is still decided by h.
        const double sh = GetOznacenaVisina();
        auto vrh = [&](CTacka2d const& p) { return p + Radijus(p, tol) * sh; };
        auto naLuku = [&](int j) { return A.GetTackaNaLuku(parametri[j] * s); };
        auto tik = [&](CTacka2d const& p, double d)
        {
            const CVektor2d u = Radijus(p, tol) * d;
            return CDuz2d(p - u, p + u);
        };
        for (int i = 0; i < n; ++i)
        {
            // The last segment ends exactly at the end of the arc. On a shortened circle an end
            // parameter of 1 times s would lie beyond it.
            const double a = m_nizSegmenata[i].GetPocParam() * s, q = i == n - 1 ? 1.0 : KrajSegmenta(i) * s;
            const CTacka2d p0 = A.GetTackaNaLuku(a), p1 = A.GetTackaNaLuku(q),
                           pm = A.GetTackaNaLuku((a + q) / 2);
            SipkeZaCrtanje(i, redakPrikaz, parametri, izabrane);
            const int m = parametri.GetSize();
            kesh.DodajPoliOkvir(Luk3(p0, pm, p1, tol), i, -1, presek);
            double t0 = Ugao(p0), t1 = Ugao(p1);
            // The limits are stored with the end not below the start. Starting at 5.5 and ending
            // at 0.5, the end becomes 0.5 + 6.283 = 6.783.
            if (!A.GetSmer()) std::swap(t0, t1);
            if (t1 < t0) t1 += 2 * kPi;
            kesh.m_nizPocetakSegmenta.Add(t0);
            kesh.m_nizKrajSegmenta.Add(t1);
            if (h > 0)
            {
                visina(i, p0, pm, p1, vrh);
                if (vrsta == eKonstSerijaUPoduznomPreseku) sipkeVisine(naLuku, vrh);
            }
            else if (redakPrikaz)
            {
                for (int j = 0; j < m; ++j)
                    sipka(tik(naLuku(j), 0.05 * w), j);
            }
            else
            {
                kesh.DodajPoliOkvir(CPoliLinija2d(tik(p0, 0.05 * w), tol), -1, -1, 0);
                if (i == n - 1) kesh.DodajPoliOkvir(CPoliLinija2d(tik(p1, 0.05 * w), tol), -1, -1, 0);
            }
            if (presek)
                for (int j = 0; j < m; ++j)
                {
                    tacka(naLuku(j), j);
                    if (h > 0) tacka(vrh(naLuku(j)), j);
                }
            // Plan ticks of a radial series are never sorted for sparse display.
            if (vrsta == eKonstSerijaUOsnovi)
                for (int j = 0; j < m; ++j)
                    kesh.m_nizSipki.Add(tik(naLuku(j), 0.035 * w));
        }
        kesh.m_bRadijalno = 1;
        // Radijus and Ugao above already count on the centre being at the origin.
        kesh.m_Centar = CTacka2d(0, 0);

        const CTacka2d pocetak = A.GetTeme1(), kraj = A.GetTeme2();
        if (vrsta == eKonstSerijaUOsnovi || (presek && h == 0))
        {
            if (ofsPoc <= 0 && ofsKraj <= 0) return;
            // The rest of the circle, from the end of the arc to its start.
            greska = 1;
            // The middle point is the middle of the arc mirrored through the centre. C starts at
            // the end of A, so ofsKraj is measured from its start and ofsPoc back from its end.
            const CLuk2d C(kraj, CTacka2d(-sredina.GetX(), -sredina.GetY()), pocetak, greska);
            if (greska) return;
            const double lc = C.Duzina();
            if (ofsPoc > 0 && 1 - ofsPoc / lc > 0)
            {
                // With a remainder 20 long and ofsPoc = 5, t is 0.75 and the outline runs from the
                // start of A through 0.875 to 0.75. An offset as long as the remainder or longer
                // adds nothing.
                const double t = 1 - ofsPoc / lc;
                DodajLukObrisa(kesh, pocetak, C.GetTackaNaLuku((t + 1) / 2), C.GetTackaNaLuku(t));
            }
            if (ofsKraj > 0 && ofsKraj / lc < 1)
            {
                const double t = ofsKraj / lc;
                DodajLukObrisa(kesh, kraj, C.GetTackaNaLuku(t / 2), C.GetTackaNaLuku(t));
            }
            return;
        }
        if (vrsta != eKonstSerijaUPoduznomPreseku && !presek) return;
        if (ofsPoc == 0 && ofsKraj == 0 && ofsGore == 0 && ofsDole == 0) return;
        const double R = A.GetRadius();
        // The base arc is the inner side for outward bars and the outer side for inward ones. With
        // R = 10 and offsets 1 and 2, sh = 3 gives radii 14 and 8, and sh = -3 gives 11 and 5.
        const double spolja = sh > 0 ? sh + R + ofsGore : R + ofsGore;
        const double unutra = sh > 0 ? R - ofsDole : sh + R - ofsDole;
        double b0 = Ugao(pocetak), b1 = Ugao(kraj);
        // An offset is a length on the base arc, so it turns the end by offset / R: 2 at R = 10 is
        // 0.2 rad. The sense of the turn flips with the side of the X axis on which the arc lies.
        if (ofsPoc != 0) b0 += sredina.GetY() >= 0 ? ofsPoc / R : -ofsPoc / R;
        if (ofsKraj != 0) b1 += sredina.GetY() > 0 ? -ofsKraj / R : ofsKraj / R;
        // Im and Om lie on the same circles as the corners, so they only settle which way round
        // the outline arcs go. Unequal end offsets therefore do no harm.
        const double znak = sredina.GetY() <= 0 ? -1 : 1;
        const CTacka2d I0 = Polarno(unutra, b0), O0 = Polarno(spolja, b0), I1 = Polarno(unutra, b1),
                       O1 = Polarno(spolja, b1), Im(0, znak * unutra), Om(0, znak * spolja);
        // The same rule as for a straight line: a side appears if it moves or changes its length.
        if (ofsPoc != 0 || ofsGore != 0 || ofsDole != 0) DodajDuzObrisa(kesh, I0, O0);
        if (ofsKraj != 0 || ofsGore != 0 || ofsDole != 0) DodajDuzObrisa(kesh, I1, O1);
        if (ofsPoc != 0 || ofsKraj != 0 || ofsGore != 0) DodajLukObrisa(kesh, O0, Om, O1);
        if (ofsPoc != 0 || ofsKraj != 0 || ofsDole != 0) DodajLukObrisa(kesh, I0, Im, I1);
        return;
    }

    // Parallel bars: points through the polyline, bars at the bar angle from the chord.
    const CDuz2d K(A.GetTeme1(), A.GetTeme2());
    const double c = K.Duzina();
    // When the arc sags below its start the angle is mirrored, so 60 degrees becomes -60 and the
    // bars point down, to the side of the sag.
    const double f = CToler::Manji(sredina.GetY(), A.GetTeme1().GetY(), tol) ? -m_dUgao : m_dUgao;
    const CVektor2d b = CVektor2d(std::cos(f), std::sin(f)) * h;
    auto vrh = [&](CTacka2d const& p) { return p + b; };
    const CVektor2d tik(0, 0.05 * c);
    const CVektor2d plan = CVektor2d(std::cos(f), std::sin(f)) * (0.035 * c);

    // Every point the segments need, evaluated once: per segment its start, middle and end, then
    // its considered bars.
    CArray<double, double> ls, poli;
    // Index in ls of each segment's first value. A segment with 4 bars takes 3 + 4 = 7 places, so
    // the next one starts 7 further on.
    CArray<int> prvi;
    for (int i = 0; i < n; ++i)
    {
        const double p = m_nizSegmenata[i].GetPocParam(), e = KrajSegmenta(i);
        // Sparse display changes only the flags, never the parameters, so 0 will do here and the
        // bars match those of the second call below.
        SipkeZaCrtanje(i, 0, parametri, izabrane);
        prvi.Add(ls.GetSize());
        ls.Add(p);
        ls.Add((p + e) / 2);
        ls.Add(e);
        for (int j = 0; j < parametri.GetSize(); ++j)
            ls.Add(parametri[j]);
    }
    ConvertParamLS_toParamPoli(ls, poli, tol);
    OCArray<CTacka> tacke3d;
    GetTackeOdParamPoli(poli, tacke3d, tol);
    // The points come back in the space of the polyline and have to go through T before they can
    // be combined with b, tik or plan.
    auto tacka2d = [&](int k)
    {
        CTacka p = tacke3d[k];
        p.Transformisi(T);
        return CTacka2d(p);
    };

    for (int i = 0; i < n; ++i)
    {
        const int k = prvi[i];
        const CTacka2d p0 = tacka2d(k), pm = tacka2d(k + 1), p1 = tacka2d(k + 2);
        // Called again because the arrays still hold the last segment of the loop above, and
        // because the flags are needed now.
        SipkeZaCrtanje(i, redakPrikaz, parametri, izabrane);
        const int m = parametri.GetSize();
        // The 3 skips the start, middle and end stored ahead of the bars.
        auto naLiniji = [&](int j) { return tacka2d(k + 3 + j); };
        kesh.DodajPoliOkvir(Luk3(p0, pm, p1, tol), i, -1, presek);
        if (h > 0)
        {
            visina(i, p0, pm, p1, vrh);
            if (vrsta == eKonstSerijaUPoduznomPreseku) sipkeVisine(naLiniji, vrh);
        }
        else if (redakPrikaz)
        {
            for (int j = 0; j < m; ++j)
                sipka(CDuz2d(naLiniji(j) - tik, naLiniji(j) + tik), j);
        }
        else
        {
            kesh.DodajPoliOkvir(CPoliLinija2d(CDuz2d(p0 - tik, p0 + tik), tol), -1, -1, 0);
            if (i == n - 1) kesh.DodajPoliOkvir(CPoliLinija2d(CDuz2d(p1 - tik, p1 + tik), tol), -1, -1, 0);
        }
        for (int j = 0; j < m; ++j)
        {
            const CTacka2d p = naLiniji(j);
            if (presek)
            {
                tacka(p, j);
                if (h > 0) tacka(p + b, j);
            }
            // Unlike the plan ticks of radial bars, these are sorted by the flags.
            if (vrsta == eKonstSerijaUOsnovi) sipka(CDuz2d(p - plan, p + plan), j);
        }
        // Limits are distances along the chord: parameter 0.25 on a chord of 8 gives 2. For radial
        // bars the same arrays hold angles.
        kesh.m_nizPocetakSegmenta.Add(m_nizSegmenata[i].GetPocParam() * c);
        kesh.m_nizKrajSegmenta.Add(KrajSegmenta(i) * c);
    }
    kesh.m_bRadijalno = 0;
    kesh.m_OsnovnaDuz = K;
    kesh.m_dUgaoSipki = f;
    // Parallel bars with height get no offset outline, and ofsGore and ofsDole are not used for
    // them at all.
    if (vrsta != eKonstSerijaUOsnovi && !(presek && h == 0)) return;
    // The shift is along X only, which relies on the chord lying in that direction in the cache
    // system. The size is tested without its sign, so a negative offset also adds a line, running
    // back from the end of the chord.
    if (std::fabs(ofsPoc) > tol.GetTackaToler())
        DodajDuzObrisa(kesh, K.GetTeme1() - CVektor2d(ofsPoc, 0), K.GetTeme1());
    if (std::fabs(ofsKraj) > tol.GetTackaToler())
        DodajDuzObrisa(kesh, K.GetTeme2(), K.GetTeme2() + CVektor2d(ofsKraj, 0));
}
