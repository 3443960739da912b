#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/BaseManager.h"
#include "host/DbDatabase.h"
#include "entitystore/Dokument.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/Oplata.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace PozicijaSipkeSavijanjeTests
{
namespace
{
constexpr double pi = std::numbers::pi;

// A drawing at the given metres per unit; the position is added to its formwork and read back.
class Crtez
{
public:
    explicit Crtez(double metaraPoJedinici = 0.01)
    {
        CDokument::InitDocument(&db);
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        d->SetKolikoJeMetaraACADUnit(metaraPoJedinici);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    CId Dodaj(APozicijaSipke* p)
    {
        CBaseManager mgr(&db);
        auto* o = static_cast<S4Object*>(mgr.getobjW(oplata));
        std::unique_ptr<AObjectIdArray> lista(dynamic_cast<CS4Sadrzalac*>(o)->ObjectArrayW(0));
        CId id = lista->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    AcDbDatabase db;
    CId oplata;
};

CPozicijaSipke* Pozicija(const CPoliLinija3d& p, int kuka1 = etkSlobodan, int kuka2 = etkSlobodan)
{
    auto* poz = new CPozicijaSipke;
    poz->SetStrCelik(L"B500B");
    poz->SetStrOblArm(L"12");
    poz->SetGeometrijuSipke(CGeometrijaSipke(p));
    poz->SetTipKuke(1, kuka1);
    poz->SetTipKuke(2, kuka2);
    return poz;
}

double Luk(double r, double ugao)
{
    return r * ugao;
}

// A hook's arc and tail; the tail is the straight length less the arc beyond a quarter turn.
double Kuka(double r, double ugao, double prava)
{
    return Luk(r, ugao) + prava - (ugao - pi / 2) * r;
}
} // namespace

TEST(PozicijaSipkeSavijanjeTest, AStraightBarAndAHookedOneHaveTheirDevelopedLengths)
{
    Crtez crtez;
    auto* prava = Pozicija(Poli({CTacka(0, 0, 0), CTacka(200, 0, 0)}));
    crtez.Dodaj(prava);
    EXPECT_NEAR(2.0, prava->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-6);
    double h1 = -1, h2 = -1;
    prava->DuzineKukaZaSpecifikaciju(h1, h2);
    EXPECT_EQ(0.0, h1);
    EXPECT_EQ(0.0, h2);

    auto* saKukom = Pozicija(Poli({CTacka(0, 0, 0), CTacka(200, 0, 0)}), etkKuka);
    crtez.Dodaj(saKukom);
    CPoliLinija3d savijena;
    OCArray<int> mapa;
    int ok = -1;
    EXPECT_EQ(
        1, saKukom->DajSavijenuPoliliniju(saKukom->GetGeometrijuSipke(), savijena, &mapa, true, true, &ok));
    EXPECT_EQ(1, ok);
    // Hook tail, hook arc, then the bar cut back by the arc's radius.
    ASSERT_EQ(3, savijena.BrojSegmenata());
    ASSERT_EQ(3, mapa.GetSize());
    EXPECT_EQ(AModifikatorPoliLinije3d::dsKuka, mapa[0]);
    EXPECT_EQ(AModifikatorPoliLinije3d::dsKuka, mapa[1]);
    EXPECT_EQ(0, mapa[2]);
    CDuz d;
    CLuk l;
    ASSERT_EQ(ASegment3d::SG_LUK3D, savijena.GetSegment(1, d, l, CToler::gDefltTol));
    EXPECT_NEAR(3.0, l.GetRadius(), 1e-9);
    EXPECT_NEAR(3 * pi / 4, std::fabs(l.UgaonaDuzina()), 1e-9);
    ASSERT_EQ(ASegment3d::SG_DUZ3D, savijena.GetSegment(0, d, l, CToler::gDefltTol));
    EXPECT_NEAR(12.0 - 3 * pi / 4, d.Duzina(), 1e-9);
    ASSERT_EQ(ASegment3d::SG_DUZ3D, savijena.GetSegment(2, d, l, CToler::gDefltTol));
    EXPECT_NEAR(197.0, d.Duzina(), 1e-9);

    const double kuka = Kuka(0.030, 3 * pi / 4, 0.12);
    EXPECT_NEAR(1.97 + kuka, saKukom->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-6);
    saKukom->DuzineKukaZaSpecifikaciju(h1, h2);
    EXPECT_NEAR(kuka, h1, 1e-9);
    EXPECT_EQ(0.0, h2);
    // Kinds given in place of the position's own: thread and coupler ends have no hook.
    const int navoj = etkNavoj, obrnuta = etkKukaObrnuta;
    saKukom->DuzineKukaZaSpecifikaciju(h1, h2, &navoj, &obrnuta);
    EXPECT_EQ(0.0, h1);
    EXPECT_NEAR(kuka, h2, 1e-9);
}

TEST(PozicijaSipkeSavijanjeTest, CornersAreRoundedByTheBendValueAndLengthsFollowTheDocumentsUnit)
{
    // 1 mm per unit: an L of 1000 by 500 units.
    Crtez crtez(0.001);
    auto* l = Pozicija(Poli({CTacka(0, 1000, 0), CTacka(0, 0, 0), CTacka(500, 0, 0)}));
    crtez.Dodaj(l);
    // Rounding radius R2 / 2 + d / 2 = 0.030 m.
    const double duzina = 1.5 - 2 * 0.030 + Luk(0.030, pi / 2);
    EXPECT_NEAR(duzina, l->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-6);

    CPoliLinija3d ostra;
    EXPECT_EQ(1, l->DajSavijenuPoliliniju(l->GetGeometrijuSipke(), ostra, nullptr, false, true, nullptr));
    EXPECT_EQ(0, ostra.BrojLukova());
    EXPECT_NEAR(1500.0, ostra.Duzina(), 1e-9);

    // The multipliers add Kr R2 / 2 + Kd d for k = 1 only.
    CMnoziociPopravkeDuzineSipke m;
    m.PostaviKoristeSeMnozioci(1);
    m.PostaviMnozilacUzPoluprecnikKrivineKuke(2);
    m.PostaviMnozilacUzPrecnikSipke(-3);
    l->PostaviMnoziocePopravkeDuzineSipke(m);
    EXPECT_NEAR(duzina, l->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-6);
    EXPECT_NEAR(duzina + 2 * 0.048 / 2 - 3 * 0.012, l->DuzinaGeometrijeZaSpecifikaciju(1).Konstanta(), 1e-6);
    m.PostaviKoristeSeMnozioci(0);
    l->PostaviMnoziocePopravkeDuzineSipke(m);
    EXPECT_NEAR(duzina, l->DuzinaGeometrijeZaSpecifikaciju(1).Konstanta(), 1e-6);
}

TEST(PozicijaSipkeSavijanjeTest, StirrupsBendWithTheirOwnValues)
{
    Crtez crtez;
    COblikovanjeArmatureItem item = CPropis::Ugradjeni().GetOblArm(L"B500B", L"12");
    item.SetR1(0.048);
    item.SetR3(0.088); // hook arc radius 0.05 m
    item.SetL1(0.12);
    item.SetL2(0.20);
    item.SetAlfa(3 * pi / 4);
    item.SetAlfa_u(pi / 2);
    const struct
    {
        int uzengija;
        double r, ugao, prava;
    } slucajevi[] = {{0, 0.030, 3 * pi / 4, 0.12}, {1, 0.050, pi / 2, 0.20}};
    for (const auto& s : slucajevi)
    {
        auto* p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(200, 0, 0)}), etkSlobodan, etkKuka);
        p->SetOblikovanje(item, 1);
        p->SetUzengija(s.uzengija);
        crtez.Dodaj(p);
        double h1 = -1, h2 = -1;
        p->DuzineKukaZaSpecifikaciju(h1, h2);
        EXPECT_EQ(0.0, h1) << s.uzengija;
        EXPECT_NEAR(Kuka(s.r, s.ugao, s.prava), h2, 1e-9) << s.uzengija;
        EXPECT_NEAR(2.0 - s.r + h2, p->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-6) << s.uzengija;
    }
}

