// A flag of a stored record kept in one byte (0 or 1; a read byte other than 0 is set), in the
// field lists of hostcadsvc/ZapisPolja.h.
#pragma once

#include <type_traits>

template <class Op, class B> bool BajtZastavica(Op& op, B& b)
{
    if constexpr (std::is_const_v<B>)
        return op((unsigned char)(b ? 1 : 0));
    else
    {
        unsigned char v = 0;
        if (!op(v)) return false;
        b = v != 0;
        return true;
    }
}
