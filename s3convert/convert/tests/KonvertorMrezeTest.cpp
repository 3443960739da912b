// The mesh-position converter: its types in current units and counts, the sheet and overlaps in
// metres, positions of no or too many types left out, a sheet the position refuses reported.
#include "s3convert/convert/KonvertorMreze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/MrezaUPreseku.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "entitystore/Id.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "testkit/DodajUModel.h"
#include "testkit/DokumentFixture.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvertorKote.h"
#include "entitystore/Referenca.h"
#include "s3convert/Mesh/Registracija.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/creation/Otvoreno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <initializer_list>
#include <vector>

namespace KonvertorMrezeTests
{
namespace
{
// Fixture for the mesh converter tests. It registers the legacy classes around each test, puts
// legacy positions into the fixture's drawing and converts them through a read-only open. Tests
// that need the mesh entity classes registered as well, for the whole-drawing conversion, do that
// themselves and undo it at their end.
class KonvertorMrezeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        // The lookup keeps rxInit from running when the class is already in the runtime class
        // registry.
        if (!acrxFindClass(L"ClPozicijaMreze"))
        {
            ASSERT_TRUE(ClPozicijaMreze::rxInit());
        }
    }
    void TearDown() override
    {
        // Last in, first out: this class was added after the legacy ones, so it goes before them.
        // The lookup lets teardown pass when the class is no longer registered.
        if (AcRxClass* k = acrxFindClass(L"ClPozicijaMreze")) deleteAcRxClass(k);
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // A position of the drawing with n types ("Q-188" and then the default) and the sheet.
    AcDbObjectId Pozicija(int n, double b, double l, double db, double dl)
    {
        auto* p = new ClPozicijaMreze;
        p->SetNumber(4);
        std::vector<ClTipMreze> tipovi;
        for (int i = 0; i < n; ++i)
        {
            // A type after the first keeps what its constructor gives it, which the first test
            // expects to be "R-126" with a second spacing of 25 cm.
            TipskaMreza t;
            if (i == 0)
            {
                t.SetNaziv(L"Q-188");
                // Diameter and spacing of each direction, then B, L, DB, DL and the weight.
                // Diameters are in millimetres and the other lengths in centimetres, so 6 converts
                // to 0.006 and 15 to 0.15, while the weight 2.96 passes unscaled.
                t.SetValues({6, 15, 8, 20, 215, 600, 10, 50, 2.96});
            }
            // The count depends on the index, so that a mix-up between types shows: the first type
            // gets 2, the second 3.
            tipovi.emplace_back(t, i + 2);
        }
        p->SetMeshTypes(tipovi);
        p->SetSheet(b, l, db, dl);
        AcDbObjectId id;
        // EXPECT and not ASSERT, because a fatal googletest assertion cannot be used in a function
        // that returns a value. Once added, the object belongs to the database and is only closed
        // here, not deleted.
        EXPECT_EQ(Acad::eOk, m_db.addAcDbObject(id, p));
        p->close();
        return id;
    }
    // The legacy position is closed before the result is handed back, so callers compare the new
    // position with literal values and not with the old object.
    std::unique_ptr<CPozicijaMreze> Konvertuj(const AcDbObjectId& id, CKonvGreske& izvestaj)
    {
        ClPozicijaMreze* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
        auto nova = KonvertujPozicijuMreze(*p, izvestaj);
        p->close();
        return nova;
    }
};
} // namespace