TEST(PozicijaSipkeSavijanjeTest, AnItemMissingFromTheStandardBendsWithItsFirstItemAndIsNotOk)
{
    Crtez crtez;
    auto* p = Pozicija(Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)}), etkKuka, etkKuka);
    p->SetStrCelik(L"S400");
    p->SetStrOblArm(L"13");
    crtez.Dodaj(p);
    CPoliLinija3d savijena;
    OCArray<int> mapa;
    int ok = -1;
    p->DajSavijenuKanonizovanuPolilinijuPozicije(savijena, &mapa, true, &ok);
    EXPECT_EQ(0, ok);
    // Grade 0, item 0 of the standard: Ø6 with hooks at both ends and a rounded corner.
    EXPECT_EQ(7, savijena.BrojSegmenata());
    EXPECT_EQ(3, savijena.BrojLukova());
    EXPECT_NEAR(0.006, p->DajOblikovanjeZaSavijanje().GetPrecnik(), 1e-12);

    CPoliLinija3d prazna;
    auto* bezGeometrije = new CPozicijaSipke;
    crtez.Dodaj(bezGeometrije);
    bezGeometrije->DajSavijenuKanonizovanuPolilinijuPozicije(prazna, nullptr, true, &ok);
    EXPECT_EQ(0, ok);
    EXPECT_EQ(0, prazna.BrojSegmenata());
}

