#include "testkit/PoliLinijaIzTacaka.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/Reprezent.h"
#include "entitystore/UgaoSimY.h"
#include "entitystore/VarPozicijaSipke.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/TempFolderTest.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numbers>

namespace PozicijaSipkeTests
{
namespace
{
constexpr double pi = std::numbers::pi;

// An L-shaped bar in the XY plane, 10 by 5.
CGeometrijaSipke Geometrija()
{
    return CGeometrijaSipke(Poli({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(5, 0, 0)}));
}

// A drawing with its document; positions go to its first formwork.
class Crtez
{
public:
    Crtez()
    {
        CDokument::InitDocument(&db);
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getR(mgr);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    CId Pozicija(CBaseManager& mgr, APozicijaSipke* p, int broj)
    {
        p->SetRedniBr(broj);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        CId id = lista->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    CId Instanca(CBaseManager& mgr, const CId& pozicija, ASipka* s)
    {
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayW(0));
        CId id = lista->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }

    CId Sipka(CBaseManager& mgr, const CId& pozicija, int kolicina)
    {
        auto* s = new CSipka;
        s->SetKolicina(kolicina);
        return Instanca(mgr, pozicija, s);
    }

    std::vector<CId> Lista(CBaseManager& mgr, const CId& id, int k, bool entiteti = true)
    {
        auto* o = dynamic_cast<CS4Sadrzalac*>(mgr.getobjR(id));
        std::unique_ptr<AIdArray> lista(entiteti ? (AIdArray*)o->EntityArrayR(k) : o->ObjectArrayR(k));
        std::vector<CId> ids;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        mgr.closeobj(o);
        return ids;
    }

    static bool Obrisan(const CId& id)
    {
        return !id.GetObjectId().object() || id.GetObjectId().object()->isErased();
    }

    AcDbDatabase db;
    CId oplata;
};

TEST(PozicijaSipkeTest, NumberEndsAndAdditionalMarkKeepTheirRanges)
{
    CPozicijaSipke p;
    ASSERT_TRUE(p.SetRedniBr(7));
    const struct
    {
        int broj;
        bool prima;
    } brojevi[] = {{0, false}, {10000, false}, {-3, false}, {1, true}, {9999, true}};
    for (const auto& b : brojevi)
    {
        EXPECT_EQ(b.prima, p.SetRedniBr(b.broj)) << b.broj;
        if (!b.prima)
        {
            EXPECT_NE(b.broj, p.GetRedniBroj());
        }
    }
    EXPECT_EQ(9999, p.GetRedniBroj());

    p.SetTipKuke(1, etkNavoj);
    p.SetTipKuke(2, etkKukaObrnuta);
    p.SetTipKuke(1, 5);
    p.SetTipKuke(3, etkKuka);
    EXPECT_EQ(etkNavoj, p.GetTipKuke(1));
    EXPECT_EQ(etkKukaObrnuta, p.GetTipKuke(2));
    EXPECT_EQ(etkSlobodan, p.GetTipKuke(0));

    p.PostaviStrDodatnuOznaku(L"ABCDEFGHIJKL");
    EXPECT_EQ(L"ABCDEFGH", p.DajStrDodatnuOznaku());
    p.PostaviStrDodatnuOznaku(L"ab");
    EXPECT_EQ(L"ab", p.DajStrDodatnuOznaku());
}

TEST(PozicijaSipkeTest, SpecialShapingAndTheCopyOfTheEssentialMembers)
{
    CPozicijaSipke a;
    COblikovanjeArmatureItem posebno = CPropis::Ugradjeni().GetOblArm(L"B500B", L"12");
    posebno.SetR1(0.5);
    a.SetOblikovanje(posebno, 1);
    COblikovanjeArmatureItem dobijeno;
    ASSERT_TRUE(a.GetPosebnoOblikovanje(dobijeno));
    EXPECT_EQ(posebno, dobijeno);

    a.SetRedniBr(4);
    a.SetDeltaKomada(3);
    a.SetStrKomentar(L"napomena");
    a.SetStrCelik(L"B500B");
    a.SetStrOblArm(L"12");
    a.SetUzengija(1);
    a.SetTipKuke(2, etkSpojnica);
    a.PostaviStrDodatnuOznaku(L"x");
    a.SetGeometrijuSipke(Geometrija());
    a.PostaviObelezavanjeRadijusaPovijanja(1);
    a.PostaviIndexTransfZaCrtezSpecif(2);
    CMnoziociPopravkeDuzineSipke m;
    m.PostaviKoristeSeMnozioci(1);
    m.PostaviMnozilacUzPrecnikSipke(-0.5);
    a.PostaviMnoziocePopravkeDuzineSipke(m);

    CVarPozicijaSipke b;
    b.PrekopirajBitneClanove(&a);
    EXPECT_EQ(1, b.GetRedniBroj());
    EXPECT_EQ(0, b.GetDeltaKomada());
    EXPECT_EQ(L"", b.GetStrKomentar());
    EXPECT_EQ(L"B500B", b.GetStrCelik());
    EXPECT_EQ(L"12", b.GetStrOblArm());
    EXPECT_EQ(1, b.GetUzengija());
    EXPECT_EQ(etkSpojnica, b.GetTipKuke(2));
    EXPECT_EQ(L"x", b.DajStrDodatnuOznaku());
    EXPECT_EQ(2, b.GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata());
    EXPECT_EQ(1, b.DajObelezavanjeRadijusaPovijanja());
    EXPECT_EQ(2, b.DajIndexTransfZaCrtezSpecif());
    EXPECT_TRUE(m == b.DajMnoziocePopravkeDuzineSipke());
    ASSERT_TRUE(b.GetPosebnoOblikovanje(dobijeno));
    EXPECT_EQ(posebno, dobijeno);
    EXPECT_EQ(0, b.Konstantna());
    EXPECT_EQ(1, a.Konstantna());

    b.SetOblikovanje(posebno, 0);
    EXPECT_FALSE(b.GetPosebnoOblikovanje(dobijeno));
}

// The end choice of the dialog from an end kind and a pointer: a hook (reversed or not), a thread
// or a coupler by the kind, a free end by its pointer in pairs (the even one reversed), else none;
// the kind comes back from the choice.
TEST(PozicijaSipkeTest, TheEndChoiceComesFromTheKindAndThePointer)
{
    const struct
    {
        int kuka, pokazivac, odabir, obrnuto;
    } slucajevi[] = {
        {etkKuka, 0, 0, 0},     {etkKuka, 2, 0, 0},     {etkKukaObrnuta, 1, 0, 1}, {etkNavoj, 2, 6, 0},
        {etkSpojnica, 4, 7, 0}, {etkSlobodan, 1, 1, 0}, {etkSlobodan, 2, 1, 1},    {etkSlobodan, 3, 3, 0},
        {etkSlobodan, 4, 3, 1}, {etkSlobodan, 5, 2, 0}, {etkSlobodan, 6, 2, 1},    {etkSlobodan, 7, 4, 0},
        {etkSlobodan, 8, 4, 1}, {etkSlobodan, 9, 5, 0}, {etkSlobodan, 0, 8, 0},    {etkSlobodan, 10, 8, 0},
    };
    for (const auto& s : slucajevi)
    {
        int odabir = -1, obrnuto = -1;
        APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(s.kuka, s.pokazivac, odabir, obrnuto);
        EXPECT_EQ(s.odabir, odabir) << s.kuka << " " << s.pokazivac;
        EXPECT_EQ(s.obrnuto, obrnuto) << s.kuka << " " << s.pokazivac;
        const int kuka = APozicijaSipke::DajVrstuKukeOdOdabira(odabir, obrnuto, 0);
        EXPECT_EQ(s.kuka, kuka) << s.kuka << " " << s.pokazivac;
    }
}

TEST(PozicijaSipkeTest, PiecesForTheScheduleCountBarsInItAndTheAddedQuantity)
{
    Crtez c;
    CBaseManager mgr(&c.db);
    CId poz = c.Pozicija(mgr, new CPozicijaSipke, 1);
    c.Sipka(mgr, poz, 3);
    CId druga = c.Sipka(mgr, poz, 1);
    auto* s = static_cast<ASipka*>(mgr.getentW(druga));
    s->SetSpecifikacija(0);
    mgr.closeent(s);
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
    EXPECT_EQ(3, p->BrojKomadaZaSpecifikaciju());
    p->SetDeltaKomada(2);
    EXPECT_EQ(5, p->BrojKomadaZaSpecifikaciju());
    p->SetDeltaKomada(-10);
    EXPECT_EQ(0, p->BrojKomadaZaSpecifikaciju());
    // Stored quantities at the end of int sum without overflow; a total the schedule cannot
    // hold gives none, one just inside its range stands.
    p->SetDeltaKomada(2147483647 - 3);
    EXPECT_EQ(2147483647, p->BrojKomadaZaSpecifikaciju());
    p->SetDeltaKomada(2147483647);
    EXPECT_EQ(0, p->BrojKomadaZaSpecifikaciju());
    p->SetDeltaKomada(0);
    EXPECT_EQ(2, p->BrojEntiteta());
    EXPECT_EQ(0, p->PotpunoPrazna());
    mgr.closeobj(p);

    CId prazna = c.Pozicija(mgr, new CVarPozicijaSipke, 2);
    auto* pv = static_cast<APozicijaSipke*>(mgr.getobjR(prazna));
    EXPECT_EQ(1, pv->PotpunoPrazna());
    EXPECT_EQ(0, pv->BrojKomadaZaSpecifikaciju());
    mgr.closeobj(pv);
    c.Sipka(mgr, prazna, 0);
    auto* v = static_cast<CVarPozicijaSipke*>(mgr.getobjW(prazna));
    EXPECT_EQ(0, v->PotpunoPrazna());
    v->SetDeltaKomada(4);
    EXPECT_EQ(4, v->SBrojKomadaZaSpecifikaciju().Ukupno());
    mgr.closeobj(v);
}

TEST(PozicijaSipkeTest, TheFormworkKnowsItsPositionsAndTheirNumbers)
{
    Crtez c;
    CBaseManager mgr(&c.db);
    CId poz;
    for (int broj : {5, 1, 2})
        poz = c.Pozicija(mgr, new CPozicijaSipke, broj);
    CId sipka = c.Sipka(mgr, poz, 1);

    auto* o = static_cast<COplata*>(mgr.getobjW(c.oplata));
    EXPECT_EQ(3, o->GetPrviNekorisceniRedniBrojPozicije());
    CArray<int, int> slobodni;
    ASSERT_TRUE(o->GetPrvihNSlobodnihRednihBrojevaPozicije(3, slobodni));
    EXPECT_EQ((std::vector<int>{3, 4, 6}), std::vector<int>(slobodni.GetData(), slobodni.GetData() + 3));
    EXPECT_FALSE(o->GetPrvihNSlobodnihRednihBrojevaPozicije(9997, slobodni));
    EXPECT_EQ(0, slobodni.GetSize());
    // Bar positions only: another object is refused by the list.
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
    EXPECT_TRUE(lista->DodajNovi(new COplata, mgr).IsNull());
    EXPECT_EQ(3, o->GetBrojIskoriscenihPozSipki());
    // A full list has no first free number though 3 is free; one place more gives it.
    for (const auto& [kapacitet, prvi] : {std::pair{3, -1}, std::pair{4, 3}})
    {
        lista->PostaviKapacitet(kapacitet);
        EXPECT_EQ(prvi, o->GetPrviNekorisceniRedniBrojPozicije()) << kapacitet;
    }
    lista->PostaviKapacitet(COplata::m_cnMaxPozPoOplati);
    mgr.closeobj(o);

    CId p, f;
    EXPECT_EQ(1, COplata::PronadjiIdPozicijeIOplateOdEntiteta(sipka, p, f));
    EXPECT_EQ(poz, p);
    EXPECT_EQ(c.oplata, f);
    EXPECT_EQ(0, COplata::PronadjiIdPozicijeIOplateOdEntiteta(poz, p, f));
    EXPECT_TRUE(p.IsNull() && f.IsNull());

    CPozicijaSipke q;
    q.SetStrCelik(L"RA400/500");
    q.SetStrOblArm(L"14");
    const CPropis& propis = CPropis::Ugradjeni();
    EXPECT_EQ(propis.GetOblArm(L"RA400/500", L"14"), propis.GetOblArm(q));
    q.SetStrCelik(L"X");
    EXPECT_EQ(propis.GetOblArm(L"B500B", L"14"), propis.GetOblArm(q));
    q.SetStrOblArm(L"99");
    EXPECT_EQ(propis.GetOblArm(L"B500B", L"6"), propis.GetOblArm(q));
}

TEST(PozicijaSipkeTest, KindsOfTheBarInstances)
{
    CSipka s;
    CReprezent r;
    EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Mreza;
    EXPECT_TRUE(s.KlasaStilaKotiranja(&klasa));
    EXPECT_EQ(EKlasaStilaKotiranja::Sipka, klasa);
    for (const ASipka* i : {(const ASipka*)&s, (const ASipka*)&r})
    {
        EXPECT_EQ(tiSipka, i->TipInstance());
        EXPECT_EQ(S4Entity::ekInstanca, i->KarakterEntiteta());
        EXPECT_EQ(1, i->GetSpecifikacija());
        EXPECT_EQ(1, i->GetKolicina());
        EXPECT_EQ(-1, i->GetSopstvenaBoja());
    }
    EXPECT_EQ(1, s.TipEntiteta());
    EXPECT_EQ(2, r.TipEntiteta());
    s.SetKolicina(-1);
    EXPECT_EQ(1, s.GetKolicina());
    s.SetTipPokazivaca(1, 13);
    s.SetTipPokazivaca(2, tpKruzic);
    EXPECT_EQ(tpBezSimbola, s.GetTipPokazivaca(1));
    EXPECT_EQ(tpKruzic, s.GetTipPokazivaca(2, 1));
    r.SetPodatkeReprezenta(Geometrija(), etkKuka, 9);
    EXPECT_EQ(etkKuka, r.GetTipKuke(1));
    EXPECT_EQ(etkSlobodan, r.GetTipKuke(2));
}

TEST(PozicijaSipkeTest, ErasingCascadesDownAndLeavesTheLists)
{
    Crtez c;
    CBaseManager mgr(&c.db);
    CId poz = c.Pozicija(mgr, new CPozicijaSipke, 1);
    CId ostaje = c.Pozicija(mgr, new CPozicijaSipke, 2);
    CId prva = c.Sipka(mgr, poz, 1);
    CId druga = c.Sipka(mgr, poz, 1);
    CId rep = c.Instanca(mgr, poz, new CReprezent);

    ASSERT_TRUE(mgr.removeent(prva));
    EXPECT_TRUE(Crtez::Obrisan(prva));
    EXPECT_EQ((std::vector<CId>{druga, rep}), c.Lista(mgr, poz, 0));

    ASSERT_TRUE(mgr.removeobj(poz));
    EXPECT_TRUE(Crtez::Obrisan(druga));
    EXPECT_TRUE(Crtez::Obrisan(rep));
    EXPECT_EQ(std::vector<CId>{ostaje}, c.Lista(mgr, c.oplata, 0, false));

    // A bar open elsewhere cannot go: it stays, alone in the erased position's list.
    CId zadrzana = c.Pozicija(mgr, new CPozicijaSipke, 3);
    CId otvorena = c.Sipka(mgr, zadrzana, 1);
    CId ide = c.Sipka(mgr, zadrzana, 1);
    {
        CBaseManager drugi(&c.db);
        S4Entity* citana = drugi.getentR(otvorena);
        ASSERT_TRUE(mgr.removeobj(zadrzana));
        drugi.closeent(citana);
    }
    EXPECT_TRUE(Crtez::Obrisan(ide));
    EXPECT_FALSE(Crtez::Obrisan(otvorena));
    auto* obrisana = static_cast<APozicijaSipke*>(zadrzana.GetObjectId().object());
    std::unique_ptr<AEntityIdArray> lista(obrisana->EntityArrayR(0));
    ASSERT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(otvorena, lista->DajId(0));

    // A formwork takes its positions and their bars with it.
    CId sipka = c.Sipka(mgr, ostaje, 2);
    ASSERT_TRUE(mgr.removeobj(c.oplata));
    EXPECT_TRUE(Crtez::Obrisan(ostaje));
    EXPECT_TRUE(Crtez::Obrisan(sipka));
}

// A dialog's Cancel undoes the erase of a position with its bars, lists included.
TEST(PozicijaSipkeTest, UndoingTheEraseBringsThePositionAndItsBarsBack)
{
    Crtez c;
    CId poz, sipka;
    {
        CBaseManager mgr(&c.db);
        poz = c.Pozicija(mgr, new CPozicijaSipke, 3);
        sipka = c.Sipka(mgr, poz, 2);
    }
    {
        CBaseManager dijalog(&c.db, etlLevel3);
        ASSERT_TRUE(dijalog.removeobj(poz));
        EXPECT_TRUE(Crtez::Obrisan(sipka));
        EXPECT_TRUE(c.Lista(dijalog, c.oplata, 0, false).empty());
        dijalog.commit(false);
    }
    CBaseManager mgr(&c.db);
    EXPECT_FALSE(Crtez::Obrisan(poz));
    EXPECT_FALSE(Crtez::Obrisan(sipka));
    EXPECT_EQ(std::vector<CId>{poz}, c.Lista(mgr, c.oplata, 0, false));
    EXPECT_EQ(std::vector<CId>{sipka}, c.Lista(mgr, poz, 0));
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(poz));
    EXPECT_EQ(2, p->BrojKomadaZaSpecifikaciju());
    mgr.closeobj(p);
}

TEST(PozicijaSipkeTest, ABarOpenForReadCanBeReadAgainButNotWritten)
{
    Crtez c;
    CId sipka;
    {
        CBaseManager mgr(&c.db);
        sipka = c.Sipka(mgr, c.Pozicija(mgr, new CPozicijaSipke, 1), 1);
    }
    CBaseManager prvi(&c.db, etlLevel1), drugi(&c.db, etlLevel1);
    S4Entity* citan = prvi.getentR(sipka);
    ASSERT_TRUE(citan);
    S4Entity* opet = drugi.getentR(sipka);
    EXPECT_TRUE(opet);
    EXPECT_FALSE(drugi.getentW(sipka));
    drugi.closeent(opet);
    prvi.closeent(citan);
}

TEST(PozicijaSipkeTest, ABarDrawsItsPositionsBentGeometryUnderItsTransform)
{
    Crtez c;
    CBaseManager mgr(&c.db);
    CId poz = c.Pozicija(mgr, new CPozicijaSipke, 1);
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
    p->SetGeometrijuSipke(Geometrija());
    p->SetUzengija(1);
    mgr.closeobj(p);
    auto* s = new CSipka;
    CTransform t;
    t.Transliraj(CVektor(100, 0, 0));
    s->SetTransform(t);
    CId id = c.Instanca(mgr, poz, s);

    const epgBojaSipke& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    auto crtaj = [&]
    {
        auto wd = std::make_unique<AcGiWorldDraw>();
        S4Entity* e = mgr.getentR(id);
        e->worldDraw(wd.get());
        mgr.closeent(e);
        return wd;
    };
    auto wd = crtaj();
    const auto& prim = wd->geometry().primitives();
    // Two legs and the rounded corner between them.
    ASSERT_EQ(3u, prim.size());
    EXPECT_TRUE(prim[0].points.front().isEqualTo(AcGePoint3d(100, 10, 0)));
    EXPECT_EQ(1, prim[0].selectionMarker);
    EXPECT_EQ(2, prim[1].selectionMarker);
    EXPECT_EQ(3, prim[2].selectionMarker);
    EXPECT_EQ(boje.m_nBojaUzengije, prim[0].color);

    auto* w = static_cast<ASipka*>(mgr.getentW(id));
    w->SetSopstvenaBoja(3);
    mgr.closeent(w);
    EXPECT_EQ(3, crtaj()->geometry().primitives()[0].color);

    c.db.setProductVisible(false);
    EXPECT_TRUE(crtaj()->geometry().primitives().empty());
}

TEST(PozicijaSipkeTest, CandidateViewAnglesOfTheBar)
{
    const CToler& tol = CToler::gDefltTol;
    OCArray<CId> ids;
    OCArray<CTransform> tr;
    OCArray<CUgaoSimY> niz;
    auto opis = [&]
    {
        std::string s;
        for (int i = 0; i < niz.GetSize(); ++i)
            s += std::to_string((int)std::lround(niz[i].m_dUgao * 180 / pi)) +
                 (niz[i].m_bOkrenut ? "o " : " ");
        return s;
    };
    const CPoliLinija3d ravanska = Geometrija().GetPoliLinija3d();
    const CPoliLinija3d prava = Poli({CTacka(0, 0, 0), CTacka(5, 0, 0)});
    const struct
    {
        const char* ime;
        const CPoliLinija3d& poli;
        double ugao;
        int okrenut;
        const char* niz;
        int indeks;
    } slucajevi[] = {
        {"planar, none given", ravanska, 5 * pi, 0, "0 0o 90 90o 180 180o 270 270o ", 0},
        {"planar, π/2 turned over", ravanska, pi / 2, 1, "0 0o 90 90o 180 180o 270 270o ", 3},
        {"planar, −π/2 is 3π/2", ravanska, -pi / 2, 0, "0 0o 90 90o 180 180o 270 270o ", 6},
        {"planar, 2π is 0", ravanska, 2 * pi, 1, "0 0o 90 90o 180 180o 270 270o ", 1},
        {"planar, an angle of none is added", ravanska, 0.5, 0, "0 0o 29 90 90o 180 180o 270 270o ", 2},
        {"straight", prava, 5 * pi, 0, "0 90 ", 0},
        {"straight, turned over is added", prava, pi / 2, 1, "0 90 90o ", 2},
    };
    for (const auto& s : slucajevi)
    {
        int indeks = -7;
        APozicijaSipke::InitNizUglova(CId(), s.poli, s.ugao, s.okrenut, ids, tr, niz, indeks, 1, tol, nullptr,
                                      0);
        EXPECT_EQ(s.niz, opis()) << s.ime;
        EXPECT_EQ(s.indeks, indeks) << s.ime;
    }

    // Without a polyline a ring position still gets its candidates.
    Crtez c;
    CBaseManager mgr(&c.db);
    auto* krug = new CPozicijaSipke;
    CGeometrijaSipke g;
    ASSERT_TRUE(g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 2, CVektor(0, 0, 1)));
    krug->SetGeometrijuSipke(g);
    CId id = c.Pozicija(mgr, krug, 1);
    int indeks = -1;
    APozicijaSipke::InitNizUglova(id, CPoliLinija3d(), 5 * pi, 0, ids, tr, niz, indeks, 1, tol, nullptr, 0);
    EXPECT_EQ(8, niz.GetSize());
    EXPECT_EQ(0, indeks);
}

TEST(PozicijaSipkeTest, DefaultLawsOfChangeFollowTheGeometry)
{
    CArray<SZakonPromene> zakoni;
    CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(Geometrija(), zakoni);
    ASSERT_EQ(2, zakoni.GetSize());
    EXPECT_EQ(SZakonPromene::etKonstanta, zakoni[0].m_nTip);
    EXPECT_DOUBLE_EQ(10, zakoni[0].Konstanta());
    EXPECT_DOUBLE_EQ(5, zakoni[1].Konstanta());

    CGeometrijaSipke g;
    ASSERT_TRUE(g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 2, CVektor(0, 0, 1)));
    CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    ASSERT_EQ(2, zakoni.GetSize());
    EXPECT_DOUBLE_EQ(20, zakoni[0].Konstanta());
    EXPECT_DOUBLE_EQ(2, zakoni[1].Konstanta());

