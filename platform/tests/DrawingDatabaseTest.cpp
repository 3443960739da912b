/*
 * Builds small drawings in memory and pins the rules of the object database under them: open
 * modes, reactors, handles, layers, dictionaries, class registration, filing and the drawing of
 * entities. Most tests follow one path: open a container from the database, add a new object to
 * it, close both, then open the object again through its id and check what stayed. An object that
 * was added stays open until it is closed, so an open that conflicts with an earlier one is
 * refused by status. Classes and the working drawing are state shared by the whole process, so the
 * tests that set them also undo them.
 */
#include "testkit/DrawingTestClasses.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/Arx.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/HostAppServices.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <vector>
#include <unistd.h>

// An object with a real, as the product's own objects hold them.
class CTestMeasure : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTestMeasure)

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        // The base class files its groups first, then comes the class marker in group 100 and the
        // length in group 40. The length reaches a filer through this call, which is how a value
        // that is not finite can be noticed at a write close.
        AcDbObject::dxfOutFields(filer);
        filer->writeString(100, L"CTestMeasure");
        return filer->writeDouble(40, m_length);
    }

    double m_length = 0.0;
};
// The DXF name given here is the one the erase report starts with, so the expected text in the
// test below must change along with it.
ACRX_DXF_DEFINE_MEMBERS(CTestMeasure, AcDbObject, 0, L"STVTESTMEASURE", L"Stavrix7")

namespace DrawingDatabaseTests
{
namespace
{
// Counts change notices and keeps the addresses of objects that said goodbye. The addresses serve
// for comparison alone: by the time a test looks at them the object may be gone, so they must not
// be followed. A reactor must outlive the objects it is attached to or be removed from them first.
class CBrojac : public AcDbObjectReactor
{
public:
    void modified(const AcDbObject*) override { ++m_broj; }
    void goodbye(const AcDbObject* object) override { m_otisli.push_back(object); }
    int m_broj = 0;
    std::vector<const AcDbObject*> m_otisli;
};

TEST(DrawingDatabaseTest, NamesIgnoreCaseAndWritesTellReactors)
{
    AcDbDatabase db;
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, db.getTextStyleTable(table, AcDb::kForRead));
    EXPECT_TRUE(table->has(L"standard"));
    auto* stil = new AcDbTextStyleTableRecord;
    EXPECT_EQ(Acad::eOk, stil->setName(L"Standard"));
    // A refused add leaves the record with the caller, so the same stil is tried three times:
    // refused because the table is open for reading, refused because "Standard" is taken, and
    // accepted once it has a free name. The add leaves it open, hence the close that follows.
    EXPECT_EQ(Acad::eNotOpenForWrite, table->add(stil));
    ASSERT_EQ(Acad::eOk, table->upgradeOpen());
    EXPECT_EQ(Acad::eDuplicateKey, table->add(stil));
    stil->setName(L"s4ts01");
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, table->add(id, stil));
    stil->close();
    table->close();

    // Declared after db and so destroyed before it. Without the removeReactor at the end, the
    // drawing would say goodbye to a reactor that no longer exists.
    CBrojac brojac;
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForRead));
    AcDbObject* pisac = nullptr;
    EXPECT_EQ(Acad::eWasOpenForRead, acdbOpenObject(pisac, id, AcDb::kForWrite));
    EXPECT_EQ(nullptr, pisac);
    zapis->addReactor(&brojac);
    // Adding the same reactor twice keeps one entry; otherwise a single write would be counted
    // twice further down.
    zapis->addReactor(&brojac);
    EXPECT_EQ(1u, zapis->reactors()->size());
    zapis->close(); // a read tells nobody
    EXPECT_EQ(0, brojac.m_broj);

    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForWrite));
    AcDbObject* drugi = nullptr;
    EXPECT_EQ(Acad::eWasOpenForWrite, acdbOpenObject(drugi, id, AcDb::kForRead));
    zapis->setFileName(L"romans.shx");
    zapis->close();
    EXPECT_EQ(1, brojac.m_broj);
    zapis->removeReactor(&brojac);
}
TEST(DrawingDatabaseTest, RecordsSayGoodbyeToTheirReactorsWhenTheDrawingGoes)
{
    // Lives outside the inner block, so it is still there when the destructor of db makes the
    // records say goodbye. No removeReactor is needed here for that reason.
    CBrojac brojac;
    const AcDbObject* standard = nullptr;
    {
        AcDbDatabase db;
        AcDbTextStyleTable* table = nullptr;
        ASSERT_EQ(Acad::eOk, db.getTextStyleTable(table, AcDb::kForRead));
        AcDbTextStyleTableRecord* zapis = nullptr;
        ASSERT_EQ(Acad::eOk, table->getAt(L"STANDARD", zapis, AcDb::kForRead));
        zapis->addReactor(&brojac);
        standard = zapis;
        zapis->close();
        table->close();
        EXPECT_TRUE(brojac.m_otisli.empty());
    }
    ASSERT_EQ(1u, brojac.m_otisli.size());
    EXPECT_EQ(standard, brojac.m_otisli[0]);
    // Going away with the drawing is not a change: goodbye comes without a call of modified.
    EXPECT_EQ(0, brojac.m_broj);
}

