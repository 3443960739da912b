#include "os/CodePage.h"
#include "os/PathName.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
const char* kWideName = sizeof(wchar_t) == 4 ? "UTF-32LE" : "UTF-16LE";

// One 8-bit code page: the character of every byte, and the byte of every character.
struct SSingleByteTable
{
    wchar_t toWide[256];
    std::unordered_map<wchar_t, unsigned char> toByte;
};

UINT ResolveCodePage(UINT cp)
{
    return (cp == CP_ACP || cp == CP_THREAD_ACP) ? os::GetACP() : cp;
}

std::string IconvName(UINT cp)
{
    if (cp == 20127) return "ASCII";
    if (cp >= 28591 && cp <= 28599) return "ISO-8859-" + std::to_string(cp - 28590);
    return "CP" + std::to_string(cp);
}

// The character of an undefined byte, as the system gives it.
wchar_t UndefinedByte(UINT cp, unsigned char b)
{
    if (cp == 1253 && b == 0xAA) return 0xF8F9;
    if (cp == 1253 && b == 0xD2) return 0xF8FA;
    if (cp == 1253 && b == 0xFF) return 0xF8FB;
    return b;
}

// One byte converted alone: false when it only begins a longer sequence.
bool OneByte(iconv_t cd, UINT cp, int b, wchar_t& c)
{
    char in = (char)b;
    wchar_t out[2];
    char* pin = &in;
    size_t inLeft = 1;
    char* pout = (char*)out;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
    if (r == (size_t)-1 && errno == EINVAL) return false;
    c = r == (size_t)-1 || pout != (char*)out + sizeof(wchar_t) ? UndefinedByte(cp, (unsigned char)b)
                                                                : out[0];
    return true;
}

// The 256 bytes in one pass of the converter, a byte that it refuses converted alone: false
// when the characters do not come one for each byte (the bytes are then converted one by one);
// singleByte false when a byte only begins a longer sequence.
bool AllBytes(iconv_t cd, UINT cp, SSingleByteTable& table, bool& singleByte)
{
    char in[256];
    for (int b = 0; b < 256; ++b)
        in[b] = (char)b;
    wchar_t out[256];
    char* pin = in;
    size_t inLeft = sizeof in;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0)
    {
        char* const from = pin;
        char* pout = (char*)out;
        size_t outLeft = sizeof out;
        const size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
        const int err = errno;
        const size_t taken = (size_t)(pin - from);
        if ((size_t)(pout - (char*)out) != taken * sizeof(wchar_t)) return false;
        for (size_t k = 0; k < taken; ++k)
            table.toWide[(unsigned char)from[k]] = out[k];
        if (r != (size_t)-1) return true;
        if (err != EILSEQ || inLeft == 0) return false;
        if (!OneByte(cd, cp, (unsigned char)*pin, table.toWide[(unsigned char)*pin]))
        {
            singleByte = false;
            return true;
        }
        ++pin;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

// Builds the table through iconv; null when iconv does not know the code page or the code
// page is not a single-byte one.
std::unique_ptr<SSingleByteTable> BuildTable(UINT cp)
{
    iconv_t cd = iconv_open(kWideName, IconvName(cp).c_str());
    if (cd == (iconv_t)-1) return nullptr;
    auto table = std::make_unique<SSingleByteTable>();
    bool singleByte = true;
    if (!AllBytes(cd, cp, *table, singleByte))
        for (int b = 0; b < 256 && singleByte; ++b)
            singleByte = OneByte(cd, cp, b, table->toWide[b]);
    iconv_close(cd);
    if (!singleByte) return nullptr;
    for (int b = 255; b >= 0; --b)
        table->toByte[table->toWide[b]] = (unsigned char)b;
    return table;
}

const SSingleByteTable* Table(UINT cp)
{
    // Kept to the end of the process: statics of other libraries convert texts while they end.
    static std::mutex& mutex = *new std::mutex;
    static auto& tables = *new std::map<UINT, std::unique_ptr<SSingleByteTable>>;
    std::lock_guard lock(mutex);
    auto it = tables.find(cp);
    if (it == tables.end()) it = tables.emplace(cp, BuildTable(cp)).first;
    return it->second.get();
}

void AppendUtf8(std::string& out, uint32_t c)
{
    if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80)
        out += (char)c;
    else if (c < 0x800)
    {
        out += (char)(0xC0 | (c >> 6));
        out += (char)(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += (char)(0xE0 | (c >> 12));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
    else
    {
        out += (char)(0xF0 | (c >> 18));
        out += (char)(0x80 | ((c >> 12) & 0x3F));
        out += (char)(0x80 | ((c >> 6) & 0x3F));
        out += (char)(0x80 | (c & 0x3F));
    }
}

// Decodes UTF-8; every byte of a malformed sequence becomes U+FFFD, or its stand-in in a name.
std::wstring DecodeUtf8(const unsigned char* p, size_t n, bool name = false)
{
    std::wstring out;
    out.reserve(n);
    for (size_t i = 0; i < n;)
    {
        unsigned char b = p[i];
        int extra = b < 0x80             ? 0
                    : (b & 0xE0) == 0xC0 ? 1
                    : (b & 0xF0) == 0xE0 ? 2
                    : (b & 0xF8) == 0xF0 ? 3
                                         : -1;
        uint32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k)
        {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (p[i + k] & 0x3F);
        }
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))) ok = false;
        if (!ok)
        {
            out += name ? (wchar_t)(0xDC00 + b) : (wchar_t)0xFFFD;
            ++i;
            continue;
        }
        out += (wchar_t)c;
        i += extra + 1;
    }
    return out;
}

