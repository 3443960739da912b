#include "coresvc/RegUtility.h"
#include "coresvc/Assert.h"
#include "coresvc/RegistryNames.h"
#include "testkit/TempFolderTest.h"
#include "os/CodePage.h"
#include "os/Registry.h"

#include <cmath>
#include <filesystem>
#include <cstring>
#include <functional>
#include <limits>

namespace RegUtilityTests
{
namespace
{
const CString kSection = gstrProductKey + L"\\Sec";

class RegUtilityTest : public CTempFolderTest
{
protected:
    static std::vector<BYTE> Bytes(const void* data, size_t size)
    {
        return std::vector<BYTE>((const BYTE*)data, (const BYTE*)data + size);
    }
    static std::vector<BYTE> Int(int v) { return Bytes(&v, 4); }
    static std::vector<BYTE> Text(const std::wstring& s)
    {
        return Bytes(s.c_str(), (s.size() + 1) * sizeof(wchar_t));
    }
    // The stored bytes of "Sec"/"v" in a hive, or {0xEE} when there is none.
    static std::vector<BYTE> Stored(HKEY root)
    {
        std::vector<BYTE> data;
        return GetRaw(root, kSection, L"v", data) ? data : std::vector<BYTE>{0xEE};
    }
    static void Store(HKEY root, const std::vector<BYTE>& data, DWORD type = REG_BINARY)
    {
        ASSERT_TRUE(SetRaw(root, kSection, L"v", type, data.data(), (DWORD)data.size()));
    }
};

TEST_F(RegUtilityTest, ReadIntFallsBackAndFillsOnlyMissingValues)
{
    const std::vector<BYTE> none{0xEE}, eight(8, 0x11);
    struct
    {
        const char* what;
        std::function<void()> setUp;
        int expected;
        std::vector<BYTE> user, machine;
        bool written; // anything written by the read
    } cases[] = {
        {"per-user value",
         []
         {
             Store(HKEY_CURRENT_USER, Int(5), REG_DWORD);
             Store(HKEY_LOCAL_MACHINE, Int(9));
         },
         5, Int(5), Int(9), false},
        {"machine value only", [] { Store(HKEY_LOCAL_MACHINE, Int(9), REG_DWORD); }, 9, Int(9), Int(9), true},
        {"no key anywhere", [] {}, 42, none, none, false},
        {"per-user key without the value", [] { MakeKey(HKEY_CURRENT_USER, kSection); }, 42, Int(42), none,
         true},
        {"machine key without the value", [] { MakeKey(HKEY_LOCAL_MACHINE, kSection); }, 42, Int(42), Int(42),
         true},
        // The default written per user must not hide the machine's value.
        {"per-user key without the value, machine value",
         []
         {
             MakeKey(HKEY_CURRENT_USER, kSection);
             Store(HKEY_LOCAL_MACHINE, Int(9), REG_DWORD);
         },
         9, Int(9), Int(9), true},
        {"both keys without the value",
         []
         {
             MakeKey(HKEY_CURRENT_USER, kSection);
             MakeKey(HKEY_LOCAL_MACHINE, kSection);
         },
         42, Int(42), Int(42), true},
        // A stored value of another size is kept: the user's setting is not lost.
        {"per-user value of 8 bytes, machine value",
         [&]
         {
             Store(HKEY_CURRENT_USER, eight);
             Store(HKEY_LOCAL_MACHINE, Int(9), REG_DWORD);
         },
         9, eight, Int(9), false},
        {"per-user value of 8 bytes, no machine key", [&] { Store(HKEY_CURRENT_USER, eight); }, 42, eight,
         none, false},
        {"machine value of 8 bytes, no per-user key", [&] { Store(HKEY_LOCAL_MACHINE, eight); }, 42, Int(42),
         eight, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Path("registry"));
        c.setUp();
        std::string before = Stores();
        int value = -1;
        EXPECT_EQ(CRegUtility().ReadInt(L"Sec", L"v", value, 42, 1), 1);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(Stored(HKEY_CURRENT_USER), c.user);
        EXPECT_EQ(Stored(HKEY_LOCAL_MACHINE), c.machine);
        EXPECT_EQ(Stores() != before, c.written);
        // What the read left behind reads the same.
        value = -1;
        CRegUtility().ReadInt(L"Sec", L"v", value, 42, 1);
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(RegUtilityTest, ReadWithNoKeyAnywhereCreatesNothing)
{
    int value;
    double d;
    wchar_t text[8];
    BYTE bin[3] = {1, 2, 3};
    CRegUtility reg;
    reg.ReadInt(L"Sec", L"i", value, 7, 1);
    reg.ReadDouble(L"Sec", L"d", d, 2.5, 1);
    reg.ReadText(L"Sec", L"t", text, 8, L"dflt", 1);
    reg.ReadBin(L"Sec", L"b", bin, 3, 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(d, 2.5);
    EXPECT_STREQ(text, L"dflt");
    EXPECT_EQ(bin[0] | bin[1] | bin[2], 0);
    EXPECT_EQ(Stores(), "<absent>|<absent>");
}

TEST_F(RegUtilityTest, DoublesReadBackBitIdenticalFromEitherHive)
{
    const double values[] = {0.1,
                             -0.0,
                             1e308,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -1.0 / 3.0};
    CRegUtility reg;
    for (double v : values)
    {
        ASSERT_EQ(reg.WriteDouble(L"Sec", L"v", v, 3, 1), 1);
        EXPECT_EQ(Stored(HKEY_LOCAL_MACHINE), Bytes(&v, 8));
        double fromUser = 0, fromMachine = 0;
        reg.ReadDouble(L"Sec", L"v", fromUser, 7.0, 1);
        HKEY user;
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_WRITE, &user), ERROR_SUCCESS);
        RegDeleteValueW(user, L"v");
        RegCloseKey(user);
        reg.ReadDouble(L"Sec", L"v", fromMachine, 7.0, 1);
        EXPECT_EQ(memcmp(&fromUser, &v, 8), 0) << v;
        EXPECT_EQ(memcmp(&fromMachine, &v, 8), 0) << v;
    }
}

TEST_F(RegUtilityTest, ReadTextTakesWhatFitsWithItsNullAndKeepsWhatDoesNot)
{
    const std::wstring fits(259, L'a'), full(260, L'b');
    const wchar_t unterminated[4] = {L'x', L'y', L'z', L'w'};
    struct
    {
        const char* what;
        std::vector<BYTE> user;
        DWORD room;
        const wchar_t* expected;
    } cases[] = {
        {"259 characters in 260", Text(fits), 260, fits.c_str()},
        {"260 characters in 260", Text(full), 260, L"machine"},
        {"unterminated, filling the buffer", Bytes(unterminated, sizeof unterminated), 4, L"mac"},
        {"unterminated, shorter than the buffer", Bytes(unterminated, 2 * sizeof(wchar_t)), 10, L"xy"},
        {"empty", Text(L""), 10, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Path("registry"));
        Store(HKEY_CURRENT_USER, c.user, REG_SZ);
        SetText(HKEY_LOCAL_MACHINE, kSection, L"v", std::wstring(L"machine").substr(0, c.room - 1));
        std::string before = ReadFile(Path("registry/HKEY_CURRENT_USER.reg"));
        std::vector<wchar_t> buffer(c.room + 1, L'#');
        EXPECT_EQ(CRegUtility().ReadText(L"Sec", L"v", buffer.data(), c.room, L"d", 1), 1);
        EXPECT_STREQ(buffer.data(), c.expected);
        EXPECT_EQ(buffer[c.room], L'#');                                     // nothing beyond the buffer
        EXPECT_EQ(ReadFile(Path("registry/HKEY_CURRENT_USER.reg")), before); // the user's value stays
    }
}

TEST_F(RegUtilityTest, ReadTextWithABufferSmallerThanTheDefaultWarns)
{
    SetText(HKEY_CURRENT_USER, kSection, L"v", L"ok");
    wchar_t buffer[4];
    os::PushMessageBoxAnswer(IDYES);
    CRegUtility().ReadText(L"Sec", L"v", buffer, 4, L"a long default", 1);
    EXPECT_STREQ(buffer, L"ok");
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_NE(os::MessageBoxLog()[0].text.find(L"textBufferSize < defaultDataSize"), std::wstring::npos);
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"INTERNAL WARNING");

    // Going on with no stored value takes as much of the default as fits.
    wchar_t cut[5] = L"####";
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(CRegUtility().ReadText(L"Sec", L"none", cut, 4, L"long", 1), 1);
    EXPECT_STREQ(cut, L"lon");
    EXPECT_EQ(cut[4], L'\0');
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(CRegUtility().ReadText(L"Sec", L"none", cut, 0, L"long", 1), 0); // no room at all
    EXPECT_STREQ(cut, L"lon");
}

TEST_F(RegUtilityTest, ReadTextCurrentUserReadsOnlyTheUsersCopy)
{
    SetText(HKEY_LOCAL_MACHINE, kSection, L"v", L"machine");
    wchar_t buffer[16] = L"unchanged";
    CRegUtility reg;
    EXPECT_EQ(reg.ReadTextCurrentUser(L"Sec", L"v", buffer, 16, L"default", 1), 0);
    EXPECT_STREQ(buffer, L"unchanged");
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kSection));

