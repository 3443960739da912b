// Positions along a series line: the polyline and the series-line (LS) scales, points and
// segments at them, the bars listed for drawing and the fixed point.
#include "geometryzvx/series/LinijaSerije.h"

#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <vector>

namespace
{
// Growth step of the position lists, so that adding bars one by one does not enlarge the storage
// each time.
const int kKorakRasta = 200;

// A parallel arc in its canonical position: the arc, its chord along x and the direction of
// the bars.
struct SKanonskiLuk
{
    CLuk2d luk;
    CDuz2d tetiva;
    CVektor2d pravac; // unit
    // Stays false until the arc and the direction are both ready; the other fields may be read
    // after it is true.
    bool ispravan = false;
};

SKanonskiLuk KanonskiLuk(CLuk const& luk, CVektor const& pravacSipki, CToler const& tol)
{
    SKanonskiLuk k;
    CTransform T;
    // The arc and the bar direction go through the same T, which keeps the angle between them.
    CLuk::GetTransformToKanonskiPolozaj(luk, T, nullptr, tol);
    CLuk kanonski(luk);
    kanonski.Transformisi(T);
    int greska = 0;
    k.luk = CLuk2d(kanonski, greska);
    if (greska) return k;
    k.tetiva = CDuz2d(k.luk.GetTeme1(), k.luk.GetTeme2());
    CVektor pravac = pravacSipki;
    pravac.Transformisi(T);
    k.pravac = CVektor2d(pravac.GetX(), pravac.GetY());
    // Dropping z can leave nothing of the direction, and a null vector cannot be made unit length.
    if (k.pravac.IsNull(tol)) return k;
    k.pravac.Normalizuj(tol);
    k.ispravan = true;
    return k;
}

// The first arc of a line whose bars run parallel across it, in its canonical position, and its
// radius r; not ispravan for any other line. pravacSipki() gives the direction of the bars.
template <class Pravac>
SKanonskiLuk PrviParalelniLuk(bool paralelni, CPoliLinija3d const& poli, Pravac pravacSipki, double& r,
                              CToler const& tol)
{
    // The direction is passed as a callable, so it is worked out just for a line that proves to be
    // a parallel arc. r is set in that case alone.
    CDuz duz;
    CLuk luk;
    if (!paralelni || poli.BrojSegmenata() < 1 || poli.GetSegment(0, duz, luk, tol) != ASegment3d::SG_LUK3D)
        return {};
    r = luk.GetRadius();
    return KanonskiLuk(luk, pravacSipki(), tol);
}
} // namespace

// On a parallel arc the series-line scale runs evenly along the chord and the polyline scale along
// the arc; on other lines the two are the same. On a half circle with bars square to the chord,
// 0.25 of the chord is 1/3 of the arc.
void CLinijaSerije::ConvertParamLS_toParamPoli(CArray<double, double> const& ls, CArray<double, double>& poli,
                                               CToler const& tol) const
{
    poli.Copy(ls);
    double r = 0.0;
    const SKanonskiLuk k = PrviParalelniLuk(
        ParalelniLuk(), m_Poli3d, [&] { return PravacSipki(tol); }, r, tol);
    if (!k.ispravan) return;
    // The circle is at most 2r from a point on the chord, so this length reaches it both ways. If
    // the probe misses, the copied value stays.
    const CVektor2d d = k.pravac * (2.0 * r);
    for (int i = 0; i < ls.GetSize(); ++i)
    {
        // Along the bar through the chord's point to the arc.
        const CTacka2d P = k.tetiva.Linear(ls[i]);
        CTacka2d p1, p2;
        double t1 = 0.0, t2 = 0.0;
        if (k.luk.PreseciSaDuzi(CDuz2d(P - d, P + d), p1, p2, t1, t2, tol) > 0) poli[i] = t1;
    }
}

