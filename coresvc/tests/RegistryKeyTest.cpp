#include "coresvc/RegistryKey.h"
#include "coresvc/Assert.h"
#include "coresvc/RegistryNames.h"
#include "classlib/CStringArray.h"
#include "testkit/TempFolderTest.h"
#include "os/Registry.h"

#include <filesystem>
#include <functional>

namespace RegistryKeyTests
{
namespace
{
const wchar_t* const kKey = L"SOFTWARE\\Test\\Key";

class RegistryKeyTest : public CTempFolderTest
{
};

TEST_F(RegistryKeyTest, KeyWithUnknownAccessIsInvalidAndTouchesNothing)
{
    CRegistryKey key(kKey, eLoc_CurrentUser, (ERegAccess)0x1234);
    EXPECT_FALSE(key.bValid);
    EXPECT_EQ(key.GetLastError(), 0u);
    DWORD value;
    CString text = L"old";
    EXPECT_FALSE(key.ReadInteger(L"x", value));
    EXPECT_EQ(value, 0x0BADF00Du);
    EXPECT_EQ(key.GetLastError(), 0u);
    EXPECT_FALSE(key.ReadString(L"x", 10, text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(key.WriteInteger(L"x", 1));
    EXPECT_EQ(key.GetLastError(), 0u);
    EXPECT_EQ(Stores(), "<absent>|<absent>");
}

TEST_F(RegistryKeyTest, OpenForReadFailsOnMissingKeyAndWriteCreatesIt)
{
    CRegistryKey missing(kKey, eLoc_LocalMachine, eAcc_Read);
    EXPECT_FALSE(missing.bValid);
    EXPECT_EQ(missing.GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);

    CRegistryKey created(kKey, eLoc_LocalMachine, eAcc_Write);
    EXPECT_TRUE(created.bValid);
    EXPECT_EQ(created.GetLastError(), 0u);
    EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, kKey));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kKey));
}