    SetText(HKEY_CURRENT_USER, kSection, L"v", L"user");
    EXPECT_EQ(reg.ReadTextCurrentUser(L"Sec", L"v", buffer, 16, L"default", 1), 1);
    EXPECT_STREQ(buffer, L"user");
    EXPECT_EQ(reg.ReadTextCurrentUser(L"Sec", L"v", buffer, 4, L"", 1), 0); // too long for 4
    EXPECT_STREQ(buffer, L"user");
}

TEST_F(RegUtilityTest, SectionPathsAndBasePath)
{
    struct
    {
        const wchar_t* base;
        const wchar_t* section;
        int relative;
        CString key;
    } cases[] = {
        {nullptr, L"Funkcionalnost\\Generalno", 1, gstrProductKey + L"\\Funkcionalnost\\Generalno"},
        {nullptr, nullptr, 1, gstrProductKey},
        {nullptr, L"SOFTWARE\\Other", 0, L"SOFTWARE\\Other"},
        {L"SOFTWARE\\Base", L"S", 1, L"SOFTWARE\\Base\\S"},
    };
    for (const auto& c : cases)
    {
        CRegUtility reg = c.base ? CRegUtility(c.base) : CRegUtility();
        EXPECT_EQ(reg.WriteInt(c.section, L"n", 11, 2, c.relative), 1);
        std::vector<BYTE> data;
        EXPECT_TRUE(GetRaw(HKEY_CURRENT_USER, c.key, L"n", data)) << os::WideToUtf8(c.key.Str());
        int n = 0;
        reg.ReadInt(c.section, L"n", n, 0, c.relative);
        EXPECT_EQ(n, 11);
    }
}

