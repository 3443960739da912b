/*
 * Tests the byte stream that carries an entity's drawing inside a DXF file, where group 92 gives
 * its length and groups 310 its chunks. A test entity draws into an AcGiWorldDraw, whose geometry
 * records primitives. WriteProxyGraphics turns these into bytes and ReadProxyGraphics turns the
 * bytes back, so most tests compare the two ends of that path. The fixture registers the entity's
 * class before a test and removes it afterwards, and it puts entities into the model space of a
 * database. Streams in forms the writer does not produce are put together by hand, byte by byte or
 * bit by bit.
 */
#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/AcDbArc.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbProxy.h"
#include "host/ProxyGraphics.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace ProxyGraphicsTests
{
using Primitive = AcGiWorldGeometry::Primitive;

// An entity that draws one primitive of every kind the recorder knows, nothing, or fails.
class CDrawnEntity : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CDrawnEntity)
    // Drawn as everything: with its common groups written by hand, or with a group of its own
    // after them, before its subclass.
    enum EMode
    {
        // The values are saved in group 70 and read back from it, so their order is part of what a
        // saved drawing means: 0 draws everything, 3 is the common groups written by hand.
        kEverything,
        kNothing,
        kFails,
        kCommonGroupsByHand,
        kGroupBeforeSubclass,
    };

    // Accepts a transformation and changes nothing: the shapes drawn are constants, so there is no
    // geometry to move.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    // Writes the common groups in one of two ways, then a 71 if the mode asks for it, then the
    // subclass marker and the mode. The last write's status stands for the whole.
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        if (m_mode == kCommonGroupsByHand)
        {
            // Calls the version of AcDbObject and so passes over that of AcDbEntity, whose groups
            // are then written here. They must be the same groups in the same order as the base
            // class gives, with 62 last, because a test compares the two records group by group.
            AcDbObject::dxfOutFields(filer);
            filer->writeString(100, L"AcDbEntity");
            filer->writeString(8, layer());
            filer->writeString(6, linetype());
            filer->writeInt16(62, (Adesk::Int16)colorIndex());
        }
        else
            AcDbEntity::dxfOutFields(filer);
        // Stands between the common groups and the marker, so the graphics have to come after this
        // 71 and no longer directly after the 62.
        if (m_mode == kGroupBeforeSubclass) filer->writeInt16(71, 1);
        filer->writeString(100, L"CDrawnEntity");
        return filer->writeInt16(70, (Adesk::Int16)m_mode);
    }
    // Reads in the order of dxfOutFields: the common groups, the marker, then one group 70. A
    // missing marker or another group in place of the 70 ends with eInvalidDxfCode.
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        // eOk is zero, so the condition holds for an error and passes it on unchanged.
        if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
        if (!filer->atSubclassData(L"CDrawnEntity")) return Acad::eInvalidDxfCode;
        resbuf rb;
        if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != 70) return Acad::eInvalidDxfCode;
        // The mode must come back from the file, as it decides what is drawn at the next save.
        // Otherwise an entity saved as kNothing would return as kEverything and gain graphics it
        // never had.
        m_mode = (EMode)rb.resval.rint;
        return filer->filerStatus();
    }

    EMode m_mode = kEverything;
    // Set by a test before drawing and not written by dxfOutFields, so an entity read from a file
    // has both null. They reach the graphics only as traits.
    AcDbObjectId m_layer, m_linetype;

protected:
    // Records seven primitives whose order the tests count on: 0 and 1 are polylines, 2 the arc, 3
    // the circle, 4 the polygon, 5 the text and 6 the lightweight polyline. A primitive put in
    // between shifts the indices 2, 5 and 6 used there, and the expected list of records.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        // The exception leaves from the middle of a save. The save must still succeed and write
        // this entity's own groups without graphics.
        if (m_mode == kFails) throw std::runtime_error("cannot draw");
        if (m_mode == kNothing) return true;
        AcGiWorldGeometry& g = wd->geometry();
        AcGiSubEntityTraits& t = wd->subEntityTraits();
        const AcGePoint3d line[] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
        // A trait holds for the primitives after it until it is set again, so both polylines share
        // colour 1 and marker 3.
        t.setColor(1);
        t.setSelectionMarker(3);
        g.polyline(3, line);
        const AcGeVector3d up(0, 0, 1);
        // The normal alone makes the difference between the two polyline records: without one the
        // primitive goes into kProxyPolyline, with one into kProxyPolylineWithNormal.
        g.polyline(2, line, &up);
        t.setColor(5);
        // Runs from (0,0) over (10,10) to (20,0), which is clockwise seen from above. This is the
        // case the writer turns round, so the read arc starts at (20,0).
        g.circularArc(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(20, 0, 0), kAcGiArcChord);
        t.setFillType(kAcGiFillAlways);
        g.circle(AcGePoint3d(30, 40, 0), 2.5, AcGeVector3d(0, 0, 1));
        g.polygon(3, line);
        t.setFillType(kAcGiFillNever);
        t.setLayer(m_layer);
        t.setLineType(m_linetype);
        // The string needs more than 8-bit characters: one letter lies within Latin-1, one beyond
        // it, and the clef lies beyond 16 bits and takes two UTF-16 units. The direction is along
        // y, so the text grows upwards from y = 60.
        g.text(AcGePoint3d(5, 60, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), 2.5, 0.8, 0.1,
               L"Ø12 Ž 𝄞");
        AcDbPolyline pline;
        // Neighbouring vertices share a coordinate, y = 0 and then x = 10.125, and the bulges
        // include a half circle run clockwise (-1), so the coding against the vertex before meets
        // equal and changed values.
        pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.25, 0.75);
        pline.addVertexAt(1, AcGePoint2d(10.125, 0), 0.0, 1.0, 1.0);
        pline.addVertexAt(2, AcGePoint2d(10.125, -7), -1.0);
        pline.setClosed(true);
        pline.setElevation(2.0);
        // Has unit length, as 0.36 + 0.64 = 1. With the elevation of 2 the world points differ
        // from the plane's own coordinates, so a conversion left out on either side would show.
        pline.setNormal(AcGeVector3d(0, 0.6, 0.8));
        g.pline(pline);
        return true;
    }
};
// STVDRAWN is the name in group 0 by which the tests find these entities' records in the saved
// text.
ACRX_DXF_DEFINE_MEMBERS(CDrawnEntity, AcDbEntity, 0, L"STVDRAWN", L"Stavrix7")

