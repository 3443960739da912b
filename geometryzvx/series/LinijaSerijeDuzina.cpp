// The total length of a series line and the division of the line into segments.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using std::numbers::pi;

// Lengths are measured across the bars, so parallel bars that run along the line leave nothing to
// measure. The sine test also keeps the divisions by sin(m_dUgao) in SetDuzinaSerije and
// DodajSegment away from zero.
int CLinijaSerije::MoguSeMeritiDuzine(CToler const& tol) const
{
    const double t = tol.GetTackaToler();
    return GetSumaL(tol, 0) > t && (m_bRadijalno || std::fabs(std::sin(m_dUgao)) > t);
}

// Gives the least length of segment k while segment i is being resized, which is one spacing. A
// segment with zero pieces has no spacing of its own to go by and borrows one: segment i from the
// segment before it, a neighbour from segment i.
double CLinijaSerije::NajmanjaDuzinaSegmenta(int k, int i) const
{
    if (k == i)
        return m_nizSegmenata[i].ImaNulaKomada() ? m_nizSegmenata[i - 1].GetRazmak()
                                                 : m_nizSegmenata[i].GetRazmak();
    return m_nizSegmenata[k].ImaNulaKomada() ? m_nizSegmenata[i].GetRazmak() : m_nizSegmenata[k].GetRazmak();
}

// Sets the total length to c, measured across parallel bars or along a radial arc. One end segment
// takes the whole change and the fixed point stays in place. Returns 0 with the series unchanged
// when the length cannot be had.
int CLinijaSerije::SetDuzinaSerije(double c, double x, CToler const& tol, int g)
{
    const double t = tol.GetTackaToler();
    if (m_eTipGeomLinije == eKrug || m_Poli3d.BrojSegmenata() < 1 || !MoguSeMeritiDuzine(tol)) return 0;
    const int n = m_nizSegmenata.GetSize();
    // Fixed point indexes run from 0 to 2n: even ones are borders, odd ones the middles of
    // segments. With the line's end fixed (2n) the first segment takes the change, otherwise the
    // last one.
    const int j = m_nIndexFiksneTacke == 2 * n ? 0 : n - 1;
    const double L0 = GetSumaL(tol, 0);
    const double diff = c - L0;
    // The segment that shrinks must keep one spacing: length 50, spacing 20 and diff -35 would
    // leave 15, so the call is refused.
    if (diff < 0 && m_nizSegmenata[j].GetRazmak() > GetDuzinaSegmenta(j, 0, tol) + diff) return 0;

    // Read before the geometry changes; the line is brought back to this point at the end.
    const CTacka P = GetFiksnuTacku(tol);
    CTacka Q;
    if (g)
    {
        CArray<double, double> poli;
        poli.Add(m_dParamPresekaLS);
        OCArray<CTacka> tacke;
        GetTackeOdParamPoli(poli, tacke, tol);
        Q = tacke[0];
    }

    CDuz duz;
    CLuk luk;
    const int jeLuk = m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_LUK3D;
    CPoliLinija3d poli;
    if (jeLuk && m_bRadijalno)
    {
        if (!luk.ProduziSegment(diff, 0, tol)) return 0;
    }
    else
    {
        if (c / std::fabs(std::sin(m_dUgao)) <= 5 * t) return 0;
        // Both lengths are measured across the bars, so their ratio also holds along the line.
        // With bars at 30 degrees a line of 200 measures 100; c = 150 gives k = 1.5 and a line of
        // 300.
        const double k = c / L0;
        const CTacka S = m_Poli3d.GetCvor(0);
        const CTacka E = S + CVektor(S, m_Poli3d.GetCvor(1)) * k;
        if (!jeLuk)
            duz.SetTemena(S, E);
        else
        {
            // The arc keeps its start and the vector of its rise.
            const CVektor strela(S + CVektor(S, luk.GetTeme2()) * 0.5, luk.SrednjaTacka());
            int greska = 0;
            CLuk novi;
            // A longer chord with the same rise gives a flatter arc: chord 80 and rise 20 have
            // radius 50, chord 120 and rise 20 have radius 100.
            novi.Init(S, S + CVektor(S, E) * 0.5 + strela, E, greska, tol);
            if (greska || CToler::Veci(std::fabs(novi.UgaonaDuzina()), pi, tol) ||
                !ParalelneSipkeStaju(novi.UgaonaDuzina(), m_dUgao, tol))
                return 0;
            luk = novi;
        }
    }
    // The last point of refusal; no member has been written yet.
    if (!poli.DodajSegment(jeLuk ? static_cast<ASegment3d const&>(luk) : duz, TPL_BILO_KOJI, 0, tol))
        return 0;

    // Every segment but the one that takes the change keeps its covered length.
    std::vector<double> duzine(n);
    // The lengths must be read before m_Poli3d is replaced, because they depend on the old line.
    for (int i = 0; i < n; ++i)
        duzine[i] = GetDuzinaSegmenta(i, 0, tol);
    duzine[j] += diff;
    m_Poli3d = poli;
    double suma = 0.0;
    for (int i = 0; i < n; ++i)
    {
        // Starts are fractions of the new total. Lengths 40 and 60 with 50 added to the last give
        // starts 0 and 40/150, about 0.267.
        m_nizSegmenata[i].SetPocParam(i ? suma / c : 0.0);
        suma += duzine[i];
    }
    OsveziDuzineSegmenata(tol, 1, g);
    VratiFiksnuTackuNaPrethodniPolozaj(P, tol);

    if (g)
    {
        // The section stays where it was.
        double p = -1.0;
        // Q lies on the line as it was, so its parameter is sought anew on the changed line. A p
        // outside 0 to 1, the initial -1 included, leaves the old section parameter.
        if (m_Poli3d.GetSegment(0, duz, luk, tol) == ASegment3d::SG_DUZ3D)
            duz.ParamTacke(Q, p, tol);
        else
            p = m_Poli3d.GetParam(Q, m_Poli3d.Duzina(), tol);
        if (p >= 0.0 && p <= 1.0) m_dParamPresekaLS = p;
    }
    ResetPolozajeMedjukota(x);
    return 1;
}

