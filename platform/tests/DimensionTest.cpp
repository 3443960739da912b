#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/DbProxy.h"
#include "host/DxfDrawingReader.h"
#include "host/DxfDrawingWriter.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

namespace DimensionTests
{
namespace
{
const double kPi = std::numbers::pi;

class DimensionTest : public CTempFolderTest
{
protected:
    // The drawing as a file of the test's folder, and the file's text.
    std::string SaveAs(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        const std::string path = Path(name);
        EXPECT_EQ(Acad::eOk, db.dxfOut(os::Utf8ToWide(path).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(path);
    }

    static AcDbObjectId Append(AcDbDatabase& db, AcDbEntity* entity)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        AcDbObjectId id;
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, entity));
        model->close();
        entity->close();
        return id;
    }

    // The entities of a block, opened one after the other: their classes and, of the texts,
    // the contents.
    static std::vector<std::wstring> BlockContents(AcDbObjectId blockId)
    {
        std::vector<std::wstring> contents;
        AcDbBlockTableRecord* block = nullptr;
        if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return contents;
        AcDbBlockTableRecordIterator* it = nullptr;
        block->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            it->getEntity(e, AcDb::kForRead);
            const auto* text = AcDbMText::cast(e);
            contents.push_back(text ? text->contents() : e->isA()->name());
            e->close();
        }
        delete it;
        block->close();
        return contents;
    }
};

// A new dimension gets its block at its write close; a change made under a later write open
// puts what it shows now into the same block.
TEST_F(DimensionTest, TheWriteCloseMakesTheAnonymousBlockAndKeepsItUpToDate)
{
    AcDbDatabase db;
    auto* dim = new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 20, 0),
                                         AcGePoint3d(0, -30, 0), L"", db.dimstyle());
    EXPECT_TRUE(dim->dimBlockId().isNull());
    const AcDbObjectId id = Append(db, dim);
    AcDbRotatedDimension* read = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(read, id, AcDb::kForRead));
    EXPECT_STREQ(L"*D1", read->dimBlockName());
    const AcDbObjectId block = read->dimBlockId();
    EXPECT_DOUBLE_EQ(100, read->measurement());
    EXPECT_DOUBLE_EQ(1, read->dimlfac());
    EXPECT_FALSE(read->hasDimlfacOverride());
    EXPECT_EQ(db.dimstyle(), read->dimensionStyle());
    read->close();
    EXPECT_EQ((std::vector<std::wstring>{L"AcDbLine", L"AcDbLine", L"AcDbLine", L"AcDbPolyline",
                                         L"AcDbPolyline", L"100"}),
              BlockContents(block));

    AcDbRotatedDimension* w = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(w, id, AcDb::kForWrite));
    w->setDimlfac(0.5);
    w->setDimensionText(L"L = <> cm");
    w->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(read, id, AcDb::kForRead));
    EXPECT_EQ(block, read->dimBlockId());
    read->close();
    EXPECT_EQ(L"L = 50 cm", BlockContents(block).back());
    EXPECT_EQ(6u, BlockContents(block).size());

    // A second dimension takes the next name.
    const AcDbObjectId second = Append(
        db, new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0), AcGePoint3d(0, 5, 0)));
    AcDbDimension* other = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(other, second, AcDb::kForRead));
    EXPECT_STREQ(L"*D2", other->dimBlockName());
    const AcDbObjectId secondBlock = other->dimBlockId();
    other->close();
    EXPECT_EQ(L"5", BlockContents(secondBlock).back());
}

