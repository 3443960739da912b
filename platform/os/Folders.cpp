#include "os/Folders.h"
#include "os/PathName.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <cwchar>
#include <cwctype>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <sys/stat.h>

namespace
{
std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = (wchar_t)towlower(c);
    return s;
}

struct SModuleSearch
{
    std::string wanted; // lower-case file name
    std::string path;
};

int MatchModule(dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<SModuleSearch*>(data);
    std::string path = info->dlpi_name ? info->dlpi_name : "";
    std::string name = path.substr(path.find_last_of('/') + 1);
    for (char& c : name)
        c = (char)tolower((unsigned char)c);
    if (path.empty() || name != search->wanted) return 0;
    search->path = path;
    return 1;
}

struct SFolder
{
    int id;
    const char* variable;
    const char* fallback;     // absolute default
    const char* homeVariable; // or a folder under this XDG variable, else under $HOME
    const char* homeDefault;
    const char* below;
};

const SFolder kFolders[] = {
    {CSIDL_PROGRAMS, "STV_FOLDER_PROGRAMS", nullptr, "XDG_DATA_HOME", ".local/share", "applications"},
    {CSIDL_FONTS, "STV_FOLDER_FONTS", "/usr/share/fonts", nullptr, nullptr, nullptr},
    // The user's desktop, as XDG names it (XDG_DESKTOP_DIR), else ~/Desktop.
    {CSIDL_DESKTOPDIRECTORY, "STV_FOLDER_DESKTOP", nullptr, "XDG_DESKTOP_DIR", "Desktop", ""},
    {CSIDL_COMMON_PROGRAMS, "STV_FOLDER_COMMON_PROGRAMS", "/usr/share/applications", nullptr, nullptr,
     nullptr},
    {CSIDL_APPDATA, "STV_FOLDER_APPDATA", nullptr, "XDG_CONFIG_HOME", ".config", ""},
    {CSIDL_COMMON_APPDATA, "STV_FOLDER_COMMON_APPDATA", "/var/lib", nullptr, nullptr, nullptr},
    {CSIDL_WINDOWS, "STV_FOLDER_WINDOWS", "/usr", nullptr, nullptr, nullptr},
    {CSIDL_SYSTEM, "STV_FOLDER_SYSTEM", "/usr/lib", nullptr, nullptr, nullptr},
    {CSIDL_PROGRAM_FILES, "STV_FOLDER_PROGRAM_FILES", "/opt", nullptr, nullptr, nullptr},
};

std::string Env(const char* name, bool& set)
{
    const char* v = name ? std::getenv(name) : nullptr;
    set = v != nullptr;
    return v ? v : "";
}

// The folder's path, empty when it cannot be given.
std::string FolderPath(const SFolder& f)
{
    bool set;
    std::string v = Env(f.variable, set);
    if (set) return v;
    if (f.fallback) return f.fallback;
    std::string base = Env(f.homeVariable, set);
    if (base.empty())
    {
        base = Env("HOME", set);
        if (base.empty()) return "";
        base += std::string("/") + f.homeDefault;
    }
    return *f.below ? base + "/" + f.below : base;
}

const SFolder* FindFolder(int folder)
{
    for (const SFolder& k : kFolders)
        if (k.id == (folder & ~CSIDL_FLAG_CREATE)) return &k;
    return nullptr;
}
} // namespace

HMODULE GetModuleHandleW(const wchar_t* moduleName)
{
    if (!moduleName)
    {
        void* main = dlopen(nullptr, RTLD_NOW);
        if (main) dlclose(main);
        return main;
    }
    std::wstring name = Lower(moduleName);
    if (name == L"advapi32.dll") return os::ModuleOfAddress((const void*)&GetModuleHandleW);
    for (const wchar_t* ext : {L".dll", L".arx"})
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ext) == 0)
            name.replace(name.size() - 4, 4, L".so");
    SModuleSearch search{os::WideToUtf8(name), ""};
    if (!dl_iterate_phdr(MatchModule, &search)) return nullptr;
    void* h = dlopen(search.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h); // the module stays loaded; the handle stays valid as long as it is
    return h;
}

std::string os::FolderSetting(int folder)
{
    const SFolder* f = FindFolder(folder);
    return f ? FolderPath(*f) : std::string();
}

HRESULT SHGetFolderPathW(HWND, int folder, HANDLE, DWORD, wchar_t* path)
{
    if (!path) return E_INVALIDARG;
    const SFolder* f = FindFolder(folder);
    if (!f) return E_INVALIDARG;
    std::string p = FolderPath(*f);
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    std::wstring w = os::PathToWide(p);
    if (w.empty() || w.size() >= MAX_PATH) return E_FAIL;
    struct stat st;
    bool exists = stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!exists && (folder & CSIDL_FLAG_CREATE))
    {
        if (!os::MakeFolders(p)) return E_FAIL;
        exists = true;
    }
    wmemcpy(path, w.c_str(), w.size() + 1);
    return exists ? S_OK : S_FALSE;
}
