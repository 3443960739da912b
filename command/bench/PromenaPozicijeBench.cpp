// "PPoz" on every bar of a position: n bars of position 1 moved into position 2 of the same
// formwork through the dialog, from its opening to the end of OK. The case fails unless every bar
// lands in position 2. Should grow about as n.
#include "testkit/PostaviCrtez.h"
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ui/TestDriver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{
// Positions 1 (with n bars) and 2 (empty) of the current formwork, of one bent shape.
bool DvePozicije(int n, CArray<CId>& sipke, CId& cilj)
{
    // Fills sipke with the ids of the n new bars and cilj with the id of position 2; false when
    // the formwork or position 1 can't be opened as its type.
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    const CId idOplate = d ? d->GetTekucaOplata() : CId();
    mgr.closeobj(d);
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    if (!o) return false;
    CGeometrijaSipke g;
    // An L in the XY plane: a leg of 40 along Y, the bend at the origin and a leg of 100 along X.
    // Both positions get this same shape, steel and diameter.
    g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
    CId pozicije[2];
    {
        // The block ends the life of the array wrapper before the formwork that supplied it is
        // closed.
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int broj : {1, 2})
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(broj);
            p->SetStrCelik(L"B500B");
            p->SetStrOblArm(L"12");
            p->SetGeometrijuSipke(g);
            // Number 1 goes to index 0, the source, and number 2 to index 1, the target.
            pozicije[broj - 1] = lista->DodajNovi(p, mgr);
        }
    }
    mgr.closeobj(o);
    auto* izvor = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicije[0]));
    if (!izvor) return false;
    {
        std::unique_ptr<AEntityIdArray> niz(izvor->EntityArrayW(0));
        for (int i = 0; i < n; ++i)
            sipke.Add(niz->DodajNovi(new CSipka, mgr));
    }
    mgr.closeobj(izvor);
    cilj = pozicije[1];
    return true;
}

// Reads the same entity array, number 0, that DvePozicije fills. The -1 for an id that is no
// position can't equal a bar count, so the caller's comparison with n fails then too.
int BrojSipki(const CId& pozicija)
{
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return -1;
    const int broj = std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata();
    mgr.closeobj(p);
    return broj;
}

void BM_PPozSveSipke(benchmark::State& st)
{
    const int n = (int)st.range(0);
    UNovomCrtezu(st,
                 [&](AcDbDatabase&)
                 {
                     CArray<CId> sipke;
                     CId cilj;
                     if (!DvePozicije(n, sipke, cilj))
                     {
                         st.SkipWithError("no positions");
                         return false;
                     }
                     ui::test::Driver vozac;
                     // The handler has to be registered before DoModal, which returns only once
                     // the dialog has ended; the handler plays the user from inside that call.
                     vozac.ExpectDialog(CDlgPromenaOplateIPozicije::IDD,
                                        [](CDialog& d)
                                        {
                                            auto& dlg = static_cast<CDlgPromenaOplateIPozicije&>(d);
                                            // The target is found by its text, since the list
                                            // index need not agree with the position number.
                                            for (int i = 0; i < dlg.m_comboPozicije.GetCount(); ++i)
                                            {
                                                CString t;
                                                dlg.m_comboPozicije.GetLBText(i, t);
                                                if (t == CString(L"2")) dlg.m_comboPozicije.SetCurSel(i);
                                            }
                                            // SetCurSel sends no selection-change notification to
                                            // the parent, so the dialog's handler is called
                                            // directly; otherwise the dialog would not hear of the
                                            // new choice.
                                            dlg.OnSelchangePozicija();
                                            dlg.CheckDlgButton(1165, BST_CHECKED);
                                            ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                                        });
                     // The inner block puts the construction and destruction of the dialog into
                     // the measured time along with DoModal.
                     st.ResumeTiming();
                     {
                         CDlgPromenaOplateIPozicije dlg(sipke, nullptr);
                         dlg.DoModal();
                     }
                     st.PauseTiming();
                     // Counting starts after the clock has stopped and opens the target through a
                     // manager of its own, so it reads the stored result and not the dialog's
                     // state.
                     const int premesteno = BrojSipki(cilj);
                     st.counters["premesteno"] = premesteno;
                     if (premesteno != n)
                     {
                         st.SkipWithError(("moved " + std::to_string(premesteno) + " bars").c_str());
                         return false;
                     }
                     return true;
                 });
}
// The iteration count is fixed at one, so the library does not repeat a case to gather more time.
BENCHMARK(BM_PPozSveSipke)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
