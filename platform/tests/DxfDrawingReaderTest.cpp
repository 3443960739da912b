// The DXF reader on drawings of other programs (platform/tests/dxf/, made by make_fixtures.py):
// what it refuses, with the line of the refusal, where the handles of a drawing without a seed
// continue, and drawings laid out otherwise or holding kinds without a class.
#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DxfFiler.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace DxfDrawingReaderTests
{
namespace
{
class DxfDrawingReaderTest : public CTempFolderTest
{
protected:
    static std::string Fixture(const char* name)
    {
        return ReadFile(std::string(STV_SOURCE_DIR "/platform/tests/dxf/") + name);
    }
    std::wstring W(const std::string& relative) const { return os::Utf8ToWide(Path(relative)); }

    // Reads the text into the drawing; the reason of a refusal in why.
    Acad::ErrorStatus Read(AcDbDatabase& db, const std::string& text, std::wstring* why = nullptr)
    {
        WriteFile(Path("in.dxf"), text);
        std::wstring reason;
        const Acad::ErrorStatus es = db.dxfIn(W("in.dxf").c_str(), &reason);
        if (why) *why = reason;
        return es;
    }

    // Adds a line to model space; its handle.
    static uint64_t AddLine(AcDbDatabase& db)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        blocks->close();
        if (!model) return 0;
        AcDbObjectId id;
        auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
        EXPECT_EQ(Acad::eOk, model->appendAcDbEntity(id, line));
        line->close();
        model->close();
        return id.handle().value();
    }

    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }

    // The end point of the line of the handle, read back from the saved text.
    AcGePoint3d EndPointReadBack(const std::string& saved, uint64_t handle)
    {
        AcDbDatabase back(false);
        std::wstring why;
        EXPECT_EQ(Acad::eOk, Read(back, saved, &why)) << os::WideToUtf8(why);
        EXPECT_EQ(saved, Save(back, "again.dxf"));
        AcDbObjectId id;
        AcDbLine* line = nullptr;
        if (back.getAcDbObjectId(id, false, AcDbHandle(handle)) != Acad::eOk ||
            acdbOpenObject(line, id, AcDb::kForRead) != Acad::eOk)
            return AcGePoint3d(-1, -1, -1);
        const AcGePoint3d end = line->endPoint();
        line->close();
        return end;
    }
};

// The highest handle of the file's records (group 5), however their lines are aligned or end.
uint64_t HighestHandle(const std::string& text)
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
        if (lines[i] == "5") highest = std::max<uint64_t>(highest, std::stoull(lines[i + 1], nullptr, 16));
    return highest;
}