namespace
{
// The record each primitive kind is written as; the last kind of the recorder must stand here.
struct SKindRecord
{
    Primitive::Kind kind;
    // Compared with the primitive's hasNormal. The polyline needs it, being the one kind listed
    // with two records.
    bool normal;
    int record;
} const kKindRecords[] = {
    {Primitive::kPolyline, false, host::kProxyPolyline},
    {Primitive::kPolyline, true, host::kProxyPolylineWithNormal},
    {Primitive::kCircularArc, false, host::kProxyCircularArc3P},
    {Primitive::kPline, true, host::kProxyLwPolyline},
    {Primitive::kCircle, true, host::kProxyCircle},
    {Primitive::kText, true, host::kProxyUnicodeText},
    {Primitive::kPolygon, false, host::kProxyPolygon},
};
static_assert(Primitive::kPolygon == 5,
              "a new primitive kind needs its record in the proxy graphics and here");

// What graphics that must read give.
std::vector<Primitive> Read(const std::vector<BYTE>& data)
{
    // A failed read marks the test as failed but still returns, so callers check the number of
    // primitives before they index into the result.
    std::vector<Primitive> read;
    std::wstring why;
    EXPECT_TRUE(host::ReadProxyGraphics(data, {}, read, why)) << os::WideToUtf8(why);
    return read;
}

// For points that may pass through a plane's coordinate system and come back rounded. Values
// stored as they are get compared exactly instead.
void ExpectNear(const AcGePoint3d& a, const AcGePoint3d& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

class ProxyGraphicsTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // The class must be registered before an entity of it is made or read. Without it the
        // records load as proxies, which one test brings about on purpose.
        CDrawnEntity::rxInit();
    }
    void TearDown() override
    {
        // Undoes rxInit, so that no registration is left for the next test. A test that removes
        // the class in its course has to register it again before it ends.
        deleteAcRxClass(CDrawnEntity::desc());
        CTempFolderTest::TearDown();
    }
    std::wstring W(const std::string& relative) const { return os::Utf8ToWide(Path(relative)); }
    // Returns the whole file, so that two drawings can be compared byte for byte. A failed save
    // marks the test as failed, and the read is still tried.
    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }
    // A drawing with a layer "A" and a line type "DASHED" beside the standard records.
    void AddTables(AcDbDatabase& db, AcDbObjectId& layer, AcDbObjectId& linetype)
    {
        // The ids come from adding the records to their tables. The record and the table are
        // closed again each time, since later steps open the same tables to number layers and line
        // types or to save.
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForWrite);
        auto* a = new AcDbLayerTableRecord;
        a->setName(L"A");
        layers->add(layer, a);
        a->close();
        layers->close();
        AcDbLinetypeTable* types = nullptr;
        db.getLinetypeTable(types, AcDb::kForWrite);
        auto* dashed = new AcDbLinetypeTableRecord;
        dashed->setName(L"DASHED");
        types->add(linetype, dashed);
        dashed->close();
        types->close();
    }
    // Appends the entity to model space and closes it. The database owns it from then on, so tests
    // do not delete it, and mode, layer and line type must be set before this call.
    AcDbObjectId Add(AcDbDatabase& db, CDrawnEntity* entity)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        // The block table is needed just to reach model space and can be closed as soon as that
        // record is open.
        blocks->close();
        AcDbObjectId id;
        model->appendAcDbEntity(id, entity);
        entity->close();
        model->close();
        return id;
    }
    // Gives what the entity draws now, as a list of its own that outlives the local world drawing.
    // An entity that cannot be opened gives an empty list and a failed test.
    std::vector<Primitive> Drawn(AcDbObjectId id)
    {
        AcDbEntity* entity = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForRead));
        AcGiWorldDraw wd;
        if (entity) entity->worldDraw(&wd), entity->close();
        return wd.geometry().primitives();
    }
};

// Follows one entity through the whole path: drawn, written, its records listed, then read back.
// The writer's choice of records and the reader's result are checked apart, so an error made alike
// in both cannot hide behind an equal round trip.
TEST_F(ProxyGraphicsTest, EveryPrimitiveKindWritesItsRecordAfterItsTraitsAndReadsBackTheSame)
{
    AcDbDatabase db;
    AcDbObjectId layer, linetype;
    AddTables(db, layer, linetype);
    auto* entity = new CDrawnEntity;
    entity->m_layer = layer;
    entity->m_linetype = linetype;
    const std::vector<Primitive> drawn = Drawn(Add(db, entity));
    // The same tables serve for writing and reading. Through them a layer or line type in the
    // bytes comes back as the id it was drawn with.
    const host::SProxyTables tables = host::ProxyTablesOf(&db);
    const std::vector<BYTE> data = host::WriteProxyGraphics(drawn, tables);

    std::vector<int> kinds;
    ASSERT_TRUE(host::ProxyRecordKinds(data, kinds));
    using namespace host;
    // A trait record appears where the value changes and not before each primitive: the second
    // polyline and the polygon have none in front. Before the text the order is layer, line type,
    // fill, although the entity sets the fill first, so the order is the writer's.
    EXPECT_EQ(
        std::vector<int>({kProxyExtents, kProxyColor, kProxyMarker, kProxyPolyline, kProxyPolylineWithNormal,
                          kProxyColor, kProxyCircularArc3P, kProxyFill, kProxyCircle, kProxyPolygon,
                          kProxyLayer, kProxyLinetype, kProxyFill, kProxyUnicodeText, kProxyLwPolyline}),
        kinds);
    // Every kind of the recorder was drawn and went into the record the format has for it.
    for (const SKindRecord& k : kKindRecords)
    {
        // Two separate checks for a kind: that the entity really drew it, and that its record is
        // in the bytes. The first fails when subWorldDraw no longer draws something the table
        // lists.
        bool found = false;
        for (const Primitive& p : drawn)
            found = found || (p.kind == k.kind && p.hasNormal == k.normal);
        EXPECT_TRUE(found) << "kind " << k.kind;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), k.record), kinds.end()) << "record " << k.record;
    }
    EXPECT_EQ(data.size() % 4, 0u);
    // The stream starts with its own full length in four bytes, lowest first, and the header
    // counts in it. The shifts put these bytes together whatever the machine's byte order.
    EXPECT_EQ((uint32_t)data.size(), data[0] | data[1] << 8 | data[2] << 16 | (uint32_t)data[3] << 24);
    // The count of records takes the next four bytes. Its lowest byte is enough here, as the list
    // above has 15 records.
    EXPECT_EQ(kinds.size(), (size_t)data[4]);

    std::vector<Primitive> read;
    std::wstring why;
    ASSERT_TRUE(host::ReadProxyGraphics(data, tables, read, why)) << os::WideToUtf8(why);
    ASSERT_EQ(drawn.size(), read.size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        // All fields are compared for each kind, also those the kind does not use, so a value
        // carried over from the primitive before would show.
        const Primitive &a = drawn[i], &b = read[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.kind, b.kind);
        ASSERT_EQ(a.points.size(), b.points.size());
        // A clockwise arc is written the other way round.
        const bool reversed = a.kind == Primitive::kCircularArc && i == 2;
        // The arc drawn as (0,0), (10,10), (20,0) is read as (20,0), (10,10), (0,0): k = 0 is
        // compared with the last point, and the middle one stays in place.
        for (size_t k = 0; k < a.points.size(); ++k)
            ExpectNear(a.points[reversed ? a.points.size() - 1 - k : k], b.points[k]);
        EXPECT_EQ(a.color, b.color);
        EXPECT_EQ(a.selectionMarker, b.selectionMarker);
        EXPECT_EQ(a.layer, b.layer);
        EXPECT_EQ(a.linetype, b.linetype);
        EXPECT_EQ(a.fillType, b.fillType);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.bulges, b.bulges);
        EXPECT_EQ(a.widths, b.widths);
        EXPECT_EQ(a.closed, b.closed);
        // Doubles are compared exactly from here on, because the format stores them whole and
        // nothing is computed from them on the way.
        EXPECT_EQ(a.radius, b.radius);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.widthFactor, b.widthFactor);
        EXPECT_EQ(a.oblique, b.oblique);
        EXPECT_EQ(a.arcType, b.arcType);
    }
    EXPECT_EQ(L"Ø12 Ž 𝄞", read[5].text);
    EXPECT_EQ(layer, read[5].layer);
    EXPECT_TRUE(read[6].closed);

    // The extents hold every point drawn and the text's characters.
    AcGePoint3d min, max;
    ASSERT_TRUE(host::PrimitiveExtents(drawn, min, max));
    // The 100 comes from the polylines; the circle ends at x = 32.5 and the arc at 20.
    EXPECT_NEAR(max.x, 100.0, 1e-9);
    // The text starts at y = 60 and lies above the other shapes, so reaching 68 shows that its
    // length was counted and not just its insertion point.
    EXPECT_GE(max.y, 68.0);
    // No primitives give no bytes at all, not a header with a count of zero. An entity that draws
    // nothing can so be told apart and is saved without a group 92.
    EXPECT_TRUE(host::WriteProxyGraphics({}, tables).empty());
}