    ASSERT_TRUE(g.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 30), 4, 3, CVektor(1, 0, 0)));
    CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(g, zakoni);
    ASSERT_EQ(3, zakoni.GetSize());
    EXPECT_DOUBLE_EQ(30, zakoni[0].Konstanta());
    EXPECT_DOUBLE_EQ(8, zakoni[1].Konstanta());
    EXPECT_DOUBLE_EQ(3, zakoni[2].Konstanta());

    EXPECT_EQ(0, CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(CId(), zakoni));
    EXPECT_EQ(0, zakoni.GetSize());
}
} // namespace

namespace
{
// A constant position with every field set, a variable one with its flag, a bar and a
// representative bar of the first.
struct SPozicije
{
    CId konstantna, promenljiva, sipka, reprezent;
};

SPozicije Popuni(Crtez& c)
{
    SPozicije s;
    CBaseManager mgr(&c.db);
    auto* p = new CPozicijaSipke;
    p->SetStrCelik(L"RA400/500");
    p->SetStrOblArm(L"14");
    p->SetUzengija(1);
    p->SetTipKuke(1, etkKukaObrnuta);
    p->SetTipKuke(2, etkSpojnica);
    p->SetStrKomentar(L"napomena \"1\"");
    p->PostaviStrDodatnuOznaku(L"D1");
    p->SetGeometrijuSipke(Geometrija());
    CTransform t;
    t.Rotiraj(CTacka(1, 2, 3), CVektor(0, 0, 1), 0.25);
    p->SetStvoriteljskuTr(t);
    p->SetDeltaKomada(-2);
    COblikovanjeArmatureItem posebno = CPropis::Ugradjeni().GetOblArm(L"RA400/500", L"14");
    posebno.SetL1(0.33);
    p->SetOblikovanje(posebno, 1);
    p->PostaviObelezavanjeSkretnihUglova(1);
    p->PostaviObelezavanjeRadijusaPovijanja(1);
    CMnoziociPopravkeDuzineSipke m;
    m.PostaviKoristeSeMnozioci(1);
    m.PostaviAutomatskoOdregjivanje(0);
    m.PostaviMnozilacUzPoluprecnikKrivineKuke(-0.5);
    m.PostaviMnozilacUzPrecnikSipke(-1);
    p->PostaviMnoziocePopravkeDuzineSipke(m);
    p->PostaviIndexTransfZaCrtezSpecif(3);
    s.konstantna = c.Pozicija(mgr, p, 5);
    auto* v = new CVarPozicijaSipke;
    v->m_bZakoniNaPoziciji = 1;
    v->SetStrCelik(L"B500B");
    s.promenljiva = c.Pozicija(mgr, v, 6);

    auto* b = new CSipka;
    CTransform tb;
    tb.Transliraj(CVektor(7, 8, 9));
    b->SetTransform(tb);
    b->SetTipPokazivaca(1, 3);
    b->SetTipPokazivaca(2, tpPrvaSpojnica);
    b->SetKolicina(4);
    b->SetKomentar(L"k");
    b->SetSopstvenaBoja(5);
    b->SetPrikazZaobljen(1);
    b->SetPrikazSaDebljinom(2);
    b->SetScaleFactor(2.5);
    b->SetObostrano(1);
    b->PostaviJeLiSopstvenaBojaRBRPoz(1);
    b->PostaviSopstvenuBojuRBRPoz(3);
    b->PostaviJeLiSopstvenaVrstaSimbola(1);
    b->PostaviVrstuSimbola(2);
    b->PostaviSopstvenuBojuSimbola(4);
    b->PostaviJeLiSopstvenaBojaTekstaKote(1);
    b->PostaviSopstvenuBojuTekstaKote(6);
    b->PostaviSlojSipke(2);
    b->PostaviParametarSimvolaSloja(0.75);
    s.sipka = c.Instanca(mgr, s.konstantna, b);
    auto* r = new CReprezent;
    r->SetPodatkeReprezenta(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(3, 4, 0)})), etkNavoj, etkKuka);
    r->SetSpecifikacija(0);
    s.reprezent = c.Instanca(mgr, s.konstantna, r);
    return s;
}