// What the block shows: extension lines from the points (leaving a gap) to past the dimension
// line, the dimension line between the feet, the arrows at its ends and the text centred above
// it, readable.
TEST_F(DimensionTest, TheBlockShowsLinesArrowsAndTheTextAtTheDimensionLine)
{
    AcDbRotatedDimension dim(kPi / 2, AcGePoint3d(10, 0, 0), AcGePoint3d(20, 40, 0), AcGePoint3d(-5, 7, 0));
    const auto shown = dim.shownEntities();
    ASSERT_EQ(6u, shown.size());
    const auto* ext1 = AcDbLine::cast(shown[0].get());
    const auto* ext2 = AcDbLine::cast(shown[1].get());
    const auto* line = AcDbLine::cast(shown[2].get());
    ASSERT_TRUE(ext1 && ext2 && line);
    const double gap = AcDbDimension::kExtensionOffset, beyond = AcDbDimension::kExtensionBeyond;
    EXPECT_TRUE(ext1->startPoint().isEqualTo(AcGePoint3d(10 - gap, 0, 0)));
    EXPECT_TRUE(ext1->endPoint().isEqualTo(AcGePoint3d(-5 - beyond, 0, 0)));
    EXPECT_TRUE(ext2->startPoint().isEqualTo(AcGePoint3d(20 - gap, 40, 0)));
    EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(-5, 0, 0)));
    EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(-5, 40, 0)));
    const auto* arrow = AcDbPolyline::cast(shown[3].get());
    ASSERT_TRUE(arrow);
    AcGePoint3d tip, base;
    arrow->getPointAt(0, tip);
    arrow->getPointAt(1, base);
    EXPECT_TRUE(arrow->isClosed());
    EXPECT_TRUE(tip.isEqualTo(AcGePoint3d(-5, 0, 0)));
    EXPECT_NEAR(AcDbDimension::kArrowSize, base.y, 1e-12);
    const auto* text = AcDbMText::cast(shown[5].get());
    ASSERT_TRUE(text);
    EXPECT_STREQ(L"40", text->contents());
    EXPECT_EQ(AcDbMText::kBottomCenter, text->attachment());
    EXPECT_TRUE(text->location().isEqualTo(AcGePoint3d(-5 - AcDbDimension::kTextGap, 20, 0)));
    EXPECT_DOUBLE_EQ(kPi / 2, text->rotation());

    // Pointing left or down, the text still reads from left to right or upwards.
    const struct
    {
        double rotation, textRotation;
        const wchar_t* text;
    } cases[] = {{kPi, 0, L"10"}, {3 * kPi / 2, kPi / 2, L"40"}, {kPi / 4, kPi / 4, L"35.3553"}};
    for (const auto& c : cases)
    {
        AcDbRotatedDimension turned(c.rotation, AcGePoint3d(10, 0, 0), AcGePoint3d(20, 40, 0), AcGePoint3d());
        const auto parts = turned.shownEntities();
        const auto* t = AcDbMText::cast(parts[5].get());
        EXPECT_NEAR(c.textRotation, t->rotation(), 1e-12) << c.rotation;
        EXPECT_STREQ(c.text, t->contents()) << c.rotation;
    }
}

TEST_F(DimensionTest, MovingAndTurningInThePlaneTurnTheDimensionOtherMapsAreRefused)
{
    AcDbRotatedDimension dim(0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, -5, 0));
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 6, AcGeVector3d(0, 0, 1), AcGePoint3d(0, 0, 0));
    ASSERT_EQ(Acad::eOk, dim.transformBy(AcGeMatrix3d::scaling(2) * turn));
    EXPECT_NEAR(kPi / 6, dim.rotation(), 1e-12);
    EXPECT_TRUE(dim.xLine2Point().isEqualTo(AcGePoint3d(20 * std::cos(kPi / 6), 10, 0)));
    EXPECT_NEAR(20, dim.measurement(), 1e-12);
    const AcGeMatrix3d outOfPlane =
        AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(Acad::eInvalidInput, dim.transformBy(outOfPlane));
    EXPECT_NEAR(kPi / 6, dim.rotation(), 1e-12);
}

// A dimension whose numbers no file can hold is erased at its write close, without a block.
TEST_F(DimensionTest, ADimensionWithNumbersNoFileHoldsIsErasedAtItsClose)
{
    const struct
    {
        const char* name;
        double rotation, x1, x2;
    } cases[] = {{"the middle of its line", 0, 1.7e308, -1.7e308}, {"its rotation in degrees", 1e308, 0, 10}};
    for (const auto& c : cases)
    {
        AcDbDatabase db;
        const AcDbObjectId id =
            Append(db, new AcDbRotatedDimension(c.rotation, AcGePoint3d(c.x1, 0, 0), AcGePoint3d(c.x2, 0, 0),
                                                AcGePoint3d(0, -5, 0)));
        EXPECT_TRUE(id.isErased()) << c.name;
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        EXPECT_FALSE(blocks->has(L"*D1")) << c.name;
        blocks->close();
    }
}

// The drawing's dimension style: "Standard", else the first; none without a record.
TEST_F(DimensionTest, TheDrawingsDimensionStyleIsStandardOrTheFirstOne)
{
    AcDbDatabase db;
    AcDbDimStyleTable* styles = nullptr;
    ASSERT_EQ(Acad::eOk, db.getDimStyleTable(styles, AcDb::kForWrite));
    AcDbObjectId standard, other;
    styles->getAt(L"Standard", standard);
    auto* record = new AcDbDimStyleTableRecord;
    record->setName(L"Kote");
    styles->add(other, record);
    record->close();
    styles->close();
    EXPECT_FALSE(standard.isNull());
    EXPECT_EQ(standard, db.dimstyle());

    AcDbDatabase empty(false);
    EXPECT_TRUE(empty.dimstyle().isNull());
    AcDbRotatedDimension dim;
    EXPECT_EQ(Acad::eOk, dim.setDimensionStyle(other));
    EXPECT_EQ(Acad::eInvalidInput, dim.setDimensionStyle(db.clayer()));
}

