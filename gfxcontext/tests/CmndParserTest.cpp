#include "gfxcontext/CmndParser.h"
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace CmndParserTests
{
namespace
{
const double kInf = std::numeric_limits<double>::infinity();
// What 1e-1 gives: the power of ten is a float.
const double kDesetinaF = (double)(1.0f / 10.0f);

struct Slucaj
{
    const wchar_t* line;
    int requests;            // besides what the keywords ask for
    const wchar_t* keywords; // null: none
    CCmndResult::Type kind;
    double x = 0, y = 0, z = 0; // a real, a distance or a point
    int n = 0;                  // an integer, a count or a keyword's index
    int relative = 0;
    int kbd2d = 0;
    double tolerance = 0; // 0: exact
};

const int I = CCmndResult::rtInt;
const int T = CCmndResult::rtText;
const CCmndResult::Type kText = CCmndResult::rtText;
const CCmndResult::Type kReal = CCmndResult::rtDouble;
const CCmndResult::Type kInt = CCmndResult::rtInt;
const CCmndResult::Type kPoint = CCmndResult::rtPoint;
const CCmndResult::Type kCount = CCmndResult::rtMultiDistance;
const CCmndResult::Type kOption = CCmndResult::rtOption;
const CCmndResult::Type kNone = CCmndResult::rtEmpty;

// clang-format off
const Slucaj kSlucajevi[] = {
    // numbers
    {L"12", 0, nullptr, kReal, 12},
    {L"12.9", I, nullptr, kInt, 0, 0, 0, 12},
    {L"-0.5", I, nullptr, kInt, 0, 0, 0, -1},
    {L"+5", 0, nullptr, kReal, 5},
    {L".5", 0, nullptr, kReal, 0.5},
    {L"-.5", 0, nullptr, kReal, -0.5},
    {L"5.", 0, nullptr, kReal, 5},
    {L"1.5E+2", 0, nullptr, kReal, 150},
    {L"1e-1", 0, nullptr, kReal, kDesetinaF},
    {L"0.1", 0, nullptr, kReal, 0.1},
    {L"-2.5e-1", 0, nullptr, kReal, -2.5 * kDesetinaF},
    {L"   @5", 0, nullptr, kReal, 5, 0, 0, 0, 1},
    {L" 7 ", 0, nullptr, kReal, 7},
    // points
    {L"@3,4", 0, nullptr, kPoint, 3, 4, 0, 0, 1, 1},
    {L"3 , 4 , 5", 0, nullptr, kPoint, 3, 4, 5},
    {L"10<90", 0, nullptr, kPoint, 0, 10, 0, 0, 0, 1, 1e-12},
    {L"@2<180", 0, nullptr, kPoint, -2, 0, 0, 0, 1, 1, 1e-12},
    {L"10<0<45", 0, nullptr, kPoint, 10, 0, 10, 0, 0, 0, 1e-12},
    {L"10<90<-45", 0, nullptr, kPoint, 0, 10, -10, 0, 0, 0, 1e-12},
    // a count and a distance
    {L"4*2.5", 0, nullptr, kCount, 0, 2.5, 0, 4},
    {L"@4*2.5", 0, nullptr, kCount, 0, 2.5, 0, 4, 1},
    {L"4.7 * -1", 0, nullptr, kCount, 0, -1, 0, 4},
    // invalid syntax: text, whatever the option asks for
    {L"5*", 0, nullptr, kText}, {L"5,", 0, nullptr, kText}, {L"5<", 0, nullptr, kText},
    {L"1,2,3,4", 0, nullptr, kText}, {L"1 2", 0, nullptr, kText}, {L".", 0, nullptr, kText},
    {L"-.", 0, nullptr, kText}, {L"-", 0, nullptr, kText}, {L"1.5e", 0, nullptr, kText},
    {L"1e+", 0, nullptr, kText}, {L"5,.<3", 0, nullptr, kText}, {L"5@", 0, nullptr, kText},
    {L"@", 0, nullptr, kText}, {L"", 0, nullptr, kText}, {L"   ", 0, nullptr, kText},
    {L"\t5", 0, nullptr, kText}, {L"1 .5", 0, nullptr, kText}, {L"\u0663", I, nullptr, kText},
    {L"Kraj", 0, nullptr, kText},
    // three numbers in no arrangement of a point
    {L"1<2,3", 0, nullptr, kNone}, {L"1*2,3", 0, nullptr, kNone},
    {L"1,2<3", 0, nullptr, kNone}, {L"1,2*3", 0, nullptr, kNone},
    // text asked for: every line
    {L"12", T, nullptr, kText}, {L"@3,4", T, L"Dalje", kText}, {L"d", T, L"Dalje", kText},
    // a keyword's key comes first, in any case
    {L"12", 0, L"12/Dalje", kOption, 0, 0, 0, 0},
    {L"d", 0, L"12/Dalje", kOption, 0, 0, 0, 1},
    {L"13", I, L"12/Dalje", kInt, 0, 0, 0, 13},
    // exponents of any length: the power is infinite or 0
    {L"1e99999999999", 0, nullptr, kReal, kInf},
    {L"-1e99999999999", 0, nullptr, kReal, -kInf},
    {L"1e-99999999999", 0, nullptr, kReal, 0},
    {L"0e99999999999", 0, nullptr, kReal, 0},
    {L"1e39", 0, nullptr, kReal, kInf},
    // an elevation of 90 degrees has no height: refused
    {L"10<0<90", 0, nullptr, kText}, {L"10<0<-90", 0, nullptr, kText},
    // an integer that an int cannot hold: refused
    {L"3e9", I, nullptr, kText}, {L"-1e39", I, nullptr, kText}, {L"3e9*2", 0, nullptr, kText},
    {L"-2147483648", I, nullptr, kInt, 0, 0, 0, -2147483647 - 1},
};
// clang-format on

void Proveri(const Slucaj& s, const CCmndResult& r)
{
    EXPECT_EQ(s.kind, r.GetResultType());
    EXPECT_EQ(1, r.IsKbd());
    auto isto = [&](double expected, double actual)
    {
        if (s.tolerance > 0)
            EXPECT_NEAR(expected, actual, s.tolerance);
        else
            EXPECT_EQ(expected, actual);
    };
    double d = 0;
    int n = 0;
    CTacka p;
    CString text;
    switch (s.kind)
    {
    case CCmndResult::rtText:
        ASSERT_TRUE(r.GetResult(text));
        EXPECT_EQ(CString(s.line), text);
        return;
    case CCmndResult::rtPoint:
        ASSERT_TRUE(r.GetResult(p));
        isto(s.x, p.GetX());
        isto(s.y, p.GetY());
        isto(s.z, p.GetZ());
        EXPECT_EQ(s.kbd2d, r.IsKbdAnd2d());
        break;
    case CCmndResult::rtDouble:
        ASSERT_TRUE(r.GetResult(d));
        isto(s.x, d);
        break;
    case CCmndResult::rtMultiDistance:
        ASSERT_TRUE(r.GetResult(d));
        isto(s.y, d);
        [[fallthrough]];
    case CCmndResult::rtInt:
    case CCmndResult::rtOption:
        ASSERT_TRUE(r.GetResult(n));
        EXPECT_EQ(s.n, n);
        break;
    default:
        break;
    }
    EXPECT_EQ(s.relative, r.IsRelative());
}
} // namespace

TEST(CmndParserTest, LinesGiveTheirKindsAndValues)
{
    for (const Slucaj& s : kSlucajevi)
    {
        SCOPED_TRACE(testing::Message() << "line \"" << s.line << "\" requests " << s.requests);
        CCmndOption option;
        if (s.keywords) option.SetOption(s.keywords);
        option.AddNewRequest((CCmndResult::Type)(s.requests | CCmndResult::rtPoint | CCmndResult::rtDouble));
        CCmndParser parser;
        Proveri(s, parser.ParseCmndLine(s.line, &option));
    }
}

TEST(CmndParserTest, NumberSyntaxTellsSeparatorsApart)
{
    CCmndParser parser;
    CCmndParserData d = parser.SimpleParse(L"@1<2<3");
    EXPECT_EQ(3, d.nBrojeva);
    EXPECT_EQ(1, d.bRelativno);
    EXPECT_EQ(1, d.bPolarno);
    EXPECT_EQ(1, d.bDrugiUgao);
    EXPECT_EQ(0, d.bMultidistanca);
    EXPECT_EQ(0, d.bGreska);
    EXPECT_EQ(3.0, d.dBroj[2]);

    // A parser used again reads the new line from a fresh start.
    d = parser.SimpleParse(L"1*2");
    EXPECT_EQ(2, d.nBrojeva);
    EXPECT_EQ(0, d.bRelativno);
    EXPECT_EQ(0, d.bPolarno);
    EXPECT_EQ(1, d.bMultidistanca);
    EXPECT_EQ(2.0, d.dBroj[1]);

    // After an error the numbers read so far stay, with the error.
    d = parser.SimpleParse(L"1,2,x");
    EXPECT_EQ(1, d.bGreska);
    EXPECT_EQ(2, d.nBrojeva);
}

TEST(CmndParserTest, OnlyTheTenAsciiDigitsAreDigits)
{
    for (wchar_t c = L'0'; c <= L'9'; ++c)
        EXPECT_EQ(c - L'0', CCmndParser::KonvertujCifru(c));
    for (wchar_t c : {L'/', L':', L' ', L'a', L'\u0660', L'\u0663', L'\uFF15', L'\u00B2', L'\0'})
        EXPECT_EQ(-1, CCmndParser::KonvertujCifru(c)) << (int)c;
}

TEST(CmndParserDeathTest, NullOptionIsFatal)
{
    CScratchFolder folder; // the error log goes here
    CCmndParser parser;
    EXPECT_EXIT(parser.ParseCmndLine(L"1", nullptr), testing::ExitedWithCode(kAssertExitCode),
                "pOpt != NULL");
}

} // namespace CmndParserTests
