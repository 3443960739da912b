/*
 * Runs the commands that make bar series. Each command takes a line or an area through a
 * CUnosSerijeJig, loads it into a dialog run by PokreniPetljuDijaloga, and goes on with the id the
 * dialog leaves in m_idNoveSerije, where null means that no series was made. KSO then swaps the
 * picked bar for the series, while the section commands go on to a dimension line, and cancelling
 * there makes PovuciSeriju take the series back. Entities are opened in short CBaseManager scopes
 * that end before a jig or a dialog starts, so only ids and copied values pass from step to step.
 */
#include "cmdbarseries/KomandeSerija.h"
#include "cmdbarseries/PetljaDijaloga.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "cmdbarseries/jigs/UnosPozKotneLinKSPJig.h"
#include "cmdbarseries/jigs/UnosPozKotneLinOblastiJig.h"
#include "cmdbarseries/jigs/UnosSerijeJig.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"

#include "command/core/Ads.h"
#include "command/core/KotiranjeInterface.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Serija.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Dostupnost.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "os/MessageBox.h"
#include "ui/Window.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

HINSTANCE ghKomandeSerijaModul = nullptr;

namespace
{
// A position with the right shape but no drawn bar is refused, because KSO needs a bar the user
// can pick.
bool PozicijaZaSeriju(const APozicijaSipke& p)
{
    // The tests run from left to right, so the entity array is made only for a constant polyline
    // position. The caller owns that array, hence the unique_ptr.
    return p.Konstantna() && p.GetGeometrijuSipke().GetTip() == tgsPoli &&
           std::unique_ptr<AEntityIdArray>(p.EntityArrayR(0))->BrojElemenata() > 0;
}

void Greska(const wchar_t* poruka)
{
    CStavrixMessageBox::MessageBoxW(poruka, L"Greska", 0);
}

// Starts the interactive dimensioning of a new series, when a dimensioning module is there.
void Kotiraj(const CId& serija)
{
    // The factory's object is owned here and released after the call. When the factory returns
    // null the series stays in the drawing without this step.
    if (std::unique_ptr<AKotiranjeInterface> kotiranje{AKotiranjeInterface::Factory()})
        kotiranje->Kotiraj(serija, false);
}
} // namespace

int PostojiSipkaZaSeriju()
{
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    if (!dok) return 0;
    int postoji = 0;
    std::unique_ptr<AObjectIdArray> oplate(dok->ObjectArrayR(0));
    // The flag stands in both loop conditions, so the first hit ends both loops and still passes
    // the closing calls. A return from inside the loops would skip them.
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

// The shape is tested before the position, so a circular bar of a variable position gets the
// message about its shape. An id that does not open as a bar is refused without a message.
bool MozeSerijaOdSipke(const CId& sipka)
{
    CBaseManager mgr;
    auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
    if (!s) return false;
    // The shape and the parent id are copied out so that the bar can be closed before a message
    // box waits for the user.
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
    // A parent that is no bar position leaves p null and is refused with the same message as a
    // variable position.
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
        // This scope closes the position before Kotiraj starts its interactive step on the new
        // series.
        CBaseManager mgr;
        S4Entity* s = mgr.getentR(sipka);
        if (!s) return;
        const CId pozicija = s->GetParent();
        mgr.closeent(s);
        if (auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(pozicija)))
        {
            // Array 0 of a position holds its drawn bars. The bar is erased only when the array
            // really gave up its id, so a bar this position does not hold stays in the drawing.
            if (std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->UkloniId(sipka, mgr))
                mgr.removeent(sipka);
            mgr.closeobj(p);
        }
    }
    Kotiraj(novaSerija);
}

