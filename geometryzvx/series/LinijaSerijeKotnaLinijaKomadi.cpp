// The dimension line of a series line in pieces, with its extension lines and terminal marks.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// The point of polyline p at parameter t over its length.
CTacka KomadiTackaOd(CPoliLinija3d const& p, double t, double duzina, CToler const& tol)
{
    int segment = 0;
    double u = 0.0;
    return p.GetTackuOdParam(t, duzina, segment, u, tol);
}

void KomadiDodajDuz(OCArray<CPoliLinija3d>& niz, CTacka const& a, CTacka const& b, CToler const& tol)
{
    if (a.IsEqual(b, tol)) return;
    CPoliLinija3d p;
    p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol);
    niz.Add(p);
}

// A dot: the circle of diameter b about p, as two half arcs in the plane of n.
void KomadiDodajKruzic(OCArray<CPoliLinija3d>& niz, CTacka const& p, CVektor const& n, double b,
                       CToler const& tol)
{
    const CVektor e1 = n.GetProizvoljnuNormalu(CToler::gDefltTol);
    // For a circle of diameter b, n and e1 must have unit length, since both scale the radius.
    const CVektor e2 = e1 * n;
    int g1 = 0, g2 = 0;
    const CLuk prvi(p + e1 * (b / 2), p + e2 * (b / 2), p - e1 * (b / 2), g1);
    const CLuk drugi(p - e1 * (b / 2), p - e2 * (b / 2), p + e1 * (b / 2), g2);
    if (g1 || g2) return;
    CPoliLinija3d krug;
    if (krug.DodajSegment(prvi, TPL_KRAJ, 0, tol) && krug.DodajSegment(drugi, TPL_KRAJ, 0, tol))
        niz.Add(krug);
}
} // namespace

// Gives 0, 1 or 2 for no bar, one bar, or a range from the first to the last bar. With N = 5,
// owning just the start bar gives indices 0 to 3, owning just the end bar 1 to 4.
int CLinijaSerije::OpsegSipkiSegmenta(int i, double& p0, double& p1) const
{
    CSegmentLinijeSerije const& s = m_nizSegmenata[i];
    const int N = s.GetBrojKomada();
    const double e = KrajSegmenta(i);
    const int f = s.GetPripadaPocSipka() ? 0 : 1;
    // On a full circle the closing bar is left out, because it falls on the first one.
    const int l = s.GetPripadaKrajSipka() && !PoslednjiNaKrugu(i) ? N - 1 : N - 2;
    p0 = s.GetParametarNaKomJeSipka(f, e);
    p1 = s.GetParametarNaKomJeSipka(l, e);
    // p0 and p1 are already set here, so the result and not the parameters tells whether there is
    // a range.
    if (s.ImaNulaKomada() || N == s.GetBrojIskljucenihSipkiIzBroja() || l < f) return 0;
    return f == l ? 1 : 2;
}

// Stretches parameters of a full circle onto its shortened arc, so that the next to last bar
// position lands on the arc's end. With one segment of 9 evenly spaced pieces, that position is
// 0.875 and the factor about 1.143.
double CLinijaSerije::SkalaKotneLinije() const
{
    if (m_eTipGeomLinije != eKrug || m_nizSegmenata.IsEmpty()) return 1.0;
    CSegmentLinijeSerije const& s = m_nizSegmenata[m_nizSegmenata.GetUpperBound()];
    const double p = s.GetParametarNaKomJeSipka(s.GetBrojKomada() - 2, 1.0);
    return p > 0.0 ? 1.0 / p : 1.0;
}

CPoliLinija3d CLinijaSerije::KomadKotneLinije(CPoliLinija3d const& k, double p0, double p1, double skala,
                                              CToler const& tol) const
{
    CArray<double, double> ls, poli;
    ls.Add(p0);
    ls.Add(p1);
    // k is measured by its own length, so the parameters of the series line are first converted to
    // those of the polyline.
    ConvertParamLS_toParamPoli(ls, poli, tol);
    const double L = k.Duzina();
    // The factor can carry a parameter near the closing point past the end: 1.0 would become
    // 1.143, so it is held at 1.
    const CTacka P0 = KomadiTackaOd(k, std::min(skala * poli[0], 1.0), L, tol);
    const CTacka P1 = KomadiTackaOd(k, std::min(skala * poli[1], 1.0), L, tol);
    CPoliLinija3d komad;
    if (m_eTipGeomLinije != eDuz)
    {
        // The middle parameter picks the third point, which makes the arc follow k on the right
        // side; if the three points make no arc, the chord is used.
        const CTacka M = KomadiTackaOd(k, std::min(skala * (poli[0] + poli[1]) / 2, 1.0), L, tol);
        int greska = 0;
        const CLuk luk(P0, M, P1, greska);
        if (!greska)
        {
            komad.DodajSegment(luk, TPL_KRAJ, 0, tol);
            return komad;
        }
    }
    // Coinciding ends leave the piece empty, which GeometrijaMedjukote reports as -1.
    if (!P0.IsEqual(P1, tol)) komad.DodajSegment(CDuz(P0, P1), TPL_KRAJ, 0, tol);
    return komad;
}