// The canonical bend does not depend on where the bar lies; hooks that do not fit fail it.
TEST(PozicijaSipkeSavijanjeTest, TheCanonicalBendIsTheSameWhereverTheBarLies)
{
    Crtez crtez;
    const CPoliLinija3d l = Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)});
    CPoliLinija3d pomerena(l);
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 1, 0), pi / 3);
    t.Transliraj(CVektor(300, -40, 25));
    pomerena.Transformisi(t);
    auto* ova = Pozicija(l, etkKuka, etkKukaObrnuta);
    auto* druga = Pozicija(pomerena, etkKuka, etkKukaObrnuta);
    crtez.Dodaj(ova);
    crtez.Dodaj(druga);

    CPoliLinija3d a, b;
    OCArray<int> mapa;
    int ok = -1;
    ova->DajSavijenuKanonizovanuPolilinijuPozicije(a, &mapa, true, &ok);
    EXPECT_EQ(1, ok);
    druga->DajSavijenuKanonizovanuPolilinijuPozicije(b, nullptr, true, &ok);
    EXPECT_EQ(1, ok);
    // Two hooks of an arc and a tail each, the two legs and the rounded corner.
    ASSERT_EQ(7, a.BrojSegmenata());
    ASSERT_EQ(7, mapa.GetSize());
    ASSERT_EQ(a.BrojCvorova(), b.BrojCvorova());
    for (int i = 0; i < a.BrojCvorova(); ++i)
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(a.GetCvor(i), b.GetCvor(i)), 1e-9) << i;
    // The dialog's cell shows that same polyline for a bar.
    CPoliLinija3d celija;
    druga->DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(celija);
    ASSERT_EQ(a.BrojCvorova(), celija.BrojCvorova());
    for (int i = 0; i < a.BrojCvorova(); ++i)
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(a.GetCvor(i), celija.GetCvor(i)), 1e-9) << i;

    // A leg shorter than the hook's bend radius (3 units) cannot take the hook.
    auto* kratka = Pozicija(Poli({CTacka(0, 2, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)}), etkKuka);
    crtez.Dodaj(kratka);
    kratka->DajSavijenuKanonizovanuPolilinijuPozicije(a, nullptr, false, &ok);
    EXPECT_EQ(0, ok);
    EXPECT_EQ(0,
              kratka->DajSavijenuPoliliniju(kratka->GetGeometrijuSipke(), a, nullptr, false, true, nullptr));
}

// Without arcs the corners stay sharp and each hook is a bare tail of the full hook length at
// the hook angle.
TEST(PozicijaSipkeSavijanjeTest, TheArclessBendKeepsTheLegsAndAddsBareTails)
{
    Crtez crtez;
    auto* p = Pozicija(Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)}), etkKuka);
    crtez.Dodaj(p);
    CPoliLinija3d savijena;
    OCArray<int> mapa;
    EXPECT_EQ(1, p->DajPolilinijuSavijenuBezLukova(p->GetGeometrijuSipke(), savijena, &mapa));
    ASSERT_EQ(3, savijena.BrojSegmenata());
    EXPECT_EQ(0, savijena.BrojLukova());
    ASSERT_EQ(3, mapa.GetSize());
    EXPECT_EQ(AModifikatorPoliLinije3d::dsKuka, mapa[0]);
    EXPECT_EQ(0, mapa[1]);
    EXPECT_EQ(1, mapa[2]);
    CDuz rep, krak;
    CLuk l;
    ASSERT_EQ(ASegment3d::SG_DUZ3D, savijena.GetSegment(0, rep, l, CToler::gDefltTol));
    ASSERT_EQ(ASegment3d::SG_DUZ3D, savijena.GetSegment(1, krak, l, CToler::gDefltTol));
    EXPECT_NEAR(12.0, rep.Duzina(), 1e-9);
    EXPECT_NEAR(100.0, krak.Duzina(), 1e-9);
    // The tail turns 135 degrees from the leg's outward direction.
    const double kos = CVektor::SkalarniProizvod(rep.GetVektor(), krak.GetVektor()) / (12.0 * 100.0);
    EXPECT_NEAR(std::cos(3 * pi / 4), kos, 1e-9);
    EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(savijena.GetCvor(1), CTacka(0, 100, 0)), 1e-9);
}