// Arcs of a unit circle about the origin in the plane z = 0, whose points give the components
// along z as zeros of either sign: the box holds the ends and the extremes on the arc, and no
// other points of the circle.
TEST(ProxyGraphics, TheBoxOfAnArcInAPlaneOfTwoAxesHoldsItsExtremesOnly)
{
    const double h = std::sqrt(0.5);
    struct SCase
    {
        const char* name;
        // The middle point decides which way the arc runs, and with it which extremes count. From
        // (0,1) over (-1,0) to (1,0) it passes -x and -y, so the box reaches (-1,-1). The eighth
        // from (h,h) to (1,0) passes no extreme between its ends, so its box starts at x = h and
        // not at 0.
        AcGePoint3d start, mid, end, min, max;
    } const cases[] = {
        {"a quarter from x to y", {1, 0, 0}, {h, h, 0}, {0, 1, 0}, {0, 0, 0}, {1, 1, 0}},
        {"the same quarter clockwise", {0, 1, 0}, {h, h, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}},
        {"a quarter from -x to -y", {-1, 0, 0}, {-h, -h, 0}, {0, -1, 0}, {-1, -1, 0}, {0, 0, 0}},
        {"a half over y", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {-1, 0, 0}, {1, 1, 0}},
        {"a half under y, clockwise", {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {-1, -1, 0}, {1, 0, 0}},
        {"three quarters past -x", {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, -1, 0}, {1, 1, 0}},
        {"an eighth inside the first quarter",
         {h, h, 0},
         {std::cos(0.5), std::sin(0.5), 0},
         {1, 0, 0},
         {h, 0, 0},
         {1, h, 0}},
        {"a negative zero z", {1, 0, -0.0}, {h, h, -0.0}, {0, 1, -0.0}, {0, 0, 0}, {1, 1, 0}},
    };
    for (const SCase& c : cases)
    {
        Primitive arc;
        arc.kind = Primitive::kCircularArc;
        arc.points = {c.start, c.mid, c.end};
        AcGePoint3d min, max;
        ASSERT_TRUE(host::PrimitiveExtents({arc}, min, max)) << c.name;
        SCOPED_TRACE(c.name);
        ExpectNear(min, c.min);
        ExpectNear(max, c.max);
        // Exact, unlike ExpectNear above: a rounding error in z that the tolerance lets through
        // fails here. A negative zero passes, as it compares equal to zero.
        EXPECT_EQ(0.0, min.z);
        EXPECT_EQ(0.0, max.z);
    }
}

// Takes one good stream and spoils it in one place per case, so that a refusal can be laid to that
// place. A refusal must give a reason and leave the caller's list as it was.
TEST_F(ProxyGraphicsTest, MalformedGraphicsAreRefusedAndLeaveThePrimitives)
{
    AcDbDatabase db;
    const std::vector<BYTE> good = host::WriteProxyGraphics(Drawn(Add(db, new CDrawnEntity)), {});
    // Copies the good stream and overwrites four bytes at the given offset, lowest first, as the
    // lengths and kinds are stored.
    auto patched = [&](size_t at, uint32_t value)
    {
        std::vector<BYTE> d = good;
        for (int i = 0; i < 4; ++i)
            d[at + i] = (BYTE)(value >> (8 * i));
        return d;
    };
    // The first record after the header is the extents (8 + 48 bytes), then a colour.
    const size_t second = 8 + 56;
    // Offset 16 is the first double of the extents: 8 bytes of stream header and 8 of the record's
    // own header lie before it. A double with all its bits set is not a number.
    std::vector<BYTE> nan = good;
    for (int i = 0; i < 8; ++i)
        nan[16 + i] = 0xFF;
    // The lengths are checked from several sides. A record length of 7 is less than the 8 bytes of
    // its header; the full stream length at offset 64 points 64 bytes past the end; an extents
    // length of 55 is one short of 8 + 48. The cut stream is whole up to its last byte, but its
    // header still gives the old size.
    struct SCase
    {
        const char* what;
        std::vector<BYTE> data;
    } const cases[] = {
        {"empty", {}},
        {"header only, short", std::vector<BYTE>(good.begin(), good.begin() + 7)},
        {"cut after a record", std::vector<BYTE>(good.begin(), good.begin() + second)},
        {"byte count off by one", patched(0, (uint32_t)good.size() + 1)},
        {"record shorter than its header", patched(second, 7)},
        {"record past the end", patched(second, (uint32_t)good.size())},
        {"extents record one byte short", patched(8, 55)},
        {"not a number", nan},
    };
    for (const SCase& c : cases)
    {
        // Starts with one primitive in the list. An empty one could not show whether a failed read
        // had cleared it.
        std::vector<Primitive> primitives(1);
        std::wstring why;
        EXPECT_FALSE(host::ReadProxyGraphics(c.data, {}, primitives, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(1u, primitives.size()) << c.what;
    }
    // A record of a kind that draws nothing here is passed over.
    std::vector<BYTE> other = patched(second + 4, 8); // the colour record as a mesh
    // Just the kind at offset 68 was changed, and the length at 64 still holds, which is what lets
    // the reader step to the next record.
    std::vector<Primitive> primitives;
    std::wstring why;
    EXPECT_TRUE(host::ReadProxyGraphics(other, {}, primitives, why)) << os::WideToUtf8(why);
}

// Saves three entities, one that draws, one that draws nothing and one that throws, then loads the
// file twice, with the class and without it. Both loads must save the same bytes again, though the
// graphics come from drawing anew in the one and from the kept bytes in the other.
TEST_F(ProxyGraphicsTest, SavedEntitiesCarryTheirGraphicsAndDrawingsSaveTheSameBytesWithAndWithoutTheirClass)
{
    AcDbDatabase db;
    const AcDbObjectId drawnId = Add(db, new CDrawnEntity);
    auto* nothing = new CDrawnEntity;
    nothing->m_mode = CDrawnEntity::kNothing;
    Add(db, nothing);
    auto* fails = new CDrawnEntity;
    fails->m_mode = CDrawnEntity::kFails;
    Add(db, fails);
    const std::vector<Primitive> drawn = Drawn(drawnId);
    const std::string a = Save(db, "a.dxf");

    // The graphics follow the common groups of the one entity that draws; each chunk holds at
    // most 127 bytes (254 hex digits); the others keep their own groups only.
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why8;
    ASSERT_TRUE(AcDbDxfFiler::fromText(a, groups, why8)) << why8;
    int graphics = 0, drawnRecords = 0;
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].code == 0 && groups[i].text == L"STVDRAWN") ++drawnRecords;
        if (groups[i].code != 92) continue;
        ++graphics;
        // 62 is the last of the common groups, so the graphics stand directly after them.
        EXPECT_EQ(62, groups[i - 1].code);
        for (size_t k = i + 1; groups[k].code == 310; ++k)
        {
            EXPECT_LE(groups[k].binary.size(), 127u);
            bytes.insert(bytes.end(), groups[k].binary.begin(), groups[k].binary.end());
        }
        // The bytes gather over the whole file and are not cleared between entities. The
        // comparison with one group 92 therefore relies on a single entity having graphics, which
        // is checked below.
        EXPECT_EQ((int64_t)bytes.size(), groups[i].integer);
    }
    // The entity whose drawing throws is counted too: its record must be written even though it
    // has no graphics.
    EXPECT_EQ(3, drawnRecords);
    EXPECT_EQ(1, graphics);
    EXPECT_EQ(host::WriteProxyGraphics(drawn, host::ProxyTablesOf(&db)), bytes);
    EXPECT_EQ("", ValidateDxf(a));

    // Read with the class: the graphics are dropped and drawn again, to the same bytes.
    {
        // Group 70 restores each mode, so the entity that drew draws again and the other two again
        // give nothing. That is why the second file can equal the first.
        AcDbDatabase read;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str()));
        EXPECT_EQ(a, Save(read, "b.dxf"));
    }
    // Without it: proxies that keep the graphics, draw them and save them unchanged.
    deleteAcRxClass(CDrawnEntity::desc());
    // Loaded after the class is gone, so the STVDRAWN records have no class to become and are kept
    // as proxies.
    AcDbDatabase proxies;
    ASSERT_EQ(Acad::eOk, proxies.dxfIn(W("a.dxf").c_str()));
    EXPECT_EQ(a, Save(proxies, "c.dxf"));
    AcDbObjectId proxyId;
    // An object id belongs to one database and is of no use in another. The handle is saved in the
    // file, so it finds the same entity here.
    ASSERT_EQ(Acad::eOk, proxies.getAcDbObjectId(proxyId, false, drawnId.handle()));
    AcDbEntity* proxy = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(proxy, proxyId, AcDb::kForRead));
    EXPECT_TRUE(proxy->isKindOf(AcDbProxyEntity::desc()));
    // The drawing code of CDrawnEntity is not reachable through the proxy, so what is recorded
    // here must come from the bytes kept from the file.
    AcGiWorldDraw wd;
    proxy->worldDraw(&wd);
    proxy->close();
    ASSERT_EQ(drawn.size(), wd.geometry().primitives().size());
    EXPECT_EQ(L"Ø12 Ž 𝄞", wd.geometry().primitives()[5].text);
    // TearDown removes the class once more, so it has to be registered again by then.
    CDrawnEntity::rxInit();
}
// However an entity writes its common groups, its graphics follow them: after the last of them,
// or after a group it adds there, and before its own subclass; the same bytes whether the entity's
// base class writes them or the entity does by hand.
TEST_F(ProxyGraphicsTest, GraphicsFollowTheCommonGroupsHoweverTheEntityWritesThem)
{
    std::vector<AcDbDxfFiler::SGroup> records[3];
    // The order matters: records 0 and 1 are compared with each other after the loop, while the
    // third has an additional group 71 and is checked only within it.
    const CDrawnEntity::EMode modes[] = {CDrawnEntity::kEverything, CDrawnEntity::kCommonGroupsByHand,
                                         CDrawnEntity::kGroupBeforeSubclass};
    for (int m = 0; m < 3; ++m)
    {
        SCOPED_TRACE(m);
        // Each mode has a database of its own filled by the same steps. The records then hold the
        // same handles and can be compared group by group.
        AcDbDatabase db;
        auto* entity = new CDrawnEntity;
        entity->m_mode = modes[m];
        const AcDbObjectId id = Add(db, entity);
        const std::string text = Save(db, "m.dxf");
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::fromText(text, groups, why)) << why;
        size_t at = 0;
        while (at < groups.size() && !(groups[at].code == 0 && groups[at].text == L"STVDRAWN"))
            ++at;
        ASSERT_LT(at, groups.size());
        // A record runs up to the next group 0, which starts the one after it.
        size_t end = at + 1;
        while (end < groups.size() && groups[end].code != 0)
            ++end;
        records[m].assign(groups.begin() + (std::ptrdiff_t)at, groups.begin() + (std::ptrdiff_t)end);
        const std::vector<AcDbDxfFiler::SGroup>& record = records[m];
        size_t graphics = 0;
        while (graphics < record.size() && record[graphics].code != 92)
            ++graphics;
        ASSERT_LT(graphics, record.size());
        // The group just before the 92 is the 62 that ends the common groups, or the 71 the entity
        // adds after them.
        EXPECT_EQ(modes[m] == CDrawnEntity::kGroupBeforeSubclass ? 71 : 62, record[graphics - 1].code);
        std::vector<BYTE> bytes;
        // Goes on from the loop's end: k stops at the first group after the chunks, and that must
        // already be the entity's own marker. Graphics placed after the marker would fail here.
        size_t k = graphics + 1;
        for (; k < record.size() && record[k].code == 310; ++k)
            bytes.insert(bytes.end(), record[k].binary.begin(), record[k].binary.end());
        ASSERT_LT(k, record.size());
        EXPECT_EQ(100, record[k].code);
        EXPECT_EQ(L"CDrawnEntity", record[k].text);
        EXPECT_EQ(host::WriteProxyGraphics(Drawn(id), host::ProxyTablesOf(&db)), bytes);
    }
    // By hand or not, the same groups but the mode's.
    ASSERT_EQ(records[0].size(), records[1].size());
    for (size_t i = 0; i < records[0].size(); ++i)
    {
        const AcDbDxfFiler::SGroup &a = records[0][i], &b = records[1][i];
        EXPECT_EQ(a.code, b.code) << i;
        EXPECT_EQ(a.text, b.text) << i;
        EXPECT_EQ(a.binary, b.binary) << i;
        // Group 70 holds the mode itself, 0 in one record and 3 in the other, so its number has to
        // differ. Its code and text are still compared above.
        if (a.code != 70)
        {
            EXPECT_EQ(a.integer, b.integer) << i;
        }
    }
}

