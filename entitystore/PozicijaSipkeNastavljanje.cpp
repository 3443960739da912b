// The division of a bar into lapped pieces for splicing (rule in entitystore/README.md), and the
// developed length of one segment of a position's bar.
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/UdeliRazlomaka.h"
#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>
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

// The lists of one division take their storage from a buffer on the stack.
using Duzine = std::pmr::vector<double>;

// The pieces of one layout and which of them are whole stock lengths.
struct SRaspored
{
    Duzine p;
    std::pmr::vector<char> cela;
};

// The piece lengths of the mode for n pieces lapped by l over the bar L; empty for a mode
// without a layout.
SRaspored Raspored(int nacin, int n, double L, double Ls, double l, std::pmr::memory_resource* mem)
{
    const double R = L + (n - 1) * l;
    SRaspored r{Duzine(n, Ls, mem), std::pmr::vector<char>(n, 1, mem)};
    auto secen = [&](int k, double duzina)
    {
        r.p[k] = duzina;
        r.cela[k] = 0;
    };
    switch (nacin)
    {
    case APozicijaSipke::ennSecenePocetakCeleKraj:
        secen(0, R - (n - 1) * Ls);
        break;
    case APozicijaSipke::ennSeceneKrajCelePocetak:
        secen(n - 1, R - (n - 1) * Ls);
        break;
    case APozicijaSipke::ennSeceneSredinaCeleKrajevi:
        if (n == 2)
            secen(0, R / 2), secen(1, R / 2);
        else
            for (int k = 1; k < n - 1; k++)
                secen(k, (R - 2 * Ls) / (n - 2));
        break;
    case APozicijaSipke::ennSeceneKrajeviCeleSredina:
        secen(0, (R - (n - 2) * Ls) / 2);
        secen(n - 1, r.p[0]);
        break;
    case APozicijaSipke::ennNaizmenicnoPolaPocetak:
        secen(0, Ls / 2);
        secen(n - 1, R - Ls / 2 - (n - 2) * Ls);
        break;
    case APozicijaSipke::ennNaizmenicnoPolaKraj:
        secen(n - 1, Ls / 2);
        secen(0, R - Ls / 2 - (n - 2) * Ls);
        break;
    case APozicijaSipke::ennSveIstePozicije:
        for (int k = 0; k < n; k++)
            secen(k, R / n);
        break;
    default:
        r.p.clear();
        r.cela.clear();
    }
    return r;
}

// Every cut piece shorter than t grows to g (none shrinks), taking the difference from the whole
// pieces beside it (equally from two). False, nothing changed, when a short piece has no whole neighbour, a
// giving piece would fall below t, or nothing is short.
bool ProduziSecene(SRaspored& r, double t, double g, CToler const& tol)
{
    const int n = static_cast<int>(r.p.size());
    Duzine q(r.p, r.p.get_allocator());
    bool promena = false;
    for (int k = 0; k < n; k++)
    {
        if (r.cela[k] || !CToler::Manji(r.p[k], t, tol) || !CToler::Manji(r.p[k], g, tol)) continue;
        const bool levi = k > 0 && r.cela[k - 1];
        const bool desni = k + 1 < n && r.cela[k + 1];
        if (!levi && !desni) return false;
        const double razlika = (g - r.p[k]) / (levi && desni ? 2 : 1);
        q[k] = g;
        if (levi) q[k - 1] -= razlika;
        if (desni) q[k + 1] -= razlika;
        promena = true;
    }
    for (int k = 0; k < n; k++)
        if (r.cela[k] && CToler::Manji(q[k], t, tol)) return false;
    if (promena) r.p = q;
    return promena;
}

// The bar along its developed length: the splice segment as a stretch of it, and the arc
// length of the polyline at a point of that stretch. What the drawn segment has beyond its
// developed length lies at its bends (shared when it has two), so lengths along it stay.
struct SRazvijenaSipka
{
    Duzine pocetakSegmenta; // along the polyline
    double f0 = 0, f1 = 0;  // the splice segment, developed, hooks included
    int f = -1;

    double NaPoliliniji(double s) const
    {
        const double c0 = pocetakSegmenta[f], c1 = pocetakSegmenta[f + 1];
        const bool savijenPocetak = f > 0, savijenKraj = f + 2 < static_cast<int>(pocetakSegmenta.size());
        const double visak = (c1 - c0) - (f1 - f0);
        const double naPocetku = savijenPocetak == savijenKraj ? visak / 2 : savijenPocetak ? visak : 0.0;
        return std::clamp(c0 + naPocetku + (s - f0), c0, c1);
    }
};

