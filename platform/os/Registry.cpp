#include "os/Registry.h"
#include "classlib/CString.h"
#include "os/CodePage.h"
#include "os/Files.h"
#include "os/System.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <algorithm>
#include <exception>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <cwchar>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
struct SKey;
}

// A key handle names its key by path; the key it found last is kept while no key may have gone.
struct HKEY__
{
    int store;
    std::wstring path; // the names of the keys, joined by backslashes
    SKey* key = nullptr;
    unsigned generation = 0;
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
    std::vector<SValue> values;                            // in the order written
    std::map<std::wstring, size_t> byName;                 // lower-case name -> index in values, once many
    std::map<std::wstring, std::unique_ptr<SKey>> subkeys; // by lower-case name
};

// Hashes a path as a view, so that a part of one is looked up without a copy.
struct SPathHash
{
    using is_transparent = void;
    size_t operator()(std::wstring_view s) const { return std::hash<std::wstring_view>()(s); }
};

// The keys of a store, each also found by its lower-case joined path (see JoinPath).
struct STree
{
    SKey root;
    std::unordered_map<std::wstring, SKey*, SPathHash, std::equal_to<>> index; // all keys but the root
};

// A change made while a batch is open, kept to be made again on the store as its file is read
// anew, until the batch ends and the store is written.
struct SChange
{
    enum EKind
    {
        eCreateKey,
        eSetValue,
        eDeleteValue,
        eDeleteKey,
    } kind;
    std::wstring path; // joined
    SValue value;      // eSetValue: the value; eDeleteValue: its name
};

struct SStore
{
    std::string file;
    bool damaged = false;
    // The file as last read, held open so that no other file can take its identity.
    int fd = -1;
    struct stat seen = {};
    bool seenValid = false;
    STree keys;
    // The text of that file, when it was read whole.
    std::string text;
    // The text is known to be the one the keys write, so that a store whose keys did not change
    // since needs no new text to know that its file holds them.
    bool textIsKeys = false;
    // The changes of the open batch, in the order made; not yet in the file.
    std::vector<SChange> pending;
    // The file was looked at in the open batch: until it ends, the store is read from memory.
    bool lookedInBatch = false;
    // The key last opened below the root by a subkey path as the caller spelled it, or null when
    // there was none: the same spelling finds it again, or none, without a look-up while no key
    // may have gone or come.
    struct
    {
        std::wstring subKey, path;
        SKey* key = nullptr;
        unsigned generation = 0, made = 0;
    } lastOpened;
};

const char* kStoreFiles[2] = {"HKEY_CURRENT_USER.reg", "HKEY_LOCAL_MACHINE.reg"};
const char* const kFolderVariables[3] = {"STV_REGISTRY_DIR", "XDG_CONFIG_HOME", "HOME"};
// HKEY_CLASSES_ROOT: a store that stays empty and is never saved.
const int kClassesRoot = 2;

// The stores and what names their files; under gMutex. Made at the first use and never taken
// apart: statics that end after the registry's own may still read and write it.
struct SRegistry
{
    SStore stores[3]; // the last one is HKEY_CLASSES_ROOT's
    // The folder of the stores as last made, and the variables that named it.
    std::string folder, files[2];
    std::optional<std::string> variables[3];
    // Where the environment held each of those variables last, to find it again at once.
    struct
    {
        char** environment = nullptr;
        size_t at = 0;
        const char* entry = nullptr;
    } found[3];
    // Buffers reused by each call: folded names and paths, the characters of text data, the
    // bytes and the text of a quoted string being read, the path of a value being read.
    std::wstring folded, chars, text, queried;
    std::string raw;
};

std::mutex gMutex;
// Open batches; while there is one, changes are kept and the stores written when it ends.
int gBatchDepth = 0;
// The writes at the process's end are done: every change from then on is written at once.
bool gExited = false;
os::RegistryWriteHook gWriteHook = nullptr;
SRegistry* gRegistry = nullptr;

SRegistry& Registry()
{
    if (!gRegistry) gRegistry = new SRegistry; // held to the process's end
    return *gRegistry;
}

bool InBatch()
{
    return gBatchDepth > 0 && !gExited;
}

const size_t kMaxStoreBytes = 64u << 20;

// Unicode case folding, whatever the process's locale; plain ASCII names, nearly all of them,
// without a look-up per character.
// Folds the n characters at s into lower, whose storage is reused.
void LowerInto(const wchar_t* s, size_t n, std::wstring& lower)
{
    lower.resize(n);
    wchar_t* out = lower.data();
    size_t i = 0;
    bool ascii = true;
#ifdef __SSE2__
    // Four characters at a time.
    static_assert(sizeof(wchar_t) == 4);
    const __m128i below = _mm_set1_epi32(L'A' - 1), above = _mm_set1_epi32(L'Z' + 1),
                  step = _mm_set1_epi32(L'a' - L'A'), last = _mm_set1_epi32(0x7F);
    for (; i + 4 <= n && ascii; i += 4)
    {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // Signed: a code unit of 0x80000000 or more is outside ASCII too.
        ascii = _mm_movemask_epi8(
                    _mm_or_si128(_mm_cmpgt_epi32(c, last), _mm_cmplt_epi32(c, _mm_setzero_si128()))) == 0;
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi32(c, below), _mm_cmplt_epi32(c, above));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi32(c, _mm_and_si128(upper, step)));
    }
#endif
    for (; i < n && ascii; ++i)
    {
        const wchar_t c = s[i];
        ascii = (uint32_t)c < 0x80;
        out[i] = c >= L'A' && c <= L'Z' ? (wchar_t)(c + (L'a' - L'A')) : c;
    }
    if (!ascii) lower = CString(std::wstring(s, n)).MakeLower().Str();
}