TEST_F(RegUtilityTest, WriteReportsAHiveThatFailed)
{
    CRegUtility reg;
    EXPECT_EQ(reg.WriteText(L"Sec", L"v", L"both", 3, 1), 1);
    EXPECT_EQ(Stored(HKEY_CURRENT_USER), Text(L"both"));
    EXPECT_EQ(Stored(HKEY_LOCAL_MACHINE), Text(L"both"));

    std::string stores = Stores();
    EXPECT_EQ(reg.WriteInt(L"Sec", L"v", 1, 4, 1), 1); // the classes root takes writes and keeps nothing
    EXPECT_EQ(Stores(), stores);
    EXPECT_TRUE(os::MessageBoxLog().empty());

    // A machine store that cannot be written: silent, but reported.
    WriteFile(Path("registry/HKEY_LOCAL_MACHINE.reg"), "damaged\n");
    EXPECT_EQ(reg.WriteInt(L"Other", L"v", 7, 3, 1), 0);
    EXPECT_TRUE(os::MessageBoxLog().empty());
    std::vector<BYTE> data;
    EXPECT_TRUE(GetRaw(HKEY_CURRENT_USER, gstrProductKey + L"\\Other", L"v", data));

    // The user's store: a warning; going on leaves the failure in the result.
    WriteFile(Path("registry/HKEY_CURRENT_USER.reg"), "damaged\n");
    os::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(reg.WriteInt(L"Sec", L"v", 7, 2, 1), 0);
    ASSERT_EQ(os::MessageBoxLog().size(), 1u);
    EXPECT_NE(os::MessageBoxLog()[0].text.find(L"CRegUtility::Create error\n" + kSection.Str()),
              std::wstring::npos);
}