// One to three types convert, the first with every value scaled; none or four do not.
TEST_F(KonvertorMrezeTest, TypesInCurrentUnitsAndTheirCounts)
{
    // Both sides of the allowed range of one to three types are covered: 0 and 4 must give a null
    // result.
    struct
    {
        int tipova;
        bool konvertuje;
    } slucajevi[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.tipova);
        CKonvGreske izvestaj;
        // The sheet's overlaps, 15 and 25, differ on purpose from the 10 and 50 of the first type.
        // The checks below can then tell the position's own values from those of its type.
        auto nova = Konvertuj(Pozicija(s.tipova, 215, 600, 15, 25), izvestaj);
        ASSERT_EQ(s.konvertuje, nova != nullptr);
        // Rows with a refused number of types end here, so the empty report at the end of the loop
        // is asserted for converted positions only.
        if (!nova) continue;
        EXPECT_EQ(4, nova->GetRedniBroj());
        const CKarakteristikeMreze& k = nova->GetKarakteristikeMreze1();
        EXPECT_EQ(CString(L"Q-188"), k.GetNaziv());
        EXPECT_DOUBLE_EQ(0.006, k.GetPrecnik1());
        EXPECT_DOUBLE_EQ(0.15, k.GetRazmak1());
        EXPECT_DOUBLE_EQ(0.008, k.GetPrecnik2());
        EXPECT_DOUBLE_EQ(0.20, k.GetRazmak2());
        EXPECT_DOUBLE_EQ(2.15, k.GetB());
        EXPECT_DOUBLE_EQ(6.0, k.GetL());
        EXPECT_DOUBLE_EQ(0.10, k.GetDB());
        EXPECT_DOUBLE_EQ(0.50, k.GetDL());
        EXPECT_DOUBLE_EQ(2.96, k.GetTezina());
        EXPECT_EQ(s.tipova >= 2, nova->GetKarakteristikeMreze2() != nullptr);
        EXPECT_EQ(s.tipova >= 3, nova->GetKarakteristikeMreze3() != nullptr);
        if (s.tipova >= 2)
        {
            EXPECT_EQ(CString(L"R-126"), nova->GetKarakteristikeMreze2()->GetNaziv());
            EXPECT_DOUBLE_EQ(0.25, nova->GetKarakteristikeMreze2()->GetRazmak2());
            EXPECT_EQ(3, nova->GetKolicina2());
        }
        EXPECT_EQ(2, nova->GetKolicina1());
        EXPECT_DOUBLE_EQ(2.15, nova->GetB());
        EXPECT_DOUBLE_EQ(6.0, nova->GetL());
        EXPECT_DOUBLE_EQ(0.15, nova->GetDB());
        EXPECT_DOUBLE_EQ(0.25, nova->GetDL());
        EXPECT_FALSE(izvestaj.ImaGresaka());
    }
}