// Converts n bytes; false for a code page that is not supported.
bool ToWide(UINT cp, const char* text, size_t n, std::wstring& out)
{
    cp = ResolveCodePage(cp);
    if (cp == CP_UTF8)
    {
        out = DecodeUtf8((const unsigned char*)text, n);
        return true;
    }
    const SSingleByteTable* table = Table(cp);
    if (!table) return false;
    out.resize(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = table->toWide[(unsigned char)text[i]];
    return true;
}

// Converts n characters; false for a code page that is not supported.
bool FromWide(UINT cp, const wchar_t* text, size_t n, char defaultChar, std::string& out, bool& usedDefault)
{
    cp = ResolveCodePage(cp);
    out.clear();
    usedDefault = false;
    if (cp == CP_UTF8)
    {
        // Plain ASCII, nearly every path and name, goes byte for byte.
        size_t ascii = 0;
        while (ascii < n && (uint32_t)text[ascii] < 0x80)
            ++ascii;
        out.resize(ascii);
        for (size_t i = 0; i < ascii; ++i)
            out[i] = (char)text[i];
        if (ascii == n) return true;
        out.reserve(n + 3 * (n - ascii));
        for (size_t i = ascii; i < n; ++i)
            AppendUtf8(out, (uint32_t)text[i]);
        return true;
    }
    const SSingleByteTable* table = Table(cp);
    if (!table) return false;
    out.resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        auto it = table->toByte.find(text[i]);
        if (it != table->toByte.end())
            out[i] = (char)it->second;
        else
        {
            out[i] = defaultChar;
            usedDefault = true;
        }
    }
    return true;
}

template <typename Out> int CopyResult(const Out& result, typename Out::value_type* out, int outSize)
{
    if (outSize == 0) return (int)result.size();
    if (result.size() > (size_t)outSize)
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(result.begin(), result.end(), out);
    return (int)result.size();
}
} // namespace

int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int length, wchar_t* out, int outSize)
{
    if (!text || length == 0 || length < -1 || outSize < 0 || (outSize > 0 && !out))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = length == -1 ? std::strlen(text) + 1 : (size_t)length;
    std::wstring result;
    if (!ToWide(codePage, text, n, result))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return CopyResult(result, out, outSize);
}

int WideCharToMultiByte(UINT codePage, DWORD, const wchar_t* text, int length, char* out, int outSize,
                        const char* defaultChar, BOOL* usedDefaultChar)
{
    if (!text || length == 0 || length < -1 || outSize < 0 || (outSize > 0 && !out))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t n = length == -1 ? std::wcslen(text) + 1 : (size_t)length;
    std::string result;
    bool usedDefault = false;
    if (!FromWide(codePage, text, n, defaultChar ? *defaultChar : '?', result, usedDefault))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (usedDefaultChar) *usedDefaultChar = usedDefault ? TRUE : FALSE;
    return CopyResult(result, out, outSize);
}

namespace os
{
UINT GetACP()
{
    const char* env = std::getenv("STV_ACP");
    int cp = env ? std::atoi(env) : 0;
    return cp > 0 ? (UINT)cp : 1252;
}

std::string WideToCodePage(const std::wstring& text, UINT codePage)
{
    std::string out;
    bool usedDefault;
    if (FromWide(codePage, text.data(), text.size(), '?', out, usedDefault)) return out;
    for (wchar_t c : text)
        out += (c < 0x80) ? (char)c : '?';
    return out;
}

std::wstring CodePageToWide(const std::string& text, UINT codePage)
{
    std::wstring out;
    if (ToWide(codePage, text.data(), text.size(), out)) return out;
    out.clear();
    for (unsigned char c : text)
        out += (c < 0x80) ? (wchar_t)c : (wchar_t)0xFFFD;
    return out;
}

std::wstring PathToWide(std::string_view native)
{
    return DecodeUtf8((const unsigned char*)native.data(), native.size(), true);
}

std::string WideToPath(std::wstring_view path)
{
    std::string out;
    out.reserve(path.size());
    for (wchar_t c : path)
        if ((uint32_t)c >= 0xDC80 && (uint32_t)c <= 0xDCFF)
            out += (char)(c - 0xDC00);
        else
            AppendUtf8(out, (uint32_t)c);
    return out;
}

std::u16string WideToUtf16(const std::wstring& text)
{
    // Sized first, then written in place: one unit a character, two for one beyond the BMP.
    size_t pairs = 0;
    for (wchar_t wc : text)
        pairs += (uint32_t)wc - 0x10000u <= 0xFFFFFu;
    std::u16string out(text.size() + pairs, u'\0');
    char16_t* o = out.data();
    for (wchar_t wc : text)
        Utf16Units((uint32_t)wc, [&o](uint32_t u) { *o++ = (char16_t)u; });
    return out;
}

std::wstring Utf16ToWide(const std::u16string& text)
{
    // At most one character a unit: written in place, cut to the count at the end.
    const size_t n = text.size();
    std::wstring out(n, L'\0');
    out.resize(Utf16Characters(
        n, [&text](size_t i) { return (uint32_t)text[i]; }, out.data()));
    return out;
}
} // namespace os
