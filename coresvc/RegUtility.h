// Typed settings under the product key, and the registry persistence of objects.
// A read looks at the current user's copy, then at the machine's, then takes the caller's
// default, and never fails. On the way it fills missing values: the user's copy receives the
// machine's value, or the default, and a machine key without the value receives the default;
// a stored value the read cannot use is left as it is. Nothing is created when neither key exists.
// Writes go to the hives named by the flags: 1 the machine, 2 the current user, 4 the classes.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

class CORESVC_API CRegUtility
{
public:
    CRegUtility();
    explicit CRegUtility(const wchar_t* basePath);
    virtual ~CRegUtility();

    // subFolder is the full key path. 1 when every hive asked for was written, else 0.
    int WriteGeneric(const wchar_t* subFolder, const wchar_t* keyName, const void* lpData, DWORD dataSize,
                     int flags, DWORD type);
    // *lpcbData: the room of lpData in bytes, and for every type but REG_SZ the size a stored value
    // must have; it receives the size read. Returns 1.
    int ReadGeneric(const wchar_t* subFolder, const wchar_t* keyName, void* lpData, DWORD* lpcbData,
                    const void* lpDefaultData, DWORD defaultDataSize, DWORD type);

    // With relative set the key is the base path, "\" and the section (the base path alone for a
    // null section); otherwise the section is the full key path.
    int WriteInt(const wchar_t* section, const wchar_t* keyName, int value, int flags, int relative);
    int WriteDouble(const wchar_t* section, const wchar_t* keyName, double value, int flags, int relative);
    int WriteText(const wchar_t* section, const wchar_t* keyName, const wchar_t* textBuffer, int flags,
                  int relative);
    int WriteBin(const wchar_t* section, const wchar_t* keyName, const BYTE* byteBuffer, DWORD dataSize,
                 int flags, int relative);

    int ReadInt(const wchar_t* section, const wchar_t* keyName, int& value, int defaultValue, int relative);
    int ReadDouble(const wchar_t* section, const wchar_t* keyName, double& value, double defaultValue,
                   int relative);
    // textBufferSize in characters, the terminating null included.
    int ReadText(const wchar_t* section, const wchar_t* keyName, wchar_t* textBuffer, DWORD textBufferSize,
                 const wchar_t* defaultText, int relative);
    // The default is size zero bytes.
    int ReadBin(const wchar_t* section, const wchar_t* keyName, BYTE* byteBuffer, DWORD size, int relative);
    // The current user's copy only: 1 when it was read; the default only sizes the check.
    int ReadTextCurrentUser(const wchar_t* section, const wchar_t* keyName, wchar_t* textBuffer,
                            DWORD textBufferSize, const wchar_t* defaultText, int relative);

    // The key of a section; null when it is not relative and there is none.
    const wchar_t* KeyPath(const wchar_t* section, int relative, std::wstring& path) const;

private:
    CString m_strBasePath;
};

// One section of the product key; nested under a parent filer's section.
class CORESVC_API CRegFiler
{
public:
    CRegFiler(const CString& section, const CRegFiler* parent);
    CRegFiler(const CRegFiler&) = delete;
    CRegFiler& operator=(const CRegFiler&) = delete;

    int readInt(const wchar_t* name, int defaultValue);
    double readDouble(const wchar_t* name, double defaultValue);
    // At most 8191 characters.
    CString readString(const wchar_t* name, const wchar_t* defaultValue);
    // To the machine and the current user.
    int writeInt(const wchar_t* name, int value);
    int writeDouble(const wchar_t* name, double value);
    int writeString(const wchar_t* name, const wchar_t* value);

    const CString& GetSection() const { return m_strSection; }

private:
    CRegUtility m_Reg;
    CString m_strSection;
    // The full path of the section's key, made once.
    CString m_strKey;
};

// An object that keeps its fields as values of a section under its owner's section.
class CORESVC_API ARegPersistent
{
public:
    virtual ~ARegPersistent();
    virtual void ToRegistry(CRegFiler& parent, const CString& section) const = 0;
    virtual void FromRegistry(CRegFiler& parent, const CString& section) = 0;
};
