#include "testkit/TestKlase.h"
#include "testkit/TempFolderTest.h"
#include "entitystore/EntityIterator.h"
#include "classlib/CMap.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace BaseManagerTests
{
namespace
{
// Every kind of change a dialog makes under a level-3 manager.
void Izmeni(SCrtez& c, CBaseManager& mgr)
{
    for (int n : {8, 9}) // two write opens of one object: one snapshot
    {
        auto* o = dynamic_cast<CTestObjekat*>(mgr.getobjW(c.objekat));
        ASSERT_NE(nullptr, o);
        o->m_nBroj = n;
        o->m_strNaziv = L"izmenjen";
        mgr.closeobj(o);
    }
    CId novi;
    ASSERT_TRUE(mgr.addent(novi, new CTestEntitet));
    ASSERT_TRUE(mgr.removeent(c.drugi));
    // A level-1 manager made meanwhile journals into the same mark.
    CBaseManager kratak(&c.db, etlLevel1);
    auto* k = dynamic_cast<CTestKontejner*>(kratak.getobjW(c.kontejner));
    ASSERT_NE(nullptr, k);
    std::unique_ptr<AObjectIdArray> objekti(k->ObjectArrayW(0));
    ASSERT_FALSE(objekti->DodajNovi(new CTestObjekat, kratak).IsNull());
}

TEST(BaseManagerTest, Level3CommitFalseGivesTheDrawingBack)
{
    SCrtez c;
    const std::string pre = Tekst(c.db);
    {
        CBaseManager mgr(&c.db, etlLevel3);
        Izmeni(c, mgr);
        ASSERT_NE(pre, Tekst(c.db));
        mgr.commit(false);
    }
    EXPECT_EQ(pre, Tekst(c.db));
    CBaseManager mgr(&c.db, etlLevel1);
    auto* o = dynamic_cast<CTestObjekat*>(mgr.getobjR(c.objekat));
    ASSERT_NE(nullptr, o); // the same id names the restored object
    EXPECT_EQ(7, o->m_nBroj);
    mgr.closeobj(o);
}

TEST(BaseManagerTest, Level3KeepsChangesOnCommitAndAtItsEnd)
{
    for (bool commit : {true, false})
    {
        SCrtez c;
        const std::string pre = Tekst(c.db);
        {
            CBaseManager mgr(&c.db, etlLevel3);
            Izmeni(c, mgr);
            if (commit) mgr.commit(true);
        }
        const std::string posle = Tekst(c.db);
        EXPECT_NE(pre, posle);
        EXPECT_TRUE(c.drugi.GetObjectId().isErased());
        EXPECT_EQ(0, c.db.undoMarkDepth());
        // A level-1 manager outside a mark journals nothing: there is nothing to undo.
        CBaseManager mgr(&c.db, etlLevel1);
        ASSERT_TRUE(mgr.removeent(c.prvi));
        mgr.commit(false);
        EXPECT_TRUE(c.prvi.GetObjectId().isErased());
    }
}

TEST(BaseManagerTest, OpensFollowTheHostRules)
{
    SCrtez c;
    CBaseManager mgr(&c.db, etlLevel1);
    S4Object* r1 = mgr.getobjR(c.objekat);
    S4Object* r2 = mgr.getobjR(c.objekat);
    ASSERT_NE(nullptr, r1);
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(nullptr, mgr.getobjW(c.objekat));
    mgr.closeobj(r1);
    EXPECT_EQ(nullptr, mgr.getobjW(c.objekat)); // one reader left
    mgr.closeobj(r2);
    mgr.closeobj(nullptr);
    mgr.closeent(nullptr);

    // Null ids, objects of the wrong kind and erased ones give null, and stay closed.
    EXPECT_EQ(nullptr, mgr.getobjR(CId()));
    EXPECT_EQ(nullptr, mgr.getentR(c.objekat));
    EXPECT_EQ(nullptr, mgr.getobjR(c.prvi));
    EXPECT_EQ(nullptr, mgr.getobjR(c.db.namedObjectsDictionaryId()));
    ASSERT_TRUE(mgr.removeent(c.prvi));
    EXPECT_EQ(nullptr, mgr.getentR(c.prvi));
    S4Object* w = mgr.getobjW(c.objekat);
    ASSERT_NE(nullptr, w);
    mgr.closeobj(w);
}

// A caller that forgets to close leaves nothing locked: the manager closes it as it ends.
TEST(BaseManagerTest, EndingCloseWhatTheCallerLeftOpen)
{
    SCrtez c;
    {
        CBaseManager mgr(&c.db, etlLevel1);
        ASSERT_NE(nullptr, mgr.getobjR(c.objekat));
        auto* e = dynamic_cast<CTestEntitet*>(mgr.getentW(c.prvi));
        ASSERT_NE(nullptr, e);
        e->m_dDuzina = 3;
    }
    CBaseManager mgr(&c.db, etlLevel1);
    S4Object* o = mgr.getobjW(c.objekat);
    EXPECT_NE(nullptr, o);
    auto* e = dynamic_cast<CTestEntitet*>(mgr.getentW(c.prvi));
    ASSERT_NE(nullptr, e);
    EXPECT_EQ(3.0, e->m_dDuzina);
}

// A close ends that open only: the manager's end does not close the object again under another
// manager's open of it.
TEST(BaseManagerTest, AClosedObjectIsNotClosedAgainAtTheEnd)
{
    SCrtez c;
    CBaseManager drugi(&c.db, etlLevel1);
    S4Object* w = nullptr;
    {
        CBaseManager prvi(&c.db, etlLevel1);
        S4Object* r = prvi.getobjR(c.objekat);
        ASSERT_NE(nullptr, r);
        prvi.closeobj(r);
        w = drugi.getobjW(c.objekat);
        ASSERT_NE(nullptr, w);
    }
    EXPECT_TRUE(w->isWriteEnabled());
    drugi.closeobj(w);
    EXPECT_FALSE(w->isWriteEnabled());
}

TEST(BaseManagerTest, AddentFalseLeavesTheEntityWithTheCaller)
{
    SCrtez c;
    CBaseManager mgr(&c.db, etlLevel1);
    auto* e = new CTestEntitet;
    CId id;
    EXPECT_FALSE(mgr.addent(id, e, L"*Nema"));
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(nullptr, e->database());
    delete e;

    ASSERT_TRUE(mgr.addent(id, e = new CTestEntitet));
    EXPECT_TRUE(e->isWriteEnabled()); // open for write in this manager
    EXPECT_FALSE(mgr.addent(id, e));  // in a drawing already
    mgr.closeent(e);
    EXPECT_FALSE(e->isWriteEnabled());
}

TEST_F(CTempFolderTest, IdKeysSurviveSaveAndOpen)
{
    SCrtez c;
    CMap<__int64, __int64, int, int> mapa;
    mapa.SetAt(c.prvi.AsInt64(), 1);
    mapa.SetAt(c.drugi.AsInt64(), 2);
    EXPECT_EQ(L"S4TESTENTITET " + CString(c.prvi.GetObjectId().handle().text().c_str()), c.prvi.GetDesc());
    EXPECT_EQ(CString(L"null"), CId().GetDesc());
    const CString fajl = WidePath("crtez.dxf");
    ASSERT_EQ(Acad::eOk, c.db.dxfOut(fajl));

    AcDbDatabase otvoren(false);
    ASSERT_EQ(Acad::eOk, otvoren.dxfIn(fajl));
    std::vector<int> nadjeni;
    for (CEntityIterator it(&otvoren, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        int v = 0;
        if (mapa.Lookup(it.getId().AsInt64(), v)) nadjeni.push_back(v);
    }
    EXPECT_EQ((std::vector<int>{1, 2}), nadjeni);
    EXPECT_TRUE(CId() < c.prvi || c.prvi < CId());
    EXPECT_NE(c.prvi, c.drugi);
    EXPECT_EQ(c.prvi, CId(c.prvi.GetObjectId()));
}
std::vector<CId> Redom(CEntityIterator it)
{
    std::vector<CId> ids;
    for (; !it.is_done(); it.next())
        ids.push_back(it.getId());
    EXPECT_TRUE(it.getId().IsNull());
    return ids;
}

// The block table is closed again once the ids are taken.
void OcekujZatvorenuTabelu(AcDbDatabase& db)
{
    AcDbBlockTable* blokovi = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(blokovi, AcDb::kForWrite));
    blokovi->close();
}

// The model space's entities in order, of the drawing given or else the working one; an unknown
// block or no drawing gives none; an entity erased meanwhile is skipped.
TEST(EntityIteratorTest, WalksTheBlocksEntitiesInOrderAndClosesTheTable)
{
    SCrtez c;
    const std::vector<CId> oba = {c.prvi, c.drugi};
    EXPECT_EQ(oba, Redom(CEntityIterator(&c.db, ACDB_MODEL_SPACE)));
    OcekujZatvorenuTabelu(c.db);
    EXPECT_EQ(oba, Redom(CEntityIterator(&c.db, nullptr)));
    EXPECT_TRUE(Redom(CEntityIterator(&c.db, L"Nema")).empty());
    OcekujZatvorenuTabelu(c.db);

    acdbHostApplicationServices()->setWorkingDatabase(&c.db);
    EXPECT_EQ(oba, Redom(CEntityIterator(nullptr, ACDB_MODEL_SPACE)));
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(Redom(CEntityIterator(nullptr, ACDB_MODEL_SPACE)).empty());

    CEntityIterator it(&c.db, ACDB_MODEL_SPACE);
    {
        CBaseManager mgr(&c.db);
        ASSERT_TRUE(mgr.removeent(c.drugi));
    }
    EXPECT_EQ(std::vector<CId>{c.prvi}, Redom(it));
    EXPECT_EQ(std::vector<CId>{c.prvi}, Redom(CEntityIterator(&c.db, ACDB_MODEL_SPACE)));
}
} // namespace

} // namespace BaseManagerTests
