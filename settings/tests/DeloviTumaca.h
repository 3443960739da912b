// Label templates and the pieces interpreters make of them, for the tests.
#pragma once

#include "settings/TumacJezikaKote.h"

#include <gtest/gtest.h>

#include <string>

inline CFormatTekstaKote Sablon(EJezikStilaKote jezik, const wchar_t* tekst)
{
    CFormatTekstaKote format;
    EXPECT_TRUE(format.Postavi(jezik, tekst)) << tekst;
    return format;
}

// The pieces as "[text]", a marked piece as "[text*]".
template <class T> std::wstring Delovi(const T& tumac, EJezikStilaKote jezik, const wchar_t* tekst)
{
    OCArray<COznaceniTekst> niz;
    if (!tumac.DajNizOznacenihTekstova(Sablon(jezik, tekst), niz, nullptr)) return L"false";
    std::wstring rezultat;
    for (const COznaceniTekst& d : niz)
        rezultat += L"[" + d.m_sTekst.Str() + (d.m_bOznacen ? L"*]" : L"]");
    return rezultat;
}
