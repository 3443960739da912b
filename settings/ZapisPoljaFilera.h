// Writing and reading the fields of a settings record through a filer (namespace ZapisPolja): 4-byte ints,
// 8-byte doubles, texts in the translator's form and member records, one after the other. Writers stop at the
// first field that fails; readers leave the fields read before a failure as read.
#pragma once

#include "coresvc/FilerUser.h"
#include "coresvc/Translator.h"

#include <type_traits>

namespace ZapisPolja
{
static_assert(sizeof(int) == 4 && sizeof(double) == 8, "records store 4-byte ints and 8-byte doubles");

// Texts are stored in the translator's form; the older 8-bit form reads through code page 0.
inline const UINT kKodnaStrana = 0;

// A member record in its 2005 layout.
struct S2005
{
    const CFilerUser& grupa;
};

inline bool Pisi(AFiler& filer, int value)
{
    return filer.write(&value, sizeof value, 1) == AFiler::rOk;
}

inline bool Pisi(AFiler& filer, double value)
{
    return filer.write(&value, sizeof value, 1) == AFiler::rOk;
}

inline bool Pisi(AFiler& filer, const CString& text)
{
    return ClTranslator::ToFiler(text, filer, kKodnaStrana) == AFiler::rOk;
}

inline bool Pisi(AFiler& filer, const CFilerUser& group)
{
    return group.ToFiler(filer) != 0;
}

inline bool Pisi(AFiler& filer, S2005 member)
{
    return member.grupa.ToFiler2005(filer) != 0;
}

// 1 when every value was written, 0 at the first that failed.
template <class... T> int Zapisi(AFiler& filer, const T&... values)
{
    return (Pisi(filer, values) && ...) ? 1 : 0;
}

inline bool Citaj(AFiler& filer, int& value)
{
    return filer.read(&value, sizeof value, 1) == AFiler::rOk;
}

inline bool Citaj(AFiler& filer, double& value)
{
    return filer.read(&value, sizeof value, 1) == AFiler::rOk;
}

inline bool Citaj(AFiler& filer, CString& text)
{
    CString read;
    if (ClTranslator::FromFiler(read, filer, kKodnaStrana) != AFiler::rOk) return false;
    text = read;
    return true;
}

inline bool Citaj(AFiler& filer, CFilerUser& group)
{
    return group.FromFiler(filer) != 0;
}

template <class E>
requires std::is_enum_v<E>
bool Citaj(AFiler& filer, E& value)
{
    int stored = 0;
    if (!Citaj(filer, stored)) return false;
    value = static_cast<E>(stored);
    return true;
}

// A kind read from outside: a value outside the set becomes the given default.
template <class T> struct SVrsta
{
    T& polje;
    int broj;
    T podrazumevana;
};

template <class T> SVrsta<T> Vrsta(T& polje, int broj, T podrazumevana)
{
    return {polje, broj, podrazumevana};
}

template <class T> bool Citaj(AFiler& filer, SVrsta<T> kind)
{
    if (!Citaj(filer, kind.polje)) return false;
    if ((int)kind.polje < 0 || (int)kind.polje >= kind.broj) kind.polje = kind.podrazumevana;
    return true;
}

// True when every value was read.
template <class... T> bool Ucitaj(AFiler& filer, T&&... values)
{
    return (Citaj(filer, values) && ...);
}

// Reports a stored version that the reader does not know; 0 for the reader to return.
inline int OdbijVerziju(int verzija, const char* fajl, int linija)
{
    CFilerUser::ObjectVersionError(verzija, fajl, linija);
    return 0;
}

// The reader of a record that has only version 1.
template <class... T> int CitajVerziju1(AFiler& filer, const char* fajl, int linija, T&&... values)
{
    int verzija = 0;
    if (!Citaj(filer, verzija)) return 0;
    if (verzija != 1) return OdbijVerziju(verzija, fajl, linija);
    return Ucitaj(filer, values...) ? 1 : 0;
}
} // namespace ZapisPolja