// Hands back the model space record open in the given mode, and the caller has to close it. The
// block table is closed before the return, as the record does not need it open. The checks are
// EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
AcDbBlockTableRecord* OpenModelSpace(AcDbDatabase& db, AcDb::OpenMode mode)
{
    AcDbBlockTable* blocks = nullptr;
    EXPECT_EQ(Acad::eOk, db.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, mode));
    blocks->close();
    return model;
}
// An entity that draws one circle.
class CCircleDrawer : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        // The extents test expects the radius on all three axes, although the circle lies flat: 10
        // ± 2, 7 ± 2 and 0 ± 2 give the box from (8, 5, -2) to (12, 9, 2).
        return wd->geometry().circle(AcGePoint3d(10, 7, 0), 2, AcGeVector3d(0, 0, 1));
    }
};

// The drawing's extents are the box of all its model space draws: a line by its ends, a circle by
// the box of its radius around its centre, and the origin for an empty drawing.
TEST(DrawingDatabaseTest, TheExtentsBoxEverythingTheModelSpaceDraws)
{
    struct SCase
    {
        const char* name;
        bool line, circle;
        AcGePoint3d low, high;
    } const cases[] = {
        {"empty", false, false, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)},
        {"a line", true, false, AcGePoint3d(-2, 1, 0), AcGePoint3d(6, 4, 3)},
        {"a circle", false, true, AcGePoint3d(8, 5, -2), AcGePoint3d(12, 9, 2)},
        {"both", true, true, AcGePoint3d(-2, 1, -2), AcGePoint3d(12, 9, 3)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcDbDatabase db;
        AcDbBlockTableRecord* model = OpenModelSpace(db, AcDb::kForWrite);
        ASSERT_TRUE(model);
        std::vector<AcDbEntity*> entities;
        // Neither end is the low corner, so the box has to be taken axis by axis: (6, 1, 3) and
        // (-2, 4, 0) give low (-2, 1, 0) and high (6, 4, 3). Together with the circle, low z falls
        // to -2 and high x and y rise to 12 and 9, while high z stays 3 from the line.
        if (c.line) entities.push_back(new AcDbLine(AcGePoint3d(6, 1, 3), AcGePoint3d(-2, 4, 0)));
        if (c.circle) entities.push_back(new CCircleDrawer);
        for (AcDbEntity* e : entities)
        {
            ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(e));
            e->close();
        }
        model->close();
        EXPECT_TRUE(c.low.isEqualTo(db.extmin()))
            << db.extmin().x << "," << db.extmin().y << "," << db.extmin().z;
        EXPECT_TRUE(c.high.isEqualTo(db.extmax()))
            << db.extmax().x << "," << db.extmax().y << "," << db.extmax().z;
    }
}

TEST(DrawingDatabaseTest, DefaultDrawingHasItsRecordsUnderHandlesThatFindThem)
{
    AcDbDatabase db;
    struct SName
    {
        const wchar_t* name;
        bool has;
    };
    AcDbLinetypeTable* types = nullptr;
    ASSERT_EQ(Acad::eOk, db.getLinetypeTable(types, AcDb::kForRead));
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous"})
        EXPECT_TRUE(types->has(name)) << os::WideToUtf8(name);
    types->close();
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(blocks, AcDb::kForRead));
    EXPECT_TRUE(blocks->has(ACDB_MODEL_SPACE) && blocks->has(ACDB_PAPER_SPACE));
    blocks->close();
    EXPECT_STREQ(L"0", db.clayerName());
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(Acad::eOk, db.getNamedObjectsDictionary(named, AcDb::kForRead));
    AcDbObjectId groups;
    ASSERT_EQ(Acad::eOk, named->getAt(L"ACAD_GROUP", groups));
    named->close();

    // Handles are unique and lead back to their objects; new ones are above all given.
    std::set<uint64_t> seen;
    // Walks every handle below the seed. Gaps are allowed and skipped; a handle that resolves must
    // give back an id with the same handle. The seed itself is the next free one, so looking it up
    // after the loop finds nothing.
    for (uint64_t h = 1; h < db.handseed().value(); ++h)
    {
        AcDbObjectId id;
        if (db.getAcDbObjectId(id, false, AcDbHandle(h)) != Acad::eOk) continue;
        EXPECT_EQ(h, id.handle().value());
        EXPECT_TRUE(seen.insert(h).second);
    }
    EXPECT_TRUE(seen.count(groups.handle().value()));
    AcDbObjectId none;
    EXPECT_EQ(Acad::eKeyNotFound, db.getAcDbObjectId(none, false, db.handseed()));
}

