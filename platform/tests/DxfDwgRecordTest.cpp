// Objects whose data lives only in their binary record: a saved drawing carries that record
// after their groups and reading replays it.
#include "testkit/DrawingTestClasses.h"
#include "testkit/TempFolderTest.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDictionary.h"
#include "host/DbProxy.h"
#include "host/DwgFiler.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

namespace DxfDwgRecordTests
{
namespace
{
// An object whose groups hold nothing of its own: its number is in its binary record only.
class CRecordObject : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CRecordObject)

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbObject::dwgOutFields(filer);
        // Whatever is written here must be read back in the same order and width by dwgInFields.
        // The leading 1 is the layout version it checks, so a changed layout needs a new number in
        // both methods.
        filer->writeInt32(1);
        return filer->writeInt32(m_value);
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        // eOk is zero, so the body of the if runs only for a failure and hands that status on
        // unchanged.
        if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
        Adesk::Int32 version = 0;
        if (Acad::ErrorStatus es = filer->readInt32(&version)) return es;
        // An unknown version stops the read before m_value is touched. The broken-record test
        // reaches this line by writing 2 into these four bytes.
        if (version != 1) return Acad::eMakeMeProxy;
        return filer->readInt32(&m_value);
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbObject::dxfOutFields(filer);
        // The subclass marker is the only group written here; m_value is left out, so a reader
        // that drops the binary record loses the number.
        return filer->writeString(100, L"CRecordObject");
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer)) return es;
        // There are no groups to read past the marker, so finding it is the whole check.
        return filer->atSubclassData(L"CRecordObject") ? Acad::eOk : Acad::eInvalidDxfCode;
    }

    Adesk::Int32 m_value = 0;
};

// An entity with a number, a point, a 2D vector and a hard id in its binary record; it draws
// a line to its point.
class CRecordEntity : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CRecordEntity)

    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbEntity::dwgOutFields(filer);
        // The version comes from the member, and the four fields after it follow in the order
        // dwgInFields reads them.
        filer->writeInt32(m_version);
        filer->writeDouble(m_size);
        filer->writePoint3d(m_point);
        filer->writeVector2d(m_direction);
        return filer->writeHardPointerId(m_target);
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
        if (Acad::ErrorStatus es = filer->readInt32(&m_version)) return es;
        // The check sits before the other reads because the meaning of the following bytes depends
        // on the version.
        if (m_version != 1) return Acad::eMakeMeProxy;
        filer->readDouble(&m_size);
        filer->readPoint3d(&m_point);
        filer->readVector2d(&m_direction);
        return filer->readHardPointerId(&m_target);
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override
    {
        AcDbEntity::dxfOutFields(filer);
        return filer->writeString(100, L"CRecordEntity");
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
        return filer->atSubclassData(L"CRecordEntity") ? Acad::eOk : Acad::eInvalidDxfCode;
    }

    // Starts at 1, the one value dwgInFields accepts, so a newly made entity can be read back.
    Adesk::Int32 m_version = 1;
    double m_size = 0;
    AcGePoint3d m_point;
    AcGeVector2d m_direction;
    AcDbObjectId m_target;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override
    {
        const AcGePoint3d line[2] = {AcGePoint3d(0, 0, 0), m_point};
        // This makes exactly one primitive, which is the count the proxy test expects when it
        // draws the entity without this class.
        wd->geometry().polyline(2, line);
        return true;
    }
};

// The fourth argument is the name the host prints when an object of the class becomes a proxy, as
// in "STVRECOBJ", then the handle and the status.
ACRX_DXF_DEFINE_MEMBERS(CRecordObject, AcDbObject, 0, L"STVRECOBJ", L"StavrixTest")
ACRX_DXF_DEFINE_MEMBERS(CRecordEntity, AcDbEntity, 0, L"STVRECENT", L"StavrixTest")

struct CRecordClasses
{
    // Registers both classes for as long as this object lives. rxInit comes first because it
    // creates the descriptor that desc() then passes on to have the binary record filed in DXF.
    CRecordClasses()
    {
        CRecordObject::rxInit();
        CRecordEntity::rxInit();
        host::FileDwgRecordInDxf(CRecordObject::desc());
        host::FileDwgRecordInDxf(CRecordEntity::desc());
    }
    // Once this has run, a drawing that holds these classes reads them as proxies, so a test picks
    // the behaviour by where the scope ends.
    ~CRecordClasses()
    {
        deleteAcRxClass(CRecordEntity::desc());
        deleteAcRxClass(CRecordObject::desc());
    }
};

class DxfDwgRecordTest : public CTempFolderTest
{
protected:
    std::wstring W(const std::string& name) const { return os::Utf8ToWide(Path(name)); }

