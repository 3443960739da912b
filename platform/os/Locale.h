// The runtime library's locale and its 8-bit string helpers, as the platform's runtime has
// them. Locales are named the platform's way: "C", "" (the system's code page) or a language
// name such as "Serbian (Latin)" or "Russian", optionally followed by "_Country" and by
// ".codepage". Only the character type (LC_CTYPE, also through LC_ALL) is kept; while a
// language locale is in force the C library's wide character functions (towupper, towlower,
// iswalpha ...) map and classify the whole of Unicode, in the "C" locale only ASCII.
#pragma once

#include "classlib/Types.h"

#include <clocale>
#include <cwchar>

// Sets or (with a null locale) queries the locale of a category; returns the locale now in
// force, or null when the name is not known and nothing changed. The text stays valid until
// the next call.
wchar_t* _wsetlocale(int category, const wchar_t* locale);
// The code page of the character-type locale; 0 for the "C" locale.
UINT ___lc_codepage_func();

// A locale object of its own, named as for _wsetlocale: the _l functions map and classify
// under it whatever locale is in force in the process. Null when the name is not known (the
// _l functions then use the locale in force).
typedef struct SLocaleObject* _locale_t;
_locale_t _wcreate_locale(int category, const wchar_t* locale);
void _free_locale(_locale_t locale);
wint_t _towupper_l(wint_t c, _locale_t locale);
wint_t _towlower_l(wint_t c, _locale_t locale);
int _iswalpha_l(wint_t c, _locale_t locale);

// Case-blind comparison, case mapping in place and reversal of 8-bit text under the
// character-type locale (the "C" locale maps ASCII letters only). _stricoll compares as
// _stricmp: the collation locale is always "C".
int _stricmp(const char* a, const char* b);
int _stricoll(const char* a, const char* b);
char* _strupr(char* text);
char* _strlwr(char* text);
char* _strrev(char* text);

// The calling thread's locale identifier: it starts as the user's default (English, United
// States) and is only kept, nothing else follows it.
LCID GetThreadLocale();
BOOL SetThreadLocale(LCID locale);
