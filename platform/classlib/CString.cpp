/*
 * Formats, searches and edits wide strings. A format is first rewritten into the C library's
 * conventions, then printed either in one call or, when exponents or 8-bit text need special
 * handling, one conversion at a time with the arguments read by hand. That second path picks each
 * argument's type from the rewritten length modifier, so the rewriting and the reading have to
 * change together. The editing methods work on m_str in place, while the extracting ones return
 * new strings. After GetBuffer, the length is that of the buffer until ReleaseBuffer sets it
 * again.
 */
#include "classlib/CString.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <wctype.h>
#include <type_traits>
#include <vector>

namespace
{
// Rewrites a format of the platform's conventions into the C library's. In a wide format
// %s and %c take wide arguments and %S, %hs, %C take 8-bit ones; in an 8-bit format the
// reverse. "l" on an integer conversion means 32 bits (long is 32 bits on the platform),
// "I64" means 64 bits and "I" a pointer-sized integer.
template <typename Ch> std::basic_string<Ch> TranslateFormat(const Ch* fmt, bool wide)
{
    std::basic_string<Ch> out;
    for (const Ch* p = fmt; *p;)
    {
        if (*p != '%')
        {
            out += *p++;
            continue;
        }
        out += *p++;
        if (*p == '%')
        {
            out += *p++;
            continue;
        }
        // Flags, width and precision mean the same on both sides and are copied as they stand,
        // including "*", which still takes its int argument.
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0')
            out += *p++;
        while (*p == '*' || (*p >= '0' && *p <= '9'))
            out += *p++;
        if (*p == '.')
        {
            out += *p++;
            while (*p == '*' || (*p >= '0' && *p <= '9'))
                out += *p++;
        }
        // length modifier
        enum
        {
            kNone,
            kShort,
            kLong,
            kLongLong,
            kSize,
            kLongDouble
        } len = kNone;
        // Modifiers are taken off the input and only noted in len; the conversion below writes the
        // C library's form. The longer spellings are tested first: if a bare "I" matched "%I64d",
        // the "6" would be taken for the conversion letter.
        for (;;)
        {
            if (*p == 'h')
            {
                len = kShort;
                p += (p[1] == 'h') ? 2 : 1;
            }
            else if (*p == 'l' && p[1] == 'l')
            {
                len = kLongLong;
                p += 2;
            }
            else if (*p == 'l' || *p == 'w')
            {
                len = kLong;
                ++p;
            }
            else if (*p == 'L')
            {
                len = kLongDouble;
                ++p;
            }
            else if (*p == 'I' && p[1] == '6' && p[2] == '4')
            {
                len = kLongLong;
                p += 3;
            }
            else if (*p == 'I' && p[1] == '3' && p[2] == '2')
            {
                len = kNone;
                p += 3;
            }
            else if (*p == 'I')
            {
                len = kSize;
                ++p;
            }
            else if (*p == 'z' || *p == 'j' || *p == 't')
            {
                len = kSize;
                ++p;
            }
            else
                break;
        }
        Ch conv = *p;
        // The format ended inside a conversion; what was copied of it so far stays in the output.
        if (!conv) break;
        ++p;
        auto add = [&](const char* s)
        {
            while (*s)
                out += (Ch)*s++;
        };
        switch (conv)
        {
        case 's':
        case 'c':
        {
            // In a wide format "%s" and "%ls" both become "%ls" and "%hs" becomes "%s"; in an
            // 8-bit format only "%ls" takes wide text.
            bool wideArg = wide ? (len != kShort) : (len == kLong);
            if (wideArg) add("l");
            out += conv;
            break;
        }
        case 'S':
        case 'C':
        {
            // The mirror image of the case above: "%S" becomes "%s" in a wide format and "%ls" in
            // an 8-bit one. The letter is written in lower case because the modifier alone now
            // carries the width.
            bool wideArg = wide ? (len == kLong) : (len != kShort);
            if (wideArg) add("l");
            out += (Ch)(conv == 'S' ? 's' : 'c');
            break;
        }
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            // A kLong falls through without a modifier, so "%ld" becomes "%d" and reads 32 bits.
            // "%I64d" becomes "%lld" and "%Iu" becomes "%zu".
            if (len == kLongLong)
                add("ll");
            else if (len == kSize)
                add("z");
            else if (len == kShort)
                add("h");
            out += conv;
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // An "l" is dropped here, which changes nothing: "%lf" and "%f" both take a double.
            if (len == kLongDouble) add("L");
            out += conv;
            break;
        default:
            out += conv;
            break;
        }
    }
    return out;
}

// Limit in characters at which the growing print buffers give up and the result is an empty
// string.
const size_t kMaxFormatted = 64u << 20;

// Case mapping by Unicode, whatever the process's locale.
locale_t UnicodeLocale()
{
    // Made once, on the first call, and kept for the life of the process. Without "C.UTF-8" the
    // "C" locale stands in, which maps ASCII letters only.
    static locale_t loc = []
    {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", (locale_t)0);
        return l ? l : newlocale(LC_CTYPE_MASK, "C", (locale_t)0);
    }();
    return loc;
}

// Whether a translated format must be formatted one conversion at a time: the platform writes
// the exponent of %e and %g with at least three digits ("1.5e+003"), and in a wide format 8-bit
// text (%s or %c without "l") converts through the code page, not the C library's locale.
template <typename Ch> bool NeedsFormatByConversion(const std::basic_string<Ch>& fmt)
{
    for (size_t i = 0; i < fmt.size(); ++i)
    {
        if (fmt[i] != '%') continue;
        size_t j = i + 1;
        bool wideArg = false;
        while (j < fmt.size() &&
               std::wstring(L"-+ #0123456789.*hlLzjt").find((wchar_t)fmt[j]) != std::wstring::npos)
        {
            // After translation an "l" before s or c is the sole mark of a wide argument.
            if (fmt[j] == 'l') wideArg = true;
            ++j;
        }
        if (j >= fmt.size()) break;
        if (fmt[j] == 'e' || fmt[j] == 'E' || fmt[j] == 'g' || fmt[j] == 'G') return true;
        if (std::is_same_v<Ch, wchar_t> && !wideArg && (fmt[j] == 's' || fmt[j] == 'c')) return true;
        // Going on from the conversion letter also steps over "%%" as a pair, so the "e" in "%%e"
        // is taken as plain text.
        i = j;
    }
    return false;
}

// Widens a two-digit exponent to three digits, keeping the field width.
template <typename Ch> void WidenExponent(std::basic_string<Ch>& s, int width, bool left, bool zero)
{
    size_t e = s.find_first_of(std::basic_string<Ch>{'e', 'E'});
    // Nothing to widen in output without an exponent, such as "inf" or a %g value printed as
    // "100".
    if (e == std::basic_string<Ch>::npos || e + 1 >= s.size() || (s[e + 1] != '+' && s[e + 1] != '-')) return;
    size_t digits = 0;
    while (e + 2 + digits < s.size() && s[e + 2 + digits] >= '0' && s[e + 2 + digits] <= '9')
        ++digits;
    if (digits >= 3) return;
    // "1.5e+03" has two digits and gets one zero, becoming "1.5e+003".
    s.insert(e + 2, 3 - digits, (Ch)'0');
    // The inserted digits may push the text past its field, so padding is given back one character
    // at a time. With "%10.1e", 1500 prints as three spaces and "1.5e+03"; widening makes 11
    // characters, and dropping one space restores 10. Without padding left to give, the text stays
    // longer than the field.
    for (size_t extra = s.size() > (size_t)width ? s.size() - width : 0; extra > 0; --extra)
    {
        if (left && s.back() == ' ')
            s.pop_back();
        else if (!left && s.front() == ' ')
            s.erase(0, 1);
        else if (!left && zero)
        {
            // Zero padding sits after the sign, so removal starts there. A zero directly before
            // the point or the exponent is the number's own digit and stays: "0001.5e+003" becomes
            // "001.5e+003" in a field of 10.
            size_t z = (s[0] == '-' || s[0] == '+' || s[0] == ' ') ? 1 : 0;
            if (s.size() > z + 1 && s[z] == '0' && s[z + 1] != '.' && s[z + 1] != 'e' && s[z + 1] != 'E')
                s.erase(z, 1);
            else
                break;
        }
        else
            break;
    }
}

// Wraps a single value in a va_list for the C library. The results differ when the buffer is too
// small: vswprintf returns a negative number, vsnprintf the length it would have needed. The
// caller has to test for both.
template <typename Ch> int PrintOne(Ch* buf, size_t size, const Ch* spec, ...)
{
    va_list args;
    va_start(args, spec);
    int n = 0;
    if constexpr (std::is_same_v<Ch, wchar_t>)
        n = vswprintf(buf, size, spec, args);
    else
        n = vsnprintf(buf, size, spec, args);
    va_end(args);
    return n;
}

// Prints one value through a spec that holds exactly one conversion and no "*". T has to be the
// type which that conversion reads, as the value passes through "...".
template <typename Ch, typename T>
std::basic_string<Ch> PrintValue(const std::basic_string<Ch>& spec, T value)
{
    std::vector<Ch> buf(128);
    // Each attempt calls PrintOne anew and so gets a fresh argument list. A wide print that fails
    // for another reason than space looks the same as a full buffer, so it too is retried up to
    // the limit and ends as an empty string.
    for (;;)
    {
        int n = PrintOne<Ch>(buf.data(), buf.size(), spec.c_str(), value);
        if (n >= 0 && (size_t)n < buf.size()) return std::basic_string<Ch>(buf.data(), n);
        if (buf.size() >= kMaxFormatted) return std::basic_string<Ch>();
        buf.resize(buf.size() * 4);
    }
}

// Formats a translated format one conversion at a time, so that exponents can be widened.
template <typename Ch>
std::basic_string<Ch> FormatByConversion(const std::basic_string<Ch>& fmt, va_list args)
{
    std::basic_string<Ch> out;
    for (size_t i = 0; i < fmt.size();)
    {
        if (fmt[i] != '%')
        {
            out += fmt[i++];
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%')
        {
            out += (Ch)'%';
            i += 2;
            continue;
        }
        // Rebuilds the conversion as a spec of its own, with each "*" replaced by its number,
        // because PrintValue passes the value alone. Arguments are read in C order: width,
        // precision, value.
        std::basic_string<Ch> spec(1, (Ch)'%');
        bool left = false, zero = false;
        ++i;
        while (i < fmt.size() && std::wstring(L"-+ #0").find((wchar_t)fmt[i]) != std::wstring::npos)
        {
            left = left || fmt[i] == '-';
            zero = zero || fmt[i] == '0';
            spec += fmt[i++];
        }
        int width = 0;
        if (i < fmt.size() && fmt[i] == '*')
        {
            width = va_arg(args, int);
            // A negative width means left alignment: -8 for "%*d" gives the spec "%-8d".
            if (width < 0)
            {
                left = true;
                spec += (Ch)'-';
                width = -width;
            }
            for (char c : std::to_string(width))
                spec += (Ch)c;
            ++i;
        }
        else
            for (; i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9'; ++i)
            {
                // The number is kept as well as copied, since WidenExponent needs the field width.
                width = width * 10 + (fmt[i] - '0');
                spec += fmt[i];
            }
        if (i < fmt.size() && fmt[i] == '.')
        {
            ++i;
            if (i < fmt.size() && fmt[i] == '*')
            {
                int precision = va_arg(args, int);
                // A negative precision counts as none given, so neither the point nor a number
                // goes into the spec.
                if (precision >= 0)
                    for (char c : "." + std::to_string(precision))
                        spec += (Ch)c;
                ++i;
            }
            else
            {
                spec += (Ch)'.';
                for (; i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9'; ++i)
                    spec += fmt[i];
            }
        }
        std::string len;
        while (i < fmt.size() && std::wstring(L"hlLzjt").find((wchar_t)fmt[i]) != std::wstring::npos)
        {
            len += (char)fmt[i];
            spec += fmt[i++];
        }
        // The format ended before a conversion letter; the unfinished spec is dropped.
        if (i >= fmt.size()) break;
        Ch conv = fmt[i++];
        spec += conv;
        switch (conv)
        {
        case 'd':
        case 'i':
            // The type read here decides how far the argument list advances, so it has to match
            // the modifier, or later arguments would be misread. Without a modifier, or with "h",
            // an int is read, since shorter integers are promoted when passed through "...".
            if (len == "ll" || len == "j")
                out += PrintValue<Ch>(spec, va_arg(args, long long));
            else if (len == "l" || len == "z" || len == "t")
                out += PrintValue<Ch>(spec, va_arg(args, long));
            else
                out += PrintValue<Ch>(spec, va_arg(args, int));
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (len == "ll" || len == "j")
                out += PrintValue<Ch>(spec, va_arg(args, unsigned long long));
            else if (len == "l" || len == "z" || len == "t")
                out += PrintValue<Ch>(spec, va_arg(args, unsigned long));
            else
                out += PrintValue<Ch>(spec, va_arg(args, unsigned int));
            break;
        case 'c':
            if constexpr (std::is_same_v<Ch, wchar_t>)
                if (len != "l")
                {
                    // The 8-bit character is converted first and then printed as a wide one, so
                    // the spec gains an "l": "%-5c" becomes "%-5lc". Translation leaves no "h"
                    // before c or s, so the two can't clash. An empty conversion result prints a
                    // null character.
                    const std::wstring c = os::AnsiToWide(std::string(1, (char)va_arg(args, int)));
                    spec.insert(spec.size() - 1, L"l");
                    out += PrintValue<Ch>(spec, (wint_t)(c.empty() ? L'\0' : c[0]));
                    break;
                }
            out += PrintValue<Ch>(spec, va_arg(args, int));
            break;
        case 's':
            if constexpr (std::is_same_v<Ch, wchar_t>)
                if (len != "l")
                {
                    const char* text8 = va_arg(args, const char*);
                    // A null pointer prints as "(null)". The converted text is held in a local
                    // because the spec gets only a pointer to it. Any precision now counts wide
                    // characters after conversion, not bytes before it.
                    const std::wstring text = os::AnsiToWide(text8 ? text8 : "(null)");
                    spec.insert(spec.size() - 1, L"l");
                    out += PrintValue<Ch>(spec, text.c_str());
                    break;
                }
            if (len == "l")
                out += PrintValue<Ch>(spec, va_arg(args, const wchar_t*));
            else
                out += PrintValue<Ch>(spec, va_arg(args, const char*));
            break;
        case 'p':
            out += PrintValue<Ch>(spec, va_arg(args, void*));
            break;
        // Reads the pointer to keep the following arguments in step; nothing is stored through it
        // or printed.
        case 'n':
            (void)va_arg(args, int*);
            break;
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'f':
        case 'F':
        case 'a':
        case 'A':
        {
            // A float arrives as a double through "...", so only "L" calls for another type.
            std::basic_string<Ch> s = len == "L" ? PrintValue<Ch>(spec, va_arg(args, long double))
                                                 : PrintValue<Ch>(spec, va_arg(args, double));
            if (conv == 'e' || conv == 'E' || conv == 'g' || conv == 'G') WidenExponent(s, width, left, zero);
            out += s;
            break;
        }
        // An unknown conversion is copied to the output as text and takes no argument.
        default:
            out += spec;
            break;
        }
    }
    return out;
}
} // namespace

std::wstring gfnFormatV(const wchar_t* format, va_list args)
{
    if (!format) return std::wstring();
    std::wstring fmt = TranslateFormat<wchar_t>(format, true);
    // This path reads args directly, so the caller can't use the list again without va_end and a
    // new start.
    if (NeedsFormatByConversion(fmt)) return FormatByConversion(fmt, args);
    std::vector<wchar_t> buf(256);
    for (;;)
    {
        // A print uses up its list, so each attempt needs its own copy of args.
        va_list copy;
        va_copy(copy, args);
        int n = vswprintf(buf.data(), buf.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && (size_t)n < buf.size()) return std::wstring(buf.data(), n);
        // The buffer grows fourfold from 256 characters. vswprintf doesn't tell the needed length,
        // so the size has to be found by trying.
        if (buf.size() >= kMaxFormatted) return std::wstring();
        buf.resize(buf.size() * 4);
    }
}

std::wstring gfnFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring s = gfnFormatV(format, args);
    va_end(args);
    return s;
}

std::string gfnFormatV(const char* format, va_list args)
{
    if (!format) return std::string();
    std::string fmt = TranslateFormat<char>(format, false);
    if (NeedsFormatByConversion(fmt)) return FormatByConversion(fmt, args);
    va_list copy;
    // The first call only measures and works on a copy, because the second call below reads args
    // itself.
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, fmt.c_str(), copy);
    va_end(copy);
    if (n < 0) return std::string();
    // One character more than the text, for the terminator that vsnprintf writes; the resize
    // afterwards takes it off again.
    std::string s(n + 1, '\0');
    vsnprintf(s.data(), s.size(), fmt.c_str(), args);
    s.resize(n);
    return s;
}

CString::CString(const char* psz) : m_str(psz ? os::AnsiToWide(psz) : std::wstring()) {}

int CString::Compare(const wchar_t* psz) const
{
    // Compares by character value, not by language rules; null counts as an empty string. The
    // result is brought to -1, 0 or 1.
    int r = m_str.compare(psz ? psz : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* psz) const
{
    // Reads up to the first null character, whereas Compare takes in the whole stored length.
    int r = wcscasecmp_l(m_str.c_str(), psz ? psz : L"", UnicodeLocale());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Left(int n) const
{
    // A negative n gives an empty string and one past the end gives the whole text.
    n = std::clamp(n, 0, GetLength());
    return CString(m_str.substr(0, n));
}

CString CString::Right(int n) const
{
    n = std::clamp(n, 0, GetLength());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::Mid(int first) const
{
    // The full length is more than can remain after first; the other overload cuts it down.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // The start is clamped before the count, whose limit depends on it: Mid(4, 5) of "abcdef"
    // allows at most 2 characters and gives "ef".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_str.substr(first, count));
}

int CString::Find(wchar_t ch, int start) const
{
    // A start equal to the length is allowed: a character isn't found there, but an empty
    // substring is.
    if (start < 0 || start > GetLength()) return -1;
    size_t i = m_str.find(ch, start);
    return i == std::wstring::npos ? -1 : (int)i;
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength()) return -1;
    size_t i = m_str.find(sub, start);
    return i == std::wstring::npos ? -1 : (int)i;
}

int CString::ReverseFind(wchar_t ch) const
{
    size_t i = m_str.rfind(ch);
    return i == std::wstring::npos ? -1 : (int)i;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    // An empty search text would match at every position, so it replaces nothing.
    if (!oldText || !*oldText) return 0;
    std::wstring from(oldText), to(newText ? newText : L"");
    int count = 0;
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends and doesn't
    // match its own output.
    for (size_t i = m_str.find(from); i != std::wstring::npos; i = m_str.find(from, i + to.size()))
    {
        m_str.replace(i, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    for (wchar_t& c : m_str)
        if (c == oldCh)
        {
            c = newCh;
            ++count;
        }
    return count;
}

int CString::Insert(int index, const wchar_t* psz)
{
    // An index out of range inserts at the nearer end; a null text leaves the string as it is.
    index = std::clamp(index, 0, GetLength());
    if (psz) m_str.insert(index, psz);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // Unlike in Insert, an index out of range changes nothing. A count past the end deletes up to
    // the end.
    if (index >= 0 && index < GetLength() && count > 0) m_str.erase(index, count);
    return GetLength();
}

CString& CString::MakeUpper()
{
    // Maps one character to one character, so the length stays the same.
    for (wchar_t& c : m_str)
        c = (wchar_t)towupper_l(c, UnicodeLocale());
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& c : m_str)
        c = (wchar_t)towlower_l(c, UnicodeLocale());
    return *this;
}

CString& CString::Trim()
{
    return TrimLeft().TrimRight();
}
CString& CString::TrimLeft()
{
    return TrimLeft(L" \t\r\n\v\f");
}
CString& CString::TrimRight()
{
    return TrimRight(L" \t\r\n\v\f");
}
CString& CString::Trim(const wchar_t* chars)
{
    return TrimLeft(chars).TrimRight(chars);
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    size_t i = m_str.find_first_not_of(chars);
    // No character outside the set means that the whole text goes.
    m_str.erase(0, i == std::wstring::npos ? m_str.size() : i);
    return *this;
}

CString& CString::TrimRight(const wchar_t* chars)
{
    size_t i = m_str.find_last_not_of(chars);
    // Keeps everything up to the last character outside the set, or nothing when there is none.
    m_str.erase(i == std::wstring::npos ? 0 : i + 1);
    return *this;
}

wchar_t* CString::GetBuffer(int minLength)
{
    // Grows the string but never shortens it; the added characters are null. The pointer holds
    // only until the string is next resized or reassigned.
    if (minLength > GetLength()) m_str.resize(minLength);
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means that the text ends at the first null character, or at the buffer's
    // end if there is none.
    if (newLength < 0) newLength = (int)wcsnlen(m_str.c_str(), m_str.size());
    // Only shortens: a length beyond the buffer is cut to its size.
    m_str.resize(std::min<size_t>(newLength, m_str.size()));
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    // The new text is complete before m_str is replaced, so an argument may point into this
    // string's own text.
    m_str = gfnFormatV(format, args);
}

void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_str = gfnFormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    // As in Format, the arguments are read before m_str changes, so the string can be appended to
    // itself.
    m_str += gfnFormatV(format, args);
    va_end(args);
}
