#include "host/EdInput.h"
#include "host/Arx.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{
class EdInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host::Input().Clear();
        host::ClearCommandLineOutput();
    }
    void TearDown() override { host::Input().Clear(); }

    static void Answer(std::initializer_list<const wchar_t*> lines)
    {
        for (const wchar_t* line : lines)
            host::Input().Push(line);
    }
};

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
} // namespace
