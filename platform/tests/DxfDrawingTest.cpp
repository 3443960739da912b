#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/TextCodes.h"
#include "host/AcDb3dPolyline.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbMline.h"
#include "host/AcDbMText.h"
#include "host/AcDbText.h"
#include "host/AcDbPolyline.h"
#include "host/Arx.h"
#include "host/DbProxy.h"
#include "os/PathName.h"
#include "host/DxfDrawingReader.h"
#include "host/DwgFiler.h"
#include "host/AcGiWorldDraw.h"
#include "host/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <memory>
#include <numeric>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace DxfDrawingTests
{
namespace
{
class DxfDrawingTest : public CTempFolderTest
{
protected:
    std::wstring W(const std::string& relative) const { return os::Utf8ToWide(Path(relative)); }

    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }

    // Model space open for writing, null when it does not open.
    static AcDbBlockTableRecord* ModelSpace(AcDbDatabase& db)
    {
        AcDbBlockTable* blocks = nullptr;
        if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return nullptr;
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        return model;
    }
};

TEST_F(DxfDrawingTest, SavedDrawingReadsBackWithEveryHandleAndSavesTheSameBytes)
{
    CTestClasses classes;
    AcDbDatabase db;
    AcDbObjectId objectId, entityId;
    AddTestContent(db, &objectId, &entityId);
    {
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
        style->setFont(L"Arial Narrow", true, true, 238, 34);
        style->setTextSize(2.5);
        style->setXScale(0.8);
        style->setObliquingAngle(0.2617993877991494);
        styles->add(style);
        style->close();
        styles->close();
        // A layer that is off keeps its colour.
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForWrite);
        auto* off = new AcDbLayerTableRecord;
        off->setName(L"OFF");
        off->setColorIndex(5);
        off->setIsOff(true);
        layers->add(off);
        off->close();
        layers->close();

        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* arc = new AcDbArc(AcGePoint3d(1, 2, 0), 3.0, 0.1, 2.0);
        model->appendAcDbEntity(arc);
        arc->setColorIndex(1);
        arc->close();
        auto* poly = new AcDbPolyline;
        poly->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
        poly->addVertexAt(1, AcGePoint2d(1e-7, 7.25));
        poly->setClosed(true);
        model->appendAcDbEntity(poly);
        poly->close();
        auto* gone = new AcDbLine;
        model->appendAcDbEntity(gone);
        gone->erase();
        gone->close();
        model->close();
    }

    {
        // The current layer is A.
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForRead);
        AcDbObjectId layerA;
        ASSERT_EQ(Acad::eOk, layers->getAt(L"A", layerA));
        layers->close();
        ASSERT_EQ(Acad::eOk, db.setClayer(layerA));
    }
    std::string a = Save(db, "a.dxf");
    EXPECT_EQ(a, Save(db, "again.dxf"));
    EXPECT_EQ("", ValidateDxf(a));
    EXPECT_EQ(0u, a.find("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n"));
    EXPECT_NE(std::string::npos,
              a.find("  0\nCLASS\n  1\nSTVTEST\n  2\nCTestEntity\n  3\nStavrix7\n 90\n0\n 91\n1\n"));
    // The erased line is not saved.
    EXPECT_EQ(a.find("  0\nLINE\n"), a.rfind("  0\nLINE\n"));

    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str(), &why)) << os::WideToUtf8(why);
    EXPECT_EQ(a, Save(read, "b.dxf"));
    EXPECT_GE(read.handseed().value(), db.handseed().value());
    EXPECT_STREQ(L"A", read.clayerName());

    CTestEntity* entity = nullptr;
    AcDbObjectId sameEntity;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(sameEntity, false, entityId.handle()));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, sameEntity, AcDb::kForRead));
    EXPECT_EQ(0.1, entity->m_size);
    EXPECT_STREQ(L"0", entity->layer());
    CTestObject* object = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(object, entity->m_target, AcDb::kForRead));
    EXPECT_EQ(objectId.handle(), object->getDbHandle());
    EXPECT_EQ(42, object->m_value);
    EXPECT_EQ(L"tekst", object->m_text);
    object->close();
    entity->close();

    AcDbTextStyleTable* styles = nullptr;
    read.getTextStyleTable(styles, AcDb::kForRead);
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(Acad::eOk, styles->getAt(L"S4TS01", style, AcDb::kForRead));
    wchar_t* face = nullptr;
    bool bold = false, italic = false;
    int charset = 0, pitch = 0;
    style->font(face, bold, italic, charset, pitch);
    EXPECT_STREQ(L"Arial Narrow", face);
    EXPECT_TRUE(bold && italic);
    EXPECT_EQ(238, charset);
    EXPECT_EQ(34, pitch);
    EXPECT_EQ(0.2617993877991494, style->obliquingAngle());
    EXPECT_EQ(0.8, style->xScale());
    acutDelBuffer(face);
    style->close();
    styles->close();
    EXPECT_TRUE(read.isLayerLocked(L"A"));
    EXPECT_NE(std::string::npos, a.find("  2\nOFF\n 70\n0\n 62\n-5\n"));
    AcDbLayerTable* layers = nullptr;
    read.getLayerTable(layers, AcDb::kForRead);
    AcDbLayerTableRecord* off = nullptr;
    ASSERT_EQ(Acad::eOk, layers->getAt(L"OFF", off, AcDb::kForRead));
    EXPECT_TRUE(off->isOff());
    EXPECT_EQ(5, off->colorIndex());
    off->close();
    AcDbLayerTableRecord* on = nullptr;
    ASSERT_EQ(Acad::eOk, layers->getAt(L"A", on, AcDb::kForRead));
    EXPECT_FALSE(on->isOff());
    on->close();
    layers->close();
}

TEST_F(DxfDrawingTest, RecordsNoClassReadsStayProxiesAndSaveTheirGroupsUnchanged)
{
    std::string a;
    {
        CTestClasses classes;
        AcDbDatabase db;
        AcDbObjectId objectId;
        AddTestContent(db, &objectId);
        // A second object of a version its class does not know.
        AcDbDictionary* named = nullptr;
        db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* future = new CTestObject;
        future->m_version = 2;
        future->m_value = 280;
        AcDbObjectId futureId;
        named->setAt(L"FUTURE", future, futureId);
        future->close();
        named->close();
        a = Save(db, "a.dxf");

        host::ClearCommandLineOutput();
        AcDbDatabase read;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str()));
        EXPECT_EQ(os::WideToUtf8(L"STVTESTOBJ " + futureId.handle().text() + L": status 301\n"),
                  os::WideToUtf8(host::CommandLineOutput()));
        EXPECT_EQ(a, Save(read, "b.dxf"));
    }

    // Without the classes: both custom records become proxies.
    host::ClearCommandLineOutput();
    AcDbDatabase read;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str()));
    std::wstring out = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, out.find(L"STVTEST ")) << os::WideToUtf8(out);
    EXPECT_NE(std::wstring::npos, out.find(L"STVTESTOBJ ")) << os::WideToUtf8(out);
    AcDbDictionary* named = nullptr;
    read.getNamedObjectsDictionary(named, AcDb::kForRead);
    AcDbObject* proxy = nullptr;
    ASSERT_EQ(Acad::eOk, named->getAt(L"STVDATA", proxy, AcDb::kForRead));
    EXPECT_TRUE(proxy->isKindOf(AcDbProxyObject::desc()));
    proxy->close();
    named->close();
    EXPECT_EQ(a, Save(read, "c.dxf"));

    // The proxy flags of a class no program here has stay with its proxies.
    std::string flagged = a;
    const std::string cls = "  1\nSTVTEST\n  2\nCTestEntity\n  3\nStavrix7\n 90\n0\n";
    const size_t at = flagged.find(cls);
    ASSERT_NE(std::string::npos, at);
    flagged.replace(at + cls.size() - 2, 1, "127");
    WriteFile(Path("flagged.dxf"), flagged);
    AcDbDatabase again;
    ASSERT_EQ(Acad::eOk, again.dxfIn(W("flagged.dxf").c_str()));
    EXPECT_EQ(flagged, Save(again, "flagged-again.dxf"));
}

