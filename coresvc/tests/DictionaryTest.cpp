/*
 * Loads dictionary files whose bytes SDictionaryFile builds, and compares what ClDictionary then
 * gives. A test changes the description or the finished bytes, writes them to the scratch folder
 * and loads them, either whole with Load or with a single translation through LoadLanguage. Texts
 * walks the entries and shows each one in the current language. A load that returns 0 must leave
 * the earlier content in place, which the tests of damaged files check after each refusal. The log
 * of message boxes belongs to the process, so SetUp empties it before a test counts messages.
 */
#include "coresvc/Dictionary.h"
#include "coresvc/Assert.h"
#include "testkit/DictionaryFile.h"
#include "testkit/ScratchFolder.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace DictionaryTests
{
namespace
{
class DictionaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
    }
    std::wstring Write(const std::string& bytes, const char* name = "test.uln")
    {
        std::filesystem::path path = m_folder.Path() / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is used. A second call with the same name replaces the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.wstring();
    }
    int Load(ClDictionary& dictionary, const std::string& bytes)
    {
        return dictionary.Load(Write(bytes).c_str());
    }

    CScratchFolder m_folder;
};

// The loop counts entries because Next gives no sign of the end and stays on the last position.
// The dictionary is left there, so a caller that reads on has to call First again.
std::vector<std::wstring> Texts(ClDictionary& d)
{
    std::vector<std::wstring> texts;
    d.First();
    for (int i = 0; i < d.GetEntryCount(); ++i, d.Next())
        texts.push_back(d.GetSourceText().Str() + L"=" + d.GetText().Str());
    return texts;
}
} // namespace

TEST_F(DictionaryTest, ReadsLanguagesEntriesAndTable)
{
    ClDictionary d;
    ASSERT_EQ(1, Load(d, SDictionaryFile().Bytes()));
    ASSERT_EQ(2, d.GetLanguageCount());
    EXPECT_EQ(CString(L"Serbian"), d.GetLanguageName(0));
    EXPECT_EQ(CString(L"English"), d.GetLanguageName(1));
    EXPECT_EQ(CString(), d.GetLanguageName(2));
    // Code pages follow the language ids, not what is stored.
    EXPECT_EQ(1250, d.GetCodePage(0));
    EXPECT_EQ(1252, d.GetCodePage(1));
    // An index outside the list gives code page 1250, just as it gives an empty name above.
    EXPECT_EQ(1250, d.GetCodePage(5));
    EXPECT_EQ(1, d.GetLanguageId(1));

    EXPECT_EQ(2, d.GetEntryCount());
    // Language 0 is the source itself, so both sides are equal.
    EXPECT_EQ((std::vector<std::wstring>{L"Du\u017Eina=Du\u017Eina", L"Ugao=Ugao"}), Texts(d));
    d.SetLanguage(1);
    d.SetLanguage(2); // outside the list: kept
    EXPECT_EQ(1, d.GetLanguage());
    // An entry without a translation gives an empty text and not the source.
    EXPECT_EQ((std::vector<std::wstring>{L"Du\u017Eina=Length", L"Ugao="}), Texts(d));

    d.First();
    EXPECT_EQ(0x10u, d.GetCrc());
    // One position serves two lists: the texts come from the entry at that position, the CRC and
    // index from the table row there. Row 0 therefore holds index 1, while the text read at
    // position 0 is that of entry 0.
    EXPECT_EQ(1, d.GetIndex());
    d.Last();
    d.Next(); // stays on the last position
    EXPECT_EQ(0x20u, d.GetCrc());
    EXPECT_EQ(0, d.GetIndex());
    EXPECT_EQ(CString(L"Ugao"), d.GetSourceText());
}

