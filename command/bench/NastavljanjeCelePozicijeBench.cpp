// Whole-position splicing as the slab tiling does it: a position of 1000 drawn bars 29.96 m long
// (0.01 m units) cut three times into 9 m pieces, each cut on the remainder of the one before.
#include "testkit/PostaviCrtez.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciDelaPodeljeneSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromSerijaUCrtezu.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

namespace
{
// Builds one position holding n straight bars of the given length in the current formwork and
// returns its id, or a default CId when the formwork does not open as a COplata. The bars share
// the position's geometry and differ just in their transform.
CId PozicijaSaSipkama(int n, double duzina)
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    // One drawing unit is 0.01 m from here on, so the length 2996 that the callers pass stands for
    // 29.96 m.
    d->SetKolikoJeMetaraACADUnit(0.01);
    const CId idOplate = d->GetTekucaOplata();
    mgr.closeobj(d);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    if (!o) return CId();
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(1);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}));
    g.SetNormala(CVektor(0, 0, 1), CToler::gDefltTol);
    p->SetGeometrijuSipke(g);
    // The temporary array object is destroyed at the end of this statement, before the formwork is
    // closed on the next line. From here on the position is reached through its id, not through p.
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(id));
    for (int i = 0; i < n; i++)
    {
        auto* s = new CSipka;
        CTransform T;
        // Bar i lies at y = 15 * i with its x range unchanged, so 1000 bars fill y from 0 to
        // 14985.
        T.Transliraj(CVektor(0, 15.0 * i, 0));
        s->SetTransform(T);
        // Array 0 of a position takes the drawn bars; SerijeUOsnovi puts its series into array 1.
        std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr);
    }
    mgr.closeobj(poz);
    return id;
}
} // namespace

// Times a chain of up to three cuts, each one working on the remainder that the cut before it
// left. The callback is entered with the timer stopped, so building the position is not measured.
void NastavljanjeCelePozicije(benchmark::State& st)
{
    const int n = (int)st.range(0);
    // Lives outside the callback, so it adds up over its runs: the counter is a total for the
    // benchmark, not a figure per round.
    int kodovi = 0;
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     CId tekuca = PozicijaSaSipkama(n, 2996);
                     double duzina = 2996;
                     const double preklop = 73, stok = 900;
                     st.ResumeTiming();
                     // A cut that yields no remainder ends the chain, because the next one would
                     // have no position to work on.
                     for (int rez = 0; rez < 3 && !tekuca.IsNull(); rez++)
                     {
                         CId par[2];
                         // The cut is given as a fraction of the current length and falls in the
                         // middle of the lap, so the first piece reaches half a lap past it: 900 -
                         // 36.5 = 863.5, and 863.5 + 36.5 gives the full 900. For the first cut t
                         // = 863.5 / 2996, about 0.288.
                         const double t = (stok - preklop / 2) / duzina;
                         // The comparison adds 1 for a nonzero result, so calls are counted and
                         // the values of their codes are not summed.
                         kodovi +=
                             CNastavljanjeArmature::NastavljanjeCelePozicije(t, tekuca, preklop, par, 0) != 0;
                         // The remainder starts half a lap before the cut, at 827, so the length
                         // goes 2996, 2169, 1342, 515. It has to shrink together with the change
                         // of tekuca, or the next t would refer to the wrong bar.
                         duzina -= stok - preklop;
                         tekuca = par[1];
                     }
                     st.PauseTiming();
                     return true;
                 });
    st.counters["odbijeni"] = kodovi;
}
BENCHMARK(NastavljanjeCelePozicije)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same position in mode 2 ("Naizmenicno na pocetku i kraju", stock 12 m) with 10 series in plan
// of 50 bars each besides its 1000 drawn bars: every bar and series replaced by its parts.
namespace
{
// Adds the series to array 1 of an existing position. Their lines stand at x 1498, the middle of a
// 2996 bar, so another bar length would need another x here.
void SerijeUOsnovi(const CId& pozicija, int brojSerija, int brojSipki)
{
    CBaseManager mgr;
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
    if (!poz) return;
    std::unique_ptr<AEntityIdArray> serije(poz->EntityArrayW(1));
    for (int k = 0; k < brojSerija; k++)
    {
        // Starting at 20000 keeps the series clear of the drawn bars, which end at 14985. With 50
        // bars a series is 49 * 15 = 735 deep, less than the step of 1000, so neighbours do not
        // overlap.
        const double y = 20000.0 + 1000.0 * k;
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(1498, y + 15.0 * (brojSipki - 1), 0), CTacka(1498, y, 0)), CVektor(0, 0, 1),
                      CToler::gDefltTol);
        // The line runs along y and the bars along x, hence the right angle between them.
        linija.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
        linija.SetRazmakNaSegmentu(0, 15);
        auto* s = new CKonstSerijaUosnovi;
        s->SetLinijaSerije(linija);
        serije->DodajNovi(s, mgr);
    }
    // Frees the array object while its position is still open; left to the end of the function, it
    // would outlive the close below.
    serije.reset();
    mgr.closeobj(poz);
}