// A kept record writes back the bytes of every group as they were read: text that is not UTF-8
// and numbers in other forms than the host's, with or without the class of the record.
TEST_F(DxfDrawingTest, KeptRecordsWriteBackTheBytesOfEveryGroup)
{
    std::string a;
    {
        CTestClasses classes;
        AcDbDatabase db;
        AddTestContent(db);
        a = Save(db, "a.dxf");
    }
    const std::string marker = "100\nCTestObject\n";
    const size_t at = a.find(marker);
    ASSERT_NE(std::string::npos, at);
    a.insert(at + marker.size(),
             "  1\nUTF-8 broken \xC3\x28 \xFF\xFE\n  1\nLatin-1 Pre\xE8nik\n 40\n1.50\n 40\n"
             "  -0.0e0 \n 70\n   7\n 10\n1\n 20\n2\n  1\nends in a return\r\r\n");
    WriteFile(Path("b.dxf"), a);
    for (bool withClasses : {false, true})
    {
        std::unique_ptr<CTestClasses> classes(withClasses ? new CTestClasses : nullptr);
        host::ClearCommandLineOutput();
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("b.dxf").c_str(), &why)) << os::WideToUtf8(why);
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"STVTESTOBJ ")) << withClasses;
        EXPECT_EQ(a, Save(read, "c.dxf")) << withClasses;
    }
}

// A kept record whose type name is not UTF-8 writes it back as read, in the record's group 0 and
// in its class record.
TEST_F(DxfDrawingTest, KeptRecordsWriteBackTypeNamesThatAreNotUtf8)
{
    std::string a;
    {
        CTestClasses classes;
        AcDbDatabase db;
        AddTestContent(db);
        a = Save(db, "a.dxf");
    }
    // Names after STVTEST, as the classes are written in the order of their names.
    for (const char* ime : {"STVTESTOB\xC9", "STVTESTO\xC3\x28", "STVTESTOBJ\xFF"})
    {
        SCOPED_TRACE(ime);
        std::string b = a;
        for (const std::string staro : {"  0\nSTVTESTOBJ\n", "  1\nSTVTESTOBJ\n"})
        {
            const std::string novo = staro.substr(0, 4) + ime + "\n";
            size_t at = b.find(staro);
            ASSERT_NE(std::string::npos, at) << staro;
            for (; at != std::string::npos; at = b.find(staro, at + novo.size()))
                b.replace(at, staro.size(), novo);
        }
        WriteFile(Path("b.dxf"), b);
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("b.dxf").c_str(), &why)) << os::WideToUtf8(why);
        EXPECT_EQ(b, Save(read, "c.dxf"));
    }
}

// The class record of a kept record keeps its class and application names as read; one made for
// a kept record that has none names its class by the type name's bytes.
TEST_F(DxfDrawingTest, ClassRecordsOfKeptRecordsWriteTheirNamesAsRead)
{
    std::string a;
    {
        CTestClasses classes;
        AcDbDatabase db;
        AddTestContent(db);
        a = Save(db, "a.dxf");
    }
    const std::string record = "  0\nCLASS\n  1\nSTVTESTOBJ\n  2\nCTestObject\n  3\nStavrix7\n";
    const size_t at = a.find(record);
    ASSERT_NE(std::string::npos, at);
    {
        SCOPED_TRACE("names that are not UTF-8");
        std::string b = a;
        b.replace(at, record.size(),
                  "  0\nCLASS\n  1\nSTVTESTOBJ\n  2\nCTest\xC9\xFF\n  3\nStavrix\xC3\x28\n");
        WriteFile(Path("b.dxf"), b);
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("b.dxf").c_str(), &why)) << os::WideToUtf8(why);
        EXPECT_EQ(b, Save(read, "c.dxf"));
    }
    {
        SCOPED_TRACE("no class record");
        std::string b = a;
        const size_t end = b.find("  0\n", at + 1);
        ASSERT_NE(std::string::npos, end);
        b.erase(at, end - at);
        const std::string staro = "  0\nSTVTESTOBJ\n", novo = "  0\nSTVTESTOB\xC9\n";
        const size_t object = b.find(staro);
        ASSERT_NE(std::string::npos, object);
        b.replace(object, staro.size(), novo);
        WriteFile(Path("b.dxf"), b);
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("b.dxf").c_str(), &why)) << os::WideToUtf8(why);
        const std::string saved = Save(read, "c.dxf");
        EXPECT_NE(std::string::npos, saved.find("  1\nSTVTESTOB\xC9\n  2\nSTVTESTOB\xC9\n")) << saved;
        EXPECT_EQ(std::string::npos, saved.find("\xEF\xBF\xBD"));
    }
}

// A drawing whose file name is not UTF-8 is saved under that name and read back from it.
TEST_F(DxfDrawingTest, ADrawingNamedInBytesThatAreNotUtf8IsSavedAndReadUnderThatName)
{
    const std::string name = "Plo\xE8"
                             "a \xFF.dxf";
    const std::wstring path = os::PathToWide(Path(name));
    CTestClasses classes;
    std::string a;
    {
        AcDbDatabase db;
        AddTestContent(db);
        std::wstring why;
        ASSERT_EQ(Acad::eOk, db.dxfOut(path.c_str(), &why)) << os::WideToUtf8(why);
        a = ReadFile(Path(name));
        ASSERT_FALSE(a.empty());
    }
    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(path.c_str(), &why)) << os::WideToUtf8(why);
    EXPECT_EQ(a, Save(read, "b.dxf"));
}

// A section the host does not read (a damaged name, or a standard one it has no use for) is kept
// whole, written back unchanged after the sections it reads and reported once; a drawing
// without entities is reported. The fixtures are made by platform/tests/dxf/make_fixtures.py.
TEST_F(DxfDrawingTest, SectionsTheHostDoesNotReadAreKeptWholeAndWrittenBackUnchanged)
{
    struct SCase
    {
        const char* fixture;
        std::vector<std::string> kept;
        bool entities;
    } cases[] = {
        {"entities-renamed.dxf", {"ENTITIEs"}, false},
        {"blocks-renamed.dxf", {"BLOCKs"}, true},
        {"extra-sections.dxf", {"ACDSDATA", "THUMBNAILIMAGE"}, true},
    };
    for (const SCase& c : cases)
    {
        const std::string text = ReadFile(std::string(STV_SOURCE_DIR "/platform/tests/dxf/") + c.fixture);
        WriteFile(Path("in.dxf"), text);
        std::string saved;
        for (const char* step : {"in.dxf", "saved.dxf"})
        {
            const std::string read = ReadFile(Path(step));
            host::ClearCommandLineOutput();
            AcDbDatabase db;
            std::wstring why;
            ASSERT_EQ(Acad::eOk, db.dxfIn(W(step).c_str(), &why)) << c.fixture << ": " << os::WideToUtf8(why);
            const std::string out = os::WideToUtf8(host::CommandLineOutput());
            const size_t objects = read.find("  2\nOBJECTS\n");
            for (const std::string& name : c.kept)
            {
                const size_t begin = read.find("  0\nSECTION\n  2\n" + name + "\n");
                ASSERT_NE(std::string::npos, begin) << c.fixture << " " << name;
                const auto line = 1 + std::count(read.begin(), read.begin() + (std::ptrdiff_t)begin, '\n');
                const std::string report =
                    "line " + std::to_string(line) + ": section " + name + " kept as read\n";
                EXPECT_NE(std::string::npos, out.find(report)) << c.fixture << " " << step << ":\n" << out;
                EXPECT_EQ(out.find(report), out.rfind(report)) << c.fixture << " " << step;
                // The whole section, and after the sections the host reads.
                const size_t from = text.find("  0\nSECTION\n  2\n" + name + "\n");
                const std::string section = text.substr(from, text.find("  0\nENDSEC\n", from) + 11 - from);
                if (std::string(step) == "saved.dxf")
                {
                    EXPECT_GT(read.find(section), objects) << c.fixture;
                }
                EXPECT_NE(std::string::npos, read.find(section)) << c.fixture << " " << name;
            }
            // The host writes its entities section, empty or not.
            const bool reported = out.find("the drawing has no ENTITIES section") != std::string::npos;
            EXPECT_EQ(!c.entities && std::string(step) == "in.dxf", reported) << c.fixture << ":\n" << out;
            const std::string again = Save(db, "saved.dxf");
            if (!saved.empty())
            {
                EXPECT_EQ(saved, again) << c.fixture;
            }
            saved = again;
        }
    }
}

