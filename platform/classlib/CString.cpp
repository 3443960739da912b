#include "classlib/CString.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <wctype.h>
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
            bool wideArg = wide ? (len != kShort) : (len == kLong);
            if (wideArg) add("l");
            out += conv;
            break;
        }
        case 'S':
        case 'C':
        {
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

const size_t kMaxFormatted = 64u << 20;

// Case mapping by Unicode, whatever the process's locale.
locale_t UnicodeLocale()
{
    static locale_t loc = []
    {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", (locale_t)0);
        return l ? l : newlocale(LC_CTYPE_MASK, "C", (locale_t)0);
    }();
    return loc;
}
} // namespace

std::wstring gfnFormatV(const wchar_t* format, va_list args)
{
    if (!format) return std::wstring();
    std::wstring fmt = TranslateFormat<wchar_t>(format, true);
    std::vector<wchar_t> buf(256);
    for (;;)
    {
        va_list copy;
        va_copy(copy, args);
        int n = vswprintf(buf.data(), buf.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && (size_t)n < buf.size()) return std::wstring(buf.data(), n);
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
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(nullptr, 0, fmt.c_str(), copy);
    va_end(copy);
    if (n < 0) return std::string();
    std::string s(n + 1, '\0');
    vsnprintf(s.data(), s.size(), fmt.c_str(), args);
    s.resize(n);
    return s;
}

CString::CString(const char* psz) : m_str(psz ? os::AnsiToWide(psz) : std::wstring()) {}

int CString::Compare(const wchar_t* psz) const
{
    int r = m_str.compare(psz ? psz : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* psz) const
{
    int r = wcscasecmp_l(m_str.c_str(), psz ? psz : L"", UnicodeLocale());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

CString CString::Left(int n) const
{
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
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_str.substr(first, count));
}

int CString::Find(wchar_t ch, int start) const
{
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
    if (!oldText || !*oldText) return 0;
    std::wstring from(oldText), to(newText ? newText : L"");
    int count = 0;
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
    index = std::clamp(index, 0, GetLength());
    if (psz) m_str.insert(index, psz);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index >= 0 && index < GetLength() && count > 0) m_str.erase(index, count);
    return GetLength();
}

CString& CString::MakeUpper()
{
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
    m_str.erase(0, i == std::wstring::npos ? m_str.size() : i);
    return *this;
}

CString& CString::TrimRight(const wchar_t* chars)
{
    size_t i = m_str.find_last_not_of(chars);
    m_str.erase(i == std::wstring::npos ? 0 : i + 1);
    return *this;
}

wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength()) m_str.resize(minLength);
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) newLength = (int)wcsnlen(m_str.c_str(), m_str.size());
    m_str.resize(std::min<size_t>(newLength, m_str.size()));
}

void CString::FormatV(const wchar_t* format, va_list args)
{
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
    m_str += gfnFormatV(format, args);
    va_end(args);
}
