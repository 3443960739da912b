#include "testkit/UzorciEntiteta.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/Wizard.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "entitystore/Propis.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/DxfDrawingWriter.h"
#include "testkit/TestWizardData.h"

#include <memory>
#include <tuple>

namespace UzorciEntiteta
{
namespace
{
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    CPoliLinija3d p;
    const CTacka t[] = {CTacka(x0, y0, 0), CTacka(x1, y0, 0), CTacka(x1, y1, 0), CTacka(x0, y1, 0),
                        CTacka(x0, y0, 0)};
    for (int i = 0; i < 4; ++i)
        p.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2d(p2, CToler::gDefltTol);
    return p2;
}
} // namespace

COblastZaPravljenjeBamTecProstiraka* PunaOblastZaBamTec()
{
    const CToler& tol = CToler::gDefltTol;
    auto* o = new COblastZaPravljenjeBamTecProstiraka;
    int greska = 0;
    CPovrsina2d povrsina(Pravougaonik(0, 0, 6, 4), greska);
    povrsina.DodajRupu(Pravougaonik(0.2, 0.2, 0.6, 0.6));
    o->SetOblast(CPovrsina3d(povrsina, CTransform()));
    o->SetKomentar(L"ploca");
    o->PostaviXPravacJeDonjiUGornjojZoni(1);
    o->PostaviDebljinuPloceM(0.25);
    o->PostaviStrBeton(L"C25/30");
    o->PostaviStaSeRazvlaci(2);
    o->PostaviRedniBrojZaVishiPravac(3);
    o->PostaviRedniBrojZaNizhiPravac(4);
    CBamTecPodaciZaIspis ispis;
    ispis.PostaviNaziv(L"Projekat \u010d");
    for (int g = 0; g < 5; ++g)
        for (int i = 0; i < CBamTecPodaciZaIspis::BrojStavki(g); ++i)
        {
            CString tekst;
            tekst.Format(L"%d.%d \u00e9\u00ff", g, i);
            ispis.PostaviPodatak(g, i, tekst);
        }
    o->PostaviPodatkeZaIspis(ispis);
    for (int d = 0; d < eppBrojPravaca; ++d)
    {
        const double E = d % 2 == 0 ? 4.0 : 6.0;
        CNizkaOsaPravca nizka;
        nizka.PostaviStrOpis(L"nizka");
        nizka.PostaviStrCelik(L"B500B");
        nizka.PostaviStrFiArm(d < 2 ? L"12" : L"10");
        nizka.PostaviRazmakM(0.15, E);
        if (d == 1) nizka.PostaviBrojKomada(12, E);
        if (d == 2) nizka.PostaviDuzinuM(2.0, E);
        if (d == 0) nizka.PostaviPov2dGranice(CPovrsina2d(Pravougaonik(0, 0, 3, 4), greska));
        CPodaciPravcaZaOblastBamTeca pravac;
        pravac.DodajNizku(nizka);
        o->PostaviPodatkePravca(d, pravac);
    }
    OCArray<CKonturaPrepreke> prepreke;
    const CPropis& propis = CPropis::Ugradjeni();
    auto prepreka = [&](const CPoliLinija2d& obris, int vrsta, const wchar_t* sidrenje, int pravac)
    {
        CKonturaPrepreke p;
        p.PokusajDodatiPrepreku(obris, CTransform(), o->DajPovrsinu3d(), 0.0, 1.0, tol);
        p.PostaviVrstuPrepreke(vrsta);
        p.PostaviStrOpis(L"prepreka");
        p.ProtumaciZapisPodatkaSidrenja(sidrenje, propis, 1.0);
        p.PostaviPostotakDeltaL(25);
        p.PostaviOdabranPravac(pravac);
        p.PostaviOdabranPravac(2);
        CKonturaPrepreke::Dodaj(prepreke, p);
    };
    prepreka(Pravougaonik(2.8, 1.8, 3.2, 2.2), CKonturaPrepreke::evpPrepreka, L"0.1", 0);
    prepreka(Pravougaonik(4, 2.5, 4.5, 3), CKonturaPrepreke::evpRupa, L"", 1);
    prepreka(Pravougaonik(1, 2.5, 1.5, 3), CKonturaPrepreke::evpPreprekaDeltaL, L"12d", 3);
    CPoliLinija2d linija;
    linija.DodajDuzBezProvereSamopresec(CDuz2d(CTacka2d(5, 0.1), CTacka2d(5, 3.9)), tol, false);
    prepreka(linija, CKonturaPrepreke::evpPrepreka, L"lb", 0);
    o->PostaviPrepreke(prepreke);
    for (int d = 0; d < eppBrojPravaca; ++d)
        o->OdrediDobSipkePravca(d, propis, 1.0, tol);
    CDobijeneSipkePravca sipke = o->DajPodatkeDobijenihSipaka(0);
    sipke.PostaviSracunatiBamTeci(1);
    o->PostaviPodatkeDobijenihSipaka(0, sipke);
    // Carpets of direction 2, the first unrolled from its other side and hidden.
    o->OdrediDobSipkeBamTecePravca(eppDonjaZonaPravac1, propis, 1.0, nullptr, CId(), tol);
    CDobijeneSipkePravca donji = o->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1);
    CBamTecProstirka prvi = donji.DajNizDobijenihBamTecov()[0];
    prvi.PostaviPocetnaTackaDole(0);
    prvi.PostaviCrtaSe(0);
    donji.PostaviDobijeniBamTec(0, prvi);
    o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac1, donji);
    return o;
}

