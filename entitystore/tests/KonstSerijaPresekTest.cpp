#include "CrtezTest.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/OblastSerije.h"
#include "geometryzvx/series/PodaciMedjukoteSerije.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "host/AcGiWorldDraw.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace KonstSerijaPresekTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The line (0,0)-(100,0) with bars every 20: 6 bars; a height h for a series in section.
CLinijaSerije Linija(double h, EtipSerije tip)
{
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(100, 0, 0)), CVektor::zVektor, Tol());
    linija.SetRazmakNaSegmentu(0, 20);
    linija.PostaviRedakPrikazNaPodrazumevano(0);
    if (h > 0)
    {
        EXPECT_TRUE(linija.SetDuzinaVisine(h, tip, Tol()));
    }
    return linija;
}

// A position of B500B "12" with a straight bar 50 long, and series of it.
class KonstSerijaPresekTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(1);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(50, 0, 0)})));
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        auto* v = new CVarPozicijaSipke;
        v->SetRedniBr(2);
        v->SetStrCelik(L"B500B");
        v->SetStrOblArm(L"12");
        v->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(50, 0, 0)})));
        m_promenljiva = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(v, mgr);
        mgr.closeobj(o);
    }

    CId Dodaj(ASerija* s) { return Dodaj(m_pozicija, s); }
    CId Dodaj(const CId& pozicija, ASerija* s)
    {
        CBaseManager mgr(&m_db);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
        return id;
    }

    CId m_pozicija;
    CId m_promenljiva;
};

// A disc of the bar's radius in drawing units where each bar stands, and at its other end when
// the line has a height; manual display keeps the sparse bars; the variable series of a variable
// position alike, and neither draws the bars as lines.
TEST_F(KonstSerijaPresekTest, ACrossSectionDrawsADiscAtEachBar)
{
    // The other primitives of each constant case (the line), which the variable one draws too.
    std::map<std::pair<double, int>, size_t> ostali;
    struct Slucaj
    {
        const char* ime;
        bool promenljiva;
        double visina;
        int rucno;
        size_t diskova;
    };
    for (const Slucaj& c :
         {Slucaj{"flat", false, 0, 0, 6}, Slucaj{"with a height", false, 30, 0, 12},
          Slucaj{"manual", false, 0, 1, 4}, Slucaj{"variable flat", true, 0, 0, 6},
          Slucaj{"variable with a height", true, 30, 0, 12}, Slucaj{"variable manual", true, 0, 1, 4}})
    {
        SCOPED_TRACE(c.ime);
        AKonstSerijaPresek* s = c.promenljiva
                                    ? static_cast<AKonstSerijaPresek*>(new CPromSerijaUpoprecnomPreseku)
                                    : new CKonstSerijaUpoprecnomPreseku;
        s->SetLinijaSerije(
            Linija(c.visina, c.promenljiva ? ePromSerijaUPoprecnomPreseku : eKonstSerijaUPoprecnomPreseku));
        s->PostaviRucnoPodesavanjePrikaza(c.rucno);
        CId id = Dodaj(c.promenljiva ? m_promenljiva : m_pozicija, s);
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(id);
        ASSERT_TRUE(e);
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        mgr.closeent(e);
        std::vector<AcGiWorldGeometry::Primitive> diskovi;
        for (const auto& p : wd.geometry().primitives())
            if (p.kind == AcGiWorldGeometry::Primitive::kCircle) diskovi.push_back(p);
        ASSERT_EQ(c.diskova, diskovi.size());
        const size_t drugih = wd.geometry().primitives().size() - diskovi.size();
        if (c.promenljiva)
        {
            EXPECT_EQ((ostali[{c.visina, c.rucno}]), drugih);
        }
        else
            ostali[{c.visina, c.rucno}] = drugih;
        for (const auto& d : diskovi)
        {
            EXPECT_NEAR(0.006 / 0.01, d.radius, 1e-12);
            EXPECT_EQ(kAcGiFillAlways, d.fillType);
        }
        EXPECT_NEAR(0, diskovi[0].points[0].x, 1e-9);
        EXPECT_NEAR(0, diskovi[0].points[0].y, 1e-9);
        if (c.visina > 0)
        {
            EXPECT_NEAR(30, std::abs(diskovi[1].points[0].y), 1e-9);
        }
    }
}