TEST_F(DictionaryTest, FirstVersionAndOlderTexts)
{
    struct
    {
        int32_t stored;
        // In the first version a stored 1251 is kept, while a stored 1252 becomes 1250.
        int expected;
    } const kCodePages[] = {{1251, 1251}, {1252, 1250}, {1250, 1250}};
    for (const auto& c : kCodePages)
    {
        SDictionaryFile file;
        file.version = 1;
        file.languages = {{L"Srpski", c.stored}};
        // The first field of each entry is empty, yet "abc" is read back as the source, so the
        // source comes from the text of language 0.
        file.entries = {{L"", {L"abc"}, 1}, {L"", {L"\u00E9t\u00E9"}, 2}};
        file.rows = {{1, 0}, {2, 1}};
        file.olderTexts = true;
        ClDictionary d;
        ASSERT_EQ(1, Load(d, file.Bytes()));
        EXPECT_EQ(c.expected, d.GetCodePage(0));
        EXPECT_EQ(0, d.GetLanguageId(0));
        EXPECT_EQ((std::vector<std::wstring>{L"abc=abc", L"\u00E9t\u00E9=\u00E9t\u00E9"}), Texts(d));
    }

    // Older texts have no length limit of their own.
    SDictionaryFile file;
    file.olderTexts = true;
    file.entries[0].texts[1] = std::wstring(3000, L'x');
    ClDictionary d;
    ASSERT_EQ(1, Load(d, file.Bytes()));
    // The long text was put under language 1, so that language has to be chosen before the length
    // is read.
    d.SetLanguage(1);
    d.First();
    EXPECT_EQ(3000, d.GetText().GetLength());
}

// UTF-16 units as the file holds them, read both ways: a pair of surrogates is one character,
// a surrogate that pairs with nothing stays a unit of its own; the ends of the BMP and of Unicode.
TEST_F(DictionaryTest, TextsBeyondTheBmp)
{
    // One wchar_t holds a whole character here, while the file needs two units above FFFF. D83D
    // and DE00 give 10000 + (3D << 10) + 200 = 1F600, all in hex. In the case DBFF, D800, DC00 the
    // first unit is followed by another high surrogate and stays alone; the other two make
    // U+10000.
    const struct
    {
        std::wstring stored;
        std::wstring read;
    } kCases[] = {
        {L"a\U0001F600b", L"a\U0001F600b"},
        {std::wstring{(wchar_t)0xD83D, (wchar_t)0xDE00}, L"\U0001F600"},
        {std::wstring{L'x', (wchar_t)0xD800}, std::wstring{L'x', (wchar_t)0xD800}},
        {std::wstring{(wchar_t)0xD800, L'x'}, std::wstring{(wchar_t)0xD800, L'x'}},
        {std::wstring{(wchar_t)0xDC00, (wchar_t)0xD800}, std::wstring{(wchar_t)0xDC00, (wchar_t)0xD800}},
        {std::wstring{(wchar_t)0xDBFF, (wchar_t)0xD800, (wchar_t)0xDC00},
         std::wstring{(wchar_t)0xDBFF, L'\U00010000'}},
        {L"\uFFFF\U00010000\U0010FFFF", L"\uFFFF\U00010000\U0010FFFF"},
    };
    SDictionaryFile file;
    file.entries.clear();
    file.rows.clear();
    std::vector<std::wstring> expected;
    for (const auto& c : kCases)
    {
        // The running number serves as CRC and as index, which keeps the rows in the rising order
        // that a load demands.
        const int32_t i = (int32_t)file.entries.size();
        // The added "e" tells the translation from the source, so a mix-up of the two would show.
        file.entries.push_back({c.stored, {c.stored, L"e" + c.stored}, (uint32_t)i});
        file.rows.push_back({(uint32_t)i, i});
        expected.push_back(c.read + L"=e" + c.read);
    }
    // -1 stands for the whole load and 1 for a load of English alone; both must read the units
    // alike.
    for (int language : {-1, 1})
    {
        SCOPED_TRACE(language);
        ClDictionary d;
        const std::wstring path = Write(file.Bytes());
        ASSERT_EQ(1, language < 0 ? d.Load(path.c_str()) : d.LoadLanguage(path.c_str(), language));
        d.SetLanguage(1);
        EXPECT_EQ(expected, Texts(d));
    }
}

