// A fixture with the host installed: the host's registry tree for release R18.0 with the
// profile "<<Unnamed Profile>>", whose template folder is "host/Template" of the test folder,
// and the product installed for that release.
#pragma once

#include "coresvc/QueryInstallation.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/Translator.h"
#include "host/HostRegistry.h"
#include "testkit/TempFolderTest.h"

class CHostInstallationTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        Seed();
    }

    // The host and nothing of the product's set-up, afresh.
    void Seed()
    {
        std::filesystem::remove_all(Path("registry"));
        std::filesystem::remove_all(Path("host"));
        ASSERT_TRUE(host::SeedHostRegistry(os::Utf8ToWide(Path("host"))));
        SetDword(HKEY_LOCAL_MACHINE, gstrProductInitKey, gstrAcadVer, 1);
    }

    static std::wstring Profiles() { return L"SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:409\\Profiles"; }
    static std::wstring Profile(const std::wstring& name) { return Profiles() + L"\\" + name; }
    std::string Template() const { return Path("host/Template/Stavrix7.dwt"); }

    static void SetStatus(DWORD menu, DWORD language, DWORD codePage)
    {
        SetDword(HKEY_CURRENT_USER, gstrProductInitKey, gstrMenu, menu);
        SetDword(HKEY_CURRENT_USER, gstrProductInitKey, gstrPrevLanguage, language);
        SetDword(HKEY_CURRENT_USER, gstrProductInitKey, gstrDispCodePage, codePage);
    }
    static DWORD DisplayCodePage()
    {
        return (DWORD)ClTranslator::ConvertCharsetToCodePage(ClTranslator::GetDisplayCharacterSet());
    }
    static DWORD Language() { return (DWORD)gPyLang.GetCurrentLanguage(); }

    // Product profile, template and status values of an up-to-date set-up.
    void MakeCurrent()
    {
        SetText(HKEY_CURRENT_USER, (Profile(L"Stavrix7") + L"\\General Configuration").c_str(), L"MenuFile",
                os::Utf8ToWide(Path("host/Support/acad")));
        WriteFile(Template(), "template");
        SetStatus(kMenuVersion, Language(), DisplayCodePage());
    }

    static void RemoveValue(HKEY root, const std::wstring& path, const wchar_t* name)
    {
        HKEY key;
        ASSERT_EQ(RegOpenKeyExW(root, path.c_str(), 0, KEY_WRITE, &key), ERROR_SUCCESS);
        ASSERT_EQ(RegDeleteValueW(key, name), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // A key of the current user and everything below it.
    static void RemoveKey(const std::wstring& path)
    {
        HKEY key;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
        wchar_t child[256];
        DWORD length = 256;
        while ((length = 256, RegEnumKeyExW(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr)) ==
               ERROR_SUCCESS)
            RemoveKey(path + L"\\" + child);
        RegCloseKey(key);
        RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
    }
    static std::wstring Text(HKEY root, const std::wstring& path, const wchar_t* name)
    {
        std::vector<BYTE> data;
        if (!GetRaw(root, path.c_str(), name, data) || data.empty()) return L"<none>";
        return std::wstring((const wchar_t*)data.data());
    }

    // Every write to the per-user store fails from now on; reads still work.
    // A folder where the store keeps its lock file: no write of the store can take the lock.
    void BlockUserStore()
    {
        std::filesystem::remove(Path("registry/HKEY_CURRENT_USER.reg.lock"));
        WriteFile(Path("registry/HKEY_CURRENT_USER.reg.lock/blocked"), "");
    }
};
