#include "testkit/DrawingTestClasses.h"
#include "testkit/OpisPrimitiva.h"
#include "testkit/TempFolderTest.h"
#include "testkit/Uzorak.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcDbArc.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbMline.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DxfFiler.h"
#include "host/EntityHitTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace DrawingRecordTests
{
// The groups of a drawing's text, a record to a line: its type, then code=value of each group,
// binary values by their length only. A header variable starts a line of its own too.
std::string Records(const std::string& text)
{
    std::vector<AcDbDxfFiler::SItem> items;
    std::string why;
    if (!AcDbDxfFiler::scan(text, items, why)) return "not a drawing: " + why + "\n";
    std::string r;
    for (const AcDbDxfFiler::SItem& item : items)
    {
        const std::string value(AcDbDxfFiler::valueOf(text, item));
        if (item.code == 0 || item.code == 9)
            r += (r.empty() ? "" : "\n") + value;
        else if (AcDbDxfFiler::valueKind(item.code) == -1)
            r += " " + std::to_string(item.code) + "=<" + std::to_string(value.size() / 2) + " bytes>";
        else
            r += " " + std::to_string(item.code) + "=" + value;
    }
    return r + "\n";
}

class DrawingRecordTest : public CTempFolderTest
{
protected:
    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(os::Utf8ToWide(Path(name)).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }

    // A drawing of every table record kind and entity kind the host keeps.
    void Fill(AcDbDatabase& db)
    {
        AddTestContent(db);
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForWrite);
        auto* off = new AcDbLayerTableRecord;
        off->setName(L"OFF");
        off->setColorIndex(5);
        off->setIsOff(true);
        layers->add(off);
        off->close();
        auto* frozen = new AcDbLayerTableRecord;
        frozen->setName(L"Zamrznut \u0160");
        frozen->setIsFrozen(true);
        frozen->setColorIndex(250);
        layers->add(frozen);
        frozen->close();
        layers->close();

        AcDbLinetypeTable* types = nullptr;
        db.getLinetypeTable(types, AcDb::kForWrite);
        auto* dashed = new AcDbLinetypeTableRecord;
        dashed->setName(L"DASHED");
        dashed->setNumDashes(2);
        dashed->setDashLengthAt(0, 0.5);
        dashed->setDashLengthAt(1, -0.25);
        dashed->setPatternLength(0.75);
        types->add(dashed);
        dashed->close();
        types->close();

        AcDbTextStyleTable* styles = nullptr;
        db.getTextStyleTable(styles, AcDb::kForWrite);
        auto* style = new AcDbTextStyleTableRecord;
        style->setName(L"S4TS01");
        style->setFont(L"Arial Narrow", true, false, 238, 34);
        style->setTextSize(2.5);
        style->setXScale(0.8);
        style->setObliquingAngle(0.25);
        AcDbObjectId styleId;
        styles->add(styleId, style);
        style->close();
        styles->close();

        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForWrite);
        auto* block = new AcDbBlockTableRecord;
        block->setName(L"OZNAKA");
        AcDbObjectId blockId;
        blocks->add(blockId, block);
        auto* inBlock = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        block->appendAcDbEntity(inBlock);
        inBlock->close();
        // Set once in the drawing: the append gives an entity the drawing's defaults.
        auto* ring = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 0.5);
        block->appendAcDbEntity(ring);
        ring->setColorIndex(3);
        ring->close();
        block->close();
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();

        auto add = [&](AcDbEntity* e)
        {
            model->appendAcDbEntity(e);
            e->close();
        };
        auto* line = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5.5, 0));
        model->appendAcDbEntity(line);
        EXPECT_EQ(Acad::eOk, line->setLayer(L"OFF"));
        line->setLinetype(L"DASHED");
        line->close();
        auto* circle = new AcDbCircle(AcGePoint3d(10, 10, 0), AcGeVector3d(0, 1, 1), 2);
        model->appendAcDbEntity(circle);
        circle->setColorIndex(1);
        circle->close();
        add(new AcDbArc(AcGePoint3d(1, 2, 0), 3.0, 0.1, 2.0));
        auto* poly = new AcDbPolyline;
        poly->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
        poly->addVertexAt(1, AcGePoint2d(4, 0), 0, 0, 0);
        poly->addVertexAt(2, AcGePoint2d(4, 3), -1, 0, 0);
        poly->setClosed(true);
        add(poly);
        AcGePoint3dArray vertices;
        vertices.append(AcGePoint3d(0, 0, 0));
        vertices.append(AcGePoint3d(1, 2, 3));
        vertices.append(AcGePoint3d(-1, 0, 5));
        add(new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices, true));
        auto* text = new AcDbText(AcGePoint3d(2, 3, 0), L"Tekst ^ \u0107", styleId, 1.5, 0.5);
        text->setHorizontalMode(AcDb::kTextCenter);
        text->setVerticalMode(AcDb::kTextTop);
        text->setAlignmentPoint(AcGePoint3d(2, 3, 0));
        add(text);
        auto* mtext = new AcDbMText;
        mtext->setLocation(AcGePoint3d(20, 5, 0));
        mtext->setContents(L"Prvi red\\PDrugi");
        mtext->setTextHeight(2);
        mtext->setAttachment(AcDbMText::kTopCenter);
        mtext->setRotation(0.3);
        add(mtext);
        auto* mline = new AcDbMline;
        mline->appendSeg(AcGePoint3d(0, 10, 0));
        mline->appendSeg(AcGePoint3d(5, 10, 0));
        mline->appendSeg(AcGePoint3d(5, 15, 0));
        add(mline);
        add(new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 40, 0), AcGePoint3d(-4, 3, 0)));
        auto* rotated = new AcDbRotatedDimension(0.0, AcGePoint3d(0, 20, 0), AcGePoint3d(12.5, 25, 0),
                                                 AcGePoint3d(0, 30, 0), L"<> mm");
        rotated->setDimlfac(10);
        add(rotated);
        auto* insert = new AcDbBlockReference(AcGePoint3d(7, 8, 0), blockId);
        insert->setRotation(0.5);
        insert->setScaleFactors(2, 2, 1);
        add(insert);
        model->close();
    }
};