// A write leaves a value the key holds already, of the same type and data, as it is: over a
// store that another process replaced while a batch was open, only what this one changed goes.
TEST_F(RegistryKeyTest, AWriteOfTheValueTheKeyHoldsLeavesItAsItIs)
{
    struct SSlucaj
    {
        const char* opis;
        std::function<bool(CRegistryKey&)> pisi;
        std::string ostaje; // the value's line after the batch
    } const slucajevi[] = {
        {"the same number", [](CRegistryKey& k) { return k.WriteInteger(L"v", 5); }, "\"v\"=dword:00000009"},
        {"another number", [](CRegistryKey& k) { return k.WriteInteger(L"v", 6); }, "\"v\"=dword:00000006"},
        {"the same text", [](CRegistryKey& k) { return k.WriteString(L"t", L"a"); }, "\"t\"=\"b\""},
        {"another text", [](CRegistryKey& k) { return k.WriteString(L"t", L"c"); }, "\"t\"=\"c\""},
        {"the same bytes as a number",
         [](CRegistryKey& k)
         {
             CByteArray bajtovi;
             for (BYTE b : {5, 0, 0, 0})
                 bajtovi.Add(b);
             return k.WriteBinary(L"v", bajtovi);
         },
         "\"v\"=hex:05,00,00,00"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        {
            CRegistryKey key(kKey, eLoc_CurrentUser, eAcc_Write);
            ASSERT_TRUE(key.WriteInteger(L"v", 5));
            ASSERT_TRUE(key.WriteString(L"t", L"a"));
        }
        {
            os::CRegistryBatch batch;
            CRegistryKey key(kKey, eLoc_CurrentUser, eAcc_Write);
            // Another process writes its values meanwhile.
            WriteFile(Path("registry/other.reg"),
                      "[SOFTWARE\\Test\\Key]\n\"v\"=dword:00000009\n\"t\"=\"b\"\n");
            std::filesystem::rename(Path("registry/other.reg"), Path("registry/HKEY_CURRENT_USER.reg"));
            EXPECT_TRUE(s.pisi(key));
            EXPECT_EQ(key.GetLastError(), 0u);
        }
        const std::string tekst = ReadFile(Path("registry/HKEY_CURRENT_USER.reg"));
        EXPECT_NE(tekst.find(s.ostaje + "\n"), std::string::npos) << tekst;
    }
}

TEST_F(RegistryKeyTest, ReadIntegerAcceptsOnlyDwords)
{
    SetDword(HKEY_CURRENT_USER, kKey, L"dword", 7);
    SetText(HKEY_CURRENT_USER, kKey, L"shortText", L"");                     // one character: fits 4 bytes
    SetText(HKEY_CURRENT_USER, kKey, L"longText", L"12345");                 // does not fit 4 bytes
    SetRaw(HKEY_CURRENT_USER, kKey, L"twoBytes", REG_BINARY, "\x01\x02", 2); // fits, wrong type
    struct
    {
        const wchar_t* name;
        bool ok;
        DWORD value;
        DWORD error;
    } cases[] = {
        {L"dword", true, 7, 0},
        {L"missing", false, 0x0BADF00D, ERROR_FILE_NOT_FOUND},
        {L"shortText", false, 0x0BADF00D, ERROR_INVALID_DATA},
        {L"longText", false, 0x0BADF00D, ERROR_MORE_DATA},
        {L"twoBytes", false, 0x0BADF00D, ERROR_INVALID_DATA},
    };
    CRegistryKey key(kKey, eLoc_CurrentUser, eAcc_Read);
    ASSERT_TRUE(key.bValid);
    for (const auto& c : cases)
    {
        DWORD value = 1;
        EXPECT_EQ(key.ReadInteger(c.name, value), c.ok) << os::WideToUtf8(c.name);
        EXPECT_EQ(value, c.value) << os::WideToUtf8(c.name);
        EXPECT_EQ(key.GetLastError(), c.error) << os::WideToUtf8(c.name);
    }
}

TEST_F(RegistryKeyTest, ReadStringChecksTypeAndTerminationAndCutsToMaximum)
{
    SetText(HKEY_CURRENT_USER, kKey, L"text", L"ABCDEFGH");
    const wchar_t unterminated[] = {L'A', L'B'};
    SetRaw(HKEY_CURRENT_USER, kKey, L"unterminated", REG_SZ, unterminated, sizeof unterminated);
    SetRaw(HKEY_CURRENT_USER, kKey, L"empty", REG_SZ, nullptr, 0);
    SetRaw(HKEY_CURRENT_USER, kKey, L"expand", REG_EXPAND_SZ, L"%TMP%", 6 * sizeof(wchar_t));
    SetRaw(HKEY_CURRENT_USER, kKey, L"halfChar", REG_SZ, "\x41\x00\x00\x00\x00\x00", sizeof(wchar_t) + 2);
    SetDword(HKEY_CURRENT_USER, kKey, L"dword", 7);
    struct
    {
        const wchar_t* name;
        int maxLength;
        bool ok;
        const wchar_t* text;
        DWORD error;
    } cases[] = {
        {L"text", 5, true, L"ABCDE", 0},
        {L"text", 8, true, L"ABCDEFGH", 0},
        {L"text", 0, true, L"", 0},
        {L"expand", 100, true, L"%TMP%", 0},
        {L"empty", 100, true, L"", 0},
        {L"unterminated", 100, false, L"", ERROR_INVALID_DATA},
        {L"halfChar", 100, false, L"", ERROR_INVALID_DATA},
        {L"dword", 100, false, L"", ERROR_INVALID_DATA},
        {L"missing", 100, false, L"", ERROR_FILE_NOT_FOUND},
    };
    CRegistryKey key(kKey, eLoc_CurrentUser, eAcc_Read);
    for (const auto& c : cases)
    {
        CString text = L"previous";
        EXPECT_EQ(key.ReadString(c.name, c.maxLength, text), c.ok) << os::WideToUtf8(c.name);
        EXPECT_EQ(text, c.text) << os::WideToUtf8(c.name);
        EXPECT_EQ(key.GetLastError(), c.error) << os::WideToUtf8(c.name);
    }
}

TEST_F(RegistryKeyTest, WritesReadBackWithTheirTypes)
{
    CRegistryKey key(kKey, eLoc_CurrentUser, eAcc_Write);
    CByteArray bytes;
    for (BYTE b : {0, 1, 255})
        bytes.Add(b);
    EXPECT_TRUE(key.WriteString(L"", L"default"));
    EXPECT_TRUE(key.WriteInteger(L"n", 0xFFFFFFFF));
    EXPECT_TRUE(key.WriteBinary(L"bin", bytes));
    EXPECT_FALSE(key.WriteString(L"null", nullptr));
    EXPECT_EQ(key.GetLastError(), (DWORD)ERROR_INVALID_DATA);

    CRegistryKey reader(kKey, eLoc_CurrentUser, eAcc_Read);
    CString text;
    DWORD n, type;
    CByteArray read;
    EXPECT_TRUE(reader.ReadString(L"", 100, text));
    EXPECT_EQ(text, L"default");
    EXPECT_TRUE(reader.ReadInteger(L"n", n));
    EXPECT_EQ(n, 0xFFFFFFFFu);
    EXPECT_TRUE(reader.ReadBinary(L"bin", read));
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read[2], 255);
    EXPECT_TRUE(reader.Type(L"bin", type));
    EXPECT_EQ(type, (DWORD)REG_BINARY);
    EXPECT_FALSE(reader.Type(L"null", type));
    EXPECT_EQ(type, 0xDEADBEEFu);
    EXPECT_FALSE(reader.ReadBinary(L"n", read));
    EXPECT_EQ(reader.GetLastError(), (DWORD)ERROR_INVALID_DATA);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST_F(RegistryKeyTest, DeleteTellsValuesFromKeys)
{
    const wchar_t* const root = L"SOFTWARE\\Test\\Key";
    auto build = [&]
    {
        SetDword(HKEY_CURRENT_USER, root, L"Twin", 1);
        SetDword(HKEY_CURRENT_USER, L"SOFTWARE\\Test\\Key\\Twin\\A\\B", L"deep", 2);
        SetDword(HKEY_CURRENT_USER, L"SOFTWARE\\Test\\Key\\Twin\\C", L"side", 3);
    };
    auto hasValue = [&]
    {
        std::vector<BYTE> data;
        return GetRaw(HKEY_CURRENT_USER, root, L"Twin", data);
    };
    auto hasKey = [&] { return KeyExists(HKEY_CURRENT_USER, L"SOFTWARE\\Test\\Key\\Twin"); };
    build();
    {
        CRegistryKey key(root, eLoc_CurrentUser, eAcc_Write);
        EXPECT_TRUE(key.Delete(L"Twin", eCtx_Value));
        EXPECT_FALSE(hasValue());
        EXPECT_TRUE(hasKey());
        EXPECT_FALSE(key.Delete(L"Twin", eCtx_Value)); // only a key is left
        EXPECT_EQ(key.GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
        EXPECT_TRUE(hasKey());
    }
    build();
    {
        CRegistryKey key(root, eLoc_CurrentUser, eAcc_Write);
        EXPECT_TRUE(key.Delete(L"Twin", eCtx_Key));
        EXPECT_FALSE(hasKey());
        EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"SOFTWARE\\Test\\Key\\Twin\\A\\B"));
        EXPECT_TRUE(hasValue());
        EXPECT_TRUE(key.Delete(L"Twin", eCtx_ValueOrKey)); // the value
        EXPECT_FALSE(hasValue());
        EXPECT_FALSE(key.Delete(L"Twin", eCtx_ValueOrKey)); // neither is left
        EXPECT_FALSE(key.Delete(nullptr, eCtx_Key));
    }
    build();
    {
        CRegistryKey key(root, eLoc_CurrentUser, eAcc_Write);
        EXPECT_TRUE(key.Delete(L"Twin", eCtx_ValueOrKey));
        EXPECT_TRUE(key.Delete(L"Twin", eCtx_ValueOrKey)); // now the tree
        EXPECT_FALSE(hasKey());
        EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, root));
    }
}

