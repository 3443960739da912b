#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CBrojac : public AcDbObjectReactor
{
public:
    void modified(const AcDbObject*) override { ++m_broj; }
    void goodbye(const AcDbObject* object) override { m_otisli.push_back(object); }
    int m_broj = 0;
    std::vector<const AcDbObject*> m_otisli;
};

TEST(DrawingDatabaseTest, NamesIgnoreCaseAndWritesTellReactors)
{
    AcDbDatabase db;
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(Acad::eOk, db.getTextStyleTable(table, AcDb::kForRead));
    EXPECT_TRUE(table->has(L"standard"));
    auto* stil = new AcDbTextStyleTableRecord;
    EXPECT_EQ(Acad::eOk, stil->setName(L"Standard"));
    EXPECT_EQ(Acad::eNotOpenForWrite, table->add(stil));
    ASSERT_EQ(Acad::eOk, table->upgradeOpen());
    EXPECT_EQ(Acad::eDuplicateKey, table->add(stil));
    stil->setName(L"s4ts01");
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, table->add(id, stil));
    stil->close();
    table->close();

    CBrojac brojac;
    AcDbTextStyleTableRecord* zapis = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForRead));
    AcDbObject* pisac = nullptr;
    EXPECT_EQ(Acad::eWasOpenForRead, acdbOpenObject(pisac, id, AcDb::kForWrite));
    EXPECT_EQ(nullptr, pisac);
    zapis->addReactor(&brojac);
    zapis->addReactor(&brojac);
    EXPECT_EQ(1u, zapis->reactors()->size());
    zapis->close(); // a read tells nobody
    EXPECT_EQ(0, brojac.m_broj);

    ASSERT_EQ(Acad::eOk, acdbOpenObject(zapis, id, AcDb::kForWrite));
    AcDbObject* drugi = nullptr;
    EXPECT_EQ(Acad::eWasOpenForWrite, acdbOpenObject(drugi, id, AcDb::kForRead));
    zapis->setFileName(L"romans.shx");
    zapis->close();
    EXPECT_EQ(1, brojac.m_broj);
    zapis->removeReactor(&brojac);
}
TEST(DrawingDatabaseTest, RecordsSayGoodbyeToTheirReactorsWhenTheDrawingGoes)
{
    CBrojac brojac;
    const AcDbObject* standard = nullptr;
    {
        AcDbDatabase db;
        AcDbTextStyleTable* table = nullptr;
        ASSERT_EQ(Acad::eOk, db.getTextStyleTable(table, AcDb::kForRead));
        AcDbTextStyleTableRecord* zapis = nullptr;
        ASSERT_EQ(Acad::eOk, table->getAt(L"STANDARD", zapis, AcDb::kForRead));
        zapis->addReactor(&brojac);
        standard = zapis;
        zapis->close();
        table->close();
        EXPECT_TRUE(brojac.m_otisli.empty());
    }
    ASSERT_EQ(1u, brojac.m_otisli.size());
    EXPECT_EQ(standard, brojac.m_otisli[0]);
    EXPECT_EQ(0, brojac.m_broj);
}
} // namespace
