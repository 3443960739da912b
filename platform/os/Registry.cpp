#include "os/Registry.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <cwctype>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <vector>

struct HKEY__
{
    int store;
    std::vector<std::wstring> path;
};

namespace
{
struct SValue
{
    std::wstring name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct SKey
{
    std::wstring name;
    std::vector<SValue> values;
    std::map<std::wstring, std::unique_ptr<SKey>> subkeys; // by lower-case name
};

struct SStore
{
    std::string file;
    bool damaged = false;
    struct stat seen = {};
    bool seenValid = false;
    SKey root;
};

std::mutex gMutex;
SStore gStores[2];
const char* kStoreFiles[2] = {"HKEY_CURRENT_USER.reg", "HKEY_LOCAL_MACHINE.reg"};
// HKEY_CLASSES_ROOT: a store that stays empty and is never saved.
const int kClassesRoot = 2;
SStore gClassesRoot;
const size_t kMaxStoreBytes = 64u << 20;

std::wstring Lower(const std::wstring& s)
{
    std::wstring r(s);
    for (wchar_t& c : r)
        c = (wchar_t)towlower(c);
    return r;
}

bool SameName(const std::wstring& a, const std::wstring& b)
{
    return Lower(a) == Lower(b);
}

std::vector<std::wstring> SplitPath(const wchar_t* path)
{
    std::vector<std::wstring> parts;
    std::wstring cur;
    for (const wchar_t* p = path ? path : L""; *p; ++p)
    {
        if (*p == L'\\')
        {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        }
        else
            cur += *p;
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// ---- text form of a store ----

std::string Quote(const std::wstring& s)
{
    std::string out = "\"";
    for (char c : os::WideToUtf8(s))
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

std::wstring DataText(const std::vector<BYTE>& data, size_t from = 0, size_t* end = nullptr)
{
    std::wstring s;
    size_t i = from;
    for (; i + sizeof(wchar_t) <= data.size(); i += sizeof(wchar_t))
    {
        wchar_t c;
        memcpy(&c, &data[i], sizeof c);
        if (c == 0) break;
        s += c;
    }
    if (end) *end = i + sizeof(wchar_t);
    return s;
}

void AppendText(std::vector<BYTE>& data, const std::wstring& s)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(s.c_str());
    data.insert(data.end(), p, p + (s.size() + 1) * sizeof(wchar_t));
}

// Text data that reads back the same from its quoted form: whole characters, one null, at the end.
bool IsPlainText(const std::vector<BYTE>& data)
{
    if (data.empty() || data.size() % sizeof(wchar_t) != 0) return false;
    size_t end;
    DataText(data, 0, &end);
    return end == data.size();
}

std::string ValueText(const SValue& v)
{
    char buf[32];
    switch (v.type)
    {
    case REG_SZ:
        if (IsPlainText(v.data)) return Quote(DataText(v.data));
        break;
    case REG_EXPAND_SZ:
        if (IsPlainText(v.data)) return "expand:" + Quote(DataText(v.data));
        break;
    case REG_MULTI_SZ:
    {
        std::string out = "multi:";
        size_t pos = 0;
        bool first = true;
        while (pos + sizeof(wchar_t) <= v.data.size())
        {
            size_t end;
            std::wstring s = DataText(v.data, pos, &end);
            if (s.empty()) break;
            out += (first ? "" : ",") + Quote(s);
            first = false;
            pos = end;
        }
        return out;
    }
    case REG_DWORD:
        if (v.data.size() == 4)
        {
            uint32_t d;
            memcpy(&d, v.data.data(), 4);
            snprintf(buf, sizeof buf, "dword:%08x", d);
            return buf;
        }
        break;
    case REG_QWORD:
        if (v.data.size() == 8)
        {
            uint64_t q;
            memcpy(&q, v.data.data(), 8);
            snprintf(buf, sizeof buf, "qword:%016llx", (unsigned long long)q);
            return buf;
        }
        break;
    }
    std::string out = v.type == REG_BINARY ? "hex:" : "hex(" + std::to_string(v.type) + "):";
    for (size_t i = 0; i < v.data.size(); ++i)
    {
        snprintf(buf, sizeof buf, "%s%02x", i ? "," : "", v.data[i]);
        out += buf;
    }
    return out;
}

void WriteKey(std::ostringstream& out, const SKey& key, const std::wstring& path)
{
    if (!path.empty())
    {
        out << "[" << os::WideToUtf8(path) << "]\n";
        for (const SValue& v : key.values)
            out << (v.name.empty() ? std::string("@") : Quote(v.name)) << "=" << ValueText(v) << "\n";
        out << "\n";
    }
    for (const auto& [lower, sub] : key.subkeys)
        WriteKey(out, *sub, path.empty() ? sub->name : path + L"\\" + sub->name);
}

SKey* FindKey(SKey& root, const std::vector<std::wstring>& path, bool create, bool* created = nullptr)
{
    SKey* k = &root;
    for (const std::wstring& part : path)
    {
        auto it = k->subkeys.find(Lower(part));
        if (it == k->subkeys.end())
        {
            if (!create) return nullptr;
            auto sub = std::make_unique<SKey>();
            sub->name = part;
            it = k->subkeys.emplace(Lower(part), std::move(sub)).first;
            if (created) *created = true;
        }
        k = it->second.get();
    }
    return k;
}

SValue* FindValue(SKey& key, const std::wstring& name)
{
    for (SValue& v : key.values)
        if (SameName(v.name, name)) return &v;
    return nullptr;
}

// Parses a quoted string at s[i] (on the opening quote); leaves i after the closing quote.
bool ParseQuoted(const std::string& s, size_t& i, std::wstring& out)
{
    if (i >= s.size() || s[i] != '"') return false;
    std::string raw;
    for (++i; i < s.size(); ++i)
    {
        char c = s[i];
        if (c == '"')
        {
            ++i;
            out = os::Utf8ToWide(raw);
            return true;
        }
        if (c == '\\')
        {
            if (++i >= s.size()) return false;
            switch (s[i])
            {
            case 'n':
                raw += '\n';
                break;
            case 'r':
                raw += '\r';
                break;
            case 't':
                raw += '\t';
                break;
            case '\\':
                raw += '\\';
                break;
            case '"':
                raw += '"';
                break;
            default:
                return false;
            }
        }
        else
            raw += c;
    }
    return false;
}

bool ParseHex(const std::string& s, std::vector<BYTE>& out)
{
    std::string t;
    for (char c : s)
        if (c != ' ') t += c;
    if (t.empty()) return true;
    std::stringstream ss(t);
    std::string item;
    while (std::getline(ss, item, ','))
    {
        if (item.size() != 2 || !isxdigit((unsigned char)item[0]) || !isxdigit((unsigned char)item[1]))
            return false;
        out.push_back((BYTE)std::stoul(item, nullptr, 16));
    }
    return true;
}

bool ParseValue(const std::string& text, SValue& v)
{
    size_t i = 0;
    auto starts = [&](const char* p) { return text.compare(0, strlen(p), p) == 0; };
    v.data.clear();
    if (starts("\""))
    {
        std::wstring s;
        if (!ParseQuoted(text, i, s) || i != text.size()) return false;
        v.type = REG_SZ;
        AppendText(v.data, s);
        return true;
    }
    if (starts("expand:"))
    {
        std::wstring s;
        i = 7;
        if (!ParseQuoted(text, i, s) || i != text.size()) return false;
        v.type = REG_EXPAND_SZ;
        AppendText(v.data, s);
        return true;
    }
    if (starts("multi:"))
    {
        v.type = REG_MULTI_SZ;
        i = 6;
        while (i < text.size())
        {
            std::wstring s;
            if (!ParseQuoted(text, i, s)) return false;
            AppendText(v.data, s);
            if (i < text.size() && text[i++] != ',') return false;
        }
        AppendText(v.data, L"");
        return true;
    }
    auto number = [&](size_t skip, size_t digits, uint64_t& n)
    {
        std::string d = text.substr(skip);
        if (d.empty() || d.size() > digits) return false;
        for (char c : d)
            if (!isxdigit((unsigned char)c)) return false;
        n = std::stoull(d, nullptr, 16);
        return true;
    };
    uint64_t n;
    if (starts("dword:"))
    {
        if (!number(6, 8, n)) return false;
        uint32_t d = (uint32_t)n;
        v.type = REG_DWORD;
        v.data.assign((BYTE*)&d, (BYTE*)&d + 4);
        return true;
    }
    if (starts("qword:"))
    {
        if (!number(6, 16, n)) return false;
        v.type = REG_QWORD;
        v.data.assign((BYTE*)&n, (BYTE*)&n + 8);
        return true;
    }
    if (starts("hex:"))
    {
        v.type = REG_BINARY;
        return ParseHex(text.substr(4), v.data);
    }
    if (starts("hex("))
    {
        size_t close = text.find("):");
        if (close == std::string::npos) return false;
        try
        {
            v.type = (DWORD)std::stoul(text.substr(4, close - 4));
        }
        catch (...)
        {
            return false;
        }
        return ParseHex(text.substr(close + 2), v.data);
    }
    return false;
}

bool Parse(const std::string& content, SKey& root, std::string& why)
{
    std::istringstream in(content);
    std::string line;
    int lineNo = 0;
    SKey* cur = nullptr;
    while (std::getline(in, line))
    {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        auto fail = [&](const char* what)
        {
            why = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (line[0] == '[')
        {
            if (line.back() != ']') return fail("a key line must end with ']'");
            auto path = SplitPath(os::Utf8ToWide(line.substr(1, line.size() - 2)).c_str());
            if (path.empty()) return fail("empty key name");
            cur = FindKey(root, path, true);
            continue;
        }
        if (!cur) return fail("a value before the first key");
        SValue v;
        size_t i = 0;
        if (line[0] == '@')
            i = 1;
        else if (!ParseQuoted(line, i, v.name))
            return fail("a value name must be quoted");
        if (i >= line.size() || line[i] != '=') return fail("'=' expected after the value name");
        if (!ParseValue(line.substr(i + 1), v)) return fail("malformed value data");
        if (SValue* old = FindValue(*cur, v.name))
            *old = v;
        else
            cur->values.push_back(v);
    }
    return true;
}

std::string StoreFile(int store)
{
    return os::WideToUtf8(os::RegistryFolder()) + "/" + kStoreFiles[store];
}

bool SameStat(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Brings the in-memory store up to date with its file.
SStore& Store(int index)
{
    if (index == kClassesRoot) return gClassesRoot;
    SStore& s = gStores[index];
    std::string file = StoreFile(index);
    struct stat st;
    bool exists = stat(file.c_str(), &st) == 0;
    if (file == s.file && exists == s.seenValid && (!exists || SameStat(st, s.seen))) return s;
    s.file = file;
    s.root = SKey();
    s.damaged = false;
    s.seenValid = exists;
    if (!exists) return s;
    s.seen = st;
    std::string why;
    if (st.st_size > (off_t)kMaxStoreBytes)
        why = "the file is larger than the store allows";
    else
    {
        std::ifstream in(file, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof())
            why = "the file cannot be read";
        else
            Parse(content, s.root, why);
    }
    if (!why.empty())
    {
        // A damaged store is kept as it is on disk: readable defaults, no writes.
        std::fprintf(stderr, "Registry store %s is damaged (%s); it is left unchanged and read as empty.\n",
                     file.c_str(), why.c_str());
        s.root = SKey();
        s.damaged = true;
    }
    return s;
}

LONG Save(SStore& s)
{
    std::ostringstream out;
    out << "; Stavrix7 registry store\n\n";
    WriteKey(out, s.root, L"");
    std::string folder = s.file.substr(0, s.file.rfind('/'));
    std::string tmp = s.file + ".tmp";
    bool ok = os::MakeFolders(folder);
    if (ok)
    {
        FILE* f = std::fopen(tmp.c_str(), "wb");
        std::string text = out.str();
        ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        if (f) ok = (std::fclose(f) == 0) && ok;
        ok = ok && std::rename(tmp.c_str(), s.file.c_str()) == 0;
        if (!ok) std::remove(tmp.c_str());
    }
    if (!ok)
    {
        s.file.clear(); // reread the file as it stayed
        return ERROR_ACCESS_DENIED;
    }
    struct stat st;
    s.seenValid = stat(s.file.c_str(), &st) == 0;
    s.seen = st;
    return ERROR_SUCCESS;
}

int StoreOf(HKEY key)
{
    if (key == HKEY_CURRENT_USER) return 0;
    if (key == HKEY_LOCAL_MACHINE) return 1;
    if (key == HKEY_CLASSES_ROOT) return kClassesRoot;
    return -1;
}

bool IsPredefined(HKEY key)
{
    return ((uintptr_t)key & ~(uintptr_t)0xF) == 0x80000000;
}

// Store index and full path of a key handle with a subkey appended.
bool Resolve(HKEY key, const wchar_t* subKey, int& store, std::vector<std::wstring>& path)
{
    if (!key) return false;
    if (IsPredefined(key))
    {
        store = StoreOf(key);
        path.clear();
    }
    else
    {
        store = key->store;
        path = key->path;
    }
    if (store < 0) return false;
    for (auto& p : SplitPath(subKey))
        path.push_back(p);
    return true;
}

// The code for a key handle whose key is not there.
LONG MissingKey(HKEY key)
{
    return key && !IsPredefined(key) && key->store != kClassesRoot ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND;
}

SKey* OpenedKey(HKEY key, SStore*& store)
{
    int index;
    std::vector<std::wstring> path;
    if (!Resolve(key, nullptr, index, path)) return nullptr;
    store = &Store(index);
    return FindKey(store->root, path, false);
}

LONG CopyName(const std::wstring& name, wchar_t* out, DWORD* length)
{
    if (!out || !length) return ERROR_INVALID_PARAMETER;
    if (name.size() + 1 > *length) return ERROR_MORE_DATA;
    wmemcpy(out, name.c_str(), name.size() + 1);
    *length = (DWORD)name.size();
    return ERROR_SUCCESS;
}

LONG CopyData(const SValue& v, DWORD* type, BYTE* data, DWORD* size)
{
    if (type) *type = v.type;
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    DWORD need = (DWORD)v.data.size();
    if (data && *size < need)
    {
        *size = need;
        return ERROR_MORE_DATA;
    }
    if (data && need) memcpy(data, v.data.data(), need);
    *size = need;
    return ERROR_SUCCESS;
}
} // namespace

namespace os
{
std::wstring RegistryFolder()
{
    std::wstring v;
    if (gfnGetEnv(L"STV_REGISTRY_DIR", v) && !v.empty()) return v;
    if (gfnGetEnv(L"XDG_CONFIG_HOME", v) && !v.empty()) return v + L"/stavrix7/registry";
    gfnGetEnv(L"HOME", v);
    return v + L"/.config/stavrix7/registry";
}
} // namespace os

LONG RegOpenKeyExW(HKEY key, const wchar_t* subKey, DWORD, REGSAM, HKEY* result)
{
    std::lock_guard lock(gMutex);
    int store;
    std::vector<std::wstring> path;
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!Resolve(key, subKey, store, path)) return ERROR_INVALID_HANDLE;
    if (!FindKey(Store(store).root, path, false)) return ERROR_FILE_NOT_FOUND;
    *result = new HKEY__{store, path};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY key, const wchar_t* subKey, DWORD, wchar_t*, DWORD, REGSAM, void*, HKEY* result,
                     DWORD* disposition)
{
    std::lock_guard lock(gMutex);
    int store;
    std::vector<std::wstring> path;
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!Resolve(key, subKey, store, path)) return ERROR_INVALID_HANDLE;
    SStore& s = Store(store);
    bool created = false;
    if (store != kClassesRoot && !FindKey(s.root, path, false))
    {
        if (s.damaged) return ERROR_ACCESS_DENIED;
        FindKey(s.root, path, true, &created);
        if (LONG r = Save(s); r != ERROR_SUCCESS) return r;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = new HKEY__{store, path};
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    if (!key) return ERROR_INVALID_HANDLE;
    if (!IsPredefined(key)) delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, const wchar_t* name, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    std::lock_guard lock(gMutex);
    SStore* s;
    SKey* k = OpenedKey(key, s);
    if (!k) return MissingKey(key);
    SValue* v = FindValue(*k, name ? name : L"");
    if (!v) return ERROR_FILE_NOT_FOUND;
    return CopyData(*v, type, data, size);
}

LONG RegSetValueExW(HKEY key, const wchar_t* name, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    std::lock_guard lock(gMutex);
    if (key == HKEY_CLASSES_ROOT || (key && !IsPredefined(key) && key->store == kClassesRoot))
        return ERROR_SUCCESS; // dropped
    SStore* s;
    SKey* k = OpenedKey(key, s);
    if (!k) return ERROR_KEY_DELETED;
    if (s->damaged) return ERROR_ACCESS_DENIED;
    SValue v;
    v.name = name ? name : L"";
    v.type = type;
    if ((type == REG_DWORD && size != 4) || (type == REG_QWORD && size != 8) || (size && !data))
        return ERROR_INVALID_PARAMETER;
    if (type == REG_MULTI_SZ)
    {
        std::vector<BYTE> raw(data, data + size);
        size_t pos = 0;
        while (pos + sizeof(wchar_t) <= raw.size())
        {
            size_t end;
            std::wstring part = DataText(raw, pos, &end);
            if (part.empty()) break;
            AppendText(v.data, part);
            pos = end;
        }
        AppendText(v.data, L"");
    }
    else
        v.data.assign(data, data + size);
    if (SValue* old = FindValue(*k, v.name))
        *old = v;
    else
        k->values.push_back(v);
    return Save(*s);
}

LONG RegDeleteValueW(HKEY key, const wchar_t* name)
{
    std::lock_guard lock(gMutex);
    SStore* s;
    SKey* k = OpenedKey(key, s);
    if (!k) return MissingKey(key);
    std::wstring n = name ? name : L"";
    for (size_t i = 0; i < k->values.size(); ++i)
        if (SameName(k->values[i].name, n))
        {
            if (s->damaged) return ERROR_ACCESS_DENIED;
            k->values.erase(k->values.begin() + i);
            return Save(*s);
        }
    return ERROR_FILE_NOT_FOUND;
}

LONG RegDeleteKeyW(HKEY key, const wchar_t* subKey)
{
    std::lock_guard lock(gMutex);
    int store;
    std::vector<std::wstring> path;
    if (!Resolve(key, subKey, store, path)) return ERROR_INVALID_HANDLE;
    if (path.empty()) return ERROR_ACCESS_DENIED;
    SStore& s = Store(store);
    SKey* k = FindKey(s.root, path, false);
    if (!k) return ERROR_FILE_NOT_FOUND;
    if (!k->subkeys.empty() || s.damaged) return ERROR_ACCESS_DENIED;
    std::wstring last = path.back();
    path.pop_back();
    FindKey(s.root, path, false)->subkeys.erase(Lower(last));
    return Save(s);
}

LONG RegDeleteKeyExW(HKEY key, const wchar_t* subKey, REGSAM, DWORD)
{
    return RegDeleteKeyW(key, subKey);
}

LONG RegEnumKeyExW(HKEY key, DWORD index, wchar_t* name, DWORD* nameLength, DWORD*, wchar_t*, DWORD*, void*)
{
    std::lock_guard lock(gMutex);
    SStore* s;
    SKey* k = OpenedKey(key, s);
    if (!k) return ERROR_INVALID_HANDLE;
    if (index >= k->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    auto it = k->subkeys.begin();
    std::advance(it, index);
    return CopyName(it->second->name, name, nameLength);
}

LONG RegEnumValueW(HKEY key, DWORD index, wchar_t* name, DWORD* nameLength, DWORD*, DWORD* type, BYTE* data,
                   DWORD* size)
{
    std::lock_guard lock(gMutex);
    SStore* s;
    SKey* k = OpenedKey(key, s);
    if (!k) return ERROR_INVALID_HANDLE;
    if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    const SValue& v = k->values[index];
    if (LONG r = CopyName(v.name, name, nameLength); r != ERROR_SUCCESS) return r;
    return CopyData(v, type, data, size);
}

LONG RegQueryInfoKeyW(HKEY key, wchar_t*, DWORD* classLength, DWORD*, DWORD* subKeys, DWORD* maxSubKeyLength,
                      DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                      DWORD* securityDescriptor, void*)
{
    std::lock_guard lock(gMutex);
    SStore* s;
    SKey* k = OpenedKey(key, s);
    if (!k) return MissingKey(key);
    DWORD maxSub = 0, maxName = 0, maxData = 0;
    for (const auto& [lower, sub] : k->subkeys)
        maxSub = std::max(maxSub, (DWORD)sub->name.size());
    for (const SValue& v : k->values)
    {
        maxName = std::max(maxName, (DWORD)v.name.size());
        maxData = std::max(maxData, (DWORD)v.data.size());
    }
    auto set = [](DWORD* out, DWORD v)
    {
        if (out) *out = v;
    };
    set(classLength, 0);
    set(subKeys, (DWORD)k->subkeys.size());
    set(maxSubKeyLength, maxSub);
    set(maxClassLength, 0);
    set(values, (DWORD)k->values.size());
    set(maxValueNameLength, maxName);
    set(maxValueLength, maxData);
    set(securityDescriptor, 0);
    return ERROR_SUCCESS;
}