// The inverse of ConvertParamLS_toParamPoli: a point on the arc slides along its bar back to the
// chord. Where that cannot be done, ls is a plain copy of poli.
void CLinijaSerije::ConvertParamPoli_toParamLS(CArray<double, double> const& poli, CArray<double, double>& ls,
                                               CToler const& tol) const
{
    ls.Copy(poli);
    double r = 0.0;
    const SKanonskiLuk k = PrviParalelniLuk(
        ParalelniLuk(), m_Poli3d, [&] { return PravacSipki(tol); }, r, tol);
    // Bars along the chord reach it nowhere.
    if (!k.ispravan || CToler::Jednaki(k.pravac.GetY(), 0.0, tol)) return;
    const CTacka2d S = k.tetiva.GetTeme1();
    const CVektor2d tetiva = k.tetiva.GetTeme2() - S;
    const double kvadrat = CVektor2d::SkalarniProizvod(tetiva, tetiva);
    if (kvadrat <= 0.0) return;
    for (int i = 0; i < poli.GetSize(); ++i)
    {
        const CTacka2d Q = k.luk.GetTackaNaLuku(poli[i]);
        // The chord lies along x, so the height of Q above it divided by the y part of the bar
        // direction is the distance to slide.
        const CTacka2d naTetivi = Q - k.pravac * ((Q.GetY() - S.GetY()) / k.pravac.GetY());
        const double t = CVektor2d::SkalarniProizvod(naTetivi - S, tetiva) / kvadrat;
        // Slanted bars near an end can meet the chord's line outside the chord, hence the limit to
        // 0 and 1.
        ls[i] = std::clamp(t, 0.0, 1.0);
    }
}

// Gives one point per parameter in the same order, which callers rely on when they read tacke by
// index. The parameters must be on the polyline scale.
void CLinijaSerije::GetTackeOdParamPoli(CArray<double, double> const& poli, OCArray<CTacka>& tacke,
                                        CToler const& tol) const
{
    tacke.RemoveAll();
    const double duzina = m_Poli3d.Duzina();
    for (int i = 0; i < poli.GetSize(); ++i)
    {
        int segment = 0;
        double u = 0.0;
        tacke.Add(m_Poli3d.GetTackuOdParam(poli[i], duzina, segment, u, tol));
    }
}

int CLinijaSerije::NadjiSegmentOdParamPoli(double param, CToler const& tol) const
{
    // The segment borders are on the series-line scale, so the parameter is converted before it is
    // compared.
    CArray<double, double> poli, ls;
    poli.Add(param);
    ConvertParamPoli_toParamLS(poli, ls, tol);
    const int n = m_nizSegmenata.GetSize();
    // A parameter on an edge belongs to the earlier segment.
    for (int i = 0; i < n; ++i)
        if (ls[0] <= KrajSegmenta(i)) return i;
    // A parameter past the last border, as rounding may give, goes to the last segment. Without
    // segments the result is -1.
    return n - 1;
}

// The result tells which output was meant: 0 for luk, 1 for duz. Without a line it is 1 and duz is
// left untouched.
int CLinijaSerije::GetGeometrijuSegmenta(int i, CDuz& duz, CLuk& luk, CToler const& tol) const
{
    const double b = m_nizSegmenata[i].GetPocParam();
    double d = KrajSegmenta(i);
    CDuz linija;
    CLuk ceo;
    if (m_Poli3d.BrojSegmenata() < 1) return 1;
    if (m_eTipGeomLinije == eDuz)
    {
        if (m_Poli3d.GetSegment(0, linija, ceo, tol) == ASegment3d::SG_DUZ3D)
            duz.SetTemena(linija.Linear(b), linija.Linear(d));
        return 1;
    }
    // On a circle parameter 1 is the same place as 0, so the last segment is drawn to its
    // shortened end.
    if (PoslednjiNaKrugu(i))
    {
        CLuk skraceni;
        NapraviSkraceniLukOdKruga(skraceni, tol);
        d = skraceni.Duzina() / DuzinaKruga();
    }
    CArray<double, double> ls, poli;
    ls.Add(b);
    // The middle is taken on the series-line scale. On a parallel arc it need not halve the arc,
    // but it lies on it, and that is enough for a third point.
    ls.Add((b + d) / 2);
    ls.Add(d);
    ConvertParamLS_toParamPoli(ls, poli, tol);
    OCArray<CTacka> tacke;
    GetTackeOdParamPoli(poli, tacke, tol);
    int greska = 0;
    CLuk kroz3;
    kroz3.Init(tacke[0], tacke[1], tacke[2], greska, tol);
    if (!greska)
    {
        luk = kroz3;
        return 0;
    }
    // No arc goes through the three points, so the segment is given as the line between its ends.
    duz.SetTemena(tacke[0], tacke[2]);
    return 1;
}

