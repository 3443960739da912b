// A test plug-in of the host program, standing in for the bar commands that call the splicing:
// it loads the product plug-in beside the host and adds two test-only commands. SPLICETESTPOZ7
// adds position 7 of three straight Ø12 B500B bars 2996 long (0.01 m units, a cutting-plan stock
// length of 12 m, concrete C25/30). SPLICETEST asks for a bar or a series in plan, fills the
// splicing record from it, runs the splicing dialog and on OK splices the whole position, then
// prints the positions of the formwork.
#include "command/core/PonavljanjeIzbora.h"
#include "command/splicing/DlgNastavljanjeArmature.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/EdCommandStack.h"
#include "host/HostAppServices.h"

#include <dlfcn.h>

#include <memory>
#include <string>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// What loadApp returned for the product plug-in; null while it is not loaded, which the unload
// message checks.
void* s_pProizvod = nullptr;

// Works in three steps, each object closed before the next is opened: settings on the document,
// the position added to the current formwork, then the position opened again by its id to take the
// bars.
void Pozicija7()
{
    CBaseManager mgr;
    CDokument* d = CDokument::getW(mgr);
    if (!d) return;
    // With 0.01 m to a unit, a bar of 2996 units is 29.96 m, longer than two stock lengths of 12
    // m, so one splice is not enough.
    d->SetKolikoJeMetaraACADUnit(0.01);
    CPodaciSipkiPlanaSecenja plan;
    plan.PostaviDuzinu(L"B500B", L"12", 12.0);
    d->PostaviPodatkePlanaSecenja(plan);
    const CId idOplate = d->GetTekucaOplata();
    mgr.closeobj(d);
    // This goes into a global record, not into the drawing, so it holds for later splices in the
    // same run too.
    gDefaultNastavljanjeArm.m_strTipSidrenja = L"C25/30";
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
    if (!o) return;
    auto* p = new CPozicijaSipke;
    p->SetRedniBr(7);
    p->SetStrCelik(L"B500B");
    p->SetStrOblArm(L"12");
    CPoliLinija3d bar;
    bar.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(2996, 0, 0)), TPL_KRAJ, 0, Tol());
    CGeometrijaSipke g(bar);
    // The bar runs along x, so z is a valid normal, perpendicular to it.
    g.SetNormala(CVektor(0, 0, 1), Tol());
    p->SetGeometrijuSipke(g);
    // The caller owns the array object that ObjectArrayW returns; the temporary unique_ptr frees
    // it at the end of the statement, while the formwork is still open.
    const CId idPozicije = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    auto* poz = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije));
    // A position that did not open ends the loop at once. Otherwise the three bars share its
    // geometry and differ only in their transform: y is 0, 100 and 200, that is 1 m apart.
    for (int i = 0; poz && i < 3; i++)
    {
        auto* s = new CSipka;
        CTransform T;
        T.Transliraj(CVektor(0, 100.0 * i, 0));
        s->SetTransform(T);
        std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr);
    }
    mgr.closeobj(poz);
}

// The positions of the formwork: number, bar length, drawn bars.
void IspisiPozicije(const CId& idOplate)
{
    CBaseManager mgr;
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
    if (!o) return;
    // The array objects are owned here, but the elements they name belong to the manager and are
    // closed one by one.
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    for (int i = 0; i < pozicije->BrojElemenata(); i++)
    {
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije->DajId(i)));
        if (!p) continue;
        // Entity array 0 of a position holds its bars, array 1 its series.
        std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayR(0)), serije(p->EntityArrayR(1));
        acutPrintf(L"Position %d: length %g, bars %d, series %d\n", p->GetRedniBroj(),
                   p->GetGeometrijuSipke().Duzina(), sipke->BrojElemenata(), serije->BrojElemenata());
        mgr.closeobj(p);
    }
    mgr.closeobj(o);
}

