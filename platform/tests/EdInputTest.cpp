/*
 * Checks the host's prompt functions by what a caller sees: script lines are queued with Answer, a
 * request such as acedGetInt, acedEntSel or acedSSGet reads them, and the result code, the output
 * arguments and the command line are compared. Two fixtures add a drawing with known entities in
 * model space and make it the working database, so picks and selections can be checked by index.
 * The script queue, command line, ERRNO and UCS live in the host and outlast a request, which is
 * why they are reset between cases or at the end of a test.
 */
#include "host/EdInput.h"
#include "host/AcDbArc.h"
#include "host/AcDbCircle.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ResBuf.h"
#include "host/ScriptInput.h"
#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/AcGePoint2d.h"
#include "testkit/PromptFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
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
    // 99 is the value the variable starts with, so it stands wherever the request must leave it
    // alone. In the row of three refusals 1x has a tail, 99999999999 is outside the range of int
    // and the quoted 5 is a text, not a number; each costs one message before int 5 is taken.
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
        // The queued lines must be used up: a request that stopped before its last line would be
        // caught here even if its value were right.
        EXPECT_TRUE(host::Input().Empty());
    }
}

TEST_F(EdInputTest, TypedRealsAndPickPointsThatAreNotFiniteSaySoAndAskAgain)
{
    // The largest double is about 1.7977e308, so 1e309 overflows while 1.79e308 still fits.
    Answer({L"real 1e309", L"real -inf", L"real 1.79e308"});
    double value = 0;
    EXPECT_EQ(RTNORM, acedGetReal(L"\nBroj: ", &value));
    EXPECT_EQ(1.79e308, value);
    EXPECT_EQ(L"\nBroj: \nNumber out of range.\nBroj: \nNumber out of range.\nBroj: ",
              host::CommandLineOutput());

    host::ClearCommandLineOutput();
    Answer({L"pick none @1e309,0", L"pick none @-1.79e308,2"});
    ads_name name = {0, 0};
    ads_point point = {9, 9, 9};
    EXPECT_EQ(RTERROR, acedEntSel(L"\nIzaberi: ", name, point)); // the second line misses
    // The point is written even though nothing was hit, so the caller can tell where the miss was.
    EXPECT_EQ(-1.79e308, point[0]);
    EXPECT_EQ(L"\nIzaberi: \nPoint out of range.\nIzaberi: ", host::CommandLineOutput());
}

// An angle typed in degrees or shown by a point from the base (UCS, in its plane); Enter,
// Esc, a point without a base and a point straight out of range.
TEST_F(EdInputTest, AnglesTypedOrShownFromTheBasePoint)
{
    struct Case
    {
        std::initializer_list<const wchar_t*> lines;
        bool base;
        int flags, rc;
        double degrees;
        const wchar_t* refusal; // printed once before the answer, or null
    };
    // Angles run from the base (10,5): 0,5 lies 10 to its left, hence 180. The 7 in the Enter and
    // Esc rows is the starting value, which those answers must leave alone.
    const Case cases[] = {
        {{L"angle 90"}, true, 0, RTNORM, 90, nullptr},
        {{L"angle -30.5"}, false, 0, RTNORM, -30.5, nullptr},
        {{L"pt 10,15"}, true, 0, RTNORM, 90, nullptr}, // from (10, 5)
        {{L"pt 0,5"}, true, 0, RTNORM, 180, nullptr},
        {{L"enter"}, true, 0, RTNONE, 7, nullptr},
        {{L"esc"}, true, 0, RTCAN, 7, nullptr},
        {{L"enter", L"angle 1"}, true, RSG_NONULL, RTNORM, 1, L"Invalid input."},
        {{L"pt 1,1", L"angle 2"}, false, 0, RTNORM, 2, L"Invalid input."},
        {{L"real 3", L"angle 3"}, true, 0, RTNORM, 3, L"Invalid input."},
        {{L"angle inf", L"angle 4"}, true, 0, RTNORM, 4, L"Number out of range."},
        {{L"pt 1e309,0", L"angle 5"}, true, 0, RTNORM, 5, L"Point out of range."},
    };
    for (const Case& c : cases)
    {
        SetUp();
        host::ClearCommandLineOutput();
        Answer(c.lines);
        const ads_point base = {10, 5, 0};
        // acedGetAngle works in radians, so the starting 7 degrees are converted going in and the
        // result coming out; the tolerance of 1e-9 below absorbs the rounding of that.
        double value = 7 * M_PI / 180;
        if (c.flags) acedInitGet(c.flags, nullptr);
        EXPECT_EQ(c.rc, acedGetAngle(c.base ? base : nullptr, L"\nUgao: ", &value));
        EXPECT_NEAR(c.degrees, value * 180 / M_PI, 1e-9) << *c.lines.begin();
        // With a refusal the prompt appears twice, before and after the message; without one it
        // appears once.
        const std::wstring expected =
            c.refusal ? std::wstring(L"\nUgao: \n") + c.refusal + L"\nUgao: " : std::wstring(L"\nUgao: ");
        EXPECT_EQ(expected, host::CommandLineOutput());
    }
}

