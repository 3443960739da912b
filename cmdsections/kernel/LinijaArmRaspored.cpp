// The bars of one bar line: rows along a straight leg between its corner bars, or one row on an
// arc leg.
#include "cmdsections/kernel/DodelaPozicija.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/LinijaArm.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// Rows are shifted by at most this many steps; no row reaches past this index.
constexpr int kNajviseKoraka = 200;
constexpr int kNajveciIndeks = 1000;

// A zero vector comes back as zero instead of being divided by its length, so a degenerate leg
// gives no direction rather than invalid numbers.
CVektor2d Jedinicni(CVektor2d const& v)
{
    double const d = v.Duzina();
    return d > 0 ? v / d : CVektor2d(0, 0);
}

double Fi(CDodelaPozicija const& dodela, int kljuc, double d0)
{
    CId id;
    double fi = 0;
    int uz = 0;
    return dodela.Daj(kljuc, id, fi, uz) ? fi : d0;
}

// The parameter of the projection of p on the line of the segment.
double Param(CDuz2d const& d, CTacka2d const& p)
{
    CVektor2d const v = d.GetVektor();
    double const l2 = CVektor2d::SkalarniProizvod(v, v);
    // Measured in lengths of the segment: 0 at its first vertex, 1 at its second, outside that
    // range beyond them; a segment of no length gives 0.
    return l2 > 0 ? CVektor2d::SkalarniProizvod(p - d.GetTeme1(), v) / l2 : 0;
}

// The crossing of the line through p along u with the line through q along v.
bool PresekPravih(CTacka2d const& p, CVektor2d const& u, CTacka2d const& q, CVektor2d const& v, CTacka2d& x)
{
    double const z = u.ZVektorskogProizvoda(v);
    if (z == 0) return false;
    x = p + u * ((q - p).ZVektorskogProizvoda(v) / z);
    return true;
}

// The three arrays grow together, so the bars added here keep place, key and diameter in step.
struct SIzlaz
{
    OCArray<CTacka>& tacke;
    CArray<int, int>& kljucevi;
    CArray<double, double>& fi;
    void Dodaj(CTacka2d const& p, int kljuc, double d)
    {
        tacke.Add(CTacka(p.GetX(), p.GetY(), 0));
        kljucevi.Add(kljuc);
        fi.Add(d);
    }
};
} // namespace