// A sheet or overlap the new position refuses keeps its value there, and the position is
// reported as converted incompletely.
TEST_F(KonvertorMrezeTest, ARefusedSheetIsReportedIncomplete)
{
    // The rows sit on the limits: B of 10 cm is taken and 9.99 is not, DB equal to B is refused,
    // and so are a negative DL and a DL of 120 against an L of 100. The row with B 20 and DB 5
    // must pass, so a sheet has to be judged with its own overlaps and not with those a fresh
    // position starts with.
    struct
    {
        const char* ime;
        double b, l, db, dl;
        bool prihvacen;
    } slucajevi[] = {
        {"all taken", 215, 455, 15, 25, true},
        {"no overlaps", 215, 455, 0, 0, true},
        {"B at the smallest sheet", 10, 455, 0, 25, true},
        {"B below the new position's own overlap", 20, 455, 5, 25, true},
        {"B below the smallest sheet", 9.99, 455, 0, 25, false},
        {"DB at B", 215, 455, 215, 25, false},
        {"negative DL", 215, 455, 15, -1, false},
        {"DL above L", 215, 100, 15, 120, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CKonvGreske izvestaj;
        // The id is kept because the report is keyed by the legacy object, not by the new
        // position.
        const AcDbObjectId id = Pozicija(1, s.b, s.l, s.db, s.dl);
        auto nova = Konvertuj(id, izvestaj);
        ASSERT_NE(nullptr, nova);
        // Preset to a kind the test does not expect, so the comparison below passes only if
        // DajVrstu really wrote the reported kind.
        EKonvGreska vrsta = ekgPriblizno;
        EXPECT_EQ(!s.prihvacen, izvestaj.DajVrstu(CId(id), vrsta));
        if (!s.prihvacen)
        {
            EXPECT_EQ(ekgNepotpuno, vrsta);
        }
        if (s.prihvacen)
        {
            EXPECT_DOUBLE_EQ(s.b * 0.01, nova->GetB());
            EXPECT_DOUBLE_EQ(s.dl * 0.01, nova->GetDL());
        }
    }
}

namespace
{
// Built from two opposite corners, lower left first. It serves both as an outline and as a hole.
s3kernel::PolyLine Pravougaonik(double x0, double y0, double x1, double y1)
{
    int status = 0;
    return s3kernel::PolyLine(s3kernel::KernelBox2d{x0, y0, x1, y1}, status);
}

// A 500 x 300 mesh with its origin at (40, 60), overlaps 15 and 25 cm, the corner mode and angle.
ClMreza Mreza(int ugao, double g)
{
    ClMreza m;
    int status = 0;
    m.SetArea(s3kernel::EntPov(Pravougaonik(0, 0, 500, 300), status));
    m.SetTiling(15, 25, 1, 0, 0, ugao);
    m.SetOptions(1, 1);
    m.SetGrid(AcGePoint3d(40, 60, 0), g);
    return m;
}

// Stands for a position that is already converted, hence metres: 2.15 by 4.55 with overlaps of
// 0.15 and 0.25. It lets the mesh converters be tested without converting a position first.
CPozicijaMreze NovaPozicija()
{
    CPozicijaMreze p;
    p.SetB(2.15);
    p.SetL(4.55);
    p.SetDB(0.15);
    p.SetDL(0.25);
    return p;
}
} // namespace

// The reference sheet: the origin set back by the overlaps of the corner mode, in drawing units,
// turned by the angle; the sheet's sides are the position's turned by it; the area is tiled.
TEST_F(KonvertorMrezeTest, TheReferenceSheetFollowsTheCornerModeAndTheAngle)
{
    // With this setting a metre is 100 drawing units, which is why the position's 0.15 and 0.25
    // move the origin by 15 and 25 and its side of 2.15 comes out as 215.
    PostaviRazmeru(50, 0.01);
    const double pi2 = std::numbers::pi / 2;
    // Mode 1 sets the origin back by DB along x, mode 3 by DL along y, mode 2 by both, and modes 0
    // and 4 leave it. In the last row the offset (-15, -25) is itself turned by 90 degrees into
    // (25, -15), so (40, 60) becomes (65, 45).
    struct
    {
        int ugao;
        double g;
        double x, y;
    } slucajevi[] = {
        {0, 0, 40, 60}, {1, 0, 25, 60}, {2, 0, 25, 35}, {3, 0, 40, 35}, {4, 0, 40, 60}, {2, pi2, 65, 45},
    };
    CBaseManager mgr;
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ugao << " " << s.g);
        const ClMreza stara = Mreza(s.ugao, s.g);
        auto nova = KonvertujMrezu(stara, mgr, NovaPozicija(), CId());
        ASSERT_NE(nullptr, nova);
        const CReferentnaTabla& ref = nova->GetRefTablaR();
        EXPECT_NEAR(s.x, ref.GetRefTacka().GetX(), 1e-9);
        EXPECT_NEAR(s.y, ref.GetRefTacka().GetY(), 1e-9);
        // The orientation is not a unit vector: its length is the sheet's B in drawing units.
        EXPECT_NEAR(215 * std::cos(s.g), ref.GetOrijentacija().GetX(), 1e-9);
        EXPECT_NEAR(215 * std::sin(s.g), ref.GetOrijentacija().GetY(), 1e-9);
        EXPECT_EQ(1, nova->GetObostrano());
        EXPECT_EQ(1, nova->GetDijagonala());
        // Unlike the reference point, the overlaps kept with the tiling stay in metres.
        EXPECT_DOUBLE_EQ(0.15, nova->GetPoplocavanje().GetDB());
        EXPECT_DOUBLE_EQ(0.25, nova->GetPoplocavanje().GetDL());
        EXPECT_DOUBLE_EQ(1.0, nova->GetPoplocavanje().GetToler());
        EXPECT_GT(nova->GetArrTabli().GetSize(), 0);
    }
}

// An area whose holes cut it in two, or whose outline the kernel cannot walk, converts to
// nothing.
TEST_F(KonvertorMrezeTest, AnAreaThatIsNotOneAreaConvertsToNothing)
{
    CBaseManager mgr;
    ClMreza cela = Mreza(0, 0);
    s3kernel::EntPov presecena = cela.GetArea();
    // The hole runs from y -10 to 310 and so passes both edges of the 300 high outline, leaving
    // separate pieces at x 0 to 200 and 300 to 500. The area was copied, so the mesh it came from
    // can be used again below.
    presecena.Holes().SetAtGrow(0, Pravougaonik(200, -10, 300, 310));
    CPovrsina2d prvi;
    EXPECT_FALSE(KonvertujUPovrsinu2d(presecena, prvi));
    ClMreza stara = Mreza(0, 0);
    stara.SetArea(presecena);
    // The mesh converter has to pass the failure on as a null result instead of keeping one of the
    // pieces.
    EXPECT_EQ(nullptr, KonvertujMrezu(stara, mgr, NovaPozicija(), CId()));

    s3kernel::EntPov jedna = cela.GetArea();
    // The counterpart: this hole lies wholly inside the outline, so the area stays in one piece
    // and converts.
    jedna.Holes().SetAtGrow(0, Pravougaonik(200, 100, 300, 200));
    CPovrsina2d sRupom;
    EXPECT_TRUE(KonvertujUPovrsinu2d(jedna, sRupom));

    s3kernel::EntPov ostecena;
    ostecena.Outline().AddPoint(s3kernel::KernelPoint{0, 0});
    ostecena.Outline().AddPoint(s3kernel::KernelPoint{1e10, 5});
    CPovrsina2d nista;
    EXPECT_FALSE(KonvertujUPovrsinu2d(ostecena, nista));
}