// A drawing written out in several pieces as it grows: every record still carries its own
// graphics where they belong, however its entity writes its common groups.
TEST_F(ProxyGraphicsTest, RecordsOfALargeDrawingKeepTheirGraphicsAcrossTheFilesPieces)
{
    AcDbDatabase db;
    const CDrawnEntity::EMode modes[] = {CDrawnEntity::kEverything, CDrawnEntity::kCommonGroupsByHand,
                                         CDrawnEntity::kGroupBeforeSubclass};
    // Gives 500 entities of each mode. The size check further down needs about 1,400 characters
    // per entity to pass 2 MiB; with fewer or smaller entities the output might stay in one piece
    // and the test would prove nothing.
    const int count = 1500;
    AcDbObjectId first;
    for (int i = 0; i < count; ++i)
    {
        auto* entity = new CDrawnEntity;
        entity->m_mode = modes[i % 3];
        const AcDbObjectId id = Add(db, entity);
        if (i == 0) first = id;
    }
    const std::string text = Save(db, "large.dxf");
    // Stops the test if the text is too small, since the checks after it would then pass without
    // meeting the case they are for.
    ASSERT_GT(text.size(), 2u << 20); // more than one piece of the output
    EXPECT_EQ("", ValidateDxf(text));
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::fromText(text, groups, why)) << why;
    // All draw the same; each record holds those bytes once, before its subclass.
    const std::vector<BYTE> expected = host::WriteProxyGraphics(Drawn(first), host::ProxyTablesOf(&db));
    int records = 0;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (!(groups[i].code == 0 && groups[i].text == L"STVDRAWN")) continue;
        ++records;
        std::vector<BYTE> bytes;
        int graphics = 0;
        for (size_t k = i + 1; k < groups.size() && groups[k].code != 0; ++k)
        {
            if (groups[k].code == 92) ++graphics;
            if (groups[k].code == 310)
                bytes.insert(bytes.end(), groups[k].binary.begin(), groups[k].binary.end());
            // Leaves the record at its own marker. Graphics written after it are not counted, so a
            // record with misplaced graphics fails with a count of 0, and one with doubled
            // graphics before the marker fails with 2.
            if (groups[k].code == 100 && groups[k].text == L"CDrawnEntity") break;
        }
        ASSERT_EQ(1, graphics) << "record " << records;
        ASSERT_EQ(expected, bytes) << "record " << records;
    }
    EXPECT_EQ(count, records);
}

