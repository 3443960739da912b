/*
 * Registers command, menu and toolbar records and compares what comes out with texts and bytes
 * built by hand: the host's menu and toolbar dumps, its command line output, and the script file
 * in the local folder. The registry and the customization state are process-wide singletons, so
 * every test but the last runs its check in a child process and reads the result from the exit
 * code. A test first stores the local folder in the Windows registry, since registration takes the
 * script's path from there. Inside a check the order is add, register, compare; a further
 * registration is preceded by Unregister. Expected texts pass through the translator, so the
 * comparisons hold whatever language is active.
 */
#include "hostcadsvc/AcadCmndRegistry.h"
#include "hostcadsvc/AcadCustomize.h"
#include "hostcadsvc/AcadMenu.h"
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadToolbar.h"
#include "hostcadsvc/AcadToolbars.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/Translator.h"
#include "classlib/CStringArray.h"
#include "host/AcadAutomation.h"
#include "host/Arx.h"
#include "os/Locale.h"
#include "testkit/TempFolderTest.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace AcadCmndRegistryMenuTests
{
namespace
{
// Every record's command handler. Registration needs something to point to, and none of the checks
// runs a command.
void Run() {}

void StoreLocalPath(const std::wstring& folder)
{
    HKEY key;
    CString path = gstrProductKey + L"\\Path";
    // ASSERT_EQ leaves only this helper, which is why it must return void. The calling test goes
    // on after a failure here.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size is in bytes and counts the terminating null: a folder of 2 characters is stored as
    // 3 * sizeof(wchar_t) bytes, and an empty one as the terminator alone.
    RegSetValueExW(key, L"LocalPath", 0, REG_SZ, (const BYTE*)folder.c_str(),
                   (DWORD)((folder.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

std::wstring Tr(const wchar_t* text)
{
    return gPyLang.Do(text);
}

// A mismatch is told on the error stream, where the parent test shows it.
bool Same(const std::wstring& got, const std::wstring& want, const char* what)
{
    if (got == want) return true;
    fprintf(stderr, "%s:\n got: %s\nwant: %s\n", what, os::WideToUtf8(got).c_str(),
            os::WideToUtf8(want).c_str());
    return false;
}

// Gives the bytes a script must have on disk: two per UTF-16 unit, low byte first, with no byte
// order mark. "A" becomes 41 00.
std::string Utf16(const std::wstring& text)
{
    std::string bytes;
    // A character beyond U+FFFF arrives here as two units, and each is split on its own: U+1F600
    // is D83D DE00 and gives 3D D8 00 DE.
    for (char16_t unit : os::WideToUtf16(text))
    {
        bytes += (char)(unit & 0xFF);
        bytes += (char)(unit >> 8);
    }
    return bytes;
}

// The bytes of a file; empty when there is none.
std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    // Binary mode keeps "\r\n" and zero bytes unchanged. The temporary stream is closed at the end
    // of the statement, so the file is complete when a caller then sets its time.
    std::ofstream(path, std::ios::binary) << bytes;
}

// What the product menu's dump prints.
std::wstring MenuDump()
{
    // The output accumulates, so it is emptied first; otherwise the lines printed by a
    // registration would precede the dump.
    host::ClearCommandLineOutput();
    CAcadMenuBar().Dump(L"Stavrix");
    return host::CommandLineOutput();
}

// The records shared by several checks. They are added out of order on purpose: the results are
// sorted by the number in the menu or toolbar record, while command ids follow the order of the
// Add calls. Izv, Tip, Drg, Mrz and Trc therefore get ID_S7Cmd_001 to 005, and records without a
// command use up no id.
void AddEntries(CAcadCmndRegistry& registry)
{
    CAcadCmndInfo izv = {L"Izv", L"Izvestaj o sipkama", Run, 0, L""};
    CAcadMenuInfo izvMenu = {L"", L"Izvestaj", 5040, 1};
    registry.Add(&izv, &izvMenu, nullptr);

    // The fourth field, 1 here and 0 in the other commands, changes the macro: this one is
    // expected as 'TVS7_Tip, the others as ^C^CTVS7_ and the name.
    CAcadCmndInfo tip = {L"Tip", L"Tipska sipka", Run, 1, L""};
    // The last field decides whether the command's name follows the item text after a tab. With 0
    // the item reads "Tipska"; Mreza below has 1 and reads "Mreza", tab, "(Mrz)", each part
    // translated.
    CAcadMenuInfo tipMenu = {L"Sipka", L"Tipska", 520, 0};
    CAcadToolbarInfo tipButton = {L"Razno", L"TipB", L"tip16", L"tip32", 10, L"Dodatak"};
    registry.Add(&tip, &tipMenu, &tipButton);

    // No command and blank texts make a separator. Its number 5010 puts it between the sub-menu's
    // entries (520 and 530) and Izvestaj (5040).
    CAcadMenuInfo separator = {L"", L"", 5010, 0};
    registry.Add(nullptr, &separator, nullptr);

    // Two separators in a row, at 20 and 30, between the buttons at 10 and 40. The toolbar is
    // expected to show one line for them, while the script keeps a line for each.
    CAcadToolbarInfo sep1 = {L"Razno", L"", L"", L"", 20, L""}, sep2 = {L"Razno", L"", L"", L"", 30, L""};
    registry.Add(nullptr, nullptr, &sep2);
    registry.Add(nullptr, nullptr, &sep1);

    // A command with a button but no menu record: it still takes an id, and the item text in its
    // script line is the translated empty text.
    CAcadCmndInfo drugi = {L"Drg", L"Drugi", Run, 0, L""};
    CAcadToolbarInfo drugiButton = {L"Drugi", L"DrgB", L"d16", L"d32", 50, L""};
    registry.Add(&drugi, nullptr, &drugiButton);

    CAcadCmndInfo mreza = {L"Mrz", L"Mreza", Run, 0, L""};
    CAcadMenuInfo mrezaMenu = {L"Sipka", L"Mreza", 530, 1};
    CAcadToolbarInfo mrezaButton = {L"Razno", L"MrzB", L"m16", L"m32", 40, L""};
    registry.Add(&mreza, &mrezaMenu, &mrezaButton);

    CAcadCmndInfo treci = {L"Trc", L"Treci", Run, 0, L""};
    CAcadToolbarInfo treciButton = {L"Treci", L"TrcB", L"t16", L"t32", 60, L""};
    registry.Add(&treci, nullptr, &treciButton);
}

// Fixture that gives each test a temporary folder and a host without menus, toolbars or output
// left by an earlier test.
class AcadCmndRegistryMenuTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // In this style the child starts the test program anew and runs the test from its
        // beginning up to the EXPECT_EXIT. The singletons are thus fresh, and SetUp and the lines
        // before the EXPECT_EXIT run in the child as well.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        host::automation::Reset();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        host::automation::Reset();
        CTempFolderTest::TearDown();
    }
    // Runs a check of the script's path in a fresh process, the local folder "local" made and
    // stored.
    void InFreshProcess(const std::function<bool(const std::string& scriptPath)>& check)
    {
        StoreLocalPath(os::Utf8ToWide(Path("local")));
        std::filesystem::create_directories(Path("local"));
        const std::string scriptPath = Path("local/ZvxCUIScript.txt");
        // The check's result becomes the exit code, 0 for true. std::exit ends the child at once,
        // so TearDown does not run there. The empty pattern accepts whatever the check printed on
        // the error stream.
        EXPECT_EXIT(std::exit(check(scriptPath) ? 0 : 1), ::testing::ExitedWithCode(0), "");
    }
};

// The full name of a toolbar, used both to look it up and in the script: the translated name and
// the product, as in "Razno (Stavrix)" where the translation leaves the name as it is.
std::wstring Key(const wchar_t* toolbar)
{
    return Tr(toolbar) + L" (Stavrix)";
}

bool MenusToolbarsAndScript(const std::string& scriptPath)
{
    // A known starting value, so that the change made by the registration shows: afterwards the
    // locale must be the translator's.
    SetThreadLocale(0);
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    AddEntries(registry);
    registry.Register();
    bool ok = Same(host::CommandLineOutput(), L"\n[" + os::Utf8ToWide(scriptPath) + L"]\n", "output");
    // Same stands to the left of && here and below, so it runs and prints its mismatch even when
    // an earlier comparison has failed.
    ok = Same(std::to_wstring(GetThreadLocale()), std::to_wstring(gPyLang.GetCurrentLCID()), "locale") && ok;

    host::ClearCommandLineOutput();
    CAcadMenuBar().Dump(L"Stavrix");
    const std::wstring sipka = Tr(L"Sipka");
    // Order by number: 520 and 530 inside the sub-menu, then 5010 and 5040. The sub-menu stands
    // where its lowest entry sorts, ahead of the separator, which makes three entries at the top
    // level.
    std::wstring menu = L"MenuBar=<Stavrix> Menus=3\n"
                        L"N:<Stavrix> T:<ID_mnuStavrix> Ni=3\n"
                        L"  N:<" +
                        sipka +
                        L"> T:<ID_S4Mnu_001> Ni=2\n"
                        L"    N:<" +
                        Tr(L"Tipska") + L"> C:<'TVS7_Tip > T:<ID_S7Cmd_002> H:<" + Tr(L"Tipska sipka") +
                        L">\n"
                        L"    N:<" +
                        Tr(L"Mreza") + L"\t(" + Tr(L"Mrz") + L")> C:<^C^CTVS7_Mrz > T:<ID_S7Cmd_004> H:<" +
                        Tr(L"Mreza") +
                        L">\n"
                        L"  --- T:<ID_S4Sep_001>\n"
                        L"  N:<" +
                        Tr(L"Izvestaj") + L"\t(" + Tr(L"Izv") + L")> C:<^C^CTVS7_Izv > T:<ID_S7Cmd_001> H:<" +
                        Tr(L"Izvestaj o sipkama") + L">\n";
    ok = Same(host::CommandLineOutput(), menu, "menu") && ok;

    CAcadToolbars toolbars;
    CStringArray names;
    toolbars.EnumToolbars(names);
    // The names are joined in the order the toolbars were made, which follows their lowest
    // numbers: 10 for Razno, 50 for Drugi, 60 for Treci.
    std::wstring all;
    for (int i = 0; i < names.GetSize(); ++i)
        all += names[i].Str() + std::wstring(L";");
    ok = Same(all, Key(L"Razno") + L";" + Key(L"Drugi") + L";" + Key(L"Treci") + L";", "toolbars") && ok;
    host::ClearCommandLineOutput();
    toolbars.DumpToolbar(Key(L"Razno").c_str());
    toolbars.DumpToolbar(Key(L"Treci").c_str());
    // Razno counts three entries: two buttons and the one separator left of the two asked for.
    // Positions advance with each toolbar, so the third one lies 64 further along both axes than
    // the first (124 against 60). A button's help text has the command's name added in brackets.
    std::wstring dump =
        L"Tulbar (1/3)\n  <" + Key(L"Razno") +
        L"> Nt=3   Pos:<float> x=60 y=60 fl.rows=1\n"
        L"    N:<" +
        Tr(L"TipB") + L"> C:<'TVS7_Tip > T:<ID_S7Cmd_002> H:<" + Tr(L"Tipska sipka") + L" (" + Tr(L"Tip") +
        L")> SI:<tip16> LI:<tip32>\n"
        L"    ---\n"
        L"    N:<" +
        Tr(L"MrzB") + L"> C:<^C^CTVS7_Mrz > T:<ID_S7Cmd_004> H:<" + Tr(L"Mreza") + L" (" + Tr(L"Mrz") +
        L")> SI:<m16> LI:<m32>\n"
        L"Tulbar (3/3)\n  <" +
        Key(L"Treci") +
        L"> Nt=1   Pos:<float> x=124 y=124 fl.rows=1\n"
        L"    N:<" +
        Tr(L"TrcB") + L"> C:<^C^CTVS7_Trc > T:<ID_S7Cmd_005> H:<" + Tr(L"Treci") + L" (" + Tr(L"Trc") +
        L")> SI:<t16> LI:<t32>\n";
    ok = Same(host::CommandLineOutput(), dump, "toolbar dump") && ok;

    // All menu lines come first, then all tool lines, each group sorted by number. A menu line
    // takes its picture from the same Add call's toolbar record, so Izv, which has no button, ends
    // with an empty field. A separator keeps the bare TVS7_ prefix and has no id.
    std::wstring script = L"menu|" + sipka + L"|" + Tr(L"Tipska") + L"|" + Tr(L"Tip") +
                          L"|TVS7_Tip|ID_S7Cmd_002|tip16\r\n"
                          L"menu|" +
                          sipka + L"|" + Tr(L"Mreza") + L"|" + Tr(L"Mrz") +
                          L"|TVS7_Mrz|ID_S7Cmd_004|m16\r\n"
                          L"menu||" +
                          Tr(L"") + L"|" + Tr(L"") +
                          L"|TVS7_||\r\n"
                          L"menu||" +
                          Tr(L"Izvestaj") + L"|" + Tr(L"Izv") +
                          L"|TVS7_Izv|ID_S7Cmd_001|\r\n"
                          L"tool|" +
                          Key(L"Razno") + L"|ID_S7Cmd_002|" + Tr(L"Tipska") + L"|" + Tr(L"Tipska sipka") +
                          L"|" + Tr(L"Dodatak") +
                          L"\r\n"
                          L"tool|" +
                          Key(L"Razno") + L"||" + Tr(L"") + L"|" + Tr(L"") +
                          L"|\r\n"
                          L"tool|" +
                          Key(L"Razno") + L"||" + Tr(L"") + L"|" + Tr(L"") +
                          L"|\r\n"
                          L"tool|" +
                          Key(L"Razno") + L"|ID_S7Cmd_004|" + Tr(L"Mreza") + L"|" + Tr(L"Mreza") +
                          L"|\r\n"
                          L"tool|" +
                          Key(L"Drugi") + L"|ID_S7Cmd_003|" + Tr(L"") + L"|" + Tr(L"Drugi") +
                          L"|\r\n"
                          L"tool|" +
                          Key(L"Treci") + L"|ID_S7Cmd_005|" + Tr(L"") + L"|" + Tr(L"Treci") + L"|\r\n";
    std::ifstream in(scriptPath, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named bytes.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the verdict is reported, as the raw UTF-16 bytes would not be readable in the error
    // output.
    ok = Same(os::Utf8ToWide(bytes == Utf16(script) ? "same" : "differs"), L"same", "script bytes") && ok;

    // A second registration after Unregister fetches the product menu and adds to it.
    registry.Unregister();
    registry.Register();
    // The unique_ptr takes over the object that GetMenu returns. It may be null when there is no
    // such menu, hence the test of product before it is used.
    std::unique_ptr<CAcadMenu> product(CAcadMenuBar().GetMenu(L"Stavrix"));
    ok = Same(product && product->ExistsItem(sipka.c_str()) ? L"yes" : L"no", L"yes", "product menu kept") &&
         ok;
    return ok;
}

TEST_F(AcadCmndRegistryMenuTest, RegisterBuildsMenusToolbarsAndTheScript)
{
    // Without a separator: one is added before the file name.
    StoreLocalPath(os::Utf8ToWide(Path("local")));
    // The folder has to exist beforehand, since registration does not make it;
    // ScriptThatCannotBeWrittenIsLeftOut relies on that.
    std::filesystem::create_directories(Path("local"));
    EXPECT_EXIT(std::exit(MenusToolbarsAndScript(Path("local/ZvxCUIScript.txt")) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

// A product menu that already holds an item of a sub-menu's name: that sub-menu's entries are
// left out, each time it is asked for; the other entries are added after that item.
bool ItemOfASubMenusName()
{
    SetThreadLocale(0);
    const std::wstring sipka = Tr(L"Sipka");
    {
        // The inner block releases this menu object before the registration fetches the product
        // menu itself.
        std::unique_ptr<CAcadMenu> product(CAcadMenuBar().CreateMenu(L"Stavrix", -1));
        if (!product) return false;
        // The item carries the translated text of the sub-menu that Tipska and Mreza ask for,
        // which is what makes the names collide.
        product->AddMenuItem(sipka.c_str(), L"^C^CX ", L"x", L"ID_X");
    }
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    AddEntries(registry);
    registry.Register();
    // The existing item keeps its id ID_X and stays first. Tipska and Mreza are absent, yet
    // Izvestaj and the separator before it are still added, giving three entries.
    const std::wstring menu = L"MenuBar=<Stavrix> Menus=3\n"
                              L"N:<Stavrix> T:<ID_mnuStavrix> Ni=3\n"
                              L"  N:<" +
                              sipka +
                              L"> C:<^C^CX > T:<ID_X> H:<x>\n"
                              L"  --- T:<ID_S4Sep_001>\n"
                              L"  N:<" +
                              Tr(L"Izvestaj") + L"\t(" + Tr(L"Izv") +
                              L")> C:<^C^CTVS7_Izv > T:<ID_S7Cmd_001> H:<" + Tr(L"Izvestaj o sipkama") +
                              L">\n";
    return Same(MenuDump(), menu, "menu");
}

TEST_F(AcadCmndRegistryMenuTest, ItemOfASubMenusNameKeepsThatSubMenuOut)
{
    StoreLocalPath(os::Utf8ToWide(Path("local")));
    std::filesystem::create_directories(Path("local"));
    EXPECT_EXIT(std::exit(ItemOfASubMenusName() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Characters at the end of the BMP, beyond it (a surrogate pair each) and beyond U+10FFFF
// (U+FFFD) in the script's UTF-16LE, in the fields that are not translated: the global name and
// the picture.
bool ScriptBeyondTheBmp(const std::string& scriptPath)
{
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    // Both characters after the Z lie beyond U+FFFF, and U+10FFFF is the last valid one. Each is a
    // single wchar_t here and two units in the script.
    const std::wstring ime = L"Z\U0001F600\U0010FFFF";
    // The std::wstring around the literal makes + append a character; on the bare literal it would
    // move a pointer. The last value, 0x110000, is one past the Unicode range and must come out as
    // U+FFFD.
    const std::wstring slika = std::wstring(L"\uFFFF\U00010000") + (wchar_t)0x110000;
    CAcadCmndInfo komanda = {ime.c_str(), L"Opis", Run, 0, L""};
    CAcadMenuInfo meni = {L"", L"Stavka", 10, 1};
    CAcadToolbarInfo dugme = {L"Razno", L"B", slika.c_str(), L"s32", 10, L""};
    registry.Add(&komanda, &meni, &dugme);
    registry.Register();

    const std::wstring script =
        L"menu||" + Tr(L"Stavka") + L"|" + Tr(ime.c_str()) + L"|TVS7_" + ime + L"|ID_S7Cmd_001|" + slika +
        L"\r\n"
        L"tool|" +
        Key(L"Razno") + L"|ID_S7Cmd_001|" + Tr(L"Stavka") + L"|" + Tr(L"Opis") + L"|\r\n";
    std::ifstream in(scriptPath, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool ok = Same(os::Utf8ToWide(bytes == Utf16(script) ? "same" : "differs"), L"same", "script bytes");
    // The expected script was made with the same conversion helper, so these bytes are written out
    // by hand as an independent check: D83D DE00 DBFF DFFF for the name, FFFF D800 DC00 FFFD for
    // the picture. The length 8 is given because the texts contain zero bytes, which would
    // otherwise end them early.
    for (const std::string& units : {std::string("\x3D\xD8\x00\xDE\xFF\xDB\xFF\xDF", 8),
                                     std::string("\xFF\xFF\x00\xD8\x00\xDC\xFD\xFF", 8)})
        ok = Same(bytes.find(units) != std::string::npos ? L"found" : L"missing", L"found", "units") && ok;
    return ok;
}

TEST_F(AcadCmndRegistryMenuTest, ScriptHoldsTextsBeyondTheBmp)
{
    StoreLocalPath(os::Utf8ToWide(Path("local")));
    std::filesystem::create_directories(Path("local"));
    EXPECT_EXIT(std::exit(ScriptBeyondTheBmp(Path("local/ZvxCUIScript.txt")) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

bool NothingBuiltWhenTheGroupIsLoaded(const std::string& scriptPath)
{
    // The group stavrix7 counts as the product's menus being loaded already. Registration must
    // then build no menu or toolbar and leave the locale alone, but still write the script.
    host::automation::SetMenuGroups({L"ACAD", L"stavrix7"});
    SetThreadLocale(0);
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    AddEntries(registry);
    registry.Register();
    bool ok = Same(std::to_wstring(GetThreadLocale()), L"0", "locale");
    CStringArray names;
    CAcadToolbars().EnumToolbars(names);
    ok = Same(std::to_wstring(names.GetSize()), L"0", "toolbars") && ok;
    host::ClearCommandLineOutput();
    CAcadMenuBar().Dump(L"Stavrix");
    // Dumping a menu that does not exist prints the header with zero counts, so this text means
    // nothing was built.
    ok = Same(host::CommandLineOutput(), L"MenuBar=<Stavrix> Menus=0\nN:<Stavrix> T:<ID_mnuStavrix> Ni=0\n",
              "menu") &&
         ok;
    ok = Same(std::filesystem::exists(scriptPath) ? L"written" : L"absent", L"written", "script") && ok;
    // The answer of the first question stays.
    CAcadCustomize* customize = CAcadCustomize::Instance();
    // The product's group is gone now, but the answer was settled during Register. Both the
    // pointer held from before and a new call of Instance must still say yes.
    host::automation::SetMenuGroups({L"ACAD"});
    ok = Same(customize->IsCustomized() && CAcadCustomize::Instance()->IsCustomized() ? L"yes" : L"no",
              L"yes", "customized") &&
         ok;
    return ok;
}

TEST_F(AcadCmndRegistryMenuTest, LoadedProductGroupGetsOnlyTheScript)
{
    // The folder is stored with its separator this time, so both forms of the setting are covered
    // between the tests.
    StoreLocalPath(os::Utf8ToWide(Path("local/")));
    std::filesystem::create_directories(Path("local"));
    EXPECT_EXIT(std::exit(NothingBuiltWhenTheGroupIsLoaded(Path("local/ZvxCUIScript.txt")) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

bool ScriptThatCannotBeWritten(const std::string& folder)
{
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    AddEntries(registry);
    registry.Register();
    // The path is announced although the file cannot be opened, because its folder does not exist.
    bool ok =
        Same(host::CommandLineOutput(), L"\n[" + os::Utf8ToWide(folder) + L"/ZvxCUIScript.txt]\n", "output");
    registry.Unregister();

    // Without a local folder nothing is written, not even into the current folder.
    StoreLocalPath(L"");
    // Emptied so that the comparison below sees the second registration alone; with no local
    // folder not even a path is printed.
    host::ClearCommandLineOutput();
    registry.Register();
    ok = Same(host::CommandLineOutput(), L"", "no local folder") && ok;
    return ok;
}

TEST_F(AcadCmndRegistryMenuTest, ScriptThatCannotBeWrittenIsLeftOut)
{
    StoreLocalPath(os::Utf8ToWide(Path("missing")));
    std::filesystem::create_directories(Path("cwd"));
    // The current folder is made an empty one, so a script written under a bare file name would
    // show up in the last check.
    std::filesystem::current_path(Path("cwd"));
    EXPECT_EXIT(std::exit(ScriptThatCannotBeWritten(Path("missing")) ? 0 : 1), ::testing::ExitedWithCode(0),
                "");
    EXPECT_FALSE(std::filesystem::exists(Path("missing")));
    EXPECT_TRUE(std::filesystem::is_empty(Path("cwd")));
}

// The script a registration wrote is held again in other forms before the next registration:
// only the same bytes are left as they are; anything else, a difference at either end or where
// one block of the comparison ends and the next begins, is replaced by the lines.
bool HeldScripts(const std::string& scriptPath)
{
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    std::vector<std::wstring> texts;
    // Enough records to make the script longer than two blocks, 32768 bytes: with 150 of them,
    // about 110 UTF-16 units each, spread over a menu line and a tool line.
    for (int i = 0; i < 150; ++i)
        texts.push_back(L"K" + std::to_wstring(i));
    for (const std::wstring& text : texts)
    {
        CAcadCmndInfo komanda = {text.c_str(), L"Opis komande koji je dovoljno dugacak", Run, 0, L""};
        CAcadMenuInfo meni = {L"Sipka", text.c_str(), 10, 1};
        CAcadToolbarInfo dugme = {L"Razno", text.c_str(), L"slika16", L"slika32", 10, L""};
        registry.Add(&komanda, &meni, &dugme);
    }
    registry.Register();
    const std::string script = Bytes(scriptPath);
    // The block size of the comparison under test. The cases at kBlok - 1 and kBlok lie on either
    // side of a block boundary only while the two sizes agree.
    const size_t kBlok = 16384;
    // Ends the check early on a short script, since the cases below index and cut it at kBlok.
    if (!Same(script.size() > 2 * kBlok ? L"long" : L"short", L"long", "script")) return false;

    // Gives the script with one bit of one byte flipped, so the length stays the same and the byte
    // is sure to differ. At 0 the "m" of the first line, 6D, becomes 4D.
    auto other = [&script](size_t at)
    {
        std::string bytes = script;
        bytes[at] ^= 0x20;
        return bytes;
    };
    const struct
    {
        const char* what;
        // False means that no file is put in place, and held is then not used.
        bool present;
        std::string held;
        // Whether the file must keep its old time, meaning that it was not written again.
        bool left;
    } cases[] = {
        {"the same bytes", true, script, true},
        {"a byte more", true, script + "\r", false},
        {"a byte less", true, script.substr(0, script.size() - 1), false},
        {"the first byte other", true, other(0), false},
        {"the last byte other", true, other(script.size() - 1), false},
        {"the last byte of a block other", true, other(kBlok - 1), false},
        {"the first byte of the next block other", true, other(kBlok), false},
        {"only the first block", true, script.substr(0, kBlok), false},
        {"the lines twice", true, script + script, false},
        {"an empty file", true, "", false},
        {"no file", false, "", false},
        {"the same bytes again", true, script, true},
    };
    bool ok = true;
    // A day back, so that a file written during the test cannot carry the same time by chance.
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& c : cases)
    {
        std::filesystem::remove(scriptPath);
        if (c.present)
        {
            WriteBytes(scriptPath, c.held);
            // Set after the write, which would itself renew the time.
            std::filesystem::last_write_time(scriptPath, earlier);
        }
        registry.Unregister();
        registry.Register();
        // The file is looked for first, because last_write_time throws when there is none.
        const bool left =
            std::filesystem::exists(scriptPath) && std::filesystem::last_write_time(scriptPath) == earlier;
        ok = Same(left ? L"left" : L"replaced", c.left ? L"left" : L"replaced", c.what) && ok;
        // Holds for every case: whether the file was left or replaced, it must end up with the
        // script's bytes.
        ok = Same(Bytes(scriptPath) == script ? L"lines" : L"other", L"lines", c.what) && ok;
    }
    return ok;
}

TEST_F(AcadCmndRegistryMenuTest, HeldScriptIsLeftOnlyWhenItHoldsTheLines)
{
    InFreshProcess(HeldScripts);
}

// Without any record the script is empty: written when there is none, left when it is empty.
bool EmptyScript(const std::string& scriptPath)
{
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    registry.Register();
    // Bytes gives an empty string for an absent file too. Setting the time below tells the two
    // apart, since it throws when no file was written.
    bool ok = Same(Bytes(scriptPath) == "" ? L"empty" : L"other", L"empty", "written");
    const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(scriptPath, earlier);
    registry.Unregister();
    registry.Register();
    ok = Same(std::filesystem::last_write_time(scriptPath) == earlier ? L"left" : L"replaced", L"left",
              "held") &&
         ok;
    return ok;
}

TEST_F(AcadCmndRegistryMenuTest, EmptyScriptIsWrittenThenLeft)
{
    InFreshProcess(EmptyScript);
}

// The dump lines of a command's item in a sub-menu and of its button in a toolbar.
std::wstring ItemLine(const wchar_t* item, const wchar_t* name, const wchar_t* id, const wchar_t* help)
{
    // The command's name appears twice: translated in the brackets after the tab, and as it is in
    // the macro. Prva with A1 gives the macro "^C^CTVS7_A1 ". Fits commands whose fourth field is
    // 0 and items whose last field is 1.
    return L"    N:<" + Tr(item) + L"\t(" + Tr(name) + L")> C:<^C^CTVS7_" + name + L" > T:<" + id + L"> H:<" +
           Tr(help) + L">\n";
}
std::wstring ButtonLine(const wchar_t* button, const wchar_t* name, const wchar_t* id, const wchar_t* help,
                        const wchar_t* image)
{
    // The image is a common stem: "b" stands for the pictures b16 and b32. Unlike a menu item, a
    // button has the command's name in its help text instead of its label.
    return L"    N:<" + Tr(button) + L"> C:<^C^CTVS7_" + name + L" > T:<" + id + L"> H:<" + Tr(help) + L" (" +
           Tr(name) + L")> SI:<" + image + L"16> LI:<" + image + L"32>\n";
}

// Two names of a sub-menu or a toolbar that translate to the same text: the entries of both go
// into one sub-menu and one toolbar, made by the first of them, and a separator that one of the
// names asks for goes before the next button of the other.
bool NamesThatTranslateAlike(const std::string&)
{
    SetThreadLocale(0);
    // The whole check rests on the translator giving equal texts with and without the "$$", so
    // this is made sure of first.
    if (!Same(Tr(L"$$Sipka") + L"|" + Tr(L"$$Razno"), Tr(L"Sipka") + L"|" + Tr(L"Razno"), "translations"))
        return false;
    CAcadCmndRegistry& registry = *CAcadCmndRegistry::Instance();
    CAcadCmndInfo prva = {L"A1", L"Opis1", Run, 0, L""}, druga = {L"A2", L"Opis2", Run, 0, L""};
    CAcadMenuInfo prvaMenu = {L"$$Sipka", L"Prva", 10, 1}, drugaMenu = {L"Sipka", L"Druga", 20, 1};
    CAcadToolbarInfo prvoDugme = {L"$$Razno", L"B1", L"b16", L"b32", 10, L""};
    // Asked for under "$$Razno" at 20, between B1 at 10 under that name and B2 at 30 under
    // "Razno"; it must appear between them in the one shared toolbar.
    CAcadToolbarInfo separator = {L"$$Razno", L"", L"", L"", 20, L""};
    CAcadToolbarInfo drugoDugme = {L"Razno", L"B2", L"c16", L"c32", 30, L""};
    registry.Add(&prva, &prvaMenu, &prvoDugme);
    registry.Add(nullptr, nullptr, &separator);
    registry.Add(&druga, &drugaMenu, &drugoDugme);
    registry.Register();

    bool ok = Same(MenuDump(),
                   L"MenuBar=<Stavrix> Menus=1\nN:<Stavrix> T:<ID_mnuStavrix> Ni=1\n  N:<" + Tr(L"Sipka") +
                       L"> T:<ID_S4Mnu_001> Ni=2\n" + ItemLine(L"Prva", L"A1", L"ID_S7Cmd_001", L"Opis1") +
                       ItemLine(L"Druga", L"A2", L"ID_S7Cmd_002", L"Opis2"),
                   "menu");
    CAcadToolbars toolbars;
    CStringArray names;
    toolbars.EnumToolbars(names);
    ok = Same(std::to_wstring(names.GetSize()), L"1", "toolbars") && ok;
    host::ClearCommandLineOutput();
    toolbars.DumpToolbar(Key(L"Razno").c_str());
    return Same(host::CommandLineOutput(),
                L"Tulbar (1/1)\n  <" + Key(L"Razno") + L"> Nt=3   Pos:<float> x=60 y=60 fl.rows=1\n" +
                    ButtonLine(L"B1", L"A1", L"ID_S7Cmd_001", L"Opis1", L"b") + L"    ---\n" +
                    ButtonLine(L"B2", L"A2", L"ID_S7Cmd_002", L"Opis2", L"c"),
                "toolbar dump") &&
           ok;
}

TEST_F(AcadCmndRegistryMenuTest, NamesThatTranslateAlikeShareTheirSubMenuAndToolbar)
{
    InFreshProcess(NamesThatTranslateAlike);
}

// Runs in the test's own process, as it registers nothing and so leaves the registry singleton
// unfilled.
TEST_F(AcadCmndRegistryMenuTest, FacadeGivesNothingForUnknownNames)
{
    CAcadMenuBar bar;
    EXPECT_TRUE(bar.Valid());
    // The unique_ptr frees the object if one is returned after all, so a failure here does not
    // leak.
    EXPECT_EQ(std::unique_ptr<CAcadMenu>(bar.GetMenu(L"Drugi")), nullptr);
    CAcadToolbars toolbars;
    EXPECT_EQ(std::unique_ptr<CAcadToolbar>(toolbars.GetToolbar(L"Nepostojeci")), nullptr);

    // Saving without a file name writes nothing.
    std::filesystem::create_directories(Path("cwd"));
    std::filesystem::current_path(Path("cwd"));
    // The file name is a static member shared by the whole process, so it is emptied here instead
    // of being assumed empty.
    CAcadCustomize::strCuiFilename.Empty();
    CAcadCustomize::Instance()->SaveCustomization();
    EXPECT_TRUE(std::filesystem::is_empty(Path("cwd")));
}
} // namespace

} // namespace AcadCmndRegistryMenuTests