// A mesh in section takes its new position's overlaps, not its own.
TEST_F(KonvertorMrezeTest, AMeshInSectionTakesItsNewPositionsOverlaps)
{
    ClMrezaUPreseku stara;
    s3poly::ClGePolyline3d trag;
    trag.AppendPoint(AcGePoint3d(0, 0, 0));
    trag.AppendPoint(AcGePoint3d(100, 0, 0));
    stara.SetGeometry(trag);
    auto nova = KonvertujMrezuUPreseku(stara, NovaPozicija());
    ASSERT_NE(nullptr, nova);
    EXPECT_DOUBLE_EQ(0.15, nova->GetPodatkePoplocavanja().GetDB());
    EXPECT_DOUBLE_EQ(0.25, nova->GetPodatkePoplocavanja().GetDL());
    EXPECT_EQ(0, nova->GetSpecifikacija());

    // Without a trace there is nothing to convert, and the result is null.
    ClMrezaUPreseku prazna;
    EXPECT_EQ(nullptr, KonvertujMrezuUPreseku(prazna, NovaPozicija()));
}

// The driver converts a legacy mesh and a mesh in section of a mesh position into the lists of
// the position it made, the mesh tiled.
TEST_F(KonvertorMrezeTest, TheDriverPutsMeshesIntoTheirConvertedPosition)
{
    ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
    PostaviRazmeru(50, 0.01);
    CDefaultBaseAutoSwitch podrazumevana(&m_db);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
    const AcDbObjectId oplataId = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
    o->close();
    auto* p = new ClPozicijaMreze;
    p->SetNumber(4);
    p->SetMeshTypes({ClTipMreze(TipskaMreza(), 1)});
    p->SetSheet(215, 455, 15, 25);
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, oplataId, AcDb::kForWrite));
    // The position has to hang under a formwork of the drawing's root for the driver to convert
    // it; the next test shows what happens to a mesh whose position does not.
    ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
    oplata->close();
    const AcDbObjectId pozicija = p->objectId();
    p->close();
    auto* m = new ClMreza;
    // The helper returns a mesh by value, while the database takes over a heap object, so the
    // contents are copied into one.
    m->CopyFrom(Mreza(2, 0));
    m->SetParentId(pozicija);
    auto* u = new ClMrezaUPreseku;
    s3poly::ClGePolyline3d trag;
    trag.AppendPoint(AcGePoint3d(0, 0, 0));
    trag.AppendPoint(AcGePoint3d(100, 0, 0));
    u->SetGeometry(trag);
    u->SetParentId(pozicija);
    // The link is made in both directions: the entity already names its parent, and here its id
    // enters the position's child list for its class. That needs the id, so the entity goes into
    // model space first.
    for (S3DbEntity* e : std::initializer_list<S3DbEntity*>{m, u})
    {
        const AcDbObjectId id = DodajUModel(m_db, e);
        ClPozicijaMreze* pm = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(pm, pozicija, AcDb::kForWrite));
        pm->GetChildrenArray(e == m ? ClMreza::desc() : ClMrezaUPreseku::desc())->AddUnique(id);
        pm->close();
    }

    CKonvGreske izvestaj;
    // Source and target are the same drawing, so the converted entities are looked for in its own
    // model space afterwards.
    EXPECT_TRUE(KonvertujBazu(&m_db, &m_db, false, nullptr, nullptr, &izvestaj))
        << izvestaj.DajTekst().GetString();
    CBaseManager mgr;
    int mreza = 0, uPreseku = 0, tabli = 0;
    for (CEntityIterator it(&m_db, L"*Model_Space"); !it.is_done(); it.next())
        if (TOtvoreno<const S4Entity> e{mgr, it.getId()})
        {
            if (const auto* nova = dynamic_cast<const CMreza*>(&*e))
            {
                ++mreza;
                tabli = nova->GetArrTabli().GetSize();
                // Following the parent id proves that the mesh belongs to the converted position,
                // recognised by its number 4, and not just that both exist.
                TOtvoreno<const CPozicijaMreze> np{mgr, nova->GetParent()};
                ASSERT_TRUE(np);
                EXPECT_EQ(4, np->GetRedniBroj());
            }
            uPreseku += dynamic_cast<const CMrezaUPreseku*>(&*e) != nullptr;
        }
    EXPECT_EQ(1, mreza);
    EXPECT_EQ(1, uPreseku);
    EXPECT_GT(tabli, 0);
    // The fixture's teardown does not undo this registration, so the test does it.
    UnregisterLegacyMeshClasses();
}

