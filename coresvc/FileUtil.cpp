#include "coresvc/FileUtil.h"
#include "classlib/CStringArray.h"
#include "os/Files.h"
#include "os/System.h"
#include "host/Arx.h"
#include "os/CodePage.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace
{
DWORD LastFailure()
{
    DWORD e = GetLastError();
    return e ? e : ERROR_ACCESS_DENIED;
}

// Last-write time of a file opened for reading; the system's code on failure, else 0.
DWORD LastWriteTime(const wchar_t* path, FILETIME& time)
{
    HANDLE hFile = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) return LastFailure();
    bool bUspeoDaProcitaVremeFajla = GetFileTime(hFile, nullptr, nullptr, &time) != FALSE;
    DWORD error = bUspeoDaProcitaVremeFajla ? 0 : LastFailure();
    CloseHandle(hFile);
    return error;
}
} // namespace

namespace file_util
{
bool Copy(const wchar_t* source, const wchar_t* target, bool failIfExists)
{
    if (!failIfExists)
    {
        DWORD attributes = GetFileAttributesW(target);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(target, attributes & ~FILE_ATTRIBUTE_READONLY);
    }
    return CopyFileW(source, target, failIfExists) != FALSE;
}

bool Exist(const wchar_t* path)
{
    FILE* f = _wfsopen(path, L"r", _SH_DENYNO);
    if (!f) return false;
    fclose(f);
    return true;
}

bool Newer(const wchar_t* a, const wchar_t* b, DWORD* error)
{
    FILETIME timeA, timeB;
    DWORD failure = LastWriteTime(a, timeA);
    if (!failure) failure = LastWriteTime(b, timeB);
    if (error) *error = failure;
    return !failure && CompareFileTime(&timeA, &timeB) > 0;
}

void Dir(const wchar_t* pattern, CStringArray& names)
{
    names.RemoveAll();
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) return;
    do
        names.Add(data.cFileName);
    while (FindNextFileW(find, &data));
    FindClose(find);
}

bool SetAsideDamaged(const wchar_t* path)
{
    namespace fs = std::filesystem;
    static std::mutex mutex;
    static std::set<std::wstring> reported;
    std::error_code error;
    const std::wstring file = path ? path : L"";
    auto Path = [](const std::wstring& name) { return fs::path(os::WideToUtf8(name)); };
    if (file.empty() || !fs::exists(Path(file), error)) return true;

    const std::wstring damaged = file + L".damaged";
    bool moved = true;
    if (fs::exists(Path(damaged), error))
    {
        std::wstring older;
        for (int n = 1; older.empty() || fs::exists(Path(older), error); ++n)
            older = damaged + L"." + std::to_wstring(n);
        fs::rename(Path(damaged), Path(older), error);
        moved = !error;
    }
    if (moved)
    {
        fs::rename(Path(file), Path(damaged), error);
        moved = !error;
    }

    if (moved)
    {
        acutPrintf(L"The settings file %s could not be read; it was renamed to %s and a new one is "
                   L"written at the next save.\n",
                   file.c_str(), damaged.c_str());
        return true;
    }
    // A file that stays where it is would be met again at every load: reported once.
    std::lock_guard<std::mutex> lock(mutex);
    if (reported.insert(file).second)
        acutPrintf(L"The settings file %s could not be read nor renamed; it is kept as it is and "
                   L"not saved over.\n",
                   file.c_str());
    return moved;
}

void ReportNotSaved(const wchar_t* path)
{
    acutPrintf(L"The settings file %s could not be saved; it is kept as it was.\n", path ? path : L"");
}
} // namespace file_util
