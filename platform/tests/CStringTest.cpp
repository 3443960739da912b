#include "classlib/CString.h"

#include <gtest/gtest.h>

// The platform writes exponents with three digits, within the field width asked for.
TEST(CStringTest, ExponentsHaveThreeDigits)
{
    struct
    {
        const wchar_t* format;
        double value;
        const wchar_t* expected;
    } const kCases[] = {
        {L"%.3e", 1500.0, L"1.500e+003"},
        {L"%e", 0.0, L"0.000000e+000"},
        {L"%E", -2.5e-12, L"-2.500000E-012"},
        {L"%.1e", 1e100, L"1.0e+100"},
        {L"%10.1e|", 1500.0, L"  1.5e+003|"},
        {L"%-10.1e|", 1500.0, L"1.5e+003  |"},
        {L"%010.1e", 1500.0, L"001.5e+003"},
        {L"%g", 1e10, L"1e+010"},
        {L"%g", 0.5, L"0.5"},
        {L"%.2f", 2.5, L"2.50"},
    };
    for (const auto& c : kCases)
    {
        CString s;
        s.Format(c.format, c.value);
        EXPECT_EQ(CString(c.expected), s) << c.format;
    }
    CString mixed;
    mixed.Format(L"%d %s %*.*e %I64d %c%%", 7, L"x", 9, 1, 25.0, (long long)1 << 40, L'z');
    EXPECT_EQ(CString(L"7 x  2.5e+001 1099511627776 z%"), mixed);
}