TEST_F(DxfDrawingTest, BrokenFilesAreRefusedByLineAndLeaveTheDrawing)
{
    AcDbDatabase db;
    std::string good = Save(db, "good.dxf");
    auto cut = [&](const std::string& after) { return good.substr(0, good.find(after) + after.size()); };
    auto replaceFirst = [&](const std::string& from, const std::string& to)
    {
        std::string text = good;
        size_t at = text.find(from);
        return text.replace(at, from.size(), to);
    };
    // The handle of the named-object dictionary, written first among the objects.
    size_t objects = good.find("OBJECTS\n  0\nDICTIONARY\n  5\n") + 27;
    std::string nod = good.substr(objects, good.find('\n', objects) - objects);
    // The first table, whose end the first ENDTAB is.
    const size_t table = good.find("  0\nTABLE\n  2\n") + 14;
    const std::string first = good.substr(table, good.find('\n', table) - table);
    struct SCase
    {
        std::string name, text, reason;
        std::string at = ""; // the groups on whose line the refusal is reported
    } cases[] = {
        {"not DXF", "hello\n", "line 1: "},
        {"empty", "", "line 1: not a DXF drawing"},
        {"cut after ENTITIES", cut("ENTITIES\n  0\nENDSEC\n"), "the file ends without EOF"},
        {"open section", cut("  2\nOBJECTS\n"), "the section OBJECTS is not closed"},
        {"abc as a real", replaceFirst(" 40\n0\n", " 40\nabc\n"), "a real value must be a number"},
        {"handle twice", replaceFirst("  5\n" + nod + "\n", "  5\n1\n"), "the handle 1 is used twice"},
        {"owner FFFF", replaceFirst("330\n" + nod + "\n", "330\nFFFF\n"), "the owner FFFF names no record",
         "330\nFFFF\n"},
        {"control character in a type", replaceFirst("  0\nDICTIONARY\n", "  0\nDICT^@\n"),
         "a record must begin with its type name", "  0\nDICT^@\n"},
        {"a section running into the next", replaceFirst("  0\nENDSEC\n", ""),
         "the section HEADER is not closed"},
        {"a record its class refuses", replaceFirst(" 73\n0\n", " 73\n13\n"),
         "a LTYPE record that cannot be read", "  0\nLTYPE\n"},
        {"a block mark among the entities", replaceFirst("ENTITIES\n", "ENTITIES\n  0\nENDBLK\n  5\nFFF1\n"),
         "a ENDBLK record outside the blocks section", "  0\nENDBLK\n  5\nFFF1\n"},
        {"a record after the end of its table",
         replaceFirst("  0\nENDTAB\n", "  0\nENDTAB\n  0\n" + first + "\n  5\nFFF0\n"),
         "a " + first + " record outside its table", "  0\n" + first + "\n  5\nFFF0\n"},
    };
    for (const SCase& c : cases)
    {
        WriteFile(Path("bad.dxf"), c.text);
        AcDbDatabase target;
        AcDbObjectId id;
        AddTestContent(target, nullptr, &id);
        std::string before = Save(target, "before.dxf");
        std::wstring why;
        EXPECT_NE(Acad::eOk, target.dxfIn(W("bad.dxf").c_str(), &why)) << c.name;
        std::string reason = os::WideToUtf8(why);
        EXPECT_EQ(0u, reason.find("line ")) << c.name << ": " << reason;
        EXPECT_NE(std::string::npos, reason.find(c.reason)) << c.name << ": " << reason;
        if (!c.at.empty())
        {
            const size_t where = c.text.find(c.at);
            ASSERT_NE(std::string::npos, where) << c.name;
            const auto line = 1 + std::count(c.text.begin(), c.text.begin() + (std::ptrdiff_t)where, '\n');
            EXPECT_EQ(0u, reason.find("line " + std::to_string(line) + ": ")) << c.name << ": " << reason;
        }
        EXPECT_EQ(before, Save(target, "after.dxf")) << c.name;
        AcDbObject* entity = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(entity, id, AcDb::kForRead)) << c.name;
        if (entity) entity->close();
    }
}

// Texts with carets and control characters, plain ASCII and beside other letters, at the ends of
// the control range and just outside it, read back as they were written.
TEST_F(DxfDrawingTest, TextsWithCaretsAndControlCharactersReadBackAsWritten)
{
    const std::wstring tekstovi[] = {
        L"",          L"^",          L"a^b",        L"\x01",    L"tab\there",
        L"\x1f",      L" ",          L"\x7f",       L"\u00f8",  L"\u00f8^",
        L"\u00f8\tx", L"\x01\u00f8", L"\u00f8\x1f", L"\u00f8 ", L"\u010d^\x02",
    };
    AcDbDatabase db;
    AcDbBlockTableRecord* model = ModelSpace(db);
    ASSERT_TRUE(model);
    std::vector<AcDbObjectId> ids;
    for (const std::wstring& tekst : tekstovi)
    {
        auto* text = new AcDbText(AcGePoint3d(1, 2, 0), tekst.c_str(), AcDbObjectId(), 2.5, 1.0);
        ids.emplace_back();
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(ids.back(), text));
        text->close();
    }
    model->close();
    const std::string saved = Save(db, "texts.dxf");
    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("texts.dxf").c_str(), &why)) << os::WideToUtf8(why);
    for (size_t i = 0; i < ids.size(); ++i)
    {
        SCOPED_TRACE(i);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(id, false, ids[i].handle()));
        AcDbText* t = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(t, id, AcDb::kForRead));
        EXPECT_EQ(tekstovi[i], t->textString());
        t->close();
    }
    EXPECT_EQ(saved, Save(read, "again.dxf"));
}