// The style set becomes the drawing's dimension style and is saved as its DIMSTYLE; an id that is
// no dimension style of the drawing changes nothing, and a drawing that never set one saves none.
TEST_F(DimensionTest, TheDimensionStyleSetIsTheDrawingsAndIsSaved)
{
    AcDbDatabase db, other;
    EXPECT_EQ(std::string::npos, SaveAs(db, "none.dxf").find("$DIMSTYLE"));
    EXPECT_EQ(nullptr, db.dimstyleName());
    AcDbDimStyleTable* styles = nullptr;
    ASSERT_EQ(Acad::eOk, db.getDimStyleTable(styles, AcDb::kForWrite));
    AcDbObjectId standard, kote, gone;
    styles->getAt(L"Standard", standard);
    for (auto [name, id] : {std::pair{L"Kote", &kote}, std::pair{L"Stara", &gone}})
    {
        auto* record = new AcDbDimStyleTableRecord;
        record->setName(name);
        styles->add(*id, record);
        record->close();
    }
    styles->close();
    for (const AcDbObjectId& wrong : {AcDbObjectId(), db.clayer(), other.dimstyle()})
        EXPECT_EQ(Acad::eInvalidInput, db.setDimstyle(wrong));
    EXPECT_EQ(standard, db.dimstyle());

    ASSERT_EQ(Acad::eOk, db.setDimstyle(kote));
    EXPECT_EQ(kote, db.dimstyle());
    const std::string saved = SaveAs(db, "kote.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    EXPECT_NE(std::string::npos, saved.find("  9\n$DIMSTYLE\n  2\nKote\n"));
    AcDbDatabase back(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, back.dxfIn(os::Utf8ToWide(Path("kote.dxf")).c_str(), &why)) << os::WideToUtf8(why);
    EXPECT_STREQ(L"Kote", back.dimstyleName());
    EXPECT_EQ(saved, SaveAs(back, "again.dxf"));

    // An erased style is no longer the drawing's.
    ASSERT_EQ(Acad::eOk, db.setDimstyle(gone));
    AcDbObject* record = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(record, gone, AcDb::kForWrite));
    record->erase();
    record->close();
    EXPECT_EQ(nullptr, db.dimstyleName());
    EXPECT_EQ(standard, db.dimstyle());
    EXPECT_EQ(Acad::eInvalidInput, db.setDimstyle(gone));
}

// Saved, a dimension is a DIMENSION record with its block; read back it is the same kind of
// dimension with the same values, and a second save gives the same bytes.
TEST_F(DimensionTest, DimensionsSaveAsDimensionRecordsAndReadBackUnchanged)
{
    AcDbDatabase db;
    auto* rotated = new AcDbRotatedDimension(kPi / 6, AcGePoint3d(1, 2, 0), AcGePoint3d(40, 30, 0),
                                             AcGePoint3d(0, -10, 0), L"", db.dimstyle());
    rotated->setDimlfac(0.5);
    const AcDbObjectId r = Append(db, rotated);
    const AcDbObjectId a = Append(db, new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0),
                                                               AcGePoint3d(0, 5, 0), L"<> m"));
    const std::string saved = SaveAs(db, "a.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    EXPECT_NE(std::string::npos, saved.find("100\nAcDbDimension\n  2\n*D1\n"));
    EXPECT_NE(std::string::npos, saved.find(" 70\n32\n  3\nStandard\n100\nAcDbAlignedDimension\n"));
    EXPECT_NE(std::string::npos, saved.find(" 70\n33\n  1\n<> m\n100\nAcDbAlignedDimension\n"));
    EXPECT_NE(std::string::npos,
              saved.find("\n100\nAcDbRotatedDimension\n1001\nACAD\n1000\nDSTYLE\n1002\n{\n1070\n144\n"
                         "1040\n0.5\n1002\n}\n"));
    EXPECT_NE(std::string::npos, saved.find("  0\nBLOCK\n"));

    AcDbDatabase back(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, back.dxfIn(os::Utf8ToWide(Path("a.dxf")).c_str(), &why)) << os::WideToUtf8(why);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, back.getAcDbObjectId(id, false, r.handle()));
    AcDbRotatedDimension* dim = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(dim, id, AcDb::kForRead));
    EXPECT_DOUBLE_EQ(kPi / 6, dim->rotation());
    EXPECT_TRUE(dim->xLine1Point().isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_TRUE(dim->xLine2Point().isEqualTo(AcGePoint3d(40, 30, 0)));
    EXPECT_TRUE(dim->dimLinePoint().isEqualTo(AcGePoint3d(0, -10, 0)));
    EXPECT_EQ(back.dimstyle(), dim->dimensionStyle());
    EXPECT_TRUE(dim->hasDimlfacOverride());
    EXPECT_DOUBLE_EQ(0.5, dim->dimlfac());
    EXPECT_FALSE(dim->dimBlockId().isNull());
    dim->close();
    ASSERT_EQ(Acad::eOk, back.getAcDbObjectId(id, false, a.handle()));
    AcDbAlignedDimension* aligned = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(aligned, id, AcDb::kForRead));
    EXPECT_STREQ(L"<> m", aligned->dimensionText());
    EXPECT_FALSE(aligned->hasDimlfacOverride());
    EXPECT_TRUE(aligned->dimensionStyle().isNull());
    EXPECT_EQ(L"5 m", BlockContents(aligned->dimBlockId()).back());
    aligned->close();
    EXPECT_EQ(saved, SaveAs(back, "b.dxf"));
}