// A lightweight polyline of each kind the bit-coded record tells apart reads back the same: open or
// closed, flat or at an elevation under a tilted normal, with and without bulges, with no width, one
// width or widths of their own (1, 0 and others coded apart), and counts at both sides of a byte.
TEST(ProxyGraphics, LightweightPolylinesReadBackTheSameWhateverTheirFlags)
{
    struct SCase
    {
        const char* what;
        int points;
        bool closed;
        AcGeVector3d normal;
        double elevation;
        bool bulged;
        int widthKind; // 0 none, 1 one for all, 2 each its own
    } const cases[] = {
        {"open, flat, plain", 3, false, {0, 0, 1}, 0.0, false, 0},
        {"closed only", 4, true, {0, 0, 1}, 0.0, false, 0},
        {"one width, at an elevation", 3, true, {0, 0, 1}, 2.5, false, 1},
        {"tilted, bulged, widths", 5, false, {0, 0.6, 0.8}, -1.25, true, 2},
        {"255 vertices", 255, false, {0, 0, 1}, 0.0, true, 2},
        {"256 vertices", 256, true, {0, 0, 1}, 0.0, true, 0},
        {"300 vertices, tilted", 300, true, {0.6, 0, 0.8}, 3.0, false, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Primitive p;
        p.kind = Primitive::kPline;
        // The lightweight polyline is always listed with a normal in this suite, the plain z
        // direction included, and the reader must set the flag again.
        p.hasNormal = true;
        p.normal = c.normal;
        p.closed = c.closed;
        for (int i = 0; i < c.points; ++i)
        {
            // Every third vertex keeps the x of the one before, every fourth its y.
            const double x = i % 3 == 2 ? 0.125 * (i - 1) : 0.125 * i;
            // At i = 2 the x is 0.125 * 1, the same as at i = 1; at i = 3 the y is sin(2), the
            // same as at i = 2. Vertices so meet the one before them with x equal, with y equal
            // and with neither.
            const double y = i % 4 == 3 ? std::sin(i - 1.0) : std::sin((double)i);
            // A primitive holds world points, while the case gives x, y and the elevation in the
            // polyline's plane. For the normal (0,0,1) both are the same; for a tilted one the
            // writer has to find the way back.
            p.points.push_back(AcDbArc::fromOcs(AcGePoint3d(x, y, c.elevation), c.normal));
            const double bulges[] = {0.0, 1.0, -0.5, 0.25};
            p.bulges.push_back(c.bulged ? bulges[i % 4] : 0.0);
            // The pairs put 0, 1 and other numbers at both the start and the end, and the five
            // vertices of the shortest case with such widths use all four.
            const std::pair<double, double> own[] = {{0.0, 1.0}, {1.0, 0.0}, {0.5, 2.75}, {0.0, 0.0}};
            p.widths.push_back(c.widthKind == 0   ? std::pair(0.0, 0.0)
                               : c.widthKind == 1 ? std::pair(0.75, 0.75)
                                                  : own[i % 4]);
        }
        // The common width is the start width of the first vertex: 0 without widths, 0.75 with one
        // for all, and 0 for the vertices with their own, whose first pair is 0 and 1.
        p.width = p.widths[0].first;
        const std::vector<BYTE> data = host::WriteProxyGraphics({p}, {});
        std::vector<Primitive> read;
        std::wstring why;
        ASSERT_TRUE(host::ReadProxyGraphics(data, {}, read, why)) << os::WideToUtf8(why);
        ASSERT_EQ(1u, read.size());
        const Primitive& q = read[0];
        EXPECT_EQ(Primitive::kPline, q.kind);
        EXPECT_EQ(c.closed, q.closed);
        EXPECT_TRUE(q.hasNormal);
        EXPECT_NEAR(c.normal.x, q.normal.x, 1e-12);
        EXPECT_NEAR(c.normal.y, q.normal.y, 1e-12);
        EXPECT_NEAR(c.normal.z, q.normal.z, 1e-12);
        ASSERT_EQ(p.points.size(), q.points.size());
        // With a tolerance, as the points went into the plane and back. Bulges and widths below
        // are not converted and must be equal to the last bit.
        for (size_t i = 0; i < p.points.size(); ++i)
            ExpectNear(p.points[i], q.points[i]);
        EXPECT_EQ(p.bulges, q.bulges);
        EXPECT_EQ(p.widths, q.widths);
        EXPECT_EQ(p.width, q.width);
    }
}

// Graphics as other programs write them, record by record: little-endian values, each record
// padded to four bytes.
class CGraphicsBytes
{
public:
    // Starts a record with its header, a length of zero that End fills in and the kind. The fields
    // are added between the two calls, and End must come before the next Begin, which moves m_at.
    CGraphicsBytes& Begin(int kind)
    {
        m_at = m_record.size();
        Long(0);
        Long((uint32_t)kind);
        return *this;
    }
    // Lowest byte first: 0x12345678 gives 78 56 34 12.
    CGraphicsBytes& Long(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_record.push_back((BYTE)(v >> (8 * i)));
        return *this;
    }
    // Takes the bits of the double as an integer and shifts the bytes out, so their order does not
    // depend on the machine.
    CGraphicsBytes& Double(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i)
            m_record.push_back((BYTE)(v >> (8 * i)));
        return *this;
    }
    CGraphicsBytes& Byte(BYTE b)
    {
        m_record.push_back(b);
        return *this;
    }
    CGraphicsBytes& Triple(double x, double y, double z) { return Double(x).Double(y).Double(z); }
    // The characters, a zero byte at the end, then padding: "abcd" takes 5 bytes and is filled up
    // to 8, while a string of 3 characters takes exactly 4.
    CGraphicsBytes& String(const std::string& text)
    {
        for (char c : text)
            m_record.push_back((BYTE)c);
        m_record.push_back(0);
        return Pad();
    }
    // Two bytes for each UTF-16 unit, the low one first, as the cast to BYTE keeps just the low
    // half. The end mark is a whole unit of two zero bytes.
    CGraphicsBytes& UnicodeString(const std::u16string& text)
    {
        for (char16_t c : text)
            m_record.push_back((BYTE)c), m_record.push_back((BYTE)(c >> 8));
        m_record.push_back(0), m_record.push_back(0);
        return Pad();
    }
    // The length counts from the record's start with its header: a colour record has 4 + 4 + 4 =
    // 12 bytes. It is known only now and replaces the zero that Begin left.
    CGraphicsBytes& End()
    {
        const uint32_t length = (uint32_t)(m_record.size() - m_at);
        for (int i = 0; i < 4; ++i)
            m_record[m_at + i] = (BYTE)(length >> (8 * i));
        ++m_count;
        return *this;
    }
    // Puts the 8 bytes of the stream header in front, the full size with these 8 included and then
    // the number of ended records. The builder itself stays unchanged.
    std::vector<BYTE> Data() const
    {
        std::vector<BYTE> d;
        const uint32_t size = (uint32_t)(m_record.size() + 8);
        for (uint32_t v : {size, m_count})
            for (int i = 0; i < 4; ++i)
                d.push_back((BYTE)(v >> (8 * i)));
        d.insert(d.end(), m_record.begin(), m_record.end());
        return d;
    }

private:
    // Counts from the start of the record and not of the stream, so the fields after a string lie
    // at a multiple of four within their record.
    CGraphicsBytes& Pad()
    {
        while ((m_record.size() - m_at) % 4)
            m_record.push_back(0);
        return *this;
    }
    std::vector<BYTE> m_record;
    // An offset and not a pointer, since the vector may move its bytes as it grows.
    size_t m_at = 0;
    uint32_t m_count = 0;
};

