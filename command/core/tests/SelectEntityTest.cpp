/*
 * Checks entity picking on the command line: single picks by class, picks with keywords, selection
 * of several entities and the loop that hands each pick to a handler. The fixture builds a drawing
 * and makes it the working one, so that the scripted answers can name entities by their handles.
 * Each test queues the answers before the call and then compares the ids, the points and the exact
 * prompts. Output empties what it returns, so every comparison covers only the text printed since
 * the last one.
 */
#include "command/core/Ads.h"
#include "command/core/PonavljanjeIzbora.h"
#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ScriptInput.h"
#include "geometryzvx/primitives/Tacka.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbLine.h"
#include "host/HostAppServices.h"

#include <vector>

namespace SelectEntityTests
{
namespace
{
// A drawing of two test entities and a line in model space, made the working drawing.
class SelectEntityTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        m_crtez = std::make_unique<SCrtez>();
        AcDbDatabase& db = m_crtez->db;
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        AcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(Acad::eOk, db.getBlockTable(blocks, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        // The table is needed only to find model space; every object opened here has to be closed
        // again, or later opens of it can fail.
        blocks->close();
        AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
        // Once appended, the line belongs to the database: it is closed below and not deleted.
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(m_line, line));
        line->close();
        model->close();
    }
    void TearDown() override
    {
        // The working database is a part of the drawing, so the host has to let go of it before
        // the drawing is destroyed; otherwise it would keep a dangling pointer.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        m_crtez.reset();
        CommandLineFixture::TearDown();
    }
    // The script names an entity by its handle; a test may add " @x,y" to set the picked point.
    static std::wstring Pick(const CId& id) { return L"pick " + id.GetObjectId().handle().text(); }

