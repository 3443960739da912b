// Loading a language from the dictionary and translating texts, dialogs and menus.
#include "coresvc/Translator.h"
#include "coresvc/TextCrc.h"
#include "testkit/DictionaryFile.h"
#include "testkit/ScratchFolder.h"
#include "os/MessageBox.h"
#include "ui/CEdit.h"
#include "ui/Menu.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace TranslatorLookupTests
{
namespace
{
// Each inner list is one dictionary entry with its texts in language order, so {L"Ugao", L""} has
// a source text in language 0 and nothing in language 1. An empty outer list gives a file without
// entries, which Init refuses.
SDictionaryFile Recnik(const std::vector<std::vector<std::wstring>>& texts)
{
    return SDictionaryFile::FromTexts(texts);
}

// Every test starts with a folder and a translator of its own, so no dictionary or loaded language
// passes from one test to the next. A test writes a file, gives its path to Init and then checks
// the message boxes as well as the results, because a failed load shows in a box and not only in
// the return value.
class TranslatorLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The box log lives outside the fixture and would keep the boxes of the test before, which
        // would upset the checks that count boxes or expect none.
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
    }
    // Both overloads return the full path, ready for Init. Calls with the default name write over
    // the same file, so a test that needs two dictionaries at once has to name one of them, as
    // "good.uln" below.
    std::wstring Write(const SDictionaryFile& file, const char* name = "Stavrix7.uln")
    {
        return Write(file.Bytes(), name);
    }
    std::wstring Write(const std::string& bytes, const char* name = "Stavrix7.uln")
    {
        std::filesystem::path path = m_folder.Path() / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the path reaches Init. Binary mode keeps line-end bytes in the data
        // as they are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.wstring();
    }
    // Returns a copy, so a list taken earlier stays as it was when the log grows or is cleared;
    // the test of unusable dictionaries compares such a list with a later one.
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : os::MessageBoxLog())
            texts.push_back(box.text);
        return texts;
    }

    // Must stay declared before the translator. Members are built in order and destroyed in
    // reverse, so the environment variables point into the folder before the translator is
    // constructed, and the folder is removed only after the translator is gone.
    CScratchFolder m_folder;
    // The translator's buffers are too large for the stack.
    std::unique_ptr<ClTranslator> m_tr = std::make_unique<ClTranslator>();
};

// Each row holds the text in language 0, then in language 1. Some rows set up edge cases: "Ugao"
// has no translation, "@12@" and "@A@" are prefixes closed by a second "@", "@12" lacks that
// second "@" and counts as plain text, and "$$" is an entry of its own although the same
// characters also start texts that are not to be translated.
const std::vector<std::vector<std::wstring>> kTekstovi = {
    {L"Du\u017Eina", L"Length"},
    {L"Ugao", L""},
    {L"@12@Du\u017Eina", L"@12@Length"},
    {L"@A@Ugao", L"@A@Angle"},
    {L"$$", L"Dollars"},
    {L"Naslov", L"Title"},
    {L"Otvori", L"Open"},
    {L"Zatvori", L"Close"},
    {L"Fajl", L"File"},
    {L"@12", L"@12"},
};
} // namespace

