// The CRC by which the translator finds a source text in the language dictionary: CRC-32
// (reflected polynomial 0xEDB88320, initial value 0xFFFFFFFF, no final inversion) over the low
// byte of each UTF-16 code unit, skipping the code units 7 to 13 and 32. So 'Du zina' and
// 'Duzina' share a CRC, and so do 'Du\u017Eina' and 'Du~ina'.
#pragma once

#include <cstdint>

uint32_t gfnTextCrc(const wchar_t* text);
