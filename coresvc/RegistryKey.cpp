#include "coresvc/RegistryKey.h"
#include "coresvc/RegistryNames.h"
#include "classlib/CStringArray.h"
#include "os/Folders.h"
#include "os/Registry.h"
#include "os/System.h"

#include <algorithm>
#include <vector>

static_assert(eAcc_Read == KEY_READ && eAcc_Write == KEY_WRITE);

namespace
{
HKEY Root(ERegLocation location)
{
    return (HKEY)(uintptr_t)location;
}

typedef LONG (*PFN_RegDeleteKeyEx)(HKEY, const wchar_t*, REGSAM, DWORD);

// RegDeleteKeyExW when the system offers it, looked up once.
PFN_RegDeleteKeyEx DeleteKeyEx()
{
    static const PFN_RegDeleteKeyEx fn = []
    {
        HMODULE advapi = GetModuleHandleW(L"Advapi32.dll");
        return advapi ? (PFN_RegDeleteKeyEx)GetProcAddress(advapi, "RegDeleteKeyExW") : nullptr;
    }();
    return fn;
}

// Deletes the subkey and everything below it; the first failing call ends it with its code.
LONG DeleteTree(HKEY parent, const wchar_t* name, REGSAM view)
{
    HKEY key;
    LONG r = RegOpenKeyExW(parent, name, 0, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE | view, &key);
    if (r != ERROR_SUCCESS) return r;
    for (;;)
    {
        wchar_t child[256];
        DWORD length = 256;
        r = RegEnumKeyExW(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r == ERROR_SUCCESS) r = DeleteTree(key, child, view);
        if (r != ERROR_SUCCESS)
        {
            RegCloseKey(key);
            return r;
        }
    }
    RegCloseKey(key);
    if (PFN_RegDeleteKeyEx fn = DeleteKeyEx()) return fn(parent, name, view, 0);
    return RegDeleteKeyW(parent, name);
}

// "a\b" lies in or below "a" (letter case ignored).
bool IsInTree(const CString& path, const CString& root)
{
    CString p = path, r = root;
    p.MakeLower().Trim(L"\\");
    r.MakeLower().Trim(L"\\");
    return p == r ||
           (p.GetLength() > r.GetLength() && p.Left(r.GetLength()) == r && p[r.GetLength()] == L'\\');
}

struct SRelease
{
    const CString& root;
    const wchar_t* release;
    const wchar_t* name;
};

const SRelease kReleases[3] = {
    {gstrAcadKeyR18_0, L"R18.0", L"AutoCAD 2010"},
    {gstrAcadKeyR18_1, L"R18.1", L"AutoCAD 2011"},
    {gstrAcadKeyR18_2, L"R18.2", L"AutoCAD 2012"},
};

// The release chosen at installation, taken at the first call that finds one and kept for the
// process; null, the last error set, while none is chosen.
const SRelease* Chosen(EAutoCADVersion& cache)
{
    if (cache == eVer_NotInstalled) cache = CRegistryKey::GetAutoCADVersion(0);
    if (cache >= eVer_2010 && cache <= eVer_2012) return &kReleases[cache - 1];
    cache = eVer_NotInstalled;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
}
} // namespace

CRegistryKey::CRegistryKey(const wchar_t* path, ERegLocation location, ERegAccess access)
    : m_strPath(path), m_eLocation(location), m_eAccess(access)
{
    LONG r;
    if (access == eAcc_Write)
        r = RegCreateKeyExW(Root(location), path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                            &m_hKey, nullptr);
    else if (access == eAcc_Read)
        r = RegOpenKeyExW(Root(location), path, 0, KEY_READ, &m_hKey);
    else
        return;
    bValid = r == ERROR_SUCCESS;
    m_dwLastError = (DWORD)r;
    if (!bValid) m_hKey = nullptr;
}