// A buffer for folded names and paths; under gMutex.
std::wstring& Folded(std::wstring_view s)
{
    std::wstring& folded = Registry().folded;
    LowerInto(s.data(), s.size(), folded);
    return folded;
}

// Counts the replacements of a store's keys and the deletions of keys: a key that a handle
// found stays where it is while this stays the same.
unsigned gKeyGeneration = 1;
// Counts the keys made.
unsigned gKeysMade = 0;

// Appends the names of path to joined, each after a backslash but the first of all.
void JoinPath(std::wstring& joined, const wchar_t* path)
{
    if (!path || !*path) return;
    // A path without empty names, nearly every one, goes in whole.
    const wchar_t* end = path + wcslen(path);
    bool plain = *path != L'\\';
    for (const wchar_t* slash = wcschr(path, L'\\'); slash && plain; slash = wcschr(slash + 1, L'\\'))
        plain = slash[1] != L'\\' && slash[1] != 0;
    if (plain)
    {
        if (!joined.empty()) joined += L'\\';
        joined.append(path, end);
        return;
    }
    joined.reserve(joined.size() + 1 + (size_t)(end - path));
    for (const wchar_t* p = path; *p;)
    {
        const wchar_t* stop = p;
        while (*stop && *stop != L'\\')
            ++stop;
        if (stop != p)
        {
            if (!joined.empty()) joined += L'\\';
            joined.append(p, stop);
        }
        p = *stop ? stop + 1 : stop;
    }
}

// The key of a joined path, or null.
SKey* FindKey(STree& tree, const std::wstring& joined)
{
    if (joined.empty()) return &tree.root;
    auto it = tree.index.find(Folded(joined));
    return it == tree.index.end() ? nullptr : it->second;
}

// The key of a joined path, made with the keys above it that are missing.
SKey* MakeKey(STree& tree, const std::wstring& joined, bool* created = nullptr)
{
    if (joined.empty()) return &tree.root;
    const std::wstring& folded = Folded(joined);
    const std::wstring_view view(folded);
    if (auto it = tree.index.find(view); it != tree.index.end()) return it->second;
    // The deepest key above it that is there; the ones below it are made.
    SKey* parent = &tree.root;
    size_t from = 0;
    for (size_t cut = view.rfind(L'\\'); cut != std::wstring_view::npos && cut > 0;
         cut = view.rfind(L'\\', cut - 1))
        if (auto it = tree.index.find(view.substr(0, cut)); it != tree.index.end())
        {
            parent = it->second;
            from = cut + 1;
            break;
        }
    while (from <= folded.size())
    {
        size_t end = std::min(folded.find(L'\\', from), folded.size());
        auto sub = std::make_unique<SKey>();
        sub->name.assign(joined, from, end - from);
        SKey* k = sub.get();
        parent->subkeys.emplace(folded.substr(from, end - from), std::move(sub));
        tree.index.emplace(folded.substr(0, end), k);
        parent = k;
        from = end + 1;
    }
    ++gKeysMade;
    if (created) *created = true;
    return parent;
}

// ---- text form of a store ----

bool IsScalar(wchar_t c)
{
    return (uint32_t)c <= 0x10FFFF && !((uint32_t)c >= 0xD800 && (uint32_t)c < 0xE000);
}

bool IsControl(wchar_t c)
{
    return (uint32_t)c < 0x20 || c == 0x7F;
}

// A quoted text: UTF-8 with backslash escapes. Code units that are no character (a lone
// surrogate) are written as \uXXXX (or \UXXXXXXXX); names also write their control characters
// that way, while data keeps them as they are, as older stores hold them.
// Appends s to out as UTF-8: plain ASCII as it is, the rest through the code page.
void AppendUtf8(std::string& out, const wchar_t* s, size_t n)
{
    size_t ascii = 0;
    while (ascii < n && (uint32_t)s[ascii] < 0x80)
        ++ascii;
    const size_t at = out.size();
    out.resize(at + ascii);
    char* p = out.data() + at;
    for (size_t i = 0; i < ascii; ++i)
        p[i] = (char)s[i];
    if (ascii < n) out += os::WideToUtf8(std::wstring(s + ascii, n - ascii));
}

const char kHexDigits[] = "0123456789abcdef";

// Appends n in hexadecimal, digits wide, leading zeros kept.
void AppendHex(std::string& out, uint64_t n, int digits)
{
    char text[16];
    for (int d = 0; d < digits; ++d)
        text[digits - 1 - d] = kHexDigits[(n >> (4 * d)) & 15];
    out.append(text, (size_t)digits);
}

void AppendQuoted(std::string& out, const wchar_t* s, size_t n, bool name = false)
{
    out += '"';
    size_t plain = 0; // the start of the run of characters not yet appended
    for (size_t i = 0; i < n; ++i)
    {
        const wchar_t c = s[i];
        if (c >= 0x20 && c < 0x7F && c != L'\\' && c != L'"') continue;
        const char* escape = nullptr;
        switch (c)
        {
        case L'\\':
            escape = "\\\\";
            break;
        case L'"':
            escape = "\\\"";
            break;
        case L'\n':
            escape = "\\n";
            break;
        case L'\r':
            escape = "\\r";
            break;
        case L'\t':
            escape = "\\t";
            break;
        }
        const bool code = !escape && (!IsScalar(c) || (name && IsControl(c)));
        if (!escape && !code) continue;
        AppendUtf8(out, s + plain, i - plain);
        plain = i + 1;
        if (escape)
            out += escape;
        else if ((uint32_t)c <= 0xFFFF)
        {
            out += "\\u";
            AppendHex(out, (uint32_t)c, 4);
        }
        else
        {
            out += "\\U";
            AppendHex(out, (uint32_t)c, 8);
        }
    }
    AppendUtf8(out, s + plain, n - plain);
    out += '"';
}

void AppendQuoted(std::string& out, const std::wstring& s, bool name = false)
{
    AppendQuoted(out, s.data(), s.size(), name);
}

