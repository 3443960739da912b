/*
 * Exercises the translator's work apart from dictionary lookup: strings in filers, code pages, the
 * language table, case mapping, result buffers, number lists and control fonts. Most tests take a
 * translator whose single language is filled in by hand, so no dictionary file is read. Tests that
 * ask for the character set first create a scratch folder, because that call also consults the
 * registry. The case mapping tests expect the process to be in the "C" locale and leave it so for
 * the next one.
 */
#include "coresvc/Translator.h"
#include "coresvc/RegistryNames.h"
#include "testkit/LoadedFiler.h"
#include "testkit/ScratchFolder.h"
#include "os/Locale.h"
#include "os/Registry.h"
#include "os/System.h"
#include "ui/CWnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <new>
#include <cwctype>
#include <memory>
#include <string>
#include <thread>

namespace TranslatorTests
{
namespace
{
// A translator in one language of a dictionary, as its loading leaves it.
class CTestTranslator : public ClTranslator
{
public:
    // The language goes to position 0, which is the current one, whatever its id. Position and id
    // are thus different things here: Translator(3, 1251) has id 3 at position 0.
    CTestTranslator(int languageId, int codePage)
    {
        m_imenaJezika.Add(L"Jezik");
        m_idJezika.Add(languageId);
        m_kodnaStrana = codePage;
    }
    // Result buffers handed out so far.
    unsigned Poziva() const { return m_pozicijaBafera.load(); }
};

std::unique_ptr<CTestTranslator> Translator(int languageId, int codePage)
{
    return std::make_unique<CTestTranslator>(languageId, codePage);
}

// Opens the filer itself, so the caller must have closed it after writing, and leaves it closed so
// that it can be opened again.
std::string Bytes(CFiler& filer)
{
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(bytes.data(), 1, (LONG)bytes.size());
    filer.close();
    return bytes;
}

CString Read(const std::string& bytes, UINT codePage, AFiler::EResult& result)
{
    CLoadedFiler filer;
    filer.Load(bytes);
    filer.open(AFiler::omRead);
    // The text starts with something in it, so a failed read that left it untouched would be
    // noticed.
    CString text = L"old";
    result = ClTranslator::FromFiler(text, filer, codePage);
    return text;
}

std::string Int32(int32_t v)
{
    // Takes the bytes in memory order. The expected layouts are little-endian, so -2 has to come
    // out as FE FF FF FF.
    return std::string((const char*)&v, 4);
}
} // namespace

TEST(TranslatorTest, StringLayoutInFilers)
{
    // A string is stored as the marker -2, the number of UTF-16 units and then the units. The last
    // case has two characters but three units, as U+1F600 takes a pair: 4 + 4 + 6 = 14 bytes. The
    // lengths are given because the bytes contain zeros.
    struct
    {
        const wchar_t* text;
        std::string bytes;
    } const kCases[] = {
        {L"Ab", std::string("\xFE\xFF\xFF\xFF\x02\0\0\0\x41\0\x62\0", 12)},
        {L"", std::string("\xFE\xFF\xFF\xFF\0\0\0\0", 8)},
        {L"\u017E\U0001F600", std::string("\xFE\xFF\xFF\xFF\x03\0\0\0\x7E\x01\x3D\xD8\x00\xDE", 14)},
    };
    for (const auto& c : kCases)
    {
        CFiler filer;
        filer.open(AFiler::omWrite);
        EXPECT_EQ(AFiler::rOk, ClTranslator::ToFiler(c.text, filer, 1250));
        filer.close();
        EXPECT_EQ(c.bytes, Bytes(filer));
        filer.open(AFiler::omRead);
        CString text = L"old";
        // Written with code page 1250 and read with 0: in this layout the result does not depend
        // on it.
        EXPECT_EQ(AFiler::rOk, ClTranslator::FromFiler(text, filer, 0));
        EXPECT_EQ(CString(c.text), text);
        EXPECT_TRUE(filer.IsEOF());
    }
}

TEST(TranslatorTest, OlderStringLayoutAndDamagedLengths)
{
    // In the older layout the first number is a byte count, with or without a terminator in it,
    // and the bytes are in the given code page. -2 marks the newer layout and other negative
    // numbers are damage. Counts beyond the data must fail, including 0x7FFFFFFF units, whose size
    // in bytes would wrap to -2 in 32 bits. The literal after \xE8 is split because "a" and "b"
    // would otherwise be read as further hex digits.
    struct
    {
        std::string bytes;
        UINT codePage;
        AFiler::EResult result;
        const wchar_t* text;
    } const kCases[] = {
        {Int32(4) + std::string("abc\0", 4), 1252, AFiler::rOk, L"abc"},
        {Int32(3) + "\xE8"
                    "ab",
         1250, AFiler::rOk, L"\u010Dab"}, // no terminator stored
        {Int32(2) + "\xE9" + std::string(1, '\0'), 0, AFiler::rOk, L"\u00E9"},
        {Int32(0), 1252, AFiler::rOk, L""},
        {Int32(-2) + Int32(0), 1252, AFiler::rOk, L""},
        {Int32(-2) + Int32(-5), 1252, AFiler::rDataError, L""},
        {Int32(-2) + Int32(-1), 1252, AFiler::rDataError, L""},
        {Int32(-1) + "abcd", 1252, AFiler::rDataError, L""},
        {Int32(-3) + "abcd", 1252, AFiler::rDataError, L""},
        {Int32(100) + "abc", 1252, AFiler::rDataError, L""},
        {Int32(0x7FFFFFFF) + "abc", 1252, AFiler::rDataError, L""},
        {Int32(-2) + Int32(0x7FFFFFFF) + "ab", 1252, AFiler::rDataError, L""},
        {Int32(-2) + Int32(3) + "a", 1252, AFiler::rDataError, L""},
        {Int32(-2) + "\x01", 1252, AFiler::rDataError, L""},
        {"\xFE\xFF", 1252, AFiler::rDataError, L""},
        {Int32(3) + "abc", 12345, AFiler::rDataError, L""},
    };
    for (const auto& c : kCases)
    {
        AFiler::EResult result;
        CString text = Read(c.bytes, c.codePage, result);
        EXPECT_EQ(c.result, result) << c.bytes.size();
        // After an error the text is empty, neither "old" nor partly read.
        EXPECT_EQ(CString(c.text), text) << c.bytes.size();
    }
}

TEST(TranslatorTest, CodePageConversions)
{
    std::wstring longText(5000, L'\u0161'); // past the old fixed buffers
    std::string bytes = ClTranslator::WideToAsci(longText.c_str(), 1250);
    EXPECT_EQ(std::string(5000, '\x9A'), bytes);
    EXPECT_EQ(longText, ClTranslator::AsciToWide(bytes.c_str(), 1250));
    EXPECT_STREQ(L"\u0428", ClTranslator::AsciToWide("\xD8", 1251));
    // A character that the code page lacks becomes "?".
    EXPECT_STREQ("a?", ClTranslator::WideToAsci(L"a\u0428", 1252));
    // An unknown code page and a null text both give an empty string.
    EXPECT_STREQ(L"", ClTranslator::AsciToWide("abc", 12345));
    EXPECT_STREQ(L"", ClTranslator::AsciToWide(nullptr, 1250));

    // A charset without a code page gives 0. In the other direction 0 is also the proper answer
    // for 1252, so a code page not in the table, such as 437, cannot be told from it.
    const int kCharsets[][2] = {{0, 1252}, {161, 1253}, {204, 1251}, {238, 1250}, {186, 0}, {1, 0}};
    for (const auto& c : kCharsets)
        EXPECT_EQ(c[1], ClTranslator::ConvertCharsetToCodePage(c[0])) << c[0];
    const int kCodePages[][2] = {{1250, 238}, {1251, 204}, {1253, 161}, {1252, 0}, {437, 0}};
    for (const auto& c : kCodePages)
        EXPECT_EQ(c[1], ClTranslator::ConvertCodePageToCharset(c[0])) << c[0];
    EXPECT_EQ(0, ClTranslator::GetDisplayCharacterSet()); // the system code page is 1252
}

TEST(TranslatorTest, LanguageTable)
{
    // Id 0 covers both Serbian scripts, and the code page tells them apart: 1250 is Latin, 1251
    // Cyrillic. An id not in the table falls back to the English locale, charset 1 and LCID 0.
    struct
    {
        int id, codePage;
        const wchar_t* locale;
        int charset;
        LCID lcid;
    } const kCases[] = {
        {0, 1250, L"Serbian (Latin)", 238, 2074},
        {0, 1251, L"Serbian (Cyrillic)", 204, 3098},
        {1, 1252, L"English", 0, 1033},
        {2, 1252, L"Deutsch", 0, 2055},
        {3, 1251, L"Russian", 204, 25},
        {7, 1250, L"Croatian", 238, 26},
        {11, 1253, L"Greek", 161, 8},
        {42, 1257, L"English", 1, 0},
    };
    CScratchFolder folder;
    for (const auto& c : kCases)
    {
        auto tr = Translator(c.id, c.codePage);
        EXPECT_STREQ(c.locale, tr->GetCurrentLocaleString()) << c.id;
        EXPECT_EQ(c.charset, tr->GetCurrentCharacterSet()) << c.id;
        EXPECT_EQ(c.lcid, tr->GetCurrentLCID()) << c.id;
    }
    EXPECT_TRUE(Translator(0, 1250)->IsLCIDOfCurrentLanguage(0x081A));
    EXPECT_FALSE(Translator(0, 1251)->IsLCIDOfCurrentLanguage(0x081A));
    EXPECT_TRUE(Translator(0, 1251)->IsLCIDOfCurrentLanguage(0x0C1A));
    // The table holds 26 (0x1A) for Croatian, just the primary language, which is the low ten bits
    // of 0x041A. Serbian is compared more strictly, since 0x081A and 0x0C1A share those bits and
    // differ only by script.
    EXPECT_TRUE(Translator(7, 1250)->IsLCIDOfCurrentLanguage(0x041A));
    // An unknown language matches nothing, not even its own LCID 0.
    EXPECT_FALSE(Translator(42, 1250)->IsLCIDOfCurrentLanguage(0));

    // The columns are language id, code page offered and code page to use. Most languages here
    // insist on their own; Serbian keeps 1251 but turns 1252 into 1250, and an unknown language
    // takes what is offered.
    const int kCodePages[][3] = {{1, 1250, 1252},  {8, 1251, 1252}, {10, 1252, 1251}, {6, 1252, 1250},
                                 {11, 1250, 1253}, {0, 1251, 1251}, {0, 1252, 1250},  {42, 1257, 1257}};
    for (const auto& c : kCodePages)
        EXPECT_EQ(c[2], ClTranslator::GetLanguageCodePage(c[0], c[1])) << c[0] << " " << c[1];

    CString name;
    int id = -1;
    auto tr = Translator(3, 1251);
    EXPECT_EQ(1, tr->GetLanguagesCount());
    EXPECT_EQ(1, tr->GetLanguageName(0, name));
    EXPECT_EQ(CString(L"Jezik"), name);
    EXPECT_EQ(0, tr->GetLanguageName(1, name));
    EXPECT_EQ(0, tr->GetLanguageId(-1, id));
    // A position out of range leaves the output untouched.
    EXPECT_EQ(-1, id);

    // A copy takes the state of the current language, not the language list.
    tr->SetLatinizacija(1);
    auto copy = std::make_unique<ClTranslator>(*tr);
    EXPECT_EQ(1251, copy->GetCurrentCodePage());
    EXPECT_EQ(1, copy->GetLatinizacija());
    EXPECT_EQ(0, copy->GetLanguagesCount());
}

// "Init"/"OverrideCS" with "CustomCS" replaces the language's character set.
TEST(TranslatorTest, CharacterSetOverride)
{
    CScratchFolder folder;
    // Creates the key on the first call and opens it on later ones. The values stay between calls,
    // so the steps below build on each other. The lambda must return nothing, as ASSERT_EQ leaves
    // it with a plain return.
    auto write = [](const wchar_t* name, int32_t value)
    {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, gstrProductInitKey, 0, nullptr, 0,
                                                 KEY_WRITE, nullptr, &key, nullptr));
        RegSetValueExW(key, name, 0, REG_DWORD, (const BYTE*)&value, sizeof value);
        RegCloseKey(key);
    };
    auto tr = Translator(3, 1251);
    write(L"OverrideCS", 1);
    write(L"CustomCS", 186);
    // The same translator gives a new answer after each write, so the registry is read at every
    // call. The values 1 and 300 are not accepted and the Russian 204 applies again; the last step
    // shows that a valid 186 counts for nothing while the override is off.
    EXPECT_EQ(186, tr->GetCurrentCharacterSet());
    write(L"CustomCS", 1);
    EXPECT_EQ(204, tr->GetCurrentCharacterSet());
    write(L"CustomCS", 300);
    EXPECT_EQ(204, tr->GetCurrentCharacterSet());
    write(L"OverrideCS", 0);
    write(L"CustomCS", 186);
    EXPECT_EQ(204, tr->GetCurrentCharacterSet());
}

