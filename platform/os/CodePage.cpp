#include "os/CodePage.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <iconv.h>
#include <string>

namespace
{
std::string IconvName(UINT cp)
{
    if (cp == CP_ACP) cp = os::GetACP();
    if (cp == CP_UTF8) return "UTF-8";
    if (cp == 20127) return "ASCII";
    if (cp == 28591) return "ISO-8859-1";
    if (cp == 28592) return "ISO-8859-2";
    if (cp == 28595) return "ISO-8859-5";
    return "CP" + std::to_string(cp);
}

const char* kWideName = sizeof(wchar_t) == 4 ? "UTF-32LE" : "UTF-16LE";
} // namespace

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
    iconv_t cd = iconv_open(IconvName(codePage).c_str(), kWideName);
    if (cd == (iconv_t)-1)
    {
        for (wchar_t c : text)
            out += (c < 0x80) ? (char)c : '?';
        return out;
    }
    for (wchar_t c : text)
    {
        char in[sizeof(wchar_t)];
        memcpy(in, &c, sizeof c);
        char buf[8];
        char* pin = in;
        size_t inLeft = sizeof c;
        char* pout = buf;
        size_t outLeft = sizeof buf;
        if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == (size_t)-1)
        {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out += '?';
        }
        else
            out.append(buf, pout - buf);
    }
    iconv_close(cd);
    return out;
}

std::wstring CodePageToWide(const std::string& text, UINT codePage)
{
    std::wstring out;
    iconv_t cd = iconv_open(kWideName, IconvName(codePage).c_str());
    if (cd == (iconv_t)-1)
    {
        for (unsigned char c : text)
            out += (c < 0x80) ? (wchar_t)c : (wchar_t)0xFFFD;
        return out;
    }
    char* pin = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0)
    {
        wchar_t buf[256];
        char* pout = (char*)buf;
        size_t outLeft = sizeof buf;
        size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
        out.append(buf, (wchar_t*)pout - buf);
        if (r == (size_t)-1 && errno != E2BIG)
        {
            // An undefined or cut-off byte: replace it and go on.
            out += (wchar_t)0xFFFD;
            ++pin;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

std::u16string WideToUtf16(const std::wstring& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (wchar_t wc : text)
    {
        uint32_t c = (uint32_t)wc;
        if (c >= 0x10000 && c <= 0x10FFFF)
        {
            c -= 0x10000;
            out += (char16_t)(0xD800 + (c >> 10));
            out += (char16_t)(0xDC00 + (c & 0x3FF));
        }
        else
            out += (char16_t)(c > 0x10FFFF ? 0xFFFD : c);
    }
    return out;
}

std::wstring Utf16ToWide(const std::u16string& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += (wchar_t)c;
    }
    return out;
}
} // namespace os