// Long contents go in groups of 250 characters and come back whole; a text record that breaks
// the rules of its groups stays a proxy of them and the drawing is still read.
TEST_F(DxfDrawingTest, MultilineTextsKeepLongContentsAndBrokenTextRecordsStayProxies)
{
    AcDbDatabase db;
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    std::wstring contents = L"{\\fArial|b0|i1|c0|p0;";
    for (int i = 0; i < 120; ++i)
        contents += L"Poz " + std::to_wstring(i) + L"\\P";
    contents += L"\nkraj}";
    auto* mtext = new AcDbMText;
    mtext->setContents(contents.c_str());
    AcDbObjectId mtextId, textId;
    model->appendAcDbEntity(mtextId, mtext);
    mtext->close();
    auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"\u0161ipka", AcDbObjectId(), 2.5, 1.0);
    model->appendAcDbEntity(textId, text);
    text->close();
    model->close();
    const std::string saved = Save(db, "texts.dxf");
    ASSERT_LT(500u, contents.size()); // three groups
    EXPECT_NE(std::string::npos, saved.find("\n  3\n{\\fArial|b0|i1|c0|p0;Poz 0\\P"));

    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("texts.dxf").c_str(), &why)) << os::WideToUtf8(why);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(id, false, mtextId.handle()));
    AcDbMText* m = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(m, id, AcDb::kForRead));
    EXPECT_EQ(contents, m->contents());
    m->close();
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(id, false, textId.handle()));
    AcDbText* t = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(t, id, AcDb::kForRead));
    EXPECT_STREQ(L"\u0161ipka", t->textString());
    t->close();

    // The last group of the contents made a chunk.
    std::string noLast = saved;
    noLast.replace(noLast.rfind("\n  1\n", noLast.find("kraj}")), 5, "\n  3\n");
    const struct
    {
        const char *from, *to;
    } broken[] = {
        {" 71\n1\n", " 71\n12\n"},                                          // no such attachment
        {nullptr, nullptr},                                                 // chunks without their last group
        {" 40\n2.5\n", " 40\n-2.5\n"},                                      // a negative text height
        {"STANDARD\n100\nAcDbText\n", "STANDARD\n 51\n1\n100\nAcDbText\n"}, // a group it does not have
        {"STANDARD\n100\nAcDbText\n", "STANDARD\n 72\n6\n100\nAcDbText\n"}, // no such horizontal mode
        {"STANDARD\n100\nAcDbText\n", "STANDARD\n100\nAcDbText\n 73\n4\n"}, // no such vertical mode
        {"STANDARD\n100\nAcDbText\n", "STANDARD\n100\nAcDbText\n 72\n1\n"}, // a first-part group late
        {"STANDARD\n100\nAcDbText\n", "STANDARD\n210\n0\n220\n0\n230\n0\n100\nAcDbText\n"}, // null normal
    };
    for (const auto& b : broken)
    {
        std::string text = saved;
        if (b.from)
        {
            const size_t at = text.find(b.from);
            ASSERT_NE(std::string::npos, at) << b.from;
            text.replace(at, std::strlen(b.from), b.to);
        }
        else
            text = noLast;
        WriteFile(Path("broken.dxf"), text);
        AcDbDatabase again;
        ASSERT_EQ(Acad::eOk, again.dxfIn(W("broken.dxf").c_str(), &why)) << (b.to ? b.to : "");
        int proxies = 0;
        for (const AcDbObjectId& handle : {mtextId, textId})
        {
            again.getAcDbObjectId(id, false, handle.handle());
            if (dynamic_cast<AcDbProxyEntity*>(id.object())) ++proxies;
        }
        EXPECT_EQ(1, proxies) << (b.to ? b.to : "");
    }
}

// The modes, alignment point and normal of a text: written only where they differ from left on
// the baseline in the XY plane, read back as they were, and drawn from the alignment point.
TEST_F(DxfDrawingTest, TextModesAlignmentAndNormalReadBackAndPlaceTheDrawing)
{
    struct Case
    {
        AcDb::TextHorzMode horizontal;
        AcDb::TextVertMode vertical;
        AcGeVector3d normal;
        const char* groups; // the groups written, of 72, 73, 11 and 210
        double dx, dy;      // where the text is drawn from the alignment point: dx in widths of the text as
                            // shown, dy in heights (height 2)
    };
    const Case cases[] = {
        {AcDb::kTextLeft, AcDb::kTextBase, AcGeVector3d(0, 0, 1), "", 0, 0},
        {AcDb::kTextLeft, AcDb::kTextBottom, AcGeVector3d(0, 0, 1), "73 11", 0, 0},
        {AcDb::kTextCenter, AcDb::kTextBase, AcGeVector3d(0, 0, 1), "72 11", -0.5, 0},
        {AcDb::kTextRight, AcDb::kTextTop, AcGeVector3d(0, 0, 1), "72 73 11", -1, -1},
        {AcDb::kTextMid, AcDb::kTextBase, AcGeVector3d(0, 0, 1), "72 11", -0.5, -0.5},
        {AcDb::kTextFit, AcDb::kTextVertMid, AcGeVector3d(0, 0, 1), "72 73 11", 0, -0.5},
        {AcDb::kTextLeft, AcDb::kTextBase, AcGeVector3d(0, 0.6, 0.8), "210", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.groups);
        AcDbDatabase db;
        AcDbBlockTableRecord* model = ModelSpace(db);
        ASSERT_TRUE(model);
        auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"abc", AcDbObjectId(), 2.0, 0.0);
        ASSERT_EQ(Acad::eOk, text->setHorizontalMode(c.horizontal));
        ASSERT_EQ(Acad::eOk, text->setVerticalMode(c.vertical));
        ASSERT_EQ(Acad::eOk, text->setAlignmentPoint(AcGePoint3d(10, 20, 0)));
        ASSERT_EQ(Acad::eOk, text->setNormal(c.normal * 5.0));
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, text));
        text->close();
        model->close();
        const std::string saved = Save(db, "modes.dxf");
        const size_t start = saved.find("\nAcDbText\n");
        const std::string entity = saved.substr(start, saved.find("\n  0\n", start) - start);
        for (const char* group : {" 72", " 73", " 11", "210"})
        {
            const bool written = std::string(c.groups).find(
                                     std::string(group).substr(group[0] == ' ' ? 1 : 0)) != std::string::npos;
            EXPECT_EQ(written, entity.find(std::string("\n") + group + "\n") != std::string::npos) << group;
        }

        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("modes.dxf").c_str(), &why)) << os::WideToUtf8(why);
        AcDbObjectId back;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(back, false, id.handle()));
        AcDbText* t = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(t, back, AcDb::kForRead));
        EXPECT_EQ(c.horizontal, t->horizontalMode());
        EXPECT_EQ(c.vertical, t->verticalMode());
        if (!t->isDefaultAlignment())
        {
            EXPECT_TRUE(AcGePoint3d(10, 20, 0).isEqualTo(t->alignmentPoint()));
        }
        EXPECT_NEAR(c.normal.x, t->normal().x, 1e-12);
        EXPECT_NEAR(c.normal.y, t->normal().y, 1e-12);
        EXPECT_NEAR(c.normal.z, t->normal().z, 1e-12);
        AcGiWorldDraw wd;
        t->worldDraw(&wd);
        const bool left = t->isDefaultAlignment();
        t->close();
        ASSERT_EQ(1u, wd.geometry().primitives().size());
        const AcGePoint3d at = wd.geometry().primitives()[0].points.at(0);
        const AcGePoint3d from = left ? AcGePoint3d(1, 2, 0) : AcGePoint3d(10, 20, 0);
        const double width = host::ShownTextWidth(&read, L"abc", 2.0);
        EXPECT_GT(width, 2.0);
        EXPECT_NEAR(from.x + c.dx * width, at.x, 1e-9);
        EXPECT_NEAR(from.y + c.dy * 2, at.y, 1e-9);
        EXPECT_EQ(saved, Save(read, "again.dxf"));
    }

    AcDbText text;
    EXPECT_EQ(Acad::eInvalidInput, text.setHorizontalMode(AcDb::TextHorzMode(6)));
    EXPECT_EQ(Acad::eInvalidInput, text.setHorizontalMode(AcDb::TextHorzMode(-1)));
    EXPECT_EQ(Acad::eInvalidInput, text.setVerticalMode(AcDb::TextVertMode(4)));
    EXPECT_EQ(Acad::eInvalidInput, text.setVerticalMode(AcDb::TextVertMode(-1)));
    EXPECT_EQ(Acad::eInvalidInput, text.setNormal(AcGeVector3d(0, 0, 0)));
    EXPECT_EQ(AcDb::kTextLeft, text.horizontalMode());
    EXPECT_EQ(AcDb::kTextBase, text.verticalMode());

    // The alignment point moves with the text.
    ASSERT_EQ(Acad::eOk, text.setAlignmentPoint(AcGePoint3d(1, 0, 0)));
    AcGeMatrix3d move;
    move(0, 3) = 5;
    move(1, 3) = 6;
    ASSERT_EQ(Acad::eOk, text.transformBy(move));
    EXPECT_TRUE(AcGePoint3d(6, 6, 0).isEqualTo(text.alignmentPoint()));
}

