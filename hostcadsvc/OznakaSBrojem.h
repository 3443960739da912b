// Menu and command tags: a prefix and a number written as "%03d" writes it.
#pragma once

#include "classlib/CString.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

// The prefix and the number, at least three characters wide with its sign, zeros before it.
inline CString OznakaSBrojem(const wchar_t* prefiks, int32_t broj)
{
    wchar_t cifre[12];
    int n = 0;
    for (uint32_t v = broj < 0 ? 0u - (uint32_t)broj : (uint32_t)broj; v || n < (broj < 0 ? 2 : 3); v /= 10)
        cifre[n++] = (wchar_t)(L'0' + v % 10);
    if (broj < 0) cifre[n++] = L'-';
    const int p = (int)std::wcslen(prefiks);
    CString tag;
    wchar_t* o = tag.GetBuffer(p + n);
    o = std::copy(prefiks, prefiks + p, o);
    std::reverse_copy(cifre, cifre + n, o);
    tag.ReleaseBuffer(p + n);
    return tag;
}
