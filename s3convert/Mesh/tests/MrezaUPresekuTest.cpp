// The legacy mesh in cross section: its records, its line type made or set right, the anchor of
// its leader and the tick where the leader meets the trace.
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Mesh/Registracija.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace MrezaUPresekuTests
{
namespace
{
// The polyline base of a trace from (0, 0) to (100, 0).
std::string Baza()
{
    ClMrezaUPreseku m;
    s3poly::ClGePolyline3d g;
    g.AppendPoint(AcGePoint3d(0, 0, 0));
    g.AppendPoint(AcGePoint3d(100, 0, 0));
    m.SetGeometry(g);
    AcDbDwgFiler f;
    m.S3DbPoly::dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}

std::string Zapis(int verzija)
{
    CLegacyZapis z;
    z.R(Baza()).I(verzija);
    if (verzija >= 2) z.Id(0);
    return z.D(0.25).P(50, 30, 0).V(0, 1, 0).Bajtovi();
}

Acad::ErrorStatus Procitaj(ClMrezaUPreseku& m, const std::string& bajtovi)
{
    AcDbDwgFiler f(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    return m.dwgInFields(&f);
}

class MrezaUPresekuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        const AcDbObjectId oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        auto* p = new ClPozicijaMreze;
        p->SetSheet(215, 455, 15, 25);
        ClOplata* f = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(f, oplata, AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, f->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
        f->close();
        m_pozicija = p->objectId();
        p->close();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacyMeshClasses();
        UnregisterLegacyClasses();
    }
    // A trace through the points, its label at the fraction and point, in model space.
    AcDbObjectId UPreseku(std::vector<AcGePoint3d> tacke, double udeo, const AcGePoint3d& oznaka)
    {
        auto* m = new ClMrezaUPreseku;
        s3poly::ClGePolyline3d g;
        for (const AcGePoint3d& t : tacke)
            g.AppendPoint(t);
        m->SetGeometry(g);
        m->SetLabel(udeo, oznaka, AcGeVector3d(1, 0, 0));
        m->SetParentId(m_pozicija);
        const AcDbObjectId id = DodajUModel(m_db, m);
        ClPozicijaMreze* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
        p->GetChildrenArray(ClMrezaUPreseku::desc())->AddUnique(id);
        p->close();
        return id;
    }
    const std::vector<AcGiWorldGeometry::Primitive>& Nacrtaj(const AcDbObjectId& id)
    {
        m_wd.clear();
        ClMrezaUPreseku* m = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForRead));
        m->worldDraw(&m_wd);
        m->close();
        return m_wd.geometry().primitives();
    }
    AcDbObjectId TipLinije(double duzina, double crta, double razmak)
    {
        AcDbLinetypeTable* t = nullptr;
        EXPECT_EQ(Acad::eOk, m_db.getLinetypeTable(t, AcDb::kForRead));
        AcDbObjectId id;
        if (t->has(L"S3LT1"))
            t->getAt(L"S3LT1", id);
        else
        {
            EXPECT_EQ(Acad::eOk, t->upgradeOpen());
            auto* r = new AcDbLinetypeTableRecord;
            r->setName(L"S3LT1");
            r->setNumDashes(2);
            r->setPatternLength(duzina);
            r->setDashLengthAt(0, crta);
            r->setDashLengthAt(1, razmak);
            EXPECT_EQ(Acad::eOk, t->add(id, r));
            r->close();
        }
        t->close();
        return id;
    }
    void OcekujSablon(const AcDbObjectId& id)
    {
        AcDbLinetypeTableRecord* r = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(r, id, AcDb::kForRead));
        EXPECT_EQ(2, r->numDashes());
        EXPECT_EQ(0.8, r->patternLength());
        EXPECT_EQ(0.5, r->dashLengthAt(0));
        EXPECT_EQ(-0.3, r->dashLengthAt(1));
        r->close();
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_pozicija;
    AcGiWorldDraw m_wd;
};
} // namespace

// Version 1 holds the three label items after the version, version 2 a line type id before
// them; both write back as version 2; another version is refused.
TEST_F(MrezaUPresekuTest, RecordsOfBothVersions)
{
    for (int verzija : {1, 2})
    {
        SCOPED_TRACE(verzija);
        ClMrezaUPreseku m;
        ASSERT_EQ(Acad::eOk, Procitaj(m, Zapis(verzija)));
        EXPECT_EQ(0.25, m.GetLabelFraction());
        EXPECT_TRUE(m.GetLabelPoint().isEqualTo(AcGePoint3d(50, 30, 0)));
        EXPECT_TRUE(m.GetLabelDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
        AcDbDwgFiler f;
        ASSERT_EQ(Acad::eOk, m.dwgOutFields(&f));
        EXPECT_EQ(Zapis(2), std::string(f.bytes().begin(), f.bytes().end()));
    }
    ClMrezaUPreseku m;
    EXPECT_NE(Acad::eOk, Procitaj(m, Zapis(3)));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));
    const std::string kratak = Zapis(2);
    EXPECT_NE(Acad::eOk, Procitaj(m, kratak.substr(0, kratak.size() - 4)));
}

