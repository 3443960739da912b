#include "os/System.h"
#include "os/PathName.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "gfx/Gdi.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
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

namespace
{
// The system's texts of the error codes it knows, without the line break.
const wchar_t* KnownErrorText(DWORD code)
{
    switch (code)
    {
    case ERROR_SUCCESS:
        return L"The operation completed successfully.";
    case ERROR_INVALID_FUNCTION:
        return L"Incorrect function.";
    case ERROR_FILE_NOT_FOUND:
        return L"The system cannot find the file specified.";
    case ERROR_PATH_NOT_FOUND:
        return L"The system cannot find the path specified.";
    case ERROR_ACCESS_DENIED:
        return L"Access is denied.";
    case ERROR_INVALID_HANDLE:
        return L"The handle is invalid.";
    case ERROR_SHARING_VIOLATION:
        return L"The process cannot access the file because it is being used by another process.";
    case ERROR_FILE_EXISTS:
        return L"The file exists.";
    case ERROR_INVALID_PARAMETER:
        return L"The parameter is incorrect.";
    case ERROR_DISK_FULL:
        return L"There is not enough space on the disk.";
    case ERROR_ALREADY_EXISTS:
        return L"Cannot create a file when that file already exists.";
    case ERROR_MOD_NOT_FOUND:
        return L"The specified module could not be found.";
    case ERROR_PROC_NOT_FOUND:
        return L"The specified procedure could not be found.";
    case ERROR_MORE_DATA:
        return L"More data is available.";
    case ERROR_NO_MORE_ITEMS:
        return L"No more data is available.";
    // Result codes of the component object model.
    case 0x80004002:
        return L"No such interface supported";
    case 0x80004003:
        return L"Invalid pointer";
    case 0x80004005:
        return L"Unspecified error";
    default:
        // A system error code carried in a result code.
        if ((code & 0xFFFF0000) == 0x80070000) return KnownErrorText(code & 0xFFFF);
        return nullptr;
    }
}
} // namespace

std::wstring gfnSystemErrorText(DWORD code)
{
    if (code == ERROR_BAD_EXE_FORMAT)
        return L"The module is not a valid library. " + os::Utf8ToWide(tLastLoaderText);
    const wchar_t* text = KnownErrorText(code);
    return text ? text : L"Error " + std::to_wstring(code) + L".";
}

DWORD FormatMessageW(DWORD flags, const void*, DWORD messageId, DWORD, wchar_t* buffer, DWORD size, va_list*)
{
    const wchar_t* known = (flags & FORMAT_MESSAGE_FROM_SYSTEM) ? KnownErrorText(messageId) : nullptr;
    if (!known)
    {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    std::wstring text = std::wstring(known) + L"\r\n";
    if (!CopyOut(text, buffer, size))
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return (DWORD)text.size();
}

DWORD ExpandEnvironmentStringsW(const wchar_t* source, wchar_t* buffer, DWORD size)
{
    if (!source) return 0;
    std::wstring text, value;
    for (const wchar_t* p = source; *p;)
    {
        const wchar_t* end = *p == L'%' ? wcschr(p + 1, L'%') : nullptr;
        if (end && end > p + 1 && gfnGetEnv(std::wstring(p + 1, end).c_str(), value))
        {
            text += value;
            p = end + 1;
        }
        else
            text += *p++;
    }
    // A buffer too small is left as it was; the size it needs is returned all the same.
    CopyOut(text, buffer, size);
    return (DWORD)text.size() + 1;
}

DWORD GetCurrentDirectoryW(DWORD size, wchar_t* buffer)
{
    char buf[4096];
    if (!getcwd(buf, sizeof buf)) return 0;
    std::wstring s = os::PathToWide(buf);
    if (!buffer || s.size() + 1 > size) return (DWORD)s.size() + 1;
    return (DWORD)CopyOut(s, buffer, size);
}

BOOL SetCurrentDirectoryW(const wchar_t* path)
{
    if (!path) return FALSE;
    if (chdir(os::WideToPath(path).c_str()) != 0)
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

namespace
{
// A system library that the platform provides itself: its handle is this record.
struct SBuiltinLibrary
{
    const wchar_t* name;
    const char* function;
    void* address;
    bool missing;
};

SBuiltinLibrary gBuiltinLibraries[] = {{L"msimg32.dll", "GradientFill", (void*)&GradientFill, false}};

// The built-in library that the path names by its file name, in any case.
SBuiltinLibrary* BuiltinLibrary(const wchar_t* path)
{
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'/' || *p == L'\\') name = p + 1;
    for (SBuiltinLibrary& library : gBuiltinLibraries)
        if (wcscasecmp(name, library.name) == 0) return &library;
    return nullptr;
}

SBuiltinLibrary* BuiltinLibrary(HMODULE module)
{
    for (SBuiltinLibrary& library : gBuiltinLibraries)
        if (module == (HMODULE)&library) return &library;
    return nullptr;
}
} // namespace

void os::SetBuiltinLibraryMissing(const wchar_t* name, bool missing)
{
    if (SBuiltinLibrary* library = BuiltinLibrary(name)) library->missing = missing;
}

HMODULE LoadLibraryW(const wchar_t* path)
{
    if (!path) return nullptr;
    if (SBuiltinLibrary* library = BuiltinLibrary(path))
    {
        if (!library->missing) return (HMODULE)library;
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::string p = os::WideToPath(path);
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

namespace
{
std::atomic<bool> gKeepLibraries{false};
} // namespace

void os::KeepLibrariesUntilExit()
{
    gKeepLibraries = true;
}

BOOL FreeLibrary(HMODULE module)
{
    if (BuiltinLibrary(module)) return TRUE;
    if (module && gKeepLibraries) return TRUE;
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
    if (SBuiltinLibrary* library = BuiltinLibrary(module))
    {
        if (name && std::strcmp(name, library->function) == 0) return library->address;
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    dlerror();
    void* p = module ? dlsym(module, name) : nullptr;
    if (!p) SetLastError(ERROR_PROC_NOT_FOUND);
    return p;
}

DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size)
{
    std::string path;
    link_map* map = nullptr;
    if (SBuiltinLibrary* library = BuiltinLibrary(module))
        path = os::WideToUtf8(library->name);
    else if (module && dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name)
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
    DWORD n = (DWORD)CopyOut(os::PathToWide(path), buffer, size);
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
