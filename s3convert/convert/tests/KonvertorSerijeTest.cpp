// The series converter: the bars' places along the stretches, the series geometry by kind, each
// legacy kind into its current kind under a constant and a variable position, and the placement
// from the transform map.
#include "s3convert/convert/KonvertorSerije.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorGeometrije.h"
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
        EXPECT_EQ(r.klasa, typeid(*serija)) << r.tip << r.promenljiva;
    }
}
} // namespace
} // namespace KonvertorSerijeTests