// The system made current maps UCS points to the world; the identity brings the world back.
TEST_F(EdInputTest, TheCurrentUcsSetByTheHostCall)
{
    // The new frame has its origin at (5,0,0), its x axis along world y and its y axis along world
    // -x. The UCS point (1,2,3) is thus (5,0,0) + 1*(0,1,0) + 2*(-1,0,0) + 3*(0,0,1) = (3,1,3).
    const AcGeMatrix3d turned = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(5, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1));
    EXPECT_EQ(Acad::eOk, acedSetCurrentUCS(turned));
    AcGeMatrix3d read;
    ASSERT_TRUE(acdbUcsMatrix(read));
    const AcGePoint3d p = host::UcsToWorld(AcGePoint3d(1, 2, 3));
    EXPECT_NEAR(3, p.x, 1e-12);
    EXPECT_NEAR(1, p.y, 1e-12);
    EXPECT_NEAR(3, p.z, 1e-12);
    EXPECT_TRUE(read.isEqualTo(turned));
    EXPECT_EQ(Acad::eOk, acedSetCurrentUCS(AcGeMatrix3d()));
    ASSERT_TRUE(acdbUcsMatrix(read));
    EXPECT_TRUE(read.isEqualTo(AcGeMatrix3d()));
}

TEST_F(EdInputTest, InitGetHoldsForOneRequestOnly)
{
    // The same empty answer is given to both requests: A refuses it and goes on to int 2, while B,
    // with no control set for it, ends with RTNONE.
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
    // An integer answers a request for a real, 3 becoming 3.0; the other way round, acedGetInt
    // refuses a real.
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
    // Case does not matter, and a beginning longer than the abbreviation will do, as naz does for
    // NAZAD,N. More letters than the keyword has, as in KRAJEVI, match nothing.
    const Case cases[] = {{L"kw kraj", L"KRAJ"}, {L"kw K", L"KRAJ"}, {L"kw naz", L"NAZAD"},
                          {L"kw Lu", L"LUK"},    {L"kw X", nullptr}, {L"kw KRAJEVI", nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        SetUp();
        // The esc ends a request that refused the keyword; where the keyword is taken it stays
        // unread, and the next case must not begin with it.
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
    // The last input holds the full keyword from the list, NAZAD, even though n was typed.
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
    // With 1 the text keeps its blanks and is cut to the buffer: 8 places hold the seven
    // characters of "dva del" and the end mark. With 0, as below, it ends at the first blank.
    EXPECT_EQ(RTNORM, acedGetString(1, L"", text, 8));
    EXPECT_STREQ(L"dva del", text);
    EXPECT_EQ(RTNORM, acedGetString(0, L"", text, 8));
    EXPECT_STREQ(L"dva", text);
    // For a string, Enter is an answer: it gives an empty text with RTNORM, where a number request
    // gives RTNONE.
    EXPECT_EQ(RTNORM, acedGetString(0, L"", text, 8));
    EXPECT_STREQ(L"", text);
    EXPECT_EQ(RTCAN, acedGetString(0, L"", text, 8)); // a number is no text; then nothing left

    host::TakeRecordedCommands();
    // The argument list ends at 0 or at RTNONE. Arguments are joined by a blank, so the number 2
    // in the next call becomes part of one command text, "_zoom 2".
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
        // Model space is opened for writing to take the entities. It and each entity are closed
        // afterwards, as an object left open for writing could not be opened by the requests under
        // test.
        ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        blocks->close();
        // Indexes 0 and 2 are lines and 1 is an arc, so "last" is index 2, "last:arc" is 1 and
        // "all:LINE" gives 0 and 2. Once appended, an entity belongs to the drawing and is closed,
        // not deleted.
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
        // The host must let go of m_db before the fixture destroys it with its other members.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EdInputTest::TearDown();
    }
    std::wstring Handle(int i) const { return m_ids[i].handle().text(); }
    // Reads ERRNO, a short integer, through a result buffer. The number stays until it is set
    // again, so a caller resets it before the request it wants to check.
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
    // A pick without @ gives the point (0,0), as the zeros show, though the variable starts at 9.
    // Malformed lines are refused with a message and, as nothing follows them in the script, end
    // in a cancel.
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
        // Without this a 7 left by an earlier miss would let a later case pass that set nothing.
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
        // The point counts for a hit and for a miss, ERRNO 7, but not for empty input or a cancel.
        if (c.rc == RTNORM || c.error == 7)
        {
            EXPECT_EQ(c.x, point[0]);
            EXPECT_EQ(c.y, point[1]);
        }
        const std::wstring out = host::CommandLineOutput();
        EXPECT_EQ(c.invalid != 0, out.find(L"Invalid input.") != std::wstring::npos) << out;
        // The pick left the drawing's tables and model space closed: they open for writing.
        AcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForWrite));
        AcDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        if (model) model->close();
        blocks->close();
    }

    // A keyword where the pick takes keywords; any text where it takes arbitrary input.
    host::Input().Clear();
    Answer({L"kw kr", L"kw nesto", L"kw nesto"});
    ads_name name;
    ads_point point;
    wchar_t typed[16];
    // Holds for the first pick; the second gets its own control and the third gets none, so the
    // same text nesto is taken once and refused once.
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
    // In the mode :$ the argument for the first point carries two prompts, one for adding and one
    // for removing. The cases check that the first one opens the command line.
    const wchar_t* prompts[2] = {L"\nOdaberi:", L"\nUkloni:"};
    struct Case
    {
        std::wstring answer;
        int rc;
        std::vector<int> entities;
        int invalid;
    };
    // Words add their entities in the order they stand in the line, and one already in the set is
    // passed over: handles 2, 0, 2 give {2, 0}, and all:line followed by handle 1 gives {0, 2, 1},
    // not the order of model space.
    const Case cases[] = {
        {L"select " + Handle(2) + L" " + Handle(0) + L" " + Handle(2), RTNORM, {2, 0}, 0}, // each once
        {L"select all:LINE", RTNORM, {0, 2}, 0},
        {L"select all:line " + Handle(1), RTNORM, {0, 2, 1}, 0},
        {L"select " + Handle(2) + L" all:LINE", RTNORM, {2, 0}, 0}, // named first, then the rest once
        {L"select all:CIRCLE", RTERROR, {}, 0},                     // nothing selected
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
        // Indexes run from 0 to length - 1, so the length itself is refused.
        EXPECT_EQ(RTERROR, acedSSName(set, length, entity));
        EXPECT_EQ(RTNORM, acedSSFree(set));
        EXPECT_EQ(RTERROR, acedSSLength(set, &length)); // freed
    }
    // Each successful case freed its set, and the refused ones must not have left one open.
    EXPECT_EQ(0, host::OpenSelectionSets());
    ads_name set;
    // The mode _X is answered with an error here, although model space holds entities.
    EXPECT_EQ(RTERROR, acedSSGet(L"_X", nullptr, nullptr, nullptr, set));
}