TEST(DrawingDatabaseTest, ModelSpaceKeepsAppendOrderSkipsErasedAndRefusesLockedLayers)
{
    AcDbDatabase db;
    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForWrite);
    auto* a = new AcDbLayerTableRecord;
    a->setName(L"A");
    AcDbObjectId layerA;
    layers->add(layerA, a);
    a->close();
    layers->close();

    AcDbBlockTableRecord* model = OpenModelSpace(db, AcDb::kForWrite);
    AcDbObjectId first, second, third;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    line->setColorIndex(5);
    line->setLayer(L"nowhere"); // not in a drawing yet: taken as it is
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(first, line));
    // Appending replaces what the drawing cannot take or sets itself: the unknown layer becomes
    // the current layer "0", and colour 5 becomes 256, which is ByLayer. Once the line is in the
    // drawing, setLayer checks the name and refuses an unknown one.
    EXPECT_STREQ(L"0", line->layer());
    EXPECT_EQ(256, line->colorIndex());
    EXPECT_STREQ(L"ByLayer", line->linetype());
    EXPECT_EQ(Acad::eKeyNotFound, line->setLayer(L"nowhere"));
    EXPECT_EQ(Acad::eAlreadyInDb, model->appendAcDbEntity(line));
    line->close();
    // New entities take the current layer at the append, so the arc and the third entity land on
    // "A" without a setLayer of their own.
    ASSERT_EQ(Acad::eOk, db.setClayer(layerA));
    auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 1.0, 0.0, 1.0);
    model->appendAcDbEntity(second, arc);
    EXPECT_STREQ(L"A", arc->layer());
    EXPECT_EQ(layerA, arc->layerId());
    arc->close();
    model->appendAcDbEntity(third, new AcDbLine);
    // No pointer to the third entity was kept, so it is closed through its id. Left open for
    // writing, it would make the later opens fail with another status than the locked layer's.
    third.object()->close();
    model->close();

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(entity, second, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, entity->erase());
    entity->close();
    // An erased entity keeps its id and can still be reached, but only an open that passes true
    // for erased objects gets it.
    EXPECT_EQ(Acad::eWasErased, acdbOpenAcDbEntity(entity, second, AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(entity, second, AcDb::kForWrite, true));
    EXPECT_TRUE(entity->isErased());
    entity->close();

    model = OpenModelSpace(db, AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    std::vector<AcDbObjectId> ids;
    for (it->start(); !it->done(); it->step())
    {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.push_back(id);
    }
    delete it;
    model->close();
    EXPECT_EQ((std::vector<AcDbObjectId>{first, third}), ids);

    // The third entity lies on the current layer "A"; locked, it is opened for reading only.
    a = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(a, layerA, AcDb::kForWrite));
    a->setIsLocked(true);
    a->close();
    EXPECT_EQ(Acad::eOnLockedLayer, acdbOpenAcDbEntity(entity, third, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(entity, third, AcDb::kForRead));
    // The lock is checked at the upgrade as well as at the open; otherwise opening for reading
    // first would be a way round it.
    EXPECT_EQ(Acad::eOnLockedLayer, entity->upgradeOpen());
    entity->close();
    ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(entity, first, AcDb::kForWrite));
    // The first entity lies on "0", which is not locked. After the downgrade it counts as open for
    // reading, so a second reader gets in beside it, and each of the two opens needs its own
    // close.
    EXPECT_EQ(Acad::eOk, entity->downgradeOpen());
    AcDbEntity* reader = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenAcDbEntity(reader, first, AcDb::kForRead));
    reader->close();
    entity->close();
}

