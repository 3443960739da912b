// 3D polylines in a drawing: vertices entering it with the polyline, moving, erasing and undo
// through the polyline, and what it draws.
#include "host/AcDb3dPolyline.h"
#include "host/AcDbSequenceEnd.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbExtents.h"
#include "host/DxfDrawingWriter.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace AcDb3dPolylineTests
{
namespace
{
// The whole drawing as DXF text. The tests search it for entity names and compare complete
// snapshots around an undo.
std::string Text(const AcDbDatabase& db)
{
    AcDbDxfFiler filer;
    DxfDrawingWriter(db).write(filer);
    return filer.toText();
}

// Appends the entity to model space and closes it, so a caller that wants to go on using it must
// open it again through the returned id. The block table is closed as soon as the model space
// record is open.
AcDbObjectId Add(AcDbDatabase& db, AcDbEntity* entity)
{
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    AcDbObjectId id;
    EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, entity));
    entity->close();
    model->close();
    return id;
}

AcGePoint3dArray Points(std::initializer_list<AcGePoint3d> points)
{
    AcGePoint3dArray array;
    for (const AcGePoint3d& p : points)
        array.append(p);
    return array;
}

// The ids in iteration order. The list is also empty when the polyline does not open for reading,
// so the tests close a polyline they hold for writing before they ask.
std::vector<AcDbObjectId> VertexIds(AcDbObjectId id)
{
    std::vector<AcDbObjectId> ids;
    AcDb3dPolyline* polyline = nullptr;
    if (acdbOpenObject(polyline, id, AcDb::kForRead) != Acad::eOk) return ids;
    // The iterator belongs to the caller, hence the unique_ptr.
    std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
    for (; !it->done(); it->step())
        ids.push_back(it->objectId());
    polyline->close();
    return ids;
}

// The positions of the vertices, each opened for read; empty when one does not open.
std::vector<AcGePoint3d> Positions(AcDbObjectId id)
{
    std::vector<AcGePoint3d> points;
    for (const AcDbObjectId& vertexId : VertexIds(id))
    {
        AcDb3dPolylineVertex* vertex = nullptr;
        // A partial list is dropped, so a vertex left open shows up as a wrong count in
        // ExpectPoints.
        if (acdbOpenObject(vertex, vertexId, AcDb::kForRead) != Acad::eOk) return {};
        points.push_back(vertex->position());
        vertex->close();
    }
    return points;
}

void ExpectPoints(const std::vector<AcGePoint3d>& expected, const std::vector<AcGePoint3d>& actual)
{
    // The sizes must agree before the loop, which indexes both lists. A failure here leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(expected[i].isEqualTo(actual[i])) << i;
}

// Vertices given before and after the polyline is in the drawing join it in order, owned by it,
// with its colour of the moment; the sequence end follows them.
TEST(AcDb3dPolylineTest, VerticesEnterTheDrawingOwnedByThePolylineInOrder)
{
    AcDbDatabase db;
    const AcGePoint3d a(0, 0, 0), b(10, 0, 2), c(10, 10, 4);
    auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, Points({a, b}), false);
    const AcDbObjectId id = Add(db, polyline);
    // Open for read on purpose, so that the first append below is refused.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(polyline, id, AcDb::kForRead));
    // Refused, the vertex stays the caller's.
    auto* late = new AcDb3dPolylineVertex(c);
    EXPECT_EQ(Acad::eNotOpenForWrite, polyline->appendVertex(late));
    ASSERT_EQ(Acad::eOk, polyline->upgradeOpen());
    // Set after a and b are already in the drawing, so only the vertex appended next picks up
    // colour 3.
    polyline->setColorIndex(3);
    ASSERT_EQ(Acad::eOk, polyline->appendVertex(late));
    AcGePoint3d end;
    // The new end is visible at once, before the polyline is closed.
    EXPECT_EQ(Acad::eOk, polyline->getEndPoint(end));
    EXPECT_TRUE(c.isEqualTo(end));
    polyline->close();
    ExpectPoints({a, b, c}, Positions(id));
    for (const AcDbObjectId& vertexId : VertexIds(id))
    {
        auto* vertex = AcDb3dPolylineVertex::cast(vertexId.object());
        ASSERT_TRUE(vertex);
        EXPECT_EQ(id, vertex->ownerId());
        // Vertices a and b keep 256, the by-layer colour; c has the 3 that the polyline had when c
        // was appended.
        EXPECT_EQ(vertex->position().isEqualTo(c) ? 3 : 256, vertex->colorIndex());
        EXPECT_EQ(AcDb::k3dSimpleVertex, vertex->vertexType());
    }
    const std::string text = Text(db);
    const size_t at = text.find("\nPOLYLINE\n");
    ASSERT_NE(std::string::npos, at);
    // The search runs from the POLYLINE entry to the first VERTEX and from the end of the text to
    // the last. Being strictly less, first and last must be two different entries.
    const size_t first = text.find("\nVERTEX\n", at), last = text.rfind("\nVERTEX\n"),
                 seqend = text.find("\nSEQEND\n", at);
    EXPECT_LT(first, last);
    EXPECT_LT(last, seqend);
    // Entities built into DXF need no class record, so writing them must not add one.
    EXPECT_EQ(std::string::npos, text.find("\nCLASS\n"));
}