// Handles named in any order among many lines, forwards, backwards, in strides and again: each
// entity is found, once, in the order first named; a handle past the last or before the first
// refuses the line.
TEST_F(EntityPickTest, SelectionsByHandleAmongManyLines)
{
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
    blocks->close();
    // The three entities of the fixture come first, then 97 lines, so the indexes run from 0 to
    // 99.
    std::vector<AcDbObjectId> ids(m_ids, m_ids + 3);
    for (int i = 0; i < 97; ++i)
    {
        auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(ids.emplace_back(), line));
        line->close();
    }
    model->close();
    const int n = (int)ids.size();
    std::vector<std::vector<int>> orders(5);
    for (int i = 0; i < n; ++i)
        orders[0].push_back(i);
    orders[1].assign(orders[0].rbegin(), orders[0].rend());
    // Two strides share this order: 0, 7, ... 98 upwards gives 15 indexes and 99, 86, ... 8
    // downwards gives 8. Index 21 is in both, so 23 names select 22 entities.
    for (int i = 0; i < n; i += 7)
        orders[2].push_back(i);
    for (int i = n - 1; i >= 0; i -= 13)
        orders[2].push_back(i);
    orders[3] = {n - 1, 0, n - 1, 1, n - 2, 50, 49, 51, 99, 2};
    orders[4] = {0, 64, 63, 65, 1, 96, 32};
    const wchar_t* prompts[2] = {L"\nOdaberi:", L"\nUkloni:"};
    for (const std::vector<int>& order : orders)
    {
        std::wstring answer = L"select";
        std::vector<AcDbObjectId> expected;
        for (int i : order)
        {
            answer += L" " + ids[i].handle().text();
            // Keeps the first naming of each entity and drops repeats, so in the order that names
            // index 99 three times it is expected once, at the front.
            if (std::find(expected.begin(), expected.end(), ids[i]) == expected.end())
                expected.push_back(ids[i]);
        }
        SCOPED_TRACE(answer);
        host::Input().Clear();
        Answer({answer.c_str()});
        ads_name set = {0, 0};
        ASSERT_EQ(RTNORM, acedSSGet(L"_:$", prompts, nullptr, nullptr, set));
        int32_t length = -1;
        ASSERT_EQ(RTNORM, acedSSLength(set, &length));
        ASSERT_EQ((int32_t)expected.size(), length);
        for (int32_t i = 0; i < length; ++i)
        {
            ads_name entity;
            AcDbObjectId id;
            ASSERT_EQ(RTNORM, acedSSName(set, i, entity));
            ASSERT_EQ(Acad::eOk, acdbGetObjectId(id, entity));
            EXPECT_EQ(expected[i], id) << i;
        }
        EXPECT_EQ(RTNORM, acedSSFree(set));
    }
    const AcDbHandle past(ids.back().handle().value() + 1000);
    // Each missing handle is tried alone, after the first entity and after the last. One bad
    // handle refuses the whole line, including the good one before it, and the end of the script
    // then makes it a cancel.
    for (const std::wstring& missing : {past.text(), m_block.handle().text()})
        for (const std::wstring& answer : {L"select " + missing, L"select " + Handle(0) + L" " + missing,
                                           L"select " + ids.back().handle().text() + L" " + missing})
        {
            SCOPED_TRACE(answer);
            host::Input().Clear();
            host::ClearCommandLineOutput();
            Answer({answer.c_str()});
            ads_name set = {0, 0};
            EXPECT_EQ(RTCAN, acedSSGet(L"_:$", prompts, nullptr, nullptr, set));
            EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Invalid input."));
        }
}