// The trace is drawn in "S3LT1": made with its pattern when the drawing has none, its pattern
// set right when it differs; the leader runs from the anchor to the label point.
TEST_F(MrezaUPresekuTest, TheTraceDrawsInItsLineTypeMadeOrSetRight)
{
    const AcDbObjectId id =
        UPreseku({AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)}, 0.5, AcGePoint3d(60, 40, 0));
    for (bool postoji : {false, true})
    {
        SCOPED_TRACE(postoji);
        if (postoji) TipLinije(1.0, 0.7, -0.3);
        const auto& crtez = Nacrtaj(id);
        AcDbLinetypeTable* t = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLinetypeTable(t, AcDb::kForRead));
        AcDbObjectId tip;
        EXPECT_EQ(Acad::eOk, t->getAt(L"S3LT1", tip));
        t->close();
        OcekujSablon(tip);
        ASSERT_FALSE(crtez.empty());
        EXPECT_EQ(tip, crtez[0].linetype);
        EXPECT_EQ(1, crtez[0].selectionMarker);
        ASSERT_GE(crtez.size(), 2u);
        EXPECT_NE(tip, crtez[1].linetype);
        ASSERT_EQ(2u, crtez[1].points.size());
        EXPECT_TRUE(crtez[1].points[0].isEqualTo(AcGePoint3d(50, 0, 0)));
        EXPECT_TRUE(crtez[1].points[1].isEqualTo(AcGePoint3d(60, 40, 0)));
    }
}

// The anchor lies at the fraction of the trace's length: 0 its start, 1 its end; the tick
// crosses it where a segment holds it.
TEST_F(MrezaUPresekuTest, TheAnchorFollowsTheFractionAndCarriesTheTick)
{
    const std::vector<AcGePoint3d> trag = {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0),
                                           AcGePoint3d(100, 50, 0)};
    struct SSlucaj
    {
        double udeo;
        std::vector<AcGePoint3d> trag;
        AcGePoint3d sidro;
        bool crtica;
    } slucajevi[] = {
        {0, trag, AcGePoint3d(0, 0, 0), true},
        {0.5, trag, AcGePoint3d(75, 0, 0), true},
        {1, trag, AcGePoint3d(100, 50, 0), true},
        // A trace of one point has no segment to hold the anchor: no tick.
        {0.5, {AcGePoint3d(20, 10, 0)}, AcGePoint3d(20, 10, 0), false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.udeo << ", " << s.trag.size() << " points");
        const AcDbObjectId id = UPreseku(s.trag, s.udeo, AcGePoint3d(30, 80, 0));
        ClMrezaUPreseku* m = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForRead));
        EXPECT_TRUE(m->GetLabelAnchor().isEqualTo(s.sidro));
        m->close();
        const auto& crtez = Nacrtaj(id);
        ASSERT_FALSE(crtez.empty());
        const auto& poslednja = crtez.back();
        ASSERT_EQ(2u, poslednja.points.size());
        const AcGePoint3d sredina = poslednja.points[0] + (poslednja.points[1] - poslednja.points[0]) * 0.5;
        EXPECT_EQ(s.crtica, sredina.isEqualTo(s.sidro));
    }
}

// The tick's direction: half-way between the leader and the trace turned towards it, the
// perpendicular z x u where the two cancel (the leader along the trace either way, or nearly).
TEST(MeshTickTest, DirectionBetweenLeaderAndTrace)
{
    SetUpLegacyTol();
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0);
    const double r = std::sqrt(0.5);
    struct SSlucaj
    {
        const char* ime;
        AcGeVector3d t, u, d;
    } slucajevi[] = {
        {"leader along the trace", x, x, AcGeVector3d(r, r, 0)},
        {"leader nearly along the trace", AcGeVector3d(1, 1e-12, 0), x, y},
        {"leader against the trace", -x, x, y},
        {"leader across the trace", y, x, AcGeVector3d(r, r, 0)},
        {"leader at 60 degrees", AcGeVector3d(0.5, std::sqrt(0.75), 0), x,
         (x - AcGeVector3d(0.5, std::sqrt(0.75), 0)).normalize()},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const AcGeVector3d d = MeshTickDirection(s.t, s.u);
        EXPECT_FALSE(std::isnan(d.x) || std::isnan(d.y));
        EXPECT_NEAR(s.d.x, d.x, 1e-9);
        EXPECT_NEAR(s.d.y, d.y, 1e-9);
    }
}
} // namespace MrezaUPresekuTests
