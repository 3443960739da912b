// How many times a part occurs in a text, such as a prompt in the command-line output.
#pragma once

#include <string>

inline int Broj(const std::wstring& tekst, const std::wstring& deo)
{
    int n = 0;
    for (size_t i = tekst.find(deo); i != std::wstring::npos; i = tekst.find(deo, i + 1))
        ++n;
    return n;
}