// The drawing saved: every record of it, then each entity read back with what it draws; the
// drawing read back saves the same bytes.
TEST_F(DrawingRecordTest, EveryEntityAndTableRecordSavedAndReadBack)
{
    CTestClasses classes;
    AcDbDatabase db;
    Fill(db);
    const std::string saved = Save(db, "a.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    std::string r = Records(saved);

    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(os::Utf8ToWide(Path("a.dxf")).c_str(), &why)) << os::WideToUtf8(why);
    EXPECT_EQ(saved, Save(read, "b.dxf"));
    r += "== read back\n";
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, read.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTable::Iterator* it = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->newIterator(it));
    for (it->start(); !it->done(); it->step())
    {
        AcDbObjectId blockId;
        it->getRecordId(blockId);
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) continue;
        r += "block " + uzorak::Utf8(block->name()) + "\n";
        AcDbBlockTableRecordIterator* entities = nullptr;
        block->newIterator(entities);
        for (; entities && !entities->done(); entities->step())
        {
            AcDbEntity* entity = nullptr;
            if (entities->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
            r += "  " + uzorak::Utf8(entity->isA()->name()) + " " +
                 uzorak::Utf8(entity->objectId().handle().text()) + " layer " +
                 uzorak::Utf8(entity->layer()) + " ltype " + uzorak::Utf8(entity->linetype()) + " c" +
                 std::to_string(entity->colorIndex()) + "\n";
            AcGiWorldDraw wd;
            entity->worldDraw(&wd);
            std::string drawn = uzorak::Opis(wd.geometry().primitives());
            for (size_t at = 0; at < drawn.size();)
            {
                const size_t end = drawn.find('\n', at);
                r += "    " + drawn.substr(at, end - at) + "\n";
                at = end + 1;
            }
            entity->close();
        }
        delete entities;
        block->close();
    }
    delete it;
    blocks->close();
    uzorak::Proveri("platform/tests/uzorci/DrawingEveryKind.txt", r);
}
} // namespace DrawingRecordTests