// 0 when the pieces starting at a fit the stock, each has some bar, no inner piece is shorter
// than two laps and every lap lies on the splice segment; else the error.
int Proveri(const Duzine& p, const Duzine& a, double Ls, double l, double hc, double kukaPocetak,
            double kukaKraj, const SRazvijenaSipka& s, CToler const& tol)
{
    const int n = static_cast<int>(p.size());
    for (int k = 0; k < n; k++)
    {
        const double bar = p[k] - (k == 0 ? kukaPocetak : hc) - (k == n - 1 ? kukaKraj : hc);
        if (CToler::Veci(p[k], Ls, tol) || !CToler::Veci(bar, 0.0, tol)) return -6;
    }
    for (int k = 1; k < n - 1; k++)
        if (CToler::Manji(p[k], 2 * l, tol)) return -8;
    for (int k = 1; k < n; k++)
    {
        const double x0 = a[k] + hc, x1 = a[k - 1] + p[k - 1] - hc;
        if (CToler::Manji(std::min(x0, x1), s.f0, tol) || CToler::Veci(std::max(x0, x1), s.f1, tol))
            return -9;
    }
    return 0;
}

Duzine Pocetci(const Duzine& p, double l)
{
    Duzine a(p.size(), 0.0, p.get_allocator());
    for (size_t k = 1; k < p.size(); k++)
        a[k] = a[k - 1] + p[k - 1] - l;
    return a;
}

} // namespace