CRegistryKey::CRegistryKey(CRegistryKey& source)
    : m_hKey(source.m_hKey), m_dwViewFlags(source.m_dwViewFlags), bValid(source.bValid),
      m_dwLastError(source.m_dwLastError), m_strPath(source.m_strPath), m_eLocation(source.m_eLocation),
      m_eAccess(source.m_eAccess)
{
    source.m_hKey = nullptr;
}

CRegistryKey::~CRegistryKey()
{
    if (m_hKey) RegCloseKey(m_hKey);
}

bool CRegistryKey::Result(LONG code) const
{
    m_dwLastError = (DWORD)code;
    return code == ERROR_SUCCESS;
}

bool CRegistryKey::Query(const wchar_t* name, DWORD* type, BYTE* data, DWORD* size)
{
    return Result(RegQueryValueExW(m_hKey, name, nullptr, type, data, size));
}

bool CRegistryKey::ReadString(const wchar_t* name, int maxLength, CString& text)
{
    m_dwLastError = 0;
    text.Empty();
    if (!bValid) return false;
    DWORD type, size = 0;
    if (!Query(name, &type, nullptr, &size)) return false;
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1);
    if (!Query(name, &type, (BYTE*)buffer.data(), &size)) return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return Result(ERROR_INVALID_DATA);
    if (size == 0) return true;
    if (size % sizeof(wchar_t) != 0 || buffer[size / sizeof(wchar_t) - 1] != 0)
        return Result(ERROR_INVALID_DATA);
    text = CString(buffer.data());
    if (text.GetLength() > maxLength) text = text.Left(maxLength > 0 ? maxLength : 0);
    return true;
}

bool CRegistryKey::ReadInteger(const wchar_t* name, DWORD& value)
{
    m_dwLastError = 0;
    value = 0x0BADF00D;
    if (!bValid) return false;
    DWORD type, data, size = sizeof data;
    if (!Query(name, &type, (BYTE*)&data, &size)) return false;
    if (type != REG_DWORD || size != sizeof data) return Result(ERROR_INVALID_DATA);
    value = data;
    return true;
}

bool CRegistryKey::WriteString(const wchar_t* name, const wchar_t* text)
{
    m_dwLastError = 0;
    if (!bValid) return false;
    if (!text) return Result(ERROR_INVALID_DATA);
    DWORD size = (DWORD)((wcslen(text) + 1) * sizeof(wchar_t));
    // A value the key holds already, of the same type and data, is left as it is.
    if (os::RegistryHolds(m_hKey, nullptr, name, REG_SZ, text, size)) return Result(ERROR_SUCCESS);
    return Result(RegSetValueExW(m_hKey, name, 0, REG_SZ, (const BYTE*)text, size));
}

bool CRegistryKey::WriteInteger(const wchar_t* name, DWORD value)
{
    m_dwLastError = 0;
    if (!bValid) return false;
    if (os::RegistryHolds(m_hKey, nullptr, name, REG_DWORD, &value, sizeof value))
        return Result(ERROR_SUCCESS);
    return Result(RegSetValueExW(m_hKey, name, 0, REG_DWORD, (const BYTE*)&value, sizeof value));
}

bool CRegistryKey::Type(const wchar_t* name, DWORD& type)
{
    m_dwLastError = 0;
    type = 0xDEADBEEF;
    if (!bValid) return false;
    return Query(name, &type, nullptr, nullptr);
}

bool CRegistryKey::ReadBinary(const wchar_t* name, CByteArray& data)
{
    m_dwLastError = 0;
    data.RemoveAll();
    if (!bValid) return false;
    DWORD type, size = 0;
    if (!Query(name, &type, nullptr, &size)) return false;
    if (type != REG_BINARY) return Result(ERROR_INVALID_DATA);
    data.SetSize((int)size);
    if (size && !Query(name, &type, data.GetData(), &size))
    {
        data.RemoveAll();
        return false;
    }
    data.SetSize((int)size);
    return true;
}

