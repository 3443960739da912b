// The tiling driver after the area computation: slabs of three rows of n openings, whose time
// should grow about as n, and a 30 x 20 m slab with four openings (and without them), tiled with
// 12 mm bars at 0.15 m both ways, whose drawing is then saved and read back as DXF. The counters
// give the series, the metres of bar and the peak memory (kB).
#include "command/bench/PloceSaOtvorima.h"
#include "testkit/PostaviCrtez.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/tiling/ProracunOblasti.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Serija.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// The record of a tiling into the drawing's current formwork: both directions, the bar diameter
// and spacing given.
void Pripremi(CPodaciZaPoplSerSipki& p, CPovrsina2d const& oblast, double fi, double razmak)
{
    p.m_Povrsina = CPovrsina3d(oblast, CTransform());
    p.m_strCelik = L"B500B";
    CString oblArm;
    oblArm.Format(L"%d", (int)std::lround(fi * 1000));
    p.m_Armatura1.m_strOblArm = p.m_Armatura2.m_strOblArm = oblArm;
    p.m_Armatura1.PostaviFi(fi);
    p.m_Armatura2.PostaviFi(fi);
    p.m_Armatura1.m_dRazmak = p.m_Armatura2.m_dRazmak = razmak;
    CBaseManager mgr;
    if (CDokument* d = CDokument::getR(mgr))
    {
        p.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
}

double VrsniMemorijaKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (double)r.ru_maxrss;
}
} // namespace

void Poplocavanje(benchmark::State& st)
{
    const CPovrsina2d oblast = PlocaSaRedovimaOtvora((int)st.range(0));
    CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
    int komadi = 0, serije = 0;
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     CPodaciZaPoplSerSipki p;
                     Pripremi(p, oblast, 0.01, 0.15);
                     bool uspeh = false;
                     CProracunOblasti proracun(uspeh, &p);
                     komadi = p.m_arrKomadi1.GetSize() + p.m_arrKomadi2.GetSize();
                     st.ResumeTiming();
                     CPoplOblastiSer popl(&p, 0);
                     st.PauseTiming();
                     serije = popl.GetArrId().GetSize();
                     return true;
                 });
    st.counters["komadi"] = komadi;
    st.counters["serije"] = serije;
}
BENCHMARK(Poplocavanje)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

namespace
{
// The series and the metres of bar of the drawing's constant series.
void Izbroj(CPoplOblastiSer const& popl, int& serije, double& metara)
{
    serije = popl.GetArrId().GetSize();
    metara = 0;
    CBaseManager mgr;
    for (int i = 0; i < serije; i++)
    {
        auto* s = dynamic_cast<ASerija*>(mgr.getentR(popl.GetArrId()[i].m_id));
        if (!s) continue;
        std::vector<CPoliLinija3d> sipke;
        s->DajSipke(sipke);
        mgr.closeent(s);
        for (CPoliLinija3d const& sipka : sipke)
            metara += sipka.Duzina() / U;
    }
}

// A 30 x 20 m slab, with four openings or none: Ø12/0.15 m both ways, cover 0.02 m, bars of any
// length, or with a splicing mode bars within the 12 m stock length. With saving, each round
// saves the tiled drawing as DXF and reads it back instead.
void Ploca30x20(benchmark::State& st, bool otvori, bool snimanje, int nacin = -1)
{
    const CPovrsina2d oblast = Ploca30x20SaOtvorima(otvori);
    CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
    const std::filesystem::path fajl =
        std::filesystem::temp_directory_path() / ("stv-bench-" + std::to_string(getpid()) + ".dxf");
    int serije = 0;
    double metara = 0;
    UNovomCrtezu(st,
                 [&](AcDbDatabase& db)
                 {
                     CPodaciZaPoplSerSipki p;
                     Pripremi(p, oblast, 0.012, 0.15);
                     p.m_dZastitniSloj = 0.02;
                     p.m_bOgranicenaDuzinaSipki = nacin >= 0;
                     p.m_Armatura1.m_nNastavljanje = p.m_Armatura2.m_nNastavljanje = nacin;
                     if (nacin >= 0) p.m_Armatura1.m_bBezVarPoz = p.m_Armatura2.m_bBezVarPoz = 0;
                     bool uspeh = false;
                     CProracunOblasti proracun(uspeh, &p);
                     if (!snimanje) st.ResumeTiming();
                     {
                         CPoplOblastiSer popl(&p, 0);
                         if (!snimanje) st.PauseTiming();
                         Izbroj(popl, serije, metara);
                     }
                     if (!snimanje) return true;
                     st.ResumeTiming();
                     AcDbDatabase procitana(false);
                     if (db.dxfOut(fajl.wstring().c_str()) != Acad::eOk ||
                         procitana.dxfIn(fajl.wstring().c_str()) != Acad::eOk)
                     {
                         st.SkipWithError("DXF");
                         return false;
                     }
                     st.PauseTiming();
                     return true;
                 });
    std::error_code ec;
    std::filesystem::remove(fajl, ec);
    st.counters["serije"] = serije;
    st.counters["metara"] = metara;
    st.counters["vrsnaMemorijaKb"] = VrsniMemorijaKb();
}
} // namespace

BENCHMARK_CAPTURE(Ploca30x20, SaOtvorima, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ploca30x20, BezOtvora, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ploca30x20, SnimanjeIUcitavanjeDxf, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ploca30x20, NastavljanjeUPravilnimRedovima, false, false, 0)->Unit(benchmark::kMillisecond);
