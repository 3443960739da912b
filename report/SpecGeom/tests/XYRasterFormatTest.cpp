#include "report/SpecGeom/XYRaster.h"

#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/UnitsConvertor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace XYRasterFormatTests
{
namespace
{
CXYRaster Formatting(int lengthUnit, double metersPerUnit, int decimals)
{
    CXYRaster r;
    r.m_unit = CComplexUnit(CMeasurementUnit(lengthUnit, 0));
    r.m_metersPerUnit = metersPerUnit;
    r.m_decimals = decimals;
    return r;
}

TEST(XYRasterFormat, LengthsInTheDisplayUnit)
{
    // The eighths a clean start gives.
    ASSERT_EQ(1, imperialnoZaokruzivanjeNaOsmine());
    struct SCase
    {
        int unit;
        double metersPerUnit;
        int decimals, request;
        double length;
        const wchar_t* text;
    } cases[] = {
        // The request forces its decimals; a negative one keeps the stored ones.
        {eLength_m, 1, 3, 1, 1.23456, L"1.2"},
        {eLength_m, 1, 3, 0, 1.23456, L"1"},
        {eLength_m, 1, 3, -100, 1.23456, L"1.235"},
        {eLength_m, 1, 3, -100, 1.2, L"1.2"},
        {eLength_m, 1, 2, -100, 1.5, L"1.5"},
        {eLength_m, 1, 2, -100, 2.0, L"2"},
        {eLength_m, 1, 2, -100, 0.127, L"0.13"},
        {eLength_m, 1, 0, -100, 12.5, L"12"},
        {eLength_m, 1, 2, -100, -0.25, L"-0.25"},
        // Drawing units to metres, then to the display unit.
        {eLength_m, 0.01, 2, -100, 123.4, L"1.23"},
        {eLength_cm, 0.01, 1, -100, 123.46, L"123.5"},
        {eLength_cm, 0.01, 0, -100, 123.4, L"123"},
        {eLength_mm, 0.001, 0, -100, 1234, L"1234"},
        {eLength_mm, 1, 0, -100, 1.234, L"1234"},
        // Stored decimals -4 to -1: the decimals are stored minus request, kept within 0 to 10.
        {eLength_m, 1, -2, -100, 0.1, L"0.1"},
        {eLength_m, 1, -1, -100, 1.0 / 3, L"0.3333333333"},
        {eLength_m, 1, -4, -100, 2.0 / 3, L"0.6666666667"},
        {eLength_m, 1, -2, 1, 0.7, L"1"},
        {eLength_m, 1, -1, -2, 0.26, L"0.3"},
        // Other stored decimals: a request of 0 or more forces, kept within 0 to 10.
        {eLength_m, 1, -5, -100, 2.6, L"3"},
        {eLength_m, 1, 12, -100, 1.0 / 3, L"0.3333333333"},
        {eLength_m, 1, 2, 20, 1.0 / 3, L"0.3333333333"},
        {eLength_m, 1, 2, 10, 0.125, L"0.125"},
        // Feet and inches with eighths, whatever the decimals; feet go to inches first.
        {eLength_in, 1, 2, -100, 1.000125, L"3'3\u215C\""},
        {eLength_in, 0.001, 0, 1, 1000.125, L"3'3\u215C\""},
        {eLength_ft, 1, 2, -100, 1.000125, L"3'3\u215C\""},
        {eLength_in, 1, 2, -100, 0.0254 * 36, L"3'"},
        {eLength_in, 1, 2, -100, 0.0254 * 0.5, L"\u00BD\""},
    };
    for (const SCase& c : cases)
    {
        const CXYRaster r = Formatting(c.unit, c.metersPerUnit, c.decimals);
        EXPECT_EQ(CString(c.text), r.FormatLength(c.length, c.request))
            << "unit " << c.unit << ", decimals " << c.decimals << ", request " << c.request << ", "
            << c.length;
    }
}

TEST(XYRasterFormat, NumbersAreNotConverted)
{
    struct SCase
    {
        int decimals, request;
        double value;
        const wchar_t* text;
    } cases[] = {
        {2, -100, 90, L"90"},
        {2, -100, 12.346, L"12.35"},
        {3, 1, 12.345, L"12.3"},
        {-2, -100, 0.1, L"0.1"},
        {-3, -100, 135.5, L"135.5"},
        {0, -100, 89.6, L"90"},
        {7, 20, 1.0 / 7, L"0.1428571429"},
    };
    for (int unit : {eLength_m, eLength_mm, eLength_in, eLength_ft})
        for (const SCase& c : cases)
        {
            const CXYRaster r = Formatting(unit, 0.001, c.decimals);
            EXPECT_EQ(CString(c.text), r.FormatNumber(c.value, c.request))
                << "unit " << unit << ", decimals " << c.decimals << ", request " << c.request;
        }
}

// The lengths of the twelfths case that come out wrong, each told on stderr; 1 more when the
// process rounds to eighths.
int WrongTwelfths()
{
    struct SCase
    {
        int unit;
        double meters;
        const wchar_t* text;
    } cases[] = {
        {eLength_in, 1, L"3'-3 1/3\""},
        {eLength_ft, 1, L"3'-3 1/3\""},
        {eLength_in, 0.0254 * 30.5, L"2'-6 1/2\""},
        {eLength_in, 0.0254 * 24, L"2'"},
    };
    int wrong = imperialnoZaokruzivanjeNaOsmine() ? 1 : 0;
    for (const SCase& c : cases)
    {
        const CString text = Formatting(c.unit, 1, 2).FormatLength(c.meters, -100);
        if (text != CString(c.text))
        {
            std::fprintf(stderr, "%ls\n", text.GetString());
            ++wrong;
        }
    }
    return wrong;
}

// The rounding to twelfths is chosen when the library loads: a new process of this program
// started with "Imperial8" off formats the lengths.
TEST(XYRasterFormat, InchesInTwelfths)
{
    CRegUtility reg;
    ASSERT_TRUE(reg.WriteInt(L"Init", L"Imperial8", 0, 2, 1));
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(WrongTwelfths()), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    reg.WriteInt(L"Init", L"Imperial8", 1, 2, 1);
}
} // namespace
} // namespace XYRasterFormatTests
