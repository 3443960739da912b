// The series converter: the bars' places along the stretches, the series geometry by kind, each
// legacy kind into its current kind under a constant and a variable position, and the placement
// from the transform map.
#include "s3convert/convert/KonvertorSerije.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"
#include "s3convert/convert/KonvertorPozicije.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "host/DwgFiler.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>

namespace KonvertorSerijeTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Linije(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

ClSegSer Zona(double duzina, double razmak, int broj)
{
    ClSegSer z;
    z.m_dDuzina = duzina;
    z.m_dRazmak = razmak;
    z.m_nBroj = broj;
    return z;
}

// The bars' places: a stretch of n bars from its start to its end, a single bar at its start,
// a shared boundary once per stretch; none without length.
TEST(KonvertorSerije, RelativePositions)
{
    const struct
    {
        std::vector<ClSegSer> zone;
        std::vector<double> t;
    } redovi[] = {{{Zona(100, 50, 3), Zona(50, 50, 1), Zona(50, 50, 2)}, {0, 0.25, 0.5, 0.5, 0.75, 1}},
                  {{Zona(100, 10, 11)}, {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
                  {{Zona(40, 40, 1), Zona(60, 60, 0)}, {0, 0.4}},
                  {{Zona(0, 1, 3)}, {}},
                  {{}, {}}};
    for (const auto& r : redovi)
    {
        const std::vector<double> t = RelativnePozicijeSipki(r.zone);
        ASSERT_EQ(r.t.size(), t.size());
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_NEAR(r.t[i], t[i], 1e-12) << i;
    }
}

class KonvertorSerijeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        static_cast<ClS3App*>(o)->m_Standard.SetStandard(6);
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
    }
    void TearDown() override
    {
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // A legacy position without hooks, a straight bar of 30 along x; closed.
    AcDbObjectId Pozicija(bool promenljiva)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        ClPozicijaSipkeBase* p = promenljiva ? static_cast<ClPozicijaSipkeBase*>(new ClVarPozicijaSipke)
                                             : static_cast<ClPozicijaSipkeBase*>(new ClPozicijaSipke);
        const ClGePolyline3d oblik = Linije({{0, 0, 0}, {30, 0, 0}});
        p->SetGeometry(oblik);
        if (auto* v = ClVarPozicijaSipke::cast(p))
        {
            ClSegFunc f;
            EXPECT_EQ(1, f.SetFromParams(30, kPi / 2, 50, kPi / 2, 0, 0, 100));
            EXPECT_TRUE(v->SetGeometryAndSegFuncs(oblik, {f}));
        }
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        const AcDbObjectId id = p->objectId();
        p->close();
        return id;
    }
    // A legacy series of the kind (0 slab, 1 stirrup, 2 dot) of the position; open for writing.
    ClSerija* Serija(const AcDbObjectId& pozicija, int tip)
    {
        ClPozicijaSipkeBase* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        ClSerija* s = nullptr;
        if (tip == 0)
        {
            auto* ploca = new ClSerijaUPloci;
            ploca->SetRefSmer(AcGeVector3d(1, 0, 0));
            ploca->SetUgao(kPi / 2);
            ploca->SetParamPresekaSred(0.5);
            ploca->SetLinijaRaspodele(Linije({{0, 0, 0}, {100, 0, 0}}));
            s = ploca;
        }
        else
        {
            auto* u = tip == 1 ? new ClSerijaUzengija : new ClSerijaTackica;
            u->SetSegments({Zona(20, 10, 3), Zona(30, 15, 3)});
            ClSegFunc f;
            EXPECT_EQ(1,
                      f.SetFromPolyline(Linije({{0, 0, 0}, {50, 0, 0}, {50, 40, 0}, {0, 40, 0}, {0, 0, 0}})));
            u->SetSegFunc(f);
            s = u;
        }
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
        p->close();
        return s;
    }

    AcDbObjectId m_oplata;
    CBaseManager m_mgr;
    CKonvGreske m_izvestaj;
};

// Each legacy kind lands in its current kind, by the converted position's kind; a dot series
// has no area, a stirrup series under a variable position one, a slab series under a variable
// position one between its bars.
TEST_F(KonvertorSerijeTest, EachKindIntoItsCurrentKind)
{
    const struct
    {
        int tip;
        bool promenljiva;
        const std::type_info& klasa;
        bool oblast;
    } redovi[] = {{0, false, typeid(CKonstSerijaUosnovi), false},
                  {0, true, typeid(CPromSerijaUosnovi), true},
                  {1, false, typeid(CKonstSerijaUpoduznomPreseku), true},
                  {1, true, typeid(CPromSerijaUpoduznomPreseku), true},
                  {2, false, typeid(CKonstSerijaUpoprecnomPreseku), false},
                  {2, true, typeid(CPromSerijaUpoprecnomPreseku), false}};
    for (const auto& r : redovi)
    {
        const AcDbObjectId pozicija = Pozicija(r.promenljiva);
        ClSerija* s = Serija(pozicija, r.tip);
        COblastSerije oblast;
        CLinijaSerije linija;
        bool imaOblast = true, imaLiniju = false;
        EXPECT_TRUE(KonvertujGeometrijuSerije(*s, oblast, imaOblast, linija, imaLiniju, m_izvestaj))
            << r.tip << r.promenljiva;
        EXPECT_EQ(r.oblast, imaOblast) << r.tip << r.promenljiva;
        EXPECT_TRUE(imaLiniju) << r.tip << r.promenljiva;
        std::unique_ptr<APozicijaSipke> nova;
        if (r.promenljiva)
            nova = std::make_unique<CVarPozicijaSipke>();
        else
            nova = std::make_unique<CPozicijaSipke>();
        std::unique_ptr<ASerija> serija = KonvertujSeriju(*s, *nova, MapaTransformacija(), m_mgr, m_izvestaj);
        s->close();
        ASSERT_TRUE(serija) << r.tip << r.promenljiva;
        const ASerija& napravljena = *serija;
        EXPECT_EQ(r.klasa, typeid(napravljena)) << r.tip << r.promenljiva;
    }
    // A slab series whose stretches have no length has no geometry, under either position.
    for (bool promenljiva : {false, true})
    {
        ClSerija* s = Serija(Pozicija(promenljiva), 0);
        s->SetSegments({Zona(0, 10, 3)});
        COblastSerije oblast;
        CLinijaSerije linija;
        bool imaOblast = true, imaLiniju = true;
        EXPECT_FALSE(KonvertujGeometrijuSerije(*s, oblast, imaOblast, linija, imaLiniju, m_izvestaj))
            << promenljiva;
        EXPECT_FALSE(imaOblast || imaLiniju) << promenljiva;
        const CPozicijaSipke nova;
        EXPECT_FALSE(KonvertujSeriju(*s, nova, MapaTransformacija(), m_mgr, m_izvestaj));
        s->close();
    }
}

// A variable position takes the area and line of its first specified series and a function per
// legacy segment function, start and end swapped when that series is a stirrup series; the
// series' placement goes into the map. Without a specified series it is not converted.
TEST_F(KonvertorSerijeTest, VariablePositionFromItsSeries)
{
    const CKonvertorPropisa propisi;
    const struct
    {
        int tip;
        double pocetak, kraj;
    } redovi[] = {{0, 30, 50}, {1, 50, 30}};
    for (const auto& r : redovi)
    {
        const AcDbObjectId pozicija = Pozicija(true);
        ClSerija* nespecifikovana = Serija(pozicija, r.tip == 0 ? 1 : 0);
        nespecifikovana->SetSpecifikacija(0);
        nespecifikovana->close();
        Serija(pozicija, r.tip)->close();
        ClPozicijaSipkeBase* stara = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(stara, pozicija, AcDb::kForRead));
        MapaTransformacija mapa;
        std::unique_ptr<APozicijaSipke> nova = KonvertujPozicijuSipke(*stara, propisi, mapa, m_izvestaj);
        stara->close();
        ASSERT_TRUE(nova) << r.tip;
        const auto* var = dynamic_cast<const CVarPozicijaSipke*>(nova.get());
        ASSERT_TRUE(var) << r.tip;
        ASSERT_EQ(1, var->GetBrojFunSeg());
        const CFunkcijaSegmenta* f = var->GetFunSeg(0);
        ASSERT_TRUE(f) << r.tip;
        EXPECT_NEAR(r.pocetak, f->GetDsp(), 1e-9) << r.tip;
        EXPECT_NEAR(r.kraj, f->GetDsk(), 1e-9) << r.tip;
        CTransform T;
        EXPECT_TRUE(DajTransformPozicije(mapa, CId(pozicija), T)) << r.tip;
    }

    const AcDbObjectId pozicija = Pozicija(true);
    ClSerija* s = Serija(pozicija, 1);
    s->SetSpecifikacija(0);
    s->close();
    ClPozicijaSipkeBase* stara = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(stara, pozicija, AcDb::kForRead));
    MapaTransformacija mapa;
    EXPECT_FALSE(KonvertujPozicijuSipke(*stara, propisi, mapa, m_izvestaj));
    stara->close();
    CTransform T;
    EXPECT_FALSE(DajTransformPozicije(mapa, CId(pozicija), T));
}

