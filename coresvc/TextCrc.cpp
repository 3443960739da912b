#include "coresvc/TextCrc.h"

#include "coresvc/Crc32.h"

namespace
{
uint32_t Add(uint32_t crc, uint32_t unit)
{
    if ((unit >= 7 && unit <= 13) || unit == 32) return crc;
    return crc32::Step(crc, unit);
}
} // namespace

uint32_t gfnTextCrc(const wchar_t* text)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const wchar_t* p = text ? text : L""; *p; ++p)
    {
        uint32_t c = (uint32_t)*p;
        // Most units lie above the skipped ones and within the first plane: one test for them.
        if (c - 33u <= 0xFFFFu - 33u)
            crc = crc32::Step(crc, c);
        else if (c > 0xFFFF)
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
