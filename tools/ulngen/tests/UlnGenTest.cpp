#include "tools/ulngen/TextGatherer.h"
#include "tools/ulngen/UlnWriter.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/Dictionary.h"
#include "coresvc/Translator.h"
#include "testkit/ScratchFolder.h"
#include "stavrix7/ModuleLoader.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

namespace UlnGenTests
{
namespace fs = std::filesystem;

namespace
{
class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "stv-ulngen-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~CTempFolder()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};
} // namespace

TEST(UlnGenTest, GathersTheLiteralArgumentsOfTranslatorCalls)
{
    struct
    {
        const char* source;
        std::vector<std::wstring> texts;
    } const kCases[] = {
        {"gPyLang.Do(L\"Duzina\");", {L"Duzina"}},
        {"pTr->DoAutomatic(L\"Ugao\", 1);", {L"Ugao"}},
        {"gPyLang.Do( L\"Prva \"\n   L\"tacka\" )", {L"Prva tacka"}},
        {"gPyLang.Do(L\"a\\n\\\"q\\\"\\x41\\u017E\\101\\\\\")", {L"a\n\"q\"A\u017EA\\"}},
        {"gPyLang.Do(L\"Du\xC5\xBEina\")", {L"Du\u017Eina"}},
        {"gPyLang.Do(LR\"(Sirovo \"x\")\")", {L"Sirovo \"x\""}},
        {"gPyLang.Do(L\"$$cm\"); gPyLang.Do(L\"$$\");", {L"$$"}},
        {"int n = 1'000; char c = '\"'; gPyLang.Do(L\"posle\");", {L"posle"}},
        {"gPySubLang.Do(L\"\")", {L""}},
        // Not literal texts of a translator call.
        {"// gPyLang.Do(L\"komentar\")\n/* gPyLang.Do(L\"blok\") */", {}},
        {"f(\"gPyLang.Do(L\\\"u tekstu\\\")\");", {}},
        {"gPyLang.Do(text); gPyLang.Do(L\"a\" + b); Do(L\"slobodna\"); x.Dox(L\"druga\");", {}},
        {"gPyLang.Do(L\"nezavrseno", {}},
        // Texts that reach the translator later: marked ones, and the fields of command records.
        {"const S k[] = {{1, ZA_PREVOD(L\"opis\")}, {2, ZA_PREVOD(L\"dva \" L\"dela\")}};",
         {L"opis", L"dva dela"}},
        {"k.m_strName = L\"ZVXNEWVER\"; p->m_strDescription = L\"Opis\";", {L"ZVXNEWVER", L"Opis"}},
        {"CAcadMenuInfo m{.m_strMenu = L\"Meni\", .m_strItem = L\"Stavka\"};", {L"Meni", L"Stavka"}},
        {"k.m_strName = ime; k.m_strNaziv = L\"ne\"; k.m_strName == L\"ne\"; ZA_PREVOD(tekst);", {}},
        // A text chosen by a condition gives both.
        {"gPyLang.Do(a ? L\"Prvi\" : L\"Drugi\"); x->Do(f(a, b) ? L\"Da\" : L\"Ne\");",
         {L"Prvi", L"Drugi", L"Da", L"Ne"}},
        {"gPyLang.Do(a ? L\"x\" + b : L\"y\"); gPyLang.Do(a ? t : L\"z\");", {}},
        // The prompt and keyword list of the command-line prompts, which translate them.
        {"CAds::GetPoint3d(L\"Prva tacka\", L\"Luk/Nazad\", opcija, t, nullptr);",
         {L"Prva tacka", L"Luk/Nazad"}},
        {"GetPoint3d(Prompt(L\"Sledeca\"), n > 0 ? L\"Luk/Kraj\" : L\"Luk\", o, t, &p);",
         {L"Luk/Kraj", L"Luk"}},
        {"CAds::GetOption(L\"Opcija\", reci, i); CAds::GetInt(L\"Broj\", n); GetText(L\"Ime\", 1, t);",
         {L"Opcija", L"Broj", L"Ime"}},
        {"CAds::SelectEntity(L\"Izaberi\", L\"Sve\", klase, t); CAds::GetPovrsina3d(p, L\"Ploca\");",
         {L"Izaberi", L"Sve", L"Ploca"}},
        {"const CAcadCommandLine linija(L\"Selektujte\", L\"Izlaz\", 0);", {L"Selektujte", L"Izlaz"}},
        {"GetPoint3d(L\"a\", L\"b\", L\"treci\"); f.GetPoint3d; CAcadCommandLine::Make(L\"ne\");",
         {L"a", L"b"}},
    };
    for (const auto& c : kCases)
    {
        std::vector<std::wstring> texts;
        gfnGatherTexts(c.source, texts);
        EXPECT_EQ(c.texts, texts) << c.source;
    }
}

TEST(UlnGenTest, WrittenDictionaryServesTheTranslator)
{
    CTempFolder folder;
    fs::path path = folder.Path() / "Test.uln";
    std::vector<std::wstring> dropped;
    std::string error;
    ASSERT_TRUE(gfnWriteUln(path, {{L"Serbian", 0, 1250}, {L"English", 1, 1252}},
                            {{L"Duzina", L"Length"}, {L"Ugao", L"Angle"}, {L"Du zina", L"Other"}, {L"", L""}},
                            dropped, error))
        << error;
    EXPECT_EQ(std::vector<std::wstring>{L"Du zina"}, dropped);

    ClDictionary dictionary;
    ASSERT_EQ(1, dictionary.Load(path.wstring().c_str()));
    EXPECT_EQ(3, dictionary.GetEntryCount());
    EXPECT_EQ(1252, dictionary.GetCodePage(1));

    ClTranslator tr;
    ASSERT_EQ(1, tr.Init(1, path.wstring().c_str()));
    EXPECT_STREQ(L"Length", tr.Do(L"Duzina"));
    EXPECT_STREQ(L"Length", tr.Do(L"Du zina"));
    EXPECT_STREQ(L"Angle", tr.Do(L"Ugao"));
    EXPECT_STREQ(L"#Nema", tr.Do(L"Nema"));
}

TEST(UlnGenTest, RefusesWhatItCannotWrite)
{
    CTempFolder folder;
    std::vector<std::wstring> dropped;
    std::string error;
    fs::path path = folder.Path() / "Test.uln";
    EXPECT_FALSE(gfnWriteUln(path, {{L"Serbian", 0, 1250}}, {{L"a", L"b"}}, dropped, error));
    EXPECT_FALSE(gfnWriteUln(path, {}, {}, dropped, error));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(gfnWriteUln(folder.Path() / "missing" / "Test.uln", {{L"Serbian", 0, 1250}}, {{L"a"}},
                             dropped, error));
    EXPECT_FALSE(error.empty());
}

// The dictionary the build makes beside CoreSvc holds the base language and the empty text.
TEST(UlnGenTest, ProductDictionaryLoads)
{
    fs::path path = fs::path(STV_BIN_DIR) / "Stavrix7.uln";
    os::ClearMessageBoxLog();
    ClTranslator tr;
    ASSERT_EQ(1, tr.Init(0, path.wstring().c_str()));
    EXPECT_EQ(1, tr.GetLanguagesCount());
    EXPECT_EQ(1250, tr.GetCurrentCodePage());
    EXPECT_STREQ(L"", tr.Do(L""));
    // The programs beside the plug-in have their texts in it too.
    EXPECT_STREQ(L"Neuspela instalacija za sve korisnike.", tr.Do(L"Neuspela instalacija za sve korisnike."));
    EXPECT_STREQ(L"Ne moze da se ispita stanje instalacije.",
                 tr.Do(L"Ne moze da se ispita stanje instalacije."));
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

// The texts of the registered commands (names, descriptions, menu and toolbar texts) that the
// product's dictionary has no entry for, after the modules were set up as the plug-in sets
// them up; an error when a module does not set up.
std::string TekstoviBezPrevoda()
{
    for (int i = 0; i < gnModuleCount; ++i)
    {
        std::string put = std::string(STV_BIN_DIR) + "/" + os::WideToUtf8(gaModuleNames[i]) + ".so";
        void* modul = dlopen(put.c_str(), RTLD_NOW);
        auto fn = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (!fn || !fn()->Setup(nullptr)) return "no set-up of " + put;
    }
    ClTranslator tr;
    if (tr.Init(0, (fs::path(STV_BIN_DIR) / "Stavrix7.uln").wstring().c_str()) != 1) return "no dictionary";
    std::string bez;
    int komandi = 0;
    for (const CAcadInfo& info : CAcadCmndRegistry::Instance()->GetEntries())
    {
        for (const CString& tekst : {info.m_strName, info.m_strDescription, info.m_strMenu, info.m_strItem,
                                     info.m_toolbar.m_strToolbar, info.m_toolbar.m_strButton})
            if (!tekst.IsEmpty() && tr.Do(tekst)[0] == L'#')
                bez += os::WideToUtf8((const wchar_t*)tekst) + "\n";
        komandi += info.m_bHasCommand ? 1 : 0;
    }
    return komandi > 0 ? bez : "no command registered";
}

// Template texts that no dialog shows as they stand: the product's message box sets its caption
// and buttons, the bar shaping dialog its row labels, before or after translating; the colour
// palette is not translated; the slab tiling dialog's direction statics draw their Greek letter.
const struct
{
    int id;
    const wchar_t* text;
} kNePrikazuju[] = {{15084, nullptr}, {15002, nullptr}, {1017, nullptr}, {23001, L"fi"}, {23001, L"alpha"}};

bool NePrikazuje(int id, const std::wstring& tekst)
{
    for (const auto& n : kNePrikazuju)
        if (n.id == id && (!n.text || tekst == n.text)) return true;
    return false;
}

// The texts of the dialog templates the modules registered (captions, and every visible control
// but edits, as a dialog translates them) that the product's dictionary has no entry for, each
// with its template id; an error when a module does not set up.
std::string TekstoviSablonaBezPrevoda()
{
    for (int i = 0; i < gnModuleCount; ++i)
    {
        std::string put = std::string(STV_BIN_DIR) + "/" + os::WideToUtf8(gaModuleNames[i]) + ".so";
        void* modul = dlopen(put.c_str(), RTLD_NOW);
        auto fn = modul ? (TvGetDllInterfaceFn)dlsym(modul, "TvGetDllInterface") : nullptr;
        if (!fn || !fn()->Setup(nullptr)) return "no set-up of " + put;
    }
    ClTranslator tr;
    if (tr.Init(0, (fs::path(STV_BIN_DIR) / "Stavrix7.uln").wstring().c_str()) != 1) return "no dictionary";
    std::string bez;
    int sablona = 0;
    for (HINSTANCE modul : ui::DialogTemplateModules())
        for (int id : ui::DialogTemplateIds(modul))
        {
            const ui::DialogTemplate* t = ui::FindDialogTemplateIn(modul, id);
            ++sablona;
            std::vector<std::wstring> tekstovi{t->caption};
            for (const ui::DialogItem& item : t->items)
                if (item.className != L"Edit" && (item.style & WS_VISIBLE)) tekstovi.push_back(item.text);
            for (const std::wstring& tekst : tekstovi)
                if (!tekst.empty() && !NePrikazuje(id, tekst) && tr.Do(tekst.c_str())[0] == L'#')
                    bez += std::to_string(id) + " \"" + os::WideToUtf8(tekst) + "\"\n";
        }
    return sablona > 0 ? bez : "no dialog template registered";
}

// Every text of the product's dialog templates is in its dictionary: no dialog shows a control
// with the mark of a missing translation.
TEST(UlnGenTest, ProductDictionaryHoldsEveryTextOfTheDialogTemplates)
{
    CScratchFolder folder;
    fs::create_directories(folder.Path() / "registry");
    std::ofstream(folder.Path() / "registry" / "HKEY_CURRENT_USER.reg")
        << "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" << folder.Path().string()
        << "/\"\n";
    EXPECT_EXIT(
        {
            std::string bez = TekstoviSablonaBezPrevoda();
            std::fprintf(stderr, "%s", bez.c_str());
            std::exit(bez.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Every command that the modules register has its texts in the product's dictionary, so that
// the host shows the local names without the mark of a missing translation. The modules live
// in a child process, whose settings are written at its exit into the test's own folders.
TEST(UlnGenTest, ProductDictionaryHoldsEveryRegisteredCommand)
{
    CScratchFolder folder;
    fs::create_directories(folder.Path() / "registry");
    std::ofstream(folder.Path() / "registry" / "HKEY_CURRENT_USER.reg")
        << "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" << folder.Path().string()
        << "/\"\n";
    EXPECT_EXIT(
        {
            std::string bez = TekstoviBezPrevoda();
            std::fprintf(stderr, "%s", bez.c_str());
            std::exit(bez.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace UlnGenTests