// Works in three ways: samoRetko lists just the marked bars, prikaz lists the bars with a flag for
// each, and without either the bars are listed plainly. In each, a bar on a border between
// segments has to appear no more than once.
void CLinijaSerije::GetParametrePresekaZaCrtanje(CArray<double, double>& parametri, int samoRetko,
                                                 CArray<int, int>* prikaz, int zadrziNeposedovaniKraj) const
{
    parametri.RemoveAll();
    parametri.SetSize(0, kKorakRasta);
    if (prikaz)
    {
        prikaz->RemoveAll();
        prikaz->SetSize(0, kKorakRasta);
    }
    const int n = m_nizSegmenata.GetSize();
    std::vector<int> f;
    for (int i = 0; i < n; ++i)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[i];
        const double e = KrajSegmenta(i);
        int c = s.GetBrojKomada();
        // The last bar on a circle would fall on the first one.
        if (PoslednjiNaKrugu(i)) --c;
        // The shared bar is listed with the next segment.
        else if (!samoRetko && !prikaz && i + 1 < n && !s.GetPripadaKrajSipka() &&
                 m_nizSegmenata[i + 1].GetPripadaPocSipka())
            --c;
        const bool saOznakama = samoRetko || prikaz;
        if (saOznakama)
        {
            bool izbacenKraj = false;
            if ((samoRetko || !zadrziNeposedovaniKraj) && !s.GetPripadaKrajSipka())
            {
                --c;
                izbacenKraj = true;
            }
            if (c <= 0) continue;
            // An index from the sparse list can point past the bars left after the cuts above, so
            // out-of-range ones are ignored.
            f.assign(c, 0);
            CArray<int> const& niz = s.DajNizIndeksovZaRedakPrikaz();
            for (int j = 0; j < niz.GetSize(); ++j)
                if (niz[j] >= 0 && niz[j] < c) f[niz[j]] = 1;
            // A border bar the segment does not own may still be listed, but is not marked as
            // shown by this segment.
            if (!s.GetPripadaPocSipka()) f[0] = 0;
            if (!samoRetko && !s.GetPripadaKrajSipka() && !izbacenKraj) f[c - 1] = 0;
        }
        for (int j = 0; j < c; ++j)
        {
            // The first bar is left out when the segment before owns the shared one, as it was
            // listed there. With samoRetko the mark alone decides.
            const bool uzmi =
                samoRetko ? f[j] != 0 : !(j == 0 && i > 0 && m_nizSegmenata[i - 1].GetPripadaKrajSipka());
            if (!uzmi) continue;
            parametri.Add(s.GetParametarNaKomJeSipka(j, e));
            // Grows together with parametri, so one index serves both lists.
            if (prikaz) prikaz->Add(f[j]);
        }
    }
}

// Takes the shown bars from the default pattern for the number of bars a segment owns, not from
// its stored list. Each one is therefore flagged 1.
void CLinijaSerije::GetParametrePresekaZaCrtanjePodrazumevanoRetko(CArray<double, double>& parametri,
                                                                   CArray<int, int>* prikaz) const
{
    parametri.RemoveAll();
    parametri.SetSize(0, kKorakRasta);
    if (prikaz)
    {
        prikaz->RemoveAll();
        prikaz->SetSize(0, kKorakRasta);
    }
    CArray<int> prikazane;
    for (int i = 0; i < m_nizSegmenata.GetSize(); ++i)
    {
        CSegmentLinijeSerije const& s = m_nizSegmenata[i];
        // PoslednjiNaKrugu counts here as 0 or 1 and takes off the bar that closes the circle.
        const int n = s.GetBrojKomada() - PoslednjiNaKrugu(i);
        const int k = n - s.GetBrojIskljucenihSipkiIzBroja();
        if (k < 0) continue;
        CSegmentLinijeSerije::PodrazumevanoPrikazane(k, prikazane);
        // Own bar j is bar j + 1 of the segment when it does not own its bar 0.
        const int pomak = s.GetPripadaPocSipka() ? 0 : 1;
        const double e = KrajSegmenta(i);
        for (int j = 0; j < prikazane.GetSize(); ++j)
        {
            // The pattern counts own bars. If the segment does not own its first bar, pattern
            // index 0 is therefore bar 1.
            parametri.Add(s.GetParametarNaKomJeSipka(prikazane[j] + pomak, e));
            if (prikaz) prikaz->Add(1);
        }
    }
}