void CLinijaSerije::GetKotnuLinijuPodeljenuNaSegmente(OCArray<CPoliLinija3d>& komadi, CToler const& tol) const
{
    CPoliLinija3d K, R;
    GetKotnuIrefPoli(K, R, tol);
    const int n = m_nizSegmenata.GetSize();
    komadi.RemoveAll();
    // One piece per segment, because callers look pieces up by segment index.
    komadi.SetSize(n);
    const double skala = SkalaKotneLinije();
    for (int i = 0; i < n; ++i)
    {
        double p0 = 0.0, p1 = 0.0;
        // A segment with fewer than two bars still needs a piece for its label, so its full range
        // is used instead of the range of its bars.
        if (OpsegSipkiSegmenta(i, p0, p1) < 2)
        {
            p0 = m_nizSegmenata[i].GetPocParam();
            p1 = KrajSegmenta(i);
        }
        komadi[i] = KomadKotneLinije(K, p0, p1, skala, tol);
    }
}

// Builds the dimension line in linije and the extension lines and terminal marks in oznake. With
// celaLinija the whole line and one link to the reference edge are given, and oznake stays empty.
void CLinijaSerije::GetGeometrijuZaKotnuLinijuKSP(OCArray<CPoliLinija3d>& linije, int celaLinija,
                                                  int redakPrikaz, int vrstaOznake, double a, double b,
                                                  OCArray<CPoliLinija3d>& oznake, int odKotneLinije,
                                                  CToler const& tol, int podrazumevanoRetko) const
{
    linije.RemoveAll();
    oznake.RemoveAll();
    CPoliLinija3d K, R;
    GetKotnuIrefPoli(K, R, tol);
    if (celaLinija)
    {
        linije.Add(K);
        if (K.BrojCvorova() > 0 && R.BrojCvorova() > 0)
            KomadiDodajDuz(linije, K.GetCvor(0), R.GetCvor(0), tol);
        return;
    }
    const double skala = SkalaKotneLinije();
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        double p0 = 0.0, p1 = 0.0;
        // Unlike GetKotnuLinijuPodeljenuNaSegmente, segments with fewer than two bars are skipped,
        // so the index in linije doesn't follow the segment index.
        if (OpsegSipkiSegmenta(i, p0, p1) == 2) linije.Add(KomadKotneLinije(K, p0, p1, skala, tol));
    }
    if (vrstaOznake == 0) return;
    const int unutarVisine = KotnaLinijaUnutarVisine();

    CArray<double, double> ls, poli;
    if (redakPrikaz && podrazumevanoRetko)
        GetParametrePresekaZaCrtanjePodrazumevanoRetko(ls, nullptr);
    else
        GetParametrePresekaZaCrtanje(ls, redakPrikaz, nullptr, 0);
    ConvertParamLS_toParamPoli(ls, poli, tol);

    double o = 1.0;
    CTacka C;
    CVektor y;
    if (m_bRadijalno)
    {
        CLuk luk;
        LukKotneLinije(luk, tol);
        if (m_eTipGeomLinije == eKrug)
        {
            NapraviSkraceniLukOdKruga(luk, tol);
            // Same purpose as SkalaKotneLinije, but taken from the lengths: if the shortened arc
            // covers 7/8 of the circle, o is 8/7 and a parameter of 0.875 maps to 1.
            if (luk.Duzina() > 0.0) o = 2 * std::numbers::pi * luk.GetRadius() / luk.Duzina();
        }
        C = luk.GetCentar();
    }
    else
        y = PravacSipki(tol);
    const double LK = K.Duzina(), LR = R.Duzina();
    const CVektor n = GetNormaluNaRavan();

    for (int j = 0; j < poli.GetSize(); ++j)
    {
        const double q = std::clamp(o * poli[j], 0.0, 1.0);
        const CTacka P = KomadiTackaOd(K, q, LK, tol);
        // The same parameter on both polylines pairs the points, so the extension line leads from
        // the dimension line to its counterpart on the reference edge.
        const CTacka Q = KomadiTackaOd(R, q, LR, tol);
        CVektor u(P, Q);
        // P and Q coincide when the dimension line lies on the reference edge. Inside the strip
        // the direction then comes from the centre or the bars; otherwise u stays null and no
        // extension line is added.
        if (u.IsNull(tol) && unutarVisine) u = m_bRadijalno ? CVektor(C, Q) : y;
        double g = std::numbers::pi / 4;
        CVektor tau;
        if (vrstaOznake == 2 && !K.TangentaUTacki(P, tau, tol)) tau = CVektor();
        if (!u.IsNull(tol))
        {
            u.Normalizuj(tol);
            // Inside the strip, or when not drawn from the dimension line, the extension line is
            // centred on P with length a; otherwise it starts at P and runs a towards the
            // reference edge.
            if (unutarVisine || !odKotneLinije)
                KomadiDodajDuz(oznake, P - u * (a / 2), P + u * (a / 2), tol);
            else
                KomadiDodajDuz(oznake, P, P + u * a, tol);
            if (vrstaOznake == 2)
            {
                g = CVektor::UgaoRef(tau, u, n);
                // Puts the slanted mark through the middle of the obtuse angle between the two
                // lines: 90 degrees gives 45, 120 gives 60, and 60 gives 120.
                g = CToler::VeciJednak(std::fabs(g), std::numbers::pi / 2, tol) ? g / 2
                                                                                : (g + std::numbers::pi) / 2;
            }
        }
        if (vrstaOznake == 2)
        {
            CVektor v = tau;
            CVektor::GetVektorIzRavniPodUglom(tau, v, n, g, tol);
            KomadiDodajDuz(oznake, P - v * (b / 2), P + v * (b / 2), tol);
        }
        else if (vrstaOznake == 3)
            KomadiDodajKruzic(oznake, P, n, b, tol);
    }
}
