#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbProxy.h"
#include "host/ProxyGraphics.h"

#include <cmath>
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
        kEverything,
        kNothing,
        kFails,
        kCommonGroupsByHand,
        kGroupBeforeSubclass,
    };

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        if (m_mode == kCommonGroupsByHand)
        {
            AcDbObject::dxfOutFields(filer);
            filer->writeString(100, L"AcDbEntity");
            filer->writeString(8, layer());
            filer->writeString(6, linetype());
            filer->writeInt16(62, (Adesk::Int16)colorIndex());
        }
        else
            AcDbEntity::dxfOutFields(filer);
        if (m_mode == kGroupBeforeSubclass) filer->writeInt16(71, 1);
        filer->writeString(100, L"CDrawnEntity");
        return filer->writeInt16(70, (Adesk::Int16)m_mode);
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
        if (!filer->atSubclassData(L"CDrawnEntity")) return Acad::eInvalidDxfCode;
        resbuf rb;
        if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != 70) return Acad::eInvalidDxfCode;
        m_mode = (EMode)rb.resval.rint;
        return filer->filerStatus();
    }

    EMode m_mode = kEverything;
    AcDbObjectId m_layer, m_linetype;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        if (m_mode == kFails) throw std::runtime_error("cannot draw");
        if (m_mode == kNothing) return true;
        AcGiWorldGeometry& g = wd->geometry();
        AcGiSubEntityTraits& t = wd->subEntityTraits();
        const AcGePoint3d line[] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
        t.setColor(1);
        t.setSelectionMarker(3);
        g.polyline(3, line);
        const AcGeVector3d up(0, 0, 1);
        g.polyline(2, line, &up);
        t.setColor(5);
        g.circularArc(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(20, 0, 0), kAcGiArcChord);
        t.setFillType(kAcGiFillAlways);
        g.circle(AcGePoint3d(30, 40, 0), 2.5, AcGeVector3d(0, 0, 1));
        g.polygon(3, line);
        t.setFillType(kAcGiFillNever);
        t.setLayer(m_layer);
        t.setLineType(m_linetype);
        g.text(AcGePoint3d(5, 60, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), 2.5, 0.8, 0.1,
               L"Ø12 Ž 𝄞");
        AcDbPolyline pline;
        pline.addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.25, 0.75);
        pline.addVertexAt(1, AcGePoint2d(10.125, 0), 0.0, 1.0, 1.0);
        pline.addVertexAt(2, AcGePoint2d(10.125, -7), -1.0);
        pline.setClosed(true);
        pline.setElevation(2.0);
        pline.setNormal(AcGeVector3d(0, 0.6, 0.8));
        g.pline(pline);
        return true;
    }
};
ACRX_DXF_DEFINE_MEMBERS(CDrawnEntity, AcDbEntity, 0, L"STVDRAWN", L"Stavrix7")

namespace
{
// The record each primitive kind is written as; the last kind of the recorder must stand here.
struct SKindRecord
{
    Primitive::Kind kind;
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
        CDrawnEntity::rxInit();
    }
    void TearDown() override
    {
        deleteAcRxClass(CDrawnEntity::desc());
        CTempFolderTest::TearDown();
    }
    std::wstring W(const std::string& relative) const { return os::Utf8ToWide(Path(relative)); }
    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }
    // A drawing with a layer "A" and a line type "DASHED" beside the standard records.
    void AddTables(AcDbDatabase& db, AcDbObjectId& layer, AcDbObjectId& linetype)
    {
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
    AcDbObjectId Add(AcDbDatabase& db, CDrawnEntity* entity)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        AcDbObjectId id;
        model->appendAcDbEntity(id, entity);
        entity->close();
        model->close();
        return id;
    }
    std::vector<Primitive> Drawn(AcDbObjectId id)
    {
        AcDbEntity* entity = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForRead));
        AcGiWorldDraw wd;
        if (entity) entity->worldDraw(&wd), entity->close();
        return wd.geometry().primitives();
    }
};