TEST(PozicijaSipkeSavijanjeTest, ThreeDimensionalBarsAndTheCellPolyline)
{
    CPozicijaSipke p;
    p.SetStrCelik(L"B500B");
    p.SetStrOblArm(L"12");
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        int treca;
    } slucajevi[] = {
        {"planar L", CGeometrijaSipke(Poli({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(5, 0, 0)})), 0},
        {"tilted L", CGeometrijaSipke(Poli({CTacka(0, 10, 3), CTacka(0, 0, 0), CTacka(5, 0, 7)})), 0},
        {"space bar",
         CGeometrijaSipke(Poli({CTacka(0, 10, 0), CTacka(0, 0, 0), CTacka(5, 0, 0), CTacka(5, 0, 5)})), 1},
    };
    for (const auto& s : slucajevi)
    {
        p.SetGeometrijuSipke(s.g);
        EXPECT_EQ(s.treca, p.JeLiSipka3d()) << s.ime;
    }

    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(5, 5, 0), CTacka(15, 5, 0), 5, CVektor(0, 0, 1)));
    p.SetGeometrijuSipke(krug);
    EXPECT_EQ(0, p.JeLiSipka3d());
    CPoliLinija3d celija;
    p.DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(celija);
    EXPECT_NEAR(2 * pi * 10 + 5, celija.Duzina(), 1e-6);

    CGeometrijaSipke spirala;
    ASSERT_TRUE(spirala.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 40), 10, 10, CVektor(1, 0, 0)));
    p.SetGeometrijuSipke(spirala);
    EXPECT_EQ(1, p.JeLiSipka3d());
    CPoliLinija3d crtez;
    spirala.GetPoliLinijuSpiraleZaCrtanje(crtez);
    p.DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(celija);
    EXPECT_NEAR(crtez.Duzina(), celija.Duzina(), 1e-6);
    // A spiral's length is its developed helix.
    EXPECT_NEAR(spirala.Duzina() * 0.01, p.DuzinaGeometrijeZaSpecifikaciju(0).Konstanta(), 1e-9);
}