bool CRegistryKey::WriteBinary(const wchar_t* name, const CByteArray& data)
{
    m_dwLastError = 0;
    if (!bValid) return false;
    if (os::RegistryHolds(m_hKey, nullptr, name, REG_BINARY, data.GetData(), (DWORD)data.GetSize()))
        return Result(ERROR_SUCCESS);
    return Result(RegSetValueExW(m_hKey, name, 0, REG_BINARY, data.GetData(), (DWORD)data.GetSize()));
}

bool CRegistryKey::Delete(const wchar_t* name, ERegContext context)
{
    m_dwLastError = 0;
    if (!bValid) return false;
    if (!name) return Result(ERROR_INVALID_PARAMETER);
    if (context != eCtx_Key)
    {
        if (Result(RegDeleteValueW(m_hKey, name))) return true;
        if (context == eCtx_Value) return false;
    }
    return Result(DeleteTree(m_hKey, name, m_dwViewFlags));
}

bool CRegistryKey::Enum(CStringArray& subkeys, CStringArray& values, CDWordArray& types,
                        DWORD& maxValueSize) const
{
    m_dwLastError = 0;
    subkeys.RemoveAll();
    values.RemoveAll();
    types.RemoveAll();
    maxValueSize = 0;
    if (!bValid) return false;
    DWORD maxSubkey = 0, maxName = 0, maxData = 0;
    if (!Result(RegQueryInfoKeyW(m_hKey, nullptr, nullptr, nullptr, nullptr, &maxSubkey, nullptr, nullptr,
                                 &maxName, &maxData, nullptr, nullptr)))
        return false;
    maxValueSize = maxData;

    std::vector<wchar_t> name(std::max(maxSubkey, maxName) + 1);
    for (DWORD i = 0;; ++i)
    {
        DWORD length = maxSubkey + 1;
        name[0] = 0;
        LONG r = RegEnumKeyExW(m_hKey, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA) return Result(r);
        subkeys.Add(name.data());
    }
    std::vector<BYTE> data(maxData + 1);
    for (DWORD i = 0;; ++i)
    {
        DWORD length = maxName + 1, size = maxData + 1, type = REG_NONE;
        name[0] = 0;
        LONG r = RegEnumValueW(m_hKey, i, name.data(), &length, nullptr, &type, data.data(), &size);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA) return Result(r);
        values.Add(name.data());
        types.Add(type);
    }
    return Result(ERROR_SUCCESS);
}