// Texts follow turns about any axis and even scales, their normal and baseline with them;
// mirrors and uneven scales are refused and leave them as they were. A tilted multiline text
// reads back with its normal and direction.
TEST_F(DxfDrawingTest, TextsFollowTurnsAndTiltsAndATiltedMultilineTextReadsBack)
{
    AcGeMatrix3d uneven;
    uneven(0, 0) = 2;
    const struct
    {
        const char* what;
        AcGeMatrix3d xform;
        bool taken;
        AcGeVector3d normal, direction;
        double height;
    } cases[] = {
        {"turn about z", AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)), true,
         AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0), 2},
        {"tilt about x", AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(1, 0, 0)), true,
         AcGeVector3d(0, -1, 0), AcGeVector3d(1, 0, 0), 2},
        {"turn about y", AcGeMatrix3d::rotation(-std::numbers::pi / 2, AcGeVector3d(0, 1, 0)), true,
         AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1), 2},
        {"even scale", AcGeMatrix3d::scaling(3), true, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 6},
        {"mirror", AcGeMatrix3d::mirroring(AcGePoint3d()), false, AcGeVector3d(0, 0, 1),
         AcGeVector3d(1, 0, 0), 2},
        {"uneven scale", uneven, false, AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 2},
    };
    auto near = [](const AcGeVector3d& a, const AcGeVector3d& b) { return (a - b).length() < 1e-9; };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        AcDbText text(AcGePoint3d(1, 0, 0), L"abc", AcDbObjectId(), 2.0, 0.0);
        AcDbMText mtext;
        mtext.setLocation(AcGePoint3d(1, 0, 0));
        mtext.setTextHeight(2.0);
        EXPECT_EQ(c.taken, text.transformBy(c.xform) == Acad::eOk);
        EXPECT_EQ(c.taken, mtext.transformBy(c.xform) == Acad::eOk);
        AcGePoint3d at(1, 0, 0);
        if (c.taken) at.transformBy(c.xform);
        EXPECT_TRUE(at.isEqualTo(text.position()));
        EXPECT_TRUE(at.isEqualTo(mtext.location()));
        EXPECT_TRUE(near(c.normal, text.normal()));
        EXPECT_TRUE(near(c.normal, mtext.normal()));
        EXPECT_TRUE(near(c.direction, mtext.direction()));
        EXPECT_DOUBLE_EQ(c.height, text.height());
        EXPECT_DOUBLE_EQ(c.height, mtext.textHeight());
        AcGiWorldDraw wd;
        text.worldDraw(&wd);
        ASSERT_EQ(1u, wd.geometry().primitives().size());
        EXPECT_TRUE(near(c.direction, wd.geometry().primitives()[0].direction.normal()));
        EXPECT_TRUE(near(c.normal, wd.geometry().primitives()[0].normal));
    }

    AcDbMText along;
    EXPECT_EQ(Acad::eInvalidInput, along.setNormal(AcGeVector3d()));
    EXPECT_EQ(Acad::eInvalidInput, along.setDirection(AcGeVector3d(0, 0, 2)));
    EXPECT_TRUE(near(AcGeVector3d(1, 0, 0), along.direction()));

    AcDbDatabase db;
    AcDbBlockTableRecord* model = ModelSpace(db);
    ASSERT_TRUE(model);
    const AcGeVector3d normal(0, -0.6, 0.8), direction(0, 0.8, 0.6);
    auto* mtext = new AcDbMText;
    mtext->setContents(L"tilted");
    ASSERT_EQ(Acad::eOk, mtext->setNormal(normal * 4));
    ASSERT_EQ(Acad::eOk, mtext->setDirection(direction * 3 + normal));
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, mtext));
    mtext->close();
    model->close();
    const std::string saved = Save(db, "tilted.dxf");
    EXPECT_NE(std::string::npos, saved.find("\n210\n")) << saved;
    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("tilted.dxf").c_str(), &why)) << os::WideToUtf8(why);
    AcDbObjectId back;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(back, false, id.handle()));
    AcDbMText* m = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(m, back, AcDb::kForRead));
    EXPECT_TRUE(near(normal, m->normal()));
    EXPECT_TRUE(near(direction, m->direction()));
    AcGiWorldDraw wd;
    m->worldDraw(&wd);
    m->close();
    ASSERT_EQ(1u, wd.geometry().primitives().size());
    EXPECT_TRUE(near(normal, wd.geometry().primitives()[0].normal));
    EXPECT_TRUE(near(direction, wd.geometry().primitives()[0].direction.normal()));
    EXPECT_EQ(saved, Save(read, "again.dxf"));
}

// Centres are written in the coordinate system of a tilted normal: read and written again, the
// file keeps its digits (converting back and forth would move the last ones).
// A text rotation of any finite size is read folded into one turn, so the drawing saves again.
TEST_F(DxfDrawingTest, TextRotationsOfAnySizeReadIntoOneTurnAndSaveAgain)
{
    AcDbDatabase db;
    AcDbBlockTableRecord* model = ModelSpace(db);
    ASSERT_TRUE(model);
    AcDbObjectId textId, mtextId;
    auto* text = new AcDbText(AcGePoint3d(1, 2, 0), L"a", AcDbObjectId(), 2.5, 1.0);
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(textId, text));
    text->close();
    auto* mtext = new AcDbMText;
    mtext->setContents(L"b");
    mtext->setRotation(1.0);
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(mtextId, mtext));
    mtext->close();
    model->close();
    const std::string saved = Save(db, "turn.dxf");
    struct Case
    {
        const char* value;
        double degrees; // the rotation read, in degrees
    };
    const Case cases[] = {{"0", 0},
                          {"359.5", 359.5},
                          {"-359.5", -359.5},
                          {"360", 0},
                          {"400", 40},
                          {"-400", -40},
                          {"1e306", std::fmod(1e306, 360.0)},
                          {"-1e306", std::fmod(-1e306, 360.0)},
                          {"1.7976931348623157e308", std::fmod(1.7976931348623157e308, 360.0)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        std::string patched = saved;
        for (const char* marker : {"\nAcDbText\n", "\nAcDbMText\n"})
        {
            const size_t group = patched.find("\n 50\n", patched.find(marker));
            ASSERT_NE(std::string::npos, group);
            const size_t value = group + 5;
            patched.replace(value, patched.find('\n', value) - value, c.value);
        }
        WriteFile(Path("in.dxf"), patched);
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("in.dxf").c_str(), &why)) << os::WideToUtf8(why);
        for (const AcDbObjectId& saved : {textId, mtextId})
        {
            AcDbObjectId id;
            ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(id, false, saved.handle()));
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
            const double rotation =
                AcDbText::cast(e) ? AcDbText::cast(e)->rotation() : AcDbMText::cast(e)->rotation();
            e->close();
            EXPECT_NEAR(c.degrees, AcDbDxfFiler::degreesOf(rotation), 1e-9);
        }
        const std::string out = Save(read, "out.dxf");
        AcDbDatabase again;
        ASSERT_EQ(Acad::eOk, again.dxfIn(W("out.dxf").c_str(), &why)) << os::WideToUtf8(why);
        EXPECT_EQ(out, Save(again, "again.dxf"));
    }
}

TEST_F(DxfDrawingTest, TiltedCirclesAndArcsSaveTheSameTextAfterAReadBack)
{
    AcDbDatabase db;
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    const AcGeVector3d tilt(0.3, 0.7071067811865476, 0.7071067811865476);
    auto* circle = new AcDbCircle(AcGePoint3d(1, 1.9999999999999998, 2.9999999999999996), tilt, 2.5);
    auto* arc = new AcDbArc(AcGePoint3d(-4.1, 0.7, 1e-3), tilt, 1.5, 0.2, 4.0);
    model->appendAcDbEntity(circle);
    circle->close();
    model->appendAcDbEntity(arc);
    arc->close();
    model->close();
    const std::string first = Save(db, "first.dxf");
    AcDbDatabase read;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("first.dxf").c_str()));
    const std::string second = Save(read, "second.dxf");
    EXPECT_EQ(first, second);
    AcDbDatabase again;
    ASSERT_EQ(Acad::eOk, again.dxfIn(W("second.dxf").c_str()));
    EXPECT_EQ(second, Save(again, "third.dxf"));
}