TEST_F(DictionaryTest, OtherFormatsAndVersionsWarn)
{
    struct
    {
        // The lengths of the plain byte cases are written out because such a text may contain zero
        // bytes, where a C string would end.
        std::string bytes;
        const wchar_t* message;
    } const kCases[] = {
        {std::string("\xDE\xA0\xF4", 3), L"Unsupported file format."},
        {std::string("\xDE\xA0\xF4\x00\xEE\xD0\x31\x02\x02\x00\x00\x00", 12), L"Unsupported file format."},
        {[]
         {
             SDictionaryFile f;
             f.version = 3;
             return f.Bytes();
         }(),
         L"Version error break 3"},
        {[]
         {
             SDictionaryFile f;
             f.version = 0;
             return f.Bytes();
         }(),
         L"Version error break 0"},
    };
    for (const auto& c : kCases)
    {
        os::ClearMessageBoxLog();
        ClDictionary d;
        // No answer is queued, and the process goes on after the warning; the load still returns
        // 0.
        EXPECT_EQ(0, Load(d, c.bytes));
        ASSERT_EQ(1u, os::MessageBoxLog().size());
        EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(c.message)) << c.message;
        EXPECT_EQ(L"INTERNAL WARNING", os::MessageBoxLog()[0].caption);
    }
    os::ClearMessageBoxLog();
    ClDictionary d;
    // A missing file is refused without a message, so telling the user is left to the caller.
    EXPECT_EQ(0, d.Load((m_folder.Path() / "missing.uln").wstring().c_str()));
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

TEST_F(DictionaryTest, DecliningTheWarningEndsTheProcess)
{
    SDictionaryFile file;
    file.version = 3;
    // Written before the fork, so the child only has to load it.
    std::wstring path = Write(file.Bytes());
    EXPECT_EXIT(
        {
            os::PushMessageBoxAnswer(IDNO);
            ClDictionary d;
            d.Load(path.c_str());
        },
        ::testing::ExitedWithCode(kAssertExitCode), "Version error break 3");
}

