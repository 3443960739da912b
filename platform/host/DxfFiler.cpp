#include "host/DxfFiler.h"
#include "host/DbDatabase.h"
#include "os/CodePage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
constexpr bool In(short c, int a, int b)
{
    return c >= a && c <= b;
}

constexpr bool IsPoint(short c)
{
    return In(c, 10, 18) || c == 210 || In(c, 1010, 1013);
}

// Text as a value line: UTF-8, '^' and control characters escaped.
void PutEscaped(std::string& out, std::string_view utf8)
{
    for (char c : utf8)
    {
        if (c == '^')
            out += "^ ";
        else if ((unsigned char)c < 32)
        {
            out += '^';
            out += (char)(c + 64);
        }
        else
            out += c;
    }
}

void PutText(std::string& out, const wchar_t* text)
{
    const wchar_t* c = text;
    while (*c && *c < 0x80)
        ++c;
    if (!*c)
    {
        // Plain ASCII, the most of a drawing's text.
        for (c = text; *c; ++c)
        {
            if (*c == '^')
                out += "^ ";
            else if (*c < 32)
            {
                out += '^';
                out += (char)(*c + 64);
            }
            else
                out += (char)*c;
        }
        return;
    }
    PutEscaped(out, os::WideToUtf8(text));
}

bool ValidEscapes(std::string_view line)
{
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '^' && !(++i < line.size() && (line[i] == ' ' || (line[i] >= 64 && line[i] < 96))))
            return false;
    return true;
}

// Decodes into out, whose buffer is used again.
void UnescapeInto(std::string_view line, std::wstring& out)
{
    bool plain = true;
    for (char c : line)
        plain = plain && c != '^' && (unsigned char)c < 0x80;
    if (plain)
    {
        out.assign(line.begin(), line.end());
        return;
    }
    std::string utf8;
    utf8.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (line[i] != '^')
            utf8 += line[i];
        else if (line[++i] == ' ')
            utf8 += '^';
        else
            utf8 += (char)(line[i] - 64);
    }
    out = os::Utf8ToWide(utf8);
}

std::wstring Unescape(std::string_view line)
{
    std::wstring out;
    UnescapeInto(line, out);
    return out;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == ' '))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// A finite number: "nan", "inf" and values too large for a double are refused; the smallest
// ones, which reach zero or below the normal range, are taken. The forms from_chars does not
// read (a leading '+', hexadecimal) are read as strtod reads them.
bool ParseRealSlow(std::string_view s, double& v)
{
    s = Trim(s);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
    {
        const std::string text(s);
        char* stop = nullptr;
        v = std::strtod(text.c_str(), &stop);
        if (stop != text.c_str() + text.size()) return false;
    }
    return std::isfinite(v);
}

// Digits after spaces, with or without '-', no more than 15 of them, and nothing after them:
// the form of nearly every code and number of a drawing, read exactly (the value is below 2^53)
// and at once.
inline bool ParseShortInteger(std::string_view s, int64_t& n)
{
    const char* p = s.data();
    const char* const limit = p + s.size();
    while (p < limit && *p == ' ')
        ++p;
    const bool negative = p < limit && *p == '-';
    p += negative;
    if (p == limit || limit - p > 15) return false;
    n = 0;
    for (; p < limit; ++p)
    {
        const unsigned d = (unsigned)(unsigned char)*p - '0';
        if (d > 9) return false;
        n = n * 10 + d;
    }
    if (negative) n = -n;
    return true;
}

// A code line of three places, as drawings write them: digits right-aligned after spaces.
inline bool ParseCode3(const char* line, int64_t& code)
{
    const unsigned d0 = (unsigned)(unsigned char)line[0] - '0', d1 = (unsigned)(unsigned char)line[1] - '0',
                   d2 = (unsigned)(unsigned char)line[2] - '0';
    const bool space0 = line[0] == ' ', space1 = line[1] == ' ';
    if (d2 > 9 || !(d1 <= 9 || (space1 && space0)) || !(d0 <= 9 || space0)) return false;
    code = (int64_t)((space0 ? 0 : d0 * 100) + (space1 ? 0 : d1 * 10) + d2);
    return true;
}

inline bool ParseReal(std::string_view s, double& v)
{
    int64_t n;
    // "-0" is the negative zero.
    if (ParseShortInteger(s, n))
    {
        v = n == 0 && s.find('-') != std::string_view::npos ? -0.0 : (double)n;
        return true;
    }
    return ParseRealSlow(s, v);
}

