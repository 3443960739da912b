// The languages CoreSvc chooses as it loads: a probe program links a CoreSvc placed in a
// test folder beside a test dictionary and prints what the start-up left.
#include "coresvc/RegistryNames.h"
#include "testkit/DictionaryFile.h"
#include "testkit/ScratchFolder.h"
#include "os/Registry.h"
#include "tvdll/TvDllInterface.h"

#include "testkit/RunProgram.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace CoreSvcStartupTests
{
// With C linkage the declaration names the library's one function, although it stands inside a
// namespace.
extern "C" TvDllInterface* TvGetDllInterface();

namespace fs = std::filesystem;

namespace
{
// Each name the probe prints, with its values in printed order; a name printed twice, such as
// "box" for two messages, has two values.
typedef std::map<std::string, std::vector<std::string>> SIzlaz;

// The languages are chosen while the library loads, so each case needs a new process. A test
// writes the settings to the registry, calls Run, and checks the printed lines and the values that
// the start-up stored.
class CoreSvcStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The link stands beside the test dictionary, and start-up looks for Stavrix7.uln in this
        // folder, not where the library was built.
        fs::create_symlink(fs::path(STV_BIN_DIR) / "CoreSvc.so", m_folder.Path() / "CoreSvc.so");
        std::ofstream(m_folder.Path() / "Stavrix7.uln", std::ios::binary)
            << SDictionaryFile::FromTexts({{L"Du\u017Eina", L"Length"}}).Bytes();
    }

    void SetInt(HKEY hive, const wchar_t* name, int32_t value)
    {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(hive, gstrProductInitKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                                                 &key, nullptr));
        // A null name only creates the key.
        if (name) RegSetValueExW(key, name, 0, REG_DWORD, (const BYTE*)&value, sizeof value);
        RegCloseKey(key);
    }
    bool HasValue(HKEY hive, const wchar_t* name)
    {
        HKEY key;
        if (RegOpenKeyExW(hive, gstrProductInitKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        // Null outputs ask only whether the value exists, whatever its type or size.
        bool found = RegQueryValueExW(key, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        RegCloseKey(key);
        return found;
    }

    // Runs the probe with the system code page; it translates "Dužina".
    SIzlaz Run(int codePage = 1252)
    {
        // The library path makes the loader find the linked CoreSvc, STV_ACP sets the system code
        // page, and C5 BE is the UTF-8 form of the third letter. Error output is dropped.
        std::string command = "env LD_LIBRARY_PATH=" + m_folder.Path().string() +
                              " STV_ACP=" + std::to_string(codePage) + " " + STV_BIN_DIR +
                              "/../tests/coresvc_probe Du\xC5\xBEina 2>/dev/null";
        int exitCode;
        std::string out = RunProgram(command, exitCode);
        EXPECT_EQ(0, exitCode);
        SIzlaz izlaz;
        size_t start = 0;
        // Only lines closed by a newline are taken; a last line without one is ignored.
        for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        {
            std::string line = out.substr(start, end - start);
            // The first "=" divides the line, so a value may contain more of them.
            size_t eq = line.find('=');
            izlaz[line.substr(0, eq)].push_back(line.substr(eq + 1));
        }
        return izlaz;
    }
    static std::string One(SIzlaz& izlaz, const std::string& name)
    {
        // A missing or repeated name gives text such as "(0 lines)", so the failed comparison
        // shows the count. Looking up a missing name adds it to the map, hence the reference that
        // is not const.
        return izlaz[name].size() == 1 ? izlaz[name][0]
                                       : "(" + std::to_string(izlaz[name].size()) + " lines)";
    }

    CScratchFolder m_folder;
};
} // namespace

TEST_F(CoreSvcStartupTest, DefaultsGiveTheBaseLanguageToBothTranslators)
{
    SetInt(HKEY_CURRENT_USER, nullptr, 0); // the key exists, so defaults are stored in it
    SIzlaz izlaz = Run(1250);
    EXPECT_EQ("0", One(izlaz, "lang.language"));
    EXPECT_EQ("1250", One(izlaz, "lang.codePage"));
    EXPECT_EQ("1", One(izlaz, "lang.initialized"));
    EXPECT_EQ("0", One(izlaz, "sub.language"));
    EXPECT_EQ("1", One(izlaz, "sub.initialized"));
    EXPECT_EQ("1", One(izlaz, "imperial8"));
    // Rounded to eighths, 1.06 inch is 8.48 eighths, which becomes 8 and so 1.0.
    EXPECT_EQ("1.000000", One(izlaz, "imperialRound"));
    EXPECT_EQ("Du\xC5\xBEina", One(izlaz, "lang.do"));
    EXPECT_TRUE(izlaz["box"].empty());
    // The display shows the language's character set: "Force ASCII" is not read.
    EXPECT_EQ("0", One(izlaz, "lang.latin"));
    // A setting that is read and not found is stored with its default, so its presence afterwards
    // shows that it was read.
    EXPECT_TRUE(HasValue(HKEY_CURRENT_USER, L"Imperial8"));
    EXPECT_FALSE(HasValue(HKEY_CURRENT_USER, L"Force ASCII"));
}

TEST_F(CoreSvcStartupTest, ForceAsciiIsReadOnlyWhenTheCharacterSetsDiffer)
{
    SetInt(HKEY_CURRENT_USER, nullptr, 0);
    SIzlaz izlaz = Run(1252); // the display's character set is 0, the language's 238
    EXPECT_EQ("1", One(izlaz, "lang.latin"));
    // The main translator replaces the letter outside ASCII, while the sub translator keeps it
    // under the same settings.
    EXPECT_EQ("Duzina", One(izlaz, "lang.do"));
    EXPECT_EQ("Du\xC5\xBEina", One(izlaz, "sub.do"));
    EXPECT_TRUE(HasValue(HKEY_CURRENT_USER, L"Force ASCII"));

    // A stored 0 turns the replacement off even though the character sets still differ.
    SetInt(HKEY_CURRENT_USER, L"Force ASCII", 0);
    izlaz = Run(1252);
    EXPECT_EQ("0", One(izlaz, "lang.latin"));

    // English shows in the display's character set.
    SetInt(HKEY_CURRENT_USER, L"Force ASCII", 1);
    // English has code page 1252, the same as the system here, so the stored 1 of "Force ASCII"
    // has no effect.
    SetInt(HKEY_CURRENT_USER, L"Language", 1);
    izlaz = Run(1252);
    EXPECT_EQ("1", One(izlaz, "lang.language"));
    EXPECT_EQ("1252", One(izlaz, "lang.codePage"));
    EXPECT_EQ("0", One(izlaz, "lang.latin"));
    EXPECT_EQ("Length", One(izlaz, "lang.do"));
}

TEST_F(CoreSvcStartupTest, SettingsChooseTheLanguagesAndTheImperialRounding)
{
    // Only the machine's hive is written here, so these settings work without a user's value.
    SetInt(HKEY_LOCAL_MACHINE, L"SubLanguage", 1);
    SetInt(HKEY_LOCAL_MACHINE, L"Imperial8", 0);
    SIzlaz izlaz = Run(1250);
    EXPECT_EQ("0", One(izlaz, "lang.language"));
    EXPECT_EQ("1", One(izlaz, "sub.language"));
    EXPECT_EQ("Length", One(izlaz, "sub.do"));
    EXPECT_EQ("0", One(izlaz, "imperial8"));
    // 1.06 inch is 12.72 twelfths, which becomes 13, and 13 / 12 is 1.083333.
    EXPECT_EQ("1.083333", One(izlaz, "imperialRound")); // 1.06 inch to twelfths
}

// Without a usable dictionary the product still loads its library, tells the user and passes
// texts through; the translators report that they are not usable.
TEST_F(CoreSvcStartupTest, MissingDictionaryIsToldAndTextsPassThrough)
{
    fs::remove(m_folder.Path() / "Stavrix7.uln");
    SIzlaz izlaz = Run(1250);
    std::string missing = (m_folder.Path() / "Stavrix7.uln").string() + " file is missing!";
    // Each of the two translators loads the dictionary for itself, so the same message comes
    // twice.
    EXPECT_EQ((std::vector<std::string>{missing, missing}), izlaz["box"]);
    EXPECT_EQ("0", One(izlaz, "lang.initialized"));
    EXPECT_EQ("0", One(izlaz, "sub.initialized"));
    EXPECT_EQ("Du\xC5\xBEina", One(izlaz, "sub.do"));

    // The file is put back so that the next run can fail only over the language.
    std::ofstream(m_folder.Path() / "Stavrix7.uln", std::ios::binary)
        << SDictionaryFile::FromTexts({{L"x", L"y"}}).Bytes();
    SetInt(HKEY_CURRENT_USER, L"Language", 2);
    izlaz = Run(1250);
    EXPECT_EQ(std::vector<std::string>{"The Specified language is not supported!"}, izlaz["box"]);
    EXPECT_EQ("0", One(izlaz, "lang.initialized"));
    // The sub translator keeps its own language setting, so the refused main language does not
    // touch it and only one message appears.
    EXPECT_EQ("1", One(izlaz, "sub.initialized"));
}

TEST(CoreSvcInterfaceTest, SetupAnswersOneAndOffersNoRegistries)
{
    TvDllInterface* module = TvGetDllInterface();
    ASSERT_NE(nullptr, module);
    // Repeated calls give the same object, so a caller may keep the pointer.
    EXPECT_EQ(module, TvGetDllInterface());
    EXPECT_EQ(1, module->Setup(nullptr));
    module->InitDocument(nullptr);
    module->Cleanup(nullptr);
    // Callers have to expect null here, as this module offers neither registry.
    EXPECT_EQ(nullptr, module->GetCommandRegistry());
    EXPECT_EQ(nullptr, module->GetClassRegistry());
}

} // namespace CoreSvcStartupTests
