/*
 * Checks how a container object keeps the objects and entities it owns: adding, refusing, erasing,
 * binding parents, redrawing and iterating. The tests each start from a fresh SCrtez, whose
 * container holds one object and two entities, and reach it through a CBaseManager on that
 * drawing. Ids are gathered from the lists, from the erase hook or from the redraw log and
 * compared as ordered vectors, so the sequence of visits is checked along with the members.
 * Objects are closed before a later step needs them again, except where a test holds the parent
 * open on purpose.
 */
#include "testkit/TestKlase.h"
#include "testkit/DodajUModel.h"
#include "entitystore/Sipka.h"
#include "entitystore/EntityIterator.h"
#include "host/AcDbLine.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace SadrzalacTests
{
namespace
{
// Reads the ids of list 0 of one kind, in list order. A container that can't be opened or cast
// gives an empty vector, so a caller expecting an empty list can't tell the two cases apart by
// this result alone.
std::vector<CId> Lista(CBaseManager& mgr, const CId& kontejner, bool entiteti)
{
    std::vector<CId> ids;
    auto* k = dynamic_cast<CTestKontejner*>(mgr.getobjR(kontejner));
    if (!k) return ids;
    // The two accessors have different types, and a conditional expression needs one common type,
    // hence the casts to their shared base.
    std::unique_ptr<AIdArray> lista(entiteti ? (AIdArray*)k->EntityArrayR(0) : (AIdArray*)k->ObjectArrayR(0));
    for (int i = 0; i < lista->BrojElemenata(); ++i)
        ids.push_back(lista->DajId(i));
    // Valid indices run from 0 to count - 1; the index equal to the count must give a null id and
    // not the last member.
    EXPECT_TRUE(lista->DajId(lista->BrojElemenata()).IsNull());
    mgr.closeobj(k);
    return ids;
}

// The hook set below is a lambda that captures nothing, so it reaches the collected ids through
// this function's static vector. The vector outlives a test, which is why it is cleared before
// use.
std::vector<CId>& Obavesteni()
{
    static std::vector<CId> ids;
    return ids;
}

TEST(SadrzalacTest, ErasingAContainerErasesWhatItOwnsDepthFirst)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    // A container in the object list of the drawing's container, with an entity of its own.
    auto* k = dynamic_cast<CTestKontejner*>(mgr.getobjW(c.kontejner));
    std::unique_ptr<AObjectIdArray> objekti(k->ObjectArrayW(0));
    CId unutra = objekti->DodajNovi(new CTestKontejner, mgr);
    mgr.closeobj(k);
    auto* u = dynamic_cast<CTestKontejner*>(mgr.getobjW(unutra));
    std::unique_ptr<AEntityIdArray> entiteti(u->EntityArrayW(0));
    CId treci = entiteti->DodajNovi(new CTestEntitet, mgr);
    mgr.closeobj(u);

    Obavesteni().clear();
    // The hook is static, so the previous one is kept and put back after the removal; otherwise
    // later erasures would go on adding ids here.
    const S4Entity::FnPosleBrisanja kuka = S4Entity::gm_fnPosleBrisanja;
    S4Entity::gm_fnPosleBrisanja = [](AcDbDatabase*, const CId& id) { Obavesteni().push_back(id); };
    ASSERT_TRUE(mgr.removeobj(c.kontejner));
    S4Entity::gm_fnPosleBrisanja = kuka;
    for (const CId& id : {c.kontejner, c.objekat, c.prvi, c.drugi, unutra, treci})
        EXPECT_TRUE(id.GetObjectId().isErased());
    // Six things are erased but only the three entities are reported. The object list is emptied
    // before the entity list: the inner container's entity comes first, then the outer container's
    // own two in list order.
    EXPECT_EQ((std::vector<CId>{treci, c.prvi, c.drugi}), Obavesteni());
    EXPECT_TRUE(CEntityIterator(&c.db, ACDB_MODEL_SPACE).is_done());
}

TEST(SadrzalacTest, AnErasedEntityLeavesItsParentsList)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    ASSERT_TRUE(mgr.removeent(c.prvi));
    EXPECT_EQ((std::vector<CId>{c.drugi}), Lista(mgr, c.kontejner, true));
    // Also while the caller holds the parent open for writing.
    S4Object* k = mgr.getobjW(c.kontejner);
    // The parent is already open for writing here, so the removal has to update its list without a
    // second exclusive opening. The object list must come out of both removals untouched.
    ASSERT_TRUE(mgr.removeent(c.drugi));
    mgr.closeobj(k);
    EXPECT_TRUE(Lista(mgr, c.kontejner, true).empty());
    EXPECT_EQ((std::vector<CId>{c.objekat}), Lista(mgr, c.kontejner, false));
}

