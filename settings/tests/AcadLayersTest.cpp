/*
 * Checks that the standard layers and line types are created on first request, found again
 * afterwards and not duplicated. Each test works on its own fresh drawing, which the fixture makes
 * the host's working database, since the functions under test take no database argument. Records
 * are closed before the next lookup, so that a later open doesn't meet one still held for writing.
 */
#include "settings/AcadLayers.h"
#include "settings/AcadLineStyle.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace AcadLayersTests
{
namespace
{
class DrawingTest : public ::testing::Test
{
protected:
    // m_db is built by its member initialiser, before SetUp, and destroyed after TearDown, so the
    // host lets go of the drawing while it still exists.
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(m_db.get()); }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Counts records by iterating. The iterator belongs to the caller and must be deleted, and the
    // table must be closed, or a later call that opens it for writing would fail.
    template <class Table> int Broj()
    {
        Table* table = nullptr;
        EXPECT_EQ(Acad::eOk, m_db->getSymbolTable(table, AcDb::kForRead));
        AcDbSymbolTable::Iterator* it = nullptr;
        table->newIterator(it);
        int n = 0;
        for (it->start(); !it->done(); it->step())
            ++n;
        delete it;
        table->close();
        return n;
    }
    std::unique_ptr<AcDbDatabase> m_db = std::make_unique<AcDbDatabase>();
};

TEST_F(DrawingTest, StandardLayerIsCreatedOnceAndKeepsItsColour)
{
    int prije = Broj<AcDbLayerTable>();
    AcDbObjectId id = StandardniLejerId(eslGornjaZona);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(id, StandardniLejerId(eslGornjaZona));
    EXPECT_EQ(prije + 1, Broj<AcDbLayerTable>());
    AcDbLayerTableRecord* lejer = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(lejer, id, AcDb::kForWrite));
    EXPECT_STREQ(L"S4_GZ", lejer->name());
    // Stands for a colour set by the user: the next request has to return the layer as found,
    // without resetting it.
    lejer->setColorIndex(3);
    lejer->close();

    EXPECT_EQ(id, StandardniLejerId(eslGornjaZona));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(lejer, id, AcDb::kForRead));
    EXPECT_EQ(3, lejer->colorIndex());
    lejer->close();
    EXPECT_NE(id, StandardniLejerId(eslDonjaZona));

    // Without a working database there is nowhere to create the layer, so the answer is a null id.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(StandardniLejerId(eslOplata).isNull());
}

TEST_F(DrawingTest, LineTypesAreCreatedAndEditedOnesRestored)
{
    EXPECT_TRUE(LineStyleId_ExistingOnly(eslsTackasta).isNull());
    // A new drawing has its own line types ("ByBlock", "ByLayer", "Continuous").
    const int prije = Broj<AcDbLinetypeTable>();

    // Positive lengths are dashes, negative ones gaps and 0 a dot; duzina is the sum of the
    // absolute lengths, for example 3 + 1 + 0 + 1 = 5.
    struct
    {
        ES4StilLinije stil;
        const wchar_t* ime;
        std::vector<double> crtice;
        double duzina;
    } slucajevi[] = {{eslsIsprekidana, L"S4LS01", {3, -1}, 4},
                     {eslsPomocna, L"S4LS02", {3, -1}, 4},
                     {eslsCrtaTacka, L"S4LS03", {3, -1, 0, -1}, 5},
                     {eslsCrtaDveTacke, L"S4LS04", {3, -1, 0, -1, 0, -1}, 6},
                     {eslsTackasta, L"S4LS05", {0, -1}, 1}};
    for (auto& c : slucajevi)
    {
        AcDbObjectId id = LineStyleId(c.stil);
        ASSERT_FALSE(id.isNull());
        EXPECT_EQ(id, LineStyleId(c.stil));
        EXPECT_EQ(id, LineStyleId_ExistingOnly(c.stil));
        AcDbLinetypeTableRecord* zapis = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForRead));
        EXPECT_STREQ(c.ime, zapis->name());
        ASSERT_EQ((int)c.crtice.size(), zapis->numDashes());
        for (int i = 0; i < zapis->numDashes(); ++i)
            EXPECT_EQ(c.crtice[i], zapis->dashLengthAt(i));
        EXPECT_EQ(c.duzina, zapis->patternLength());
        zapis->close();
    }
    EXPECT_EQ(prije + 5, Broj<AcDbLinetypeTable>());

    // A user's edit of S4LS03: the lookup leaves it, the next request restores it.
    AcDbObjectId id = LineStyleId(eslsCrtaTacka);
    AcDbLinetypeTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForWrite));
    zapis->setNumDashes(2);
    zapis->setDashLengthAt(0, 7);
    zapis->setDashLengthAt(1, -2);
    zapis->setPatternLength(9);
    zapis->close();
    EXPECT_EQ(id, LineStyleId_ExistingOnly(eslsCrtaTacka));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForRead));
    EXPECT_EQ(7, zapis->dashLengthAt(0));
    zapis->close();
    // The id must stay the same: the record is repaired in place, so whatever refers to it keeps
    // its line type.
    EXPECT_EQ(id, LineStyleId(eslsCrtaTacka));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForRead));
    ASSERT_EQ(4, zapis->numDashes());
    EXPECT_EQ(3, zapis->dashLengthAt(0));
    EXPECT_EQ(-1, zapis->dashLengthAt(3));
    EXPECT_EQ(5, zapis->patternLength());
    zapis->close();

    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(LineStyleId(eslsTackasta).isNull());
    EXPECT_TRUE(LineStyleId_ExistingOnly(eslsTackasta).isNull());
}
} // namespace

} // namespace AcadLayersTests