// Takes over the length of poli, provided one of its ends coincides with an end of the present
// line. That shared end stays and the other one moves, whichever way poli is directed.
int CLinijaSerije::SetPoli3d(CPoliLinija3d const& poli, double x, CToler const& tol)
{
    if (m_eTipGeomLinije == eKrug || poli.BrojSegmenata() != 1 || m_Poli3d.BrojSegmenata() < 1) return 0;
    const CTacka A = poli.GetCvor(0), B = poli.GetCvor(1);
    auto zajednicka = [&](CTacka const& p) { return p.IsEqual(A, tol) || p.IsEqual(B, tol); };
    int naKraju = 0;
    if (!zajednicka(m_Poli3d.GetCvor(0)))
    {
        if (!zajednicka(m_Poli3d.GetCvor(1))) return 0;
        naKraju = 1;
    }
    double L = poli.Duzina();
    // SetDuzinaSerije expects the length across the bars: a line of 200 with bars at 30 degrees is
    // passed on as 100.
    if (!m_bRadijalno) L *= std::fabs(std::sin(m_dUgao));
    const int indeks = m_nIndexFiksneTacke;
    // The shared end stands in as the fixed point for this one call; the user's index is put back
    // whether the call succeeds or not.
    m_nIndexFiksneTacke = naKraju ? 2 * m_nizSegmenata.GetSize() : 0;
    const int r = SetDuzinaSerije(L, x, tol, 0);
    m_nIndexFiksneTacke = indeks;
    return r;
}

