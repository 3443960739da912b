// Conversions between wide text and 8-bit code pages, UTF-8 and UTF-16.
#pragma once

#include "classlib/Types.h"

#include <string>

#define CP_ACP 0
#define CP_UTF8 65001

namespace os
{
// The system's 8-bit code page (1252 unless STV_ACP names another).
UINT GetACP();
// Converts through the code page; characters it cannot hold become '?'.
std::string WideToCodePage(const std::wstring& text, UINT codePage);
// Converts from the code page; bytes it does not define become U+FFFD.
std::wstring CodePageToWide(const std::string& text, UINT codePage);
inline std::string WideToAnsi(const std::wstring& text)
{
    return WideToCodePage(text, CP_ACP);
}
inline std::wstring AnsiToWide(const std::string& text)
{
    return CodePageToWide(text, CP_ACP);
}
inline std::string WideToUtf8(const std::wstring& text)
{
    return WideToCodePage(text, CP_UTF8);
}
inline std::wstring Utf8ToWide(const std::string& text)
{
    return CodePageToWide(text, CP_UTF8);
}
// UTF-16 code units of wide text, and back.
std::u16string WideToUtf16(const std::wstring& text);
std::wstring Utf16ToWide(const std::u16string& text);
} // namespace os