// A move opens every vertex for writing; a rollback brings back the positions, a vertex appended
// since the mark goes, and an erase of the polyline takes its vertices and end with it.
TEST(AcDb3dPolylineTest, MovesErasuresAndUndoReachTheVertices)
{
    AcDbDatabase db;
    const AcGePoint3d a(0, 0, 0), b(10, 0, 2);
    const AcDbObjectId id = Add(db, new AcDb3dPolyline(AcDb::k3dSimplePoly, Points({a, b}), true));
    // Taken before any change; both rollbacks below must reproduce this text exactly, which also
    // covers data that the position checks do not see.
    const std::string before = Text(db);
    const std::vector<AcDbObjectId> vertices = VertexIds(id);
    ASSERT_EQ(2u, vertices.size());

    const int mark = db.beginUndoMark();
    AcDb3dPolyline* polyline = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(polyline, id, AcDb::kForWrite));
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // The axes are the same on both sides and only the origin differs, so this is a pure shift by
    // (1, 2, 3): b goes from (10, 0, 2) to (11, 2, 5).
    const AcGeMatrix3d move =
        AcGeMatrix3d::alignCoordSys(AcGePoint3d(), x, y, z, AcGePoint3d(1, 2, 3), x, y, z);
    ASSERT_EQ(Acad::eOk, polyline->transformBy(move));
    // Appended after the move, so this vertex stays at (5, 5, 5).
    ASSERT_EQ(Acad::eOk, polyline->appendVertex(new AcDb3dPolylineVertex(AcGePoint3d(5, 5, 5))));
    polyline->close();
    ExpectPoints({AcGePoint3d(1, 2, 3), AcGePoint3d(11, 2, 5), AcGePoint3d(5, 5, 5)}, Positions(id));
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    ExpectPoints({a, b}, Positions(id));
    EXPECT_EQ(before, Text(db));

    // A vertex open elsewhere refuses the erase, and nothing is erased.
    AcDbObject* held = nullptr;
    // The second vertex is the one held. An erase that worked through the vertices in order and
    // stopped there would leave the first one erased, which the check on vertices[0] catches.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(held, vertices[1], AcDb::kForRead));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(polyline, id, AcDb::kForWrite));
    EXPECT_NE(Acad::eOk, polyline->erase());
    polyline->close();
    held->close();
    EXPECT_FALSE(vertices[0].isErased());

    // A fresh mark, because the first one has been rolled back already.
    const int erasing = db.beginUndoMark();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(polyline, id, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, polyline->erase());
    polyline->close();
    for (const AcDbObjectId& vertex : vertices)
        EXPECT_TRUE(vertex.isErased());
    // The text is checked besides the erased flags, so neither a vertex nor the sequence end may
    // remain in the written drawing.
    EXPECT_EQ(std::string::npos, Text(db).find("\nVERTEX\n"));
    EXPECT_EQ(std::string::npos, Text(db).find("\nSEQEND\n"));
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(erasing));
    EXPECT_EQ(before, Text(db));
}

