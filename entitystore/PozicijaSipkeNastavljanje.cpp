// The division of a bar into lapped pieces for splicing (rule in entitystore/README.md).
#include "entitystore/PozicijaSipke.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// More pieces than this is a stock length out of all proportion to the bar.
constexpr int kNajviseDelova = 10000;

// The least whole n with n >= x, x within the tolerance of a whole number counting as it.
double Plafon(double x, CToler const& tol)
{
    const double n = std::ceil(x);
    return n - 1.0 >= x - tol.GetTackaToler() ? n - 1.0 : n;
}

// The piece lengths of the mode for n pieces lapped by ℓ over the bar L; empty for a mode
// without a layout.
std::vector<double> Raspored(int nacin, int n, double L, double Ls, double l)
{
    const double R = L + (n - 1) * l;
    std::vector<double> p(n, Ls);
    switch (nacin)
    {
    case APozicijaSipke::ennSecenePocetakCeleKraj:
        p.front() = R - (n - 1) * Ls;
        break;
    case APozicijaSipke::ennSeceneKrajCelePocetak:
        p.back() = R - (n - 1) * Ls;
        break;
    case APozicijaSipke::ennSeceneSredinaCeleKrajevi:
        if (n == 2)
            p.assign(2, R / 2);
        else
            for (int k = 1; k < n - 1; k++)
                p[k] = (R - 2 * Ls) / (n - 2);
        break;
    case APozicijaSipke::ennSeceneKrajeviCeleSredina:
        p.front() = p.back() = (R - (n - 2) * Ls) / 2;
        break;
    case APozicijaSipke::ennNaizmenicnoPolaPocetak:
        p.front() = Ls / 2;
        p.back() = R - Ls / 2 - (n - 2) * Ls;
        break;
    case APozicijaSipke::ennNaizmenicnoPolaKraj:
        p.back() = Ls / 2;
        p.front() = R - Ls / 2 - (n - 2) * Ls;
        break;
    case APozicijaSipke::ennSveIstePozicije:
        p.assign(n, R / n);
        break;
    default:
        p.clear();
    }
    return p;
}
} // namespace

int APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
    double preklop, double dozvSmanjenje, eNacinNastavljanja nacin, double nabavnaDuzina, int tipKukeNastavka,
    const CGeometrijaSipke& geometrija, double ukupnaDuzina,
    const CArray<double, double>& /*duzineSegmenata*/, int /*n1*/, int /*n2*/,
    const CArray<int, int>& /*razlomci*/, double kukaPocetak, double /*kukaKraj*/, double kukaNastavka,
    int tipKuke1, int tipKuke2, OCArray<CGeometrijaSipke>& delovi, OCArray<CTransform>& polozaji,
    CArray<int, int>& kukePocetka, CArray<int, int>& kukeKraja, CArray<int, int>& prviSegmenti,
    CArray<double, double>& preklopi, int /*p1*/, int /*p2*/, const CToler& tol)
{
    auto isprazni = [&]
    {
        delovi.RemoveAll();
        polozaji.RemoveAll();
        kukePocetka.RemoveAll();
        kukeKraja.RemoveAll();
        prviSegmenti.RemoveAll();
        preklopi.RemoveAll();
    };
    isprazni();

    // A piece in canonical position with its placement.
    auto dodaj = [&](CGeometrijaSipke g, int kuka1, int kuka2, int prvi)
    {
        CTransform T;
        g.GetTransformacijuUkanonskiPolozaj(T, tol);
        g.Transformisi(T);
        T.InvertujTransformaciju();
        delovi.Add(g);
        polozaji.Add(T);
        kukePocetka.Add(kuka1);
        kukeKraja.Add(kuka2);
        prviSegmenti.Add(prvi);
    };

    const double L = ukupnaDuzina;
    const double Ls = nabavnaDuzina;
    const double hc = kukaNastavka;
    const double d = dozvSmanjenje > 0.0 ? dozvSmanjenje : 0.0;
    // The alternating modes stand for their first way; the list's 9 for all-equal pieces.
    int nacin2 = nacin;
    if (nacin2 == ennNaizmenicnoPocetakKraj) nacin2 = ennSecenePocetakCeleKraj;
    if (nacin2 == ennNaizmenicnoSredinaKrajevi) nacin2 = ennSeceneSredinaCeleKrajevi;
    if (nacin2 == ennBezVarijabilnihPozicija) nacin2 = ennSveIstePozicije;

    for (double v : {preklop, d, Ls, L, kukaPocetak, hc})
        if (!std::isfinite(v)) return -6;
    if (nacin2 == ennBezOgranicenja || CToler::ManjiJednak(L, Ls, tol))
    {
        dodaj(geometrija, tipKuke1, tipKuke2, 0);
        return -4;
    }
    // The lap as the piece lengths count it: a cut end's hook lengthens both pieces.
    const double ls = preklop + 2 * hc;
    if (preklop < 0.0 || hc < 0.0 || CToler::ManjiJednak(Ls, ls, tol)) return -6;

    // The splice segment as a stretch of the developed bar.
    const CPoliLinija3d& poli = geometrija.GetPoliLinija3d();
    const int f = geometrija.GetTip() == tgsPoli ? geometrija.PogodnaZaNastavljanje(0, 0) : -1;
    if (f < 0) return -9;
    std::vector<double> pocetakSegmenta(poli.BrojSegmenata() + 1, 0.0);
    for (int i = 0; i < poli.BrojSegmenata(); i++)
    {
        ASegment3d* s = nullptr;
        poli.GetSegment(i, s);
        pocetakSegmenta[i + 1] = pocetakSegmenta[i] + std::unique_ptr<ASegment3d>(s)->Duzina();
    }
    const double P = pocetakSegmenta.back();
    const double f0 = kukaPocetak + pocetakSegmenta[f];
    const double f1 = kukaPocetak + pocetakSegmenta[f + 1];
    if (CToler::Veci(f0, Ls - ls, tol)) return -5;
    if (CToler::Veci(L - f1, Ls - ls, tol)) return -10;

    // The count of pieces, and the lap after the allowed reduction.
    double l = ls;
    double n = 0.0;
    if (nacin2 == ennNaizmenicnoPolaPocetak || nacin2 == ennNaizmenicnoPolaKraj)
    {
        if (CToler::ManjiJednak(Ls / 2, ls, tol)) return -6;
        n = 1.0 + Plafon((L - Ls / 2) / (Ls - ls), tol);
    }
    else
    {
        n = Plafon((L - ls) / (Ls - ls), tol);
        if (d > 0.0 && n <= kNajviseDelova)
        {
            const double n2 = Plafon((L - ls + d) / (Ls - ls + d), tol);
            if (n2 < n && n2 >= 2.0)
            {
                l = (n2 * Ls - L) / (n2 - 1);
                n = n2;
            }
        }
    }
    if (!(n <= kNajviseDelova)) return -6;
    const int N = static_cast<int>(n);
    const std::vector<double> p = Raspored(nacin2, N, L, Ls, l);
    if (p.empty()) return -6;
    for (int k = 1; k < N - 1; k++)
        if (CToler::Manji(p[k], 2 * l, tol)) return -8;

    // Where each piece starts on the developed bar; every lap must lie on the splice segment.
    std::vector<double> a(N, 0.0);
    for (int k = 1; k < N; k++)
    {
        a[k] = a[k - 1] + p[k - 1] - l;
        if (CToler::Manji(a[k] + hc, f0, tol) || CToler::Veci(a[k - 1] + p[k - 1] - hc, f1, tol)) return -9;
    }

    for (int k = 0; k < N; k++)
    {
        const double g0 = k == 0 ? 0.0 : a[k] + hc - kukaPocetak;
        const double g1 = k == N - 1 ? P : a[k] + p[k] - hc - kukaPocetak;
        CPoliLinija3d deo;
        if (!poli.DajPodPoliLiniju3d(g0, g1, deo, tol) || deo.BrojSegmenata() == 0)
        {
            isprazni();
            return -9;
        }
        int prvi = 0;
        while (prvi + 1 < poli.BrojSegmenata() && CToler::VeciJednak(g0, pocetakSegmenta[prvi + 1], tol))
            prvi++;
        CGeometrijaSipke g = geometrija;
        g.SetPoliLinija3d(deo, tol);
        dodaj(g, k == 0 ? tipKuke1 : tipKukeNastavka, k == N - 1 ? tipKuke2 : tipKukeNastavka, prvi);
        if (k > 0) preklopi.Add(l - 2 * hc);
    }
    return 0;
}
