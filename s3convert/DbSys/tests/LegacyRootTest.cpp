// The legacy root in a drawing: the legacy data it creates, its old records, the key counter and
// the child arrays that file new objects, the editor reactor, and the entity base's behaviour in
// a drawing (visibility, locked layers, block insertions, blocks).
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/EdReactor.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "testkit/LegacyZapis.h"
#include "testkit/ScratchFolder.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbIdMapping.h"
#include "host/AcEditor.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/DxfFiler.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace LegacyRootTests
{
namespace
{
// A concrete legacy entity, registered below the entity base.
class CProbniEntitet : public S3DbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CProbniEntitet)
    void SetArraysOwner() override { ++m_nVlasnik; }
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    int IsShownByFilter() const override { return m_bFilter; }
    int m_nVlasnik = 0;
    int m_bFilter = 1;
};
ACRX_DXF_DEFINE_MEMBERS(CProbniEntitet, S3DbEntity, 0, L"DXFPROBNIENTITET", L"Stavrix3")

class LegacyRootTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_TRUE(CProbniEntitet::rxInit());
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        deleteAcRxClass(CProbniEntitet::desc());
        UnregisterLegacyClasses();
    }

    // The entry under the key of the named-object dictionary (of "DictS3" or "DictS3Id" when
    // given).
    AcDbObjectId Unos(const wchar_t* kljuc, const wchar_t* recnik = nullptr)
    {
        AcDbDictionary* glavni = nullptr;
        m_db.getNamedObjectsDictionary(glavni, AcDb::kForRead);
        AcDbObjectId id;
        glavni->getAt(recnik ? recnik : kljuc, id);
        glavni->close();
        if (!recnik || id.isNull()) return id;
        AcDbDictionary* d = nullptr;
        if (acdbOpenObject(d, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
        AcDbObjectId unos;
        d->getAt(kljuc, unos);
        d->close();
        return unos;
    }
    double VisinaStila(const wchar_t* ime)
    {
        AcDbTextStyleTable* t = nullptr;
        m_db.getTextStyleTable(t, AcDb::kForRead);
        AcDbTextStyleTableRecord* z = nullptr;
        double v = -1;
        if (t->getAt(ime, z, AcDb::kForRead) == Acad::eOk) v = z->textSize(), z->close();
        t->close();
        return v;
    }
    AcDbBlockTableRecord* Blok(const wchar_t* ime, AcDb::OpenMode mode = AcDb::kForWrite)
    {
        AcDbBlockTable* t = nullptr;
        m_db.getBlockTable(t, AcDb::kForWrite);
        AcDbBlockTableRecord* b = nullptr;
        if (t->getAt(ime, b, mode) != Acad::eOk)
        {
            b = new AcDbBlockTableRecord;
            b->setName(ime);
            t->add(b);
        }
        t->close();
        return b;
    }
    // A new legacy entity in the block; its id.
    AcDbObjectId UBlok(const wchar_t* blok, CProbniEntitet* e = nullptr)
    {
        AcDbBlockTableRecord* b = Blok(blok);
        AcDbObjectId id;
        if (!e) e = new CProbniEntitet;
        b->appendAcDbEntity(id, e);
        e->close();
        b->close();
        return id;
    }
    // An insertion of the block into the other block.
    AcDbObjectId Umetni(const wchar_t* blok, const wchar_t* u)
    {
        AcDbBlockTableRecord* b = Blok(blok);
        const AcDbObjectId idBloka = b->objectId();
        b->close();
        auto* ref = new AcDbBlockReference(AcGePoint3d(), idBloka);
        AcDbBlockTableRecord* spoljni = Blok(u);
        AcDbObjectId id;
        spoljni->appendAcDbEntity(id, ref);
        ref->close();
        spoljni->close();
        return id;
    }
    static double Ltscale()
    {
        resbuf rb{};
        return acedGetVar(L"LTSCALE", &rb) == RTNORM && rb.restype == RTREAL ? rb.resval.rreal : -1;
    }
    int Upozorenja()
    {
        const std::wstring izlaz = host::CommandLineOutput();
        int n = 0;
        for (size_t p = izlaz.find(L"not shown"); p != std::wstring::npos;
             p = izlaz.find(L"not shown", p + 1))
            ++n;
        return n;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
};

// An empty drawing gets the dictionaries, the counter, the root with its formwork "noname"
// under "Id1", and the four text styles; the scale is 50 and so is LTSCALE.
TEST_F(LegacyRootTest, OpenOnAnEmptyDrawingCreatesTheLegacyData)
{
    EXPECT_TRUE(Unos(L"DictS3").isNull());
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = 1.0;
    acedSetVar(L"LTSCALE", &rb);

    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::Open(o, &m_db));
    auto* koren = dynamic_cast<ClS3App*>(o);
    ASSERT_NE(nullptr, koren);
    EXPECT_EQ(Unos(L"AppS3", L"DictS3"), koren->objectId());
    ASSERT_EQ(1, koren->GetOplate().GetCount());
    const AcDbObjectId idOplate = koren->GetOplate().GetAt(0);
    EXPECT_EQ(0, koren->m_Standard.GetStandard());
    EXPECT_EQ(1, koren->GetDisplayFilterOn());
    EXPECT_EQ(koren->objectId(), koren->GetOplate().GetOwner());
    koren->close();

    EXPECT_EQ(idOplate, Unos(L"Id1", L"DictS3"));
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, idOplate, AcDb::kForRead));
    EXPECT_STREQ(L"noname", oplata->Naziv());
    EXPECT_EQ(1, oplata->GetKolicina());
    EXPECT_EQ(Unos(L"AppS3", L"DictS3"), oplata->GetParentId());
    EXPECT_TRUE(oplata->hasPersistentReactor(oplata->GetParentId()));
    oplata->close();

    ClId* brojac = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(brojac, Unos(L"GlobalId", L"DictS3Id"), AcDb::kForRead));
    EXPECT_EQ(2, brojac->GetId());
    brojac->close();
    EXPECT_EQ(Unos(L"GlobalId", L"DictS3Id"), ClS3App::GetGlobalIdObjectId(&m_db));

    EXPECT_DOUBLE_EQ(0.2, VisinaStila(L"S3TS1"));
    EXPECT_DOUBLE_EQ(0.2, VisinaStila(L"S3TS2"));
    EXPECT_NEAR(5 * 2.54 / 72, VisinaStila(L"S3TS3"), 1e-12);
    EXPECT_NEAR(8 * 2.54 / 72, VisinaStila(L"S3TS4"), 1e-12);
    EXPECT_DOUBLE_EQ(50.0, ClS3App::GetDrawingScale(&m_db));
    EXPECT_DOUBLE_EQ(50.0, Ltscale());

    // A second open finds it all.
    ASSERT_EQ(Acad::eOk, ClS3App::Open(o, &m_db));
    EXPECT_EQ(1, static_cast<ClS3App*>(o)->GetOplate().GetCount());
    o->close();
    EXPECT_EQ(2, ClS3App::NextGlobalId(&m_db));
}

