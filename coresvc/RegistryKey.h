// Registry keys of the product and of the host, and the host releases the product supports.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

typedef struct HKEY__* HKEY;
class CStringArray;
class CByteArray;
class CDWordArray;

// The registry roots (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE).
enum ERegLocation : DWORD
{
    eLoc_CurrentUser = 0x80000001,
    eLoc_LocalMachine = 0x80000002,
};

// KEY_READ opens an existing key; KEY_WRITE creates a missing one.
enum ERegAccess : DWORD
{
    eAcc_Read = 0x20019,
    eAcc_Write = 0x20006,
};

enum ERegContext : int
{
    eCtx_ValueOrKey = 0, // the value; when that fails, the subkey tree
    eCtx_Key = 1,
    eCtx_Value = 2,
};

enum EAutoCADVersion : int
{
    eVer_NotInstalled = 0,
    eVer_2010 = 1,
    eVer_2011 = 2,
    eVer_2012 = 3,
};

class CORESVC_API CRegistryKey
{
public:
    CRegistryKey(const wchar_t* path, ERegLocation location, ERegAccess access);
    // Takes over the source's open handle.
    CRegistryKey(CRegistryKey& source);
    CRegistryKey& operator=(const CRegistryKey&) = delete;
    ~CRegistryKey();

    // An empty name is the key's unnamed value.
    bool ReadString(const wchar_t* name, int maxLength, CString& text);
    bool ReadInteger(const wchar_t* name, DWORD& value);
    bool WriteString(const wchar_t* name, const wchar_t* text);
    bool WriteInteger(const wchar_t* name, DWORD value);
    bool Type(const wchar_t* name, DWORD& type);
    bool ReadBinary(const wchar_t* name, CByteArray& data);
    bool WriteBinary(const wchar_t* name, const CByteArray& data);
    bool Delete(const wchar_t* name, ERegContext context);
    bool Enum(CStringArray& subkeys, CStringArray& values, CDWordArray& types, DWORD& maxValueSize) const;
    // Copies every value and, recursively, every subkey of the source into this key.
    bool Copy(const CRegistryKey& source);

    // The system error code of the last operation, 0 after success.
    DWORD GetLastError() const { return m_dwLastError; }

    // Installed host releases in ascending order (room for 3); the count.
    static int EnumAutoCADVersions(EAutoCADVersion* versions);
    static int EnumCADVersions(int* versions);
    // The release chosen at installation is installed.
    static bool IsAutoCADInstalled();
    static bool IsCADInstalled();
    // The release chosen at installation of a product generation (0 this one, -1 and -2 the
    // two before it); 0 when none.
    static EAutoCADVersion GetAutoCADVersion(int generation = 0);
    static int GetCADVersion(int generation = 0);
    static bool SetAutoCADVersion(EAutoCADVersion version);
    static bool SetCADVersion(int version);
    // Root key and release text of the chosen release, fixed at the first call that finds one;
    // empty, with the last error set, while no release is chosen.
    static CString GetAutoCADRoot();
    static CString GetCADRoot();
    static CString GetAutoCADRelease();
    static CString GetCADRelease();
    // The host's current-version subkey name under its root, empty when it cannot be read or no
    // release is chosen.
    static CString GetAutoCADCurVer();
    static CString GetCADCurVer();
    static CString GetAcadName(EAutoCADVersion version);
    static CString GetCadName(int version);

private:
    bool Query(const wchar_t* name, DWORD* type, BYTE* data, DWORD* size);
    bool Result(LONG code) const;

    HKEY m_hKey = nullptr;
    DWORD m_dwViewFlags = 0;

public:
    bool bValid = false;

private:
    mutable DWORD m_dwLastError = 0;
    CString m_strPath;
    ERegLocation m_eLocation;
    ERegAccess m_eAccess;
};
