// A point in time to the second, as the class library keeps it.
#pragma once

#include <compare>
#include <ctime>

class CTime
{
public:
    CTime() = default;
    CTime(time_t time) : m_time(time) {}
    time_t GetTime() const { return m_time; }
    friend auto operator<=>(const CTime&, const CTime&) = default;

private:
    time_t m_time = 0;
};