// Binding gives each member of every list the container as its parent and closes it again.
TEST(SadrzalacTest, SelfBindMakesTheContainerTheParentOfEveryMember)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    const std::vector<CId> entiteti = Lista(mgr, c.kontejner, true), objekti = Lista(mgr, c.kontejner, false);
    ASSERT_EQ(2u, entiteti.size());
    ASSERT_EQ(1u, objekti.size());
    // The parents are cleared through plain database openings, so that the later check can only
    // pass if SelfBind itself wrote them. An id is either an entity or an object, and the cast
    // that doesn't fit gives null and is skipped.
    for (const CId& id : {c.prvi, c.drugi, c.objekat})
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id.GetObjectId(), AcDb::kForWrite));
        if (auto* e = dynamic_cast<S4Entity*>(o)) e->SetParent(CId());
        if (auto* s = dynamic_cast<S4Object*>(o)) s->SetParent(CId());
        o->close();
    }
    auto* k = dynamic_cast<CTestKontejner*>(mgr.getobjW(c.kontejner));
    ASSERT_TRUE(k);
    k->SelfBind(mgr);
    mgr.closeobj(k);
    for (const CId& id : {c.prvi, c.drugi, c.objekat})
    {
        AcDbObject* o = nullptr;
        // Opening for writing fails while something else still holds the object, so this also
        // proves that SelfBind closed the member.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id.GetObjectId(), AcDb::kForWrite)) << "left open";
        const auto* e = dynamic_cast<S4Entity*>(o);
        const auto* s = dynamic_cast<S4Object*>(o);
        EXPECT_EQ(c.kontejner, e ? e->GetParent() : s ? s->GetParent() : CId());
        o->close();
    }
}

