// Counts, spacings and sparse display of one segment of a series line.
#include "geometryzvx/series/SegmentLinijeSerije.h"

#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"

#include <cmath>
#include <vector>

namespace
{
const double kTol = 1e-4;

// A spacing in whole quanta, at least one: down (dole) or up to the next multiple; a value
// within the tolerance of a multiple stays on it. A quantum not above the tolerance rounds
// nothing.
double UKvantima(double razmak, double kvant, bool dole)
{
    if (!(kvant > kTol)) return razmak;
    const double kvanti = dole ? std::floor((razmak + kTol) / kvant) : std::ceil((razmak - kTol) / kvant);
    return kvanti < 1.0 ? kvant : kvanti * kvant;
}
} // namespace

double CSegmentLinijeSerije::GetParametarNaKomJeSipka(int k, double kraj) const
{
    if (k <= 0 || m_nBrojKomada < 2) return m_dPocParam;
    if (k >= m_nBrojKomada - 1) return kraj;
    return m_dPocParam + (kraj - m_dPocParam) * k / (m_nBrojKomada - 1);
}

int CSegmentLinijeSerije::SetBrojKomada(int n, double L, int nMin)
{
    const double kvant = APoznavalacKvantaRazmaka::Daj();
    if (n < nMin) n = nMin;
    if (n <= 1 || n > kMaxBrojKomada) return 0;
    PostaviBit(kNulaKomada, 0);
    PostaviBit(kZadnjiSetBrojKomada, 1);
    const int stari = m_nBrojKomada;
    m_nBrojKomada = n;
    m_dRazmak = UKvantima(L / (n - 1), kvant, false);
    PreracunajIndekseZaRedakPrikaz(stari, n);
    return 1;
}

int CSegmentLinijeSerije::SetRazmak(double e, double L, int nMin)
{
    if (!(e > CToler::gDefltTol.GetTackaToler())) return 0;
    const double razmak = UKvantima(e, APoznavalacKvantaRazmaka::Daj(), true);
    // The fewest intervals of that spacing that reach over L.
    double n = std::ceil((L - kTol) / razmak) + 1.0;
    if (n < nMin) n = nMin;
    if (!(n <= kMaxBrojKomada) || n <= 1) return 0;
    const int stari = m_nBrojKomada;
    m_dRazmak = razmak;
    m_nBrojKomada = (int)n;
    PreracunajIndekseZaRedakPrikaz(stari, m_nBrojKomada);
    PostaviBit(kNulaKomada, 0);
    PostaviBit(kZadnjiSetBrojKomada, 0);
    return 1;
}

void CSegmentLinijeSerije::SetNulaKomada(double L)
{
    SetBrojKomada(2, L, 2);
    PostaviBit(kPripadaPocSipka, 0);
    PostaviBit(kPripadaKrajSipka, 0);
    PostaviBit(kNulaKomada, 1);
}

void CSegmentLinijeSerije::PodrazumevanoPrikazane(int m, CArray<int>& prikazane)
{
    prikazane.RemoveAll();
    if (m <= 5)
    {
        for (int k = 0; k < m; ++k)
            prikazane.Add(k);
        return;
    }
    const int h = (m - 1) / 2;
    if (m <= 8)
    {
        for (int k : {0, h, h + 1, m - 1})
            prikazane.Add(k);
        return;
    }
    for (int k : {0, 1, h - 1, h, h + 1, m - 2, m - 1})
        prikazane.Add(k);
}

void CSegmentLinijeSerije::PodrazumevaneVrednostiIndeksovZaRedakPrikaz(int poslednjiNaKrugu)
{
    const int m = m_nBrojKomada - (poslednjiNaKrugu ? 1 : 0) - GetBrojIskljucenihSipkiIzBroja();
    CArray<int> prikazane;
    PodrazumevanoPrikazane(m, prikazane);
    // Numbered from the segment's bar 0, which it may not own.
    if (!GetPripadaPocSipka())
        for (int k = 0; k < prikazane.GetSize(); ++k)
            ++prikazane[k];
    m_nizIndeksaZaRedakPrikaz = prikazane;
}

void CSegmentLinijeSerije::PreracunajIndekseZaRedakPrikaz(int stari, int novi)
{
    if (stari == novi) return;
    if (stari <= 0)
    {
        PodrazumevaneVrednostiIndeksovZaRedakPrikaz(0);
        return;
    }
    // Old bar d stands for the stretch [d, d + 1) * novi / stari of the new bars; a new bar is
    // shown when listed stretches cover at least half of it.
    std::vector<double> pokriveno(novi > 0 ? novi : 0, 0.0);
    const double r = (double)novi / stari;
    for (int i = 0; i < m_nizIndeksaZaRedakPrikaz.GetSize(); ++i)
    {
        const int d = m_nizIndeksaZaRedakPrikaz[i];
        if (d < 0 || d >= stari) continue;
        const double od = d * r, doKraja = (d + 1) * r;
        for (int k = (int)std::floor(od); k < novi && k < doKraja; ++k)
            pokriveno[k] += std::min<double>(doKraja, k + 1) - std::max<double>(od, k);
    }
    m_nizIndeksaZaRedakPrikaz.RemoveAll();
    for (int k = 0; k < novi; ++k)
        if (pokriveno[k] >= 0.5 - kTol) m_nizIndeksaZaRedakPrikaz.Add(k);
}

void CSegmentLinijeSerije::PostaviPodatkeCrtaZaIzbor(int i, CArray<int> const& segmenti,
                                                     CArray<int> const& sipke, CArray<int> const& prikazane)
{
    m_nizIndeksaZaRedakPrikaz.RemoveAll();
    const int n = std::min(segmenti.GetSize(), std::min(sipke.GetSize(), prikazane.GetSize()));
    for (int j = 0; j < n; ++j)
        if (segmenti[j] == i && prikazane[j]) m_nizIndeksaZaRedakPrikaz.Add(sipke[j]);
}
