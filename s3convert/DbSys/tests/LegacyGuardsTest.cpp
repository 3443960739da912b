// The open guards of the legacy objects, directly and under a transaction, the misuses that end
// the host, and the label text of a bar in a cross section.
#include "s3convert/DbSys/ApplicationManipulator.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "host/Abort.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <string>

namespace LegacyGuardsTests
{
namespace
{
class LegacyGuardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&m_db));
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForRead, false, &m_db));
        m_koren = o->objectId();
        o->close();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacyClasses();
    }
    void SetStandard(int standard)
    {
        ClS3App* koren = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, m_koren, AcDb::kForWrite));
        koren->m_Standard.SetStandard(standard);
        koren->close();
    }
    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_koren;
};
} // namespace

// Direct opens close at once; under a transaction the guard lets go and the transaction's end
// closes the object. Both kinds end with a null pointer.
TEST_F(LegacyGuardsTest, OpensDirectlyAndUnderATransaction)
{
    Manipulator direktno(0);
    AcDbObject* o = nullptr;
    direktno.Open(m_koren, o, 1);
    ASSERT_NE(nullptr, o);
    EXPECT_TRUE(o->isWriteEnabled());
    direktno.Close(o);
    EXPECT_EQ(nullptr, o);
    AcDbObject* drugi = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(drugi, m_koren, AcDb::kForWrite));
    drugi->close();

    AcDbTransactionManager* tm = curDoc()->transactionManager();
    tm->startTransaction();
    Manipulator uTransakciji(1);
    uTransakciji.Open(m_koren, o, 0);
    AcDbObject* isti = nullptr;
    uTransakciji.Open(m_koren, isti, 1);
    EXPECT_EQ(o, isti);
    EXPECT_TRUE(isti->isWriteEnabled());
    uTransakciji.Close(o);
    EXPECT_EQ(nullptr, o);
    EXPECT_EQ(Acad::eWasOpenForWrite, acdbOpenObject(drugi, m_koren, AcDb::kForRead));
    EXPECT_EQ(Acad::eOk, tm->endTransaction());
    ASSERT_EQ(Acad::eOk, acdbOpenObject(drugi, m_koren, AcDb::kForWrite));
    drugi->close();
    EXPECT_EQ(Acad::eNotApplicable, tm->endTransaction());

    ApplicationManipulator app(0);
    app.Open(0);
    ASSERT_NE(nullptr, app.GetApp());
    EXPECT_EQ(m_koren, app.GetApp()->objectId());
    app.Close();
    EXPECT_EQ(nullptr, app.GetApp());
    SetStandard(4);
    EXPECT_EQ(4, app.GetStandardType());
}

// Misuses are programming errors: the host ends with the guard's message.
TEST_F(LegacyGuardsTest, MisusesEndTheHost)
{
    const auto kraj = ::testing::ExitedWithCode(kHostAbortExitCode);
    EXPECT_EXIT(
        {
            AcDbObject* o = nullptr;
            Manipulator(0).Close(o);
        },
        kraj, "!Common\\\\Manipulator@[0-9]+: \nFATAL ERROR: atempt to close already closed object");
    EXPECT_EXIT(
        {
            AcDbObject* o = nullptr;
            Manipulator(0).Open(m_koren, o, 2);
        },
        kraj, "!Common\\\\Manipulator@[0-9]+: \nFATAL ERROR: unknown open mode");
    // A failed open tells the host's status; without a transaction running so does one through
    // the transaction manager.
    EXPECT_EXIT(
        {
            AcDbObject* o = nullptr;
            Manipulator(0).Open(AcDbObjectId(), o, 0);
        },
        kraj, "ISE\\.\\.\\.!Common\\\\Manipulator@[0-9]+: eNullObjectId");
    EXPECT_EXIT(
        {
            AcDbObject* o = nullptr;
            Manipulator(1).Open(m_koren, o, 0);
        },
        kraj, "ISE\\.\\.\\.!Common\\\\Manipulator@[0-9]+: eNotApplicable");
}

// The label of the working drawing's style: count, steel letters, the library's diameter text,
// the pitch when flagged (a spiral: no count) and the appended text last.
TEST_F(LegacyGuardsTest, BarLabelTextInTheDrawingsStyle)
{
    const struct
    {
        int standard, broj, celik, uzengija;
        const wchar_t* dodatak;
        int tFlag;
        double t;
        const wchar_t* tekst;
    } redovi[] = {
        {0, 3, 1, 1, L"", 0, 0, L"3RU%%c12"},     {0, 3, 0, 0, L" (A)", 1, 7.5, L"%%c12(t = 8) (A)"},
        {0, 3, 0, 0, nullptr, 0, 7.5, L"3%%c12"}, {7, 2, 0, 1, L"", 0, 0, L"2Bg%%c12"},
        {5, 4, 0, 1, L"", 0, 0, L"4X%%c12"},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.standard * 100 + r.celik * 10 + r.uzengija);
        SetStandard(r.standard);
        EXPECT_EQ(std::wstring(r.tekst), (const wchar_t*)FormatBarLabelText(0, r.broj, r.celik, r.uzengija,
                                                                            1.2, r.dodatak, r.tFlag, r.t));
    }
}
} // namespace LegacyGuardsTests