// A file cut anywhere is refused and leaves the dictionary as it was.
TEST_F(DictionaryTest, TruncatedFilesAreRefused)
{
    std::string full = SDictionaryFile().Bytes();
    // One entry with its own text, unlike the two of the cut file, so any part taken over from a
    // refused file would show.
    SDictionaryFile other;
    other.entries = {{L"", {L"Jedan", L"One"}, 5}};
    other.rows = {{5, 0}};
    ClDictionary d;
    ASSERT_EQ(1, Load(d, other.Bytes()));
    // Twelve bytes is where the cuts begin, because a file too short for the format check brings
    // up a warning, and this test requires that none appears.
    for (size_t n = 12; n < full.size(); ++n)
    {
        EXPECT_EQ(0, Load(d, full.substr(0, n))) << n;
        ASSERT_EQ(1, d.GetEntryCount());
        // The language is chosen again each time, so the check reads the English text whatever the
        // refused load did to the current language.
        d.SetLanguage(1);
        d.First();
        EXPECT_EQ(CString(L"One"), d.GetText());
    }
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

// Counts, lengths and table rows that do not hold together refuse the file.
TEST_F(DictionaryTest, InconsistentFilesAreRefused)
{
    // In the marks below, K counts the ids, L the languages, M the table rows and N the entries. A
    // good file has K equal to L, M equal to N and L texts in each entry; here each change breaks
    // one rule and leaves the others as they were where it can.
    const std::function<void(SDictionaryFile&)> kDamage[] = {
        [](SDictionaryFile& f) { f.ids = {0}; }, // K != L
        [](SDictionaryFile& f) {
            f.ids = {0, 1, 2};
        },                                                              // K != L
        [](SDictionaryFile& f) { f.entries[1].texts.push_back(L"x"); }, // translations != L
        [](SDictionaryFile& f) { f.entries[0].texts.pop_back(); },      // translations != L
        [](SDictionaryFile& f) { f.rows.pop_back(); },                  // M != N
        [](SDictionaryFile& f) {
            f.rows.push_back({0x30, 1});
        },                                                           // M != N
        [](SDictionaryFile& f) { f.rows[1].index = 2; },             // index past the entries
        [](SDictionaryFile& f) { f.rows[0].index = -1; },            // negative index
        [](SDictionaryFile& f) { std::swap(f.rows[0], f.rows[1]); }, // CRCs out of order
        [](SDictionaryFile& f) {
            // Read as signed, FFFFFFF0 would be -16 and stand rightly before 20; read as unsigned
            // it is the larger one, so the rows are out of order.
            f.rows = {{0xFFFFFFF0, 1}, {0x20, 0}};
        }, // unsigned order
        [](SDictionaryFile& f)
        {
            // All counts agree at zero, and the file is still refused: a dictionary has to hold
            // something.
            f.languages.clear(), f.ids.clear();
            f.entries.clear(), f.rows.clear();
        },
    };
    // The same object takes all the damaged files, so a change left by one refusal would show in
    // the checks after it.
    ClDictionary d;
    for (size_t i = 0; i < std::size(kDamage); ++i)
    {
        SDictionaryFile file;
        kDamage[i](file);
        EXPECT_EQ(0, Load(d, file.Bytes())) << i;
        EXPECT_EQ(1, d.GetEntryCount()) << i; // the built-in empty entry
    }

    // Damaged counts and string lengths inside an otherwise valid file.
    std::string good = SDictionaryFile().Bytes();
    // Works on a copy, so each patch is the only damage in its file.
    auto patched = [&](size_t offset, int32_t value)
    {
        std::string bytes = good;
        std::memcpy(bytes.data() + offset, &value, 4);
        return bytes;
    };
    // Byte offsets into the default file; they have to follow any change to what it holds before
    // its first language name.
    const size_t kLanguageCount = 24, kFirstName = 28, kFirstNameLength = 32;
    const struct
    {
        size_t offset;
        // The values are either far larger than the file could fill or negative, and neither may
        // be taken for a usable count or length.
        int32_t value;
    } kPatches[] = {
        {12, 0x7FFFFFFF}, {kLanguageCount, 0x7FFFFFFF}, {kLanguageCount, -1},           {kFirstName, -1},
        {kFirstName, -3}, {kFirstName, 0x7FFFFFF0},     {kFirstNameLength, 0x7FFFFFFF},
    };
    for (const auto& p : kPatches)
        EXPECT_EQ(0, Load(d, patched(p.offset, p.value))) << p.offset << " " << p.value;
    // The unpatched bytes load, so the refusals above come from the patches alone.
    EXPECT_EQ(1, Load(d, good));
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

// The default file with German added, which holds the texts of its first two entries.
SDictionaryFile SaNemackim()
{
    // Ids, languages and the texts of each entry grow together, since a load refuses a file where
    // their counts differ.
    SDictionaryFile file;
    file.ids = {0, 1, 2};
    file.languages.push_back({L"Deutsch", 1252});
    file.entries[0].texts.push_back(L"L\u00E4nge");
    file.entries[1].texts.push_back(L"Winkel");
    return file;
}

// The translator's load: the source and one language, read with every check of the whole load.
TEST_F(DictionaryTest, OneLanguageLoadKeepsTheSourceAndThatLanguage)
{
    SDictionaryFile file = SaNemackim();
    // Both stored forms are tried, because a text that is left out must still be passed over by
    // its exact length.
    for (bool older : {false, true})
    {
        SCOPED_TRACE(older ? "older texts" : "texts of UTF-16 units");
        file.olderTexts = older;
        const std::wstring path = Write(file.Bytes());
        ClDictionary whole, one;
        ASSERT_EQ(1, whole.Load(path.c_str()));
        ASSERT_EQ(1, one.LoadLanguage(path.c_str(), 1));
        ASSERT_EQ(whole.GetLanguageCount(), one.GetLanguageCount());
        // The list of languages is complete even when the texts of only one were loaded.
        for (int l = 0; l < whole.GetLanguageCount(); ++l)
        {
            EXPECT_EQ(whole.GetLanguageName(l), one.GetLanguageName(l)) << l;
            EXPECT_EQ(whole.GetCodePage(l), one.GetCodePage(l)) << l;
            EXPECT_EQ(whole.GetLanguageId(l), one.GetLanguageId(l)) << l;
        }
        ASSERT_EQ(whole.GetEntryCount(), one.GetEntryCount());
        whole.SetLanguage(1), one.SetLanguage(1);
        EXPECT_EQ(Texts(whole), Texts(one));
        whole.First(), one.First();
        for (int i = 0; i < whole.GetEntryCount(); ++i, whole.Next(), one.Next())
        {
            EXPECT_EQ(whole.GetCrc(), one.GetCrc()) << i;
            EXPECT_EQ(whole.GetIndex(), one.GetIndex()) << i;
        }
        // Another language's texts are left out.
        one.SetLanguage(2);
        EXPECT_EQ((std::vector<std::wstring>{L"Du\u017Eina=", L"Ugao="}), Texts(one));
        whole.SetLanguage(2);
        EXPECT_EQ((std::vector<std::wstring>{L"Du\u017Eina=L\u00E4nge", L"Ugao=Winkel"}), Texts(whole));

        // A file cut anywhere, in a text left out too, is refused as the whole load refuses it.
        const std::string bytes = file.Bytes();
        // Starts past the format check, as shorter files would add warnings to the log that must
        // be empty at the end.
        for (size_t n = 12; n < bytes.size(); ++n)
        {
            const std::wstring cut = Write(bytes.substr(0, n), "cut.uln");
            // New objects for each cut, so a count of 1 means that only the built-in entry is
            // there.
            ClDictionary a, b;
            ASSERT_EQ(a.Load(cut.c_str()), b.LoadLanguage(cut.c_str(), 1)) << n;
            ASSERT_EQ(0, b.LoadLanguage(cut.c_str(), 1)) << n;
            EXPECT_EQ(1, b.GetEntryCount()) << n;
        }
    }
    // A language outside the list keeps the source only.
    ClDictionary d;
    // The load succeeds although 7 is not among the three languages, so a result of 1 does not
    // mean that a translation is available.
    ASSERT_EQ(1, d.LoadLanguage(Write(file.Bytes()).c_str(), 7));
    d.SetLanguage(1);
    EXPECT_EQ((std::vector<std::wstring>{L"Du\u017Eina=", L"Ugao="}), Texts(d));
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

// Each language loaded alone, read in each language: the source and the loaded language as the
// whole load has them, the others empty; a failed load keeps what was loaded, a whole load after
// it reads every language again.
TEST_F(DictionaryTest, EachLanguageAloneReadInEachLanguage)
{
    SDictionaryFile file = SaNemackim();
    const std::wstring path = Write(file.Bytes());
    // Only the last five bytes are missing, so nearly all of the file is good and the refusal
    // still may not disturb the loaded texts.
    const std::wstring cut = Write(file.Bytes().substr(0, file.Bytes().size() - 5), "cut.uln");
    ClDictionary whole;
    ASSERT_EQ(1, whole.Load(path.c_str()));
    const std::vector<std::wstring> sources{L"Du\u017Eina=", L"Ugao="};
    for (int loaded = 0; loaded < 3; ++loaded)
    {
        ClDictionary one;
        ASSERT_EQ(1, one.LoadLanguage(path.c_str(), loaded));
        ASSERT_EQ(0, one.LoadLanguage(cut.c_str(), loaded));
        for (int l = 0; l < 3; ++l)
        {
            SCOPED_TRACE(std::to_string(loaded) + " read in " + std::to_string(l));
            whole.SetLanguage(l), one.SetLanguage(l);
            // Language 0 is present after any load. With 1 loaded, reading in 0 or 1 equals the
            // whole load, while reading in 2 gives "Ugao=" with nothing after it.
            EXPECT_EQ(l == 0 || l == loaded ? Texts(whole) : sources, Texts(one));
        }
        // Using the same object shows that the earlier choice of one language does not limit a
        // later whole load.
        ASSERT_EQ(1, one.Load(path.c_str()));
        for (int l = 0; l < 3; ++l)
        {
            whole.SetLanguage(l), one.SetLanguage(l);
            EXPECT_EQ(Texts(whole), Texts(one)) << loaded << " then whole, read in " << l;
        }
    }
}

TEST(DictionaryDefaultTest, FreshDictionaryHoldsTheEmptyText)
{
    // A dictionary that was never loaded can already be walked: it has one language and one entry,
    // so First has a position to stand on.
    ClDictionary d;
    EXPECT_EQ(1, d.GetLanguageCount());
    EXPECT_EQ(CString(L"Serbian"), d.GetLanguageName(0));
    EXPECT_EQ(1250, d.GetCodePage(0));
    ASSERT_EQ(1, d.GetEntryCount());
    EXPECT_EQ(CString(), d.GetSourceText());
    // The built-in entry has a table row too, with the highest value a CRC can take.
    EXPECT_EQ(0xFFFFFFFFu, d.GetCrc());
    ClSrpski entry;
    // A new entry starts with this comment text and not with an empty one.
    EXPECT_EQ(CString(L"NO COMMENT"), entry.m_komentar);
}

} // namespace DictionaryTests