bool CRegistryKey::Copy(const CRegistryKey& source)
{
    m_dwLastError = 0;
    if (!bValid || !source.bValid) return false;
    // A copy into the source's own tree would never end.
    if (m_eLocation == source.m_eLocation && IsInTree(m_strPath, source.m_strPath))
        return Result(ERROR_INVALID_PARAMETER);
    CStringArray subkeys, values;
    CDWordArray types;
    DWORD maxSize;
    if (!source.Enum(subkeys, values, types, maxSize)) return Result((LONG)source.m_dwLastError);

    auto copyValue = [&](const wchar_t* name, DWORD room)
    {
        std::vector<BYTE> data(room ? room : 1);
        DWORD type, size = room;
        if (RegQueryValueExW(source.m_hKey, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            return true; // unreadable: skipped
        return Result(RegSetValueExW(m_hKey, name, 0, type, data.data(), size));
    };
    if (!copyValue(L"", 256)) return false;
    for (int i = 0; i < values.GetSize(); ++i)
        if (!copyValue(values[i], maxSize)) return false;
    for (int i = 0; i < subkeys.GetSize(); ++i)
    {
        CRegistryKey from(source.m_strPath + L"\\" + subkeys[i], source.m_eLocation, source.m_eAccess);
        CRegistryKey to(m_strPath + L"\\" + subkeys[i], m_eLocation, m_eAccess);
        if (!from.bValid) return Result((LONG)from.m_dwLastError);
        if (!to.bValid) return Result((LONG)to.m_dwLastError);
        if (!to.Copy(from)) return Result((LONG)to.m_dwLastError);
    }
    return Result(ERROR_SUCCESS);
}

// ---- host releases ----

int CRegistryKey::EnumAutoCADVersions(EAutoCADVersion* versions)
{
    int count = 0;
    for (int v = eVer_2010; v <= eVer_2012; ++v)
    {
        CRegistryKey key(kReleases[v - 1].root, eLoc_LocalMachine, eAcc_Read);
        if (!key.bValid) continue;
        if (versions) versions[count] = (EAutoCADVersion)v;
        ++count;
    }
    return count;
}

int CRegistryKey::EnumCADVersions(int* versions)
{
    EAutoCADVersion found[3];
    int count = EnumAutoCADVersions(found);
    for (int i = 0; versions && i < count; ++i)
        versions[i] = found[i];
    return count;
}

bool CRegistryKey::IsAutoCADInstalled()
{
    EAutoCADVersion chosen = GetAutoCADVersion(0), installed[3];
    int count = EnumAutoCADVersions(installed);
    for (int i = 0; i < count; ++i)
        if (installed[i] == chosen) return true;
    return false;
}

bool CRegistryKey::IsCADInstalled()
{
    return IsAutoCADInstalled();
}

EAutoCADVersion CRegistryKey::GetAutoCADVersion(int generation)
{
    CString path = gstrProductInitKey;
    if (generation == -2) path.Replace(L"Stavrix7", L"Stavrix4");
    if (generation == -1) path.Replace(L"Stavrix7", L"Stavrix6");
    CRegistryKey key(path, eLoc_LocalMachine, eAcc_Read);
    DWORD v;
    if (!key.ReadInteger(gstrAcadVer, v) || v < eVer_2010 || v > eVer_2012) return eVer_NotInstalled;
    return (EAutoCADVersion)v;
}

int CRegistryKey::GetCADVersion(int generation)
{
    return GetAutoCADVersion(generation);
}

bool CRegistryKey::SetAutoCADVersion(EAutoCADVersion version)
{
    if (version < eVer_2010 || version > eVer_2012) return false;
    CRegistryKey key(gstrProductInitKey, eLoc_LocalMachine, eAcc_Write);
    return key.bValid && key.WriteInteger(gstrAcadVer, (DWORD)version);
}

bool CRegistryKey::SetCADVersion(int version)
{
    return version >= eVer_2010 && version <= eVer_2012 && SetAutoCADVersion((EAutoCADVersion)version);
}

CString CRegistryKey::GetAutoCADRoot()
{
    static EAutoCADVersion eVersion = eVer_NotInstalled;
    const SRelease* chosen = Chosen(eVersion);
    return chosen ? chosen->root : CString();
}

CString CRegistryKey::GetCADRoot()
{
    return GetAutoCADRoot();
}

CString CRegistryKey::GetAutoCADRelease()
{
    static EAutoCADVersion eVersion = eVer_NotInstalled;
    const SRelease* chosen = Chosen(eVersion);
    return chosen ? CString(chosen->release) : CString();
}

CString CRegistryKey::GetCADRelease()
{
    return GetAutoCADRelease();
}

CString CRegistryKey::GetAutoCADCurVer()
{
    CString root = GetAutoCADRoot();
    if (root.IsEmpty()) return CString(); // not the current user's root key
    CRegistryKey key(root, eLoc_CurrentUser, eAcc_Read);
    CString curVer;
    if (!key.ReadString(gstrCurVer, 256, curVer)) curVer.Empty();
    return curVer;
}

CString CRegistryKey::GetCADCurVer()
{
    return GetAutoCADCurVer();
}

CString CRegistryKey::GetAcadName(EAutoCADVersion version)
{
    if (version < eVer_2010 || version > eVer_2012) return CString();
    return kReleases[version - 1].name;
}

CString CRegistryKey::GetCadName(int version)
{
    return version >= eVer_2010 && version <= eVer_2012 ? GetAcadName((EAutoCADVersion)version) : CString();
}