// The records this system never writes but reads: a circle through three points (none for three
// on a line), an arc by its centre, radius, start direction and sweep, and the texts of both
// layouts in 8-bit and wide characters; each with the traits in force.
TEST(ProxyGraphics, RecordsOfOtherProgramsReadAsTheirPrimitives)
{
    CGraphicsBytes g;
    // Ten records give five primitives: the colour, fill and marker records only set traits, and
    // the circle through three points on a line gives none.
    g.Begin(host::kProxyColor).Long(3).End();
    g.Begin(host::kProxyFill).Long(1).End();
    // All three points lie 4 away from (2, 2, 1), which gives the centre and radius expected
    // below.
    g.Begin(host::kProxyCircle3P).Triple(6, 2, 1).Triple(2, 6, 1).Triple(-2, 2, 1).End();
    g.Begin(host::kProxyCircle3P).Triple(0, 0, 0).Triple(1, 1, 0).Triple(2, 2, 0).End();
    g.Begin(host::kProxyFill).Long(0).End();
    // The normal and the start direction have lengths 2 and 3 on purpose; they give directions and
    // must not scale the radius of 2. From (10,22) a sweep of pi turns counter-clockwise over
    // (8,20) to (10,18). The arc kind 4 becomes 4 mod 3 = 1.
    g.Begin(host::kProxyCircularArc)
        .Triple(10, 20, 0)
        .Double(2)
        .Triple(0, 0, 2)
        .Triple(0, 3, 0)
        .Double(std::numbers::pi)
        .Long(4)
        .End();
    // Comes after the arc, so the arc keeps marker 0 and the three texts have 7.
    g.Begin(host::kProxyMarker).Long(7).End();
    // In this layout the string comes last, after the sizes. Its literal is split in two because a
    // B directly after \xD8 would be read as a further hex digit.
    g.Begin(host::kProxyText)
        .Triple(1, 2, 3)
        .Triple(0, 0, 1)
        .Triple(1, 0, 0)
        .Double(2.5)
        .Double(0.8)
        .Double(0.25)
        .String("A\xD8"
                "B")
        .End();
    // Here the string comes before the numbers, and its padding counts: 5 bytes are filled up to
    // 8, and a reader that stopped at the end mark would take the sizes from the wrong place.
    g.Begin(host::kProxyText2)
        .Triple(4, 5, 6)
        .Triple(0, 0, 1)
        .Triple(0, 1, 0)
        .String("abcd")
        .Long(4)
        .Long(0)
        .Double(1.5)
        .Double(1.0)
        .Double(0.0)
        .End();
    // The same order with wide characters: three units and the end mark make 8 bytes, so no
    // padding is added.
    g.Begin(host::kProxyUnicodeText2)
        .Triple(7, 8, 9)
        .Triple(0, 0, 1)
        .Triple(1, 0, 0)
        .UnicodeString(u"\u017D12")
        .Long(3)
        .Long(0)
        .Double(3.0)
        .Double(0.5)
        .Double(-0.1)
        .End();
    const std::vector<Primitive> read = Read(g.Data());
    ASSERT_EQ(5u, read.size());

    const Primitive& circle = read[0];
    EXPECT_EQ(Primitive::kCircle, circle.kind);
    ASSERT_EQ(1u, circle.points.size());
    ExpectNear(AcGePoint3d(2, 2, 1), circle.points[0]);
    EXPECT_NEAR(4.0, circle.radius, 1e-12);
    EXPECT_TRUE(circle.hasNormal);
    EXPECT_NEAR(1.0, circle.normal.z, 1e-12); // counter-clockwise seen from above
    EXPECT_EQ(kAcGiFillAlways, circle.fillType);
    EXPECT_EQ(3, circle.color);

    const Primitive& arc = read[1];
    EXPECT_EQ(Primitive::kCircularArc, arc.kind);
    ASSERT_EQ(3u, arc.points.size());
    ExpectNear(AcGePoint3d(10, 22, 0), arc.points[0]);
    ExpectNear(AcGePoint3d(8, 20, 0), arc.points[1]);
    ExpectNear(AcGePoint3d(10, 18, 0), arc.points[2]);
    EXPECT_EQ(kAcGiArcSector, arc.arcType); // its kind taken modulo the three there are
    EXPECT_EQ(kAcGiFillNever, arc.fillType);
    EXPECT_EQ(0, arc.selectionMarker);

    struct STextCase
    {
        AcGePoint3d at;
        AcGeVector3d direction;
        double height, widthFactor, oblique;
        const wchar_t* text;
    } const texts[] = {
        {{1, 2, 3}, {1, 0, 0}, 2.5, 0.8, 0.25, L"A\u00D8B"},
        {{4, 5, 6}, {0, 1, 0}, 1.5, 1.0, 0.0, L"abcd"},
        {{7, 8, 9}, {1, 0, 0}, 3.0, 0.5, -0.1, L"\u017D12"},
    };
    // The circle and the arc are at 0 and 1, so the texts start at 2, in the order their records
    // were put.
    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const Primitive& t = read[2 + i];
        const STextCase& c = texts[i];
        EXPECT_EQ(Primitive::kText, t.kind);
        ASSERT_EQ(1u, t.points.size());
        ExpectNear(c.at, t.points[0]);
        EXPECT_TRUE(t.hasNormal);
        EXPECT_EQ(1.0, t.normal.z);
        EXPECT_EQ(c.direction.x, t.direction.x);
        EXPECT_EQ(c.direction.y, t.direction.y);
        EXPECT_EQ(c.height, t.height);
        EXPECT_EQ(c.widthFactor, t.widthFactor);
        EXPECT_EQ(c.oblique, t.oblique);
        EXPECT_EQ(std::wstring(c.text), t.text);
        EXPECT_EQ(7, t.selectionMarker);
        EXPECT_EQ(3, t.color);
    }
}

