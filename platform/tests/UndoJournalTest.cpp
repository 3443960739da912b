/*
 * Checks that undo marks on a drawing database restore it exactly. Small helpers add, move, erase
 * and read lines by object id, closing what they open so that the next open can succeed. The tests
 * begin a mark, change objects, then roll back or drop the mark. Text turns the whole drawing into
 * DXF text, so one string comparison before and after covers everything the writer puts out.
 */
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DxfDrawingWriter.h"

#include <gtest/gtest.h>

namespace UndoJournalTests
{
namespace
{
std::string Text(const AcDbDatabase& db)
{
    AcDbDxfFiler filer;
    DxfDrawingWriter(db).write(filer);
    return filer.toText();
}

// The line runs from (x, 0) to (x, 1), so its start x is enough to recognise it later. The
// returned id stays usable after the line is closed, which is how the other helpers reach it.
AcDbObjectId AddLine(AcDbDatabase& db, double x)
{
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    AcDbObjectId id;
    auto* line = new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
    model->appendAcDbEntity(id, line);
    line->close();
    model->close();
    return id;
}

// Only the start point moves; the end point keeps its place. A failed ASSERT leaves just this
// helper, so the calling test goes on with the line unmoved.
void MoveLine(AcDbObjectId id, double x)
{
    AcDbLine* line = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(line, id, AcDb::kForWrite));
    line->setStartPoint(AcGePoint3d(x, 0, 0));
    line->close();
}

// Gives -1 when the id cannot be opened. The tests place lines at positive x only, so -1 can be
// read as "no such line".
double StartX(AcDbObjectId id)
{
    AcDbLine* line = nullptr;
    if (acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk) return -1;
    double x = line->startPoint().x;
    line->close();
    return x;
}

void Erase(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(object, id, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, object->erase());
    object->close();
}

// Every kind of change the journal keeps, rolled back: the drawing saves as before.
TEST(UndoJournalTest, RollbackGivesTheDrawingBack)
{
    AcDbDatabase db;
    AcDbObjectId kept = AddLine(db, 1), erased = AddLine(db, 2);
    AcDbDictionary* named = nullptr;
    db.getNamedObjectsDictionary(named, AcDb::kForWrite);
    AcDbObjectId old;
    auto* entry = new AcDbDictionary;
    named->setAt(L"OLD", entry, old);
    entry->close();
    named->close();
    const std::string before = Text(db);
    // Adding objects uses up handles, so the seed has to come back as well, or later objects would
    // be numbered differently than if the changes had never happened.
    const AcDbHandle seed = db.handseed();

    int mark = db.beginUndoMark();
    MoveLine(kept, 10);
    // The second move finds the line at 10. The rollback must still end at 1, the value from
    // before the mark.
    MoveLine(kept, 20);
    Erase(erased);
    AcDbObjectId added = AddLine(db, 3);
    db.getNamedObjectsDictionary(named, AcDb::kForWrite);
    AcDbObjectId fresh;
    auto* other = new AcDbDictionary;
    named->setAt(L"NEW", other, fresh);
    other->close();
    named->remove(L"OLD");
    named->close();
    AcDbLayerTable* layers = nullptr;
    db.getLayerTable(layers, AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"S4");
    layers->add(layer);
    layer->close();
    layers->close();
    // Proves that the changes show in the text; otherwise the equality after the rollback would
    // prove nothing.
    ASSERT_NE(before, Text(db));

    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    EXPECT_EQ(before, Text(db));
    EXPECT_EQ(seed, db.handseed());
    EXPECT_EQ(1.0, StartX(kept)); // the same id names the restored object
    EXPECT_FALSE(erased.isErased());
    AcDbObject* gone = nullptr;
    EXPECT_EQ(Acad::eNullObjectId, acdbOpenObject(gone, added, AcDb::kForRead));
    // The entry removed from the dictionary is owned by the named objects dictionary again.
    EXPECT_EQ(named->objectId(), old.object()->ownerId());
    // Rolling back also closes the mark.
    EXPECT_EQ(0, db.undoMarkDepth());

    // Handles given again after the rollback are new objects of their own.
    AcDbObjectId again = AddLine(db, 4);
    // The restored seed hands out the same handle a second time. The ids must still differ: the
    // new one opens the line at 4, while the one from before the rollback stays dead.
    EXPECT_EQ(added.handle(), again.handle());
    EXPECT_EQ(4.0, StartX(again));
    EXPECT_EQ(-1.0, StartX(added));
}

// A rollback gives back the fields every entity has.
TEST(UndoJournalTest, RollbackGivesBackTheCommonFieldsOfAnEntity)
{
    AcDbDatabase db;
    AcDbObjectId id = AddLine(db, 1);
    const std::string before = Text(db);
    int mark = db.beginUndoMark();
    AcDbLine* line = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(line, id, AcDb::kForWrite));
    line->setColorIndex(5);
    line->setLinetype(L"DASHED");
    line->close();
    ASSERT_NE(before, Text(db));

    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    EXPECT_EQ(before, Text(db));
}