// A real that no reader takes back fails the save, naming the record; the old file stays and
// nothing else is written. The largest and smallest finite values save and read back.
TEST_F(DxfDrawingTest, ValuesThatAreNotNumbersFailTheSaveAndLeaveTheOldFile)
{
    CTestClasses classes;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct SCase
    {
        const char* where;
        double value;
        bool saves;
    } cases[] = {
        {"entity", nan, false}, {"entity", inf, false}, {"entity", -inf, false}, {"entity", max, true},
        {"entity", -max, true}, {"entity", tiny, true}, {"line", nan, false},    {"line", -inf, false},
        {"line", -max, true},   {"style", inf, false},  {"style", max, true},
    };
    for (const SCase& c : cases)
    {
        const std::string name = std::string(c.where) + " " + std::to_string(c.value);
        AcDbDatabase db;
        AcDbObjectId entityId;
        AddTestContent(db, nullptr, &entityId);
        const std::string old = Save(db, "d.dxf");
        // The values are put in after the close, as no command may store them.
        std::wstring record;
        AcDbObject* object = nullptr;
        if (std::string(c.where) == "entity")
        {
            ASSERT_EQ(Acad::eOk, acdbOpenObject(object, entityId, AcDb::kForRead));
            object->close();
            static_cast<CTestEntity*>(object)->m_size = c.value;
            record = L"STVTEST " + entityId.handle().text();
        }
        else if (std::string(c.where) == "line")
        {
            AcDbBlockTableRecord* model = nullptr;
            AcDbBlockTable* blocks = nullptr;
            db.getBlockTable(blocks, AcDb::kForRead);
            blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
            blocks->close();
            auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
            AcDbObjectId lineId;
            model->appendAcDbEntity(lineId, line);
            line->close();
            model->close();
            line->setStartPoint(AcGePoint3d(1, c.value, 0));
            record = L"LINE " + lineId.handle().text();
        }
        else
        {
            AcDbTextStyleTable* styles = nullptr;
            db.getTextStyleTable(styles, AcDb::kForWrite);
            auto* style = new AcDbTextStyleTableRecord;
            style->setName(L"HUGE");
            ASSERT_EQ(Acad::eOk, style->setTextSize(c.value));
            AcDbObjectId styleId;
            styles->add(styleId, style);
            style->close();
            styles->close();
            record = L"STYLE " + styleId.handle().text();
        }
        std::wstring why;
        const Acad::ErrorStatus es = db.dxfOut(W("d.dxf").c_str(), &why);
        if (c.saves)
        {
            EXPECT_EQ(Acad::eOk, es) << name << ": " << os::WideToUtf8(why);
            AcDbDatabase back;
            ASSERT_EQ(Acad::eOk, back.dxfIn(W("d.dxf").c_str(), &why)) << name << ": " << os::WideToUtf8(why);
            EXPECT_EQ(ReadFile(Path("d.dxf")), Save(back, "e.dxf")) << name;
            std::filesystem::remove(Path("e.dxf"));
            continue;
        }
        EXPECT_NE(Acad::eOk, es) << name;
        EXPECT_EQ(os::WideToUtf8(record + L" holds a value that is not a number"), os::WideToUtf8(why))
            << name;
        EXPECT_EQ(old, ReadFile(Path("d.dxf"))) << name;
        size_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Path("")))
            files += entry.is_regular_file();
        EXPECT_EQ(1u, files) << name;
    }
}

// A save removes the temporary files that a killed save of the same file left; those of a
// save still running and files of other names stay.
TEST_F(DxfDrawingTest, ASaveRemovesTheTemporaryFilesOfKilledSaves)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    ASSERT_EQ(child, waitpid(child, nullptr, 0));
    const std::string dead = "d.dxf.tmp" + std::to_string(child) + "_1";
    const std::string running = "d.dxf.tmp" + std::to_string(getppid()) + "_7";
    const std::vector<std::string> kept = {running, "d.dxf.tmp", "d.dxf.tmpX_1",
                                           "e.dxf.tmp" + std::to_string(child) + "_1"};
    for (const std::string& name : kept)
        WriteFile(Path(name), "partial");
    WriteFile(Path(dead), "  0\nSECTION\n");
    AcDbDatabase db;
    Save(db, "d.dxf");
    EXPECT_FALSE(std::filesystem::exists(Path(dead)));
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(Path(name))) << name;
}

TEST_F(DxfDrawingTest, ModelSpaceNamedInOtherLetterCaseSavesEachEntityOnce)
{
    CTestClasses classes;
    AcDbDatabase db;
    AddTestContent(db);
    std::string text = Save(db, "a.dxf");
    for (size_t at; (at = text.find("*Model_Space")) != std::string::npos;)
        text.replace(at, 12, "*MODEL_SPACE");
    WriteFile(Path("b.dxf"), text);
    AcDbDatabase read;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("b.dxf").c_str()));
    std::string saved = Save(read, "c.dxf");
    EXPECT_NE(std::string::npos, saved.find("  0\nLINE\n"));
    EXPECT_EQ(saved.find("  0\nLINE\n"), saved.rfind("  0\nLINE\n"));
}

TEST_F(DxfDrawingTest, PointerToAMissingHandleReadsAsNullAndIsReported)
{
    std::string text, h;
    {
        CTestClasses classes;
        AcDbDatabase db;
        AcDbObjectId objectId;
        AddTestContent(db, &objectId);
        text = Save(db, "a.dxf");
        h = os::WideToUtf8(objectId.handle().text());
    }
    // The entity's own pointer is its last group.
    size_t at = text.find("330\n" + h + "\n  0\nLINE");
    ASSERT_NE(std::string::npos, at);
    text.replace(at, 5 + h.size(), "330\nABCDE\n");
    WriteFile(Path("b.dxf"), text);
    CTestClasses classes;
    host::ClearCommandLineOutput();
    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("b.dxf").c_str(), &why)) << os::WideToUtf8(why);
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"no object has the handle ABCDE"));
}

// Drawings as another program writes them (made by platform/tests/dxf/make_fixtures.py): R2000
// group order with subclass markers, no $HANDSEED, entities whose handles run backwards, and a
// drawing with only $ACADVER, the layer and block tables and the named-object dictionary. Each is
// read, gets a line and is saved and read back; the new line takes a handle above every one of
// the file.
TEST_F(DxfDrawingTest, DrawingsOfOtherProgramsReadChangeSaveAndReadBack)
{
    const char* const fixtures[] = {"r2000.dxf", "no-handseed.dxf", "handles-reversed.dxf", "minimal.dxf"};
    for (const char* name : fixtures)
    {
        SCOPED_TRACE(name);
        const std::string text = ReadFile(std::string(STV_SOURCE_DIR "/platform/tests/dxf/") + name);
        ASSERT_FALSE(text.empty());
        uint64_t highest = 0;
        // Handles of the records, not the seed of the header.
        for (size_t at = 0; (at = text.find("\n  5\n", at)) != std::string::npos; at += 5)
            if (text.rfind("$HANDSEED", at) + 9 != at)
                highest = std::max<uint64_t>(highest, std::stoull(text.substr(at + 5, 16), nullptr, 16));
        WriteFile(Path("in.dxf"), text);

        AcDbDatabase db;
        std::wstring why;
        if (db.dxfIn(W("in.dxf").c_str(), &why) != Acad::eOk)
        {
            ADD_FAILURE() << os::WideToUtf8(why);
            continue;
        }
        std::map<std::wstring, int> kinds;
        auto countModel = [&](AcDbDatabase& of) { kinds = ModelSpaceKinds(of); };
        countModel(db);
        const std::map<std::wstring, int> read = kinds;
        EXPECT_EQ(1, kinds[L"AcDbLine"]);
        EXPECT_EQ(1, kinds[L"AcDbCircle"]);
        EXPECT_EQ(1, kinds[L"AcDbPolyline"]);
        EXPECT_EQ(1, kinds[L"AcDbText"]);
        EXPECT_EQ(4, std::accumulate(kinds.begin(), kinds.end(), 0,
                                     [](int n, const auto& k) { return n + k.second; }));

        AcDbObjectId added;
        {
            AcDbBlockTable* blocks = nullptr;
            db.getBlockTable(blocks, AcDb::kForRead);
            AcDbBlockTableRecord* model = nullptr;
            ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
            blocks->close();
            auto* line = new AcDbLine(AcGePoint3d(7, 8, 0), AcGePoint3d(9, 10, 0));
            ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(added, line));
            line->close();
            model->close();
        }
        EXPECT_GT(added.handle().value(), highest);
        const std::string saved = Save(db, "out.dxf");
        EXPECT_EQ("", ValidateDxf(saved));

        AcDbDatabase back;
        ASSERT_EQ(Acad::eOk, back.dxfIn(W("out.dxf").c_str(), &why)) << os::WideToUtf8(why);
        countModel(back);
        EXPECT_EQ(read.at(L"AcDbLine") + 1, kinds[L"AcDbLine"]);
        EXPECT_EQ(read.size(), kinds.size());
        AcDbObjectId same;
        ASSERT_EQ(Acad::eOk, back.getAcDbObjectId(same, false, added.handle()));
        AcDbLine* line = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(line, same, AcDb::kForRead));
        EXPECT_TRUE(AcGePoint3d(9, 10, 0).isEqualTo(line->endPoint()));
        line->close();
        EXPECT_EQ(saved, Save(back, "again.dxf"));
        EXPECT_GE(back.handseed().value(), added.handle().value() + 1);
    }
}