TEST(DrawingDatabaseTest, WriteCloseErasesAnEntityThatWouldSaveANumberThatIsNotFinite)
{
    // Keeps the test classes registered while the test runs; CTestEntity is made in some of the
    // cases.
    const CTestClasses classes;
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan(""),
                 largest = std::numeric_limits<double>::max();
    struct SCase
    {
        const char* name;
        std::function<AcDbEntity*()> make;
        bool refused;
    };
    auto test = [](double size)
    {
        auto* e = new CTestEntity;
        e->m_size = size;
        return e;
    };
    // The largest finite double stands beside infinity and NaN to show that the check asks whether
    // a number is finite, not how big it is. The bad value sits once in a point, once in an angle
    // and once in a class registered by the test, so no kind of entity is left to its own rules.
    const SCase cases[] = {
        {"a point at the largest number",
         [&] { return new AcDbLine(AcGePoint3d(-largest, 0, 0), AcGePoint3d(0, largest, 0)); }, false},
        {"a point at infinity", [&] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, -inf)); },
         true},
        {"an angle that is NaN", [&] { return new AcDbArc(AcGePoint3d(0, 0, 0), 1.0, 0.0, nan); }, true},
        {"a real of a class of its own at the largest number", [&] { return test(largest); }, false},
        {"a real of a class of its own that is NaN", [&] { return test(nan); }, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        AcDbDatabase db;
        AcDbBlockTableRecord* model = OpenModelSpace(db, AcDb::kForWrite);
        AcDbObjectId id;
        AcDbEntity* entity = c.make();
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, entity));
        model->close();
        CBrojac brojac;
        // The entity is still open from its append, so the reactor sees the close below. It is
        // removed at the end of the turn because brojac is destroyed before db.
        entity->addReactor(&brojac);
        host::ClearCommandLineOutput();
        // The close itself succeeds in closing even when it returns eInvalidInput: the object is
        // erased, not deleted, so entity stays valid for the report text below. The reactor hears
        // one change whether the entity was kept or erased.
        EXPECT_EQ(c.refused ? Acad::eInvalidInput : Acad::eOk, entity->close());
        EXPECT_EQ(c.refused, id.isErased());
        EXPECT_EQ(1, brojac.m_broj);
        const std::wstring report = c.refused ? L"\n" + std::wstring(entity->isA()->dxfName()) + L" " +
                                                    id.handle().text() +
                                                    L" holds a value that is not a number: erased.\n"
                                              : L"";
        EXPECT_EQ(report, host::CommandLineOutput());
        // Said once: the erased entity opened again is not checked again.
        if (c.refused)
        {
            ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(entity, id, AcDb::kForWrite, true));
            EXPECT_EQ(Acad::eOk, entity->close());
            EXPECT_EQ(report, host::CommandLineOutput());
        }
        entity->removeReactor(&brojac);
    }

    // Outside a drawing nothing is checked.
    AcDbLine free(AcGePoint3d(nan, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(Acad::eOk, free.close());
}

// Objects other than entities fall under the same rule: a real that is not finite erases the
// object at its write close; the dictionary that holds it stays.
TEST(DrawingDatabaseTest, WriteCloseErasesAnObjectThatWouldSaveANumberThatIsNotFinite)
{
    // Registers the class for this test; deleteAcRxClass at the end takes it out again, so that
    // other tests find the registry as it was.
    CTestMeasure::rxInit();
    const double largest = std::numeric_limits<double>::max();
    for (const double length :
         {0.0, largest, -largest, std::numeric_limits<double>::infinity(), std::nan("")})
    {
        SCOPED_TRACE(length);
        const bool refused = !std::isfinite(length);
        AcDbDatabase db;
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(Acad::eOk, db.getNamedObjectsDictionary(named, AcDb::kForWrite));
        auto* measure = new CTestMeasure;
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, named->setAt(L"MEASURE", measure, id));
        EXPECT_EQ(Acad::eOk, named->close());
        // Set while the object is still open from setAt, so the check meets the value at the write
        // close two lines further on. The dictionary was closed before that and returned eOk.
        measure->m_length = length;
        host::ClearCommandLineOutput();
        EXPECT_EQ(refused ? Acad::eInvalidInput : Acad::eOk, measure->close());
        EXPECT_EQ(refused, id.isErased());
        EXPECT_EQ(refused ? L"\nSTVTESTMEASURE " + id.handle().text() +
                                L" holds a value that is not a number: erased.\n"
                          : L"",
                  host::CommandLineOutput());
        // The process id keeps test runs in the same temporary directory from writing to one file.
        // The save has to succeed for the refused lengths too, since their object is erased by
        // then.
        const std::string file = testing::TempDir() + "measure" + std::to_string(getpid()) + ".dxf";
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(os::Utf8ToWide(file).c_str(), &why)) << os::WideToUtf8(why);
        std::remove(file.c_str());
    }
    deleteAcRxClass(CTestMeasure::desc());
}