bool ParseIntSlow(std::string_view s, int64_t& v)
{
    // Digits after spaces, with or without '-', then spaces: the form of nearly every code and
    // integer, read here at once; the rest as below.
    const char* p = s.data();
    const char* const limit = p + s.size();
    while (p < limit && *p == ' ')
        ++p;
    const bool negative = p < limit && *p == '-';
    p += negative;
    const char* const digits = p;
    int64_t n = 0;
    while (p < limit && p - digits < 18 && *p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    const char* const last = p;
    while (p < limit && (*p == ' ' || *p == '\r'))
        ++p;
    if (p == limit && last > digits)
    {
        v = negative ? -n : n;
        return true;
    }
    s = Trim(s);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc() && end == s.data() + s.size()) return true;
    const std::string text(s);
    char* stop = nullptr;
    errno = 0;
    v = std::strtoll(text.c_str(), &stop, 10);
    return stop == text.c_str() + text.size() && errno == 0;
}

inline bool ParseInt(std::string_view s, int64_t& v)
{
    return ParseShortInteger(s, v) || ParseIntSlow(s, v);
}

// The value of each byte as a hex digit, -1 for a byte that is none.
constexpr std::array<signed char, 256> kHexDigits = []
{
    std::array<signed char, 256> digits{};
    digits.fill(-1);
    for (int c = 0; c < 10; ++c)
        digits['0' + c] = (signed char)c;
    for (int c = 0; c < 6; ++c)
        digits['a' + c] = digits['A' + c] = (signed char)(10 + c);
    return digits;
}();

// Counted in blocks whose counts fit a byte, which the compiler turns into vector code.
size_t CountLineEnds(std::string_view text)
{
    constexpr size_t kBlock = 240;
    const char* p = text.data();
    size_t n = 0, i = 0;
    for (; i + kBlock <= text.size(); i += kBlock)
    {
        unsigned char block = 0;
        for (size_t k = 0; k < kBlock; ++k)
            block += p[i + k] == '\n';
        n += block;
    }
    for (; i < text.size(); ++i)
        n += p[i] == '\n';
    return n;
}

// Sixteen bytes at a time without a branch, which the compiler turns into vector code.
bool AllHexDigits(std::string_view v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(v.data());
    const size_t n = v.size();
    size_t i = 0;
    for (; i + 16 <= n; i += 16)
    {
        unsigned bad = 0;
        for (size_t k = 0; k < 16; ++k)
        {
            const unsigned char c = p[i + k], lower = c | 0x20;
            bad |= (unsigned char)(c - '0') >= 10 && (unsigned char)(lower - 'a') >= 6;
        }
        if (bad) return false;
    }
    for (; i < n; ++i)
        if (kHexDigits[p[i]] < 0) return false;
    return true;
}

// The lines of a text, one after another; a line ends at '\n' (a '\r' before it is not part
// of the line).
struct SLines
{
    std::string_view text;
    size_t pos = 0;
    uint32_t number = 0; // of the line last taken

    bool next(uint32_t& at, uint32_t& size)
    {
        if (pos >= text.size()) return false;
        // Most lines are short: their first sixteen bytes are looked at here at once, the rest
        // of a long one searched.
        const char* const bytes = text.data();
        size_t end = pos;
#if defined(__SSE2__)
        if (pos + 16 <= text.size())
        {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos));
            const unsigned ends = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')));
            end = ends ? pos + (size_t)__builtin_ctz(ends) : pos + 16;
        }
        else
#endif
        {
            const size_t quick = std::min(text.size(), pos + 16);
            while (end < quick && bytes[end] != '\n')
                ++end;
        }
        if (end == pos + 16 && end < text.size())
        {
            const void* found = std::memchr(bytes + end, '\n', text.size() - end);
            end = found ? (size_t)((const char*)found - bytes) : text.size();
        }
        at = (uint32_t)pos;
        size = (uint32_t)(end - pos);
        if (size && text[end - 1] == '\r') --size;
        pos = end + 1;
        ++number;
        return true;
    }
    std::string_view view(uint32_t at, uint32_t size) const
    {
        return text.substr(at, size);
    }
};
} // namespace

