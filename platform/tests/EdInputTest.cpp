#include "host/EdInput.h"
#include "host/AcDbArc.h"
#include "host/AcDbLine.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "host/ge/AcGeMatrix3d.h"
#include "PromptFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace EdInputTests
{
namespace
{
using EdInputTest = PromptFixture;

TEST_F(EdInputTest, NumbersFromTheScript)
{
    struct Case
    {
        std::initializer_list<const wchar_t*> lines;
        int flags, rc, value;
        int invalid; // "Invalid input." lines printed
    };
    const Case cases[] = {
        {{L"int 7"}, 0, RTNORM, 7, 0},
        {{L"int -3"}, 0, RTNORM, -3, 0},
        {{L"enter"}, 0, RTNONE, 99, 0},
        {{L"esc"}, 0, RTCAN, 99, 0},
        {{}, 0, RTCAN, 99, 0},                      // an exhausted script cancels
        {{L"real 2.5", L"int 4"}, 0, RTNORM, 4, 1}, // no real for an integer
        {{L"int 1x", L"int 99999999999", L"text \"5\"", L"int 5"}, 0, RTNORM, 5, 3},
        {{L"enter", L"int 6"}, RSG_NONULL, RTNORM, 6, 1}, // no empty input
        {{L"QUIT", L"esc"}, 0, RTCAN, 99, 1},
    };
    for (const Case& c : cases)
    {
        SetUp();
        Answer(c.lines);
        int value = 99;
        if (c.flags) acedInitGet(c.flags, nullptr);
        EXPECT_EQ(c.rc, acedGetInt(L"\nBroj: ", &value));
        EXPECT_EQ(c.value, value);
        const std::wstring out = host::CommandLineOutput();
        size_t invalid = 0;
        for (size_t p = out.find(L"Invalid input."); p != std::wstring::npos;
             p = out.find(L"Invalid input.", p + 1))
            ++invalid;
        EXPECT_EQ(static_cast<size_t>(c.invalid), invalid) << out;
        EXPECT_TRUE(host::Input().Empty());
    }
}

TEST_F(EdInputTest, InitGetHoldsForOneRequestOnly)
{
    Answer({L"enter", L"int 2", L"enter"});
    int value = 0;
    acedInitGet(RSG_NONULL, nullptr);
    EXPECT_EQ(RTNORM, acedGetInt(L"\nA: ", &value));
    EXPECT_EQ(RTNONE, acedGetInt(L"\nB: ", &value));
    EXPECT_EQ(L"\nA: \nInvalid input.\nA: \nB: ", host::CommandLineOutput());

    double real = 0;
    Answer({L"real 1.25", L"int 3"});
    EXPECT_EQ(RTNORM, acedGetReal(L"", &real));
    EXPECT_EQ(1.25, real);
    EXPECT_EQ(RTNORM, acedGetReal(L"", &real));
    EXPECT_EQ(3.0, real);
}

TEST_F(EdInputTest, KeywordsAndArbitraryInput)
{
    const wchar_t list[] = L"LUK,L NAZAD,N KRAJ,K ";
    struct Case
    {
        const wchar_t* answer;
        const wchar_t* keyword; // null: not taken
    };
    const Case cases[] = {{L"kw kraj", L"KRAJ"}, {L"kw K", L"KRAJ"}, {L"kw naz", L"NAZAD"},
                          {L"kw Lu", L"LUK"},    {L"kw X", nullptr}, {L"kw KRAJEVI", nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        SetUp();
        Answer({c.answer, L"esc"});
        wchar_t reply[32] = L"-";
        acedInitGet(0, list);
        const int rc = acedGetKword(L"\nIzbor: ", reply, 32);
        EXPECT_EQ(c.keyword ? RTNORM : RTCAN, rc);
        if (c.keyword)
        {
            EXPECT_STREQ(c.keyword, reply);
        }
    }

    // A number request with keywords answers RTKWORD; with arbitrary input any text does.
    SetUp();
    Answer({L"kw n", L"kw nesto"});
    int value = 0;
    wchar_t typed[8];
    acedInitGet(0, list);
    EXPECT_EQ(RTKWORD, acedGetInt(L"", &value));
    acedGetInput(typed, 8);
    EXPECT_STREQ(L"NAZAD", typed);
    acedInitGet(RSG_OTHER, list);
    EXPECT_EQ(RTKWORD, acedGetInt(L"", &value));
    acedGetInput(typed, 4);
    EXPECT_STREQ(L"nes", typed); // cut to the buffer
}

TEST_F(EdInputTest, TextsAndRecordedCommands)
{
    Answer({L"text \"dva dela\"", L"text \"dva dela\"", L"enter", L"int 4"});
    wchar_t text[8] = L"-";
    EXPECT_EQ(RTNORM, acedGetString(1, L"", text, 8));
    EXPECT_STREQ(L"dva del", text);
    EXPECT_EQ(RTNORM, acedGetString(0, L"", text, 8));
    EXPECT_STREQ(L"dva", text);
    EXPECT_EQ(RTNORM, acedGetString(0, L"", text, 8));
    EXPECT_STREQ(L"", text);
    EXPECT_EQ(RTCAN, acedGetString(0, L"", text, 8)); // a number is no text; then nothing left

    host::TakeRecordedCommands();
    EXPECT_EQ(RTNORM, acedCommand(RTSTR, L"_regen", 0));
    EXPECT_EQ(RTNORM, acedCommand(RTSTR, L"_zoom", RTSHORT, 2, RTNONE));
    const std::vector<std::wstring> expected{L"_regen", L"_zoom 2"};
    EXPECT_EQ(expected, host::TakeRecordedCommands());
}

// A working drawing with a line, an arc and a second line in model space, and an object that
// is no entity of model space.
class EntityPickTest : public EdInputTest
{
protected:
    void SetUp() override
    {
        EdInputTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        blocks->close();
        AcDbEntity* entities[3] = {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)),
                                   new AcDbArc(AcGePoint3d(0, 0, 0), 1.0, 0.0, 1.0),
                                   new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0))};
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(m_ids[i], entities[i]));
            entities[i]->close();
        }
        model->close();
        m_block = model->objectId();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EdInputTest::TearDown();
    }
    std::wstring Handle(int i) const { return m_ids[i].handle().text(); }
    static int Errno()
    {
        resbuf rb{};
        EXPECT_EQ(RTNORM, acedGetVar(L"ERRNO", &rb));
        EXPECT_EQ(RTSHORT, rb.restype);
        return rb.resval.rint;
    }

    AcDbDatabase m_db;
    AcDbObjectId m_ids[3];
    AcDbObjectId m_block;
};