// A write leaves a value the hive holds already, its type and data the same, as it is: over a
// store that another process replaced while a batch was open, only what this one changed goes.
TEST_F(RegUtilityTest, AWriteOfTheValueTheHiveHoldsLeavesItAsItIs)
{
    struct SSlucaj
    {
        const char* opis;
        DWORD tip;
        int vrednost;
        DWORD ostaje; // the value after the batch, of type REG_DWORD unless it is ours
    } const slucajevi[] = {
        {"the same value", REG_DWORD, 5, 9},
        {"another value", REG_DWORD, 6, 6},
        {"the same bytes of another type", REG_BINARY, 5, 5},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        Store(HKEY_CURRENT_USER, Int(5), REG_DWORD);
        {
            os::CRegistryBatch batch;
            EXPECT_EQ(Stored(HKEY_CURRENT_USER), Int(5));
            // Another process writes its value meanwhile.
            const std::string tekst = "[" + os::WideToUtf8(kSection.Str()) + "]\n\"v\"=dword:00000009\n";
            WriteFile(Path("registry/other.reg"), tekst);
            std::filesystem::rename(Path("registry/other.reg"), Path("registry/HKEY_CURRENT_USER.reg"));
            CRegUtility reg;
            if (s.tip == REG_DWORD)
                EXPECT_EQ(reg.WriteInt(L"Sec", L"v", s.vrednost, 2, 1), 1);
            else
                EXPECT_EQ(reg.WriteBin(L"Sec", L"v", Int(s.vrednost).data(), 4, 2, 1), 1);
        }
        std::vector<BYTE> data;
        DWORD tip = REG_NONE;
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, kSection, L"v", data, &tip));
        EXPECT_EQ(data, Int((int)s.ostaje));
        EXPECT_EQ(tip, s.ostaje == 9 ? (DWORD)REG_DWORD : s.tip);
    }
}

