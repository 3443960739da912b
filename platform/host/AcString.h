// The host's string: wide text with the few operations the product calls.
#pragma once

#include <string>

class AcString
{
public:
    AcString() = default;
    AcString(const wchar_t* text) : m_text(text ? text : L"") {}

    const wchar_t* kACharPtr() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    bool isEmpty() const { return m_text.empty(); }
    unsigned length() const { return (unsigned)m_text.size(); }
    bool operator==(const AcString& other) const { return m_text == other.m_text; }

private:
    std::wstring m_text;
};