// Resizes segment i by moving its borders inside an unchanged total, so the neighbours give or
// take the difference. A lone segment has no inner border, so its length is that of the whole
// series.
int CLinijaSerije::SetDuzinaSegmenta(int i, double L, int g, double x, CToler const& tol)
{
    const int n = m_nizSegmenata.GetSize();
    if (i < 0 || i >= n || L <= 5 * tol.GetTackaToler()) return 0;
    if (n == 1) return SetDuzinaSerije(L, x, tol, g);
    if (CToler::Manji(L, NajmanjaDuzinaSegmenta(i, i), tol)) return 0;

    // What the border before and the border after segment i move outwards.
    const double delta = L - GetDuzinaSegmenta(i, 0, tol);
    // The outer ends of the line cannot move. For an inner segment the fixed point decides: with i
    // = 1, index 3 is its middle and a delta of 30 moves both borders by 15, index 2 or less moves
    // only the end border, 4 or more only the start.
    double naPocetku = 0.0, naKraju = 0.0;
    if (i == 0)
        naKraju = delta;
    else if (i == n - 1)
        naPocetku = delta;
    else if (m_nIndexFiksneTacke == 2 * i + 1)
        naPocetku = naKraju = delta / 2;
    else if (m_nIndexFiksneTacke < 2 * i + 1)
        naKraju = delta;
    else
        naPocetku = delta;

    // The neighbour across a moving border must keep its least length.
    auto suzava = [&](int k, double pomak)
    {
        // A border that does not move leaves its neighbour untested. A neighbour of 50 pushed by
        // 35 keeps 15, which is refused at a spacing of 20.
        return pomak != 0.0 &&
               CToler::Manji(GetDuzinaSegmenta(k, 0, tol) - pomak, NajmanjaDuzinaSegmenta(k, i), tol);
    };
    if ((i > 0 && suzava(i - 1, naPocetku)) || (i + 1 < n && suzava(i + 1, naKraju))) return 0;

    const double ukupno = GetSumaLzaDlg(tol);
    // Outwards means a smaller start here and a larger start for the next segment: with a total of
    // 200, naKraju = 30 moves the next start from 0.5 to 0.65.
    m_nizSegmenata[i].SetPocParam(m_nizSegmenata[i].GetPocParam() - naPocetku / ukupno);
    if (i + 1 < n) m_nizSegmenata[i + 1].SetPocParam(m_nizSegmenata[i + 1].GetPocParam() + naKraju / ukupno);
    OsveziDuzineSegmenata(tol, 1, g);
    if (!g) ResetPolozajeMedjukota(x);
    return 1;
}

// Splits segment i at its middle; the second half is a copy with the same settings, and j receives
// its index.
int CLinijaSerije::DodajSegment(int i, int& j, double x, CToler const& tol)
{
    if (i < 0 || i >= m_nizSegmenata.GetSize() || !MoguSeMeritiDuzine(tol)) return 0;
    double s = m_nizSegmenata[i].GetRazmak();
    // The spacing is measured across the bars, so parallel bars need it converted to a distance
    // along the line.
    if (!m_bRadijalno) s /= std::fabs(std::sin(m_dUgao));
    // A segment must hold two spacings to be split.
    if (2 * s * std::cos(m_dNagib) > GetPravaDuzinaSegmenta(i, tol)) return 0;

    CSegmentLinijeSerije novi = m_nizSegmenata[i];
    novi.SetPocParam((m_nizSegmenata[i].GetPocParam() + KrajSegmenta(i)) / 2);
    // The indexes of the fixed point past the split grow by two, as one border and one middle are
    // added: for i = 1, index 3 becomes 4, 4 becomes 6, and 2 or less stays.
    m_nizSegmenata.InsertAt(i + 1, novi);
    // The old middle is the new border.
    if (m_nIndexFiksneTacke == 2 * i + 1)
        m_nIndexFiksneTacke = 2 * i + 2;
    else if (m_nIndexFiksneTacke >= 2 * i + 2)
        m_nIndexFiksneTacke += 2;
    j = i + 1;
    OsveziDuzineSegmenata(tol, 1, 0);
    ResetPolozajeMedjukota(x);
    return 1;
}

