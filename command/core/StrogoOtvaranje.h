// An object of the drawing opened as the class the caller needs, for reading or writing: a refused
// or failed open, or an object of another class, is a fatal error naming the caller's place.
#pragma once

#include "entitystore/BaseManager.h"

// The caller's place comes from the builtins that both compilers take (clang's standard library
// here has no std::source_location).
template <class T>
T* OtvoriStrogo(CBaseManager& mgr, const CId& id, bool pisanje = false, const char* fajl = __builtin_FILE(),
                int linija = __builtin_LINE())
{
    T* p = nullptr;
    if (pisanje)
        Strict_OpenObjectW(mgr, id, p, fajl, linija);
    else
        Strict_OpenObjectR(mgr, id, p, fajl, linija);
    return p;
}
