// Wide string of the class library. Format and FormatV give %s the platform's meaning:
// in a wide format it takes a wide string (%S and %hs take an 8-bit one).
#pragma once

#include "classlib/Types.h"

#include <cstdarg>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const wchar_t* psz) : m_str(psz ? psz : L"") {}
    CString(const wchar_t* p, int nLength) : m_str(p, p + (nLength > 0 ? nLength : 0)) {}
    CString(wchar_t ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
    // 8-bit text converts through the system code page.
    CString(const char* psz);
    CString(const std::wstring& s) : m_str(s) {}
    CString(std::wstring&& s) : m_str(std::move(s)) {}

    int GetLength() const { return (int)m_str.size(); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    const wchar_t* GetString() const { return m_str.c_str(); }
    operator const wchar_t*() const { return m_str.c_str(); }
    const std::wstring& Str() const { return m_str; }

    wchar_t GetAt(int i) const { return m_str.at(i); }
    void SetAt(int i, wchar_t ch) { m_str.at(i) = ch; }
    wchar_t operator[](int i) const { return m_str.at(i); }

    CString& operator=(const wchar_t* psz)
    {
        m_str = psz ? psz : L"";
        return *this;
    }
    CString& operator=(wchar_t ch)
    {
        m_str.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& s)
    {
        m_str += s.m_str;
        return *this;
    }
    CString& operator+=(const wchar_t* psz)
    {
        if (psz) m_str += psz;
        return *this;
    }
    CString& operator+=(wchar_t ch)
    {
        m_str += ch;
        return *this;
    }
    void Append(const wchar_t* psz) { *this += psz; }
    void AppendChar(wchar_t ch) { m_str += ch; }

    // Each sum is made in one piece.
    friend CString operator+(const CString& a, const CString& b) { return Joined(a.m_str, b.m_str); }
    friend CString operator+(const CString& a, const wchar_t* b) { return Joined(a.m_str, b ? b : L""); }
    friend CString operator+(const wchar_t* a, const CString& b) { return Joined(a ? a : L"", b.m_str); }
    friend CString operator+(const CString& a, wchar_t ch)
    {
        return Joined(a.m_str, std::wstring_view(&ch, 1));
    }
    friend CString operator+(wchar_t ch, const CString& b)
    {
        return Joined(std::wstring_view(&ch, 1), b.m_str);
    }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_str == (b ? b : L""); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

    int Compare(const wchar_t* psz) const;
    int CompareNoCase(const wchar_t* psz) const;

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Insert(int index, const wchar_t* psz);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight(const wchar_t* chars);

    // Buffer access for functions that fill a character array.
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBuffer() { return GetBuffer(0); }
    void ReleaseBuffer(int newLength = -1);

    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormat(const wchar_t* format, ...);

private:
    static CString Joined(std::wstring_view a, std::wstring_view b)
    {
        std::wstring s;
        s.reserve(a.size() + b.size());
        s.append(a).append(b);
        return CString(std::move(s));
    }

    std::wstring m_str;
};

// The platform's formatting of a wide format with a wide %s, as a new string.
std::wstring gfnFormatV(const wchar_t* format, va_list args);
std::wstring gfnFormat(const wchar_t* format, ...);
// The same for an 8-bit format (%s takes an 8-bit string there).
std::string gfnFormatV(const char* format, va_list args);