TEST(PozicijaSipkeSavijanjeTest, AVariablePositionWithConstantLawsRepeatsItsOwnBarAtEveryStation)
{
    Crtez crtez;
    const CPoliLinija3d l = Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)});
    auto* konstantna = Pozicija(l, etkKuka);
    auto* var = new CVarPozicijaSipke;
    var->PrekopirajBitneClanove(konstantna);
    crtez.Dodaj(konstantna);
    const CId idVar = crtez.Dodaj(var);
    CArray<double, double> stanice;
    var->GetLinijaSerije().GetParametrePresekaZaCrtanje(stanice, 0, nullptr, 0);
    ASSERT_GT(stanice.GetSize(), 0);

    CPoliLinija3d ocekivana;
    konstantna->DajSavijenuPoliliniju(konstantna->GetGeometrijuSipke(), ocekivana, nullptr, true, true,
                                      nullptr);
    OCArray<CPoliLinija3d> sipke;
    OCArray<CTransform> polozaji;
    int ok = -1;
    var->GetIzracunateGeometrijeSipki(sipke, 1, 0, 0, &polozaji, 0, 0, CToler::gDefltTol, 0, nullptr, nullptr,
                                      true, &ok);
    ASSERT_EQ(stanice.GetSize(), sipke.GetSize());
    EXPECT_EQ(stanice.GetSize(), polozaji.GetSize());
    EXPECT_EQ(1, ok);
    for (int k = 0; k < sipke.GetSize(); ++k)
    {
        EXPECT_EQ(ocekivana.BrojSegmenata(), sipke[k].BrojSegmenata());
        EXPECT_NEAR(ocekivana.Duzina(), sipke[k].Duzina(), 1e-9);
    }
    var->GetIzracunateGeometrijeSipki(sipke, 0, 0, 0, nullptr, 0, 0, CToler::gDefltTol, 0, nullptr, nullptr,
                                      true, &ok);
    ASSERT_EQ(stanice.GetSize(), sipke.GetSize());
    EXPECT_NEAR(150.0, sipke[0].Duzina(), 1e-9);

    // Each bar in the schedule to the nearest centimetre.
    CArray<double, double> duzine;
    var->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
    ASSERT_EQ(stanice.GetSize(), duzine.GetSize());
    const double konst = konstantna->DuzinaGeometrijeZaSpecifikaciju(0).Konstanta();
    EXPECT_NEAR(std::round(konst * 100) / 100, duzine[0], 1e-9);

    // A variable position cannot become variable; it turns constant with the middle bar.
    EXPECT_EQ(0, CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(idVar));
    EXPECT_TRUE(CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(idVar, nullptr).IsNull());
    const CId idKonst = CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(idVar, CId());
    ASSERT_FALSE(idKonst.IsNull());
    EXPECT_TRUE(idVar.GetObjectId().object() == nullptr || idVar.GetObjectId().object()->isErased());
    auto* nova = dynamic_cast<const APozicijaSipke*>(idKonst.GetObjectId().object());
    ASSERT_NE(nullptr, nova);
    EXPECT_EQ(1, nova->Konstantna());
    EXPECT_NEAR(150.0, nova->GetGeometrijuSipke().Duzina(), 1e-9);
}

TEST(PozicijaSipkeSavijanjeTest, TransportLimitIsTheStockLengthElseTheTransportLimit)
{
    Crtez crtez;
    auto* p = Pozicija(Poli({CTacka(0, 0, 0), CTacka(250, 0, 0)}));
    crtez.Dodaj(p);
    CPodaciSipkiPlanaSecenja plan;
    const struct
    {
        const wchar_t* celik;
        const wchar_t* oblArm;
        double nabavna; // 0: none given
        bool staje;
        int zadata;
    } slucajevi[] = {
        {L"B500B", L"12", 0, true, 0},   {L"B500B", L"12", 2.0, false, 1}, {L"B500B", L"12", 2.5, true, 1},
        {L"b500b", L"12", 2.0, true, 0}, {L"B500B", L"14", 2.0, true, 0},
    };
    for (const auto& s : slucajevi)
    {
        CPodaciSipkiPlanaSecenja podaci;
        if (s.nabavna) podaci.PostaviDuzinu(s.celik, s.oblArm, s.nabavna);
        int zadata = -1;
        EXPECT_EQ(s.staje, p->JeLiDuzinaSipkeUGraniciZaPrevoz(podaci, zadata, 100)) << s.nabavna;
        EXPECT_EQ(s.zadata, zadata) << s.nabavna;
    }

    // The length corrected by the multipliers is the one that counts.
    CPodaciSipkiPlanaSecenja tesno;
    tesno.PostaviDuzinu(L"B500B", L"12", 2.5);
    CMnoziociPopravkeDuzineSipke m;
    m.PostaviKoristeSeMnozioci(1);
    m.PostaviMnozilacUzPrecnikSipke(1);
    p->PostaviMnoziocePopravkeDuzineSipke(m);
    int zadata = 0;
    EXPECT_FALSE(p->JeLiDuzinaSipkeUGraniciZaPrevoz(tesno, zadata, 100));

    CBaseManager mgr(&crtez.db);
    auto* oplata = static_cast<const COplata*>(mgr.getobjR(crtez.oplata));
    EXPECT_TRUE(oplata->JesuLiDuzinePozicijaUGraniciZaPrevoz(mgr, plan, 100));
    mgr.closeobj(oplata);
    crtez.Dodaj(Pozicija(Poli({CTacka(0, 0, 0), CTacka(1300, 0, 0)})));
    oplata = static_cast<const COplata*>(mgr.getobjR(crtez.oplata));
    EXPECT_FALSE(oplata->JesuLiDuzinePozicijaUGraniciZaPrevoz(mgr, plan, 100));
    mgr.closeobj(oplata);
}

