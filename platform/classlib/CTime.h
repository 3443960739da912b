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

typedef long long __time64_t;

// Seconds since 1970, also stored where the pointer points (when given).
inline __time64_t _time64(__time64_t* time)
{
    const __time64_t now = (__time64_t)std::time(nullptr);
    if (time) *time = now;
    return now;
}