TEST(DrawingDatabaseTest, DictionaryOwnsItsEntriesInInsertionOrder)
{
    AcDbDatabase db;
    AcDbDictionary* named = nullptr;
    db.getNamedObjectsDictionary(named, AcDb::kForWrite);
    auto* dictionary = new AcDbDictionary;
    AcDbObjectId dictionaryId, zId, aId, replacedId;
    ASSERT_EQ(Acad::eOk, named->setAt(L"S4DICT", dictionary, dictionaryId));
    EXPECT_EQ(named->objectId(), dictionary->ownerId());
    // Each key gets a dictionary of its own as entry, and the ids come back through the pointers
    // in the list. "M" is set here so that the next setAt has an entry to replace.
    for (auto [key, id] : {std::pair{L"Z", &zId}, {L"A", &aId}, {L"M", &replacedId}})
    {
        auto* entry = new AcDbDictionary;
        ASSERT_EQ(Acad::eOk, dictionary->setAt(key, entry, *id));
        entry->close();
    }
    auto* replacement = new AcDbDictionary;
    AcDbObjectId replacementId;
    // Setting a key that is taken erases the object it held and puts the new one in its place. The
    // key is not doubled: after "B" is removed, the count is 3 for Z, A and M.
    dictionary->setAt(L"M", replacement, replacementId);
    replacement->close();
    EXPECT_TRUE(replacedId.isErased());
    // An object already in the drawing is taken as it is: its own id comes back, and it is owned.
    auto* inDrawing = new AcDbDictionary;
    AcDbObjectId ownId, returned;
    ASSERT_EQ(Acad::eOk, db.addAcDbObject(ownId, inDrawing));
    ASSERT_EQ(Acad::eOk, dictionary->setAt(L"B", inDrawing, returned));
    EXPECT_EQ(ownId, returned);
    EXPECT_EQ(dictionary->objectId(), inDrawing->ownerId());
    inDrawing->close();
    AcDbObjectId foundId;
    EXPECT_EQ(Acad::eOk, dictionary->getAt(L"B", foundId));
    EXPECT_EQ(ownId, foundId);
    EXPECT_EQ(Acad::eOk, dictionary->remove(L"B"));
    EXPECT_EQ(3u, dictionary->numEntries());
    EXPECT_EQ(Acad::eOk, dictionary->remove(L"Z"));
    EXPECT_EQ(Acad::eKeyNotFound, dictionary->remove(L"Z"));
    std::vector<std::wstring> keys;
    // The iterator belongs to the caller and is deleted below. With "Z" removed, "A" and then "M"
    // are left, in the order in which they were set.
    AcDbDictionaryIterator* it = dictionary->newIterator();
    for (; !it->done(); it->next())
        keys.push_back(it->name());
    delete it;
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"M"}), keys);
    AcDbObjectId found;
    EXPECT_EQ(Acad::eOk, dictionary->getAt(L"M", found));
    EXPECT_EQ(replacementId, found);
    dictionary->close();
    named->close();
}

TEST(DrawingDatabaseTest, ClassesAreFoundByDxfNameAndKnowTheirKind)
{
    {
        // Registers the test classes for this block and takes them out at its end, which is why
        // the lookups after the block give null.
        CTestClasses classes;
        EXPECT_FALSE(CTestEntity::rxInit()); // the name is taken
        // The class name is free here, but its DXF name is held by CTestEntity, and that alone is
        // enough to refuse it.
        EXPECT_EQ(nullptr, newAcRxClass(L"COther", L"AcDbObject", 0, 0, 0, nullptr, L"STVTEST", L""));
        AcRxClass* cls = acrxFindClassByDxfName(L"STVTEST");
        ASSERT_NE(nullptr, cls);
        EXPECT_STREQ(L"CTestEntity", cls->name());
        EXPECT_STREQ(L"Stavrix7", cls->appName());
        AcRxObject* made = cls->create();
        EXPECT_TRUE(made->isKindOf(AcDbEntity::desc()));
        EXPECT_FALSE(made->isKindOf(AcDbCurve::desc()));
        EXPECT_NE(nullptr, CTestEntity::cast(made));
        EXPECT_EQ(nullptr, CTestObject::cast(made));
        EXPECT_EQ(nullptr, AcDbLine::cast(made));
        // create hands the object to the caller. It is deleted inside the block, while its class
        // is still registered.
        delete made;
        AcDbLine line;
        EXPECT_TRUE(line.isKindOf(AcDbCurve::desc()));
        EXPECT_STREQ(L"LINE", line.isA()->dxfName());
    }
    EXPECT_EQ(nullptr, acrxFindClassByDxfName(L"STVTEST"));
    EXPECT_EQ(nullptr, CTestEntity::desc());
    // Registered again, the class is found anew, by its objects too; removing another class
    // leaves it found.
    {
        CTestClasses classes;
        AcRxClass* again = acrxFindClass(L"CTestEntity");
        ASSERT_NE(nullptr, again);
        EXPECT_EQ(again, CTestEntity::desc());
        AcRxObject* made = again->create();
        // The object must give the class of the present registration, not a pointer left from the
        // block above. The same question is asked again after another class was removed, since a
        // change of the registry must not lose this one.
        EXPECT_EQ(again, made->isA());
        AcRxClass* other = newAcRxClass(L"COther", L"AcDbObject", 0, 0, 0, nullptr, L"STVOTHER", L"");
        ASSERT_NE(nullptr, other);
        deleteAcRxClass(other);
        EXPECT_EQ(again, made->isA());
        EXPECT_TRUE(made->isKindOf(AcDbEntity::desc()));
        delete made;
    }
    EXPECT_EQ(nullptr, CTestEntity::desc());
}

