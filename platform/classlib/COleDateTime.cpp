/*
 * Splits a count of seconds into local calendar fields once, at construction, and writes those
 * fields as text on request.
 */
#include "classlib/COleDateTime.h"
#include "os/CodePage.h"

#include <clocale>
#include <locale.h>

COleDateTime::COleDateTime(int64_t time)
{
    const std::time_t t = (std::time_t)time;
    // The cast back catches a count that time_t can't hold; returning here leaves m_status at
    // invalid.
    if ((int64_t)t != time || !localtime_r(&t, &m_tm)) return;
    // tm_year counts from 1900, so 124 means 2024.
    const long long year = (long long)m_tm.tm_year + 1900;
    if (year >= 100 && year <= 9999) m_status = valid;
}

CString COleDateTime::Format(unsigned flags) const
{
    if (m_status != valid) return L"Invalid DateTime";
    locale_t locale = newlocale(LC_TIME_MASK, "", (locale_t)0);
    if (!locale) locale = newlocale(LC_TIME_MASK, "C", (locale_t)0);
    const char* format = (flags & VAR_TIMEVALUEONLY) ? "%X" : (flags & VAR_DATEVALUEONLY) ? "%x" : "%x %X";
    char text[256];
    const size_t n = locale ? strftime_l(text, sizeof text, format, &m_tm, locale) : 0;
    if (locale) freelocale(locale);
    return CString(os::Utf8ToWide(std::string(text, n)).c_str());
}