TEST(TextCrcTest, SkipsSpacesAndControlsAndReadsLowBytes)
{
    // The usual CRC-32 of "abc" is 0x352441C2 and this value is its complement, so the function
    // leaves out the final inversion. That is also why a text with nothing to count, a null
    // pointer included, gives the starting value 0xFFFFFFFF.
    EXPECT_EQ(0xCADBBE3Du, gfnTextCrc(L"abc"));
    EXPECT_EQ(0xFFFFFFFFu, gfnTextCrc(L""));
    EXPECT_EQ(0xFFFFFFFFu, gfnTextCrc(L" \t\r\n\a\b\v\f"));
    EXPECT_EQ(0xFFFFFFFFu, gfnTextCrc(nullptr));
    // U+017E and "~" share the low byte 0x7E, so these two texts collide, while "z" is 0x7A and
    // gives another CRC. A lookup can therefore find an entry whose source text is spelled
    // differently.
    EXPECT_EQ(gfnTextCrc(L"Du~ina"), gfnTextCrc(L"Du\u017Eina"));
    EXPECT_NE(gfnTextCrc(L"Duzina"), gfnTextCrc(L"Du\u017Eina"));
    EXPECT_EQ(gfnTextCrc(L"Duzina"), gfnTextCrc(L"Du zina"));
    EXPECT_EQ(gfnTextCrc(L"Duzina"), gfnTextCrc(L"Duzina\n"));
    // Only the code units 7 to 13 and 32 are skipped, not every unit with such a low byte.
    EXPECT_NE(gfnTextCrc(L"Duzina"), gfnTextCrc(L"Du\u0120zina"));
    // A character beyond the first plane counts as its two UTF-16 code units.
    EXPECT_EQ(gfnTextCrc(L"\u013D\u0100"), gfnTextCrc(L"\U0001F600"));
}

