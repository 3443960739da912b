#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/PetljaDijaloga.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "cmdbarseries/jigs/UnosPozKotneLinKSPJig.h"
#include "cmdbarseries/jigs/UnosSerijeJig.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"

#include "command/Ads.h"
#include "command/KotiranjeInterface.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

HINSTANCE ghKomandeSerijaModul = nullptr;

namespace
{
bool PozicijaZaSeriju(const APozicijaSipke& p)
{
    return p.Konstantna() && p.GetGeometrijuSipke().GetTip() == tgsPoli &&
           std::unique_ptr<AEntityIdArray>(p.EntityArrayR(0))->BrojElemenata() > 0;
}

void Greska(const wchar_t* poruka)
{
    CStavrixMessageBox::MessageBoxW(poruka, L"Greska", 0);
}
} // namespace

int PostojiSipkaZaSeriju()
{
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    if (!dok) return 0;
    int postoji = 0;
    std::unique_ptr<AObjectIdArray> oplate(dok->ObjectArrayR(0));
    for (int i = 0; !postoji && i < oplate->BrojElemenata(); ++i)
    {
        auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(oplate->DajId(i)));
        if (!oplata) continue;
        std::unique_ptr<AObjectIdArray> pozicije(oplata->ObjectArrayR(0));
        for (int k = 0; !postoji && k < pozicije->BrojElemenata(); ++k)
        {
            S4Object* o = mgr.getobjR(pozicije->DajId(k));
            if (auto* p = dynamic_cast<APozicijaSipke*>(o); p && PozicijaZaSeriju(*p)) postoji = 1;
            mgr.closeobj(o);
        }
        mgr.closeobj(oplata);
    }
    mgr.closeobj(dok);
    return postoji;
}

bool MozeSerijaOdSipke(const CId& sipka)
{
    CBaseManager mgr;
    auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
    if (!s) return false;
    const ETipGeometrijeSipke tip = s->GetGeometrijuSipke().GetTip();
    const CId pozicija = s->GetParent();
    mgr.closeent(s);
    if (tip == tgsKrug)
    {
        Greska(ZA_PREVOD(L"Ne moze se napraviti serija sa kruznom sipkom."));
        return false;
    }
    if (tip == tgsSpirala)
    {
        Greska(ZA_PREVOD(L"Ne moze se napraviti serija sa spiralnom sipkom."));
        return false;
    }
    S4Object* o = mgr.getobjR(pozicija);
    auto* p = dynamic_cast<APozicijaSipke*>(o);
    const bool konstantna = p && p->Konstantna();
    mgr.closeobj(o);
    if (!konstantna)
    {
        Greska(ZA_PREVOD(L"Ne moze se napraviti serija od promenljive pozicije."));
        return false;
    }
    return true;
}

void ZameniSipkuSerijom(const CId& sipka, const CId& novaSerija)
{
    // A series the dialog could not add must not cost the bar.
    if (novaSerija.IsNull()) return;
    {
        CBaseManager mgr;
        S4Entity* s = mgr.getentR(sipka);
        if (!s) return;
        const CId pozicija = s->GetParent();
        mgr.closeent(s);
        if (auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(pozicija)))
        {
            if (std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->UkloniId(sipka, mgr))
                mgr.removeent(sipka);
            mgr.closeobj(p);
        }
    }
    if (std::unique_ptr<AKotiranjeInterface> kotiranje{AKotiranjeInterface::Factory()})
        kotiranje->Kotiraj(novaSerija, false);
}

