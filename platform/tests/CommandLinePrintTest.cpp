/*
 * Compares what acutPrintf writes with what gfnFormat returns for the same format and arguments,
 * and then with the UTF-8 bytes that reach the standard output. The recorded command line output
 * belongs to the host and outlives a test. The first test therefore clears it before each print,
 * and both tests clear it as they end.
 */
#include "host/Arx.h"
#include "classlib/CString.h"

#include <gtest/gtest.h>

#include <string>

namespace CommandLinePrintTests
{
namespace
{
// A print writes what the formatter makes of the same format and arguments, whether the text
// is joined from "%s" and "%%" alone or goes through the formatter for any other conversion.
TEST(CommandLinePrint, WritesWhatTheFormatterMakes)
{
    const std::wstring longText(300, L'x');
    const wchar_t* const none = nullptr;
    const struct
    {
        const wchar_t* format;
        const wchar_t* a;
        const wchar_t* b;
    } cases[] = {
        {L"", L"", L""},
        {L"plain\n", L"", L""},
        {L"%s", L"one", L""},
        {L"Loading %s : %s\n", L"CoreSvc", L"Ok"},
        {L"%s%s", L"", L""},
        {L"100%% %s", L"done", L""},
        {L"%%s %s", L"x", L""},
        {L"<%s>", none, L""},
        {L"%s|%s", longText.c_str(), L"\u0161\u010d\U0001F600"},
        {L"%d: %s", nullptr, nullptr},
        {L"%5s|%-3s|", L"ab", L"c"},
        {L"%ls %s", L"wide", L"too"},
        {L"tail %", L"", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.format)));
        std::wstring expected;
        // The table's argument columns hold only strings, so the "%d" row gets its arguments here:
        // 7 and L"seven" make "7: seven".
        if (std::wstring(c.format).starts_with(L"%d"))
        {
            expected = gfnFormat(c.format, 7, L"seven");
            host::ClearCommandLineOutput();
            acutPrintf(c.format, 7, L"seven");
        }
        else
        {
            expected = gfnFormat(c.format, c.a, c.b);
            host::ClearCommandLineOutput();
            acutPrintf(c.format, c.a, c.b);
        }
        EXPECT_EQ(host::CommandLineOutput(), expected);
        // One call must be recorded as one print, even when its text is joined from several
        // pieces. The assertion stops the test before the next line would read element 0 of an
        // empty list.
        ASSERT_EQ(host::CommandLinePrintLengths().size(), 1u);
        EXPECT_EQ(host::CommandLinePrintLengths()[0], expected.size());
    }
    // The loop only shows that both functions agree; this fixes the text itself for a null string.
    EXPECT_EQ(gfnFormat(L"<%s>", none), L"<(null)>");
    host::ClearCommandLineOutput();
}

// The standard output gets the text in UTF-8, ASCII or not.
TEST(CommandLinePrint, StandardOutputGetsUtf8)
{
    const struct
    {
        const wchar_t* text;
        const char* bytes;
    } cases[] = {
        {L"plain\n", "plain\n"},
        {L"\x7f~", "\x7f~"},
        {L"\u0080", "\xc2\x80"},
        {L"\u0161ipka", "\xc5\xa1ipka"},
        {L"a\U0001F600", "a\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases)
    {
        testing::internal::CaptureStdout();
        acutPrintf(L"%s", c.text);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.bytes);
    }
    host::ClearCommandLineOutput();
}
} // namespace
} // namespace CommandLinePrintTests