// "DictS3Id" alone counts as legacy data present: nothing is created and the look-up fails.
TEST_F(LegacyRootTest, ACounterDictionaryWithoutTheRootCreatesNothing)
{
    AcDbDictionary* glavni = nullptr;
    m_db.getNamedObjectsDictionary(glavni, AcDb::kForWrite);
    auto* d = new AcDbDictionary;
    AcDbObjectId id;
    glavni->setAt(L"DictS3Id", d, id);
    d->close();
    glavni->close();
    AcDbObject* o = nullptr;
    EXPECT_EQ(Acad::eKeyNotFound, ClS3App::Open(o, &m_db));
    EXPECT_EQ(nullptr, o);
    EXPECT_TRUE(Unos(L"DictS3").isNull());
    EXPECT_TRUE(Unos(L"GlobalId", L"DictS3Id").isNull());
    EXPECT_EQ(0.0, ClS3App::GetDrawingScale(&m_db));

    // An entity of such a drawing draws nothing and says so once for the drawing.
    CProbniEntitet* e = new CProbniEntitet;
    UBlok(ACDB_MODEL_SPACE, e);
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, e->objectId(), AcDb::kForRead));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0, e->IsVisible());
    EXPECT_EQ(-1, e->GetDrawingFlag());
    e->close();
    EXPECT_EQ(1, Upozorenja());
}