TEST_F(ProxyGraphicsTest, EveryPrimitiveKindWritesItsRecordAfterItsTraitsAndReadsBackTheSame)
{
    AcDbDatabase db;
    AcDbObjectId layer, linetype;
    AddTables(db, layer, linetype);
    auto* entity = new CDrawnEntity;
    entity->m_layer = layer;
    entity->m_linetype = linetype;
    const std::vector<Primitive> drawn = Drawn(Add(db, entity));
    const host::SProxyTables tables = host::ProxyTablesOf(&db);
    const std::vector<BYTE> data = host::WriteProxyGraphics(drawn, tables);

    std::vector<int> kinds;
    ASSERT_TRUE(host::ProxyRecordKinds(data, kinds));
    using namespace host;
    EXPECT_EQ(
        std::vector<int>({kProxyExtents, kProxyColor, kProxyMarker, kProxyPolyline, kProxyPolylineWithNormal,
                          kProxyColor, kProxyCircularArc3P, kProxyFill, kProxyCircle, kProxyPolygon,
                          kProxyLayer, kProxyLinetype, kProxyFill, kProxyUnicodeText, kProxyLwPolyline}),
        kinds);
    // Every kind of the recorder was drawn and went into the record the format has for it.
    for (const SKindRecord& k : kKindRecords)
    {
        bool found = false;
        for (const Primitive& p : drawn)
            found = found || (p.kind == k.kind && p.hasNormal == k.normal);
        EXPECT_TRUE(found) << "kind " << k.kind;
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), k.record), kinds.end()) << "record " << k.record;
    }
    EXPECT_EQ(data.size() % 4, 0u);
    EXPECT_EQ((uint32_t)data.size(), data[0] | data[1] << 8 | data[2] << 16 | (uint32_t)data[3] << 24);
    EXPECT_EQ(kinds.size(), (size_t)data[4]);

    std::vector<Primitive> read;
    std::wstring why;
    ASSERT_TRUE(host::ReadProxyGraphics(data, tables, read, why)) << os::WideToUtf8(why);
    ASSERT_EQ(drawn.size(), read.size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        const Primitive &a = drawn[i], &b = read[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.kind, b.kind);
        ASSERT_EQ(a.points.size(), b.points.size());
        // A clockwise arc is written the other way round.
        const bool reversed = a.kind == Primitive::kCircularArc && i == 2;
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
    EXPECT_NEAR(max.x, 100.0, 1e-9);
    EXPECT_GE(max.y, 68.0);
    EXPECT_TRUE(host::WriteProxyGraphics({}, tables).empty());
}