TEST_F(DxfDrawingTest, AStrictIndependentReaderTakesTheDrawingWithoutAuditErrors)
{
    CTestClasses classes;
    AcDbDatabase db;
    AddTestContent(db);
    Save(db, "a.dxf");
    std::string audit;
    if (!AuditWithIndependentReader(Path("a.dxf"), audit))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_EQ("", audit);
}
// A class record counts every saved record of its DXF name: entities of the class and proxies
// of it alike, in runs broken by other classes, an erased one not.
TEST_F(DxfDrawingTest, AClassRecordCountsItsRecordsAndProxiesOfIt)
{
    const auto addEntities = [](AcDbDatabase& db, int count, bool eraseLast)
    {
        AcDbBlockTableRecord* model = ModelSpace(db);
        ASSERT_NE(nullptr, model);
        for (int i = 0; i < count; ++i)
        {
            auto* entity = new CTestEntity;
            model->appendAcDbEntity(entity);
            if (eraseLast && i + 1 == count) entity->erase();
            entity->close();
            auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(i, 1, 0));
            model->appendAcDbEntity(line);
            line->close();
        }
        model->close();
    };
    const auto classRecord = [](int entities)
    {
        return "  0\nCLASS\n  1\nSTVTEST\n  2\nCTestEntity\n  3\nStavrix7\n 90\n0\n 91\n" +
               std::to_string(entities) + "\n";
    };
    {
        CTestClasses classes;
        AcDbDatabase db;
        AddTestContent(db);
        addEntities(db, 3, true);
        const std::string a = Save(db, "a.dxf");
        EXPECT_NE(std::string::npos, a.find(classRecord(3))) << a.substr(0, 800);
    }
    // Read without the class, the three are proxies; with it, two more of the class join them.
    AcDbDatabase read;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str()));
    CTestClasses classes;
    addEntities(read, 2, false);
    const std::string b = Save(read, "b.dxf");
    EXPECT_NE(std::string::npos, b.find(classRecord(5))) << b.substr(0, 800);
    EXPECT_EQ(b.find("  1\nSTVTEST\n"), b.rfind("  1\nSTVTEST\n"));
    EXPECT_NE(std::string::npos,
              b.find("  0\nCLASS\n  1\nSTVTESTOBJ\n  2\nCTestObject\n  3\nStavrix7\n 90\n0\n 91\n1\n"));
}

// A multiline keeps its vertices and closed flag through a saved drawing; records the reader
// refuses stay proxies.
TEST_F(DxfDrawingTest, MultilinesKeepTheirVerticesAndBrokenRecordsStayProxies)
{
    AcDbDatabase db;
    AcDbBlockTableRecord* model = ModelSpace(db);
    ASSERT_TRUE(model);
    auto* mline = new AcDbMline;
    const AcGePoint3d vertices[] = {{0, 0, 0}, {10.5, 0, 1}, {10.5, 20, 1}};
    for (const AcGePoint3d& p : vertices)
        mline->appendSeg(p);
    mline->setClosedMline(true);
    AcDbObjectId id;
    model->appendAcDbEntity(id, mline);
    mline->close();
    model->close();
    const std::string saved = Save(db, "mline.dxf");

    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("mline.dxf").c_str(), &why)) << os::WideToUtf8(why);
    AcDbObjectId readId;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(readId, false, id.handle()));
    AcDbMline* m = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(m, readId, AcDb::kForRead));
    ASSERT_EQ(3, m->numVertices());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(vertices[i].isEqualTo(m->vertexAt(i))) << i;
    EXPECT_TRUE(m->closedMline());
    EXPECT_TRUE(AcGePoint3d().isEqualTo(m->vertexAt(3)));
    EXPECT_TRUE(AcGePoint3d().isEqualTo(m->vertexAt(-1)));
    m->close();
    EXPECT_EQ(saved, Save(read, "again.dxf"));

    const struct
    {
        const char *from, *to;
    } broken[] = {
        {" 72\n3\n", " 72\n4\n"},                               // more vertices counted than given
        {" 72\n3\n", " 72\n2\n"},                               // fewer
        {"AcDbMline\n", "AcDbMline\n 11\n0\n 21\n0\n 31\n0\n"}, // a vertex before the count
        {"AcDbMline\n", "AcDbMline\n 12\n1\n 22\n0\n 32\n0\n"}, // a group it does not keep
    };
    for (const auto& b : broken)
    {
        std::string text = saved;
        const size_t at = text.find(b.from);
        ASSERT_NE(std::string::npos, at) << b.from;
        text.replace(at, std::strlen(b.from), b.to);
        WriteFile(Path("broken.dxf"), text);
        AcDbDatabase again;
        ASSERT_EQ(Acad::eOk, again.dxfIn(W("broken.dxf").c_str(), &why)) << b.to;
        again.getAcDbObjectId(readId, false, id.handle());
        EXPECT_TRUE(dynamic_cast<AcDbProxyEntity*>(readId.object())) << b.to;
    }
}