// Makes a constant series in plan from a picked bar. All refusals and cancels come before
// ZameniSipkuSerijom, so leaving early keeps the bar as it was.
void KSO()
{
    // The dialog opens the bar's position and formwork strictly: the drawing's positions first,
    // then the picked bar's own.
    if (!InstanceDostupne(nullptr, 0))
    {
        Greska(ZA_PREVOD(L"Objekat nije dostupan."));
        return;
    }
    if (!PostojiSipkaZaSeriju())
    {
        Greska(ZA_PREVOD(L"Ne postoje sipke sa kojima se moze napraviti serija"));
        return;
    }
    // The selection accepts two classes, bars and representatives. MozeSerijaOdSipke then sorts
    // out the shapes and positions that cannot be used.
    OCArray<AcRxClass*> klase;
    klase.Add(CSipka::desc());
    klase.Add(CReprezent::desc());
    CTacka tacka;
    const CId sipka = CAds::SelectEntity(L"Selektovanje sipke", klase, tacka);
    if (sipka.IsNull()) return;
    if (!InstanceDostupne(&sipka, 1))
    {
        Greska(ZA_PREVOD(L"Objekat nije dostupan."));
        return;
    }
    if (!MozeSerijaOdSipke(sipka)) return;

    CUnosSerijeJig jig(eKonstSerijaUOsnovi);
    {
        // The bar in the drawing, and the placement of its canonical form there.
        CBaseManager mgr;
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
        if (!s) return;
        // A bar takes the canonical form of its position's geometry, a representative that of
        // its own geometry as it lies.
        CGeometrijaSipke geometrija = s->GetGeometrijuSipke();
        // This copy has to be taken before the next line moves the geometry to the bar's place in
        // the drawing. It is the untransformed form used below for an ordinary bar.
        const CPoliLinija3d svoja = geometrija.GetPoliLinija3d();
        geometrija.Transformisi(s->GetTransform());
        const bool reprezent = dynamic_cast<CReprezent*>(s) != nullptr;
        CTransform polozaj;
        (reprezent ? geometrija.GetPoliLinija3d() : svoja)
            .GetTransformacijuUkanonskiPolozaj(polozaj, CToler::gDefltTol, nullptr);
        // The transform found above leads into the canonical form. Inverted it leads out of it,
        // and the bar's own transform is then applied after it. Swapping these two steps would
        // give another placement.
        polozaj.InvertujTransformaciju();
        polozaj.DodajTransform(s->GetTransform());
        mgr.closeent(s);
        jig.m_geomSipke = geometrija;
        jig.m_transformSipke = polozaj;
    }
    {
        // The highlight of the bar exists only in this scope, so it is gone before the dialog
        // opens.
        CAcadGlobalGraphObj isticanje;
        isticanje.AddPoliLiniju3d(jig.m_geomSipke.GetPoliLinija3d());
        if (jig.Unos() != 1) return;
    }
    CKonstSerijaUosnoviDlg dlg;
    dlg.UcitajLinijuSerije(jig.m_linija);
    dlg.PripremiZaNovuSeriju(sipka, jig.m_dParamPreseka, jig.m_nPresek1, jig.m_nPresek2,
                             jig.m_transformSipke.GetAcGeMatrix3d().scale());
    // This loop also gets SaviUgaoNagibaSipki, which the other series commands do not pass. A
    // cancelled dialog returns here, before the bar is touched.
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviKonstSerijeUosnovi, &SaviUgaoNagibaSipki))
        return;
    jig.m_grafika.RemoveAll();
    ZameniSipkuSerijom(sipka, dlg.m_idNoveSerije);
}
namespace
{
// A series whose dimension line was not placed leaves its position and is erased; a variable
// position it leaves becomes constant again where the entity model allows it.
void PovuciSeriju(const CId& serija, bool promenljiva)
{
    CId pozicija;
    {
        CBaseManager mgr;
        S4Entity* s = mgr.getentR(serija);
        if (!s) return;
        // The parent id is needed after the series is gone, for the conversion at the end, so it
        // is read first.
        pozicija = s->GetParent();
        mgr.closeent(s);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        if (!p) return;
        // Series are kept in array 1 of the position, while ZameniSipkuSerijom takes bars out of
        // array 0. As there, the entity is erased only after its id was found and removed.
        if (std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->UkloniId(serija, mgr)) mgr.removeent(serija);
        mgr.closeobj(p);
    }
    // Reached after the scope above has closed the position, because the manager of variable
    // positions works on ids. For a constant series the flag stops the test at once.
    if (promenljiva && CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(
                           pozicija, serija, 1))
        CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(pozicija, serija);
}

// KSPod (1) and KSPop (2): the series line, the dialog, then the dimension line of the new series.
void KonstSerijaUPreseku(int tip)
{
    const CToler& tol = CToler::gDefltTol;
    CUnosSerijeJig jig(tip == 1 ? eKonstSerijaUPoduznomPreseku : eKonstSerijaUPoprecnomPreseku);
    if (jig.Unos() != 1) return;
    CKonstSerijaPoDlg dlg(tip);
    dlg.UcitajLinijuSerije(jig.m_linija, 1);
    CPoliLinija3d okvir;
    // A KSPop line without height has no frame to build, so its own polyline is measured instead.
    // KSPod uses the frame in every case.
    if (tip == 1 || jig.m_linija.GetDuzinaVisine() > 0)
        jig.m_linija.GetOkvirZaUnosSegmenataPodele(okvir, tol);
    else
        okvir = jig.m_linija.GetPoli3d();
    // The coordinates are checked before the dialog, so a refused line never leads to a series.
    if (!CProveraVelikihKoordinata::Provera(okvir.GetGabarit())) return;
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul,
                               tip == 1 ? gZahteviKonstSerijeUpoduznom : gZahteviKonstSerijeUpoprecnom))
        return;
    jig.m_grafika.RemoveAll();
    // The dialog could not add the series: there is nothing to place.
    if (dlg.m_idNoveSerije.IsNull()) return;
    KotnaLinijaSerijeUPreseku(dlg.m_idNoveSerije,
                              tip == 1 ? eKonstSerijaUPoduznomPreseku : eKonstSerijaUPoprecnomPreseku);
}

