// File of the class library: opened for reading, with its status.
#pragma once

#include "classlib/CTime.h"
#include "classlib/Types.h"

struct CFileStatus
{
    CTime m_ctime; // last status change here
    CTime m_mtime; // last write
    CTime m_atime; // last access
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;
    wchar_t m_szFullName[MAX_PATH] = {};
};

class CFile
{
public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        typeBinary = 0x8000,
    };
    enum Attribute
    {
        normal = 0x00,
        readOnly = 0x01,
        directory = 0x10,
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // Only modeRead is offered (any sharing mode); other modes fail with ERROR_INVALID_PARAMETER.
    virtual BOOL Open(const wchar_t* fileName, UINT openFlags);
    virtual void Close();
    BOOL GetStatus(CFileStatus& status) const;

private:
    int m_fd = -1;
    wchar_t m_szFileName[MAX_PATH] = {};
};
