#include "os/Files.h"
#include "os/PathName.h"
#include "os/CodePage.h"
#include "os/System.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cwchar>
#include <cwctype>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
struct SFile : os::SKernelObject
{
    int fd;
    explicit SFile(int f) : fd(f) {}
    ~SFile() override { close(fd); }
};

struct SFind
{
    std::vector<WIN32_FIND_DATAW> entries;
    size_t next = 0;
};

std::string Parent(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool IsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The system error of errno for an operation on path.
DWORD ErrorOf(int e, const std::string& path)
{
    switch (e)
    {
    case ENOENT:
        return IsFolder(Parent(path)) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOSPC:
        return ERROR_DISK_FULL;
    default:
        return ERROR_ACCESS_DENIED;
    }
}

BOOL Fail(DWORD code)
{
    SetLastError(code);
    return FALSE;
}

FILETIME ToFileTime(const timespec& t)
{
    const int64_t kEpochDifference = 11644473600LL; // seconds from 1601 to 1970
    uint64_t v = (uint64_t)(t.tv_sec + kEpochDifference) * 10000000u + (uint64_t)t.tv_nsec / 100u;
    return {(DWORD)v, (DWORD)(v >> 32)};
}

uint64_t Ticks(const FILETIME* t)
{
    return ((uint64_t)t->dwHighDateTime << 32) | t->dwLowDateTime;
}

DWORD Attributes(const struct stat& st)
{
    DWORD a = 0;
    if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & 0222)) a |= FILE_ATTRIBUTE_READONLY;
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

bool WildcardMatch(const wchar_t* p, const wchar_t* s)
{
    const wchar_t* star = nullptr;
    const wchar_t* retry = nullptr;
    while (*s)
    {
        if (*p == L'*')
        {
            star = ++p;
            retry = s;
        }
        else if (*p == L'?' || (*p && towlower(*p) == towlower(*s)))
        {
            ++p;
            ++s;
        }
        else if (star)
        {
            p = star;
            s = ++retry;
        }
        else
            return false;
    }
    while (*p == L'*')
        ++p;
    return !*p;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size)
    {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= (size_t)n;
    }
    return true;
}

// Copies the open file into a new temporary file beside target; returns its name, empty on failure
// with errno set.
std::string CopyToTemporary(int in, const struct stat& st, const std::string& target)
{
    std::string tmp = target + ".XXXXXX";
    int out = mkstemp(tmp.data());
    if (out < 0) return "";
    bool ok = true;
    char buf[65536];
    for (;;)
    {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || (n > 0 && !WriteAll(out, buf, (size_t)n)))
        {
            ok = false;
            break;
        }
        if (n == 0) break;
    }
    timespec times[2] = {{0, UTIME_NOW}, st.st_mtim};
    ok = ok && fchmod(out, st.st_mode & 07777) == 0 && futimens(out, times) == 0 && fsync(out) == 0;
    int e = errno;
    ok = (close(out) == 0) && ok;
    if (ok) return tmp;
    unlink(tmp.c_str());
    errno = e ? e : EIO;
    return "";
}
} // namespace