// The overall scale (DIMSCALE) sizes what the dimension draws: a text of 2.5 x 5 = 12.5 units,
// arrows of 12.5; it is saved with the linear factor in the style override and read back.
TEST_F(DimensionTest, TheOverallScaleSizesTheTextAndArrowsAndIsSaved)
{
    AcDbDatabase db;
    auto* dim =
        new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, -20, 0));
    EXPECT_DOUBLE_EQ(1, dim->dimscale());
    for (double zlo : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(Acad::eInvalidInput, dim->setDimscale(zlo));
    EXPECT_FALSE(dim->hasDimscaleOverride());
    ASSERT_EQ(Acad::eOk, dim->setDimscale(5));
    dim->setDimlfac(0.01);
    double visina = 0, strelica = 0;
    for (const std::unique_ptr<AcDbEntity>& e : dim->shownEntities())
        if (auto* t = dynamic_cast<AcDbMText*>(e.get()))
            visina = t->textHeight();
        else if (auto* p = dynamic_cast<AcDbPolyline*>(e.get()))
        {
            AcGePoint2d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            strelica = std::fabs(b.x - a.x);
        }
    EXPECT_DOUBLE_EQ(12.5, visina);
    EXPECT_DOUBLE_EQ(12.5, strelica);
    const AcDbObjectId id = Append(db, dim);
    const std::string saved = SaveAs(db, "s.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    EXPECT_NE(std::string::npos, saved.find("1002\n{\n1070\n40\n1040\n5\n1070\n144\n1040\n0.01\n1002\n}\n"))
        << saved;
    AcDbDatabase back(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, back.dxfIn(os::Utf8ToWide(Path("s.dxf")).c_str(), &why)) << os::WideToUtf8(why);
    AcDbObjectId same;
    ASSERT_EQ(Acad::eOk, back.getAcDbObjectId(same, false, id.handle()));
    AcDbRotatedDimension* read = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(read, same, AcDb::kForRead));
    EXPECT_TRUE(read->hasDimscaleOverride());
    EXPECT_DOUBLE_EQ(5, read->dimscale());
    EXPECT_DOUBLE_EQ(0.01, read->dimlfac());
    read->close();
    EXPECT_EQ(saved, SaveAs(back, "t.dxf"));
}

// A DIMENSION record the host cannot read stays a proxy that keeps its groups.
TEST_F(DimensionTest, DimensionRecordsTheHostCannotReadStayProxies)
{
    AcDbDatabase db;
    auto* dim =
        new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, -5, 0));
    dim->setDimlfac(2);
    const AcDbObjectId id = Append(db, dim);
    const std::string saved = SaveAs(db, "a.dxf");
    const struct
    {
        const char* name;
        std::string from, to;
    } cases[] = {
        {"an angular dimension", " 70\n32\n", " 70\n34\n"},
        {"an unknown flag", " 70\n32\n", " 70\n288\n"},
        {"no type", " 70\n32\n", ""},
        {"a group of no dimension", " 70\n32\n", " 70\n32\n 71\n5\n"},
        {"another style variable", "1070\n144\n", "1070\n140\n"},
        {"a variable twice", "1070\n144\n1040\n2\n", "1070\n144\n1040\n2\n1070\n144\n1040\n2\n"},
        {"an overall scale of 0", "1070\n144\n1040\n2\n", "1070\n40\n1040\n0\n"},
        {"another application", "1001\nACAD\n", "1001\nS4\n"},
        {"an open override", "1002\n}\n", ""},
        {"a rotation missing", " 50\n0\n", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string text = saved;
        const size_t at = text.find(c.from, text.find("\nDIMENSION\n"));
        ASSERT_NE(std::string::npos, at);
        text.replace(at, c.from.size(), c.to);
        AcDbDatabase read(false);
        DxfDrawingReader reader(read);
        std::wstring why;
        ASSERT_EQ(Acad::eOk, reader.read(text, &why)) << os::WideToUtf8(why);
        AcDbObjectId same;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(same, false, id.handle()));
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, same, AcDb::kForRead));
        EXPECT_TRUE(dynamic_cast<AcDbProxyEntity*>(e));
        e->close();
        AcDbDxfFiler out;
        ASSERT_EQ(Acad::eOk, DxfDrawingWriter(read).write(out));
        EXPECT_NE(std::string::npos, out.text().find(text.substr(text.find("\nDIMENSION\n"), 200)));
    }
}