TEST_F(RegUtilityTest, DecliningTheWriteWarningEndsTheProcess)
{
    WriteFile(Path("registry/HKEY_CURRENT_USER.reg"), "damaged\n");
    EXPECT_EXIT(
        {
            os::PushMessageBoxAnswer(IDNO);
            CRegUtility().WriteInt(L"Sec", L"v", 7, 2, 1);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "CRegUtility::Create error");
    EXPECT_NE(ReadFile(Path("s4error.log")).find("CRegUtility::Create error"), std::string::npos);
}

TEST_F(RegUtilityTest, MissingArgumentsAreFatal)
{
    CRegUtility reg;
    int n;
    wchar_t text[4];
    BYTE bin[1];
    EXPECT_EXIT(reg.WriteText(L"Sec", L"v", nullptr, 3, 1), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(textBuffer\\)");
    EXPECT_EXIT(reg.WriteInt(nullptr, L"v", 1, 3, 0), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(subFolder\\)");
    EXPECT_EXIT(reg.WriteBin(L"Sec", L"v", bin, 0, 3, 1), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(dataSize > 0\\)");
    EXPECT_EXIT(reg.ReadInt(L"Sec", nullptr, n, 0, 1), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(keyName\\)");
    EXPECT_EXIT(reg.ReadBin(L"Sec", L"v", bin, 0, 1), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(defaultDataSize > 0\\)");
    EXPECT_EXIT(reg.ReadText(L"Sec", L"v", text, 4, nullptr, 1), ::testing::ExitedWithCode(kAssertExitCode),
                "ASSERT\\(lpDefaultData\\)");
    EXPECT_EXIT(reg.ReadTextCurrentUser(nullptr, L"v", text, 4, L"", 0),
                ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(keyFolder\\)");
}

// ---- persistence ----

TEST_F(RegUtilityTest, FilerSectionsNest)
{
    CRegFiler top(L"", nullptr);
    CRegFiler funk(L"Funkcionalnost", &top);
    CRegFiler sipka(L"Sipka", &funk);
    CRegFiler same(L"", &funk);
    EXPECT_EQ(funk.GetSection(), L"Funkcionalnost");
    EXPECT_EQ(sipka.GetSection(), L"Funkcionalnost\\Sipka");
    EXPECT_EQ(same.GetSection(), L"Funkcionalnost");

    EXPECT_EQ(sipka.writeInt(L"n", 5), 1);
    std::vector<BYTE> data;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        EXPECT_TRUE(
            GetRaw(root, L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Funkcionalnost\\Sipka", L"n", data));
    same.writeString(L"s", L"shared");
    EXPECT_EQ(funk.readString(L"s", L""), L"shared");
    top.writeDouble(L"d", 0.25);
    EXPECT_EQ(CRegFiler(L"", nullptr).readDouble(L"d", 0), 0.25);
}

TEST_F(RegUtilityTest, FilerStringsHoldUpTo8191Characters)
{
    CRegFiler filer(L"Long", nullptr);
    const std::wstring longest(8191, L'q');
    filer.writeString(L"s", longest.c_str());
    EXPECT_EQ(filer.readString(L"s", L"d").Str(), longest);
    filer.writeString(L"s", (longest + L"q").c_str());
    EXPECT_EQ(filer.readString(L"s", L"d"), L"d");
}

class CInner : public ARegPersistent
{
public:
    int m_n = 1;
    void ToRegistry(CRegFiler& parent, const CString& section) const override
    {
        CRegFiler filer(section, &parent);
        filer.writeInt(L"N", m_n);
    }
    void FromRegistry(CRegFiler& parent, const CString& section) override
    {
        CRegFiler filer(section, &parent);
        m_n = filer.readInt(L"N", 1);
    }
};

class COuter : public ARegPersistent
{
public:
    double m_d = 0.5;
    CString m_s = L"s";
    CInner m_inner;
    void ToRegistry(CRegFiler& parent, const CString& section) const override
    {
        CRegFiler filer(section, &parent);
        filer.writeDouble(L"D", m_d);
        filer.writeString(L"S", m_s);
        m_inner.ToRegistry(filer, L"Inner");
    }
    void FromRegistry(CRegFiler& parent, const CString& section) override
    {
        CRegFiler filer(section, &parent);
        m_d = filer.readDouble(L"D", 0.5);
        m_s = filer.readString(L"S", L"s");
        m_inner.FromRegistry(filer, L"Inner");
    }
};

TEST_F(RegUtilityTest, PersistentObjectsRoundTripThroughNestedSections)
{
    CRegFiler top(L"Funkcionalnost", nullptr);
    COuter fresh;
    fresh.FromRegistry(top, L"Grupa");
    EXPECT_EQ(fresh.m_d, 0.5);
    EXPECT_EQ(fresh.m_inner.m_n, 1);

    COuter written;
    written.m_d = -2.75;
    written.m_s = L"tekst";
    written.m_inner.m_n = 17;
    written.ToRegistry(top, L"Grupa");
    COuter read;
    read.FromRegistry(top, L"Grupa");
    EXPECT_EQ(read.m_d, -2.75);
    EXPECT_EQ(read.m_s, L"tekst");
    EXPECT_EQ(read.m_inner.m_n, 17);
    std::vector<BYTE> data;
    EXPECT_TRUE(GetRaw(HKEY_LOCAL_MACHINE, gstrProductKey + L"\\Funkcionalnost\\Grupa\\Inner", L"N", data));
}
} // namespace

} // namespace RegUtilityTests
