// Files: copy, attributes, last-write times, directory listing, C streams opened by wide name.
// File functions accept "\" as well as "/" as path separator. A file is copied through a
// temporary file beside the target, so a failed copy leaves the target as it was.
#pragma once

#include "classlib/Types.h"

#include <cstdio>
#include <string>

#define ERROR_NO_MORE_FILES 18L
#define ERROR_FILE_EXISTS 80L
#define ERROR_DISK_FULL 112L

// 100-nanosecond intervals since 1 January 1601 (UTC).
struct FILETIME
{
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_NORMAL 0x00000080

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001
#define FILE_SHARE_WRITE 0x00000002
#define FILE_SHARE_DELETE 0x00000004
#define OPEN_EXISTING 3

// Sharing modes of _wfsopen (there is no locking here; they are accepted and have no effect).
#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40

struct WIN32_FIND_DATAW
{
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    wchar_t cFileName[MAX_PATH];
    wchar_t cAlternateFileName[14];
};

// Read-only: the file has no write permission for anyone.
DWORD GetFileAttributesW(const wchar_t* path);
BOOL SetFileAttributesW(const wchar_t* path, DWORD attributes);
// Copies contents, read-only attribute and last-write time.
BOOL CopyFileW(const wchar_t* existingFile, const wchar_t* newFile, BOOL failIfExists);

// Opens an existing file for reading (GENERIC_READ, OPEN_EXISTING; nothing else is offered).
HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD shareMode, void* security, DWORD disposition,
                   DWORD flags, HANDLE templateFile);
BOOL CloseHandle(HANDLE handle);
// The creation time is the time of the file's last status change.
BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

// Entries of a folder whose names match the pattern's last part ("*" and "?", letter case
// ignored; "*.*" matches every name), "." and ".." included, in the order of their names.
HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE find);

BOOL DeleteFileW(const wchar_t* path);

// Splits a path into drive (always empty here), folder with its closing separator, file name
// and extension with its dot; each part may be null. 0, or EINVAL when a part does not fit.
int _wsplitpath_s(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* folder, size_t folderSize,
                  wchar_t* name, size_t nameSize, wchar_t* extension, size_t extensionSize);
// Joins the parts, adding a separator after the folder and a dot before the extension where
// they lack one. 0, or ERANGE when the result does not fit.
int _wmakepath_s(wchar_t* path, size_t size, const wchar_t* drive, const wchar_t* folder, const wchar_t* name,
                 const wchar_t* extension);

// fopen by wide name; "t" (text translation) has no effect. Folders are not opened.
FILE* _wfsopen(const wchar_t* path, const wchar_t* mode, int shareFlag);
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);

#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256

namespace os
{
// Base of the objects behind a HANDLE that CloseHandle ends.
struct SKernelObject
{
    virtual ~SKernelObject() = default;
};

// The path in the file system's form: UTF-8 with "/" separators.
std::string NativePath(const wchar_t* path);
// Makes a folder and the folders above it; true when it exists afterwards.
bool MakeFolders(const std::string& folder);
// A descriptor of an existing file (not a folder) open for reading; -1 with the last error set.
int OpenForReading(const wchar_t* path);
// True when a file written beside the path may be renamed onto it: nothing is there yet, or a
// regular file. A rename would put a plain file in place of a device, a pipe or a socket.
bool CanReplaceByRename(const std::string& nativePath);

// A file written through a temporary file beside it: the target is replaced only by Commit, so
// a write that fails or is abandoned leaves the old file as it was.
class CTempFile
{
public:
    CTempFile() = default;
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;
    // Discards a temporary file that was not committed.
    ~CTempFile();

    // Opens a new temporary file for raw bytes; false (last error set) when the target is a
    // folder or read-only, or its folder takes no new file.
    bool Create(const wchar_t* target);
    FILE* Stream() const { return m_file; }
    // Writes the temporary file out and puts it in place of the target; false when that fails,
    // the target unchanged and the temporary file removed. After a commit, the temporary files
    // that killed saves left beside the target are removed (RemoveStale).
    bool Commit();
    void Discard();
    // Removes the temporary files beside the target that saves of processes no longer running
    // left (killed before their commit).
    static void RemoveStale(const wchar_t* target);

private:
    FILE* m_file = nullptr;
    std::string m_temp;
    std::string m_target;
};

// An exclusive lock of the folder of a file for the life of the holder, so that a read, a change
// and the write of the file run as one step against other processes (no file is left beside
// it). Not held when the folder cannot be opened (a save there fails anyway).
class CFileLock
{
public:
    explicit CFileLock(const wchar_t* path);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
} // namespace os