namespace DrawingRecordTests
{
// The drawing with each of its records left out, then with each record's type renamed: what the
// reader makes of each, refused with its reason or read with its reports and entity count.
TEST_F(DrawingRecordTest, EachRecordLeftOutOrRenamedRead)
{
    CTestClasses classes;
    AcDbDatabase db;
    Fill(db);
    const std::string saved = Save(db, "a.dxf");
    std::vector<AcDbDxfFiler::SItem> items;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::scan(saved, items, why)) << why;
    // The offsets of the code lines of the groups 0, and each record's type.
    std::vector<size_t> starts;
    std::vector<std::string> types;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].code == 0)
        {
            size_t at = items[i].value;
            while (at > 0 && saved[at - 1] != '\n')
                --at;
            // The code line before the value line.
            at = saved.rfind('\n', at - 2);
            starts.push_back(at == std::string::npos ? 0 : at + 1);
            types.emplace_back(AcDbDxfFiler::valueOf(saved, items[i]));
        }
    starts.push_back(saved.size());
    auto verdict = [&](const std::string& text)
    {
        WriteFile(Path("in.dxf"), text);
        AcDbDatabase in(false);
        std::wstring reason;
        const Acad::ErrorStatus es = in.dxfIn(os::Utf8ToWide(Path("in.dxf")).c_str(), &reason);
        if (es != Acad::eOk) return "refused, " + uzorak::Utf8(reason);
        AcDbBlockTable* blocks = nullptr;
        int entities = 0;
        if (in.getBlockTable(blocks, AcDb::kForRead) == Acad::eOk)
        {
            AcDbBlockTableRecord* model = nullptr;
            if (blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead) == Acad::eOk)
            {
                AcDbBlockTableRecordIterator* it = nullptr;
                model->newIterator(it);
                for (; it && !it->done(); it->step())
                    ++entities;
                delete it;
                model->close();
            }
            blocks->close();
        }
        return "read, " + std::to_string(entities) +
               " in model space, saved again the same: " + (Save(in, "again.dxf") == text ? "yes" : "no");
    };
    std::string r;
    for (size_t k = 0; k + 1 < starts.size(); ++k)
    {
        const std::string& type = types[k];
        if (type == "EOF") continue;
        const std::string without = saved.substr(0, starts[k]) + saved.substr(starts[k + 1]);
        std::string renamed = saved;
        const size_t value = saved.find('\n', starts[k]) + 1;
        renamed.replace(value, type.size(), "XYZZY");
        r += std::to_string(k) + " " + type + ": left out " + verdict(without) + "; renamed " +
             verdict(renamed) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/DrawingRecordsLeftOut.txt", r);
}
} // namespace DrawingRecordTests