int APozicijaSipke::PodeliSipkuNaDeloveZaNastavljanje2(
    double preklop, double dozvSmanjenje, eNacinNastavljanja nacin, double nabavnaDuzina, int tipKukeNastavka,
    const CGeometrijaSipke& geometrija, double ukupnaDuzina, const CArray<double, double>& duzineSegmenata,
    int n1, int n2, const CArray<int, int>& razlomci, double kukaPocetak, double kukaKraj,
    double kukaNastavka, int tipKuke1, int tipKuke2, OCArray<CGeometrijaSipke>& delovi,
    OCArray<CTransform>& polozaji, CArray<int, int>& kukePocetka, CArray<int, int>& kukeKraja,
    CArray<int, int>& prviSegmenti, CArray<double, double>& preklopi, int /*p1*/, int /*p2*/,
    const CToler& tol)
{
    std::array<std::byte, 4096> prostor;
    std::pmr::monotonic_buffer_resource mem(prostor.data(), prostor.size());
    // The pieces of an earlier call are set anew in place, keeping their storage.
    OCArray<CGeometrijaSipke> stari;
    stari.Swap(delovi);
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

    // Piece k, moved into canonical position, with its placement.
    auto dodaj = [&](int k, int kuka1, int kuka2, int prvi)
    {
        CGeometrijaSipke& g = delovi[k];
        CTransform T;
        g.GetTransformacijuUkanonskiPolozaj(T, tol);
        g.Transformisi(T);
        T.InvertujTransformaciju();
        polozaji.Add(T);
        kukePocetka.Add(kuka1);
        kukeKraja.Add(kuka2);
        prviSegmenti.Add(prvi);
    };

    const double L = ukupnaDuzina;
    double Ls = nabavnaDuzina;
    const double hc = kukaNastavka;
    const CPoliLinija3d& poli = geometrija.GetPoliLinija3d();
    // The dialog's mode 8 hands in its part count: 1 before it, -1 (or 0) derives it.
    const bool brojZadat = n1 == 1;
    for (double v : {preklop, dozvSmanjenje, Ls, L, kukaPocetak, kukaKraj, hc})
        if (!std::isfinite(v)) return -6;
    for (int i = 0; i < duzineSegmenata.GetSize(); i++)
        if (!std::isfinite(duzineSegmenata[i])) return -6;
    const bool prazna =
        geometrija.GetTip() == tgsPoli ? poli.BrojSegmenata() == 0 : !(geometrija.Duzina() > 0.0);
    if (!(L > 0.0) || (brojZadat && n2 < -1) || prazna || kukaPocetak < 0.0 || kukaKraj < 0.0 || hc < 0.0)
        return -6;

    // The alternating modes stand for their first way; the list's 9 for all-equal pieces.
    int nacin2 = nacin;
    if (nacin2 == ennNaizmenicnoPocetakKraj) nacin2 = ennSecenePocetakCeleKraj;
    if (nacin2 == ennNaizmenicnoSredinaKrajevi) nacin2 = ennSeceneSredinaCeleKrajevi;
    if (nacin2 == ennBezVarijabilnihPozicija) nacin2 = ennSveIstePozicije;
    const bool sveIste = nacin2 == ennSveIstePozicije;
    const bool zadatiDelovi = sveIste && brojZadat && n2 >= 1;
    auto cela = [&]
    {
        delovi.Add(geometrija);
        dodaj(0, tipKuke1, tipKuke2, 0);
        // The mode-8 caller reads the part length after the lap.
        if (sveIste && brojZadat)
        {
            preklopi.Add(0.0);
            preklopi.Add(L);
        }
        return -4;
    };
    if (nacin2 == ennBezOgranicenja || (zadatiDelovi && n2 == 1) ||
        (!zadatiDelovi && CToler::ManjiJednak(L, Ls, tol)))
        return cela();

    // The lap as the piece lengths count it: a cut end's hook lengthens both pieces. A negative
    // lap is a gap between the pieces.
    const double ls = preklop + 2 * hc;
    const double lsNajmanje = std::max(preklop, 0.0) + 2 * hc;
    const double d = std::min(std::max(dozvSmanjenje, 0.0), std::max(preklop, 0.0));

    // The count of pieces, and the lap after the allowed reduction.
    double l = ls;
    double n = 0.0;
    if (zadatiDelovi)
    {
        n = n2;
        Ls = (L + (n - 1) * l) / n;
    }
    if (CToler::ManjiJednak(Ls, lsNajmanje, tol)) return -6;
    if (nacin2 == ennNaizmenicnoPolaPocetak || nacin2 == ennNaizmenicnoPolaKraj)
    {
        if (CToler::ManjiJednak(Ls / 2, lsNajmanje, tol)) return -6;
        n = 1.0 + Plafon((L - Ls / 2) / (Ls - ls), tol);
    }
    else if (!zadatiDelovi)
    {
        n = Plafon((L - ls) / (Ls - ls), tol);
        if (d > 0.0 && n <= kNajviseDelova)
        {
            const double n2r = Plafon((L - ls + d) / (Ls - ls + d), tol);
            if (n2r < n && n2r >= 2.0)
            {
                l = (n2r * Ls - L) / (n2r - 1);
                n = n2r;
            }
        }
    }
    // A bar over the stock by less than the count's tolerance still takes two pieces.
    n = std::max(n, 2.0);
    if (!(n <= kNajviseDelova)) return -6;

    // The splice segment as a stretch of the developed bar: the callers' developed segment
    // lengths (metres, brought to the bar's units by its total) when there is one per segment.
    SRazvijenaSipka s{Duzine(&mem)};
    s.f = geometrija.GetTip() == tgsPoli ? geometrija.PogodnaZaNastavljanje(0, 0) : -1;
    if (s.f < 0) return -9;
    const int brojSegmenata = poli.BrojSegmenata();
    s.pocetakSegmenta.assign(brojSegmenata + 1, 0.0);
    for (int i = 0; i < brojSegmenata; i++)
    {
        // A line's length from its nodes; an arc object only for an arc entry.
        double duzina = CTacka::OdstojanjeTacaka(poli.GetCvor(i), poli.GetCvor(i + 1));
        if (poli.GetTipSegmenta(i) == ASegment3d::SG_LUK3D)
        {
            CDuz duz;
            CLuk luk;
            duzina = poli.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? luk.Duzina()
                                                                                             : duz.Duzina();
        }
        s.pocetakSegmenta[i + 1] = s.pocetakSegmenta[i] + duzina;
    }
    Duzine razvijen(s.pocetakSegmenta, &mem);
    if (duzineSegmenata.GetSize() == brojSegmenata)
    {
        double zbir = 0;
        for (int i = 0; i < brojSegmenata; i++)
            zbir += std::max(duzineSegmenata[i], 0.0);
        const double x = zbir > 0.0 ? (L - kukaPocetak - kukaKraj) / zbir : 0.0;
        if (x > 0.0)
            for (int i = 0; i < brojSegmenata; i++)
                razvijen[i + 1] = razvijen[i] + x * std::max(duzineSegmenata[i], 0.0);
    }
    s.f0 = kukaPocetak + razvijen[s.f];
    s.f1 = kukaPocetak + razvijen[s.f + 1];
    if (CToler::Veci(s.f0, Ls - lsNajmanje, tol)) return -5;
    if (CToler::Veci(L - s.f1, Ls - lsNajmanje, tol)) return -10;

    const int N = static_cast<int>(n);
    SRaspored r = Raspored(nacin2, N, L, Ls, l, &mem);
    if (r.p.empty()) return -6;
    // A cut piece shorter than the first share of the stock grows to the second, when the
    // division stays sound.
    double t = 0, g = 0;
    bool provereno = false;
    Duzine a(&mem);
    if (!sveIste && UdeliRazlomaka(razlomci, Ls, t, g))
    {
        SRaspored r2{Duzine(r.p, &mem), std::pmr::vector<char>(r.cela, &mem)};
        if (ProduziSecene(r2, t, g, tol))
        {
            Duzine a2 = Pocetci(r2.p, l);
            if (Proveri(r2.p, a2, Ls, l, hc, kukaPocetak, kukaKraj, s, tol) == 0)
            {
                r = r2;
                a = a2;
                provereno = true;
            }
        }
    }
    const Duzine& p = r.p;
    if (!provereno)
    {
        a = Pocetci(p, l);
        if (const int greska = Proveri(p, a, Ls, l, hc, kukaPocetak, kukaKraj, s, tol)) return greska;
    }

    // The pieces are made in place; the plane of the bar that straight pieces take their
    // normal from is worked out once for all of them.
    delovi.Swap(stari);
    delovi.SetSize(N);
    CGeometrijaSipke::SRavanDelova ravan;
    for (int k = 0; k < N; k++)
    {
        const double g0 = k == 0 ? 0.0 : s.NaPoliliniji(a[k] + hc);
        const double g1 = k == N - 1 ? s.pocetakSegmenta.back() : s.NaPoliliniji(a[k] + p[k] - hc);
        if (!delovi[k].PostaviDeo(geometrija, g0, g1, ravan, tol))
        {
            isprazni();
            return -9;
        }
        int prvi = 0;
        while (prvi + 1 < brojSegmenata && CToler::VeciJednak(g0, s.pocetakSegmenta[prvi + 1], tol))
            prvi++;
        dodaj(k, k == 0 ? tipKuke1 : tipKukeNastavka, k == N - 1 ? tipKuke2 : tipKukeNastavka, prvi);
        if (k > 0) preklopi.Add(l - 2 * hc);
    }
    // The dialog's mode 8 reads the length of one part after the first lap.
    if (sveIste && brojZadat) preklopi.InsertAt(1, p[0]);
    return 0;
}