    std::unique_ptr<SCrtez> m_crtez;
    AcDbObjectId m_line;
};

TEST_F(SelectEntityTest, WrongPicksAndMissesAskAgainSilently)
{
    const std::wstring line = L"pick " + m_line.handle().text();
    const std::wstring second = Pick(m_crtez->drugi) + L" @3,4";
    // The line is of another class and the second pick hits nothing; both only bring the prompt
    // again, so three answers make three prompts and no message.
    Answer({line.c_str(), L"pick none", second.c_str()});
    CTacka point;
    EXPECT_EQ(m_crtez->drugi, CAds::SelectEntity(L"Selektovanje sipke", CTestEntitet::desc(), point));
    EXPECT_TRUE(point.IsEqual(CTacka(3, 4, 0), CToler::gDefltTol));
    EXPECT_EQ(L"\nSelektovanje sipke:\nSelektovanje sipke:\nSelektovanje sipke:", Output());

    // A class it derives from; any class of a list.
    const std::wstring first = Pick(m_crtez->prvi);
    Answer({first.c_str(), first.c_str()});
    EXPECT_EQ(m_crtez->prvi, CAds::SelectEntity(L"Izbor", S4Entity::desc()));
    OCArray<AcRxClass*> classes;
    classes.Add(AcDbLine::desc());
    classes.Add(CTestEntitet::desc());
    EXPECT_EQ(m_crtez->prvi, CAds::SelectEntity(L"Izbor", classes, point));
}

TEST_F(SelectEntityTest, SelectionEndsOnCancelOnOtherErrorsAndAtTheEndOfTheScript)
{
    // Enter is an input error other than a miss: the selection ends as a cancel.
    for (const wchar_t* end : {L"esc", L"enter", L"pick none"})
    {
        SCOPED_TRACE(end);
        host::Input().Clear();
        Answer({end});
        // The point starts at a value no pick would give, so a selection that ends without an
        // entity is seen to leave it alone.
        CTacka point(7, 7, 7);
        EXPECT_TRUE(CAds::SelectEntity(L"Izbor", CTestEntitet::desc(), point).IsNull());
        EXPECT_TRUE(point.IsEqual(CTacka(7, 7, 7), CToler::gDefltTol));
        // A miss asks again, and with no answer left the selection ends; so "pick none" also uses
        // up the queue.
        EXPECT_TRUE(host::Input().Empty());
    }
}

TEST_F(SelectEntityTest, KeywordSelection)
{
    OCArray<AcRxClass*> classes;
    classes.Add(CTestEntitet::desc());
    const std::wstring second = Pick(m_crtez->drugi);
    struct Case
    {
        std::wstring answer;
        bool entity;
        // The keyword's place in the list from 0, so Kraj is 2, whatever its case, and N is enough
        // for Nazad. It is -1 for a picked entity, for a text that is no keyword and for a cancel.
        int index;
    };
    const Case cases[] = {
        {L"kw kraj", false, 2}, {L"kw N", false, 1}, {L"kw zid", false, -1}, // a text that is no keyword
        {second, true, -1},     {L"esc", false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        host::Input().Clear();
        Output();
        Answer({c.answer.c_str()});
        CTacka point;
        // 0 is the number of Luk, so the expected -1 shows that the call writes the index even
        // when no keyword was given.
        int index = 0;
        const CId id = CAds::SelectEntity(L"Izaberi sipku", L"Luk/Nazad/Kraj", classes, point, index);
        EXPECT_EQ(c.entity ? m_crtez->drugi : CId(), id);
        EXPECT_EQ(c.index, index);
        EXPECT_EQ(L"\nIzaberi sipku [Luk/Nazad/Kraj]:", Output());
    }
}

TEST_F(SelectEntityTest, SelectionOfSeveralEntities)
{
    const std::wstring select = L"select " + m_crtez->drugi.GetObjectId().handle().text() + L" all:LINE";
    Answer({select.c_str(), L"esc"});
    const AcArray<AcDbObjectId> ids = CAds::SelectEntities(L"Odaberi sipke", L"Ukloni sipke");
    // The length has to be checked with an ASSERT, as the lines below index into the array. The
    // ids come in the order of the script: the entity by its handle, then the line found by its
    // type.
    ASSERT_EQ(2, ids.length());
    EXPECT_EQ(m_crtez->drugi.GetObjectId(), ids[0]);
    EXPECT_EQ(m_line, ids[1]);
    EXPECT_EQ(L"Odaberi sipke", Output());
    EXPECT_TRUE(CAds::SelectEntities(L"Odaberi", L"Ukloni").isEmpty());
    // Selection sets are a host resource that has to be freed; none may stay open, after the
    // cancelled call either.
    EXPECT_EQ(0, host::OpenSelectionSets());
}
} // namespace

// The pick loop hands each EntityStore entity picked, its kind and the picked point in the world
// (here a UCS moved to (100, 50, 7) and turned a quarter) until the handler says to stop; a failed
// pick prints its message and asks again, a host entity is passed over silently, a cancel ends.
TEST_F(SelectEntityTest, RepeatedPicksHandEachEntityWithItsWorldPointUntilTold)
{
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(100, 50, 7), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1)));
    const std::wstring line = L"pick " + m_line.handle().text() + L" @1,1,0";
    const std::wstring first = Pick(m_crtez->prvi) + L" @3,4,5";
    const std::wstring second = Pick(m_crtez->drugi) + L" @-2,6,1";
    // One answer for each path: the line is passed over, enter is a failed pick, and the two
    // entities reach the handler. The last answer has to stay unread.
    Answer({line.c_str(), L"enter", first.c_str(), second.c_str(), L"pick none"});
    struct SIzbor
    {
        AcDbObjectId id;
        int tip;
        CTacka tacka;
    };
    std::vector<SIzbor> izbori;
    PonavljajIzborEntiteta(L"Izbor", L"\nPogresan izbor",
                           [&](CBaseManager&, const AcDbObjectId& id, int tip, const CTacka& tacka)
                           {
                               izbori.push_back({id, tip, tacka});
                               // After the first pick the size is 1 and the loop goes on; after
                               // the second it is 2 and the handler's false stops it.
                               return izbori.size() < 2;
                           });
    // Put back before the ASSERT below, which would leave the test at once and keep the UCS
    // turned.
    host::SetUcsMatrix(AcGeMatrix3d());
    ASSERT_EQ(2u, izbori.size());
    EXPECT_EQ(m_crtez->prvi.GetObjectId(), izbori[0].id);
    EXPECT_EQ(m_crtez->drugi.GetObjectId(), izbori[1].id);
    EXPECT_EQ(1, izbori[0].tip);
    // UCS (x, y, z) lies at world (100 - y, 50 + x, 7 + z).
    EXPECT_TRUE(izbori[0].tacka.IsEqual(CTacka(96, 53, 12), CToler::gDefltTol));
    // The point (-2, 6, 1) in the UCS gives (100 - 6, 50 - 2, 7 + 1).
    EXPECT_TRUE(izbori[1].tacka.IsEqual(CTacka(94, 48, 8), CToler::gDefltTol));
    // Four prompts, with the message after the second only. Here enter does not end the picking as
    // it does in SelectEntity, and the prompt is printed without a line end before it.
    EXPECT_EQ(L"IzborIzbor\nPogresan izborIzborIzbor", Output());
    // The last pick was not asked for.
    EXPECT_FALSE(host::Input().Empty());

    host::Input().Clear();
    Answer({L"esc"});
    PonavljajIzborEntiteta(L"Izbor", L"\nPogresan izbor",
                           [&](CBaseManager&, const AcDbObjectId&, int, const CTacka&)
                           {
                               // This records the failure but does not leave the handler; the
                               // false after it ends the loop.
                               ADD_FAILURE() << "no pick was made";
                               return false;
                           });
}
} // namespace SelectEntityTests