// An entity in a drawing without any legacy dictionary (a block from another drawing) is hidden
// and creates no legacy data by being asked.
TEST_F(LegacyRootTest, AnEntityOfADrawingWithoutLegacyDataCreatesNone)
{
    CProbniEntitet* e = new CProbniEntitet;
    UBlok(ACDB_MODEL_SPACE, e);
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, e->objectId(), AcDb::kForRead));
    EXPECT_EQ(0, e->IsVisible());
    e->close();
    EXPECT_TRUE(Unos(L"DictS3").isNull());
    EXPECT_TRUE(Unos(L"DictS3Id").isNull());
    EXPECT_EQ(1, Upozorenja());
}

// The root's record: version 7 holds everything; version 2 only the integers, the matrix, the
// standard and the formworks; version 5 adds the display filter and the two ids; bad title
// counts and versions outside 2 to 7 refuse the record.
TEST_F(LegacyRootTest, RootRecordVersions)
{
    const std::string domacin = CLegacyZapis().Id(0).I(2).I(1000).Id(0).Bajtovi();
    const double m25[16] = {0.04, 0, 0, 0, 0, 0.04, 0, 0, 0, 0, 0.04, 0, 0, 0, 0, 1};
    auto rep = [&](CLegacyZapis z) { return z.I(3).I(4).M(m25).I(1).I(4).I(1).Id(0).I(0).I(-1); };
    {
        ClS3App koren;
        auto f = rep(CLegacyZapis().R(domacin).I(2)).Filer(&m_db);
        ASSERT_EQ(Acad::eOk, koren.dwgInFields(&f));
        EXPECT_EQ(f.bytes().size(), f.position());
        EXPECT_DOUBLE_EQ(25.0, 1.0 / koren.GetMatrix().scale());
        EXPECT_EQ(4, koren.m_Standard.GetStandard());
        EXPECT_EQ(1, koren.GetDisplayFilterOn());
        EXPECT_EQ(1000, koren.GetCreationTime());
    }
    {
        ClS3App koren;
        auto f = rep(CLegacyZapis().R(domacin).I(5).I(0).I(3).Id(0).Id(0)).Filer(&m_db);
        ASSERT_EQ(Acad::eOk, koren.dwgInFields(&f));
        EXPECT_EQ(f.bytes().size(), f.position());
        EXPECT_EQ(0, koren.GetDisplayFilterOn());
        EXPECT_EQ(3, koren.GetDisplayFilterMode());
    }
    // Version 7 with a title, written and read back.
    ClS3App izvor;
    {
        CLegacyZapis z;
        z.R(domacin).I(7);
        for (int i = 0; i < 34; ++i)
            i == 0 ? z.I(5).R("Ploca") : z.I(0);
        auto f = rep(z.Id(0).Id(0).I(0).I(2).Id(0).Id(0)).Filer(&m_db);
        ASSERT_EQ(Acad::eOk, izvor.dwgInFields(&f));
        EXPECT_STREQ(L"Ploca", izvor.GetTitle().m_Tekstovi[0]);
        EXPECT_STREQ(L"", izvor.GetTitle().m_Tekstovi[5]);
    }
    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, izvor.dwgOutFields(&pisac));
    ClS3App opet;
    AcDbDwgFiler citac(pisac.bytes());
    ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
    EXPECT_STREQ(L"Ploca", opet.GetTitle().m_Tekstovi[0]);
    EXPECT_EQ(2, opet.GetDisplayFilterMode());
    EXPECT_EQ(4, opet.m_Standard.GetStandard());

    // Refused: versions outside the range, a title count below zero or beyond the bytes left, a
    // standard of another version. Nothing taken.
    struct
    {
        const char* sta;
        CLegacyZapis zapis;
    } losi[] = {
        {"version 1", rep(CLegacyZapis().R(domacin).I(1))},
        {"version 8", rep(CLegacyZapis().R(domacin).I(8))},
        {"negative count", CLegacyZapis().R(domacin).I(7).I(-1)},
        {"count beyond", CLegacyZapis().R(domacin).I(7).I(1 << 30).R("abc")},
        {"standard version", CLegacyZapis().R(domacin).I(2).I(0).I(0).M(m25).I(2).I(4)},
    };
    for (auto& l : losi)
    {
        host::ClearCommandLineOutput();
        ClS3App koren;
        auto f = l.zapis.Filer(&m_db);
        EXPECT_EQ(Acad::eMakeMeProxy, koren.dwgInFields(&f)) << l.sta;
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"))
            << l.sta;
        EXPECT_DOUBLE_EQ(50.0, 1.0 / koren.GetMatrix().scale()) << l.sta;
        EXPECT_EQ(0, koren.m_Standard.GetStandard()) << l.sta;
    }
}

