// Change stamps of objects and drawings, and the aperture index built on them.
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/ApertureIndex.h"
#include "host/DbDatabase.h"
#include "host/EntityHitTest.h"
#include "os/CodePage.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ChangeStampTests
{
namespace
{
// Appends the entity to model space and returns its id. The drawing owns the entity from then on,
// so it is closed here and not deleted. Table, entity and record are all closed, since an object
// left open for write would block later opens.
AcDbObjectId AddEntity(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    AcDbObjectId id;
    model->appendAcDbEntity(id, entity);
    entity->close();
    model->close();
    return id;
}

AcDbObjectId AddLine(AcDbDatabase& db, double x0, double y0, double x1, double y1)
{
    return AddEntity(db, new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
}

// Reads the stamp through the id without opening the object, so that asking cannot itself count as
// an access. An id without an object gives 0.
uint64_t StampOf(AcDbObjectId id)
{
    return id.object() ? id.object()->changeStamp() : 0;
}

// Each kind of change moves the object's stamp and the drawing's to a stamp not seen before;
// reading does not.
TEST(ChangeStampTest, EveryChangeGivesNewStampsAndAReadNone)
{
    AcDbDatabase db;
    const AcDbObjectId line = AddLine(db, 0, 0, 1, 0);
    const AcDbObjectId other = AddLine(db, 5, 0, 6, 0);
    const auto write = [](AcDbObjectId id, const std::function<void(AcDbObject*)>& change)
    {
        AcDbObject* object = nullptr;
        // The last argument admits erased objects; without it the case that undoes the erasure
        // could not open the line.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(object, id, AcDb::kForWrite, true));
        change(object);
        object->close();
    };
    // Set by the case that begins the undo mark and used by the rollback case after it.
    int mark = 0;
    // The cases run in this order on the same line and build on each other, so they cannot be
    // reordered freely: the erasure precedes its undoing, and the undo mark precedes the rollback.
    const struct
    {
        const char* name;
        std::function<void()> change;
        bool moves;
    } cases[] = {
        {"a read open and close",
         [&]
         {
             AcDbObject* object = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(object, line, AcDb::kForRead));
             object->close();
         },
         false},
        {"a write open and close", [&] { write(line, [](AcDbObject*) {}); }, true},
        {"a new end point",
         [&] {
             write(line, [](AcDbObject* o) { static_cast<AcDbLine*>(o)->setEndPoint(AcGePoint3d(2, 0, 0)); });
         },
         true},
        {"an upgraded open",
         [&]
         {
             AcDbObject* object = nullptr;
             ASSERT_EQ(Acad::eOk, acdbOpenObject(object, line, AcDb::kForRead));
             ASSERT_EQ(Acad::eOk, object->upgradeOpen());
             object->close();
         },
         true},
        {"an erasure", [&] { write(line, [](AcDbObject* o) { o->erase(); }); }, true},
        {"the erasure undone", [&] { write(line, [](AcDbObject* o) { o->erase(false); }); }, true},
        {"a change under an undo mark",
         [&]
         {
             // The mark is begun before the write, so the rollback takes the end point from 9 back
             // to 2.
             mark = db.beginUndoMark();
             write(line, [](AcDbObject* o) { static_cast<AcDbLine*>(o)->setEndPoint(AcGePoint3d(9, 0, 0)); });
         },
         true},
        {"the rollback", [&] { ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark)); }, true},
        {"a new owner", [&] { write(line, [&](AcDbObject* o) { o->setOwnerId(other); }); }, true},
    };
    uint64_t before = StampOf(line), drawing = db.changeStamp();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.change();
        // The same flag serves both directions: where nothing should move, a greater stamp is the
        // failure.
        EXPECT_EQ(c.moves, StampOf(line) > before);
        EXPECT_EQ(c.moves, db.changeStamp() > drawing);
        if (c.moves)
        {
            // The object takes the drawing's newest stamp, not a count of its own.
            EXPECT_EQ(db.changeStamp(), StampOf(line));
        }
        // Each case is measured against the state the previous one left.
        before = StampOf(line);
        drawing = db.changeStamp();
    }
    EXPECT_NE(StampOf(line), StampOf(other));
    // The end point was set to 2, then to 9 under the mark, then rolled back. The line is read at
    // the end to show that the stamps rose although the old value returned.
    EXPECT_EQ(2.0,
              [&]
              {
                  AcDbLine* l = nullptr;
                  acdbOpenObject(l, line, AcDb::kForRead);
                  const double x = l->endPoint().x;
                  l->close();
                  return x;
              }());
}

// Changes of the drawing as a whole: an entity added, one taken back by an undo, the product's
// visibility.
TEST(ChangeStampTest, AddingUndoingAnAddAndTheProductsVisibilityMoveTheDrawingsStamp)
{
    AcDbDatabase db;
    uint64_t drawing = db.changeStamp();
    const int mark = db.beginUndoMark();
    AddLine(db, 0, 0, 1, 0);
    EXPECT_GT(db.changeStamp(), drawing);
    drawing = db.changeStamp();
    // Taking back the added line moves the stamp forward, not back to its value before the add. A
    // reader that remembers the old stamp therefore still notices the change.
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    EXPECT_GT(db.changeStamp(), drawing);
    drawing = db.changeStamp();
    // A new drawing already has the product visible, so setting it again changes nothing and gives
    // no stamp.
    db.setProductVisible(true);
    EXPECT_EQ(drawing, db.changeStamp());
    db.setProductVisible(false);
    EXPECT_GT(db.changeStamp(), drawing);
    AcDbDatabase another;
    // Stamps differ between drawings as well, so a remembered stamp does not match another drawing
    // by chance.
    EXPECT_NE(another.changeStamp(), db.changeStamp());
}