// The dialog of a variable series may add a position to the current formwork. A drawing
// without a current formwork has no positions there to count.
bool ImaMestaZaNovuPoziciju()
{
    bool ima = true;
    {
        CBaseManager mgr;
        CDokument* dok = CDokument::getR(mgr);
        if (!dok) return true;
        const CId tekuca = dok->GetTekucaOplata();
        mgr.closeobj(dok);
        // The opened formwork lives only for this if statement. An id that does not open as a
        // formwork leaves the answer at true.
        if (TOtvoreno<COplata> oplata(mgr, tekuca); oplata) ima = oplata->ImaMestaZaPozicije(1);
    }
    if (ima) return true;
    CString poruka;
    poruka.Format(L"$$%s", gPyLang.Do(ZA_PREVOD(L"U tekucoj oplati nema mesta za novu poziciju.")));
    CStavrixMessageBox::MessageBoxW(poruka, L"Greska", MB_ICONERROR);
    return false;
}

// The large-coordinate check of the entered area's outline; false when it warned.
bool ProveriOblast(const CUnosSerijeJig& jig)
{
    CPoliLinija3d obris;
    jig.m_oblast.GetKaoPoli3d(obris, CToler::gDefltTol);
    return CProveraVelikihKoordinata::Provera(obris.GetGabarit());
}

// Variable series draw no dimension line of their area while the guard lives.
class CBezKotneLinijePromSerija
{
public:
    CBezKotneLinijePromSerija() { APromSerija::m_bCrtajKotnuLiniju = 0; }
    ~CBezKotneLinijePromSerija() { APromSerija::m_bCrtajKotnuLiniju = 1; }
    CBezKotneLinijePromSerija(const CBezKotneLinijePromSerija&) = delete;
    CBezKotneLinijePromSerija& operator=(const CBezKotneLinijePromSerija&) = delete;
};
} // namespace

void KSPod()
{
    KonstSerijaUPreseku(1);
}

void KSPop()
{
    KonstSerijaUPreseku(2);
}

// Works in three steps: it copies the line and the style from the series, lets the user drag the
// dimension line, and writes the result back. The series is closed during the drag.
void KotnaLinijaSerijeUPreseku(const CId& serija, int tip)
{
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
    // Every kind other than the constant longitudinal one is treated as a cross section here,
    // including the variable series of PSPop.
    const bool poduzni = tip == eKonstSerijaUPoduznomPreseku;
    // When the style asks for no separate dimension line, the series is told to draw its own and
    // the function ends without a drag and without Kotiraj.
    if (!CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(
            poduzni ? eKonstSerijaUPoduznomPreseku : eKonstSerijaUPoprecnomPreseku, stil))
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
    if (!UnesiPolozajKotneLinije(polozaj))
    {
        // Of the kinds passed in, only that of PSPop comes from a variable position. The position
        // of a KSPod or KSPop series is constant already and needs no conversion.
        PovuciSeriju(serija, tip == ePromSerijaUPoprecnomPreseku);
        return;
    }
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentW(serija));
        if (!s) return;
        // The dragged line is held by the jig's sample and not by the stored series, so it has to
        // be copied back.
        CLinijaSerije nova = polozaj.m_sample.m_linija;
        // The size factor of the dimension counts only in a longitudinal section. In a cross
        // section the height is taken with factor 1.
        nova.PomeriDefaultMedjukoticeVanOblasti(
            ASerija::VertGabKote(static_cast<EtipSerije>(tip), poduzni ? s->GetKoefVelKote() : 1.0));
        s->SetLinijaSerije(nova);
        s->SetCrtajKotnuLiniju(1);
        mgr.closeent(s);
    }
    Kotiraj(serija);
}