// In 3D the bars of a longitudinal section are copies of the bar, each from its point on the
// line along its bar segment; those of a cross section run from their points along the normal.
TEST_F(KonstSerijaPresekTest, BarsIn3dStartAtTheirPointsOnTheLine)
{
    auto* pod = new CKonstSerijaUpoduznomPreseku;
    pod->SetLinijaSerije(Linija(30, eKonstSerijaUPoduznomPreseku));
    CId idPod = Dodaj(pod);
    auto* pop = new CKonstSerijaUpoprecnomPreseku;
    pop->SetLinijaSerije(Linija(0, eKonstSerijaUPoprecnomPreseku));
    CId idPop = Dodaj(pop);

    CBaseManager mgr(&m_db);
    auto* p = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(idPod));
    ASSERT_TRUE(p);
    std::vector<CPoliLinija3d> sipke, u3d;
    p->DajSipke(sipke);
    p->GetGeometrijeZa3dPrikaz(u3d);
    mgr.closeent(p);
    ASSERT_EQ(6u, sipke.size());
    ASSERT_EQ(6u, u3d.size());
    for (size_t i = 0; i < u3d.size(); ++i)
    {
        SCOPED_TRACE(i);
        const CGabarit& g = u3d[i].GetGabarit();
        EXPECT_NEAR(20.0 * i, sipke[i].GetCvor(0).GetX(), 1e-9);
        // The bar, 50 long, runs from its point along the bar segment towards the height.
        EXPECT_TRUE(g.GetMinTeme().IsEqual(CTacka(20.0 * i, 0, 0), Tol()));
        EXPECT_TRUE(g.GetMaxTeme().IsEqual(CTacka(20.0 * i, 50, 0), Tol()));
    }

    auto* q = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(idPop));
    ASSERT_TRUE(q);
    q->GetGeometrijeZa3dPrikaz(u3d);
    mgr.closeent(q);
    ASSERT_EQ(6u, u3d.size());
    for (size_t i = 0; i < u3d.size(); ++i)
    {
        EXPECT_TRUE(u3d[i].GetCvor(0).IsEqual(CTacka(20.0 * i, 0, 0), Tol())) << i;
        EXPECT_TRUE(u3d[i].GetCvor(1).IsEqual(CTacka(20.0 * i, 0, 50), Tol())) << i;
    }
}

// Turned about Y, each copy of a bent bar is first turned by pi about x: its hook goes to the
// other side of the plane, the bar still starts at its point.
TEST_F(KonstSerijaPresekTest, TurningAboutYTurnsEachCopyOver)
{
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaSipke*>(mgr.getobjW(m_pozicija));
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(50, 10, 0)})));
        mgr.closeobj(p);
    }
    double z[2] = {0, 0};
    for (int okoY : {0, 1})
    {
        auto* s = new CKonstSerijaUpoduznomPreseku;
        s->SetLinijaSerije(Linija(30, eKonstSerijaUPoduznomPreseku));
        s->SetOkoYose(okoY);
        CId id = Dodaj(s);
        CBaseManager mgr(&m_db);
        auto* e = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(id));
        ASSERT_TRUE(e);
        std::vector<CPoliLinija3d> u3d;
        e->GetGeometrijeZa3dPrikaz(u3d);
        mgr.closeent(e);
        ASSERT_EQ(6u, u3d.size());
        const CGabarit& g = u3d[2].GetGabarit();
        EXPECT_NEAR(40, g.GetMinTeme().GetX(), 1e-9) << okoY;
        EXPECT_NEAR(0, g.GetMinTeme().GetY(), 1e-9) << okoY;
        // The hook leaves the plane on one side or the other.
        z[okoY] = u3d[2].GetCvor(u3d[2].BrojCvorova() - 1).GetZ() - u3d[2].GetCvor(0).GetZ();
    }
    EXPECT_GT(std::abs(z[0]), 5);
    EXPECT_NEAR(-z[0], z[1], 1e-9);
}

// With its dimension line on, a section series also draws the pieces of that line.
TEST_F(KonstSerijaPresekTest, TheDimensionLineIsDrawnWhenSwitchedOn)
{
    // Lines only: the intermediate dimensions' texts are tested below.
    auto primitiva = [this](ASerija* s)
    {
        CId id = Dodaj(s);
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(id);
        AcGiWorldDraw wd;
        if (e) e->worldDraw(&wd);
        mgr.closeent(e);
        size_t n = 0;
        for (const auto& p : wd.geometry().primitives())
            n += p.kind != AcGiWorldGeometry::Primitive::kText;
        return n;
    };
    const CLinijaSerije linija = Linija(30, eKonstSerijaUPoduznomPreseku);
    OCArray<CPoliLinija3d> komadi, oznake;
    linija.GetGeometrijuZaKotnuLinijuKSP(komadi, 1, 0, 0, 0.0, 0.0, oznake, 0, Tol(), 0);
    ASSERT_GT(komadi.GetSize(), 0);
    for (int crtaj : {0, 1})
    {
        auto* bez = new CKonstSerijaUpoduznomPreseku;
        bez->SetLinijaSerije(linija);
        bez->SetCrtajKotnuLiniju(crtaj);
        // The line and its 6 bars, then the pieces.
        EXPECT_EQ(7u + (crtaj ? komadi.GetSize() : 0), primitiva(bez)) << crtaj;
    }
}