TEST_F(ProxyGraphicsTest, MalformedGraphicsAreRefusedAndLeaveThePrimitives)
{
    AcDbDatabase db;
    const std::vector<BYTE> good = host::WriteProxyGraphics(Drawn(Add(db, new CDrawnEntity)), {});
    auto patched = [&](size_t at, uint32_t value)
    {
        std::vector<BYTE> d = good;
        for (int i = 0; i < 4; ++i)
            d[at + i] = (BYTE)(value >> (8 * i));
        return d;
    };
    // The first record after the header is the extents (8 + 48 bytes), then a colour.
    const size_t second = 8 + 56;
    std::vector<BYTE> nan = good;
    for (int i = 0; i < 8; ++i)
        nan[16 + i] = 0xFF;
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
        std::vector<Primitive> primitives(1);
        std::wstring why;
        EXPECT_FALSE(host::ReadProxyGraphics(c.data, {}, primitives, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(1u, primitives.size()) << c.what;
    }
    // A record of a kind that draws nothing here is passed over.
    std::vector<BYTE> other = patched(second + 4, 8); // the colour record as a mesh
    std::vector<Primitive> primitives;
    std::wstring why;
    EXPECT_TRUE(host::ReadProxyGraphics(other, {}, primitives, why)) << os::WideToUtf8(why);
}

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
        EXPECT_EQ(62, groups[i - 1].code);
        for (size_t k = i + 1; groups[k].code == 310; ++k)
        {
            EXPECT_LE(groups[k].binary.size(), 127u);
            bytes.insert(bytes.end(), groups[k].binary.begin(), groups[k].binary.end());
        }
        EXPECT_EQ((int64_t)bytes.size(), groups[i].integer);
    }
    EXPECT_EQ(3, drawnRecords);
    EXPECT_EQ(1, graphics);
    EXPECT_EQ(host::WriteProxyGraphics(drawn, host::ProxyTablesOf(&db)), bytes);
    EXPECT_EQ("", ValidateDxf(a));

    // Read with the class: the graphics are dropped and drawn again, to the same bytes.
    {
        AcDbDatabase read;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str()));
        EXPECT_EQ(a, Save(read, "b.dxf"));
    }
    // Without it: proxies that keep the graphics, draw them and save them unchanged.
    deleteAcRxClass(CDrawnEntity::desc());
    AcDbDatabase proxies;
    ASSERT_EQ(Acad::eOk, proxies.dxfIn(W("a.dxf").c_str()));
    EXPECT_EQ(a, Save(proxies, "c.dxf"));
    AcDbObjectId proxyId;
    ASSERT_EQ(Acad::eOk, proxies.getAcDbObjectId(proxyId, false, drawnId.handle()));
    AcDbEntity* proxy = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(proxy, proxyId, AcDb::kForRead));
    EXPECT_TRUE(proxy->isKindOf(AcDbProxyEntity::desc()));
    AcGiWorldDraw wd;
    proxy->worldDraw(&wd);
    proxy->close();
    ASSERT_EQ(drawn.size(), wd.geometry().primitives().size());
    EXPECT_EQ(L"Ø12 Ž 𝄞", wd.geometry().primitives()[5].text);
    CDrawnEntity::rxInit();
}
// However an entity writes its common groups, its graphics follow them: after the last of them,
// or after a group it adds there, and before its own subclass; the same bytes whether the entity's
// base class writes them or the entity does by hand.
TEST_F(ProxyGraphicsTest, GraphicsFollowTheCommonGroupsHoweverTheEntityWritesThem)
{
    std::vector<AcDbDxfFiler::SGroup> records[3];
    const CDrawnEntity::EMode modes[] = {CDrawnEntity::kEverything, CDrawnEntity::kCommonGroupsByHand,
                                         CDrawnEntity::kGroupBeforeSubclass};
    for (int m = 0; m < 3; ++m)
    {
        SCOPED_TRACE(m);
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
        size_t end = at + 1;
        while (end < groups.size() && groups[end].code != 0)
            ++end;
        records[m].assign(groups.begin() + (std::ptrdiff_t)at, groups.begin() + (std::ptrdiff_t)end);
        const std::vector<AcDbDxfFiler::SGroup>& record = records[m];
        size_t graphics = 0;
        while (graphics < record.size() && record[graphics].code != 92)
            ++graphics;
        ASSERT_LT(graphics, record.size());
        EXPECT_EQ(modes[m] == CDrawnEntity::kGroupBeforeSubclass ? 71 : 62, record[graphics - 1].code);
        std::vector<BYTE> bytes;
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
        if (a.code != 70)
        {
            EXPECT_EQ(a.integer, b.integer) << i;
        }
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
    for (int which : {0, 1, 2, 0, 0, 1})
    {
        SCOPED_TRACE(which);
        reused.clear();
        draw(reused, which);
        AcGiWorldDraw fresh;
        draw(fresh, which);
        same(fresh.geometry().primitives(), reused.geometry().primitives());
    }
}
} // namespace
} // namespace ProxyGraphicsTests
