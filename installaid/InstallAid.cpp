#include "installaid/InstallAid.h"

#include "os/Registry.h"

#include <string>

namespace
{
const wchar_t* const kProductKey = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)";
const wchar_t* const kHostTree = L"SOFTWARE\\Autodesk\\AutoCAD";
const wchar_t* const kPathValue = L"Path";

bool KeyExists(const wchar_t* path)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Opens (creating) the product key of the machine store for writing.
LONG OpenProductKey(HKEY& key)
{
    return RegCreateKeyExW(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
}
} // namespace

EAdminQueryResult AdminQueryInstallation(const wchar_t*)
{
    const std::string damaged = os::DamagedRegistryStore();
    if (!damaged.empty() && damaged.ends_with("HKEY_LOCAL_MACHINE.reg")) return eAdmin_Failed;
    if (!KeyExists(kHostTree)) return eAdmin_NoCAD;
    HKEY key;
    if (OpenProductKey(key) != ERROR_SUCCESS) return eAdmin_NoRights;
    DWORD type = 0;
    DWORD size = 0;
    const bool stored = RegQueryValueExW(key, kPathValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return stored ? eAdmin_Installed : eAdmin_SetUp;
}

SAdminSetupResult AdminSetupProcedure(const wchar_t* folder)
{
    SAdminSetupResult result;
    HKEY key;
    LONG error = OpenProductKey(key);
    if (error == ERROR_SUCCESS)
    {
        const std::wstring text = folder ? folder : L"";
        error = RegSetValueExW(key, kPathValue, 0, REG_SZ, (const BYTE*)text.c_str(),
                               (DWORD)((text.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    if (error != ERROR_SUCCESS)
    {
        result.nCode = 1;
        result.dwError = (uint32_t)error;
    }
    return result;
}

const wchar_t* AdminSetupErrorMessage(const SAdminSetupResult& result)
{
    return result.nCode == 0 ? L"" : L"Instalacija za sve korisnike ne moze da upise podatke u registar.";
}