// Model space: 0 a line (0,0)-(100,0), 1 a circle about (200,0) of radius 20, 2 a polyline
// from (300,0) to (340,0) bowed down through (320,-20), 3 a line (0,100)-(100,100).
class FilteredSelectionTest : public EdInputTest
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
        auto* pline = new AcDbPolyline;
        // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. Positive
        // means counterclockwise, which from left to right runs below the chord, here with radius
        // 20 about (320,0).
        pline->addVertexAt(0, AcGePoint2d(300, 0), 1.0);
        pline->addVertexAt(1, AcGePoint2d(340, 0));
        AcDbEntity* entities[4] = {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)),
                                   new AcDbCircle(AcGePoint3d(200, 0, 0), AcGeVector3d(0, 0, 1), 20), pline,
                                   new AcDbLine(AcGePoint3d(0, 100, 0), AcGePoint3d(100, 100, 0))};
        for (int i = 0; i < 4; ++i)
        {
            ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(m_ids[i], entities[i]));
            entities[i]->close();
        }
        model->close();
    }
    void TearDown() override
    {
        // Tests here turn the UCS; resetting it in TearDown also covers one that an ASSERT ended
        // early.
        host::SetUcsMatrix(AcGeMatrix3d());
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        EdInputTest::TearDown();
    }

    // The indexes of the selected entities; {-1} when acedSSGet did not answer RTNORM.
    std::vector<int> Selected(const wchar_t* mode, const void* pt1, const resbuf* filter)
    {
        ads_name set = {0, 0};
        // -1 is no index, so a request that failed can't be mistaken for an empty set. It leaves
        // no set to free.
        if (acedSSGet(mode, pt1, nullptr, filter, set) != RTNORM) return {-1};
        int32_t length = 0;
        EXPECT_EQ(RTNORM, acedSSLength(set, &length));
        std::vector<int> selected;
        for (int32_t i = 0; i < length; ++i)
        {
            ads_name entity;
            AcDbObjectId id;
            EXPECT_EQ(RTNORM, acedSSName(set, i, entity));
            EXPECT_EQ(Acad::eOk, acdbGetObjectId(id, entity));
            for (int k = 0; k < 4; ++k)
                if (m_ids[k] == id) selected.push_back(k);
        }
        EXPECT_EQ(RTNORM, acedSSFree(set));
        return selected;
    }

    AcDbDatabase m_db;
    AcDbObjectId m_ids[4];
};