// A lightweight polyline whose vertices are coded against the one before, as other programs
// write them: the low four bytes of x replaced, bytes 4 and 5 and then the low four of y.
TEST(ProxyGraphics, PolylineVerticesCodedAgainstTheOneBeforeReadWhole)
{
    std::vector<BYTE> bits;
    int at = 0;
    // Adds the low n bits of v, highest first, and starts a new byte when the position is back at
    // 0. put(2, 2), put(1, 2) and put(3, 8) give 10 01 0000 0011, the bytes 0x90 and 0x30 with
    // four bits of the second still free.
    auto put = [&](uint64_t v, int n)
    {
        for (int i = n - 1; i >= 0; --i, at = (at + 1) % 8)
        {
            if (at == 0) bits.push_back(0);
            if ((v >> i) & 1) bits.back() |= (BYTE)(0x80 >> at);
        }
    };
    // Puts the bytes from `from` up to but not including `to`, lowest first. They may start in the
    // middle of a byte of the stream, as the codes between them take two bits.
    auto bytes = [&](uint64_t v, int from, int to)
    {
        for (int i = from; i < to; ++i)
            put((v >> (8 * i)) & 0xFF, 8);
    };
    auto raw = [](double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        return v;
    };
    put(2, 2);            // no flags
    put(1, 2), put(3, 8); // three vertices
    // The first vertex has nothing before it to refer to, so both its coordinates are put whole
    // and without a code. From the second on, each coordinate has a two-bit code in front: 0 keeps
    // the old value, 1 replaces four bytes, 2 six bytes, 3 all eight.
    bytes(raw(1.0), 0, 8), bytes(raw(2.0), 0, 8);
    put(1, 2), bytes(0x0000000000000001ull, 0, 4);                 // x: 1 with its last bit set
    // 2.0 is 0x4000000000000000. Byte 5 becomes 0x80 and the others put are zero, which gives
    // 0x4000800000000000, or 2 * (1 + 1/32) = 2.0625. The top two bytes stay from the vertex
    // before.
    put(2, 2), bytes(0x0000800000000000ull, 4, 6), bytes(0, 0, 4); // y: 2.0625
    put(0, 2);                                                     // x as before
    put(3, 2), bytes(raw(-4.5), 0, 8);                             // y whole
    // The lightweight polyline record of the bits put so far.
    auto record = [&]
    {
        // Sees the bits by reference, so the second call further down builds its record from the
        // new ones. The number of bytes goes before them.
        CGraphicsBytes g;
        g.Begin(host::kProxyLwPolyline).Long((uint32_t)bits.size());
        for (BYTE b : bits)
            g.Byte(b);
        g.End();
        return g.Data();
    };
    const std::vector<Primitive> read = Read(record());
    ASSERT_EQ(1u, read.size());
    const Primitive& p = read[0];
    EXPECT_EQ(Primitive::kPline, p.kind);
    EXPECT_FALSE(p.closed);
    ASSERT_EQ(3u, p.points.size());
    const double x1 = std::nextafter(1.0, 2.0);
    ExpectNear(AcGePoint3d(1, 2, 0), p.points[0]);
    // Must be exact: x1 differs from 1 in the last bit, which the tolerance of ExpectNear would
    // hide.
    EXPECT_EQ(x1, p.points[1].x);
    EXPECT_EQ(2.0625, p.points[1].y);
    EXPECT_EQ(x1, p.points[2].x);
    EXPECT_EQ(-4.5, p.points[2].y);
    EXPECT_EQ(std::vector<double>(3, 0.0), p.bulges);

    // A vertex count of the code no value has is refused.
    bits.clear(), at = 0;
    // The position was set back together with the bits. Otherwise put would not start a new byte
    // and would write into an empty vector.
    put(2, 2), put(3, 2);
    std::vector<Primitive> none(1);
    std::wstring why;
    EXPECT_FALSE(host::ReadProxyGraphics(record(), {}, none, why));
    EXPECT_EQ(1u, none.size());
}