class PozicijaZapisTest : public CTempFolderTest
{
};

TEST_F(PozicijaZapisTest, SavingAndOpeningKeepsEveryField)
{
    Crtez c;
    SPozicije s = Popuni(c);
    ASSERT_EQ(Acad::eOk, c.db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));

    CBaseManager mgr(&db);
    auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(s.konstantna));
    ASSERT_TRUE(p);
    EXPECT_EQ(5, p->GetRedniBroj());
    EXPECT_EQ(L"RA400/500", p->GetStrCelik());
    EXPECT_EQ(L"14", p->GetStrOblArm());
    EXPECT_EQ(1, p->GetUzengija());
    EXPECT_EQ(etkKukaObrnuta, p->GetTipKuke(1));
    EXPECT_EQ(etkSpojnica, p->GetTipKuke(2));
    EXPECT_EQ(L"napomena \"1\"", p->GetStrKomentar());
    EXPECT_EQ(L"D1", p->DajStrDodatnuOznaku());
    EXPECT_TRUE(p->GetGeometrijuSipke().GetPoliLinija3d() == Geometrija().GetPoliLinija3d());
    CTransform t;
    t.Rotiraj(CTacka(1, 2, 3), CVektor(0, 0, 1), 0.25);
    EXPECT_TRUE(p->GetStvoriteljskuTr() == t);
    EXPECT_EQ(-2, p->GetDeltaKomada());
    COblikovanjeArmatureItem posebno;
    ASSERT_TRUE(p->GetPosebnoOblikovanje(posebno));
    EXPECT_EQ(0.33, posebno.GetL1());
    EXPECT_EQ(1, p->DajObelezavanjeSkretnihUglova());
    EXPECT_EQ(1, p->DajObelezavanjeRadijusaPovijanja());
    const CMnoziociPopravkeDuzineSipke& m = p->DajMnoziocePopravkeDuzineSipke();
    EXPECT_EQ(1, m.DajKoristeSeMnozioci());
    EXPECT_EQ(0, m.DajAutomatskoOdregjivanje());
    EXPECT_EQ(-0.5, m.DajMnozilacUzPoluprecnikKrivineKuke());
    EXPECT_EQ(-1, m.DajMnozilacUzPrecnikSipke());
    EXPECT_EQ(3, p->DajIndexTransfZaCrtezSpecif());
    EXPECT_EQ(2, p->BrojEntiteta());
    EXPECT_EQ(2, p->BrojKomadaZaSpecifikaciju()); // 4 of the bar, −2 added; the representative is out
    mgr.closeobj(p);

    auto* v = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(s.promenljiva));
    ASSERT_TRUE(v);
    EXPECT_EQ(1, v->m_bZakoniNaPoziciji);
    EXPECT_EQ(6, v->GetRedniBroj());
    mgr.closeobj(v);

    auto* b = dynamic_cast<CSipka*>(mgr.getentR(s.sipka));
    ASSERT_TRUE(b);
    CTransform tb;
    tb.Transliraj(CVektor(7, 8, 9));
    EXPECT_TRUE(b->GetTransform() == tb);
    EXPECT_EQ(3, b->GetTipPokazivaca(1));
    EXPECT_EQ(tpPrvaSpojnica, b->GetTipPokazivaca(2));
    EXPECT_EQ(4, b->GetKolicina());
    EXPECT_EQ(L"k", b->GetKomentar());
    EXPECT_EQ(5, b->GetSopstvenaBoja());
    EXPECT_EQ(1, b->GetPrikazZaobljen());
    EXPECT_EQ(2, b->GetPrikazSaDebljinom());
    EXPECT_EQ(2.5, b->GetScaleFactor());
    EXPECT_EQ(1, b->GetObostrano());
    EXPECT_EQ(1, b->DajJeLiSopstvenaBojaRBRPoz());
    EXPECT_EQ(3, b->DajSopstvenuBojuRBRPoz());
    EXPECT_EQ(1, b->DajJeLiSopstvenaVrstaSimbola());
    EXPECT_EQ(2, b->DajVrstuSimbola());
    EXPECT_EQ(0, b->DajJeLiSopstvenaBojaSimbola());
    EXPECT_EQ(4, b->DajSopstvenuBojuSimbola());
    EXPECT_EQ(1, b->DajJeLiSopstvenaBojaTekstaKote());
    EXPECT_EQ(6, b->DajSopstvenuBojuTekstaKote());
    EXPECT_EQ(2, b->DajSlojSipke());
    EXPECT_EQ(0.75, b->DajParametarSimvolaSloja());
    EXPECT_EQ(s.konstantna, b->GetParent());
    mgr.closeent(b);

    auto* r = dynamic_cast<CReprezent*>(mgr.getentR(s.reprezent));
    ASSERT_TRUE(r);
    EXPECT_EQ(etkNavoj, r->GetTipKuke(1));
    EXPECT_EQ(etkKuka, r->GetTipKuke(2));
    EXPECT_EQ(0, r->GetSpecifikacija());
    EXPECT_EQ(1, r->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata());
    mgr.closeent(r);
}