// The intermediate dimension of the one segment: the style's two rows on either side of the text
// line through its anchor, the middle of the dimension line moved 7 across it; whether it is
// written at all and whether a line ties it to the segment is the style's.
TEST_F(KonstSerijaPresekTest, TheIntermediateDimensionFollowsTheStyle)
{
    auto stil = [this](int medjukota, int povezana)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
            d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::SerijaUPoduznomPreseku));
        ASSERT_TRUE(lista && lista->Count() > 0);
        for (int i = 0; i < lista->Count(); ++i)
        {
            lista->DataSetW(i).m_stilOznake.m_nMedjukota = medjukota;
            lista->DataSetW(i).m_stilOznake.m_bPovezanaMedjukota = povezana;
        }
        mgr.closeobj(d);
    };
    CLinijaSerije linija = Linija(0, eKonstSerijaUPoduznomPreseku);
    linija.SetPodatkeMedjukoteSegmenta(0, 0.5, 7);
    auto* s = new CKonstSerijaUpoduznomPreseku;
    s->SetLinijaSerije(linija);
    s->SetCrtajKotnuLiniju(1);
    const CId id = Dodaj(s);
    using P = AcGiWorldGeometry::Primitive;
    struct Slucaj
    {
        const char* ime;
        int medjukota, povezana;
        size_t tekstova, veza;
    };
    for (const Slucaj& c :
         {Slucaj{"none", 0, 1, 0, 0}, Slucaj{"always", 1, 0, 2, 0}, Slucaj{"tied", 1, 1, 2, 1},
          Slucaj{"several segments only", 2, 1, 0, 0}, Slucaj{"one segment only", 3, 0, 2, 0}})
    {
        SCOPED_TRACE(c.ime);
        stil(c.medjukota, c.povezana);
        CBaseManager mgr(&m_db);
        auto* e = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(mgr.getentR(id));
        ASSERT_TRUE(e);
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        std::vector<P> tekstovi, veze;
        for (const P& p : wd.geometry().primitives())
        {
            if (p.kind == P::kText) tekstovi.push_back(p);
            // The tie runs from the anchor to the middle of the dimension line.
            if (p.kind == P::kPolyline && p.points.size() == 2 && std::abs(p.points[0].x - 50) < 1e-9 &&
                std::abs(p.points[0].y - 7) < 1e-9 && std::abs(p.points[1].y) < 1e-9)
                veze.push_back(p);
        }
        ASSERT_EQ(c.tekstova, tekstovi.size());
        EXPECT_EQ(c.veza, veze.size());
        if (c.tekstova)
        {
            // The rows and the text line stand VertGabKote apart: text height plus gap, on the
            // paper of this drawing.
            AcDbDatabase* bio = acdbHostApplicationServices()->workingDatabase();
            acdbHostApplicationServices()->setWorkingDatabase(&m_db);
            const double g = ASerija::VertGabKote(eKonstSerijaUPoduznomPreseku, 1);
            acdbHostApplicationServices()->setWorkingDatabase(bio);
            ASSERT_GT(g, 0);
            EXPECT_EQ(L"a=", tekstovi[0].text.substr(0, 2));
            EXPECT_EQ(L"6", tekstovi[1].text);
            EXPECT_NEAR(50, tekstovi[0].points[0].x, 1e-9);
            EXPECT_NEAR(g, tekstovi[0].points[0].y - 7 + tekstovi[0].height, 1e-9);
            EXPECT_NEAR(7 - g, tekstovi[1].points[0].y, 1e-9);
            EXPECT_NEAR(1, tekstovi[0].direction.x, 1e-12);
            EXPECT_NEAR(1, tekstovi[0].normal.z, 1e-12);
        }
        // Turned a quarter about Z, the records and the text turn with it.
        OCArray<CPodaciMedjukoteSerije> zapisi;
        AcGiWorldDraw okrenut;
        e->IspisivanjeMedjukota(linija, linija,
                                CTransform(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d(0, 0, 1))), &okrenut,
                                eKonstSerijaUPoduznomPreseku, nullptr, &zapisi);
        mgr.closeent(e);
        if (!c.tekstova) continue;
        ASSERT_EQ(1, zapisi.GetSize());
        EXPECT_TRUE(zapisi[0].m_TackaKote.IsEqual(CTacka(-7, 50, 0), Tol()));
        EXPECT_EQ(6, zapisi[0].m_nBrojSipki);
        ASSERT_FALSE(okrenut.geometry().primitives().empty());
        EXPECT_NEAR(1, okrenut.geometry().primitives()[0].direction.y, 1e-12);
    }
}