// Removes segment i and shares its length among the neighbours according to the fixed point. The
// last remaining segment cannot be removed. j receives the index of the segment to go on with.
int CLinijaSerije::BrisiSegment(int i, int& j, double x, CToler const& tol)
{
    const int n = m_nizSegmenata.GetSize();
    if (n < 2 || i < 0 || i >= n) return 0;
    int& f = m_nIndexFiksneTacke;
    if (i == 0)
    {
        // The second segment now begins the line and so absorbs the removed length.
        m_nizSegmenata[1].SetPocParam(0.0);
        if (f >= 2) f -= 2;
        j = 0;
    }
    else
    {
        if (i < n - 1)
        {
            // The next segment takes over the length, or half of it around a fixed middle, or
            // none of it when the fixed point is its start.
            CSegmentLinijeSerije& sledeci = m_nizSegmenata[i + 1];
            // For a segment from 0.4 to 0.6, d is 0.2: the next start becomes 0.5 around a fixed
            // middle, stays 0.6 when it is the fixed point, and otherwise becomes 0.4. The
            // previous segment gets what the next one does not.
            const double d = sledeci.GetPocParam() - m_nizSegmenata[i].GetPocParam();
            if (f == 2 * i + 1)
                sledeci.SetPocParam(sledeci.GetPocParam() - d / 2);
            else if (f != 2 * i + 2)
                sledeci.SetPocParam(sledeci.GetPocParam() - d);
        }
        // A fixed middle turns into the border left in its place, and later points move down by
        // one border and one middle: for i = 1, both 3 and 4 become 2.
        if (f == 2 * i + 1)
            f = 2 * i;
        else if (f >= 2 * i + 2)
            f -= 2;
        j = i == n - 1 ? i - 1 : i;
    }
    m_nizSegmenata.RemoveAt(i);
    OsveziDuzineSegmenata(tol, 1, 0);
    ResetPolozajeMedjukota(x);
    return 1;
}

// Rebuilds the segments from the division parameters, which may come unsorted, repeated or outside
// the line. The old segments' spacings are replaced by the last one given.
void CLinijaSerije::NapraviPodeluSegmenata(CArray<double, double> const& podela, CToler const& tol)
{
    m_nIndexFiksneTacke = 0;
    const double a = GetSumaL(tol, 1);
    // Ten tolerances expressed as a parameter: tolerance 0.01 on a length of 200 gives 0.0005.
    const double blizu = 10 * tol.GetTackaToler() / a;
    std::vector<double> p;
    for (int i = 0; i < podela.GetSize(); ++i)
        if (podela[i] > 0.0 && podela[i] < 1.0) p.push_back(podela[i]);
    std::sort(p.begin(), p.end());

    const int saLukom = m_eTipGeomLinije != eDuz;
    const double duzina = m_Poli3d.Duzina();
    auto tacka = [&](double param)
    {
        int segment = 0;
        double u = 0.0;
        return m_Poli3d.GetTackuOdParam(param, duzina, segment, u, tol);
    };
    std::vector<double> pocetci{0.0};
    for (double d : p)
    {
        const double pre = pocetci.back();
        // The distance is taken from the last accepted border, so repeated values drop out and a
        // rejected division does not shift the next test.
        if (d - pre <= blizu || 1.0 - d <= blizu) continue;
        if (saLukom)
        {
            // On an arc a division whose piece from the previous one runs straight is no border.
            const CTacka A = tacka(pre);
            if (CVektor(A, tacka((pre + d) / 2)).Kolinearan(CVektor(A, tacka(d)), tol)) continue;
        }
        pocetci.push_back(d);
    }

    // The list begins with 0.0, so even an empty division gives one segment.
    const int n = (int)pocetci.size();
    m_nizSegmenata.SetSize(n);
    // Only starts are written, so all of them must be in place before the next loop asks for the
    // segments' ends.
    for (int i = 0; i < n; ++i)
        m_nizSegmenata[i].SetPocParam(pocetci[i]);
    for (int i = 0; i < n; ++i)
    {
        CSegmentLinijeSerije& s = m_nizSegmenata[i];
        // The second argument is the segment's length: from 0.25 to 0.6 on a total of 200 it is
        // 70.
        s.SetRazmak(gm_dPoslednjiZadatRazmak, (KrajSegmenta(i) - s.GetPocParam()) * a,
                    PoslednjiNaKrugu(i) ? 3 : 2);
        s.PodrazumevaneVrednostiIndeksovZaRedakPrikaz(PoslednjiNaKrugu(i));
    }
    OsveziDuzineSegmenata(tol, 1, 0);
    OdrediPripadnostSipkiNaIvicahSegmenata();
}