// A drawing read in over the content leaves no undo mark of the content before: a roll back to
// one is refused and the drawing read stays whole, its undo marks from 1 again.
TEST(ChangeStampTest, ReadingADrawingInDropsTheUndoMarksOfTheOldContent)
{
    CScratchFolder folder;
    const std::wstring file = os::Utf8ToWide((folder.Path() / "dva.dxf").string());
    {
        // Writes a file with two lines; this drawing is gone before the one that reads the file is
        // made.
        AcDbDatabase saved;
        AddLine(saved, 0, 0, 1, 0);
        AddLine(saved, 0, 1, 1, 1);
        ASSERT_EQ(Acad::eOk, saved.dxfOut(file.c_str()));
    }
    AcDbDatabase db;
    // Two marks, each with a line after it, leave an undo history that belongs to the content
    // about to be replaced.
    const int first = db.beginUndoMark();
    AddLine(db, 5, 5, 6, 6);
    const int second = db.beginUndoMark();
    AddLine(db, 7, 7, 8, 8);
    EXPECT_EQ(2, second);
    ASSERT_EQ(Acad::eOk, db.dxfIn(file.c_str()));
    // Both marks are tried, as neither the later nor the earlier one may reach into the drawing
    // just read.
    EXPECT_EQ(Acad::eInvalidInput, db.rollBackToUndoMark(second));
    EXPECT_EQ(Acad::eInvalidInput, db.rollBackToUndoMark(first));
    int lines = 0;
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    for (; !it->done(); it->step())
        ++lines;
    // The iterator belongs to the caller and is deleted before the record it walks is closed.
    delete it;
    model->close();
    // Two lines are those of the file; the two drawn before the read are gone.
    EXPECT_EQ(2, lines);
    EXPECT_EQ(1, db.beginUndoMark());
}

// The index answers, in model-space order, every entity the aperture test finds over a grid of
// points near and far, and is made again after a change only.
TEST(ApertureIndexTest, CandidatesHoldEveryHitInOrderAndTheIndexFollowsChanges)
{
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(AddLine(db, 10.0 * (i % 8), 10.0 * (i / 8), 10.0 * (i % 8) + 4, 10.0 * (i / 8) + 3));
    // The circle's box spans 5 to 55 in x and -5 to 45 in y, so it is a candidate at many points
    // its curve does not touch.
    ids.push_back(AddEntity(db, new AcDbCircle(AcGePoint3d(30, 20, 0), AcGeVector3d(0, 0, 1), 25)));
    ids.push_back(AddLine(db, -500, -500, 500, 500));
    host::CApertureIndex index;
    // Compares the index with a plain test of every entity at 49 x 37 points. The ids are kept in
    // the order of appending, so the hits come out in model-space order.
    const auto check = [&](double radius)
    {
        for (double x = -20; x <= 100; x += 2.5)
            for (double y = -20; y <= 70; y += 2.5)
            {
                const AcGePoint3d p(x, y, 0);
                std::vector<AcDbObjectId> hits;
                for (const AcDbObjectId& id : ids)
                {
                    AcDbEntity* e = nullptr;
                    if (acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) continue;
                    if (host::TouchesAperture(*e, p, radius)) hits.push_back(id);
                    e->close();
                }
                const std::vector<AcDbObjectId> candidates = index.Candidates(&db, p, radius);
                // The search for each hit goes on from where the last was found and never turns
                // back. It therefore fails when a hit is missing and also when it is out of order,
                // while extra candidates are passed over.
                size_t at = 0;
                for (const AcDbObjectId& hit : hits)
                {
                    while (at < candidates.size() && !(candidates[at] == hit))
                        ++at;
                    ASSERT_LT(at, candidates.size()) << x << ", " << y << " radius " << radius;
                }
                // Far from everything but the long diagonal and the circle's box.
                EXPECT_LE(candidates.size(), 8u) << x << ", " << y;
            }
    };
    check(0.5);
    check(3);
    // Two rounds with different radii were answered by one build, so the radius is not part of
    // what is built.
    EXPECT_EQ(1, index.builds());
    // A line moved is found at its new place, not at the old one.
    AcDbLine* moved = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(moved, ids[0], AcDb::kForWrite));
    moved->setStartPoint(AcGePoint3d(90, 60, 0));
    moved->setEndPoint(AcGePoint3d(95, 65, 0));
    moved->close();
    const auto has = [&](const AcGePoint3d& p)
    {
        const std::vector<AcDbObjectId> c = index.Candidates(&db, p, 0.5);
        return std::find(c.begin(), c.end(), ids[0]) != c.end();
    };
    // (92.5, 62.5) is the middle of the line at its new place, and (2, 1.5) was its middle at the
    // old one.
    EXPECT_TRUE(has(AcGePoint3d(92.5, 62.5, 0)));
    EXPECT_FALSE(has(AcGePoint3d(2, 1.5, 0)));
    // The first query after the change made the index again; the second used it as it was.
    EXPECT_EQ(2, index.builds());
    // The full comparison is repeated with the line moved and a third radius, still without
    // another build.
    check(1);
    EXPECT_EQ(2, index.builds());
    // Another drawing, and none.
    AcDbDatabase empty;
    // The index last served a full drawing, so an empty answer shows it does not reuse that
    // content for another one. A null drawing gives an empty list as well.
    EXPECT_TRUE(index.Candidates(&empty, AcGePoint3d(0, 0, 0), 1).empty());
    EXPECT_TRUE(index.Candidates(nullptr, AcGePoint3d(0, 0, 0), 1).empty());
}
} // namespace
} // namespace ChangeStampTests
