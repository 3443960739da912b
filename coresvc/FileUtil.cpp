#include "coresvc/FileUtil.h"
#include "classlib/CStringArray.h"
#include "os/Files.h"
#include "os/System.h"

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
} // namespace file_util
