/*
 * Checks how numbers become text and how they are rounded and validated, mostly with tables of
 * inputs and exact results. The cases sit where neighbouring functions differ: ties round one way
 * in the fixed format and another in gfnRoundDbl, and the two validity checks disagree on
 * infinities and subnormals. Imperial lengths are tested in twelfths and eighths side by side,
 * including carries from fraction to inch to foot. Only an invalid value given to
 * gfnAssertValidDouble ends the process, so those cases run in a child.
 */
#include "coresvc/Format.h"
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace FormatTests
{
namespace
{
CString Double(double x, int decimals, int plusSign)
{
    CString out;
    gfnFormatDouble(out, x, decimals, plusSign);
    return out;
}

CString Exact(double x, int decimals, int plusSign)
{
    CString out;
    gfnFormatDoubleExact(out, x, decimals, plusSign);
    return out;
}

// The pattern is handed over in memory and never passed as a double, because loading a signaling
// NaN into a register may turn it into a quiet one.
bool IsDouble(uint64_t bits)
{
    return gfnIsDouble(&bits);
}
} // namespace

TEST(FormatTest, SignificantDigitsAndFixedDecimals)
{
    // The digits kept are those of the whole part plus the decimals: 123.456 with 2 keeps five,
    // "123.46", and 123456 with -3 keeps three, "1.23e+005". Exponents have three digits. The plus
    // sign is added only to positive values.
    struct
    {
        double x;
        int decimals, plusSign;
        const wchar_t* text;
    } const kSignificant[] = {
        {123.456, 2, 0, L"123.46"}, {0.05, 2, 0, L"0.05"},    {0, 3, 0, L"0"},
        {1000, 0, 0, L"1000"},      {1234.6, 0, 1, L"+1235"}, {-1234.6, 1, 1, L"-1234.6"},
        {0.00123, 1, 0, L"0.001"},  {1e-7, 2, 0, L"1e-007"},  {123456, -3, 0, L"1.23e+005"},
    };
    for (const auto& c : kSignificant)
        EXPECT_EQ(CString(c.text), Double(c.x, c.decimals, c.plusSign)) << c.x << " " << c.decimals;
    EXPECT_EQ(CString(L"inf"), Double(INFINITY, 2, 0));

    // Ties go to the even digit: 2.5 gives "2" and -0.125 gives "-0.12". Both are exact in binary,
    // so they are true ties. Trailing zeros stay.
    struct
    {
        double x;
        int decimals, plusSign;
        const wchar_t* text;
    } const kFixed[] = {
        {2.5, 3, 1, L"+2.500"}, {2.5, 0, 0, L"2"}, {-0.125, 2, 1, L"-0.12"}, {7, 1, 0, L"7.0"}};
    for (const auto& c : kFixed)
        EXPECT_EQ(CString(c.text), Exact(c.x, c.decimals, c.plusSign)) << c.x << " " << c.decimals;
}

TEST(FormatTest, MinimizerDropsTrailingZerosAfterThePoint)
{
    // Zeros are dropped only after a point, so "1200" is kept whole. A point left at the end goes
    // too, which turns "." into an empty text.
    const wchar_t* const kCases[][2] = {
        {L"12.500", L"12.5"}, {L"12.000", L"12"}, {L"1200", L"1200"}, {L"0.0", L"0"}, {L".", L""}, {L"", L""},
    };
    for (const auto& c : kCases)
    {
        CString text = c[0];
        gfnDoubleFormatMinimizer(text);
        EXPECT_EQ(CString(c[1]), text) << c[0];
    }
}

TEST(FormatTest, Rounding)
{
    // Ties go upwards, as in floor(x + 0.5): 2.5 gives 3 but -2.5 gives -2. Asking for 20 decimals
    // does not keep them all: 1.234567890123456 comes back with 11. Negative decimals leave the
    // value alone.
    struct
    {
        double x;
        int decimals;
        double result;
    } const kCases[] = {
        {2.346, 2, 2.35},
        {-2.5, 0, -2},
        {2.5, 0, 3},
        {1.23456, 20, 1.23456},
        {1.234567890123456, 20, 1.23456789012},
        {0, 3, 0},
        {1.25, -1, 1.25},
        {-1.005, 1, -1.0},
    };
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(c.result, gfnRoundDbl(c.x, c.decimals, 0)) << c.x << " " << c.decimals;

    // Imperial lengths in metres go to eighths of an inch (the setting a clean start gives).
    ASSERT_EQ(1, imperialnoZaokruzivanjeNaOsmine());
    // 1.06 inches are 8.48 eighths, which round to 8, one inch. Below, 1.1 inches are 8.8 eighths,
    // which round to 9, or 1.125 inches.
    EXPECT_NEAR(0.0254, gfnRoundDbl(0.0254 * 1.06, 2, 1), 1e-15);
    EXPECT_NEAR(0.0254 * 1.125, gfnRoundDbl(0.0254 * 1.1, 0, 1), 1e-15);
}

TEST(FormatTest, DecimalsNeededForAStep)
{
    // The expected count is how often the value is divided by ten before it comes within the step:
    // 1 needs three divisions to reach 0.001. There is a small margin, so 0.00101 counts as within
    // it, while 0.0102 becomes 0.00102 and needs a second division.
    EXPECT_EQ(3, gfnPotrebanBrojDecimala(1, 0.001));
    EXPECT_EQ(0, gfnPotrebanBrojDecimala(0.0005, 0.001));
    EXPECT_EQ(0, gfnPotrebanBrojDecimala(0.00101, 0.001));
    EXPECT_EQ(1, gfnPotrebanBrojDecimala(0.01, 0.001));
    EXPECT_EQ(2, gfnPotrebanBrojDecimala(0.0102, 0.001));
    EXPECT_EQ(4, gfnAcuEditBrojDecimala(1));
    // Values that would never come within the step end.
    EXPECT_EQ(0, gfnPotrebanBrojDecimala(INFINITY, 0.001));
    EXPECT_EQ(0, gfnPotrebanBrojDecimala(NAN, 0.001));
    // No positive value divided by ten gets down to -1, so this only shows that the loop ends.
    EXPECT_GT(gfnPotrebanBrojDecimala(1, -1), 0);
}

TEST(FormatTest, FeetAndInches)
{
    // 11.95 inches are 143.4 twelfths, rounded to 143, or 11 11/12; in eighths they are 95.6,
    // rounded to 96, a full foot. The eighths form writes nothing for zero and leaves out a zero
    // inch before a fraction, where the twelfths form keeps the 0.
    struct
    {
        double inches;
        const wchar_t* twelfths;
        const wchar_t* eighths;
    } const kCases[] = {
        {0, L"0\"", L""},
        {30.5, L"2'-6 1/2\"", L"2'6\u00BD\""},
        {24, L"2'", L"2'"},
        {5.96, L"6\"", L"6\""},
        {12.25, L"1'-0 1/4\"", L"1'\u00BC\""},
        {0.99, L"1\"", L"1\""},
        {13.0 + 1.0 / 12, L"1'-1 1/12\"", L"1'1\u215B\""},
        {0.875, L"0 11/12\"", L"\u215E\""},
        // A rounded-up inch carries into the feet.
        {35.99, L"3'", L"3'"},
        {11.0 + 63.0 / 64, L"1'", L"1'"},
        {23.96, L"2'", L"2'"},
        {11.95, L"11 11/12\"", L"1'"},
        {-30.5, L"-2'-6 1/2\"", L"-2'6\u00BD\""},
        {-35.99, L"-3'", L"-3'"},
        {-0.875, L"-0 11/12\"", L"-\u215E\""},
        {-0.01, L"0\"", L""}, // rounds to nothing: no sign
        {-5.96, L"-6\"", L"-6\""},
    };
    for (const auto& c : kCases)
    {
        // The old text shows whether the functions replace their output or append to it. For zero,
        // the eighths form has to empty a string that still holds the twelfths text.
        CString out = L"old";
        mixedImperialFormat12(out, c.inches);
        EXPECT_EQ(CString(c.twelfths), out) << c.inches;
        mixedImperialFormat8(out, c.inches);
        EXPECT_EQ(CString(c.eighths), out) << c.inches;
    }
    // Past the feet an int holds the count stops there; a length that is no number shows none.
    CString out;
    mixedImperialFormat8(out, 1e300);
    // A result of 0 means that the text begins with the largest int as its feet.
    EXPECT_EQ(0, out.Find(L"2147483647'")) << (const wchar_t*)out;
    mixedImperialFormat12(out, NAN);
    EXPECT_EQ(-1, out.Find(L"-")) << (const wchar_t*)out;
}

TEST(FormatTest, UsableDoubles)
{
    // Infinities and negative zero count as usable here.
    double values[] = {1.0, 0.0, -0.0, INFINITY, -INFINITY, 1e308};
    for (double v : values)
        EXPECT_TRUE(gfnIsDouble(&v)) << v;
    EXPECT_FALSE(IsDouble(0x7FF0000000000001ull)); // a NaN with only fraction bit 0 set
    EXPECT_FALSE(IsDouble(0x7FF8000000000000ull));
    EXPECT_FALSE(IsDouble(0xFFF0000000000100ull));
    EXPECT_FALSE(IsDouble(0x0000000000000001ull)); // subnormal
    EXPECT_FALSE(IsDouble(0x800FFFFFFFFFFFFFull));
    // Unaligned bytes in a stored record.
    unsigned char bytes[9] = {};
    double one = 1.0;
    std::memcpy(bytes + 1, &one, 8);
    EXPECT_TRUE(gfnIsDouble(bytes + 1));
}

TEST(FormatTest, InvalidDoublesEndTheProcess)
{
    // The subnormal 5e-324 is accepted here although gfnIsDouble refuses subnormals; infinities go
    // the other way, accepted there and fatal here.
    gfnAssertValidDouble(1.0);
    gfnAssertValidDouble(-0.0);
    gfnAssertValidDouble(5e-324);
    struct
    {
        double x;
        const char* text;
    } const kCases[] = {
        {std::numeric_limits<double>::signaling_NaN(), "_FPCLASS_SNAN"},
        {std::numeric_limits<double>::quiet_NaN(), "_FPCLASS_QNAN"},
        {-INFINITY, "_FPCLASS_NINF"},
        {INFINITY, "_FPCLASS_PINF"},
    };
    for (const auto& c : kCases)
    {
        CScratchFolder folder;
        EXPECT_EXIT(gfnAssertValidDouble(c.x), ::testing::ExitedWithCode(kAssertExitCode), c.text);
    }
}

} // namespace FormatTests