TEST(DrawingDatabaseTest, ClassRegistryKeepsParentsAndSharedDxfNames)
{
    // A class with a child stays until the child goes.
    AcRxClass* parent = newAcRxClass(L"CTestParent", L"AcDbEntity", 0, 0, 0, nullptr, L"STVPARENT", L"");
    ASSERT_NE(nullptr, parent);
    AcRxClass* child = newAcRxClass(L"CTestChild", L"CTestParent", 0, 0, 0, nullptr, L"", L"");
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(parent, child->myParent());
    // The call reports nothing, so the refusal shows in the lookups: the parent is still found
    // under both names. After the child goes, the same call removes it. The child has an empty DXF
    // name, which is allowed.
    deleteAcRxClass(parent);
    EXPECT_EQ(parent, acrxFindClass(L"CTestParent"));
    EXPECT_EQ(parent, acrxFindClassByDxfName(L"STVPARENT"));
    deleteAcRxClass(child);
    EXPECT_EQ(nullptr, acrxFindClass(L"CTestChild"));
    deleteAcRxClass(parent);
    EXPECT_EQ(nullptr, acrxFindClass(L"CTestParent"));
    EXPECT_EQ(nullptr, acrxFindClassByDxfName(L"STVPARENT"));

    // The kinds of one record type share its DXF name, which names the first of them.
    AcRxClass* aligned = acrxFindClass(L"AcDbAlignedDimension");
    ASSERT_NE(nullptr, aligned);
    EXPECT_EQ(aligned, acrxFindClassByDxfName(L"DIMENSION"));

    // Names fit in 63 characters.
    const std::wstring fits(63, L'N'), tooLong(64, L'L');
    AcRxClass* longest = newAcRxClass(fits.c_str(), L"AcDbEntity", 0, 0, 0, nullptr, fits.c_str(), L"");
    ASSERT_NE(nullptr, longest);
    EXPECT_EQ(longest, acrxFindClass(fits.c_str()));
    EXPECT_EQ(longest, acrxFindClassByDxfName(fits.c_str()));
    deleteAcRxClass(longest);
    EXPECT_EQ(nullptr, acrxFindClass(fits.c_str()));
    // A name of 64 characters is refused outright and not cut to 63, and this holds for the class
    // name and the DXF name alike. The refused class leaves no trace under its short name.
    EXPECT_EQ(nullptr, newAcRxClass(tooLong.c_str(), L"AcDbEntity", 0, 0, 0, nullptr, L"", L""));
    EXPECT_EQ(nullptr, newAcRxClass(L"CTestLongDxf", L"AcDbEntity", 0, 0, 0, nullptr, tooLong.c_str(), L""));
    EXPECT_EQ(nullptr, acrxFindClass(L"CTestLongDxf"));
    // An unknown parent refuses.
    EXPECT_EQ(nullptr, newAcRxClass(L"CTestOrphan", L"CNoSuchClass", 0, 0, 0, nullptr, L"", L""));
}

// Names of one length, and names that begin others, are told apart by name and by DXF name.
TEST(DrawingDatabaseTest, ClassNamesOfOneLengthOrBeginningOthersAreApart)
{
    // The pairs are chosen so that a lookup by length or by beginning alone would mix them up:
    // CTestX and CTestY have one length, and CTestX begins CTestXY, which begins CTestXYZ.
    const wchar_t* const imena[][2] = {
        {L"CTestX", L"STVX"},   {L"CTestY", L"STVY"},     {L"CTestXY", L"STVXY"},
        {L"CTestYX", L"STVYX"}, {L"CTestXYZ", L"STVXYZ"}, {L"CTestW", L"STVW"},
    };
    std::vector<AcRxClass*> klase;
    for (const auto& par : imena)
    {
        klase.push_back(newAcRxClass(par[0], L"AcDbObject", 0, 0, 0, nullptr, par[1], L""));
        ASSERT_NE(nullptr, klase.back()) << par[0];
    }
    for (size_t i = 0; i < klase.size(); ++i)
    {
        EXPECT_EQ(klase[i], acrxFindClass(imena[i][0])) << imena[i][0];
        EXPECT_EQ(klase[i], acrxFindClassByDxfName(imena[i][1])) << imena[i][1];
        // The DXF name is left empty so that the refusal can come from the taken class name alone.
        EXPECT_EQ(nullptr, newAcRxClass(imena[i][0], L"AcDbObject", 0, 0, 0, nullptr, L"", L""))
            << imena[i][0];
    }
    // "CTest" begins each of the names and "CTestZ" is as long as three of them, yet neither was
    // registered.
    EXPECT_EQ(nullptr, acrxFindClass(L"CTest"));
    EXPECT_EQ(nullptr, acrxFindClass(L"CTestZ"));
    EXPECT_EQ(nullptr, acrxFindClassByDxfName(L"STVZ"));
    for (AcRxClass* k : klase)
        deleteAcRxClass(k);
    for (const auto& par : imena)
        EXPECT_EQ(nullptr, acrxFindClass(par[0])) << par[0];
}

