// The limits of a number cell: each one present or not, the limit itself allowed or not.
#pragma once

namespace cells
{
template <class T> struct Limits
{
    T min{};
    T max{};
    int hasMin = 0;
    int hasMax = 0;
    int minIncluded = 0;
    int maxIncluded = 0;

    void SetMin(T limit, int included)
    {
        min = limit;
        hasMin = 1;
        minIncluded = included;
    }
    void SetMax(T limit, int included)
    {
        max = limit;
        hasMax = 1;
        maxIncluded = included;
    }
    bool Allow(T value) const
    {
        if (hasMin && (value < min || (value == min && !minIncluded))) return false;
        if (hasMax && (value > max || (value == max && !maxIncluded))) return false;
        return true;
    }
};
} // namespace cells