// The whole characters of data; under gMutex.
const std::wstring& DataChars(const std::vector<BYTE>& data)
{
    std::wstring& chars = Registry().chars;
    chars.resize(data.size() / sizeof(wchar_t));
    if (!chars.empty()) memcpy(chars.data(), data.data(), chars.size() * sizeof(wchar_t));
    return chars;
}

// The text of data from byte from on, up to its null or its end; end receives the byte after the null.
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

void AppendText(std::vector<BYTE>& data, const wchar_t* s, size_t n)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(s);
    data.insert(data.end(), p, p + n * sizeof(wchar_t));
    data.insert(data.end(), sizeof(wchar_t), 0);
}

void AppendText(std::vector<BYTE>& data, const std::wstring& s)
{
    AppendText(data, s.data(), s.size());
}

void AppendValueText(std::string& out, const SValue& v)
{
    switch (v.type)
    {
    case REG_SZ:
    case REG_EXPAND_SZ:
    {
        // Text that reads back the same from its quoted form: whole characters, one null, at the end.
        if (v.data.empty() || v.data.size() % sizeof(wchar_t) != 0) break;
        const std::wstring& chars = DataChars(v.data);
        const size_t n = chars.size() - 1;
        if (chars[n] != 0 || wmemchr(chars.data(), 0, n)) break;
        if (v.type == REG_EXPAND_SZ) out += "expand:";
        return AppendQuoted(out, chars.data(), n);
    }
    case REG_MULTI_SZ:
    {
        out += "multi:";
        const std::wstring& chars = DataChars(v.data);
        for (size_t pos = 0; pos < chars.size();)
        {
            const wchar_t* null = wmemchr(chars.data() + pos, 0, chars.size() - pos);
            const size_t end = null ? (size_t)(null - chars.data()) : chars.size();
            if (end == pos) break;
            if (pos) out += ',';
            AppendQuoted(out, chars.data() + pos, end - pos);
            pos = end + 1;
        }
        return;
    }
    case REG_DWORD:
        if (v.data.size() == 4)
        {
            uint32_t d;
            memcpy(&d, v.data.data(), 4);
            out += "dword:";
            return AppendHex(out, d, 8);
        }
        break;
    case REG_QWORD:
        if (v.data.size() == 8)
        {
            uint64_t q;
            memcpy(&q, v.data.data(), 8);
            out += "qword:";
            return AppendHex(out, q, 16);
        }
        break;
    }
    if (v.type == REG_BINARY)
        out += "hex:";
    else
        out += "hex(" + std::to_string(v.type) + "):";
    const size_t at = out.size();
    out.resize(at + (v.data.empty() ? 0 : v.data.size() * 3 - 1));
    char* p = out.data() + at;
    for (size_t i = 0; i < v.data.size(); ++i)
    {
        if (i) *p++ = ',';
        *p++ = kHexDigits[v.data[i] >> 4];
        *p++ = kHexDigits[v.data[i] & 15];
    }
}

bool IsPlainName(const std::wstring& name)
{
    for (wchar_t c : name)
        if (!IsScalar(c) || IsControl(c)) return false;
    return true;
}

// Writes the lines of a store's keys, each key's line from its parent's.
struct SWriter
{
    std::string& out;
    // "[path]" as older stores hold it, while every name of the path is plain; the path
    // without its brackets.
    std::string line;
    // The names of the path, for the key: form of a path with a character the other cannot
    // carry: key: and the names quoted, separated by commas.
    std::vector<const std::wstring*> path;

    void Key(const SKey& key, bool plain)
    {
        if (!path.empty())
        {
            if (plain)
            {
                out += '[';
                out += line;
                out += "]\n";
            }
            else
            {
                out += "key:";
                for (size_t i = 0; i < path.size(); ++i)
                {
                    if (i) out += ',';
                    AppendQuoted(out, *path[i], true);
                }
                out += '\n';
            }
            for (const SValue& v : key.values)
            {
                if (v.name.empty())
                    out += '@';
                else
                    AppendQuoted(out, v.name, true);
                out += '=';
                AppendValueText(out, v);
                out += '\n';
            }
            out += '\n';
        }
        for (const auto& [lower, sub] : key.subkeys)
        {
            const size_t mark = line.size();
            const bool subPlain = plain && IsPlainName(sub->name);
            if (subPlain)
            {
                if (!path.empty()) line += '\\';
                AppendUtf8(line, sub->name.data(), sub->name.size());
            }
            path.push_back(&sub->name);
            Key(*sub, subPlain);
            path.pop_back();
            line.resize(mark);
        }
    }
};

// Whether two names are the same but for their case.
bool SameName(const std::wstring& a, std::wstring_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        const uint32_t x = (uint32_t)a[i], y = (uint32_t)b[i];
        if (x == y) continue;
        if (x >= 0x80 || y >= 0x80)
        {
            std::wstring other;
            LowerInto(b.data(), b.size(), other);
            return Folded(a) == other;
        }
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) - 'a' >= 26) return false;
    }
    return true;
}

// A key with this many values finds them by name in byName; one with fewer looks at each.
const size_t kIndexedValues = 16;
const size_t kNoValue = (size_t)-1;

size_t FindValueIndex(SKey& key, std::wstring_view name)
{
    if (key.byName.empty())
    {
        for (size_t i = 0; i < key.values.size(); ++i)
            if (SameName(key.values[i].name, name)) return i;
        return kNoValue;
    }
    auto it = key.byName.find(Folded(name));
    return it == key.byName.end() ? kNoValue : it->second;
}

SValue* FindValue(SKey& key, std::wstring_view name)
{
    const size_t i = FindValueIndex(key, name);
    return i == kNoValue ? nullptr : &key.values[i];
}

