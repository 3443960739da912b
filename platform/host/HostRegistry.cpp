#include "host/HostRegistry.h"
#include "host/Arx.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/Registry.h"
#include "os/System.h"

#include <vector>

namespace
{
const std::wstring kUnnamedProfile = L"<<Unnamed Profile>>";

// The release root and the current version, taken from the host's own product key.
void RootAndVersion(std::wstring& root, std::wstring& version)
{
    std::wstring key = acrxProductKey();
    size_t slash = key.rfind(L'\\');
    root = key.substr(0, slash);
    version = key.substr(slash + 1);
}

bool SetText(HKEY hive, const std::wstring& path, const wchar_t* name, const std::wstring& text)
{
    HKEY key;
    if (RegCreateKeyExW(hive, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    LONG r = RegSetValueExW(key, name, 0, REG_SZ, (const BYTE*)text.c_str(),
                            (DWORD)((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return r == ERROR_SUCCESS;
}
} // namespace

namespace host
{
bool SeedHostRegistry(const std::wstring& dataFolder)
{
    std::wstring root, version;
    RootAndVersion(root, version);
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, root.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS)
    {
        RegCloseKey(key);
        return false;
    }
    wchar_t exe[4096];
    std::wstring program = GetModuleFileNameW(nullptr, exe, 4096) ? exe : L"";
    program = program.substr(0, program.rfind(L'/') + 1);
    std::wstring profiles = root + L"\\" + version + L"\\Profiles";
    std::wstring profile = profiles + L"\\" + kUnnamedProfile;
    std::wstring templates = dataFolder + L"/Template", support = dataFolder + L"/Support";
    os::MakeFolders(os::WideToUtf8(templates));
    os::MakeFolders(os::WideToUtf8(support));
    return SetText(HKEY_LOCAL_MACHINE, root + L"\\" + version, L"AcadLocation", program) &&
           SetText(HKEY_LOCAL_MACHINE, root, L"CurVer", version) &&
           SetText(HKEY_CURRENT_USER, root, L"CurVer", version) &&
           SetText(HKEY_CURRENT_USER, profiles, L"", kUnnamedProfile) &&
           SetText(HKEY_CURRENT_USER, profile + L"\\General", L"TemplatePath", templates) &&
           SetText(HKEY_CURRENT_USER, profile + L"\\General Configuration", L"MenuFile", support + L"/acad");
}

std::wstring CurrentProfileFromRegistry()
{
    std::wstring root, version;
    RootAndVersion(root, version);
    HKEY key;
    std::wstring profiles = root + L"\\" + version + L"\\Profiles";
    if (RegOpenKeyExW(HKEY_CURRENT_USER, profiles.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return L"";
    std::vector<wchar_t> name(257);
    DWORD size = (DWORD)(name.size() * sizeof(wchar_t)), type = 0;
    LONG r = RegQueryValueExW(key, L"", nullptr, &type, (BYTE*)name.data(), &size);
    RegCloseKey(key);
    name.back() = 0;
    return r == ERROR_SUCCESS && type == REG_SZ ? std::wstring(name.data()) : std::wstring();
}
} // namespace host