namespace os
{
std::string NativePath(const wchar_t* path)
{
    std::string p = WideToPath(path ? path : L"");
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

bool MakeFolders(const std::string& folder)
{
    std::string cur;
    for (size_t i = 0; i <= folder.size(); ++i)
    {
        if ((i == folder.size() || folder[i] == '/') && !cur.empty() && mkdir(cur.c_str(), 0755) != 0 &&
            errno != EEXIST)
            return false;
        if (i < folder.size()) cur += folder[i];
    }
    return IsFolder(folder);
}

int OpenForReading(const wchar_t* path)
{
    std::string p = NativePath(path);
    int fd = open(p.c_str(), O_RDONLY);
    if (fd < 0)
    {
        SetLastError(ErrorOf(errno, p));
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
    {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return -1;
    }
    return fd;
}

bool CanReplaceByRename(const std::string& nativePath)
{
    struct stat st;
    if (stat(nativePath.c_str(), &st) != 0) return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

CTempFile::~CTempFile()
{
    Discard();
}

bool CTempFile::Create(const wchar_t* target)
{
    Discard();
    m_target = NativePath(target);
    struct stat st;
    bool exists = stat(m_target.c_str(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || !(st.st_mode & 0222)))
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // A new name beside the target; the file gets the target's mode, or that of a new file.
    static std::atomic<unsigned> counter{0};
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt)
    {
        m_temp = m_target + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        fd = open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0 || (exists && fchmod(fd, st.st_mode & 07777) != 0) || !(m_file = fdopen(fd, "wb")))
    {
        SetLastError(ErrorOf(errno, m_target));
        if (fd >= 0)
        {
            close(fd);
            unlink(m_temp.c_str());
        }
        m_temp.clear();
        return false;
    }
    return true;
}

bool CTempFile::Commit()
{
    if (!m_file) return false;
    bool ok = std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
    ok = std::fclose(m_file) == 0 && ok;
    m_file = nullptr;
    ok = ok && rename(m_temp.c_str(), m_target.c_str()) == 0;
    if (!ok)
    {
        SetLastError(ErrorOf(errno, m_target));
        unlink(m_temp.c_str());
    }
    m_temp.clear();
    if (ok) RemoveStale(PathToWide(m_target).c_str());
    return ok;
}

void CTempFile::RemoveStale(const wchar_t* target)
{
    const std::string path = NativePath(target);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string prefix = path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp";
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    auto digits = [](std::string_view s)
    { return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    while (const dirent* entry = readdir(dir))
    {
        // <target>.tmp<pid>_<n>, as Create names them.
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = name.substr(prefix.size());
        const size_t underscore = rest.find('_');
        if (underscore == std::string_view::npos || !digits(rest.substr(0, underscore)) ||
            !digits(rest.substr(underscore + 1)) || underscore > 9)
            continue;
        const pid_t pid = (pid_t)std::stol(std::string(rest.substr(0, underscore)));
        if (pid <= 0 || pid == getpid() || kill(pid, 0) == 0 || errno != ESRCH) continue;
        unlink((folder + "/" + std::string(name)).c_str());
    }
    closedir(dir);
}

CFileLock::CFileLock(const wchar_t* path)
{
    const std::string p = NativePath(path);
    const size_t slash = p.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
    m_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    int r;
    while ((r = flock(m_fd, LOCK_EX)) != 0 && errno == EINTR)
        ;
    if (r != 0)
    {
        close(m_fd);
        m_fd = -1;
    }
}

CFileLock::~CFileLock()
{
    if (m_fd >= 0) close(m_fd); // releases the lock
}

void CTempFile::Discard()
{
    if (!m_file) return;
    std::fclose(m_file);
    m_file = nullptr;
    unlink(m_temp.c_str());
    m_temp.clear();
}
} // namespace os

DWORD GetFileAttributesW(const wchar_t* path)
{
    std::string p = os::NativePath(path);
    struct stat st;
    if (stat(p.c_str(), &st) != 0)
    {
        SetLastError(ErrorOf(errno, p));
        return INVALID_FILE_ATTRIBUTES;
    }
    return Attributes(st);
}

BOOL SetFileAttributesW(const wchar_t* path, DWORD attributes)
{
    std::string p = os::NativePath(path);
    struct stat st;
    if (stat(p.c_str(), &st) != 0) return Fail(ErrorOf(errno, p));
    mode_t mode = st.st_mode & 07777;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        mode &= ~(mode_t)0222;
    else if (!(mode & 0222))
        mode |= S_IWUSR;
    if (chmod(p.c_str(), mode) != 0) return Fail(ErrorOf(errno, p));
    return TRUE;
}

BOOL CopyFileW(const wchar_t* existingFile, const wchar_t* newFile, BOOL failIfExists)
{
    std::string src = os::NativePath(existingFile), dst = os::NativePath(newFile);
    int in = open(src.c_str(), O_RDONLY);
    if (in < 0) return Fail(ErrorOf(errno, src));
    struct stat st, target;
    if (fstat(in, &st) != 0 || S_ISDIR(st.st_mode))
    {
        close(in);
        return Fail(ERROR_ACCESS_DENIED);
    }
    if (stat(dst.c_str(), &target) == 0)
    {
        DWORD code = failIfExists                                          ? ERROR_FILE_EXISTS
                     : S_ISDIR(target.st_mode) || !(target.st_mode & 0222) ? ERROR_ACCESS_DENIED
                                                                           : 0;
        if (code)
        {
            close(in);
            return Fail(code);
        }
    }
    std::string tmp = CopyToTemporary(in, st, dst);
    int e = errno;
    close(in);
    if (tmp.empty()) return Fail(ErrorOf(e, dst));
    // Without overwriting, the link fails when the target appeared meanwhile.
    int r = failIfExists ? link(tmp.c_str(), dst.c_str()) : rename(tmp.c_str(), dst.c_str());
    e = errno;
    unlink(tmp.c_str());
    if (r != 0) return Fail(ErrorOf(e, dst));
    return TRUE;
}

BOOL DeleteFileW(const wchar_t* path)
{
    std::string p = os::NativePath(path);
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) return Fail(ErrorOf(errno, p));
    // As on the original system: folders and read-only files are not deleted.
    if (S_ISDIR(st.st_mode) || !(st.st_mode & 0222)) return Fail(ERROR_ACCESS_DENIED);
    if (unlink(p.c_str()) != 0) return Fail(ErrorOf(errno, p));
    return TRUE;
}

namespace
{
bool CopyPart(wchar_t* out, size_t size, const wchar_t* from, size_t length)
{
    if (!out) return true;
    if (length + 1 > size) return false;
    wmemcpy(out, from, length);
    out[length] = 0;
    return true;
}
} // namespace

int _wsplitpath_s(const wchar_t* path, wchar_t* drive, size_t driveSize, wchar_t* folder, size_t folderSize,
                  wchar_t* name, size_t nameSize, wchar_t* extension, size_t extensionSize)
{
    if (!path) return EINVAL;
    size_t length = wcslen(path), nameStart = 0;
    for (size_t i = 0; i < length; ++i)
        if (path[i] == L'/' || path[i] == L'\\') nameStart = i + 1;
    size_t dot = length;
    for (size_t i = length; i > nameStart; --i)
        if (path[i - 1] == L'.')
        {
            dot = i - 1;
            break;
        }
    bool ok = CopyPart(drive, driveSize, path, 0) && CopyPart(folder, folderSize, path, nameStart) &&
              CopyPart(name, nameSize, path + nameStart, dot - nameStart) &&
              CopyPart(extension, extensionSize, path + dot, length - dot);
    return ok ? 0 : EINVAL;
}

int _wmakepath_s(wchar_t* path, size_t size, const wchar_t* drive, const wchar_t* folder, const wchar_t* name,
                 const wchar_t* extension)
{
    if (!path) return EINVAL;
    std::wstring out = drive ? drive : L"";
    if (folder && *folder)
    {
        out += folder;
        if (out.back() != L'/' && out.back() != L'\\') out += L'/';
    }
    if (name) out += name;
    if (extension && *extension)
    {
        if (*extension != L'.') out += L'.';
        out += extension;
    }
    if (out.size() + 1 > size)
    {
        if (size) path[0] = 0;
        return ERANGE;
    }
    wcscpy(path, out.c_str());
    return 0;
}

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE)
{
    if (access != GENERIC_READ || disposition != OPEN_EXISTING)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int fd = os::OpenForReading(path);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    return static_cast<os::SKernelObject*>(new SFile(fd));
}

BOOL CloseHandle(HANDLE handle)
{
    if (!handle || handle == INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
    delete static_cast<os::SKernelObject*>(handle);
    return TRUE;
}

BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite)
{
    auto* f = file && file != INVALID_HANDLE_VALUE
                  ? dynamic_cast<SFile*>(static_cast<os::SKernelObject*>(file))
                  : nullptr;
    struct stat st;
    if (!f) return Fail(ERROR_INVALID_HANDLE);
    if (fstat(f->fd, &st) != 0) return Fail(ERROR_ACCESS_DENIED);
    if (creation) *creation = ToFileTime(st.st_ctim);
    if (lastAccess) *lastAccess = ToFileTime(st.st_atim);
    if (lastWrite) *lastWrite = ToFileTime(st.st_mtim);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    uint64_t x = Ticks(a), y = Ticks(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data)
{
    std::string p = os::NativePath(pattern);
    size_t slash = p.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : p.substr(0, slash + 1);
    std::wstring mask = os::PathToWide(slash == std::string::npos ? p : p.substr(slash + 1));
    if (mask == L"*.*") mask = L"*";
    DIR* dir = data && !mask.empty() ? opendir(folder.c_str()) : nullptr;
    if (!dir)
    {
        SetLastError(!data || mask.empty() ? ERROR_INVALID_PARAMETER : ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    auto* find = new SFind;
    while (dirent* e = readdir(dir))
    {
        std::wstring name = os::PathToWide(e->d_name);
        struct stat st;
        if (name.size() >= MAX_PATH || !WildcardMatch(mask.c_str(), name.c_str()) ||
            stat((folder + "/" + e->d_name).c_str(), &st) != 0)
            continue;
        WIN32_FIND_DATAW d = {};
        d.dwFileAttributes = Attributes(st);
        d.ftCreationTime = ToFileTime(st.st_ctim);
        d.ftLastAccessTime = ToFileTime(st.st_atim);
        d.ftLastWriteTime = ToFileTime(st.st_mtim);
        uint64_t size = S_ISDIR(st.st_mode) ? 0 : (uint64_t)st.st_size;
        d.nFileSizeHigh = (DWORD)(size >> 32);
        d.nFileSizeLow = (DWORD)size;
        wmemcpy(d.cFileName, name.c_str(), name.size() + 1);
        find->entries.push_back(d);
    }
    closedir(dir);
    std::sort(find->entries.begin(), find->entries.end(),
              [](const WIN32_FIND_DATAW& a, const WIN32_FIND_DATAW& b)
              { return wcscasecmp(a.cFileName, b.cFileName) < 0; });
    if (find->entries.empty())
    {
        delete find;
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = find->entries[find->next++];
    return find;
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* data)
{
    auto* find = static_cast<SFind*>(handle);
    if (!find || handle == INVALID_HANDLE_VALUE || !data) return Fail(ERROR_INVALID_HANDLE);
    if (find->next >= find->entries.size()) return Fail(ERROR_NO_MORE_FILES);
    *data = find->entries[find->next++];
    return TRUE;
}

BOOL FindClose(HANDLE handle)
{
    if (!handle || handle == INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
    delete static_cast<SFind*>(handle);
    return TRUE;
}

FILE* _wfsopen(const wchar_t* path, const wchar_t* mode, int)
{
    std::string m;
    for (const wchar_t* c = mode ? mode : L""; *c; ++c)
        if (*c != L't') m += (char)*c;
    std::string p = os::NativePath(path);
    if (IsFolder(p))
    {
        errno = EACCES;
        return nullptr;
    }
    return std::fopen(p.c_str(), m.c_str());
}

FILE* _wfopen(const wchar_t* path, const wchar_t* mode)
{
    return _wfsopen(path, mode, _SH_DENYNO);
}