namespace
{
constexpr int KindByRanges(short c)
{
    if (In(c, 310, 319) || c == 1004) return -1;
    if (IsPoint(c)) return RT3DPOINT;
    if (In(c, 19, 59) || In(c, 110, 149) || In(c, 210, 239) || In(c, 460, 469) || In(c, 1014, 1059))
        return RTREAL;
    if (In(c, 60, 79) || In(c, 170, 179) || In(c, 270, 299) || In(c, 370, 389) || In(c, 400, 409) ||
        In(c, 1060, 1070))
        return RTSHORT;
    if (In(c, 90, 99) || In(c, 420, 429) || In(c, 440, 459) || c == 1071) return RTLONG;
    return RTSTR;
}

// The kinds of the codes that have one of their own; every other code is text.
constexpr int kKindedCodes = 1072;
struct SKinds
{
    int16_t kind[kKindedCodes] = {};
    constexpr SKinds()
    {
        for (int c = 0; c < kKindedCodes; ++c)
            kind[c] = (int16_t)KindByRanges((short)c);
    }
};
constexpr SKinds gKinds;

inline int KindOf(short c)
{
    return (unsigned short)c < kKindedCodes ? gKinds.kind[c] : (int)RTSTR;
}

// The two digits of each byte value, upper case.
constexpr auto kCifre = []
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 2>, 256> cifre{};
    for (int b = 0; b < 256; ++b)
        cifre[b] = {digits[b >> 4], digits[b & 15]};
    return cifre;
}();

// The two digits of each of the n bytes into out; returns their end.
char* HexDigits(const BYTE* in, size_t n, char* out)
{
    size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: each half byte to its digit, '0' + v, and 7 more past '9'.
    const __m128i low = _mm_set1_epi8(0x0F), nine = _mm_set1_epi8(9), zero = _mm_set1_epi8('0'),
                  letters = _mm_set1_epi8('A' - '0' - 10);
    auto digits = [&](__m128i v)
    { return _mm_add_epi8(_mm_add_epi8(v, zero), _mm_and_si128(_mm_cmpgt_epi8(v, nine), letters)); };
    auto sixteen = [&](const BYTE* from, char* to)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(bytes, 4), low));
        const __m128i lowDigits = digits(_mm_and_si128(bytes, low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(high, lowDigits));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), _mm_unpackhi_epi8(high, lowDigits));
    };
    for (; i + 16 <= n; i += 16, out += 32)
        sixteen(in + i, out);
    // The last bytes of a longer run as the sixteen that end it, written again alike.
    if (i < n && n >= 16)
    {
        sixteen(in + n - 16, out - 2 * (i - (n - 16)));
        return out + 2 * (n - i);
    }
#endif
    for (; i < n; ++i, out += 2)
        std::memcpy(out, kCifre[in[i]].data(), 2);
    return out;
}

// The code lines of the codes that have a kind of their own, made once.
struct SCodeLines
{
    char line[kKindedCodes][8] = {};
    uint8_t size[kKindedCodes] = {};
    constexpr SCodeLines()
    {
        for (int c = 0; c < kKindedCodes; ++c)
        {
            char digits[4] = {};
            int n = 0;
            for (int v = c; n == 0 || v > 0; v /= 10)
                digits[n++] = (char)('0' + v % 10);
            int at = 0;
            for (int pad = n; pad < 3; ++pad)
                line[c][at++] = ' ';
            while (n > 0)
                line[c][at++] = digits[--n];
            line[c][at++] = '\n';
            size[c] = (uint8_t)at;
        }
    }
};
constexpr SCodeLines gCodeLines;

// Writes the code line of a group (the code right-aligned in three places) into buf, which holds
// at least 12 characters; returns where it begins, the line ending at end.
inline char* CodeLine(char* buf, short code, char*& end)
{
    if ((unsigned short)code < kKindedCodes)
    {
        std::memcpy(buf, gCodeLines.line[code], 8);
        end = buf + gCodeLines.size[code];
        return buf;
    }
    char* digits = buf + 3;
    buf[0] = buf[1] = buf[2] = ' ';
    end = std::to_chars(digits, buf + 11, (int)code).ptr;
    char* begin = end - digits >= 3 ? digits : buf + (end - digits);
    *end++ = '\n';
    return begin;
}

// Writes the code line of a group at at, which has room for at least 16 characters; returns its
// end.
inline char* PutCodeLine(char* at, short code)
{
    char* end;
    const char* begin = CodeLine(at, code, end);
    if (begin == at) return end;
    std::memmove(at, begin, (size_t)(end - begin));
    return at + (end - begin);
}
} // namespace

int AcDbDxfFiler::valueKind(short c)
{
    return KindOf(c);
}