void PutValue(SKey& key, SValue v)
{
    if (const size_t i = FindValueIndex(key, v.name); i != kNoValue)
    {
        key.values[i] = std::move(v);
        return;
    }
    if (!key.byName.empty()) key.byName.emplace(Folded(v.name), key.values.size());
    key.values.push_back(std::move(v));
    if (key.byName.empty() && key.values.size() >= kIndexedValues)
        for (size_t i = 0; i < key.values.size(); ++i)
            key.byName.emplace(Folded(key.values[i].name), i);
}

void EraseValue(SKey& key, const std::wstring& name)
{
    const size_t index = FindValueIndex(key, name);
    if (index == kNoValue) return;
    key.values.erase(key.values.begin() + (ptrdiff_t)index);
    if (key.byName.empty()) return;
    key.byName.erase(Folded(name));
    for (auto& [lower, i] : key.byName)
        if (i > index) --i;
}

// Makes a change on a tree of keys; ERROR_SUCCESS, or why it cannot be made there.
LONG Apply(STree& tree, const SChange& c, bool* created = nullptr)
{
    if (c.kind == SChange::eCreateKey)
    {
        MakeKey(tree, c.path, created);
        return ERROR_SUCCESS;
    }
    SKey* k = FindKey(tree, c.path);
    switch (c.kind)
    {
    case SChange::eCreateKey:
        break;
    case SChange::eSetValue:
        if (!k) return ERROR_KEY_DELETED;
        PutValue(*k, c.value);
        break;
    case SChange::eDeleteValue:
        if (!k || !FindValue(*k, c.value.name)) return ERROR_FILE_NOT_FOUND;
        EraseValue(*k, c.value.name);
        break;
    case SChange::eDeleteKey:
    {
        if (!k) return ERROR_FILE_NOT_FOUND;
        if (!k->subkeys.empty()) return ERROR_ACCESS_DENIED;
        const std::wstring folded = Folded(c.path);
        const size_t cut = folded.rfind(L'\\');
        SKey* parent = cut == std::wstring::npos ? &tree.root : tree.index.at(folded.substr(0, cut));
        tree.index.erase(folded);
        parent->subkeys.erase(folded.substr(cut + 1)); // k goes
        ++gKeyGeneration;
        break;
    }
    }
    return ERROR_SUCCESS;
}

// Appends UTF-8 text as wide text: plain ASCII as it is, the rest through the code page.
void AppendWide(std::wstring& out, std::string_view utf8)
{
    size_t ascii = 0;
    while (ascii < utf8.size() && (unsigned char)utf8[ascii] < 0x80)
        ++ascii;
    if (ascii < utf8.size())
    {
        out += os::Utf8ToWide(std::string(utf8));
        return;
    }
    const size_t at = out.size();
    out.resize(at + ascii);
    wchar_t* p = out.data() + at;
    for (size_t i = 0; i < ascii; ++i)
        p[i] = (wchar_t)utf8[i];
}