// A write-block filer writes the root's and a formwork's child arrays empty.
TEST_F(LegacyRootTest, AWriteBlockLeavesTheChildrenBehind)
{
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::Open(o, &m_db));
    AcDbDwgFiler wblock(AcDb::kDHL_CURRENT, AcDb::kWblockCloneFiler);
    ASSERT_EQ(Acad::eOk, o->dwgOutFields(&wblock));
    const AcDbObjectId idKorena = o->objectId();
    o->close();
    ClS3App koren;
    AcDbDwgFiler citac(wblock.bytes());
    citac.setDatabase(&m_db);
    ASSERT_EQ(Acad::eOk, koren.dwgInFields(&citac));
    EXPECT_EQ(0, koren.GetOplate().GetCount());
    EXPECT_EQ(idKorena, koren.GetOplate().GetOwner());
}

// A drawing saved and opened again recreates its legacy objects with their values; the DXF
// groups of a class alone give the constructor's values.
TEST_F(LegacyRootTest, SavedDrawingRecreatesTheLegacyObjects)
{
    CScratchFolder folder;
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
    auto* koren = static_cast<ClS3App*>(o);
    koren->SetMatrix(AcGeMatrix3d::scaling(0.01));
    koren->SetDisplayFilter(0, 2);
    koren->m_Standard.SetStandard(7);
    auto* druga = new ClOplata;
    ASSERT_EQ(Acad::eOk, const_cast<ClObjIdArray&>(koren->GetOplate()).Append(druga));
    druga->SetNaziv(L"Zid");
    druga->SetKolicina(4);
    druga->close();
    koren->close();

    const std::wstring put = (folder.Path() / "legacy.dxf").wstring();
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(put.c_str()));
    AcDbDatabase procitan;
    std::wstring zasto;
    ASSERT_EQ(Acad::eOk, procitan.dxfIn(put.c_str(), &zasto)) << zasto;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForRead, false, &procitan));
    koren = dynamic_cast<ClS3App*>(o);
    ASSERT_NE(nullptr, koren);
    EXPECT_DOUBLE_EQ(100.0, 1.0 / koren->GetMatrix().scale());
    EXPECT_EQ(0, koren->GetDisplayFilterOn());
    EXPECT_EQ(2, koren->GetDisplayFilterMode());
    EXPECT_EQ(7, koren->m_Standard.GetStandard());
    ASSERT_EQ(2, koren->GetOplate().GetCount());
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, koren->GetOplate().GetAt(1), AcDb::kForRead));
    EXPECT_STREQ(L"Zid", oplata->Naziv());
    EXPECT_EQ(4, oplata->GetKolicina());
    EXPECT_EQ(koren->objectId(), oplata->GetParentId());
    oplata->close();
    koren->close();
    EXPECT_EQ(3, ClS3App::NextGlobalId(&procitan));

    // The DXF groups alone.
    ClS3App izmenjen;
    izmenjen.SetDisplayFilter(0, 5);
    AcDbDxfFiler pisac;
    ASSERT_EQ(Acad::eOk, izmenjen.dxfOutFields(&pisac));
    ClS3App novi;
    AcDbDxfFiler citac(pisac.groups());
    ASSERT_EQ(Acad::eOk, novi.dxfInFields(&citac));
    EXPECT_EQ(1, novi.GetDisplayFilterOn());
    EXPECT_EQ(0, novi.GetDisplayFilterMode());
}

