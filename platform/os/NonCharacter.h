// The code points kept for a program's own use: never characters of a text.
#pragma once

#include <cstdint>

namespace os
{
// U+FDD0 to U+FDEF and the last two code points of each plane.
inline bool IsNonCharacter(uint32_t c)
{
    return (c >= 0xFDD0 && c <= 0xFDEF) || ((c & 0xFFFE) == 0xFFFE && c <= 0x10FFFF);
}
} // namespace os