// The extents of an arc or a bulged segment reach its two ends and the extremes along each axis
// that lie on it, whichever way it runs.
TEST(ProxyGraphics, ArcExtentsReachTheEndsAndTheExtremesOnTheArc)
{
    using Primitive = AcGiWorldGeometry::Primitive;
    // The x and y of a point at 45 degrees on a circle of radius 10, about 7.07. It is also the
    // radius of the half circle in the last case, whose chord from (10,10) to (0,0) is 14.14 long.
    const double h = std::sqrt(0.5) * 10;
    auto arc = [](AcGePoint3d a, AcGePoint3d m, AcGePoint3d b)
    {
        Primitive p;
        p.kind = Primitive::kCircularArc;
        p.points = {a, m, b};
        return p;
    };
    // Bulge i bends the segment from vertex i to the next, and in a closed outline the last one
    // bends the closing segment. The normal is needed, as it says to which side a bulge goes.
    auto pline = [](std::vector<AcGePoint3d> points, std::vector<double> bulges, bool closed)
    {
        Primitive p;
        p.kind = Primitive::kPline;
        p.points = points;
        p.bulges = bulges;
        p.closed = closed;
        p.normal = AcGeVector3d(0, 0, 1);
        return p;
    };
    // The height of a bulge is bulge * chord / 2. A bulge of 1 over a chord of 10 reaches 5 to the
    // right of the direction, down to y = -5; -0.5 reaches 2.5 to the other side. The closing half
    // circle has its centre at (5,5), so it reaches x = 5 - h and y = 5 + h.
    struct SCase
    {
        const char* name;
        Primitive primitive;
        AcGePoint3d min, max;
    } const cases[] = {
        {"a shallow arc: its ends across, its top up",
         arc({0, 0, 0}, {5, 1, 0}, {10, 0, 0}),
         {0, 0, 0},
         {10, 1, 0}},
        {"the same backwards", arc({10, 0, 0}, {5, 1, 0}, {0, 0, 0}), {0, 0, 0}, {10, 1, 0}},
        {"a half circle", arc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0}), {-10, 0, 0}, {10, 10, 0}},
        {"three quarters", arc({10, 0, 0}, {-h, h, 0}, {0, -10, 0}), {-10, -10, 0}, {10, 10, 0}},
        {"a quarter below", arc({0, -10, 0}, {h, -h, 0}, {10, 0, 0}), {0, -10, 0}, {10, 0, 0}},
        {"a tilted arc", arc({0, 0, 0}, {5, 0, 5}, {10, 0, 0}), {0, 0, 0}, {10, 0, 5}},
        {"a half circle bulge", pline({{0, 0, 0}, {10, 0, 0}}, {1, 0}, false), {0, -5, 0}, {10, 0, 0}},
        {"a bulge the other way", pline({{0, 0, 0}, {10, 0, 0}}, {-0.5, 0}, false), {0, 0, 0}, {10, 2.5, 0}},
        {"a half circle bulge closing the outline, out over the top left",
         pline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {0, 0, 1}, true),
         {5 - h, 0, 0},
         {10, 5 + h, 0}},
    };
    for (const SCase& k : cases)
    {
        AcGePoint3d min, max;
        ASSERT_TRUE(host::PrimitiveExtents({k.primitive}, min, max)) << k.name;
        EXPECT_TRUE(min.isEqualTo(k.min, AcGeTol()))
            << k.name << ": " << min.x << "," << min.y << "," << min.z;
        EXPECT_TRUE(max.isEqualTo(k.max, AcGeTol()))
            << k.name << ": " << max.x << "," << max.y << "," << max.z;
    }
}

// A world drawing cleared and drawn into again records what a new one records: after a drawing of
// more primitives, of fewer, of none, and of more again.
TEST(WorldDraw, ClearedDrawingRecordsWhatANewOneRecords)
{
    const AcGePoint3d points[] = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const AcGeVector3d up(0, 0, 1);
    // Drawings of 4, 1 and no primitives.
    auto draw = [&](AcGiWorldDraw& wd, int which)
    {
        // The first drawing sets colour, marker and fill and leaves long data behind. The second
        // sets no traits and gives an arc with few fields, so anything the clearing missed appears
        // in it.
        AcGiWorldGeometry& g = wd.geometry();
        if (which == 0)
        {
            wd.subEntityTraits().setColor(3);
            wd.subEntityTraits().setSelectionMarker(7);
            g.polyline(4, points, &up, 5);
            g.text(points[1], up, AcGeVector3d(1, 0, 0), 2, 1, 0, L"a text longer than a short one");
            wd.subEntityTraits().setFillType(kAcGiFillAlways);
            g.circle(points[2], 1.5, up);
            AcDbPolyline pline;
            pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.25, 0.75);
            pline.addVertexAt(1, AcGePoint2d(3, 0));
            g.pline(pline);
        }
        else if (which == 1)
            g.circularArc(points[0], points[1], points[3]);
    };
    // Compares also the fields a kind does not use, since leftovers would sit there. A failed
    // ASSERT leaves just this lambda, and the loop goes on to the next drawing.
    auto same = [](const std::vector<Primitive>& a, const std::vector<Primitive>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(a[i].kind, b[i].kind);
            ASSERT_EQ(a[i].points.size(), b[i].points.size());
            for (size_t k = 0; k < a[i].points.size(); ++k)
            {
                EXPECT_EQ(a[i].points[k].x, b[i].points[k].x);
                EXPECT_EQ(a[i].points[k].y, b[i].points[k].y);
                EXPECT_EQ(a[i].points[k].z, b[i].points[k].z);
            }
            EXPECT_EQ(a[i].hasNormal, b[i].hasNormal);
            EXPECT_EQ(a[i].baseSubEntMarker, b[i].baseSubEntMarker);
            EXPECT_EQ(a[i].selectionMarker, b[i].selectionMarker);
            EXPECT_EQ(a[i].color, b[i].color);
            EXPECT_EQ(a[i].fillType, b[i].fillType);
            EXPECT_EQ(a[i].radius, b[i].radius);
            EXPECT_EQ(a[i].bulges, b[i].bulges);
            EXPECT_EQ(a[i].widths, b[i].widths);
            EXPECT_EQ(a[i].text, b[i].text);
        }
    };
    AcGiWorldDraw reused;
    // Gives 4, 1, 0, 4, 4 and 1 primitives in turn: fewer after more, none, more after none, and
    // the same number twice.
    for (int which : {0, 1, 2, 0, 0, 1})
    {
        SCOPED_TRACE(which);
        // Must come before each drawing, as the one object lives through the whole loop and would
        // otherwise add to what it holds.
        reused.clear();
        draw(reused, which);
        AcGiWorldDraw fresh;
        draw(fresh, which);
        same(fresh.geometry().primitives(), reused.geometry().primitives());
    }
}
} // namespace
} // namespace ProxyGraphicsTests