// The formwork fits the transport limit only when each of its positions does, wherever the
// long one stands in its list; it leaves none of them open.
TEST(PozicijaSipkeSavijanjeTest, AFormworkFitsTheTransportLimitOnlyWhenEachPositionDoes)
{
    const struct
    {
        std::vector<double> duzine;
        bool staje;
    } slucajevi[] = {
        {{}, true},
        {{250}, true},
        {{1300}, false},
        {{1300, 250}, false},
        {{250, 1300}, false},
        {{250, 250, 1300}, false},
        {{250, 1300, 250}, false},
        {{250, 250}, true},
    };
    CPodaciSipkiPlanaSecenja plan;
    for (const auto& s : slucajevi)
    {
        Crtez crtez;
        std::vector<CId> pozicije;
        for (double d : s.duzine)
            pozicije.push_back(crtez.Dodaj(Pozicija(Poli({CTacka(0, 0, 0), CTacka(d, 0, 0)}))));
        CBaseManager mgr(&crtez.db);
        auto* oplata = static_cast<const COplata*>(mgr.getobjR(crtez.oplata));
        ASSERT_NE(nullptr, oplata);
        EXPECT_EQ(s.staje, oplata->JesuLiDuzinePozicijaUGraniciZaPrevoz(mgr, plan, 100)) << s.duzine.size();
        mgr.closeobj(oplata);
        // Every position it looked at is closed again: each opens for writing.
        for (const CId& id : pozicije)
        {
            AcDbObject* o = nullptr;
            EXPECT_EQ(Acad::eOk, acdbOpenObject(o, id.GetObjectId(), AcDb::kForWrite));
            if (o) o->close();
        }
    }
}

// A variable position fits the limit only when its longest bar does: over the trapezoid its bars
// run from 4.50 m down to 3.00 m while its own drawn bar is 1.00 m.
TEST(PozicijaSipkeSavijanjeTest, AVariablePositionFitsTheLimitByItsLongestBar)
{
    const CToler& tol = CToler::gDefltTol;
    Crtez crtez;
    COblastSerije oblast;
    ASSERT_EQ(1, oblast.Init(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0),
                                   CTacka(0, 0, 0)}),
                             1, tol));
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, tol);
    ASSERT_EQ(1, oblast.NapraviLinijuSerije(linija, -1, tol, 0));
    ASSERT_EQ(1, linija.SetRazmakNaSegmentu(0, 50));
    std::unique_ptr<CPozicijaSipke> izvor(Pozicija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
    auto* var = new CVarPozicijaSipke;
    var->PrekopirajBitneClanove(izvor.get());
    var->SetOblastLinijuSerije(oblast, linija, 1, 0);
    crtez.Dodaj(var);
    CArray<double, double> duzine;
    var->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
    ASSERT_EQ(11, duzine.GetSize());
    EXPECT_DOUBLE_EQ(4.5, duzine[0]);
    EXPECT_DOUBLE_EQ(3.0, duzine[10]);
    for (const auto& [nabavna, staje] : {std::pair{4.49, false}, {4.5, true}, {2.0, false}, {0.99, false}})
    {
        CPodaciSipkiPlanaSecenja podaci;
        podaci.PostaviDuzinu(L"B500B", L"12", nabavna);
        int zadata = -1;
        EXPECT_EQ(staje, var->JeLiDuzinaSipkeUGraniciZaPrevoz(podaci, zadata, 100)) << nabavna;
        EXPECT_EQ(1, zadata) << nabavna;
    }
}