// Lets a unique_ptr own a list by its first node: acutRelRb frees that node and those that follow
// it, so no other node of the list may have an owner of its own.
struct RelRb
{
    void operator()(resbuf* rb) const { acutRelRb(rb); }
};
using List = std::unique_ptr<resbuf, RelRb>;

TEST_F(FilteredSelectionTest, TheFilterLetsThroughTheNamedTypes)
{
    struct Case
    {
        const char* what;
        List filter;
        std::vector<int> selected;
    };
    // Groups of -4 open and close an operator, and the 0 ends the argument list. A circle passes
    // both halves of "and of two ors" while a line passes the first alone, hence {1}. A malformed
    // filter fails the request, which looks the same here as one that lets nothing through.
    Case cases[] = {
        {"none", nullptr, {0, 1, 2, 3}},
        {"lines and polylines",
         List(acutBuildList(-4, L"<or", RTDXF0, L"LINE", RTDXF0, L"LWPOLYLINE", -4, L"or>", 0)),
         {0, 2, 3}},
        {"case ignored", List(acutBuildList(-4, L"<OR", RTDXF0, L"circle", -4, L"OR>", 0)), {1}},
        {"a type alone", List(acutBuildList(RTDXF0, L"LWPOLYLINE", 0)), {2}},
        {"nothing passes", List(acutBuildList(-4, L"<or", RTDXF0, L"S4SIPKA", -4, L"or>", 0)), {-1}},
        {"and of two ors",
         List(acutBuildList(-4, L"<and", -4, L"<or", RTDXF0, L"LINE", RTDXF0, L"CIRCLE", -4, L"or>", -4,
                            L"<or", RTDXF0, L"CIRCLE", -4, L"or>", -4, L"and>", 0)),
         {1}},
        {"not closed", List(acutBuildList(-4, L"<or", RTDXF0, L"LINE", 0)), {-1}},
        {"closed without opening", List(acutBuildList(RTDXF0, L"LINE", -4, L"or>", 0)), {-1}},
        {"unknown operator", List(acutBuildList(-4, L"<xor", RTDXF0, L"LINE", -4, L"xor>", 0)), {-1}},
        {"unknown group", List(acutBuildList(8, L"0", 0)), {-1}},
    };
    const wchar_t* prompts[2] = {L"\nOdaberi:", L"\nUkloni:"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        host::Input().Clear();
        // The set follows these words: both lines, then the circle, then the polyline, that is 0,
        // 3, 1, 2.
        Answer({L"select all:LINE all:CIRCLE all:LWPOLYLINE"});
        const auto selected = Selected(L"_:$", prompts, c.filter.get());
        // The line order, not model space's, and a type order that filters keep.
        std::vector<int> expected = c.selected;
        // The table lists indexes in ascending order, so the two results that differ are
        // rearranged to the order of the script line.
        if (expected == std::vector<int>{0, 1, 2, 3}) expected = {0, 3, 1, 2};
        if (expected == std::vector<int>{0, 2, 3}) expected = {0, 3, 2};
        EXPECT_EQ(expected, selected);
    }
}