TEST(TranslatorTest, CaseMappingUnderTheLanguageLocale)
{
    auto serbian = Translator(0, 1250);
    auto russian = Translator(3, 1251);
    EXPECT_EQ(L'\u010C', serbian->ToUpper(L'\u010D'));
    EXPECT_EQ(L'\u0448', russian->ToLower(L'\u0428'));
    CString text = L"\u010Da\u0161a 1z";
    serbian->ToUpper(text);
    EXPECT_EQ(CString(L"\u010CA\u0160A 1Z"), text);
    serbian->ToLower(text);
    EXPECT_EQ(CString(L"\u010Da\u0161a 1z"), text);
    EXPECT_TRUE(russian->IsAlpha(L'\u0448'));
    EXPECT_FALSE(russian->IsAlpha(L'5'));
    // A character without case counts as both upper and lower, so IsUpper alone does not prove a
    // letter.
    EXPECT_TRUE(serbian->IsUpper(L'5'));
    EXPECT_TRUE(serbian->IsLower(L'5'));
    EXPECT_FALSE(serbian->IsUpper(L'\u010D'));

    // The locale in force before a call is in force after it.
    EXPECT_STREQ(L"C", _wsetlocale(LC_CTYPE, nullptr));
    _wsetlocale(LC_CTYPE, L"Greek");
    EXPECT_EQ(L'\u0428', russian->ToUpper(L'\u0448'));
    EXPECT_STREQ(L"Greek.1253", _wsetlocale(LC_CTYPE, nullptr));
    // The next test asserts the "C" locale, so it has to be put back.
    _wsetlocale(LC_CTYPE, L"C");
}