// The drawing joins the vertices, back to the first when closed (from three vertices); an erased
// vertex is left out of the drawing and the iteration alike.
TEST(AcDb3dPolylineTest, DrawsItsVerticesClosedFromThree)
{
    AcDbDatabase db;
    const AcGePoint3d a(0, 0, 0), b(10, 0, 2), c(10, 10, -4);
    struct SCase
    {
        std::vector<AcGePoint3d> vertices;
        bool closed;
        // The points of the single expected primitive; empty means that nothing is drawn.
        std::vector<AcGePoint3d> drawn;
    } cases[] = {
        {{a, b, c}, true, {a, b, c, a}},
        {{a, b, c}, false, {a, b, c}},
        {{a, b}, true, {a, b}},
        {{a}, true, {}},
        {{}, false, {}},
    };
    // Each case adds another polyline to the same database, but worldDraw gets a new AcGiWorldDraw
    // every time, so only the current polyline's primitives are counted.
    for (const SCase& k : cases)
    {
        AcGePoint3dArray points;
        for (const AcGePoint3d& p : k.vertices)
            points.append(p);
        const AcDbObjectId id = Add(db, new AcDb3dPolyline(AcDb::k3dSimplePoly, points, k.closed));
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForRead));
        AcGiWorldDraw wd;
        entity->worldDraw(&wd);
        AcDbExtents extents;
        // Extents follow what is drawn: a lone vertex has a position but draws nothing, so it
        // gives eNotApplicable just like no vertex at all.
        EXPECT_EQ(k.drawn.empty() ? Acad::eNotApplicable : Acad::eOk, entity->getGeomExtents(extents));
        entity->close();
        const auto& drawn = wd.geometry().primitives();
        ASSERT_EQ(k.drawn.empty() ? 0u : 1u, drawn.size()) << k.vertices.size() << k.closed;
        if (!k.drawn.empty()) ExpectPoints(k.drawn, drawn[0].points);
    }
    const AcDbObjectId id = Add(db, new AcDb3dPolyline(AcDb::k3dSimplePoly, Points({a, b, c}), false));
    AcDbObject* vertex = nullptr;
    // The middle vertex is opened directly by its id while the polyline is closed, so the polyline
    // must notice an erase it did not perform itself.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(vertex, VertexIds(id)[1], AcDb::kForWrite));
    vertex->erase();
    vertex->close();
    ExpectPoints({a, c}, Positions(id));
}
// Before the polyline is in a drawing its vertices are its own: appended, moved, closed and
// opened there, they enter the drawing as they stand; with no vertex it has no ends.
TEST(AcDb3dPolylineTest, APolylineOutsideTheDrawingKeepsItsVerticesUntilAdded)
{
    const AcGePoint3d a(0, 0, 0), b(10, 0, 2), c(10, 10, 4);
    AcDb3dPolyline empty;
    AcGePoint3d end;
    EXPECT_EQ(Acad::eInvalidInput, empty.getStartPoint(end));
    EXPECT_EQ(Acad::eInvalidInput, empty.getEndPoint(end));

    // Not yet in a database: the vertices have no ids to open, so the checks up to Add go through
    // the polyline's own methods.
    auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, Points({a}), false);
    EXPECT_EQ(Acad::eInvalidInput, polyline->appendVertex(nullptr));
    ASSERT_EQ(Acad::eOk, polyline->appendVertex(new AcDb3dPolylineVertex(b)));
    ASSERT_EQ(Acad::eOk, polyline->appendVertex(new AcDb3dPolylineVertex(c)));
    const AcGeVector3d x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const AcGePoint3d to(1, 2, 3);
    ASSERT_EQ(Acad::eOk,
              polyline->transformBy(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), x, y, z, to, x, y, z)));
    // Subtracting the origin turns the target point into a vector. The results are (1, 2, 3), (11,
    // 2, 5) and (11, 12, 7).
    const AcGePoint3d a1 = a + (to - AcGePoint3d()), b1 = b + (to - AcGePoint3d()),
                      c1 = c + (to - AcGePoint3d());
    AcGePoint3d start;
    ASSERT_EQ(Acad::eOk, polyline->getStartPoint(start));
    EXPECT_TRUE(a1.isEqualTo(start));
    ASSERT_EQ(Acad::eOk, polyline->makeClosed());
    EXPECT_TRUE(polyline->isClosed());
    // A closed polyline ends where it starts, so the end is a1; once opened it is the last vertex,
    // c1, again.
    ASSERT_EQ(Acad::eOk, polyline->getEndPoint(end));
    EXPECT_TRUE(a1.isEqualTo(end));
    ASSERT_EQ(Acad::eOk, polyline->makeOpen());
    EXPECT_FALSE(polyline->isClosed());
    ASSERT_EQ(Acad::eOk, polyline->getEndPoint(end));
    EXPECT_TRUE(c1.isEqualTo(end));
    // Closed again so that the drawing below returns to a1 and the flag can be followed into the
    // database.
    ASSERT_EQ(Acad::eOk, polyline->makeClosed());
    {
        AcGiWorldDraw wd;
        polyline->worldDraw(&wd);
        ASSERT_EQ(1u, wd.geometry().primitives().size());
        ExpectPoints({a1, b1, c1, a1}, wd.geometry().primitives()[0].points);
    }

    AcDbDatabase db;
    // Add closes the polyline, which is why it is opened again before isClosed is asked.
    const AcDbObjectId id = Add(db, polyline);
    ExpectPoints({a1, b1, c1}, Positions(id));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(polyline, id, AcDb::kForRead));
    EXPECT_TRUE(polyline->isClosed());
    polyline->close();
    // Closed and a 3D polyline: 1 + 8.
    const std::string text = Text(db);
    // Searching from the subclass marker keeps a 70 group of an earlier record from matching.
    const size_t at = text.find("AcDb3dPolyline\n");
    ASSERT_NE(std::string::npos, at);
    EXPECT_NE(std::string::npos, text.find("\n 70\n9\n", at)) << text.substr(at, 120);
}
} // namespace
} // namespace AcDb3dPolylineTests