    // Returns the whole file as bytes so that tests can search it or compare two saves. A failed
    // save is recorded but does not stop the test.
    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }

    // An entity in model space pointing to an object of the named-object dictionary, which is
    // saved after it.
    void Fill(AcDbDatabase& db)
    {
        AcDbDictionary* named = nullptr;
        db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* object = new CRecordObject;
        object->m_value = 4711;
        // setAt fills m_objectId, which the entity below stores as its target, so the object has
        // to be added first.
        named->setAt(L"REC", object, m_objectId);
        object->close();
        named->close();
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        blocks->close();
        auto* entity = new CRecordEntity;
        // One third has no exact decimal or binary form and 1e-9 vanishes under coarse rounding,
        // so the exact comparisons after reading would show a value that had passed through
        // shortened text.
        entity->m_size = 1.0 / 3;
        entity->m_point = AcGePoint3d(1.5, -2.25, 1e-9);
        entity->m_direction = AcGeVector2d(0.6, -0.8);
        entity->m_target = m_objectId;
        model->appendAcDbEntity(m_entityId, entity);
        entity->close();
        model->close();
    }

    // Set by Fill and bound to the database it filled. To find the same objects in another
    // database, tests go through the handle.
    AcDbObjectId m_objectId, m_entityId;
};

TEST_F(DxfDwgRecordTest, BinaryRecordsReadBackEqualAndSaveTheSameBytes)
{
    // Declared before the databases, so it is destroyed after them and the classes outlast their
    // objects.
    CRecordClasses classes;
    AcDbDatabase db;
    Fill(db);
    const std::string a = Save(db, "a.dxf");
    EXPECT_EQ("", ValidateDxf(a));
    // The graphics stay with the common groups; the record follows the class's own groups.
    const size_t graphics = a.find(" 92\n"), own = a.find("100\nCRecordEntity\n"),
                 record = a.find("100\nHostDwgRecord\n", own);
    // A missing graphics group gives npos, the largest size_t, and fails here too. A missing class
    // marker gives npos as the start of the third search, which then finds nothing and fails the
    // next check.
    EXPECT_LT(graphics, own);
    ASSERT_NE(std::string::npos, record);
    // The count after group 90 is 16: 8 bytes of owner handle, 4 of version and 4 of number.
    EXPECT_NE(std::string::npos, a.find("100\nCRecordObject\n100\nHostDwgRecord\n 90\n16\n310\n"));

    host::ClearCommandLineOutput();
    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str(), &why)) << os::WideToUtf8(why);
    EXPECT_EQ(L"", host::CommandLineOutput());
    AcDbObjectId entityId;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(entityId, false, m_entityId.handle()));
    CRecordEntity* entity = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, entityId, AcDb::kForRead));
    EXPECT_EQ(1.0 / 3, entity->m_size);
    EXPECT_TRUE(entity->m_point.x == 1.5 && entity->m_point.y == -2.25 && entity->m_point.z == 1e-9);
    EXPECT_EQ(0.6, entity->m_direction.x);
    EXPECT_EQ(-0.8, entity->m_direction.y);
    CRecordObject* object = nullptr;
    // Opening through the id read from the entity shows that the pointer in its record leads to
    // the object in the new database.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(object, entity->m_target, AcDb::kForRead));
    EXPECT_EQ(m_objectId.handle(), object->getDbHandle());
    EXPECT_EQ(4711, object->m_value);
    object->close();
    entity->close();
    EXPECT_EQ(a, Save(read, "b.dxf"));

    std::string audit;
    // Comes last because a skip ends the test; the checks above have run by then even where the
    // reader is absent.
    if (!AuditWithIndependentReader(Path("a.dxf"), audit))
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    EXPECT_EQ("", audit);
}

TEST_F(DxfDwgRecordTest, WithoutTheClassesTheRecordsStayProxiesThatDrawAndSaveBackUnchanged)
{
    std::string a;
    AcDbHandle entityHandle, objectHandle;
    {
        // The block ends before the file is read: the database goes first, then the classes. The
        // text and the handles are declared outside because they are still needed afterwards.
        CRecordClasses classes;
        AcDbDatabase db;
        Fill(db);
        a = Save(db, "a.dxf");
        entityHandle = m_entityId.handle();
        objectHandle = m_objectId.handle();
    }
    host::ClearCommandLineOutput();
    AcDbDatabase read;
    ASSERT_EQ(Acad::eOk, read.dxfIn(W("a.dxf").c_str()));
    const std::wstring out = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, out.find(L"STVRECENT " + entityHandle.text() + L": status 301"));
    EXPECT_NE(std::wstring::npos, out.find(L"STVRECOBJ " + objectHandle.text() + L": status 301"));
    AcDbObjectId entityId;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(entityId, false, entityHandle));
    AcDbEntity* proxy = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(proxy, entityId, AcDb::kForRead));
    EXPECT_TRUE(proxy->isKindOf(AcDbProxyEntity::desc()));
    AcGiWorldDraw draw;
    proxy->worldDraw(&draw);
    // The class is no longer registered, so its subWorldDraw cannot supply this line; the one
    // primitive comes from the graphics saved in the file.
    EXPECT_EQ(1u, draw.geometry().primitives().size());
    proxy->close();
    EXPECT_EQ(a, Save(read, "b.dxf"));
}

