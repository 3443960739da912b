// An object of the drawing opened as the class the caller needs, for reading or writing: a refused
// or failed open, or an object of another class, is a fatal error naming the caller's place.
#pragma once

#include "entitystore/BaseManager.h"

#include <source_location>

template <class T>
T* OtvoriStrogo(CBaseManager& mgr, const CId& id, bool pisanje = false,
                std::source_location mesto = std::source_location::current())
{
    T* p = nullptr;
    if (pisanje)
        Strict_OpenObjectW(mgr, id, p, mesto.file_name(), (int)mesto.line());
    else
        Strict_OpenObjectR(mgr, id, p, mesto.file_name(), (int)mesto.line());
    return p;
}