// The record as the bar commands fill it for the picked entity; false for another kind.
bool Zapis(CBaseManager& mgr, const CId& id, int tip, CPodaciZaDlgNastavljanjeArm& P)
{
    S4Entity* e = mgr.getentR(id);
    if (!e) return false;
    auto* pozicija = dynamic_cast<APozicijaSipke*>(mgr.getobjR(e->GetParent()));
    // Only kinds 1, 4 and 7 under a parent that is a position are taken. The refusal comes before
    // P is touched, so the caller's record stays as it was.
    if (!pozicija || (tip != 1 && tip != 4 && tip != 7))
    {
        mgr.closeobj(pozicija);
        mgr.closeent(e);
        return false;
    }
    P.m_idEntiteta = id;
    P.m_idPozicije = e->GetParent();
    P.m_strCelik = pozicija->GetStrCelik();
    P.m_strOblArm = pozicija->GetStrOblArm();
    P.m_nBrojPozicije = pozicija->GetRedniBroj();
    P.m_bUzengija = pozicija->GetUzengija();
    P.m_tipKukePocetka = pozicija->GetTipKuke(1);
    P.m_tipKukeKraja = pozicija->GetTipKuke(2);
    P.m_geomSipke = pozicija->GetGeometrijuSipke();
    // Only a single bar brings its own transform, pointer types and count; for a series these
    // fields keep what the record was constructed with.
    if (auto* sipka = dynamic_cast<CSipka*>(e))
    {
        P.m_trSipke = sipka->GetTransform();
        P.m_tipPokazivacaPocetka = sipka->GetTipPokazivaca(1);
        P.m_tipPokazivacaKraja = sipka->GetTipPokazivaca(2);
        P.m_nBrojKomada = sipka->GetKolicina();
    }
    // The geometry moves to where the bar is drawn, while the length is read from the position's
    // own geometry. For the second bar of position 7 the line lies at y = 100 and the length stays
    // 2996.
    P.m_geomSipke.Transformisi(P.m_trSipke);
    P.m_dDuzinaSipke = pozicija->GetGeometrijuSipke().Duzina();
    std::unique_ptr<AEntityIdArray> sipke(pozicija->EntityArrayR(0));
    // Replaces the count taken from the bar above, because the whole position is spliced: picking
    // any one bar of position 7 gives 3.
    if (tip == 1) P.m_nBrojKomada = sipke->BrojElemenata();
    mgr.closeobj(pozicija);
    mgr.closeent(e);
    return true;
}

// Splices by the record the dialog left. A constant position is divided as a whole; a variable
// series is replaced by the constant and variable series built from it. The code of the splicing
// calls comes back in greska.
void Nastavi(const CPodaciZaDlgNastavljanjeArm& P, int rezultat2, bool promenljiva, int& greska)
{
    if (!promenljiva)
    {
        CArray<int, int> reprezenti, mapa;
        // Fills reprezenti and mapa, which the division below needs, so it must come first.
        P.OdrediBrojNovihPozicija(rezultat2 == 0, reprezenti, mapa);
        OCArray<CId> noveSerije, novePozicije;
        CId idPozicije = P.m_idPozicije;
        greska = CNastavljanjeArmature::PodeliCeluPozicijuZaNastavljanje(P, noveSerije, novePozicije,
                                                                         idPozicije, reprezenti, mapa);
        return;
    }
    CArray<int, int> reprK, mapaK, reprP, mapaP;
    CArray<CTransform, const CTransform&> tr;
    // Both groupings are worked out before anything is built; the builders below take them as
    // input.
    P.OdrediBrojNovihPozKonstSerijaOdPromSerije(reprK, mapaK);
    P.OdrediBrojNovihPromenljivihPozicij(reprP, mapaP, tr, Tol());
    OCArray<CId> nove, konst, prom;
    CTransform I;
    I.SetJed();
    // Each builder runs only if the record asks for series of its kind. Both read the source
    // series by its id and share the list nove.
    if (P.m_potrebneKonstSerije.GetSize() || P.m_potrebneKonstSerije2.GetSize())
        P.NapraviKonstSerijeOdPromenljivih(P.m_idEntiteta, greska, konst, reprK, mapaK, I, nove, nullptr,
                                           nullptr, nullptr, nullptr, 0, 1);
    if (P.m_potrebnePromSerije.GetSize())
        P.NapraviPromSerije(P.m_idEntiteta, 0, greska, nove, prom, reprP, mapaP, tr, I, nullptr, nullptr,
                            nullptr, 0, 1);
    // The source series goes last, since both builders above still need it.
    OCArray<CId> brisanje;
    brisanje.Add(P.m_idEntiteta);
    CNastavljanjeArmature::ObrisiSerije(brisanje);
}

