/*
 * Checks the string class in four areas: formatting by the platform's printf rules, searching and
 * editing, joining, and conversion of 8-bit text. Formatting gets most of the cases, since wide
 * and narrow arguments, 32-bit long and three-digit exponents must hold whatever the standard
 * library of the host does. Expected texts are written out in full.
 */
#include "classlib/CString.h"

#include <gtest/gtest.h>

namespace CStringTests
{
namespace
{
TEST(CStringFormat, FollowsThePlatformConventions)
{
    CString s;
    s.Format(L"Dll load error <%s> loading function failed with code %d.\n", L"CoreSvc", 126);
    EXPECT_EQ(s, L"Dll load error <CoreSvc> loading function failed with code 126.\n");
    s.Format(L"[%s : %d]\n%s", L"Filer", 12, L"Poruka");
    EXPECT_EQ(s, L"[Filer : 12]\nPoruka");
    // In a wide format %S, %hs and %C take narrow arguments, while %ls and %c take wide ones.
    s.Format(L"%S|%hs|%ls|%c|%C", "narrow", "half", L"wide", L'\u0160', 'x');
    EXPECT_EQ(s, L"narrow|half|wide|\u0160|x");
    // long is 32 bits on the platform; I64 is 64 bits.
    s.Format(L"%ld %lu %I64x %I64d", (int32_t)-5, (uint32_t)7, (unsigned long long)0x123456789abcdefULL,
             (long long)-1);
    EXPECT_EQ(s, L"-5 7 123456789abcdef -1");
    // 3 under %2d is padded with a blank, not a zero, which gives the gap in 202607 3.
    s.Format(L"%04d%02d%2d|%5.2f|%-4s|%%|%g", 2026, 7, 3, 3.14159, L"ab", 0.5);
    EXPECT_EQ(s, L"202607 3| 3.14|ab  |%|0.5");
    s.Format(L"%s", L"\u010cak \u0161ta");
    EXPECT_EQ(s, L"\u010cak \u0161ta");
}

// 8-bit arguments of a wide format go through the system code page (1252: 0x8A is S with
// caron, 0xE9 e acute), with or without an exponent conversion beside them.
TEST(CStringFormat, EightBitArgumentsGoThroughTheCodePage)
{
    // Width and precision count converted characters: %6S puts five blanks before one letter, and
    // %.2S keeps two letters of three.
    struct
    {
        const wchar_t* format;
        const char* text;
        const wchar_t* expected;
    } const kCases[] = {
        {L"<%S>",
         "\x8a"
         "ab\xe9",
         L"<\u0160ab\u00e9>"},
        {L"<%hs>", "caf\xe9", L"<caf\u00e9>"},
        {L"<%6S|%-5hs>", "\xe9", L"<     \u00e9|\u00e9    >"},
        {L"<%.2S>", "\xe9\xe9\xe9", L"<\u00e9\u00e9>"},
    };
    for (const auto& c : kCases)
    {
        CString s;
        // The text is passed twice for the case with two conversions; the other formats leave the
        // second argument unread.
        s.Format(c.format, c.text, c.text);
        EXPECT_EQ(CString(c.expected), s) << c.format;
    }
    CString s;
    s.Format(L"%hs %.1e %C|%hc", "\xe9", 1500.0, '\x8a', 'a');
    EXPECT_EQ(CString(L"\u00e9 1.5e+003 \u0160|a"), s);
    // A null text pointer prints as a marker and is not read.
    s.Format(L"%S", (const char*)nullptr);
    EXPECT_EQ(CString(L"(null)"), s);
}

TEST(CStringFormat, LongResultsGrowTheBuffer)
{
    std::wstring big(5000, L'x');
    CString s;
    // The 5000 letters and two brackets make 5002 characters.
    s.Format(L"<%s>", big.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
}

TEST(CStringEdit, SubstringsSearchAndReplace)
{
    // The backslashes stand at 8, 17 and 36, and Stavrix7 starts at 18; the expected positions
    // below follow from this.
    CString s(L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Init");
    EXPECT_EQ(s.Left(8), L"SOFTWARE");
    EXPECT_EQ(s.Right(4), L"Init");
    EXPECT_EQ(s.Mid(9, 8), L"Torvanex");
    // A start past the end and a negative count both give an empty string.
    EXPECT_EQ(s.Mid(100), L"");
    EXPECT_EQ(s.Left(-3), L"");
    EXPECT_EQ(s.Find(L"Stavrix7"), 18);
    // The search begins at 9, so it passes over the backslash at 8.
    EXPECT_EQ(s.Find(L'\\', 9), 17);
    EXPECT_EQ(s.ReverseFind(L'\\'), 36);
    EXPECT_EQ(s.Find(L"x", 100), -1);
    CString r = s;
    EXPECT_EQ(r.Replace(L"Stavrix7", L"Stavrix6"), 1);
    EXPECT_EQ(r, L"SOFTWARE\\Torvanex\\Stavrix6 (A10.x64)\\Init");
    CString t(L"  a b \t\n");
    EXPECT_EQ(t.Trim(), L"a b");
    EXPECT_EQ(CString(L"AbC").MakeLower(), L"abc");
    EXPECT_EQ(CString(L"\u010dab").MakeUpper(), L"\u010cAB");
    EXPECT_EQ(CString(L"abc").CompareNoCase(L"ABC"), 0);
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
}

TEST(CStringEdit, SumsKeepEveryCharacter)
{
    const CString a(L"ab"), b(L"cde"), empty;
    // A null pointer adds nothing, on either side of the sum.
    const wchar_t* none = nullptr;
    EXPECT_EQ(a + b, L"abcde");
    EXPECT_EQ(a + L"xy", L"abxy");
    EXPECT_EQ(L"xy" + a, L"xyab");
    EXPECT_EQ(a + none, L"ab");
    EXPECT_EQ(none + a, L"ab");
    EXPECT_EQ(a + L'z', L"abz");
    EXPECT_EQ(L'z' + a, L"zab");
    EXPECT_EQ(empty + empty, L"");
    // A null character added is a character of the sum.
    EXPECT_EQ((a + L'\0').GetLength(), 3);
    EXPECT_EQ((L'\0' + a).GetLength(), 3);
    // The length is given because the text holds a null character, at which a plain literal would
    // end. The sum keeps all 3 + 3 characters.
    const CString held = CString(L"p\0q", 3) + b;
    EXPECT_EQ(held.GetLength(), 6);
    EXPECT_EQ(held.Str(), std::wstring(L"p\0qcde", 6));
}

TEST(CStringEdit, BufferAccess)
{
    CString s;
    wchar_t* p = s.GetBuffer(10);
    // The text goes straight into the buffer, so the string learns its length from ReleaseBuffer,
    // which looks for the terminating null.
    wcscpy(p, L"abc");
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"abc");
    EXPECT_EQ(s.GetLength(), 3);
}

// The literal is split because a hex escape takes in every hex digit after it, and the letters a,
// b and c are such digits.
TEST(CStringConvert, EightBitTextGoesThroughTheSystemCodePage)
{
    // 0x8A is S with caron in code page 1252.
    EXPECT_EQ(CString("\x8a"
                      "abac"),
              L"\u0160abac");
}
} // namespace
// The platform writes exponents with three digits, within the field width asked for.
TEST(CStringTest, ExponentsHaveThreeDigits)
{
    // 1.5e+003 has 8 characters, so a width of 10 adds two blanks before or after it, or two zeros
    // in front. Values that print without an exponent stay as they are.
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
    // The stars take width 9 and precision 1 from the arguments, so 25.0 becomes one blank and
    // 2.5e+001. The arguments after it must still be matched to their own conversions; 1 shifted
    // by 40 does not fit 32 bits.
    mixed.Format(L"%d %s %*.*e %I64d %c%%", 7, L"x", 9, 1, 25.0, (long long)1 << 40, L'z');
    EXPECT_EQ(CString(L"7 x  2.5e+001 1099511627776 z%"), mixed);
}

} // namespace CStringTests
