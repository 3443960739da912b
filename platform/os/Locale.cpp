#include "os/Locale.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <locale.h>
#include <wctype.h>
#include <string>

namespace
{
struct SLanguage
{
    const wchar_t* name;
    UINT codePage;
};

// The language names the runtime knows, with their 8-bit code pages.
const SLanguage kLanguages[] = {
    {L"English", 1252},
    {L"German", 1252},
    {L"Spanish", 1252},
    {L"Russian", 1251},
    {L"Bulgarian", 1251},
    {L"Macedonian", 1251},
    {L"Serbian (Cyrillic)", 1251},
    {L"Serbian (Latin)", 1250},
    {L"Croatian", 1250},
    {L"Slovenian", 1250},
    {L"Hungarian", 1250},
    {L"Albanian", 1250},
    {L"Greek", 1253},
};

std::wstring gName = L"C";
UINT gCodePage = 0;
std::wstring gResult;

bool SameText(const std::wstring& a, const wchar_t* b)
{
    return wcscasecmp(a.c_str(), b) == 0;
}

// "Language[_Country][.codepage]" -> language and code page; false when not known.
bool ParseLocale(const std::wstring& text, std::wstring& name, UINT& codePage)
{
    if (text == L"C")
    {
        name = L"C";
        codePage = 0;
        return true;
    }
    std::wstring language = text;
    UINT cp = 0;
    size_t dot = text.rfind(L'.');
    if (dot != std::wstring::npos)
    {
        std::wstring digits = text.substr(dot + 1);
        if (digits.empty() || digits.find_first_not_of(L"0123456789") != std::wstring::npos) return false;
        cp = (UINT)std::wcstoul(digits.c_str(), nullptr, 10);
        language = text.substr(0, dot);
    }
    language = language.substr(0, language.find(L'_'));
    if (language.empty())
    {
        name = L"English";
        codePage = cp ? cp : os::GetACP();
    }
    else
    {
        const SLanguage* found = nullptr;
        for (const SLanguage& l : kLanguages)
            if (SameText(language, l.name)) found = &l;
        if (!found) return false;
        name = found->name;
        codePage = cp ? cp : found->codePage;
    }
    // The code page must be one the system converts.
    char probe = 'a';
    wchar_t w;
    return MultiByteToWideChar(codePage, 0, &probe, 1, &w, 1) == 1;
}

void ApplyToCLibrary()
{
    if (gCodePage == 0)
        std::setlocale(LC_CTYPE, "C");
    else if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "C.utf8");
}

std::wstring CurrentName()
{
    return gCodePage == 0 ? gName : gName + L"." + std::to_wstring(gCodePage);
}

// One byte mapped through the character-type locale.
unsigned char MapByte(unsigned char b, bool upper)
{
    if (gCodePage == 0 || b < 0x80)
    {
        if (upper && b >= 'a' && b <= 'z') return (unsigned char)(b - 'a' + 'A');
        if (!upper && b >= 'A' && b <= 'Z') return (unsigned char)(b - 'A' + 'a');
        return b;
    }
    wchar_t w;
    if (MultiByteToWideChar(gCodePage, 0, (const char*)&b, 1, &w, 1) != 1) return b;
    w = (wchar_t)(upper ? std::towupper(w) : std::towlower(w));
    char out;
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(gCodePage, 0, &w, 1, &out, 1, nullptr, &usedDefault) != 1 || usedDefault)
        return b;
    return (unsigned char)out;
}

char* MapText(char* text, bool upper)
{
    if (text)
        for (char* p = text; *p; ++p)
            *p = (char)MapByte((unsigned char)*p, upper);
    return text;
}
} // namespace

wchar_t* _wsetlocale(int category, const wchar_t* locale)
{
    bool ctype = category == LC_CTYPE || category == LC_ALL;
    if (!locale)
    {
        gResult = ctype ? CurrentName() : L"C";
        return gResult.data();
    }
    std::wstring name;
    UINT codePage = 0;
    if (!ParseLocale(locale, name, codePage)) return nullptr;
    if (!ctype)
    {
        // Other categories stay "C".
        if (codePage != 0) return nullptr;
        gResult = L"C";
        return gResult.data();
    }
    gName = name;
    gCodePage = codePage;
    ApplyToCLibrary();
    gResult = CurrentName();
    return gResult.data();
}

UINT ___lc_codepage_func()
{
    return gCodePage;
}

int _stricmp(const char* a, const char* b)
{
    const unsigned char* p = (const unsigned char*)a;
    const unsigned char* q = (const unsigned char*)b;
    for (;; ++p, ++q)
    {
        int c = MapByte(*p, false), d = MapByte(*q, false);
        if (c != d || c == 0) return c - d;
    }
}

int _stricoll(const char* a, const char* b)
{
    return _stricmp(a, b);
}

char* _strupr(char* text)
{
    return MapText(text, true);
}

char* _strlwr(char* text)
{
    return MapText(text, false);
}

char* _strrev(char* text)
{
    if (text) std::reverse(text, text + std::strlen(text));
    return text;
}

namespace
{
thread_local LCID gThreadLocale = 0x0409;
}

LCID GetThreadLocale()
{
    return gThreadLocale;
}

BOOL SetThreadLocale(LCID locale)
{
    gThreadLocale = locale;
    return TRUE;
}

struct SLocaleObject
{
    locale_t locale;
};

_locale_t _wcreate_locale(int category, const wchar_t* locale)
{
    std::wstring name;
    UINT codePage = 0;
    if ((category != LC_CTYPE && category != LC_ALL) || !locale || !ParseLocale(locale, name, codePage))
        return nullptr;
    // As the process's locale maps under a language: the whole of Unicode, else ASCII.
    locale_t l = codePage != 0 ? newlocale(LC_CTYPE_MASK, "C.UTF-8", (locale_t)0) : (locale_t)0;
    if (!l) l = newlocale(LC_CTYPE_MASK, "C", (locale_t)0);
    return l ? new SLocaleObject{l} : nullptr;
}

void _free_locale(_locale_t locale)
{
    if (!locale) return;
    freelocale(locale->locale);
    delete locale;
}

wint_t _towupper_l(wint_t c, _locale_t locale)
{
    return locale ? towupper_l(c, locale->locale) : std::towupper(c);
}

wint_t _towlower_l(wint_t c, _locale_t locale)
{
    return locale ? towlower_l(c, locale->locale) : std::towlower(c);
}

int _iswalpha_l(wint_t c, _locale_t locale)
{
    return locale ? iswalpha_l(c, locale->locale) : std::iswalpha(c);
}
