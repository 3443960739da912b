// Conversions between wide text and 8-bit code pages, UTF-8 and UTF-16.
#pragma once

#include "classlib/Types.h"
#include "os/System.h"

#include <cstdint>
#include <string>

#define CP_ACP 0
#define CP_THREAD_ACP 3
#define CP_UTF8 65001

// The system's conversions. A length of -1 takes the text up to and including its
// terminator; an output size of 0 asks for the size needed. Bytes a code page leaves undefined
// convert to the characters of the same value (in 1253 0xAA, 0xD2, 0xFF to U+F8F9..U+F8FB) and
// back; characters a code page lacks become the default character ("?" unless one is given).
// Returns the count written, or 0 with the last error set (ERROR_INSUFFICIENT_BUFFER,
// ERROR_INVALID_PARAMETER for a code page that is not supported).
int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int length, wchar_t* out, int outSize);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* text, int length, char* out, int outSize,
                        const char* defaultChar, BOOL* usedDefaultChar);

namespace os
{
// The system's 8-bit code page (1252 unless STV_ACP names another).
UINT GetACP();
// Converts through the code page; characters it cannot hold become '?'.
std::string WideToCodePage(const std::wstring& text, UINT codePage);
// Converts from the code page (undefined bytes as MultiByteToWideChar gives them; malformed
// UTF-8 and every byte of a code page that is not supported beyond ASCII become U+FFFD).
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
// Gives c as UTF-16 code units to unit: one in the BMP, a pair beyond it, U+FFFD for a value
// that is no code point.
template <class Unit> void Utf16Units(uint32_t c, Unit unit)
{
    if (c < 0x10000)
        unit(c);
    else if (c <= 0x10FFFF)
    {
        c -= 0x10000;
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
    }
    else
        unit(0xFFFD);
}
// Decodes n UTF-16 code units, unit(i) giving the i-th, into out (room for n characters): a
// pair of surrogates is one character, a surrogate that pairs with nothing stays as it is. The
// number of characters written.
template <class Unit> size_t Utf16Characters(size_t n, Unit unit, wchar_t* out)
{
    wchar_t* o = out;
    for (size_t i = 0; i < n; ++i)
    {
        uint32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n)
            if (const uint32_t d = unit(i + 1); d >= 0xDC00 && d < 0xE000)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
                ++i;
            }
        *o++ = (wchar_t)c;
    }
    return (size_t)(o - out);
}
// UTF-16 code units of wide text, and back.
std::u16string WideToUtf16(const std::wstring& text);
std::wstring Utf16ToWide(const std::u16string& text);
} // namespace os