// Even indices are segment starts, odd ones segment middles, and 2n is the end of the line. With
// segments from 0 and 0.4, indices 0 to 4 give 0, 0.2, 0.4, 0.7 and 1. An index out of range is
// brought to the nearest end.
double CLinijaSerije::ParamFiksneTacke(int indeks) const
{
    const int n = m_nizSegmenata.GetSize();
    indeks = std::clamp(indeks, 0, 2 * n);
    if (indeks == 2 * n) return 1.0;
    const int s = indeks / 2;
    const double pocetak = m_nizSegmenata[s].GetPocParam();
    return indeks % 2 ? (pocetak + KrajSegmenta(s)) / 2 : pocetak;
}

CTacka CLinijaSerije::GetFiksnuTacku(CToler const& tol) const
{
    CArray<double, double> ls, poli;
    ls.Add(ParamFiksneTacke(m_nIndexFiksneTacke));
    ConvertParamLS_toParamPoli(ls, poli, tol);
    OCArray<CTacka> tacke;
    GetTackeOdParamPoli(poli, tacke, tol);
    return tacke[0];
}

// The points come in index order, so a point's place in tacke is the index that ParamFiksneTacke
// takes for it.
void CLinijaSerije::GetMoguceFiksneTacke(OCArray<CTacka>& tacke, CToler const& tol) const
{
    CArray<double, double> ls, poli;
    for (int k = 0; k <= 2 * m_nizSegmenata.GetSize(); ++k)
        ls.Add(ParamFiksneTacke(k));
    ConvertParamLS_toParamPoli(ls, poli, tol);
    GetTackeOdParamPoli(poli, tacke, tol);
}

// Call it after a change of the line, with the fixed point read before it. The whole line is moved
// so that this point returns, and the segments keep their parameters.
void CLinijaSerije::VratiFiksnuTackuNaPrethodniPolozaj(CTacka const& prethodna, CToler const& tol)
{
    const CTacka F = GetFiksnuTacku(tol);
    if (F.IsEqual(prethodna, tol)) return;
    CDuz duz;
    CLuk luk;
    CTransform T;
    T.SetJed();
    if (m_eTipGeomLinije == eDuz || ParalelniLuk() ||
        m_Poli3d.GetSegment(0, duz, luk, tol) != ASegment3d::SG_LUK3D)
    {
        // Parallel bars have no centre to keep, so a plain shift is enough.
        T.Transliraj(CVektor(F, prethodna));
        m_Poli3d.Transformisi(T);
        return;
    }
    // Turn about the centre so that the fixed point comes back onto its old direction.
    const CTacka C = luk.GetCentar();
    const CVektor N = GetNormaluNaRavan();
    CVektor doF(C, F), doPrethodne(C, prethodna);
    doF.Normalizuj(tol);
    doPrethodne.Normalizuj(tol);
    // Both frames share the normal and the centre, so the result is a turn in the line's plane. It
    // restores the direction from the centre, not a changed distance.
    const CVektor ka[3] = {doPrethodne, N * doPrethodne, N};
    const CVektor od[3] = {doF, N * doF, N};
    // If no transformation is found, the line stays where it is.
    if (T.PrevediSistemUSistem(ka, C, od, C)) m_Poli3d.Transformisi(T);
}