// Erasing a formwork takes it out of the root's array; erasing the root erases its formworks.
TEST_F(LegacyRootTest, ErasureFollowsTheTree)
{
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
    auto* koren = static_cast<ClS3App*>(o);
    auto* druga = new ClOplata;
    ASSERT_EQ(Acad::eOk, const_cast<ClObjIdArray&>(koren->GetOplate()).Append(druga));
    druga->close();
    const AcDbObjectId prva = koren->GetOplate().GetAt(0), idDruge = koren->GetOplate().GetAt(1);
    const AcDbObjectId idKorena = koren->objectId();
    koren->close();

    ASSERT_EQ(Acad::eOk, acdbOpenObject(druga, idDruge, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, druga->erase());
    druga->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, idKorena, AcDb::kForWrite));
    ASSERT_EQ(1, koren->GetOplate().GetCount());
    EXPECT_EQ(prva, koren->GetOplate().GetAt(0));
    ASSERT_EQ(Acad::eOk, koren->erase());
    koren->close();
    EXPECT_TRUE(prva.isErased());
}

// Appending: a key "DictS3" holds already answers invalid input, the array unchanged and the
// key used up; an array without an owner appends nothing; an entity goes to model space.
TEST_F(LegacyRootTest, AppendFilesTheChild)
{
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
    auto* koren = static_cast<ClS3App*>(o);
    auto& oplate = const_cast<ClObjIdArray&>(koren->GetOplate());
    {
        AcDbDictionary* s3 = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s3, Unos(L"DictS3"), AcDb::kForWrite));
        auto* zauzet = new AcDbDictionary;
        AcDbObjectId id;
        s3->setAt(L"Id2", zauzet, id);
        zauzet->close();
        s3->close();
    }
    auto* nova = new ClOplata;
    EXPECT_EQ(Acad::eInvalidInput, oplate.Append(nova));
    EXPECT_EQ(1, oplate.GetCount());
    EXPECT_EQ(0, oplate.GetCurrent());
    EXPECT_TRUE(nova->objectId().isNull());
    EXPECT_EQ(Acad::eOk, oplate.Append(nova));
    EXPECT_EQ(nova->objectId(), Unos(L"Id3", L"DictS3"));
    EXPECT_EQ(1, oplate.GetCurrent());
    nova->close();

    ClEntIdArray niz;
    niz.SetOwner(koren->objectId());
    auto* e = new CProbniEntitet;
    ASSERT_EQ(Acad::eOk, niz.AppendEntity(e));
    EXPECT_EQ(1, e->m_nVlasnik);
    EXPECT_EQ(koren->objectId(), e->GetParentId());
    EXPECT_TRUE(e->hasPersistentReactor(koren->objectId()));
    AcDbBlockTableRecord* model = Blok(ACDB_MODEL_SPACE, AcDb::kForRead);
    EXPECT_EQ(model->objectId(), e->ownerId());
    model->close();
    e->close();
    koren->close();

    host::ClearCommandLineOutput();
    ClObjIdArray sirocad;
    auto* bez = new ClOplata;
    EXPECT_EQ(Acad::eNullObjectId, sirocad.Append(bez));
    EXPECT_EQ(0, sirocad.GetCount());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"No Parent."));
    delete bez;
}