bool AcDbDxfFiler::scan(std::string_view text, std::vector<SItem>& items, std::string& why)
{
    if (text.size() >= UINT32_MAX)
    {
        why = "line 1: the file is too large";
        return false;
    }
    std::vector<SItem> out;
    out.reserve(CountLineEnds(text) / 2 + 1);
    SLines lines{text};
    uint32_t failLine = 1;
    auto fail = [&](const char* what)
    {
        why = "line " + std::to_string(failLine) + ": " + what;
        return false;
    };
    uint32_t at, size;
    // The next group: its code line and value line.
    auto group = [&](SLines& from, int64_t& code, SItem& item)
    {
        if (!from.next(at, size)) return false;
        if (!ParseInt(from.view(at, size), code)) return true;
        return from.next(item.value, size);
    };
    while (lines.pos < text.size())
    {
        if (!lines.next(at, size)) break;
        failLine = lines.number;
        int64_t c;
        if (lines.pos >= text.size()) return fail("a group code without a value");
        if (!(size == 3 && ParseCode3(text.data() + at, c)) &&
            (!ParseInt(lines.view(at, size), c) || c < -32768 || c > 32767))
            return fail("a group code must be a number");
        // Made in place, not put together beside and copied in.
        const size_t first = out.size();
        SItem& item = out.emplace_back();
        item.code = (short)c;
        lines.next(item.value, size);
        const std::string_view value = lines.view(item.value, size);
        item.size = size;
        switch (KindOf(item.code))
        {
        case -1:
        {
            std::string_view v = Trim(value);
            if (v.size() % 2) return fail("binary data needs two hex digits a byte");
            if (!AllHexDigits(v)) return fail("binary data must be hex digits");
            if (v.size() > 254) return fail("a binary chunk holds at most 127 bytes");
            break;
        }
        case RT3DPOINT:
        {
            if (!ParseReal(value, item.real)) return fail("a coordinate must be a number");
            item.dimensions = 3;
            const short code = item.code;
            for (int k = 1; k < 3; ++k)
            {
                // A point of two coordinates ends where no z group follows.
                SLines ahead = lines;
                SItem coordinate{};
                int64_t ck = -1;
                if (!group(ahead, ck, coordinate) || ck != code + 10 * k)
                {
                    if (k == 2)
                    {
                        out[first].dimensions = 2;
                        break;
                    }
                    return fail("a point needs its coordinates");
                }
                lines = ahead;
                failLine = lines.number - 1;
                coordinate.code = (short)ck;
                if (!ParseReal(lines.view(coordinate.value, size), coordinate.real))
                    return fail("a coordinate must be a number");
                out.push_back(coordinate);
            }
            break;
        }
        case RTREAL:
            if (!ParseReal(value, item.real)) return fail("a real value must be a number");
            break;
        case RTSHORT:
        case RTLONG:
        {
            int64_t v;
            int64_t lo = KindOf(item.code) == RTSHORT ? -32768 : INT32_MIN;
            int64_t hi = KindOf(item.code) == RTSHORT ? 32767 : INT32_MAX;
            if (!ParseInt(value, v) || v < lo || v > hi) return fail("an integer value out of range");
            item.integer = v;
            break;
        }
        default:
            if (!ValidEscapes(value)) return fail("a malformed '^' escape in text");
        }
    }
    items.swap(out);
    return true;
}

