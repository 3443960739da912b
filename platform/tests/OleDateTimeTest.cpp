#include "classlib/COleDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace OleDateTimeTests
{
namespace
{
// Sets an environment variable for the scope.
class CPromenljiva
{
public:
    CPromenljiva(const char* ime, const char* vrednost) : m_ime(ime)
    {
        if (const char* staro = std::getenv(ime)) m_staro = staro, m_imalo = true;
        setenv(ime, vrednost, 1);
    }
    ~CPromenljiva()
    {
        if (m_imalo)
            setenv(m_ime.c_str(), m_staro.c_str(), 1);
        else
            unsetenv(m_ime.c_str());
    }

private:
    std::string m_ime, m_staro;
    bool m_imalo = false;
};

// The time stamp of the local time.
int64_t Lokalno(int godina, int mesec, int dan, int sat, int minut, int sekund)
{
    std::tm t{};
    t.tm_year = godina - 1900, t.tm_mon = mesec - 1, t.tm_mday = dan;
    t.tm_hour = sat, t.tm_min = minut, t.tm_sec = sekund;
    t.tm_isdst = -1;
    return (int64_t)std::mktime(&t);
}
} // namespace

TEST(OleDateTimeTest, DateAndTimeInTheUsersTimeLocale)
{
    const int64_t t = Lokalno(2026, 12, 31, 13, 5, 9);
    for (const char* locale : {"C", "POSIX", "no_such_locale"})
    {
        SCOPED_TRACE(locale);
        CPromenljiva lcAll("LC_ALL", "");
        unsetenv("LC_ALL");
        CPromenljiva lcTime("LC_TIME", locale);
        const COleDateTime d(t);
        ASSERT_EQ(COleDateTime::valid, d.GetStatus());
        // An unknown locale falls back to "C".
        EXPECT_EQ(CString(L"13:05:09"), d.Format(VAR_TIMEVALUEONLY));
        EXPECT_EQ(CString(L"12/31/26"), d.Format(VAR_DATEVALUEONLY));
        EXPECT_EQ(CString(L"12/31/26 13:05:09"), d.Format());
    }
}

TEST(OleDateTimeTest, TimesOutsideTheDateRangeAreInvalid)
{
    struct
    {
        int64_t t;
        bool valid;
    } const slucajevi[] = {
        {Lokalno(100, 1, 1, 12, 0, 0), true},
        {Lokalno(99, 12, 31, 12, 0, 0), false},
        {Lokalno(9999, 12, 31, 12, 0, 0), true},
        {Lokalno(10000, 1, 1, 12, 0, 0), false},
        {INT64_MAX, false},
        {INT64_MIN, false},
    };
    for (const auto& c : slucajevi)
    {
        const COleDateTime d(c.t);
        EXPECT_EQ(c.valid ? COleDateTime::valid : COleDateTime::invalid, d.GetStatus()) << c.t;
        if (!c.valid)
        {
            EXPECT_EQ(CString(L"Invalid DateTime"), d.Format(VAR_DATEVALUEONLY)) << c.t;
        }
    }
}
} // namespace OleDateTimeTests