TEST(PozicijaSipkeSavijanjeTest, EqualPositionsAreCongruentWithMatchingEnds)
{
    const CPoliLinija3d l = Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)});
    std::unique_ptr<CPozicijaSipke> ova(Pozicija(l, etkKuka, etkSlobodan));

    CPoliLinija3d obrnuta = Poli({CTacka(50, 0, 0), CTacka(0, 0, 0), CTacka(0, 100, 0)});
    CPoliLinija3d pomerena(l);
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), pi / 2);
    t.Transliraj(CVektor(300, 40, 0));
    pomerena.Transformisi(t);
    CMnoziociPopravkeDuzineSipke mnozioci;
    mnozioci.PostaviKoristeSeMnozioci(1);

    const struct
    {
        const char* ime;
        CPoliLinija3d poli;
        int kuka1, kuka2;
        std::function<void(APozicijaSipke&)> izmena;
        int jednaka, obrnutaOcekivana;
    } slucajevi[] = {
        {"drawn from its other end", obrnuta, etkSlobodan, etkKuka, nullptr, 1, 1},
        {"other end, ends not swapped", obrnuta, etkKuka, etkSlobodan, nullptr, 0, 0},
        {"moved and turned", pomerena, etkKuka, etkSlobodan, nullptr, 1, 0},
        {"hook turned the other way", pomerena, etkKukaObrnuta, etkSlobodan, nullptr, 0, 0},
        {"grade in other case", l, etkKuka, etkSlobodan, [](APozicijaSipke& p) { p.SetStrCelik(L"b500b"); },
         0, 0},
        {"stirrup", l, etkKuka, etkSlobodan, [](APozicijaSipke& p) { p.SetUzengija(1); }, 0, 0},
        {"multipliers", l, etkKuka, etkSlobodan,
         [&](APozicijaSipke& p) { p.PostaviMnoziocePopravkeDuzineSipke(mnozioci); }, 0, 0},
        {"own shaping", l, etkKuka, etkSlobodan,
         [](APozicijaSipke& p) { p.SetOblikovanje(CPropis::Ugradjeni().GetOblArm(L"B500B", L"12"), 1); }, 0,
         0},
        {"longer leg", Poli({CTacka(0, 101, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)}), etkKuka, etkSlobodan,
         nullptr, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        std::unique_ptr<CPozicijaSipke> druga(Pozicija(s.poli, s.kuka1, s.kuka2));
        if (s.izmena) s.izmena(*druga);
        CTransform T;
        int obrnutaDobijena = -1;
        EXPECT_EQ(s.jednaka, ova->JednakaSa(druga.get(), &T, &obrnutaDobijena, CToler::gDefltTol, 1))
            << s.ime;
        if (!s.jednaka) continue;
        EXPECT_EQ(s.obrnutaOcekivana, obrnutaDobijena) << s.ime;
        CPoliLinija3d preneta(s.poli);
        preneta.Transformisi(T);
        EXPECT_NEAR(0, CTacka::OdstojanjeTacaka(preneta.GetCvor(s.obrnutaOcekivana ? 2 : 0), l.GetCvor(0)),
                    1e-9)
            << s.ime;
    }

    // Variable positions are never equal, not even to a copy.
    CVarPozicijaSipke var;
    var.PrekopirajBitneClanove(ova.get());
    EXPECT_EQ(0, ova->JednakaSa(&var, nullptr, nullptr, CToler::gDefltTol, 1));
    EXPECT_EQ(0, var.JednakaSa(ova.get(), nullptr, nullptr, CToler::gDefltTol, 1));

    // A formwork gives its first equal position, skipping the asking one.
    Crtez crtez;
    crtez.Dodaj(Pozicija(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)})));
    auto* prva = Pozicija(obrnuta, etkSlobodan, etkKuka);
    crtez.Dodaj(prva);
    crtez.Dodaj(Pozicija(pomerena, etkKuka, etkSlobodan));
    CBaseManager mgr(&crtez.db);
    auto* oplata = static_cast<const COplata*>(mgr.getobjR(crtez.oplata));
    int obrnutaDobijena = -1;
    EXPECT_EQ(1, oplata->NadjiJednakuPozicijuSipke(ova.get(), nullptr, &obrnutaDobijena, CToler::gDefltTol));
    EXPECT_EQ(1, obrnutaDobijena);
    EXPECT_EQ(2, oplata->NadjiJednakuPozicijuSipke(prva, nullptr, nullptr, CToler::gDefltTol));
    std::unique_ptr<CPozicijaSipke> nijedna(Pozicija(Poli({CTacka(0, 0, 0), CTacka(11, 0, 0)})));
    EXPECT_EQ(-1, oplata->NadjiJednakuPozicijuSipke(nijedna.get(), nullptr, nullptr, CToler::gDefltTol));
    mgr.closeobj(oplata);
}