TEST_F(RegistryKeyTest, EnumListsSubkeysValuesTypesAndLargestSize)
{
    SetText(HKEY_CURRENT_USER, kKey, L"", L"default");
    SetDword(HKEY_CURRENT_USER, kKey, L"n", 1);
    SetRaw(HKEY_CURRENT_USER, kKey, L"bin", REG_BINARY, "0123456789abcdefghij0123456789abcdefghij", 40);
    MakeKey(HKEY_CURRENT_USER, L"SOFTWARE\\Test\\Key\\Alpha");
    MakeKey(HKEY_CURRENT_USER, L"SOFTWARE\\Test\\Key\\beta\\deeper");

    CRegistryKey key(kKey, eLoc_CurrentUser, eAcc_Read);
    CStringArray subkeys, values;
    CDWordArray types;
    DWORD maxSize = 0;
    ASSERT_TRUE(key.Enum(subkeys, values, types, maxSize));
    ASSERT_EQ(subkeys.GetSize(), 2);
    EXPECT_EQ(subkeys[0], L"Alpha");
    EXPECT_EQ(subkeys[1], L"beta");
    ASSERT_EQ(values.GetSize(), 3);
    ASSERT_EQ(types.GetSize(), 3);
    EXPECT_EQ(values[0], L"");
    EXPECT_EQ(types[0], (DWORD)REG_SZ);
    EXPECT_EQ(values[1], L"n");
    EXPECT_EQ(types[1], (DWORD)REG_DWORD);
    EXPECT_EQ(values[2], L"bin");
    EXPECT_EQ(types[2], (DWORD)REG_BINARY);
    EXPECT_EQ(maxSize, 40u);
}