// The parts of a 29.96 m bar with a lap of 0.73 m: cut ones first, or (druga) last.
void Delovi(CPodaciZaDlgNastavljanjeArm& P, int druga)
{
    // Each row adds up to 3142, which is 2996 plus two laps of 73.
    const double duzine[2][3] = {{742, 1200, 1200}, {1200, 1200, 742}};
    double od = 0;
    for (double d : duzine[druga])
    {
        // The part's geometry starts at its own origin and this transform puts it in place along
        // the bar. Geometry, transform and both hook arrays get one entry per part, so the same
        // index means the same part in all four.
        CTransform T;
        T.Transliraj(CVektor(od, 0, 0));
        (druga ? P.m_geomDelova2 : P.m_geomDelova)
            .Add(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(d, 0, 0)})));
        (druga ? P.m_trDelova2 : P.m_trDelova).Add(T);
        (druga ? P.m_kukePocetka2 : P.m_kukePocetka).Add(etkSlobodan);
        (druga ? P.m_kukeKraja2 : P.m_kukeKraja).Add(etkSlobodan);
        // The next part begins one lap before the end of this one. The starts are 0, 669, 1796 for
        // the first row and 0, 1127, 2254 for the second, and both rows end at 2996.
        od += d - 73;
    }
}
} // namespace

void PodeliCeluPozicijuNaizmenicno(benchmark::State& st)
{
    int kod = 0;
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     CId pozicija = PozicijaSaSipkama((int)st.range(0), 2996);
                     SerijeUOsnovi(pozicija, 10, 50);
                     CPodaciZaDlgNastavljanjeArm P;
                     P.m_idPozicije = pozicija;
                     P.m_eNacinNastavljanja = APozicijaSipke::ennNaizmenicnoPocetakKraj;
                     // The alternating mode works with two divisions of the bar, so both sets of
                     // arrays are filled before the classes are determined.
                     Delovi(P, 0);
                     Delovi(P, 1);
                     CArray<int, int> reprezenti, mapa;
                     // Fills reprezenti and mapa from the parts added above; the timed call takes
                     // them as input, so this has to come first and stays outside the measurement.
                     P.OdrediBrojNovihPozicija(1, reprezenti, mapa);
                     OCArray<CId> noveSerije, novePozicije;
                     st.ResumeTiming();
                     kod = CNastavljanjeArmature::PodeliCeluPozicijuZaNastavljanje(
                         P, noveSerije, novePozicije, pozicija, reprezenti, mapa);
                     st.PauseTiming();
                     // Set inside the callback because noveSerije is local to it; kod is
                     // overwritten by each run and reported after the last.
                     st.counters["serija"] = noveSerije.GetSize();
                     return true;
                 });
    st.counters["kod"] = kod;
}
BENCHMARK(PodeliCeluPozicijuNaizmenicno)->Arg(1000)->Unit(benchmark::kMillisecond);

