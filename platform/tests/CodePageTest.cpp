#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cxxabi.h>
#include <cstdlib>
#include <iconv.h>
#include <string>
#include <unistd.h>

namespace CodePageTests
{
namespace
{
struct SCase
{
    UINT codePage;
    std::string bytes;
    std::wstring text;
};

// Byte and character pairs that must convert both ways.
const SCase kRoundTrips[] = {
    {1250,
     "\xC8"
     "a\x9A",
     L"\u010C"
     L"a\u0161"},
    {1251, "\xD8\xE0", L"\u0428\u0430"},
    {1252, "\xE9\x80", L"\u00E9\u20AC"},
    {1253, "\xE1\xD9", L"\u03B1\u03A9"},
    {1252, "\x81\x8D", L"\u0081\u008D"},           // undefined bytes keep their value
    {1253, "\xAA\xD2\xFF", L"\uF8F9\uF8FA\uF8FB"}, // except these three of 1253
    {CP_UTF8, "\xC3\xA9\xE2\x82\xAC", L"\u00E9\u20AC"},
    // Plain ASCII up to U+007F, and ASCII before and after characters of two and four bytes.
    {CP_UTF8, "ab\x7F", L"ab\u007F"},
    {CP_UTF8, "a\xC2\x80", L"a\u0080"},
    {CP_UTF8, "\xC3\xA9z", L"\u00E9z"},
    {CP_UTF8,
     "ab\xF0\x9F\x98\x80"
     "c",
     L"ab\U0001F600c"},
    {CP_ACP, "\xE9", L"\u00E9"},
    {CP_THREAD_ACP, "\xE9", L"\u00E9"},
};

// Wide text and its UTF-16 units, on both sides of each boundary of the conversion: plain ASCII,
// the first characters needing more, the ends of the BMP and of the surrogate range, the
// characters needing a pair.
struct SUtf16Case
{
    std::wstring text;
    std::u16string units;
};

const SUtf16Case kUtf16RoundTrips[] = {
    {L"", u""},
    {L"plain ASCII \u007F", u"plain ASCII \u007F"},
    {L"a\u0080b\u00FF", u"a\u0080b\u00FF"},
    {L"\u0100\u0428\u20AC", u"\u0100\u0428\u20AC"},
    {L"\uD7FF\uE000\uFFFD\uFFFF", u"\uD7FF\uE000\uFFFD\uFFFF"},
    {L"x\U00010000y", u"x\xD800\xDC00y"},
    {L"\U0001F600\U0010FFFF", u"\xD83D\xDE00\xDBFF\xDFFF"},
};

// One-way cases: characters beyond U+10FFFF and units that pair with nothing.
const SUtf16Case kToUtf16[] = {
    {std::wstring(1, (wchar_t)0x110000) + L"a", u"\xFFFD"
                                                u"a"},
    {std::wstring(1, (wchar_t)-1), u"\xFFFD"},
};
const SUtf16Case kFromUtf16[] = {
    {std::wstring(1, (wchar_t)0xD800), u"\xD800"},
    {std::wstring(1, (wchar_t)0xD800) + L"a", u"\xD800"
                                              u"a"},
    {std::wstring(1, (wchar_t)0xDC00) + L"a", u"\xDC00"
                                              u"a"},
    {std::wstring{(wchar_t)0xDC00, (wchar_t)0xD800}, u"\xDC00\xD800"},
    {std::wstring(1, (wchar_t)0xDBFF) + L"\U00010000", u"\xDBFF\xD800\xDC00"},
};
} // namespace

TEST(CodePageTest, ConvertsUtf16BothWays)
{
    for (const SUtf16Case& c : kUtf16RoundTrips)
    {
        EXPECT_EQ(c.units, os::WideToUtf16(c.text)) << c.units.size();
        EXPECT_EQ(c.text, os::Utf16ToWide(c.units)) << c.units.size();
    }
    for (const SUtf16Case& c : kToUtf16)
        EXPECT_EQ(c.units, os::WideToUtf16(c.text)) << c.units.size();
    for (const SUtf16Case& c : kFromUtf16)
        EXPECT_EQ(c.text, os::Utf16ToWide(c.units)) << c.units.size();

    // A long text of each kind, as a menu script or a dictionary holds.
    std::wstring text;
    std::u16string units;
    for (int i = 0; i < 5000; ++i)
    {
        text += L"Menu|\u0160ipke|\U0001F600\r\n";
        units += u"Menu|\u0160ipke|\xD83D\xDE00\r\n";
    }
    EXPECT_EQ(units, os::WideToUtf16(text));
    EXPECT_EQ(text, os::Utf16ToWide(units));
}

TEST(CodePageTest, ConvertsBothWays)
{
    for (const SCase& c : kRoundTrips)
    {
        wchar_t wide[16] = {};
        int n = MultiByteToWideChar(c.codePage, 0, c.bytes.data(), (int)c.bytes.size(), wide, 16);
        EXPECT_EQ(c.text, std::wstring(wide, n)) << c.codePage;
        char bytes[16] = {};
        BOOL usedDefault = FALSE;
        n = WideCharToMultiByte(c.codePage, 0, c.text.data(), (int)c.text.size(), bytes, 16, nullptr,
                                &usedDefault);
        EXPECT_EQ(c.bytes, std::string(bytes, n)) << c.codePage;
        EXPECT_FALSE(usedDefault) << c.codePage;
    }
}

TEST(CodePageTest, SizesTerminatorsAndFailures)
{
    // -1 takes the terminator too; an output size of 0 asks for the size.
    EXPECT_EQ(4, MultiByteToWideChar(1252, 0, "abc", -1, nullptr, 0));
    wchar_t wide[4];
    EXPECT_EQ(4, MultiByteToWideChar(1252, 0, "abc", -1, wide, 4));
    EXPECT_STREQ(L"abc", wide);

    SetLastError(0);
    EXPECT_EQ(0, MultiByteToWideChar(1252, 0, "abc", -1, wide, 3));
    EXPECT_EQ((DWORD)ERROR_INSUFFICIENT_BUFFER, GetLastError());
    char bytes[4];
    EXPECT_EQ(0, WideCharToMultiByte(1250, 0, L"abcd", 4, bytes, 3, nullptr, nullptr));
    EXPECT_EQ((DWORD)ERROR_INSUFFICIENT_BUFFER, GetLastError());

    SetLastError(0);
    EXPECT_EQ(0, MultiByteToWideChar(12345, 0, "a", 1, wide, 4));
    EXPECT_EQ((DWORD)ERROR_INVALID_PARAMETER, GetLastError());
    EXPECT_EQ(0, MultiByteToWideChar(1252, 0, "a", 0, wide, 4));

    // Characters the code page lacks become the default character.
    BOOL usedDefault = FALSE;
    EXPECT_EQ(3, WideCharToMultiByte(1252, 0, L"a\u0428b", 3, bytes, 4, nullptr, &usedDefault));
    EXPECT_EQ("a?b", std::string(bytes, 3));
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(1, WideCharToMultiByte(1251, 0, L"\u00E9", 1, bytes, 4, "*", nullptr));
    EXPECT_EQ('*', bytes[0]);
}

// The character of each byte as iconv gives it for that byte alone, the bytes it refuses
// keeping their value (but the three of 1253); empty when iconv lacks the code page or a byte
// only begins a longer sequence.
std::wstring ByteByByte(UINT codePage, const char* name)
{
    iconv_t cd = iconv_open(sizeof(wchar_t) == 4 ? "UTF-32LE" : "UTF-16LE", name);
    if (cd == (iconv_t)-1) return L"";
    std::wstring all(256, L'\0');
    for (int b = 0; b < 256; ++b)
    {
        char in = (char)b, *pin = &in;
        wchar_t out[2];
        char* pout = (char*)out;
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
        if (r == (size_t)-1 && errno == EINVAL)
        {
            iconv_close(cd);
            return L"";
        }
        const bool one = r != (size_t)-1 && pout == (char*)out + sizeof(wchar_t);
        all[b] = one                             ? out[0]
                 : codePage == 1253 && b == 0xAA ? L'\uF8F9'
                 : codePage == 1253 && b == 0xD2 ? L'\uF8FA'
                 : codePage == 1253 && b == 0xFF ? L'\uF8FB'
                                                 : (wchar_t)b;
    }
    iconv_close(cd);
    return all;
}

// Every byte of the code pages of the product, of code pages with gaps, with a state (1258) and
// of several bytes (932, 936, 949, 950: not taken), as the byte-by-byte conversion gives it.
TEST(CodePageTest, EveryByteAsAloneThroughTheConverter)
{
    const struct
    {
        UINT codePage;
        const char* name;
    } kCodePages[] = {{1250, "CP1250"}, {1251, "CP1251"},      {1252, "CP1252"},      {1253, "CP1253"},
                      {1254, "CP1254"}, {1255, "CP1255"},      {1256, "CP1256"},      {1257, "CP1257"},
                      {1258, "CP1258"}, {874, "CP874"},        {437, "CP437"},        {866, "CP866"},
                      {20127, "ASCII"}, {28591, "ISO-8859-1"}, {28597, "ISO-8859-7"}, {932, "CP932"},
                      {936, "CP936"},   {949, "CP949"},        {950, "CP950"}};
    std::string bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[b] = (char)b;
    for (const auto& c : kCodePages)
    {
        std::wstring wide(256, L'\0');
        const int n = MultiByteToWideChar(c.codePage, 0, bytes.data(), 256, wide.data(), 256);
        wide.resize(n);
        const std::wstring want = ByteByByte(c.codePage, c.name);
        ASSERT_EQ(want.size(), wide.size()) << c.codePage;
        for (size_t b = 0; b < want.size(); ++b)
            EXPECT_EQ((uint32_t)want[b], (uint32_t)wide[b]) << c.codePage << " byte " << b;
    }
    // The converter's sure cases.
    EXPECT_EQ(256u, ByteByByte(1252, "CP1252").size());
    EXPECT_EQ(0u, ByteByByte(932, "CP932").size());
}

TEST(CodePageTest, SystemCodePageFollowsTheEnvironment)
{
    setenv("STV_ACP", "1251", 1);
    wchar_t wide[2];
    EXPECT_EQ(1, MultiByteToWideChar(CP_ACP, 0, "\xD8", 1, wide, 2));
    EXPECT_EQ(L'\u0428', wide[0]);
    EXPECT_EQ("\xD8", os::WideToAnsi(L"\u0428"));
    unsetenv("STV_ACP");
    EXPECT_EQ(L"\u00D8", os::AnsiToWide("\xD8"));
}

// Set in a child process: a text is converted once more after every library has ended.
bool gConvertAfterEveryLibrary = false;

// Converts as a static of a library loaded before the platform's does as it ends; an exit code
// tells what failed.
void ConvertAfterEveryLibrary(void*)
{
    if (!gConvertAfterEveryLibrary) return;
    if (os::CodePageToWide("\xD8", 1250) != L"\u0158") _exit(3);
    if (os::WideToCodePage(L"\u0158", 1250) != "\xD8") _exit(4);
}

// Registered before any library starts, so that it runs after they all ended.
void RegisterConvertAfterEveryLibrary(int, char**, char**)
{
    abi::__cxa_atexit(ConvertAfterEveryLibrary, nullptr, nullptr);
}

[[gnu::section(".preinit_array"),
  gnu::used]] void (*const kRegisterConvertAfterEveryLibrary)(int, char**,
                                                              char**) = RegisterConvertAfterEveryLibrary;

// The tables of the code pages outlive every static that may convert a text as it ends.
TEST(CodePageTest, StaticsThatEndLastStillConvert)
{
    // A process started afresh, whose tables are made after the handler was registered.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            gConvertAfterEveryLibrary = true;
            if (os::CodePageToWide("\xD8", 1250) != L"\u0158") _exit(2);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace CodePageTests