// Parses a quoted string at s[i] (on the opening quote); leaves i after the closing quote.
bool ParseQuoted(std::string_view s, size_t& i, std::wstring& out)
{
    if (i >= s.size() || s[i] != '"') return false;
    std::string& raw = Registry().raw;
    raw.clear();
    out.clear();
    for (++i; i < s.size(); ++i)
    {
        // The run up to the next quote or escape, in one piece.
        size_t run = i;
        while (run < s.size() && s[run] != '"' && s[run] != '\\')
            ++run;
        raw.append(s.data() + i, run - i);
        i = run;
        if (i >= s.size()) return false;
        char c = s[i];
        if (c == '"')
        {
            ++i;
            AppendWide(out, raw);
            return true;
        }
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
        case 'u':
        case 'U':
        {
            size_t digits = s[i] == 'u' ? 4 : 8;
            if (s.size() - i - 1 < digits) return false;
            uint32_t code = 0;
            for (size_t d = 1; d <= digits; ++d)
            {
                char h = s[i + d];
                if (!isxdigit((unsigned char)h)) return false;
                code = code * 16 + (uint32_t)(isdigit((unsigned char)h) ? h - '0' : (h | 0x20) - 'a' + 10);
            }
            if (code == 0) return false; // a name or text ends at its null
            AppendWide(out, raw);
            raw.clear();
            out += (wchar_t)code;
            i += digits;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

int HexDigit(char h)
{
    return isdigit((unsigned char)h) ? h - '0' : (h | 0x20) - 'a' + 10;
}

bool ParseHex(std::string_view s, std::vector<BYTE>& out)
{
    // Pairs of hexadecimal digits separated by commas, spaces anywhere; a comma may end them.
    out.reserve(out.size() + (s.size() + 1) / 3);
    size_t at = 0;
    auto spaces = [&]
    {
        while (at < s.size() && s[at] == ' ')
            ++at;
    };
    spaces();
    while (at < s.size())
    {
        int digits = 0, byte = 0;
        for (; at < s.size() && s[at] != ','; ++at)
        {
            const char c = s[at];
            if (c == ' ') continue;
            const char lower = (char)(c | 0x20);
            const int digit = c >= '0' && c <= '9'           ? c - '0'
                              : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                             : -1;
            if (digits == 2 || digit < 0) return false;
            byte = byte * 16 + digit;
            ++digits;
        }
        if (digits != 2) return false;
        out.push_back((BYTE)byte);
        if (at < s.size())
        {
            ++at; // the comma
            spaces();
        }
    }
    return true;
}

bool ParseValue(std::string_view text, SValue& v)
{
    size_t i = 0;
    v.data.clear();
    std::wstring& s = Registry().text;
    if (text.starts_with('"'))
    {
        if (!ParseQuoted(text, i, s) || i != text.size()) return false;
        v.type = REG_SZ;
        AppendText(v.data, s);
        return true;
    }
    if (text.starts_with("expand:"))
    {
        i = 7;
        if (!ParseQuoted(text, i, s) || i != text.size()) return false;
        v.type = REG_EXPAND_SZ;
        AppendText(v.data, s);
        return true;
    }
    if (text.starts_with("multi:"))
    {
        v.type = REG_MULTI_SZ;
        i = 6;
        while (i < text.size())
        {
            if (!ParseQuoted(text, i, s)) return false;
            AppendText(v.data, s);
            if (i < text.size() && text[i++] != ',') return false;
        }
        AppendText(v.data, L"", 0);
        return true;
    }
    auto number = [&](size_t skip, size_t digits, uint64_t& n)
    {
        std::string_view d = text.substr(skip);
        if (d.empty() || d.size() > digits) return false;
        n = 0;
        for (char c : d)
        {
            if (!isxdigit((unsigned char)c)) return false;
            n = n * 16 + (uint64_t)HexDigit(c);
        }
        return true;
    };
    uint64_t n;
    if (text.starts_with("dword:"))
    {
        if (!number(6, 8, n)) return false;
        uint32_t d = (uint32_t)n;
        v.type = REG_DWORD;
        v.data.assign((BYTE*)&d, (BYTE*)&d + 4);
        return true;
    }
    if (text.starts_with("qword:"))
    {
        if (!number(6, 16, n)) return false;
        v.type = REG_QWORD;
        v.data.assign((BYTE*)&n, (BYTE*)&n + 8);
        return true;
    }
    if (text.starts_with("hex:"))
    {
        v.type = REG_BINARY;
        return ParseHex(text.substr(4), v.data);
    }
    if (text.starts_with("hex("))
    {
        size_t close = text.find("):");
        if (close == std::string::npos) return false;
        try
        {
            v.type = (DWORD)std::stoul(std::string(text.substr(4, close - 4)));
        }
        catch (...)
        {
            return false;
        }
        return ParseHex(text.substr(close + 2), v.data);
    }
    return false;
}

bool Parse(const std::string& content, STree& tree, std::string& why)
{
    // Names and texts end at their null: a null byte in the file is damage, not data.
    if (size_t at = content.find('\0'); at != std::string::npos)
    {
        why = "line " + std::to_string(1 + std::count(content.begin(), content.begin() + at, '\n')) +
              ": a null byte";
        return false;
    }
    int lineNo = 0;
    SKey* cur = nullptr;
    std::wstring names, part, path;
    for (size_t at = 0; at < content.size();)
    {
        const size_t end = std::min(content.find('\n', at), content.size());
        std::string_view line(content.data() + at, end - at);
        at = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == ';') continue;
        auto fail = [&](const char* what)
        {
            why = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (line[0] == '[')
        {
            if (line.back() != ']') return fail("a key line must end with ']'");
            names.clear();
            AppendWide(names, line.substr(1, line.size() - 2));
            path.clear();
            JoinPath(path, names.c_str());
            if (path.empty()) return fail("empty key name");
            cur = MakeKey(tree, path);
            continue;
        }
        if (line.starts_with("key:"))
        {
            path.clear();
            for (size_t i = 4; i <= line.size(); ++i)
            {
                if (!ParseQuoted(line, i, part)) return fail("a key name must be quoted");
                if (part.empty() || part.find(L'\\') != std::wstring::npos)
                    return fail("a key name must be a name of one key");
                if (!path.empty()) path += L'\\';
                path += part;
                if (i < line.size() && line[i] != ',') return fail("',' expected between key names");
            }
            cur = MakeKey(tree, path);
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
        PutValue(*cur, std::move(v));
    }
    return true;
}

// The value of a variable that names the stores' folder, or null, as getenv gives it. The
// environment is searched again only once the entry that held it was replaced or moved, as
// setenv, putenv and unsetenv do; a variable that is not there is searched for at each call.
const char* FolderVariable(int i)
{
    auto& found = Registry().found[i];
    const size_t length = strlen(kFolderVariables[i]);
    if (found.entry && environ == found.environment && environ[found.at] == found.entry)
        return found.entry + length + 1;
    found.entry = nullptr;
    for (size_t at = 0; environ && environ[at]; ++at)
        if (strncmp(environ[at], kFolderVariables[i], length) == 0 && environ[at][length] == '=')
        {
            found = {environ, at, environ[at]};
            return found.entry + length + 1;
        }
    return nullptr;
}

const std::string& StoreFile(int store)
{
    // The folder follows the variables that name it; it is made again when one of them changes.
    SRegistry& r = Registry();
    std::string& folder = r.folder;
    bool same = !folder.empty();
    for (int i = 0; i < 3; ++i)
    {
        const char* value = FolderVariable(i);
        std::optional<std::string>& was = r.variables[i];
        // The first variable, when it names a folder, is the only one that counts; the others
        // are compared again once it no longer does, when they are compared with each call.
        if (value ? was && *was == value : !was)
        {
            if (i == 0 && same && value && *value) return r.files[store];
            continue;
        }
        same = false;
        if (value)
            was = value;
        else
            was.reset();
    }
    if (!same)
    {
        folder = os::WideToUtf8(os::RegistryFolder());
        for (int i = 0; i < 2; ++i)
            r.files[i] = folder + "/" + kStoreFiles[i];
    }
    return r.files[store];
}

bool SameStat(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

void Forget(SStore& s)
{
    if (s.fd >= 0) close(s.fd);
    s.fd = -1;
    s.file.clear();
    s.seenValid = false;
}

// Reads the file that is now in place, with the changes of the open batch on top. A damaged
// store is kept as it is on disk: readable defaults, no writes.
void Load(SStore& s, const std::string& file)
{
    Forget(s);
    s.file = file;
    s.keys = STree();
    ++gKeyGeneration;
    s.text.clear();
    s.textIsKeys = false;
    s.damaged = false;
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return;
    std::string why, content;
    struct stat st = {};
    const bool held = fd >= 0 && fstat(fd, &st) == 0;
    if (!held)
    {
        if (fd >= 0) close(fd);
        why = "the file cannot be read";
        // Read again only once it changes.
        s.seenValid = stat(file.c_str(), &st) == 0;
        s.seen = st;
    }
    else if (st.st_size > (off_t)kMaxStoreBytes)
        why = "the file is larger than the store allows";
    else
    {
        char buffer[65536];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0 && content.size() <= kMaxStoreBytes)
            content.append(buffer, (size_t)n);
        if (n < 0)
            why = "the file cannot be read";
        else if (content.size() > kMaxStoreBytes)
            why = "the file is larger than the store allows";
        else
            Parse(content, s.keys, why);
    }
    if (held)
    {
        s.fd = fd;
        s.seen = st;
        s.seenValid = true;
    }
    if (!why.empty())
    {
        std::fprintf(stderr, "Registry store %s is damaged (%s); it is left unchanged and read as empty.\n",
                     file.c_str(), why.c_str());
        s.keys = STree();
        s.damaged = true;
        return;
    }
    s.text = std::move(content);
    for (const SChange& c : s.pending)
        Apply(s.keys, c);
}

// Brings the in-memory store up to date with its file: at each call without a batch, at the
// first call of a batch (what other processes write meanwhile is read at its end). Writers
// replace the file, never change it in place, so a file of the identity last read holds what
// was read.
SStore& Store(int index)
{
    SStore& s = Registry().stores[index];
    if (index == kClassesRoot) return s;
    const std::string& file = StoreFile(index);
    if (s.lookedInBatch && InBatch() && file == s.file) return s;
    struct stat st;
    bool exists = stat(file.c_str(), &st) == 0;
    if (file != s.file || exists != s.seenValid || (exists && !SameStat(st, s.seen))) Load(s, file);
    s.lookedInBatch = InBatch();
    return s;
}

} // namespace

std::string os::DamagedRegistryStore()
{
    std::lock_guard lock(gMutex);
    for (int index : {0, 1})
        if (const SStore& s = Store(index); s.damaged) return s.file;
    return {};
}

namespace
{
// Holds the lock of a store file against the other processes that write it: a read, a change
// and the write of the changed store run as one step.
class CStoreLock
{
public:
    explicit CStoreLock(int index)
    {
        if (index != 0 && index != 1) return;
        const std::string& file = StoreFile(index);
        if (!os::MakeFolders(file.substr(0, file.rfind('/')))) return;
        m_fd = open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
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
    ~CStoreLock()
    {
        if (m_fd >= 0) close(m_fd); // releases the lock
    }
    CStoreLock(const CStoreLock&) = delete;
    CStoreLock& operator=(const CStoreLock&) = delete;
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

std::string StoreText(const STree& tree, size_t sizeHint = 0)
{
    std::string out;
    out.reserve(sizeHint + 256);
    out += "; Stavrix7 registry store\n\n";
    SWriter{out, {}, {}}.Key(tree.root, true);
    return out;
}

// Writes the store, with every change kept so far, in place of its file; text is its
// StoreText. The caller holds the store's lock.
LONG Save(SStore& s, std::string text)
{
    os::CTempFile file;
    bool ok = file.Create(os::Utf8ToWide(s.file).c_str()) &&
              std::fwrite(text.data(), 1, text.size(), file.Stream()) == text.size() && file.Commit();
    if (!ok)
    {
        Forget(s); // reread the file as it stayed
        return ERROR_ACCESS_DENIED;
    }
    s.pending.clear();
    s.text = std::move(text);
    s.textIsKeys = true;
    if (gWriteHook) gWriteHook(s.file);
    // The file just written is the one read: held open, its identity kept.
    int fd = open(s.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0)
    {
        if (fd >= 0) close(fd);
        Forget(s);
        return ERROR_SUCCESS;
    }
    if (s.fd >= 0) close(s.fd);
    s.fd = fd;
    s.seen = st;
    s.seenValid = true;
    return ERROR_SUCCESS;
}

// Makes a change on a store that the caller has just brought up to date: written at once (the
// caller holds the store's lock), or, while a batch is open, kept for its end (a change that
// leaves the keys as they are is kept too, to be made again over what another process writes).
LONG Change(SStore& s, SChange change, bool* created = nullptr, bool leavesKeys = false)
{
    if (s.damaged) return ERROR_ACCESS_DENIED;
    if (!leavesKeys)
    {
        if (LONG r = Apply(s.keys, change, created); r != ERROR_SUCCESS) return r;
        s.textIsKeys = false;
    }
    if (!InBatch()) return Save(s, StoreText(s.keys, s.text.size()));
    s.pending.push_back(std::move(change));
    return ERROR_SUCCESS;
}

// The stores that refuse changes, by index; from STV_REGISTRY_READONLY until set.
bool* ReadOnlyStores()
{
    static bool stores[2] = {};
    static bool read = false;
    if (!read)
    {
        read = true;
        const char* names = std::getenv("STV_REGISTRY_READONLY");
        const std::string list = names ? names : "";
        for (int i = 0; i < 2; ++i)
        {
            const std::string name = kStoreFiles[i];
            const std::string bare = name.substr(0, name.size() - 4); // without ".reg"
            for (size_t at = 0; at <= list.size();)
            {
                const size_t end = std::min(list.find(',', at), list.size());
                if (list.compare(at, end - at, bare) == 0) stores[i] = true;
                at = end + 1;
            }
        }
    }
    return stores;
}

bool ReadOnly(int index)
{
    return index >= 0 && index < 2 && ReadOnlyStores()[index];
}

// The store's lock for a change: taken at once without a batch; with one, a change touches
// only memory and the lock is taken when the batch ends. None for a read-only store.
bool LockForChange(std::optional<CStoreLock>& lock, int index)
{
    if (ReadOnly(index)) return false;
    if (InBatch()) return true;
    lock.emplace(index);
    return lock->Held();
}

// Writes each store that the ending batch changed, once, under its lock, over what other
// processes wrote meanwhile.
void WritePending()
{
    SRegistry& r = Registry();
    for (SStore& s : r.stores)
        s.lookedInBatch = false;
    for (int index = 0; index < 2; ++index)
    {
        if (r.stores[index].pending.empty()) continue;
        CStoreLock fileLock(index);
        SStore& s = Store(index); // as another process may have left it, the changes on top
        if (s.damaged)
        {
            std::fprintf(stderr, "Registry store %s is damaged; the changes kept for it are dropped (%zu).\n",
                         s.file.c_str(), s.pending.size());
            s.pending.clear();
        }
        else if (fileLock.Held() && s.fd >= 0 && s.textIsKeys)
            s.pending.clear(); // the file holds them already
        else
        {
            std::string text = fileLock.Held() ? StoreText(s.keys, s.text.size()) : std::string();
            if (fileLock.Held() && s.fd >= 0 && text == s.text)
            {
                s.pending.clear(); // the file holds them already
                s.textIsKeys = true;
            }
            else if (!fileLock.Held() || Save(s, std::move(text)) != ERROR_SUCCESS)
                std::fprintf(
                    stderr, "Registry store %s cannot be written; its changes are kept for its next write.\n",
                    s.file.c_str());
        }
    }
}

// Writes at the process's end what open batches keep: after the ends of the libraries loaded
// after the platform, whose statics may write settings as they end, and before the stores go.
struct SWriteAtExit
{
    ~SWriteAtExit()
    {
        std::lock_guard lock(gMutex);
        WritePending();
        gExited = true; // what statics that end later write goes to the stores at once
    }
} gWriteAtExit;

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

// Store index and full path of a key handle with a subkey appended (see JoinPath).
bool ResolveJoined(HKEY key, const wchar_t* subKey, int& store, std::wstring& path)
{
    if (!key) return false;
    path.clear();
    if (IsPredefined(key))
        store = StoreOf(key);
    else
    {
        store = key->store;
        path = key->path;
    }
    if (store < 0) return false;
    JoinPath(path, subKey);
    return true;
}

// The code for a key handle whose key is not there.
LONG MissingKey(HKEY key)
{
    return key && !IsPredefined(key) && key->store != kClassesRoot ? ERROR_KEY_DELETED : ERROR_FILE_NOT_FOUND;
}

SKey* OpenedKey(HKEY key, SStore*& store)
{
    if (!key) return nullptr;
    const int index = IsPredefined(key) ? StoreOf(key) : key->store;
    if (index < 0) return nullptr;
    store = &Store(index); // may read the file anew, which replaces its keys
    if (IsPredefined(key)) return &store->keys.root;
    if (key->key && key->generation == gKeyGeneration) return key->key;
    SKey* k = FindKey(store->keys, key->path);
    if (k)
    {
        key->key = k;
        key->generation = gKeyGeneration;
    }
    return k;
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

CRegistryBatch::CRegistryBatch()
{
    std::lock_guard lock(gMutex);
    ++gBatchDepth;
}

CRegistryBatch::~CRegistryBatch()
{
    std::lock_guard lock(gMutex);
    if (--gBatchDepth > 0 || gExited) return;
    try
    {
        WritePending();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "The registry stores cannot be written: %s\n", e.what());
    }
}

void KeepRegistryWritesUntilExit()
{
    std::lock_guard lock(gMutex);
    ++gBatchDepth;
}

void SetRegistryWriteHook(RegistryWriteHook hook)
{
    std::lock_guard lock(gMutex);
    gWriteHook = hook;
}

bool RewriteRegistryStore(const std::string& text, std::string& written, std::string& why)
{
    std::lock_guard lock(gMutex); // for the buffers the text is read and written with
    STree keys;
    why.clear();
    if (text.size() > kMaxStoreBytes)
        why = "the text is larger than the store allows";
    else
        Parse(text, keys, why);
    if (!why.empty()) return false;
    written = StoreText(keys);
    return true;
}
} // namespace os

namespace
{
// The key that a subkey path below a handle names, or null; path receives its joined path, or
// stays empty when joined points at that of the key last opened by the same spelling. The
// caller holds gMutex and has resolved the handle's store.
SKey* LookUp(HKEY key, const wchar_t* subKey, SStore& s, std::wstring& path, const std::wstring*& joined)
{
    auto& last = s.lastOpened;
    const bool fromRoot = IsPredefined(key) && subKey;
    if (fromRoot && last.generation == gKeyGeneration && last.made == gKeysMade && last.subKey == subKey)
    {
        joined = &last.path;
        return last.key;
    }
    JoinPath(path, subKey);
    joined = &path;
    SKey* k = FindKey(s.keys, path);
    if (fromRoot)
    {
        // In place, the storage of the spelling and path kept.
        last.subKey.assign(subKey);
        last.path.assign(path);
        last.key = k;
        last.generation = gKeyGeneration;
        last.made = gKeysMade;
    }
    return k;
}
} // namespace

bool os::QueryRegistryValue(HKEY key, const wchar_t* subKey, const wchar_t* name, DWORD* type, BYTE* data,
                            DWORD* size, LONG& result)
{
    std::lock_guard lock(gMutex);
    int store;
    std::wstring& path = Registry().queried;
    if (!ResolveJoined(key, nullptr, store, path)) return false;
    const std::wstring* joined;
    SKey* k = LookUp(key, subKey, Store(store), path, joined);
    if (!k) return false;
    SValue* v = FindValue(*k, name ? name : L"");
    result = v ? CopyData(*v, type, data, size) : ERROR_FILE_NOT_FOUND;
    return true;
}

bool os::RegistryHolds(HKEY key, const wchar_t* subKey, const wchar_t* name, DWORD type, const void* data,
                       DWORD size)
{
    BYTE small[64];
    std::vector<BYTE> large;
    BYTE* stored = small;
    if (size > sizeof small)
    {
        large.resize(size);
        stored = large.data();
    }
    DWORD storedType = REG_NONE, got = size;
    LONG r;
    return QueryRegistryValue(key, subKey, name, &storedType, stored, &got, r) && r == ERROR_SUCCESS &&
           storedType == type && got == size && (size == 0 || memcmp(stored, data, size) == 0);
}

LONG RegOpenKeyExW(HKEY key, const wchar_t* subKey, DWORD, REGSAM access, HKEY* result)
{
    std::lock_guard lock(gMutex);
    int store;
    std::wstring path;
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!ResolveJoined(key, nullptr, store, path)) return ERROR_INVALID_HANDLE;
    if (ReadOnly(store) && (access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY))) return ERROR_ACCESS_DENIED;
    const std::wstring* joined;
    SKey* k = LookUp(key, subKey, Store(store), path, joined);
    if (!k) return ERROR_FILE_NOT_FOUND;
    *result = new HKEY__{store, joined == &path ? std::move(path) : *joined, k, gKeyGeneration};
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExW(HKEY key, const wchar_t* subKey, DWORD, wchar_t*, DWORD, REGSAM access, void*,
                     HKEY* result, DWORD* disposition)
{
    std::lock_guard lock(gMutex);
    int store;
    std::wstring path;
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!ResolveJoined(key, subKey, store, path)) return ERROR_INVALID_HANDLE;
    if (ReadOnly(store) && (access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY))) return ERROR_ACCESS_DENIED;
    bool created = false;
    if (store != kClassesRoot && !FindKey(Store(store).keys, path))
    {
        std::optional<CStoreLock> fileLock;
        if (!LockForChange(fileLock, store)) return ERROR_ACCESS_DENIED;
        SStore& s = Store(store); // as another process may have left it
        if (!FindKey(s.keys, path))
            if (LONG r = Change(s, {SChange::eCreateKey, path, {}}, &created); r != ERROR_SUCCESS) return r;
    }
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = new HKEY__{store, std::move(path)};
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
    int index;
    std::wstring path;
    if (!ResolveJoined(key, nullptr, index, path)) return ERROR_KEY_DELETED;
    std::optional<CStoreLock> fileLock;
    if (!LockForChange(fileLock, index)) return ERROR_ACCESS_DENIED;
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
        AppendText(v.data, L"", 0);
    }
    else
        v.data.assign(data, data + size);
    // The same name, type and data: the store's text stays as it is.
    const SValue* old = FindValue(*k, v.name);
    const bool same = old && old->name == v.name && old->type == v.type && old->data == v.data;
    return Change(*s, {SChange::eSetValue, std::move(path), std::move(v)}, nullptr, same);
}

LONG RegDeleteValueW(HKEY key, const wchar_t* name)
{
    std::lock_guard lock(gMutex);
    SStore* s;
    SKey* k = OpenedKey(key, s);
    std::wstring n = name ? name : L"";
    if (!k) return MissingKey(key);
    if (!FindValue(*k, n)) return ERROR_FILE_NOT_FOUND;
    int index;
    std::wstring path;
    ResolveJoined(key, nullptr, index, path);
    std::optional<CStoreLock> fileLock;
    if (!LockForChange(fileLock, index)) return ERROR_ACCESS_DENIED;
    k = OpenedKey(key, s); // as another process may have left it
    if (!k) return MissingKey(key);
    if (!FindValue(*k, n)) return ERROR_FILE_NOT_FOUND;
    SValue named;
    named.name = n;
    return Change(*s, {SChange::eDeleteValue, std::move(path), std::move(named)});
}

LONG RegDeleteKeyW(HKEY key, const wchar_t* subKey)
{
    std::lock_guard lock(gMutex);
    int store;
    std::wstring path;
    if (!ResolveJoined(key, subKey, store, path)) return ERROR_INVALID_HANDLE;
    if (path.empty()) return ERROR_ACCESS_DENIED;
    if (!FindKey(Store(store).keys, path)) return ERROR_FILE_NOT_FOUND;
    std::optional<CStoreLock> fileLock;
    if (!LockForChange(fileLock, store)) return ERROR_ACCESS_DENIED;
    SStore& s = Store(store); // as another process may have left it
    if (!FindKey(s.keys, path)) return ERROR_FILE_NOT_FOUND;
    return Change(s, {SChange::eDeleteKey, std::move(path), {}});
}

LONG RegDeleteTreeW(HKEY key, const wchar_t* subKey)
{
    HKEY opened;
    LONG result = RegOpenKeyExW(key, subKey, 0, KEY_ALL_ACCESS, &opened);
    if (result != ERROR_SUCCESS) return result;
    std::vector<std::wstring> children;
    wchar_t name[256];
    for (DWORD i = 0;; ++i)
    {
        DWORD length = 256;
        if (RegEnumKeyExW(opened, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        children.emplace_back(name, length);
    }
    RegCloseKey(opened);
    const std::wstring base = subKey && *subKey ? std::wstring(subKey) + L"\\" : std::wstring();
    for (const std::wstring& child : children)
        if ((result = RegDeleteTreeW(key, (base + child).c_str())) != ERROR_SUCCESS) return result;
    return RegDeleteKeyW(key, subKey);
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

void os::SetRegistryStoreReadOnly(HKEY root, bool readOnly)
{
    std::lock_guard lock(gMutex);
    const int index = StoreOf(root);
    if (index >= 0 && index < 2) ReadOnlyStores()[index] = readOnly;
}

bool os::IsRegistryStoreReadOnly(HKEY root)
{
    std::lock_guard lock(gMutex);
    return ReadOnly(StoreOf(root));
}
