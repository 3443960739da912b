#include "coresvc/RegUtility.h"
#include "coresvc/Assert.h"
#include "coresvc/RegistryNames.h"
#include "os/Registry.h"
#include "os/System.h"

#include <bit>
#include <cstring>
#include <cwchar>
#include <utility>
#include <vector>

// Doubles are stored as their bytes in little-endian order.
static_assert(std::endian::native == std::endian::little);

namespace
{
enum EQuery
{
    eNoKey,    // the key does not open
    eMissing,  // the key has no such value
    eUnusable, // there is a value, but not of the size asked for
    eAccepted,
};

// Reads a value of one hive. A value is accepted when its size is the room, and a text when it
// ends with its null within the room (a text that fills the room without one is too long). Only an
// accepted value reaches the buffer; size receives its size.
EQuery QueryHive(HKEY root, const wchar_t* path, const wchar_t* name, void* buffer, DWORD room, DWORD type,
                 DWORD& size)
{
    // Room for the value and a terminator; on the stack for the usual small values.
    wchar_t small[130];
    std::vector<wchar_t> large;
    wchar_t* data = small;
    if (const size_t count = room / sizeof(wchar_t) + 2; count > std::size(small))
    {
        large.resize(count);
        data = large.data();
    }
    DWORD got = room;
    LONG r;
    if (!os::QueryRegistryValue(root, path, name, nullptr, (BYTE*)data, &got, r)) return eNoKey;
    if (r == ERROR_FILE_NOT_FOUND) return eMissing;
    if (r != ERROR_SUCCESS) return eUnusable;
    if (type == REG_SZ)
    {
        size_t chars = got / sizeof(wchar_t), length = 0;
        while (length < chars && data[length])
            ++length;
        if (length == chars)
        {
            if (chars >= room / sizeof(wchar_t)) return eUnusable;
            data[length] = 0;
        }
        got = (DWORD)((length + 1) * sizeof(wchar_t));
    }
    else if (got != room)
        return eUnusable;
    memcpy(buffer, data, got);
    size = got;
    return eAccepted;
}

// Writes one hive, creating the key when it does not open; the current user's hive warns. A
// value the key holds already, of the same type and data, is left as it is.
bool WriteHive(HKEY root, const wchar_t* path, const wchar_t* name, const void* data, DWORD size, DWORD type)
{
    if (os::RegistryHolds(root, path, name, type, data, size)) return true;
    const bool warn = root == HKEY_CURRENT_USER;
    const REGSAM access = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;
    HKEY key;
    if (RegOpenKeyExW(root, path, 0, access, &key) != ERROR_SUCCESS &&
        RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
    {
        if (warn) S4_WARNING((CString(L"CRegUtility::Create error\n") + path).GetString());
        return false;
    }
    LONG r = RegSetValueExW(key, name, 0, type, (const BYTE*)data, size);
    RegCloseKey(key);
    if (r == ERROR_SUCCESS) return true;
    if (warn) S4_WARNING((CString(L"CRegUtility::Write error\n") + path).GetString());
    return false;
}

// Reads a value of a fixed size.
template <class T>
int ReadFixed(CRegUtility& reg, const wchar_t* path, const wchar_t* keyName, T& value, T defaultValue,
              DWORD type)
{
    T read;
    DWORD size = sizeof read;
    int r = reg.ReadGeneric(path, keyName, &read, &size, &defaultValue, sizeof defaultValue, type);
    value = read;
    return r;
}

DWORD TextSize(const wchar_t* text)
{
    return text ? (DWORD)((wcslen(text) + 1) * sizeof(wchar_t)) : 0;
}
} // namespace

CRegUtility::CRegUtility() : m_strBasePath(gstrProductKey) {}

CRegUtility::CRegUtility(const wchar_t* basePath) : m_strBasePath(basePath) {}

CRegUtility::~CRegUtility() = default;

const wchar_t* CRegUtility::KeyPath(const wchar_t* section, int relative, std::wstring& path) const
{
    if (!relative) return section;
    path.reserve(m_strBasePath.Str().size() + (section ? 1 + wcslen(section) : 0));
    path = m_strBasePath.Str();
    if (section)
    {
        path += L'\\';
        path += section;
    }
    return path.c_str();
}

int CRegUtility::WriteGeneric(const wchar_t* subFolder, const wchar_t* keyName, const void* lpData,
                              DWORD dataSize, int flags, DWORD type)
{
    S4_ASSERT(subFolder);
    S4_ASSERT(lpData);
    S4_ASSERT(dataSize > 0);
    int result = 1;
    if ((flags & 1) && !WriteHive(HKEY_LOCAL_MACHINE, subFolder, keyName, lpData, dataSize, type)) result = 0;
    if ((flags & 2) && !WriteHive(HKEY_CURRENT_USER, subFolder, keyName, lpData, dataSize, type)) result = 0;
    if ((flags & 4) && !WriteHive(HKEY_CLASSES_ROOT, subFolder, keyName, lpData, dataSize, type)) result = 0;
    return result;
}

int CRegUtility::ReadGeneric(const wchar_t* subFolder, const wchar_t* keyName, void* lpData, DWORD* lpcbData,
                             const void* lpDefaultData, DWORD defaultDataSize, DWORD type)
{
    S4_ASSERT(subFolder);
    S4_ASSERT(keyName);
    S4_ASSERT(lpcbData);
    S4_ASSERT(lpDefaultData);
    S4_ASSERT(defaultDataSize > 0);
    S4_ASSERT(lpData);
    const DWORD room = *lpcbData;
    DWORD size = 0;

    // A read fills only values that are missing; a stored value it cannot use stays as it is.
    EQuery user = QueryHive(HKEY_CURRENT_USER, subFolder, keyName, lpData, room, type, size);
    if (user == eAccepted)
    {
        *lpcbData = size;
        return 1;
    }
    if (user == eMissing) WriteGeneric(subFolder, keyName, lpDefaultData, defaultDataSize, 2, type);

    EQuery machine = QueryHive(HKEY_LOCAL_MACHINE, subFolder, keyName, lpData, room, type, size);
    if (machine == eAccepted)
    {
        if (user == eNoKey || user == eMissing) WriteGeneric(subFolder, keyName, lpData, size, 2, type);
        *lpcbData = size;
        return 1;
    }
    if (machine == eMissing) WriteGeneric(subFolder, keyName, lpDefaultData, defaultDataSize, 1, type);
    if (machine != eNoKey && user == eNoKey)
        WriteGeneric(subFolder, keyName, lpDefaultData, defaultDataSize, 2, type);

    if (defaultDataSize <= room)
    {
        memcpy(lpData, lpDefaultData, defaultDataSize);
        return 1;
    }
    // Only a text default can outgrow its buffer (the caller went on under the warning): it is
    // cut to fit and terminated. A buffer without room for the terminator takes nothing.
    if (type != REG_SZ || room < sizeof(wchar_t)) return 0;
    size_t characters = room / sizeof(wchar_t) - 1;
    memcpy(lpData, lpDefaultData, characters * sizeof(wchar_t));
    static_cast<wchar_t*>(lpData)[characters] = L'\0';
    return 1;
}

int CRegUtility::WriteInt(const wchar_t* section, const wchar_t* keyName, int value, int flags, int relative)
{
    std::wstring path;
    return WriteGeneric(KeyPath(section, relative, path), keyName, &value, sizeof value, flags, REG_DWORD);
}

int CRegUtility::WriteDouble(const wchar_t* section, const wchar_t* keyName, double value, int flags,
                             int relative)
{
    std::wstring path;
    return WriteGeneric(KeyPath(section, relative, path), keyName, &value, sizeof value, flags, REG_BINARY);
}

int CRegUtility::WriteText(const wchar_t* section, const wchar_t* keyName, const wchar_t* textBuffer,
                           int flags, int relative)
{
    S4_ASSERT(textBuffer);
    std::wstring path;
    return WriteGeneric(KeyPath(section, relative, path), keyName, textBuffer, TextSize(textBuffer), flags,
                        REG_SZ);
}

int CRegUtility::WriteBin(const wchar_t* section, const wchar_t* keyName, const BYTE* byteBuffer,
                          DWORD dataSize, int flags, int relative)
{
    S4_ASSERT(byteBuffer);
    S4_ASSERT(dataSize > 0);
    std::wstring path;
    return WriteGeneric(KeyPath(section, relative, path), keyName, byteBuffer, dataSize, flags, REG_BINARY);
}

int CRegUtility::ReadInt(const wchar_t* section, const wchar_t* keyName, int& value, int defaultValue,
                         int relative)
{
    std::wstring path;
    return ReadFixed(*this, KeyPath(section, relative, path), keyName, value, defaultValue, REG_DWORD);
}

int CRegUtility::ReadDouble(const wchar_t* section, const wchar_t* keyName, double& value,
                            double defaultValue, int relative)
{
    std::wstring path;
    return ReadFixed(*this, KeyPath(section, relative, path), keyName, value, defaultValue, REG_BINARY);
}

int CRegUtility::ReadText(const wchar_t* section, const wchar_t* keyName, wchar_t* textBuffer,
                          DWORD textBufferSize, const wchar_t* defaultText, int relative)
{
    S4_ASSERT(textBuffer);
    const DWORD defaultDataSize = TextSize(defaultText);
    if (textBufferSize * sizeof(wchar_t) < defaultDataSize) S4_WARNING("textBufferSize < defaultDataSize");
    std::wstring path;
    DWORD room = textBufferSize * (DWORD)sizeof(wchar_t);
    return ReadGeneric(KeyPath(section, relative, path), keyName, textBuffer, &room, defaultText,
                       defaultDataSize, REG_SZ);
}

int CRegUtility::ReadBin(const wchar_t* section, const wchar_t* keyName, BYTE* byteBuffer, DWORD size,
                         int relative)
{
    std::wstring path;
    std::vector<BYTE> zeros(size ? size : 1);
    DWORD room = size;
    return ReadGeneric(KeyPath(section, relative, path), keyName, byteBuffer, &room, zeros.data(), size,
                       REG_BINARY);
}

int CRegUtility::ReadTextCurrentUser(const wchar_t* section, const wchar_t* keyName, wchar_t* textBuffer,
                                     DWORD textBufferSize, const wchar_t* defaultText, int relative)
{
    S4_ASSERT(textBuffer);
    const void* lpDefaultData = defaultText;
    const DWORD defaultDataSize = TextSize(defaultText);
    if (textBufferSize * sizeof(wchar_t) < defaultDataSize) S4_WARNING("textBufferSize < defaultDataSize");
    std::wstring path;
    const wchar_t* keyFolder = KeyPath(section, relative, path);
    S4_ASSERT(keyFolder);
    S4_ASSERT(keyName);
    S4_ASSERT(lpDefaultData);
    S4_ASSERT(defaultDataSize > 0);
    DWORD size;
    return QueryHive(HKEY_CURRENT_USER, keyFolder, keyName, textBuffer,
                     textBufferSize * (DWORD)sizeof(wchar_t), REG_SZ, size) == eAccepted;
}

// ---- CRegFiler ----

CRegFiler::CRegFiler(const CString& section, const CRegFiler* parent)
{
    if (!parent || parent->m_strSection.IsEmpty())
        m_strSection = section;
    else if (section.IsEmpty())
        m_strSection = parent->m_strSection;
    else
        m_strSection = parent->m_strSection + L"\\" + section;
    std::wstring path;
    m_Reg.KeyPath(m_strSection.IsEmpty() ? nullptr : m_strSection.GetString(), 1, path);
    m_strKey = CString(std::move(path));
}

int CRegFiler::readInt(const wchar_t* name, int defaultValue)
{
    int value;
    m_Reg.ReadInt(m_strKey, name, value, defaultValue, 0);
    return value;
}

double CRegFiler::readDouble(const wchar_t* name, double defaultValue)
{
    double value;
    m_Reg.ReadDouble(m_strKey, name, value, defaultValue, 0);
    return value;
}

CString CRegFiler::readString(const wchar_t* name, const wchar_t* defaultValue)
{
    std::vector<wchar_t> buffer(8192);
    m_Reg.ReadText(m_strKey, name, buffer.data(), (DWORD)buffer.size(), defaultValue, 0);
    return CString(buffer.data());
}

int CRegFiler::writeInt(const wchar_t* name, int value)
{
    return m_Reg.WriteInt(m_strKey, name, value, 3, 0);
}

int CRegFiler::writeDouble(const wchar_t* name, double value)
{
    return m_Reg.WriteDouble(m_strKey, name, value, 3, 0);
}

int CRegFiler::writeString(const wchar_t* name, const wchar_t* value)
{
    return m_Reg.WriteText(m_strKey, name, value, 3, 0);
}

ARegPersistent::~ARegPersistent() = default;
