/*
 * Runs written texts through host::ShownText and compares the signs shown, with code letters in
 * either case.
 */
#include "host/TextCodes.h"

#include <gtest/gtest.h>

namespace TextCodesTests
{
TEST(TextCodesTest, ControlCodesShowTheirSigns)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* shown;
    } cases[] = {
        {L"3%%c12", L"3\u220512"},
        {L"%%C", L"\u2205"},
        {L"45%%d", L"45\u00B0"},
        {L"%%D", L"\u00B0"},
        {L"%%p0.5", L"\u00B10.5"},
        {L"%%P", L"\u00B1"},
        {L"10%%%", L"10%"},
        // Unknown codes and codes cut short stay as written.
        {L"%%x", L"%%x"},
        {L"%%", L"%%"},
        {L"a%%", L"a%%"},
        {L"%c", L"%c"},
        {L"%%%%c", L"%%c"},
        {L"", L""},
        {L"%%c%%c", L"\u2205\u2205"},
    };
    // "%%%%c" is the trap: its first three characters give one percent sign and the remaining "%c"
    // stays, so no diameter sign appears.
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(c.shown), host::ShownText(c.text)) << c.text;
}
} // namespace TextCodesTests