// The units at both ends of the skipped ones and just outside them: a skipped unit leaves the
// CRC as it was, any other counts with its low byte.
TEST(TextCrcTest, UnitsAtTheEndsOfTheSkippedOnes)
{
    // Each unit stands between "a" and "b" and is compared with two texts. Unit 7 is skipped, so
    // its text matches "ab" but not the one with 0x107, which has the low byte 7 and is still
    // counted. Unit 6 is counted, so it matches 0x106 and not "ab".
    const struct
    {
        wchar_t unit;
        bool skipped;
    } cases[] = {{6, false}, {7, true}, {13, true}, {14, false}, {31, false}, {32, true}, {33, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE((int)c.unit);
        const std::wstring text = std::wstring(L"a") + c.unit + L"b";
        const std::wstring sameLowByte = std::wstring(L"a") + (wchar_t)(c.unit + 0x100) + L"b";
        EXPECT_EQ(c.skipped, gfnTextCrc(text.c_str()) == gfnTextCrc(L"ab"));
        EXPECT_EQ(!c.skipped, gfnTextCrc(text.c_str()) == gfnTextCrc(sameLowByte.c_str()));
    }
}

// The characters at both ends of the first plane, a surrogate on its own among them, and at
// both ends of the planes beyond it, which count as the low bytes of their two UTF-16 units.
TEST(TextCrcTest, CharactersAtTheEndsOfThePlanes)
{
    // U+0100 serves for the low byte 0, as a real zero would end the text. U+10000 is the pair
    // D800 DC00 and so counts as two zero bytes; U+10FFFF is DBFF DFFF and counts as two bytes
    // 0xFF. The second column has the right number of units, the third a wrong byte or one unit
    // too few.
    const struct
    {
        std::wstring text;
        const wchar_t* same;  // a text of the same CRC
        const wchar_t* other; // one of another CRC
    } cases[] = {
        {std::wstring(1, (wchar_t)0xD800), L"\u0100", L"\u0101"},
        {L"\uE000", L"\u0100", L"\u0101"},
        {L"\uFFFF", L"\u00FF", L"\u00FE"},
        {L"\U00010000", L"\u0100\u0100", L"\u0100"},
        {L"\U0010FFFF", L"\u00FF\u00FF", L"\u00FF"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE((unsigned)c.text[0]);
        EXPECT_EQ(gfnTextCrc(c.text.c_str()), gfnTextCrc(c.same));
        EXPECT_NE(gfnTextCrc(c.text.c_str()), gfnTextCrc(c.other));
    }
}

// Every row of the table is found by its CRC, none by the CRCs next to it or outside the table.
TEST_F(TranslatorLookupTest, FindsEachRowOfTheTableAndNothingBetween)
{
    // The default file comes with content of its own, which has to go so that the table holds just
    // the rows added here.
    SDictionaryFile file;
    file.entries.clear();
    file.rows.clear();
    for (int32_t i = 0; i < 7; ++i)
    {
        file.entries.push_back({L"", {L"t" + std::to_wstring(i), L"T" + std::to_wstring(i)}, 0});
        // The CRCs rise from 100 to 700 while the entry indexes fall from 6 to 0. CRC 300 belongs
        // to entry 4, so an answer that gave the row's own position, 2, would fail.
        file.rows.push_back({100u * (uint32_t)(i + 1), 6 - i});
    }
    ASSERT_EQ(1, m_tr->Init(1, Write(file).c_str()));
    for (int32_t i = 0; i < 7; ++i)
    {
        const ULONG crc = 100u * (ULONG)(i + 1);
        SCOPED_TRACE(crc);
        int index = -1;
        EXPECT_EQ(1, m_tr->FindIndexByCrc(crc, index));
        EXPECT_EQ(6 - i, index);
        // With rows 100 apart, these neighbours (299 and 301 for CRC 300) are in no row, so a
        // search that settles for the nearest row is caught.
        for (ULONG next : {crc - 1, crc + 1})
        {
            index = -1;
            EXPECT_EQ(0, m_tr->FindIndexByCrc(next, index)) << next;
            // A miss sets the index to 0, which is also a valid index. Callers have to go by the
            // return value.
            EXPECT_EQ(0, index);
        }
    }
    // The lowest and highest possible CRCs lie before the first row and after the last, where a
    // search could run off the table.
    for (ULONG outside : {0u, 0xFFFFFFFFu})
    {
        int index = -1;
        EXPECT_EQ(0, m_tr->FindIndexByCrc(outside, index)) << outside;
        EXPECT_EQ(0, index);
    }
    EXPECT_TRUE(Boxes().empty());
}

// The translator finds texts by the CRC the dictionary file stores for them.
TEST_F(TranslatorLookupTest, FindsTextsByTheStoredCrc)
{
    SDictionaryFile file;
    // The stored CRCs do not fit the entries' own texts: entry 1 has the source text "x" but sits
    // under the CRC of "abc". So "abc" finds it and "x" does not, which shows that the file's CRC
    // decides and is not worked out again from the text.
    file.entries = {{L"", {L"prazno", L"empty"}, 0}, {L"", {L"x", L"three letters"}, 0}};
    file.rows = {{0xCADBBE3D, 1}, {0xFFFFFFFF, 0}};
    ASSERT_EQ(1, m_tr->Init(1, Write(file).c_str()));
    EXPECT_STREQ(L"three letters", m_tr->Do(L"abc"));
    EXPECT_STREQ(L"three letters", m_tr->Do(L"a b\r\nc"));
    EXPECT_STREQ(L"empty", m_tr->Do(L""));
    EXPECT_STREQ(L"empty", m_tr->Do(L"  \n"));
    // A text that is not found comes back with "#" in front, so that it stands out on screen.
    EXPECT_STREQ(L"#x", m_tr->Do(L"x"));

    int index = -1;
    EXPECT_EQ(1, m_tr->FindIndexByCrc(0xFFFFFFFF, index));
    EXPECT_EQ(0, index);
    for (ULONG crc : {0u, 0xCADBBE3Cu, 0xCADBBE3Eu})
    {
        index = -1;
        EXPECT_EQ(0, m_tr->FindIndexByCrc(crc, index)) << crc;
        EXPECT_EQ(0, index);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TranslatorLookupTest, TranslatesInEachLanguage)
{
    // A text after "$$" comes back without the prefix, untranslated and without a "#"; "$$" alone
    // is looked up like any other text. A closed "@...@" prefix is cut off in language 0 but kept
    // in language 1, where the stored translation is returned as it is. The quiet flag changes one
    // thing in this table: a text that is not found loses its "#".
    struct
    {
        int language;
        const wchar_t* source;
        const wchar_t* text;
        const wchar_t* quiet; // DoAutomatic with the quiet flag
    } const kCases[] = {
        {0, L"Du\u017Eina", L"Du\u017Eina", L"Du\u017Eina"},
        {0, L"Du~ina", L"Du\u017Eina", L"Du\u017Eina"}, // the same CRC
        {0, L"Duzina", L"#Duzina", L"Duzina"},
        {0, L"$$World", L"World", L"World"},
        {0, L"$$", L"$$", L"$$"},
        {0, L"@12@Du\u017Eina", L"Du\u017Eina", L"Du\u017Eina"},
        {0, L"@A@Ugao", L"Ugao", L"Ugao"},
        {0, L"@12", L"@12", L"@12"},
        {1, L"Du\u017Eina", L"Length", L"Length"},
        {1, L"Ugao", L"Ugao", L"Ugao"}, // no translation: the source text
        {1, L"@12@Du\u017Eina", L"@12@Length", L"@12@Length"},
        {1, L"@A@Ugao", L"@A@Angle", L"@A@Angle"},
        {1, L"$$", L"Dollars", L"Dollars"},
        {1, L"Nema", L"#Nema", L"Nema"},
        {1, L"$$Nema", L"Nema", L"Nema"},
    };
    std::wstring path = Write(Recnik(kTekstovi));
    for (const auto& c : kCases)
    {
        // The same translator is loaded again for each row, so a load has to replace what the one
        // before it left behind.
        ASSERT_EQ(1, m_tr->Init(c.language, path.c_str()));
        EXPECT_STREQ(c.text, m_tr->Do(c.source)) << c.language << " " << c.source;
        EXPECT_STREQ(c.text, m_tr->DoAutomatic(c.source, 0)) << c.language << " " << c.source;
        EXPECT_STREQ(c.quiet, m_tr->DoAutomatic(c.source, 1)) << c.language << " " << c.source;
    }
    // Null in gives null out, and neither call puts up a box.
    EXPECT_EQ(nullptr, m_tr->Do(nullptr));
    EXPECT_EQ(nullptr, m_tr->DoAutomatic(nullptr, 1));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(TranslatorLookupTest, InitTakesTheLanguageOfTheFile)
{
    ASSERT_EQ(1, m_tr->Init(1, Write(Recnik(kTekstovi)).c_str()));
    EXPECT_TRUE(m_tr->IsInitialized());
    EXPECT_EQ(1, m_tr->GetCurrentLanguage());
    EXPECT_EQ(1252, m_tr->GetCurrentCodePage());
    EXPECT_EQ(2, m_tr->GetLanguagesCount());
    CString name;
    int id = -1;
    EXPECT_EQ(1, m_tr->GetLanguageName(1, name));
    EXPECT_EQ(CString(L"English"), name);
    EXPECT_EQ(1, m_tr->GetLanguageId(1, id));
    EXPECT_EQ(1, id);
    // A second Init on the same object switches the language, and the code page follows: 1252 for
    // language 1, 1250 for language 0.
    ASSERT_EQ(1, m_tr->Init(0, Write(Recnik(kTekstovi)).c_str()));
    EXPECT_EQ(1250, m_tr->GetCurrentCodePage());
}

// The second translator of the same language and file takes the first one's texts.
TEST_F(TranslatorLookupTest, InitFromALoadedTranslatorTranslatesAsAFreshInit)
{
    const std::wstring path = Write(Recnik(kTekstovi));
    ASSERT_EQ(1, m_tr->Init(1, path.c_str()));
    // This translator reads the file itself and serves as the yardstick for the shared one.
    auto fresh = std::make_unique<ClTranslator>();
    ASSERT_EQ(1, fresh->Init(1, path.c_str()));
    // Without the file, so that only the loaded translator's texts can answer.
    std::filesystem::remove(path);
    auto shared = std::make_unique<ClTranslator>();
    ASSERT_EQ(1, shared->Init(1, path.c_str(), *m_tr));
    EXPECT_TRUE(shared->IsInitialized());
    EXPECT_EQ(fresh->GetCurrentLanguage(), shared->GetCurrentLanguage());
    EXPECT_EQ(fresh->GetCurrentCodePage(), shared->GetCurrentCodePage());
    ASSERT_EQ(fresh->GetLanguagesCount(), shared->GetLanguagesCount());
    for (int l = 0; l < fresh->GetLanguagesCount(); ++l)
    {
        CString a, b;
        // The two start with different values, so the comparison below also fails if neither call
        // sets its id.
        int idA = -1, idB = -2;
        EXPECT_EQ(fresh->GetLanguageName(l, a), shared->GetLanguageName(l, b));
        EXPECT_EQ(a, b);
        EXPECT_EQ(fresh->GetLanguageId(l, idA), shared->GetLanguageId(l, idB));
        EXPECT_EQ(idA, idB);
    }
    // The dictionary's own source texts are joined by one that is not in it and one with the "$$"
    // prefix, so the marks and prefixes must agree too.
    std::vector<std::wstring> sources{L"Nema", L"$$Nema"};
    for (const auto& texts : kTekstovi)
        sources.push_back(texts[0]);
    for (const std::wstring& source : sources)
        EXPECT_STREQ(fresh->Do(source.c_str()), shared->Do(source.c_str())) << source;
    EXPECT_TRUE(Boxes().empty());

    // Another language, another file or a translator that loaded nothing: the file is read, and
    // here it is missing, as Init alone tells.
    auto never = std::make_unique<ClTranslator>();
    const std::wstring other = (m_folder.Path() / "Other.uln").wstring();
    // Each row breaks one condition for sharing: another language, another path, or a source that
    // was never loaded. Since neither path exists by now, falling back to the file shows up as a
    // failed load with one box.
    const struct
    {
        int language;
        const wchar_t* path;
        const ClTranslator* loaded;
    } kReads[] = {
        {0, path.c_str(), m_tr.get()}, {1, other.c_str(), m_tr.get()}, {1, path.c_str(), never.get()}};
    for (const auto& c : kReads)
    {
        os::ClearMessageBoxLog();
        auto t = std::make_unique<ClTranslator>();
        EXPECT_EQ(0, t->Init(c.language, c.path, *c.loaded)) << c.language;
        EXPECT_FALSE(t->IsInitialized());
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_NE(std::wstring::npos, Boxes()[0].find(L"file is missing"));
    }
    // Taking its own texts reads the file too.
    os::ClearMessageBoxLog();
    // The failed load leaves this translator without its texts, which sets up the check below that
    // the shared one does not depend on it.
    EXPECT_EQ(0, m_tr->Init(1, path.c_str(), *m_tr));
    EXPECT_EQ(1u, Boxes().size());
    // The second translator keeps its texts when the first one is loaded anew.
    EXPECT_STREQ(L"Length", shared->Do(L"Du\u017Eina"));
}

// Do returns a pointer into a ring of 64 buffers inside the translator. A caller may hold the
// result without freeing it, but has to copy it if it must last beyond the next 63 calls.
TEST_F(TranslatorLookupTest, SixtyFourResultsAreValidTogether)
{
    ASSERT_EQ(1, m_tr->Init(0, Write(Recnik(kTekstovi)).c_str()));
    std::vector<const wchar_t*> results;
    for (int i = 0; i < 64; ++i)
        results.push_back(m_tr->Do(std::to_wstring(i).c_str()));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(L"#" + std::to_wstring(i), results[i]) << i;
    const wchar_t* next = m_tr->Do(L"$$next");
    // This compares addresses: the 65th call gets the first buffer again. The old pointer then
    // reads "next", while the second result is still whole.
    EXPECT_EQ(results[0], next);
    EXPECT_STREQ(L"next", results[0]);
    EXPECT_EQ(L"#1", std::wstring(results[1]));
}

// Results are cut to 1023 UTF-16 units, never splitting a character.
TEST_F(TranslatorLookupTest, LongResultsAreCut)
{
    // A result has room for 1023 units and the terminator. The astral text needs 1022 + 2 = 1024
    // units, so its last character is dropped whole and 1022 remain; with 1021 letters in front
    // the same character just fits.
    std::wstring longText(2000, L'x');
    std::wstring longSource(1100, L'y');
    std::wstring astral = std::wstring(1022, L'z') + L"\U0001F600";
    ASSERT_EQ(1, m_tr->Init(1, Write(Recnik({{L"Dugacko", longText}, {L"Zvezda", astral}})).c_str()));
    // A "$$" prefix takes no room in the result, but a "#" does. 511 characters of two units make
    // 1022 and fit even with the "#", at 1023 in all. 512 of them need 1024, so one is dropped
    // with or without the mark. 512 plain letters are far below the limit.
    struct
    {
        std::wstring source;
        std::wstring result;
    } const kCases[] = {
        {L"Dugacko", std::wstring(1023, L'x')},
        {longSource, L"#" + std::wstring(1022, L'y')},
        {L"$$" + longSource, std::wstring(1023, L'y')},
        {L"Zvezda", std::wstring(1022, L'z')},
        {L"$$" + std::wstring(1021, L'z') + L"\U0001F600", std::wstring(1021, L'z') + L"\U0001F600"},
        // Around a length that fits at two units a character, with and without such characters.
        {L"$$" + std::wstring(511, L'\U0001F600'), std::wstring(511, L'\U0001F600')},
        {L"$$" + std::wstring(512, L'\U0001F600'), std::wstring(511, L'\U0001F600')},
        {L"$$" + std::wstring(511, L'a'), std::wstring(511, L'a')},
        {L"$$" + std::wstring(512, L'a'), std::wstring(512, L'a')},
        {std::wstring(511, L'\U0001F600'), L"#" + std::wstring(511, L'\U0001F600')},
        {std::wstring(512, L'\U0001F600'), L"#" + std::wstring(511, L'\U0001F600')},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.result, m_tr->Do(c.source.c_str())) << c.source.size();

    // Transliteration works on the result.
    ASSERT_EQ(1, m_tr->Init(0, Write(Recnik({{L"x", L"x"}})).c_str()));
    // The flag turns U+017E into a plain "z". It acts on the finished result, after the lookup, so
    // the "#" of a text that is not found stays in front.
    m_tr->SetLatinizacija(1);
    EXPECT_STREQ(L"#Duzina", m_tr->Do(L"Du\u017Eina"));
    EXPECT_EQ(std::wstring(1023, L'z'), m_tr->Do((L"$$" + std::wstring(1100, L'\u017E')).c_str()));
}

// A dictionary that cannot be used is told once; the translator then passes texts through.
TEST_F(TranslatorLookupTest, UnusableDictionaryPassesTextsThrough)
{
    SDictionaryFile empty = Recnik({});
    SDictionaryFile version3 = Recnik(kTekstovi);
    // The texts are good and just the version number is not accepted, so this file must be refused
    // for its header alone.
    version3.version = 3;
    // Languages 2 and -1 lie just outside the valid range 0 to 1 of a file with two languages.
    struct
    {
        std::string bytes; // none: the file is missing
        int language;
        const wchar_t* message;
    } const kCases[] = {
        {"", 0, L"file is missing!"},
        {"not a dictionary", 0, L"file is invalid language base!"},
        {version3.Bytes(), 0, L"file is invalid language base!"},
        {Recnik(kTekstovi).Bytes(), 2, L"The Specified language is not supported!"},
        {Recnik(kTekstovi).Bytes(), -1, L"The Specified language is not supported!"},
        {empty.Bytes(), 0, L"ClTranslator::Init Error2 ("},
    };
    std::wstring good = Write(Recnik(kTekstovi), "good.uln");
    for (const auto& c : kCases)
    {
        // A good dictionary is loaded first, so each case also shows that a failed load drops the
        // earlier texts: language 1 would otherwise still answer "Length" below.
        ASSERT_EQ(1, m_tr->Init(1, good.c_str()));
        // "missing.uln" is never written, so that path leads nowhere.
        std::wstring path = c.bytes.empty() ? (m_folder.Path() / "missing.uln").wstring() : Write(c.bytes);
        os::ClearMessageBoxLog();
        EXPECT_EQ(0, m_tr->Init(c.language, path.c_str())) << c.message;
        EXPECT_FALSE(m_tr->IsInitialized());
        std::vector<std::wstring> boxes = Boxes();
        ASSERT_FALSE(boxes.empty()) << c.message;
        // The last box is the one compared, so other boxes may come before it.
        EXPECT_NE(std::wstring::npos, boxes.back().find(c.message)) << boxes.back();
        EXPECT_EQ(MB_OK, os::MessageBoxLog().back().type);
        if (c.bytes.empty())
        {
            EXPECT_EQ(path + L" file is missing!", boxes.back());
        }

        // Without a dictionary there is no "#", even where the quiet flag is 0, since otherwise
        // every text of the program would be marked. The "$$" prefix is still cut off.
        EXPECT_STREQ(L"Du\u017Eina", m_tr->Do(L"Du\u017Eina"));
        EXPECT_STREQ(L"Nema", m_tr->DoAutomatic(L"Nema", 0));
        EXPECT_STREQ(L"World", m_tr->Do(L"$$World"));
        EXPECT_EQ(0, m_tr->GetCurrentLanguage());
        EXPECT_EQ(0, m_tr->GetLanguagesCount());
        EXPECT_EQ(boxes.size(), Boxes().size()) << "told once";
    }
}

TEST_F(TranslatorLookupTest, TranslatorNeverInitialisedPassesTextsThrough)
{
    EXPECT_FALSE(m_tr->IsInitialized());
    EXPECT_STREQ(L"Du\u017Eina", m_tr->Do(L"Du\u017Eina"));
    EXPECT_STREQ(L"World", m_tr->Do(L"$$World"));
    int index = -1;
    EXPECT_EQ(0, m_tr->FindIndexByCrc(0xCADBBE3D, index));
    EXPECT_EQ(0, index);
    // Three calls without a dictionary have been made, yet there is one box.
    EXPECT_EQ(std::vector<std::wstring>{L"ClTranslator not initialized!"}, Boxes());

    // The state goes with a copy.
    auto copy = std::make_unique<ClTranslator>(*m_tr);
    EXPECT_STREQ(L"abc", copy->Do(L"abc"));
    EXPECT_EQ(1u, Boxes().size());
}

TEST_F(TranslatorLookupTest, TranslatesDialogs)
{
    ASSERT_EQ(1, m_tr->Init(1, Write(Recnik(kTekstovi)).c_str()));
    // Texts of edit controls belong to the user and stay as they are, at the top level and inside
    // the nested dialog at index 5. An empty text gets no "#". A parent has to stand before its
    // children in this table, because its handle is read from the list while that list is being
    // filled.
    struct
    {
        const wchar_t* className;
        const wchar_t* text;
        int parent; // index of the parent in this table, -1: the dialog
        const wchar_t* result;
    } const kControls[] = {
        {L"Static", L"Du\u017Eina", -1, L"Length"},
        {L"Edit", L"Du\u017Eina", -1, L"Du\u017Eina"},
        {L"Button", L"Ugao", -1, L"Ugao"},
        {L"Button", L"Nema", -1, L"#Nema"},
        {L"Static", L"", -1, L""},
        {L"#32770", L"Fajl", -1, L"File"},
        {L"Static", L"Otvori", 5, L"Open"},
        {L"Edit", L"Zatvori", 5, L"Zatvori"},
        {L"ZvxEdit", L"Zatvori", 5, L"Zatvori"}, // an edit of the class library
        {L"ZvxStatic", L"$$Zatvori", 5, L"Zatvori"},
    };
    // The mark flag concerns the caption alone: the button "Nema" becomes "#Nema" for both values.
    struct
    {
        int mark;
        const wchar_t* caption;
        const wchar_t* result;
    } const kCaptions[] = {
        {1, L"Nema naslova", L"#Nema naslova"},
        {0, L"Nema naslova", L"Nema naslova"},
        {0, L"Naslov", L"Title"},
    };
    for (const auto& k : kCaptions)
    {
        // Each caption needs a new dialog. After one pass the controls hold translated texts such
        // as "Length", which a second pass would not find and would mark.
        HWND dialog = CreateWindowExW(0, L"#32770", k.caption, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      nullptr, nullptr);
        std::vector<HWND> controls;
        for (size_t i = 0; i < std::size(kControls); ++i)
        {
            const auto& c = kControls[i];
            controls.push_back(CreateWindowExW(0, c.className, c.text, WS_CHILD, 0, 0, 10, 10,
                                               c.parent < 0 ? dialog : controls[c.parent], (HMENU)(i + 100),
                                               nullptr, nullptr));
        }
        // Control 8 has the window class ZvxEdit rather than Edit and a CEdit attached to it; its
        // text must be left alone like that of the plain edits.
        CEdit edit;
        ASSERT_TRUE(edit.Attach(controls[8]));
        m_tr->TranslateDialog(dialog, k.mark);
        for (size_t i = 0; i < std::size(kControls); ++i)
        {
            wchar_t text[1024];
            GetWindowTextW(controls[i], text, 1024);
            EXPECT_STREQ(kControls[i].result, text) << i;
        }
        wchar_t caption[1024];
        GetWindowTextW(dialog, caption, 1024);
        EXPECT_STREQ(k.result, caption);
        // Destroying the dialog destroys its children too, and the attached CEdit has to let go of
        // its handle.
        DestroyWindow(dialog);
        EXPECT_EQ(nullptr, edit.m_hWnd);
    }
    // A null dialog is accepted and ignored.
    m_tr->TranslateDialog(nullptr, 1);
}

TEST_F(TranslatorLookupTest, TranslatesMenusToAnyDepth)
{
    ASSERT_EQ(1, m_tr->Init(1, Write(Recnik(kTekstovi)).c_str()));
    // Unlike with dialogs, the flag here decides the "#" for the menu items themselves, down to
    // the innermost menu. The menus are built anew for each value, as translated items would not
    // be found again.
    for (int mark : {1, 0})
    {
        HMENU bar = CreateMenu(), file = CreatePopupMenu(), more = CreatePopupMenu();
        AppendMenuW(more, MF_STRING, 3, L"Zatvori");
        AppendMenuW(more, MF_STRING, 4, L"Nema");
        AppendMenuW(file, MF_STRING, 1, L"Otvori");
        AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
        // With MF_POPUP the id argument carries the handle of the submenu.
        AppendMenuW(file, MF_POPUP, (UINT_PTR)more, L"Du\u017Eina");
        AppendMenuW(bar, MF_POPUP, (UINT_PTR)file, L"Fajl");
        AppendMenuW(bar, MF_STRING, 2, L"");
        m_tr->TranslateMenu(bar, mark);

        auto text = [](HMENU menu, UINT position)
        {
            wchar_t buffer[1024];
            MENUITEMINFOW item = {};
            item.cbSize = sizeof item;
            item.fMask = MIIM_STRING;
            item.dwTypeData = buffer;
            item.cch = 1024;
            // TRUE makes the second argument a position instead of a command id, which also
            // reaches the submenu items. Position 1 of the file menu is the separator, so "Length"
            // is at 2.
            EXPECT_TRUE(GetMenuItemInfoW(menu, position, TRUE, &item));
            return std::wstring(buffer);
        };
        EXPECT_EQ(L"File", text(bar, 0));
        EXPECT_EQ(L"", text(bar, 1));
        EXPECT_EQ(L"Open", text(file, 0));
        EXPECT_EQ(L"Length", text(file, 2));
        EXPECT_EQ(L"Close", text(more, 0));
        EXPECT_EQ(mark ? L"#Nema" : L"Nema", text(more, 1));
        MENUITEMINFOW separator = {};
        separator.cbSize = sizeof separator;
        separator.fMask = MIIM_FTYPE;
        EXPECT_TRUE(GetMenuItemInfoW(file, 1, TRUE, &separator));
        // The separator has no text to look up and must come through the pass still a separator.
        EXPECT_EQ(MFT_SEPARATOR, separator.fType);
        // This also destroys the two submenus, as they are attached to the bar.
        DestroyMenu(bar);
    }
    m_tr->TranslateMenu(nullptr, 1);
}

} // namespace TranslatorLookupTests