// Case mapping never changes the process's locale, so another thread that maps under the
// "C" locale meanwhile keeps its ASCII-only mapping.
TEST(TranslatorTest, CaseMappingLeavesTheProcessLocaleAlone)
{
    auto serbian = Translator(0, 1250);
    ASSERT_STREQ(L"C", _wsetlocale(LC_CTYPE, nullptr));
    std::atomic<bool> gotovo = false;
    std::thread mapira(
        [&]
        {
            for (int i = 0; i < 20000; ++i)
                serbian->ToUpper(L'\u010D');
            gotovo = true;
        });
    int promene = 0;
    while (!gotovo)
        if (std::towupper(L'\u00E9') != L'\u00E9' || std::wcscmp(L"C", _wsetlocale(LC_CTYPE, nullptr)) != 0)
            ++promene;
    // The thread uses this function's locals by reference and has to end before they go.
    mapira.join();
    EXPECT_EQ(0, promene);
    EXPECT_EQ(L'\u010C', serbian->ToUpper(L'\u010D'));
}

// Two threads translating through one translator each get a result buffer of their own: a
// result stays as it was while fewer than 63 further calls were made from either thread.
TEST(TranslatorTest, ResultBuffersOfTwoThreads)
{
    auto tr = Translator(0, 1250);
    std::atomic<int> pogresni = 0;
    auto prevodi = [&](const wchar_t* tekst)
    {
        for (int i = 0; i < 50000; ++i)
        {
            // Counts the buffers handed out by both threads. If 60 or more went out between here
            // and the check, the ring of 64 may have come round and a changed text is excused; the
            // limit stays a little under 63. Unsigned subtraction gives the right distance even
            // when the counter wraps.
            const unsigned pre = tr->Poziva();
            const wchar_t* rezultat = tr->DoAutomatic(tekst, 1);
            // The comparison has to come before the counter is read again, so that the count
            // covers the whole time the text was being read. The + 2 skips the "$$".
            const bool isti = std::wcscmp(rezultat, tekst + 2) == 0;
            if (!isti && tr->Poziva() - pre < 60) ++pogresni;
        }
    };
    std::thread prva(prevodi, L"$$prva nit");
    std::thread druga(prevodi, L"$$druga nit");
    prva.join();
    druga.join();
    EXPECT_EQ(0, pogresni);
}