std::string Replace(std::string text, const std::string& from, const std::string& to, bool all = false)
{
    for (size_t at = text.find(from); at != std::string::npos;
         at = all ? text.find(from, at + to.size()) : std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Each rule of the drawing broken once in the smallest drawing of another program: refused with
// the reason on the line of the record that breaks it, and the drawing read into stays as it was.
TEST_F(DxfDrawingReaderTest, ADrawingThatBreaksARuleIsRefusedOnTheLineOfTheRecord)
{
    const std::string minimal = Fixture("minimal.dxf");
    ASSERT_FALSE(minimal.empty());
    const std::string line = "  0\nLINE\n  5\n2F\n330\n17\n";
    const std::string layers = "  0\nTABLE\n  2\nLAYER\n";
    const std::string blocks = "  0\nSECTION\n  2\nBLOCKS\n";
    const std::string root = "  0\nDICTIONARY\n  5\nA\n330\n0\n100\nAcDbDictionary\n281\n1\n";
    struct SSlucaj
    {
        const char* ime;
        std::string tekst, razlog;
        std::string na = ""; // the groups on whose first line the refusal stands
    } const slucajevi[] = {
        {"a section without its name", Replace(minimal, blocks, "  0\nSECTION\n  3\nBLOCKS\n"),
         "a section expected", "  0\nSECTION\n  3\nBLOCKS\n"},
        {"an unknown table", Replace(minimal, layers, "  0\nTABLE\n  2\nLAYERS\n"), "an unknown table",
         "  0\nTABLE\n  2\nLAYERS\n"},
        {"a table without its name", Replace(minimal, layers, "  0\nTABLE\n  0\nLAYER\n"), "an unknown table",
         "  0\nTABLE\n  0\nLAYER\n"},
        {"the same table twice",
         Replace(minimal, "  0\nENDSEC\n" + blocks,
                 layers + "  5\nFF1\n330\n0\n100\nAcDbSymbolTable\n 70\n0\n  0\nENDTAB\n  0\nENDSEC\n" +
                     blocks),
         "the table LAYER twice", layers + "  5\nFF1\n"},
        {"a table that cannot be read",
         Replace(minimal, "100\nAcDbSymbolTable\n 70\n2\n  0\nLAYER\n",
                 "100\nAcDbTable\n 70\n2\n  0\nLAYER\n"),
         "a table that cannot be read", layers},
        {"an entity without a handle", Replace(minimal, line, "  0\nLINE\n330\n17\n"),
         "a record needs its handle (group 5)", "330\n17\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"},
        {"an entity with handle 0", Replace(minimal, line, "  0\nLINE\n  5\n0\n330\n17\n"),
         "a record needs its handle (group 5)", "  5\n0\n330\n17\n"},
        {"a malformed owner", Replace(minimal, line, "  0\nLINE\n  5\n2F\n330\nXY\n"),
         "a malformed owner handle", "330\nXY\n"},
        {"an owner that is no record", Replace(minimal, line, "  0\nLINE\n  5\n2F\n330\nFF0\n"),
         "the owner FF0 names no record", "330\nFF0\n"},
        {"an entity that no block owns", Replace(minimal, line, "  0\nLINE\n  5\n2F\n330\n27\n"),
         "a LINE that no block owns", "  0\nLINE\n"},
        {"a layer in the block table",
         Replace(minimal, "  0\nLAYER\n  5\n28\n330\n1\n", "  0\nLAYER\n  5\n28\n330\n9\n"),
         "the LAYER record Defpoints does not fit its table", "  0\nLAYER\n  5\n28\n"},
        {"no model space", Replace(minimal, "*Model_Space", "*Model_Other", true),
         "the drawing has no block *Model_Space"},
        {"no paper space", Replace(minimal, "*Paper_Space", "*Paper_Other", true),
         "the drawing has no block *Paper_Space"},
        {"no layer 0", Replace(minimal, "  2\n0\n 70\n0\n 62\n7\n", "  2\nL0\n 70\n0\n 62\n7\n"),
         "the drawing has no layer 0"},
        {"objects beginning with an owned dictionary",
         Replace(minimal, root, Replace(root, "330\n0\n", "330\n17\n")),
         "the objects must begin with the named-object dictionary", "  0\nDICTIONARY\n"},
        {"no named-object dictionary", Replace(minimal, root, ""),
         "the drawing has no named-object dictionary"},
        {"a class without its DXF name",
         Replace(minimal, "  0\nSECTION\n  2\nTABLES\n",
                 "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  2\nCFoo\n  3\nFoo\n  0\nENDSEC\n  0\nSECTION\n  "
                 "2\nTABLES\n"),
         "a class record needs its DXF name", "  0\nCLASS\n"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        ASSERT_NE(minimal, s.tekst);
        AcDbDatabase db;
        const std::string pre = Save(db, "pre.dxf");
        std::wstring why;
        EXPECT_EQ(Acad::eInvalidInput, Read(db, s.tekst, &why));
        const std::string razlog = os::WideToUtf8(why);
        EXPECT_EQ(0u, razlog.find("line ")) << razlog;
        EXPECT_NE(std::string::npos, razlog.find(s.razlog)) << razlog;
        if (!s.na.empty())
        {
            const size_t gde = s.tekst.find(s.na);
            ASSERT_NE(std::string::npos, gde);
            const auto red = 1 + std::count(s.tekst.begin(), s.tekst.begin() + (std::ptrdiff_t)gde, '\n');
            EXPECT_EQ(0u, razlog.find("line " + std::to_string(red) + ": ")) << razlog;
        }
        EXPECT_EQ(pre, Save(db, "posle.dxf"));
    }
    // The unbroken drawing reads.
    AcDbDatabase db;
    std::wstring why;
    EXPECT_EQ(Acad::eOk, Read(db, minimal, &why)) << os::WideToUtf8(why);
}

// Without a seed, new handles continue above the highest of the file, a block's end mark too;
// a seed above them is where they continue, one below them is passed over. The tables the
// drawing lacks take the first new handles.
TEST_F(DxfDrawingReaderTest, NewHandlesContinueAboveEveryHandleOfTheFileAndTheSeed)
{
    const std::string minimal = Fixture("minimal.dxf");
    const std::string konacModela = "  0\nENDBLK\n  5\n19\n";
    const std::string seme = "  9\n$ACADVER\n  1\nAC1015\n";
    struct SSlucaj
    {
        const char* ime;
        std::string tekst;
        uint64_t prvi; // the first handle free after the file
    } const slucajevi[] = {
        {"the highest an entity", minimal, 0x33},
        {"the highest a block's end mark", Replace(minimal, konacModela, "  0\nENDBLK\n  5\nF00\n"), 0xF01},
        {"the highest a table record", Replace(minimal, "  0\nLAYER\n  5\n28\n", "  0\nLAYER\n  5\nE00\n"),
         0xE01},
        {"the highest the named-object dictionary",
         Replace(Replace(minimal, "  0\nDICTIONARY\n  5\nA\n", "  0\nDICTIONARY\n  5\nD00\n"), "330\nA\n",
                 "330\nD00\n", true),
         0xD01},
        {"a seed above", Replace(minimal, seme, seme + "  9\n$HANDSEED\n  5\nC00\n"), 0xC00},
        {"a seed below", Replace(minimal, seme, seme + "  9\n$HANDSEED\n  5\n20\n"), 0x33},
        {"a seed one above the highest", Replace(minimal, seme, seme + "  9\n$HANDSEED\n  5\n34\n"), 0x34},
        {"a seed that is no handle", Replace(minimal, seme, seme + "  9\n$HANDSEED\n  5\nXYZ\n"), 0x33},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        AcDbDatabase db(false);
        std::wstring why;
        ASSERT_EQ(Acad::eOk, Read(db, s.tekst, &why)) << os::WideToUtf8(why);
        const uint64_t nova = AddLine(db);
        EXPECT_GE(nova, s.prvi);
        EXPECT_LE(nova, s.prvi + 7);
        const std::string saved = Save(db, "out.dxf");
        AcDbDatabase back(false);
        ASSERT_EQ(Acad::eOk, Read(back, saved, &why)) << os::WideToUtf8(why);
        EXPECT_EQ(saved, Save(back, "again.dxf"));
    }
}

// The tables a drawing lacks are made empty and closed: each opens for writing and takes a record.
TEST_F(DxfDrawingReaderTest, TheTablesADrawingLacksAreEmptyAndOpen)
{
    AcDbDatabase db(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, Read(db, Fixture("minimal.dxf"), &why)) << os::WideToUtf8(why);
    auto prazna = [](AcDbSymbolTable* table, AcDbSymbolTableRecord* record)
    {
        AcDbSymbolTable::Iterator* it = nullptr;
        ASSERT_EQ(Acad::eOk, table->newIterator(it));
        it->start();
        EXPECT_TRUE(it->done());
        delete it;
        record->setName(L"Novi");
        EXPECT_EQ(Acad::eOk, table->add(record));
        record->close();
        table->close();
    };
    AcDbLinetypeTable* linetypes = nullptr;
    ASSERT_EQ(Acad::eOk, db.getLinetypeTable(linetypes, AcDb::kForWrite));
    prazna(linetypes, new AcDbLinetypeTableRecord);
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(Acad::eOk, db.getTextStyleTable(styles, AcDb::kForWrite));
    prazna(styles, new AcDbTextStyleTableRecord);
    AcDbViewportTable* viewports = nullptr;
    ASSERT_EQ(Acad::eOk, db.getViewportTable(viewports, AcDb::kForWrite));
    prazna(viewports, new AcDbViewportTableRecord);
    const std::string saved = Save(db, "out.dxf");
    AcDbDatabase back(false);
    ASSERT_EQ(Acad::eOk, Read(back, saved, &why)) << os::WideToUtf8(why);
    EXPECT_EQ(saved, Save(back, "again.dxf"));
}

// Sections this drawing does not use are passed over, as are their groups: a preview image as
// other programs write it, and an unknown section of records.
TEST_F(DxfDrawingReaderTest, SectionsItDoesNotUseArePassedOver)
{
    const std::string minimal = Fixture("minimal.dxf");
    const std::string objekti = "  0\nSECTION\n  2\nOBJECTS\n";
    const std::string slucajevi[] = {
        Replace(minimal, objekti,
                "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n4\n310\n00FF00FF\n  0\nENDSEC\n" + objekti),
        Replace(minimal, objekti,
                "  0\nSECTION\n  2\nACDSDATA\n  0\nACDSSCHEMA\n 90\n0\n  0\nENDSEC\n" + objekti),
    };
    for (const std::string& tekst : slucajevi)
    {
        AcDbDatabase db(false);
        std::wstring why;
        ASSERT_EQ(Acad::eOk, Read(db, tekst, &why)) << os::WideToUtf8(why);
        EXPECT_GE(AddLine(db), 0x33u);
    }
}
// The same drawing written with CR LF, with its group codes not aligned and with its tables in
// another order reads as the drawing written the usual way: the host saves the same bytes for
// each, and each takes a line above every handle of the file, saves and reads back.
TEST_F(DxfDrawingReaderTest, TheLayoutOfTheTextAndTheOrderOfTablesDoNotChangeTheDrawing)
{
    AcDbDatabase usual(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, Read(usual, Fixture("no-handseed.dxf"), &why)) << os::WideToUtf8(why);
    const std::string expected = Save(usual, "usual.dxf");
    for (const char* name : {"crlf.dxf", "codes-unaligned.dxf", "tables-reordered.dxf"})
    {
        SCOPED_TRACE(name);
        const std::string text = Fixture(name);
        ASSERT_FALSE(text.empty());
        AcDbDatabase db(false);
        ASSERT_EQ(Acad::eOk, Read(db, text, &why)) << os::WideToUtf8(why);
        EXPECT_EQ(expected, Save(db, "read.dxf"));
        EXPECT_EQ((std::map<std::wstring, int>{
                      {L"AcDbCircle", 1}, {L"AcDbLine", 1}, {L"AcDbPolyline", 1}, {L"AcDbText", 1}}),
                  ModelSpaceKinds(db));
        const uint64_t added = AddLine(db);
        EXPECT_GT(added, HighestHandle(text));
        const std::string saved = Save(db, "out.dxf");
        EXPECT_EQ("", ValidateDxf(saved));
        EXPECT_TRUE(AcGePoint3d(1, 1, 0).isEqualTo(EndPointReadBack(saved, added)));
    }
}

// Records of kinds the host has no class for are kept as read and written back unchanged, a
// block of the drawing's own keeps its entity, a reference of it is written back as it stood,
// and a line keeps its layer.
TEST_F(DxfDrawingReaderTest, KindsWithoutAClassAndTheDrawingsOwnBlockAreKept)
{
    const std::string text = Fixture("foreign-kinds.dxf");
    ASSERT_FALSE(text.empty());
    AcDbDatabase db(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, Read(db, text, &why)) << os::WideToUtf8(why);
    const std::map<std::wstring, int> read = ModelSpaceKinds(db);
    EXPECT_EQ((std::map<std::wstring, int>{{L"AcDbBlockReference", 1}, {L"AcDbLine", 1}, {L"proxy", 3}}),
              read);

    const uint64_t added = AddLine(db);
    EXPECT_GT(added, HighestHandle(text));
    const std::string saved = Save(db, "out.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    // Each record of a foreign kind, from its type to the next record, stands in the saved text;
    // the reference keeps its block and point.
    EXPECT_NE(std::string::npos,
              saved.find("100\nAcDbBlockReference\n  2\nOznaka\n 10\n4\n 20\n4\n 30\n0\n"));
    for (const char* kind : {"ELLIPSE", "POINT", "SPLINE"})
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
    EXPECT_LT(saved.find("  0\nCIRCLE\n", block), saved.find("  0\nENDBLK\n", block));

    EXPECT_TRUE(AcGePoint3d(1, 1, 0).isEqualTo(EndPointReadBack(saved, added)));
    AcDbDatabase back(false);
    ASSERT_EQ(Acad::eOk, Read(back, saved, &why)) << os::WideToUtf8(why);
    EXPECT_EQ((std::map<std::wstring, int>{{L"AcDbBlockReference", 1}, {L"AcDbLine", 2}, {L"proxy", 3}}),
              ModelSpaceKinds(back));
}

// A record's handle in each form of hex digits, to 16 of them, read as its value and saved in
// upper case; one that is no handle refuses the file.
TEST_F(DxfDrawingReaderTest, HandlesReadInEveryFormOfHexDigits)
{
    const std::string minimal = Fixture("minimal.dxf");
    const struct
    {
        const char* form;
        uint64_t value; // 0: refused
    } cases[] = {{"2f", 0x2F},
                 {"000000000000002F", 0x2F},
                 {"abcdef0123456789", 0xABCDEF0123456789},
                 {"FFFFFFFFFFFFFFFF", UINT64_MAX},
                 {"0000000000000002F", 0},
                 {"2G", 0},
                 {"2/", 0},
                 {"2F ", 0},
                 {"", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.form);
        const std::string text =
            Replace(minimal, "  0\nLINE\n  5\n2F\n", std::string("  0\nLINE\n  5\n") + c.form + "\n");
        ASSERT_NE(minimal, text);
        AcDbDatabase db(false);
        std::wstring why;
        const Acad::ErrorStatus es = Read(db, text, &why);
        if (!c.value)
        {
            EXPECT_EQ(Acad::eInvalidInput, es);
            EXPECT_NE(std::string::npos, os::WideToUtf8(why).find("a record needs its handle (group 5)"));
            continue;
        }
        ASSERT_EQ(Acad::eOk, es) << os::WideToUtf8(why);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, db.getAcDbObjectId(id, false, AcDbHandle(c.value)));
        const std::string upper = os::WideToUtf8(AcDbHandle(c.value).text());
        EXPECT_NE(std::string::npos, Save(db, "saved.dxf").find("  0\nLINE\n  5\n" + upper + "\n"));
        AcDbDxfFiler pointer;
        pointer.writeObjectId(340, id);
        EXPECT_EQ("340\n" + upper + "\n", pointer.text());
    }
}

// Of handles used more than once, the refusal names the first record whose handle an earlier one
// has, on its line.
TEST_F(DxfDrawingReaderTest, TheFirstRecordWithAHandleTakenIsTheOneRefused)
{
    const std::string minimal = Fixture("minimal.dxf");
    const std::string line =
        "  0\nLINE\n  5\n2F\n330\n17\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0.0\n 20\n"
        "0.0\n 30\n0.0\n 11\n3.0\n 21\n4.0\n 31\n0.0\n";
    ASSERT_NE(std::string::npos, minimal.find(line));
    const auto withHandle = [&](const char* handle)
    { return Replace(line, "  5\n2F\n", std::string("  5\n") + handle + "\n"); };
    // 2F, 5A, 5A, 2F: the third is refused, not the fourth.
    const std::string text =
        Replace(minimal, line, line + withHandle("5A") + withHandle("5A") + withHandle("2F"));
    AcDbDatabase db(false);
    std::wstring why;
    ASSERT_EQ(Acad::eInvalidInput, Read(db, text, &why));
    const size_t third = text.find(withHandle("5A"), text.find(withHandle("5A")) + 1);
    const auto lineNumber = 1 + std::count(text.begin(), text.begin() + (std::ptrdiff_t)third, '\n') + 2;
    EXPECT_EQ("line " + std::to_string(lineNumber) + ": the handle 5A is used twice", os::WideToUtf8(why));
}

// Groups a table carries after its count, as other programs write them, are kept and written
// back after the count of the table saved.
TEST_F(DxfDrawingReaderTest, ATablesGroupsAfterItsCountAreKept)
{
    const std::string from = "100\nAcDbSymbolTable\n 70\n2\n";
    const std::string text = Replace(Fixture("minimal.dxf"), from, from + " 71\n5\n340\n1\n");
    ASSERT_NE(std::string::npos, text.find(" 71\n5\n340\n1\n"));
    AcDbDatabase db(false);
    std::wstring why;
    ASSERT_EQ(Acad::eOk, Read(db, text, &why)) << os::WideToUtf8(why);
    const std::string saved = Save(db, "out.dxf");
    // The layer table's header, up to its first record.
    const size_t table = saved.find("  0\nTABLE\n  2\nLAYER\n");
    ASSERT_NE(std::string::npos, table);
    const size_t end = saved.find("  0\n", table + 1);
    const std::string header = saved.substr(table, end - table);
    const std::string kept = " 71\n5\n340\n1\n";
    ASSERT_GE(header.size(), kept.size());
    EXPECT_EQ(kept, header.substr(header.size() - kept.size())) << header;
    EXPECT_NE(std::string::npos, header.find("100\nAcDbSymbolTable\n 70\n")) << header;
    EXPECT_EQ("", ValidateDxf(saved));
}

// A table record's groups that are not its own (as other programs write them) are kept and
// written back within the record, for every kind of record that owns groups of its own; a group
// it owns is read as its own.
TEST_F(DxfDrawingReaderTest, ARecordsGroupsOfOtherProgramsAreKept)
{
    AcDbDatabase db;
    const std::string first = Save(db, "first.dxf");
    const std::string extra = " 90\n7\n";
    for (const char* subclass :
         {"AcDbLayerTableRecord", "AcDbLinetypeTableRecord", "AcDbTextStyleTableRecord"})
    {
        SCOPED_TRACE(subclass);
        const std::string marker = std::string("100\n") + subclass + "\n";
        const size_t at = first.find(marker);
        ASSERT_NE(std::string::npos, at);
        std::string text = first;
        text.insert(at + marker.size(), extra);
        AcDbDatabase back(false);
        std::wstring why;
        ASSERT_EQ(Acad::eOk, Read(back, text, &why)) << os::WideToUtf8(why);
        const std::string saved = Save(back, "saved.dxf");
        const size_t record = saved.find(marker);
        ASSERT_NE(std::string::npos, record);
        const std::string body = saved.substr(record, saved.find("  0\n", record) - record);
        EXPECT_NE(std::string::npos, body.find(extra)) << body;
        EXPECT_EQ("", ValidateDxf(saved));
    }
}
} // namespace

} // namespace DxfDrawingReaderTests
