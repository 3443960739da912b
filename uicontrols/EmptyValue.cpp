#include "uicontrols/EmptyValue.h"

#include <cmath>
#include <cstring>

namespace
{
double Remainder()
{
    volatile double zero = 0.0;
    return std::fmod(1.0, zero);
}
const double kEmpty = Remainder();
} // namespace

double EmptyValue()
{
    return kEmpty;
}

bool IsEmptyValue(double value)
{
    return std::memcmp(&value, &kEmpty, sizeof value) == 0;
}