// The display filter of the root decides first: off shows every entity; on shows the entities
// that are shown and that their filter shows.
TEST_F(LegacyRootTest, VisibilityFollowsTheRootsFilter)
{
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::Open(o, &m_db));
    const AcDbObjectId idKorena = o->objectId();
    o->close();
    struct
    {
        int filter, prikazan, svojFilter, vidljiv;
    } slucajevi[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 0}, {2, 1, 1, 1}};
    for (const auto& s : slucajevi)
    {
        ClS3App* koren = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, idKorena, AcDb::kForWrite));
        koren->SetDisplayFilter(s.filter, 0);
        koren->close();
        auto* e = new CProbniEntitet;
        e->SetShown(s.prikazan);
        e->m_bFilter = s.svojFilter;
        UBlok(ACDB_MODEL_SPACE, e);
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, e->objectId(), AcDb::kForRead));
        EXPECT_EQ(s.vidljiv, e->IsVisible()) << s.filter << s.prikazan << s.svojFilter;
        EXPECT_EQ(s.filter, e->GetDrawingFlag());
        e->close();
    }
    EXPECT_EQ(0, Upozorenja());

    // A parent that is gone hides the entity, with the filter off too, and is told once.
    auto* oplata = new ClOplata;
    ClS3App* koren = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, idKorena, AcDb::kForWrite));
    koren->SetDisplayFilter(0, 0);
    ASSERT_EQ(Acad::eOk, const_cast<ClObjIdArray&>(koren->GetOplate()).Append(oplata));
    koren->close();
    auto* e = new CProbniEntitet;
    e->SetParentId(oplata->objectId());
    UBlok(ACDB_MODEL_SPACE, e);
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, e->objectId(), AcDb::kForRead));
    EXPECT_EQ(1, e->IsVisible());
    oplata->erase();
    oplata->close();
    EXPECT_EQ(0, e->IsVisible());
    EXPECT_EQ(0, e->IsVisible());
    e->close();
    EXPECT_EQ(1, Upozorenja());
}

// A write open on a locked layer unlocks the layer and opens; when the layer stays locked the
// open answers 87.
TEST_F(LegacyRootTest, WriteOpenOnALockedLayer)
{
    AcDbLayerTable* slojevi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
    auto* sloj = new AcDbLayerTableRecord;
    sloj->setName(L"K");
    sloj->setIsLocked(true);
    AcDbObjectId idSloja;
    slojevi->add(idSloja, sloj);
    sloj->close();
    slojevi->close();
    auto* e = new CProbniEntitet;
    const AcDbObjectId id = UBlok(ACDB_MODEL_SPACE, e);
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForWrite));
    e->setLayer(L"K");
    e->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, idSloja, AcDb::kForWrite));
    sloj->setIsLocked(true);
    sloj->close();

    // Held open by another reader, the layer cannot be unlocked.
    AcDbLayerTableRecord* citalac = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(citalac, idSloja, AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, idSloja, AcDb::kForRead));
    EXPECT_EQ(Acad::eOnLockedLayer, acdbOpenObject(e, id, AcDb::kForWrite));
    sloj->close();
    citalac->close();
    EXPECT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForWrite));
    e->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, idSloja, AcDb::kForRead));
    EXPECT_FALSE(sloj->isLocked());
    sloj->close();
}

// The insertions through which an entity in a block is seen: directly and through another
// block make two; a cycle of blocks counts each insertion once; model space itself and a block
// inserted nowhere collect nothing.
TEST_F(LegacyRootTest, ModelSpaceReferencesOfABlockEntity)
{
    const AcDbObjectId uA = UBlok(L"A");
    const AcDbObjectId direktno = Umetni(L"A", ACDB_MODEL_SPACE);
    Umetni(L"A", L"B");
    const AcDbObjectId krozB = Umetni(L"B", ACDB_MODEL_SPACE);
    Umetni(L"B", L"C");
    Umetni(L"C", L"B"); // B and C insert each other
    const AcDbObjectId uModelu = UBlok(ACDB_MODEL_SPACE);
    const AcDbObjectId uD = UBlok(L"D");

    AcDbEntity* e = nullptr;
    AcDbObjectIdArray ids;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, uA, AcDb::kForRead));
    EXPECT_EQ(1, S3DbEntity::CollectModelSpaceReferences(e, ids));
    e->close();
    ASSERT_EQ(2, ids.length());
    EXPECT_EQ(direktno, ids[0]);
    EXPECT_EQ(krozB, ids[1]);

    for (const AcDbObjectId& id : {uModelu, uD})
    {
        AcDbObjectIdArray prazan;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
        EXPECT_EQ(id == uD ? 1 : 0, S3DbEntity::CollectModelSpaceReferences(e, prazan));
        e->close();
        EXPECT_EQ(0, prazan.length());
    }
}

