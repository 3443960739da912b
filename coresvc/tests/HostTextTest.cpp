/*
 * Checks the conversion of drawing text codes into plain characters: percent codes, backslash
 * escapes with hex digits, Greek runs between #g marks, and accented or Cyrillic letters turned
 * into Latin ones. Each function gets a table of texts with the expected result. What is not
 * recognised as a code is expected back unchanged, and what the code page cannot hold is replaced.
 */
#include "coresvc/Greek.h"
#include "coresvc/HostText.h"

#include <gtest/gtest.h>

namespace HostTextTests
{
namespace
{
struct SCase
{
    const wchar_t* text;
    // Zero in the tables whose test passes one fixed page to the function and ignores this member.
    int codePage;
    const wchar_t* expected;
};
} // namespace

TEST(HostTextTest, ControlCodes)
{
    // Three percent signs are taken together as one, so in "5%%%c" the c that follows is plain
    // text. The codes for o and u vanish, as does a lone pair at the end, but an unknown code
    // stays as written.
    const SCase kCases[] = {
        {L"%%c20", 0, L"\u00D820"}, {L"%%C%%D%%P", 0, L"\u00D8\u00B0\u00B1"},
        {L"%%d", 0, L"\u00B0"},     {L"%%p5", 0, L"\u00B15"},
        {L"%%%", 0, L"%"},          {L"50%", 0, L"50%"},
        {L"%%x", 0, L"%%x"},        {L"ab%%", 0, L"ab"},
        {L"%%oX%%u", 0, L"X"},      {L"%a%%c", 0, L"%a\u00D8"},
        {L"5%%%c", 0, L"5%c"},      {L"", 0, L""},
    };
    for (const SCase& c : kCases)
        EXPECT_EQ(CString(c.expected), ConvertAcadEscSeq(c.text, 238, true)) << c.text;
    EXPECT_EQ(CString(L"a\\P"), AcadEncodedUnicode(L"a\\P"));
}

TEST(HostTextTest, UnicodeEscapes)
{
    // Exactly four hex digits of either case are taken, so in "00E9F" the F is text. A doubled
    // backslash blocks the escape. A letter that the page lacks gives "?", and an unknown page
    // gives a blank.
    const SCase kCases[] = {
        {L"A\\U+00E9B", 1252, L"A\u00E9B"}, {L"A\\u+00e9B", 1252, L"A\u00E9B"},
        {L"\\U+00E9F", 1252, L"\u00E9F"},   {L"A\\U+00G9B", 1252, L"A\\U+00G9B"},
        {L"A\\U+00", 1252, L"A\\U+00"},     {L"\\\\U+00E9", 1252, L"\\\\U+00E9"},
        {L"\\U+010C", 1250, L"\u010C"},     {L"\\U+010C", 1252, L"?"},
        {L"\\U+0428x", 1251, L"\u0428x"},   {L"\\U+00E9", 12345, L" "},
        {L"\\X+00E9", 1252, L"\\X+00E9"},   {L"\\U00E9", 1252, L"\\U00E9"},
    };
    for (const SCase& c : kCases)
        EXPECT_EQ(CString(c.expected), ConvertAcadUnicodeToANSI(c.text, c.codePage)) << c.text;
}

TEST(HostTextTest, GreekMarks)
{
    // Each #g toggles the conversion and disappears, so the same letter differs inside and outside
    // the marks. A # without g is ordinary text.
    const SCase kCases[] = {
        {L"#ga#g a", 0, L"\u03B1 a"},
        {L"#gABCvJ#g", 0, L"\u0391\u0392\u03A7\u03CE\u03C5"},
        {L"#g\u00C6#g\u00C6", 0, L"\u00D8\u00C6"},
        {L"#x#", 0, L"#x#"},
        {L"#g", 0, L""},
    };
    for (const SCase& c : kCases)
        EXPECT_EQ(CString(c.expected), CGreek::ConvertToUnicode(c.text, 1253)) << c.text;
}

TEST(HostTextTest, Latinizator)
{
    // Letters between #g marks are left alone: of the two in that case only the second is
    // converted. Page 437 converts nothing, and a letter that the page cannot hold becomes "?".
    const SCase kCases[] = {
        {L"\u010Ca\u010Dak", 1250, L"Cacak"},
        {L"\u0428\u0430\u0431\u0430\u0446", 1251, L"Sabac"},
        {L"\u010Ca\u010Dak", 437, L"\u010Ca\u010Dak"},
        {L"\u0141\u00F3d\u017A \u0142", 1250, L"Lodz \u0142"},
        {L"\u0110or\u0111e \u00D8", 1250, L"Djordje \u00D8"},
        {L"Stra\u00DFe \u00C4", 1252, L"Strasse Ae"},
        {L"\u0398\u03AC\u03A9", 1253, L"ThaO"},
        {L"\u0429\u042E\u0408", 1251, L"SYuJ"},
        {L"\u0428", 1250, L"?"},
        {L"#g\u010C#g\u010C", 1250, L"#g\u010C#gC"},
        {L"\u0081", 1252, L"\u0081"},
        {L"Plain #gtext~ 7", 1250, L"Plain #gtext~ 7"},
        {L"", 1251, L""},
    };
    for (const SCase& c : kCases)
        EXPECT_EQ(CString(c.expected), Latinizator(c.text, c.codePage)) << c.text;
    EXPECT_EQ(CString(), Latinizator(nullptr, 1250));
}

} // namespace HostTextTests