std::string_view AcDbDxfFiler::valueOf(std::string_view text, const SItem& item)
{
    const int kind = KindOf(item.code);
    if (kind == RTSTR || kind == -1) return text.substr(item.value, item.size);
    std::string_view line = text.substr(item.value);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

uint32_t AcDbDxfFiler::lineOf(std::string_view text, const SItem& item)
{
    return (uint32_t)std::count(text.begin(), text.begin() + item.value, '\n');
}

bool AcDbDxfFiler::hexBytes(std::string_view value, std::vector<BYTE>& bytes)
{
    value = Trim(value);
    bytes.clear();
    if (value.size() % 2) return false;
    bytes.resize(value.size() / 2);
    const unsigned char* digits = reinterpret_cast<const unsigned char*>(value.data());
    int bad = 0;
    for (size_t k = 0; k < bytes.size(); ++k)
    {
        const int high = kHexDigits[digits[2 * k]], low = kHexDigits[digits[2 * k + 1]];
        bad |= high | low;
        bytes[k] = (BYTE)(high * 16 + low);
    }
    if (bad < 0) bytes.clear();
    return bad >= 0;
}

std::wstring AcDbDxfFiler::textOf(std::string_view text, const SItem& item)
{
    return Unescape(valueOf(text, item));
}

AcDbDxfFiler::SGroup AcDbDxfFiler::groupAt(const SItem* item) const
{
    SGroup g;
    g.code = item ? item->code : -1;
    if (!item) return g;
    switch (KindOf(item->code))
    {
    case -1:
        hexBytes(valueOf(m_text, *item), g.binary);
        break;
    case RT3DPOINT:
        g.dimensions = item->dimensions;
        for (int k = 0; k < item->dimensions; ++k)
            g.real[k] = item[k].real;
        break;
    case RTREAL:
        g.real[0] = item->real;
        break;
    case RTSHORT:
    case RTLONG:
        g.integer = item->integer;
        break;
    default:
        g.text = textOf(m_text, *item);
    }
    return g;
}

AcDbDxfFiler::CKeptGroups::CKeptGroups(std::string_view text, const SItem* first, const SItem* last)
{
    m_codes.reserve(last - first);
    for (const SItem* item = first; item < last; ++item)
    {
        m_bytes.append(valueOf(text, *item));
        m_codes.push_back({item->code, (uint32_t)m_bytes.size()});
    }
}

bool AcDbDxfFiler::CKeptGroups::operator==(const CKeptGroups& other) const
{
    if (m_bytes != other.m_bytes || m_codes.size() != other.m_codes.size()) return false;
    for (size_t i = 0; i < m_codes.size(); ++i)
        if (m_codes[i].code != other.m_codes[i].code || m_codes[i].end != other.m_codes[i].end) return false;
    return true;
}

AcDbDxfFiler::AcDbDxfFiler(AcDb::AcDbDwgVersion version) : m_version(version) {}

AcDbDxfFiler::AcDbDxfFiler(const std::vector<SGroup>& groups, AcDb::AcDbDwgVersion version)
    : m_version(version)
{
    for (const SGroup& g : groups)
        writeGroup(g);
    spill();
    std::string why;
    if (m_status == Acad::eOk && !scan(m_out, m_ownItems, why)) m_status = Acad::eInvalidDxfCode;
    m_text = m_out;
    m_begin = m_pos = m_ownItems.data();
    m_end = m_pos + m_ownItems.size();
}

AcDbDxfFiler::AcDbDxfFiler(std::string_view text, const SItem* first, const SItem* last,
                           AcDb::AcDbDwgVersion version)
    : m_text(text), m_begin(first), m_pos(first), m_end(last), m_version(version)
{
}

Acad::ErrorStatus AcDbDxfFiler::dxfVersion(AcDb::AcDbDwgVersion& version,
                                           AcDb::MaintenanceReleaseVersion& maint) const
{
    version = m_version;
    maint = AcDb::kMReleaseCurrent;
    return Acad::eOk;
}

void AcDbDxfFiler::newBlock()
{
    spill();
    if (!m_block)
    {
        m_block = std::make_unique_for_overwrite<char[]>(kBlock);
        m_blockRoom = kBlock;
    }
}

void AcDbDxfFiler::putCode(short code)
{
    if (m_checkOnly) return;
    flushIfFull();
    used(PutCodeLine(room(16), code));
}

// A group's code line and its value line, which format writes into [at, last) and returns its
// end.
template <class Format> inline void AcDbDxfFiler::putLines(short code, Format format)
{
    flushIfFull();
    constexpr size_t kRoom = 64;
    char* const at = room(kRoom);
    char* end = format(PutCodeLine(at, code), at + kRoom - 1);
    *end++ = '\n';
    used(end);
}

// The shortest text that reads back as the same double.
[[gnu::always_inline]] inline void AcDbDxfFiler::putReal(short code, double v)
{
    m_largestReal = std::max(m_largestReal, std::fabs(v));
    if (m_checkOnly) return;
    // A whole number of at most five digits is its digits (shorter than with an exponent), as
    // the shortest form of a double writes it; the sign of a zero is kept.
    if (v > -1e5 && v < 1e5 && v == (double)(int)v && (v != 0 || !std::signbit(v)))
        putLines(code, [v](char* at, char* last) { return std::to_chars(at, last, (int)v).ptr; });
    else
        putLines(code, [v](char* at, char* last) { return std::to_chars(at, last, v).ptr; });
}

inline void AcDbDxfFiler::putInteger(short code, int64_t v)
{
    putLines(code, [v](char* at, char* last) { return std::to_chars(at, last, v).ptr; });
}

inline bool AcDbDxfFiler::writable(short code, int kind)
{
    if (m_status != Acad::eOk) return false;
    const int k = KindOf(code);
    if (k == kind || (kind == RTSHORT && k == RTLONG)) return true;
    m_status = Acad::eInvalidDxfCode;
    return false;
}

Acad::ErrorStatus AcDbDxfFiler::writeString(short code, const wchar_t* text)
{
    if (!writable(code, RTSTR) || m_checkOnly) return m_status;
    if (!text) text = L"";
    // Plain printable ASCII, the most of a drawing's text, goes in as it is, after its code line:
    // a short one checked as it is copied, the copy kept when it ends the text.
    flushIfFull();
    {
        constexpr size_t kShort = 240;
        char* out = PutCodeLine(room(kShort + 16), code);
        const wchar_t* t = text;
        for (const char* const last = out + kShort; out < last && *t >= 32 && *t < 0x80 && *t != '^';)
            *out++ = (char)*t++;
        if (!*t)
        {
            *out++ = '\n';
            used(out);
            return Acad::eOk;
        }
    }
    const wchar_t* c = text;
    while (*c >= 32 && *c < 0x80 && *c != '^')
        ++c;
    if (!*c)
    {
        spill();
        char buf[256];
        char* out;
        char* begin = CodeLine(buf, code, out);
        for (const wchar_t* t = text; t <= c; ++t)
        {
            *out++ = t < c ? (char)*t : '\n';
            if (out == buf + sizeof buf || t == c)
            {
                m_out.append(begin, out);
                begin = out = buf;
            }
        }
        return Acad::eOk;
    }
    putCode(code);
    spill();
    PutText(m_out, text);
    m_out += '\n';
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeInteger(short code, int64_t v)
{
    if (m_status != Acad::eOk) return m_status;
    const int kind = KindOf(code);
    if (kind == RTSHORT)
        v = In(code, 280, 289) ? (int8_t)v : (int16_t)v;
    else if (kind == RTLONG)
        v = (int32_t)v;
    else
        return m_status = Acad::eInvalidDxfCode;
    if (!m_checkOnly) putInteger(code, v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::refuseNonFinite()
{
    m_nonFinite = true;
    return m_status = Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbDxfFiler::writeDouble(short code, double v, int)
{
    if (!writable(code, RTREAL)) return m_status;
    if (!std::isfinite(v)) return refuseNonFinite();
    putReal(code, v);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(short code, const double xyz[3])
{
    if (!writable(code, RT3DPOINT)) return m_status;
    if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2])) return refuseNonFinite();
    for (int k = 0; k < 3; ++k)
        putReal((short)(code + 10 * k), xyz[k]);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(short code, const double xy[2])
{
    if (!writable(code, RT3DPOINT)) return m_status;
    if (!std::isfinite(xy[0]) || !std::isfinite(xy[1])) return refuseNonFinite();
    for (int k = 0; k < 2; ++k)
        putReal((short)(code + 10 * k), xy[k]);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeBinaryChunk(short code, const ads_binary& chunk)
{
    if (!writable(code, -1)) return m_status;
    if (chunk.clen < 0 || (chunk.clen && !chunk.buf)) return m_status = Acad::eInvalidDxfCode;
    putCode(code);
    if (m_checkOnly) return Acad::eOk;
    const size_t n = (size_t)chunk.clen;
    const auto* in = (const unsigned char*)chunk.buf;
    spill();
    const size_t at = m_out.size();
    m_out.resize(at + 2 * n + 1);
    *HexDigits(in, n, m_out.data() + at) = '\n';
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeBinaryChunks(short code, const BYTE* data, size_t size, size_t chunk)
{
    if (!writable(code, -1)) return m_status;
    if (chunk < 1 || chunk > 127 || (size && !data)) return m_status = Acad::eInvalidDxfCode;
    if (m_checkOnly) return Acad::eOk;
    flushIfFull();
    char buf[16];
    char* end;
    const char* begin = CodeLine(buf, code, end);
    const size_t codeLine = (size_t)(end - begin);
    for (size_t from = 0; from < size; from += chunk)
    {
        const size_t n = std::min(size, from + chunk) - from;
        char* out = room(codeLine + 2 * n + 1);
        std::memcpy(out, begin, codeLine);
        out = HexDigits(data + from, n, out + codeLine);
        *out++ = '\n';
        used(out);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeGroup(const SGroup& g)
{
    switch (KindOf(g.code))
    {
    case -1:
    {
        ads_binary chunk{(short)g.binary.size(), (char*)g.binary.data()};
        return writeBinaryChunk(g.code, chunk);
    }
    case RT3DPOINT:
        return g.dimensions == 2 ? writePoint2d(g.code, g.real) : writePoint3d(g.code, g.real);
    case RTREAL:
        return writeDouble(g.code, g.real[0]);
    case RTSHORT:
    case RTLONG:
        // As read: the value is in the range of its code.
        if (!writable(g.code, RTSHORT)) return m_status;
        if (!m_checkOnly) putInteger(g.code, g.integer);
        return Acad::eOk;
    default:
        return writeString(g.code, g.text.c_str());
    }
}

Acad::ErrorStatus AcDbDxfFiler::writeKept(const CKeptGroups& groups)
{
    if (m_status != Acad::eOk) return m_status;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        putCode(groups.code(i));
        spill();
        const std::string_view value = groups.value(i);
        m_out.append(value);
        // A value that ends in '\r' keeps it through the reading of the line.
        if (!value.empty() && value.back() == '\r') m_out += '\r';
        m_out += '\n';
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::writeText(std::string_view groups)
{
    if (m_status != Acad::eOk) return m_status;
    spill();
    m_out.append(groups);
    return m_status;
}

Acad::ErrorStatus AcDbDxfFiler::insertText(size_t at, std::string_view groups)
{
    if (m_status != Acad::eOk) return m_status;
    spill();
    if (at > m_out.size()) return m_status = Acad::eInvalidInput;
    m_out.insert(at, groups);
    return m_status;
}

bool AcDbDxfFiler::flush()
{
    spill();
    if (m_file && !m_out.empty())
    {
        m_fileFailed = m_fileFailed || std::fwrite(m_out.data(), 1, m_out.size(), m_file) != m_out.size();
        m_out.clear();
        m_groupsOf = std::string::npos;
    }
    return !m_fileFailed;
}

void AcDbDxfFiler::clear()
{
    m_commonGroupsEnd = nullptr;
    m_out.clear();
    m_blockSize = 0;
    m_groupsOf = std::string::npos;
    m_status = Acad::eOk;
    m_nonFinite = false;
    m_largestReal = 0;
    m_missing.clear();
}

Acad::ErrorStatus AcDbDxfFiler::readResBuf(resbuf* rb)
{
    if (m_status != Acad::eOk) return m_status;
    if (m_pos >= m_end) return m_status = Acad::eEndOfFile;
    const SItem& g = *m_pos;
    m_last = m_pos++;
    rb->rbnext = nullptr;
    rb->restype = g.code;
    switch (KindOf(g.code))
    {
    case -1:
        hexBytes(valueOf(m_text, g), m_readBinary);
        rb->resval.rbinary.clen = (short)m_readBinary.size();
        rb->resval.rbinary.buf = (char*)m_readBinary.data();
        break;
    case RT3DPOINT:
        rb->resval.rpoint[0] = g.real;
        rb->resval.rpoint[1] = g.dimensions >= 2 ? m_pos[0].real : 0.0;
        rb->resval.rpoint[2] = g.dimensions == 3 ? m_pos[1].real : 0.0;
        m_pos += g.dimensions ? g.dimensions - 1 : 0;
        break;
    case RTREAL:
        rb->resval.rreal = g.real;
        break;
    case RTSHORT:
        rb->resval.rint = (short)g.integer;
        break;
    case RTLONG:
        rb->resval.rlong = (int32_t)g.integer;
        break;
    default:
        UnescapeInto(valueOf(m_text, g), m_readText);
        rb->resval.rstring = m_readText.data();
        break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::skipItem()
{
    if (m_status != Acad::eOk) return m_status;
    if (m_pos >= m_end) return m_status = Acad::eEndOfFile;
    m_last = m_pos;
    m_pos += m_pos->dimensions ? m_pos->dimensions : 1;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::pushBackItem()
{
    if (!m_last) return Acad::eInvalidInput;
    m_pos = m_last;
    m_last = nullptr;
    return Acad::eOk;
}

bool AcDbDxfFiler::atSubclassData(const wchar_t* name)
{
    if (m_pos >= m_end || m_pos->code != 100) return false;
    const std::string_view value = valueOf(m_text, *m_pos);
    const wchar_t* n = name ? name : L"";
    size_t k = 0;
    bool plain = true;
    for (; plain && n[k]; ++k)
        plain = n[k] < 0x80 && n[k] != '^' && n[k] >= 32;
    const bool same =
        plain ? value.size() == k && std::equal(value.begin(), value.end(), n) : textOf(m_text, *m_pos) == n;
    if (!same) return false;
    m_last = m_pos++;
    return true;
}

const std::vector<AcDbDxfFiler::SGroup>& AcDbDxfFiler::groups() const
{
    spill();
    if (m_groupsOf == m_out.size()) return m_groups;
    m_groups.clear();
    if (!m_end)
    {
        // The groups written.
        std::string why;
        fromText(m_out, m_groups, why);
    }
    else
        for (const SItem* item = m_begin; item < m_end;)
        {
            m_groups.push_back(groupAt(item));
            item += item->dimensions ? item->dimensions : 1;
        }
    m_groupsOf = m_out.size();
    return m_groups;
}

bool AcDbDxfFiler::fromText(const std::string& text, std::vector<SGroup>& groups, std::string& why)
{
    std::vector<SItem> items;
    if (!scan(text, items, why)) return false;
    AcDbDxfFiler reader(text, items.data(), items.data() + items.size());
    std::vector<SGroup> parsed;
    for (const SItem* item = items.data(); item < items.data() + items.size();)
    {
        parsed.push_back(reader.groupAt(item));
        item += item->dimensions ? item->dimensions : 1;
    }
    groups.swap(parsed);
    return true;
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(short code, const AcDbObjectId& id)
{
    if (!In(code, 330, 369)) return m_status = Acad::eInvalidDxfCode;
    if (m_status != Acad::eOk || m_checkOnly) return m_status;
    // The handle in upper-case hex digits, as AcDbHandle::text() gives it.
    const uint64_t handle = id.handle().value();
    putLines(code,
             [handle](char* at, char*)
             {
                 // Its digits from the last, in as many places as the value takes (one for 0).
                 const int places = handle ? (std::bit_width(handle) + 3) / 4 : 1;
                 uint64_t rest = handle;
                 for (int i = places - 1; i >= 0; --i, rest >>= 4)
                     at[i] = "0123456789ABCDEF"[rest & 15];
                 return at + places;
             });
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDxfFiler::readObjectId(AcDbObjectId& id)
{
    if (m_status != Acad::eOk) return m_status;
    if (m_pos < m_end && !In(m_pos->code, 330, 369))
    {
        resbuf rb;
        readResBuf(&rb);
        return m_status = Acad::eInvalidDxfCode;
    }
    if (m_pos >= m_end) return m_status = Acad::eEndOfFile;
    m_last = m_pos++;
    // The hex digits of the handle, read from the bytes: no escape decodes to a digit, so the
    // decoded text is a handle exactly when they are.
    const std::string_view digits = valueOf(m_text, *m_last);
    if (digits.empty() || digits.size() > 16) return m_status = Acad::eInvalidDxfCode;
    uint64_t value = 0;
    for (char c : digits)
    {
        const int d = kHexDigits[(unsigned char)c];
        if (d < 0) return m_status = Acad::eInvalidDxfCode;
        value = value * 16 + (uint64_t)d;
    }
    const AcDbHandle handle(value);
    id = AcDbObjectId();
    if (handle.isNull()) return Acad::eOk;
    if (m_ids)
    {
        auto it = m_ids->find(value);
        if (it != m_ids->end() && !it->second.isNull())
        {
            id = it->second;
            return Acad::eOk;
        }
    }
    if (!m_database || m_database->getAcDbObjectId(id, false, handle) != Acad::eOk)
    {
        id = AcDbObjectId();
        m_missing.push_back(handle.text());
    }
    return Acad::eOk;
}

double AcDbDxfFiler::degreesOf(double radians)
{
    return radians * 180.0 / M_PI;
}

double AcDbDxfFiler::radiansOf(double degrees)
{
    if (!(std::fabs(degrees) < 360.0)) degrees = std::fmod(degrees, 360.0);
    const double r = degrees * M_PI / 180.0;
    double up = r, down = r;
    for (int i = 0; i < 8; ++i)
    {
        if (degreesOf(up) == degrees) return up;
        if (degreesOf(down) == degrees) return down;
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
    }
    return r;
}
