#include "coresvc/TextCrc.h"

#include <array>

namespace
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

constexpr std::array<uint32_t, 256> kTable = MakeTable();

uint32_t Add(uint32_t crc, uint32_t unit)
{
    if ((unit >= 7 && unit <= 13) || unit == 32) return crc;
    return kTable[(crc ^ unit) & 0xFF] ^ (crc >> 8);
}
} // namespace

uint32_t gfnTextCrc(const wchar_t* text)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const wchar_t* p = text ? text : L""; *p; ++p)
    {
        uint32_t c = (uint32_t)*p;
        if (c > 0xFFFF)
        {
            c -= 0x10000;
            crc = Add(crc, 0xD800 + (c >> 10));
            crc = Add(crc, 0xDC00 + (c & 0x3FF));
        }
        else
            crc = Add(crc, c);
    }
    return crc;
}