TEST(PozicijaSipkeSavijanjeTest, ShapeCodesOfBentBars)
{
    // 0.01 m per unit: Ø12 is 1.2 units.
    Crtez crtez;
    const double c45 = 50 * std::cos(pi / 4), u905 = 90.5 * pi / 180;
    CGeometrijaSipke krug, spirala;
    ASSERT_TRUE(krug.SetKrug(CTacka(5, 5, 0), CTacka(15, 5, 0), 5, CVektor(0, 0, 1)));
    ASSERT_TRUE(spirala.SetSpirala(CTacka(0, 0, 0), CTacka(0, 0, 40), 10, 10, CVektor(1, 0, 0)));
    // A hairpin: two legs of 100 joined by a half circle of radius 25, and the half circle alone.
    CPoliLinija3d ukosnica, polukrug;
    {
        const CToler& tol = CToler::gDefltTol;
        int greska = 1;
        const CLuk luk(CTacka(100, 0, 0), CTacka(125, 25, 0), CTacka(100, 50, 0), greska);
        ASSERT_EQ(0, greska);
        ukosnica.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), TPL_KRAJ, 0, tol);
        ukosnica.DodajSegment(luk, TPL_KRAJ, 0, tol);
        ukosnica.DodajSegment(CDuz(CTacka(100, 50, 0), CTacka(0, 50, 0)), TPL_KRAJ, 0, tol);
        polukrug.DodajSegment(luk, TPL_KRAJ, 0, tol);
    }
    const struct
    {
        const char* ime;
        CGeometrijaSipke g;
        int kuka1;
        int kod;
        std::vector<double> parametri;
    } slucajevi[] = {
        {"straight", CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(200, 0, 0)})), etkSlobodan, 0, {200}},
        {"L",
         CGeometrijaSipke(Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(50, 0, 0)})),
         etkSlobodan,
         11,
         {100.6, 50.6}},
        {"L at 90.5 degrees",
         CGeometrijaSipke(
             Poli({CTacka(100, 0, 0), CTacka(0, 0, 0), CTacka(50 * std::cos(u905), 50 * std::sin(u905), 0)})),
         etkSlobodan,
         11,
         {100.6, 50.6}},
        {"U",
         CGeometrijaSipke(Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0)})),
         etkSlobodan,
         21,
         {50.6, 101.2, 50.6}},
        {"Z",
         CGeometrijaSipke(Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, -50, 0)})),
         etkSlobodan,
         -1,
         {}},
        {"U out of plane",
         CGeometrijaSipke(Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 50)})),
         etkSlobodan,
         -1,
         {}},
        {"135 degree bend",
         CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100 - c45, c45, 0)})),
         etkSlobodan,
         -1,
         {}},
        {"straight with a hook",
         CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(200, 0, 0)})),
         etkKuka,
         -1,
         {}},
        {"legs joined by an arc", CGeometrijaSipke(ukosnica), etkSlobodan, -1, {}},
        {"one arc", CGeometrijaSipke(polukrug), etkSlobodan, -1, {}},
        {"ring", krug, etkSlobodan, 75, {21.2, 5}},
        {"spiral", spirala, etkSlobodan, 77, {21.2, 10, 4}},
    };
    for (const auto& s : slucajevi)
    {
        auto* p = Pozicija(CPoliLinija3d(), s.kuka1);
        p->SetGeometrijuSipke(s.g);
        crtez.Dodaj(p);
        CGeometrijaSipke skica;
        int kod = -2;
        OCArray<double> parametri;
        parametri.Add(99);
        EXPECT_EQ(s.kod >= 0 ? 1 : 0, p->DajBritanskiKodSipke(skica, kod, parametri, CToler::gDefltTol, 1))
            << s.ime;
        EXPECT_EQ(s.kod, kod) << s.ime;
        ASSERT_EQ((int)s.parametri.size(), parametri.GetSize()) << s.ime;
        for (int i = 0; i < parametri.GetSize(); ++i)
            EXPECT_NEAR(s.parametri[i], parametri[i], 1e-6) << s.ime << " " << i;
        if (s.kod == 11)
        {
            EXPECT_NEAR(150.0, skica.Duzina(), 1e-6);
        }
    }

    CVarPozicijaSipke var;
    var.SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(200, 0, 0)})));
    CGeometrijaSipke skica;
    int kod = 5;
    OCArray<double> parametri;
    EXPECT_EQ(0, var.DajBritanskiKodSipke(skica, kod, parametri, CToler::gDefltTol, 1));
    EXPECT_EQ(-1, kod);
    EXPECT_EQ(0, parametri.GetSize());
}

} // namespace PozicijaSipkeSavijanjeTests