// A translator's result buffers are not cleared whole: each result ends where its text ends, in
// memory that held anything before and over a longer result given 64 calls earlier.
TEST(TranslatorTest, ResultsEndWithTheirTextOverEarlierBytes)
{
    // Building the object in memory filled with 0xA5 makes any byte that the constructor leaves
    // alone visible as garbage. The memory is static because the object is too large for the
    // stack.
    alignas(CTestTranslator) static unsigned char memorija[sizeof(CTestTranslator)];
    std::memset(memorija, 0xA5, sizeof memorija);
    auto* tr = new (memorija) CTestTranslator(0, 1250);
    const std::wstring najduzi(ClTranslator::m_buffLength - 1, L'x');
    const std::wstring predug = L"$$" + najduzi + L"yyy";
    struct SCase
    {
        std::wstring izvor, rezultat;
    } const cases[] = {
        {L"$$a", L"a"},           {L"$$" + najduzi, najduzi},
        {predug, najduzi}, // cut at the buffer's end
        {L"$$kratki", L"kratki"}, {L"$$b", L"b"},
    };
    // 64 calls go once round the ring, so each case is written over the one before in every
    // buffer. "kratki" lands on 1023 letters "x", which would show behind it if the terminator
    // were not written.
    for (const SCase& c : cases)
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(c.rezultat, std::wstring(tr->DoAutomatic(c.izvor.c_str(), 1)))
                << c.rezultat.size() << " " << i;
    // Placement new has no matching delete here, so the destructor is called by hand.
    tr->~CTestTranslator();
}