// A record holding a value no drawing holds stays a proxy and is saved back unchanged; bars
// left without their position are told when the drawing opens.
TEST_F(PozicijaZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    Crtez c;
    Popuni(c);
    ZapisiOstajuProksi(
        m_dir, Tekst(c.db),
        {
            {"position number 0", "APozicijaSipke\n 70\n1\n 90\n5\n", "APozicijaSipke\n 70\n1\n 90\n0\n"},
            {"position number 10000", "APozicijaSipke\n 70\n1\n 90\n6\n",
             "APozicijaSipke\n 70\n1\n 90\n10000\n"},
            {"end kind 5", "\n14\n 90\n1\n 90\n2\n 90\n4\n", "\n14\n 90\n1\n 90\n5\n 90\n4\n"},
            {"pointer kind 13", "\n 90\n3\n 90\n10\n 90\n4\n", "\n 90\n3\n 90\n13\n 90\n4\n"},
            {"quantity below 0", "\n 90\n3\n 90\n10\n 90\n4\n", "\n 90\n3\n 90\n10\n 90\n-1\n"},
            {"representative's end kind", "\n 90\n3\n 90\n1\n  0\n", "\n 90\n3\n 90\n-1\n  0\n"},
        },
        [](const SOstecenje& s, AcDbDatabase& db)
        {
            // The damaged position of number 5 leaves its bar and representative bar.
            const bool bezPozicije = strstr(s.zapis, "\n5\n") || strstr(s.zapis, "\n14\n");
            host::ClearCommandLineOutput();
            ASSERT_TRUE(CDokument::InitDocument(&db));
            EXPECT_EQ(bezPozicije ? L"\nSipke bez pozicije: 2.\n" : L"", host::CommandLineOutput());
        });
}
} // namespace

} // namespace PozicijaSipkeTests