// A binary record that does not read makes its object a proxy of its groups, reported once;
// the rest of the drawing reads.
TEST_F(DxfDwgRecordTest, ABrokenBinaryRecordMakesOnlyItsObjectAProxy)
{
    CRecordClasses classes;
    AcDbDatabase db;
    Fill(db);
    const std::string a = Save(db, "a.dxf");
    // The object's record: owner handle (8 bytes), version 1, the number 4711.
    const std::string head = "100\nCRecordObject\n100\nHostDwgRecord\n 90\n16\n310\n";
    const size_t at = a.find(head);
    ASSERT_NE(std::string::npos, at);
    const size_t hex = at + head.size(), end = a.find('\n', hex);
    const std::string bytes = a.substr(hex, end - hex);
    // Two hex digits make a byte, so the 16 bytes are 32 digits: 0 to 15 the owner handle, 16 to
    // 23 the version, 24 to 31 the number.
    ASSERT_EQ(32u, bytes.size());
    auto with = [&](const std::string& groups)
    {
        std::string s = a;
        // Replaces everything from the class marker to the last hex digit and keeps the newline
        // after it, so the groups passed in must not end with one.
        s.replace(at, end - at, "100\nCRecordObject\n100\nHostDwgRecord\n" + groups);
        return s;
    };
    struct SCase
    {
        const char* what;
        std::string text;
        int status;
    };
    // Where the count disagrees with the bytes, the record itself is malformed. In "bytes cut
    // short" and "bytes left over" the count is right, 14 for 28 digits and 17 for 34, so the
    // fault shows only against what the class reads: the number finds 2 of its 4 bytes, or one
    // byte remains. "02000000" is version 2 with the low byte first.
    const SCase cases[] = {
        {"a count above the bytes", with(" 90\n17\n310\n" + bytes), Acad::eInvalidDxfCode},
        {"a count below the bytes", with(" 90\n15\n310\n" + bytes), Acad::eInvalidDxfCode},
        {"a negative count", with(" 90\n-16\n310\n" + bytes), Acad::eInvalidDxfCode},
        {"no count", with("310\n" + bytes), Acad::eInvalidDxfCode},
        {"a version the class refuses",
         with(" 90\n16\n310\n" + bytes.substr(0, 16) + "02000000" + bytes.substr(24)), Acad::eMakeMeProxy},
        {"bytes cut short", with(" 90\n14\n310\n" + bytes.substr(0, 28)), Acad::eEndOfFile},
        {"bytes left over", with(" 90\n17\n310\n" + bytes + "00"), Acad::eInvalidDxfCode},
        {"a group other than a chunk", with(" 90\n16\n310\n" + bytes + "\n  1\nx"), Acad::eInvalidDxfCode},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteFile(Path("broken.dxf"), c.text);
        host::ClearCommandLineOutput();
        AcDbDatabase read;
        std::wstring why;
        ASSERT_EQ(Acad::eOk, read.dxfIn(W("broken.dxf").c_str(), &why)) << os::WideToUtf8(why);
        // Comparing the whole output, not searching in it, proves that there is one report and
        // that the entity caused none.
        EXPECT_EQ(L"STVRECOBJ " + m_objectId.handle().text() + L": status " + std::to_wstring(c.status) +
                      L"\n",
                  host::CommandLineOutput());
        AcDbObjectId objectId, entityId;
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(objectId, false, m_objectId.handle()));
        ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(entityId, false, m_entityId.handle()));
        AcDbObject* proxy = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(proxy, objectId, AcDb::kForRead));
        EXPECT_TRUE(proxy->isKindOf(AcDbProxyObject::desc()));
        proxy->close();
        CRecordEntity* entity = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(entity, entityId, AcDb::kForRead));
        // The entity's pointer still resolves, now to the proxy that took over the object's
        // handle.
        EXPECT_EQ(objectId, entity->m_target);
        entity->close();
        // The expected text is the broken one: the proxy writes back the groups it was given and
        // repairs nothing.
        EXPECT_EQ(c.text, Save(read, "again.dxf"));
    }

    // Chunks that are not whole hex bytes refuse the file by line, as any binary group does.
    for (const std::string& chunk : {bytes.substr(0, 31), bytes.substr(0, 30) + "G1"})
    {
        SCOPED_TRACE(chunk);
        // The first chunk has 31 digits, half a byte short; the second has the full 32, but G is
        // not a hex digit.
        WriteFile(Path("broken.dxf"), with(" 90\n16\n310\n" + chunk));
        AcDbDatabase read;
        std::wstring why;
        EXPECT_EQ(Acad::eInvalidInput, read.dxfIn(W("broken.dxf").c_str(), &why));
        // find returns 0 only if the message begins with "line ".
        EXPECT_EQ(0u, why.find(L"line ")) << os::WideToUtf8(why);
    }
}
} // namespace
} // namespace DxfDwgRecordTests