// An entity told that its block is erased erases itself; another object's erasure changes
// nothing.
TEST_F(LegacyRootTest, AnEntityGoesWithItsBlock)
{
    const AcDbObjectId id = UBlok(L"A");
    AcDbBlockTableRecord* blok = Blok(L"A");
    CProbniEntitet* e = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
    auto* drugi = new AcDbDictionary;
    e->erased(drugi, true);
    EXPECT_FALSE(e->isErased());
    e->erased(blok, false);
    EXPECT_FALSE(e->isErased());
    e->erased(blok, true);
    EXPECT_TRUE(e->isErased());
    EXPECT_FALSE(e->isWriteEnabled());
    e->close();
    blok->close();
    delete drugi;
}

// The editor reactor abandons a copy of a legacy entity and lets other copies go; a write-block
// takes "S3TS1" and "S3TS2" into the other drawing.
TEST_F(LegacyRootTest, EditorReactorGuardsCopiesAndWriteBlocks)
{
    const AcDbObjectId linija = [&]
    {
        auto* d = new AcDbDictionary;
        AcDbDictionary* glavni = nullptr;
        m_db.getNamedObjectsDictionary(glavni, AcDb::kForWrite);
        AcDbObjectId id;
        glavni->setAt(L"Druga", d, id);
        d->close();
        glavni->close();
        return id;
    }();
    const AcDbObjectId legacy = UBlok(ACDB_MODEL_SPACE);
    AcDbIdMapping obicna;
    obicna.assign(AcDbIdPair(linija, linija, true));
    EXPECT_EQ(Acad::eOk, host::TellBeginDeepCloneXlation(obicna));
    AcDbIdMapping kopija;
    kopija.assign(AcDbIdPair(linija, linija, true));
    kopija.assign(AcDbIdPair(legacy, legacy, true));
    EXPECT_EQ(131, host::TellBeginDeepCloneXlation(kopija));
    UnregisterLegacyClasses();
    EXPECT_EQ(Acad::eOk, host::TellBeginDeepCloneXlation(kopija)); // the reactor is removed
    RegisterLegacyClasses(&gLegacyAppData, nullptr);

    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, ClS3App::Open(o, &m_db));
    o->close();
    AcDbDatabase cilj;
    AcDbIdMapping mapa;
    host::TellOtherWblock(&cilj, mapa, &m_db);
    AcDbTextStyleTable* t = nullptr;
    ASSERT_EQ(Acad::eOk, cilj.getTextStyleTable(t, AcDb::kForRead));
    EXPECT_TRUE(t->has(L"S3TS1"));
    EXPECT_TRUE(t->has(L"S3TS2"));
    EXPECT_FALSE(t->has(L"S3TS3"));
    AcDbTextStyleTableRecord* z = nullptr;
    ASSERT_EQ(Acad::eOk, t->getAt(L"S3TS2", z, AcDb::kForRead));
    EXPECT_DOUBLE_EQ(0.2, z->textSize());
    z->close();
    t->close();
}

// The legacy tolerance holds 1e-4 and 1e-6; the legacy reactor is on the editor once.
TEST_F(LegacyRootTest, LegacyToleranceAndReactorsOfTheSteps)
{
    EXPECT_EQ(1e-4, gLegacyTol.equalPoint());
    EXPECT_EQ(1e-6, gLegacyTol.equalVector());
    int legacy = 0;
    for (AcEditorReactor* r : acedEditor->reactors())
        legacy += r == &LegacyEdReactor();
    EXPECT_EQ(1, legacy);
    // A second set-up adds nothing.
    RegisterLegacyClasses(&gLegacyAppData, nullptr);
    legacy = 0;
    for (AcEditorReactor* r : acedEditor->reactors())
        legacy += r == &LegacyEdReactor();
    EXPECT_EQ(1, legacy);
    EXPECT_NE(nullptr, ClS3App::desc());
    EXPECT_EQ(ClS3App::desc(), acrxFindClassByDxfName(L"DXFS3APP"));
    EXPECT_EQ(ClOplata::desc(), acrxFindClassByDxfName(L"DXFOPLATA"));
}
} // namespace
} // namespace LegacyRootTests