SZakonPromene APozicijaSipke::DuzinaSegmentaZaSpecifikaciju(int i) const
{
    const CGeometrijaSipke& g = GetGeometrijuSipke();
    const double metara = SDokumentSavijanja::Procitaj(*this).metaraPoJedinici;
    CPoliLinija3d savijena;
    OCArray<int> mapa;
    if (g.GetTip() == tgsPoli)
        DajSavijenuPoliliniju(g, savijena, &mapa, true, true, nullptr);
    else
    {
        CGeometrijaSipke kopija(g);
        kopija.PoliLinearizuj();
        savijena = kopija.GetPoliLinija3d();
        for (int k = 0; k < savijena.BrojSegmenata(); k++)
            mapa.Add(k);
    }
    if (i < 0 || mapa.GetSize() != savijena.BrojSegmenata()) return SZakonPromene(0.0);
    // A rounding arc between two segments counts half to each.
    auto duzina = [&](int k)
    {
        CDuz duz;
        CLuk luk;
        return savijena.GetSegment(k, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D ? luk.Duzina()
                                                                                           : duz.Duzina();
    };
    auto susedni = [&](int k, int korak)
    {
        for (k += korak; k >= 0 && k < mapa.GetSize(); k += korak)
            if (mapa[k] >= 0) return mapa[k];
        return -1;
    };
    double ukupno = 0;
    for (int k = 0; k < mapa.GetSize(); k++)
    {
        if (mapa[k] == i)
            ukupno += duzina(k);
        else if (mapa[k] == AModifikatorPoliLinije3d::dsZaobljenje)
        {
            const int pre = susedni(k, -1), posle = susedni(k, 1);
            const int deli = (pre >= 0 ? 1 : 0) + (posle >= 0 ? 1 : 0);
            if ((pre == i || posle == i) && deli > 0)
                ukupno += duzina(k) * ((pre == i) + (posle == i)) / deli;
        }
    }
    return SZakonPromene(ukupno * metara);
}