TEST(SadrzalacTest, ListsTakeWhatFitsAndRefuseTheRest)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    auto* k = dynamic_cast<CTestKontejner*>(mgr.getobjR(c.kontejner));
    // A write accessor needs the container open for writing; a read accessor changes nothing.
    EXPECT_EQ(nullptr, k->ObjectArrayW(0));
    std::unique_ptr<AObjectIdArray> citac(k->ObjectArrayR(0));
    EXPECT_TRUE(citac->DodajNovi(new CTestObjekat, mgr).IsNull());
    EXPECT_FALSE(citac->UkloniId(c.objekat, mgr));
    EXPECT_EQ(nullptr, k->ObjectArrayR(1));
    EXPECT_EQ(nullptr, k->ObjectArrayR(-1));
    EXPECT_EQ(nullptr, k->EntityArrayR(1));
    EXPECT_EQ(nullptr, k->EntityArrayR(-1));
    mgr.closeobj(k);

    k = dynamic_cast<CTestKontejner*>(mgr.getobjW(c.kontejner));
    // One list of each: no other index gives one.
    EXPECT_EQ(1, k->CountObjectArrays());
    EXPECT_EQ(1, k->CountEntityArrays());
    for (int i : {-1, 1})
    {
        EXPECT_EQ(nullptr, k->ObjectArrayW(i)) << i;
        EXPECT_EQ(nullptr, k->EntityArrayW(i)) << i;
    }
    std::unique_ptr<AObjectIdArray> objekti(k->ObjectArrayW(0));
    std::unique_ptr<AEntityIdArray> entiteti(k->EntityArrayW(0));
    // A full list refuses a new object and deletes it (the sanitizers see a leak otherwise).
    objekti->PostaviKapacitet(2);
    CId drugi = objekti->DodajNovi(new CTestObjekat, mgr);
    EXPECT_FALSE(drugi.IsNull());
    const AcDbHandle seme = c.db.handseed();
    EXPECT_TRUE(objekti->DodajNovi(new CTestObjekat, mgr).IsNull());
    // An unchanged handle seed shows that the refused object never used up a handle of the
    // drawing.
    EXPECT_EQ(seme, c.db.handseed());
    EXPECT_FALSE(objekti->DodajId(c.objekat, mgr));
    // Each list takes its class only.
    EXPECT_TRUE(entiteti->DodajNovi(nullptr, mgr).IsNull());
    EXPECT_FALSE(entiteti->DodajId(c.objekat, mgr));
    EXPECT_FALSE(objekti->DodajId(c.prvi, mgr));
    EXPECT_TRUE(objekti->UkloniId(drugi, mgr));
    // The first removal took the id out, so a second one finds nothing and reports false.
    EXPECT_FALSE(objekti->UkloniId(drugi, mgr));
    mgr.closeobj(k);

    // An entity added by id takes the container as its parent.
    CId novi;
    auto* e = new CTestEntitet;
    ASSERT_TRUE(mgr.addent(novi, e));
    mgr.closeent(e);
    k = dynamic_cast<CTestKontejner*>(mgr.getobjW(c.kontejner));
    // The container was closed and opened again, so a new accessor replaces the one taken from the
    // earlier opening.
    entiteti.reset(k->EntityArrayW(0));
    EXPECT_TRUE(entiteti->DodajId(novi, mgr));
    mgr.closeobj(k);
    S4Entity* otvoren = mgr.getentR(novi);
    EXPECT_EQ(c.kontejner, otvoren->GetParent());
    mgr.closeent(otvoren);
    EXPECT_EQ((std::vector<CId>{c.prvi, c.drugi, novi}), Lista(mgr, c.kontejner, true));
    EXPECT_EQ(0, k->ObjectClassIndex(CTestObjekat::desc()));
    EXPECT_EQ(-1, k->ObjectClassIndex(CTestEntitet::desc()));
    EXPECT_EQ(0, k->EntityClassIndex(CTestEntitet::desc()));
}

TEST(SadrzalacTest, RedrawsGoDownToTheEntities)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    CBaseManager::ClearRedrawLog();
    mgr.deepObjRedraw(c.kontejner);
    // The container comes first, then its objects, then its entities.
    EXPECT_EQ((std::vector<CId>{c.kontejner, c.objekat, c.prvi, c.drugi}), CBaseManager::RedrawLog());

    // Regeneration draws the product's entities of the working drawing, and nothing of them
    // while the product is not visible.
    AcDbLine* linija = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbBlockTable* blokovi = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    c.db.getBlockTable(blokovi, AcDb::kForRead);
    blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blokovi->close();
    AcDbObjectId idLinije;
    model->appendAcDbEntity(idLinije, linija);
    linija->close();
    model->close();
    // A bar draws lines and arcs only: a change of the text styles leaves it as it was.
    const CId sipka(DodajUModel(c.db, new CSipka));
    ASSERT_FALSE(sipka.GetObjectId().isNull());
    // The regeneration functions take no database and work on the host's working one, so it has to
    // be set before they are called.
    acdbHostApplicationServices()->setWorkingDatabase(&c.db);
    CBaseManager::ClearRedrawLog();
    RegenEntities(false);
    // With false the plain line is left out; with true it appears between the entities and the
    // bar, where it stands in append order.
    EXPECT_EQ((std::vector<CId>{c.prvi, c.drugi, sipka}), CBaseManager::RedrawLog());
    CBaseManager::ClearRedrawLog();
    RegenEntities(true);
    EXPECT_EQ((std::vector<CId>{c.prvi, c.drugi, idLinije, sipka}), CBaseManager::RedrawLog());
    CBaseManager::ClearRedrawLog();
    const int pre = BrojRegenerisanja();
    RegenEntitiesWithTexts();
    EXPECT_EQ((std::vector<CId>{c.prvi, c.drugi}), CBaseManager::RedrawLog());
    EXPECT_EQ(pre + 1, BrojRegenerisanja());
    // The drawing dies with this test, so the host must not keep pointing to it.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Each entity drawn is closed again: it opens for writing.
    for (const AcDbObjectId& id : {c.prvi.GetObjectId(), c.drugi.GetObjectId(), idLinije})
    {
        AcDbObject* o = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        if (o) o->close();
    }

    S4Entity* e = mgr.getentR(c.prvi);
    for (bool vidljiv : {true, false})
    {
        c.db.setProductVisible(vidljiv);
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        EXPECT_EQ(vidljiv ? 1u : 0u, wd.geometry().primitives().size());
    }
    mgr.closeent(e);
}

