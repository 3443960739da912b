#include "installaid/InstallAid.h"

#include "os/CodePage.h"
#include "os/Folders.h"
#include "os/PathName.h"
#include "os/Registry.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
const wchar_t* const kProductKey = L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)";
const wchar_t* const kHostTree = L"SOFTWARE\\Autodesk\\AutoCAD";
const wchar_t* const kPathValue = L"Path";
// Where the installation keeps its start value; the uninstaller's list names it.
const wchar_t* const kInstallKey = L"SOFTWARE\\Torvanex\\Stavrix7Install";
// The product's files of the installation folder: the launcher, the set-up and its libraries
// (the removal tool deletes itself afterwards).
const wchar_t* const kInstalledFiles[] = {L"Stavrix", L"Setup", L"InstallAidC.so", L"InstallAidY.so"};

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

int StartInstall(int, int, uint32_t startValue, const wchar_t* setupPath)
{
    const std::wstring setup = setupPath ? setupPath : L"";
    const size_t slash = setup.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? L"" : setup.substr(0, slash + 1);
    HKEY key;
    if (OpenProductKey(key) != ERROR_SUCCESS) return 1;
    bool ok = RegSetValueExW(key, kPathValue, 0, REG_SZ, (const BYTE*)folder.c_str(),
                             (DWORD)((folder.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!ok || RegCreateKeyExW(HKEY_LOCAL_MACHINE, kInstallKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                               nullptr) != ERROR_SUCCESS)
        return 1;
    ok = RegSetValueExW(key, L"Start", 0, REG_DWORD, (const BYTE*)&startValue, 4) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!ok) return 1;

    // The installation is made in the set-up's own folder: the product's files found there are
    // its files. The list: the launcher beside the set-up ("*" for a blank), those files, the
    // installation's machine key, the uninstall entry ("_" for a blank), no extra file, the
    // shortcut.
    std::wstring launcher = folder + L"Stavrix";
    for (wchar_t& c : launcher)
        if (c == L' ') c = L'*';
    std::vector<std::string> files;
    for (const wchar_t* name : kInstalledFiles)
    {
        std::error_code error;
        if (std::filesystem::is_regular_file(os::WideToPath(folder + name), error))
            files.push_back(os::WideToUtf8(name));
    }
    std::ofstream list(os::WideToUtf8(folder + L"Uninstall.lst"), std::ios::binary);
    list << "1 " << os::WideToUtf8(launcher) << "\n" << files.size() << "\n";
    for (const std::string& name : files)
        list << name << "\n";
    list << os::WideToUtf8(kInstallKey) << "\nStavrix7_(A10.x64)\n0\n1\n";
    list.close();
    if (!list) return 2;

    const std::wstring entry = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Stavrix7 (A10.x64)";
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, entry.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return 3;
    const std::wstring removal = folder + L"RemovalTool";
    ok = RegSetValueExW(key, L"UninstallString", 0, REG_SZ, (const BYTE*)removal.c_str(),
                        (DWORD)((removal.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(key);
    if (!ok) return 3;

    wchar_t desktop[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY | CSIDL_FLAG_CREATE, nullptr, 0, desktop)))
        return 4;
    std::ofstream shortcut(os::WideToUtf8(std::wstring(desktop) + L"/Stavrix7 (A10.x64).lnk"),
                           std::ios::binary);
    shortcut << os::WideToUtf8(folder + L"Stavrix") << "\n";
    shortcut.close();
    return shortcut ? 0 : 4;
}