// A file's dimension that names another block, model space say, gets a block of its own when it
// changes; the block it named keeps its entities.
TEST_F(DimensionTest, ADimensionNamingAnotherBlockGetsItsOwnWhenItChanges)
{
    AcDbDatabase db;
    const AcDbObjectId id = Append(
        db, new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, -5, 0)));
    std::string text = SaveAs(db, "a.dxf");
    const size_t at = text.find("  2\n*D1\n", text.find("\nDIMENSION\n"));
    ASSERT_NE(std::string::npos, at);
    text.replace(at, 9, "  2\n*Model_Space\n");
    AcDbDatabase read(false);
    DxfDrawingReader reader(read);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, reader.read(text, &why)) << os::WideToUtf8(why);
    AcDbObjectId same;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(same, false, id.handle()));
    AcDbRotatedDimension* dim = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(dim, same, AcDb::kForWrite));
    EXPECT_STREQ(ACDB_MODEL_SPACE, dim->dimBlockName());
    dim->setDimlfac(2);
    dim->close();
    EXPECT_FALSE(same.isErased());
    ASSERT_EQ(Acad::eOk, acdbOpenObject(dim, same, AcDb::kForRead));
    EXPECT_STREQ(L"*D2", dim->dimBlockName());
    const AcDbObjectId block = dim->dimBlockId();
    dim->close();
    EXPECT_EQ(L"20", BlockContents(block).back());
}

// Rolled back, a new dimension takes its block with it.
TEST_F(DimensionTest, AnUndoneDimensionLeavesNoBlock)
{
    AcDbDatabase db;
    const int mark = db.beginUndoMark();
    Append(db,
           new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(0, -5, 0)));
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    EXPECT_TRUE(blocks->has(L"*D1"));
    blocks->close();
    ASSERT_EQ(Acad::eOk, db.rollBackToUndoMark(mark));
    db.getBlockTable(blocks, AcDb::kForRead);
    EXPECT_FALSE(blocks->has(L"*D1"));
    blocks->close();
    const std::string saved = SaveAs(db, "a.dxf");
    EXPECT_EQ(std::string::npos, saved.find("*D1"));
}

// The independent reader of the test tooling takes the dimension's type, points, rotation,
// style and override as they were made.
TEST_F(DimensionTest, AnIndependentReaderReadsTheDimensionsValues)
{
    AcDbDatabase db;
    auto* dim = new AcDbRotatedDimension(kPi / 2, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0),
                                         AcGePoint3d(-20, -30, 0), L"", db.dimstyle());
    dim->setDimlfac(0.5);
    Append(db, dim);
    SaveAs(db, "a.dxf");
    std::string audit;
    if (!AuditWithIndependentReader(Path("a.dxf"), audit))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_EQ("", audit);
    const std::string script =
        "import ezdxf,sys\n"
        "d = ezdxf.readfile(sys.argv[1]).modelspace().query('DIMENSION')[0]\n"
        "print(d.dimtype, d.dxf.defpoint2, d.dxf.defpoint3, d.dxf.defpoint, d.dxf.angle, "
        "d.dxf.dimstyle, d.override().get('dimlfac'), d.dxf.geometry)\n";
    const std::string report = Path("a.txt");
    const std::string command =
        "/usr/bin/python3 -c \"" + script + "\" '" + Path("a.dxf") + "' > '" + report + "' 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ("0 (0.0, 0.0, 0.0) (0.0, 100.0, 0.0) (-20.0, -30.0, 0.0) 90.0 Standard 0.5 *D1\n", text.str());
}
} // namespace

} // namespace DimensionTests
