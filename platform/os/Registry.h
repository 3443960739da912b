// The registry: a per-user and a per-machine store, each a text file in the folder named
// by STV_REGISTRY_DIR (default: the user's config folder, "stavrix7/registry").
// Key and value names compare without regard to case, folded by Unicode whatever the process's
// locale. Each write reads the store, changes it and replaces the file while it holds the lock
// file beside it ("<store>.lock"), so that processes writing one store at once keep each other's
// writes; inside an os::CRegistryBatch the writes are kept and replace the file once, at its end.
// String data is native wchar_t text with its terminating null; sizes count bytes of
// the caller's buffer. Text data is kept as the caller gave it, so a value written without its
// null reads back without it.
// HKEY_CLASSES_ROOT has no store: its keys can be created and written, the writes are
// dropped, and nothing is ever found there.
#pragma once

#include "classlib/Types.h"
#include "os/System.h"

#include <string>

typedef struct HKEY__* HKEY;
typedef DWORD REGSAM;

#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000)
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002)

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_MULTI_SZ 7
#define REG_QWORD 11

#define REG_OPTION_NON_VOLATILE 0
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2

LONG RegOpenKeyExW(HKEY key, const wchar_t* subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyExW(HKEY key, const wchar_t* subKey, DWORD reserved, wchar_t* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
LONG RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExW(HKEY key, const wchar_t* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueW(HKEY key, const wchar_t* name);
// Deletes a key that has no subkeys.
LONG RegDeleteKeyW(HKEY key, const wchar_t* subKey);
// Deletes a key with all its subkeys.
LONG RegDeleteTreeW(HKEY key, const wchar_t* subKey);
// The same with a registry view (the view bits are accepted and have no effect). It is an
// export of the system library "Advapi32.dll", so it has C linkage and is found by name.
extern "C" LONG RegDeleteKeyExW(HKEY key, const wchar_t* subKey, REGSAM view, DWORD reserved);
LONG RegEnumKeyExW(HKEY key, DWORD index, wchar_t* name, DWORD* nameLength, DWORD* reserved,
                   wchar_t* keyClass, DWORD* classLength, void* lastWrite);
LONG RegEnumValueW(HKEY key, DWORD index, wchar_t* name, DWORD* nameLength, DWORD* reserved, DWORD* type,
                   BYTE* data, DWORD* size);
// Counts and largest sizes of a key: names in characters without the null, data in bytes.
// Every output may be null.
LONG RegQueryInfoKeyW(HKEY key, wchar_t* keyClass, DWORD* classLength, DWORD* reserved, DWORD* subKeys,
                      DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                      DWORD* maxValueLength, DWORD* securityDescriptor, void* lastWriteTime);

namespace os
{
// The folder that holds the two store files.
std::wstring RegistryFolder();
// Reads a value as RegQueryValueExW reads it from the key that RegOpenKeyExW opens by the
// subkey path, without a handle: false when that key does not open, else true with the code of
// the read in result.
bool QueryRegistryValue(HKEY key, const wchar_t* subKey, const wchar_t* name, DWORD* type, BYTE* data,
                        DWORD* size, LONG& result);
// Whether the key that the subkey path names from key (key itself for a null or empty path)
// holds the value with this type and data.
bool RegistryHolds(HKEY key, const wchar_t* subKey, const wchar_t* name, DWORD type, const void* data,
                   DWORD size);
// Keeps the registry changes that the process makes while it lives (on any thread) and writes
// each store they change once, when the outermost batch ends: under the store's lock, over what
// other processes wrote meanwhile, as a single change is written. Until then the changes are
// read back from memory, over each store as the batch first read it (what other processes write
// meanwhile is read by the next batch, or the next call outside any); a process cut short loses
// them and leaves the stores as they were, one that exits writes them at its end. A store that
// cannot be written then keeps its changes for its next write; one found damaged then gets none
// of them; both are reported on standard error.
class CRegistryBatch
{
public:
    CRegistryBatch();
    ~CRegistryBatch();
    CRegistryBatch(const CRegistryBatch&) = delete;
    CRegistryBatch& operator=(const CRegistryBatch&) = delete;
};

// Keeps the registry changes from here on as a batch that ends with the process: written after
// the ends of the libraries loaded after the platform, whose statics may write settings.
void KeepRegistryWritesUntilExit();

// Called with the file's path each time a store file is written; null for none. It runs under
// the registry's lock and must not call the registry.
using RegistryWriteHook = void (*)(const std::string& file);
void SetRegistryWriteHook(RegistryWriteHook hook);

// Makes the user's or the machine's store read-only for this process, as a user without the
// rights to change it finds it: keys open and values read, but opening a key for writing,
// creating one, setting, deleting a value or a key answer ERROR_ACCESS_DENIED. The variable
// STV_REGISTRY_READONLY, read at the first use, names the stores that start so
// ("HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", both joined by a comma).
void SetRegistryStoreReadOnly(HKEY root, bool readOnly);
bool IsRegistryStoreReadOnly(HKEY root);

// Makes the user's or the machine's store read-only for this process, as a user without the
// rights to change it finds it: keys open and values read, but opening a key for writing,
// creating one, setting or deleting a value or a key answer ERROR_ACCESS_DENIED. The variable
// STV_REGISTRY_READONLY, read at the first use, names the stores that start so
// ("HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", or both joined by a comma).
void SetRegistryStoreReadOnly(HKEY root, bool readOnly);
bool IsRegistryStoreReadOnly(HKEY root);

// The file of the user's or the machine's store when it is found damaged (read as empty, never
// written), else empty.
std::string DamagedRegistryStore();

// Reads the text of a store file and writes the store back as text, as a store file is read
// and written; false, with the reason, when the text is damaged. Touches no store.
bool RewriteRegistryStore(const std::string& text, std::string& written, std::string& why);
} // namespace os