// Filters nested as deep as allowed select as the filter inside them does; one level deeper they
// are refused.
TEST_F(FilteredSelectionTest, FiltersNestedToTheDeepestAllowedStillSelect)
{
    const struct
    {
        int depth;
        std::vector<int> selected;
    } cases[] = {{32, {0, 3}}, {33, {-1}}};
    const wchar_t* prompts[2] = {L"\nOdaberi:", L"\nUkloni:"};
    for (const auto& c : cases)
    {
        // Each call builds a list of one node. They are then chained by hand into depth openings,
        // the type and depth closings, 65 nodes for a depth of 32.
        std::vector<resbuf*> nodes;
        for (int i = 0; i < c.depth; ++i)
            nodes.push_back(acutBuildList(-4, L"<and", 0));
        nodes.push_back(acutBuildList(RTDXF0, L"LINE", 0));
        for (int i = 0; i < c.depth; ++i)
            nodes.push_back(acutBuildList(-4, L"and>", 0));
        for (size_t i = 0; i + 1 < nodes.size(); ++i)
            nodes[i]->rbnext = nodes[i + 1];
        // Ownership passes to the head once the chain is whole, so the release takes the later
        // nodes with it.
        List filter(nodes[0]);
        host::Input().Clear();
        Answer({L"select all:LINE all:CIRCLE all:LWPOLYLINE"});
        EXPECT_EQ(c.selected, Selected(L"_:$", prompts, filter.get())) << c.depth;
    }
}

TEST_F(FilteredSelectionTest, ApertureAndFenceTakeTheEntitiesTheyTouch)
{
    struct Case
    {
        std::vector<AcGePoint3d> points; // one: the aperture, more: the fence
        std::vector<int> selected;
    };
    // The aperture at 105,0 is 5 past the line's end and still takes it, while 320,15 is 15 above
    // the open chord. The chain's second leg at x = 330 crosses the bow at y = -sqrt(20*20 -
    // 10*10), about -17.3. The fence from 305,5 to 335,-5 ends 15.8 from the arc's centre, inside
    // the radius of 20, so it meets nothing drawn.
    const Case cases[] = {
        {{{50, 3, 0}}, {0}},
        {{{105, 0, 0}}, {0}}, // within the aperture of the end
        {{{200, 21, 0}}, {1}},
        {{{320, -19, 0}}, {2}}, // on the bow
        {{{320, 15, 0}}, {-1}}, // the chord is not drawn
        {{{50, -10, 0}, {50, 110, 0}}, {0, 3}},
        {{{190, -30, 0}, {190, 30, 0}}, {1}},
        {{{320, -30, 0}, {320, -10, 0}}, {2}},
        {{{320, -10, 0}, {320, 10, 0}}, {-1}},
        {{{0, 50, 0}, {330, 50, 0}, {330, -50, 0}}, {2}}, // a chain crossing only the bow
        {{{305, 5, 0}, {335, -5, 0}}, {-1}},              // across the chord of the open polyline
    };
    // The same entities under a UCS turned by 30 degrees about (7,-3), points given in it.
    const AcGeMatrix3d turned =
        AcGeMatrix3d::rotation(M_PI / 6, AcGeVector3d(0, 0, 1), AcGePoint3d(7, -3, 0));
    for (const AcGeMatrix3d& ucs : {AcGeMatrix3d(), turned})
    {
        // Set before the points are converted, since WorldToUcs goes by the current UCS. The table
        // is in world coordinates, so the same entities must be found under both systems.
        host::SetUcsMatrix(ucs);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message()
                         << c.points[0].x << "," << c.points[0].y << " of " << c.points.size());
            std::vector<AcGePoint3d> local;
            for (const AcGePoint3d& p : c.points)
                local.push_back(host::WorldToUcs(p));
            if (local.size() == 1)
            {
                const double at[3] = {local[0].x, local[0].y, local[0].z};
                EXPECT_EQ(c.selected, Selected(L"_:E", at, nullptr));
                continue;
            }
            resbuf* fence = nullptr;
            // Built from the last point to the first, each new node being put in front, so the
            // head ends up as the first point.
            for (auto it = local.rbegin(); it != local.rend(); ++it)
            {
                const double p[3] = {it->x, it->y, it->z};
                resbuf* rb = acutBuildList(RT3DPOINT, p, 0);
                rb->rbnext = fence;
                fence = rb;
            }
            EXPECT_EQ(c.selected, Selected(L"_F", fence, nullptr));
            acutRelRb(fence);
        }
    }
    host::SetUcsMatrix(AcGeMatrix3d());
    // Closed, the polyline runs back along its chord.
    AcDbPolyline* pline = nullptr;
    // Closed again before the selection, which has to open the polyline itself.
    ASSERT_EQ(Acad::eOk, acdbOpenObject(pline, m_ids[2], AcDb::kForWrite));
    pline->setClosed(true);
    pline->close();
    {
        const double a[3] = {305, 5, 0}, b[3] = {335, -5, 0};
        List across(acutBuildList(RT3DPOINT, a, RT3DPOINT, b, 0));
        EXPECT_EQ(std::vector<int>{2}, Selected(L"_F", across.get(), nullptr));
    }
    // The filter holds for them too; a fence of one point selects nothing.
    const double at[3] = {50, -10, 0}, to[3] = {50, 110, 0};
    List fence(acutBuildList(RT3DPOINT, at, RT3DPOINT, to, 0));
    List lines(acutBuildList(-4, L"<or", RTDXF0, L"CIRCLE", -4, L"or>", 0));
    EXPECT_EQ(std::vector<int>{-1}, Selected(L"_F", fence.get(), lines.get()));
    // rbnext is the rest of the list, still owned by fence, and so a fence of the single point
    // 50,110.
    EXPECT_EQ(std::vector<int>{-1}, Selected(L"_F", fence->rbnext, nullptr));
    EXPECT_EQ(0, host::OpenSelectionSets());
}