AcDbObject* Napravi(int vrsta)
{
    switch (vrsta)
    {
    case 1:
        return new CTestObjekat;
    case 2:
        return new CTestKontejner;
    case 4:
        return new CDokument;
    case 5:
        return new COplata;
    case 6:
        return new CPozicijaSipke;
    case 7:
        return new CVarPozicijaSipke;
    case 8:
        return new CSipka;
    case 9:
        return new CReprezent;
    case kPrvaSerija:
        return new CKonstSerijaUosnovi;
    case kPrvaSerija + 1:
        return new CKonstSerijaUpoduznomPreseku;
    case kPrvaSerija + 2:
        return new CKonstSerijaUpoprecnomPreseku;
    case kPrvaSerija + 3:
        return new CPromSerijaUosnovi;
    case kPrvaSerija + 4:
        return new CPromSerijaUpoduznomPreseku;
    case kPrvaSerija + 5:
        return new CPromSerijaUpoprecnomPreseku;
    case kPrvaReferenca:
        return new CKota;
    case kPrvaReferenca + 1:
        return new CSpecifikator;
    case kPrvaReferenca + 2:
        return new CIspravnostTabele;
    case kPrvaReferenca + 3:
        return new CSimbolPresekaIzvoriste;
    case kPrvaReferenca + 4:
        return new CSimbolPresekaOdrediste;
    case kPrvaReferenca + 5:
        return new CMontaznaArmatura;
    case kPoprecniPresek:
        return new CPoprecniPresek;
    case kPozicijaMreze:
        return new CPozicijaMreze;
    case kMreza:
        return new CMreza;
    case kMrezaUPreseku:
        return new CMrezaUPreseku;
    case kOblastZaBamTec:
        return new COblastZaPravljenjeBamTecProstiraka;
    case kWizard:
        return new CWizard;
    default:
        return new CTestEntitet;
    }
}

std::string Dwg(const AcDbObject* objekat, AcDbDatabase& db)
{
    AcDbDwgFiler filer;
    filer.setDatabase(&db);
    objekat->dwgOutFields(&filer);
    return std::string(filer.bytes().begin(), filer.bytes().end());
}

