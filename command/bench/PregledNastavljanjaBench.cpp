// One paint of the splicing dialog's preview, which paints on every edit: the dry run of a
// variable series of 300 bars regrouped by a 4 m stock length, and of a constant series of 50
// bars cut into 5 parts (0.01 m units).
#include "testkit/PostaviCrtez.h"
#include "command/splicing/DlgNastavljanjeArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromSerijaUCrtezu.h"
#include "ui/CWnd.h"
#include "ui/Paint.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <numbers>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Besides returning the current formwork, sets the drawing's scale to 0.01 m per unit, so it has
// to run before geometry is added.
CId IdOplate()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    d->SetKolikoJeMetaraACADUnit(0.01);
    const CId id = d->GetTekucaOplata();
    mgr.closeobj(d);
    return id;
}

// A constant position of the straight bar and a series of n of its bars, 20 apart.
void KonstSerija(CPodaciZaDlgNastavljanjeArm& P, int n, double duzina)
{
    const CId idOplate = IdOplate();
    CBaseManager mgr;
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(1);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)});
    CGeometrijaSipke g(bar);
    g.SetNormala(CVektor(0, 0, 1), Tol());
    p->SetGeometrijuSipke(g);
    // The new ids of the position, here, and of the series, below, are kept in P, through which
    // the splicing data refers to the drawing.
    P.m_idPozicije = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    CLinijaSerije linija;
    // The line crosses the bars at mid-length; 50 bars have 49 gaps of 20, so it is 980 long.
    linija.SetDuz(CDuz(CTacka(duzina / 2, 20.0 * (n - 1), 0), CTacka(duzina / 2, 0, 0)), CVektor(0, 0, 1),
                  Tol());
    linija.SetUgao(std::numbers::pi / 2, -1, Tol(), 0);
    linija.SetRazmakNaSegmentu(0, 20);
    auto* s = new CKonstSerijaUosnovi;
    s->SetLinijaSerije(linija);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(P.m_idPozicije));
    P.m_idEntiteta = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
    mgr.closeobj(poz);
    // The division of a constant bar is called on P alone, so P also carries the geometry and the
    // length.
    P.m_geomSipke = g;
    P.m_dDuzinaSipke = duzina;
}

// Ø12 B500B lapped by 73 with the stock length in the mode.
void Splicing(CDlgNastavljanjeArmature& dlg, double nabavna, int nacin)
{
    // A reference, so the settings land in the dialog's own data.
    CPodaciZaDlgNastavljanjeArm& P = dlg.m_podaci;
    P.m_strCelik = L"B500B";
    P.m_strOblArm = L"12";
    P.m_dDuzinaPreklopa = 73;
    // In metres, unlike the lap above, which is in drawing units.
    P.m_dNabavnaDuzina = nabavna;
    P.m_eNacinNastavljanja = nacin;
    // Has to agree with the scale that IdOplate gives the document.
    dlg.m_dMetaraPoJedinici = 0.01;
}

// Paints the preview over the dialog's state, once a round.
void Oboji(benchmark::State& st, CDlgNastavljanjeArmature& dlg)
{
    CWnd roditelj;
    roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 520, 320, nullptr, nullptr);
    CEditWithCmndGCNastavljanjeArmature pregled;
    pregled.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 490, 220), &roditelj,
                   CDlgNastavljanjeArmature::kPregled);
    // The preview draws from the dialog object, so it is attached before the zoom and the first
    // paint.
    pregled.PostaviDijalog(&dlg);
    pregled.SetZoomAllGabarit(1);
    size_t serija = 0;
    for (auto _ : st)
    {
        // Asks for a new drawing in each round, so that the paint below has the whole work to do.
        pregled.RequestRedraw();
        ui::test::Paint(pregled.m_hWnd);
        serija += pregled.Nacrtano().serije.size();
    }
    // The sum over the rounds is divided by their number, giving the series drawn per paint.
    st.counters["series"] = (double)serija / (double)st.iterations();
    // The child window goes before its parent.
    pregled.DestroyWindow();
    roditelj.DestroyWindow();
}
} // namespace

void PregledPromSerije300(benchmark::State& st)
{
    auto db = std::make_unique<AcDbDatabase>();
    if (!PostaviCrtez(*db)) return st.SkipWithError("no drawing");
    CDlgNastavljanjeArmature dlg;
    CPodaciZaDlgNastavljanjeArm& P = dlg.m_podaci;
    // 300 bars have 299 gaps of 50. Over this width the bar length grows from 300 to 450, about
    // 0.5 from one bar to the next.
    const double sirina = 50.0 * 299;
    COblastSerije oblast;
    const CTacka a(0, 0, 0), b(sirina, 0, 0), c(sirina, 450, 0), d(0, 300, 0);
    oblast.Init(Poli({a, b, c, d, a}), 1, Tol());
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(sirina, 150, 0), CTacka(0, 150, 0)), CVektor(0, 0, 1), Tol());
    oblast.NapraviLinijuSerije(linija, -1, Tol(), 0);
    linija.SetRazmakNaSegmentu(0, 50);
    PromSerijaUCrtezu(IdOplate(), oblast, linija, Poli({CTacka(0, 0, 0), CTacka(0, 100, 0)}), P.m_idPozicije,
                      P.m_idEntiteta);
    // Sets the lap, stock length and mode that the division below works from, so it must precede
    // it.
    Splicing(dlg, 4.0, 1);
    dlg.m_bPromenljiva = 1;
    int greska = 0;
    // The outcome is also the dialog's flag that a division exists, and the benchmark stops
    // without one.
    dlg.m_bPodelaProm = P.NapraviPodeluPromSerije(100, greska, 1, Tol());
    if (!dlg.m_bPodelaProm) return st.SkipWithError("no division");
    Oboji(st, dlg);
    // The working database is a global pointer; it is cleared before db is destroyed on return.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(PregledPromSerije300)->Unit(benchmark::kMillisecond);

void PregledKonstSerije50(benchmark::State& st)
{
    auto db = std::make_unique<AcDbDatabase>();
    if (!PostaviCrtez(*db)) return st.SkipWithError("no drawing");
    CDlgNastavljanjeArmature dlg;
    CPodaciZaDlgNastavljanjeArm& P = dlg.m_podaci;
    KonstSerija(P, 50, 5500);
    Splicing(dlg, 12.0, 0);
    dlg.m_bEntitetSerija = 1;
    // The results go into the dialog's own fields, where the preview can find them, and the parts
    // into P.
    P.NapraviPodeluSipke(dlg.m_nRezultat, dlg.m_nRezultat2, dlg.m_nGreska, dlg.m_preklopi, dlg.m_preklopi2,
                         100, 1, 1);
    // Four pieces of 1200 with three laps of 73 reach 4581, short of 5500; five with four laps
    // reach 5708. Another count would mean that a different picture is being timed.
    if (P.m_geomDelova.GetSize() != 5) return st.SkipWithError("not 5 parts");
    Oboji(st, dlg);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(PregledKonstSerije50)->Unit(benchmark::kMillisecond);
