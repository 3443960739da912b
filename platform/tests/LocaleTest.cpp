/*
 * Switches the C runtime's locale by language name and checks what follows from it: the code page
 * reported, and which letters change case in wide and 8-bit text. The locale is shared by the
 * whole process. Both tests expect to begin in "C", so each has to leave it that way.
 */
#include "os/Locale.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwctype>
#include <string>

namespace LocaleTests
{
namespace
{
class LocaleTest : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT too, so a test cut short does not leave its language behind.
    void TearDown() override { _wsetlocale(LC_ALL, L"C"); }
};
} // namespace

TEST_F(LocaleTest, LanguageNamesSetTheCharacterType)
{
    EXPECT_STREQ(L"C", _wsetlocale(LC_CTYPE, nullptr));
    EXPECT_EQ(L'\u010D', (wchar_t)towupper(L'\u010D')); // "C" maps ASCII only
    EXPECT_EQ(0u, ___lc_codepage_func());

    ASSERT_STREQ(L"Serbian (Latin).1250", _wsetlocale(LC_CTYPE, L"Serbian (Latin)"));
    EXPECT_EQ(1250u, ___lc_codepage_func());
    EXPECT_EQ(L'\u010C', (wchar_t)towupper(L'\u010D'));
    // Code page 1250 has no Cyrillic, yet wide characters outside it still change case.
    EXPECT_EQ(L'\u0448', (wchar_t)towlower(L'\u0428'));
    EXPECT_TRUE(iswalpha(L'\u0428'));

    // The name given back restores the locale; unknown names change nothing.
    std::wstring saved = _wsetlocale(LC_CTYPE, nullptr);
    EXPECT_STREQ(L"Russian.1251", _wsetlocale(LC_CTYPE, L"russian_Russia.1251"));
    EXPECT_EQ(nullptr, _wsetlocale(LC_CTYPE, L"Deutsch"));
    EXPECT_EQ(nullptr, _wsetlocale(LC_CTYPE, L"Greek.99999"));
    EXPECT_STREQ(L"Russian.1251", _wsetlocale(LC_CTYPE, nullptr));
    EXPECT_STREQ(saved.c_str(), _wsetlocale(LC_CTYPE, saved.c_str()));
    EXPECT_EQ(1250u, ___lc_codepage_func());

    EXPECT_STREQ(L"C", _wsetlocale(LC_ALL, L"C"));
    EXPECT_EQ(L'\u010D', (wchar_t)towupper(L'\u010D'));
}

TEST_F(LocaleTest, EightBitCaseFollowsTheCodePage)
{
    // The literals are split because a hex escape takes in every hex digit after it, and "a" is
    // one. The text is an array, not a pointer to a literal, as _strupr changes it in place.
    char text[] = "\xE8"
                  "a\x9A"
                  "a 1z"; // "čaša 1z" in 1250
    EXPECT_STREQ("\xE8"
                 "A\x9A"
                 "A 1Z",
                 _strupr(text));
    EXPECT_NE(0, _stricmp("\xC8"
                          "ABC",
                          "\xE8"
                          "abc")); // "C" folds ASCII only
    _wsetlocale(LC_CTYPE, L"Croatian");
    char text2[] = "\xE8"
                   "a\x9A"
                   "a 1z";
    // In 1250 the capital of 0xE8 is 0xC8 and that of 0x9A is 0x8A.
    EXPECT_STREQ("\xC8"
                 "A\x8A"
                 "A 1Z",
                 _strupr(text2));
    EXPECT_STREQ("\xE8"
                 "a\x9A"
                 "a 1z",
                 _strlwr(text2));
    EXPECT_EQ(0, _stricmp("\xC8"
                          "ABC",
                          "\xE8"
                          "abc"));
    EXPECT_LT(_stricmp("abc", "abd"), 0);
    EXPECT_GT(_stricoll("b", "A"), 0);
    char text3[] = "abc";
    EXPECT_STREQ("cba", _strrev(text3));
}

} // namespace LocaleTests