bool UnesiPolozajKotneLinijeOblasti(AcEdJig& jig)
{
    // The guard needs a name: an unnamed temporary would end with this statement, and the flag
    // would be 1 again before the drag starts.
    CBezKotneLinijePromSerija bez;
    return UnesiPolozajKotneLinije(jig);
}

void PSO()
{
    // The room for a new position is checked first, so the user does not enter an area that could
    // not be used.
    if (!ImaMestaZaNovuPoziciju()) return;
    CUnosSerijeJig jig(ePromSerijaUOsnovi);
    if (jig.Unos() != 1)
    {
        // The message is shown only while m_bUnetaOblast is zero. Otherwise the command ends
        // silently.
        if (!jig.m_bUnetaOblast) Greska(ZA_PREVOD(L"Oblast je neispravna"));
        return;
    }
    if (!ProveriOblast(jig)) return;
    CPromSerijaUosnoviDlg dlg;
    dlg.PostaviLinijuIOblastSerije(jig.m_linija, jig.m_oblast);
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviPromSerije)) return;
    jig.m_grafika.RemoveAll();
    if (dlg.m_idNoveSerije.IsNull()) return;
    Kotiraj(dlg.m_idNoveSerije);
}

// Follows PSO up to the finished series, then lets the user place the dimension line of the area.
// Cancelling that step withdraws the whole series.
void PSPod()
{
    if (!ImaMestaZaNovuPoziciju()) return;
    CUnosSerijeJig jig(ePromSerijaUPoduznomPreseku);
    if (jig.Unos() != 1)
    {
        if (!jig.m_bUnetaOblast)
            ::MessageBoxW(::GetFocus(), gPyLang.Do(ZA_PREVOD(L"Oblast je neispravna")),
                          gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK);
        return;
    }
    if (!ProveriOblast(jig)) return;
    CPromSerijaPoduzniDlg dlg;
    dlg.PostaviLinijuIOblastSerije(jig.m_linija, jig.m_oblast);
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviPromSerije)) return;
    jig.m_grafika.RemoveAll();
    const CId serija = dlg.m_idNoveSerije;
    if (serija.IsNull()) return;

    COblastSerije oblast;
    CString stil;
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentR(serija));
        if (!s) return;
        oblast = s->GetOblastSerije();
        stil = s->GetStilKotiranja();
        mgr.closeent(s);
    }
    // The style is looked up under the constant longitudinal kind, although the series is
    // variable. If it asks for no dimension line, the series stays as the dialog made it.
    if (!CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(eKonstSerijaUPoduznomPreseku, stil)) return;
    CUnosPozKotneLinOblastiJig polozaj(serija, oblast);
    if (!UnesiPolozajKotneLinijeOblasti(polozaj))
    {
        // The series is always a variable one here, so its position may have to become constant
        // again.
        PovuciSeriju(serija, true);
        return;
    }
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentW(serija));
        if (!s) return;
        s->SetOblastSerije(polozaj.m_sample.m_oblast);
        mgr.closeent(s);
    }
    Kotiraj(serija);
}

void PSPop()
{
    if (!ImaMestaZaNovuPoziciju()) return;
    CUnosSerijeJig jig(ePromSerijaUPoprecnomPreseku);
    if (jig.Unos() != 1) return;
    // This command enters a line and no area, so the line's own polyline is checked in place of
    // ProveriOblast.
    if (!CProveraVelikihKoordinata::Provera(jig.m_linija.GetPoli3d().GetGabarit())) return;
    CPromSerijaPoprecniDlg dlg;
    dlg.UcitajLinijuSerije(jig.m_linija);
    if (!PokreniPetljuDijaloga(dlg, ghKomandeSerijaModul, gZahteviPromSerijeUpoprecnom)) return;
    jig.m_grafika.RemoveAll();
    if (dlg.m_idNoveSerije.IsNull()) return;
    KotnaLinijaSerijeUPreseku(dlg.m_idNoveSerije, ePromSerijaUPoprecnomPreseku);
}
