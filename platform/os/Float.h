// Floating-point classification of the platform's runtime library.
#pragma once

#include <cstdint>
#include <cstring>

#define _FPCLASS_SNAN 0x0001
#define _FPCLASS_QNAN 0x0002
#define _FPCLASS_NINF 0x0004
#define _FPCLASS_NN 0x0008
#define _FPCLASS_ND 0x0010
#define _FPCLASS_NZ 0x0020
#define _FPCLASS_PZ 0x0040
#define _FPCLASS_PD 0x0080
#define _FPCLASS_PN 0x0100
#define _FPCLASS_PINF 0x0200

// The class of x from its bits; a NaN is quiet when its highest fraction bit is set.
inline int _fpclass(double x)
{
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bool negative = bits >> 63;
    uint64_t exponent = (bits >> 52) & 0x7FF, fraction = bits & ((uint64_t(1) << 52) - 1);
    if (exponent == 0x7FF)
    {
        if (fraction == 0) return negative ? _FPCLASS_NINF : _FPCLASS_PINF;
        return (fraction >> 51) ? _FPCLASS_QNAN : _FPCLASS_SNAN;
    }
    if (exponent == 0)
        return fraction == 0 ? (negative ? _FPCLASS_NZ : _FPCLASS_PZ)
                             : (negative ? _FPCLASS_ND : _FPCLASS_PD);
    return negative ? _FPCLASS_NN : _FPCLASS_PN;
}