// A mesh whose position is missing, or is no mesh position the conversion made, converts to
// nothing and is reported not converted.
TEST_F(KonvertorMrezeTest, AMeshWithoutItsPositionConvertsToNothing)
{
    ASSERT_EQ(1, RegisterLegacyMeshClasses(&gLegacyAppData, nullptr));
    PostaviRazmeru(50, 0.01);
    CDefaultBaseAutoSwitch podrazumevana(&m_db);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
    o->close();
    std::vector<AcDbObjectId> mreze;
    // The first mesh has no parent at all. The second names a real mesh position that was added to
    // the database without being put under any formwork.
    for (bool postoji : {false, true})
    {
        auto* m = new ClMreza;
        m->CopyFrom(Mreza(0, 0));
        // A position that is not in the drawing's formworks.
        if (postoji) m->SetParentId(Pozicija(1, 215, 455, 15, 25));
        mreze.push_back(DodajUModel(m_db, m));
    }
    CKonvGreske izvestaj;
    // The return value is left unchecked, as the outcome is judged by the report entry of each
    // mesh.
    KonvertujBazu(&m_db, &m_db, false, nullptr, nullptr, &izvestaj);
    for (const AcDbObjectId& id : mreze)
    {
        EKonvGreska vrsta = ekgPriblizno;
        EXPECT_TRUE(izvestaj.DajVrstu(CId(id), vrsta));
        EXPECT_EQ(ekgNijeKonvertovan, vrsta);
    }
    CBaseManager mgr;
    for (CEntityIterator it(&m_db, L"*Model_Space"); !it.is_done(); it.next())
        if (TOtvoreno<const S4Entity> e{mgr, it.getId()})
        {
            EXPECT_EQ(nullptr, dynamic_cast<const CMreza*>(&*e));
        }
    UnregisterLegacyMeshClasses();
}

// A mesh in section carries a dimension of class 6, attached where its label parameter, clamped
// to the trace's ends, falls on the trace; its text at the label point.
TEST_F(KonvertorMrezeTest, AMeshInSectionsLabelAttachesAtTheClampedParameter)
{
    CBaseManager mgr;
    // The parameter is a fraction of the trace, here 100 long: 0.3 attaches at x 30, -0.5 is
    // clamped to 0 and 1.7 to 100.
    for (auto [udeo, x] : {std::pair{-0.5, 0.0}, {0.0, 0.0}, {0.3, 30.0}, {1.0, 100.0}, {1.7, 100.0}})
    {
        SCOPED_TRACE(udeo);
        ClMrezaUPreseku stara;
        s3poly::ClGePolyline3d trag;
        trag.AppendPoint(AcGePoint3d(0, 0, 0));
        trag.AppendPoint(AcGePoint3d(100, 0, 0));
        stara.SetGeometry(trag);
        stara.SetLabel(udeo, AcGePoint3d(20, 40, 0), AcGeVector3d(1, 0, 0));
        SNovaKota kota = NapraviKotuEntiteta(stara, mgr);
        ASSERT_TRUE(kota.kota);
        EXPECT_TRUE(kota.tacka.isEqualTo(AcGePoint3d(x, 0, 0)));
        EXPECT_EQ(6, (int)kota.kota->GetKlasaStilaKotiranja());
        // Clamping moves only the attachment point; the text stays at (20, 40) in every row.
        EXPECT_TRUE(kota.kota->GetPolozajTeksta().isEqualTo(AcGePoint3d(20, 40, 0)));
    }
}
} // namespace KonvertorMrezeTests