// The application's name is kept to its first 63 characters; the class names fit whole.
TEST(DrawingDatabaseTest, AClassKeepsItsNamesWholeAndItsApplicationTo63Characters)
{
    for (size_t duzina : {0u, 1u, 62u, 63u, 64u, 100u})
    {
        SCOPED_TRACE(duzina);
        std::wstring app;
        for (size_t i = 0; i < duzina; ++i)
            app += (wchar_t)(L'a' + i % 26);
        const std::wstring ime = L"CTestApp" + std::to_wstring(duzina),
                           dxf = L"STVAPP" + std::to_wstring(duzina);
        AcRxClass* cls = newAcRxClass(ime.c_str(), L"AcDbObject", 0, 0, 0, nullptr, dxf.c_str(), app.c_str());
        ASSERT_NE(nullptr, cls);
        EXPECT_EQ(ime, cls->name());
        EXPECT_EQ(dxf, cls->dxfName());
        EXPECT_EQ(app.substr(0, 63), cls->appName());
        EXPECT_EQ(cls, acrxFindClass(ime.c_str()));
        EXPECT_EQ(cls, acrxFindClassByDxfName(dxf.c_str()));
        deleteAcRxClass(cls);
        EXPECT_EQ(nullptr, acrxFindClass(ime.c_str()));
    }
}