namespace DrawingRecordTests
{
// A text of every horizontal and vertical mode, turned, and a multiline text of every
// attachment: what each draws.
TEST_F(DrawingRecordTest, TextsOfEveryModeAndAttachmentDrawn)
{
    AcDbDatabase db;
    std::string r;
    auto drawn = [&](AcDbEntity& e)
    {
        AcGiWorldDraw wd;
        e.worldDraw(&wd);
        return uzorak::Opis(wd.geometry().primitives());
    };
    for (int h = AcDb::kTextLeft; h <= AcDb::kTextFit; ++h)
        for (int v = AcDb::kTextBase; v <= AcDb::kTextTop; ++v)
        {
            AcDbText text(AcGePoint3d(1, 2, 0), L"abc", AcDbObjectId(), 2.0, 0.3);
            const Acad::ErrorStatus hs = text.setHorizontalMode((AcDb::TextHorzMode)h);
            const Acad::ErrorStatus vs = text.setVerticalMode((AcDb::TextVertMode)v);
            text.setAlignmentPoint(AcGePoint3d(10, 20, 0));
            r += "text " + std::to_string(h) + "/" + std::to_string(v) + (hs || vs ? " refused" : "") +
                 (text.isDefaultAlignment() ? " default" : "") + ": " + drawn(text);
        }
    for (int a = 0; a <= 10; ++a)
    {
        AcDbMText mtext;
        mtext.setLocation(AcGePoint3d(5, 5, 0));
        mtext.setContents(L"Prvi\\Pdrugi red");
        mtext.setTextHeight(2);
        const Acad::ErrorStatus es = mtext.setAttachment((AcDbMText::AttachmentPoint)a);
        std::string lines = drawn(mtext);
        for (char& c : lines)
            if (c == '\n') c = ';';
        r += "mtext " + std::to_string(a) + (es ? " refused" : "") + " attach " +
             std::to_string((int)mtext.attachment()) + ": " + lines + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/TextModes.txt", r);
}
} // namespace DrawingRecordTests

namespace DrawingRecordTests
{
// Each entity of the drawing hit at the corners and the middle of its plan box and beside it,
// and crossed by fences through and beside it.
TEST_F(DrawingRecordTest, EachEntityHitAndCrossedAroundItsBox)
{
    CTestClasses classes;
    AcDbDatabase db;
    Fill(db);
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, db.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead));
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    model->newIterator(it);
    std::string r;
    auto n = [](double x)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
        return std::string(b);
    };
    for (; it && !it->done(); it->step())
    {
        AcDbEntity* e = nullptr;
        if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
        double box[4] = {0, 0, 0, 0};
        const bool boxed = host::PlanBox(*e, box);
        // The index's bound holds the box of the points tested.
        double bound[4] = {0, 0, 0, 0};
        EXPECT_EQ(boxed, host::PlanBound(*e, bound)) << uzorak::Utf8(e->isA()->name());
        EXPECT_TRUE(!boxed ||
                    (bound[0] <= box[0] && bound[1] <= box[1] && bound[2] >= box[2] && bound[3] >= box[3]))
            << uzorak::Utf8(e->isA()->name());
        r += uzorak::Utf8(e->isA()->name()) + ": box " +
             (boxed ? n(box[0]) + "," + n(box[1]) + " .. " + n(box[2]) + "," + n(box[3]) : "none");
        const double mx = (box[0] + box[2]) / 2, my = (box[1] + box[3]) / 2;
        const AcGePoint3d probes[] = {
            {box[0], box[1], 0}, {box[2], box[3], 0}, {mx, my, 0}, {box[2] + 1, my, 0}};
        r += "; hits";
        for (const AcGePoint3d& p : probes)
            r += " " + std::to_string(host::TouchesAperture(*e, p, 0.05)) + "/" +
                 std::to_string((long long)host::MarkerAt(*e, p, 0.05));
        const std::vector<AcGePoint3d> through = {{box[0] - 1, my, 0}, {box[2] + 1, my, 0}};
        const std::vector<AcGePoint3d> down = {{mx, box[1] - 1, 0}, {mx, box[3] + 1, 0}};
        const std::vector<AcGePoint3d> beside = {{box[2] + 1, box[1] - 1, 0}, {box[2] + 1, box[3] + 1, 0}};
        r += "; fences " + std::to_string(host::CrossesFence(*e, through)) +
             std::to_string(host::CrossesFence(*e, down)) + std::to_string(host::CrossesFence(*e, beside)) +
             std::to_string(host::CrossesFence(*e, {})) + "\n";
        e->close();
    }
    delete it;
    model->close();
    // A line wholly below and left of the origin, the box given filled with other numbers.
    AcDbLine below(AcGePoint3d(-3, -5, 0), AcGePoint3d(-1, -2, 0));
    double box[4] = {9, 9, 9, 9};
    const bool boxed = host::PlanBox(below, box);
    r += "a line below the origin: box " + std::to_string(boxed) + " " + n(box[0]) + "," + n(box[1]) +
         " .. " + n(box[2]) + "," + n(box[3]) + "\n";
    uzorak::Proveri("platform/tests/uzorci/DrawingHits.txt", r);
}
} // namespace DrawingRecordTests

namespace DrawingRecordTests
{
// A table record of another program with a second group of its flags' code: the first gives the
// flags, the second is kept and written back.
TEST_F(DrawingRecordTest, ATableRecordsSecondFlagsGroupIsKept)
{
    CTestClasses classes;
    AcDbDatabase db;
    Fill(db);
    std::string text = Save(db, "a.dxf");
    const std::string layer = "  2\nA\n 70\n4\n 62\n3\n  6\nContinuous\n";
    const size_t at = text.find(layer);
    ASSERT_NE(std::string::npos, at);
    text.insert(at + layer.size(), " 70\n9\n");
    WriteFile(Path("b.dxf"), text);
    AcDbDatabase read(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(os::Utf8ToWide(Path("b.dxf")).c_str(), &why)) << os::WideToUtf8(why);
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(Acad::eOk, read.getLayerTable(layers, AcDb::kForRead));
    AcDbLayerTableRecord* a = nullptr;
    ASSERT_EQ(Acad::eOk, layers->getAt(L"A", a, AcDb::kForRead));
    EXPECT_TRUE(a->isLocked());
    EXPECT_FALSE(a->isFrozen());
    a->close();
    layers->close();
    EXPECT_EQ(text, Save(read, "c.dxf"));
}
} // namespace DrawingRecordTests