// The division of a variable series for splicing, as the splicing dialog's preview runs it on
// every edit: n bars along y at e 15 over a trapezoid, 45.00 m down to 40.00 m long, stock 12 m
// and a lap of 0.73 m, 4 parts each, the cut ones at the end; rows and grouping included.
namespace
{
// Draws the variable series and returns the dialog data pointing to it. If the area or the line
// cannot be made, the data comes back early, without ids, lap, stock length or mode.
CPodaciZaDlgNastavljanjeArm PromSerija(int n)
{
    CPodaciZaDlgNastavljanjeArm P;
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    const CId idOplate = d->GetTekucaOplata();
    mgr.closeobj(d);
    const CToler& tol = CToler::gDefltTol;
    // n bars have n - 1 gaps: 300 bars give a width of 4485, and neighbouring bars then differ in
    // length by 500 / 299, about 1.7.
    const double w = 15.0 * (n - 1);
    COblastSerije oblast;
    CLinijaSerije linija;
    if (!oblast.Init(
            Poli({CTacka(0, 0, 0), CTacka(w, 0, 0), CTacka(w, 4500, 0), CTacka(0, 4000, 0), CTacka(0, 0, 0)}),
            1, tol))
        return P;
    // At y 1000 the line stays below the shortest side of 4000 and so crosses the trapezoid over
    // its full width.
    linija.SetDuz(CDuz(CTacka(w, 1000, 0), CTacka(0, 1000, 0)), CVektor(0, 0, 1), tol);
    // The spacing is set on the line that the area has produced, and is not attempted if that step
    // fails.
    if (!oblast.NapraviLinijuSerije(linija, -1, tol, 0) || !linija.SetRazmakNaSegmentu(0, 15)) return P;
    PromSerijaUCrtezu(idOplate, oblast, linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}), P.m_idPozicije,
                      P.m_idEntiteta);
    // The lap is in drawing units (0.73 m), while the stock length below is in metres.
    P.m_dDuzinaPreklopa = 73;
    P.m_dNabavnaDuzina = 12;
    P.m_eNacinNastavljanja = APozicijaSipke::ennSeceneKrajCelePocetak;
    return P;
}
} // namespace

void NapraviPodeluPromSerije(benchmark::State& st)
{
    int rezultat = 0, serija = 0;
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     CPodaciZaDlgNastavljanjeArm P = PromSerija((int)st.range(0));
                     int greska = 0;
                     st.ResumeTiming();
                     rezultat = P.NapraviPodeluPromSerije(100, greska, 1, CToler::gDefltTol);
                     st.PauseTiming();
                     // Adds up the records of the three result arrays, so the counter shows a
                     // change in the grouping as well as in the time.
                     serija = P.m_potrebneKonstSerije.GetSize() + P.m_potrebnePromSerije.GetSize() +
                              P.m_potrebneKonstSerije2.GetSize();
                     return true;
                 });
    st.counters["rezultat"] = rezultat;
    st.counters["zapisa"] = serija;
}
BENCHMARK(NapraviPodeluPromSerije)->Arg(300)->Unit(benchmark::kMillisecond);