// A specified series under a variable position is placed by its position's transform from the
// map; one outside the specification is not.
TEST_F(KonvertorSerijeTest, PlacementFromTheTransformMap)
{
    auto zapis = [](const ASerija& s)
    {
        AcDbDwgFiler f;
        s.dwgOutFields(&f);
        return f.bytes();
    };
    for (int specifikacija : {1, 0})
    {
        const AcDbObjectId pozicija = Pozicija(true);
        ClSerija* s = Serija(pozicija, 1);
        s->SetSpecifikacija(specifikacija);
        MapaTransformacija pomerena;
        AcGeMatrix3d m;
        m.entry[0][3] = 40;
        pomerena.SetAt(CId(pozicija), CTransform(m));
        const CVarPozicijaSipke nova;
        const std::unique_ptr<ASerija> bez =
            KonvertujSeriju(*s, nova, MapaTransformacija(), m_mgr, m_izvestaj);
        const std::unique_ptr<ASerija> sa = KonvertujSeriju(*s, nova, pomerena, m_mgr, m_izvestaj);
        s->close();
        ASSERT_TRUE(bez && sa);
        EXPECT_EQ(specifikacija == 0, zapis(*bez) == zapis(*sa)) << specifikacija;
    }
}

// The middle line of the area is the representative's, or the bar at the middle when the
// representative is the first or the last bar; every bar's line in order.
TEST_F(KonvertorSerijeTest, MiddleLineOfTheArea)
{
    const AcDbObjectId pozicija = Pozicija(false);
    auto* s = static_cast<ClSerijaUPloci*>(Serija(pozicija, 0));
    const struct
    {
        double reprezent, srednja;
    } redovi[] = {{0, 50}, {1, 50}, {0.3, 30}};
    for (const auto& r : redovi)
    {
        s->SetParamReprezenta(r.reprezent);
        const SLinijeSipki l = LinijeSipkiPloce(*s);
        EXPECT_NEAR(r.srednja, l.srednja.GetTeme1().GetX(), 1e-9) << r.reprezent;
        EXPECT_NEAR(r.srednja, l.srednja.GetTeme2().GetX(), 1e-9) << r.reprezent;
        ASSERT_EQ(11u, l.sve.size());
        EXPECT_NEAR(0.0, l.sve.front().GetTeme1().GetX(), 1e-9);
        EXPECT_NEAR(100.0, l.sve.back().GetTeme1().GetX(), 1e-9);
        EXPECT_NEAR(0.0, l.prva.GetTeme1().GetX(), 1e-9);
        EXPECT_NEAR(100.0, l.poslednja.GetTeme1().GetX(), 1e-9);
    }
    s->close();
}

