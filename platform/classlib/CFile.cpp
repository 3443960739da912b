/*
 * Opens files for reading on a descriptor and reports their times, size and write permission. Open
 * closes any earlier file first, then keeps the descriptor and name that GetStatus uses until
 * Close.
 */
#include "classlib/CFile.h"
#include "os/Files.h"
#include "os/System.h"

#include <cwchar>
#include <sys/stat.h>
#include <unistd.h>

CFile::~CFile()
{
    Close();
}

BOOL CFile::Open(const wchar_t* fileName, UINT openFlags)
{
    Close();
    size_t length = fileName ? wcslen(fileName) : 0;
    // modeRead is 0 and can't be tested for, so the writing flags are refused instead. A name of
    // MAX_PATH characters would leave no room for its terminator.
    if ((openFlags & (modeWrite | modeReadWrite | modeCreate)) || length == 0 || length >= MAX_PATH)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    m_fd = os::OpenForReading(fileName);
    if (m_fd < 0) return FALSE;
    wmemcpy(m_szFileName, fileName, length + 1);
    return TRUE;
}

void CFile::Close()
{
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    m_szFileName[0] = 0;
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    struct stat st;
    if (m_fd < 0 || fstat(m_fd, &st) != 0) return FALSE;
    status.m_ctime = CTime(st.st_ctime);
    status.m_mtime = CTime(st.st_mtime);
    status.m_atime = CTime(st.st_atime);
    status.m_size = (ULONGLONG)st.st_size;
    // One write bit for owner, group or others is enough for normal: mode 0644 is normal, 0444 is
    // readOnly.
    status.m_attribute = (BYTE)((st.st_mode & 0222) ? normal : readOnly);
    wmemcpy(status.m_szFullName, m_szFileName, wcslen(m_szFileName) + 1);
    return TRUE;
}