namespace
{
// n constant parts in 20 shapes (L bars of other legs), each turned and moved to its own place.
CPodaciZaDlgNastavljanjeArm KonstDelovi(int n)
{
    CPodaciZaDlgNastavljanjeArm P;
    for (int i = 0; i < n; i++)
    {
        // 7 and 20 share no factor, so 20 successive i meet each shape once: 0, 7, 14, 1 and so
        // on. The parity of i is kept, so the even shapes go to m_potrebneKonstSerije and the odd
        // ones to m_potrebneKonstSerije2.
        const int oblik = (i * 7) % 20;
        CPoliLinija3d p = Poli({CTacka(0, 30 + oblik, 0), CTacka(0, 0, 0), CTacka(200 + 10 * oblik, 0, 0)});
        CTransform T;
        T.SetJed();
        // Parts of one shape, such as i = 0 and i = 20, differ by a turn of 0.2 rad and a shift,
        // so equal shapes cannot be found by comparing raw coordinates.
        T.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, 0.01 * i);
        T.Transliraj(CVektor(3.0 * i, 1.5 * i, 0));
        p.Transformisi(T);
        CPodaciZaPotrebnuKonstSeriju d;
        d.m_Geometrija = CGeometrijaSipke(p);
        (i % 2 ? P.m_potrebneKonstSerije2 : P.m_potrebneKonstSerije).Add(d);
    }
    return P;
}

// n runs of three pieces from x 0, runs 5 apart across the bars, in 10 kinds of variation.
CPodaciZaDlgNastavljanjeArm PromDelovi(int n)
{
    CPodaciZaDlgNastavljanjeArm P;
    OCArray<CPodaciDelaPodeljeneSipke> delovi;
    for (int r = 0; r < n; r++)
        for (int k = 0; k < 3; k++)
        {
            // Pieces of a run lie 0.15 apart, the same value that is passed to
            // PokusajSpojitiUSerije below, while the runs are 5 apart.
            const double y = 5.0 * r + 0.15 * k;
            CPodaciDelaPodeljeneSipke d;
            // Lengths grow evenly within a run: 10, 11, 12 for r = 0 and 10, 20, 30 for r = 9.
            // Runs r and r + 10 vary alike.
            d.m_Geometrija = CGeometrijaSipke(Poli({CTacka(0, y, 0), CTacka(10 + (1 + r % 10) * k, y, 0)}));
            d.m_nBrojDelova = 1;
            delovi.Add(d);
        }
    CTransform T;
    T.SetJed();
    // A and C take the other outputs of the joining and are dropped; the variable series go
    // straight into P.
    OCArray<CPodaciZaPotrebnuKonstSeriju> A, C;
    CVarPozicijaSipke::PokusajSpojitiUSerije(delovi, T, 1, 0, A, P.m_potrebnePromSerije, C, 0,
                                             CToler::gDefltTol, 0.15);
    return P;
}
} // namespace

// Classes of the constant parts of a spliced variable series.
void KlaseKonstDelova(benchmark::State& st)
{
    const CPodaciZaDlgNastavljanjeArm P = KonstDelovi((int)st.range(0));
    CArray<int, int> reprezenti, mapa;
    for (auto _ : st)
        benchmark::DoNotOptimize(P.OdrediBrojNovihPozKonstSerijaOdPromSerije(reprezenti, mapa));
    st.counters["klase"] = reprezenti.GetSize();
    // The complexity fit requested at the registration needs this n for each size.
    st.SetComplexityN(st.range(0));
}
BENCHMARK(KlaseKonstDelova)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// Classes of the variable parts: the bar, the area and the line compared in canonical position.
void KlasePromDelova(benchmark::State& st)
{
    const CPodaciZaDlgNastavljanjeArm P = PromDelovi((int)st.range(0));
    CArray<int, int> reprezenti, mapa;
    CArray<CTransform, const CTransform&> transformacije;
    for (auto _ : st)
        benchmark::DoNotOptimize(
            P.OdrediBrojNovihPromenljivihPozicij(reprezenti, mapa, transformacije, CToler::gDefltTol));
    // Reports how many variable parts the joining really produced; the complexity fit below uses
    // the number of runs instead.
    st.counters["delovi"] = P.m_potrebnePromSerije.GetSize();
    st.counters["klase"] = reprezenti.GetSize();
    st.SetComplexityN(st.range(0));
}
// The size grows fourfold per step, so quadratic behaviour would show as about sixteen times the
// time.
BENCHMARK(KlasePromDelova)
    ->Arg(75)
    ->Arg(300)
    ->Arg(1200)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