// The handler returns true only for a pick that Zapis refuses, and false after Cancel or a
// finished splice.
void SpliceTest()
{
    CString izbor = L"\nSelect a bar or a series:", pogresna = L"\nInvalid selection.";
    PonavljajIzborEntiteta(izbor, pogresna,
                           [&](CBaseManager& mgr, const AcDbObjectId& id, int tip, const CTacka&)
                           {
                               CPodaciZaDlgNastavljanjeArm P;
                               if (!Zapis(mgr, CId(id), tip, P)) return true;
                               const bool promenljiva = tip == 7;
                               CId idOplate;
                               // The formwork's id is read before the splicing changes positions,
                               // so the printing afterwards does not depend on the picked one. The
                               // position is closed again before the dialog runs.
                               if (auto* poz = mgr.getobjR(P.m_idPozicije))
                               {
                                   idOplate = poz->GetParent();
                                   mgr.closeobj(poz);
                               }
                               int rezultat = 0, rezultat2 = 0;
                               if (!gfnPokreniDlgNastavljanjeArmature(P, rezultat, rezultat2))
                               {
                                   acutPrintf(L"Cancelled\n");
                                   return false;
                               }
                               int greska = 0;
                               Nastavi(P, rezultat2, promenljiva, greska);
                               acutPrintf(L"Spliced: result %d, %d, code %d\n", rezultat, rezultat2, greska);
                               IspisiPozicije(idOplate);
                               return false;
                           });
}

// The product plug-in beside the host program (the modules it loads are the ones this links).
std::wstring PutProizvoda()
{
    // dladdr gives the path of the module that holds the dialog function, and the plug-in is
    // looked for in that folder: /x/liba.so leads to /x/Stavrix7.so. Without a slash, rfind's npos
    // plus 1 wraps to 0 and the bare file name remains. An empty result means the module was not
    // found.
    Dl_info info{};
    if (!dladdr((void*)&gfnPokreniDlgNastavljanjeArmature, &info) || !info.dli_fname) return L"";
    std::string put = info.dli_fname;
    put = put.substr(0, put.rfind('/') + 1) + "Stavrix7.so";
    return std::wstring(put.begin(), put.end());
}
} // namespace

extern "C" STV_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void*)
{
    if (msg == AcRx::kInitAppMsg)
    {
        // The product is loaded before the commands are added; if that fails, the application
        // reports an error and registers none.
        const std::wstring put = PutProizvoda();
        s_pProizvod = put.empty() ? nullptr : acrxDynamicLinker->loadApp(put.c_str());
        if (!s_pProizvod) return AcRx::kRetError;
        acedRegCmds->addCommand(L"SPLICETEST_GROUP", L"SPLICETEST", L"SPLICETEST", 0, SpliceTest);
        acedRegCmds->addCommand(L"SPLICETEST_GROUP", L"SPLICETESTPOZ7", L"SPLICETESTPOZ7", 0, Pozicija7);
    }
    else if (msg == AcRx::kUnloadAppMsg)
    {
        // The reverse of loading: the commands go first, then the product they call into. Clearing
        // the handle keeps a repeated message from unloading it twice.
        acedRegCmds->removeGroup(L"SPLICETEST_GROUP");
        if (s_pProizvod) acrxDynamicLinker->unloadApp(s_pProizvod);
        s_pProizvod = nullptr;
    }
    return AcRx::kRetOK;
}