TEST_F(RegistryKeyTest, CopyTakesValuesAndWholeSubtrees)
{
    const std::wstring longText(300, L'x'); // larger than the room for the unnamed value
    SetText(HKEY_CURRENT_USER, L"SOFTWARE\\Src", L"", longText);
    SetDword(HKEY_CURRENT_USER, L"SOFTWARE\\Src", L"n", 5);
    SetRaw(HKEY_CURRENT_USER, L"SOFTWARE\\Src", L"bin", REG_BINARY, "\x00\x01\x02", 3);
    SetText(HKEY_CURRENT_USER, L"SOFTWARE\\Src\\A\\B\\C", L"deep", L"bottom");
    SetDword(HKEY_CURRENT_USER, L"SOFTWARE\\Src\\A", L"mid", 9);
    MakeKey(HKEY_CURRENT_USER, L"SOFTWARE\\Src\\Empty");

    CRegistryKey source(L"SOFTWARE\\Src", eLoc_CurrentUser, eAcc_Read);
    CRegistryKey target(L"SOFTWARE\\Dst", eLoc_CurrentUser, eAcc_Write);
    ASSERT_TRUE(target.Copy(source));

    std::vector<BYTE> a, b;
    DWORD typeA, typeB;
    for (auto [path, name] :
         {std::pair{L"", L""}, {L"", L"n"}, {L"", L"bin"}, {L"\\A\\B\\C", L"deep"}, {L"\\A", L"mid"}})
    {
        std::wstring from = std::wstring(L"SOFTWARE\\Src") + path, to = std::wstring(L"SOFTWARE\\Dst") + path;
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, from.c_str(), name, a, &typeA));
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, to.c_str(), name, b, &typeB))
            << os::WideToUtf8(to + L":" + name);
        EXPECT_EQ(a, b);
        EXPECT_EQ(typeA, typeB);
    }
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, L"SOFTWARE\\Dst\\Empty"));

    // A copy into the source's own tree would not end; it is refused.
    CRegistryKey inside(L"SOFTWARE\\Src\\A\\Copy", eLoc_CurrentUser, eAcc_Write);
    EXPECT_FALSE(inside.Copy(source));
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"SOFTWARE\\Src\\A\\Copy\\A"));

    CRegistryKey readOnlyTarget(L"SOFTWARE\\Dst", eLoc_CurrentUser, eAcc_Read);
    CRegistryKey missing(L"SOFTWARE\\Missing", eLoc_CurrentUser, eAcc_Read);
    EXPECT_FALSE(readOnlyTarget.Copy(missing));
}

TEST_F(RegistryKeyTest, CopyConstructorTakesOverTheHandle)
{
    SetDword(HKEY_CURRENT_USER, kKey, L"n", 3);
    CRegistryKey first(kKey, eLoc_CurrentUser, eAcc_Read);
    CRegistryKey second(first);
    DWORD n;
    EXPECT_TRUE(second.bValid);
    EXPECT_TRUE(second.ReadInteger(L"n", n));
    EXPECT_EQ(n, 3u);
    EXPECT_FALSE(first.ReadInteger(L"n", n));
}

// ---- host releases ----

class HostLookupTest : public CTempFolderTest
{
protected:
    static void Install(const CString& root) { MakeKey(HKEY_LOCAL_MACHINE, root); }
    static void Choose(DWORD version, const CString& initKey = gstrProductInitKey)
    {
        SetDword(HKEY_LOCAL_MACHINE, initKey, gstrAcadVer, version);
    }
};

TEST_F(HostLookupTest, InstalledReleasesAndTheChosenOne)
{
    EXPECT_EQ(CRegistryKey::EnumAutoCADVersions(nullptr), 0);
    EXPECT_FALSE(CRegistryKey::IsAutoCADInstalled());

    Install(gstrAcadKeyR18_0);
    Install(gstrAcadKeyR18_2);
    EAutoCADVersion found[3] = {};
    EXPECT_EQ(CRegistryKey::EnumAutoCADVersions(found), 2);
    EXPECT_EQ(found[0], eVer_2010);
    EXPECT_EQ(found[1], eVer_2012);
    int plain[3] = {};
    EXPECT_EQ(CRegistryKey::EnumCADVersions(plain), 2);
    EXPECT_EQ(plain[1], 3);

    Choose(2);
    EXPECT_FALSE(CRegistryKey::IsCADInstalled());
    Choose(3);
    EXPECT_TRUE(CRegistryKey::IsCADInstalled());
}