bool CitajDwg(AcDbObject* objekat, AcDbDatabase& db, const std::string& bajtovi)
{
    AcDbDwgFiler filer(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    filer.setDatabase(&db);
    return objekat->dwgInFields(&filer) == Acad::eOk;
}

CUzorci::CUzorci(bool primer)
{
    // The example drawing is in centimetres: its sketches drawn 15 times larger, its mesh in
    // true size 2 m to the right of the bar.
    const double mera = primer ? 15 : 1;
    const double meraMreze = primer ? 100 : 1;
    const double desnoMreze = primer ? 200 : 0;
    // A point of the positions drawing's sketches, and of its mesh.
    auto T = [mera](double x, double y) { return CTacka(x * mera, y * mera, 0); };
    auto M2 = [=](double x, double y) { return CTacka2d(x * meraMreze + desnoMreze, y * meraMreze); };
    auto M = [=](double x, double y) { return CTacka(M2(x, y).GetX(), M2(x, y).GetY(), 0); };
    SCrtez& c = test;
    zapisi.push_back({"drawing.dxf", 0, &c.db, Tekst(c.db)});
    CBaseManager mgr(&c.db);
    for (auto [kind, id, name] :
         {std::tuple{1, c.objekat, "object.dwg"}, std::tuple{2, c.kontejner, "container.dwg"},
          std::tuple{3, c.prvi, "entity.dwg"}})
    {
        zapisi.push_back({name, kind, &c.db, Dwg(id.GetObjectId().object(), c.db)});
    }
    CDokument::InitDocument(&db);
    CId id;
    CBaseManager uDokumentu(&db);
    CDokument::exists(uDokumentu, id);
    CDokument* dokument = CDokument::getW(uDokumentu);
    dokument->DodajOplatu(uDokumentu, new COplata);
    uDokumentu.closeobj(dokument);
    zapisi.push_back({"document.dxf", 0, &db, Tekst(db)});
    // The document's record also holds a stock length, which the drawings leave out.
    dokument = CDokument::getW(uDokumentu);
    const CPodaciSipkiPlanaSecenja plan = dokument->DajPodatkePlanaSecenja();
    CPodaciSipkiPlanaSecenja saDuzinom = plan;
    saDuzinom.PostaviDuzinu(L"B500B", L"12", 14);
    dokument->PostaviPodatkePlanaSecenja(saDuzinom);
    // And the switches of the mesh cutting plan on.
    dokument->SetJedinstvenPlanSecenjaMreza(1);
    dokument->SetIskoristiParcadUDrugojPoziciji(1);
    dokument->PostaviBoljiAliSporAlgZaPlanSec(1);
    // And the specifier defaults set.
    dokument->PostaviTablicaBezPratecihRedova(1);
    dokument->PostaviShirinuTabliceACU(250.5);
    // And report settings changed and initialised.
    dokument->GetReportSettingsW().m_strUkupno = L"Svega";
    dokument->GetReportSettingsW().PostaviSpecSipakaNaOsnovuNavoja(1);
    dokument->SetInitReport(1);
    zapisi.push_back({"document.dwg", 4, &db, Dwg(dokument, db)});
    dokument->GetReportSettingsW() = CReportSettings();
    dokument->SetInitReport(0);
    dokument->PostaviTablicaBezPratecihRedova(0);
    dokument->PostaviShirinuTabliceACU(0);
    dokument->SetJedinstvenPlanSecenjaMreza(0);
    dokument->SetIskoristiParcadUDrugojPoziciji(0);
    dokument->PostaviBoljiAliSporAlgZaPlanSec(0);
    dokument->PostaviPodatkePlanaSecenja(plan);
    uDokumentu.closeobj(dokument);
    COplata oplata;
    oplata.SetNaziv(L"Oplata");
    oplata.SetImeGrupe(L"G1");
    zapisi.push_back({"formwork.dwg", 5, &db, Dwg(&oplata, db)});

    // A position with its own shaping, a variable one, a bar and a representative bar.
    CPoliLinija3d poli;
    poli.DodajSegment(CDuz(T(0, 0), T(0, 10)), TPL_KRAJ, 0, CToler::gDefltTol);
    poli.DodajSegment(CDuz(T(0, 10), T(5, 10)), TPL_KRAJ, 0, CToler::gDefltTol);
    auto* pozicija = new CPozicijaSipke;
    pozicija->SetRedniBr(3);
    pozicija->SetStrTipskiNaziv(L"L1");
    pozicija->SetStrCelik(L"B500B");
    pozicija->SetStrOblArm(L"12");
    pozicija->SetTipKuke(1, etkKuka);
    pozicija->SetGeometrijuSipke(CGeometrijaSipke(poli));
    pozicija->SetOblikovanje(CPropis::Ugradjeni().GetOblArm(L"B500B", L"12"), 1);
    auto* var = new CVarPozicijaSipke;
    var->m_bZakoniNaPoziciji = 1;
    // A law on the first segment, the second from the drawing.
    var->SetGeometrijuSipke(CGeometrijaSipke(poli));
    CFunkcijaSegmenta zakon;
    zakon.Init(10, 20, 0, 0, 100, CToler::gDefltTol);
    var->SetFunSeg(0, zakon);
    var->SetRucnoPravljena(1);
    // A straight series line of five bars; the laws stay as they are.
    CLinijaSerije linijaVar;
    linijaVar.SetDuz(CDuz(T(0, 0), T(200, 0)), CVektor(0, 0, 1), CToler::gDefltTol);
    linijaVar.SetBrojKomadaNaSegmentu(0, 5);
    var->SetLinijaSerije(linijaVar, 0);
    CDokument* d = CDokument::getR(uDokumentu);
    CId idOplate = d->GetTekucaOplata();
    uDokumentu.closeobj(d);
    auto* o = static_cast<COplata*>(uDokumentu.getobjW(idOplate));
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
    CId idPozicije = pozicije->DodajNovi(pozicija, uDokumentu);
    CId idVar = pozicije->DodajNovi(var, uDokumentu);
    uDokumentu.closeobj(o);
    auto* p = static_cast<APozicijaSipke*>(uDokumentu.getobjW(idPozicije));
    std::unique_ptr<AEntityIdArray> sipke(p->EntityArrayW(0));
    auto* sipka = new CSipka;
    sipka->SetKolicina(4);
    sipka->SetTipPokazivaca(2, tpKruzic);
    CId idSipke = sipke->DodajNovi(sipka, uDokumentu);
    auto* reprezent = new CReprezent;
    reprezent->SetPodatkeReprezenta(CGeometrijaSipke(poli), etkNavoj, etkSpojnica);
    CId idReprezenta = sipke->DodajNovi(reprezent, uDokumentu);
    // One series of each class, every member set.
    std::unique_ptr<AEntityIdArray> serije(p->EntityArrayW(1));
    std::vector<CId> idSerija;
    for (int i = 0; i < 6; ++i)
    {
        auto* serija = static_cast<ASerija*>(Napravi(kPrvaSerija + i));
        CLinijaSerije linija;
        linija.SetBrojKomadaNaSegmentu(0, 5);
        serija->SetLinijaSerije(linija);
        serija->SetStilKotiranja(L"Stil");
        serija->PostaviTipPokazivaca(1, tpKruzic);
        serija->PostaviSlojSipke(-2);
        serija->PostaviCrtajOkvir(1);
        if (auto* k = dynamic_cast<CKonstSerijaUosnovi*>(serija))
        {
            k->SetParamPresekRepPoc(0.25);
            k->SetObrnutoKanonskoZ(1);
            k->SetPunPrikaz(1);
            k->SetPodatkeReprezenta(
                CPodaciReprezentaZaSeriju(CGeometrijaSipke(poli), etkKuka, etkSpojnica, 0, 11));
        }
        if (auto* k = dynamic_cast<AKonstSerijaPresek*>(serija))
        {
            k->SetCrtajKotnuLiniju(1);
            k->PostaviKruzicheOkoOse(2);
        }
        if (auto* v = dynamic_cast<APromSerija*>(serija))
        {
            v->SetOriginalna(1);
            v->SetBrojSerija(3);
        }
        if (auto* v = dynamic_cast<CPromSerijaUosnovi*>(serija))
        {
            v->SetRetko(1);
            v->PostaviJeLiPravaGeometrijaReprezenta(1);
        }
        if (auto* v = dynamic_cast<CPromSerijaUpoduznomPreseku*>(serija))
        {
            v->PostaviKruzicheOkoOse(3);
            v->PostaviRucnoPodesavanjePrikaza(1);
        }
        idSerija.push_back(serije->DodajNovi(serija, uDokumentu));
    }
    // A cross section of two points, labelled one by one (in the example far enough apart for
    // their labels).
    const double drugiPresek = primer ? 7 : 3;
    auto* presek = new CPoprecniPresek;
    presek->DodajPresek(T(1, 2));
    presek->DodajPresek(T(drugiPresek, 2));
    presek->SetStilKotiranja(L"Stil");
    presek->SetTipKotiranja(tkppPojedinacno);
    presek->DodajKotu(T(1, 4));
    presek->DodajKotu(T(drugiPresek, 4));
    CId idPreseka = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(2))->DodajNovi(presek, uDokumentu);
    uDokumentu.closeobj(p);
    // A dimension on the bar (by point) and the representative (by a line of three points,
    // the pointer off), a specifier with its table, a table check, a linked section symbol
    // pair and assembly reinforcement of the formwork.
    std::vector<CId> idReferenci;
    auto* kota = new CKota;
    kota->AddEntity(idSipke, AcGePoint3d(1 * mera, 2 * mera, 0));
    {
        OCArray<CTacka> linija;
        for (const CTacka& t : {T(3, 4), T(3, 6), T(2, 6)})
            linija.Add(t);
        kota->AddEntity(idReprezenta, CGeometrijaKotneLinije(linija));
    }
    kota->CrtajPokazivac(false);
    kota->SetKlasaStilaKotiranja(Sipka);
    kota->SetStilKotiranja(L"Stil");
    kota->SetPolozajTeksta(AcGePoint3d(2 * mera, 5 * mera, 0));
    kota->SetPravacTeksta(AcGeVector3d(0, 1, 0));
    auto* specifikator = new CSpecifikator;
    specifikator->SetEntity(idSipke);
    specifikator->PostaviSaTablicom(1);
    specifikator->SetPrikazSaDebljinom(2);
    specifikator->SetPrikazZaobljen(1);
    specifikator->SetSopstvenaBoja(3);
    specifikator->PostaviJeLiSopstvenaBojaRBRPoz(1);
    specifikator->PostaviSopstvenuBojuRBRPoz(4);
    specifikator->PostaviJeLiSopstvenaVrstaSimbola(1);
    specifikator->PostaviVrstuSimbola(5);
    specifikator->PostaviJeLiSopstvenaBojaSimbola(1);
    specifikator->PostaviSopstvenuBojuSimbola(6);
    specifikator->PostaviJeLiSopstvenaBojaTekstaKote(1);
    specifikator->PostaviSopstvenuBojuTekstaKote(7);
    specifikator->PostaviCrtajVodoravno(0);
    specifikator->PostaviTablicaBezPratecihRedova(1);
    specifikator->PostaviBrojRedovaZaSliku(6);
    specifikator->PostaviVodoravnoRavnanjeSlike(ehrDesno);
    specifikator->PostaviUspravnoRavnanjeSlike(eurSredina);
    specifikator->PostaviCrtanjeOkviraGore(0);
    specifikator->PostaviCrtanjeOkviraLevo(0);
    specifikator->PostaviShirinuTabliceACU(120.5);
    specifikator->PostaviUgaoObrtanjaSpec(1.5);
    specifikator->PostaviObrtY(1);
    {
        CTransform t;
        // In the example beside the bar's bend.
        t.Transliraj(primer ? CVektor(100, 180, 0) : CVektor(30, 40, 0));
        specifikator->SetTransform(t);
        CTacka umetanje = T(1, 2);
        specifikator->SetDefaultKote(&umetanje);
    }
    auto dodaj = [&](S4Entity* e)
    {
        CId id;
        uDokumentu.addent(id, e);
        uDokumentu.closeent(e);
        idReferenci.push_back(id);
    };
    auto* izvoriste = new CSimbolPresekaIzvoriste;
    izvoriste->SetIzvoriste(CDuz(T(0, 0), T(10, 0)));
    izvoriste->SetZavrsetak1(ezObrnutSimbol);
    izvoriste->SetZavrsetak2(ezBez);
    izvoriste->SetUpravanTekst(1);
    izvoriste->SetParamRupe(0.2, 0.6);
    izvoriste->SetNormala(CVektor(0, 0, -1));
    auto* provera = new CIspravnostTabele;
    provera->m_tacka = AcGePoint3d(100, -200, 5);
    provera->m_velicina = AcGeVector2d(9000, 4500.5);
    provera->m_bSipke = 1;
    provera->m_idPoglavlja = idOplate;
    for (S4Entity* e : std::initializer_list<S4Entity*>{kota, specifikator, provera, izvoriste})
        dodaj(e);
    auto* odrediste = new CSimbolPresekaOdrediste;
    odrediste->SetLabela(L"A");
    odrediste->SetStilKotiranja(L"Presek");
    odrediste->SetIzvoriste(idReferenci[3]);
    // In the example left of the bar, clear of its labels.
    const CTacka cilj = primer ? CTacka(-120, 60, 0) : CTacka(5, 8, 0);
    odrediste->SetPozicijaOdredista(cilj);
    odrediste->SetPravacOdredista(CVektor(0, 1, 0));
    odrediste->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(cilj.GetX(), cilj.GetY(), 0)));
    dodaj(odrediste);
    // The pair names each other.
    auto* par = static_cast<CSimbolPresekaIzvoriste*>(uDokumentu.getentW(idReferenci[3]));
    par->SetOdrediste(idReferenci[4]);
    uDokumentu.closeent(par);
    // Assembly reinforcement over an area with an opening, every member set; in the example
    // below the bar.
    const double nizeMontazne = primer ? -120 : 0;
    auto A = [=](double x, double y) { return CTacka(x * mera, y * mera + nizeMontazne, 0); };
    auto* montazna = new CMontaznaArmatura;
    montazna->PostaviVrstu(CMontaznaArmatura::evOblast);
    montazna->SetStilKotiranja(L"Konstruktivna");
    montazna->SetDuz(CDuz(A(0, 0), A(10, 0)), CVektor(0, 0, 1));
    montazna->SetDuzinaSipke(10 * mera);
    montazna->PostaviPoli3dPreseka3(poli, CVektor(0, 0, 1));
    {
        CPoliLinija3d rupa;
        const CTacka temena[] = {A(1, 1), A(2, 1), A(2, 2), A(1, 2), A(1, 1)};
        for (int i = 0; i < 4; ++i)
            rupa.DodajSegment(CDuz(temena[i], temena[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
        CPoliLinija2d okvirOblasti, rupa2d;
        CPoliLinija3d spolja;
        const CTacka ivice[] = {A(0, 0), A(4, 0), A(4, 3), A(0, 3), A(0, 0)};
        for (int i = 0; i < 4; ++i)
            spolja.DodajSegment(CDuz(ivice[i], ivice[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
        spolja.GetProjektovanuPoli2d(okvirOblasti, CToler::gDefltTol);
        rupa.GetProjektovanuPoli2d(rupa2d, CToler::gDefltTol);
        int g = 0;
        CPovrsina2d oblast(okvirOblasti, g);
        oblast.DodajRupu(rupa2d);
        montazna->PostaviPov3dOblasti(CPovrsina3d(oblast, CTransform()));
    }
    montazna->SetRazmak(0.5 * mera);
    montazna->OdrediPocetnuDuz2dLinijeSerije(
        CDuz2d(CTacka2d(0, nizeMontazne), CTacka2d(1 * mera, nizeMontazne)));
    montazna->SetCelikOblArm(L"B500B", L"8");
    montazna->PostaviRastur(1.05);
    montazna->PostaviCrtajOkvir(1);
    // In the example drawing unnumbered, so that its position 7 clashes with nothing.
    montazna->SetRedniBroj(primer ? 0 : 7);
    o = static_cast<COplata*>(uDokumentu.getobjW(idOplate));
    idReferenci.push_back(
        std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(montazna, uDokumentu));
    uDokumentu.closeobj(o);
    // A mesh position with two meshes, a mesh of one sheet and a mesh in section.
    auto* pozicijaMreze = new CPozicijaMreze;
    pozicijaMreze->SetRedniBroj(2);
    CKarakteristikeMreze prva(L"Q188", 2.15, 6.00, 0.30, 0.30);
    prva.SetSipke1(0.006, 0.15);
    prva.SetSipke2(0.006, 0.15);
    prva.SetTezina(2.96);
    CKarakteristikeMreze druga(L"Q257", 2.15, 6, 0.3, 0.3);
    // The example drawing's meshes as the catalogue has them.
    if (primer) gBazaTipskihMreza.Get(L"Q188", prva), gBazaTipskihMreza.Get(L"Q257", druga);
    pozicijaMreze->SetKarakteristikeMreze1(prva);
    pozicijaMreze->SetKarakteristikeMreze2(&druga);
    pozicijaMreze->SetB(2.15);
    o = static_cast<COplata*>(uDokumentu.getobjW(idOplate));
    CId idPozMreze =
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(pozicijaMreze, uDokumentu);
    uDokumentu.closeobj(o);
    auto* mreza = new CMreza;
    CPoliLinija3d okvir;
    // In the example the area of one whole sheet, 2.15 x 6.00 m.
    const double sirina = primer ? 2.15 : 4, visina = primer ? 6 : 3;
    const CTacka uglovi[] = {M(0, 0), M(sirina, 0), M(sirina, visina), M(0, visina), M(0, 0)};
    for (int i = 0; i < 4; ++i)
        okvir.DodajSegment(CDuz(uglovi[i], uglovi[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
    CPoliLinija2d kontura;
    okvir.GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
    int greska = 0;
    mreza->SetOblast(CPovrsina3d(CPovrsina2d(kontura, greska), CTransform()));
    CTabla tabla;
    // In the example the whole sheet has its outline, as tiling gives it, so that it weighs.
    if (primer)
    {
        CPovrsina2dSDuzimaSavijanja obris;
        obris.PostaviPovrsinu2d(
            CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(215, 600))), greska));
        tabla.SetPovrsina(obris);
    }
    tabla.SetBL(2.15 * meraMreze, 6 * meraMreze);
    tabla.SetDijagonala(1);
    tabla.SetRefTacka(primer ? M2(0, 0) : M2(0.5, 0.25));
    tabla.SetCela(1);
    mreza->GetArrTabli().Add(tabla);
    mreza->SetDijagonal(1);
    mreza->SetPravacNosenja(1);
    mreza->SetAuto(1);
    mreza->GenerisiIndexeSecenja();
    mreza->SetStilKotiranja(L"Stil");
    mreza->GetRefTablaW().SetRefTacka(primer ? M2(0, 0) : M2(1, 2));
    // The example's mesh lies flat: a slope lengthens its sheets in the reports (6.00 m at 0.25
    // rad reads 6.19 m) past the cutting plan's.
    mreza->GetRefTablaW().SetUgaoNagiba(primer ? 0 : 0.25);
    mreza->GetRefTablaW().SetPravacNagiba(1);
    mreza->GetPoplocavanje().SetIzotropna(1);
    auto* uPreseku = new CMrezaUPreseku;
    // In the example its section line, the bar's L, lies right of the mesh, apart from the bar.
    CPoliLinija3d linijaPreseka;
    const CVektor desno(primer ? 650 : 0, 0, 0);
    linijaPreseka.DodajSegment(CDuz(T(0, 0) + desno, T(0, 10) + desno), TPL_KRAJ, 0, CToler::gDefltTol);
    linijaPreseka.DodajSegment(CDuz(T(0, 10) + desno, T(5, 10) + desno), TPL_KRAJ, 0, CToler::gDefltTol);
    uPreseku->SetGeometriju(CGeometrijaSipke(linijaPreseka));
    uPreseku->PostaviBocneTacke(CMrezaUPreseku::ebtUCvorovima);
    uPreseku->SetUpravnuDuzinu(2.5 * meraMreze);
    uPreseku->SetIndeksSecenja(9999);
    uPreseku->SetUpravno(1);
    uPreseku->SetObrnutiSmer(1);
    uPreseku->SetStanjePoplocanosti(2);
    CPodaciPoplocavanja poplocavanje;
    poplocavanje.SetDB(0.35 * meraMreze);
    poplocavanje.SetAutoB(2);
    uPreseku->SetPodatkePoplocavanja(poplocavanje);
    uPreseku->GetArrayTabli().Add(tabla);
    auto* pm = static_cast<CPozicijaMreze*>(uDokumentu.getobjW(idPozMreze));
    CId idMreze = std::unique_ptr<AEntityIdArray>(pm->EntityArrayW(0))->DodajNovi(mreza, uDokumentu);
    CId idUPreseku = std::unique_ptr<AEntityIdArray>(pm->EntityArrayW(1))->DodajNovi(uPreseku, uDokumentu);
    uDokumentu.closeobj(pm);
    // A BAMTEC area of the formwork.
    o = static_cast<COplata*>(uDokumentu.getobjW(idOplate));
    CId idBamTec =
        std::unique_ptr<AEntityIdArray>(o->EntityArrayW(1))->DodajNovi(PunaOblastZaBamTec(), uDokumentu);
    uDokumentu.closeobj(o);
    zapisi.push_back({"positions.dxf", 0, &db, Tekst(db)});
    for (auto [kind, id, name] :
         {std::tuple{6, idPozicije, "position.dwg"}, std::tuple{7, idVar, "variable-position.dwg"},
          std::tuple{8, idSipke, "bar.dwg"}, std::tuple{9, idReprezenta, "representative.dwg"},
          std::tuple{kPoprecniPresek, idPreseka, "cross-section.dwg"},
          std::tuple{kPozicijaMreze, idPozMreze, "mesh-position.dwg"},
          std::tuple{kMreza, idMreze, "mesh.dwg"},
          std::tuple{kMrezaUPreseku, idUPreseku, "mesh-in-section.dwg"},
          std::tuple{kOblastZaBamTec, idBamTec, "bamtec-area.dwg"}})
        zapisi.push_back({name, kind, &db, Dwg(id.GetObjectId().object(), db)});
    for (int i = 0; i < (int)idSerija.size(); ++i)
        zapisi.push_back({"series-" + std::to_string(i) + ".dwg", kPrvaSerija + i, &db,
                          Dwg(idSerija[i].GetObjectId().object(), db)});
    for (int i = 0; i < (int)idReferenci.size(); ++i)
        zapisi.push_back({"reference-" + std::to_string(i) + ".dwg", kPrvaReferenca + i, &db,
                          Dwg(idReferenci[i].GetObjectId().object(), db)});

    // Wizard inputs: one of the test kind, and the same image under kind 9.
    wizard = RegistrujTestniWizard();
    CTestWizardData data;
    data.m_nBroj = 7;
    data.m_strNaziv = L"greda \u010d";
    CWizard poznat;
    poznat.SetData(data);
    zapisi.push_back({"wizard.dwg", kWizard, &db, Dwg(&poznat, db)});
    CByteArray slika;
    data.UBajtove(slika);
    CWizard nepoznat;
    nepoznat.SetData(CNeprocitaniWizardData(9, slika));
    zapisi.push_back({"wizard-unknown.dwg", kWizard, &db, Dwg(&nepoznat, db)});
}
} // namespace UzorciEntiteta