namespace LegacyRootTests
{
namespace
{
// The formwork's record: version 1 holds the name, the quantity and the bar positions; version 2
// adds the visible flag, version 3 the mesh positions, version 4 the three doubles. A name of 64
// bytes or more reads as its first 63 characters; a write-block leaves the positions behind.
TEST(ClOplataTest, RecordVersions)
{
    const std::string objekat = CLegacyZapis().Id(0).I(2).I(1000).Id(0).Bajtovi();
    const std::string prazan = CLegacyZapis().I(1).Id(0).I(0).I(-1).Bajtovi();
    // Two bar positions (ids of no object: null) with the current one last.
    const std::string dve = CLegacyZapis().I(1).Id(0).I(2).Id(0).Id(0).I(1).Bajtovi();
    struct
    {
        int verzija;
        std::string polja;
        int vidljiv, mreza;
    } slucajevi[] = {
        {1, "", 1, 0},
        {2, CLegacyZapis().I(0).Bajtovi(), 0, 0},
        {3, prazan + CLegacyZapis().I(0).Bajtovi(), 0, 0},
        {3, CLegacyZapis().I(1).Id(0).I(1).Id(0).I(0).I(1).Bajtovi(), 1, 1},
        {4, CLegacyZapis().D(2).D(3).D(4).Bajtovi() + prazan + CLegacyZapis().I(0).Bajtovi(), 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        ClOplata o;
        auto f = CLegacyZapis().R(objekat).I(s.verzija).R(s.polja).A(L"Temelj", 64).I(3).R(dve).Filer();
        ASSERT_EQ(Acad::eOk, o.dwgInFields(&f)) << s.verzija;
        EXPECT_EQ(f.bytes().size(), f.position()) << s.verzija;
        EXPECT_STREQ(L"Temelj", o.Naziv());
        EXPECT_EQ(3, o.GetKolicina());
        EXPECT_EQ(2, o.GetPozicijeSipki().GetCount());
        EXPECT_EQ(1, o.GetPozicijeSipki().GetCurrent());
        EXPECT_EQ(s.vidljiv, o.GetVidljiv()) << s.verzija;
        EXPECT_EQ(s.mreza, o.GetPozicijeMreza().GetCount()) << s.verzija;

        AcDbDwgFiler pisac;
        ASSERT_EQ(Acad::eOk, o.dwgOutFields(&pisac));
        ClOplata opet;
        AcDbDwgFiler citac(pisac.bytes());
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        EXPECT_STREQ(L"Temelj", opet.Naziv());
        EXPECT_EQ(s.vidljiv, opet.GetVidljiv());
        EXPECT_EQ(s.mreza, opet.GetPozicijeMreza().GetCount());
    }
    // A name that fills its field.
    ClOplata dug;
    auto f = CLegacyZapis().R(objekat).I(1).R(std::string(64, 'x')).I(1).R(prazan).Filer();
    ASSERT_EQ(Acad::eOk, dug.dwgInFields(&f));
    EXPECT_EQ(std::wstring(63, L'x'), dug.Naziv());
    // Versions outside 1 to 4 change nothing.
    for (int v : {0, 5})
    {
        ClOplata o;
        auto los = CLegacyZapis().R(objekat).I(v).A(L"X", 64).I(9).R(prazan).Filer();
        EXPECT_EQ(Acad::eMakeMeProxy, o.dwgInFields(&los)) << v;
        EXPECT_EQ(0, o.GetKolicina());
        EXPECT_STREQ(L"", o.Naziv());
    }
    // The write-block filer.
    ClOplata puna;
    auto p = CLegacyZapis().R(objekat).I(1).A(L"P", 64).I(1).R(dve).Filer();
    ASSERT_EQ(Acad::eOk, puna.dwgInFields(&p));
    AcDbDwgFiler wblock(AcDb::kDHL_CURRENT, AcDb::kWblockCloneFiler);
    ASSERT_EQ(Acad::eOk, puna.dwgOutFields(&wblock));
    ClOplata bez;
    AcDbDwgFiler c(wblock.bytes());
    ASSERT_EQ(Acad::eOk, bez.dwgInFields(&c));
    EXPECT_EQ(0, bez.GetPozicijeSipki().GetCount());
    EXPECT_EQ(0, bez.GetPozicijeMreza().GetCount());
    EXPECT_STREQ(L"P", bez.Naziv());
}

} // namespace
} // namespace LegacyRootTests
