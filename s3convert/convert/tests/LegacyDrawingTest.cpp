// The legacy-data test over drawings built here, with a stand-in of the legacy entity base.
#include "s3convert/convert/LegacyDrawing.h"
#include "entitystore/BaseManager.h"
#include "host/AcDbLine.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <gtest/gtest.h>

#include <vector>

namespace LegacyDrawingTests
{
namespace
{
// Stands in for the legacy entity base under the same class name. transformBy reports success and
// moves nothing, as no test here transforms an entity.
class S3DbEntity : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(S3DbEntity)
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};
// A legacy entity class derived from the base.
class CStubInstanca : public S3DbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CStubInstanca)
};
// The second macro names S3DbEntity as its parent, so the stub is a legacy entity by descent and
// not by its own name.
ACRX_DXF_DEFINE_MEMBERS(S3DbEntity, AcDbEntity, 0, L"DXFS3ENTSTUB", L"Stavrix3")
ACRX_DXF_DEFINE_MEMBERS(CStubInstanca, S3DbEntity, 0, L"DXFINSTANCASTUB", L"Stavrix3")

enum EMesto
{
    // Matches no row of zapisi in SCrtez, so no legacy entity is added anywhere.
    emNigde,
    emModel,
    emBlok,
    emPapir,
};

struct SCrtez
{
    AcDbDatabase db;
    // Ids of the objects the constructor opens or adds, for SveZatvoreno to try. Block B is listed
    // twice, which does no harm because each try closes what it opened.
    std::vector<AcDbObjectId> ids;

    // A line in model space and a block of a line; the legacy entity where asked; the entries
    // asked for in the named-object dictionary.
    SCrtez(EMesto mesto, bool dictS3, bool dictS3Id)
    {
        AcDbDictionary* named = nullptr;
        db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        ids.push_back(named->objectId());
        // A dictionary that was not asked for becomes a null name, which the loop skips.
        for (const wchar_t* ime : {dictS3 ? L"DictS3" : nullptr, dictS3Id ? L"DictS3Id" : nullptr})
            if (ime)
            {
                auto* d = new AcDbDictionary;
                // setAt writes the new id straight into the slot that emplace_back has just made.
                // The dictionary stays open after it and needs its own close.
                named->setAt(ime, d, ids.emplace_back());
                d->close();
            }
        named->close();
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForWrite);
        ids.push_back(blocks->objectId());
        // B has to be in the table before the loop below looks it up by name, and closed because
        // that lookup opens it for write.
        auto* blok = new AcDbBlockTableRecord;
        blok->setName(L"B");
        blocks->add(ids.emplace_back(), blok);
        blok->close();
        const struct
        {
            const wchar_t* ime;
            EMesto mesto;
        } zapisi[] = {{ACDB_MODEL_SPACE, emModel}, {L"B", emBlok}, {ACDB_PAPER_SPACE, emPapir}};
        for (const auto& z : zapisi)
        {
            AcDbBlockTableRecord* zapis = nullptr;
            EXPECT_EQ(Acad::eOk, blocks->getAt(z.ime, zapis, AcDb::kForWrite));
            if (!zapis) continue;
            // Every record gets an ordinary line, so the cases without a legacy entity still have
            // something to search through.
            auto* linija = new AcDbLine;
            zapis->appendAcDbEntity(ids.emplace_back(), linija);
            linija->close();
            // With emBlok, model and paper space hold one line each, while B holds a line and the
            // stub.
            if (mesto == z.mesto)
            {
                auto* legacy = new CStubInstanca;
                zapis->appendAcDbEntity(ids.emplace_back(), legacy);
                legacy->close();
            }
            ids.push_back(zapis->objectId());
            zapis->close();
        }
        blocks->close();
    }

    // Each object closed: a writer may open it.
    bool SveZatvoreno() const
    {
        for (const AcDbObjectId& id : ids)
        {
            AcDbObject* o = nullptr;
            // Opening for write fails on an object still open in any mode, so a forgotten read is
            // caught as well as a forgotten write.
            if (acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
            o->close();
        }
        return true;
    }
};

class LegacyDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The base goes first because the derived class registers with it as parent; TearDown
        // removes them in the opposite order.
        ASSERT_TRUE(S3DbEntity::rxInit());
        ASSERT_TRUE(CStubInstanca::rxInit());
    }
    void TearDown() override
    {
        deleteAcRxClass(CStubInstanca::desc());
        deleteAcRxClass(S3DbEntity::desc());
    }
};

TEST_F(LegacyDrawingTest, LegacyDictionariesOrALegacyEntityOutsideTheLayoutsMarkADrawing)
{
    struct SSlucaj
    {
        const char* naziv;
        EMesto mesto;
        // legacy is the expected answer. Either dictionary is enough, even an empty one, while an
        // entity counts in model space or a block but not in a paper-space layout.
        bool dictS3, dictS3Id, legacy;
    };
    const SSlucaj slucajevi[] = {
        {"nothing legacy", emNigde, false, false, false},
        {"an empty DictS3Id only", emNigde, false, true, true},
        {"DictS3 only", emNigde, true, false, true},
        {"both dictionaries", emNigde, true, true, true},
        {"a legacy entity in model space", emModel, false, false, true},
        {"a legacy entity only inside a block definition", emBlok, false, false, true},
        {"a legacy entity only in a paper-space layout", emPapir, false, false, false},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        SCrtez c(s.mesto, s.dictS3, s.dictS3Id);
        EXPECT_EQ(s.legacy, IsLegacyDrawing(&c.db));
        // Run after the search, this shows that it left nothing open.
        EXPECT_TRUE(c.SveZatvoreno());
        // The default drawing for none.
        CDefaultBaseAutoSwitch podrazumevana(&c.db);
        // A null argument means the default database, which the switch has set to c.db. The switch
        // is declared after c, so it is destroyed while that database still exists.
        EXPECT_EQ(s.legacy, IsLegacyDrawing(nullptr));
    }
}

// A named-object dictionary held by a writer: the entity search still runs.
TEST_F(LegacyDrawingTest, TheEntitySearchRunsWhenTheNamedObjectDictionaryDoesNotOpen)
{
    for (EMesto mesto : {emNigde, emBlok})
    {
        SCOPED_TRACE(mesto);
        // DictS3Id is present in both rounds, which alone would mark the drawing.
        SCrtez c(mesto, false, true);
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(Acad::eOk, c.db.getNamedObjectsDictionary(named, AcDb::kForWrite));
        // While named is held for write the dictionary entry goes unseen, so emNigde gives false
        // here although the same drawing gives true in the test above. Only the entity in B can
        // still mark it.
        EXPECT_EQ(mesto == emBlok, IsLegacyDrawing(&c.db));
        // Must come before SveZatvoreno, which opens this same dictionary for write.
        named->close();
        EXPECT_TRUE(c.SveZatvoreno());
    }
}

TEST(BlockLayoutTest, ModelAndPaperSpacesAreLayoutsInAnyCase)
{
    for (const wchar_t* ime :
         {L"*Model_Space", L"*PAPER_SPACE", L"*Paper_Space0", L"B", L"*U1", L"Model_Space"})
    {
        AcDbBlockTableRecord zapis;
        zapis.setName(ime);
        const std::wstring_view v(ime);
        // The first three names are layouts. B has no star, *U1 has a star but another letter, and
        // Model_Space has the letter without the star.
        EXPECT_EQ(v.starts_with(L"*M") || v.starts_with(L"*P"), zapis.isLayout());
    }
}
} // namespace
} // namespace LegacyDrawingTests