// Erasing the legacy data erases a variable position's last specified series, which turns the
// position constant and makes instances of its representatives on the way: none of them stays.
TEST_F(KonvertorSerijeTest, ErasingLeavesNoLegacyData)
{
    const AcDbObjectId pozicija = Pozicija(true);
    Serija(pozicija, 1)->close();
    ClPozicijaSipkeBase* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
    for (int i = 0; i < 2; ++i)
    {
        auto* r = new ClReprezent;
        r->SetGeometry(Linije({{0, 0, 0}, {30, 0, 0}}));
        ASSERT_EQ(Acad::eOk, p->GetChildrenArray(ClReprezent::desc())->AppendEntity(r));
        r->close();
    }
    p->close();
    ASSERT_TRUE(ObrisiLegacyPodatke(&m_db));
    S3BaseManager legacy(&m_db);
    int ostalo = 0;
    legacy.ZaLegacyEntitete(
        [&](const CId&)
        {
            ++ostalo;
            return true;
        });
    EXPECT_EQ(0, ostalo);
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getNamedObjectsDictionary(named, AcDb::kForRead));
    AcDbObjectId id;
    EXPECT_NE(Acad::eOk, named->getAt(L"DictS3", id));
    named->close();
}

// A series reported converted approximately whose conversion then fails is reported as not
// converted, the most severe outcome, and its text printed; the others convert.
std::unique_ptr<ASerija> PribliznoPaNista(const ClSerija& s, const CPlanKreiranja&, const MapaIdova&,
                                          CBaseManager&, CKonvGreske& izvestaj)
{
    izvestaj.Dodaj(CId(s.objectId()), ekgPriblizno);
    return nullptr;
}

TEST_F(KonvertorSerijeTest, AFailedSeriesIsReportedNotConverted)
{
    const AcDbObjectId pozicija = Pozicija(false);
    ClSerija* s = Serija(pozicija, 1);
    const AcDbObjectId serija = s->objectId();
    s->close();
    CDefaultBaseAutoSwitch podrazumevana(&m_db);
    SKonvertori konvertori = SKonvertori::Ugradjeni();
    konvertori.serija = &PribliznoPaNista;
    CKonvGreske izvestaj;
    EXPECT_FALSE(KonvertujBazu(&m_db, &m_db, false, nullptr, nullptr, &izvestaj, konvertori));
    EKonvGreska vrsta = ekgPriblizno;
    ASSERT_TRUE(izvestaj.DajVrstu(CId(serija), vrsta));
    EXPECT_EQ(ekgNijeKonvertovan, vrsta);
    EXPECT_NE(-1, izvestaj.DajTekst().Find(L"nije konvertovao"));
    EKonvGreska pozicijina = ekgPriblizno;
    EXPECT_FALSE(izvestaj.DajVrstu(CId(pozicija), pozicijina) && pozicijina >= ekgNijeKonvertovan);
}
} // namespace
} // namespace KonvertorSerijeTests
