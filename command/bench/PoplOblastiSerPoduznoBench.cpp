// The tiling's steps along the bars, both quadratic by design: merging and renumbering 300
// positions (150 pairs of equal ones), and cleaning 300 distribution strips (rows of pieces in
// line, crossed by strips of the other direction). Target: under 0.5 s each.
#include "testkit/PostaviCrtez.h"
#include "command/tiling/PodaciPodeonaSerije.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Lets the benchmarks run single steps of CPoplOblastiSer on prepared input: it replaces the
// contents of m_arrPodeone or m_arrId and then calls the steps directly.
struct PoplOblastiSerPoduznoUvid
{
    static void Ocisti(CPoplOblastiSer& o, std::vector<CPodaciPodeonaSerije> const& trake)
    {
        // The steps below change this array, so it is refilled from the untouched input on each
        // call; otherwise a second round would clean strips that are already clean.
        o.m_arrPodeone.RemoveAll();
        for (CPodaciPodeonaSerije const& t : trake)
            o.m_arrPodeone.Add(t);
        // The steps pass their result on through m_arrPodeone, so their order matters: sorting
        // decides which strips cut the others, and the removal of short pieces follows the cutting
        // that can create them.
        o.PoduzneSpoji();
        o.PoduzneSortiraj();
        o.PoduzneIseckaj();
        o.PoduzneIzbaciPrekratke();
        o.PoduzneIzbaciPreklopljene();
    }
    static int BrojTraka(CPoplOblastiSer const& o) { return o.m_arrPodeone.GetSize(); }
    static void SpojiIste(CPoplOblastiSer& o, std::vector<CId> const& serije)
    {
        o.m_arrId.RemoveAll();
        for (CId const& id : serije)
            o.m_arrId.Add(CPodaciNapravljeneSerije(id, 1));
        o.SpojiIstePozicije(CArray<CId, const CId&>());
    }
};

namespace
{
using Uvid = PoplOblastiSerPoduznoUvid;

CPoliLinija3d Duz(CTacka a, CTacka b)
{
    CPoliLinija3d p;
    p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

CPodaciPodeonaSerije Traka(CTacka a, CTacka b, CVektor poprecno)
{
    CPodaciPodeonaSerije t;
    t.m_SipkaUOsnovi = t.m_SipkaStvarna = Duz(a, b);
    // The distribution line passes through the middle of the bar and reaches 15 to each side,
    // which takes poprecno to be a unit vector. A bar from (0, 0) to (100, 0) with (0, 1, 0) gets
    // the line from (50, -15) to (50, 15).
    const CTacka m = a + (b - a) * 0.5;
    t.m_duzRaspodele = CDuz(m - poprecno * 15, m + poprecno * 15);
    t.m_dRazmakGlavnih = 20;
    t.m_dFiGlavnih = 10;
    t.m_bIvicaPrava = true;
    return t;
}

// 10 rows of 15 pieces along x, 0.1 apart, and 150 strips along y crossing the rows.
void StripCleaning(benchmark::State& state)
{
    std::vector<CPodaciPodeonaSerije> trake;
    for (int red = 0; red < 10; red++)
        for (int k = 0; k < 15; k++)
            trake.push_back(Traka(CTacka(k * 100.1, red * 300, 0), CTacka(k * 100.1 + 100, red * 300, 0),
                                  CVektor(0, 1, 0)));
    // Thicker main bars: the rows come first and cut these.
    for (int k = 0; k < 150; k++)
    {
        // The strips stand at x 5 to 1495 and run from y -50 to 2800, so each crosses the ten
        // rows, which lie at y 0 to 2700 and reach x 1501.4.
        trake.push_back(Traka(CTacka(5 + k * 10, -50, 0), CTacka(5 + k * 10, 2800, 0), CVektor(1, 0, 0)));
        trake.back().m_dFiGlavnih = 12;
    }
    // The tiling object is given the address of p, so p is declared first and outlives it.
    CPodaciZaPoplSerSipki p;
    CPoplOblastiSer o(&p, 0);
    for (auto _ : state)
        Uvid::Ocisti(o, trake);
    state.counters["strips"] = Uvid::BrojTraka(o);
}
BENCHMARK(StripCleaning)->Unit(benchmark::kMillisecond);

// 300 positions of the current formwork, each with one series; positions 2k and 2k + 1 are equal.
std::vector<CId> Pozicije(CId const& oplata)
{
    std::vector<CId> serije;
    CBaseManager mgr;
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(oplata));
    std::unique_ptr<AObjectIdArray> niz(o->ObjectArrayW(0));
    std::vector<CId> pozicije;
    for (int k = 0; k < 300; k++)
    {
        auto* p = new CPozicijaSipke;
        // The numbers run from 1 to 300 without repeats, so the two positions of an equal pair
        // still differ in their number.
        p->SetRedniBr(k + 1);
        // Integer division makes the pairs: k = 0 and 1 give length 100, k = 298 and 299 give 249.
        // The second leg is 30 for each.
        CPoliLinija3d l = Duz(CTacka(0, 0, 0), CTacka(100 + k / 2, 0, 0));
        l.DodajSegment(CDuz(CTacka(100 + k / 2, 0, 0), CTacka(100 + k / 2, 30, 0)), TPL_KRAJ, 0,
                       CToler::gDefltTol);
        p->SetGeometrijuSipke(CGeometrijaSipke(l));
        pozicije.push_back(niz->DodajNovi(p, mgr));
    }
    // The array object goes before the formwork it came from is closed.
    niz.reset();
    mgr.closeobj(o);
    for (CId const& id : pozicije)
    {
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(id));
        // The merging is handed series ids rather than positions, so each position needs a series
        // through which it can be found.
        serije.push_back(
            std::unique_ptr<AEntityIdArray>(s->EntityArrayW(1))->DodajNovi(new CKonstSerijaUosnovi, mgr));
        mgr.closeobj(s);
    }
    return serije;
}

// Merging changes the stored positions, so they are built inside the callback, with the timer
// stopped.
void MergeAndRenumberPositions(benchmark::State& state)
{
    UNovomCrtezu(state,
                 [&](AcDbDatabase&)
                 {
                     CPodaciZaPoplSerSipki p;
                     {
                         CBaseManager mgr;
                         CDokument* d = CDokument::getR(mgr);
                         p.m_idOplata = d->GetTekucaOplata();
                         mgr.closeobj(d);
                     }
                     const std::vector<CId> serije = Pozicije(p.m_idOplata);
                     CPoplOblastiSer o(&p, 0);
                     state.ResumeTiming();
                     Uvid::SpojiIste(o, serije);
                     state.PauseTiming();
                     return true;
                 });
}
BENCHMARK(MergeAndRenumberPositions)->Unit(benchmark::kMillisecond);
} // namespace
