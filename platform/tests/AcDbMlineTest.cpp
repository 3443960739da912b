// The multiline entity: its vertices and closed flag through a saved drawing, and records the
// reader refuses kept as proxies.
#include "testkit/TempFolderTest.h"
#include "host/AcDbMline.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbProxy.h"
#include "host/DbSymbolTable.h"
#include "os/CodePage.h"

#include <cstring>

namespace AcDbMlineTests
{
namespace
{
// Each test works on files in the fixture's temporary folder; W gives such a path in the wide form
// that dxfIn and dxfOut take.
class AcDbMlineTest : public CTempFolderTest
{
protected:
    std::wstring W(const std::string& relative) const { return os::Utf8ToWide(Path(relative)); }

    // Writes the drawing and returns the file's content, so that two saves can be compared as
    // text. A failed save is reported with the reason from dxfOut.
    std::string Save(const AcDbDatabase& db, const std::string& name)
    {
        std::wstring why;
        EXPECT_EQ(Acad::eOk, db.dxfOut(W(name).c_str(), &why)) << os::WideToUtf8(why);
        return ReadFile(Path(name));
    }
};

TEST_F(AcDbMlineTest, VerticesAndClosedFlagReadBackAndBrokenRecordsStayProxies)
{
    AcDbDatabase db;
    AcDbBlockTable* blocks = nullptr;
    db.getBlockTable(blocks, AcDb::kForRead);
    AcDbBlockTableRecord* model = nullptr;
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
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
    // The handle is stored in the file, so it finds the same entity in the second database.
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(readId, false, id.handle()));
    AcDbMline* m = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(m, readId, AcDb::kForRead));
    ASSERT_EQ(3, m->numVertices());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(vertices[i].isEqualTo(m->vertexAt(i))) << i;
    EXPECT_TRUE(m->closedMline());
    // Indexes just past either end, 3 and -1 with three vertices, give the origin.
    EXPECT_TRUE(AcGePoint3d().isEqualTo(m->vertexAt(3)));
    EXPECT_TRUE(AcGePoint3d().isEqualTo(m->vertexAt(-1)));
    m->close();
    // Saving what was read must give the same text, which covers groups the checks above do not
    // look at.
    EXPECT_EQ(saved, Save(read, "again.dxf"));

    // Each edit damages the good text in one place, replacing the first match only.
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
        // One bad record must not fail the whole drawing: reading succeeds and the entity is found
        // as a proxy under its old handle.
        ASSERT_EQ(Acad::eOk, again.dxfIn(W("broken.dxf").c_str(), &why)) << b.to;
        again.getAcDbObjectId(readId, false, id.handle());
        EXPECT_TRUE(dynamic_cast<AcDbProxyEntity*>(readId.object())) << b.to;
    }
}
} // namespace
} // namespace AcDbMlineTests
