// The display filter's mode 4 over the drawn things of a variable position: shown only while
// every series of the position keeps its segments' lengths, which mode 3 does not ask.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <numbers>

namespace LegacyFilterModeTests
{
namespace
{
// Runs a variable position through the display filter in a scratch database and checks whether the
// things drawn under it stay shown. The fixture makes that database the working one and keeps the
// ids of the root and of its first formwork, so each step opens what it needs and closes it again.
// The test then adds a position per table row, sets the filter through the root and reads the
// answer back from each child.
class LegacyFilterModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        m_koren = o->objectId();
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
    }
    void TearDown() override
    {
        // The old working database goes back before m_db is destroyed with the fixture, otherwise
        // the host would keep a pointer to a dead database.
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacySectionElementClasses();
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
    }
    void Filter(int mode)
    {
        ClS3App* koren = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, m_koren, AcDb::kForWrite));
        koren->SetDisplayFilter(1, mode);
        koren->close();
    }
    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_koren, m_oplata;
};
} // namespace

TEST_F(LegacyFilterModeTest, VariablePositionsWhoseSeriesKeepTheirLengths)
{
    // Only 150 under mode 4 hides: the segment grows from 50 to 150 across the bars. The same
    // growth under mode 3 stays shown, and so does a constant 50 under both modes.
    const struct
    {
        double kraj; // the segment's length in the last bar; 50 keeps it
        int mod, prikazani;
    } redovi[] = {{50, 4, 1}, {150, 4, 0}, {150, 3, 1}, {50, 3, 1}};
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.kraj << " " << r.mod);
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new ClVarPozicijaSipke;
        p->SetRedniBroj(3);
        s3poly::ClGePolyline3d duz;
        duz.AppendPoint(AcGePoint3d(0, 0, 0));
        duz.AppendPoint(AcGePoint3d(50, 0, 0));
        p->SetGeometry(duz);
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        ClSegFunc f;
        ASSERT_EQ(1, f.SetFromParams(50, std::numbers::pi / 2, r.kraj, std::numbers::pi / 2, 0, 0, 10));
        ASSERT_TRUE(p->SetGeometryAndSegFuncs(duz, {f}));
        // Three different classes, so that the answer is checked for a series, a representative
        // and a section element alike.
        S3DbEntity* deca[] = {new ClSerijaUPloci, new ClReprezent, new ClElemPPresek};
        AcDbObjectId ids[3];
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_EQ(Acad::eOk, p->GetChildrenArray(deca[i]->isA())->AppendEntity(deca[i]));
            ids[i] = deca[i]->objectId();
            deca[i]->close();
        }
        // The position and its children are closed by now; a child still open for write could not
        // be opened for read below.
        p->close();
        Filter(r.mod);
        // Positions of earlier rows stay in the database, so only the ids of this row are checked.
        for (const AcDbObjectId& id : ids)
        {
            S3DbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
            EXPECT_EQ(r.prikazani, e->IsShownByFilter()) << e->isA()->name();
            e->close();
        }
    }
}
} // namespace LegacyFilterModeTests