TEST(TranslatorTest, GetUppercaseKeyword)
{
    // The abbreviation starts at the first capital and runs on over capitals and digits. "A1b"
    // gives "A1", but "Tip2b" gives "T", since the "i" ends the run and the later digit does not
    // reopen it. Without a capital the result is 0 and the old text is cleared.
    struct
    {
        const wchar_t* keyword;
        int result;
        const wchar_t* abbreviation;
    } const kCases[] = {
        {L"#LINija", 1, L"LIN"},
        {L"poLIne", 1, L"LI"},
        {L"A1b", 1, L"A1"},
        {L"Tip2b", 1, L"T"},
        {L"abc", 0, L""},
        {L"#", 0, L""},
        {L"", 0, L""},
        {nullptr, 0, L""},
        {L"\u010CVOR", 1, L"\u010CVOR"},
        {L"po\u0160Tab", 1, L"\u0160T"},
    };
    auto tr = Translator(0, 1250);
    for (const auto& c : kCases)
    {
        CString abbreviation = L"old";
        EXPECT_EQ(c.result, tr->GetUppercaseKeyword(c.keyword, abbreviation))
            << (c.keyword ? c.keyword : L"null");
        EXPECT_EQ(CString(c.abbreviation), abbreviation);
    }
}

TEST(TranslatorTest, NumberLists)
{
    // Three or more consecutive numbers become a range, while two stay apart, as in "7,8". The
    // order is kept and not sorted. In "-1-1" the first dash is the sign and the second the range.
    struct
    {
        std::vector<int> values;
        const wchar_t* text;
    } const kLists[] = {
        {{1, 2, 3, 5, 7, 8}, L"1-3,5,7,8"}, {{4}, L"4"}, {{3, 2}, L"3,2"}, {{}, L""},
        {{-1, 0, 1, 9, 10}, L"-1-1,9,10"},
    };
    for (const auto& c : kLists)
    {
        CArray<int, int> values;
        for (int v : c.values)
            values.Add(v);
        EXPECT_EQ(CString(c.text), ClTranslator::IntArray2String(values));
    }

    // Numbers count from 1, so "1,3-5" sets flags 0, 2, 3 and 4. A trailing comma is accepted, a
    // leading one is not, and a range must rise, so "3-3" fails. On failure the flags set so far
    // remain: "2,5-9" keeps the one for 2 and sets none of the range.
    struct
    {
        const wchar_t* text;
        int result;
        std::vector<int> flags;
    } const kFlags[] = {
        {L"1,3-5", 1, {1, 0, 1, 1, 1, 0}}, {L"", 1, {0, 0, 0, 0, 0, 0}},   {L"6,1-2,", 1, {1, 1, 0, 0, 0, 1}},
        {L"3-3", 0, {0, 0, 0, 0, 0, 0}},   {L"0", 0, {0, 0, 0, 0, 0, 0}},  {L"7", 0, {0, 0, 0, 0, 0, 0}},
        {L"1-2-3", 0, {0, 0, 0, 0, 0, 0}}, {L"x", 0, {0, 0, 0, 0, 0, 0}},  {L"2,5-9", 0, {0, 1, 0, 0, 0, 0}},
        {L"-3", 0, {0, 0, 0, 0, 0, 0}},    {L",2", 0, {0, 0, 0, 0, 0, 0}}, {L"4-", 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : kFlags)
    {
        CArray<int, int> flags;
        // The stray element shows that the array is set up anew with exactly six flags.
        flags.Add(7);
        EXPECT_EQ(c.result, ClTranslator::Str2FlagsArray(c.text, flags, 6)) << c.text;
        std::vector<int> got;
        for (int i = 0; i < flags.GetSize(); ++i)
            got.push_back(flags[i]);
        EXPECT_EQ(c.flags, got) << c.text;
    }
}

TEST(TranslatorTest, MakeEStr)
{
    // Leading zeros of the exponent are dropped: printf gives "1.500e+03" and the result is
    // "1.500e+3". Exponents without such zeros and formats without an exponent stay as they are.
    struct
    {
        const wchar_t* format;
        double x;
        const wchar_t* text;
    } const kCases[] = {
        {L"%.3e", 1500.0, L"1.500e+3"}, {L"%.1e", 2.5e12, L"2.5e+12"}, {L"%.1e", 2.5e123, L"2.5e+123"},
        {L"%.1E", 1.5e-3, L"1.5E-3"},   {L"%.0f", 5.0, L"5"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CString(c.text), ClTranslator::MakeEStr(c.format, c.x)) << c.format;
}

TEST(TranslatorTest, LocalizeControl)
{
    auto tr = Translator(0, 1250);
    CWnd plain, bold;
    tr->LocalizeControl(&plain, L"Arial", -12, 238);
    LOGFONTW font;
    ASSERT_TRUE(plain.GetFont() && plain.GetFont()->GetLogFont(&font));
    EXPECT_STREQ(L"Arial", font.lfFaceName);
    EXPECT_EQ(-12, font.lfHeight);
    EXPECT_EQ(238, font.lfCharSet);
    // The control had no font before, so the weight is the normal one.
    EXPECT_EQ(FW_NORMAL, font.lfWeight);

    // The control's own font keeps what is not given; long face names are cut.
    LOGFONTW boldFont = font;
    boldFont.lfWeight = FW_BOLD;
    boldFont.lfItalic = 1;
    CFont own;
    own.CreateFontIndirect(&boldFont);
    bold.SetFont(&own);
    tr->LocalizeControl(&bold, L"A very long face name that does not fit", 20, 204);
    ASSERT_TRUE(bold.GetFont()->GetLogFont(&font));
    EXPECT_EQ(FW_BOLD, font.lfWeight);
    EXPECT_EQ(1, font.lfItalic);
    EXPECT_EQ(204, font.lfCharSet);
    // A face name has room for 32 characters with the terminator, which leaves 31.
    EXPECT_EQ(std::wstring(L"A very long face name that does not fit").substr(0, 31), font.lfFaceName);

    // A font outlives 99 further calls, not a hundred.
    CWnd others[99];
    // The fonts sit in a ring of 100. The calls for plain and bold were the first two, so these 98
    // fill it and both fonts still work. The next call replaces the oldest, which is plain's, and
    // bold's is spared.
    for (int i = 0; i < 98; ++i)
        tr->LocalizeControl(&others[i], L"Arial", 10, 0);
    EXPECT_NE(0, plain.GetFont()->GetLogFont(&font));
    tr->LocalizeControl(&others[98], L"Arial", 10, 0);
    EXPECT_EQ(0, plain.GetFont()->GetLogFont(&font));
    EXPECT_NE(0, bold.GetFont()->GetLogFont(&font));
    tr->LocalizeControl(nullptr, L"Arial", 10, 0);
}

} // namespace TranslatorTests