TEST_F(EntityPickTest, EntityPicksFromTheScript)
{
    struct Case
    {
        std::wstring answer;
        int rc;
        int entity; // index of the picked entity; -1 none
        int error;  // ERRNO
        double x, y;
        int invalid;
    };
    const Case cases[] = {
        {L"pick " + Handle(1), RTNORM, 1, 0, 0, 0, 0},
        {L"pick last @2.5,-1", RTNORM, 2, 0, 2.5, -1, 0},
        {L"pick last:arc", RTNORM, 1, 0, 0, 0, 0},
        {L"pick last:CIRCLE", RTERROR, -1, 7, 0, 0, 0},                // nothing of that kind
        {L"pick none @1,1", RTERROR, -1, 7, 1, 1, 0},                  // a miss
        {L"pick " + m_block.handle().text(), RTERROR, -1, 7, 0, 0, 0}, // no entity of model space
        {L"enter", RTERROR, -1, 52, 0, 0, 0},                          // empty input
        {L"esc", RTCAN, -1, 0, 0, 0, 0},
        {L"pick zz", RTCAN, -1, 0, 0, 0, 1}, // malformed: then the end
        {L"pick 1 @1", RTCAN, -1, 0, 0, 0, 1},
        {L"pt 1,1", RTCAN, -1, 0, 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        host::Input().Clear();
        host::ClearCommandLineOutput();
        host::SetSystemVariableInt(L"ERRNO", 0);
        Answer({c.answer.c_str()});
        ads_name name = {0, 0};
        ads_point point = {9, 9, 9};
        EXPECT_EQ(c.rc, acedEntSel(L"\nIzaberi:", name, point));
        if (c.rc != RTCAN)
        {
            EXPECT_EQ(c.error, Errno());
        }
        if (c.entity >= 0)
        {
            AcDbObjectId id;
            ASSERT_EQ(Acad::eOk, acdbGetObjectId(id, name));
            EXPECT_EQ(m_ids[c.entity], id);
        }
        if (c.rc == RTNORM || c.error == 7)
        {
            EXPECT_EQ(c.x, point[0]);
            EXPECT_EQ(c.y, point[1]);
        }
        const std::wstring out = host::CommandLineOutput();
        EXPECT_EQ(c.invalid != 0, out.find(L"Invalid input.") != std::wstring::npos) << out;
    }

    // A keyword where the pick takes keywords; any text where it takes arbitrary input.
    host::Input().Clear();
    Answer({L"kw kr", L"kw nesto", L"kw nesto"});
    ads_name name;
    ads_point point;
    wchar_t typed[16];
    acedInitGet(0, L"LUK,L KRAJ,K ");
    EXPECT_EQ(RTKWORD, acedEntSel(L"", name, point));
    acedGetInput(typed, 16);
    EXPECT_STREQ(L"KRAJ", typed);
    acedInitGet(RSG_OTHER, L"LUK,L KRAJ,K ");
    EXPECT_EQ(RTKWORD, acedEntSel(L"", name, point));
    acedGetInput(typed, 16);
    EXPECT_STREQ(L"nesto", typed);
    EXPECT_EQ(RTCAN, acedEntSel(L"", name, point)); // no keywords any more: invalid, then the end
}

TEST_F(EntityPickTest, SelectionsFromTheScript)
{
    const wchar_t* prompts[2] = {L"\nOdaberi:", L"\nUkloni:"};
    struct Case
    {
        std::wstring answer;
        int rc;
        std::vector<int> entities;
        int invalid;
    };
    const Case cases[] = {
        {L"select " + Handle(2) + L" " + Handle(0) + L" " + Handle(2), RTNORM, {2, 0}, 0}, // each once
        {L"select all:LINE", RTNORM, {0, 2}, 0},
        {L"select all:line " + Handle(1), RTNORM, {0, 2, 1}, 0},
        {L"select all:CIRCLE", RTERROR, {}, 0}, // nothing selected
        {L"enter", RTERROR, {}, 0},
        {L"esc", RTCAN, {}, 0},
        {L"select " + m_block.handle().text(), RTCAN, {}, 1}, // no entity: then the end
        {L"select", RTCAN, {}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        host::Input().Clear();
        host::ClearCommandLineOutput();
        Answer({c.answer.c_str()});
        ads_name set = {0, 0};
        ASSERT_EQ(c.rc, acedSSGet(L"_:$", prompts, nullptr, nullptr, set));
        const std::wstring out = host::CommandLineOutput();
        EXPECT_EQ(0u, out.find(L"\nOdaberi:"));
        EXPECT_EQ(c.invalid != 0, out.find(L"Invalid input.") != std::wstring::npos) << out;
        if (c.rc != RTNORM) continue;
        int32_t length = -1;
        ASSERT_EQ(RTNORM, acedSSLength(set, &length));
        ASSERT_EQ(static_cast<int32_t>(c.entities.size()), length);
        for (int32_t i = 0; i < length; ++i)
        {
            ads_name entity;
            AcDbObjectId id;
            ASSERT_EQ(RTNORM, acedSSName(set, i, entity));
            ASSERT_EQ(Acad::eOk, acdbGetObjectId(id, entity));
            EXPECT_EQ(m_ids[c.entities[i]], id);
        }
        ads_name entity;
        EXPECT_EQ(RTERROR, acedSSName(set, length, entity));
        EXPECT_EQ(RTNORM, acedSSFree(set));
        EXPECT_EQ(RTERROR, acedSSLength(set, &length)); // freed
    }
    EXPECT_EQ(0, host::OpenSelectionSets());
    ads_name set;
    EXPECT_EQ(RTERROR, acedSSGet(L"_X", nullptr, nullptr, nullptr, set));
}

TEST(CoordSystemTest, ScriptPointsAreTakenInTheUcs)
{
    AcGePoint3d p;
    for (const wchar_t* bad : {L"", L"1", L"1,", L",1", L"1,2,3,4", L"1,x", L"1, 2", L"nan,1", L"1e999,0"})
        EXPECT_FALSE(host::ParsePoint(bad, p)) << bad;
    ASSERT_TRUE(host::ParsePoint(L"1.5,-2", p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1.5, -2, 0)));

    // The UCS turned a quarter about z and moved to (10, 0).
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1)));
    const AcGePoint3d world = host::UcsToWorld(AcGePoint3d(2, 1, 0));
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_TRUE(world.isEqualTo(AcGePoint3d(9, 2, 0))) << world.x << "," << world.y;
}
} // namespace

} // namespace EdInputTests