// The intermediate dimension's rows print the segment's own values: its length (100 units at
// 0.01 m a unit), its spacing and its count of bars.
TEST_F(KonstSerijaPresekTest, TheIntermediateDimensionPrintsItsSegmentsLengthSpacingAndCount)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
            d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::SerijaUPoduznomPreseku));
        ASSERT_TRUE(lista && lista->Count() > 0);
        for (int i = 0; i < lista->Count(); ++i)
        {
            lista->DataSetW(i).m_stilOznake.m_nMedjukota = 1;
            ASSERT_TRUE(lista->DataSetW(i).m_medjukota.m_prviFormat.Postavi(ejskSerija, L"L=%L"));
            ASSERT_TRUE(lista->DataSetW(i).m_medjukota.m_drugiFormat.Postavi(ejskSerija, L"%n/%e"));
        }
        mgr.closeobj(d);
    }
    CLinijaSerije linija = Linija(0, eKonstSerijaUPoduznomPreseku);
    linija.SetPodatkeMedjukoteSegmenta(0, 0.5, 7);
    auto* s = new CKonstSerijaUpoduznomPreseku;
    s->SetLinijaSerije(linija);
    s->SetCrtajKotnuLiniju(1);
    const CId id = Dodaj(s);
    CBaseManager mgr(&m_db);
    auto* e = dynamic_cast<CKonstSerijaUpoduznomPreseku*>(mgr.getentR(id));
    ASSERT_TRUE(e);
    AcGiWorldDraw wd;
    e->worldDraw(&wd);
    mgr.closeent(e);
    std::vector<std::wstring> tekstovi;
    for (const auto& p : wd.geometry().primitives())
        if (p.kind == AcGiWorldGeometry::Primitive::kText) tekstovi.push_back(p.text);
    EXPECT_EQ((std::vector<std::wstring>{L"L=100 cm", L"6/20 cm"}), tekstovi);
}