void KSO()
{
    if (!PostojiSipkaZaSeriju())
    {
        Greska(ZA_PREVOD(L"Ne postoje sipke sa kojima se moze napraviti serija"));
        return;
    }
    OCArray<AcRxClass*> klase;
    klase.Add(CSipka::desc());
    klase.Add(CReprezent::desc());
    CTacka tacka;
    const CId sipka = CAds::SelectEntity(L"Selektovanje sipke", klase, tacka);
    if (sipka.IsNull() || !MozeSerijaOdSipke(sipka)) return;

    CUnosSerijeJig jig(eKonstSerijaUOsnovi);
    {
        // The bar in the drawing, and the placement of its canonical form there.
        CBaseManager mgr;
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
        if (!s) return;
        // A bar takes the canonical form of its position's geometry, a representative that of
        // its own geometry as it lies.
        CGeometrijaSipke geometrija = s->GetGeometrijuSipke();
        const CPoliLinija3d svoja = geometrija.GetPoliLinija3d();
        geometrija.Transformisi(s->GetTransform());
        const bool reprezent = dynamic_cast<CReprezent*>(s) != nullptr;
        CTransform polozaj;
        (reprezent ? geometrija.GetPoliLinija3d() : svoja)
            .GetTransformacijuUkanonskiPolozaj(polozaj, CToler::gDefltTol, nullptr);
        polozaj.InvertujTransformaciju();
        polozaj.DodajTransform(s->GetTransform());
        mgr.closeent(s);
        jig.m_geomSipke = geometrija;
        jig.m_transformSipke = polozaj;
    }
    {
        CAcadGlobalGraphObj isticanje;
        isticanje.AddPoliLiniju3d(jig.m_geomSipke.GetPoliLinija3d());
        if (jig.Unos() != 1) return;
    }
    CKonstSerijaUosnoviDlg dlg;
    dlg.UcitajLinijuSerije(jig.m_linija);
    dlg.PripremiZaNovuSeriju(sipka, jig.m_dParamPreseka, jig.m_nPresek1, jig.m_nPresek2,
                             jig.m_transformSipke.GetAcGeMatrix3d().scale());
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviKonstSerijeUosnovi, &SaviUgaoNagibaSipki))
        return;
    jig.m_grafika.RemoveAll();
    ZameniSipkuSerijom(sipka, dlg.m_idNoveSerije);
}
namespace
{
// KSPod (1) and KSPop (2): the series line, the dialog, then the dimension line of the new series.
void KonstSerijaUPreseku(int tip)
{
    const CToler& tol = CToler::gDefltTol;
    CUnosSerijeJig jig(tip == 1 ? eKonstSerijaUPoduznomPreseku : eKonstSerijaUPoprecnomPreseku);
    if (jig.Unos() != 1) return;
    CKonstSerijaPoDlg dlg(tip);
    dlg.UcitajLinijuSerije(jig.m_linija, 1);
    CPoliLinija3d okvir;
    if (tip == 1 || jig.m_linija.GetDuzinaVisine() > 0)
        jig.m_linija.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    else
        okvir = jig.m_linija.GetPoli3d();
    CProveraVelikihKoordinata::Provera(okvir.GetGabarit());
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul,
                               tip == 1 ? gZahteviKonstSerijeUpoduznom : gZahteviKonstSerijeUpoprecnom))
        return;
    jig.m_grafika.RemoveAll();
    const CId serija = dlg.m_idNoveSerije;
    // The dialog could not add the series: there is nothing to place.
    if (serija.IsNull()) return;

    CLinijaSerije linija;
    CString stil;
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(serija));
        if (!s) return;
        linija = s->GetLinijaSerije();
        stil = s->GetStilKotiranja();
        mgr.closeent(s);
    }
    const int tipSerije = tip == 1 ? eKonstSerijaUPoduznomPreseku : eKonstSerijaUPoprecnomPreseku;
    if (!CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(tipSerije, stil))
    {
        CBaseManager mgr;
        if (auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentW(serija)))
        {
            s->SetCrtajKotnuLiniju(1);
            mgr.closeent(s);
        }
        return;
    }
    CUnosPozKotneLinKSPJig polozaj(serija, linija);
    if (UnesiPolozajKotneLinije(polozaj))
    {
        {
            CBaseManager mgr;
            auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentW(serija));
            if (!s) return;
            CLinijaSerije nova = polozaj.m_sample.m_linija;
            const double v = ASerija::VertGabKote(tipSerije, tip == 1 ? s->GetKoefVelKote() : 1.0);
            nova.PomeriDefaultMedjukoticeVanOblasti(v);
            s->SetLinijaSerije(nova);
            s->SetCrtajKotnuLiniju(1);
            mgr.closeent(s);
        }
        if (std::unique_ptr<AKotiranjeInterface> kotiranje{AKotiranjeInterface::Factory()})
            kotiranje->Kotiraj(serija, false);
        return;
    }
    // Without its dimension line the series is withdrawn.
    CBaseManager mgr;
    S4Entity* s = mgr.getentR(serija);
    if (!s) return;
    const CId pozicija = s->GetParent();
    mgr.closeent(s);
    if (auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(pozicija)))
    {
        if (std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->UkloniId(serija, mgr)) mgr.removeent(serija);
        mgr.closeobj(p);
    }
}
} // namespace

void KSPod()
{
    KonstSerijaUPreseku(1);
}

void KSPop()
{
    KonstSerijaUPreseku(2);
}
void PSO() {}
void PSPod() {}
void PSPop() {}
