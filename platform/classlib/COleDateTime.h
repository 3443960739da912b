// A date and time of the automation date range (years 100 to 9999), as the class library keeps
// it, with the platform's automation date formatting in the user's locale.
#pragma once

#include "classlib/CString.h"

#include <cstdint>
#include <ctime>

#define VAR_TIMEVALUEONLY 0x00000001u
#define VAR_DATEVALUEONLY 0x00000002u

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
    };

    // The local time of a count of seconds since 1970 (a _time64 value); invalid when it has
    // no local time or lies outside the years 100 to 9999.
    explicit COleDateTime(int64_t time);

    DateTimeStatus GetStatus() const { return m_status; }
    // The date and time, the time only (VAR_TIMEVALUEONLY) or the date only
    // (VAR_DATEVALUEONLY), as the user's time locale (LC_TIME of the environment, else "C")
    // writes them; "Invalid DateTime" for an invalid value.
    CString Format(unsigned flags = 0) const;

private:
    std::tm m_tm{};
    DateTimeStatus m_status = invalid;
};