// 3D polylines (open, closed, fitted by either spline) keep their kind, flag and vertices, each
// under its handle, through a saved drawing, and save the same text again.
TEST_F(DxfDrawingTest, ThreeDPolylinesKeepTheirVerticesThroughASavedDrawing)
{
    struct SCase
    {
        AcDb::Poly3dType type;
        bool closed;
        std::vector<AcGePoint3d> vertices;
    };
    const AcGePoint3d a(0, 0, 0), b(10.5, 0, 1), c(10.5, 20, -1), d(0, 20, 3.25);
    const SCase cases[] = {
        {AcDb::k3dSimplePoly, false, {a, b, c}},
        {AcDb::k3dSimplePoly, true, {a, b, c, d}},
        {AcDb::k3dCubicSplinePoly, false, {a, b, c}},
        {AcDb::k3dQuadSplinePoly, true, {a, b, c, d}},
        {AcDb::k3dSimplePoly, false, {a}},
        {AcDb::k3dSimplePoly, false, {}},
    };
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    for (const SCase& k : cases)
    {
        AcGePoint3dArray points;
        for (const AcGePoint3d& p : k.vertices)
            points.append(p);
        AcDbBlockTableRecord* model = ModelSpace(db);
        ASSERT_TRUE(model);
        auto* polyline = new AcDb3dPolyline(k.type, points, k.closed);
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(ids.emplace_back(), polyline));
        polyline->close();
        model->close();
    }
    const std::string saved = Save(db, "polylines.dxf");
    EXPECT_EQ("", ValidateDxf(saved));
    EXPECT_EQ(std::string::npos, saved.find("\nCLASS\n"));
    std::string audit;
    if (AuditWithIndependentReader(Path("polylines.dxf"), audit))
    {
        EXPECT_EQ("", audit);
    }

    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("polylines.dxf").c_str(), &why)) << os::WideToUtf8(why);
    for (size_t i = 0; i < ids.size(); ++i)
    {
        SCOPED_TRACE(i);
        AcDbObjectId readId;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(readId, false, ids[i].handle()));
        AcDb3dPolyline* polyline = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(polyline, readId, AcDb::kForRead));
        EXPECT_EQ(cases[i].type, polyline->polyType());
        EXPECT_EQ(cases[i].closed, polyline->isClosed());
        // Its record for a drawing file is the original's, curve type and all.
        AcDbDwgFiler readRecord, originalRecord;
        EXPECT_EQ(Acad::eOk, polyline->dwgOutFields(&readRecord));
        EXPECT_EQ(Acad::eOk, static_cast<AcDb3dPolyline*>(ids[i].object())->dwgOutFields(&originalRecord));
        EXPECT_EQ(originalRecord.bytes(), readRecord.bytes());
        std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
        polyline->close();
        std::unique_ptr<AcDbObjectIterator> original(
            static_cast<AcDb3dPolyline*>(ids[i].object())->vertexIterator());
        size_t n = 0;
        for (; !it->done(); it->step(), original->step(), ++n)
        {
            ASSERT_LT(n, cases[i].vertices.size());
            EXPECT_EQ(original->objectId().handle(), it->objectId().handle());
            AcDb3dPolylineVertex* vertex = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(vertex, it->objectId(), AcDb::kForRead));
            EXPECT_TRUE(cases[i].vertices[n].isEqualTo(vertex->position())) << n;
            EXPECT_EQ(readId, vertex->ownerId());
            vertex->close();
        }
        EXPECT_EQ(cases[i].vertices.size(), n);
    }
    EXPECT_EQ(saved, Save(read, "again.dxf"));
}

// The sections of a drawing stand in any order: with its entities first, a 3D polyline heading
// the first record of the file still reads whole, and with them last as well, saving the text
// the drawing was saved with.
TEST_F(DxfDrawingTest, AThreeDPolylineReadsWholeWhereverItsSectionStands)
{
    AcDbDatabase db;
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)})
        points.append(p);
    AcDbBlockTableRecord* model = ModelSpace(db);
    ASSERT_TRUE(model);
    AcDbObjectId id, lineId;
    auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, polyline));
    polyline->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(7, 8, 0));
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(lineId, line));
    line->close();
    model->close();
    const std::string saved = Save(db, "polyline.dxf");
    const size_t begin = saved.find("  0\nSECTION\n  2\nENTITIES\n");
    ASSERT_NE(std::string::npos, begin);
    const std::string endsec = "  0\nENDSEC\n";
    const size_t end = saved.find(endsec, begin) + endsec.size();
    const std::string entities = saved.substr(begin, end - begin);
    ASSERT_EQ(0u, entities.find("  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n"));
    std::string without = saved;
    without.erase(begin, end - begin);
    const size_t eof = without.rfind("  0\nEOF");
    ASSERT_NE(std::string::npos, eof);
    const struct
    {
        const char* name;
        std::string text;
    } cases[] = {
        {"entities first", entities + without},
        {"entities last", without.substr(0, eof) + entities + without.substr(eof)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteFile(Path("moved.dxf"), c.text);
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("moved.dxf").c_str(), &why)) << os::WideToUtf8(why);
        AcDbObjectId readId;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(readId, false, id.handle()));
        AcDb3dPolyline* readPolyline = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(readPolyline, readId, AcDb::kForRead));
        std::vector<AcGePoint3d> positions;
        std::unique_ptr<AcDbObjectIterator> it(readPolyline->vertexIterator());
        for (; !it->done(); it->step())
        {
            AcDb3dPolylineVertex* vertex = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(vertex, it->objectId(), AcDb::kForRead));
            positions.push_back(vertex->position());
            vertex->close();
        }
        readPolyline->close();
        ASSERT_EQ(3u, positions.size());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(points[i].isEqualTo(positions[i])) << i;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(readId, false, lineId.handle()));
        EXPECT_TRUE(AcDbLine::cast(readId.object()));
        EXPECT_EQ(saved, Save(read, "again.dxf"));
    }
}

// A POLYLINE of another kind (2D, mesh, faces), a vertex this class does not read or a
// sequence without its end stays proxies, POLYLINE, VERTEX and SEQEND alike, and saves the
// bytes it was read with.
TEST_F(DxfDrawingTest, OtherPolylinesAndBrokenSequencesStayProxiesWithTheirBytes)
{
    AcDbDatabase db;
    AcGePoint3dArray points;
    for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6)})
        points.append(p);
    AcDbBlockTableRecord* model = ModelSpace(db);
    ASSERT_TRUE(model);
    AcDbObjectId id;
    auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
    ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, polyline));
    polyline->close();
    model->close();
    const std::string saved = Save(db, "polyline.dxf");
    const size_t head = saved.find("  0\nPOLYLINE\n"), seqend = saved.find("  0\nSEQEND\n");
    ASSERT_NE(std::string::npos, head);
    ASSERT_NE(std::string::npos, seqend);
    const size_t end = saved.find("  0\n", seqend + 1);
    const struct
    {
        const char *name, *from, *to;
    } cases[] = {
        {"2D polyline", "100\nAcDb3dPolyline\n", "100\nAcDb2dPolyline\n"},
        {"3D mesh", " 70\n8\n", " 70\n16\n"},
        {"polyface mesh", " 70\n8\n", " 70\n72\n"},
        {"curve-fit flag", " 70\n8\n", " 70\n10\n"},
        {"spline without its curve type", " 70\n8\n", " 70\n12\n"},
        {"curve type without the spline flag", " 70\n8\n", " 70\n8\n 75\n6\n"},
        {"Bezier curve type", " 70\n8\n", " 70\n12\n 75\n8\n"},
        {"elevation off the origin", " 30\n0\n", " 30\n1\n"},
        {"a width it does not keep", " 70\n8\n", " 70\n8\n 40\n0.5\n"},
        {"a 2D vertex", " 70\n32\n", " 70\n0\n"},
        {"a mesh vertex", " 70\n32\n", " 70\n64\n"},
        {"a vertex with a bulge", " 70\n32\n", " 70\n32\n 42\n0.5\n"},
        {"a vertex without its position", " 10\n1\n 20\n2\n 30\n3\n", ""},
        {"no sequence end", "", ""},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.name);
        std::string text = saved;
        if (!*k.from)
            text.erase(seqend, end - seqend);
        else
        {
            const size_t at = text.find(k.from, head);
            ASSERT_LT(at, seqend);
            text.replace(at, std::strlen(k.from), k.to);
        }
        const size_t chunkEnd = text.find("  0\nENDSEC\n", head);
        const std::string chunk = text.substr(head, chunkEnd - head);
        WriteFile(Path("broken.dxf"), text);
        AcDbDatabase again;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, again.dxfIn(W("broken.dxf").c_str(), &why)) << os::WideToUtf8(why);
        int proxies = 0;
        for (size_t at = head; (at = text.find("  5\n", at)) < chunkEnd; ++at, ++proxies)
        {
            AcDbHandle handle;
            const size_t value = at + 4;
            ASSERT_TRUE(AcDbHandle::fromText(
                os::Utf8ToWide(text.substr(value, text.find('\n', value) - value)).c_str(), handle));
            AcDbObjectId readId;
            ASSERT_EQ(Acad::eOk, again.getAcDbObjectId(readId, false, handle));
            EXPECT_TRUE(dynamic_cast<AcDbProxyEntity*>(readId.object())) << os::WideToUtf8(handle.text());
        }
        EXPECT_EQ(*k.from ? 5 : 4, proxies);
        const std::string resaved = Save(again, "resaved.dxf");
        EXPECT_NE(std::string::npos, resaved.find(chunk));
        EXPECT_EQ("", ValidateDxf(resaved));
    }
}
} // namespace

} // namespace DxfDrawingTests