// Each kind of series against its switch of the dimension line, with the intermediate dimensions
// of every style on: a series in a section by its own switch, a variable series in plan or in
// longitudinal section by the switch of all of them (off while a jig places its area's line). Off,
// neither the line nor its intermediate dimensions are drawn; a constant series in plan has none.
TEST_F(KonstSerijaPresekTest, TheDimensionLineAndItsIntermediateDimensionsFollowTheSwitch)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        auto uvek = [&](auto* lista)
        {
            ASSERT_TRUE(lista && lista->Count() > 0);
            for (int i = 0; i < lista->Count(); ++i)
                lista->DataSetW(i).m_stilOznake.m_nMedjukota = 1;
        };
        CDokumentStilKote& stilovi = d->GetStilKoteW();
        uvek(dynamic_cast<CKonfigListaStilaKote_SerijaUOsnovi*>(
            stilovi.ConfigListW((int)EKlasaStilaKotiranja::SerijaUOsnovi)));
        uvek(dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
            stilovi.ConfigListW((int)EKlasaStilaKotiranja::SerijaUPoduznomPreseku)));
        uvek(dynamic_cast<CKonfigListaStilaKote_SerijaUPoprecnomPreseku*>(
            stilovi.ConfigListW((int)EKlasaStilaKotiranja::SerijaUPoprecnomPreseku)));
        mgr.closeobj(d);
    }
    COblastSerije oblast;
    oblast.Init(
        Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0), CTacka(0, 50, 0), CTacka(0, 0, 0)}), 0,
        Tol());
    CLinijaSerije linijaOblasti;
    ASSERT_TRUE(oblast.NapraviLinijuSerije(linijaOblasti, -1.0, Tol(), 0));
    auto presek = [](AKonstSerijaPresek* s, EtipSerije tip)
    {
        CLinijaSerije linija = Linija(0, tip);
        linija.SetPodatkeMedjukoteSegmenta(0, 0.5, 7);
        s->SetLinijaSerije(linija);
        return s;
    };
    auto promenljiva = [&](APromSerija* s)
    {
        s->SetOblastSerije(oblast);
        s->SetLinijaSerije(linijaOblasti);
        return s;
    };
    struct SVrsta
    {
        const char* ime;
        std::function<ASerija*()> napravi;
        // The switch: the series' own, or all variable series'; none for a constant one in plan.
        enum
        {
            nema,
            svoj,
            zajednicki
        } prekidac;
        bool promenljiva;
    };
    const SVrsta vrste[] = {
        {"constant in plan",
         [&]
         {
             auto* s = new CKonstSerijaUosnovi;
             s->SetLinijaSerije(Linija(0, eKonstSerijaUOsnovi));
             return s;
         },
         SVrsta::nema, false},
        {"constant in longitudinal section",
         [&] { return presek(new CKonstSerijaUpoduznomPreseku, eKonstSerijaUPoduznomPreseku); }, SVrsta::svoj,
         false},
        {"constant in cross section",
         [&] { return presek(new CKonstSerijaUpoprecnomPreseku, eKonstSerijaUPoprecnomPreseku); },
         SVrsta::svoj, false},
        {"variable in plan", [&] { return promenljiva(new CPromSerijaUosnovi); }, SVrsta::zajednicki, true},
        {"variable in longitudinal section", [&] { return promenljiva(new CPromSerijaUpoduznomPreseku); },
         SVrsta::zajednicki, true},
        {"variable in cross section",
         [&] { return presek(new CPromSerijaUpoprecnomPreseku, ePromSerijaUPoprecnomPreseku); }, SVrsta::svoj,
         true},
    };
    using P = AcGiWorldGeometry::Primitive;
    for (const SVrsta& v : vrste)
    {
        SCOPED_TRACE(v.ime);
        size_t linija[2] = {0, 0}, tekstova[2] = {0, 0};
        for (int crtaj : {0, 1})
        {
            ASerija* s = v.napravi();
            if (v.prekidac == SVrsta::svoj) static_cast<AKonstSerijaPresek*>(s)->SetCrtajKotnuLiniju(crtaj);
            const CId id = Dodaj(v.promenljiva ? m_promenljiva : m_pozicija, s);
            CBaseManager mgr(&m_db);
            S4Entity* e = mgr.getentR(id);
            ASSERT_TRUE(e);
            AcGiWorldDraw wd;
            if (v.prekidac == SVrsta::zajednicki) APromSerija::m_bCrtajKotnuLiniju = crtaj;
            e->worldDraw(&wd);
            mgr.closeent(e);
            APromSerija::m_bCrtajKotnuLiniju = 1;
            for (const P& p : wd.geometry().primitives())
                ++(p.kind == P::kText ? tekstova : linija)[crtaj];
        }
        EXPECT_EQ(0u, tekstova[0]);
        if (v.prekidac == SVrsta::nema)
        {
            EXPECT_EQ(0u, tekstova[1]);
            EXPECT_EQ(linija[0], linija[1]);
            continue;
        }
        EXPECT_GT(tekstova[1], 0u);
        EXPECT_GT(linija[1], linija[0]);
    }
}

TEST_F(KonstSerijaPresekTest, TheScheduleCountsTheLinesBarsOnceOrTwice)
{
    struct Slucaj
    {
        const char* ime;
        std::function<ASerija*()> napravi;
        int specifikacija, obostrano, komada;
    };
    const std::vector<Slucaj> slucajevi = {
        {"plan", [] { return new CKonstSerijaUosnovi; }, 1, 0, 6},
        {"plan on both sides", [] { return new CKonstSerijaUosnovi; }, 1, 1, 12},
        {"plan out of the schedule", [] { return new CKonstSerijaUosnovi; }, 0, 1, 0},
        {"longitudinal on both sides", [] { return new CKonstSerijaUpoduznomPreseku; }, 1, 1, 12},
        {"cross section open stirrup", [] { return new CKonstSerijaUpoprecnomPreseku; }, 1, 1, 6},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        std::unique_ptr<ASerija> s(c.napravi());
        s->SetLinijaSerije(Linija(0, s->TipSerije()));
        s->SetSpecifikacija(c.specifikacija);
        s->SetObostrano(c.obostrano);
        EXPECT_EQ(c.komada, s->KolicinaZaSpecifikaciju());
    }
}
} // namespace

} // namespace KonstSerijaPresekTests
