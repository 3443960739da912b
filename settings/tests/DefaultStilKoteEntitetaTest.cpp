/*
 * Runs a separate probe program against a private registry and checks which dimension-style names
 * it prints and which it leaves in the registry. A test prepares stored values or a style list
 * file, starts the probe with optional changes, then compares its printed lines and afterwards the
 * registry. The printed text for a class is its names joined by "|", then ";" and one more name,
 * which in these cases equals name 0. Order matters: registry checks come after the probe has
 * ended, because the values are written at unload.
 */
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "testkit/LokalniFolderTest.h"
#include "settings/tests/IspisProbe.h"

namespace DefaultStilKoteEntitetaTests
{
namespace
{
const wchar_t* const kSekcija = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\StilKote";

// The table lives in its own program: it reads the registry on first use and writes it when the
// library unloads.
class DefaultStilKoteEntitetaTest : public CLokalniFolderTest
{
protected:
    // What the probe printed, by class ("negativan" too).
    std::map<std::string, std::string> Pokreni(const std::string& argumenti = "")
    {
        std::string komanda = STV_BIN_DIR;
        komanda += "/../tests/settings_default_style_probe " + argumenti;
        return IspisProbe(komanda);
    }
    static std::wstring Tekst(HKEY koren, const wchar_t* ime)
    {
        std::vector<BYTE> podaci;
        // A missing value and one too short for a single character both give "<absent>", a text
        // that cannot be mistaken for a style name used here.
        if (!GetRaw(koren, kSekcija, ime, podaci) || podaci.size() < sizeof(wchar_t)) return L"<absent>";
        return std::wstring(reinterpret_cast<const wchar_t*>(podaci.data()));
    }
    static int Broj(HKEY koren, const wchar_t* ime)
    {
        std::vector<BYTE> podaci;
        // Data that is not exactly four bytes counts as missing and gives -1; the counts expected
        // here are 2 and 3.
        if (!GetRaw(koren, kSekcija, ime, podaci) || podaci.size() != 4) return -1;
        return *reinterpret_cast<const int32_t*>(podaci.data());
    }
};
} // namespace

TEST_F(DefaultStilKoteEntitetaTest, FreshRegistryProposesFirstStyles)
{
    // The list file must exist before the probe starts. It supplies the first name for class 0,
    // "Prvi", while the other classes have no list here and fall back to "Default".
    CKonfigListaStilaKote_Sipka sipke(EConfigListPersistence::None);
    sipke.Add(-1);
    sipke.SetName(0, L"Prvi");
    sipke.Add(-1);
    ASSERT_TRUE(sipke.SaveFile(WidePath("local/Stavrix7.$sks")));
    auto izlaz = Pokreni();
    EXPECT_EQ("Prvi;Prvi", izlaz["0"]);
    for (const char* klasa : {"1", "2", "3", "4", "5", "6", "7", "8"})
        EXPECT_EQ("Default;Default", izlaz[klasa]) << klasa;
    EXPECT_EQ("1", izlaz["negativan"]);
    EXPECT_EQ(L"Prvi", Tekst(HKEY_LOCAL_MACHINE, L"StilKote_0"));
    EXPECT_EQ(L"Default", Tekst(HKEY_CURRENT_USER, L"StilKote_8"));
}

TEST_F(DefaultStilKoteEntitetaTest, NamesOfSubclassesWrittenAtUnload)
{
    // The arguments are triples of class, name and subclass: class 0 gets "B10" at 1, class 3 gets
    // "X" at 2. The stored count is the highest subclass plus one, so 2 and 3, and the skipped
    // subclass 1 of class 3 is filled with "Default".
    auto izlaz = Pokreni("0 B10 1 3 X 2");
    EXPECT_EQ("Default|B10;Default", izlaz["0"]);
    EXPECT_EQ("Default|Default|X;Default", izlaz["3"]);
    EXPECT_EQ("Default;Default", izlaz["6"]);
    for (HKEY koren : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        EXPECT_EQ(L"Default", Tekst(koren, L"StilKote_0"));
        EXPECT_EQ(2, Broj(koren, L"BrojKom_0"));
        EXPECT_EQ(L"B10", Tekst(koren, L"StilKote_0_1"));
        EXPECT_EQ(3, Broj(koren, L"BrojKom_3"));
        EXPECT_EQ(L"Default", Tekst(koren, L"StilKote_3_1"));
        EXPECT_EQ(L"X", Tekst(koren, L"StilKote_3_2"));
    }
    // Changing name 0 later does not touch names already stored: "B10" stays at subclass 1.
    izlaz = Pokreni("0 B12 0");
    EXPECT_EQ("B12|B10;B12", izlaz["0"]);
    EXPECT_EQ("Default|Default|X;Default", izlaz["3"]);
}

// A stored count below 1 keeps name 0, a huge one keeps 16 names; a missing name of a subclass
// is a copy of name 0.
TEST_F(DefaultStilKoteEntitetaTest, StoredCountsAreBounded)
{
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kSekcija, L"BrojKom_2", 0));
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kSekcija, L"BrojKom_4", 0x7FFFFFFF));
    // Stored as an unsigned value but treated as negative, so it falls under the lower bound just
    // like 0.
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kSekcija, L"BrojKom_6", (DWORD)-5));
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kSekcija, L"BrojKom_5", 3));
    ASSERT_TRUE(SetText(HKEY_CURRENT_USER, kSekcija, L"StilKote_5", L"S0"));
    ASSERT_TRUE(SetText(HKEY_CURRENT_USER, kSekcija, L"StilKote_5_1", L"S1"));
    auto izlaz = Pokreni();
    EXPECT_EQ("Default;Default", izlaz["2"]);
    EXPECT_EQ("Default;Default", izlaz["6"]);
    std::string sesnaest = "Default";
    for (int k = 1; k < 16; ++k)
        sesnaest += "|Default";
    EXPECT_EQ(sesnaest + ";Default", izlaz["4"]);
    // The count is 3 but names exist for 0 and 1 only, so the third becomes "S0".
    EXPECT_EQ("S0|S1|S0;S0", izlaz["5"]);
}

} // namespace DefaultStilKoteEntitetaTests