TEST(ResBufTest, ListsHoldTheirValuesAndRefuseUnknownTypes)
{
    const double p[3] = {1, 2, 3};
    // The arguments are variadic, so each value must have the type its code calls for: 2.5 as a
    // double, -9 as a 32-bit integer. RTNONE ends the list as 0 does and adds no node.
    List list(acutBuildList(RTDXF0, L"LINE", RTSHORT, 7, RTREAL, 2.5, RT3DPOINT, p, 90, int32_t{-9}, RTNONE));
    const resbuf* rb = list.get();
    ASSERT_TRUE(rb);
    EXPECT_EQ(RTDXF0, rb->restype);
    EXPECT_STREQ(L"LINE", rb->resval.rstring);
    rb = rb->rbnext;
    EXPECT_EQ(7, rb->resval.rint);
    rb = rb->rbnext;
    EXPECT_EQ(2.5, rb->resval.rreal);
    rb = rb->rbnext;
    EXPECT_EQ(3.0, rb->resval.rpoint[2]);
    rb = rb->rbnext;
    EXPECT_EQ(-9, rb->resval.rlong);
    EXPECT_FALSE(rb->rbnext);
    EXPECT_FALSE(acutBuildList(RTSTR, L"a", 5555, 1, 0)); // released, not leaked
    EXPECT_FALSE(acutBuildList(0));
}

TEST(CoordSystemTest, ScriptPointsAreTakenInTheUcs)
{
    AcGePoint3d p;
    for (const wchar_t* bad : {L"", L"1", L"1,", L",1", L"1,2,3,4", L"1,x", L"1, 2", L"nan,1", L"1e999,0"})
        EXPECT_FALSE(host::ParsePoint(bad, p)) << bad;
    // Two coordinates are enough; z is then 0.
    ASSERT_TRUE(host::ParsePoint(L"1.5,-2", p));
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1.5, -2, 0)));

    // The UCS turned a quarter about z and moved to (10, 0).
    host::SetUcsMatrix(AcGeMatrix3d::alignCoordSys(
        AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1),
        AcGePoint3d(10, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 0, 1)));
    // With x along world y and y along world -x, the point becomes (10,0) + 2*(0,1) + 1*(-1,0) =
    // (9,2).
    const AcGePoint3d world = host::UcsToWorld(AcGePoint3d(2, 1, 0));
    // No fixture resets the UCS for this test, so it is put back as soon as the point is
    // converted.
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_TRUE(world.isEqualTo(AcGePoint3d(9, 2, 0))) << world.x << "," << world.y;
}
} // namespace

} // namespace EdInputTests
