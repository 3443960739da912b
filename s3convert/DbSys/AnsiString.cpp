/*
 * Moves text between wide characters and a fixed field of n bytes through the current code page.
 */
#include "s3convert/DbSys/AnsiString.h"
#include "coresvc/Translator.h"

#include <algorithm>
#include <cwchar>
#include <new>
#include <string>

Acad::ErrorStatus ReadAnsiString(AcDbDwgFiler* filer, wchar_t* text, int n)
{
    if (!filer || !text || n < 1) return Acad::eInvalidInput;
    std::string bytes;
    try
    {
        bytes.assign((size_t)n, '\0');
    }
    catch (const std::bad_alloc&)
    {
        return Acad::eInvalidInput;
    }
    // The status is returned at the end, so text is filled and ended even after a failed read.
    const Acad::ErrorStatus es = filer->readBytes(bytes.data(), bytes.size());
    // A field without its zero byte gives no more than the buffer holds besides the end.
    bytes.resize(std::min(bytes.find('\0'), (size_t)n - 1));
    const wchar_t* wide = ClTranslator::AsciToWide(bytes.c_str(), (UINT)gPySubLang.GetCurrentCodePage());
    // Counted again after the conversion, so text never gets more than n characters, its end
    // included.
    const size_t count = std::min(std::wcslen(wide), (size_t)n - 1);
    std::wmemcpy(text, wide, count);
    text[count] = L'\0';
    return es;
}

Acad::ErrorStatus WriteAnsiString(AcDbDwgFiler* filer, const wchar_t* text, int n)
{
    if (!filer || n < 1) return Acad::eInvalidInput;
    std::string bytes = ClTranslator::WideToAsci(text ? text : L"", (UINT)gPySubLang.GetCurrentCodePage());
    // With n = 64 a text of 70 bytes is cut to 63; the next resize adds the zero byte.
    if (bytes.size() > (size_t)n - 1) bytes.resize((size_t)n - 1);
    bytes.resize((size_t)n, '\0');
    filer->writeBytes(bytes.data(), bytes.size());
    return filer->filerStatus();
}
