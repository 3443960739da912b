#include "os/System.h"
#include "os/CodePage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fstream>
#include <link.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
thread_local DWORD tLastError = 0;
thread_local std::string tLastLoaderText;

size_t CopyOut(const std::wstring& s, wchar_t* buffer, DWORD size)
{
    if (!buffer || size == 0 || s.size() + 1 > size) return 0;
    wmemcpy(buffer, s.c_str(), s.size() + 1);
    return s.size();
}
} // namespace

DWORD GetLastError()
{
    return tLastError;
}
void SetLastError(DWORD code)
{
    tLastError = code;
}

std::wstring gfnSystemErrorText(DWORD code)
{
    switch (code)
    {
    case ERROR_SUCCESS:
        return L"The operation completed successfully.";
    case ERROR_FILE_NOT_FOUND:
        return L"The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return L"The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED:
        return L"Access is denied.";
    case ERROR_INVALID_HANDLE:
        return L"The handle is invalid.";
    case ERROR_INVALID_PARAMETER:
        return L"The parameter is incorrect.";
    case ERROR_MOD_NOT_FOUND:
        return L"The specified module could not be found.";
    case ERROR_PROC_NOT_FOUND:
        return L"The specified procedure could not be found.";
    case ERROR_BAD_EXE_FORMAT:
        return L"The module is not a valid library. " + os::Utf8ToWide(tLastLoaderText);
    case ERROR_MORE_DATA:
        return L"More data is available.";
    case ERROR_NO_MORE_ITEMS:
        return L"No more data is available.";
    default:
        return L"Error " + std::to_wstring(code) + L".";
    }
}

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer)
{
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return 0;
    std::wstring s = os::Utf8ToWide(buf);
    if (!buffer || s.size() + 1 > size) return (DWORD)s.size() + 1;
    return (DWORD)CopyOut(s, buffer, size);
}

BOOL SetCurrentDirectoryW(const wchar_t* path)
{
    if (!path) return FALSE;
    if (chdir(os::WideToUtf8(path).c_str()) != 0)
    {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

bool gfnGetEnv(const wchar_t* name, std::wstring& value)
{
    const char* v = std::getenv(os::WideToUtf8(name).c_str());
    if (!v) return false;
    value = os::Utf8ToWide(v);
    return true;
}

DWORD ExpandEnvironmentStringsW(const wchar_t* source, wchar_t* destination, DWORD size)
{
    std::wstring out, text = source ? source : L"";
    for (size_t i = 0; i < text.size();)
    {
        size_t end = text[i] == L'%' ? text.find(L'%', i + 1) : std::wstring::npos;
        std::wstring value;
        if (end != std::wstring::npos && end > i + 1 &&
            gfnGetEnv(text.substr(i + 1, end - i - 1).c_str(), value))
        {
            out += value;
            i = end + 1;
        }
        else
            out += text[i++];
    }
    DWORD needed = (DWORD)out.size() + 1;
    if (destination && needed <= size) wcscpy(destination, out.c_str());
    return needed;
}

void GetLocalTime(SYSTEMTIME* t)
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    tm local;
    localtime_r(&tv.tv_sec, &local);
    t->wYear = (WORD)(local.tm_year + 1900);
    t->wMonth = (WORD)(local.tm_mon + 1);
    t->wDayOfWeek = (WORD)local.tm_wday;
    t->wDay = (WORD)local.tm_mday;
    t->wHour = (WORD)local.tm_hour;
    t->wMinute = (WORD)local.tm_min;
    t->wSecond = (WORD)local.tm_sec;
    t->wMilliseconds = (WORD)(tv.tv_usec / 1000);
}

void ExitProcess(UINT exitCode)
{
    fflush(nullptr);
    _exit((int)exitCode);
}

BOOL IsDebuggerPresent()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10) != 0;
    return FALSE;
}

void DebugBreak()
{
    raise(SIGTRAP);
}

HMODULE LoadLibraryW(const wchar_t* path)
{
    if (!path) return nullptr;
    std::string p = os::WideToUtf8(path);
    void* h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
    {
        const char* err = dlerror();
        tLastLoaderText = err ? err : "";
        struct stat st;
        SetLastError(stat(p.c_str(), &st) == 0 ? ERROR_BAD_EXE_FORMAT : ERROR_MOD_NOT_FOUND);
    }
    return h;
}

HMODULE AfxLoadLibrary(const wchar_t* path)
{
    return LoadLibraryW(path);
}

BOOL FreeLibrary(HMODULE module)
{
    if (!module || dlclose(module) != 0)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL AfxFreeLibrary(HMODULE module)
{
    return FreeLibrary(module);
}

void* GetProcAddress(HMODULE module, const char* name)
{
    dlerror();
    void* p = module ? dlsym(module, name) : nullptr;
    if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
    return p;
}

DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size)
{
    std::string path;
    link_map* map = nullptr;
    if (module && dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name)
        path = map->l_name;
    else
    {
        char buf[4096];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0)
        {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return 0;
        }
        path.assign(buf, n);
    }
    DWORD n = (DWORD)CopyOut(os::Utf8ToWide(path), buffer, size);
    if (n == 0) SetLastError(ERROR_MORE_DATA);
    return n;
}

namespace os
{
HMODULE ModuleOfAddress(const void* address)
{
    Dl_info info;
    if (!dladdr(address, &info) || !info.dli_fname) return nullptr;
    void* h = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!h) h = dlopen(nullptr, RTLD_NOW); // the main program
    if (h) dlclose(h);
    return h;
}
} // namespace os

namespace os
{
std::wstring DriveRoot()
{
    std::wstring v;
    if (gfnGetEnv(L"STV_DRIVE_ROOT", v) && !v.empty()) return v;
    return L"/";
}
} // namespace os
