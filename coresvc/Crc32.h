// The reflected CRC-32 (polynomial 0xEDB88320) by which the filers and the text CRC step, one
// byte at a time; each caller chooses its start and whether to invert at the end.
#pragma once

#include <array>
#include <cstdint>

namespace crc32
{
constexpr std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

inline constexpr std::array<uint32_t, 256> kTable = MakeTable();

// The CRC with the low byte of value added.
constexpr uint32_t Step(uint32_t crc, uint32_t value)
{
    return kTable[(crc ^ value) & 0xFF] ^ (crc >> 8);
}
} // namespace crc32