// s and e are both input and output: the bars are spaced between their projections, and the last
// row may then move them. New bars are appended to what the arrays already hold. Row 0 gets no end
// bars here.
void CLinijaArm::RasporediSipke(int linija, double ds, double d0, CTacka2d& s, CTacka2d& e,
                                OCArray<CTacka>& tacke, CArray<int, int>& kljucevi,
                                CArray<double, double>& fi, CDodelaPozicija const& dodela,
                                CToler const& tol) const
{
    if (!m_pSegment) return;
    SIzlaz izlaz{tacke, kljucevi, fi};
    int const n = m_nSipkiURedu;
    if (m_pSegment->tip() == CSegment2d::SG_LUK2D)
    {
        CLuk2d const& luk = static_cast<CLuk2d const&>(*m_pSegment);
        CTacka2d const c = luk.GetCentar();
        if (s.IsEqual(c, tol) || e.IsEqual(c, tol)) return;
        double aS = std::atan2(s.GetY() - c.GetY(), s.GetX() - c.GetX());
        double aE = std::atan2(e.GetY() - c.GetY(), e.GetX() - c.GetX());
        // atan2 gives angles from -pi to pi, so an arc across that seam needs a full turn added:
        // with GetSmer() true, 170 to -170 degrees becomes 170 to 190, a sweep of 20.
        if (luk.GetSmer() && aE < aS) aE += 2 * std::numbers::pi;
        if (!luk.GetSmer() && aE > aS) aS += 2 * std::numbers::pi;
        for (int k = 0; k < n; ++k)
        {
            int const kljuc = KljucMesta::Napravi(linija, 0, k);
            double const d = Fi(dodela, kljuc, d0), r = luk.GetRadius() - (d + ds) / 2;
            // A bar that would fall on or past the centre is skipped; the others keep their keys
            // and angles.
            if (r <= tol.GetTackaToler()) continue;
            double const a = aS + (aE - aS) * (k + 1) / (n + 1);
            izlaz.Dodaj(c + CVektor2d(r * std::cos(a), r * std::sin(a)), kljuc, d);
        }
        return;
    }

    CDuz2d const& duz = static_cast<CDuz2d const&>(*m_pSegment);
    CTacka2d const A = duz.GetTeme1(), B = duz.GetTeme2();
    CVektor2d const w = Jedinicni(duz.GetVektor());
    // The normal points upwards, or to +x on a vertical leg, whichever way the leg was drawn: w =
    // (1, 0) and w = (-1, 0) both give (0, 1).
    CVektor2d J = std::fabs(w.GetX()) <= tol.GetVektorToler()
                      ? CVektor2d(1, 0)
                      : (w.GetX() > 0 ? CVektor2d(-w.GetY(), w.GetX()) : CVektor2d(w.GetY(), -w.GetX()));
    if (!UnutraPlus()) J = -J;
    // The bars split the stretch into n + 1 steps, so none lands on s or e: with pS = 0.1, pE =
    // 0.9 and n = 3 the step is 0.2 and the bars stand at 0.3, 0.5 and 0.7.
    double const pS = Param(duz, s), pE = Param(duz, e), korak = (pE - pS) / (n + 1);
    // A step shorter than the point tolerance moves no row end.
    bool const imaKorak = std::fabs(korak) * duz.Duzina() > tol.GetTackaToler();
    auto koraka = [&](double p, double q)
    { return imaKorak ? std::min(kNajviseKoraka, int(std::fabs(p - q) / std::fabs(korak) + 0.5)) : 0; };

    for (int i = 0; i < m_nRedova; ++i)
    {
        // The offset uses the bar's own diameter, so the near edges of thick and thin bars in one
        // row line up.
        auto o = [&](double d) { return (d + ds) / 2 + i * m_dRazmakRedova; };
        int k0 = 0, k1 = n - 1;
        int const kA = KljucMesta::Napravi(linija, i, KljucMesta::kKrajPocetka);
        int const kB = KljucMesta::Napravi(linija, i, KljucMesta::kKrajKraja);
        double const dA = Fi(dodela, kA, d0), dB = Fi(dodela, kB, d0);
        // The row's crossing with a neighbouring leg moved in by the end bar's radius; the
        // leg's normal turned by sgn towards the line.
        auto krajReda = [&](CDuz2d const& krak, double d, double sgn, CTacka2d& x)
        {
            CVektor2d const v = krak.GetVektor();
            CVektor2d nrm(-v.GetY(), v.GetX());
            if (sgn * CVektor2d::SkalarniProizvod(nrm, w) < 0) nrm = -nrm;
            CTacka2d const q = krak.GetTeme1() + Jedinicni(nrm) * ((d + ds) / 2);
            return PresekPravih(A + J * o(d), w, q, v, x);
        };
        CTacka2d RS, RE;
        bool const imaRS = i >= 1 && m_pKrakPre && krajReda(*m_pKrakPre, dA, 1, RS);
        bool const imaRE = i >= 1 && m_pKrakPosle && krajReda(*m_pKrakPosle, dB, -1, RE);
        if (imaRS && !PocetakZavisan())
        {
            double const p = Param(duz, RS);
            int const c = koraka(pS, p);
            // With pS = 0.1, a step of 0.2 and the crossing at 0.5, c is 2 and the row starts with
            // index 2 at 0.7, since index 1 would coincide with the end bar. A crossing before pS
            // gives a negative first index and a longer row.
            k0 = pS < p ? c : -c;
        }
        if (imaRE && !KrajZavisan())
        {
            double const p = Param(duz, RE);
            int const c = koraka(pE, p);
            k1 = std::min(kNajveciIndeks, pE < p ? k1 + c : k1 - c);
        }
        for (int k = k0; k <= k1; ++k)
        {
            int const kljuc = KljucMesta::Napravi(linija, i, k);
            double const d = Fi(dodela, kljuc, d0);
            izlaz.Dodaj(duz.Linear(pS + (k + 1) * korak) + J * o(d), kljuc, d);
        }
        bool const poslednji = i == m_nRedova - 1;
        if (i >= 1 && VlasnikPocetka())
        {
            CTacka2d const p = imaRS ? RS : A + w * ((dA + ds) / 2) + J * o(dA);
            // pS and pE were taken from the old s and e, so moving the points here shifts no row.
            if (poslednji && !PocetakZavisan()) s = p;
            izlaz.Dodaj(p, kA, dA);
        }
        if (i >= 1 && VlasnikKraja())
        {
            CTacka2d const p = imaRE ? RE : B - w * ((dB + ds) / 2) + J * o(dB);
            if (poslednji && !KrajZavisan()) e = p;
            izlaz.Dodaj(p, kB, dB);
        }
    }
}