// A rollback gives back what a command changed on a layer: its colour, on, locked, frozen.
TEST(UndoJournalTest, RollbackGivesBackTheStateOfALayer)
{
    AcDbDatabase db;
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(Acad::eOk, db.getLayerTable(layers, AcDb::kForWrite));
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(L"Armatura");
    layer->setColorIndex(3);
    layer->setIsOff(true);
    layer->setIsLocked(true);
    AcDbObjectId id;
    layers->add(id, layer);
    layer->close();
    layers->close();
    const std::string before = Text(db);

    int mark = db.beginUndoMark();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(layer, id, AcDb::kForWrite));
    // Each of the four values set here differs from the one before the mark, so a field left out
    // of the restore would show.
    layer->setColorIndex(1);
    layer->setIsOff(false);
    layer->setIsLocked(false);
    layer->setIsFrozen(true);
    layer->close();
    ASSERT_NE(before, Text(db));

    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    EXPECT_EQ(before, Text(db));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(layer, id, AcDb::kForRead));
    EXPECT_EQ(3, layer->colorIndex());
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isLocked());
    EXPECT_FALSE(layer->isFrozen());
    layer->close();
}

TEST(UndoJournalTest, MarksNest)
{
    AcDbDatabase db;
    AcDbObjectId line = AddLine(db, 1);

    // Rolling back the inner mark keeps what the outer one journaled before it.
    int outer = db.beginUndoMark();
    MoveLine(line, 2);
    int inner = db.beginUndoMark();
    // Marks are numbered by depth, one above the mark that encloses them.
    EXPECT_EQ(outer + 1, inner);
    MoveLine(line, 3);
    AcDbObjectId added = AddLine(db, 9);
    // Undoes the move to 3 and the added line, but not the move to 2, which came before the inner
    // mark.
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(inner));
    EXPECT_EQ(2.0, StartX(line));
    EXPECT_EQ(-1.0, StartX(added));

    // A dropped inner mark hands its entries to the outer one.
    inner = db.beginUndoMark();
    MoveLine(line, 4);
    added = AddLine(db, 9);
    // Dropping undoes nothing, so the line stays at 4 and the added line stays in the drawing.
    ASSERT_EQ(Acad::eOk, db.dropUndoMark(inner));
    EXPECT_EQ(4.0, StartX(line));
    // Goes back over both the outer mark's own move to 2 and the entries taken over from the
    // dropped mark, so the line ends at 1.
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(outer));
    EXPECT_EQ(1.0, StartX(line));
    EXPECT_EQ(-1.0, StartX(added));

    // Without a mark nothing is journaled and nothing rolls back.
    MoveLine(line, 5);
    // The outer mark was closed by its rollback, so no mark 1 is open and the call must leave the
    // line alone.
    EXPECT_EQ(Acad::eInvalidInput, db.rollBackToUndoMark(1));
    EXPECT_EQ(5.0, StartX(line));
    int mark = db.beginUndoMark();
    MoveLine(line, 6);
    ASSERT_EQ(Acad::eOk, db.dropUndoMark(mark));
    EXPECT_EQ(Acad::eInvalidInput, db.rollBackToUndoMark(mark));
    EXPECT_EQ(6.0, StartX(line));
}

// The first write open keeps the snapshot: a second one, or an upgrade, must not replace it.
TEST(UndoJournalTest, OneSnapshotPerObjectAndMark)
{
    AcDbDatabase db;
    AcDbObjectId id = AddLine(db, 1);
    int mark = db.beginUndoMark();
    MoveLine(id, 2);
    AcDbLine* line = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(line, id, AcDb::kForRead));
    // The object was already journaled by MoveLine under this mark. A snapshot taken at the
    // upgrade would hold 2, and the rollback would stop there instead of at 1.
    ASSERT_EQ(Acad::eOk, line->upgradeOpen());
    line->setStartPoint(AcGePoint3d(3, 0, 0));
    line->close();
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    EXPECT_EQ(1.0, StartX(id));
}
} // namespace

} // namespace UndoJournalTests