TEST_F(HostLookupTest, ChosenReleaseOfEachGeneration)
{
    EXPECT_EQ(CRegistryKey::GetAutoCADVersion(0), eVer_NotInstalled);
    CString gen6 = gstrProductInitKey, gen4 = gstrProductInitKey;
    gen6.Replace(L"Stavrix7", L"Stavrix6");
    gen4.Replace(L"Stavrix7", L"Stavrix4");
    Choose(1);
    Choose(2, gen6);
    Choose(3, gen4);
    EXPECT_EQ(gen6, L"SOFTWARE\\Torvanex\\Stavrix6 (A10.x64)\\Init");
    EXPECT_EQ(CRegistryKey::GetAutoCADVersion(0), eVer_2010);
    EXPECT_EQ(CRegistryKey::GetAutoCADVersion(-1), eVer_2011);
    EXPECT_EQ(CRegistryKey::GetCADVersion(-2), 3);
    EXPECT_EQ(CRegistryKey::GetCADVersion(5), 1);

    for (DWORD outside : {0u, 4u, 0xFFFFFFFFu})
    {
        Choose(outside);
        EXPECT_EQ(CRegistryKey::GetAutoCADVersion(0), eVer_NotInstalled) << outside;
    }
    SetText(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, L"2");
    EXPECT_EQ(CRegistryKey::GetAutoCADVersion(0), eVer_NotInstalled);
}

TEST_F(HostLookupTest, SetVersionAcceptsOnlySupportedReleases)
{
    EXPECT_FALSE(CRegistryKey::SetCADVersion(0));
    EXPECT_FALSE(CRegistryKey::SetCADVersion(4));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, gstrProductInitKey));
    EXPECT_TRUE(CRegistryKey::SetAutoCADVersion(eVer_2011));
    EXPECT_EQ(CRegistryKey::GetAutoCADVersion(0), eVer_2011);
}

TEST_F(HostLookupTest, NamesOfReleases)
{
    EXPECT_EQ(CRegistryKey::GetAcadName(eVer_2010), L"AutoCAD 2010");
    EXPECT_EQ(CRegistryKey::GetCadName(2), L"AutoCAD 2011");
    EXPECT_EQ(CRegistryKey::GetCadName(3), L"AutoCAD 2012");
    for (int other : {-1, 0, 4})
        EXPECT_EQ(CRegistryKey::GetCadName(other), L"") << other;
}

// The release caches live for the process, so these run in a child process of their own.
TEST_F(HostLookupTest, RootAndReleaseAreFixedAtTheirFirstCall)
{
    Choose(1);
    SetText(HKEY_CURRENT_USER, gstrAcadKeyR18_0, gstrCurVer, L"ACAD-8001:409");
    EXPECT_EXIT(
        {
            bool ok = CRegistryKey::GetCADRoot() == gstrAcadKeyR18_0;
            Choose(3);
            ok = ok && CRegistryKey::GetAutoCADRoot() == gstrAcadKeyR18_0;
            ok = ok && CRegistryKey::GetCADRelease() == L"R18.2"; // its own cache, filled now
            ok = ok && CRegistryKey::GetCADCurVer() == L"ACAD-8001:409";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HostLookupTest, CurrentVersionIsEmptyWhenItCannotBeRead)
{
    Choose(2);
    EXPECT_EXIT(std::exit(CRegistryKey::GetCADCurVer().IsEmpty() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Without a chosen release the root, the release and the current version are empty, with an
// error; the first query after a release is chosen fills the caches.
TEST_F(HostLookupTest, NoChosenReleaseGivesEmptyAnswers)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // caches as a new process has them
    EXPECT_EXIT(
        {
            bool ok = true;
            SetLastError(0);
            ok = ok && CRegistryKey::GetCADRoot().IsEmpty() && GetLastError() == ERROR_FILE_NOT_FOUND;
            SetLastError(0);
            ok = ok && CRegistryKey::GetCADRelease().IsEmpty() && GetLastError() == ERROR_FILE_NOT_FOUND;
            ok = ok && CRegistryKey::GetCADCurVer().IsEmpty();
            Choose(2);
            ok = ok && CRegistryKey::GetAutoCADRoot() == gstrAcadKeyR18_1;
            ok = ok && CRegistryKey::GetAutoCADRelease() == L"R18.1";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(Path("s4error.log")), "<absent>");
}
} // namespace

} // namespace RegistryKeyTests