TEST(SadrzalacTest, IteratorGoesInAppendOrderPastErasedEntities)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    CId treci;
    auto* e = new CTestEntitet;
    ASSERT_TRUE(mgr.addent(treci, e));
    mgr.closeent(e);
    CEntityIterator it(&c.db, ACDB_MODEL_SPACE);
    ASSERT_TRUE(mgr.removeent(c.drugi)); // erased after the iterator was made
    std::vector<CId> ids;
    for (; !it.is_done(); it.next())
        ids.push_back(it.getId());
    // The second entity was still there when the iterator was made, so erased entries must be
    // skipped while stepping and not just at the start. Once done, the iterator gives a null id.
    EXPECT_EQ((std::vector<CId>{c.prvi, treci}), ids);
    EXPECT_TRUE(it.getId().IsNull());
    EXPECT_TRUE(CEntityIterator(&c.db, L"*Nema").is_done());
}
} // namespace

namespace
{
TEST(S4EntityTest, HiddenStateAndTheCurrentLayerLock)
{
    SCrtez c;
    CBaseManager mgr(&c.db);
    // Hidden itself, hidden with its parent (the container not visible), shown.
    const struct
    {
        // An entity's own hiding wins over its parent's: {1, 0} gives 1, and 2 appears only when
        // the entity itself is shown but its container is not visible.
        int sakriven, roditeljVidljiv, status;
    } slucajevi[] = {{1, 1, 1}, {1, 0, 1}, {0, 0, 2}, {0, 1, 0}};
    for (const auto& s : slucajevi)
    {
        S4Object* k = mgr.getobjW(c.kontejner);
        k->SetVidljiv(s.roditeljVidljiv);
        mgr.closeobj(k);
        S4Entity* e = mgr.getentW(c.prvi);
        e->SetSakriven(s.sakriven);
        EXPECT_EQ(s.status, e->StatusSakrivanja());
        mgr.closeent(e);
    }

    AcDbLayerTableRecord* sloj = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, c.db.clayer(), AcDb::kForWrite));
    sloj->setIsLocked(true);
    sloj->close();
    EXPECT_EQ(nullptr, mgr.getentW(c.prvi)); // an entity on a locked layer
    // The result tells whether a lock was removed: true for the locked layer, false on the second
    // call, when it is already unlocked.
    EXPECT_TRUE(S4Entity::UnlockCurrentLayer(&c.db));
    EXPECT_FALSE(S4Entity::UnlockCurrentLayer(&c.db));
    // The layer is left unlocked and closed.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, c.db.clayer(), AcDb::kForWrite));
    EXPECT_FALSE(sloj->isLocked());
    sloj->close();
    S4Entity* e = mgr.getentW(c.prvi);
    EXPECT_NE(nullptr, e);
    mgr.closeent(e);
}
} // namespace

} // namespace SadrzalacTests
