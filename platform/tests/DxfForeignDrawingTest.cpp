// Drawings as other programs write them (made by platform/tests/dxf/make_fixtures.py), each
// read, given a line, saved and read back: lines ending in CR LF, group codes not aligned, the
// tables in another order, and kinds the host has no class for beside a block of its own.
#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbProxy.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace DxfForeignDrawingTests
{
namespace
{
class DxfForeignDrawingTest : public CTempFolderTest
{
protected:
    static std::string Fixture(const char* name)
    {
        return ReadFile(std::string(STV_SOURCE_DIR "/platform/tests/dxf/") + name);
    }
    std::wstring W(const std::string& relative) const { return os::Utf8ToWide(Path(relative)); }

    Acad::ErrorStatus Read(AcDbDatabase& db, const std::string& text, std::wstring& why)
    {
        WriteFile(Path("in.dxf"), text);
        return db.dxfIn(W("in.dxf").c_str(), &why);
    }

    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }

    // The kinds in model space and how many of each, proxies under "proxy".
    static std::map<std::wstring, int> Kinds(AcDbDatabase& db)
    {
        std::map<std::wstring, int> kinds;
        AcDbBlockTable* blocks = nullptr;
        if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return kinds;
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead);
        blocks->close();
        if (!model) return kinds;
        AcDbBlockTableRecordIterator* it = nullptr;
        model->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
            ++kinds[dynamic_cast<AcDbProxyEntity*>(e) ? L"proxy" : e->isA()->name()];
            e->close();
        }
        delete it;
        model->close();
        return kinds;
    }

    // Adds a line to model space; its id.
    static AcDbObjectId AddLine(AcDbDatabase& db)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        blocks->close();
        AcDbObjectId id;
        if (!model) return id;
        auto* line = new AcDbLine(AcGePoint3d(7, 8, 0), AcGePoint3d(9, 10, 0));
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, line));
        line->close();
        model->close();
        return id;
    }

    // The highest handle of the file's records (group 5), however their lines are aligned or end.
    static uint64_t HighestHandle(const std::string& text)
    {
        std::vector<std::string> lines;
        for (size_t at = 0; at < text.size();)
        {
            const size_t end = std::min(text.find('\n', at), text.size());
            std::string line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
            at = end + 1;
        }
        uint64_t highest = 0;
        for (size_t i = 0; i + 1 < lines.size(); i += 2)
            if (lines[i] == "5")
                highest = std::max<uint64_t>(highest, std::stoull(lines[i + 1], nullptr, 16));
        return highest;
    }
};

// The same drawing written with CR LF, with its group codes not aligned and with its tables in
// another order reads as the drawing written the usual way: the host saves the same bytes for
// each, and each takes a line above every handle of the file, saves and reads back.
TEST_F(DxfForeignDrawingTest, TheLayoutOfTheTextAndTheOrderOfTablesDoNotChangeTheDrawing)
{
    AcDbDatabase usual;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, Read(usual, Fixture("no-handseed.dxf"), why)) << os::WideToUtf8(why);
    const std::string expected = Save(usual, "usual.dxf");
    for (const char* name : {"crlf.dxf", "codes-unaligned.dxf", "tables-reordered.dxf"})
    {
        SCOPED_TRACE(name);
        const std::string text = Fixture(name);
        ASSERT_FALSE(text.empty());
        AcDbDatabase db;
        ASSERT_EQ(Acad::eOk, Read(db, text, why)) << os::WideToUtf8(why);
        EXPECT_EQ(expected, Save(db, "read.dxf"));
        const std::map<std::wstring, int> read = Kinds(db);
        EXPECT_EQ((std::map<std::wstring, int>{
                      {L"AcDbCircle", 1}, {L"AcDbLine", 1}, {L"AcDbPolyline", 1}, {L"AcDbText", 1}}),
                  read);

        const AcDbObjectId added = AddLine(db);
        EXPECT_GT(added.handle().value(), HighestHandle(text));
        const std::string saved = Save(db, "out.dxf");
        EXPECT_EQ("", ValidateDxf(saved));
        AcDbDatabase back;
        ASSERT_EQ(Acad::eOk, Read(back, saved, why)) << os::WideToUtf8(why);
        EXPECT_EQ(2, Kinds(back)[L"AcDbLine"]);
        AcDbObjectId same;
        ASSERT_EQ(Acad::eOk, back.getAcDbObjectId(same, false, added.handle()));
        AcDbLine* line = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(line, same, AcDb::kForRead));
        EXPECT_TRUE(AcGePoint3d(9, 10, 0).isEqualTo(line->endPoint()));
        line->close();
        EXPECT_EQ(saved, Save(back, "again.dxf"));
    }
}

// Records of kinds the host has no class for are kept as read and written back unchanged, a
// block of the drawing's own keeps its entity, and a line keeps its layer.
TEST_F(DxfForeignDrawingTest, KindsWithoutAClassAndTheDrawingsOwnBlockAreKept)
{
    const std::string text = Fixture("foreign-kinds.dxf");
    ASSERT_FALSE(text.empty());
    AcDbDatabase db;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, Read(db, text, why)) << os::WideToUtf8(why);
    const std::map<std::wstring, int> read = Kinds(db);
    EXPECT_EQ(1, read.at(L"AcDbLine"));
    int all = 0;
    for (const auto& [kind, n] : read)
        all += n;
    EXPECT_EQ(5, all);

    const AcDbObjectId added = AddLine(db);
    EXPECT_GT(added.handle().value(), HighestHandle(text));
    const std::string saved = Save(db, "out.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    // Each record of a foreign kind, from its type to the next record, stands in the saved text.
    for (const char* kind : {"INSERT", "ELLIPSE", "POINT", "SPLINE"})
    {
        const size_t from = text.find(std::string("  0\n") + kind + "\n");
        ASSERT_NE(std::string::npos, from) << kind;
        const std::string record = text.substr(from, text.find("  0\n", from + 4) - from);
        EXPECT_NE(std::string::npos, saved.find(record)) << kind;
    }
    // The line on its layer among the entities, the block with its circle among the blocks.
    const size_t blocks = saved.find("  2\nBLOCKS\n"), entities = saved.find("  2\nENTITIES\n");
    ASSERT_LT(blocks, entities);
    EXPECT_GT(saved.find("100\nAcDbEntity\n  8\nArmatura\n"), entities);
    const size_t block = saved.find("  2\nOznaka\n", blocks);
    ASSERT_LT(block, entities);
    const size_t circle = saved.find("  0\nCIRCLE\n", block);
    EXPECT_LT(circle, saved.find("  0\nENDBLK\n", block));

    AcDbDatabase back;
    ASSERT_EQ(Acad::eOk, Read(back, saved, why)) << os::WideToUtf8(why);
    std::map<std::wstring, int> again = Kinds(back);
    EXPECT_EQ(2, again[L"AcDbLine"]);
    again[L"AcDbLine"] = 1;
    EXPECT_EQ(read, again);
    EXPECT_EQ(saved, Save(back, "again.dxf"));
}
} // namespace

} // namespace DxfForeignDrawingTests