TEST(DrawingDatabaseTest, DwgFilingCarriesIdsAsHandlesOfTheDrawing)
{
    CTestClasses classes;
    AcDbDatabase db;
    AcDbObjectId entityId;
    AddTestContent(db, nullptr, &entityId);
    AcDbBlockTableRecord* model = OpenModelSpace(db, AcDb::kForRead);
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    // A new iterator already stands on the first entity, so one step reaches the second.
    it->step(); // the line after the test entity
    AcDbEntity* line = nullptr;
    ASSERT_EQ(Acad::eOk, it->getEntity(line, AcDb::kForRead));
    delete it;
    model->close();

    AcDbDwgFiler out(AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
    // Both filers get the same drawing, as an id is filed as a handle and needs a drawing to be
    // turned back into an id.
    out.setDatabase(&db);
    ASSERT_EQ(Acad::eOk, line->dwgOutFields(&out));
    // Written after the fields of the line, so it has to be read after them too: the stream has no
    // names, and order alone tells the values apart.
    out.writeHardPointerId(entityId);
    AcDbDwgFiler in(out.bytes(), AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
    in.setDatabase(&db);
    AcDbLine copy;
    ASSERT_EQ(Acad::eOk, copy.dwgInFields(&in));
    EXPECT_EQ(model->objectId(), copy.ownerId());
    EXPECT_EQ(AcDb::kCopyFiler, in.filerType());
    AcDbObjectId back;
    in.readHardPointerId(&back);
    EXPECT_EQ(entityId, back);
    EXPECT_EQ(static_cast<AcDbLine*>(line)->endPoint().y, copy.endPoint().y);
    line->close();

    AcGiWorldDraw wd;
    // The copy was never appended to the drawing and still draws, as one primitive with the two
    // ends of the line.
    copy.worldDraw(&wd);
    ASSERT_EQ(1u, wd.geometry().primitives().size());
    EXPECT_EQ(2u, wd.geometry().primitives()[0].points.size());
}

// The drawing's groups of an entity, to compare two of them field by field.
std::string DxfGroups(const AcDbEntity& e)
{
    AcDbDxfFiler filer;
    e.dxfOutFields(&filer);
    return filer.toText();
}

// A multiline text filed and read back keeps contents, place, height, turn, attachment,
// style and plane.
TEST(DrawingDatabaseTest, DwgFilingKeepsEveryFieldOfAMultilineText)
{
    AcDbDatabase db;
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, db.getTextStyleTable(table, AcDb::kForWrite));
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(L"Natpisi");
    AcDbObjectId style;
    ASSERT_EQ(Acad::eOk, table->add(style, record));
    record->close();
    table->close();

    const struct
    {
        const wchar_t* contents;
        AcGePoint3d location;
        double height, rotation;
        AcDbMText::AttachmentPoint attachment;
        AcGeVector3d normal;
        bool styled;
    } cases[] = {
        {L"", AcGePoint3d(0, 0, 0), 1.0, 0.0, AcDbMText::kTopLeft, AcGeVector3d(0, 0, 1), false},
        {L"Poz 12", AcGePoint3d(1.5, -2, 3), 2.5, 0.7, AcDbMText::kMiddleCenter, AcGeVector3d(0, 0, 1), true},
        {L"{\\fArial;12}\\P\u0160ipka \u00d810", AcGePoint3d(-40, 7.25, 0), 0.18, 5.5,
         AcDbMText::kBottomRight, AcGeVector3d(0, 1, 1), true},
        {L"x\\Py", AcGePoint3d(100, 200, -5), 10.0, 3.1, AcDbMText::kBottomLeft, AcGeVector3d(1, 0, 0),
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.height);
        AcDbMText text;
        text.setContents(c.contents);
        ASSERT_EQ(Acad::eOk, text.setLocation(c.location));
        ASSERT_EQ(Acad::eOk, text.setTextHeight(c.height));
        ASSERT_EQ(Acad::eOk, text.setNormal(c.normal));
        ASSERT_EQ(Acad::eOk, text.setRotation(c.rotation));
        ASSERT_EQ(Acad::eOk, text.setAttachment(c.attachment));
        if (c.styled)
        {
            ASSERT_EQ(Acad::eOk, text.setTextStyle(style));
        }

        // No drawing is set on these filers, unlike in the line test above, and the style still
        // has to come back when one was given.
        AcDbDwgFiler out(AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
        ASSERT_EQ(Acad::eOk, text.dwgOutFields(&out));
        AcDbDwgFiler in(out.bytes(), AcDb::kDHL_CURRENT, AcDb::kCopyFiler);
        AcDbMText copy;
        ASSERT_EQ(Acad::eOk, copy.dwgInFields(&in));
        EXPECT_STREQ(c.contents, copy.contents());
        EXPECT_TRUE(c.location.isEqualTo(copy.location()));
        EXPECT_DOUBLE_EQ(c.height, copy.textHeight());
        EXPECT_NEAR(c.rotation, copy.rotation(), 1e-12);
        EXPECT_EQ(c.attachment, copy.attachment());
        // The normals are compared at unit length: (0, 1, 1) comes back as about (0, 0.707,
        // 0.707).
        EXPECT_TRUE(c.normal.normal().isEqualTo(copy.normal()));
        EXPECT_EQ(DxfGroups(text), DxfGroups(copy));
        EXPECT_EQ(c.styled, DxfGroups(copy).find("Natpisi") != std::string::npos);
        // Nothing is left over for a later field.
        Adesk::Int16 more = 0;
        // Reaching the end here means dwgInFields took exactly as much as dwgOutFields wrote. A
        // field written but not read would leave bytes over and shift whatever is filed next.
        EXPECT_EQ(Acad::eEndOfFile, in.readInt16(&more));
    }
}

// A multiline text draws one text a paragraph, without its format codes and braces; an escaped
// backslash or brace is drawn as itself, and a backslash closing the contents stays.
TEST(DrawingDatabaseTest, AMultilineTextDrawsItsParagraphsWithoutTheirFormatCodes)
{
    // A code with a value runs up to its semicolon and vanishes with it, so "\H2.5;A\W0.8;B" draws
    // "AB". "\P" ends a paragraph even at the start or end of the contents: "\Pz\P" gives an empty
    // text, "z" and another empty text, and the empty ones are drawn as primitives too.
    const struct
    {
        const wchar_t* contents;
        std::vector<std::wstring> lines;
    } cases[] = {
        {L"Poz 12", {L"Poz 12"}},
        {L"x\\Py", {L"x", L"y"}},
        {L"{\\fArial;12}\\P\\H2.5;A\\W0.8;B", {L"12", L"AB"}},
        {L"a\\\\b\\{c\\}", {L"a\\b{c}"}},
        {L"{\\C1;red} end\\", {L"red end\\"}},
        {L"\\Pz\\P", {L"", L"z", L""}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(os::WideToUtf8(c.contents));
        AcDbMText text;
        text.setContents(c.contents);
        AcGiWorldDraw wd;
        text.worldDraw(&wd);
        std::vector<std::wstring> drawn;
        for (const AcGiWorldGeometry::Primitive& p : wd.geometry().primitives())
        {
            EXPECT_EQ(AcGiWorldGeometry::Primitive::kText, p.kind);
            drawn.push_back(p.text);
        }
        EXPECT_EQ(c.lines, drawn);
    }
}

// A drawing opened where a closed one lay may get its address; its serial is new all the same.
TEST(DrawingDatabaseTest, SerialsAreNeverReusedAndNameTheWorkingDrawing)
{
    AcDbHostApplicationServices* host = acdbHostApplicationServices();
    // Serial 0 means that no drawing is the working one. The check needs earlier tests in the same
    // process to have cleared theirs.
    EXPECT_EQ(0u, host->workingDatabaseSerial());
    std::set<uint64_t> serials;
    for (int i = 0; i < 3; ++i)
    {
        auto db = std::make_unique<AcDbDatabase>(i != 1);
        EXPECT_GT(db->serial(), 0u);
        EXPECT_TRUE(serials.insert(db->serial()).second);
        host->setWorkingDatabase(db.get());
        EXPECT_EQ(db->serial(), host->workingDatabaseSerial());
        // Cleared before db is destroyed at the end of the turn, so that the host is not left with
        // a drawing that is gone.
        host->setWorkingDatabase(nullptr);
    }
    EXPECT_EQ(0u, host->workingDatabaseSerial());
}
} // namespace

} // namespace DrawingDatabaseTests
